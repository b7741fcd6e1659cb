// The new-attribute and new-operation dialogs, run headless: proposals,
// the rules of analysis diagrams and stereotype lines, normalised names,
// the parameters of a new operation and the disabled "Anwenden".
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QHeaderView>
#include <QTreeWidget>

#include "dialogs/class/ClassDialogs.h"
#include "dialogs/class/DlgNewAttribute.h"
#include "dialogs/class/DlgNewOperation.h"
#include "dialogs/DialogKit.h"
#include "model/Attribut.h"
#include "model/Class.h"
#include "model/ClassDialogRequests.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"
#include "support/Fakes.h"

namespace {

// Plays the user in the dialogs for a new attribute and a new operation and checks the members
// that end up in the class "Konto". Both dialogs share the numbers for name, Apply, visibility and
// stereotype line, so one step can serve either; the other controls have their own constants. A
// step is queued in the script before the run call that executes it, and dialogs opened from
// within the operation dialog are answered by a second queue, ScriptedDialogs. Values captured
// while the dialog was open show its behaviour, and the class shows what was stored.
constexpr int kName = 1128, kApply = 1111, kPublic = 1136, kProtected = 1144, kPrivate = 1151,
              kStereotypeLine = 1028;
// Attribute dialog.
constexpr int kAttrType = 1039, kAttrStartValue = 1010, kAttrKey = 1057;
// Operation dialog.
constexpr int kParameters = 1167, kAddParameter = 1117, kRemoveParameter = 1173, kClassOperation = 1036,
              kOpAbstract = 1159, kReturnType = 1039, kImplementation = 1013;

// A control that is not found counts as disabled, so the step goes on and the expectation after
// the run decides.
bool Enabled(QWidget& root, int id) {
  QWidget* w = FindControl(&root, id);
  return w && w->isEnabled();
}

// Reads check boxes and radio buttons alike; a control that is not found counts as unchecked.
bool Checked(QWidget& root, int id) {
  auto* b = FindControlAs<QAbstractButton>(&root, id);
  return b && b->isChecked();
}

// Usable only in the operation dialog, since the parameter list has to exist. Each parameter is
// one top-level row.
int Rows(QWidget& root) { return FindControlAs<QTreeWidget>(&root, kParameters)->topLevelItemCount(); }

class NewMemberDialog : public ::testing::Test {
 protected:
  // The class is placed in the diagram as well, because the run functions receive both the diagram
  // and the class.
  void SetUp() override {
    SetCurrentProject(&project);
    klass = new CClass;
    klass->SetName("Konto");
    diagram.GetClasses().push_back(klass);
  }
  void TearDown() override { SetCurrentProject(nullptr); }

  TestProject project;
  CDiagramClasses diagram;
  CClass* klass = nullptr;
  ScriptedMessages messages;
  ModalScript script;
};

TEST_F(NewMemberDialog, ProposalsCountTheMembersNotTheirNames) {
  // Three attributes, one of them already called "Attribut4": the proposal is the member count
  // plus one, so it is "Attribut4" again, and a duplicate name is accepted.
  for (const char* n : {"a", "Attribut4", "b"}) {
    auto* a = new CAttribut;
    a->SetName(n);
    klass->AddAttribute(a);
  }
  for (const char* n : {"x", "y"}) {
    auto* o = new COperation;
    o->SetName(n);
    klass->AddOperation(o);
  }
  std::vector<std::string> proposals;
  // Used for both dialogs. It creates two members, one by Apply and one by OK, and notes the name
  // proposed before each.
  auto record = [&](CDlgModal& m) {
    proposals.push_back(ControlText(m, kName));
    PressButton(m, kApply);
    proposals.push_back(ControlText(m, kName));
    m.OnOK();
  };
  script.Then(record);
  EXPECT_EQ(RunNewAttributeDialog(diagram, *klass), 1);
  script.Then(record);
  EXPECT_EQ(RunNewOperationDialog(diagram, *klass), 1);
  EXPECT_EQ(proposals, (std::vector<std::string>{"Attribut4", "Attribut5", "Operation3", "Operation4"}));
  // Three attributes and two operations existed, and each run added two.
  EXPECT_EQ(klass->GetAttributeCount(), 5);
  EXPECT_EQ(klass->GetOperationCount(), 4);
  // Index 3 is the first attribute the dialog created, the second one with this name.
  EXPECT_EQ(klass->GetAttribute(3)->GetName(), "Attribut4");
}

TEST_F(NewMemberDialog, NamesAreNormalisedOnlyInDesignDiagrams) {
  for (int analysis : {1, 0}) {
    diagram.SetAnalysis(analysis);
    // The class is emptied for each kind of diagram, so index 0 is the member just created.
    klass->RemoveAllAttributes();
    klass->RemoveAllOperations();
    std::string stored;
    script.Then([](CDlgModal& m) {
      TypeText(m, kName, "mein wert");
      m.OnOK();
    });
    // The last argument receives the name as it was stored, which in a design diagram differs from
    // the typed one.
    RunNewAttributeDialog(diagram, *klass, nullptr, true, &stored);
    EXPECT_EQ(stored, analysis ? "mein wert" : "meinWert");
    EXPECT_EQ(klass->GetAttribute(0)->GetName(), stored);
    script.Then([](CDlgModal& m) {
      TypeText(m, kName, "neu berechnen");
      m.OnOK();
    });
    RunNewOperationDialog(diagram, *klass, nullptr, true, &stored);
    EXPECT_EQ(stored, analysis ? "neu berechnen" : "neuBerechnen");
    EXPECT_EQ(klass->GetOperation(0)->GetName(), stored);
  }
}

TEST_F(NewMemberDialog, AnalysisAttributesHaveNoVisibilityAndAreProtected) {
  diagram.SetAnalysis(1);
  // Starts as true, so a step that never ran would fail the expectation.
  bool anyVisibility = true;
  script.Then([&](CDlgModal& m) {
    anyVisibility = Enabled(m, kPublic) || Enabled(m, kProtected) || Enabled(m, kPrivate);
    m.OnOK();
  });
  RunNewAttributeDialog(diagram, *klass);
  EXPECT_FALSE(anyVisibility);
  // The user cannot choose a visibility here, yet the stored attribute still has a definite one.
  EXPECT_EQ(klass->GetAttribute(0)->GetVisibility(), kVisibilityProtected);
}

TEST_F(NewMemberDialog, AttributeFieldsReachTheAttributeAndTheVisibilityStays) {
  script.Then([](CDlgModal& m) {
    SetChecked(m, kPrivate, true);
    TypeText(m, kAttrType, "int");
    TypeText(m, kAttrStartValue, "0");
    SetChecked(m, kAttrKey, true);
    // Apply stores the first attribute and clears type, start value and key for the next. The
    // private visibility stays, so that a row of attributes can share it.
    PressButton(m, kApply);
    m.OnOK();  // the second keeps the visibility, nothing else
  });
  RunNewAttributeDialog(diagram, *klass);
  ASSERT_EQ(klass->GetAttributeCount(), 2);
  const CAttribut* first = klass->GetAttribute(0);
  EXPECT_EQ(first->GetVisibility(), kVisibilityPrivate);
  EXPECT_EQ(first->GetType(), "int");
  EXPECT_EQ(first->GetInitialValue(), "0");
  EXPECT_EQ(first->IsKey(), 1);
  const CAttribut* second = klass->GetAttribute(1);
  EXPECT_EQ(second->GetVisibility(), kVisibilityPrivate);
  EXPECT_EQ(second->GetType(), "");
  EXPECT_EQ(second->IsKey(), 0);
  EXPECT_TRUE(klass->IsModified());
  // One project update for each of the two attributes.
  EXPECT_EQ(project.updates, 2);
}

TEST_F(NewMemberDialog, AStereotypeLineAttributeDisablesItsDetails) {
  // Both flags start with the value opposite to the expected one, so the step has to set them.
  bool typeWhileSet = true, typeWhenCleared = false;
  script.Then([&](CDlgModal& m) {
    SetChecked(m, kStereotypeLine, true);
    // Joined with "or": the result is false only if type, visibility and key are all disabled. The
    // check after clearing uses "and", so all three have to come back.
    typeWhileSet = Enabled(m, kAttrType) || Enabled(m, kPublic) || Enabled(m, kAttrKey);
    SetChecked(m, kStereotypeLine, false);
    typeWhenCleared = Enabled(m, kAttrType) && Enabled(m, kPublic) && Enabled(m, kAttrKey);
    m.OnCancel();
  });
  // Cancel after changing the box creates no attribute, so the run reports 0.
  EXPECT_EQ(RunNewAttributeDialog(diagram, *klass), 0);
  EXPECT_FALSE(typeWhileSet);
  EXPECT_TRUE(typeWhenCleared);
  EXPECT_EQ(klass->GetAttributeCount(), 0);
}

TEST_F(NewMemberDialog, OpenedFromTheSheetApplyIsDisabled) {
  bool attributeApply = true, operationApply = true;
  script.Then([&](CDlgModal& m) {
    attributeApply = Enabled(m, kApply);
    m.OnOK();
  });
  // The last argument forbids Apply. OK remains usable, so a single member can still be created.
  RunNewAttributeDialog(diagram, *klass, nullptr, false);
  script.Then([&](CDlgModal& m) {
    operationApply = Enabled(m, kApply);
    m.OnOK();
  });
  RunNewOperationDialog(diagram, *klass, nullptr, false);
  EXPECT_FALSE(attributeApply);
  EXPECT_FALSE(operationApply);
}

// The parameter dialog is another unit's; its stand-in adds or renames.
void AnswerParameterDialog(ScriptedDialogs& dialogs, const std::string& name) {
  // Queues the answer to one parameter request. The name is captured by value because the step
  // runs long after this function has returned.
  dialogs.Then([name](DialogRequest& r) {
    // The cast to a reference throws if a different dialog was requested, so a wrong request
    // cannot pass unnoticed.
    auto& p = dynamic_cast<EditParameterRequest&>(r);
    // A negative index asks for a new parameter; otherwise the index names the existing one to
    // change.
    if (p.index < 0) {
      auto* parameter = new CParameter;
      parameter->SetName(name);
      parameter->SetType("int");
      p.operation->AddParameter(parameter);
    } else {
      p.operation->GetParameter(p.index)->SetName(name);
    }
    return kIdOk;
  });
}

TEST_F(NewMemberDialog, ParametersAreAddedEditedAndRemovedOnTheNewOperation) {
  ScriptedDialogs dialogs;
  // The order matters: the first two answers serve the two presses of the add button, the third
  // the double click.
  AnswerParameterDialog(dialogs, "betrag");
  AnswerParameterDialog(dialogs, "datum");
  AnswerParameterDialog(dialogs, "wann");
  // Answers the question asked before a parameter is deleted.
  messages.Answer(MsgAnswer::Yes);
  int rowsAfterAdd = 0;
  bool removeBeforeSelection = true, removeAfterSelection = false;
  script.Then([&](CDlgModal& m) {
    PressButton(m, kAddParameter);
    PressButton(m, kAddParameter);
    rowsAfterAdd = Rows(m);
    // Two rows are present but none is selected, so there is nothing to remove yet.
    removeBeforeSelection = Enabled(m, kRemoveParameter);
    auto* list = FindControlAs<QTreeWidget>(&m, kParameters);
    list->setCurrentItem(list->topLevelItem(1));
    removeAfterSelection = Enabled(m, kRemoveParameter);
    emit list->itemDoubleClicked(list->topLevelItem(1), 0);  // renames "datum" to "wann"
    list->setCurrentItem(list->topLevelItem(0));
    // Removes row 0, "betrag", after the confirmation. Only the renamed parameter remains.
    PressButton(m, kRemoveParameter);
    TypeText(m, kReturnType, "int");
    TypeText(m, kImplementation, "return 0;");
    m.OnOK();
  });
  EXPECT_EQ(RunNewOperationDialog(diagram, *klass), 1);
  // Adding and editing open the same template, 142, so it appears three times.
  EXPECT_EQ(dialogs.templates, (std::vector<int>{142, 142, 142}));
  EXPECT_EQ(rowsAfterAdd, 2);
  EXPECT_FALSE(removeBeforeSelection);
  EXPECT_TRUE(removeAfterSelection);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Parameter 'betrag' wirklich löschen ?"});
  ASSERT_EQ(klass->GetOperationCount(), 1);
  const COperation* op = klass->GetOperation(0);
  // The changes made in the dialog arrive with the operation on OK: two added, one removed, one
  // left.
  ASSERT_EQ(op->GetParameterCount(), 1);
  EXPECT_EQ(op->GetParameter(0)->GetName(), "wann");
  EXPECT_EQ(op->GetType(), "int");
  EXPECT_EQ(op->GetImplementation(), "return 0;");
}

TEST_F(NewMemberDialog, AStereotypeLineOperationLosesItsParametersAndFlags) {
  ScriptedDialogs dialogs;
  AnswerParameterDialog(dialogs, "a");
  AnswerParameterDialog(dialogs, "b");
  // -1 cannot be a row count, so a step that never ran would be noticed.
  int rows = -1;
  bool classOp = true, abstract = true;
  script.Then([&](CDlgModal& m) {
    PressButton(m, kAddParameter);
    PressButton(m, kAddParameter);
    SetChecked(m, kClassOperation, true);
    // Set last, so there are two parameters and a class-operation flag to lose. Setting it empties
    // the list and clears the flag at once, before OK.
    SetChecked(m, kStereotypeLine, true);
    rows = Rows(m);
    classOp = Checked(m, kClassOperation);
    abstract = Checked(m, kOpAbstract);
    m.OnOK();
  });
  RunNewOperationDialog(diagram, *klass);
  EXPECT_EQ(rows, 0);
  EXPECT_FALSE(classOp);
  EXPECT_FALSE(abstract);
  const COperation* op = klass->GetOperation(0);
  EXPECT_EQ(op->IsStereotypeLine(), 1);
  // The stored operation is checked too, not just the emptied list in the dialog.
  EXPECT_EQ(op->GetParameterCount(), 0);
  EXPECT_EQ(op->IsClassScope(), 0);
}

TEST_F(NewMemberDialog, ClassOperationAndAbstractExcludeEachOther) {
  bool abstractWhileClassOp = true, abstractAfter = false;
  script.Then([&](CDlgModal& m) {
    SetChecked(m, kClassOperation, true);
    // A class operation cannot be abstract, so the abstract box is locked as long as the other is
    // checked and is released when it is cleared.
    abstractWhileClassOp = Enabled(m, kOpAbstract);
    SetChecked(m, kClassOperation, false);
    abstractAfter = Enabled(m, kOpAbstract);
    m.OnCancel();
  });
  EXPECT_EQ(RunNewOperationDialog(diagram, *klass), 0);
  EXPECT_FALSE(abstractWhileClassOp);
  EXPECT_TRUE(abstractAfter);
  EXPECT_EQ(klass->GetOperationCount(), 0);
}

TEST_F(NewMemberDialog, AnalysisOperationsHaveNoTypesParametersOrImplementation) {
  diagram.SetAnalysis(1);
  bool anyDesignField = true;
  script.Then([&](CDlgModal& m) {
    // Joined with "or": a single design field left enabled would make the result true.
    anyDesignField = Enabled(m, kReturnType) || Enabled(m, kAddParameter) || Enabled(m, kParameters) ||
                     Enabled(m, kImplementation) || Enabled(m, kPublic);
    m.OnOK();
  });
  RunNewOperationDialog(diagram, *klass);
  EXPECT_FALSE(anyDesignField);
  // The return type cannot be edited here, but the operation is still stored with "void".
  EXPECT_EQ(klass->GetOperation(0)->GetType(), "void");
}

TEST_F(NewMemberDialog, ARefusedApplyKeepsWhatTheUserEntered) {
  // The two bytes are the UTF-8 form of the Greek capital omega; written as escapes they do not
  // depend on the encoding of the source.
  const std::string omega = "a\xCE\xA9";  // no Windows-1252 form
  const std::string refused =
      "Das Zeichen \"\xCE\xA9\" kann nicht gespeichert werden.\nBitte verwenden Sie ein anderes Zeichen.";
  // The attribute: every typed field stays.
  std::string type, start, name;
  bool key = false;
  script.Then([&](CDlgModal& m) {
    TypeText(m, kName, omega);
    TypeText(m, kAttrType, "int");
    TypeText(m, kAttrStartValue, "0");
    SetChecked(m, kAttrKey, true);
    // The name cannot be stored, so Apply creates nothing. The fields must not be cleared as they
    // are after a successful Apply.
    PressButton(m, kApply);
    name = ControlText(m, kName);
    type = ControlText(m, kAttrType);
    start = ControlText(m, kAttrStartValue);
    key = Checked(m, kAttrKey);
    // Only the name is replaced; type, start value and key come from what was typed before the
    // refusal.
    TypeText(m, kName, "saldo");
    PressButton(m, kIdOk);
  });
  EXPECT_EQ(RunNewAttributeDialog(diagram, *klass), 1);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{refused});
  EXPECT_EQ(name, omega);
  EXPECT_EQ(type, "int");
  EXPECT_EQ(start, "0");
  EXPECT_TRUE(key);
  // Exactly one attribute: the refused Apply left no half-made member behind.
  ASSERT_EQ(klass->GetAttributeCount(), 1);
  EXPECT_EQ(klass->GetAttribute(0)->GetType(), "int");
  EXPECT_EQ(klass->GetAttribute(0)->IsKey(), 1);

  // The operation: the parameter list shows what the operation holds.
  messages.asked.clear();
  ScriptedDialogs dialogs;
  AnswerParameterDialog(dialogs, "betrag");
  int rows = -1, parameters = -1;
  std::string description;
  script.Then([&](CDlgModal& m) {
    PressButton(m, kAddParameter);
    TypeText(m, kName, omega);
    TypeText(m, 1009, "Bucht einen Betrag.");
    PressButton(m, kApply);
    rows = Rows(m);
    // Asks the operation being edited directly, so that the rows shown can be compared with the
    // parameters it really holds.
    parameters = dynamic_cast<CDlgNewOperation&>(m).GetWorkingOperation()->GetParameterCount();
    description = ControlText(m, 1009);
    TypeText(m, kName, "buchen");
    PressButton(m, kIdOk);
  });
  EXPECT_EQ(RunNewOperationDialog(diagram, *klass), 1);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{refused});
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(parameters, 1);
  EXPECT_EQ(description, "Bucht einen Betrag.");
  ASSERT_EQ(klass->GetOperationCount(), 1);
  const COperation* op = klass->GetOperation(0);
  EXPECT_EQ(op->GetName(), "buchen");
  // The parameter added before the refusal is still there once the corrected name is accepted.
  ASSERT_EQ(op->GetParameterCount(), 1);
  EXPECT_EQ(op->GetParameter(0)->GetName(), "betrag");
}

TEST_F(NewMemberDialog, ParameterColumnsShareTheListWidth) {
  int name = 0, type = 0, nameNeeds = 0, width = 0;
  // The widths are read while the dialog is open and its list laid out; they are compared after
  // the run.
  script.Then([&](CDlgModal& m) {
    auto* list = FindControlAs<QTreeWidget>(&m, kParameters);
    name = list->columnWidth(0);
    type = list->columnWidth(1);
    nameNeeds = list->header()->sectionSizeHint(0);
    width = list->viewport()->width();
    m.OnCancel();
  });
  RunNewOperationDialog(diagram, *klass);
  EXPECT_GE(name, nameNeeds);  // "Name" is not cut
  // A third of the visible width in whole numbers: a width of 400 would give columns of 133.
  EXPECT_EQ(name, width / 3);
  EXPECT_EQ(type, width / 3);
}

TEST_F(NewMemberDialog, RunThroughTheirRequests) {
  DialogRegistry registry;
  RegisterClassDialogs(registry);
  SetDialogService(&registry);
  // One OK for each of the two requests below, used in the order the dialogs open.
  script.ThenOk();
  script.ThenOk();
  NewAttributeRequest attribute(diagram, *klass);
  NewOperationRequest operation(diagram, *klass);
  // Without Apply, OK still creates the operation, so both requests report one member.
  operation.allowApply = false;
  EXPECT_EQ(RunModalDialog(attribute), kIdOk);
  EXPECT_EQ(RunModalDialog(operation), kIdOk);
  // The registry is local, so the service is reset before it goes out of scope.
  SetDialogService(nullptr);
  EXPECT_EQ(attribute.created, 1);
  // The class had no members, so the count plus one gives number 1 for both kinds.
  EXPECT_EQ(attribute.lastName, "Attribut1");
  EXPECT_EQ(operation.created, 1);
  EXPECT_EQ(operation.lastName, "Operation1");
  EXPECT_EQ(script.captions, (std::vector<std::string>{"Neues Attribut", "Neue Operation"}));
}

}  // namespace
