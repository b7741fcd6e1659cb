// The class and member dialogs while the user works in them: the proposed
// name is selected when a dialog opens, so typing replaces it, and the
// clicks that the dialogs react to neither warn about nor undo what the user
// has typed so far.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "dialogs/ClassDialogs.h"
#include "dialogs/DialogKit.h"
#include "model/Attribut.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"
#include "support/Fakes.h"

namespace {

const std::string kOmega = "a\xCE\xA9";  // a character without a Windows-1252 form

class ClassDialogsAtWork : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentProject(&project);
    diagram.SetAnalysis(0);
    konto = new CClass;
    konto->SetName("Konto");
    diagram.GetClasses().push_back(konto);
  }
  void TearDown() override { SetCurrentProject(nullptr); }

  TestProject project;
  CDiagramClasses diagram;
  CClass* konto = nullptr;
  ScriptedMessages messages;
  ModalScript script;
};

struct Dialog {
  const char* what;
  int nameId;
  std::function<int(CDiagramClasses&, CClass&)> run;
};

const Dialog kDialogs[] = {
    {"Neue Klasse", 1148, [](CDiagramClasses& d, CClass&) { return RunNewClassDialog(d, Point{1000, -1000}); }},
    {"Neues Attribut", 1128, [](CDiagramClasses& d, CClass& c) { return RunNewAttributeDialog(d, c); }},
    {"Neue Operation", 1128, [](CDiagramClasses& d, CClass& c) { return RunNewOperationDialog(d, c); }},
    {"Klasse editieren", 1148, [](CDiagramClasses& d, CClass& c) { return RunClassSheet(d, c); }},
};

const Dialog& DialogNamed(const std::string& what) {
  for (const Dialog& d : kDialogs)
    if (what == d.what) return d;
  throw std::logic_error(what);
}

}  // namespace

TEST_F(ClassDialogsAtWork, TheProposedNameIsSelectedSoTypingReplacesIt) {
  struct Case {
    const char* dialog;
    const char* proposal;
    const char* typed;
  };
  const Case cases[] = {{"Neue Klasse", "Klasse1", "Bank"},
                        {"Neues Attribut", "Attribut1", "saldo"},
                        {"Neue Operation", "Operation1", "buchen"},
                        {"Klasse editieren", "Konto", "Girokonto"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    const Dialog& dialog = DialogNamed(c.dialog);
    std::string selected, typed;
    QWidget* focused = nullptr;
    QWidget* nameField = nullptr;
    script.Then([&](CDlgModal& m) {
      nameField = FindControl(&m, dialog.nameId);
      focused = m.focusWidget();
      auto* edit = dynamic_cast<QLineEdit*>(nameField);
      ASSERT_NE(edit, nullptr);
      selected = edit->selectedText().toStdString();
      QTest::keyClicks(edit, c.typed);
      typed = edit->text().toStdString();
      PressButton(m, kIdOk);
    });
    EXPECT_EQ(dialog.run(diagram, *konto), 1);
    EXPECT_EQ(focused, nameField);
    EXPECT_EQ(selected, c.proposal);
    EXPECT_EQ(typed, c.typed);
  }
  EXPECT_TRUE(messages.asked.empty());
  EXPECT_EQ(diagram.GetClass(1)->GetName(), "Bank");
  EXPECT_EQ(konto->GetAttribute(0)->GetName(), "saldo");
  EXPECT_EQ(konto->GetOperation(0)->GetName(), "buchen");
  EXPECT_EQ(konto->GetName(), "Girokonto");
}

TEST_F(ClassDialogsAtWork, ClicksWhileANameCannotBeStoredNeitherWarnNorUndo) {
  struct Case {
    const char* dialog;
    int box;          // the check box clicked
    int follower;     // the control that follows the box
    bool enabledAfter;
  };
  const Case cases[] = {
      {"Neue Klasse", 1042, 1028, true},       // "Stereotyp" enables the stereotype choice
      {"Klasse editieren", 1042, 1028, true},  // the same on the class sheet
      {"Neues Attribut", 1028, 1039, false},   // a stereotype line has no type
      {"Neue Operation", 1028, 1039, false},
      {"Neue Operation", 1036, 1159, false},   // "Klassenoperation" excludes "Abstrakt"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + " " + std::to_string(c.box));
    konto->SetStereotype("");
    const Dialog& dialog = DialogNamed(c.dialog);
    std::string nameAfter;
    bool checked = false, followerEnabled = !c.enabledAfter;
    script.Then([&](CDlgModal& m) {
      ASSERT_TRUE(TypeText(m, dialog.nameId, kOmega));
      auto* box = FindControlAs<QAbstractButton>(&m, c.box);
      ASSERT_NE(box, nullptr);
      const bool before = box->isChecked();
      box->click();
      checked = box->isChecked() != before;
      nameAfter = ControlText(m, dialog.nameId);
      followerEnabled = FindControl(&m, c.follower)->isEnabled();
      m.OnCancel();
    });
    EXPECT_EQ(dialog.run(diagram, *konto), 0);
    EXPECT_TRUE(messages.asked.empty());
    EXPECT_EQ(nameAfter, kOmega);
    EXPECT_TRUE(checked);
    EXPECT_EQ(followerEnabled, c.enabledAfter);
  }
}
