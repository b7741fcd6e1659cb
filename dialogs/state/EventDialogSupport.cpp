/*
 * Holds what the event dialogs have in common: finding the class behind an event, listing its
 * operations, writing a trigger, and running an editable list of arguments. The list part keeps no
 * copy of the arguments; the list box itself is the store, and the input field edits its selected
 * row. Its handlers therefore pass every change straight to the controls, and Entries reads them
 * back when the dialog saves.
 */
#include "dialogs/state/EventDialogSupport.h"

#include "dialogs/DlgForm.h"
#include "dialogs/typelist/TypeListDialogSupport.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "model/DiagramState.h"
#include "model/ElementEvent.h"
#include "model/Operation.h"

// Goes from the event to its state diagram, from there to the parent class diagram, and looks the
// class up by name. Null comes back when a link is missing, and callers pass it on as "no
// operations".
const CClass* FindOwnerClass(const CElementEvent& event) {
  // The cast also yields null for an event without an owner.
  const auto* diagram = dynamic_cast<const CDiagramState*>(event.GetOwner());
  if (!diagram) return nullptr;
  const CDiagramClasses* parent = diagram->GetParent();
  const std::string& name = diagram->GetOwnerClassName();
  if (!parent || name.empty()) return nullptr;
  return parent->FindClass(name);
}

std::vector<std::string> OfferedOperations(const CClass* owner) {
  std::vector<std::string> names;
  if (!owner) return names;
  for (const COperation* op : owner->GetOperations()) {
    if (!op || op->IsStereotypeLine()) continue;
    std::string name = op->GetName();
    // An operation named like its class is a constructor: for a class Konto with Konto and buchen,
    // only buchen is offered.
    if (name == owner->GetName()) continue;
    names.push_back(std::move(name));
  }
  return names;
}

// An event without an owner is refused arguments too.
bool ArgumentsAllowed(const CElementEvent& event) { return event.GetOwner() && !event.GetOwner()->IsAnalysis(); }

void WriteTrigger(CElementEvent& event, const std::string& name, const std::string& action,
                  const std::string& condition, std::vector<std::string> arguments) {
  // The three texts arrive by reference and are read after this call, so they must not refer to
  // the event's own strings.
  event.Clear();
  event.SetKind(kEventNamed);
  event.SetName(name);
  event.SetAction(action);
  event.SetCondition(condition);
  event.GetArguments() = std::move(arguments);
}

// ---------------------------------------------------------------- argument list

CArgumentListPart::CArgumentListPart(CDlgForm& form, int listId, int inputId, int addId, int removeId)
    : m_form(form), m_list(listId), m_input(inputId), m_add(addId), m_remove(removeId) {
  // The handlers capture this object's address, so the part must stay where it was built, as a
  // member of its form.
  m_form.OnClicked(m_add, [this] { OnAdd(); });
  m_form.OnClicked(m_remove, [this] { OnRemove(); });
  m_form.OnChanged(m_input, [this] { OnInputChanged(); });
  m_form.OnChanged(m_list, [this] { OnSelectionChanged(); });
}

void CArgumentListPart::Fill(const std::vector<std::string>& arguments, bool enabled) {
  CDlgForm::Filling filling(m_form);
  // Set before Show, which consults it for the remove button.
  m_enabled = enabled;
  m_form.ResetContent(m_list);
  for (const std::string& a : arguments) m_form.AddString(m_list, a);
  Show(m_form.GetCount(m_list) > 0 ? 0 : -1);
  if (!enabled)
    for (int id : {m_input, m_list, m_add, m_remove}) m_form.EnableItem(id, false);
}

std::vector<std::string> CArgumentListPart::Entries() const { return ListEntries(m_form, m_list); }

void CArgumentListPart::CheckEntries(CDataExchange& dx) const {
  // Nothing is checked while values flow towards the controls.
  if (dx.IsValidating()) CheckStorableEntries(dx, m_list, Entries());
}

// Selects a row and brings the input field and the remove button in line with it; -1 clears the
// field and disables the button.
void CArgumentListPart::Show(int index) {
  CDlgForm::Filling filling(m_form);
  m_form.SetCurSel(m_list, index);
  m_form.SetItemText(m_input, index >= 0 ? m_form.GetString(m_list, index) : std::string());
  m_form.EnableItem(m_remove, m_enabled && index >= 0);
}

// Adds an empty row and selects it. The text typed next reaches that row through OnInputChanged,
// so nothing is taken from what the field held before.
void CArgumentListPart::OnAdd() {
  m_form.ReadControls();
  CDlgForm::Filling filling(m_form);
  const int index = m_form.AddString(m_list, "");
  m_form.SetCurSel(m_list, index);
  m_form.SetItemText(m_input, "");
  FocusItem(m_form, m_input);
  m_form.EnableItem(m_remove, true);
}

void CArgumentListPart::OnInputChanged() {
  const int index = m_form.GetCurSel(m_list);
  // With no row selected the typed text has nowhere to go and changes no entry.
  if (index < 0) return;
  CDlgForm::Filling filling(m_form);
  m_form.ReplaceString(m_list, index, m_form.GetItemText(m_input));
}

void CArgumentListPart::OnSelectionChanged() {
  const int index = m_form.GetCurSel(m_list);
  Show(index);
  if (index >= 0) FocusItem(m_form, m_input);
}

void CArgumentListPart::OnRemove() {
  const int index = m_form.GetCurSel(m_list);
  if (index < 0) return;
  CDlgForm::Filling filling(m_form);
  m_form.DeleteString(m_list, index);
  // Removing one of three rows selects the first of the two left; removing the last one empties
  // the input field.
  Show(m_form.GetCount(m_list) > 0 ? 0 : -1);
}
