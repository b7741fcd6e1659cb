/*
 * Edits an object's name, class and attribute values on the private copy m_working. The values are
 * one string with an entry per line: OnInitDialog splits it into the entry list, the entry editor
 * m_entries works on that list, and OnOK joins the entries again. Changing the class refills the
 * attribute list, from which OnCopyAttributes appends new entries. Name and class live in members
 * of their own and reach the copy on OK, which also hands the copy to the request if there is one.
 */
#include "dialogs/elements/DlgEditObject.h"

#include <unordered_set>
#include <vector>

#include "dialogs/elements/ElementDialogSupport.h"
#include "model/Attribut.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "model/DiagramObject.h"
#include "model/TypeListEntries.h"

using namespace editobject;

namespace {

// One entry per line; the newline that ends the last entry opens no new one.
std::vector<std::string> SplitValues(const std::string& values) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  // For example "a\r\nb\n" gives "a" and "b", while "a\n\nb" gives "a", an empty entry and "b". An
  // empty string gives no entries at all.
  while (start < values.size()) {
    std::size_t end = values.find('\n', start);
    if (end == std::string::npos) end = values.size();
    std::string entry = values.substr(start, end - start);
    // A file written with CR LF line ends shows the same entries.
    if (!entry.empty() && entry.back() == '\r') entry.pop_back();
    entries.push_back(std::move(entry));
    // Skips the newline. If the last entry has none, end is the string's size, so start lies one
    // past it and the loop ends.
    start = end + 1;
  }
  return entries;
}

std::string JoinValues(const std::vector<std::string>& entries) {
  std::string values;
  // Every entry gets its newline, the last one too, which SplitValues does not read as a further
  // entry: "a", "b" becomes "a\nb\n". A CR dropped while splitting does not come back.
  for (const auto& e : entries) values += e + "\n";
  return values;
}

// An entry's label: what stands before its first "=".
std::string EntryLabel(const std::string& entry) { return SplitEnumEntry(entry).name; }

}  // namespace

DialogTemplate EditObjectTemplate() {
  using K = ControlKind;
  return {CDlgEditObject::kTemplateId,
          "Objekt bearbeiten",
          {
              {kIdStatic, K::Label, "&Name"},
              {kName, K::Edit, "", 0, 0, 220},
              {kGroupClass, K::GroupBox, "&Klasse"},
              {kClass, K::ComboBox, "", kGroupClass, kSorted, 220},
              {kIdStatic, K::Label, "&Attribute"},
              {kAttributes, K::ListBox, "", 0, kMultiSelect, 180},
              {kCopyAttributes, K::PushButton, "<<"},
              {kGroupEntries, K::GroupBox, "&Einträge", 0, kNewColumn},
              {kEntries, K::ListBox, "", kGroupEntries, 0, 240},
              {kAdd, K::PushButton, "&Hinzufügen", kGroupEntries},
              {kRemove, K::PushButton, "&Entfernen", kGroupEntries},
              {kGroupCurrent, K::GroupBox, "Aktueller Eintrag"},
              {kIdStatic, K::Label, "&Bezeichnung", kGroupCurrent},
              {kLabel, K::Edit, "", kGroupCurrent},
              {kIdStatic, K::Label, "=", kGroupCurrent},
              {kIdStatic, K::Label, "&Wert", kGroupCurrent},
              {kValue, K::Edit, "", kGroupCurrent},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}

// The entry editor gets two conversions: one splits an entry into label and value for the two
// fields, the other builds the entry from them again.
CDlgEditObject::CDlgEditObject(const CElementObject& object, const CDiagramObject* diagram, QWidget* parent)
    : CDlgBase(EditObjectTemplate(), parent),
      m_classes(ParentClassDiagram(diagram)),
      m_entries(*this, {kEntries, kLabel, kValue, kLabel},
                [](const std::string& entry) {
                  EnumEntryParts parts = SplitEnumEntry(entry);
                  return std::make_pair(parts.name, parts.value);
                },
                EnumEntry) {
  // Name and class are read from the copy, so the copy has to be made first.
  m_working.CopyFrom(object);
  m_name = m_working.GetObjectName();
  m_className = m_working.GetClassName();
  OnChanged(kClass, [this] { OnClassChanged(); });
  OnClicked(kCopyAttributes, [this] { OnCopyAttributes(); });
  OnClicked(kAdd, [this] { OnAdd(); });
  OnClicked(kRemove, [this] { OnRemove(); });
}

// The base work is done on a copy of the request's working object; the request itself changes in
// OnOK and not before.
CDlgEditObject::CDlgEditObject(EditObjectRequest& request) : CDlgEditObject(request.working, request.owner) {
  m_request = &request;
}

void CDlgEditObject::DoDataExchange(CDataExchange& dx) {
  dx.Text(kName, m_name);
  dx.Text(kClass, m_className);
  // The entries are checked only while the controls are being read, not when UpdateData(false)
  // fills them.
  if (dx.IsValidating()) CheckStorableEntries(dx, kEntries, m_entries.Entries());
}

void CDlgEditObject::OnInitDialog() {
  AddClassNames(*this, kClass, m_classes);
  // Works from m_className, which the constructor has set, so it can run before UpdateData(false)
  // has filled the class field.
  FillAttributes();
  const std::vector<std::string> entries = SplitValues(m_working.GetValues());
  m_entries.Fill(entries, -1);
  EnableItem(kRemove, !entries.empty());
  UpdateData(false);
}

void CDlgEditObject::OnClassChanged() {
  // Takes over this one field alone; a full UpdateData(true) would also run the check of the
  // entries in the middle of editing.
  m_className = GetItemText(kClass);
  FillAttributes();
}

void CDlgEditObject::FillAttributes() {
  // Cleared before the early returns, so that a class name the diagram does not know leaves an
  // empty list and not the attributes of the class named before.
  ResetContent(kAttributes);
  if (!m_classes || m_className.empty()) return;
  const CClass* c = m_classes->FindClass(m_className);
  if (!c) return;
  for (const CAttribut* a : c->GetAttributes())
    if (a && !a->IsStereotypeLine()) AddString(kAttributes, a->GetName());
}

void CDlgEditObject::OnCopyAttributes() {
  std::vector<int> chosen;
  // Reads just the selected rows, as indexes into the attribute list, without touching the other
  // fields.
  CDataExchange::Reading(*this).Selection(kAttributes, chosen);
  if (chosen.empty()) return;
  // An attribute whose name already labels an entry gets no second one.
  std::unordered_set<std::string> labels;
  for (const auto& e : ListEntries(*this, kEntries)) labels.insert(EntryLabel(e));
  for (int index : chosen) {
    const std::string name = GetString(kAttributes, index);
    // insert() reports false for a label already in the set. With the entry "Farbe = rot" and the
    // attributes "Farbe" and "Form" chosen, only "Form" is appended. As new names go into the set
    // too, two chosen attributes of the same name also give one entry.
    if (!labels.insert(name).second) continue;
    m_entries.Append(name);
  }
  // Holds even if every name was skipped: a skipped name means that an entry with this label is in
  // the list.
  EnableItem(kRemove, true);
}

void CDlgEditObject::OnAdd() {
  m_entries.Add();
  EnableItem(kRemove, true);
}

void CDlgEditObject::OnRemove() {
  m_entries.Remove();
  if (GetCount(kEntries) == 0) EnableItem(kRemove, false);
}

void CDlgEditObject::OnOK() {
  if (!UpdateData(true)) return;
  m_working.SetValues(JoinValues(m_entries.Entries()));
  m_working.SetObjectName(m_name);
  m_working.SetClassName(m_className);
  // Without a request the caller fetches the result with GetWorkingObject().
  if (m_request) m_request->working.CopyFrom(m_working);
  EndDialog(kIdOk);
}
