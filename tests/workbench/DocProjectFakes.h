#pragma once
// A scripted windowing side for the project document: it records what the
// document asked of the windows, the workspace tree and the caption, and
// holds fake views.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/DiagramBase.h"
#include "platform/core/Profile.h"
#include "workbench/ProjectWindows.h"

class FakeView : public CProjectView {
 public:
  explicit FakeView(CDiagramBase* diagram) : diagram(diagram) {}
  CDiagramBase* GetDiagram() const override { return diagram; }
  bool IsDiagramModified() const override { return modified; }
  CDiagramBase* CommitDiagram() override {
    ++commits;
    if (modified && onCommit) onCommit(*diagram);
    modified = false;
    return diagram;
  }
  bool QueryCommitDiagram() override {
    ++queries;
    return queryAnswer;
  }

  CDiagramBase* diagram;
  bool modified = false;
  bool queryAnswer = true;
  int commits = 0;
  int queries = 0;
  // What committing the working copy does to the document's diagram.
  std::function<void(CDiagramBase&)> onCommit;
};

class FakeWindows : public CProjectWindows {
 public:
  bool ActivateDiagramWindow(const std::string& caption) override {
    if (!Has(caption)) return false;
    activated.push_back(caption);
    return true;
  }
  bool OpenDiagramWindow(CDiagramBase& d) override {
    if (failOpen) return false;
    windows.push_back(d.GetName());
    opened.push_back(d.GetName());
    return true;
  }
  void CloseDiagramWindow(const std::string& caption) override {
    auto it = std::find(windows.begin(), windows.end(), caption);
    if (it == windows.end()) return;
    windows.erase(it);
    closed.push_back(caption);
  }
  void RetitleDiagramWindow(const std::string& oldCaption, const std::string& newCaption) override {
    auto it = std::find(windows.begin(), windows.end(), oldCaption);
    if (it != windows.end()) *it = newCaption;
  }
  std::vector<CProjectView*> GetDiagramViews() override { return views; }
  CProjectView* GetActiveDiagramView() override { return active; }
  void UpdateAllViews() override { ++viewUpdates; }
  void AddDiagramToWorkspace(CDiagramBase& d) override { added.push_back(d.GetName()); }
  void RebuildWorkspace() override { ++rebuilds; }
  void SetMainCaption(const std::string& c) override { caption = c; }

  bool Has(const std::string& caption) const {
    return std::find(windows.begin(), windows.end(), caption) != windows.end();
  }

  std::vector<std::string> windows;  // captions of the open diagram windows
  std::vector<std::string> opened, activated, closed, added;
  std::vector<CProjectView*> views;
  CProjectView* active = nullptr;
  bool failOpen = false;
  int rebuilds = 0;
  int viewUpdates = 0;
  std::string caption;
};

// A diagram of any kind, for the ordering rules (the document sorts by
// kind before the other diagram classes exist).
class KindDiagram : public CDiagramBase {
 public:
  explicit KindDiagram(int kind) : m_kind(kind) {}
  int GetKind() const override { return m_kind; }
  int GetIcon() const override { return 0; }

 private:
  int m_kind;
};

// A profile of its own for one test, so that what one test writes (the
// "Views" section, the type list's folder) never reaches the next; the
// profile it replaced comes back however the test ends.
class ScopedProfile {
 public:
  ScopedProfile() : m_before(&AppProfile()) { SetAppProfile(&profile); }
  ~ScopedProfile() { SetAppProfile(m_before); }
  ScopedProfile(const ScopedProfile&) = delete;
  ScopedProfile& operator=(const ScopedProfile&) = delete;
  MemoryProfile profile;

 private:
  Profile* m_before;
};
