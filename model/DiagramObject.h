#pragma once
// An object diagram: objects and notes at the head of one element list,
// the links between them (connections of kind 3) at its tail.  It stores
// each element behind its type id, deep-copies itself for the editing
// view's working copies and removes elements together with their links.
#include <memory>

#include "model/DiagramBase.h"
#include "model/ElementList.h"

class CDiagramObject : public CDiagramBase {
 public:
  CDiagramObject() = default;

  // Per element: its type id, its record and, for a link, the positions of
  // its two ends.  Loading replaces the elements; an unknown type id or an
  // end that names no element read before throws ArchiveException and
  // leaves the diagram empty.
  void Serialize(Archive& ar) override;
  int GetKind() const override { return kDiagramObject; }
  int GetIcon() const override { return 161; }
  // From the info block and the elements as last drawn.
  Size GetExtent() override;
  std::unique_ptr<CDiagramBase> CreateCopy() const override;
  bool CopyContentsFrom(const CDiagramBase& source) override;

  const CElementList& GetElements() const { return m_elements; }
  int IndexOf(const CElementBase* element) const { return m_elements.IndexOf(element); }
  CElementBase* GetAt(int index) const { return m_elements.GetAt(index); }
  // The first element from the head whose hit test accepts the point.
  CElementBase* HitTest(int x, int y) const;
  // Null is ignored.  A link (type id -1) goes to the tail and is attached
  // to its ends here; every other element goes to the head.
  CElementBase* AddElement(std::unique_ptr<CElementBase> element);
  // Takes the element out and deletes the links that hang on it; null when
  // it is not in the list.
  std::unique_ptr<CElementBase> RemoveElement(const CElementBase* element);
  void InvalidateAll();
  // Replaces the elements by copies of the source's (nothing when the
  // source is this diagram) and takes what a working copy carries.
  void CopyFrom(const CDiagramObject& source);

 private:
  void ReadElements(Archive& ar);

  CElementList m_elements;
};
