#pragma once
// The common part of the five diagram kinds: descriptive data (name,
// version text, authors, description, dates), the model flag, the parent,
// the page size and the diagram-information block's rectangle, stored as
// the first part of every diagram record.
#include <memory>
#include <ostream>
#include <string>

#include "platform/core/Archive.h"
#include "platform/core/Geometry.h"

class CDiagramClasses;

enum DiagramKind : int {
  kDiagramClasses = 0,
  kDiagramUseCase = 1,
  kDiagramObject = 2,
  kDiagramSequence = 3,
  kDiagramState = 4,
};

// The model flag of a diagram.
enum ModelKind : int { kModelDesign = 0, kModelAnalysis = 1 };

class CDiagramBase {
 public:
  CDiagramBase() = default;
  virtual ~CDiagramBase() = default;
  CDiagramBase(const CDiagramBase&) = delete;
  CDiagramBase& operator=(const CDiagramBase&) = delete;

  virtual void Serialize(Archive& ar);

  virtual bool IsClassDiagram() const { return false; }
  virtual int GetKind() const = 0;
  // Resource id of the diagram's icon in the workspace tree.
  virtual int GetIcon() const = 0;
  virtual void GenerateVXM(std::ostream& out) { (void)out; }
  // Width and height (both positive) that the diagram's elements reach.
  virtual Size GetExtent() { Point p; GetInfoExtent(p); return {p.x, p.y}; }

  void GetInfoExtent(Point& out) const;

  // Working copies of the editing views.  CreateCopy makes a new diagram of
  // the same kind holding deep copies of the elements; CopyContentsFrom
  // replaces the elements by deep copies of those of `source`, a diagram
  // of the same kind, and takes the model flag, the general flag and the
  // parent (not the name, texts, dates and info rectangle).  Kinds edited
  // in place have neither: null and false.
  virtual std::unique_ptr<CDiagramBase> CreateCopy() const { return nullptr; }
  virtual bool CopyContentsFrom(const CDiagramBase& source) {
    (void)source;
    return false;
  }

  const std::string& GetVersion() const { return m_version; }
  void SetVersion(const std::string& v) { m_version = v; }
  int GetWidthInPages() const { return m_widthInPages; }
  void SetWidthInPages(int v) { m_widthInPages = v; }
  int GetHeightInPages() const { return m_heightInPages; }
  void SetHeightInPages(int v) { m_heightInPages = v; }
  CDiagramClasses* GetParent() const { return m_parent; }
  void SetParent(CDiagramClasses* p) { m_parent = p; }
  void* GetTreeItem() const { return m_treeItem; }
  void SetTreeItem(void* item) { m_treeItem = item; }
  const std::string& GetAuthors() const { return m_authors; }
  void SetAuthors(const std::string& v) { m_authors = v; }
  const std::string& GetDescription() const { return m_description; }
  void SetDescription(const std::string& v) { m_description = v; }
  const std::string& GetLastChange() const { return m_lastChange; }
  void SetLastChange(const std::string& v) { m_lastChange = v; }
  const std::string& GetCreated() const { return m_created; }
  void SetCreated(const std::string& v) { m_created = v; }
  const std::string& GetName() const { return m_name; }
  void SetName(const std::string& v) { m_name = v; }
  Rect& GetInfoRect() { return m_infoRect; }
  const Rect& GetInfoRect() const { return m_infoRect; }
  // 1 analysis (OOA), 0 design (OOD).
  int IsAnalysis() const { return m_analysis; }
  void SetAnalysis(int v) { m_analysis = v; }
  int IsGeneral() const { return m_general; }
  void SetGeneral(int v) { m_general = v; }
  int GetShowInfo() const { return m_showInfo; }
  void SetShowInfo(int v) { m_showInfo = v; }

 protected:
  // Copies what a working copy carries: the model flag, the general flag and
  // the parent (not the name, texts, dates and info rectangle).
  void CopyBaseFrom(const CDiagramBase& source) {
    m_analysis = source.m_analysis;
    m_general = source.m_general;
    m_parent = source.m_parent;
  }

 private:
  std::string m_version;
  int m_widthInPages = 5;
  int m_heightInPages = 5;
  CDiagramClasses* m_parent = nullptr;
  void* m_treeItem = nullptr;
  std::string m_authors;
  std::string m_description;
  std::string m_lastChange;
  std::string m_created;
  std::string m_name;
  Rect m_infoRect{5000, -700, 0, 0};
  int m_analysis = 0;
  int m_general = 0;
  int m_showInfo = 1;
};

// The working-copy operations of a kind T that copies itself with
// T::CopyFrom(const T&).
template <class T>
std::unique_ptr<CDiagramBase> CreateCopyOf(const T& diagram) {
  auto copy = std::make_unique<T>();
  copy->CopyFrom(diagram);
  return copy;
}

template <class T>
bool CopyContentsInto(T& target, const CDiagramBase& source) {
  auto* same = dynamic_cast<const T*>(&source);
  if (!same) return false;
  target.CopyFrom(*same);
  return true;
}
