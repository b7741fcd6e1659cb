#pragma once
// A class diagram: classes, connections between classes and connections,
// notes and the diagram's stereotype names.  It owns its elements, stores
// and loads itself, and writes and reads part models (the selected classes
// with the connections between them).
#include <string>
#include <unordered_map>
#include <vector>

#include "model/DiagramBase.h"

class CClass;
class CConnection;
class CElementBase;
class CElementInfoBox;

class CDiagramClasses : public CDiagramBase {
 public:
  CDiagramClasses() = default;
  // Deletes the connections, then the classes, then the info boxes.
  ~CDiagramClasses() override;

  // The diagram record.  Connection ends are stored as signed 1-based
  // indices: n > 0 the n-th class, n < 0 the (-n)-th connection.  Loading
  // replaces the diagram's elements; a damaged record throws ArchiveException.
  void Serialize(Archive& ar) override;
  // The body of a part-model file.  Storing writes the selected classes and
  // the connections between them, without twin links; loading appends the
  // classes (renamed on name clashes, with a warning) and their connections.
  // A damaged body leaves the diagram as it was and throws.
  void SerializePartModel(Archive& ar);

  bool IsClassDiagram() const override { return true; }
  int GetKind() const override { return kDiagramClasses; }
  int GetIcon() const override;
  // Width and height in logical units from the info block and the classes
  // as last measured.
  Size GetExtent() override;

  // The owned lists.  Whoever takes an element out of a list owns it.
  std::vector<CClass*>& GetClasses() { return m_classes; }
  const std::vector<CClass*>& GetClasses() const { return m_classes; }
  std::vector<CConnection*>& GetConnections() { return m_connections; }
  const std::vector<CConnection*>& GetConnections() const { return m_connections; }
  std::vector<CElementInfoBox*>& GetInfoBoxes() { return m_infoBoxes; }
  const std::vector<CElementInfoBox*>& GetInfoBoxes() const { return m_infoBoxes; }
  // The stereotypes offered by the new-class dialog.
  std::vector<std::string>& GetStereotypes() { return m_stereotypes; }
  const std::vector<std::string>& GetStereotypes() const { return m_stereotypes; }
  int GetViewFlag() const { return m_viewFlag; }
  void SetViewFlag(int v) { m_viewFlag = v; }

  int GetClassCount() const { return int(m_classes.size()); }
  CClass* GetClass(int index) const;  // null outside the list
  int FindClassIndex(const CClass* c) const;  // -1 when absent
  int GetConnectionCount() const { return int(m_connections.size()); }
  CConnection* GetConnection(int index) const;
  int FindConnectionIndex(const CConnection* c) const;
  // The first class named exactly `name`, or null.
  CClass* FindClass(const std::string& name) const;
  // `base` followed by the lowest number from 1 on that no class of the
  // diagram is named ("Konto1").
  std::string FreeNumberedName(const std::string& base) const;
  int CountSelectedClasses() const;

  // Marks every class (with the connections attached to it) and every info
  // box for layout.
  void InvalidateAll();
  // Takes a class or connection out of its list and removes and deletes
  // every connection attached to it, and those attached to them, each once.
  // The element itself is left to the caller.  1 for null or when removed,
  // 0 when the element is in neither list.
  int RemoveElement(CElementBase* element);
  // A place for a new class inside `bounds` (logical units) that keeps
  // clear of the classes' top-left corners; the start point when the search
  // reaches the bottom of the diagram area.
  Point FindFreePosition(const Rect& bounds) const;

 private:
  void DeleteAll();
  // The stored end index of every class and connection of the diagram.
  std::unordered_map<const CElementBase*, int> EndIndices() const;
  CElementBase* ResolveEnd(int index, int readBefore) const;
  void LoadPartModel(Archive& ar);

  int m_viewFlag = 0;
  std::vector<CClass*> m_classes;
  std::vector<CConnection*> m_connections;
  std::vector<CElementInfoBox*> m_infoBoxes;
  std::vector<std::string> m_stereotypes;
};
