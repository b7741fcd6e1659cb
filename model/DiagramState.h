#pragma once
// A state diagram: the states, pseudo-states, group states, free events and
// notes in one element list, the transitions between them (connections of
// kind 3 with an event label) in a list of their own, and the name of the
// class whose behaviour it shows.  It stores each element behind its type
// id, deep-copies itself for the editing view's working copies and removes
// elements together with their transitions.
#include <memory>
#include <string>
#include <vector>

#include "model/DiagramBase.h"
#include "model/ElementList.h"

class CConnection;

class CDiagramState : public CDiagramBase {
 public:
  CDiagramState();
  // Deletes the transitions, then the elements.
  ~CDiagramState() override;

  // The owner class name, the elements behind their type ids, then the
  // transitions with the positions of their two ends in the element list.
  // Loading replaces the contents; an unknown type id or an end that names
  // no element throws ArchiveException and leaves the diagram empty.
  void Serialize(Archive& ar) override;
  int GetKind() const override { return kDiagramState; }
  int GetIcon() const override { return 172; }
  // From the info block and the elements as last drawn.
  Size GetExtent() override;
  std::unique_ptr<CDiagramBase> CreateCopy() const override;
  bool CopyContentsFrom(const CDiagramBase& source) override;

  const std::string& GetOwnerClassName() const { return m_ownerClassName; }
  void SetOwnerClassName(const std::string& name) { m_ownerClassName = name; }

  const CElementList& GetElements() const { return m_elements; }
  const std::vector<std::unique_ptr<CConnection>>& GetTransitions() const { return m_transitions; }
  int IndexOf(const CElementBase* element) const { return m_elements.IndexOf(element); }
  CElementBase* GetAt(int index) const { return m_elements.GetAt(index); }

  // Puts an element at the head of the list, where new elements go; null
  // is ignored.
  CElementBase* InsertElement(std::unique_ptr<CElementBase> element);
  // Appends a transition whose ends are elements of the list and attaches
  // it to both (twice to an element that is both ends).
  CConnection* AddTransition(std::unique_ptr<CConnection> transition);
  // Takes the element out and deletes the transitions attached to it, each
  // once; null when it is not in the list.
  std::unique_ptr<CElementBase> RemoveElement(const CElementBase* element);
  // Takes the transition out of the list and off its ends; null when absent.
  std::unique_ptr<CConnection> RemoveTransition(const CConnection* transition);
  void InvalidateAll();
  // Orders the element list by size, smallest first (equal sizes keep their
  // order), so that states nested in a group state come before it.
  void SortElementsBySize() { m_elements.SortBySize(); }
  // Replaces the contents by copies of the source's (nothing when the source
  // is this diagram) and takes what a working copy carries.
  void CopyFrom(const CDiagramState& source);

 private:
  void DeleteContents();
  // Deletes the transitions, which leave their ends together first.
  static void DeleteTransitions(std::vector<std::unique_ptr<CConnection>>& transitions);
  void ReadContents(Archive& ar);

  CElementList m_elements;
  std::vector<std::unique_ptr<CConnection>> m_transitions;
  std::string m_ownerClassName;
};
