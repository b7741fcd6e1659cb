// The class, member and association dialogs while the user works in them:
// the proposed name is selected when a dialog opens, so typing replaces it;
// the keystrokes and clicks that the dialogs react to neither warn about nor
// undo or rewrite what the user has typed so far; and OK refuses a member
// text that cannot be stored, also when another member is shown.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>
#include <functional>

#include "MemberPageSupport.h"
#include "dialogs/class/ClassDialogs.h"
#include "dialogs/DialogKit.h"
#include "dialogs/class/DlgEditAssociation.h"
#include "dialogs/class/DlgEditClassAttribut.h"
#include "dialogs/class/DlgEditClassOperation.h"
#include "model/ClassDialogRequests.h"
#include "model/Connection.h"
#include "model/Strings.h"
#include "model/Attribut.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"
#include "support/Fakes.h"

namespace {

// The storable "a" stands before the two UTF-8 bytes CE A9 of a Greek capital omega, so a refusal
// can be checked for naming the omega alone and not the whole text.
const std::string kOmega = "a\xCE\xA9";  // a character without a Windows-1252 form

// Runs each dialog modally on a diagram that holds one class. A step queued in script plays the
// user while the run call blocks, and messages collects what the dialogs ask meanwhile.
class ClassDialogsAtWork : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentProject(&project);
    // Zero puts the diagram on the design side; the analysis side is 1.
    diagram.SetAnalysis(0);
    konto = new CClass;
    konto->SetName("Konto");
    diagram.GetClasses().push_back(konto);
  }
  // The project was set by address and is a member of the fixture, so it is withdrawn before the
  // fixture destroys it.
  void TearDown() override { SetCurrentProject(nullptr); }

  TestProject project;
  CDiagramClasses diagram;
  CClass* konto = nullptr;
  ScriptedMessages messages;
  ModalScript script;
};

// One dialog under test: its label, the control id of its name field and the call that runs it.
// The call returns 1 when something was changed and 0 after a plain cancel.
struct Dialog {
  const char* what;
  int nameId;
  std::function<int(CDiagramClasses&, CClass&)> run;
};

// The labels are also the lookup keys of DialogNamed. The two dialogs on a class itself use name
// field 1148, the two for new members use 1128.
const Dialog kDialogs[] = {
    {"Neue Klasse", 1148, [](CDiagramClasses& d, CClass&) { return RunNewClassDialog(d, Point{1000, -1000}); }},
    {"Neues Attribut", 1128, [](CDiagramClasses& d, CClass& c) { return RunNewAttributeDialog(d, c); }},
    {"Neue Operation", 1128, [](CDiagramClasses& d, CClass& c) { return RunNewOperationDialog(d, c); }},
    {"Klasse editieren", 1148, [](CDiagramClasses& d, CClass& c) { return RunClassSheet(d, c); }},
};

// Compares the text, not the pointers. An unknown label throws, so a misspelt entry in a case
// table fails the test instead of running some other dialog.
const Dialog& DialogNamed(const std::string& what) {
  for (const Dialog& d : kDialogs)
    if (what == d.what) return d;
  throw std::logic_error(what);
}

}  // namespace

// The four dialogs work one after another on the same diagram: the first adds a class, the others
// change konto. That is why the stored names are checked together after the loop.
TEST_F(ClassDialogsAtWork, TheProposedNameIsSelectedSoTypingReplacesIt) {
  struct Case {
    const char* dialog;
    // Generated for new objects, but the current name of the class when the class sheet opens.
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
    // The step must be queued before the dialog runs, because run returns only when the dialog has
    // ended. It hands its findings to the locals by reference.
    script.Then([&](CDlgModal& m) {
      nameField = FindControl(&m, dialog.nameId);
      focused = m.focusWidget();
      auto* edit = dynamic_cast<QLineEdit*>(nameField);
      // A fatal assertion in a lambda leaves only the step, not the test. The strings then stay
      // empty and the expectations after run fail as well.
      ASSERT_NE(edit, nullptr);
      selected = edit->selectedText().toStdString();
      // The keys go to the field as it stands, with nothing cleared first. Without the selection
      // "saldo" would be added to "Attribut1" instead of replacing it.
      QTest::keyClicks(edit, c.typed);
      typed = edit->text().toStdString();
      PressButton(m, kIdOk);
    });
    EXPECT_EQ(dialog.run(diagram, *konto), 1);
    // Only the two addresses are compared, since the widgets may be gone once the dialog has
    // returned.
    EXPECT_EQ(focused, nameField);
    EXPECT_EQ(selected, c.proposal);
    EXPECT_EQ(typed, c.typed);
  }
  EXPECT_TRUE(messages.asked.empty());
  // Index 0 is konto from SetUp, so the class made by the first dialog is at 1.
  EXPECT_EQ(diagram.GetClass(1)->GetName(), "Bank");
  EXPECT_EQ(konto->GetAttribute(0)->GetName(), "saldo");
  EXPECT_EQ(konto->GetOperation(0)->GetName(), "buchen");
  EXPECT_EQ(konto->GetName(), "Girokonto");
}

// Types a name that cannot be stored and then clicks a box to which the dialog reacts. The
// reaction may switch the follower, but it must leave the half-finished name alone and ask
// nothing.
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
    // With no stereotype the box on the class sheet starts unchecked, so the click turns it on and
    // enables the choice.
    konto->SetStereotype("");
    const Dialog& dialog = DialogNamed(c.dialog);
    std::string nameAfter;
    // Starts as the opposite of the expected value, so a step that breaks off early cannot pass by
    // accident.
    bool checked = false, followerEnabled = !c.enabledAfter;
    script.Then([&](CDlgModal& m) {
      ASSERT_TRUE(TypeText(m, dialog.nameId, kOmega));
      auto* box = FindControlAs<QAbstractButton>(&m, c.box);
      ASSERT_NE(box, nullptr);
      // The state is compared with the one before the click, so the check holds whichever way the
      // box starts.
      const bool before = box->isChecked();
      box->click();
      checked = box->isChecked() != before;
      nameAfter = ControlText(m, dialog.nameId);
      followerEnabled = FindControl(&m, c.follower)->isEnabled();
      // Cancelling keeps OK and its check of the name out of the test: a message found afterwards
      // can only come from typing or clicking. It also makes run return 0.
      m.OnCancel();
    });
    EXPECT_EQ(dialog.run(diagram, *konto), 0);
    EXPECT_TRUE(messages.asked.empty());
    EXPECT_EQ(nameAfter, kOmega);
    EXPECT_TRUE(checked);
    EXPECT_EQ(followerEnabled, c.enabledAfter);
  }
}

namespace {

// The member pages of the class sheet and the association dialog on the
// design class "KontoD".
class MemberPagesAtWork : public MemberPageTest {
 protected:
  // Positions in the class sheet, whose main page is at 0. kAssociation is no position; it tells
  // RunOn to open the other dialog.
  static constexpr int kAttributePage = 1;
  static constexpr int kOperationPage = 2;
  static constexpr int kAssociation = -1;

  // The base goes first because it provides kontoD. Each list gets two members so that a test can
  // show another one than the member it has edited.
  void SetUp() override {
    MemberPageTest::SetUp();
    AddAttribute(*kontoD, "saldo");
    AddAttribute(*kontoD, "nummer", "long");
    AddOperation(*kontoD, "buchen");
    AddOperation(*kontoD, "sperren");
  }
  void TearDown() override {
    // link is destroyed only with the fixture, after TearDown, so it lets go of KontoD before the
    // base takes its things down.
    link.SetEnds(nullptr, nullptr);
    MemberPageTest::TearDown();
  }
  // Runs the page (or, for kAssociation, the association dialog on a link
  // of KontoD to itself); the step plays the user.
  void RunOn(int page, const std::function<void(QWidget& dialog, QWidget& form)>& step) {
    if (page != kAssociation) {
      // The step gets the sheet and the page separately: controls are looked up in the page, while
      // OK and Cancel belong to the sheet.
      RunSheetOn(*kontoD, page, [&](CDlgPropertySheet& sheet, CDlgPropertyPage& p) { step(sheet, p); });
      return;
    }
    link.SetKind(kConnectionAssociation);
    link.SetEnds(kontoD, kontoD);
    // This dialog has no pages, so it serves as both dialog and form.
    script.Then([&](CDlgModal& m) { step(m, m); });
    EditAssociationRequest request(&design, &link);
    RunModalDialog(request);
  }

  CConnection link;
};

// The edit of a line edit, multi-line edit or editable combo box.
QWidget* EditorOf(QWidget& form, int id) {
  // Keys for an editable combo box must reach its inner line edit. A combo box that is not
  // editable has none and gives null, which the caller asserts against.
  QWidget* w = FindControl(&form, id);
  if (auto* cb = dynamic_cast<QComboBox*>(w)) return cb->lineEdit();
  return w;
}

// Key presses with the characters of the text, as a keyboard sends them
// (also characters that no key of the test's keyboard names).
void TypeKeys(QWidget* editor, const std::string& text) {
  // The conversion turns bytes into characters first: kOmega has three bytes but makes two key
  // presses, "a" and the omega.
  for (QChar c : QString::fromStdString(text))
    QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), {});
}

// Whether the edit still has the history of what was typed into it, which
// writing its text anew would wipe.
bool KeepsWhatWasTyped(QWidget* editor) {
  // Setting the text of a line edit clears its undo history; a multi-line edit keeps its history
  // in the document. Any other widget, and null, count as rewritten, so that they fail the test.
  if (auto* e = dynamic_cast<QLineEdit*>(editor)) return e->isUndoAvailable();
  if (auto* p = dynamic_cast<QPlainTextEdit*>(editor)) return p->document()->isUndoAvailable();
  return false;
}

// Each case types into one field, clicks a box on the same form and compares the field before and
// after. The table covers line edits, multi-line edits and combo boxes, because each could be
// refreshed in its own way.
TEST_F(MemberPagesAtWork, TypingAndClickingNeitherWarnsNorRewritesWhatWasTyped) {
  struct Case {
    const char* what;
    int page;
    int field;  // typed into
    int box;    // then clicked
  };
  const Case cases[] = {
      {"attribute name, class scope", kAttributePage, attributepage::kName, attributepage::kClassScope},
      {"attribute type, derived", kAttributePage, attributepage::kType, attributepage::kDerived},
      {"attribute description, key", kAttributePage, attributepage::kDescription, attributepage::kKey},
      {"attribute unit, shown", kAttributePage, attributepage::kUnit, attributepage::kShown},
      {"attribute alias, private", kAttributePage, attributepage::kAlias, attributepage::kPrivate},
      {"operation name, class operation", kOperationPage, operationpage::kName, operationpage::kClassOperation},
      {"operation return type, abstract", kOperationPage, operationpage::kReturnType, operationpage::kAbstract},
      {"operation implementation, shown", kOperationPage, operationpage::kImplementation, operationpage::kShown},
      {"operation description, protected", kOperationPage, operationpage::kDescription, operationpage::kProtected},
      {"association name, left composition", kAssociation, associationdialog::kName,
       associationdialog::kLeftComposition},
      {"left role, right composition", kAssociation, associationdialog::kLeftRole,
       associationdialog::kRightComposition},
      {"right role, reading mark", kAssociation, associationdialog::kRightRole,
       associationdialog::kLeftReadingMark},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture lives through all cases, so the list is emptied to tie a message to the case
    // that caused it.
    messages.asked.clear();
    std::string typed, after;
    bool kept = false, clicked = false;
    RunOn(c.page, [&](QWidget& dialog, QWidget& form) {
      QWidget* editor = EditorOf(form, c.field);
      ASSERT_NE(editor, nullptr);
      TypeKeys(editor, kOmega);
      // Read back instead of assumed: the field may already hold text such as "saldo", to which
      // the keys are added. Hence the search for kOmega below rather than a comparison.
      typed = ControlText(form, c.field);
      auto* box = FindControlAs<QAbstractButton>(&form, c.box);
      // A disabled button ignores click(), and the case would then show nothing about the
      // reaction.
      ASSERT_TRUE(box && box->isEnabled());
      const bool before = box->isChecked();
      box->click();
      clicked = box->isChecked() != before;
      after = ControlText(form, c.field);
      kept = KeepsWhatWasTyped(editor);
      // Cancel goes to the dialog, not to the form, which may be just a page. The reference cast
      // throws if the widget is not a modal dialog.
      dynamic_cast<CDlgModal&>(dialog).OnCancel();
    });
    EXPECT_TRUE(messages.asked.empty());
    EXPECT_NE(typed.find(kOmega), std::string::npos);
    EXPECT_EQ(after, typed);
    // Equal text is not enough: a dialog that writes the same text back would pass the comparison
    // above, yet lose the undo history and the cursor position.
    EXPECT_TRUE(kept) << "the field was written anew";
    EXPECT_TRUE(clicked);
  }
}

// Each case spoils a field of the first member, moves to the second and presses OK. The sheet must
// stay open and return to the spoilt field; after the repair a second OK must store the text.
TEST_F(MemberPagesAtWork, OkRefusesAMemberTextThatCannotBeStoredAlsoWhenAnotherMemberIsShown) {
  struct Case {
    const char* what;
    int page;
    int field;
    std::function<std::string(const CClass&)> stored;  // of the first member
  };
  const Case cases[] = {
      {"attribute name", kAttributePage, attributepage::kName,
       [](const CClass& c) { return c.GetAttribute(0)->GetName(); }},
      {"attribute type", kAttributePage, attributepage::kType,
       [](const CClass& c) { return c.GetAttribute(0)->GetType(); }},
      {"start value", kAttributePage, attributepage::kStartValue,
       [](const CClass& c) { return c.GetAttribute(0)->GetInitialValue(); }},
      {"attribute description", kAttributePage, attributepage::kDescription,
       [](const CClass& c) { return c.GetAttribute(0)->GetDescription(); }},
      {"restriction", kAttributePage, attributepage::kRestriction,
       [](const CClass& c) { return c.GetAttribute(0)->GetRestriction(); }},
      {"alias", kAttributePage, attributepage::kAlias, [](const CClass& c) { return c.GetAttribute(0)->GetAlias(); }},
      {"unit", kAttributePage, attributepage::kUnit, [](const CClass& c) { return c.GetAttribute(0)->GetUnit(); }},
      {"operation name", kOperationPage, operationpage::kName,
       [](const CClass& c) { return c.GetOperation(0)->GetName(); }},
      {"return type", kOperationPage, operationpage::kReturnType,
       [](const CClass& c) { return c.GetOperation(0)->GetType(); }},
      {"operation description", kOperationPage, operationpage::kDescription,
       [](const CClass& c) { return c.GetOperation(0)->GetDescription(); }},
      {"implementation", kOperationPage, operationpage::kImplementation,
       [](const CClass& c) { return c.GetOperation(0)->GetImplementation(); }},
  };
  // Only the omega is put into the message, not the "a" before it.
  const std::string refused = FormatMessage(kMsgNotStorable, "\xCE\xA9");
  // All cases change the same KontoD, so earlier repairs remain: from the second case on the first
  // attribute is already called "neu".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages.asked.clear();
    const int list = c.page == kAttributePage ? attributepage::kList : operationpage::kList;
    // These start with values that the checks reject, so a step that stops early is noticed.
    bool endedAtFirst = true, focused = false;
    int shownPage = -1, selected = -1;
    std::string shownText;
    const int changed = RunSheetOn(*kontoD, c.page, [&](CDlgPropertySheet& sheet, CDlgPropertyPage& p) {
      // The page opens with the first member shown, so the text belongs to entry 0.
      ASSERT_TRUE(TypeText(p, c.field, kOmega));
      // The second member is shown when OK is pressed.
      ASSERT_TRUE(SelectIndex(p, list, 1));
      sheet.OnOK();
      endedAtFirst = sheet.IsEnded();
      shownPage = sheet.GetActiveIndex();
      selected = SelectedEntry(p, list);
      shownText = ControlText(p, c.field);
      QWidget* field = FindControl(&p, c.field);
      QWidget* focus = sheet.focusWidget();
      // In an editable combo box the focus sits in the inner line edit, a child of the field, so a
      // descendant counts too.
      focused = focus && (focus == field || field->isAncestorOf(focus));
      // This works only because the refusal has brought entry 0 back. With entry 1 still shown,
      // "neu" would go to the second member and the last check would fail.
      ASSERT_TRUE(TypeText(p, c.field, "neu"));
      sheet.OnOK();
    });
    EXPECT_FALSE(endedAtFirst) << "the sheet closed";
    // One message for two presses of OK: the first is refused, the second goes through silently.
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0].text, refused);
    EXPECT_EQ(shownPage, c.page);
    EXPECT_EQ(selected, 0) << "the refused member is shown";
    EXPECT_EQ(shownText, kOmega);
    EXPECT_TRUE(focused) << "the field with the character has the focus";
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(c.stored(*kontoD), "neu");
  }
}

}  // namespace
