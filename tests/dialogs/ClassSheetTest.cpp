// The class sheet and its main page, run headless: caption, what the page
// shows, what it writes on OK and Apply, the refused names, the pages that
// other units plug in, and what the caller learns.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QTabWidget>

#include "dialogs/class/ClassDialogSupport.h"
#include "dialogs/class/ClassDialogs.h"
#include "dialogs/class/DlgEditClassSheet.h"
#include "model/Class.h"
#include "model/ClassDialogRequests.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"
#include "platform/qt/WidgetPng.h"
#include "support/Fakes.h"

namespace {

// kStereotypeBox is the check box that enables the choice kStereotype, while kShowStereotype only
// says whether the stereotype is displayed. kLinkedWith shows the name of the twin class.
constexpr int kName = 1148, kAbstract = 1076, kStereotype = 1028, kStereotypeBox = 1042, kShowAttributes = 1150,
              kShowOperations = 1152, kShowStereotype = 1154, kLinkedWith = 1016, kDescription = 1009,
              kApplyNow = CDlgPropertySheet::kIdApplyNow;

CClass* AddClass(CDiagramClasses& d, const std::string& name) {
  auto* c = new CClass;
  c->SetName(name);
  d.GetClasses().push_back(c);
  return c;
}

// An empty type means no return type, which together with the name marks a constructor or
// destructor.
COperation* AddOperation(CClass& c, const std::string& name, const std::string& type) {
  auto* op = new COperation;
  op->SetName(name);
  op->SetType(type);
  c.AddOperation(op);
  return op;
}

// A control that does not exist counts as unchecked.
bool Checked(QWidget& root, int id) {
  auto* b = FindControlAs<QAbstractButton>(&root, id);
  return b && b->isChecked();
}

// Runs the real sheet on one class. Tests that depend on the analysis or design side set it on the
// diagram themselves.
class ClassSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentProject(&project);
    konto = AddClass(diagram, "Konto");
  }
  void TearDown() override { SetCurrentProject(nullptr); }

  // Queues the step first, because RunClassSheet blocks until the sheet is closed. The result is 1
  // if anything was applied, also when Cancel followed, and 0 otherwise.
  int Run(ModalScript::Step step) {
    script.Then(std::move(step));
    return RunClassSheet(diagram, *konto);
  }

  TestProject project;
  CDiagramClasses diagram;
  CClass* konto = nullptr;
  ScriptedMessages messages;
  ModalScript script;
};

TEST_F(ClassSheet, ShowsTheClassUnderItsCaption) {
  konto->SetAbstract(1);
  konto->SetStereotypeShown(1);
  // The box has no value of its own in the class: a stereotype that is not empty is what checks it
  // and enables the choice.
  konto->SetStereotype("Entity");
  // The class keeps line ends as CR LF, the control shows them as a plain LF; the page converts in
  // both directions.
  konto->SetDescription("Zeile 1\r\nZeile 2");
  std::string name, linked, stereotype, description;
  bool abstract = false, showStereotype = false, box = false, comboEnabled = false;
  Run([&](CDlgModal& m) {
    name = ControlText(m, kName);
    linked = ControlText(m, kLinkedWith);
    stereotype = ControlText(m, kStereotype);
    description = ControlText(m, kDescription);
    abstract = Checked(m, kAbstract);
    showStereotype = Checked(m, kShowStereotype);
    box = Checked(m, kStereotypeBox);
    comboEnabled = FindControl(&m, kStereotype)->isEnabled();
    m.OnCancel();
  });
  EXPECT_EQ(script.captions, std::vector<std::string>{"Klasse Konto editieren..."});
  EXPECT_EQ(name, "Konto");
  // Stands in the field when the class has no twin.
  EXPECT_EQ(linked, "Keiner Klasse !");
  EXPECT_EQ(stereotype, "Entity");
  EXPECT_EQ(description, "Zeile 1\nZeile 2");
  EXPECT_TRUE(abstract);
  EXPECT_TRUE(showStereotype);
  EXPECT_TRUE(box);
  EXPECT_TRUE(comboEnabled);
}

// The twin lives in a second diagram, as twins belong to different models. Its name takes the
// place of the text for an unlinked class.
TEST_F(ClassSheet, ShowsTheTwinsName) {
  CDiagramClasses design;
  CClass* twin = AddClass(design, "KontoD");
  konto->SetTwin(twin);
  std::string linked;
  Run([&](CDlgModal& m) { linked = ControlText(m, kLinkedWith); });
  EXPECT_EQ(linked, "KontoD");
}

// The first loop presses OK without touching the boxes, so reading and writing must cancel out.
// The second sets the boxes and checks the value made from them.
TEST_F(ClassSheet, CompartmentsMapToTheTwoCheckBoxesAndBack) {
  struct Case {
    int compartments;
    bool attributes, operations;
  };
  const Case cases[] = {{compartments::None, false, false},
                        {compartments::Attributes, true, false},
                        {compartments::Operations, false, true},
                        {compartments::Both, true, true}};
  for (const auto& c : cases) {
    konto->SetCompartments(c.compartments);
    // Start as the opposite of what is expected, so values that the step never sets are noticed.
    bool a = !c.attributes, o = !c.operations;
    Run([&](CDlgModal& m) {
      a = Checked(m, kShowAttributes);
      o = Checked(m, kShowOperations);
      m.OnOK();
    });
    EXPECT_EQ(a, c.attributes) << c.compartments;
    EXPECT_EQ(o, c.operations) << c.compartments;
    EXPECT_EQ(konto->GetCompartments(), c.compartments);
  }
  // And from the boxes to the class.
  for (const auto& c : cases) {
    // Starting from both compartments means that the first three cases must really take something
    // away.
    konto->SetCompartments(compartments::Both);
    Run([&](CDlgModal& m) {
      SetChecked(m, kShowAttributes, c.attributes);
      SetChecked(m, kShowOperations, c.operations);
      m.OnOK();
    });
    EXPECT_EQ(konto->GetCompartments(), c.compartments);
  }
}

// "Mein Konto" becomes "MeinKonto" on either side: the class name is normalised in analysis as
// well as in design.
TEST_F(ClassSheet, OkStoresTheNormalisedNameInBothModels) {
  for (int analysis : {1, 0}) {
    diagram.SetAnalysis(analysis);
    // The first round has left "MeinKonto" behind; the reset makes the second round rename again.
    konto->SetName("Konto");
    const int changed = Run([](CDlgModal& m) {
      TypeText(m, kName, "Mein Konto");
      m.OnOK();
    });
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(konto->GetName(), "MeinKonto") << analysis;
  }
  EXPECT_TRUE(messages.asked.empty());
}

// The refused name must hold back the whole page: the abstract box, changed in the same step, is
// not written either, and the sheet reports no change.
TEST_F(ClassSheet, ATakenNameIsRefusedAndTheSheetStaysOpen) {
  AddClass(diagram, "Kunde");
  konto->SetAbstract(0);
  bool ended = true;
  int active = -1;
  const int changed = Run([&](CDlgModal& m) {
    TypeText(m, kName, "Kunde");
    SetChecked(m, kAbstract, true);
    m.OnOK();
    // Read inside the step, directly after OK, because afterwards the sheet is closed in any case.
    ended = m.IsEnded();
    active = dynamic_cast<CDlgPropertySheet&>(m).GetActiveIndex();
  });
  EXPECT_FALSE(ended);
  EXPECT_EQ(active, 0);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{kMsgClassNameTaken});
  EXPECT_EQ(konto->GetName(), "Konto");
  EXPECT_EQ(konto->IsAbstract(), 0);
}

// With two classes called "Konto" a plain search for duplicates would refuse the unchanged name,
// and neither class could be edited any more.
TEST_F(ClassSheet, ItsOwnNameIsAlwaysAccepted) {
  AddClass(diagram, "Konto");  // a second class of the same name
  const int changed = Run([](CDlgModal& m) {
    SetChecked(m, kAbstract, true);
    m.OnOK();
  });
  EXPECT_EQ(changed, 1);
  EXPECT_TRUE(messages.asked.empty());
  EXPECT_EQ(konto->IsAbstract(), 1);
}

// Blanks or underscores alone count as an empty name. A slash, a backslash or ".." gets the other
// message, even where ordinary letters surround it, as in "a/b".
TEST_F(ClassSheet, EmptyAndPathLikeNamesAreRefused) {
  struct Case {
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {"", kMsgClassNameEmpty},      {"  ", kMsgClassNameEmpty},         {"__", kMsgClassNameEmpty},
      {"a/b", kMsgClassNameNotAFile}, {"a\\b", kMsgClassNameNotAFile}, {"..", kMsgClassNameNotAFile},
  };
  for (const auto& c : cases) {
    // Leaves only the current case's message for the comparison of the whole list.
    messages.asked.clear();
    bool ended = true;
    const int changed = Run([&](CDlgModal& m) {
      TypeText(m, kName, c.typed);
      m.OnOK();
      ended = m.IsEnded();
    });
    EXPECT_FALSE(ended) << c.typed;
    EXPECT_EQ(changed, 0) << c.typed;
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message}) << c.typed;
    EXPECT_EQ(konto->GetName(), "Konto");
  }
}

// An operation is renamed only if the diagram is on the design side, it has no return type and its
// name is the old class name, with or without a tilde. The table breaks these conditions one at a
// time.
TEST_F(ClassSheet, RenamingADesignClassRenamesOnlyItsConstructorsAndDestructor) {
  struct Case {
    const char* name;
    const char* type;
    const char* inDesign;  // after the rename to Account; analysis keeps every name
  } cases[] = {{"Konto", "", "Account"},        // the constructor
               {"~Konto", "", "~Account"},      // the destructor
               {"Konto", "void", "Konto"},      // shares the name only
               {"Pruefen", "", "Pruefen"},      // no return type, but no constructor
               {"~Pruefen", "", "~Pruefen"},
               {"Buchen", "int", "Buchen"}};
  for (const Case& k : cases) AddOperation(*konto, k.name, k.type);
  // Analysis must come first, since it leaves the operations as they are. After a design round the
  // constructor would already be called "Account" and the analysis check would fail.
  for (int analysis : {1, 0}) {
    diagram.SetAnalysis(analysis);
    // Gives the class its old name again, which the constructor and destructor still carry when
    // the design round starts.
    konto->SetName("Konto");
    Run([](CDlgModal& m) {
      TypeText(m, kName, "Account");
      m.OnOK();
    });
    ASSERT_EQ(konto->GetName(), "Account");
    // Operations are appended in table order, so index i is the same entry in both.
    for (std::size_t i = 0; i < std::size(cases); ++i)
      EXPECT_EQ(konto->GetOperation(int(i))->GetName(), analysis ? cases[i].name : cases[i].inDesign)
          << analysis << " " << cases[i].name << " " << cases[i].type;
  }
}

// Besides the untouched text, the update count of 0 shows that a cancelled sheet does not make the
// views redraw.
TEST_F(ClassSheet, CancelLeavesTheDescriptionAndReportsNoChange) {
  konto->SetDescription("alt");
  const int changed = Run([](CDlgModal& m) {
    TypeText(m, kDescription, "neu");
    m.OnCancel();
  });
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(konto->GetDescription(), "alt");
  EXPECT_EQ(project.updates, 0);
}

TEST_F(ClassSheet, OkAndApplyWriteTheDescription) {
  // OK, even without any change, reports a change: the page always applies.
  EXPECT_EQ(Run([](CDlgModal& m) { m.OnOK(); }), 1);

  bool applyEnabled = false;
  const int changed = Run([&](CDlgModal& m) {
    TypeText(m, kDescription, "Zeile 1\nZeile 2");
    // Typing must have enabled the button, otherwise the press has no effect. Cancel afterwards
    // does not take back what was applied.
    applyEnabled = PressButton(m, kApplyNow);
    m.OnCancel();
  });
  EXPECT_TRUE(applyEnabled);
  EXPECT_EQ(changed, 1) << "Apply before Cancel changed the class";
  // The line feed that was typed is stored as CR LF.
  EXPECT_EQ(konto->GetDescription(), "Zeile 1\r\nZeile 2");
  // At least one update from the OK at the start and one from Apply.
  EXPECT_GE(project.updates, 2);
}

// Two sheets in a row: the first checks the box and enters a new stereotype, the second finds it
// offered and clears the box again.
TEST_F(ClassSheet, StereotypeBoxEmptiesTheTextAndNewStereotypesAreRemembered) {
  bool boxAtStart = true, comboAtStart = true, comboChecked = false;
  std::string textAtStart = "x";
  Run([&](CDlgModal& m) {
    boxAtStart = Checked(m, kStereotypeBox);
    comboAtStart = FindControl(&m, kStereotype)->isEnabled();
    textAtStart = ControlText(m, kStereotype);
    SetChecked(m, kStereotypeBox, true);
    comboChecked = FindControl(&m, kStereotype)->isEnabled();
    TypeText(m, kStereotype, "Entity");
    m.OnOK();
  });
  EXPECT_FALSE(boxAtStart);
  EXPECT_FALSE(comboAtStart);
  EXPECT_EQ(textAtStart, "");
  EXPECT_TRUE(comboChecked);
  EXPECT_EQ(konto->GetStereotype(), "Entity");
  // OK has also entered the new text in the diagram's list, from which the next sheet fills its
  // choice.
  EXPECT_EQ(StereotypeNames(diagram), std::vector<std::string>{"Entity"});

  // Offered on the next sheet; clearing the box empties the text.
  int offered = 0;
  std::string afterClear = "x";
  Run([&](CDlgModal& m) {
    offered = FindControlAs<QComboBox>(&m, kStereotype)->count();
    // Unchecking empties the text at once, and OK then stores the empty stereotype in the class.
    SetChecked(m, kStereotypeBox, false);
    afterClear = ControlText(m, kStereotype);
    m.OnOK();
  });
  EXPECT_EQ(offered, 1);
  EXPECT_EQ(afterClear, "");
  EXPECT_EQ(konto->GetStereotype(), "");
  // The list keeps the name although no class uses it any longer.
  EXPECT_EQ(StereotypeNames(diagram), std::vector<std::string>{"Entity"});
}

// A page plugged in after the main page, as the attribute and operation
// pages are.
class CPagePlugged : public CDlgEditClassPage {
 public:
  // The number makes id and caption unique, so page 2 is called "Seite 2". The log is held by
  // reference and must outlive the page, whose destructor still writes to it.
  CPagePlugged(int number, std::vector<std::string>& log)
      : CDlgEditClassPage(DialogTemplate{900 + number, "Seite " + std::to_string(number), {{1050, ControlKind::Edit}}}),
        m_number(number),
        m_log(log) {}
  ~CPagePlugged() override { m_log.push_back("weg " + std::to_string(m_number)); }
  void SetDiagram(CDiagramClasses* d) override { diagram = d; }
  void SetClass(CClass* c) override { klass = c; }
  // Set by OnApply, so the sheet can collect from its pages whether anything was changed.
  int WasChanged() const override { return changed; }

  CDiagramClasses* diagram = nullptr;
  CClass* klass = nullptr;
  int changed = 0;

 protected:
  bool OnApply() override {
    m_log.push_back("apply " + std::to_string(m_number));
    changed = 1;
    return true;
  }

 private:
  int m_number;
  std::vector<std::string>& m_log;
};

// Follows two extra pages through registration, two runs of the same sheet and destruction. The
// shared log shows which pages applied and in what order they went.
TEST_F(ClassSheet, PluggedPagesFollowTheMainPageByPosition) {
  std::vector<std::string> log;
  std::vector<CPagePlugged*> made;
  // Registered backwards on purpose: the position decides the order of the tabs, not the order of
  // registration.
  for (int position : {2, 1})
    RegisterClassSheetPage(position, [&, position] {
      auto page = std::make_unique<CPagePlugged>(position, log);
      // The sheet takes over the page; the plain pointer is only for looking at it while the sheet
      // exists.
      made.push_back(page.get());
      return page;
    });
  {
    // The sheet has a scope of its own so that its pages are destroyed, and have written their
    // last entries, before the log is compared.
    CDlgEditClassSheet sheet("Klasse editieren ...");
    sheet.SetDiagram(diagram);
    sheet.SetClass(*konto);
    ASSERT_EQ(sheet.GetPageCount(), 3);
    EXPECT_EQ(sheet.GetPage(0), &sheet.MainPage());
    EXPECT_EQ(sheet.GetPage(1)->Template().caption, "Seite 1");
    EXPECT_EQ(sheet.GetPage(2)->Template().caption, "Seite 2");
    for (CPagePlugged* p : made) {
      EXPECT_EQ(p->diagram, &diagram);
      EXPECT_EQ(p->klass, konto);
    }
    script.Then([](CDlgModal& m) {
      auto& s = dynamic_cast<CDlgPropertySheet&>(m);
      s.SetActivePage(2);  // opened by the user: applies on OK
      m.OnCancel();
    });
    sheet.DoModal();
    EXPECT_EQ(sheet.WasChanged(), 0);
    // The same sheet runs again. Page 2 still counts as opened from the cancelled run and applies
    // now, although this step does not visit it.
    script.Then([](CDlgModal& m) { m.OnOK(); });
    sheet.DoModal();
    EXPECT_EQ(sheet.WasChanged(), 1);
  }
  // The registered factories refer to log and made, so they have to go before these locals do.
  UnregisterClassSheetPage(1);
  UnregisterClassSheetPage(2);
  // Page 1 was never opened and therefore has no apply entry. The pages are destroyed from the
  // last to the first.
  EXPECT_EQ(log, (std::vector<std::string>{"apply 2", "weg 2", "weg 1"}));

  // With both positions free again a new sheet has just its main page.
  CDlgEditClassSheet plain("x");
  EXPECT_EQ(plain.GetPageCount(), 1);
}

TEST_F(ClassSheet, RunsThroughItsRequest) {
  DialogRegistry registry;
  RegisterClassDialogs(registry);
  // The service refers to the local registry, so it is reset right after the run, before the
  // registry goes out of scope.
  SetDialogService(&registry);
  script.Then([](CDlgModal& m) {
    TypeText(m, kName, "Giro Konto");
    m.OnOK();
  });
  EditClassSheetRequest request(diagram, *konto);
  // The dialog's result says how it was closed; whether the class was changed comes back
  // separately in the request.
  EXPECT_EQ(RunModalDialog(request), kIdOk);
  SetDialogService(nullptr);
  EXPECT_EQ(request.changed, 1);
  EXPECT_EQ(konto->GetName(), "GiroKonto");
  EXPECT_EQ(script.captions, std::vector<std::string>{"Klasse Konto editieren..."});
}

TEST_F(ClassSheet, TabsShowTheirCaptionsWithAPicture) {
  // Brings in the attribute and operation pages; without it the sheet would show the "Klasse" tab
  // alone.
  RegisterClassSheetPages();
  std::vector<std::string> captions;
  std::vector<bool> pictured;
  Run([&](CDlgModal& m) {
    auto* tabs = m.findChild<QTabWidget*>();
    // Without a tab widget both lists stay empty and the comparisons below fail.
    if (!tabs) return;
    for (int i = 0; i < tabs->count(); ++i) {
      captions.push_back(tabs->tabText(i).toStdString());
      pictured.push_back(!tabs->tabIcon(i).isNull());
    }
  });
  EXPECT_EQ(captions, (std::vector<std::string>{"Klasse", "Attribute", "Operationen"}));
  EXPECT_EQ(pictured, (std::vector<bool>{true, true, true}));
}

TEST_F(ClassSheet, Screenshot) {
  konto->SetDescription("Ein Konto der Bank.");
  QString path;
  // The picture is taken inside the step, while the sheet is still open.
  Run([&](CDlgModal& m) { path = RenderToTestOutput(m, "dlg-class-sheet"); });
  ASSERT_FALSE(path.isEmpty());
  // Loading the file again shows that a readable image was written: one that cannot be read has
  // width 0. The lower bounds also catch a sheet that is laid out far too small.
  QImage image(path);
  EXPECT_GT(image.width(), 200);
  EXPECT_GT(image.height(), 200);
}

}  // namespace
