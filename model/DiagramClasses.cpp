#include "model/DiagramClasses.h"

#include <algorithm>

#include "model/Class.h"
#include "model/Connection.h"

CDiagramClasses::~CDiagramClasses() {
  // Connections first: they detach themselves from the classes they join.
  for (auto it = m_connections.rbegin(); it != m_connections.rend(); ++it) delete *it;
  m_connections.clear();
  for (CClass* c : m_classes) delete c;
  m_classes.clear();
}

int CDiagramClasses::GetIcon() const {
  if (IsGeneral()) return IsAnalysis() ? 150 : 158;
  return 114;
}

CClass* CDiagramClasses::GetClass(int index) const {
  return index >= 0 && index < int(m_classes.size()) ? m_classes[std::size_t(index)] : nullptr;
}

int CDiagramClasses::FindClassIndex(const CClass* c) const {
  auto it = std::find(m_classes.begin(), m_classes.end(), c);
  return it == m_classes.end() ? -1 : int(it - m_classes.begin());
}

CConnection* CDiagramClasses::GetConnection(int index) const {
  return index >= 0 && index < int(m_connections.size()) ? m_connections[std::size_t(index)] : nullptr;
}

int CDiagramClasses::FindConnectionIndex(const CConnection* c) const {
  auto it = std::find(m_connections.begin(), m_connections.end(), c);
  return it == m_connections.end() ? -1 : int(it - m_connections.begin());
}
