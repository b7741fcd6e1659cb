/*
 * Reads or writes the common head of a diagram record in one fixed field order, and derives the
 * info block's extent from its rectangle.
 */
#include "model/DiagramBase.h"

#include <cstdlib>

#include "model/ElementBase.h"

void CDiagramBase::Serialize(Archive& ar) {
  ar.Io(m_description);
  ar.Io(m_created);
  ar.Io(m_lastChange);
  ar.Io(m_analysis);
  ar.Io(m_general);
  ar.Io(m_name);
  ar.Io(m_authors);
  // The version text came with revision 1; older files go straight on.
  if (ar.IsStoring() || ar.HasLaterFields()) ar.Io(m_version);
  else m_version.clear();
  ar.Io(m_showInfo);
  ar.Io(m_infoRect);
  if (ar.IsLoading()) m_infoRect = ClampStoredRect(m_infoRect);
  ar.Io(m_heightInPages);
  ar.Io(m_widthInPages);
}

void CDiagramBase::GetInfoExtent(Point& out) const {
  out.x = m_infoRect.right > 0 ? m_infoRect.right : 0;
  const bool empty = m_infoRect.left == m_infoRect.right || m_infoRect.top == m_infoRect.bottom;
  // Y runs downward into negatives, so a bottom of -700 gives 700; an empty rectangle gives 0.
  out.y = empty ? 0 : std::abs(m_infoRect.bottom);
}
