/*
 * Edits one attribute declaration by taking it apart into fields and putting it together again.
 * OnInitDialog splits the caller's string into members and shows them; DoDataExchange moves them
 * between members and controls; OnOK joins them. The string is a reference owned by the caller, so
 * it must outlive the dialog, and it stays untouched on Cancel.
 */
#include "dialogs/typelist/DlgEditElementaryAttribute.h"

#include "dialogs/typelist/TypeListDialogSupport.h"
#include "model/TypeListEntries.h"

using namespace elementaryattribute;

DialogTemplate EditElementaryAttributeTemplate() {
  using K = ControlKind;
  return {CDlgEditElementaryAttribute::kTemplateId,
          "Elementares Attribut bearbeiten",
          {
              {kIdStatic, K::Label, "&Name"},
              {kName, K::Edit, "", 0, 0, 200},
              {kIdStatic, K::Label, "&Typ"},
              {kType, K::ComboBox, "", 0, kSorted},
              {kStaticBox, K::CheckBox, "static"},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}

CDlgEditElementaryAttribute::CDlgEditElementaryAttribute(std::string& attribute, const CTypeList* types,
                                                         QWidget* parent)
    : CDlgBase(EditElementaryAttributeTemplate(), parent), m_attribute(attribute), m_types(types) {}

void CDlgEditElementaryAttribute::DoDataExchange(CDataExchange& dx) {
  dx.Text(kName, m_name);
  if (dx.IsValidating()) CheckName(dx, kName, m_name);
  dx.Text(kType, m_type);
  dx.Check(kStaticBox, m_static);
}

void CDlgEditElementaryAttribute::OnInitDialog() {
  // The type box gets its choices before UpdateData(false) puts the attribute's own type into it.
  FillTypeCombo(*this, kType, m_types, false);
  const AttributeParts parts = SplitAttributeDeclaration(m_attribute);
  m_static = parts.isStatic ? 1 : 0;
  m_type = parts.typeAndName.type;
  m_name = parts.typeAndName.name;
  UpdateData(false);
}

void CDlgEditElementaryAttribute::OnOK() {
  // A refused name ends here, with the declaration unchanged.
  if (!UpdateData(true)) return;
  m_attribute = AttributeDeclaration(m_static != 0, m_type, m_name);
  EndDialog(kIdOk);
}
