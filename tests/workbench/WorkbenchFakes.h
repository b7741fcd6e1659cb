/*
 * Stands in for a project in tests. Diagrams passed to Add are owned by one vector, from which
 * GetDiagramList hands out plain pointers. Requests to create, open or delete a diagram only leave
 * an entry in a log vector and change no diagram, so a test reads the logs afterwards. Renaming
 * does act on the diagram, under the uniqueness rule kept here.
 */
#pragma once
// A project for the workbench tests: a list of diagrams and a record of
// what the workspace tree and the application asked of it.
#include <memory>
#include <string>
#include <vector>

#include "model/DiagramBase.h"
#include "model/DiagramClasses.h"
#include "workbench/AppProject.h"

class FakeDiagram : public CDiagramBase {
 public:
  explicit FakeDiagram(int kind) : m_kind(kind) {}
  int GetKind() const override { return m_kind; }
  int GetIcon() const override { return 0; }

 private:
  int m_kind;
};

class FakeProject : public CAppProject {
 public:
  // Adds a diagram at the end of the list (the caller keeps list order).
  template <class D = CDiagramBase>
  D* Add(int kind, const std::string& name, int analysis, CDiagramClasses* parent = nullptr, bool general = false) {
    std::unique_ptr<CDiagramBase> d;
    // The general cast at the end is unchecked, so D may be CDiagramClasses only together with
    // this kind; every other kind is a FakeDiagram.
    if (kind == kDiagramClasses)
      d = std::make_unique<CDiagramClasses>();
    else
      d = std::make_unique<FakeDiagram>(kind);
    d->SetName(name);
    d->SetAnalysis(analysis);
    d->SetParent(parent);
    d->SetGeneral(general ? 1 : 0);
    diagrams.push_back(std::move(d));
    // The pointer outlives later Add calls, since growth of the vector moves the owning pointers
    // and not the diagrams.
    return static_cast<D*>(diagrams.back().get());
  }

  std::string GetTitle() const override { return title; }
  std::vector<CDiagramBase*> GetDiagramList() const override {
    std::vector<CDiagramBase*> list;
    for (const auto& d : diagrams) list.push_back(d.get());
    return list;
  }
  std::string MakeDiagramName(int kind, int analysis) override {
    return "Neu" + std::to_string(kind) + "/" + std::to_string(analysis);
  }
  bool CreateDiagram(int analysis, const std::string& name, int kind, CDiagramClasses* parent) override {
    // The new diagram does not join the list; a test that needs it there calls Add itself.
    created.push_back({analysis, name, kind, parent});
    return true;
  }
  bool OpenDiagramView(CDiagramBase* d) override {
    opened.push_back(d);
    return true;
  }
  // The diagram stays alive and listed; a test erases it from diagrams to play the real deletion.
  void DeleteDiagram(CDiagramBase* d, bool ask) override { deleted.push_back({d, ask}); }
  bool RenameDiagram(CDiagramBase* d, const std::string& name) override {
    // Logged before the checks, so refused names count as tries too.
    renameTries.push_back(name);
    // The diagram itself is skipped, so keeping its own name succeeds; a name taken by another
    // diagram or an empty one is refused and the old name stays.
    for (const auto& other : diagrams)
      if (other.get() != d && other->GetName() == name) return false;
    if (name.empty()) return false;
    d->SetName(name);
    return true;
  }
  void UpdateAllViews() override { ++updates; }

  bool SaveModified() override {
    ++saveQuestions;
    return saveModifiedAnswer;
  }
  bool DoFileSave() override { return true; }
  bool DoSaveAs() override { return true; }
  std::string GetPathName() const override { return path; }
  void SetTitle(const std::string& t) override { title = t; }
  std::string GetDescription() const override { return description; }
  void SetDescription(const std::string& t) override { description = t; }
  std::string GetAuthors() const override { return authors; }
  void SetAuthors(const std::string& t) override { authors = t; }
  std::string GetVersion() const override { return version; }
  void SetVersion(const std::string& t) override { version = t; }
  void OnSettings() override {}
  void ImportPartModel() override {}
  void ExportPartModel() override {}
  void SaveVxm() override {}
  void RunModelCompiler(const std::string&) override {}
  bool IsPrintRunActive() const override { return false; }

  struct Created {
    int analysis;
    std::string name;
    int kind;
    CDiagramClasses* parent;
  };
  struct Deleted {
    CDiagramBase* diagram;
    bool ask;
  };
  std::string title = "Projekt";
  std::string path, description, authors, version;
  std::vector<std::unique_ptr<CDiagramBase>> diagrams;
  std::vector<Created> created;
  std::vector<CDiagramBase*> opened;
  std::vector<Deleted> deleted;
  std::vector<std::string> renameTries;
  int updates = 0;
  int saveQuestions = 0;
  // What SaveModified returns; false plays a user who cancels.
  bool saveModifiedAnswer = true;
};
