/*
 * Keeps objects, notes and links in one element list and saves, loads and copies that list. Its
 * order matters: a link is stored with the positions of its ends, and loading accepts only ends
 * read before the link, so links must stand behind what they join. Loading clears the list, lets
 * ReadElements refill it and then marks the layouts as out of date; on failure it clears the list
 * again and passes the exception on.
 */
#include "model/DiagramObject.h"

#include "model/Connection.h"
#include "model/ElementInfoBox.h"
#include "model/ElementObject.h"

namespace {
// A type id and the smallest element record (an object: three texts and
// its rectangle), so that a damaged count is refused before allocating.
constexpr std::size_t kMinElementBytes = 4 + 3 * 1 + 16;
}  // namespace

Size CDiagramObject::GetExtent() {
  Point extent;
  GetInfoExtent(extent);
  m_elements.WidenExtent(extent);
  return {extent.x, extent.y};
}

CElementBase* CDiagramObject::HitTest(int x, int y) const { return m_elements.HitTest(x, y); }

CElementBase* CDiagramObject::AddElement(std::unique_ptr<CElementBase> element) {
  return m_elements.AddKeepingConnectionsLast(std::move(element));
}

std::unique_ptr<CElementBase> CDiagramObject::RemoveElement(const CElementBase* element) {
  return m_elements.RemoveWithConnections(element);
}

void CDiagramObject::InvalidateAll() { m_elements.InvalidateLayouts(); }

void CDiagramObject::CopyFrom(const CDiagramObject& source) {
  // Without this check, copying the diagram onto itself would clear the elements before they are
  // read.
  if (&source == this) return;
  m_elements.Clear();
  CopyBaseFrom(source);
  CopyElements(source.m_elements, m_elements, [this](const CElementBase& e) -> std::unique_ptr<CElementBase> {
    if (auto* link = dynamic_cast<const CConnection*>(&e)) {
      auto copy = std::make_unique<CConnection>();
      copy->CopyFrom(*link);
      return copy;
    }
    if (auto* box = dynamic_cast<const CElementInfoBox*>(&e)) {
      auto copy = std::make_unique<CElementInfoBox>();
      copy->CopyFrom(*box);
      return copy;
    }
    if (auto* object = dynamic_cast<const CElementObject*>(&e)) {
      // The copy is made with this diagram as its owner, not with the source's.
      auto copy = std::make_unique<CElementObject>(this);
      copy->CopyFrom(*object);
      return copy;
    }
    return nullptr;
  });
}

std::unique_ptr<CDiagramBase> CDiagramObject::CreateCopy() const { return CreateCopyOf(*this); }

bool CDiagramObject::CopyContentsFrom(const CDiagramBase& source) { return CopyContentsInto(*this, source); }

void CDiagramObject::Serialize(Archive& ar) {
  CDiagramBase::Serialize(ar);
  if (ar.IsStoring()) {
    const CElementList::Positions positions = m_elements.GetPositions();
    ar.WriteInt(m_elements.GetCount());
    for (const auto& item : m_elements.GetItems()) {
      ar.WriteInt(item->GetTypeId());
      // A link takes its own path: its record, then the positions of end 1 and end 2. ReadElements
      // must read these three parts in the same order.
      if (auto* link = dynamic_cast<CConnection*>(item.get())) {
        SerializeLinkRecord(*link, ar);
        ar.WriteInt(StoredEnd(positions, link->GetEnd1()));
        ar.WriteInt(StoredEnd(positions, link->GetEnd2()));
      } else {
        item->Serialize(ar);
      }
    }
    return;
  }

  m_elements.Clear();
  try {
    ReadElements(ar);
  } catch (...) {
    // A damaged record leaves no half-read element behind.
    m_elements.Clear();
    throw;
  }
  InvalidateAll();
}

void CDiagramObject::ReadElements(Archive& ar) {
  // The smallest element takes 4 + 3 + 16 = 23 bytes.
  const int count = ar.ReadCount(kMinElementBytes);
  for (int i = 0; i < count; ++i) {
    const int type = ar.ReadInt();
    switch (type) {
      case elementtype::ClassOrConnection: {
        // Appended before it is read, so that the list owns the link if the record breaks off and
        // Serialize can clear it away.
        auto* link = static_cast<CConnection*>(m_elements.Append(std::make_unique<CConnection>()));
        SerializeLinkRecord(*link, ar);
        // The link itself is already in the list, with i elements before it. The limit i therefore
        // keeps a link from naming itself or anything behind it as an end.
        CElementBase* end1 = ResolveStoredEnd(m_elements, ar.ReadInt(), i);
        CElementBase* end2 = ResolveStoredEnd(m_elements, ar.ReadInt(), i);
        JoinEnds(*link, end1, end2);
        break;
      }
      case elementtype::InfoBox: m_elements.Append(std::make_unique<CElementInfoBox>())->Serialize(ar); break;
      case elementtype::Object: m_elements.Append(std::make_unique<CElementObject>(this))->Serialize(ar); break;
      default: Archive::Fail(ArchiveException::Cause::BadFormat, "element type not used in object diagrams");
    }
  }
}
