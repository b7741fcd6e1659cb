// A generated application with the real tools: compiled through the
// stand-in sj (javac underneath) and started under Xvfb, where its frame,
// menus and dialogs are driven by a small harness.  The set-up installs the
// JDK and Xvfb, so these tests do not skip.
#include <gtest/gtest.h>

#include "JavaAppFixture.h"
#include "javaapp/JavaModel.h"
#include "platform/qt/QtToolService.h"
#include "support/TempDir.h"

namespace {

using D = TestDesignDiagram;

// Persons (abstract) and their customers, who own accounts ("*") and one
// address (a to-one composition) and recommend each other (reflexive); a
// current account inherits from an account.  Types the type list offers
// without a Java form, operations with and without implementations.
void BuildBankApplication(D& d) {
  d.diagram.SetName("Meine Bank");
  CClass& person = AddEntity(d, "Person", {"Name"});
  person.SetAbstract(1);
  CClass& kunde = AddEntity(d, "Kunde", {"Ort"});
  d.Inherit(kunde, person);
  CClass& konto = AddEntity(d, "Konto", {"Nummer"});
  D::Attribute(konto, {"Stand", "double", kVisibilityPrivate});
  D::Attribute(konto, {"Eroeffnet", "Time"});
  D::Attribute(konto, {"Zins", "fixed", kVisibilityProtected});
  D::Attribute(konto, {"Buchungen", "Uint"});
  D::Operation(konto, {"Einzahlen", "void", kVisibilityPublic, {CParameter("Betrag", "double")},
                       "Stand = Stand + Betrag;\r\nBuchungen = Buchungen + 1;"});
  D::Operation(konto, {"Kontostand", "double"});
  D::Operation(konto, {"IstGedeckt", "boolean", kVisibilityPublic, {CParameter("Betrag", "fixed")}});
  D::Operation(konto, {"Inhaber", "Kunde", kVisibilityProtected});
  D::Operation(konto, {"Schliessen", ""});
  CClass& giro = AddEntity(d, "Girokonto", {"Dispo"});
  d.Inherit(giro, konto);
  CClass& adresse = AddEntity(d, "Adresse", {"Strasse", "Ort"});
  CConnection& hat = d.Connect(kunde, konto, kConnectionAssociation);
  hat.SetStartMultiplicity("1");
  hat.SetStartRole("Inhaber");
  hat.SetEndMultiplicity("*");
  hat.SetEndRole("Konten");
  CConnection& wohnt = d.Connect(kunde, adresse, kConnectionComposition);
  wohnt.SetStartMultiplicity("1");
  wohnt.SetEndMultiplicity("0..1");
  d.Connect(kunde, kunde, kConnectionAssociation).SetEndMultiplicity("*");
}

class JavaAppRealTools : public ::testing::Test {
 protected:
  void SetUp() override {
    SetToolService(&service);
    BuildBankApplication(d);
  }
  void TearDown() override { SetToolService(nullptr); }

  QtToolService service;
  D d;
  TempDir dir;
};

TEST_F(JavaAppRealTools, TheApplicationCompilesAndShowsItsFrameAndDialogs) {
  javaapp::CJavaApplicationGeneration generation(d.diagram, SevenPerChar);
  ASSERT_TRUE(generation.Generate(dir.Path(), true));
  for (const auto& m : generation.Messages()) ADD_FAILURE() << m;
  ASSERT_TRUE(generation.Compiled());
  for (const char* name : {"MeineBank", "Person", "Kunde", "Konto", "Girokonto", "Adresse", "KundeGUI", "KontoLstGUI",
                           "AdresseGUI", "GirokontoLstGUI"})
    EXPECT_TRUE(FileExists(dir.File(std::string(name) + ".class"))) << name;
  EXPECT_FALSE(FileExists(dir.File("PersonGUI.java")));

  // The harness beside the application, then the application's own run
  // command under a display of its own.
  TempDir harness;
  ASSERT_TRUE(RunToolAndWait("javac", {"-d", harness.Path(), std::string(KAVOR_JAVAAPP_DATA) + "/FrameCheck.java"},
                             harness.Path())
                  .Succeeded());
  const ToolCommand run = generation.RunCommand(dir.Path());
  EXPECT_EQ(run.program, "java");
  EXPECT_EQ(run.arguments, std::vector<std::string>{"MeineBank"});
  EXPECT_EQ(run.workingDirectory, dir.Path());
  ToolCommand driven{"xvfb-run", {"-a", run.program, "-cp", dir.Path() + ":" + harness.Path(), "FrameCheck"},
                     run.workingDirectory, true};
  // Kunde is the first entry of "Erfassen"; its entry dialog's first field is Ort.
  for (const char* a : {"MeineBank", "0", "Kunde", "Köln"}) driven.arguments.push_back(a);
  const ToolResult shown = RunToolAndWait(driven);
  EXPECT_TRUE(shown.Succeeded()) << shown.output;
  const std::string expected[] = {
      "frame=Meine Bank 405x305",
      "menu=File|New|Open...|Save|Save As...|-|Exit",
      "menu=Erfassen|Kunde|Konto|Girokonto|Adresse",
      "menu=Listen|Kunde|Konto|Girokonto|Adresse",
      "menu=Help|About..",
      // The customer's accounts (columns of the account's text fields) and
      // its address; the recommendation between customers is left out.
      "dialog=Erfassen - Kunde fields=1 table=0x1 table=1x2 [,]",
      // No customer linked yet: one empty row, no blank customer made.
      "dialog=Erfassen - Konto fields=1 table=1x1 []",
      "dialog=Erfassen - Girokonto fields=1",
      "dialog=Erfassen - Adresse fields=2 table=1x1 []",
      "dialog=Liste - Kunde fields=0 table=0x1",
      "dialog=Liste - Konto fields=0 table=0x1",
      "dialog=Liste - Girokonto fields=0 table=0x1",
      "dialog=Liste - Adresse fields=0 table=0x2",
      "list=table=1x1 [Köln]",
  };
  for (const std::string& line : expected)
    EXPECT_NE(shown.output.find(line + "\n"), std::string::npos) << line << "\n" << shown.output;
  EXPECT_EQ(shown.output.find("exception="), std::string::npos) << shown.output;
  // Every button shows its whole caption inside its dialog.
  EXPECT_EQ(shown.output.find("cut="), std::string::npos) << shown.output;
}

}  // namespace
