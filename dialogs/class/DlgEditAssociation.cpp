/*
 * Copies one connection's values into member variables, lets the user edit them through the
 * controls, and writes them back on request. OnInitDialog loads the members and shows them; a
 * click on a reading mark or diamond box runs ControlRule, which decides which of these boxes stay
 * enabled. WriteRule moves the controls through the members into the connection and serves both
 * the apply button and OK. The preview draws from the two class names only, so edits in the fields
 * don't alter it.
 */
#include "dialogs/class/DlgEditAssociation.h"

#include "dialogs/class/ClassDialogSupport.h"
#include "dialogs/class/ConnectionPreview.h"
#include "model/Class.h"
#include "model/ClassDialogRequests.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/ProjectServices.h"

using namespace associationdialog;

namespace {
// Offered in this order in both multiplicity boxes. WriteRule stores the text it receives without
// comparing it with this list.
const char* const kMultiplicities[] = {"0..1", "1", "0..*", "*", "1..*"};
// The multiplicity of a composition's whole.
const std::string kOne = "1";

}  // namespace

// The plain labels share kIdStatic because no code here addresses them. Rows that carry kSides
// after their text belong to that group box, and kNewColumn starts the middle part with the name
// and then the right side.
DialogTemplate EditAssociationTemplate() {
  using K = ControlKind;
  return {CDlgEditAssociation::kTemplateId,
          "Edit - Assoziation",
          {
              {kPreview, K::Preview, "", 0, 0, 420, 110},
              {kSides, K::GroupBox, ""},
              {kIdStatic, K::Label, "&Rollenname", kSides},
              {kLeftRole, K::Edit, "", kSides, 0, 120},
              {kIdStatic, K::Label, "&Kardinalität", kSides},
              {kLeftMultiplicity, K::ComboBox, "", kSides},
              {kLeftAggregation, K::CheckBox, "Aggregation", kSides},
              {kLeftComposition, K::CheckBox, "Komposition", kSides},
              {kLeftDirected, K::CheckBox, "Gerichtet", kSides},
              {kLeftOrdered, K::CheckBox, "Ordered", kSides},
              {kIdStatic, K::Label, "&Name", kSides, kNewColumn},
              {kName, K::Edit, "", kSides, 0, 140},
              {kLeftReadingMark, K::CheckBox, "<", kSides},
              {kRightReadingMark, K::CheckBox, ">", kSides},
              {kDerived, K::CheckBox, "Abgeleitet", kSides},
              {kIdStatic, K::Label, "&Rollenname :", kSides, kNewColumn},
              {kRightRole, K::Edit, "", kSides, 0, 120},
              {kIdStatic, K::Label, "&Kardinalität", kSides},
              {kRightMultiplicity, K::ComboBox, "", kSides},
              {kRightAggregation, K::CheckBox, "Aggregation", kSides},
              {kRightComposition, K::CheckBox, "Komposition", kSides},
              {kRightDirected, K::CheckBox, "Gerichtet", kSides},
              {kRightOrdered, K::CheckBox, "Ordered", kSides},
              {kIdOk, K::PushButton, "OK"},
              {kIdCancel, K::PushButton, "Cancel"},
              {kApply, K::PushButton, "Anwenden", 0, kButtonRow},
          }};
}

// Only boxes that restrict others call ControlRule; the directed, derived and ordered boxes are
// simply read when WriteRule runs. The dialog owns neither pointer, so both objects must outlive
// it. Either may be null: without a connection nothing is loaded or written, and without a diagram
// the analysis restriction doesn't apply.
CDlgEditAssociation::CDlgEditAssociation(CDiagramClasses* diagram, CConnection* connection, QWidget* parent)
    : CDlgBase(EditAssociationTemplate(), parent), m_connection(connection), m_diagram(diagram) {
  for (int id : {kLeftReadingMark, kRightReadingMark, kRightAggregation, kLeftAggregation, kLeftComposition,
                 kRightComposition})
    OnClicked(id, [this] { ControlRule(); });
  // The result can be ignored here, because the dialog stays open whether or not the write
  // succeeded.
  OnClicked(kApply, [this] { WriteRule(); });
}

CDlgEditAssociation::CDlgEditAssociation(EditAssociationRequest& request)
    : CDlgEditAssociation(request.diagram, request.connection) {}

// One list serves both directions: UpdateData(false) shows the members and UpdateData(true) reads
// them back. A control missing here would never reach its member.
void CDlgEditAssociation::DoDataExchange(CDataExchange& dx) {
  dx.Text(kName, m_name);
  dx.Text(kLeftRole, m_leftRole);
  dx.Text(kRightRole, m_rightRole);
  dx.Check(kLeftReadingMark, m_leftReadingMark);
  dx.Check(kRightReadingMark, m_rightReadingMark);
  dx.Text(kLeftMultiplicity, m_leftMultiplicity);
  dx.Text(kRightMultiplicity, m_rightMultiplicity);
  dx.Check(kLeftAggregation, m_leftAggregation);
  dx.Check(kRightAggregation, m_rightAggregation);
  dx.Check(kLeftComposition, m_leftComposition);
  dx.Check(kRightComposition, m_rightComposition);
  dx.Check(kLeftDirected, m_leftDirected);
  dx.Check(kRightDirected, m_rightDirected);
  dx.Check(kDerived, m_derived);
  dx.Check(kLeftOrdered, m_leftOrdered);
  dx.Check(kRightOrdered, m_rightOrdered);
}

void CDlgEditAssociation::OnInitDialog() {
  // The choices are added even without a connection, and before UpdateData(false) puts the current
  // multiplicities into the boxes.
  for (int id : {kLeftMultiplicity, kRightMultiplicity})
    for (const char* m : kMultiplicities) AddString(id, m);
  if (CConnection* c = m_connection) {
    m_firstClassName = EndClassName(c->GetEnd1());
    m_secondClassName = EndClassName(c->GetEnd2());
    m_name = c->GetName();
    m_leftRole = c->GetStartRole();
    m_rightRole = c->GetEndRole();
    m_leftReadingMark = c->IsReadingToStart();
    m_rightReadingMark = c->IsReadingToEnd();
    m_leftMultiplicity = c->GetStartMultiplicity();
    m_rightMultiplicity = c->GetEndMultiplicity();
    m_leftDirected = c->HasStartArrow();
    m_rightDirected = c->HasEndArrow();
    m_derived = c->IsDerived();
    m_leftOrdered = c->IsStartOrdered();
    m_rightOrdered = c->IsEndOrdered();
    // The connection holds one kind and a diamond flag per end, while the dialog holds four flags.
    // A composition with a start diamond gives m_leftComposition 1 and leaves m_leftAggregation at
    // 0; WriteRule does the reverse.
    const bool composition = c->GetKind() == kConnectionComposition;
    (composition ? m_leftComposition : m_leftAggregation) = c->HasStartDiamond() ? 1 : 0;
    (composition ? m_rightComposition : m_rightAggregation) = c->HasEndDiamond() ? 1 : 0;
  }
  if (auto* preview = GetItem<CPreviewArea>(kPreview))
    preview->SetPainter([this](DrawContext& dc, const Rect& area) { PaintPreview(dc, area); });
  // The members must be shown first: ControlRule starts by reading the controls, so in the other
  // order the still empty controls would overwrite what was just loaded.
  UpdateData(false);
  ControlRule();
}

// Works out the enabled state from the controls as they stand now, not from which box was clicked,
// so one handler serves all six boxes and the opening of the dialog.
void CDlgEditAssociation::ControlRule() {
  ReadControls();
  for (int id : {kLeftMultiplicity, kRightMultiplicity, kLeftOrdered, kRightOrdered}) EnableItem(id, true);
  // An analysis diagram lets nobody change the directions, though the boxes still show them.
  if (m_diagram && m_diagram->IsAnalysis()) {
    EnableItem(kLeftDirected, false);
    EnableItem(kRightDirected, false);
  }
  // One reading direction at a time.
  EnableItem(kLeftReadingMark, m_rightReadingMark == 0);
  // With "<" ticked, ">" is disabled until "<" is cleared again; with neither ticked, both can be
  // chosen.
  EnableItem(kRightReadingMark, m_leftReadingMark == 0);
  // One diamond at a time; a composition's own side (the whole) is "1".
  auto enable = [this](bool leftAggregation, bool rightAggregation, bool leftComposition, bool rightComposition) {
    EnableItem(kLeftAggregation, leftAggregation);
    EnableItem(kRightAggregation, rightAggregation);
    EnableItem(kLeftComposition, leftComposition);
    EnableItem(kRightComposition, rightComposition);
  };
  // The first flag set in this order decides. The chosen box itself stays enabled, since clearing
  // it is the only way to free the other three: with only m_leftComposition set, just the left
  // composition box can be clicked.
  if (m_rightAggregation) {
    enable(false, true, false, false);
  } else if (m_leftAggregation) {
    enable(true, false, false, false);
  } else if (m_leftComposition) {
    enable(false, false, true, false);
    // Applied on every run while the flag is set, not just on the click that sets it. A left
    // composition loaded with "0..1" therefore shows "1" as soon as the dialog opens.
    MakeWhole(kLeftMultiplicity, m_leftMultiplicity, kLeftOrdered, m_leftOrdered);
  } else if (m_rightComposition) {
    enable(false, false, false, true);
    MakeWhole(kRightMultiplicity, m_rightMultiplicity, kRightOrdered, m_rightOrdered);
  } else {
    enable(true, true, true, true);
  }
}

// The ids and the references must belong to the same side. Member and control are set together so
// that the next ReadControls finds the same values.
void CDlgEditAssociation::MakeWhole(int multiplicityId, std::string& multiplicity, int orderedId, int& ordered) {
  // Only these two fields change; what the user typed elsewhere stays as typed.
  multiplicity = kOne;
  ordered = 0;
  SetItemText(multiplicityId, multiplicity);
  CheckItem(orderedId, false);
}

// Returns false only if the controls can't be taken over, and then nothing has been written.
// Without a connection it still returns true, so that OK can close the dialog.
bool CDlgEditAssociation::WriteRule() {
  if (!UpdateData(true)) return false;
  m_applied = 1;
  CConnection* c = m_connection;
  if (!c) return true;
  c->SetName(m_name);
  c->SetStartRole(m_leftRole);
  c->SetEndRole(m_rightRole);
  c->SetReadingToStart(m_leftReadingMark);
  c->SetReadingToEnd(m_rightReadingMark);
  c->SetEndMultiplicity(m_rightMultiplicity);
  c->SetStartMultiplicity(m_leftMultiplicity);
  c->SetStartArrow(m_leftDirected);
  c->SetEndArrow(m_rightDirected);
  c->SetDerived(m_derived);
  c->SetStartOrdered(m_leftOrdered);
  c->SetEndOrdered(m_rightOrdered);
  // An aggregation is stored as an association with a diamond; only a composition has its own
  // kind. With m_rightComposition set, the kind becomes composition with start diamond 0 and end
  // diamond 1. With no flag set, it is an association without diamonds.
  if (m_leftComposition || m_rightComposition) {
    c->SetKind(kConnectionComposition);
    c->SetStartDiamond(m_leftComposition);
    c->SetEndDiamond(m_rightComposition);
  } else {
    c->SetKind(kConnectionAssociation);
    c->SetStartDiamond(m_leftAggregation);
    c->SetEndDiamond(m_rightAggregation);
  }
  // Its labels and adornments are measured again at the next drawing.
  c->InvalidateLayout();
  UpdateProjectViews();
  return true;
}

// A failed write keeps the dialog open, so the user can correct the input.
void CDlgEditAssociation::OnOK() {
  if (WriteRule()) EndDialog(kIdOk);
}

// The shortened names replace the full ones in the members, so each repaint shortens a name that
// is already short. The picture stays steady only if ShortPreviewName leaves such a name
// unchanged.
void CDlgEditAssociation::PaintPreview(DrawContext& dc, const Rect& area) {
  m_firstClassName = ShortPreviewName(m_firstClassName);
  m_secondClassName = ShortPreviewName(m_secondClassName);
  const auto* preview = GetItem<CPreviewArea>(kPreview);
  const LogFont font = preview ? preview->DialogFont() : LogFont{};
  DrawAssociationPreview(dc, PlaceAssociationPreview(area), m_firstClassName, m_secondClassName,
                         LookOf(GetCurrentProject(), font));
}
