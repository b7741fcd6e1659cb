#pragma once
// The owning, ordered element list of the diagrams that keep their elements
// in one mixed list (state, business-process and object diagrams).  It owns
// every element in it; connections in the list point at elements of the
// same list.  Positions count from 0 at the head.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "model/ElementBase.h"

class CConnection;
class CConnectionBase;

class CElementList {
 public:
  using Items = std::vector<std::unique_ptr<CElementBase>>;
  using Positions = std::unordered_map<const CElementBase*, int>;

  CElementList() = default;
  ~CElementList() { Clear(); }
  CElementList(const CElementList&) = delete;
  CElementList& operator=(const CElementList&) = delete;

  const Items& GetItems() const { return m_items; }
  int GetCount() const { return int(m_items.size()); }
  bool IsEmpty() const { return m_items.empty(); }
  // Null outside the list.
  CElementBase* GetAt(int index) const;
  CElementBase* GetHead() const { return GetAt(0); }
  // -1 for null or an element that is not in the list.
  int IndexOf(const CElementBase* element) const;
  // The position of every element, for walks that need many of them.
  Positions GetPositions() const;

  // Widens an extent (both values positive, logical units) to the largest
  // right edge and the deepest bottom edge of the elements as last laid out.
  void WidenExtent(Point& extent) const;

  // The first element from the head whose hit test accepts the point.
  CElementBase* HitTest(int x, int y) const;
  void InvalidateLayouts() const;

  // Null is ignored; the list owns what it takes.
  CElementBase* InsertAtHead(std::unique_ptr<CElementBase> element);
  CElementBase* Append(std::unique_ptr<CElementBase> element);
  // A connection goes to the tail and is attached to its ends here; every
  // other element goes to the head, so that connections stay last.
  CElementBase* AddKeepingConnectionsLast(std::unique_ptr<CElementBase> element);
  // Takes the element out of the list and gives it back; null when absent.
  std::unique_ptr<CElementBase> Take(const CElementBase* element);
  // Takes the element out of the list, then removes and deletes every
  // connection of the list that hangs on it (attached to it, or to such a
  // connection), each once.  A removed connection leaves its ends.  Null
  // when the element is not in the list.
  std::unique_ptr<CElementBase> RemoveWithConnections(const CElementBase* element);
  // Orders the elements by the size of their rectangles (width plus
  // height), smallest first; elements of equal size keep their order.
  void SortBySize();
  // Deletes every element.  Connections leave their ends first, so none is
  // left pointing at a deleted element.
  void Clear();

 private:
  Items m_items;
};

// Sets a connection's ends (a CConnection also notes where they stand) and
// attaches it to both, so that a connection from an element to itself is
// attached to it twice.
void JoinEnds(CConnectionBase& connection, CElementBase* end1, CElementBase* end2);

// The record of a link or a transition.  Twins exist only between class
// diagrams, so a twin index in the record (the program writes -1) links it
// to nothing.
void SerializeLinkRecord(CConnection& link, Archive& ar);

// The element that a stored end position names while a list is read: one
// of the first `readBefore` elements of `list`.  Anything else means a
// damaged file and throws ArchiveException.
CElementBase* ResolveStoredEnd(const CElementList& list, int index, int readBefore);

// The stored end position of `end` (-1 without an end).
int StoredEnd(const CElementList::Positions& positions, const CElementBase* end);

// Appends copies of the elements of `source` to `target` in list order,
// made by `copy`, then gives every copied connection the copies of its
// source's ends and attaches it to them.  A null copy is left out.
void CopyElements(const CElementList& source, CElementList& target,
                  const std::function<std::unique_ptr<CElementBase>(const CElementBase&)>& copy);
