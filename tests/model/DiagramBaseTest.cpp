/*
 * Checks the record that CDiagramBase reads and writes at the head of a diagram, byte by byte, and
 * two values derived from a diagram: the extent of its info block and the icon of a class diagram.
 * Store serializes a diagram into a fresh archive and Fill gives it known values, so a test can
 * compare the bytes, cut them or load them into a second diagram. The fields carry no tags, so
 * their order in the bytes is the format itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/DiagramBase.h"
#include "model/DiagramClasses.h"
#include "support/Fakes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The base record alone, as every diagram kind writes it first.
class PlainDiagram : public CDiagramBase {
 public:
  int GetKind() const override { return kDiagramUseCase; }
  int GetIcon() const override { return 157; }
};

Bytes Store(PlainDiagram& d) {
  Archive ar;
  d.Serialize(ar);
  return ar.GetBytes();
}

// The values differ from those of a new diagram, for example 3 and 7 pages instead of 5 and 5, so
// a field that is skipped or swapped shows up in the bytes.
void Fill(PlainDiagram& d) {
  d.SetDescription("Beschreibung\r\nzweite Zeile");
  d.SetCreated("3.4.2001");
  d.SetLastChange("5.6.2002");
  d.SetAnalysis(kModelAnalysis);
  d.SetGeneral(1);
  d.SetName("Übersicht");
  d.SetAuthors("Jörg");
  d.SetVersion("1.2");
  d.SetShowInfo(0);
  d.GetInfoRect() = Rect(100, -200, 3000, -1500);
  d.SetHeightInPages(3);
  d.SetWidthInPages(7);
}

TEST(DiagramBaseRecord, NewDiagram) {
  PlainDiagram d;
  EXPECT_EQ(Hex(Store(d)),
            "00 00 00 "                                          // description, created, last change
            "00 00 00 00 00 00 00 00 "                           // design, not general
            "00 00 00 "                                          // name, authors, version text
            "01 00 00 00 "                                       // info shown
            "88 13 00 00 44 FD FF FF 00 00 00 00 00 00 00 00 "  // info rectangle 5000, -700, 0, 0
            "05 00 00 00 05 00 00 00");                          // height and width in pages
  Point extent{-1, -1};
  d.GetInfoExtent(extent);
  EXPECT_EQ(extent, Point(0, 0));
  EXPECT_EQ(d.GetParent(), nullptr);
}

TEST(DiagramBaseRecord, FieldsInTheirOrderAndBack) {
  PlainDiagram d;
  Fill(d);
  const Bytes b = Store(d);
  // A text is one length byte and then one byte per character: "Übersicht" is stored as 09 and
  // starts with DC for the Ü. Numbers take four bytes, lowest first, so -200 becomes 38 FF FF FF.
  EXPECT_EQ(Hex(b),
            "1A 42 65 73 63 68 72 65 69 62 75 6E 67 0D 0A 7A 77 65 69 74 65 20 5A 65 69 6C 65 "
            "08 33 2E 34 2E 32 30 30 31 "
            "08 35 2E 36 2E 32 30 30 32 "
            "01 00 00 00 01 00 00 00 "
            "09 DC 62 65 72 73 69 63 68 74 "
            "04 4A F6 72 67 "
            "03 31 2E 32 "
            "00 00 00 00 "
            "64 00 00 00 38 FF FF FF B8 0B 00 00 24 FA FF FF "
            "03 00 00 00 07 00 00 00");

  PlainDiagram back;
  Archive ar(b);
  back.Serialize(ar);
  EXPECT_EQ(ar.Remaining(), 0u);
  EXPECT_EQ(back.GetDescription(), "Beschreibung\r\nzweite Zeile");
  EXPECT_EQ(back.GetName(), "Übersicht");
  EXPECT_EQ(back.GetAuthors(), "Jörg");
  EXPECT_EQ(back.GetVersion(), "1.2");
  EXPECT_EQ(back.IsAnalysis(), 1);
  EXPECT_EQ(back.IsGeneral(), 1);
  EXPECT_EQ(back.GetShowInfo(), 0);
  EXPECT_EQ(back.GetInfoRect(), Rect(100, -200, 3000, -1500));
  EXPECT_EQ(Store(back), b);

  Point extent;
  back.GetInfoExtent(extent);
  EXPECT_EQ(extent, Point(3000, 1500));
}

TEST(DiagramBaseRecord, OlderFileHasNoVersionText) {
  PlainDiagram d;
  Fill(d);
  Bytes b = Store(d);
  // Take the version text ("03 31 2E 32", right after the authors) out.
  const Bytes version{0x03, 0x31, 0x2E, 0x32};
  auto at = std::search(b.begin(), b.end(), version.begin(), version.end());
  ASSERT_NE(at, b.end());
  b.erase(at, at + 4);

  PlainDiagram old;
  // The old text shows that reading an older record clears the version rather than leaving it
  // alone.
  old.SetVersion("stale");
  Archive ar(b);
  // Must be set before Serialize, which decides by it whether to expect the version text;
  // otherwise the next bytes, those of the info flag, would be taken for a text.
  ar.SetFileVersion(1, 0);
  old.Serialize(ar);
  EXPECT_EQ(ar.Remaining(), 0u);
  EXPECT_EQ(old.GetVersion(), "");
  EXPECT_EQ(old.GetAuthors(), "Jörg");
  EXPECT_EQ(old.GetShowInfo(), 0);
  EXPECT_EQ(old.GetInfoRect(), Rect(100, -200, 3000, -1500));
  EXPECT_EQ(old.GetHeightInPages(), 3);
  EXPECT_EQ(old.GetWidthInPages(), 7);
}

TEST(DiagramBaseRecord, EveryCutEndsInAnArchiveError) {
  PlainDiagram d;
  Fill(d);
  const Bytes full = Store(d);
  for (std::size_t cut = 0; cut < full.size(); ++cut) {
    PlainDiagram read;
    Archive ar(Bytes(full.begin(), full.begin() + std::ptrdiff_t(cut)));
    EXPECT_THROW(read.Serialize(ar), ArchiveException) << cut;
  }
}

// The check mark has no place in the one-byte encoding of the record, so the write must fail
// instead of storing a substitute.
TEST(DiagramBaseRecord, UnencodableNameIsRefused) {
  PlainDiagram d;
  d.SetName("Diagramm \xE2\x9C\x93");  // a check mark
  Archive ar;
  try {
    d.Serialize(ar);
    FAIL() << "stored";
  } catch (const ArchiveException& e) {
    EXPECT_EQ(e.GetCause(), ArchiveException::Cause::Unencodable);
  }
}

// x is the right edge, but at least 0; y is the depth of the bottom edge below 0, or 0 when the
// rectangle is empty.
TEST(DiagramBase, InfoExtent) {
  struct Case {
    Rect info;
    Point extent;
  } cases[] = {
      {{5000, -700, 0, 0}, {0, 0}},          // never drawn
      {{100, -100, 2500, -900}, {2500, 900}},
      {{-300, -100, -50, -900}, {0, 900}},   // left of the area: no width
      {{100, -100, 100, -900}, {100, 0}},    // no width: empty, but x is the right edge
      {{100, -100, 2000, -100}, {2000, 0}},  // no height: empty
  };
  for (const auto& c : cases) {
    PlainDiagram d;
    d.GetInfoRect() = c.info;
    Point p;
    d.GetInfoExtent(p);
    EXPECT_EQ(p, c.extent) << c.info.left << "," << c.info.top << "," << c.info.right << "," << c.info.bottom;
  }
}

// The analysis flag changes the icon only for a general diagram, 150 against 158; the others show
// 114 either way.
TEST(DiagramBase, ClassDiagramIcons) {
  struct Case {
    int analysis, general, icon;
  } cases[] = {{1, 1, 150}, {0, 1, 158}, {1, 0, 114}, {0, 0, 114}};
  for (const auto& c : cases) {
    CDiagramClasses d;
    d.SetAnalysis(c.analysis);
    d.SetGeneral(c.general);
    EXPECT_EQ(d.GetIcon(), c.icon) << c.analysis << c.general;
  }
}

}  // namespace
