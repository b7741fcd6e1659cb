// The new-class dialog, run headless: proposals, positions, the checks of
// the name, the constructor of design classes and the stereotype names.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>

#include "dialogs/class/ClassDialogSupport.h"
#include "dialogs/class/ClassDialogs.h"
#include "dialogs/class/DlgNewClass.h"
#include "model/Class.h"
#include "model/ClassDialogRequests.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"
#include "platform/qt/WidgetPng.h"
#include "support/Fakes.h"

namespace {

// Plays the user in the new-class dialog and then checks the classes it left in the diagram. A
// step queued in the script finds controls by the numbers below, types, presses and reads; the run
// call made afterwards opens the dialog and executes that step. Apply creates a class and keeps
// the dialog open for the next one, while OK creates the last class and ends it. The current
// project has to be set before a dialog runs, and its update counter shows how often the model
// reported a change.
constexpr int kName = 1148, kStereotypeBox = 1042, kStereotype = 1028, kDescription = 1009,
              kApply = CDlgNewClass::kIdApply;

// Puts a class into the diagram without the dialog, so no name check or project update takes
// place. The rectangle has no extent; only its corner matters to the search for a free place.
CClass* AddClass(CDiagramClasses& d, const std::string& name, Point at = {}) {
  auto* c = new CClass;
  c->SetName(name);
  c->SetRect(at.x, at.y, at.x, at.y);
  c->SetDeviceRect(at.x, at.y, at.x, at.y);
  d.GetClasses().push_back(c);
  return c;
}

std::vector<std::string> Names(const CDiagramClasses& d) {
  std::vector<std::string> out;
  for (const CClass* c : d.GetClasses()) out.push_back(c->GetName());
  return out;
}

class NewClassDialog : public ::testing::Test {
 protected:
  void SetUp() override { SetCurrentProject(&project); }
  // The global pointer is cleared before the project member it refers to is destroyed.
  void TearDown() override { SetCurrentProject(nullptr); }

  TestProject project;
  CDiagramClasses diagram;
  ScriptedMessages messages;
  // Day, month, hour and minute are single digits, so a leading zero in the description would
  // show.
  FixedClock clock{LocalTime{2024, 3, 5, 9, 7, 30}};
  ModalScript script;
};

TEST_F(NewClassDialog, ProposesTheLowestFreeNumberAgainAfterEachApply) {
  AddClass(diagram, "Klasse1");
  AddClass(diagram, "Klasse3");
  std::vector<std::string> proposals;
  // With 1 and 3 taken the first proposal is 2. Apply stores it, so 1 to 3 are taken and 4
  // follows, then 5. OK creates the third class from the last proposal.
  script.Then([&](CDlgModal& m) {
    proposals.push_back(ControlText(m, kName));
    PressButton(m, kApply);
    proposals.push_back(ControlText(m, kName));
    PressButton(m, kApply);
    proposals.push_back(ControlText(m, kName));
    m.OnOK();
  });
  EXPECT_EQ(RunNewClassDialog(diagram, Point{1000, -1000}), 1);
  EXPECT_EQ(proposals, (std::vector<std::string>{"Klasse2", "Klasse4", "Klasse5"}));
  // New classes are appended, so the list keeps the order of creation and not that of the numbers.
  EXPECT_EQ(Names(diagram), (std::vector<std::string>{"Klasse1", "Klasse3", "Klasse2", "Klasse4", "Klasse5"}));
  EXPECT_TRUE(messages.asked.empty());
}

TEST_F(NewClassDialog, ApplyThreeTimesThenOkPlacesFourClassesDiagonally) {
  script.Then([&](CDlgModal& m) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(PressButton(m, kApply));
    m.OnOK();
  });
  // The dialog is built directly here so that HasCreatedClass can be asked after DoModal.
  CDlgNewClass dlg(diagram, 1000, -1000);
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  EXPECT_EQ(dlg.HasCreatedClass(), 1);
  ASSERT_EQ(diagram.GetClassCount(), 4);
  for (int k = 0; k < 4; ++k) {
    const Rect r = diagram.GetClass(k)->GetRect();
    // Each further class moves 200 to the right and 200 down, where down means a smaller y: the
    // fourth, k = 3, lies at (1600, -1600).
    EXPECT_EQ(Point(r.left, r.top), Point(1000 + 200 * k, -1000 - 200 * k)) << k;
    EXPECT_EQ(r.right, r.left);
    EXPECT_EQ(r.bottom, r.top);
    EXPECT_TRUE(diagram.GetClass(k)->IsModified());
  }
  // One project update for each class created, not one for the whole run.
  EXPECT_EQ(project.updates, 4);
}

TEST_F(NewClassDialog, WithoutAPointTheFirstClassTakesAFreePlaceOfTheArea) {
  // The area reaches down to -8000, because y falls towards the bottom of the diagram.
  const Rect area(0, 0, 10000, -8000);
  EXPECT_EQ(FindFreeClassPosition(diagram, area), Point(200, -200));
  AddClass(diagram, "Besetzt", {200, -200});
  // With (200, -200) occupied, the search goes one step on, 500 to the right and 100 down.
  EXPECT_EQ(FindFreeClassPosition(diagram, area), Point(700, -300));

  script.Then([](CDlgModal& m) {
    PressButton(m, kApply);
    m.OnOK();
  });
  EXPECT_EQ(RunNewClassDialog(diagram, area), 1);
  ASSERT_EQ(diagram.GetClassCount(), 3);
  // Index 0 is "Besetzt", so the classes of this run start at index 1.
  EXPECT_EQ(diagram.GetClass(1)->GetRect().left, 700);
  EXPECT_EQ(diagram.GetClass(1)->GetRect().top, -300);
  // The second class of the run follows the first, not a new search.
  EXPECT_EQ(diagram.GetClass(2)->GetRect().left, 900);
  EXPECT_EQ(diagram.GetClass(2)->GetRect().top, -500);
}

TEST_F(NewClassDialog, FreePlaceSearchWrapsAtTheRightEdgeOfTheArea) {
  // A narrow area: after one step to the right the search goes down a row.
  const Rect area(0, 0, 1100, -8000);
  AddClass(diagram, "A", {200, -200});
  // One step to the right would give x = 700, which this narrow area does not allow. The search
  // returns to x = 200 and goes 600 down from the first row, from -200 to -800.
  EXPECT_EQ(FindFreeClassPosition(diagram, area), Point(200, -800));
}

TEST_F(NewClassDialog, DescriptionNotesTheCreationTimeWithoutLeadingZeros) {
  std::string shown;
  script.Then([&](CDlgModal& m) {
    shown = ControlText(m, kDescription);
    m.OnOK();
  });
  RunNewClassDialog(diagram, Point{0, 0});
  EXPECT_EQ(shown, "Erstellt : 5.3.2024 -- 9 Uhr 7 Minuten");
  // The text shown is stored unchanged as the description of the class.
  EXPECT_EQ(diagram.GetClass(0)->GetDescription(), shown);
}

TEST_F(NewClassDialog, OnlyDesignClassesGetAConstructor) {
  for (int analysis : {0, 1}) {
    // A fresh diagram for each kind, so index 0 is the class just created.
    CDiagramClasses d;
    d.SetAnalysis(analysis);
    script.Then([](CDlgModal& m) {
      TypeText(m, kName, "mein konto");
      m.OnOK();
    });
    ASSERT_EQ(RunNewClassDialog(d, Point{0, 0}), 1);
    const CClass* c = d.GetClass(0);
    EXPECT_EQ(c->GetName(), "meinKonto") << "normalised in both models";
    if (analysis) {
      EXPECT_EQ(c->GetOperationCount(), 0);
    } else {
      ASSERT_EQ(c->GetOperationCount(), 1);
      EXPECT_EQ(c->GetOperation(0)->GetName(), "meinKonto");
      // A constructor has no return type, so the type stays empty instead of "void".
      EXPECT_EQ(c->GetOperation(0)->GetType(), "");
    }
  }
}

TEST_F(NewClassDialog, RefusedNamesKeepTheDialogOpenAndCreateNothing) {
  // Lower case on purpose: "klasse 2" loses its blank when normalised and then equals this name.
  AddClass(diagram, "klasse2");
  struct Case {
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {"klasse 2", kMsgNameTaken},  // normalises to a taken name
      {"klasse2", kMsgNameTaken},
      {"", kMsgClassNameEmpty},
      {" _ ", kMsgClassNameEmpty},  // nothing left after normalising
      {"ab/cd", kMsgClassNameNotAFile},
      {"ab\\cd", kMsgClassNameNotAFile},
      {"..", kMsgClassNameNotAFile},
      {"a..b", kMsgClassNameNotAFile},
  };
  for (const auto& c : cases) {
    // The fake collects messages across runs; clearing it lets each case be compared with exactly
    // one text.
    messages.asked.clear();
    bool ended = true;
    script.Then([&](CDlgModal& m) {
      TypeText(m, kName, c.typed);
      m.OnOK();
      // Read right after OnOK, while the step is still running: a refused name must not end the
      // dialog.
      ended = m.IsEnded();
    });
    EXPECT_EQ(RunNewClassDialog(diagram, Point{0, 0}), 0) << c.typed;
    EXPECT_FALSE(ended) << c.typed;
    ASSERT_EQ(messages.Texts(), std::vector<std::string>{c.message}) << c.typed;
    EXPECT_EQ(diagram.GetClassCount(), 1) << c.typed;
  }
}

TEST_F(NewClassDialog, ApplyAfterARefusedNameProposesANewName) {
  AddClass(diagram, "Konto");
  std::string after;
  script.Then([&](CDlgModal& m) {
    TypeText(m, kName, "Konto");
    PressButton(m, kApply);
    // A refused Apply creates nothing but still replaces the typed name with a proposal. "Konto"
    // is not a numbered name, so the lowest free number is 1.
    after = ControlText(m, kName);
    m.OnCancel();
  });
  EXPECT_EQ(RunNewClassDialog(diagram, Point{0, 0}), 0);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{kMsgNameTaken});
  EXPECT_EQ(after, "Klasse1");
}

TEST_F(NewClassDialog, CancelCreatesNothing) {
  script.ThenCancel();
  EXPECT_EQ(RunNewClassDialog(diagram, Point{0, 0}), 0);
  EXPECT_EQ(diagram.GetClassCount(), 0);
  EXPECT_EQ(project.updates, 0);
}

TEST_F(NewClassDialog, StereotypesAreRememberedOnceAndOfferedLater) {
  bool enabledAtStart = true;
  script.Then([&](CDlgModal& m) {
    // The stereotype field is locked until its box is checked, so the box is set before the text
    // is typed.
    enabledAtStart = FindControl(&m, kStereotype)->isEnabled();
    SetChecked(m, kStereotypeBox, true);
    TypeText(m, kStereotype, "Entity");
    PressButton(m, kApply);
    m.OnOK();  // the box and the text stay for the next class
  });
  RunNewClassDialog(diagram, Point{0, 0});
  EXPECT_FALSE(enabledAtStart);
  ASSERT_EQ(diagram.GetClassCount(), 2);
  EXPECT_EQ(diagram.GetClass(0)->GetStereotype(), "Entity");
  EXPECT_EQ(diagram.GetClass(1)->GetStereotype(), "Entity");
  // Two classes used the name, yet it is remembered once.
  EXPECT_EQ(StereotypeNames(diagram), std::vector<std::string>{"Entity"});

  int offered = 0;
  std::string first;
  script.Then([&](CDlgModal& m) {
    auto* box = FindControlAs<QComboBox>(&m, kStereotype);
    offered = box->count();
    first = box->itemText(0).toStdString();
    // Checked, typed and cleared again: the class gets no stereotype.
    SetChecked(m, kStereotypeBox, true);
    TypeText(m, kStereotype, "Control");
    // The box is cleared after typing, and its state on OK decides: "Control" reaches neither the
    // class nor the remembered names.
    SetChecked(m, kStereotypeBox, false);
    m.OnOK();
  });
  RunNewClassDialog(diagram, Point{0, 0});
  EXPECT_EQ(offered, 1);
  EXPECT_EQ(first, "Entity");
  EXPECT_EQ(diagram.GetClass(2)->GetStereotype(), "");
  EXPECT_EQ(StereotypeNames(diagram), std::vector<std::string>{"Entity"});
}

TEST_F(NewClassDialog, RunsThroughItsRequest) {
  DialogRegistry registry;
  RegisterClassDialogs(registry);
  SetDialogService(&registry);
  script.ThenOk();
  NewClassRequest request(diagram, Point{300, -400});
  EXPECT_EQ(RunModalDialog(request), kIdOk);
  // The registry is local to this test, so the service must let go of it before the test returns.
  SetDialogService(nullptr);
  EXPECT_EQ(request.created, 1);
  ASSERT_EQ(diagram.GetClassCount(), 1);
  EXPECT_EQ(diagram.GetClass(0)->GetRect().left, 300);
  // The request opened one dialog, the one with template number 154.
  EXPECT_EQ(script.templates, std::vector<int>{154});
  EXPECT_EQ(script.captions, std::vector<std::string>{"Neue Klasse"});
}

TEST_F(NewClassDialog, Screenshot) {
  // Gives the stereotype list an entry before the picture is taken.
  AddStereotypeName(diagram, "Entity");
  QString path;
  script.Then([&](CDlgModal& m) { path = RenderToTestOutput(m, "dlg-new-class"); });
  RunNewClassDialog(diagram, Point{0, 0});
  ASSERT_FALSE(path.isEmpty());
  QImage image(path);
  // The sizes are lower bounds, so differences in fonts or style do not matter as long as a dialog
  // of plausible size was drawn.
  EXPECT_GT(image.width(), 200);
  EXPECT_GT(image.height(), 150);
}

}  // namespace
