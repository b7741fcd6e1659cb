/*
 * Edits one event through three pages that share a single working event. Each page loads it into
 * its own fields on initialisation and rewrites it only in OnApply, clearing it first so that the
 * new form replaces the old one. The sheet looks up the owner class once and hands it to the
 * pages, which offer its operations in their combo boxes. OK applies the active page alone, then
 * closes.
 */
#include "dialogs/state/DlgEventSheet.h"

#include "model/ElementEvent.h"

using namespace eventsheet;

// Without an owner class the combo box gets no entries.
void CEventPage::OfferOperations(int combo) {
  for (const std::string& name : OfferedOperations(m_ownerClass)) AddString(combo, name);
}

// Entry and exit share a page. The "do" kind has no case of its own: it falls to the default
// together with any unknown kind.
int EventSheetPageOf(int eventKind) {
  switch (eventKind) {
    case kEventNamed: return kPageNamed;
    case kEventEntry:
    case kEventExit: return kPageEntryExit;
    default: return kPageDo;
  }
}

// ---------------------------------------------------------------- "do"

DialogTemplate EventDoTemplate() {
  using K = ControlKind;
  return {CDlgEventDo::kTemplateId,
          "do",
          {
              {kIdStatic, K::Label, "&Aktivität"},
              {kDoActivity, K::ComboBox, "", 0, kSorted, 220},
              {kIdStatic, K::Label, "&Argumente"},
              {kDoArgument, K::Edit},
              {kDoArguments, K::ListBox, "", 0, 0, 220, 80},
              {kDoAdd, K::PushButton, "&Hinzufügen"},
              {kDoRemove, K::PushButton, "&Entfernen"},
          }};
}

CDlgEventDo::CDlgEventDo(CElementEvent& working, const CClass* ownerClass)
    : CEventPage(EventDoTemplate(), working, ownerClass),
      m_arguments(*this, kDoArguments, kDoArgument, kDoAdd, kDoRemove) {}

void CDlgEventDo::DoDataExchange(CDataExchange& dx) {
  dx.Text(kDoArgument, m_argument);
  m_arguments.CheckEntries(dx);
  dx.Text(kDoActivity, m_activity);
}

void CDlgEventDo::OnInitDialog() {
  m_activity = m_working.GetDoActivity();
  OfferOperations(kDoActivity);
  UpdateData(false);
  // Filled after the exchange, which would otherwise blank the input field with the empty
  // m_argument.
  m_arguments.Fill(m_working.GetArguments(), ArgumentsAllowed(m_working));
}

bool CDlgEventDo::OnApply() {
  // Has to come before the setters, or it would wipe what they store. This page sets no condition
  // or action, so leftovers of a trigger must go here.
  m_working.Clear();
  m_working.SetKind(kEventDo);
  m_working.SetName("do");
  m_working.SetDoActivity(m_activity);
  // The entries come from the list box, not from m_argument, which mirrors just the input field.
  m_working.GetArguments() = m_arguments.Entries();
  return true;
}

// ---------------------------------------------------------------- "entry / exit"

DialogTemplate EventEntryExitTemplate() {
  using K = ControlKind;
  return {CDlgEventEntryExit::kTemplateId,
          "entry / exit",
          {
              {kActivityGroup, K::GroupBox, "&Aktivität"},
              {kEntry, K::RadioButton, "entry", kActivityGroup},
              {kExit, K::RadioButton, "exit", kActivityGroup},
              {kIdStatic, K::Label, "A&ktion"},
              {kEntryExitAction, K::ComboBox, "", 0, kSorted, 220},
          }};
}

CDlgEventEntryExit::CDlgEventEntryExit(CElementEvent& working, const CClass* ownerClass)
    : CEventPage(EventEntryExitTemplate(), working, ownerClass) {}

void CDlgEventEntryExit::DoDataExchange(CDataExchange& dx) {
  // The radio value counts from the first button of the group: 0 is entry, 1 is exit.
  dx.Radio(kEntry, m_choice);
  dx.Text(kEntryExitAction, m_action);
}

void CDlgEventEntryExit::OnInitDialog() {
  // An event of any other kind, such as "do", starts with entry chosen.
  m_choice = m_working.GetKind() == kEventExit ? 1 : 0;
  m_action = m_working.GetAction();
  OfferOperations(kEntryExitAction);
  UpdateData(false);
}

bool CDlgEventEntryExit::OnApply() {
  const bool exit = m_choice == 1;
  // The choice and the action are already held in members, so clearing the event loses neither.
  m_working.Clear();
  m_working.SetKind(exit ? kEventExit : kEventEntry);
  // The name repeats the kind as its keyword, so both must be set from the same flag.
  m_working.SetName(exit ? "exit" : "entry");
  m_working.SetAction(m_action);
  return true;
}

// ---------------------------------------------------------------- "Auslöser"

DialogTemplate EventNamedTemplate() {
  using K = ControlKind;
  return {CDlgEventNamed::kTemplateId,
          "Auslöser",
          {
              {kIdStatic, K::Label, "&Name"},
              {kNamedName, K::Edit, "", 0, 0, 220},
              {kIdStatic, K::Label, "&Argumente"},
              {kNamedArgument, K::Edit},
              {kNamedArguments, K::ListBox, "", 0, 0, 220, 80},
              {kNamedAdd, K::PushButton, "&Hinzufügen"},
              {kNamedRemove, K::PushButton, "&Entfernen"},
              {kIdStatic, K::Label, "&Bedingung"},
              {kNamedCondition, K::Edit},
              {kIdStatic, K::Label, "A&ktion"},
              {kNamedAction, K::ComboBox, "", 0, kSorted},
          }};
}

CDlgEventNamed::CDlgEventNamed(CElementEvent& working, const CClass* ownerClass)
    : CEventPage(EventNamedTemplate(), working, ownerClass),
      m_arguments(*this, kNamedArguments, kNamedArgument, kNamedAdd, kNamedRemove) {}

void CDlgEventNamed::DoDataExchange(CDataExchange& dx) {
  dx.Text(kNamedName, m_name);
  dx.Text(kNamedArgument, m_argument);
  // Entries are checked as part of the exchange, so they are looked at before OnApply stores them.
  m_arguments.CheckEntries(dx);
  dx.Text(kNamedCondition, m_condition);
  dx.Text(kNamedAction, m_action);
}

void CDlgEventNamed::OnInitDialog() {
  // Condition and action are taken over whatever the kind, so the action of an entry event already
  // stands here when the user turns it into a trigger. The name is treated differently.
  m_condition = m_working.GetCondition();
  m_action = m_working.GetAction();
  // The keyword of an activity is no trigger's name.
  m_name = m_working.GetKind() == kEventNamed ? m_working.GetName() : std::string();
  OfferOperations(kNamedAction);
  UpdateData(false);
  m_arguments.Fill(m_working.GetArguments(), ArgumentsAllowed(m_working));
}

// Shares its writing with the transition dialog, so a trigger gets the same form from both.
bool CDlgEventNamed::OnApply() {
  WriteTrigger(m_working, m_name, m_action, m_condition, m_arguments.Entries());
  return true;
}

// ---------------------------------------------------------------- the sheet

CDlgEventSheet::CDlgEventSheet(EventSheetRequest& request, QWidget* parent)
    : CDlgPropertySheet(request.caption, parent, EventSheetPageOf(request.working.GetKind())),
      m_working(request.working),
      m_ownerClass(FindOwnerClass(request.working)),
      m_do(m_working, m_ownerClass),
      m_entryExit(m_working, m_ownerClass),
      m_named(m_working, m_ownerClass) {
  // The order must match kPageDo, kPageEntryExit and kPageNamed, 0 to 2, because the constructor
  // picks the opening page by such an index: an exit event gives 1 and opens the second page
  // added.
  AddPage(m_do);
  AddPage(m_entryExit);
  AddPage(m_named);
  // Leaves OK as the one button that writes the event.
  RemoveApplyButton();
}

void CDlgEventSheet::OnOK() {
  CDlgPropertyPage* page = GetActivePage();
  // A page that refuses keeps the sheet open. With no active page the sheet closes with OK and the
  // event stays as it was.
  if (page && !page->Apply()) return;
  EndDialog(kIdOk);
}
