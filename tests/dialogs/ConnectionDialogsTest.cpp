// The association and inheritance dialogs, run headless through their
// requests: what they load, the rules between the diamond, reading and
// direction boxes, what OK and "Anwenden" write, and their previews (drawn
// into a recording context and rendered to PNGs).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>

#include "ControlReaders.h"
#include "dialogs/class/ClassDialogs.h"
#include "dialogs/class/ConnectionPreview.h"
#include "dialogs/DialogKit.h"
#include "dialogs/class/DlgEditAssociation.h"
#include "dialogs/class/DlgEditInheritance.h"
#include "model/Class.h"
#include "model/ClassDialogRequests.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "platform/core/RecordingDC.h"
#include "platform/qt/WidgetPng.h"
#include "support/Fakes.h"

namespace {

using namespace associationdialog;

// Drives both dialogs on one connection between two classes. The connection is a member of the
// fixture and is not put into the diagram's list: the dialogs get it through the request, together
// with the diagram. A test sets values on it, lets a step play the user, and reads the same
// connection back.
class ConnectionDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentProject(&project);
    SetDialogService(&registry);
    RegisterClassDialogs(registry);
    kunde = AddClass("Kundenverwaltung");
    konto = AddClass("Kontostand1");
    link.SetEnd1(kunde);
    link.SetEnd2(konto);
    link.SetKind(kConnectionAssociation);
  }
  // Runs before the members are destroyed. The connection lets go of the two classes, and the
  // global pointers are cleared while the project and the registry still exist.
  void TearDown() override {
    link.SetEnd1(nullptr);
    link.SetEnd2(nullptr);
    SetDialogService(nullptr);
    SetCurrentProject(nullptr);
  }
  CClass* AddClass(const std::string& name) {
    auto* c = new CClass;
    c->SetName(name);
    diagram.GetClasses().push_back(c);
    return c;
  }
  // Runs the association dialog on the link; the step plays the user.
  EditAssociationRequest RunAssociation(ModalScript::Step step) {
    script.Then(std::move(step));
    EditAssociationRequest request(&diagram, &link);
    code = RunModalDialog(request);
    return request;
  }

  TestProject project;
  DialogRegistry registry;
  CDiagramClasses diagram;
  CClass* kunde = nullptr;
  CClass* konto = nullptr;
  CConnection link;
  ScriptedMessages messages;
  ModalScript script;
  int code = 0;
};

TEST_F(ConnectionDialogs, AssociationShowsItsConnectionAndOffersTheMultiplicities) {
  link.SetName("führt");
  link.SetStartRole("Kunde");
  link.SetEndRole("Konto");
  link.SetStartMultiplicity("1");
  link.SetEndMultiplicity("0..*");
  // The start of the connection is the left side of the dialog and the end is the right side.
  // Values set for the end are therefore expected in the right-hand controls.
  link.SetReadingToEnd(1);
  link.SetEndOrdered(1);
  link.SetEndDiamond(1);
  std::vector<std::string> offered;
  std::string name, leftRole, rightRole, leftMult, rightMult, caption;
  // These start with the opposite of what is expected, so a step that did not run would fail the
  // checks.
  bool rightReading = false, rightOrdered = false, rightAggregation = false, rightComposition = true;
  RunAssociation([&](CDlgModal& m) {
    caption = m.windowTitle().toStdString();
    auto* combo = FindControlAs<QComboBox>(&m, kLeftMultiplicity);
    for (int i = 0; i < combo->count(); ++i) offered.push_back(combo->itemText(i).toStdString());
    EXPECT_EQ(FindControlAs<QComboBox>(&m, kRightMultiplicity)->count(), 5);
    name = ControlText(m, kName);
    leftRole = ControlText(m, kLeftRole);
    rightRole = ControlText(m, kRightRole);
    leftMult = ControlText(m, kLeftMultiplicity);
    rightMult = ControlText(m, kRightMultiplicity);
    rightReading = Checked(m, kRightReadingMark);
    rightOrdered = Checked(m, kRightOrdered);
    rightAggregation = Checked(m, kRightAggregation);
    rightComposition = Checked(m, kRightComposition);
    EXPECT_EQ(ControlText(m, kIdCancel), "Cancel");
    m.OnCancel();
  });
  EXPECT_EQ(caption, "Edit - Assoziation");
  EXPECT_EQ(offered, (std::vector<std::string>{"0..1", "1", "0..*", "*", "1..*"}));
  EXPECT_EQ(name, "führt");
  EXPECT_EQ(leftRole, "Kunde");
  EXPECT_EQ(rightRole, "Konto");
  EXPECT_EQ(leftMult, "1");
  EXPECT_EQ(rightMult, "0..*");
  EXPECT_TRUE(rightReading);
  EXPECT_TRUE(rightOrdered);
  EXPECT_TRUE(rightAggregation) << "an association's diamond is an aggregation";
  EXPECT_FALSE(rightComposition);

  // A composition shows its diamond in the composition box.
  link.SetKind(kConnectionComposition);
  RunAssociation([&](CDlgModal& m) {
    rightAggregation = Checked(m, kRightAggregation);
    rightComposition = Checked(m, kRightComposition);
    m.OnCancel();
  });
  EXPECT_FALSE(rightAggregation);
  EXPECT_TRUE(rightComposition);
}

// Each row checks one diamond box and follows it through the open dialog and the values written by
// OK.
TEST_F(ConnectionDialogs, ACompositionFixesItsSideAndExcludesTheOtherDiamonds) {
  struct Case {
    int box;
    int multiplicity, ordered;                  // of its own side
    std::vector<int> disabled;                  // the other diamond boxes
    int kind, startDiamond, endDiamond;         // after OK
    const char* startMult;
    const char* endMult;
  };
  // All rows start with "0..1" at the start and "*" at the end. A composition turns the
  // multiplicity of its own side into "1" and leaves the other: on the left "0..1" and "*" become
  // "1" and "*", on the right "0..1" and "1". An aggregation leaves both as they are and keeps the
  // kind of a plain association.
  const Case cases[] = {
      {kLeftComposition, kLeftMultiplicity, kLeftOrdered, {kLeftAggregation, kRightAggregation, kRightComposition},
       kConnectionComposition, 1, 0, "1", "*"},
      {kRightComposition, kRightMultiplicity, kRightOrdered, {kLeftAggregation, kRightAggregation, kLeftComposition},
       kConnectionComposition, 0, 1, "0..1", "1"},
      {kRightAggregation, kRightMultiplicity, kRightOrdered, {kLeftAggregation, kLeftComposition, kRightComposition},
       kConnectionAssociation, 0, 1, "0..1", "*"},
      {kLeftAggregation, kLeftMultiplicity, kLeftOrdered, {kRightAggregation, kLeftComposition, kRightComposition},
       kConnectionAssociation, 1, 0, "0..1", "*"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    // The OK of the previous round has written to the same connection, so its kind, diamonds and
    // multiplicities are set back first. Both sides start as ordered, which makes it visible when
    // a composition clears that mark.
    link.SetKind(kConnectionAssociation);
    link.SetStartDiamond(0);
    link.SetEndDiamond(0);
    link.SetStartMultiplicity("0..1");
    link.SetEndMultiplicity("*");
    link.SetStartOrdered(1);
    link.SetEndOrdered(1);
    const bool composition = c.box == kLeftComposition || c.box == kRightComposition;
    const auto request = RunAssociation([&](CDlgModal& m) {
      ASSERT_TRUE(SetChecked(m, c.box, true));
      // With one diamond chosen the other three boxes are disabled, so a second one cannot be
      // added on either side.
      for (int id : c.disabled) EXPECT_FALSE(Enabled(m, id)) << id;
      // The composition clears the ordered mark of its own side: where exactly one object stands,
      // there is nothing to order. An aggregation leaves the mark alone.
      EXPECT_EQ(Checked(m, c.ordered), !composition);
      if (composition) {
        EXPECT_EQ(ControlText(m, c.multiplicity), "1");
      }
      m.OnOK();
    });
    EXPECT_EQ(code, kIdOk);
    // The request reports the write separately from the exit code, which matters where the dialog
    // is applied and then cancelled.
    EXPECT_TRUE(request.applied);
    EXPECT_EQ(link.GetKind(), c.kind);
    EXPECT_EQ(link.HasStartDiamond(), c.startDiamond);
    EXPECT_EQ(link.HasEndDiamond(), c.endDiamond);
    EXPECT_EQ(link.GetStartMultiplicity(), c.startMult);
    EXPECT_EQ(link.GetEndMultiplicity(), c.endMult);
  }
  // Clearing the composition again frees the other boxes and keeps the "1".
  link.SetKind(kConnectionAssociation);
  // The last round left an aggregation on the start side, which would keep the composition box
  // from being available at the beginning.
  link.SetStartDiamond(0);
  link.SetEndDiamond(0);
  RunAssociation([&](CDlgModal& m) {
    // The connection comes out of the last round with "0..1" at its start, so the "1" found after
    // unchecking was put there by the composition and is not restored.
    SetChecked(m, kLeftComposition, true);
    SetChecked(m, kLeftComposition, false);
    for (int id : {kLeftAggregation, kRightAggregation, kLeftComposition, kRightComposition})
      EXPECT_TRUE(Enabled(m, id)) << id;
    EXPECT_EQ(ControlText(m, kLeftMultiplicity), "1");
    m.OnOK();
  });
  EXPECT_EQ(link.GetKind(), kConnectionAssociation);
  EXPECT_EQ(link.HasStartDiamond(), 0);
}

TEST_F(ConnectionDialogs, ReadingMarksExcludeEachOtherAndAnalysisHasNoDirections) {
  // The design round comes first and the analysis round second, on the same connection, so what
  // the first one writes has to be undone at the end of the loop.
  for (int analysis : {0, 1}) {
    diagram.SetAnalysis(analysis);
    RunAssociation([&](CDlgModal& m) {
      EXPECT_EQ(Enabled(m, kLeftDirected), !analysis);
      EXPECT_EQ(Enabled(m, kRightDirected), !analysis);
      // A mark disables the one on the other side, so it has to be cleared before the other can be
      // set. The step goes through both directions and ends with the right one.
      ASSERT_TRUE(SetChecked(m, kLeftReadingMark, true));
      EXPECT_FALSE(Enabled(m, kRightReadingMark));
      SetChecked(m, kLeftReadingMark, false);
      SetChecked(m, kRightReadingMark, true);
      EXPECT_FALSE(Enabled(m, kLeftReadingMark));
      // Left out in the analysis, where the direction boxes are disabled. The arrow expected there
      // is therefore 0.
      if (!analysis) SetChecked(m, kLeftDirected, true);
      SetChecked(m, kDerived, true);
      TypeText(m, kName, "besitzt");
      TypeText(m, kLeftRole, "Inhaber");
      TypeText(m, kRightRole, "Besitz");
      m.OnOK();
    });
    // The left mark was set and cleared again within the same dialog, so just the final state is
    // written.
    EXPECT_EQ(link.IsReadingToStart(), 0);
    EXPECT_EQ(link.IsReadingToEnd(), 1);
    EXPECT_EQ(link.HasStartArrow(), analysis ? 0 : 1);
    EXPECT_EQ(link.IsDerived(), 1);
    EXPECT_EQ(link.GetName(), "besitzt");
    EXPECT_EQ(link.GetStartRole(), "Inhaber");
    EXPECT_EQ(link.GetEndRole(), "Besitz");
    // Without this the arrow set in the design round would already be there when the analysis
    // round opens.
    link.SetStartArrow(0);
    link.SetReadingToEnd(0);
  }
}

TEST_F(ConnectionDialogs, AnwendenWritesAndCancelKeepsWhatItWrote) {
  // A count taken beforehand, so the check further down sees that applying told the project about
  // the change.
  const int before = project.updates;
  auto request = RunAssociation([&](CDlgModal& m) {
    TypeText(m, kName, "erster");
    // Applying writes the first name at once and leaves the dialog open. The later Cancel discards
    // what was typed since, not what was already written.
    PressButton(m, kApply);
    EXPECT_FALSE(m.IsEnded());
    TypeText(m, kName, "zweiter");
    m.OnCancel();
  });
  EXPECT_EQ(code, kIdCancel);
  // Set although the exit code is that of Cancel: a caller that looked at the code alone would
  // miss the change.
  EXPECT_TRUE(request.applied);
  EXPECT_EQ(link.GetName(), "erster");
  EXPECT_GT(project.updates, before);
  // A run that is cancelled without applying leaves the flag unset, so it belongs to the single
  // request.
  request = RunAssociation([](CDlgModal& m) { m.OnCancel(); });
  EXPECT_FALSE(request.applied);
}

TEST_F(ConnectionDialogs, InheritanceEditsDiscriminatorAndAccessOutsideTheAnalysis) {
  link.SetKind(kConnectionInheritance);
  link.SetName("Art");
  link.SetInheritanceAccess(0);
  // Both rounds end with Cancel, so the second starts from the same stored values as the first.
  for (int analysis : {1, 0}) {
    diagram.SetAnalysis(analysis);
    std::string caption, discriminator;
    bool accessEnabled = !analysis;
    script.Then([&](CDlgModal& m) {
      caption = m.windowTitle().toStdString();
      discriminator = ControlText(m, inheritancedialog::kDiscriminator);
      EXPECT_TRUE(Checked(m, inheritancedialog::kPublic));
      // True if either control is enabled, so the false expected in the analysis covers the button
      // and the group together.
      accessEnabled = Enabled(m, inheritancedialog::kPrivate) || Enabled(m, inheritancedialog::kAccessGroup);
      SetChecked(m, inheritancedialog::kPrivate, true);
      TypeText(m, inheritancedialog::kDiscriminator, "Kontoart");
      m.OnCancel();
    });
    EditInheritanceRequest request(&diagram, &link);
    EXPECT_EQ(RunModalDialog(request), kIdCancel);
    EXPECT_EQ(caption, "Editieren - Vererbung");
    EXPECT_EQ(discriminator, "Art");
    EXPECT_EQ(accessEnabled, !analysis);
    EXPECT_EQ(link.GetName(), "Art") << "Abbrechen changes nothing";
    EXPECT_EQ(link.GetInheritanceAccess(), 0);
  }
  // The loop ended with the design model, so the access can be edited here, and this time OK
  // writes both values.
  script.Then([](CDlgModal& m) {
    SetChecked(m, inheritancedialog::kPrivate, true);
    TypeText(m, inheritancedialog::kDiscriminator, "Kontoart");
    m.OnOK();
  });
  EditInheritanceRequest request(&diagram, &link);
  EXPECT_EQ(RunModalDialog(request), kIdOk);
  EXPECT_EQ(link.GetName(), "Kontoart");
  // The access is stored as a number: 0 for public, 1 for private.
  EXPECT_EQ(link.GetInheritanceAccess(), 1);
}

TEST_F(ConnectionDialogs, AnInheritanceAccessOfAnotherValueShowsAndIsWrittenAsPrivate) {
  // Files may hold any number; anything but 0 is inherited privately.
  struct Case {
    // The value put into the connection before the dialog opens.
    int stored;
    bool showsPublic;
    int written;  // by OK without a change
  };
  // A stored 2 shows as private and comes back as 1, and so do -1 and 7. Opening the dialog and
  // pressing OK thus brings any of these values to 0 or 1.
  const Case cases[] = {{0, true, 0}, {1, false, 1}, {2, false, 1}, {-1, false, 1}, {7, false, 1}};
  link.SetKind(kConnectionInheritance);
  // In the analysis the access controls are disabled, but OK still writes the value they show.
  for (int analysis : {0, 1}) {
    diagram.SetAnalysis(analysis);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.stored) + (analysis ? " analysis" : " design"));
      link.SetInheritanceAccess(c.stored);
      // Start values opposite to the expected ones, so a step that did not run would be noticed.
      bool isPublic = !c.showsPublic, isPrivate = c.showsPublic;
      script.Then([&](CDlgModal& m) {
        isPublic = Checked(m, inheritancedialog::kPublic);
        isPrivate = Checked(m, inheritancedialog::kPrivate);
        m.OnOK();
      });
      EditInheritanceRequest request(&diagram, &link);
      EXPECT_EQ(RunModalDialog(request), kIdOk);
      EXPECT_EQ(isPublic, c.showsPublic);
      EXPECT_EQ(isPrivate, !c.showsPublic);
      EXPECT_EQ(link.GetInheritanceAccess(), c.written);
    }
  }
}

// Up to ten characters a name is kept. A longer one keeps its first eight and gets two dots, which
// makes ten again: "Kontostand" stays, "Kontostand1" becomes "Kontosta..". The umlaut case shows
// that characters count, not bytes: "Größenän" is eight characters but eleven bytes in UTF-8.
TEST(ConnectionPreview, NamesLongerThanTenCharactersAreShortened) {
  struct Case {
    const char* name;
    const char* shown;
  };
  const Case cases[] = {{"Kundenverwaltung", "Kundenve.."}, {"Kontostand", "Kontostand"}, {"Kontostand1", "Kontosta.."},
                        {"", ""}, {"Größenänderung", "Größenän.."}};
  for (const auto& c : cases) EXPECT_EQ(ShortPreviewName(c.name), c.shown) << c.name;
}

TEST(ConnectionPreview, AssociationPictureArrowsBoxesAndLine) {
  // Logical coordinates with y falling downwards. Both class boxes are 900 units square with a gap
  // of 900 between them, and the two reading arrows are 240 square and lie in that gap.
  AssociationPreviewPlaces at;
  at.leftBox = Rect(150, -150, 1050, -1050);
  at.rightBox = Rect(1950, -150, 2850, -1050);
  at.leftArrow = Rect(1200, -200, 1440, -440);
  at.rightArrow = Rect(1560, -200, 1800, -440);
  RecordingDC dc;
  DrawAssociationPreview(dc, at, "Kundenve..", "Konto", PreviewLook{});
  const auto polygons = dc.OpsNamed("Polygon");
  ASSERT_EQ(polygons.size(), 2u);
  // A triangle is drawn as base corner, tip, base corner. The left arrow has its tip on the left
  // edge of its place, halfway down: from -200 to -440 the middle is -320. The right one is
  // mirrored.
  EXPECT_EQ(polygons[0].points, (std::vector<Point>{{1440, -200}, {1200, -320}, {1440, -440}})) << "points left";
  EXPECT_EQ(polygons[1].points, (std::vector<Point>{{1560, -200}, {1800, -320}, {1560, -440}})) << "points right";
  EXPECT_EQ(polygons[0].brush.color, RGB(0, 0, 0));
  const auto boxes = dc.OpsNamed("Rectangle");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].args, (std::vector<int>{150, -150, 1050, -1050}));
  EXPECT_EQ(boxes[0].brush.color, RGB(255, 255, 255));
  EXPECT_EQ(dc.Texts(), (std::vector<std::string>{"Kundenve..", "Konto"}));
  // Two compartment lines per box at a third and two thirds, then the line
  // between the middles of the facing edges.
  const auto lines = dc.Lines();
  // Two lines for each of the two boxes, then the connecting line. A third of the height of 900 is
  // 300, so the divisions lie at -150 - 300 = -450 and at -750. The connection runs at half
  // height, -600, from the right edge of one box to the left edge of the other.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], (std::vector<int>{150, -450, 1050, -450}));
  EXPECT_EQ(lines[1], (std::vector<int>{150, -750, 1050, -750}));
  EXPECT_EQ(lines[4], (std::vector<int>{1050, -600, 1950, -600}));
  // Counts both ways of drawing text together, so the test does not depend on which of them the
  // preview uses.
  EXPECT_EQ(dc.OpsNamed("TextOut").size() + dc.OpsNamed("DrawText").size(), 2u);
}

TEST(ConnectionPreview, TheThreeDLookDrawsEdgesInTheProjectsColours) {
  TestProject project;
  // Set before LookOf is called, because the look reads the switch at that moment.
  project.do3D = 1;
  const PreviewLook look = LookOf(&project, LogFont{});
  ASSERT_TRUE(look.do3D);
  EXPECT_EQ(look.background, *project.Get3DBrush(1));
  RecordingDC dc;
  DrawPreviewClassBox(dc, Rect(0, 0, 900, -900), "A", look);
  EXPECT_EQ(dc.OpsNamed("Rectangle")[0].brush, *project.Get3DBrush(1));
  const auto lines = dc.Lines();
  // Four edges and two compartment lines.
  ASSERT_EQ(lines.size(), 6u);
  // The left and top edges come first and stop 25 units short of the far corners, then the right
  // and bottom edges start 25 units in. The two colours thus do not run over each other at the
  // corners where they meet.
  EXPECT_EQ(lines[0], (std::vector<int>{0, -875, 0, 0}));
  EXPECT_EQ(lines[1], (std::vector<int>{0, 0, 875, 0}));
  EXPECT_EQ(lines[2], (std::vector<int>{900, -25, 900, -900}));
  EXPECT_EQ(lines[3], (std::vector<int>{900, -900, 25, -900}));
  const auto lineOps = dc.OpsNamed("LineTo");
  // The line operations come in the same order as the lines above: 0 and 1 are the left and top
  // edges, 2 and 3 the right and bottom ones, 4 and 5 the compartments. One of each pair is
  // checked.
  EXPECT_EQ(lineOps[0].pen, *project.Get3DPen(2));
  EXPECT_EQ(lineOps[2].pen, *project.Get3DPen(3));
  EXPECT_EQ(lineOps[4].pen, *project.Get3DPen(2)) << "compartment lines in the border colour";
  // Without 3D the plain look.
  project.do3D = 0;
  EXPECT_FALSE(LookOf(&project, LogFont{}).do3D);
  // A missing project is accepted too and gives the plain look.
  EXPECT_FALSE(LookOf(nullptr, LogFont{}).do3D);
}

TEST(ConnectionPreview, InheritanceTriangleTouchesTheSuperclass) {
  // The upper box is the superclass and the lower one the subclass. Both are 1200 wide from x =
  // 600, so their middle is at x = 1200.
  InheritancePreviewPlaces at{Rect(600, -150, 1800, -900), Rect(600, -1500, 1800, -2250)};
  RecordingDC dc;
  DrawInheritancePreview(dc, at, "Konto", "Girokonto", PreviewLook{});
  const auto lines = dc.Lines();
  // Four compartment lines, three sides of the triangle and the line down to the subclass.
  ASSERT_EQ(lines.size(), 8u);
  // The tip touches the middle of the upper box's bottom edge at (1200, -900). The base lies 200
  // units lower and reaches 150 to either side, from 1050 to 1350. The last line starts at the
  // middle of the base, not at the tip, so the triangle stays empty inside, and ends at the top of
  // the lower box, -1500.
  EXPECT_EQ(lines[4], (std::vector<int>{1200, -900, 1350, -1100}));
  EXPECT_EQ(lines[5], (std::vector<int>{1350, -1100, 1050, -1100}));
  EXPECT_EQ(lines[6], (std::vector<int>{1050, -1100, 1200, -900}));
  EXPECT_EQ(lines[7], (std::vector<int>{1200, -1100, 1200, -1500}));
}

TEST_F(ConnectionDialogs, PreviewsShowTheShortenedNamesAndRenderToPngs) {
  // Switched on before the dialogs open, because the background colour searched for at the end
  // belongs to the 3D look.
  project.do3D = 1;
  std::string first, second;
  QImage association, inheritance;
  RunAssociation([&](CDlgModal& m) {
    auto* preview = FindControlAs<CPreviewArea>(&m, kPreview);
    ASSERT_NE(preview, nullptr);
    // A fixed size makes the rendered picture independent of the dialog's layout.
    preview->resize(420, 110);
    association = preview->Render();
    auto& dlg = dynamic_cast<CDlgEditAssociation&>(m);
    first = dlg.FirstClassName();
    second = dlg.SecondClassName();
    SaveImageToTestOutput(m.grab().toImage(), "dlg-association");
    m.OnCancel();
  });
  EXPECT_EQ(first, "Kundenve..");
  EXPECT_EQ(second, "Kontosta..");
  // Saving returns the path of the file, and an empty path means that it was not written.
  EXPECT_FALSE(SaveImageToTestOutput(association, "preview-association").isEmpty());

  // The same connection becomes an inheritance, so the second dialog shows the same two classes.
  link.SetKind(kConnectionInheritance);
  script.Then([&](CDlgModal& m) {
    auto* preview = FindControlAs<CPreviewArea>(&m, inheritancedialog::kPreview);
    ASSERT_NE(preview, nullptr);
    preview->resize(200, 190);
    inheritance = preview->Render();
    first = dynamic_cast<CDlgEditInheritance&>(m).FirstClassName();
    SaveImageToTestOutput(m.grab().toImage(), "dlg-inheritance");
    m.OnCancel();
  });
  EditInheritanceRequest request(&diagram, &link);
  RunModalDialog(request);
  EXPECT_EQ(first, "Kundenve..");
  EXPECT_FALSE(SaveImageToTestOutput(inheritance, "preview-inheritance").isEmpty());
  // The pictures show something: the 3D background of the class boxes.
  const COLORREF bg = project.Get3DColor(1);
  // The channels are passed one by one because COLORREF keeps red in its lowest byte, unlike Qt's
  // own packed colour.
  const QColor expected(GetRValue(bg), GetGValue(bg), GetBValue(bg));
  // Looks at every second pixel in both directions. Any filled area of two by two pixels or more
  // is hit, which is enough for the background of a class box.
  auto shows = [&](const QImage& image) {
    for (int y = 0; y < image.height(); y += 2)
      for (int x = 0; x < image.width(); x += 2)
        if (QColor(image.pixel(x, y)) == expected) return true;
    return false;
  };
  EXPECT_TRUE(shows(association));
  EXPECT_TRUE(shows(inheritance));
}

}  // namespace
