/*
 * Fixes the stored form of a connection byte by byte and checks that reading restores it. Expected
 * records are put together by hand with Record and Event, while Store runs the real Serialize; the
 * two are compared in hex, so a changed field order or width shows up at once. Later tests feed in
 * damaged bytes, which must throw, and follow the twin link, which is stored as a position in
 * another diagram's connection list. That lookup needs the project as the archive's context, with
 * its diagrams set before Serialize runs.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/ConnectionTestSupport.h"
#include "model/DiagramClasses.h"
#include "support/Fakes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The expected record, field by field.
struct Record {
  Bytes b;
  // Low byte first, so -200 becomes 38 FF FF FF. The cast to unsigned comes before the shift, so
  // that the bits of a negative number are moved without its sign playing a part.
  Record& Int(std::int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(std::uint32_t(v) >> (8 * i)));
    return *this;
  }
  Record& Str(const std::string& s) {  // short ASCII strings only
    b.push_back(std::uint8_t(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  Record& Word(std::uint16_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
    return *this;
  }
};

// Serialize both stores and loads: an archive made without bytes, as here, is written to, one made
// from bytes is read. Without a context there is no project to look a twin up in.
Bytes Store(CConnection& c, ArchiveContext* context = nullptr) {
  Archive ar(context);
  c.Serialize(ar);
  return ar.GetBytes();
}

// The sum is 9 + 40 + 4 + 4 + 14: name, kind and four texts, ten flags of 4 bytes, the point
// count, the twin, and the event with its 2-byte argument count, four empty strings and two
// numbers.
TEST(ConnectionRecord, EmptyAssociationIs71Bytes) {
  CConnection c;
  c.SetKind(kConnectionAssociation);
  const Bytes bytes = Store(c);
  EXPECT_EQ(bytes.size(), 71u);
  EXPECT_EQ(Hex(bytes),
            "00 00 00 00 00 00 00 00 00 "                                // name, kind 0, four texts
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "  // ten flags...
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
            "00 00 00 00 "                                               // no bend points
            "FF FF FF FF "                                               // no twin
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00");                // the event
}

struct KindCase {
  const char* name;
  std::function<void(CConnection&)> fill;
  Bytes expected;
};

// The event record of a transition's label, or of an empty one.
Record& Event(Record& r, const std::vector<std::string>& args = {}, const std::string& action = "",
              const std::string& condition = "", const std::string& name = "") {
  // The two zeros are the movable flag and the kind: a connection's own event is fixed and of kind
  // 0. The 16-bit count holds for fewer than 65535 arguments.
  r.Word(std::uint16_t(args.size()));
  for (const auto& a : args) r.Str(a);
  return r.Str(action).Int(0).Str(condition).Str("").Str(name).Int(0);
}

std::vector<KindCase> KindCases() {
  std::vector<KindCase> cases;
  {
    Record r;
    r.Str("").Int(0).Str("").Str("").Str("").Str("");
    for (int i = 0; i < 10; ++i) r.Int(0);
    // The 0 is the point count and the -1 the missing twin; both have to go in before the event,
    // which ends the record.
    Event(r.Int(0).Int(-1));
    cases.push_back({"Association", [](CConnection& c) { c.SetKind(0); }, r.b});
  }
  {
    Record r;
    r.Str("art").Int(1).Str("").Str("").Str("").Str("");
    r.Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(1).Int(0).Int(0);  // private
    Event(r.Int(0).Int(-1));
    cases.push_back({"Inheritance",
                     [](CConnection& c) {
                       c.SetKind(1);
                       c.SetName("art");
                       c.SetInheritanceAccess(1);
                     },
                     r.b});
  }
  {
    Record r;
    r.Str("hat").Int(2).Str("ganzes").Str("teil").Str("1").Str("0..*");
    r.Int(0).Int(1).Int(0).Int(1).Int(0).Int(0).Int(0).Int(0).Int(0).Int(1);  // reading to end, end diamond, ordered
    Event(r.Int(0).Int(-1));
    cases.push_back({"Composition",
                     [](CConnection& c) {
                       c.SetKind(2);
                       c.SetName("hat");
                       c.SetStartRole("ganzes");
                       c.SetEndRole("teil");
                       c.SetStartMultiplicity("1");
                       c.SetEndMultiplicity("0..*");
                       c.SetReadingToEnd(1);
                       c.SetEndDiamond(1);
                       c.SetEndOrdered(1);
                     },
                     r.b});
  }
  {
    Record r;
    r.Str("klick (x) [c] / a").Int(3).Str("").Str("").Str("").Str("");
    r.Int(0).Int(0).Int(0).Int(0).Int(0).Int(1).Int(0).Int(0).Int(0).Int(0);  // end arrow
    r.Int(3).Int(100).Int(-200).Int(300).Int(-200).Int(300).Int(-400);       // a custom route
    // No zero count here: the count of 3 and its x, y pairs already stand in that place, so just
    // the twin is left before the event.
    Event(r.Int(-1), {"x"}, "a", "c", "klick");
    cases.push_back({"Transition",
                     [](CConnection& c) {
                       c.SetKind(3);
                       c.SetName("klick (x) [c] / a");
                       c.SetEndArrow(1);
                       c.GetBendPoints() = {{100, -200}, {300, -200}, {300, -400}};
                       c.SetCustomRoute(1);
                       CElementEvent& e = c.GetEvent();
                       e.SetName("klick");
                       e.GetArguments() = {"x"};
                       e.SetCondition("c");
                       e.SetAction("a");
                     },
                     r.b});
  }
  {
    Record r;
    r.Str("").Int(4).Str("").Str("").Str("").Str("");
    for (int i = 0; i < 10; ++i) r.Int(0);
    // The count is 0 although two points are set below. Without the custom flag the points are not
    // stored.
    Event(r.Int(0).Int(-1));
    cases.push_back({"LinkClassWithoutCustomRouteStoresNoPoints",
                     [](CConnection& c) {
                       c.SetKind(4);
                       c.GetBendPoints() = {{1, 2}, {3, 4}};  // laid out, not placed by the user
                     },
                     r.b});
  }
  {
    Record r;
    r.Str("Subset").Int(5).Str("").Str("").Str("").Str("");
    // These five flags fill places 0, 2, 4, 6 and 8. Together with 1, 3 and 9 in the composition,
    // 5 in the transition and 7 in the inheritance, each of the ten places is set in some case.
    r.Int(1).Int(0).Int(1).Int(0).Int(1).Int(0).Int(1).Int(0).Int(1).Int(0);
    Event(r.Int(0).Int(-1));
    cases.push_back({"SubsetWithStartSideFlags",
                     [](CConnection& c) {
                       c.SetKind(5);
                       c.SetName("Subset");
                       c.SetReadingToStart(1);
                       c.SetStartDiamond(1);
                       c.SetStartArrow(1);
                       c.SetDerived(1);
                       c.SetStartOrdered(1);
                     },
                     r.b});
  }
  {
    Record r;
    r.Str("Or").Int(6).Str("").Str("").Str("").Str("");
    for (int i = 0; i < 10; ++i) r.Int(0);
    Event(r.Int(0).Int(-1));
    cases.push_back({"Or",
                     [](CConnection& c) {
                       c.SetKind(6);
                       c.SetName("Or");
                     },
                     r.b});
  }
  return cases;
}

TEST(ConnectionRecord, EachKindByteExactAndReadBackEqual) {
  for (const KindCase& k : KindCases()) {
    SCOPED_TRACE(k.name);
    CConnection c;
    k.fill(c);
    const Bytes bytes = Store(c);
    EXPECT_EQ(Hex(bytes), Hex(k.expected));

    CConnection back;
    Archive in(bytes);
    back.Serialize(in);
    EXPECT_EQ(in.Remaining(), 0u);
    // Storing what was read compares all stored fields at once, including those without a check of
    // their own below.
    EXPECT_EQ(Hex(Store(back)), Hex(bytes));
    EXPECT_EQ(back.GetKind(), c.GetKind());
    // The record has no field for the custom flag; reading derives it from the point count, so a
    // count above 0 means a custom route.
    EXPECT_EQ(back.HasCustomRoute(), c.HasCustomRoute());
    if (c.HasCustomRoute()) EXPECT_EQ(back.GetBendPoints(), c.GetBendPoints());
    else EXPECT_TRUE(back.GetBendPoints().empty());
    EXPECT_EQ(back.GetEvent().GetLabelText(), c.GetEvent().GetLabelText());
    EXPECT_TRUE(back.NeedsLayout());
  }
}

TEST(ConnectionRecord, ReadingWithoutPointsClearsTheCustomRoute) {
  CConnection plain;
  plain.SetKind(0);
  const Bytes bytes = Store(plain);
  CConnection c;
  c.SetCustomRoute(1);
  c.GetBendPoints() = {{1, 1}, {2, 2}};
  Archive in(bytes);
  c.Serialize(in);
  EXPECT_EQ(c.HasCustomRoute(), 0);
  EXPECT_TRUE(c.GetBendPoints().empty());
}

TEST(ConnectionRecord, DamagedRecordsAreRefused) {
  CConnection plain;
  plain.SetKind(0);
  Bytes bytes = Store(plain);
  // Cut short.
  for (std::size_t n : {0u, 5u, 70u}) {
    CConnection c;
    Archive in(Bytes(bytes.begin(), bytes.begin() + std::ptrdiff_t(n)));
    EXPECT_THROW(c.Serialize(in), ArchiveException) << n;
  }
  // A bend count far beyond what the file holds is refused before anything is made.
  Bytes huge = bytes;
  // Name, kind, four empty texts and ten flags come first, so the count starts at byte 49. This
  // holds because the texts are empty.
  const std::size_t countAt = 1 + 4 + 4 + 40;
  huge[countAt] = 0xFF;
  huge[countAt + 1] = 0xFF;
  huge[countAt + 2] = 0xFF;
  // The top byte comes last: FF FF FF 7F is 2147483647, the largest positive count. Changing this
  // byte to FF further down makes it -1.
  huge[countAt + 3] = 0x7F;
  CConnection c;
  Archive in(huge);
  EXPECT_THROW(c.Serialize(in), ArchiveException);
  // A negative one too.
  huge[countAt + 3] = 0xFF;
  Archive in2(huge);
  CConnection d;
  EXPECT_THROW(d.Serialize(in2), ArchiveException);
}

// An analysis diagram being stored or loaded, and the general design
// diagram that holds the twins.
class ConnectionTwinRecord : public testing::Test {
 protected:
  // The project tells Serialize which diagram is being processed and where the twins are to be
  // found. Three connections make 0 to 2 the valid positions.
  ConnectionTwinRecord() {
    analysis.SetAnalysis(1);
    design.SetAnalysis(0);
    design.SetGeneral(1);
    for (int i = 0; i < 3; ++i) design.GetConnections().push_back(new CConnection);
    project.serializing = &analysis;
    project.generalDesign = &design;
  }
  // Counted from the end: 71 bytes less the event and the twin itself, which gives 53. It fits a
  // record with empty texts, no points and an empty event, so the tests here set nothing but the
  // kind and the twin.
  static constexpr std::size_t kTwinAt = 71 - 14 - 4;

  TestProject project;
  CDiagramClasses analysis, design;
};

TEST_F(ConnectionTwinRecord, StoresTheTwinsPositionInTheOtherGeneralDiagram) {
  CConnection c;
  c.SetKind(0);
  CConnection::LinkTwins(&c, design.GetConnection(1));
  Bytes bytes = Store(c, &project);
  EXPECT_EQ(Hex(Bytes(bytes.begin() + kTwinAt, bytes.begin() + kTwinAt + 4)), "01 00 00 00");
  // Without a project, or with a twin that is not in the list: -1.
  bytes = Store(c);
  EXPECT_EQ(Hex(Bytes(bytes.begin() + kTwinAt, bytes.begin() + kTwinAt + 4)), "FF FF FF FF");
  CConnection stray;
  CConnection::LinkTwins(&c, &stray);
  bytes = Store(c, &project);
  EXPECT_EQ(Hex(Bytes(bytes.begin() + kTwinAt, bytes.begin() + kTwinAt + 4)), "FF FF FF FF");
}

TEST_F(ConnectionTwinRecord, ReadingLinksBothWays) {
  CConnection written;
  written.SetKind(0);
  CConnection::LinkTwins(&written, design.GetConnection(2));
  const Bytes bytes = Store(written, &project);
  // Both sides are unlinked before reading, so that a link found afterwards can come from nothing
  // but the stored position.
  CConnection::LinkTwins(&written, nullptr);
  design.GetConnection(2)->SetTwin(nullptr);

  CConnection read;
  Archive in(bytes, &project);
  read.Serialize(in);
  EXPECT_EQ(read.GetTwin(), design.GetConnection(2));
  EXPECT_EQ(design.GetConnection(2)->GetTwin(), &read);
}

TEST_F(ConnectionTwinRecord, TwinIndexIsIgnoredWithoutTheOtherDiagramOrOutsideIt) {
  CConnection written;
  written.SetKind(0);
  CConnection::LinkTwins(&written, design.GetConnection(2));
  const Bytes bytes = Store(written, &project);
  CConnection::LinkTwins(&written, nullptr);
  design.GetConnection(2)->SetTwin(nullptr);

  project.generalDesign = nullptr;  // the design diagrams are not read yet
  CConnection early;
  Archive in(bytes, &project);
  early.Serialize(in);
  EXPECT_EQ(early.GetTwin(), nullptr);

  project.generalDesign = &design;
  // Position 2 now lies behind the end of a list of two. The object is deleted before its pointer
  // leaves the list, as the pointer is needed for that.
  delete design.GetConnections().back();
  design.GetConnections().pop_back();  // index 2 is gone
  CConnection late;
  Archive in2(bytes, &project);
  late.Serialize(in2);
  EXPECT_EQ(late.GetTwin(), nullptr);
  // An ignored position is still read past, otherwise the event behind it would start at the wrong
  // byte.
  EXPECT_EQ(in2.Remaining(), 0u);
}

}  // namespace
