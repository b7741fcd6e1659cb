#pragma once
// One line of text of a state diagram: a named event with arguments,
// condition and action, or one of the activities entry, exit and do.  It is
// an activity inside a state, the label of a transition (embedded in the
// transition's connection and stored with it) or a free element of a state
// diagram.  It measures itself from its label text and draws that text.
#include <string>
#include <vector>

#include "model/ElementBase.h"
#include "platform/core/Ui.h"

class CDiagramBase;
class COptions;

enum EventKind : int { kEventNamed = 0, kEventEntry = 1, kEventExit = 2, kEventDo = 3 };

class CElementEvent : public CElementBase {
 public:
  // Kinds other than entry, exit and do become a named event with an empty
  // name; the activities get their keyword as name.
  explicit CElementEvent(CDiagramBase* owner = nullptr, int kind = kEventNamed, bool movable = false);
  // An event of `owner` with the contents of `source` (not its owners).
  CElementEvent(CDiagramBase* owner, const CElementEvent& source);
  ~CElementEvent() override = default;

  void Serialize(Archive& ar) override;
  using CElementBase::SetRect;
  // Ignored while the moved flag is set on an event without owner state, so
  // that a free event takes one placement after it was made or copied.
  void SetRect(int left, int top, int right, int bottom) override;
  void Draw(DrawContext& dc, CDrawServices& view) override;
  void Exchange(CElementBase& other) override;
  int GetTrackerStyle() const override { return trackerstyle::SolidLine; }
  bool CanMove() const override { return m_movable; }
  bool CanConnectFrom() const override { return false; }
  bool CanConnectTo() const override { return false; }
  // Runs the event sheet on a copy; on OK takes the copy and lays out
  // again.  1 on OK.
  int Edit() override;
  int GetEditTemplateId() const override;
  int GetTypeId() const override { return elementtype::Event; }

  CDiagramBase* GetOwner() const { return m_owner; }
  void SetOwner(CDiagramBase* owner) { m_owner = owner; }
  CElementBase* GetOwnerState() const { return m_ownerState; }
  void SetOwnerState(CElementBase* state) { m_ownerState = state; }

  std::vector<std::string>& GetArguments() { return m_arguments; }
  const std::vector<std::string>& GetArguments() const { return m_arguments; }
  std::string GetName() const { return m_name; }
  void SetName(const std::string& v) { m_name = v; }
  std::string GetCondition() const { return m_condition; }
  void SetCondition(const std::string& v) { m_condition = v; }
  std::string GetAction() const { return m_action; }
  void SetAction(const std::string& v) { m_action = v; }
  std::string GetDoActivity() const { return m_doActivity; }
  void SetDoActivity(const std::string& v) { m_doActivity = v; }
  int GetKind() const { return m_kind; }
  void SetKind(int kind) { m_kind = kind; }

  // Empties arguments, condition, action, do-activity and name.
  void Clear();
  // "name (a, b) [condition] / action"; see the definition for the forms.
  std::string& GetLabelText(std::string& out) const;
  std::string GetLabelText() const {
    std::string s;
    return GetLabelText(s);
  }
  // Takes the contents of `source` (not its owners), marks the layout and
  // makes the owner state lay itself out again.
  void CopyFrom(const CElementEvent& source);

  // Measures the label in the state-contents font at zoom 100: the rectangle
  // keeps its left and top and gets the size of the text.  Returns the size.
  Size Layout(DrawContext& dc, const COptions& options);

 private:
  CDiagramBase* m_owner;
  CElementBase* m_ownerState = nullptr;
  std::vector<std::string> m_arguments;
  std::string m_condition;
  std::string m_action;
  std::string m_doActivity;
  std::string m_name;
  bool m_movable;
  int m_kind;
};

// What the event sheet (template 171, its first page "do") edits: a copy of
// the event with the event's owner, read back on OK.  The sheet opens on
// the page of the event's kind.
struct EventSheetRequest : DialogRequest {
  static constexpr int kTemplateId = 171;
  EventSheetRequest(const CElementEvent& event, const std::string& sheetCaption, int page)
      : DialogRequest(kTemplateId), working(event.GetOwner(), event), caption(sheetCaption), startPage(page) {}
  CElementEvent working;
  std::string caption;
  int startPage;
};
