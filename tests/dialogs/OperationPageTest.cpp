// The operation page of the class sheet and the parameter dialog, run
// headless with the real sheet: the rules of analysis diagrams and of the
// constructor, "Klassenoperation" against "Abstrakt", stereotype lines,
// parameters, moving and deleting operations with twins, and the names the
// class keeps after a rename.
#include <QImage>
#include <QTreeWidget>

#include "MemberPageSupport.h"
#include "dialogs/class/DlgEditClassMain.h"
#include "dialogs/class/DlgEditClassOperation.h"
#include "dialogs/class/DlgEditParameter.h"
#include "platform/qt/WidgetPng.h"

namespace {

using namespace operationpage;
// Zero-based index of the page under test inside the class sheet; the rename test also uses page 0
// of the same sheet.
constexpr int kOperationPage = 2;

// Copies the parameter list out as plain strings, one vector per row in the order name, type,
// default value. The copies stay valid after the sheet has closed, so the tests can compare them
// outside the step. If the page has no such list the result is empty.
std::vector<std::vector<std::string>> Rows(QWidget& page) {
  std::vector<std::vector<std::string>> rows;
  auto* list = FindControlAs<QTreeWidget>(&page, kParameters);
  for (int i = 0; list && i < list->topLevelItemCount(); ++i) {
    auto* item = list->topLevelItem(i);
    rows.push_back({item->text(0).toStdString(), item->text(1).toStdString(), item->text(2).toStdString()});
  }
  return rows;
}

// The list must exist and the row must be one of its rows; nothing is checked here. Making a row
// current is what enables "remove parameter".
void SelectRow(QWidget& page, int row) {
  auto* list = FindControlAs<QTreeWidget>(&page, kParameters);
  list->setCurrentItem(list->topLevelItem(row));
}

// Fixture with one linked pair of classes. The tests address operations by position: in konto 0 is
// buchen and 1 is abheben, in kontoD 0 is the constructor and 1 is buchen. Changing the order in
// Build shifts every index used below.
class OperationPage : public MemberPageTest {
 protected:
  void SetUp() override {
    MemberPageTest::SetUp();
    Build();
  }
  // Konto {buchen(betrag, text), abheben} in the analysis; KontoD {KontoD (the
  // constructor), buchen(betrag, text)} in design; buchen is linked.
  void Build() {
    // Build may run more than once in a test, as the deletion test does for each case. It then
    // starts a new pair and reassigns all the pointers, so nothing fetched before the call should
    // be used after it.
    BuildPair();
    buchen = AddOperation(*konto, "buchen");
    abheben = AddOperation(*konto, "abheben", "int");
    // The constructor is recognised by its shape: it has the name of the class and an empty return
    // type. The rename test adds a second KontoD with type int, which counts as an ordinary
    // operation.
    ctor = AddOperation(*kontoD, "KontoD", "");
    buchenD = AddOperation(*kontoD, "buchen");
    // Each side gets parameter objects of its own. An edit made to one operation therefore cannot
    // appear in its twin merely because both hold the same pointer.
    for (COperation* op : {buchen, buchenD}) {
      op->AddParameter(new CParameter("betrag", "int", "0"));
      op->AddParameter(new CParameter("text", "String", "NULL"));
    }
    Link(buchen, buchenD);
  }

  // These are for preparing the model. After an OK the tests fetch operations again through
  // GetOperation, because the sheet may have changed the list; only the cancel test reads these
  // pointers afterwards.
  COperation *buchen = nullptr, *abheben = nullptr, *ctor = nullptr, *buchenD = nullptr;
};

TEST_F(OperationPage, WhatCanBeEditedFollowsTheModelTheConstructorAndTheLine) {
  // A control that stands in neither list is simply not checked for that case, for example
  // kRemoveParameter on the constructor.
  struct Case {
    const char* what;
    bool inDesign;
    int select;
    std::vector<int> enabled, disabled;
  };
  // In the analysis the parameter list is disabled although buchen has two parameters there. In
  // the design operation kRemoveParameter is disabled for another reason: the rows are there, but
  // none has been selected yet.
  const Case cases[] = {
      {"analysis operation",
       false,
       0,
       {kName, kDescription, kClassOperation, kAbstract, kStereotypeLine, kShown, kRemove, kUpDown},
       {kPublic, kVisibilityGroup, kReturnType, kAddParameter, kRemoveParameter, kParameters, kImplementation}},
      {"design constructor",
       true,
       0,
       {kPublic, kPrivate, kVisibilityGroup, kDescription, kImplementation, kAddParameter, kParameters},
       {kName, kRemove, kStereotypeLine, kReturnType, kPropertiesGroup, kAbstract, kClassOperation, kShown,
        kDisplayGroup}},
      {"design operation",
       true,
       1,
       {kName, kRemove, kStereotypeLine, kReturnType, kPublic, kAddParameter, kImplementation, kClassOperation,
        kAbstract, kShown},
       {kRemoveParameter}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RunSheetOn(c.inDesign ? *kontoD : *konto, kOperationPage, [&](CDlgPropertySheet& sheet, CDlgPropertyPage& p) {
      // The state depends on the selected entry, so it is read only after the selection.
      SelectIndex(p, kList, c.select);
      for (int id : c.enabled) EXPECT_TRUE(Enabled(p, id)) << id;
      for (int id : c.disabled) EXPECT_FALSE(Enabled(p, id)) << id;
      // All cases share the model from SetUp, so each one leaves by Cancel and passes it on
      // unchanged.
      sheet.OnCancel();
    });
  }
}

TEST_F(OperationPage, ClassOperationAndAbstractExcludeEachOther) {
  // abstractEnabled and classAgain start with the value that fails, so a step that never ran
  // cannot pass for a success.
  bool abstractEnabled = true, classEnabled = false, classAgain = false;
  RunSheetOn(*konto, kOperationPage, [&](CDlgPropertySheet& sheet, CDlgPropertyPage& p) {
    // No entry is selected first: the page opens on operation 0, which is the one checked after
    // OK.
    SetChecked(p, kClassOperation, true);
    abstractEnabled = Enabled(p, kAbstract);
    // The class box has to be cleared before the other one can be set, since it keeps kAbstract
    // disabled while it is checked.
    SetChecked(p, kClassOperation, false);
    SetChecked(p, kAbstract, true);
    classEnabled = Enabled(p, kClassOperation);
    SetChecked(p, kAbstract, false);
    classAgain = Enabled(p, kClassOperation);
    // Sets the final state that OK is to write: abstract 1 and class scope 0.
    SetChecked(p, kAbstract, true);
    sheet.OnOK();
  });
  EXPECT_FALSE(abstractEnabled);
  EXPECT_FALSE(classEnabled);
  EXPECT_TRUE(classAgain);
  EXPECT_EQ(konto->GetOperation(0)->IsAbstract(), 1);
  EXPECT_EQ(konto->GetOperation(0)->IsClassScope(), 0);
}

TEST_F(OperationPage, TheStereotypeLineDropsTheParametersAndTheReturnType) {
  // Becomes operation 2 of kontoD, after the constructor and buchen. It has no twin, so the
  // stereotype line is allowed, and it has a type, two parameters and a body, so that each loss
  // can be seen.
  COperation* frei = AddOperation(*kontoD, "frei", "int");
  frei->AddParameter(new CParameter("a", "int"));
  frei->AddParameter(new CParameter("b", "int"));
  frei->SetImplementation("return a;");
  // "x" and 9 are values the page cannot produce here, so the later checks prove that the step
  // really read the controls.
  std::string typeWhileSet = "x", typeWhenCleared, entry;
  size_t rowsWhileSet = 9;
  bool refused = true;
  RunSheetOn(*kontoD, kOperationPage, [&](CDlgPropertySheet& sheet, CDlgPropertyPage& p) {
    SelectIndex(p, kList, 2);
    // Shows that two rows were there before the box was set; otherwise the zero rows below would
    // prove nothing.
    ASSERT_EQ(Rows(p).size(), 2u);
    SetChecked(p, kStereotypeLine, true);
    typeWhileSet = ControlText(p, kReturnType);
    rowsWhileSet = Rows(p).size();
    entry = Entries(p, kList)[2];
    // Clearing the box does not bring the old data back. The type becomes "void" rather than the
    // former "int", and the parameters and the body stay gone.
    SetChecked(p, kStereotypeLine, false);
    typeWhenCleared = ControlText(p, kReturnType);
    // A linked operation refuses.
    SelectIndex(p, kList, 1);
    // The click ends with the box unchecked again and one message. It is the only message of the
    // whole run, so turning frei into a stereotype line asked nothing.
    PressButton(p, kStereotypeLine);
    refused = !Checked(p, kStereotypeLine);
    sheet.OnOK();
  });
  EXPECT_EQ(typeWhileSet, "");
  EXPECT_EQ(rowsWhileSet, 0u);
  EXPECT_EQ(entry, "<<frei>>");
  EXPECT_EQ(typeWhenCleared, "void");
  EXPECT_TRUE(refused);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{kMsgOperationStereotypeRefused});
  const COperation* f = kontoD->GetOperation(2);
  EXPECT_EQ(f->GetParameterCount(), 0);
  EXPECT_EQ(f->GetType(), "void");
  EXPECT_EQ(f->GetImplementation(), "");
  EXPECT_EQ(kontoD->GetOperation(1)->GetParameterCount(), 2) << "the refused one keeps its parameters";
}

TEST_F(OperationPage, ParametersAreAddedEditedAndRemovedInOrderWithoutMarkingThePage) {
  std::string defaultName, defaultValue, caption;
  std::vector<std::vector<std::string>> afterAdd, afterEdit, afterRemove;
  bool applyEnabled = true, removeEnabled = false;
  // Queued in advance for the question that kRemoveParameter raises; adding and editing ask
  // nothing.
  messages.Answer(MsgAnswer::Yes);
  RunSheetOn(
      *kontoD, kOperationPage,
      [&](CDlgPropertySheet& sheet, CDlgPropertyPage& p) {
        SelectIndex(p, kList, 1);
        // Opens the parameter dialog, which the first of the two handlers at the end of the call
        // answers. The second handler serves the double click, so the order of the handlers must
        // follow the order of these steps.
        PressButton(p, kAddParameter);  // the defaults
        afterAdd = Rows(p);
        SelectRow(p, 0);
        removeEnabled = Enabled(p, kRemoveParameter);
        // Emits the signal of the list directly in place of a mouse double click on row 0. It
        // opens the parameter dialog for that row.
        emit FindControlAs<QTreeWidget>(&p, kParameters)
            ->itemDoubleClicked(FindControlAs<QTreeWidget>(&p, kParameters)->topLevelItem(0), 0);
        afterEdit = Rows(p);
        // After the edit the rows are summe, text, Name, so row 1 is "text", the name that the
        // question must contain.
        SelectRow(p, 1);
        PressButton(p, kRemoveParameter);
        afterRemove = Rows(p);
        // Has to be read before OK. Parameter changes leave Apply disabled, yet OK still writes
        // them to the class, as the checks on the operation show.
        applyEnabled = Enabled(sheet, CDlgPropertySheet::kIdApplyNow);
        sheet.OnOK();
      },
      {[&](CDlgModal& m) {
         // The texts are taken before OK, while the dialog still holds its untouched defaults.
         defaultName = ControlText(m, parameterdialog::kName);
         defaultValue = ControlText(m, parameterdialog::kInitialValue);
         caption = m.windowTitle().toStdString();
         m.OnOK();
       },
       [&](CDlgModal& m) {
         // The edit dialog must open with the values of the row that was double-clicked, not with
         // the defaults.
         EXPECT_EQ(ControlText(m, parameterdialog::kName), "betrag");
         TypeText(m, parameterdialog::kName, "summe");
         TypeText(m, parameterdialog::kType, "double");
         TypeText(m, parameterdialog::kInitialValue, "1.5");
         m.OnOK();
       }});
  EXPECT_EQ(defaultName, "Name");
  EXPECT_EQ(defaultValue, "NULL");
  EXPECT_EQ(caption, "Dialog");
  using Rows3 = std::vector<std::vector<std::string>>;
  // The new parameter goes to the end, and its empty type is accepted.
  EXPECT_EQ(afterAdd, (Rows3{{"betrag", "int", "0"}, {"text", "String", "NULL"}, {"Name", "", "NULL"}}));
  EXPECT_TRUE(removeEnabled);
  EXPECT_EQ(afterEdit, (Rows3{{"summe", "double", "1.5"}, {"text", "String", "NULL"}, {"Name", "", "NULL"}}));
  EXPECT_EQ(afterRemove, (Rows3{{"summe", "double", "1.5"}, {"Name", "", "NULL"}}));
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Parameter 'text' wirklich löschen ?"});
  EXPECT_FALSE(applyEnabled);
  const COperation* op = kontoD->GetOperation(1);
  ASSERT_EQ(op->GetParameterCount(), 2);
  EXPECT_EQ(op->GetParameter(0)->GetName(), "summe");
  EXPECT_EQ(op->GetParameter(1)->GetName(), "Name");
  EXPECT_EQ(op->GetParameter(1)->GetDefaultValue(), "NULL");
}

TEST_F(OperationPage, DeletingAndMovingWithTwinsReachBothClassesOnOk) {
  // The answers are used up in the order in which the questions appear, so a case has as many
  // answers as questions.
  struct Case {
    const char* what;
    bool inDesign;
    int select;
    std::vector<MsgAnswer> answers;
    std::vector<std::string> questions, analysisAfter, designAfter;
  };
  // The two sides differ. Deleting a linked operation in the analysis asks a second question about
  // the twin, while deleting it in the design asks once and leaves the analysis operation in
  // place.
  const Case cases[] = {
      {"analysis, twin too",
       false,
       0,
       {MsgAnswer::Yes, MsgAnswer::Yes},
       {"Operation 'buchen' löschen ?\n\nDie Operation hat eine Verbindung zum Entwurf !",
        "Verbundene Operation 'buchen' ebenfalls löschen ?"},
       {"abheben"},
       {"KontoD"}},
      {"analysis, twin stays",
       false,
       0,
       {MsgAnswer::Yes, MsgAnswer::No},
       {"Operation 'buchen' löschen ?\n\nDie Operation hat eine Verbindung zum Entwurf !",
        "Verbundene Operation 'buchen' ebenfalls löschen ?"},
       {"abheben"},
       {"KontoD", "buchen"}},
      {"design, made in the analysis",
       true,
       1,
       {MsgAnswer::Yes},
       {"Operation 'buchen' löschen ?\n\nDie Operation wurde in der Analyse erstellt !!\n\nDas Löschen der "
        "Operation bewirkt keine Änderung zum Analyse - Diagramm"},
       {"buchen", "abheben"},
       {"KontoD"}},
      {"analysis, unlinked", false, 1, {MsgAnswer::Yes}, {"Operation 'abheben' löschen ?"}, {"buchen"},
       {"KontoD", "buchen"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case has deleted operations, so each case needs a fresh pair; the recorded
    // questions are cleared for the same reason.
    Build();
    messages.asked.clear();
    for (MsgAnswer a : c.answers) messages.Answer(a);
    size_t rowsAfter = 9;
    RunSheetOn(c.inDesign ? *kontoD : *konto, kOperationPage, [&](CDlgPropertySheet& sheet, CDlgPropertyPage& p) {
      SelectIndex(p, kList, c.select);
      PressButton(p, kRemove);
      // Read after the removal but before OK, when the page has already moved on to a remaining
      // entry.
      rowsAfter = Rows(p).size();
      sheet.OnOK();
    });
    EXPECT_EQ(messages.Texts(), c.questions);
    EXPECT_EQ(Names(konto->GetOperations()), c.analysisAfter);
    EXPECT_EQ(Names(kontoD->GetOperations()), c.designAfter);
    // Removing buchen leaves abheben or the constructor selected, and both have no parameters.
    // Removing abheben leaves buchen selected, with its two rows.
    EXPECT_EQ(rowsAfter, c.inDesign ? 0u : (c.select == 0 ? 0u : 2u)) << "the rows of the newly selected entry";
    // Only the untouched pair stays linked.
    const bool pairKept = std::string(c.what) == "analysis, unlinked";
    // Where the design operation survives the deletion of its twin, its link must be empty and not
    // point at the removed operation.
    for (const COperation* op : kontoD->GetOperations())
      EXPECT_EQ(op->GetTwin() != nullptr, pairKept && op->GetName() == "buchen") << op->GetName();
  }

  // Moving keeps the link with the operation, whatever its place.
  Build();
  RunSheetOn(*konto, kOperationPage, [&](CDlgPropertySheet& sheet, CDlgPropertyPage& p) {
    // Moves the first entry, buchen, from position 0 to position 1.
    PressUpDown(p, kUpDown, +1);
    sheet.OnOK();
  });
  EXPECT_EQ(Names(konto->GetOperations()), (std::vector<std::string>{"abheben", "buchen"}));
  EXPECT_EQ(konto->GetOperation(1)->GetTwin(), kontoD->GetOperation(1));
  EXPECT_EQ(kontoD->GetOperation(1)->GetParameterCount(), 2);
}

TEST_F(OperationPage, OnlyTheVisibilityChangedStillReachesTheClass) {
  bool applyEnabled = true;
  RunSheetOn(*kontoD, kOperationPage, [&](CDlgPropertySheet& sheet, CDlgPropertyPage& p) {
    SelectIndex(p, kList, 1);
    // A change of visibility does not enable Apply, so OK must not rely on that mark when it
    // decides whether to write the operations.
    SetChecked(p, kPrivate, true);
    applyEnabled = Enabled(sheet, CDlgPropertySheet::kIdApplyNow);
    sheet.OnOK();
  });
  EXPECT_FALSE(applyEnabled);
  EXPECT_EQ(kontoD->GetOperation(1)->GetVisibility(), kVisibilityPrivate);
}

TEST_F(OperationPage, DesignNamesAreIdentifiersButTheConstructorKeepsItsName) {
  ctor->SetName("Konto D");  // as an import might have left it
  RunSheetOn(*kontoD, kOperationPage, [&](CDlgPropertySheet& sheet, CDlgPropertyPage& p) {
    SelectIndex(p, kList, 1);
    // The list shows the text as typed. The space is dropped only on writing back, which turns
    // "berechne Summe" into "berechneSumme", while the constructor keeps the space in "Konto D".
    TypeText(p, kName, "berechne Summe");
    TypeText(p, kReturnType, "int");
    EXPECT_EQ(Entries(p, kList)[1], "berechne Summe");
    sheet.OnOK();
  });
  EXPECT_EQ(Names(kontoD->GetOperations()), (std::vector<std::string>{"Konto D", "berechneSumme"}));
  EXPECT_EQ(kontoD->GetOperation(1)->GetType(), "int");
}

// The main page renames the class; the operation page's copy still holds
// the constructor under the old name when it writes back.  Once every page
// has applied the constructor carries the new name, also after Apply.
TEST_F(OperationPage, ARenameWithTheOperationPageOpenKeepsTheNewConstructorName) {
  // The destructor has to follow the class name as well; it becomes "~GiroKonto".
  AddOperation(*kontoD, "~KontoD", "");
  AddOperation(*kontoD, "KontoD", "int");  // an ordinary operation
  std::string shownAfterApply;
  std::vector<std::string> entriesAfterApply;
  script.Then([&](CDlgModal& m) {
    auto& sheet = dynamic_cast<CDlgPropertySheet&>(m);
    // The page is opened before the rename so that it already holds its copy with the old names.
    sheet.SetActivePage(kOperationPage);
    TypeText(*sheet.GetPage(0), 1148, "Giro Konto");
    PressButton(sheet, CDlgPropertySheet::kIdApplyNow);
    // The open page must show the new names right after Apply, otherwise its next write would
    // bring the old ones back.
    entriesAfterApply = Entries(*sheet.GetPage(kOperationPage), kList);
    SelectIndex(*sheet.GetPage(kOperationPage), kList, 0);
    shownAfterApply = ControlText(*sheet.GetPage(kOperationPage), kName);
    SetChecked(*sheet.GetPage(0), 1076, true);  // another change, applied by OK
    sheet.OnOK();
  });
  RunClassSheet(design, *kontoD);
  EXPECT_EQ(kontoD->GetName(), "GiroKonto");
  EXPECT_EQ(Names(kontoD->GetOperations()),
            (std::vector<std::string>{"GiroKonto", "buchen", "~GiroKonto", "KontoD"}));
  EXPECT_EQ(entriesAfterApply, (std::vector<std::string>{"GiroKonto", "buchen", "~GiroKonto", "KontoD"}));
  EXPECT_EQ(shownAfterApply, "GiroKonto");
  EXPECT_EQ(kontoD->IsAbstract(), 1);

  // In the analysis no operation follows the class name.
  AddOperation(*konto, "Konto", "");
  script.Then([&](CDlgModal& m) {
    auto& sheet = dynamic_cast<CDlgPropertySheet&>(m);
    sheet.SetActivePage(kOperationPage);
    TypeText(*sheet.GetPage(0), 1148, "Sparbuch");
    sheet.OnOK();
  });
  RunClassSheet(analysis, *konto);
  EXPECT_EQ(Names(konto->GetOperations()), (std::vector<std::string>{"buchen", "abheben", "Konto"}));
}

TEST_F(OperationPage, TheNewOperationDialogOfThePageAndItsParameters) {
  std::vector<std::string> entries;
  RunSheetOn(
      *kontoD, kOperationPage,
      [&](CDlgPropertySheet& sheet, CDlgPropertyPage& p) {
        // Returns only after both dialogs have closed. The second handler runs nested inside the
        // first, when that one presses the button for a parameter.
        PressButton(p, kAdd);
        entries = Entries(p, kList);
        sheet.OnOK();
      },
      {[](CDlgModal& m) {
         EXPECT_FALSE(Enabled(m, 1111)) << "Anwenden";
         TypeText(m, 1128, "zinsen");
         EXPECT_TRUE(PressButton(m, 1117));  // a parameter through the parameter dialog
         m.OnOK();
       },
       [](CDlgModal& m) {
         // Only the name is typed, so the new parameter keeps the default value "NULL".
         TypeText(m, parameterdialog::kName, "satz");
         m.OnOK();
       }});
  EXPECT_EQ(entries, (std::vector<std::string>{"KontoD", "buchen", "zinsen"}));
  ASSERT_EQ(kontoD->GetOperationCount(), 3);
  ASSERT_EQ(kontoD->GetOperation(2)->GetParameterCount(), 1);
  EXPECT_EQ(kontoD->GetOperation(2)->GetParameter(0)->GetName(), "satz");
  EXPECT_EQ(kontoD->GetOperation(2)->GetParameter(0)->GetDefaultValue(), "NULL");
}

TEST_F(OperationPage, CancelLeavesEverythingAsItWas) {
  // A copy of the list, so that the comparison at the end does not look at the same container
  // twice.
  const auto before = konto->GetOperations();
  const auto beforeD = kontoD->GetOperations();
  // Answers yes to any question without a queued answer, so both removals really take place in the
  // page before Cancel throws them away.
  messages.SetFallback(MsgAnswer::Yes);
  RunSheetOn(*kontoD, kOperationPage, [&](CDlgPropertySheet& sheet, CDlgPropertyPage& p) {
    SelectIndex(p, kList, 1);
    SelectRow(p, 0);
    PressButton(p, kRemoveParameter);
    TypeText(p, kImplementation, "return;");
    // Moves buchen from position 1 to 0, so order, content and number of operations have all
    // changed by the time of Cancel.
    PressUpDown(p, kUpDown, -1);
    PressButton(p, kRemove);
    sheet.OnCancel();
  });
  EXPECT_EQ(konto->GetOperations(), before);
  EXPECT_EQ(kontoD->GetOperations(), beforeD);
  EXPECT_EQ(buchenD->GetParameterCount(), 2);
  EXPECT_EQ(buchenD->GetImplementation(), "");
  EXPECT_EQ(buchenD->GetTwin(), buchen);
}

TEST(ParameterDialog, AnIndexThatNamesNoParameterChangesNothing) {
  COperation op;
  op.AddParameter(new CParameter("a", "int", "1"));
  ModalScript script;
  script.Then([](CDlgModal& m) { m.OnOK(); });
  CDlgEditParameter dlg;
  // Index 5 lies beyond the single parameter. OK still returns kIdOk, but neither changes "a" nor
  // adds a parameter.
  dlg.SetOperation(&op, 5);
  EXPECT_EQ(dlg.DoModal(), kIdOk);
  ASSERT_EQ(op.GetParameterCount(), 1);
  EXPECT_EQ(op.GetParameter(0)->GetName(), "a");
  // Cancel never adds.
  script.Then([](CDlgModal& m) { m.OnCancel(); });
  // The same dialog object runs again; SetOperation gives it the new index before DoModal.
  dlg.SetOperation(&op, -1);
  EXPECT_EQ(dlg.DoModal(), kIdCancel);
  EXPECT_EQ(op.GetParameterCount(), 1);
}

TEST_F(OperationPage, Screenshot) {
  QString path;
  RunSheetOn(*kontoD, kOperationPage, [&](CDlgPropertySheet& sheet, CDlgPropertyPage& p) {
    SelectIndex(p, kList, 1);
    // The picture has to be taken while the sheet is open; only its path leaves the step.
    path = RenderToTestOutput(sheet, "dlg-class-operations");
    sheet.OnCancel();
  });
  ASSERT_FALSE(path.isEmpty());
  // An image that cannot be loaded has width 0, so this also proves that the file is readable.
  EXPECT_GT(QImage(path).width(), 300);
}

}  // namespace
