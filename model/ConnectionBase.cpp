#include "model/ConnectionBase.h"

CConnectionBase::~CConnectionBase() {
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
