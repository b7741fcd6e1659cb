/*
 * Owns the elements of a diagram in one ordered vector and keeps connections consistent with the
 * elements they join. Order matters: HitTest returns the first element hit, so the head of the
 * list wins, and connections are added at the end. Before connections are destroyed, they are
 * detached from their ends while those still exist. The free functions at the end turn connection
 * ends into list positions and back, for stored lists and for copies.
 */
#include "model/ElementList.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "model/Connection.h"

CElementBase* CElementList::GetAt(int index) const {
  // An index out of range gives null; CopyElements relies on this for the -1 of an end without a
  // copy.
  return index >= 0 && index < int(m_items.size()) ? m_items[std::size_t(index)].get() : nullptr;
}

int CElementList::IndexOf(const CElementBase* element) const {
  if (!element) return -1;
  for (std::size_t i = 0; i < m_items.size(); ++i)
    if (m_items[i].get() == element) return int(i);
  return -1;
}

// Saves a linear IndexOf for each lookup when many are due. The positions hold only until the list
// is changed or sorted.
CElementList::Positions CElementList::GetPositions() const {
  Positions positions;
  positions.reserve(m_items.size());
  for (std::size_t i = 0; i < m_items.size(); ++i) positions.emplace(m_items[i].get(), int(i));
  return positions;
}

void CElementList::WidenExtent(Point& extent) const {
  // Logical rectangles, as the info block's part is: the views take the
  // extent to the zoom themselves.  Names drawn beside an element count.
  for (const auto& item : m_items) {
    const Rect r = item->GetDrawnRect();
    extent.x = std::max(extent.x, r.right);
    // Elements lie at negative y, so the bottom counts by its amount: an extent of (1000, 800) and
    // an element with right 900 and bottom -1200 give (1000, 1200).
    extent.y = std::max(extent.y, std::abs(r.bottom));
  }
}

CElementBase* CElementList::HitTest(int x, int y) const {
  for (const auto& item : m_items)
    if (item->HitTest(x, y)) return item.get();
  return nullptr;
}

void CElementList::InvalidateLayouts() const {
  for (const auto& item : m_items) item->InvalidateLayout();
}

CElementBase* CElementList::AddKeepingConnectionsLast(std::unique_ptr<CElementBase> element) {
  // A null element fails the cast too and comes back as null from InsertAtHead.
  if (!dynamic_cast<CConnectionBase*>(element.get())) return InsertAtHead(std::move(element));
  auto* connection = static_cast<CConnectionBase*>(Append(std::move(element)));
  connection->AttachToEnds();
  return connection;
}

CElementBase* CElementList::InsertAtHead(std::unique_ptr<CElementBase> element) {
  if (!element) return nullptr;
  m_items.insert(m_items.begin(), std::move(element));
  return m_items.front().get();
}

void CElementList::SortBySize() {
  std::stable_sort(m_items.begin(), m_items.end(),
                   [](const std::unique_ptr<CElementBase>& a, const std::unique_ptr<CElementBase>& b) {
                     // Puts smaller elements first, so HitTest finds a small element before a
                     // large one around it. Equal ones keep their order, as the sort is stable.
                     return b->IsLargerThan(*a) != 0;
                   });
}

CElementBase* CElementList::Append(std::unique_ptr<CElementBase> element) {
  if (!element) return nullptr;
  m_items.push_back(std::move(element));
  return m_items.back().get();
}

// Hands ownership to the caller and leaves the element's connections as they are;
// RemoveWithConnections is the one that follows them.
std::unique_ptr<CElementBase> CElementList::Take(const CElementBase* element) {
  const int index = IndexOf(element);
  if (index < 0) return nullptr;
  std::unique_ptr<CElementBase> taken = std::move(m_items[std::size_t(index)]);
  m_items.erase(m_items.begin() + index);
  return taken;
}

std::unique_ptr<CElementBase> CElementList::RemoveWithConnections(const CElementBase* element) {
  std::unique_ptr<CElementBase> removed = Take(element);
  if (!removed) return nullptr;

  // Everything that hangs on the element, collected first and each once: a
  // connection from an element to itself is attached to it twice.
  std::unordered_set<const CElementBase*> doomed;
  // Grows while it is walked, hence the loop by index: an iterator would not survive push_back. If
  // c1 hangs on the removed element and c2 on c1, the list becomes element, c1, c2.
  std::vector<CElementBase*> pending{removed.get()};
  for (std::size_t i = 0; i < pending.size(); ++i)
    for (CConnectionBase* c : pending[i]->GetConnections())
      if (c && c != removed.get() && doomed.insert(c).second) pending.push_back(c);

  // Keeps the removed connections alive until the method returns, because the pointers in leaving
  // are still used for detaching.
  std::vector<std::unique_ptr<CElementBase>> deleted;
  std::vector<CConnectionBase*> leaving;
  if (!doomed.empty()) {
    // Closes the gaps in one pass and keeps the order. Up to the first doomed item each pointer is
    // moved onto itself, which unique_ptr survives unchanged.
    auto keep = m_items.begin();
    for (auto& item : m_items) {
      if (doomed.count(item.get())) {
        if (auto* c = dynamic_cast<CConnectionBase*>(item.get())) leaving.push_back(c);
        deleted.push_back(std::move(item));
      } else {
        *keep++ = std::move(item);
      }
    }
    m_items.erase(keep, m_items.end());
  }
  CConnectionBase::DetachAllFromEnds(leaving);
  // The removed element may be a connection itself; it is not in leaving and has to let go of its
  // own ends.
  if (auto* c = dynamic_cast<CConnectionBase*>(removed.get())) c->DetachFromEnds();
  return removed;
}

void CElementList::Clear() {
  std::vector<CConnectionBase*> connections;
  for (auto& item : m_items)
    if (auto* c = dynamic_cast<CConnectionBase*>(item.get())) connections.push_back(c);
  // Detached while all elements still exist; clearing first could destroy an end before the
  // connection that points to it.
  CConnectionBase::DetachAllFromEnds(connections);
  m_items.clear();
}

void JoinEnds(CConnectionBase& connection, CElementBase* end1, CElementBase* end2) {
  if (auto* c = dynamic_cast<CConnection*>(&connection)) {
    c->SetEnd1(end1);
    c->SetEnd2(end2);
  } else {
    connection.SetEnds(end1, end2);
  }
  // Comes after the ends are set, as these are what the connection attaches to.
  connection.AttachToEnds();
}

void SerializeLinkRecord(CConnection& link, Archive& ar) {
  ArchiveContext* context = ar.GetContext();
  // The link is read or written without the archive's context. The old one is put back on both
  // ways out, also when Serialize throws.
  ar.SetContext(nullptr);
  try {
    link.Serialize(ar);
  } catch (...) {
    ar.SetContext(context);
    throw;
  }
  ar.SetContext(context);
}

CElementBase* ResolveStoredEnd(const CElementList& list, int index, int readBefore) {
  // An end may only name an element that comes earlier: with readBefore 5, the positions 0 to 4
  // pass, while 5 and -1 are refused.
  if (index < 0 || index >= readBefore || index >= list.GetCount())
    Archive::Fail(ArchiveException::Cause::BadFormat, "connection end names no element read before");
  return list.GetAt(index);
}

int StoredEnd(const CElementList::Positions& positions, const CElementBase* end) {
  auto it = end ? positions.find(end) : positions.end();
  // Both a null end and one that is not in the list give -1.
  return it == positions.end() ? -1 : it->second;
}

void CopyElements(const CElementList& source, CElementList& target,
                  const std::function<std::unique_ptr<CElementBase>(const CElementBase&)>& copy) {
  // Connections are joined after every element exists, whatever the order.
  std::vector<std::pair<const CConnectionBase*, CConnectionBase*>> connections;
  CElementList::Positions copies;  // source element -> position of its copy
  for (const auto& item : source.GetItems()) {
    std::unique_ptr<CElementBase> made = copy(*item);
    // The callback leaves an element out by returning null; a copied connection that ended there
    // gets a null end.
    if (!made) continue;
    CElementBase* placed = target.Append(std::move(made));
    // The position counts in the target, which need not start empty: with two elements already
    // there, the first copy gets 2.
    copies.emplace(item.get(), target.GetCount() - 1);
    auto* original = dynamic_cast<const CConnectionBase*>(item.get());
    auto* connection = dynamic_cast<CConnectionBase*>(placed);
    if (original && connection) connections.emplace_back(original, connection);
  }
  for (auto [original, made] : connections) {
    CElementBase* end1 = target.GetAt(StoredEnd(copies, original->GetEnd1()));
    CElementBase* end2 = target.GetAt(StoredEnd(copies, original->GetEnd2()));
    JoinEnds(*made, end1, end2);
  }
}
