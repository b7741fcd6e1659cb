#pragma once
// The nodes of a state diagram: the named state with its activities, the
// history and deep-history pseudo-state, the start and end states, and the
// group state that carries the elements drawn inside it along when it
// moves.  Each measures itself again while its needs-layout flag is set, so
// that its size follows its text.
//
// Placement: between two drawings only the first SetRect counts (the moved
// flag), so that an element inside several nested group states moves once.
// Layout, loading and copying clear the flag again.
#include <memory>
#include <string>
#include <vector>

#include "model/ElementBase.h"
#include "model/ElementEvent.h"
#include "platform/core/Ui.h"

class CDiagramState;

// The kinds of the pseudo-state dialog.
enum SmallStateKind : int {
  kSmallHistory = 0,
  kSmallDeepHistory = 1,
  kSmallStart = 2,
  kSmallEnd = 3,
  kSmallGroup = 4,
};

// The common part: the diagram that holds the element (not owned, not
// stored), the name and where it is drawn.  The stored record begins with
// the rectangle and the name.
class CElementStateBase : public CElementBase {
 public:
  explicit CElementStateBase(CDiagramState* owner) : m_owner(owner) {}

  CDiagramState* GetOwner() const { return m_owner; }
  const std::string& GetName() const { return m_name; }
  void SetName(const std::string& name) { m_name = name; }
  // Where the name is drawn, in drawing units, as last laid out.
  const Rect& GetLabelRect() const { return m_labelRect; }

 protected:
  // Rectangle and name; loading marks the layout and clears the moved flag.
  void SerializeBase(Archive& ar);
  // Runs the pseudo-state dialog of `kind`; on OK takes the name.  1 on OK.
  int EditName(int kind);
  // Draws the name centred on one line in the label rectangle (shifted by
  // the scroll origin) in the font and colour of `textCategory`.
  void DrawLabel(DrawContext& dc, CDrawServices& view, int textCategory, unsigned flags) const;

  CDiagramState* m_owner;
  std::string m_name;
  Rect m_labelRect;
};

// A named state (type id 4) with its activities in display order.
class CElementState : public CElementStateBase {
 public:
  explicit CElementState(CDiagramState* owner);
  // A state of `owner` with the contents of `source`.
  CElementState(CDiagramState* owner, const CElementState& source);
  ~CElementState() override;

  const std::vector<std::unique_ptr<CElementEvent>>& GetActivities() const { return m_activities; }
  // Appends an activity; it becomes an event of this state's diagram with
  // this state as its owner state.
  CElementEvent* AddActivity(std::unique_ptr<CElementEvent> activity);
  // Takes the activity at the index out; null outside the list.
  std::unique_ptr<CElementEvent> TakeActivity(int index);
  // Takes the name, the rectangle and copies of the activities of `source`.
  void CopyFrom(const CElementState& source);

  void Serialize(Archive& ar) override;
  using CElementBase::SetRect;
  void SetRect(int left, int top, int right, int bottom) override;
  void Draw(DrawContext& dc, CDrawServices& view) override;
  void Exchange(CElementBase& other) override;
  int GetTrackerHandleMask() const override { return 0; }
  int GetTrackerStyle() const override { return trackerstyle::HatchedBorder | trackerstyle::ResizeInside; }
  // Runs the state dialog on a copy; on OK takes the copy.  1 on OK.
  int Edit() override;
  int GetEditTemplateId() const override;
  int GetTypeId() const override { return elementtype::State; }

  // Measures the name and places the activities below it.
  void Layout(DrawContext& dc, CDrawServices& view);

 private:
  std::vector<std::unique_ptr<CElementEvent>> m_activities;
  Size m_corner;
};

// What the pseudo-states share: a flag (deep history, start state) after
// the common record, a square laid out from the top-left corner, the name
// above it, and the pseudo-state dialog.
class CElementPseudoState : public CElementStateBase {
 public:
  void Serialize(Archive& ar) override;
  using CElementBase::SetRect;
  // Takes the top-left corner and makes the element 200 by 200.
  void SetRect(int left, int top, int right, int bottom) override;
  int GetEditTemplateId() const override;

  // The square and the name above it; `side` is the square's size.
  void Layout(DrawContext& dc, CDrawServices& view);
  Rect GetDrawnRect() const override { return NeedsLayout() ? GetRect() : m_drawnRect; }

 protected:
  CElementPseudoState(CDiagramState* owner, bool flag, int side)
      : CElementStateBase(owner), m_flag(flag ? 1 : 0), m_side(side) {}
  // Takes flag, name and rectangle; the next placement counts again.
  void CopyPseudoFrom(const CElementPseudoState& source);
  // Whether the view shows some of the square or of the name above it,
  // which may be wider than the square.
  bool IsReachVisible(CDrawServices& view) const;

  int m_flag;

 private:
  int m_side;
  Rect m_drawnRect;  // the square with its name, unzoomed
};

// The history pseudo-state "H" and the deep history "H*" (type id 2),
// 250 by 250 once drawn.
class CElementHistory : public CElementPseudoState {
 public:
  CElementHistory(CDiagramState* owner, bool deep) : CElementPseudoState(owner, deep, 250) {}
  CElementHistory(CDiagramState* owner, const CElementHistory& source) : CElementHistory(owner, false) {
    CopyFrom(source);
  }

  bool IsDeep() const { return m_flag != 0; }
  void CopyFrom(const CElementHistory& source) { CopyPseudoFrom(source); }

  void Draw(DrawContext& dc, CDrawServices& view) override;
  void Exchange(CElementBase& other) override;
  int Edit() override { return EditName(IsDeep() ? kSmallDeepHistory : kSmallHistory); }
  int GetTypeId() const override { return elementtype::History; }
};

// The start state (a filled circle) and the end state (a ring around one),
// type id 3, 200 by 200.  A start state only begins transitions, an end
// state only ends them.
class CElementStartEnd : public CElementPseudoState {
 public:
  CElementStartEnd(CDiagramState* owner, bool start) : CElementPseudoState(owner, start, 200) {}
  CElementStartEnd(CDiagramState* owner, const CElementStartEnd& source) : CElementStartEnd(owner, false) {
    CopyFrom(source);
  }

  bool IsStart() const { return m_flag != 0; }
  void CopyFrom(const CElementStartEnd& source) { CopyPseudoFrom(source); }

  void Draw(DrawContext& dc, CDrawServices& view) override;
  void Exchange(CElementBase& other) override;
  bool CanConnectFrom() const override { return IsStart(); }
  bool CanConnectTo() const override { return !IsStart(); }
  int Edit() override { return EditName(IsStart() ? kSmallStart : kSmallEnd); }
  int GetTypeId() const override { return elementtype::StartEnd; }
};

// A group state (type id 0): a rounded frame with its name, at least as
// large as the name needs.  Moving it carries along the elements whose
// top-left corner lies inside it before and after the move (except events);
// a new group does not capture what lies below it at its first placement.
class CElementGroupState : public CElementStateBase {
 public:
  // The integer is not used.
  CElementGroupState(CDiagramState* owner, int unused);
  CElementGroupState(CDiagramState* owner, const CElementGroupState& source);

  void CopyFrom(const CElementGroupState& source);

  void Serialize(Archive& ar) override;
  using CElementBase::SetRect;
  void SetRect(int left, int top, int right, int bottom) override;
  void Draw(DrawContext& dc, CDrawServices& view) override;
  void Exchange(CElementBase& other) override;
  int GetTrackerStyle() const override { return trackerstyle::HatchedBorder | trackerstyle::ResizeInside; }
  int Edit() override;
  int GetEditTemplateId() const override;
  int GetTypeId() const override { return elementtype::GroupState; }

  void Layout(DrawContext& dc, CDrawServices& view);
  // 1 while the next placement moves only the group itself.
  int GetSkipCarry() const { return m_skipCarry; }

 private:
  void CarryContents(const Rect& from, const Rect& to);

  Size m_corner;
  int m_skipCarry = 1;
};

// What the state dialog (template 139, "Zustand") edits: a copy of the
// state, with the diagram that holds it, read back on OK.
struct EditStateRequest : DialogRequest {
  static constexpr int kTemplateId = 139;
  explicit EditStateRequest(const CElementState& state)
      : DialogRequest(kTemplateId), working(state.GetOwner(), state), owner(state.GetOwner()) {}
  CElementState working;
  CDiagramState* owner;
};

// What the pseudo-state dialog (template 177) edits: the name of a
// history, deep-history, start, end or group state (SmallStateKind).
struct EditSmallStateRequest : DialogRequest {
  static constexpr int kTemplateId = 177;
  EditSmallStateRequest(int smallKind, const std::string& current)
      : DialogRequest(kTemplateId), kind(smallKind), name(current) {}
  int kind;
  std::string name;
};
