/*
 * Edits the name and access of an inheritance connection and paints a preview of its two classes.
 * Opening copies the values from the connection into the fields, and only OK writes them back, so
 * cancelling needs no undo. Without a connection the dialog still opens, and OK merely closes it.
 */
#include "dialogs/class/DlgEditInheritance.h"

#include "dialogs/class/ConnectionPreview.h"
#include "model/Class.h"
#include "model/ClassDialogRequests.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/ProjectServices.h"

using namespace inheritancedialog;

DialogTemplate EditInheritanceTemplate() {
  using K = ControlKind;
  return {CDlgEditInheritance::kTemplateId,
          "Editieren - Vererbung",
          {
              {kPreview, K::Preview, "", 0, 0, 200, 190},
              {kAccessGroup, K::GroupBox, "&Zugriff", 0, kNewColumn},
              {kPublic, K::RadioButton, "Public", kAccessGroup},
              {kPrivate, K::RadioButton, "Private", kAccessGroup},
              {kIdStatic, K::Label, "&Diskriminator"},
              {kDiscriminator, K::Edit, "", 0, 0, 160},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Abbrechen"},
          }};
}

CDlgEditInheritance::CDlgEditInheritance(CDiagramClasses* diagram, CConnection* connection, QWidget* parent)
    : CDlgBase(EditInheritanceTemplate(), parent), m_connection(connection), m_diagram(diagram) {}

CDlgEditInheritance::CDlgEditInheritance(EditInheritanceRequest& request)
    : CDlgEditInheritance(request.diagram, request.connection) {}

void CDlgEditInheritance::DoDataExchange(CDataExchange& dx) {
  // The value is the button's place in the group: 0 for kPublic, 1 for kPrivate.
  dx.Radio(kPublic, m_access);
  dx.Text(kDiscriminator, m_discriminator);
}

void CDlgEditInheritance::OnInitDialog() {
  if (CConnection* c = m_connection) {
    if (m_diagram && m_diagram->IsAnalysis())
      for (int id : {kPublic, kPrivate, kAccessGroup}) EnableItem(id, false);
    m_firstClassName = EndClassName(c->GetEnd1());
    m_secondClassName = EndClassName(c->GetEnd2());
    // The discriminator is stored as the connection's own name.
    m_discriminator = c->GetName();
    // Anything but public is inherited privately, as the code generator
    // writes it; a stored value of another kind shows (and is written) as that.
    m_access = c->GetInheritanceAccess() == 0 ? 0 : 1;
  }
  // The painter captures this dialog and runs whenever the preview is drawn, so it uses the class
  // names set above.
  if (auto* preview = GetItem<CPreviewArea>(kPreview))
    preview->SetPainter([this](DrawContext& dc, const Rect& area) { PaintPreview(dc, area); });
  UpdateData(false);
}

void CDlgEditInheritance::OnOK() {
  // If the fields cannot be read, the dialog stays open and the connection is untouched.
  if (!UpdateData(true)) return;
  if (CConnection* c = m_connection) {
    c->SetName(m_discriminator);
    c->SetInheritanceAccess(m_access);
  }
  EndDialog(kIdOk);
}

// The shortened names replace the full ones in the members, so after the first painting
// FirstClassName and SecondClassName return the short forms.
void CDlgEditInheritance::PaintPreview(DrawContext& dc, const Rect& area) {
  m_firstClassName = ShortPreviewName(m_firstClassName);
  m_secondClassName = ShortPreviewName(m_secondClassName);
  const auto* preview = GetItem<CPreviewArea>(kPreview);
  const LogFont font = preview ? preview->DialogFont() : LogFont{};
  DrawInheritancePreview(dc, PlaceInheritancePreview(area), m_firstClassName, m_secondClassName,
                         LookOf(GetCurrentProject(), font));
}
