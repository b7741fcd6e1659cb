/*
 * Edits an enumeration's name and values on working copies and writes both back on OK. m_entries
 * runs the list box and its two input fields, while DoDataExchange carries the name and checks the
 * entries. The enumeration pointer may be null; the dialog then starts empty and writes nothing.
 */
#include "dialogs/typelist/DlgEditEnum.h"

#include "model/TypeList.h"
#include "model/TypeListEntries.h"

using namespace editenum;

DialogTemplate EditEnumTemplate() {
  using K = ControlKind;
  return {CDlgEditEnum::kTemplateId,
          "Enum bearbeiten",
          {
              {kIdStatic, K::Label, "&Name"},
              {kName, K::Edit, "", 0, 0, 200},
              {kIdStatic, K::Label, "Einträge"},
              {kEntries, K::ListBox, "", 0, 0, 240},
              {kNewEntry, K::PushButton, "Neuer Eintrag"},
              {kRemove, K::PushButton, "Entfernen"},
              {kIdStatic, K::Label, "&Aktueller Eintrag"},
              {kCurrentEntry, K::Edit},
              {kIdStatic, K::Label, "="},
              {kIdStatic, K::Label, "&Wert"},
              {kValue, K::Edit},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}

CDlgEditEnum::CDlgEditEnum(CEnum* enumeration, QWidget* parent)
    : CDlgBase(EditEnumTemplate(), parent),
      m_entries(*this, {kEntries, kCurrentEntry, kValue, kCurrentEntry},
                [](const std::string& entry) {
                  // Splits an entry for the two fields, so "Rot = 1" shows Rot and 1; EnumEntry is
                  // the way back and must match it.
                  EnumEntryParts parts = SplitEnumEntry(entry);
                  return std::make_pair(parts.name, parts.value);
                },
                EnumEntry),
      m_enum(enumeration) {
  if (m_enum) m_name = m_enum->GetName();
  OnClicked(kNewEntry, [this] { m_entries.Add(); });
  OnClicked(kRemove, [this] { m_entries.Remove(); });
}

void CDlgEditEnum::DoDataExchange(CDataExchange& dx) {
  dx.Text(kName, m_name);
  if (dx.IsValidating()) {
    CheckName(dx, kName, m_name);
    // The whole list is checked, since OnOK stores every entry and not just the selected one.
    CheckStorableEntries(dx, kEntries, m_entries.Entries());
    m_entries.CheckNames(dx, kCurrentEntry);
  }
}

void CDlgEditEnum::OnInitDialog() {
  // With -1 no entry is selected at the start, unlike the parameter list of an operation, which
  // starts with entry 0.
  m_entries.Fill(m_enum ? m_enum->GetValues() : std::vector<std::string>{}, -1);
  UpdateData(false);
}

void CDlgEditEnum::OnOK() {
  if (!UpdateData(true)) return;
  if (m_enum) {
    m_enum->GetValues() = m_entries.Entries();
    m_enum->SetName(m_name);
  }
  EndDialog(kIdOk);
}
