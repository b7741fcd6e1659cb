// The transfer of analysis classes into the design model.  An analysis
// element and its design counterpart are twins; every step below first looks
// for an existing twin, so transferring the same class again only adds what
// is new and refreshes what is there.
#include <memory>
#include <string>
#include <unordered_set>

#include "model/Attribut.h"
#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/NameNormalize.h"
#include "model/Operation.h"
#include "model/ProjectServices.h"
#include "platform/core/Ui.h"

namespace {

const char* const kTransferError = "Transferfehler !!!!!!!!!!";

CClass* DesignTwinOf(CElementBase* end) {
  auto* c = dynamic_cast<CClass*>(end);
  return c ? c->GetTwin() : nullptr;
}

CConnection* DesignTwinOfConnection(CElementBase* end) {
  auto* c = dynamic_cast<CConnection*>(end);
  return c ? c->GetTwin() : nullptr;
}

// What a repeated transfer carries over to an existing design connection:
// its meaning and labels, never its route or its ends.
void RefreshConnectionTwin(const CConnection& from, CConnection& to) {
  to.SetEndDiamond(from.HasEndDiamond());
  to.SetStartDiamond(from.HasStartDiamond());
  to.SetReadingToEnd(from.IsReadingToEnd());
  to.SetReadingToStart(from.IsReadingToStart());
  to.SetStartArrow(from.HasStartArrow());
  to.SetEndArrow(from.HasEndArrow());
  to.SetDerived(from.IsDerived());
  to.SetKind(from.GetKind());
  to.SetInheritanceAccess(from.GetInheritanceAccess());
  to.SetStartMultiplicity(from.GetStartMultiplicity());
  to.SetEndMultiplicity(from.GetEndMultiplicity());
  to.SetName(from.GetName());
  to.SetStartRole(from.GetStartRole());
  to.SetEndRole(from.GetEndRole());
  to.SetStartOrdered(from.IsStartOrdered());
  to.SetEndOrdered(from.IsEndOrdered());
}

// Appends a new design connection of the kind between end1 and end2 and
// makes it the twin of `analysis`.
CConnection* AddDesignConnection(CDiagramClasses& design, CConnection& analysis, int kind, CElementBase* end1,
                                 CElementBase* end2) {
  auto created = std::make_unique<CConnection>();
  created->SetKind(kind);
  CConnection* n = created.get();
  design.GetConnections().push_back(created.release());
  CConnection::LinkTwins(&analysis, n);
  n->SetEnd1(end1);
  n->SetEnd2(end2);
  end1->AttachConnection(n);
  if (end2 != end1) end2->AttachConnection(n);
  return n;
}

// A link-class connection from the association to this class: its design
// twin joins the association's twin to the class's twin.  Repeating it keeps
// the twin that exists.
void TransferLinkClassConnection(CDiagramClasses& design, CClass& analysisClass, CConnection& k) {
  CElementBase* other = k.GetEnd1() == &analysisClass ? k.GetEnd2() : k.GetEnd1();
  CConnection* associationTwin = DesignTwinOfConnection(other);
  if (!associationTwin) return;
  if (CConnection* twin = k.GetTwin()) {
    twin->SetKind(kConnectionLinkClass);
    return;
  }
  AddDesignConnection(design, k, kConnectionLinkClass, associationTwin, analysisClass.GetTwin());
}

// An association, composition or inheritance between two classes: a twin
// between the design twins of both ends, in the same direction, once both
// ends are in the design model.
void TransferClassConnection(CDiagramClasses& design, CClass& analysisClass, CConnection& k) {
  CClass* twin1 = DesignTwinOf(k.GetEnd1());
  CClass* twin2 = DesignTwinOf(k.GetEnd2());
  if (!twin1 || !twin2) return;
  if (CConnection* twin = k.GetTwin()) {
    RefreshConnectionTwin(k, *twin);
    return;
  }
  auto created = std::make_unique<CConnection>();
  created->CopyFrom(k);
  // The design classes may be moved apart from the analysis ones; the twin
  // finds its own route.
  created->SetCustomRoute(0);
  created->ClearBendPoints();
  CConnection* n = created.get();
  design.GetConnections().push_back(created.release());
  CConnection::LinkTwins(&k, n);
  CClass* own = analysisClass.GetTwin();
  CClass* far = k.GetEnd1() == &analysisClass ? twin2 : twin1;
  n->SetEnd1(twin1);
  n->SetEnd2(twin2);
  own->AttachConnection(n);
  if (far != own) far->AttachConnection(n);
}

// The or- and subset-connections attached to an association: each one whose
// two associations are both in the design model gets its twin there, and
// any other connection between two such associations is reported.
// Link-class connections attached to the association are left alone, since
// the link class's own transfer makes their twins.
void TransferConstraints(CDiagramClasses& design, CConnection& k) {
  for (int i = 0; i < k.GetConnectionCount(); ++i) {
    auto* l = dynamic_cast<CConnection*>(k.GetConnection(i));
    if (!l || l->GetKind() == kConnectionLinkClass) continue;
    CConnection* twin1 = DesignTwinOfConnection(l->GetEnd1());
    CConnection* twin2 = DesignTwinOfConnection(l->GetEnd2());
    if (!twin1 || !twin2) continue;
    const int kind = l->GetKind();
    if (kind != kConnectionOr && kind != kConnectionSubset) {
      // Nothing the class view draws between associations; a foreign or
      // damaged file may hold it.
      ShowMessage(kTransferError, MsgButtons::Ok);
      continue;
    }
    const char* name = kind == kConnectionOr ? "Or" : "Subset";
    CConnection* n2 = l->GetTwin();
    if (!n2) n2 = AddDesignConnection(design, *l, kind, twin1, twin2);
    n2->SetKind(kind);
    n2->SetName(name);
  }
}

}  // namespace

std::unordered_set<std::string> CClass::DesignClassNames() {
  std::unordered_set<std::string> names;
  CProjectServices* project = GetCurrentProject();
  if (CDiagramClasses* design = project ? project->FindGeneralClassDiagram(0) : nullptr)
    for (const CClass* c : design->GetClasses()) names.insert(c->GetName());
  return names;
}

TransferResult CClass::TransferToDesign() {
  std::unordered_set<std::string> names = DesignClassNames();
  return TransferToDesign(names);
}

TransferResult CClass::TransferToDesign(std::unordered_set<std::string>& designNames) {
  CProjectServices* project = GetCurrentProject();
  CDiagramClasses* design = project ? project->FindGeneralClassDiagram(0) : nullptr;
  if (!design) return TransferResult::NoDesignDiagram;

  if (!m_twin) {
    // A design class of this name that is not this class's twin would make
    // the design model hold two classes of one name.
    if (designNames.count(m_name)) {
      ShowMessage(kTransferError, MsgButtons::Ok);
      return TransferResult::NameClash;
    }
    designNames.insert(m_name);
    auto created = std::make_unique<CClass>();
    created->SetName(m_name);
    created->SetDescription(m_description);
    created->SetDeviceRect(m_deviceRect);
    created->SetRect(m_rect);
    created->SetStereotype(m_stereotype);
    created->SetAbstract(m_abstract);
    auto constructor = std::make_unique<COperation>();
    constructor->SetName(m_name);
    constructor->SetType("");
    created->AddOperation(constructor.release());
    CClass* t = created.get();
    design->GetClasses().push_back(created.release());
    SetTwin(t);
  }

  for (CAttribut* a : m_attributes) TransferAttribute(m_twin, a);
  for (COperation* o : m_operations) TransferOperation(m_twin, o);
  // New members make the design box larger.
  m_twin->InvalidateLayout();

  // Nothing below attaches to this class, but the count is read afresh on
  // every round all the same.
  for (int i = 0; i < GetConnectionCount(); ++i) {
    auto* k = dynamic_cast<CConnection*>(GetConnection(i));
    if (!k) continue;
    if (k->GetKind() == kConnectionLinkClass)
      TransferLinkClassConnection(*design, *this, *k);
    else
      TransferClassConnection(*design, *this, *k);
    TransferConstraints(*design, *k);
  }
  return TransferResult::Transferred;
}

CAttribut* CClass::TransferAttribute(CClass* designTwin, CAttribut* attribute) {
  if (!designTwin || !attribute || attribute->GetTwin() || attribute->IsStereotypeLine()) return nullptr;
  auto created = std::make_unique<CAttribut>();
  created->CopyFrom(*attribute);
  created->SetName(NormalizeDesignName(attribute->GetName()));
  created->SetVisibility(kVisibilityProtected);
  created->SetTwin(attribute);
  CAttribut* a = created.get();
  designTwin->AddAttribute(created.release());
  return a;
}

COperation* CClass::TransferOperation(CClass* designTwin, COperation* operation) {
  if (!designTwin || !operation || operation->GetTwin() || operation->IsStereotypeLine()) return nullptr;
  auto created = std::make_unique<COperation>();
  created->CopyFrom(*operation);
  created->SetName(NormalizeDesignName(operation->GetName()));
  created->SetVisibility(kVisibilityPublic);
  created->SetTwin(operation);
  COperation* o = created.get();
  designTwin->AddOperation(created.release());
  return o;
}
