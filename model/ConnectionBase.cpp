/*
 * Ties a connection to its two end elements and unties it again, singly or in bulk, so that no end
 * keeps a deleted connection.
 */
#include "model/ConnectionBase.h"

#include <unordered_set>

CConnectionBase::~CConnectionBase() {
  // For a self-connection both calls reach the same element, one for each of its two attachments.
  if (m_end1) m_end1->DetachConnection(this);
  if (m_end2) m_end2->DetachConnection(this);
}

void CConnectionBase::SetEnds(CElementBase* end1, CElementBase* end2) {
  m_end1 = end1;
  m_end2 = end2;
}

void CConnectionBase::AttachToEnds() {
  if (m_end1) m_end1->AttachConnection(this);
  if (m_end2) m_end2->AttachConnection(this);
}

void CConnectionBase::DetachFromEnds() {
  for (CElementBase* end : {m_end1, m_end2})
    if (end)
      while (end->DetachConnection(this)) {
      }
  m_end1 = m_end2 = nullptr;
}

void CConnectionBase::DetachAllFromEnds(const std::vector<CConnectionBase*>& connections) {
  const std::unordered_set<const CElementBase*> going(connections.begin(), connections.end());
  std::unordered_set<CElementBase*> ends;
  for (CConnectionBase* c : connections)
    for (CElementBase* end : {c->m_end1, c->m_end2})
      if (end) ends.insert(end);
  for (CElementBase* end : ends) end->DetachConnectionsIf([&](const CConnectionBase* c) { return going.count(c) != 0; });
  // Cleared only after the lists are purged, so that the destructors run later reach no end
  // deleted before them.
  for (CConnectionBase* c : connections) c->m_end1 = c->m_end2 = nullptr;
}
