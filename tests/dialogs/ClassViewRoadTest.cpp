// The class view's commands through the real dialogs, run headless, on a
// real project document: a new class from "Neue Klasse" drawn, saved and
// read back; the display options per diagram and per class and what the
// class boxes then show; finding a class; the transfer into a design model
// that has no diagram yet; the connection dialogs from a double click, the
// context menu and "Editieren", and the member pages of the class sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "dialogs/AllDialogs.h"
#include "dialogs/DialogKit.h"
#include "dialogs/class/DlgEditAssociation.h"
#include "dialogs/class/DlgEditClassAttribut.h"
#include "dialogs/class/DlgEditInheritance.h"
#include "model/Attribut.h"
#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"
#include "platform/core/FileIo.h"
#include "platform/core/RecordingDC.h"
#include "support/FakeViewWindow.h"
#include "support/Fakes.h"
#include "views/ViewClasses.h"
#include "workbench/DocProject.h"
#include "workbench/DocProjectFakes.h"

namespace {

// Numbers of the dialog controls the scripted steps read or set. They must match the controls of
// the real dialogs, because a step reaches a control by its number alone.
constexpr int kNewClassName = 1148;
constexpr int kSearchList = 1023;
// Read in two dialogs: the display options of a selected class, where it holds the class name, and
// the transfer, where it reads "Gesamtes Diagramm" when no class is selected.
constexpr int kScope = 1017;
// While kClassesPerClass is checked, the compartments stored in the single class decide what its
// box shows. Unchecked, the other two boxes set one mode for the whole diagram.
constexpr int kShowAttributes = 1033, kShowOperations = 1156, kClassesPerClass = 1088;

class ClassViewRoad : public ::testing::Test {
 protected:
  // The dialogs are registered and the document made current before the diagram is created and the
  // view opened on it. The cast of the new diagram is unchecked, so the kind passed to
  // CreateDiagram has to stay kDiagramClasses.
  ClassViewRoad() {
    RegisterAllDialogs();
    SetCurrentProject(&doc);
    doc.SetTitle("Bank");
    // A new project: the general class diagram of the analysis model.
    general = static_cast<CDiagramClasses*>(
        doc.CreateDiagram(kModelAnalysis, doc.MakeDiagramName(kDiagramClasses, 1), kDiagramClasses, nullptr));
    view.SetProject(&doc);
    OpenInWindow(view, window, general);
  }
  // The body runs before the members are destroyed, so the pointer to the current project is
  // cleared while the document still exists. With an error code remove_all does not throw, and a
  // folder that was not created counts as nothing to remove.
  ~ClassViewRoad() override {
    SetCurrentProject(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // The point is the top left corner in logical units, and y falls downwards: {1500, -1500} gives
  // a box from (1500, -1500) to (3000, -2500). The class goes straight into the diagram's list
  // without a command or a dialog. With members it gets one attribute and one operation, whose
  // names the tests look for in the drawn text.
  CClass* AddClass(const std::string& name, Point at, bool members = false) {
    auto* c = new CClass;
    c->SetName(name);
    c->SetRect(at.x, at.y, at.x + 1500, at.y - 1000);
    if (members) {
      auto* a = new CAttribut;
      a->SetName("saldo");
      c->AddAttribute(a);
      auto* o = new COperation;
      o->SetName("buchen");
      c->AddOperation(o);
    }
    general->GetClasses().push_back(c);
    return c;
  }
  // Paints the view into a recording context and returns the texts it drew. Some tests drop the
  // result and call it for the paint alone, before they use positions in the view.
  std::vector<std::string> Render() {
    RecordingDC dc;
    view.OnPaint(dc);
    return dc.Texts();
  }
  // A part of a text is enough, so the match does not depend on what a box draws around a member's
  // name in the same text.
  static bool Shows(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.find(part) != std::string::npos; });
  }
  // Sends the press without a release, at a position in window pixels. The context menu is
  // answered during this call, so the answer has to be in window.menuAnswers beforehand.
  void RightClick(Point px) {
    MouseEvent e;
    e.action = MouseAction::Press;
    e.button = MouseButton::Right;
    e.pos = px;
    e.rightDown = true;
    view.HandleMouse(e);
  }
  // Goes through the command route that the tests also query for the enabled state. The tests
  // ignore the result and check the effects instead.
  bool Run(int command) { return view.GetCommandRoute().Execute(command); }

  ScopedProfile profile;
  ScriptedMessages messages;
  FixedClock clock{LocalTime{2024, 3, 5, 9, 7, 30}};
  // Declared before the document, which keeps its address: members are destroyed in reverse order,
  // so the windows outlive the document.
  FakeWindows windows;
  CDocProject doc{&windows};
  CDiagramClasses* general = nullptr;
  // Half of this size, 400 by 300, is part of the scroll position expected after a search.
  FakeViewWindow window{Size(800, 600)};
  CViewClasses view;
  ModalScript script;
  // The process number keeps test processes that run at the same time apart. The random number
  // alone could repeat, since an unseeded generator starts with the same sequence in each process.
  std::string dir =
      ::testing::TempDir() + "/kavor-road-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand());
};

TEST_F(ClassViewRoad, ANewClassIsProposedDrawnSavedAndReadBack) {
  ASSERT_NE(general, nullptr);
  EXPECT_EQ(general->GetName(), "Allgemeines OOA Klassendiagramm");
  // Cleared after the set-up, so that the modified state checked below comes from the new class.
  doc.SetModifiedFlag(false);

  std::string proposed;
  // The proposal is read before OK, while the control still exists, and is compared after the
  // click has returned.
  script.Then([&](CDlgModal& m) {
    proposed = ControlText(m, kNewClassName);
    m.OnOK();
  });
  window.menuAnswers.push_back(classcmd::NewClassAtPoint);
  RightClick({200, 150});
  EXPECT_EQ(script.templates, std::vector<int>{154});
  EXPECT_EQ(proposed, "Klasse1");
  ASSERT_EQ(general->GetClassCount(), 1);
  const CClass* made = general->GetClass(0);
  EXPECT_EQ(made->GetName(), "Klasse1");
  // The new box has its top left corner at the clicked point. Comparing with the view's own
  // logical click point keeps pixel conversion out of this check.
  EXPECT_EQ(made->GetRect().left, view.GetLastRightClick().x);
  EXPECT_EQ(made->GetRect().top, view.GetLastRightClick().y);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(Shows(Render(), "Klasse1"));

  // "Speichern": the class record follows the count of classes.
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/Bank.txp";
  ASSERT_TRUE(doc.OnSaveDocument(path)) << (messages.asked.empty() ? "" : messages.asked.back().text);
  EXPECT_FALSE(doc.IsModified());
  const auto bytes = ReadWholeFile(path);
  ASSERT_TRUE(bytes);
  // Built from the whole byte range, so zero bytes in the file do not cut the text short.
  const std::string file(bytes->begin(), bytes->end());
  // A name is stored behind a byte with its length: "Klasse1" has seven characters, hence 7 in
  // front. The position found is that of the length byte.
  const std::size_t at = file.find(std::string("\x07") + "Klasse1");
  ASSERT_NE(at, std::string::npos);
  // Without four bytes in front, the unsigned subtraction below would wrap round and substr would
  // throw.
  ASSERT_GE(at, 4u);
  // The class count is four bytes with the lowest first, so one class reads 1, 0, 0, 0. The
  // explicit length 4 matters: without it the expected string would end at its first zero and be
  // one byte long.
  EXPECT_EQ(file.substr(at - 4, 4), std::string("\x01\x00\x00\x00", 4));
  // The length byte and the seven characters end at offset 7, so a search from offset 8 would find
  // a second copy of the name.
  EXPECT_EQ(file.find("Klasse1", at + 8), std::string::npos);

  // A second document does the reading, so what is compared below comes from the file and not from
  // objects in memory.
  CDocProject again;
  ASSERT_TRUE(again.OnOpenDocument(path));
  // The argument 1 asks for the analysis model and 0 for the design model, as the names of the
  // diagrams found show.
  const CDiagramClasses* loaded = again.FindGeneralClassDiagram(1);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetName(), "Allgemeines OOA Klassendiagramm");
  ASSERT_EQ(loaded->GetClassCount(), 1);
  EXPECT_EQ(loaded->GetClass(0)->GetName(), "Klasse1");
  EXPECT_EQ(loaded->GetClass(0)->GetRect().left, made->GetRect().left);
  EXPECT_EQ(loaded->GetClass(0)->GetRect().top, made->GetRect().top);
}

TEST_F(ClassViewRoad, DisplayOptionsOfTheDiagramAndOfOneClassChangeWhatTheBoxesShow) {
  CClass* konto = AddClass("Konto", {1500, -1500}, true);
  AddClass("Kunde", {6000, -1500}, true);
  auto texts = Render();
  ASSERT_TRUE(Shows(texts, "saldo"));
  ASSERT_TRUE(Shows(texts, "buchen"));
  doc.SetModifiedFlag(false);

  // Diagram-wide: operations only, for every class.
  script.Then([](CDlgModal& m) {
    // With the per-class switch off, the two boxes below it become the mode of the whole diagram.
    SetChecked(m, kClassesPerClass, false);
    SetChecked(m, kShowAttributes, false);
    SetChecked(m, kShowOperations, true);
    m.OnOK();
  });
  Run(classcmd::DisplayOptions);
  EXPECT_EQ(script.templates.back(), 145);
  EXPECT_EQ(view.GetClassCompartmentMode(), kCompartmentsOperations);
  texts = Render();
  EXPECT_FALSE(Shows(texts, "saldo"));
  EXPECT_TRUE(Shows(texts, "buchen"));
  // The view's modes are no project data.
  EXPECT_FALSE(doc.IsModified());

  // Cancel leaves the modes as they are.
  script.Then([](CDlgModal& m) {
    // A real change before Cancel: if it were written, the mode would include the attributes
    // again.
    SetChecked(m, kShowAttributes, true);
    m.OnCancel();
  });
  Run(classcmd::DisplayOptions);
  EXPECT_EQ(view.GetClassCompartmentMode(), kCompartmentsOperations);

  // Back to "per class", then Konto alone hides its operations.
  script.Then([](CDlgModal& m) {
    SetChecked(m, kClassesPerClass, true);
    m.OnOK();
  });
  Run(classcmd::DisplayOptions);
  EXPECT_EQ(view.GetClassCompartmentMode(), kCompartmentsPerClass);
  // The selection decides what the same command edits: with a class selected the dialog works on
  // that class and shows its name as the scope.
  view.SelectClass(konto);
  std::string scope;
  script.Then([&](CDlgModal& m) {
    scope = ControlText(m, kScope);
    SetChecked(m, kShowOperations, false);
    m.OnOK();
  });
  Run(classcmd::DisplayOptions);
  EXPECT_EQ(scope, "Konto");
  // Clearing the operations leaves the attributes bit alone. This choice is stored in the class,
  // so unlike the view's mode it marks the document as modified.
  EXPECT_EQ(konto->GetCompartments(), compartments::Attributes);
  EXPECT_TRUE(doc.IsModified());
  texts = Render();
  // Kunde still shows its operation; Konto no longer.
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                          [](const std::string& t) { return t.find("buchen") != std::string::npos; }),
            1);
}

TEST_F(ClassViewRoad, FindingThroughTheSearchDialogSelectsAndScrolls) {
  AddClass("Konto", {1500, -1500});
  AddClass("Kunde", {6000, -1500});
  CClass* filiale = AddClass("Filiale", {20000, -15000});
  Render();
  script.Then([](CDlgModal& m) {
    // The list follows the order in the diagram, so index 2 is the third class added. Sorted by
    // name, Filiale would be at index 0.
    SelectIndex(m, kSearchList, 2);
    m.OnOK();
  });
  Run(classcmd::Find);
  EXPECT_EQ(script.templates.back(), 134);
  EXPECT_EQ(view.GetSelectedClass(), filiale);
  // One pixel is 15 logical units, and the class's top left corner is moved to the middle of the
  // window: 20000 / 15 = 1333, less 400 gives 933, and 15000 / 15 = 1000, less 300 gives 700.
  EXPECT_EQ(view.GetScrollPosition(), Point(20000 / 15 - 400, 15000 / 15 - 300));
}

TEST_F(ClassViewRoad, TransferWithoutADesignModelCreatesAndOpensItsGeneralDiagram) {
  AddClass("Konto", {1500, -1500}, true);
  AddClass("Kunde", {6000, -1500});
  ASSERT_EQ(doc.FindGeneralClassDiagram(0), nullptr);
  doc.SetModifiedFlag(false);
  // Forgets windows opened so far, so the later comparison names just the one the transfer opens.
  windows.opened.clear();

  std::string scope;
  script.Then([&](CDlgModal& m) {
    scope = ControlText(m, kScope);
    m.OnOK();
  });
  ASSERT_TRUE(view.GetCommandRoute().Query(classcmd::Transfer).enabled);
  Run(classcmd::Transfer);
  EXPECT_EQ(script.templates, std::vector<int>{174});
  EXPECT_EQ(scope, "Gesamtes Diagramm");
  CDiagramClasses* design = doc.FindGeneralClassDiagram(0);
  ASSERT_NE(design, nullptr);
  EXPECT_EQ(design->GetName(), "Allgemeines OOD Klassendiagramm");
  EXPECT_EQ(doc.FindDiagramByName("Allgemeines OOD Klassendiagramm"), design);
  EXPECT_EQ(windows.opened, std::vector<std::string>{"Allgemeines OOD Klassendiagramm"});
  ASSERT_EQ(design->GetClassCount(), 2);
  EXPECT_EQ(design->GetClass(0)->GetName(), "Konto");
  // The transfer links the analysis class to its design counterpart by pointer, not just by an
  // equal name.
  EXPECT_EQ(general->GetClass(0)->GetTwin(), design->GetClass(0));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(messages.asked.empty());
}

TEST_F(ClassViewRoad, ConnectionsAndMembersAreEditedFromWhereAUserLooksForTheirDialogs) {
  CClass* konto = AddClass("Konto", {1500, -1500}, true);
  CClass* kunde = AddClass("Kundenverwaltung", {6000, -1500});
  CClass* giro = AddClass("Girokonto", {1500, -6000});
  // A connection has to be known in several places: it holds its two ends, both classes have it
  // attached, and the diagram has it in its list.
  auto join = [&](CClass* a, CClass* b, int kind) {
    auto* c = new CConnection;
    c->SetKind(kind);
    c->SetEnd1(a);
    c->SetEnd2(b);
    a->AttachConnection(c);
    b->AttachConnection(c);
    general->GetConnections().push_back(c);
    return c;
  };
  CConnection* holds = join(kunde, konto, kConnectionAssociation);
  CConnection* isA = join(konto, giro, kConnectionInheritance);
  Render();
  // Middle of the first segment, turned from logical units into window pixels for a view that is
  // not scrolled. Points (3000, -2000) and (6000, -2000) give (300, 133). Two bend points are read
  // without a check, so the paint above has to come first.
  auto middle = [](const CConnection& c) {
    const auto& p = c.GetBendPoints();
    return Point{(p[0].x + p[1].x) / 2 / 15, -(p[0].y + p[1].y) / 2 / 15};
  };
  auto doubleClick = [&](Point px) {
    MouseEvent e;
    e.action = MouseAction::DoubleClick;
    e.button = MouseButton::Left;
    e.pos = px;
    view.HandleMouse(e);
  };
  doc.SetModifiedFlag(false);

  // A double click on the association: a composition with Kunde as the whole.
  script.Then([&](CDlgModal& m) {
    EXPECT_EQ(dynamic_cast<CDlgEditAssociation&>(m).FirstClassName(), "Kundenverwaltung");
    // The left multiplicity is not typed here. The "1" expected for the start below comes from
    // checking the composition.
    SetChecked(m, associationdialog::kLeftComposition, true);
    TypeText(m, associationdialog::kRightMultiplicity, "0..*");
    m.OnOK();
  });
  doubleClick(middle(*holds));
  EXPECT_EQ(script.templates, std::vector<int>{131});
  EXPECT_EQ(holds->GetKind(), kConnectionComposition);
  EXPECT_EQ(holds->HasStartDiamond(), 1);
  EXPECT_EQ(holds->GetStartMultiplicity(), "1");
  EXPECT_EQ(holds->GetEndMultiplicity(), "0..*");
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(Shows(Render(), "0..*"));

  // The context menu of the inheritance: "Verbindung bearbeiten".
  doc.SetModifiedFlag(false);
  script.Then([](CDlgModal& m) {
    TypeText(m, inheritancedialog::kDiscriminator, "Kontoart");
    m.OnOK();
  });
  window.menuAnswers.push_back(classcmd::Edit);
  RightClick(middle(*isA));
  EXPECT_EQ(script.templates.back(), 132);
  EXPECT_EQ(isA->GetName(), "Kontoart");
  EXPECT_TRUE(doc.IsModified());

  // "Editieren" of a selected class opens the sheet; its attribute page
  // adds an attribute through the new-attribute dialog.
  view.SelectClass(konto);
  ASSERT_TRUE(view.GetCommandRoute().Query(classcmd::Edit).enabled);
  // Two steps are queued because two dialogs are nested: the second step plays while the first is
  // still inside PressButton, and afterwards the first goes on to OK.
  script.Then([](CDlgModal& m) {
    auto& sheet = dynamic_cast<CDlgPropertySheet&>(m);
    sheet.SetActivePage(1);
    PressButton(*sheet.GetPage(1), attributepage::kAdd);
    sheet.OnOK();
  });
  script.Then([](CDlgModal& m) {
    TypeText(m, 1128, "zins");
    m.OnOK();
  });
  Run(classcmd::Edit);
  // Dialogs are listed in the order they open, so the sheet comes first although it closes last.
  // It has no template of its own and appears as 0.
  EXPECT_EQ(std::vector<int>(script.templates.end() - 2, script.templates.end()), (std::vector<int>{0, 127}));
  ASSERT_EQ(konto->GetAttributeCount(), 2);
  EXPECT_EQ(konto->GetAttribute(1)->GetName(), "zins");
  EXPECT_TRUE(Shows(Render(), "zins"));
}

}  // namespace
