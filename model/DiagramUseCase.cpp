/*
 * Keeps one list of diagram elements and, outside that list, a single boundary, and carries both
 * through measuring, hit-testing, copying and storage. Insertion order and the removal of attached
 * connections are left to the element list, while the code here picks the concrete class, by
 * dynamic type when copying and by type id when loading. Saving and loading must keep the same
 * order: base part, count, elements, boundary. A connection names its ends by list position, so
 * both ends have to precede it in the list.
 */
#include "model/DiagramUseCase.h"

#include <algorithm>
#include <cstdlib>

#include "model/ElementInfoBox.h"

namespace {
// A type id and the smallest element record (a connection: two end
// positions), so that a damaged count is refused before allocating.
constexpr std::size_t kMinElementBytes = 4 + 2 * 4;

// T is the static type at the call, so the caller must already have cast to the concrete class; a
// class derived from T would be copied as a plain T.
template <class T>
std::unique_ptr<CElementBase> CopyOf(const T& source) {
  auto copy = std::make_unique<T>();
  copy->CopyFrom(source);
  return copy;
}
}  // namespace

CDiagramUseCase::CDiagramUseCase() { m_boundary.SetRect(3000, -1000, 8000, -9000); }

Size CDiagramUseCase::GetExtent() {
  Point extent;
  GetInfoExtent(extent);
  m_elements.WidenExtent(extent);
  const Rect r = m_boundary.GetRect();
  extent.x = std::max(extent.x, r.right);
  // Drawing coordinates run downward into negative y, so the depth is the absolute value: a bottom
  // of -9000 asks for an extent of at least 9000.
  extent.y = std::max(extent.y, std::abs(r.bottom));
  return {extent.x, extent.y};
}

CElementBase* CDiagramUseCase::HitTest(int x, int y) {
  if (CElementBase* hit = m_elements.HitTest(x, y)) return hit;
  return m_boundary.HitTest(x, y);
}

CElementBase* CDiagramUseCase::AddElement(std::unique_ptr<CElementBase> element) {
  return m_elements.AddKeepingConnectionsLast(std::move(element));
}

std::unique_ptr<CElementBase> CDiagramUseCase::RemoveElement(const CElementBase* element) {
  return m_elements.RemoveWithConnections(element);
}

void CDiagramUseCase::InvalidateAll() { m_elements.InvalidateLayouts(); }

void CDiagramUseCase::CopyFrom(const CDiagramUseCase& source) {
  // Without this test, clearing the list below would destroy the very elements that are to be
  // copied.
  if (&source == this) return;
  m_elements.Clear();
  CopyBaseFrom(source);
  m_boundary.CopyFrom(source.m_boundary);
  CopyElements(source.m_elements, m_elements, [](const CElementBase& e) -> std::unique_ptr<CElementBase> {
    if (auto* box = dynamic_cast<const CElementInfoBox*>(&e)) return CopyOf(*box);
    if (auto* actor = dynamic_cast<const CElementActor*>(&e)) return CopyOf(*actor);
    if (auto* bubble = dynamic_cast<const CElementTextBubble*>(&e)) return CopyOf(*bubble);
    // The connection is created blank, because its ends are elements of the source's list and must
    // not be taken over into the copy as they are.
    if (dynamic_cast<const CConnectionUseCase*>(&e)) return std::make_unique<CConnectionUseCase>();
    return nullptr;
  });
}

std::unique_ptr<CDiagramBase> CDiagramUseCase::CreateCopy() const { return CreateCopyOf(*this); }

bool CDiagramUseCase::CopyContentsFrom(const CDiagramBase& source) { return CopyContentsInto(*this, source); }

void CDiagramUseCase::Serialize(Archive& ar) {
  CDiagramBase::Serialize(ar);
  if (ar.IsStoring()) {
    // Taken once, since the list does not change during the save; each connection receives it to
    // express its ends as positions.
    const CElementList::Positions positions = m_elements.GetPositions();
    ar.WriteInt(m_elements.GetCount());
    for (const auto& item : m_elements.GetItems()) {
      ar.WriteInt(item->GetTypeId());
      if (auto* c = dynamic_cast<CConnectionUseCase*>(item.get())) c->SerializeWithin(ar, m_elements, positions, 0);
      else item->Serialize(ar);
    }
    m_boundary.Serialize(ar);
    return;
  }
  m_elements.Clear();
  try {
    ReadElements(ar);
    m_boundary.Serialize(ar);
  } catch (...) {
    // A damaged record leaves no half-read element behind.
    m_elements.Clear();
    // Passed on so that the caller learns of the failure; the base part read before the try block
    // is not rolled back.
    throw;
  }
  InvalidateAll();
}

void CDiagramUseCase::ReadElements(Archive& ar) {
  const CElementList::Positions none;
  const int count = ar.ReadCount(kMinElementBytes);
  for (int i = 0; i < count; ++i) {
    switch (ar.ReadInt()) {
      // Appending keeps the stored order, on which the connections' positions depend. The list
      // owns the element before it reads its record, so the cleanup in Serialize also reaches an
      // element whose reading throws.
      case elementtype::InfoBox: m_elements.Append(std::make_unique<CElementInfoBox>())->Serialize(ar); break;
      case elementtype::Actor: m_elements.Append(std::make_unique<CElementActor>())->Serialize(ar); break;
      case elementtype::TextBubble: m_elements.Append(std::make_unique<CElementTextBubble>())->Serialize(ar); break;
      case elementtype::UseCaseConnection: {
        auto* c = static_cast<CConnectionUseCase*>(m_elements.Append(std::make_unique<CConnectionUseCase>()));
        // Each pass appends exactly one element, so i is this connection's own position and the
        // bound for its ends: a connection read at i = 3 can name positions 0 to 2.
        c->SerializeWithin(ar, m_elements, none, i);
        break;
      }
      default: Archive::Fail(ArchiveException::Cause::BadFormat, "element type not used in business-process diagrams");
    }
  }
}
