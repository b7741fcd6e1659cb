/*
 * Edits a state's name and its list of activities on a working copy held by reference. The list
 * box mirrors the activities of that copy, and a row number serves directly as an activity's
 * index, so every handler has to change both in step. Adding and editing hand over to the event
 * dialogs and take the resulting label back into the list. The name waits in a member until OK.
 */
#include "dialogs/state/DlgEditState.h"

#include <memory>

#include "model/DiagramState.h"
#include "model/ElementEvent.h"
#include "model/ElementState.h"

using namespace statedialog;

namespace {
// Windows' classic colour of an active window's border.
constexpr COLORREF kActiveBorder = RGB(212, 208, 200);
// 15 pixels at 15 twips a pixel.
constexpr int kCorner = 15 * 15;
}  // namespace

void DrawStateSymbolFrame(DrawContext& dc, const Rect& r) {
  // Brush and background mode are put back at the end, so the caller's drawing settings survive
  // the call.
  const LogBrush old = dc.SelectBrush(LogBrush{brushstyle::Solid, kActiveBorder, 0});
  const int oldMode = dc.SetBkMode(bkmode::Transparent);
  dc.RoundRect(r.left, r.top, r.right, r.bottom, kCorner, kCorner);
  dc.SetBkMode(oldMode);
  dc.SelectBrush(old);
}

DialogTemplate EditStateTemplate() {
  using K = ControlKind;
  return {CDlgEditState::kTemplateId,
          "Zustand",
          {
              {kSymbol, K::Preview, "", 0, 0, 90, 120},
              {kIdStatic, K::Label, "&Name", 0, kNewColumn},
              {kName, K::Edit, "", 0, 0, 220},
              {kIdStatic, K::Label, "&Aktivitäten"},
              {kActivities, K::ListBox, "", 0, 0, 220, 100},
              {kNew, K::PushButton, "N&eu"},
              {kEdit, K::PushButton, "&Bearbeiten"},
              {kRemove, K::PushButton, "E&ntfernen"},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}

CDlgEditState::CDlgEditState(EditStateRequest& request, QWidget* parent)
    : CDlgBase(EditStateTemplate(), parent), m_owner(request.owner), m_working(request.working) {
  // Loaded here because the first UpdateData(false) in OnInitDialog copies the member into the
  // edit field.
  m_name = m_working.GetName();
  OnClicked(kNew, [this] { OnNewActivity(); });
  OnClicked(kEdit, [this] { OnEditActivity(); });
  OnDoubleClicked(kActivities, [this] { OnEditActivity(); });
  OnClicked(kRemove, [this] { OnRemoveActivity(); });
  OnChanged(kActivities, [this] { UpdateButtons(); });
}

void CDlgEditState::DoDataExchange(CDataExchange& dx) { dx.Text(kName, m_name); }

void CDlgEditState::OnInitDialog() {
  UpdateData(false);
  // Rows are added in the order of the activities, which is what lets a row number stand for an
  // activity later.
  for (const auto& activity : m_working.GetActivities()) AddString(kActivities, activity->GetLabelText());
  if (GetCount(kActivities) > 0) SetCurSel(kActivities, 0);
  if (auto* symbol = GetItem<CPreviewArea>(kSymbol))
    symbol->SetPainter([this](DrawContext& dc, const Rect& area) { PaintSymbol(dc, area); });
  UpdateButtons();
}

void CDlgEditState::UpdateButtons() {
  // A negative selection means that no row is chosen, and then there is nothing to edit or remove.
  const bool selected = GetCurSel(kActivities) >= 0;
  EnableItem(kEdit, selected);
  EnableItem(kRemove, selected);
}

void CDlgEditState::Repaint() {
  if (auto* symbol = GetItem<CPreviewArea>(kSymbol)) symbol->Redraw();
}

void CDlgEditState::OnNewActivity() {
  auto activity = std::make_unique<CElementEvent>(nullptr, kEventDo, false);
  // The owner has to be known before editing: the class whose operations are offered and the
  // permission for arguments are both found through it.
  activity->SetOwner(m_owner);
  if (activity->Edit()) {
    // Taken before the move below, which leaves the pointer empty.
    const std::string label = activity->GetLabelText();
    m_working.AddActivity(std::move(activity));
    Filling filling(*this);
    SetCurSel(kActivities, AddString(kActivities, label));
  }
  UpdateButtons();
  Repaint();
}

void CDlgEditState::OnEditActivity() {
  const int index = GetCurSel(kActivities);
  const auto& activities = m_working.GetActivities();
  // Covers a double click without a selection as well as a row that has no activity behind it.
  if (index < 0 || index >= int(activities.size())) return;
  CElementEvent& activity = *activities[std::size_t(index)];
  activity.SetOwner(m_owner);
  EventSheetRequest request(activity, "Aktivität", 0);
  if (RunModalDialog(request) == kIdOk) {
    // The sheet worked on the request's own event, so the activity in the state changes only after
    // OK.
    activity.CopyFrom(request.working);
    Filling filling(*this);
    ReplaceString(kActivities, index, activity.GetLabelText());
    SetCurSel(kActivities, index);
  }
  UpdateButtons();
  Repaint();
}

void CDlgEditState::OnRemoveActivity() {
  const int index = GetCurSel(kActivities);
  if (index < 0) return;
  // The activity leaves the state first and its row follows, so that rows and indices match again.
  m_working.TakeActivity(index);
  Filling filling(*this);
  DeleteString(kActivities, index);
  // The first remaining row is selected, whichever one was removed; an empty list gets -1, no
  // selection.
  SetCurSel(kActivities, GetCount(kActivities) > 0 ? 0 : -1);
  UpdateButtons();
}

void CDlgEditState::OnOK() {
  // A failed exchange keeps the dialog open, and the working state keeps its former name.
  if (!UpdateData(true)) return;
  m_working.SetName(m_name);
  EndDialog(kIdOk);
}

void CDlgEditState::PaintSymbol(DrawContext& dc, const Rect& area) {
  // Inset by a pixel so that the frame's pen lies inside the area.
  const Rect state(area.left + 15, area.top - 15, area.right - 15, area.bottom + 15);
  DrawStateSymbolFrame(dc, state);
  // The line under the name compartment.
  const int nameBottom = state.top - (state.top - state.bottom) / 4;
  // A quarter of the height below the top: with the top at -15 and the bottom at -1615 the line
  // runs at -415.
  dc.MoveTo(state.left, nameBottom);
  dc.LineTo(state.right, nameBottom);
}
