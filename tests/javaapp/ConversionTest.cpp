// A design class diagram in the Java application generator's model: the
// texts it carries over, superclasses, associations and their roles, and
// the Java form of types and names.
#include <gtest/gtest.h>

#include "JavaAppFixture.h"
#include "javaapp/JavaConversion.h"
#include "javaapp/JavaModel.h"

namespace {

using namespace javaapp;
using D = TestDesignDiagram;

// Keeps the order in which the class holds its superclasses, since the first one becomes the Java
// superclass.
std::vector<std::string> SuperNames(const CJavaClass& c) {
  std::vector<std::string> names;
  for (const CJavaClass* s : c.GetSuperclasses()) names.push_back(s->GetName());
  return names;
}

TEST(JavaConversion, ProjectTextsAndClassesInTheDiagramsOrder) {
  D d;
  BuildBank(d);
  d.diagram.SetDescription("Die Bank");
  // The last value marks the entry as a stereotype line. It is added to Konto so that the count of
  // attributes below shows it was left out.
  TestDesignDiagram::Attribute(*d.diagram.FindClass("Konto"), {"Notiz", "String", 0, "", "", "", 0, 1});
  const auto project = CreateApplicationModel(d.diagram);
  EXPECT_EQ(project->GetName(), "Bank");
  EXPECT_EQ(project->GetComment(), "Die Bank");
  EXPECT_EQ(project->GetAuthors(), "M. Berger");
  EXPECT_EQ(project->GetVersion(), "1.0");
  EXPECT_EQ(project->GetDate(), "12.3.2024");
  ASSERT_EQ(project->GetClasses().size(), 2u);
  const CJavaClass& kunde = *project->GetClasses()[0];
  EXPECT_EQ(kunde.GetName(), "Kunde");
  // The comment is carried over with its \r\n line ends; they are dealt with when the file is
  // written.
  EXPECT_EQ(kunde.GetComment(), "Ein Kunde der Bank.\r\nFührt seine Konten.");
  // Classes point back to their project and attributes to their class. These are plain pointers
  // into the model, valid as long as the project lives.
  EXPECT_EQ(kunde.GetProject(), project.get());
  ASSERT_EQ(kunde.GetAttributes().size(), 1u);
  EXPECT_EQ(kunde.GetAttributes()[0]->GetOwner(), &kunde);
  // A stereotype line is no member.
  EXPECT_EQ(project->GetClasses()[1]->GetAttributes().size(), 1u);
  EXPECT_EQ(project->FindClass("Konto"), project->GetClasses()[1].get());
  // Names are looked up with regard to upper and lower case, as in Java.
  EXPECT_EQ(project->FindClass("konto"), nullptr);
}

TEST(JavaConversion, SuperclassesFollowEachClasssConnections) {
  D d;
  CClass& x = d.Class("X");
  CClass& a = d.Class("A");
  CClass& b = d.Class("B");
  d.Inherit(x, b);  // a superclass that comes later in the diagram
  d.Inherit(x, a);
  d.Inherit(a, a);  // a class from itself: no superclass
  d.Connect(b, a, kConnectionAssociation);
  const auto project = CreateApplicationModel(d.diagram);
  // B stands before A because X was connected to B first, although A comes first in the diagram.
  // Sorting by the diagram would change which class X extends.
  EXPECT_EQ(SuperNames(*project->FindClass("X")), (std::vector<std::string>{"B", "A"}));
  EXPECT_TRUE(SuperNames(*project->FindClass("A")).empty());
  // The association from B to A must not count as inheritance.
  EXPECT_TRUE(SuperNames(*project->FindClass("B")).empty());
}

TEST(JavaConversion, OneAssociationPerAssociationOrCompositionWithItsEnds) {
  struct Case {
    int kind;
    bool association;
  };
  // The other kinds stand for relations that give no member in a Java class, so the project must
  // have no association for them.
  const Case kinds[] = {{kConnectionAssociation, true}, {kConnectionComposition, true},
                        {kConnectionInheritance, false}, {kConnectionSubset, false}, {kConnectionOr, false}};
  for (const Case& k : kinds) {
    D d;
    CClass& a = d.Class("A");
    CClass& b = d.Class("B");
    // B is the first end, but A comes first in the diagram.
    CConnection& c = d.Connect(b, a, k.kind);
    // Start belongs to the first class passed to Connect, which is B, and therefore to role A of
    // the association. The letters of the roles follow the ends of the connection and not the
    // names of the classes.
    c.SetStartMultiplicity("1");
    c.SetEndMultiplicity("0..*");
    c.SetStartRole("Besitzer");
    const auto project = CreateApplicationModel(d.diagram);
    // The check has to stop the test on failure, because the first association is accessed right
    // after it.
    ASSERT_EQ(project->GetAssociations().size(), k.association ? 1u : 0u) << k.kind;
    if (!k.association) continue;
    const CJavaAssociation& assoc = *project->GetAssociations()[0];
    EXPECT_EQ(assoc.GetRoleA()->GetClass(), project->FindClass("B"));
    EXPECT_EQ(assoc.GetRoleA()->GetName(), "Besitzer");
    EXPECT_EQ(assoc.GetRoleA()->GetUpperBound(), 1);
    EXPECT_EQ(assoc.GetRoleB()->GetClass(), project->FindClass("A"));
    // No role text was set at this end, so the name is made from "the_" and the name of the class.
    EXPECT_EQ(assoc.GetRoleB()->GetName(), "the_A");
    // -1 stands for no upper limit; it makes the member a Vector instead of a single reference.
    EXPECT_EQ(assoc.GetRoleB()->GetUpperBound(), -1);
    EXPECT_EQ(assoc.GetRoleA()->GetOther(), assoc.GetRoleB());
    // A class lists the role at its own end. The member it holds in its file bears the name of the
    // opposite role, which is reached with GetOther.
    EXPECT_EQ(project->FindClass("B")->GetRoles(), std::vector<CJavaRole*>{assoc.GetRoleA()});
    EXPECT_EQ(project->FindClass("A")->GetRoles(), std::vector<CJavaRole*>{assoc.GetRoleB()});
  }
  // A link class hangs on a connection: no association.
  D d;
  CClass& a = d.Class("A");
  CClass& b = d.Class("B");
  CClass& link = d.Class("L");
  // The inner connection is the one association that counts. The outer one starts at a class but
  // ends at a connection, so it has no class for its second role.
  d.Connect(link, d.Connect(a, b, kConnectionAssociation), kConnectionLinkClass);
  EXPECT_EQ(CreateApplicationModel(d.diagram)->GetAssociations().size(), 1u);
}

TEST(JavaConversion, AReflexiveAssociationGivesBothEndsToItsClass) {
  D d;
  CClass& k = d.Class("Kunde");
  d.Connect(k, k, kConnectionAssociation).SetEndMultiplicity("*");
  const auto project = CreateApplicationModel(d.diagram);
  ASSERT_EQ(project->GetAssociations().size(), 1u);
  const CJavaClass& kunde = *project->FindClass("Kunde");
  // Both ends lie on the same class, so it is listed with two roles, the one of the start first.
  // Code that goes through the roles of a class must expect to meet such an association twice.
  ASSERT_EQ(kunde.GetRoles().size(), 2u);
  EXPECT_TRUE(kunde.GetRoles()[0]->IsReflexive());
  EXPECT_EQ(kunde.GetRoles()[0], project->GetAssociations()[0]->GetRoleA());
}

TEST(JavaConversion, UpperBoundsOfMultiplicities) {
  // The asterisk counts as unlimited when it is the whole text or all that follows the two dots. A
  // blank in front or a letter behind turns the text into an ordinary one with the bound 1, and so
  // do "n" and the empty text.
  const std::pair<const char*, int> cases[] = {{"0..1", 1}, {"1", 1},     {"", 1},     {"0..n", 1}, {"0..*", -1},
                                               {"*", -1},   {"1..*", -1}, {" *", 1},   {"1..*x", 1}};
  for (const auto& [text, bound] : cases) EXPECT_EQ(CJavaAssociation::GetUpperBound(text), bound) << text;
}

TEST(JavaConversion, RoleNamesAreUniqueIdentifiersInTheClassThatHoldsThem) {
  // The name is first made an identifier and then unique. Blanks are dropped, a leading digit gets
  // an underscore and umlauts stay, as Java allows them. A text of blanks counts as empty. A name
  // already taken gets a 2: "Konto" meets the attribute, "the_Konto" the member of the first
  // association, and "KundeListe" the static list that the file of Kunde declares.
  struct Case {
    const char* text;
    const char* member;
  };
  // The far end's role text gives the member in Kunde, next to Kunde's
  // attribute "Konto" and an earlier member "the_Konto".
  const Case cases[] = {
      {"", "the_Konto2"},          {"Konten", "Konten"},     {"meine Konten", "meineKonten"},
      {"   ", "the_Konto2"},       {"Konto", "Konto2"},      {"KundeListe", "KundeListe2"},
      {"Übersicht", "Übersicht"},  {"2 Konten", "_2Konten"},
  };
  for (const Case& c : cases) {
    D d;
    CClass& kunde = d.Class("Kunde");
    TestDesignDiagram::Attribute(kunde, {"Konto", "String"});
    CClass& konto = d.Class("Konto");
    // The first association has no role text and so takes "the_Konto" before the second is named.
    // The order of the connections decides which one gets the number.
    d.Connect(kunde, konto, kConnectionAssociation);
    d.Connect(kunde, konto, kConnectionAssociation).SetEndRole(c.text);
    const auto project = CreateApplicationModel(d.diagram);
    ASSERT_EQ(project->GetAssociations().size(), 2u);
    EXPECT_EQ(project->GetAssociations()[0]->GetRoleB()->GetName(), "the_Konto") << c.text;
    EXPECT_EQ(project->GetAssociations()[1]->GetRoleB()->GetName(), c.member) << "'" << c.text << "'";
    // Konto refers to Kunde twice as well.
    EXPECT_EQ(project->GetAssociations()[1]->GetRoleA()->GetName(), "the_Kunde2");
  }
}

TEST(JavaConversion, TypesInTheirJavaForm) {
  D d;
  CClass& c = d.Class("Konto");
  // The prefix gives each attribute a name of its own that is valid even for the empty type, so
  // that only the types are under test.
  for (const char* type : {"", "String", "int", "Uint", "fixed", "Time", "Date", "Waehrung"})
    TestDesignDiagram::Attribute(c, {std::string("a") + type, type});
  TestDesignDiagram::Operation(c, {"Konto", ""});
  TestDesignDiagram::Operation(c, {"Buchen", "", kVisibilityPublic, {CParameter("Betrag", ""), CParameter("n", "Uint")}});
  TestDesignDiagram::Operation(c, {"Stand", "fixed"});
  const auto project = CreateApplicationModel(d.diagram);
  const CJavaClass& konto = *project->GetClasses()[0];
  std::vector<std::string> types;
  for (const auto& a : konto.GetAttributes()) types.push_back(a->GetType()->GetTypeName());
  // Uint becomes int, fixed becomes double and Time becomes java.util.Date. Date, Waehrung and the
  // Java types pass unchanged. No type at all means String.
  EXPECT_EQ(types, (std::vector<std::string>{"String", "String", "int", "int", "double", "java.util.Date", "Date",
                                             "Waehrung"}));
  // An empty type means something else for each kind of entry: String for a parameter, void for an
  // operation, and no type for a constructor, which the file writer needs to tell the two apart.
  const auto& ops = konto.GetOperations();
  ASSERT_EQ(ops.size(), 3u);
  // Only an operation named like its class is a constructor.
  EXPECT_EQ(ops[0]->GetReturnType()->GetTypeName(), "");
  EXPECT_TRUE(ops[0]->IsConstructor());
  EXPECT_EQ(ops[1]->GetReturnType()->GetTypeName(), "void");
  EXPECT_EQ(ops[1]->GetParameters()[0]->GetType()->GetTypeName(), "String");
  EXPECT_EQ(ops[1]->GetParameters()[1]->GetType()->GetTypeName(), "int");
  EXPECT_EQ(ops[2]->GetReturnType()->GetTypeName(), "double");
  EXPECT_EQ(ops[2]->GetOwner(), &konto);
}

}  // namespace
