#pragma once
// The view of a sequence diagram: the actor and the objects side by side
// with their lifelines, the messages between activations, and info boxes.
// It edits a working copy (CViewEditing) and owns only the interaction: what
// a click selects, when a message may be drawn, what each command needs; the
// geometry of roles and activations is the model's.
//
// A message is drawn in message mode: "Aktivierung beginnen" (or
// "Aktivierung verzweigen" for a further message of the selected sender),
// then a click on the sending activation and one on the receiving
// activation, or "Objekt verbinden" for a new object that the message
// creates.  Message mode is the base's connect mode with a source the view
// keeps itself.
//
// One of a role, an activation (a sender, found by its message) and an info
// box is selected at a time; the info box is the base's selected element.
#include <memory>
#include <vector>

#include "views/ViewEditing.h"

class CActivation;
class CDiagramSequence;
class CElementInfoBox;
class CRole;

namespace seqcmd {
// Menu commands and their palette twins.
constexpr int NewObjectAtPoint = 32833, NewObject = 33010;
constexpr int StartMessage = 32841, StartMessageTool = 33011;
constexpr int ConnectObject = 32836, ConnectObjectTool = 33012;
constexpr int Branch = 32868, BranchTool = 33016;
constexpr int DestroyLifeline = 32867, DestroyLifelineTool = 33013;
constexpr int UndoDestruction = 32852, UndoDestructionTool = 33014;
constexpr int Arrange = 32847, ArrangeTool = 33015;
constexpr int NewLifeline = 32838, NewLifelineTool = 33017;
constexpr int RemoveLifeline = 32839, RemoveLifelineTool = 33018;
constexpr int ShowReturns = 32858;
constexpr int NewInfoBoxAtPoint = 32842, NewInfoBox = 32871;
// Answered elsewhere, shown in the context menus.
constexpr int Workspace = 32770, DiagramInfo = 32856;
// Sub-menus of the context menu.
constexpr int kMenuGeneral = 0, kMenuRole = 1, kMenuActivation = 2, kMenuInfoBox = 3;
}  // namespace seqcmd

class CViewSequence : public CViewEditing {
 public:
  CViewSequence();
  ~CViewSequence() override;

  // Takes the working copy; a copy without an actor gets one at
  // (1000, -1000), which counts as a change at once.
  void SetDiagram(CDiagramBase* diagram) override;
  CDiagramSequence* GetSequence() const;

  // --- selection ---
  CRole* GetSelectedRole() const { return m_role; }
  CActivation* GetSelectedActivation() const { return m_activation; }
  CElementInfoBox* GetSelectedInfoBox() const;
  bool HasSelection() const override;
  CActivation* GetMessageSource() const { return m_source; }
  // 0 a new message, 1 a branch.
  int GetMessageKind() const { return m_messageKind; }
  void SelectRole(CRole* role);
  void SelectActivation(CActivation* activation);
  void ClearSelection();

  // --- commands ---
  void OnNewObject(Point at);
  void OnStartMessage();
  void OnBranch();
  void OnConnectObject();
  void OnSetDestroyed(bool destroyed);
  void OnArrange();
  void OnNewLifeline();
  void OnRemoveLifeline();
  void OnShowReturns();
  void OnNewInfoBox(Point at);
  void EditSelection() override;
  void OnDelete() override;
  bool CanEdit() const override;
  bool CanDelete() const override;

  // --- drawing and input ---
  void OnDraw(DrawContext& dc) override;
  void OnLButtonDown(const MouseEvent& e) override;
  void OnRButtonDown(const MouseEvent& e) override;
  void UpdateSelectionTracker() override;

 protected:
  int GetPaletteKind() const override;
  CElementBase* HitTestWorkingCopy(Point p) const override;
  std::vector<MenuItem> GetContextMenu(int subMenu) const override;
  void InvalidateWorkingCopyLayout() override;
  std::unique_ptr<CElementBase> RemoveFromWorkingCopy(const CElementBase* element) override;
  CElementBase* GetFirstElement() const override;
  void ForgetWorkingCopyPointers() override;
  CursorShape GetConnectModeCursor() const override;

 private:
  void RegisterCommands();
  bool IsDesign() const;
  bool IsMessageMode() const { return IsConnectMode(); }
  // Leaves message mode and forgets the source.
  void EndMessageMode();
  // The selected item's rectangle in logical units; false without one.
  bool GetSelectedRect(Rect& logical) const;
  // Selects what lies at a model point: in the order of a left click
  // (info box, role, activation) or of a right click (role, info box,
  // activation).
  void SelectAt(Point p, bool rightClick);
  // Whether the press lies on the shown selection frame.
  bool IsOnFrame(Point mouse) const;
  void TrackSelected(Point mouse);

  CActivation* m_source = nullptr;      // in the working copy
  CActivation* m_activation = nullptr;  // in the working copy
  CRole* m_role = nullptr;              // in the working copy
  int m_messageKind = 0;
};
