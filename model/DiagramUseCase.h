#pragma once
// A business-process diagram: actors, text bubbles and notes at the head of
// one element list, the connections between them at its tail, and the one
// system boundary that the diagram holds itself.  It stores each element
// behind its type id, deep-copies itself for the editing view's working
// copies and removes elements together with their connections.
#include <memory>

#include "model/DiagramBase.h"
#include "model/ElementList.h"
#include "model/ElementUseCase.h"

class CDiagramUseCase : public CDiagramBase {
 public:
  // A new diagram holds only its boundary, at (3000, -1000, 8000, -9000).
  CDiagramUseCase();

  // The elements behind their type ids (a connection's record is the
  // positions of its ends), then the boundary.  Loading replaces the
  // elements; an unknown type id or an end that names no element read
  // before throws ArchiveException and leaves the list empty.
  void Serialize(Archive& ar) override;
  int GetKind() const override { return kDiagramUseCase; }
  int GetIcon() const override { return 157; }
  // From the info block, the elements and the boundary as last drawn.
  Size GetExtent() override;
  std::unique_ptr<CDiagramBase> CreateCopy() const override;
  bool CopyContentsFrom(const CDiagramBase& source) override;

  CElementBoundary& GetBoundary() { return m_boundary; }
  const CElementBoundary& GetBoundary() const { return m_boundary; }
  // Head to tail; views draw from the tail, so that the connections lie below.
  const CElementList& GetElements() const { return m_elements; }
  int IndexOf(const CElementBase* element) const { return m_elements.IndexOf(element); }
  CElementBase* GetAt(int index) const { return m_elements.GetAt(index); }
  // The first element from the head that accepts the point, else the
  // boundary when it does, else null.
  CElementBase* HitTest(int x, int y);
  // Null is ignored.  A connection (type id 15) goes to the tail and is
  // attached to its ends here; every other element goes to the head.
  CElementBase* AddElement(std::unique_ptr<CElementBase> element);
  // Takes the element out and deletes the connections that hang on it;
  // null when it is not in the list (the boundary never is).
  std::unique_ptr<CElementBase> RemoveElement(const CElementBase* element);
  void InvalidateAll();
  // Replaces the elements and the boundary by copies of the source's
  // (nothing when the source is this diagram) and takes what a working copy
  // carries.
  void CopyFrom(const CDiagramUseCase& source);

 private:
  void ReadElements(Archive& ar);

  CElementBoundary m_boundary;
  CElementList m_elements;
};
