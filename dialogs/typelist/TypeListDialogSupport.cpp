/*
 * Moves texts between string lists and dialog controls, and lets two fields edit the selected row
 * of a list box in place. The list box is the only store of the rows: selecting one splits it into
 * the fields, a change in either field joins both back into that row, and Entries reads the rows
 * out at the end. The checks report a bad text through the CDataExchange, which ties the message
 * to a control.
 */
#include "dialogs/typelist/TypeListDialogSupport.h"

#include <QWidget>

#include "model/Strings.h"
#include "model/TypeList.h"
#include "model/TypeListEntries.h"
#include "platform/core/Codec1252.h"

void FillTypeCombo(CDlgForm& form, int id, const CTypeList* types, bool elementaryOnly) {
  form.ResetContent(id);
  if (types)
    for (const auto& t : types->GetTypeChoices(elementaryOnly)) form.AddString(id, t);
  // Without a list the box stays empty and index 0 names no entry.
  form.SetCurSel(id, 0);
}

std::vector<std::string> ListEntries(const CDlgForm& form, int id) {
  std::vector<std::string> out;
  const int count = form.GetCount(id);
  for (int i = 0; i < count; ++i) out.push_back(form.GetString(id, i));
  return out;
}

void CheckStorableEntries(CDataExchange& dx, int id, const std::vector<std::string>& entries) {
  for (const auto& e : entries) {
    std::string bad;
    // Stops at the first entry that cannot be converted, so a single message names what was wrong
    // with it.
    if (!Utf8ToCp1252(e, &bad)) {
      dx.Fail(id, FormatMessage(kMsgNotStorable, bad));
      return;
    }
  }
}

const char* const kMsgEnterName = "Bitte geben Sie einen Namen ein.";
const char* const kMsgNotAnIdentifier =
    "Der Name \"%1\" kann in C++ nicht verwendet werden.\n"
    "Ein Name besteht aus Buchstaben ohne Umlaute, Ziffern und \"_\", beginnt nicht mit einer Ziffer und ist kein "
    "Schlüsselwort von C++.";

void CheckName(CDataExchange& dx, int id, const std::string& name, bool operation) {
  if (operation ? IsCppOperationName(name) : IsCppIdentifier(name)) return;
  dx.Fail(id, name.empty() ? std::string(kMsgEnterName) : FormatMessage(kMsgNotAnIdentifier, name));
}

void FocusItem(CDlgForm& form, int id) {
  if (QWidget* w = form.GetDlgItem(id)) w->setFocus(Qt::OtherFocusReason);
}

CEntryListEditor::CEntryListEditor(CDlgForm& form, Ids ids, Split split, Join join)
    : m_form(form), m_ids(ids), m_split(std::move(split)), m_join(std::move(join)) {
  // The handlers hold this, so the editor must neither move nor be destroyed while the form can
  // still call them.
  m_form.OnChanged(m_ids.list, [this] { OnSelection(); });
  m_form.OnChanged(m_ids.first, [this] { OnFieldChanged(); });
  m_form.OnChanged(m_ids.second, [this] { OnFieldChanged(); });
}

void CEntryListEditor::Fill(const std::vector<std::string>& entries, int select) {
  m_form.ResetContent(m_ids.list);
  for (const auto& e : entries) m_form.InsertString(m_ids.list, -1, e);
  m_form.SetCurSel(m_ids.list, select);
  // Reads the selection back from the box, so the fields follow what is really selected; -1
  // empties them.
  Show(m_form.GetCurSel(m_ids.list));
}

void CEntryListEditor::Add() {
  // The blank gives the fields a row to write into. If nothing is typed, Entries drops the row
  // again.
  const int index = m_form.InsertString(m_ids.list, -1, " ");
  m_form.SetCurSel(m_ids.list, index);
  Show(-1);
  FocusItem(m_form, m_ids.focus);
}

void CEntryListEditor::Append(const std::string& entry) {
  const int index = m_form.InsertString(m_ids.list, -1, entry);
  m_form.SetCurSel(m_ids.list, index);
  Show(index);
  FocusItem(m_form, m_ids.focus);
}

void CEntryListEditor::Remove() {
  const int selected = m_form.GetCurSel(m_ids.list);
  if (selected < 0) return;
  m_form.DeleteString(m_ids.list, selected);
  m_form.SetCurSel(m_ids.list, 0);
  Show(m_form.GetCurSel(m_ids.list));
}

std::vector<std::string> CEntryListEditor::Entries() const {
  return WithoutBlankEntries(ListEntries(m_form, m_ids.list));
}

void CEntryListEditor::CheckNames(CDataExchange& dx, int nameField) {
  // An earlier failure keeps its message, and filling the controls checks nothing.
  if (dx.Failed() || !dx.IsValidating()) return;
  const int selected = m_form.GetCurSel(m_ids.list);
  const int count = m_form.GetCount(m_ids.list);
  for (int i = 0; i < count; ++i) {
    const std::string entry = m_form.GetString(m_ids.list, i);
    if (IsBlankEntry(entry)) continue;
    // The shown entry's name as typed: split again, a name with a blank or
    // "=" would lose its first part.
    std::string name;
    if (i == selected) {
      name = m_form.GetItemText(nameField);
    } else {
      const auto parts = m_split(entry);
      name = nameField == m_ids.first ? parts.first : parts.second;
    }
    if (IsCppIdentifier(name)) continue;
    // The faulty row is brought into the fields first, so that the control CheckName reports shows
    // the refused name.
    if (i != selected) {
      m_form.SetCurSel(m_ids.list, i);
      Show(i);
    }
    CheckName(dx, nameField, name);
    return;
  }
}

void CEntryListEditor::OnSelection() {
  Show(m_form.GetCurSel(m_ids.list));
  FocusItem(m_form, m_ids.focus);
}

void CEntryListEditor::OnFieldChanged() {
  const int selected = m_form.GetCurSel(m_ids.list);
  // Without a selected row the typed text has no place to go and is not stored.
  if (selected < 0) return;
  m_form.ReplaceString(m_ids.list, selected,
                       m_join(m_form.GetItemText(m_ids.first), m_form.GetItemText(m_ids.second)));
}

void CEntryListEditor::Show(int index) {
  std::pair<std::string, std::string> parts;
  if (index >= 0) parts = m_split(m_form.GetString(m_ids.list, index));
  m_form.SetItemText(m_ids.first, parts.first);
  m_form.SetItemText(m_ids.second, parts.second);
}
