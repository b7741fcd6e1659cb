// The class diagram: its record with the signed end indices, element
// removal, the free-position search and the part-model body.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ClassViewFake.h"
#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/ElementInfoBox.h"
#include "platform/core/Archive.h"
#include "platform/core/RecordingDC.h"
#include "support/Fakes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Goes through uint32_t so that shifting a negative number stays well defined; the lowest byte
// comes first, so 2 gives 02 00 00 00 and -1 gives FF FF FF FF.
void Int(Bytes& b, std::int32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t((std::uint32_t(v) >> (8 * i)) & 0xFF));
}
void Str(Bytes& b, const std::string& s) {
  b.push_back(std::uint8_t(s.size()));
  b.insert(b.end(), s.begin(), s.end());
}
void Append(Bytes& b, const Bytes& more) {
  for (std::uint8_t byte : more) b.push_back(byte);
}
void Patch(Bytes& b, std::size_t at, std::int32_t v) {
  for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t((std::uint32_t(v) >> (8 * i)) & 0xFF);
}

// The y axis points up, so the bottom edge is top - 800. The diagram's list takes the pointer; a
// test deletes the class itself only after RemoveElement has taken it out.
CClass* AddClass(CDiagramClasses& d, const std::string& name, int left = 0, int top = 0) {
  auto* c = new CClass;
  c->SetName(name);
  c->SetRect(left, top, left + 1000, top - 800);
  d.GetClasses().push_back(c);
  return c;
}

// Sets both ends, then enters the connection in the list of each end. A self-connection is
// attached once, and an end may itself be a connection. The order of the calls fixes the
// connection's number in the record and its place in the ends' lists.
CConnection* Connect(CDiagramClasses& d, int kind, CElementBase* end1, CElementBase* end2,
                     const std::string& name = "") {
  auto* c = new CConnection;
  c->SetKind(kind);
  c->SetName(name);
  c->SetEnd1(end1);
  c->SetEnd2(end2);
  end1->AttachConnection(c);
  if (end2 != end1) end2->AttachConnection(c);
  d.GetConnections().push_back(c);
  return c;
}

template <class T>
Bytes Store(T& object, ArchiveContext* context = nullptr) {
  Archive ar(context);
  object.Serialize(ar);
  return ar.GetBytes();
}

Bytes StorePart(CDiagramClasses& d, ArchiveContext* context = nullptr) {
  Archive ar(context);
  d.SerializePartModel(ar);
  return ar.GetBytes();
}

// Adds to what the diagram already holds, unlike Serialize, and expects the body to be used up to
// its last byte.
void LoadPart(CDiagramClasses& d, const Bytes& bytes, ArchiveContext* context = nullptr) {
  Archive ar(bytes, context);
  d.SerializePartModel(ar);
  EXPECT_EQ(ar.Remaining(), 0u);
}

std::vector<std::string> ClassNames(const CDiagramClasses& d) {
  std::vector<std::string> names;
  for (const CClass* c : d.GetClasses()) names.push_back(c->GetName());
  return names;
}

const char kRenamedWarning[] =
    "Eine oder mehrere Klassen wurden in\n\"<Klassenname>_Import\"\numbenannt, um die Eindeutigkeit des\n"
    "Namens zu gewährleisten.";

// ---------------------------------------------------------------- record

// Two classes, an association between them and a link-class connection from
// the second class to the association, plus a note, stereotypes and the flag.
class DiagramRecord : public ::testing::Test {
 protected:
  // Builds a diagram with both forms of end: besitzt joins classes 1 and 2, vertrag joins class 2
  // to connection 1. The bytes are taken after the last change, since the offsets below describe
  // exactly this state.
  void SetUp() override {
    diagram.SetName("Bank");
    diagram.SetAnalysis(1);
    kunde = AddClass(diagram, "Kunde", 1000, -1000);
    konto = AddClass(diagram, "Konto", 4000, -1000);
    besitzt = Connect(diagram, kConnectionAssociation, kunde, konto, "besitzt");
    besitzt->SetStartMultiplicity("1");
    besitzt->SetEndMultiplicity("0..*");
    vertrag = Connect(diagram, kConnectionLinkClass, konto, besitzt);
    auto* note = new CElementInfoBox;
    note->SetRect(300, -5000, 900, -5400);
    diagram.GetInfoBoxes().push_back(note);
    diagram.GetStereotypes() = {"entity", "control"};
    diagram.SetViewFlag(1);
    bytes = Store(diagram);

    // Offsets of the counts and end indices, from the parts' own records.
    const std::size_t classes = Store(*kunde).size() + Store(*konto).size();
    const std::size_t first = Store(*besitzt).size();
    const std::size_t second = Store(*vertrag).size();
    // Works back from the end of the record: the last 8 bytes are the ends of vertrag, before them
    // come its own record and the 8 bytes of besitzt's ends, then besitzt and the connection
    // count, then the two classes and the class count. A new field behind the class count would
    // shift these offsets.
    besitzEnds = bytes.size() - (second + 8) - 8;
    vertragEnds = bytes.size() - 8;
    connectionCount = besitzEnds - first - 4;
    classCount = connectionCount - classes - 4;
    Archive base;
    // The qualified call bypasses the override and writes the base record alone, so its length is
    // the offset of the info-box count that follows it.
    diagram.CDiagramBase::Serialize(base);
    infoBoxCount = base.GetBytes().size();
  }

  std::int32_t IntAt(std::size_t at) const {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(bytes[at + std::size_t(i)]) << (8 * i);
    return std::int32_t(v);
  }

  CDiagramClasses diagram;
  CClass* kunde = nullptr;
  CClass* konto = nullptr;
  CConnection* besitzt = nullptr;
  CConnection* vertrag = nullptr;
  Bytes bytes;
  std::size_t infoBoxCount = 0, classCount = 0, connectionCount = 0, besitzEnds = 0, vertragEnds = 0;
};

// Classes count from 1 upwards and connections from -1 downwards, which leaves 0 as an invalid
// index: Kunde is 1, Konto 2 and the association besitzt -1.
TEST_F(DiagramRecord, EndIndicesAreOneBasedAndNegativeForConnections) {
  EXPECT_EQ(IntAt(infoBoxCount), 1);
  EXPECT_EQ(IntAt(classCount), 2);
  EXPECT_EQ(IntAt(connectionCount), 2);
  EXPECT_EQ(IntAt(besitzEnds), 1);
  EXPECT_EQ(IntAt(besitzEnds + 4), 2);
  EXPECT_EQ(IntAt(vertragEnds), 2);
  EXPECT_EQ(IntAt(vertragEnds + 4), -1);
  // The view flag stands right before the class count.
  EXPECT_EQ(IntAt(classCount - 4), 1);
}

// The ends come back as pointers into the new diagram, and the elements' own lists are rebuilt in
// the order the connections are read, so Konto holds the association before the link.
TEST_F(DiagramRecord, ReadBackJoinsTheSameElementsAndWritesTheSameBytes) {
  Archive in(bytes);
  CDiagramClasses back;
  back.Serialize(in);
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(back.GetName(), "Bank");
  EXPECT_EQ(back.GetStereotypes(), (std::vector<std::string>{"entity", "control"}));
  EXPECT_EQ(back.GetViewFlag(), 1);
  ASSERT_EQ(back.GetInfoBoxes().size(), 1u);
  ASSERT_EQ(ClassNames(back), (std::vector<std::string>{"Kunde", "Konto"}));
  ASSERT_EQ(back.GetConnectionCount(), 2);
  CClass* k = back.GetClass(0);
  CClass* o = back.GetClass(1);
  CConnection* assoc = back.GetConnection(0);
  CConnection* link = back.GetConnection(1);
  EXPECT_EQ(assoc->GetEnd1(), k);
  EXPECT_EQ(assoc->GetEnd2(), o);
  EXPECT_EQ(assoc->GetEndMultiplicity(), "0..*");
  EXPECT_EQ(link->GetEnd1(), o);
  EXPECT_EQ(link->GetEnd2(), assoc);
  EXPECT_EQ(link->GetKind(), kConnectionLinkClass);
  EXPECT_EQ(k->GetConnections(), (std::vector<CConnectionBase*>{assoc}));
  EXPECT_EQ(o->GetConnections(), (std::vector<CConnectionBase*>{assoc, link}));
  EXPECT_EQ(assoc->GetConnections(), (std::vector<CConnectionBase*>{link}));
  for (const CClass* c : back.GetClasses()) EXPECT_TRUE(c->NeedsLayout());
  EXPECT_EQ(Hex(Store(back)), Hex(bytes));

  // Reading into a diagram that holds elements replaces them.
  Archive again(bytes);
  // Two classes instead of four show that the old contents are dropped, not added to.
  back.Serialize(again);
  EXPECT_EQ(back.GetClassCount(), 2);
  EXPECT_EQ(Hex(Store(back)), Hex(bytes));
}

TEST_F(DiagramRecord, SelfAssociationIsAttachedOnceAndReadBack) {
  CConnection* self = Connect(diagram, kConnectionAssociation, kunde, kunde, "kennt");
  EXPECT_EQ(kunde->GetConnectionCount(), 2);  // besitzt and kennt
  const Bytes withSelf = Store(diagram);
  EXPECT_EQ(Hex({withSelf.end() - 8, withSelf.end()}), "01 00 00 00 01 00 00 00");
  Archive in(withSelf);
  CDiagramClasses back;
  back.Serialize(in);
  ASSERT_EQ(back.GetConnectionCount(), 3);
  // The class has the third connection once in its list although both ends lead to it.
  EXPECT_EQ(back.GetClass(0)->GetConnections(),
            (std::vector<CConnectionBase*>{back.GetConnection(0), back.GetConnection(2)}));
  EXPECT_EQ(Hex(Store(back)), Hex(withSelf));
  EXPECT_EQ(self->GetEnd2(), kunde);
}

// Puts one wrong number at a time into a good record. An end may refer only to a class in the list
// or to a connection read before it, so -1 is refused for besitzt, which is connection 1 itself,
// and -2 for vertrag, which is connection 2. INT_MIN is a case of its own because negating it
// overflows an int. Wrong counts must be reported as BadFormat too, not as running out of data.
TEST_F(DiagramRecord, DamagedRecordsAreRefused) {
  struct Case {
    const char* what;
    std::size_t at;
    std::int32_t value;
  };
  const Case cases[] = {
      {"end index 0", besitzEnds, 0},
      {"class index past the list", besitzEnds + 4, 3},
      {"a connection's end on itself", besitzEnds + 4, -1},
      {"a connection not read yet", vertragEnds + 4, -2},
      {"connection index past the list", vertragEnds + 4, -3},
      {"most negative index", vertragEnds, INT_MIN},
      {"huge connection count", connectionCount, 0x7FFFFFFF},
      {"negative class count", classCount, -1},
      {"huge class count", classCount, 1000000},
      {"huge info-box count", infoBoxCount, 0x10000000},
  };
  for (const Case& c : cases) {
    Bytes damaged = bytes;
    Patch(damaged, c.at, c.value);
    Archive in(damaged);
    CDiagramClasses back;
    try {
      back.Serialize(in);
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const ArchiveException& e) {
      EXPECT_EQ(e.GetCause(), ArchiveException::Cause::BadFormat) << c.what;
    }
  }
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    Archive in(Bytes(bytes.begin(), bytes.begin() + long(n)));
    CDiagramClasses back;
    EXPECT_THROW(back.Serialize(in), ArchiveException) << "cut at " << n;
  }
}

// ---------------------------------------------------------------- removal

class DiagramRemoval : public ::testing::Test {
 protected:
  // After this A holds ab, B holds ab and bc, C holds linkOnAb and bc, and ab itself holds
  // linkOnAb.
  void SetUp() override {
    a = AddClass(diagram, "A");
    b = AddClass(diagram, "B");
    c = AddClass(diagram, "C");
    ab = Connect(diagram, kConnectionAssociation, a, b);
    linkOnAb = Connect(diagram, kConnectionLinkClass, c, ab);
    bc = Connect(diagram, kConnectionAssociation, b, c);
  }
  CDiagramClasses diagram;
  CClass *a, *b, *c;
  CConnection *ab, *linkOnAb, *bc;
};

// Removing A deletes ab, and with ab the link on it, which also has to leave C's list. A itself
// goes out of the diagram's list but is not deleted, so the test does that.
TEST_F(DiagramRemoval, ClassTakesItsConnectionsAndThoseOnThemAlong) {
  ASSERT_EQ(diagram.RemoveElement(a), 1);
  EXPECT_EQ(ClassNames(diagram), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(diagram.GetConnections(), (std::vector<CConnection*>{bc}));
  EXPECT_EQ(a->GetConnectionCount(), 0);
  EXPECT_EQ(b->GetConnections(), (std::vector<CConnectionBase*>{bc}));
  EXPECT_EQ(c->GetConnections(), (std::vector<CConnectionBase*>{bc}));
  delete a;
}

TEST_F(DiagramRemoval, ConnectionReachedTwiceIsDeletedOnce) {
  // A link-class connection from A to A's own association: it hangs on A
  // and on the association.  A self-association is attached to B twice.
  Connect(diagram, kConnectionLinkClass, a, ab);
  CConnection* self = Connect(diagram, kConnectionAssociation, b, b);
  b->AttachConnection(self);
  CConnection* onSelf = Connect(diagram, kConnectionLinkClass, c, self);
  // The extra link is reached through A and again through ab, so deleting it on both ways would
  // hit freed memory.
  ASSERT_EQ(diagram.RemoveElement(a), 1);
  EXPECT_EQ(diagram.GetConnections(), (std::vector<CConnection*>{bc, self, onSelf}));
  EXPECT_EQ(b->GetConnections(), (std::vector<CConnectionBase*>{bc, self, self}));
  delete a;
  ASSERT_EQ(diagram.RemoveElement(b), 1);
  EXPECT_TRUE(diagram.GetConnections().empty());
  EXPECT_EQ(c->GetConnectionCount(), 0);
  EXPECT_EQ(ClassNames(diagram), (std::vector<std::string>{"C"}));
  delete b;
}

// A removed connection loses the connections hanging on it, here linkOnAb, but stays in its ends'
// lists; deleting it is what takes it out of them.
TEST_F(DiagramRemoval, ConnectionLeavesItselfToTheCallerAndOthersAlone) {
  ASSERT_EQ(diagram.RemoveElement(ab), 1);
  EXPECT_EQ(diagram.GetConnections(), (std::vector<CConnection*>{bc}));
  EXPECT_EQ(c->GetConnections(), (std::vector<CConnectionBase*>{bc}));
  // Still joined to its ends until the caller deletes it.
  EXPECT_EQ(a->GetConnections(), (std::vector<CConnectionBase*>{ab}));
  delete ab;
  EXPECT_EQ(a->GetConnectionCount(), 0);
  EXPECT_EQ(b->GetConnections(), (std::vector<CConnectionBase*>{bc}));

  // Removing nothing counts as success with 1; an element the diagram does not hold gives 0 and
  // changes nothing.
  EXPECT_EQ(diagram.RemoveElement(nullptr), 1);
  CClass stranger;
  EXPECT_EQ(diagram.RemoveElement(&stranger), 0);
  EXPECT_EQ(diagram.GetClassCount(), 3);
}

// ---------------------------------------------------------------- free position

TEST(DiagramFreePosition, SkipsTakenCornersAndWraps) {
  const Rect bounds(0, 0, 10000, -8000);
  CDiagramClasses d;
  EXPECT_EQ(d.FindFreePosition(bounds), Point(200, -200));
  CClass* first = AddClass(d, "A", 200, -200);
  // When a class already has its corner at a place, the search moves 500 right and 100 down: from
  // 200, -200 to 700, -300.
  EXPECT_EQ(d.FindFreePosition(bounds), Point(700, -300));

  // Drawn at zoom 50 the class keeps its logical place, and so does the
  // search.
  TestProject project;
  ClassViewFake half(&project, 50);
  half.diagram = &d;
  RecordingDC dc;
  first->Draw(dc, half);
  // Half of 200: the zoomed rectangle now differs from the logical one, so a search over the wrong
  // one would offer 200, -200 again.
  ASSERT_EQ(first->GetDeviceRect().left, 100);
  EXPECT_EQ(d.FindFreePosition(bounds), Point(700, -300));

  // A narrow area: after two places the next row starts 600 lower.
  const Rect narrow(0, 0, 1500, -8000);
  AddClass(d, "B", 700, -300);
  // The next place to the right, 1200, no longer fits into 1500, so x returns to 200 and y goes
  // down from the last place tried: -300 - 600 = -900.
  EXPECT_EQ(d.FindFreePosition(narrow), Point(200, -900));
}

TEST(DiagramFreePosition, FullColumnFallsBackToTheStart) {
  // Only x = 200 fits; every place down to the bottom edge is taken.
  const Rect column(0, 0, 600, -1000);
  CDiagramClasses d;
  // Puts 50 classes at x = 200, from y = -200 down to -29600, which leaves no free place in the
  // column.
  for (int y = -200; y >= -30000; y -= 600) AddClass(d, "K", 200, y);
  EXPECT_EQ(d.FindFreePosition(column), Point(200, -200));
  // Moving the last class away frees its place, and the search finds it: 50 classes give -200 -
  // 600 * 49 = -29600.
  d.GetClasses().back()->SetRect(5000, 5000, 6000, 4000);
  EXPECT_EQ(d.FindFreePosition(column).y, -200 - 600 * (d.GetClassCount() - 1));
}

TEST(DiagramExtent, InfoBlockAndClassesInLogicalUnitsWhateverTheZoom) {
  CDiagramClasses d;
  d.GetInfoRect() = Rect(5000, -700, 9000, -2000);
  CClass* c = AddClass(d, "A", 0, 0);
  c->SetRect(100, -3000, 12000, -4000);
  // The extent is the right edge and the depth below 0, so 12000 and -4000 give 12000 by 4000;
  // here the class reaches further than the info block.
  EXPECT_EQ(d.GetExtent(), Size(12000, 4000));
  // Drawn at 200 % the class's zoomed rectangle doubles; the extent does not.
  c->SetDeviceRect(200, -6000, 24000, -8000);
  EXPECT_EQ(d.GetExtent(), Size(12000, 4000));
  c->SetRect(100, -100, 200, -200);
  EXPECT_EQ(d.GetExtent(), Size(9000, 2000));
}

TEST(DiagramCounts, SelectedClassesAndExactNames) {
  CDiagramClasses d;
  AddClass(d, "Kunde")->SetSelected(1);
  AddClass(d, "kunde");
  CClass* second = AddClass(d, "Kunde");
  second->SetSelected(1);
  EXPECT_EQ(d.CountSelectedClasses(), 2);
  EXPECT_EQ(d.FindClass("Kunde"), d.GetClass(0));
  EXPECT_EQ(d.FindClass("kunde"), d.GetClass(1));
  EXPECT_EQ(d.FindClass("KUNDE"), nullptr);
}

// ---------------------------------------------------------------- part models

class PartModel : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeClassDiagram(analysis, 1);
    MakeClassDiagram(design, 0);
    project.generalAnalysis = &analysis;
    project.generalDesign = &design;
    project.serializing = &analysis;
  }
  TestProject project;
  ScriptedMessages messages;
  CDiagramClasses analysis, design;
};

// The body is a class count, the class records, a connection count and, for each connection, its
// record followed by the names of its two end classes. Names, unlike the indices of the full
// record, still hold in a diagram with other classes. A connection goes in when both its ends are
// selected classes.
TEST_F(PartModel, OnlySelectedClassesAndTheConnectionsBetweenThemWithoutTwins) {
  CClass* kunde = AddClass(analysis, "Kunde");
  CClass* konto = AddClass(analysis, "Konto");
  CClass* bank = AddClass(analysis, "Bank");
  CConnection* hat = Connect(analysis, kConnectionAssociation, kunde, konto, "hat");
  Connect(analysis, kConnectionAssociation, bank, kunde, "betreut");
  Connect(analysis, kConnectionLinkClass, konto, hat);
  CClass* twin = AddClass(design, "Kunde");
  kunde->SetTwin(twin);
  CConnection* twinConnection = new CConnection;
  design.GetConnections().push_back(twinConnection);
  CConnection::LinkTwins(hat, twinConnection);
  kunde->SetSelected(1);
  konto->SetSelected(1);

  const Bytes part = StorePart(analysis, &project);
  EXPECT_EQ(kunde->GetTwin(), twin) << "the twin comes back after the write";
  EXPECT_EQ(twin->GetTwin(), kunde);
  EXPECT_EQ(hat->GetTwin(), twinConnection);

  // The expected records come from classes without twins and are stored without a context; equal
  // bytes show that the part carries no trace of the twins.
  CClass plainKunde;
  plainKunde.SetName("Kunde");
  plainKunde.SetRect(kunde->GetRect());
  CClass plainKonto;
  plainKonto.SetName("Konto");
  plainKonto.SetRect(konto->GetRect());
  CConnection plainHat;
  plainHat.CopyFrom(*hat);
  Bytes expected;
  Int(expected, 2);
  Append(expected, Store(plainKunde));
  Append(expected, Store(plainKonto));
  Int(expected, 1);  // only "hat": "betreut" reaches Bank, the link class a connection
  Append(expected, Store(plainHat));
  Str(expected, "Kunde");
  Str(expected, "Konto");
  EXPECT_EQ(Hex(part), Hex(expected));

  // One selected class connected to an unselected one: the class alone.
  konto->SetSelected(0);
  Bytes alone;
  Int(alone, 1);
  Append(alone, Store(plainKunde));
  Int(alone, 0);
  EXPECT_EQ(Hex(StorePart(analysis, &project)), Hex(alone));
  EXPECT_EQ(alone.size(), 4u + 60u + 4u);
}

// Kunde exists in the target, so the import becomes Kunde_Import, and later ones get
// Kunde_Import2, Kunde_Import3 and so on. The end names in the part still say Kunde, so loading
// must lead them to the renamed class and not to the one that was there before.
TEST_F(PartModel, ClashingNamesGetDecimalImportSuffixesAndConnectionsFollow) {
  CDiagramClasses source;
  CClass* kunde = AddClass(source, "Kunde");
  CClass* adresse = AddClass(source, "Adresse");
  Connect(source, kConnectionAssociation, kunde, adresse, "wohnt");
  Connect(source, kConnectionAssociation, kunde, kunde, "kennt");
  for (CClass* c : source.GetClasses()) c->SetSelected(1);
  const Bytes part = StorePart(source);

  CClass* existing = AddClass(analysis, "Kunde");
  LoadPart(analysis, part, &project);
  EXPECT_EQ(ClassNames(analysis), (std::vector<std::string>{"Kunde", "Kunde_Import", "Adresse"}));
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{kRenamedWarning});
  EXPECT_EQ(messages.asked[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(messages.asked[0].title, "Warnung");
  EXPECT_EQ(existing->GetConnectionCount(), 0);
  ASSERT_EQ(analysis.GetConnectionCount(), 2);
  EXPECT_EQ(analysis.GetConnection(0)->GetEnd1(), analysis.GetClass(1));
  EXPECT_EQ(analysis.GetConnection(0)->GetEnd2(), analysis.GetClass(2));
  EXPECT_EQ(analysis.GetConnection(1)->GetEnd1(), analysis.GetClass(1));
  EXPECT_EQ(analysis.GetConnection(1)->GetEnd2(), analysis.GetClass(1));
  EXPECT_EQ(analysis.GetClass(1)->GetConnectionCount(), 2) << "the self-association is attached once";

  LoadPart(analysis, part, &project);
  // Adresse clashes for the first time in this second load, which is why its numbers stay one
  // behind those of Kunde.
  EXPECT_EQ(analysis.GetClass(3)->GetName(), "Kunde_Import2");
  EXPECT_EQ(analysis.GetClass(4)->GetName(), "Adresse_Import");
  EXPECT_EQ(analysis.GetConnection(2)->GetEnd1(), analysis.GetClass(3));
  EXPECT_EQ(analysis.GetConnection(2)->GetEnd2(), analysis.GetClass(4));
  EXPECT_EQ(analysis.GetConnection(3)->GetEnd2(), analysis.GetClass(3));

  // Load n adds Kunde_Import with n and Adresse_Import with n - 1 at the end of the list. After
  // ten loads there are 21 classes, and the last four are Kunde_Import9, Adresse_Import8,
  // Kunde_Import10 and Adresse_Import9; the step from 9 to 10 shows that the number is written in
  // decimal.
  for (int n = 3; n <= 10; ++n) LoadPart(analysis, part, &project);
  EXPECT_EQ(analysis.GetClass(analysis.GetClassCount() - 4)->GetName(), "Kunde_Import9");
  EXPECT_EQ(analysis.GetClass(analysis.GetClassCount() - 2)->GetName(), "Kunde_Import10");
  EXPECT_EQ(analysis.GetClass(analysis.GetClassCount() - 1)->GetName(), "Adresse_Import9");
  EXPECT_EQ(messages.asked.size(), 10u);

  // Without a clash nothing is renamed and nobody is warned.
  CDiagramClasses empty;
  messages.asked.clear();
  LoadPart(empty, part, &project);
  EXPECT_EQ(ClassNames(empty), (std::vector<std::string>{"Kunde", "Adresse"}));
  EXPECT_TRUE(messages.asked.empty());
}

TEST_F(PartModel, ConnectionsToClassesOutsideThePartAreDropped) {
  CClass plain;
  plain.SetName("Kunde");
  CConnection c;
  c.SetKind(kConnectionAssociation);
  Bytes part;
  Int(part, 1);
  Append(part, Store(plain));
  Int(part, 3);
  // Bank is in the target diagram but not in the part, Nirgends is in neither, and Kunde joins the
  // class to itself.
  for (const char* other : {"Bank", "Nirgends", "Kunde"}) {
    Append(part, Store(c));
    Str(part, "Kunde");
    Str(part, other);
  }
  CClass* bank = AddClass(analysis, "Bank");
  LoadPart(analysis, part, &project);
  EXPECT_EQ(ClassNames(analysis), (std::vector<std::string>{"Bank", "Kunde"}));
  ASSERT_EQ(analysis.GetConnectionCount(), 1) << "only the self-connection joins classes of the part";
  EXPECT_EQ(analysis.GetConnection(0)->GetEnd2(), analysis.GetClass(1));
  EXPECT_EQ(bank->GetConnectionCount(), 0);
}

// Stored with the project as context, the record carries a twin index. Taking it over would pull
// the twin away from the original Kunde, so the import has to leave the new class without one.
TEST_F(PartModel, ImportedElementsNeverTakeTwins) {
  CClass* kunde = AddClass(analysis, "Kunde");
  CClass* twin = AddClass(design, "Kunde");
  kunde->SetTwin(twin);
  // A class record as the project file holds it, with its twin index 0.
  project.serializing = &analysis;
  Bytes part;
  Int(part, 1);
  Append(part, Store(*kunde, &project));
  Int(part, 0);
  LoadPart(analysis, part, &project);
  ASSERT_EQ(analysis.GetClassCount(), 2);
  EXPECT_EQ(analysis.GetClass(1)->GetTwin(), nullptr);
  EXPECT_EQ(twin->GetTwin(), kunde);
}

// Loading is all or nothing: wherever the body breaks off, no class is added and the connection
// counts of the diagram and of the existing class stay at 1.
TEST_F(PartModel, DamagedBodyLeavesTheDiagramAsItWas) {
  CDiagramClasses source;
  CClass* kunde = AddClass(source, "Kunde");
  CClass* konto = AddClass(source, "Konto");
  Connect(source, kConnectionAssociation, kunde, konto);
  for (CClass* c : source.GetClasses()) c->SetSelected(1);
  const Bytes part = StorePart(source);

  CClass* existing = AddClass(analysis, "Kunde");
  Connect(analysis, kConnectionAssociation, existing, existing);
  Bytes huge = part;
  Patch(huge, 0, 0x01000000);
  Bytes negative = part;
  Patch(negative, 0, -1);
  std::vector<Bytes> damaged = {huge, negative};
  for (std::size_t n = 0; n < part.size(); ++n) damaged.emplace_back(part.begin(), part.begin() + long(n));
  for (const Bytes& b : damaged) {
    Archive in(b, &project);
    EXPECT_THROW(analysis.SerializePartModel(in), ArchiveException) << b.size();
    ASSERT_EQ(ClassNames(analysis), std::vector<std::string>{"Kunde"}) << b.size();
    EXPECT_EQ(analysis.GetConnectionCount(), 1);
    EXPECT_EQ(existing->GetConnectionCount(), 1);
  }
  EXPECT_TRUE(messages.asked.empty()) << "no rename warning for an import that did not happen";
}

}  // namespace
