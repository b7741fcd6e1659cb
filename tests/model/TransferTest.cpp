/*
 * Checks how the classes, members and connections of an analysis diagram are carried over to a
 * design diagram. The fixture makes a project holding the design diagram the current one, and
 * TransferToDesign on an analysis class finds its target there. Twin pointers link an element and
 * its counterpart in both directions, and the tests follow them to tell an update from a second
 * copy. A class can go over by itself, while a connection follows once both its ends have twins,
 * so several tests transfer in stages or twice. Refusals show in the returned result and in the
 * recorded messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Attribut.h"
#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"
#include "support/Fakes.h"

namespace {

// The same text is expected for a name clash and for a connection of an unexpected kind, so the
// text alone does not tell the two apart.
const std::string kTransferError = "Transferfehler !!!!!!!!!!";

// An analysis and a design general class diagram in a project without a
// document.  The design diagram is declared first so that it outlives the
// analysis diagram whose twins point into it.
class TransferTest : public ::testing::Test {
 protected:
  TransferTest() {
    project.generalDesign = &design;
    SetCurrentProject(&project);
  }
  // The body runs before the members are destroyed, so the current project is reset while the
  // object it points to still exists.
  ~TransferTest() override { SetCurrentProject(nullptr); }

  CClass* AddClass(const std::string& name) {
    auto* c = new CClass;
    c->SetName(name);
    analysis.GetClasses().push_back(c);
    return c;
  }

  // The ends are element pointers because a connection can itself be an end, as with link classes
  // and constraints. A connection from an element to itself is attached once, not twice. The order
  // of the calls matters, since it fixes the order of the attachments at each end.
  CConnection* Connect(CElementBase* end1, CElementBase* end2, int kind, const std::string& name = {}) {
    auto* k = new CConnection;
    k->SetKind(kind);
    k->SetName(name);
    k->SetEnd1(end1);
    k->SetEnd2(end2);
    end1->AttachConnection(k);
    if (end2 != end1) end2->AttachConnection(k);
    analysis.GetConnections().push_back(k);
    return k;
  }

  // What the class view does without a selection.
  void TransferAll() {
    // The results are dropped; a class that is refused does not keep the following ones from being
    // transferred.
    for (CClass* c : analysis.GetClasses()) c->TransferToDesign();
  }

  static CAttribut* AddAttribute(CClass* c, const std::string& name, const std::string& type = "int") {
    auto* a = new CAttribut;
    a->SetName(name);
    a->SetType(type);
    c->AddAttribute(a);
    return a;
  }

  static COperation* AddOperation(CClass* c, const std::string& name, const std::string& type = "void") {
    auto* o = new COperation;
    o->SetName(name);
    o->SetType(type);
    c->AddOperation(o);
    return o;
  }

  // Demands exactly one entry, so a connection attached twice fails the check just like a missing
  // one.
  static bool IsAttached(const CElementBase* e, const CConnection* k) {
    const auto& list = e->GetConnections();
    return std::count(list.begin(), list.end(), k) == 1;
  }

  ScriptedMessages messages;
  TestProject project;
  CDiagramClasses design;
  CDiagramClasses analysis;
};

TEST_F(TransferTest, TransferringTwiceGivesOneDesignClassWithItsConstructor) {
  CClass* kunde = AddClass("Kunde");
  kunde->SetDescription("Ein Kunde der Bank");
  kunde->SetStereotype("entity");
  kunde->SetAbstract(1);
  kunde->SetRect(Rect(1000, -2000, 3000, -4000));

  // The second transfer finds the twin made by the first and also reports success, so the result
  // does not tell a new design class from an existing one.
  EXPECT_EQ(kunde->TransferToDesign(), TransferResult::Transferred);
  EXPECT_EQ(kunde->TransferToDesign(), TransferResult::Transferred);

  ASSERT_EQ(design.GetClassCount(), 1);
  CClass* t = design.GetClass(0);
  EXPECT_EQ(kunde->GetTwin(), t);
  EXPECT_EQ(t->GetTwin(), kunde);
  EXPECT_EQ(t->GetName(), "Kunde");
  EXPECT_EQ(t->GetDescription(), "Ein Kunde der Bank");
  EXPECT_EQ(t->GetStereotype(), "entity");
  EXPECT_EQ(t->IsAbstract(), 1);
  EXPECT_EQ(t->GetRect(), Rect(1000, -2000, 3000, -4000));
  // The analysis class has no operations. The one found here is the constructor that the transfer
  // adds, with the name of the class, no type and no twin, and the second transfer must not add
  // another.
  ASSERT_EQ(t->GetOperationCount(), 1);
  EXPECT_EQ(t->GetOperation(0)->GetName(), "Kunde");
  EXPECT_EQ(t->GetOperation(0)->GetType(), "");
  EXPECT_EQ(t->GetOperation(0)->GetTwin(), nullptr);
  EXPECT_TRUE(messages.asked.empty());
}

TEST_F(TransferTest, MembersAddedInBetweenAreAddedAndTransferredOnesLeftAlone) {
  CClass* konto = AddClass("Konto");
  CAttribut* saldo = AddAttribute(konto, "saldo", "double");
  // Public here and private for the operation below are chosen to differ from the result: the
  // transfer does not copy visibility but makes attributes protected and operations public.
  saldo->SetVisibility(kVisibilityPublic);
  saldo->SetInitialValue("0");
  auto* group = AddAttribute(konto, "daten", "");
  // An attribute marked as a stereotype line is a heading within the list and gets no counterpart,
  // so one design attribute is expected for two in the analysis.
  group->SetStereotypeLine(1);
  COperation* buchen = AddOperation(konto, "buchen", "int");
  buchen->SetVisibility(kVisibilityPrivate);
  konto->TransferToDesign();

  CClass* t = konto->GetTwin();
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->GetAttributeCount(), 1);  // no stereotype line
  CAttribut* saldoTwin = t->GetAttribute(0);
  EXPECT_EQ(saldoTwin->GetTwin(), saldo);
  EXPECT_EQ(saldo->GetTwin(), saldoTwin);
  EXPECT_EQ(saldoTwin->GetType(), "double");
  EXPECT_EQ(saldoTwin->GetInitialValue(), "0");
  EXPECT_EQ(saldoTwin->GetVisibility(), kVisibilityProtected);
  ASSERT_EQ(t->GetOperationCount(), 2);  // constructor, buchen
  EXPECT_EQ(t->GetOperation(1)->GetTwin(), buchen);
  EXPECT_EQ(t->GetOperation(1)->GetType(), "int");
  EXPECT_EQ(t->GetOperation(1)->GetVisibility(), kVisibilityPublic);

  // The designer refines the design member; the analysis grows.
  saldoTwin->SetType("Waehrung");
  CAttribut* nummer = AddAttribute(konto, "nummer");
  COperation* sperren = AddOperation(konto, "sperren");
  konto->TransferToDesign();

  ASSERT_EQ(design.GetClassCount(), 1);
  ASSERT_EQ(t->GetAttributeCount(), 2);
  // The pointers are compared, not the names: the existing member must be the same object as
  // before, not a replacement that looks alike.
  EXPECT_EQ(t->GetAttribute(0), saldoTwin);
  // The second transfer does not write the analysis type double back over the refined one. A
  // member that has a twin is left alone.
  EXPECT_EQ(saldoTwin->GetType(), "Waehrung");
  EXPECT_EQ(t->GetAttribute(1)->GetTwin(), nummer);
  ASSERT_EQ(t->GetOperationCount(), 3);
  // New members go to the end, so the constructor stays at index 0, buchen at 1, and sperren
  // follows at 2.
  EXPECT_EQ(t->GetOperation(2)->GetTwin(), sperren);
}

TEST_F(TransferTest, MemberNamesBecomeIdentifiersAndTheClassNameStays) {
  struct Case {
    const char* analysis;
    const char* design;
  };
  // A space or underscore is dropped and the letter after it capitalised, while the first letter
  // keeps its case. Umlauts and sharp s are spelled out: the third name first becomes groesse_alt
  // and then groesseAlt.
  const std::vector<Case> cases = {
      {"kunden nummer", "kundenNummer"}, {"Kunden Nr", "KundenNr"},   {"größe_alt", "groesseAlt"},
      {"gib saldo", "gibSaldo"},         {"Anzahl", "Anzahl"},
  };
  CClass* c = AddClass("kunden konto");
  for (const Case& k : cases) {
    AddAttribute(c, k.analysis);
    AddOperation(c, k.analysis);
  }
  c->TransferToDesign();

  CClass* t = c->GetTwin();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->GetName(), "kunden konto");
  // The constructor takes the class name as it stands, space included, since it has to match the
  // class.
  EXPECT_EQ(t->GetOperation(0)->GetName(), "kunden konto");
  ASSERT_EQ(t->GetAttributeCount(), int(cases.size()));
  ASSERT_EQ(t->GetOperationCount(), int(cases.size()) + 1);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(t->GetAttribute(int(i))->GetName(), cases[i].design) << cases[i].analysis;
    // The index is shifted by one because the constructor comes first among the operations.
    EXPECT_EQ(t->GetOperation(int(i) + 1)->GetName(), cases[i].design) << cases[i].analysis;
  }
  // The analysis keeps its own names.
  EXPECT_EQ(c->GetAttribute(0)->GetName(), "kunden nummer");
}

// An association Kunde -> Konto, with the classes transferred in either order.
class AssociationTransferTest : public TransferTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AssociationTransferTest, GetsItsTwinOnceBothClassesAreTransferred) {
  CClass* kunde = AddClass("Kunde");
  CClass* konto = AddClass("Konto");
  CConnection* k = Connect(kunde, konto, kConnectionAssociation, "besitzt");
  k->SetStartMultiplicity("1");
  k->SetEndMultiplicity("0..*");
  k->SetEndRole("konten");
  k->SetEndArrow(1);
  // The bend points and the custom route are set so that the checks below can show that they are
  // not taken over.
  k->InsertBendPoint(100, -100, -1, 1);
  k->InsertBendPoint(900, -100, -1, 1);
  k->SetCustomRoute(1);
  CClass* first = GetParam() ? kunde : konto;
  CClass* second = GetParam() ? konto : kunde;

  // After the first class just one end has a twin. A connection made now would lack its other end,
  // so none is made, whichever class went first.
  first->TransferToDesign();
  EXPECT_EQ(design.GetConnectionCount(), 0);
  EXPECT_EQ(k->GetTwin(), nullptr);

  second->TransferToDesign();
  ASSERT_EQ(design.GetConnectionCount(), 1);
  CConnection* n = design.GetConnection(0);
  EXPECT_EQ(k->GetTwin(), n);
  EXPECT_EQ(n->GetTwin(), k);
  // The ends are not assigned in the order of transfer. Kunde stays end 1 even in the run where
  // Konto goes over first.
  EXPECT_EQ(n->GetEnd1(), kunde->GetTwin());  // the direction of the analysis
  EXPECT_EQ(n->GetEnd2(), konto->GetTwin());
  EXPECT_TRUE(IsAttached(kunde->GetTwin(), n));
  EXPECT_TRUE(IsAttached(konto->GetTwin(), n));
  EXPECT_EQ(n->GetKind(), kConnectionAssociation);
  EXPECT_EQ(n->GetName(), "besitzt");
  EXPECT_EQ(n->GetStartMultiplicity(), "1");
  EXPECT_EQ(n->GetEndMultiplicity(), "0..*");
  EXPECT_EQ(n->GetEndRole(), "konten");
  EXPECT_EQ(n->HasEndArrow(), 1);
  // The route belongs to the layout of the analysis diagram; the design connection starts without
  // bend points.
  EXPECT_EQ(n->HasCustomRoute(), 0);
  EXPECT_TRUE(n->GetBendPoints().empty());

  // A later transfer refreshes the twin instead of adding one.
  k->SetEndMultiplicity("1..*");
  k->SetStartRole("inhaber");
  TransferAll();
  ASSERT_EQ(design.GetConnectionCount(), 1);
  // Unlike members, which are left alone once they have a twin, a connection is brought up to date
  // by each transfer. The multiplicity set to 0..* before has become 1..*, and the role added
  // since has arrived too.
  EXPECT_EQ(n->GetEndMultiplicity(), "1..*");
  EXPECT_EQ(n->GetStartRole(), "inhaber");
  EXPECT_EQ(kunde->GetTwin()->GetConnectionCount(), 1);
  EXPECT_EQ(konto->GetTwin()->GetConnectionCount(), 1);
}

// The parameter true means that Kunde, end 1 of the association, is transferred first, and the
// name generator puts this into the test names.
INSTANTIATE_TEST_SUITE_P(Orders, AssociationTransferTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "End1First" : "End2First"; });

TEST_F(TransferTest, AnAssociationOfAClassWithItselfIsAttachedOnce) {
  CClass* person = AddClass("Person");
  Connect(person, person, kConnectionAssociation, "kennt");
  person->TransferToDesign();
  person->TransferToDesign();

  ASSERT_EQ(design.GetConnectionCount(), 1);
  CConnection* n = design.GetConnection(0);
  EXPECT_EQ(n->GetEnd1(), person->GetTwin());
  EXPECT_EQ(n->GetEnd2(), person->GetTwin());
  // Both ends lead to the same design class, so attaching at each end without a check would give
  // two entries here.
  EXPECT_EQ(person->GetTwin()->GetConnectionCount(), 1);
}

// Vertrag is the link class of the association Kunde - Konto; an
// or-connection and a subset join that association to Kunde - Depot.  The
// link-class connection is the first connection attached to the association.
TEST_F(TransferTest, LinkClassAndConstraintsTransferredTwiceStaySingle) {
  CClass* kunde = AddClass("Kunde");
  CClass* konto = AddClass("Konto");
  CClass* depot = AddClass("Depot");
  CClass* vertrag = AddClass("Vertrag");
  CConnection* hatKonto = Connect(kunde, konto, kConnectionAssociation);
  CConnection* hatDepot = Connect(kunde, depot, kConnectionAssociation);
  // The first end is an association, not a class. The twin of this connection therefore needs the
  // twin of hatKonto, which in turn needs those of Kunde and Konto.
  CConnection* link = Connect(hatKonto, vertrag, kConnectionLinkClass);
  CConnection* oder = Connect(hatKonto, hatDepot, kConnectionOr, "{Or}");
  CConnection* subset = Connect(hatDepot, hatKonto, kConnectionSubset, "{Subset}");

  TransferAll();
  TransferAll();

  EXPECT_TRUE(messages.asked.empty());
  ASSERT_EQ(design.GetClassCount(), 4);
  // Two associations, the link-class connection, the or-connection and the subset make five, and
  // the second pass must not raise the number.
  ASSERT_EQ(design.GetConnectionCount(), 5);
  for (CConnection* k : {hatKonto, hatDepot, link, oder, subset}) {
    ASSERT_NE(k->GetTwin(), nullptr);
    EXPECT_EQ(k->GetTwin()->GetTwin(), k);
    // A twin must also be listed in the design diagram, since being pointed to from the analysis
    // would not make it part of that diagram.
    EXPECT_EQ(design.FindConnectionIndex(k->GetTwin()) >= 0, true);
  }
  CConnection* linkTwin = link->GetTwin();
  EXPECT_EQ(linkTwin->GetKind(), kConnectionLinkClass);
  EXPECT_EQ(linkTwin->GetEnd1(), hatKonto->GetTwin());
  EXPECT_EQ(linkTwin->GetEnd2(), vertrag->GetTwin());
  EXPECT_TRUE(IsAttached(vertrag->GetTwin(), linkTwin));

  CConnection* oderTwin = oder->GetTwin();
  EXPECT_EQ(oderTwin->GetKind(), kConnectionOr);
  // The braces around the constraint's name are dropped on the way, so {Or} arrives as Or and
  // {Subset} as Subset.
  EXPECT_EQ(oderTwin->GetName(), "Or");
  EXPECT_EQ(oderTwin->GetEnd1(), hatKonto->GetTwin());
  EXPECT_EQ(oderTwin->GetEnd2(), hatDepot->GetTwin());
  CConnection* subsetTwin = subset->GetTwin();
  EXPECT_EQ(subsetTwin->GetKind(), kConnectionSubset);
  EXPECT_EQ(subsetTwin->GetName(), "Subset");
  EXPECT_EQ(subsetTwin->GetEnd1(), hatDepot->GetTwin());
  EXPECT_EQ(subsetTwin->GetEnd2(), hatKonto->GetTwin());

  // Each design association carries its own attachments exactly once.
  const auto& onKonto = hatKonto->GetTwin()->GetConnections();
  // The three are the link-class connection, the or-connection and the subset. The association to
  // Depot has no link class and so carries two.
  EXPECT_EQ(onKonto.size(), 3u);
  for (CConnection* t : {linkTwin, oderTwin, subsetTwin}) EXPECT_TRUE(IsAttached(hatKonto->GetTwin(), t));
  EXPECT_EQ(hatDepot->GetTwin()->GetConnectionCount(), 2);
}

TEST_F(TransferTest, ConstraintWaitsForBothAssociations) {
  CClass* a = AddClass("A");
  CClass* b = AddClass("B");
  CClass* c = AddClass("C");
  CConnection* ab = Connect(a, b, kConnectionAssociation);
  CConnection* ac = Connect(a, c, kConnectionAssociation);
  CConnection* oder = Connect(ab, ac, kConnectionOr, "{Or}");

  a->TransferToDesign();
  b->TransferToDesign();
  // A and B are enough for the association between them, but the constraint joins two associations
  // and has to wait for the second one as well.
  EXPECT_EQ(oder->GetTwin(), nullptr);  // A - C has no twin yet
  EXPECT_EQ(design.GetConnectionCount(), 1);

  // This single call completes two steps: A - C gets its twin first, and then the constraint,
  // whose ends now both have one. With A - B that makes three connections.
  c->TransferToDesign();
  ASSERT_NE(oder->GetTwin(), nullptr);
  EXPECT_EQ(design.GetConnectionCount(), 3);
}

TEST_F(TransferTest, AConnectionOfAnotherKindBetweenAssociationsIsReported) {
  CClass* a = AddClass("A");
  CClass* b = AddClass("B");
  CConnection* ab = Connect(a, b, kConnectionAssociation);
  CConnection* ba = Connect(b, a, kConnectionAssociation);
  CConnection* foreign = Connect(ab, ba, kConnectionAssociation);  // only a damaged file holds this

  a->TransferToDesign();
  EXPECT_TRUE(messages.asked.empty());  // b is not there yet, ab has no twin
  EXPECT_EQ(b->TransferToDesign(), TransferResult::Transferred);

  EXPECT_EQ(foreign->GetTwin(), nullptr);
  // The connection that cannot be transferred is left out by itself. It stops neither the two
  // associations nor the class, whose result is still Transferred.
  EXPECT_EQ(design.GetConnectionCount(), 2);  // ab and ba nonetheless
  // At least one message is required, not exactly one, so the test does not fix how often the same
  // connection is reported.
  ASSERT_FALSE(messages.asked.empty());
  EXPECT_EQ(messages.asked[0].text, kTransferError);
  EXPECT_EQ(messages.asked[0].buttons, MsgButtons::Ok);
}

TEST_F(TransferTest, ADesignClassOfTheSameNameIsReportedAndLeftAsItIs) {
  auto* own = new CClass;
  own->SetName("Kunde");
  // This design class has the right name but no twin. That makes it a clash, whereas a class
  // transferred before is recognised by its twin and updated.
  design.GetClasses().push_back(own);
  CClass* kunde = AddClass("Kunde");
  AddAttribute(kunde, "name", "String");
  CClass* konto = AddClass("Konto");
  Connect(kunde, konto, kConnectionAssociation);

  std::vector<TransferResult> results;
  // The results are collected in the order of the classes. The clash on Kunde comes first and must
  // not prevent Konto from going over.
  for (CClass* c : analysis.GetClasses()) results.push_back(c->TransferToDesign());

  EXPECT_EQ(results, (std::vector<TransferResult>{TransferResult::NameClash, TransferResult::Transferred}));
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{kTransferError});
  EXPECT_EQ(kunde->GetTwin(), nullptr);
  EXPECT_EQ(own->GetTwin(), nullptr);
  // The attribute of the analysis class must not end up in the design class that merely shares its
  // name.
  EXPECT_EQ(own->GetAttributeCount(), 0);
  ASSERT_EQ(design.GetClassCount(), 2);
  EXPECT_EQ(design.GetClass(1), konto->GetTwin());
  EXPECT_EQ(design.GetConnectionCount(), 0);  // Kunde has no design twin to join
}

TEST_F(TransferTest, WithoutADesignDiagramNothingHappens) {
  project.generalDesign = nullptr;
  CClass* kunde = AddClass("Kunde");
  AddAttribute(kunde, "name");
  // A missing design diagram is told by the result alone; no message appears, in contrast to the
  // name clash.
  EXPECT_EQ(kunde->TransferToDesign(), TransferResult::NoDesignDiagram);
  EXPECT_EQ(kunde->GetTwin(), nullptr);
  // The members are checked as well, because a transfer that gave up halfway could leave an
  // attribute linked to a twin.
  EXPECT_EQ(kunde->GetAttribute(0)->GetTwin(), nullptr);
  EXPECT_TRUE(messages.asked.empty());
}

}  // namespace
