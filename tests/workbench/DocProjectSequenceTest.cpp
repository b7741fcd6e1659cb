// Project files with sequence diagrams: two diagrams with messages, a
// created object and a note are saved and opened again equal, the role
// class named once in the whole file; a damaged role list is refused and
// reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/DiagramSequence.h"
#include "model/ElementInfoBox.h"
#include "support/DiagramIntegrity.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "workbench/DocProject.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Serializes the document into memory and returns the raw bytes. Equal documents are expected to
// give equal bytes, so tests compare the result directly, and the damage test patches it and
// writes it back as a project file.
Bytes Store(CDocProject& doc) {
  Archive ar(&doc);
  doc.Serialize(ar);
  return ar.GetBytes();
}

// Counts every start position at which the text occurs, so overlapping matches count too. The
// bound adds instead of subtracting: a text longer than the data then gives no rounds, where an
// unsigned difference would wrap round.
std::size_t Count(const Bytes& bytes, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t i = 0; i + what.size() <= bytes.size(); ++i)
    if (std::equal(what.begin(), what.end(), bytes.begin() + std::ptrdiff_t(i))) ++n;
  return n;
}

// An actor calling b, whose box creates c, and a note.
CDiagramSequence* AddOrdering(CDocProject& doc, const std::string& name, int analysis) {
  auto d = std::make_unique<CDiagramSequence>();
  d->SetName(name);
  d->SetAnalysis(analysis);
  // AddRole takes ownership and returns a plain pointer, which is how the role is reached once its
  // unique_ptr has been moved away.
  CRole* actor = d->AddRole(std::make_unique<CRole>(d.get(), Point(1000, -1000), 8000, 0, 1));
  auto b = std::make_unique<CRole>(d.get(), Point(2500, -1000), 8000, 1, 0);
  b->SetObjectName("b");
  b->SetClassName("Bestellung");
  CRole* bRole = d->AddRole(std::move(b));
  CActivation* stretch = actor->GetFirstLifeline()->GetFirstNested();
  EXPECT_EQ(stretch->AddCall(bRole->GetFirstLifeline(), 0), 1);
  stretch->SetMessage("bestellen");
  // The walk along b's lifeline comes after AddCall, because it goes through the nested box the
  // call leads to. The new role comes back owned by the caller and must still be added; being
  // third, it gets index 2, which the test reads.
  std::unique_ptr<CRole> created = bRole->GetFirstLifeline()->GetNext()->GetFirstNested()->ConnectNewObject(0);
  EXPECT_NE(created, nullptr);
  created->SetObjectName("r");
  d->AddRole(std::move(created));
  auto note = std::make_unique<CElementInfoBox>();
  note->SetRect(6000, -1000, 6000, -1000);
  d->AddNote(std::move(note));
  // The pointer is kept before release() empties d, as InsertDiagram is handed a plain pointer.
  CDiagramSequence* raw = d.get();
  EXPECT_TRUE(doc.InsertDiagram(d.release()));
  return raw;
}

TEST(DocProjectSequence, SequenceDiagramsAreSavedAndOpenedAgainEqual) {
  TempDir dir;
  const std::string path = dir.File("ablauf.txp");
  CDocProject doc;
  AddOrdering(doc, "Bestellen", 1);
  AddOrdering(doc, "Liefern", 0);
  ASSERT_TRUE(doc.OnSaveDocument(path));
  const Bytes saved = Store(doc);
  // Two diagrams with three roles each make six roles, yet the class name may stand in the stream
  // once; the other five have to refer back to it.
  EXPECT_EQ(Count(saved, "CRole"), 1u);

  CDocProject again;
  ASSERT_TRUE(again.OnOpenDocument(path));
  ASSERT_EQ(again.GetDiagrams().size(), 2u);
  for (CDiagramBase* d : again.GetDiagrams()) {
    EXPECT_EQ(DiagramIntegrity(*d), "") << d->GetName();
    auto* s = dynamic_cast<CDiagramSequence*>(d);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->GetRoleCount(), 3);
    EXPECT_TRUE(s->GetRole(2)->IsCreatedObject());
    // The link from the created object to its caller crosses roles, so this checks that it leads
    // to the loaded b and not just that some caller exists.
    EXPECT_EQ(s->GetRole(2)->GetFirstLifeline()->GetCaller()->GetOwner(), s->GetRole(1));
    EXPECT_EQ(s->GetNotes().size(), 1u);
  }
  // Storing the loaded document again covers everything serialized that the checks above do not
  // look at one by one.
  EXPECT_EQ(Store(again), saved);
}

TEST(DocProjectSequence, ADamagedRoleListIsRefused) {
  TempDir dir;
  const std::string path = dir.File("kaputt.txp");
  CDocProject doc;
  AddOrdering(doc, "Bestellen", 1);
  ASSERT_TRUE(doc.OnSaveDocument(path));
  Bytes bytes = Store(doc);
  // The second role refers back to the first object instead of naming its class.
  const std::string cls = "CRole";
  std::size_t at = 0;
  for (std::size_t i = 0; i + cls.size() <= bytes.size(); ++i)
    if (std::equal(cls.begin(), cls.end(), bytes.begin() + std::ptrdiff_t(i))) at = i;
  ASSERT_NE(at, 0u);
  std::size_t second = 0;
  // Takes the first pair 01 80 after the class name and stops there, so later references stay
  // intact. Read low byte first, the pair is 0x8001; the patch makes it 0x0002, a reference
  // without the high bit.
  for (std::size_t i = at; i + 1 < bytes.size(); ++i)
    if (bytes[i] == 0x01 && bytes[i + 1] == 0x80) {
      second = i;
      break;
    }
  ASSERT_NE(second, 0u);
  bytes[second] = 0x02;
  bytes[second + 1] = 0x00;
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  // Set up before the file is opened, so that the report of the refusal is recorded here.
  ScriptedMessages messages;
  CDocProject again;
  EXPECT_FALSE(again.OnOpenDocument(path));
  ASSERT_EQ(messages.asked.size(), 1u);
  EXPECT_TRUE(again.GetDiagrams().empty());
}

}  // namespace
