// Class diagrams through the project document: twin links across a project
// save and load, and part models exported and imported as files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "model/Attribut.h"
#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"
#include "platform/core/FileIo.h"
#include "support/Fakes.h"
#include "workbench/ClassDiagramFixtures.h"
#include "workbench/DocProject.h"
#include "workbench/DocProjectFakes.h"

namespace {

using namespace fixtures;

// The class count is read before the push, so it serves as the new index: the third class spans x
// from 2000 to 2800, leaving a gap of 200 to its neighbour. The pointer goes straight into the
// diagram's list and is returned for the test to link up.
CClass* AddClass(CDiagramClasses& d, const std::string& name) {
  auto* c = new CClass;
  c->SetName(name);
  c->SetRect(1000 * d.GetClassCount(), -500, 1000 * d.GetClassCount() + 800, -1200);
  d.GetClasses().push_back(c);
  return c;
}

// The branch is chosen at compile time, because AddAttribute and AddOperation take different types
// and the unused call need not compile. Whatever is not a CAttribut is added as an operation.
template <class Member>
Member* AddMember(CClass& c, const std::string& name) {
  auto* m = new Member;
  m->SetName(name);
  if constexpr (std::is_same_v<Member, CAttribut>) c.AddAttribute(m);
  else c.AddOperation(m);
  return m;
}

// Declaration order matters: doc receives the address of windows and so follows it, and as members
// are destroyed in reverse, doc goes while the windows, clock and profile still exist. The profile
// comes first and is therefore restored last.
class DocClassDiagram : public ::testing::Test {
 protected:
  void SetUp() override {
    analysis = static_cast<CDiagramClasses*>(doc.CreateDiagram(kModelAnalysis, "OOA", kDiagramClasses, nullptr));
    design = static_cast<CDiagramClasses*>(doc.CreateDiagram(kModelDesign, "OOD", kDiagramClasses, nullptr));
    ASSERT_TRUE(analysis && design);
    doc.SetTitle("Bank.txp");
    // The one fake view is also the active one. It starts without a diagram; the part model tests
    // set view.diagram to choose the diagram that export and import work on.
    windows.views = {&view};
    windows.active = &view;
  }

  ScopedProfile profile;
  ScriptedMessages messages;
  ScriptedFileDialogs files;
  FixedClock clock{LocalTime{1999, 3, 7}};
  TempDir dir;
  FakeWindows windows;
  CDocProject doc{&windows};
  CDiagramClasses* analysis = nullptr;
  CDiagramClasses* design = nullptr;
  FakeView view{nullptr};
};

TEST_F(DocClassDiagram, TwinLinksSurviveAProjectSaveAndLoad) {
  AddClass(*analysis, "Bank");
  CClass* ak = AddClass(*analysis, "Kunde");
  CClass* ao = AddClass(*analysis, "Konto");
  CClass* dk = AddClass(*design, "Kunde");
  // "Extra" has no twin and shifts the design indices: Kunde is class 1 in analysis but 0 in
  // design. A link restored by position would hit the wrong class.
  CClass* dx = AddClass(*design, "Extra");
  CClass* dO = AddClass(*design, "Konto");
  ak->SetTwin(dk);
  ao->SetTwin(dO);
  // The design members stand in another order than their analysis twins.
  CAttribut* dNummer = AddMember<CAttribut>(*dk, "m_nummer");
  CAttribut* dName = AddMember<CAttribut>(*dk, "m_name");
  AddMember<CAttribut>(*dk, "m_extra");
  // Twin members also differ in name ("name" and "m_name"), so matching equal names could not
  // restore these links either.
  AddMember<CAttribut>(*ak, "name")->SetTwin(dName);
  AddMember<CAttribut>(*ak, "nummer")->SetTwin(dNummer);
  AddMember<COperation>(*ak, "zahle")->SetTwin(AddMember<COperation>(*dk, "Zahle"));
  AddMember<COperation>(*dk, "Kunde");
  CConnection* aHat = Connect(*analysis, kConnectionAssociation, ak, ao);
  // One end of this connection is itself a connection, so loading has to resolve an end that is no
  // class.
  Connect(*analysis, kConnectionLinkClass, ao, aHat);
  Connect(*design, kConnectionAssociation, dx, dk);
  CConnection* dHat = Connect(*design, kConnectionAssociation, dk, dO);
  // The design diagram got another connection first, so analysis connection 0 pairs with design
  // connection 1.
  CConnection::LinkTwins(aHat, dHat);

  const std::string path = dir.File("Bank.txp");
  ASSERT_TRUE(doc.OnSaveDocument(path));
  const Bytes saved = ReadBytes(path);

  // A second document without windows, so that every pointer checked below comes from the file.
  CDocProject back;
  ASSERT_TRUE(back.OnOpenDocument(path));
  EXPECT_TRUE(messages.asked.empty());
  CDiagramClasses* a = back.FindGeneralClassDiagram(kModelAnalysis);
  CDiagramClasses* d = back.FindGeneralClassDiagram(kModelDesign);
  ASSERT_TRUE(a && d);
  ASSERT_EQ(a->GetClassCount(), 3);
  ASSERT_EQ(d->GetClassCount(), 3);
  CClass* k = a->GetClass(1);
  CClass* o = a->GetClass(2);
  EXPECT_EQ(a->GetClass(0)->GetTwin(), nullptr);
  EXPECT_EQ(k->GetTwin(), d->GetClass(0));
  // The test called SetTwin on the analysis class only; the link must be there from the design
  // side as well.
  EXPECT_EQ(d->GetClass(0)->GetTwin(), k);
  EXPECT_EQ(o->GetTwin(), d->GetClass(2));
  EXPECT_EQ(d->GetClass(1)->GetTwin(), nullptr);
  CClass* kd = d->GetClass(0);
  EXPECT_EQ(k->GetAttribute(0)->GetTwin(), kd->GetAttribute(1));
  EXPECT_EQ(kd->GetAttribute(1)->GetTwin(), k->GetAttribute(0));
  EXPECT_EQ(k->GetAttribute(1)->GetTwin(), kd->GetAttribute(0));
  EXPECT_EQ(kd->GetAttribute(2)->GetTwin(), nullptr);
  EXPECT_EQ(k->GetOperation(0)->GetTwin(), kd->GetOperation(0));
  EXPECT_EQ(kd->GetOperation(0)->GetTwin(), k->GetOperation(0));
  EXPECT_EQ(kd->GetOperation(1)->GetTwin(), nullptr);
  ASSERT_EQ(a->GetConnectionCount(), 2);
  ASSERT_EQ(d->GetConnectionCount(), 2);
  EXPECT_EQ(a->GetConnection(0)->GetTwin(), d->GetConnection(1));
  EXPECT_EQ(d->GetConnection(1)->GetTwin(), a->GetConnection(0));
  EXPECT_EQ(a->GetConnection(1)->GetTwin(), nullptr);
  EXPECT_EQ(d->GetConnection(0)->GetTwin(), nullptr);
  EXPECT_EQ(a->GetConnection(1)->GetEnd2(), a->GetConnection(0));
  EXPECT_EQ(d->GetConnection(1)->GetEnd1(), kd);

  // Saved again, the file is the same.
  const std::string again = dir.File("Wieder.txp");
  ASSERT_TRUE(back.OnSaveDocument(again));
  // Equal bytes also cover what the getters above do not look at, and rule out anything in the
  // file that depends on its own path.
  EXPECT_EQ(ReadBytes(again), saved);
}

TEST_F(DocClassDiagram, OneClassPartModelFileAndItsImport) {
  CClass* kunde = AddClass(*analysis, "Kunde");
  CClass* konto = AddClass(*analysis, "Konto");
  Connect(*analysis, kConnectionAssociation, kunde, konto);
  kunde->SetTwin(AddClass(*design, "Kunde"));
  kunde->SetSelected(1);
  view.diagram = analysis;

  const std::string path = dir.File("Kunde.txl");
  files.Answer(path);
  ASSERT_TRUE(doc.ExportPartModel());
  const Bytes file = ReadBytes(path);
  // Keys (35 bytes), one class record (60 bytes) between the two counts,
  // and no connection: Konto is not selected.
  EXPECT_EQ(file.size(), 103u);
  // 35 + 4 + 60 + 4 = 103, so the last four bytes are the connection count, here zero.
  EXPECT_EQ(Hex({file.end() - 4, file.end()}), "00 00 00 00");
  // Exporting must not cut the twin link in the model itself.
  EXPECT_EQ(kunde->GetTwin(), design->GetClass(0));

  // Import into the design diagram, which holds "Kunde" already.
  view.diagram = design;
  // Cleared here so that the IsModified check below can only be met by the imports.
  doc.SetModifiedFlag(false);
  files.Answer(path);
  ASSERT_TRUE(doc.ImportPartModel());
  // Each file dialog uses up one scripted answer, so the second import needs its own.
  files.Answer(path);
  ASSERT_TRUE(doc.ImportPartModel());
  ASSERT_EQ(design->GetClassCount(), 3);
  EXPECT_EQ(design->GetClass(1)->GetName(), "Kunde_Import");
  // The second import finds both "Kunde" and "Kunde_Import" taken, so a number is added.
  EXPECT_EQ(design->GetClass(2)->GetName(), "Kunde_Import2");
  // The exported class had a twin; its copy arrives without one, and the existing pair stays as it
  // was.
  EXPECT_EQ(design->GetClass(1)->GetTwin(), nullptr);
  EXPECT_EQ(design->GetClass(0)->GetTwin(), kunde);
  EXPECT_TRUE(doc.IsModified());
  ASSERT_EQ(messages.asked.size(), 2u);
  EXPECT_EQ(messages.asked[0].text,
            "Eine oder mehrere Klassen wurden in\n\"<Klassenname>_Import\"\numbenannt, um die Eindeutigkeit des\n"
            "Namens zu gewährleisten.");
  EXPECT_EQ(doc.GetSerializingDiagram(), nullptr);
}

TEST_F(DocClassDiagram, ImportedConnectionsFollowTheRenamedClasses) {
  CClass* kunde = AddClass(*analysis, "Kunde");
  CClass* konto = AddClass(*analysis, "Konto");
  CConnection* hat = Connect(*analysis, kConnectionAssociation, kunde, konto);
  hat->SetName("hat");
  // With both ends selected the connection goes into the file too.
  kunde->SetSelected(1);
  konto->SetSelected(1);
  view.diagram = analysis;
  const std::string path = dir.File("Teil.txl");
  files.Answer(path);
  ASSERT_TRUE(doc.ExportPartModel());

  // Back into the same diagram: both classes clash.
  files.Answer(path);
  ASSERT_TRUE(doc.ImportPartModel());
  ASSERT_EQ(analysis->GetClassCount(), 4);
  ASSERT_EQ(analysis->GetConnectionCount(), 2);
  CConnection* copy = analysis->GetConnection(1);
  // Only classes are renamed; the copied connection keeps its name although "hat" now occurs
  // twice.
  EXPECT_EQ(copy->GetName(), "hat");
  EXPECT_EQ(copy->GetEnd1(), analysis->FindClass("Kunde_Import"));
  EXPECT_EQ(copy->GetEnd2(), analysis->FindClass("Konto_Import"));
  // A copy tied to the original class would raise this count to 2.
  EXPECT_EQ(kunde->GetConnectionCount(), 1);
}

TEST_F(DocClassDiagram, ProjectFileOfferedAsPartModelIsRefused) {
  AddClass(*analysis, "Kunde");
  const std::string project = dir.File("Bank.txp");
  ASSERT_TRUE(doc.OnSaveDocument(project));
  view.diagram = analysis;
  files.Answer(project);
  EXPECT_FALSE(doc.ImportPartModel());
  // Comparing the whole list also shows that no second message followed.
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Falsches Dateiformat!"});
  EXPECT_EQ(analysis->GetClassCount(), 1);
}

TEST_F(DocClassDiagram, DamagedPartModelIsReportedAndImportsNothing) {
  CClass* kunde = AddClass(*analysis, "Kunde");
  CClass* konto = AddClass(*analysis, "Konto");
  Connect(*analysis, kConnectionAssociation, kunde, konto);
  kunde->SetSelected(1);
  konto->SetSelected(1);
  view.diagram = analysis;
  const std::string path = dir.File("Teil.txl");
  files.Answer(path);
  ASSERT_TRUE(doc.ExportPartModel());
  Bytes bytes = ReadBytes(path);
  // The connection count, right after the two class records, made huge.
  const std::size_t count = 35 + 4 + 60 + 60;
  // The offset is 35 + 4 + 60 + 60 = 159, and the byte changed is the fourth of the count, its
  // highest with the low byte first: 1 becomes 0x40000001, over a billion connections. The sum
  // fits these two classes; other contents may change the record length.
  bytes[count + 3] = 0x40;
  {
    // The inner block closes the stream, which writes out its buffer before the import opens the
    // file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  files.Answer(path);
  EXPECT_FALSE(doc.ImportPartModel());
  ASSERT_EQ(messages.asked.size(), 1u) << "no rename warning for an import that did not happen";
  EXPECT_NE(messages.asked[0].text.find("Teil.txl"), std::string::npos) << messages.asked[0].text;
  // The two class records ahead of the count are intact, so an import that added classes while
  // still reading would leave four here.
  EXPECT_EQ(analysis->GetClassCount(), 2);
  EXPECT_EQ(analysis->GetConnectionCount(), 1);
}

}  // namespace
