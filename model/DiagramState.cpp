/*
 * Keeps states, events and notes in an element list and the transitions between them in a second
 * list, and stores, copies and removes both together. Transitions point to elements and are
 * attached to them, so they have to be detached and deleted before the elements go; DeleteContents
 * keeps that order for destruction, copying and loading. Records and copies name a transition's
 * ends by element position, which is why the elements are written, read and copied first.
 */
#include "model/DiagramState.h"

#include <unordered_set>

#include "model/Connection.h"
#include "model/ElementEvent.h"
#include "model/ElementInfoBox.h"
#include "model/ElementState.h"

namespace {
// The smallest element record behind its type id (an event: an empty
// argument array, four empty texts, two flags) and the smallest transition
// (the connection record with its event, then two end positions), so that
// damaged counts are refused before anything is allocated.
constexpr std::size_t kMinEventBytes = 2 + 4 * 1 + 4 + 4;
constexpr std::size_t kMinElementBytes = 4 + kMinEventBytes;
// An event takes at least 14 bytes, which makes 18 for an element and 79 for a transition.
constexpr std::size_t kMinTransitionBytes = 1 + 4 + 4 * 1 + 10 * 4 + 4 + 4 + kMinEventBytes + 2 * 4;

// The constructor arguments after the owner are only starting values; ReadContents calls Serialize
// on the new element straight away.
std::unique_ptr<CElementBase> ElementOfType(int type, CDiagramState* owner) {
  switch (type) {
    case elementtype::GroupState: return std::make_unique<CElementGroupState>(owner, 0);
    case elementtype::Event: return std::make_unique<CElementEvent>(owner, kEventDo, false);
    case elementtype::History: return std::make_unique<CElementHistory>(owner, false);
    case elementtype::StartEnd: return std::make_unique<CElementStartEnd>(owner, true);
    case elementtype::State: return std::make_unique<CElementState>(owner);
    case elementtype::InfoBox: return std::make_unique<CElementInfoBox>();
    default: Archive::Fail(ArchiveException::Cause::BadFormat, "element type not used in state diagrams");
  }
}

// Chooses the copy by run-time type and ties it to the new owner instead of the source's. A type
// without a branch here gives null, so a new element type needs one.
std::unique_ptr<CElementBase> CopyOfElement(const CElementBase& e, CDiagramState* owner) {
  if (auto* s = dynamic_cast<const CElementState*>(&e)) return std::make_unique<CElementState>(owner, *s);
  if (auto* h = dynamic_cast<const CElementHistory*>(&e)) return std::make_unique<CElementHistory>(owner, *h);
  if (auto* p = dynamic_cast<const CElementStartEnd*>(&e)) return std::make_unique<CElementStartEnd>(owner, *p);
  if (auto* g = dynamic_cast<const CElementGroupState*>(&e)) return std::make_unique<CElementGroupState>(owner, *g);
  if (auto* v = dynamic_cast<const CElementEvent*>(&e)) return std::make_unique<CElementEvent>(owner, *v);
  if (auto* b = dynamic_cast<const CElementInfoBox*>(&e)) {
    auto copy = std::make_unique<CElementInfoBox>();
    copy->CopyFrom(*b);
    return copy;
  }
  return nullptr;
}
}  // namespace

CDiagramState::CDiagramState() = default;

CDiagramState::~CDiagramState() { DeleteContents(); }

void CDiagramState::DeleteContents() {
  // The transitions leave their ends before the ends go, all in one pass.
  DeleteTransitions(m_transitions);
  m_elements.Clear();
}

void CDiagramState::DeleteTransitions(std::vector<std::unique_ptr<CConnection>>& transitions) {
  std::vector<CConnectionBase*> leaving;
  for (const auto& t : transitions)
    if (t) leaving.push_back(t.get());
  // Must come before clear(): the list owns the transitions, and the pointers gathered here are
  // dead once it is emptied.
  CConnectionBase::DetachAllFromEnds(leaving);
  transitions.clear();
}

Size CDiagramState::GetExtent() {
  Point extent;
  GetInfoExtent(extent);
  m_elements.WidenExtent(extent);
  return {extent.x, extent.y};
}

CElementBase* CDiagramState::InsertElement(std::unique_ptr<CElementBase> element) {
  return m_elements.InsertAtHead(std::move(element));
}

CConnection* CDiagramState::AddTransition(std::unique_ptr<CConnection> transition) {
  if (!transition) return nullptr;
  // The caller must have set both ends already. RemoveElement later finds the transition through
  // the connections of its ends.
  transition->AttachToEnds();
  m_transitions.push_back(std::move(transition));
  return m_transitions.back().get();
}

std::unique_ptr<CElementBase> CDiagramState::RemoveElement(const CElementBase* element) {
  std::unique_ptr<CElementBase> removed = m_elements.Take(element);
  if (!removed) return nullptr;
  // A transition from the element to itself is attached to it twice but
  // goes once.
  const std::unordered_set<const CConnectionBase*> attached(removed->GetConnections().begin(),
                                                            removed->GetConnections().end());
  if (!attached.empty()) {
    std::vector<std::unique_ptr<CConnection>> kept, doomed;
    kept.reserve(m_transitions.size());
    // Splits the list and keeps the order of what stays: of three transitions with only the second
    // attached, the first and third are kept. Afterwards m_transitions holds empty pointers until
    // the swap.
    for (auto& t : m_transitions) (attached.count(t.get()) ? doomed : kept).push_back(std::move(t));
    m_transitions.swap(kept);
    DeleteTransitions(doomed);
  }
  return removed;
}

std::unique_ptr<CConnection> CDiagramState::RemoveTransition(const CConnection* transition) {
  for (auto it = m_transitions.begin(); it != m_transitions.end(); ++it) {
    // Only addresses are compared, so a transition that is not in the list is not touched and the
    // result is null.
    if (it->get() != transition) continue;
    // Taken out before the erase, which would otherwise delete it. The iterator is not used again
    // after that.
    std::unique_ptr<CConnection> taken = std::move(*it);
    m_transitions.erase(it);
    taken->DetachFromEnds();
    return taken;
  }
  return nullptr;
}

void CDiagramState::InvalidateAll() { m_elements.InvalidateLayouts(); }

void CDiagramState::CopyFrom(const CDiagramState& source) {
  if (&source == this) return;
  // Comes after the check for the same diagram, which would otherwise lose its contents here.
  DeleteContents();
  m_ownerClassName = source.m_ownerClassName;
  CopyBaseFrom(source);
  CopyElements(source.m_elements, m_elements, [this](const CElementBase& e) { return CopyOfElement(e, this); });
  const CElementList::Positions positions = source.m_elements.GetPositions();
  for (const auto& t : source.m_transitions) {
    auto copy = std::make_unique<CConnection>();
    copy->CopyFrom(*t);
    // Carries the ends over by position: an end at position 2 in the source becomes the element at
    // position 2 here. This holds only while CopyElements leaves each copy at its source's place.
    JoinEnds(*copy, m_elements.GetAt(StoredEnd(positions, t->GetEnd1())),
             m_elements.GetAt(StoredEnd(positions, t->GetEnd2())));
    m_transitions.push_back(std::move(copy));
  }
}

std::unique_ptr<CDiagramBase> CDiagramState::CreateCopy() const { return CreateCopyOf(*this); }

bool CDiagramState::CopyContentsFrom(const CDiagramBase& source) { return CopyContentsInto(*this, source); }

void CDiagramState::Serialize(Archive& ar) {
  CDiagramBase::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteString(m_ownerClassName);
    ar.WriteInt(m_elements.GetCount());
    for (const auto& item : m_elements.GetItems()) {
      ar.WriteInt(item->GetTypeId());
      item->Serialize(ar);
    }
    // These positions must match the order in which the elements were just written, since the
    // loader counts them in that order.
    const CElementList::Positions positions = m_elements.GetPositions();
    ar.WriteInt(int(m_transitions.size()));
    for (const auto& t : m_transitions) {
      SerializeLinkRecord(*t, ar);
      ar.WriteInt(StoredEnd(positions, t->GetEnd1()));
      ar.WriteInt(StoredEnd(positions, t->GetEnd2()));
    }
    return;
  }
  DeleteContents();
  try {
    ReadContents(ar);
  } catch (...) {
    // A damaged record leaves no half-read element behind.
    DeleteContents();
    throw;
  }
  InvalidateAll();
}

void CDiagramState::ReadContents(Archive& ar) {
  m_ownerClassName = ar.ReadString();
  const int count = ar.ReadCount(kMinElementBytes);
  // The type id comes first and decides the class. The element joins the list before its record is
  // read, so DeleteContents also removes one that was only half read.
  for (int i = 0; i < count; ++i) m_elements.Append(ElementOfType(ar.ReadInt(), this))->Serialize(ar);
  const int transitions = ar.ReadCount(kMinTransitionBytes);
  for (int i = 0; i < transitions; ++i) {
    m_transitions.push_back(std::make_unique<CConnection>());
    CConnection& t = *m_transitions.back();
    SerializeLinkRecord(t, ar);
    // All elements have been read by now, so the limit is their full count. The two ends are read
    // in separate statements because C++ does not fix the order in which the arguments of one call
    // are evaluated, and the ends could change places.
    CElementBase* end1 = ResolveStoredEnd(m_elements, ar.ReadInt(), count);
    CElementBase* end2 = ResolveStoredEnd(m_elements, ar.ReadInt(), count);
    JoinEnds(t, end1, end2);
  }
}
