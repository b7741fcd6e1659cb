/*
 * Tests how a class is stored, linked to its twin in the other model, copied, measured and drawn.
 * The record tests write a class into an Archive and read the bytes into a new object. The twin
 * fixture stores two linked diagrams through a project that names both models and the one being
 * serialized, so that stored indices can become pointers again. The box fixture sets fonts with
 * known metrics and compares computed sizes with the calls kept by a recording context. A class
 * caches its layout, so a changed view takes effect only after InvalidateLayout.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ClassViewFake.h"
#include "model/Attribut.h"
#include "model/Class.h"
#include "model/Operation.h"
#include "platform/core/Archive.h"
#include "platform/core/RecordingDC.h"

namespace {

// The class takes over the raw pointer. The returned one serves to set further fields or links and
// is valid only as long as the class keeps the attribute.
CAttribut* NewAttribute(CClass& c, const std::string& name, const std::string& type = "int") {
  auto* a = new CAttribut;
  a->SetName(name);
  a->SetType(type);
  c.AddAttribute(a);
  return a;
}

COperation* NewOperation(CClass& c, const std::string& name, const std::string& returnType = "void") {
  auto* o = new COperation;
  o->SetName(name);
  o->SetType(returnType);
  c.AddOperation(o);
  return o;
}

// Without a project there is no other model in which to look up a twin, so tests of stored links
// have to pass one.
std::vector<std::uint8_t> Store(CClass& c, CProjectServices* project = nullptr) {
  Archive ar(project);
  c.Serialize(ar);
  return ar.GetBytes();
}

}  // namespace

TEST(ClassRecord, DefaultClassIsSixtyBytesAndReadsBack) {
  CClass c;
  c.SetName("Kunde");
  const auto bytes = Store(c);
  // The five groups have 8, 16, 16, 12 and 8 bytes, which makes 60. A longer name would add to the
  // first group only.
  EXPECT_EQ(Hex(bytes),
            "05 4B 75 6E 64 65 00 00 "                   // name, stereotype, description
            "00 00 00 00 00 00 00 00 03 00 00 00 01 00 00 00 "  // abstract, reserved, compartments, show stereotype
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "  // rectangle
            "02 00 00 00 03 00 00 00 FF FF FF FF "            // details, twin index
            "00 00 00 00 00 00 00 00");                       // no attributes, no operations
  EXPECT_EQ(bytes.size(), 60u);

  Archive in(bytes);
  CClass back;
  back.Serialize(in);
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(back.GetName(), "Kunde");
  EXPECT_EQ(back.GetCompartments(), 3);
  EXPECT_EQ(back.GetAttributeDetail(), 2);
  EXPECT_EQ(back.GetOperationDetail(), 3);
  EXPECT_EQ(back.GetTwin(), nullptr);
}

TEST(ClassRecord, FullClassRoundTripsAndDamageIsRefused) {
  CClass c;
  c.SetName("Konto");
  c.SetStereotype("entity");
  c.SetDescription("Ein Konto\r\nmit Zeilen");
  c.SetAbstract(1);
  c.SetCompartments(compartments::Operations);
  c.SetStereotypeShown(0);
  c.SetRect(100, -200, 900, -1200);
  c.SetAttributeDetail(1);
  c.SetOperationDetail(0);
  NewAttribute(c, "saldo", "double")->SetInitialValue("0.0");
  NewOperation(c, "buche")->AddParameter(new CParameter("betrag", "double"));
  const auto bytes = Store(c);

  Archive in(bytes);
  CClass back;
  back.Serialize(in);
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(Hex(Store(back)), Hex(bytes));
  EXPECT_EQ(back.GetRect(), Rect(100, -200, 900, -1200));
  ASSERT_EQ(back.GetAttributeCount(), 1);
  EXPECT_EQ(back.GetAttribute(0)->GetInitialValue(), "0.0");
  ASSERT_EQ(back.GetOperationCount(), 1);
  EXPECT_EQ(back.GetOperation(0)->GetParameter(0)->GetName(), "betrag");

  // The cuts fall into the last twin index, into the operation and, at 20, into the description.
  // partial is destroyed after the exception, so a half-read class must be in a state that its
  // destructor can handle.
  for (std::size_t cut : {bytes.size() - 1, bytes.size() - 30, std::size_t(20)}) {
    Archive truncated(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + long(cut)));
    CClass partial;
    EXPECT_THROW(partial.Serialize(truncated), ArchiveException) << cut;
  }
}

// An analysis class and its design twin, with members linked across
// positions, stored and loaded in both orders.
class ClassTwins : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeClassDiagram(analysis, 1);
    MakeClassDiagram(design, 0);
    // Positions differ on purpose: "Andere" pushes the linked class to index 1, against 0 in the
    // design model, and the attributes are linked crosswise, 0 with 1 and 1 with 0. Linking by
    // equal position would fail.
    analysis.GetClasses().push_back(new CClass);
    analysis.GetClasses()[0]->SetName("Andere");
    auto* ak = new CClass;
    ak->SetName("Kunde");
    analysis.GetClasses().push_back(ak);
    auto* dk = new CClass;
    dk->SetName("Kunde");
    design.GetClasses().push_back(dk);
    ak->SetTwin(dk);
    CAttribut* a0 = NewAttribute(*ak, "name");
    CAttribut* a1 = NewAttribute(*ak, "nummer");
    CAttribut* d0 = NewAttribute(*dk, "m_nummer");
    CAttribut* d1 = NewAttribute(*dk, "m_name");
    NewAttribute(*dk, "m_extra");
    a0->SetTwin(d1);
    a1->SetTwin(d0);
    NewOperation(*ak, "zahle")->SetTwin(NewOperation(*dk, "Zahle"));
    NewOperation(*dk, "Kunde", "");

    project.generalAnalysis = &analysis;
    project.generalDesign = &design;
    // Tells which of the two models is being written. It has to be set before each StoreDiagram,
    // which relies on it, whereas LoadDiagram sets it itself.
    project.serializing = &analysis;
    analysisBytes = StoreDiagram(analysis);
    project.serializing = &design;
    designBytes = StoreDiagram(design);
  }

  std::vector<std::uint8_t> StoreDiagram(CDiagramClasses& d) {
    Archive ar(&project);
    // No count is stored, so LoadDiagram has to be told how many classes the bytes hold.
    for (CClass* c : d.GetClasses()) c->Serialize(ar);
    return ar.GetBytes();
  }

  void LoadDiagram(CDiagramClasses& d, const std::vector<std::uint8_t>& bytes, int count) {
    project.serializing = &d;
    Archive ar(bytes, &project);
    for (int i = 0; i < count; ++i) {
      // The class joins the diagram only after it has been read in full; until then the unique_ptr
      // frees it if reading throws.
      auto c = std::make_unique<CClass>();
      c->Serialize(ar);
      d.GetClasses().push_back(c.release());
    }
    EXPECT_EQ(ar.Remaining(), 0u);
  }

  void ExpectLinked(CDiagramClasses& a, CDiagramClasses& d) {
    CClass* ak = a.GetClass(1);
    CClass* dk = d.GetClass(0);
    EXPECT_EQ(a.GetClass(0)->GetTwin(), nullptr);
    ASSERT_EQ(ak->GetTwin(), dk);
    ASSERT_EQ(dk->GetTwin(), ak);
    EXPECT_EQ(ak->GetAttribute(0)->GetTwin(), dk->GetAttribute(1));
    EXPECT_EQ(dk->GetAttribute(1)->GetTwin(), ak->GetAttribute(0));
    EXPECT_EQ(ak->GetAttribute(1)->GetTwin(), dk->GetAttribute(0));
    EXPECT_EQ(dk->GetAttribute(0)->GetTwin(), ak->GetAttribute(1));
    EXPECT_EQ(dk->GetAttribute(2)->GetTwin(), nullptr);
    EXPECT_EQ(ak->GetOperation(0)->GetTwin(), dk->GetOperation(0));
    EXPECT_EQ(dk->GetOperation(0)->GetTwin(), ak->GetOperation(0));
    EXPECT_EQ(dk->GetOperation(1)->GetTwin(), nullptr);
  }

  TestProject project;
  CDiagramClasses analysis, design;
  std::vector<std::uint8_t> analysisBytes, designBytes;
};

TEST_F(ClassTwins, LinkBothWaysWhicheverModelIsReadFirst) {
  for (bool analysisFirst : {true, false}) {
    SCOPED_TRACE(analysisFirst ? "analysis first" : "design first");
    CDiagramClasses a, d;
    MakeClassDiagram(a, 1);
    MakeClassDiagram(d, 0);
    // The project has to name the diagrams being filled, because twins are looked up there and
    // must not be found in the fixture's own diagrams.
    project.generalAnalysis = &a;
    project.generalDesign = &d;
    if (analysisFirst) {
      LoadDiagram(a, analysisBytes, 2);
      EXPECT_EQ(a.GetClass(1)->GetTwin(), nullptr);  // the design model is not there yet
      // Reading the second model makes the links for both sides. The first one found no partner
      // for its indices, and its classes are not read again.
      LoadDiagram(d, designBytes, 1);
    } else {
      LoadDiagram(d, designBytes, 1);
      EXPECT_EQ(d.GetClass(0)->GetTwin(), nullptr);
      LoadDiagram(a, analysisBytes, 2);
    }
    ExpectLinked(a, d);
    // Stored again, the twin indices are the same.
    project.serializing = &a;
    EXPECT_EQ(Hex(StoreDiagram(a)), Hex(analysisBytes));
    project.serializing = &d;
    EXPECT_EQ(Hex(StoreDiagram(d)), Hex(designBytes));
  }
  // a and d are gone after the loop, and the project must not go on pointing to them.
  project.generalAnalysis = &analysis;
  project.generalDesign = &design;
}

TEST_F(ClassTwins, WithoutTheOtherModelIndicesAreNotLinked) {
  CClass lonely;
  NewAttribute(lonely, "a");
  NewOperation(lonely, "f");
  project.serializing = &analysis;
  const auto bytes = Store(lonely, &project);
  // The operation of a class without twin is written with twin index 0.
  EXPECT_EQ(Hex({bytes.end() - 4, bytes.end()}), "00 00 00 00");

  // The bytes hold a twin index for the second class, but with no design model there is nothing to
  // resolve it against. It has to be dropped, not followed.
  project.generalDesign = nullptr;
  project.serializing = &analysis;
  Archive in(analysisBytes, &project);
  CClass first, second;
  first.Serialize(in);
  second.Serialize(in);
  EXPECT_EQ(second.GetTwin(), nullptr);
  EXPECT_EQ(second.GetAttribute(0)->GetTwin(), nullptr);
  project.generalDesign = &design;
}

TEST_F(ClassTwins, DeletingAClassUnlinksItsTwinAndTheTwinsMembers) {
  CClass* ak = analysis.GetClass(1);
  CClass* dk = design.GetClass(0);
  // Taken out of the list first: clear() on raw pointers frees nothing, and the diagram would
  // otherwise keep a pointer to the deleted class.
  design.GetClasses().clear();
  delete dk;
  EXPECT_EQ(ak->GetTwin(), nullptr);
  for (CAttribut* a : ak->GetAttributes()) EXPECT_EQ(a->GetTwin(), nullptr);
  for (COperation* o : ak->GetOperations()) EXPECT_EQ(o->GetTwin(), nullptr);
}

TEST(ClassTwin, SettingATwinUnlinksPreviousPartners) {
  CClass a, b, c;
  a.SetTwin(&b);
  // b can have one partner only, so linking c to it must clear a's pointer as well, though a takes
  // no part in the call.
  c.SetTwin(&b);
  EXPECT_EQ(a.GetTwin(), nullptr);
  EXPECT_EQ(b.GetTwin(), &c);
  b.SetTwin(nullptr);
  EXPECT_EQ(c.GetTwin(), nullptr);
}

TEST(ClassCopy, RenamesOnlyTheConstructorAndCopiesNoTwins) {
  CClass twin;
  CClass source;
  source.SetName("Kunde");
  source.SetDescription("d");
  source.SetAbstract(1);
  source.SetStereotype("entity");
  source.SetCompartments(compartments::None);
  source.SetTwin(&twin);
  NewOperation(source, "Kunde", "");
  // An empty return type alone does not make an operation the constructor: this one has to keep
  // its own name in the copy.
  NewOperation(source, "reset", "");  // return type cleared by the user
  NewOperation(source, "get", "int")->AddParameter(new CParameter("i", "int"));
  NewAttribute(source, "a")->SetTwin(NewAttribute(twin, "a"));

  CClass copy;
  copy.CopyFrom(source);
  EXPECT_EQ(copy.GetName(), "Kunde");
  EXPECT_EQ(copy.GetDescription(), "d");
  EXPECT_EQ(copy.IsAbstract(), 1);
  // Stereotype and compartments are not taken over: the copy has no stereotype and shows both
  // compartments, although the source had "entity" and None.
  EXPECT_EQ(copy.GetStereotype(), "");
  EXPECT_EQ(copy.GetCompartments(), compartments::Both);
  EXPECT_EQ(copy.GetTwin(), nullptr);
  ASSERT_EQ(copy.GetOperationCount(), 3);
  EXPECT_EQ(copy.GetOperation(0)->GetName(), "Kunde");
  EXPECT_EQ(copy.GetOperation(1)->GetName(), "reset");
  EXPECT_EQ(copy.GetOperation(2)->GetParameterCount(), 1);
  ASSERT_EQ(copy.GetAttributeCount(), 1);
  EXPECT_EQ(copy.GetAttribute(0)->GetTwin(), nullptr);
  // The source's links must survive. Copying the twin pointer through SetTwin would have taken the
  // partner away from the original.
  EXPECT_EQ(twin.GetAttribute(0)->GetTwin(), source.GetAttribute(0));
  EXPECT_EQ(copy.FindOperation("reset"), copy.GetOperation(1));
  EXPECT_EQ(copy.FindAttribute("b"), nullptr);
}

// Layout with the recording context's metrics: a font of size p points is
// 20p high and 10p wide per character at zoom 100.
class ClassBox : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeClassDiagram(designDiagram, 0);
    MakeClassDiagram(analysisDiagram, 1);
    COptions& o = project.options;
    // The kinds of text differ in size and colour, so a wrong choice of font shows up in a height,
    // a width or a colour.
    o.SetFont(kTextAbstractClasses, "Arial", 14, 0, 1, 0, RGB(1, 0, 0));
    o.SetFont(kTextNormalClasses, "Arial", 12, 1, 0, 0, RGB(2, 0, 0));  // 240 high, 120 wide
    o.SetFont(kTextClassMembers, "Arial", 10, 0, 0, 0, RGB(3, 0, 0));   // 200 high, 100 wide
    o.SetFont(kTextStereotypes, "Arial", 8, 0, 0, 0, RGB(4, 0, 0));     // 160 high, 80 wide
    view.diagram = &designDiagram;

    box.SetName("Kunde");
    box.SetStereotype("entity");
    // Empty on purpose: Layout grows the box from its top left corner, so the expected edges are
    // 1000 or -1000 plus or minus the measured size.
    box.SetRect(1000, -1000, 1000, -1000);
    auto* line = new CAttribut;
    line->SetName("key");
    line->SetStereotypeLine(1);
    box.AddAttribute(line);
    NewAttribute(box, "id");  // "id : int" at detail 2
    NewAttribute(box, "geheim")->SetShown(0);
    NewOperation(box, "run");  // "run() : void" at detail 3
  }

  TestProject project;
  CDiagramClasses designDiagram, analysisDiagram;
  ClassViewFake view{&project};
  CClass box;
};

TEST_F(ClassBox, CompartmentHeightsFollowClassAndViewModes) {
  // In mode 0 the class decides on its compartments and on stereotype lines among the members. The
  // other modes override both: 1 shows no compartment, 2 the attributes, 3 the operations, 4 both,
  // and the view's flag decides on those lines. The stereotype in the header follows the class's
  // flag in each row. Attributes take 210 + 250 = 460 with the stereotype line and 250 without it.
  struct Case {
    int classCompartments, mode;
    bool viewStereotypes;
    int classStereotype;
    int header, attributes, operations;
  } cases[] = {
      // header: name 240 + 2*25, stereotype 50 + 160; a member line 25 + 200 + 25,
      // a stereotype line 25 + 160 + 25, an empty compartment one line of "X".
      {3, 0, false, 1, 500, 460, 250}, {1, 0, false, 1, 500, 460, 0}, {2, 0, false, 1, 500, 0, 250},
      {0, 0, false, 1, 500, 0, 0},     {3, 1, false, 1, 500, 0, 0},   {0, 2, false, 1, 500, 250, 0},
      {0, 2, true, 1, 500, 460, 0},    {0, 3, false, 1, 500, 0, 250}, {0, 4, false, 1, 500, 250, 250},
      {3, 0, false, 0, 290, 250, 250}, {3, 0, true, 0, 290, 250, 250}, {3, 4, true, 0, 290, 460, 250},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "compartments " << c.classCompartments << " mode " << c.mode
                                    << " view stereotypes " << c.viewStereotypes << " class stereotype "
                                    << c.classStereotype);
    box.SetCompartments(c.classCompartments);
    box.SetStereotypeShown(c.classStereotype);
    // The view's settings lie outside the class, which cannot notice that they change; without
    // this call a row could be checked against the layout of the row before.
    box.InvalidateLayout();
    view.compartmentMode = c.mode;
    view.showStereotypes = c.viewStereotypes;
    RecordingDC dc;
    box.Layout(dc, view);
    EXPECT_EQ(box.GetHeaderHeight(), c.header);
    EXPECT_EQ(box.GetAttributesSize().cy, c.attributes);
    EXPECT_EQ(box.GetOperationsSize().cy, c.operations);
    const int height = c.header + c.attributes + c.operations;
    EXPECT_EQ(box.GetDeviceRect().bottom, -1000 - height);
    EXPECT_EQ(box.GetRect().bottom, -1000 - height);
  }
}

TEST_F(ClassBox, WidthIsTheWidestTextPlusItsMargin) {
  RecordingDC dc;
  box.Layout(dc, view);
  // "run() : void": 12 * 100 + 350 in a design diagram
  EXPECT_EQ(box.GetMeasuredWidth(), 1550);
  // The height is 500 + 460 + 250 = 1210, counted down from -1000.
  EXPECT_EQ(box.GetRect(), Rect(1000, -1000, 2550, -2210));

  // The margin is 150 narrower than in a design diagram, which needs that much as indent for the
  // visibility sign.
  view.diagram = &analysisDiagram;  // "run()": 500 + 200; "<<entity>>" 800 + 200
  box.InvalidateLayout();
  box.Layout(dc, view);
  EXPECT_EQ(box.GetMeasuredWidth(), 1000);

  // Without stereotype and members the name decides: 5 * 120 + 200.
  CClass plain;
  plain.SetName("Kunde");
  plain.Layout(dc, view);
  EXPECT_EQ(plain.GetMeasuredWidth(), 800);
  EXPECT_EQ(plain.GetHeaderHeight(), 290);
  EXPECT_EQ(plain.GetAttributesSize().cy, 250);
  EXPECT_EQ(plain.GetOperationsSize().cy, 250);
}

TEST_F(ClassBox, SetRectKeepsTheLayoutUntilInvalidated) {
  RecordingDC dc;
  box.Layout(dc, view);
  // Only the corner counts. The size of 1 by 1 stays until the next layout replaces it, which
  // gives 2000 + 1550 and -3000 - 1210; SetRect alone does not ask for that layout.
  box.SetRect(2000, -3000, 2001, -3001);
  EXPECT_FALSE(box.NeedsLayout());
  EXPECT_FALSE(box.IsMoved());
  box.InvalidateLayout();
  box.Layout(dc, view);
  EXPECT_EQ(box.GetRect(), Rect(2000, -3000, 3550, -4210));
}

TEST_F(ClassBox, EdgesHitAndOneUnitOutsideMisses) {
  RecordingDC dc;
  box.Layout(dc, view);
  const Rect r = box.GetRect();
  for (Point p : {Point(r.left, r.top), Point(r.right, r.bottom), Point(r.left, r.bottom), Point(r.right, r.top)})
    EXPECT_EQ(box.HitTest(p.x, p.y), &box) << p.x << "," << p.y;
  // y grows upwards, so top + 1 and bottom - 1 are the points outside.
  for (Point p : {Point(r.left - 1, r.top), Point(r.right + 1, r.bottom), Point(r.left, r.top + 1),
                  Point(r.right, r.bottom - 1)})
    EXPECT_EQ(box.HitTest(p.x, p.y), nullptr) << p.x << "," << p.y;
}

TEST_F(ClassBox, BelowZoomFiftyOnlyPrintingShowsMembers) {
  for (bool printing : {false, true}) {
    // The two values lie on either side of the limit. Below it the separators disappear together
    // with the members, while the frame and the header are still drawn.
    for (int zoom : {49, 50}) {
      SCOPED_TRACE(testing::Message() << "zoom " << zoom << " printing " << printing);
      ClassViewFake v(&project, zoom);
      v.diagram = &designDiagram;
      v.printing = printing;
      RecordingDC dc(printing);
      box.InvalidateLayout();
      box.Draw(dc, v);
      const auto texts = dc.Texts();
      const bool members = zoom >= 50 || printing;
      ASSERT_GE(texts.size(), 2u);
      EXPECT_EQ(texts[0], "<<entity>>");
      EXPECT_EQ(texts[1], "Kunde");
      if (members) {
        EXPECT_EQ(texts, (std::vector<std::string>{"<<entity>>", "Kunde", "<<key>>", "id : int", "+",
                                                   "run() : void", "+"}));
        EXPECT_EQ(dc.Lines().size(), 2u);
      } else {
        EXPECT_EQ(texts.size(), 2u);
        EXPECT_TRUE(dc.Lines().empty());
      }
      EXPECT_EQ(dc.OpsNamed("Rectangle").size(), 1u);
    }
  }
}

TEST_F(ClassBox, DrawsHeaderMembersAndSeparatorsInPlace) {
  box.GetAttribute(1)->SetVisibility(kVisibilityPrivate);
  box.GetAttribute(1)->SetClassScope(1);
  box.GetOperation(0)->SetAbstract(1);
  box.GetOperation(0)->SetVisibility(kVisibilityFriendly);
  box.SetAbstract(1);
  RecordingDC dc;
  // Draw lays the box out itself when that is due, so no call of Layout is needed before it.
  box.Draw(dc, view);

  const auto rects = dc.OpsNamed("Rectangle");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].args, (std::vector<int>{1000, -1000, 2550, -2210}));

  const auto drawn = dc.OpsNamed("DrawText");
  ASSERT_EQ(drawn.size(), 3u);
  // Stereotype 25 below the top, the name below it, both centred.
  EXPECT_EQ(drawn[0].text, "<<entity>>");
  // Counted down from -1000: 25 to the stereotype at -1025, then 160 + 25 to the name at -1210.
  // From the separator at -1500 it is another 25 to "<<key>>" at -1525.
  EXPECT_EQ(drawn[0].args[1], -1025);
  EXPECT_TRUE(drawn[0].flags & dt::Center);
  EXPECT_EQ(drawn[1].text, "Kunde");
  EXPECT_EQ(drawn[1].args[1], -1210);
  // Size and colour come from two settings here: 14 points give 14 * 20 = 280, and the minus sign
  // asks for character height.
  EXPECT_EQ(drawn[1].font.height, -280) << "abstract class font";
  EXPECT_EQ(drawn[1].textColor, RGB(2, 0, 0)) << "colour of normal classes";
  EXPECT_EQ(drawn[2].text, "<<key>>");
  EXPECT_EQ(drawn[2].args[1], -1525);

  // Separators below the header and below the attributes; the class-scope
  // attribute underlined below its text.
  const auto lines = dc.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], (std::vector<int>{1000, -1500, 2550, -1500}));
  EXPECT_EQ(lines[1], (std::vector<int>{1000, -1960, 2550, -1960}));
  // The underline spans the indent of 150 and eight characters of 100. It lies one text height
  // below the top of the text: -1735 - 200 = -1935.
  EXPECT_EQ(lines[2], (std::vector<int>{1100, -1935, 1100 + 150 + 800, -1935}));

  const auto outs = dc.OpsNamed("TextOut");
  ASSERT_EQ(outs.size(), 3u);  // "id : int", "-", "run() : void"; friendly has no symbol
  EXPECT_EQ(outs[0].text, "id : int");
  EXPECT_EQ(outs[0].args, (std::vector<int>{1250, -1735}));
  EXPECT_EQ(outs[1].text, "-");
  EXPECT_EQ(outs[1].args, (std::vector<int>{1100, -1735}));
  EXPECT_EQ(outs[2].text, "run() : void");
  EXPECT_EQ(outs[2].args, (std::vector<int>{1250, -1985}));
  EXPECT_EQ(outs[2].font.italic, 1);
  EXPECT_EQ(outs[2].textColor, RGB(3, 0, 0));
  EXPECT_EQ(outs[0].font.italic, 0);

  // The context gets its objects back.
  EXPECT_EQ(dc.GetFont(), LogFont());
  EXPECT_EQ(dc.GetPen(), LogPen());
  EXPECT_EQ(dc.GetBkMode(), bkmode::Opaque);
}

TEST_F(ClassBox, VisibilityIconsForPublicAndPrivateOnly) {
  project.options.SetVisibilityAsSymbol(1);
  box.GetAttribute(1)->SetVisibility(kVisibilityPrivate);
  // Protected has no icon, and its text sign must not appear either once symbols are chosen. Three
  // visible members with a visibility therefore give two icons.
  NewAttribute(box, "p")->SetVisibility(kVisibilityProtected);
  RecordingDC dc;
  box.Draw(dc, view);
  const auto icons = dc.OpsNamed("DrawImage");
  ASSERT_EQ(icons.size(), 2u);
  const Size size = view.GetVisibilityIconSize(visibilityicon::Private);
  EXPECT_EQ(icons[0].args, (std::vector<int>{visibilityicon::Private, 1020, -1735, 1020 + size.cx, -1735 + size.cy}));
  EXPECT_EQ(icons[1].args[0], visibilityicon::Public);  // the operation
  for (const auto& t : dc.Texts()) EXPECT_TRUE(t != "+" && t != "-" && t != "#") << t;

  // Analysis diagrams mark no visibility at all and do not indent.
  view.diagram = &analysisDiagram;
  box.InvalidateLayout();
  RecordingDC adc;
  box.Draw(adc, view);
  EXPECT_TRUE(adc.OpsNamed("DrawImage").empty());
  EXPECT_EQ(adc.OpsNamed("TextOut")[0].args[0], 1100);
}

TEST_F(ClassBox, ThreeDimensionalFrameUsesTheProjectPens) {
  project.do3D = 1;
  RecordingDC dc;
  box.Draw(dc, view);
  const auto rects = dc.OpsNamed("Rectangle");
  ASSERT_EQ(rects.size(), 3u);
  // The frame is drawn three times, first shifted by 15 up and to the left, then by 15 down and to
  // the right. The real one has to come last, to lie on top of the other two.
  EXPECT_EQ(rects[0].args, (std::vector<int>{985, -985, 2535, -2195}));
  EXPECT_EQ(rects[0].pen, project.pens[2]);
  EXPECT_EQ(rects[1].args, (std::vector<int>{1015, -1015, 2565, -2225}));
  EXPECT_EQ(rects[1].pen, project.pens[3]);
  EXPECT_EQ(rects[2].args, (std::vector<int>{1000, -1000, 2550, -2210}));
  EXPECT_EQ(rects[2].pen, project.pens[1]);
  EXPECT_EQ(rects[2].brush, project.brushes[1]);
  // Separators in the border pen, lengthened by its width.
  const auto lines = dc.Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0][2], 2550 + 1);
}

TEST_F(ClassBox, ZoomAndScrollShiftTheDrawingButNotTheKeptRectangle) {
  ClassViewFake v(&project, 200);
  v.diagram = &designDiagram;
  v.origin = Point(500, -400);
  RecordingDC dc;
  box.Draw(dc, v);
  // Kept without the scroll position: 1000 at zoom 200 is 2000, and only the drawing subtracts the
  // origin, 2000 - 500 and -2000 + 400. Code that uses this rectangle on screen has to do the
  // same.
  const Rect kept = box.GetDeviceRect();
  EXPECT_EQ(kept.left, 2000);
  EXPECT_EQ(kept.top, -2000);
  const auto rects = dc.OpsNamed("Rectangle");
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].args[0], kept.left - 500);
  EXPECT_EQ(rects[0].args[1], kept.top + 400);
  // The logical size does not depend on the zoom.
  EXPECT_EQ(box.GetRect(), Rect(1000, -1000, 2550, -2210));

  // With visible off nothing is drawn, and the device rectangle stays that of the last drawing.
  v.visible = false;
  RecordingDC hidden;
  box.Draw(hidden, v);
  EXPECT_TRUE(hidden.Ops().empty());
  EXPECT_EQ(box.GetDeviceRect(), kept);
}
