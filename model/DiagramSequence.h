#pragma once
// A sequence diagram: its participants (roles, in creation order, the first
// one the actor unless it is an object) with their lifelines of
// activations, its info boxes, and whether return messages are shown.  It
// stores itself, deep-copies itself for the sequence view's working copies
// and offers the view its lookups and position rules.
//
// Activations name their message partners by place: the partner's role
// (index in the role list), its lifeline (index in the role's list) and a
// path from the lifeline's first activation, "H" to the next activation on
// a level and "V" into the first nested one.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/DiagramBase.h"
#include "model/Role.h"

class CElementInfoBox;

class CDiagramSequence : public CDiagramBase {
 public:
  using Roles = std::vector<std::unique_ptr<CRole>>;
  using Notes = std::vector<std::unique_ptr<CElementInfoBox>>;

  CDiagramSequence();
  ~CDiagramSequence() override;

  // Show-returns flag, info boxes, then the roles as an object list.
  // Loading replaces the contents; a damaged record throws ArchiveException
  // and leaves the diagram empty.
  void Serialize(Archive& ar) override;
  int GetKind() const override { return kDiagramSequence; }
  int GetIcon() const override { return 162; }
  // From the info block, the info boxes as last drawn and the roles' heads.
  Size GetExtent() override;
  std::unique_ptr<CDiagramBase> CreateCopy() const override;
  bool CopyContentsFrom(const CDiagramBase& source) override;
  // Replaces roles and info boxes by copies of the source's and takes what
  // a working copy carries (nothing when the source is this diagram).
  void CopyFrom(const CDiagramSequence& source);

  // --- roles ---
  const Roles& GetRoles() const { return m_roles; }
  int GetRoleCount() const { return int(m_roles.size()); }
  CRole* GetRole(int index) const;
  // -1 when the role is not in the list.
  int IndexOfRole(const CRole* role) const;
  // Appends; null is ignored.
  CRole* AddRole(std::unique_ptr<CRole> role);
  // Puts the role first (an actor for a diagram that has none); null is ignored.
  CRole* InsertRoleAtHead(std::unique_ptr<CRole> role);
  // Takes the role out of the list without deleting it; null when absent.
  std::unique_ptr<CRole> RemoveRole(const CRole* role);
  // The first role when it is the actor, else null.
  CRole* GetActor() const;
  // Where "Neues Objekt" puts a role: (1000, -1000) without an actor, else
  // 1500 right of the right-most role at the actor's height.
  Point GetNewRolePosition() const;
  // Applies a rectangle tracked around a role's head.  Other roles move
  // sideways only; the actor carries every role and info box along and
  // lengthens or shortens the lifelines as its own changed.
  void MoveRole(CRole* role, const Rect& r);
  // The shortest trailing lifeline stretch over all roles, 30000 without.
  int GetMinTrailingLifeline() const;
  // Removes and deletes every role without a lifeline.
  void RemoveEmptyRoles();

  // --- info boxes ---
  const Notes& GetNotes() const { return m_notes; }
  CElementInfoBox* AddNote(std::unique_ptr<CElementInfoBox> note);
  // Takes the note out without deleting it; null when absent.
  std::unique_ptr<CElementInfoBox> RemoveNote(const CElementInfoBox* note);
  void InvalidateNotes();

  // --- return messages: never shown in an analysis diagram ---
  int IsShowReturns() const { return IsAnalysis() ? 0 : m_showReturns; }
  void SetShowReturns(int v) { m_showReturns = v; }

  // --- hit tests ---
  CElementInfoBox* HitTestNotes(Point p) const;
  CRole* HitTestRoles(Point p) const;
  CActivation* HitTestActivations(Point p, int mode) const;

  // Roles (head, lifelines, messages), then info boxes.
  void Draw(DrawContext& dc, CDrawServices& view);
  // Every role's head and every info box is measured again when drawn.
  void InvalidateLayout();

  // --- the place of an activation ---
  struct ActivationPath {
    int role = -1;
    int root = -1;
    std::string path;
  };
  ActivationPath BuildActivationPath(const CActivation* activation) const;
  CActivation* ResolveActivationPath(int role, int root, const std::string& path) const;

 private:
  void ReadContents(Archive& ar);

  Notes m_notes;
  Roles m_roles;
  int m_showReturns = 1;
  // Positions of the roles, built when first asked after a change of the list.
  mutable std::unordered_map<const CRole*, int> m_roleIndex;
  mutable bool m_roleIndexValid = false;
};
