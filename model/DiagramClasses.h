#pragma once
// A class diagram: classes, connections between classes and connections,
// notes and the diagram's stereotype names.  It owns its elements.
#include <string>
#include <vector>

#include "model/DiagramBase.h"

class CClass;
class CConnection;

class CDiagramClasses : public CDiagramBase {
 public:
  CDiagramClasses() = default;
  ~CDiagramClasses() override;

  bool IsClassDiagram() const override { return true; }
  int GetKind() const override { return kDiagramClasses; }
  int GetIcon() const override;

  // The owned lists.  Whoever takes an element out of a list owns it.
  std::vector<CClass*>& GetClasses() { return m_classes; }
  const std::vector<CClass*>& GetClasses() const { return m_classes; }
  std::vector<CConnection*>& GetConnections() { return m_connections; }
  const std::vector<CConnection*>& GetConnections() const { return m_connections; }

  int GetClassCount() const { return int(m_classes.size()); }
  CClass* GetClass(int index) const;  // null outside the list
  int FindClassIndex(const CClass* c) const;  // -1 when absent
  int GetConnectionCount() const { return int(m_connections.size()); }
  CConnection* GetConnection(int index) const;
  int FindConnectionIndex(const CConnection* c) const;

 private:
  std::vector<CClass*> m_classes;
  std::vector<CConnection*> m_connections;
};
