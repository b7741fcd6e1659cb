/*
 * Exercises the Qt implementations of the platform's services: file dialog strings, the ini
 * profile, message boxes, the colour dialog and their installation as the application-wide
 * services. A modal dialog blocks the calling test, so a helper first arms a timer whose callback
 * runs inside the dialog's own event loop, records what is shown and answers it. The helper
 * therefore has to be called before the service call it answers.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/core/Profile.h"
#include "platform/core/Ui.h"
#include "platform/qt/QtColorDialog.h"
#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtMessageService.h"
#include "platform/qt/QtProfile.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/QtToolService.h"

namespace {

// The input alternates label and pattern, split by single bars and ended by a double bar; each
// pair becomes one entry, joined by ";;". Patterns are appended in parentheses unless the label
// already ends with the same ones. So "Quellen (*.h)" with *.h;*.cpp gets a second group, because
// Qt would otherwise filter by *.h alone.
TEST(QtFileDialogs, FilterInQtForm) {
  struct Case {
    const char* classLibrary;
    const char* qt;
  } cases[] = {
      {"TX Lib Datei (*.txl)|*.txl||", "TX Lib Datei (*.txl)"},
      {"Projekt (*.txp)|*.txp|Alle Dateien (*.*)|*.*||", "Projekt (*.txp);;Alle Dateien (*.*)"},
      {"Projektdateien|*.txp||", "Projektdateien (*.txp)"},               // patterns added
      {"C++ Dateien (*.h;*.hpp)|*.h;*.hpp||", "C++ Dateien (*.h;*.hpp)"},  // already there
      {"Quellen (*.h)|*.h;*.cpp||", "Quellen (*.h) (*.h *.cpp)"},          // the last group filters
      {"Typliste|*.lst", "Typliste (*.lst)"},                              // without the closing bars
      {"Übersicht|*.txt||Rest|*.x", "Übersicht (*.txt)"},                   // nothing after "||"
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ConvertFilterToQt(c.classLibrary).toStdString(), c.qt) << c.classLibrary;
}

// The extension is accepted with or without its dot. Just the part after the last slash decides
// whether one is present, so /home/u.d/projekt still gets .txp. A path without a file name comes
// back unchanged.
TEST(QtFileDialogs, DefaultExtensionOnSave) {
  struct Case {
    const char* path;
    const char* ext;
    const char* result;
  } cases[] = {
      {"/home/u/projekt", "txp", "/home/u/projekt.txp"},
      {"/home/u/projekt", ".txp", "/home/u/projekt.txp"},
      {"/home/u/projekt.txp", "txp", "/home/u/projekt.txp"},
      {"/home/u/teil.txl", "txp", "/home/u/teil.txl"},  // an extension of its own stays
      {"/home/u.d/projekt", "txp", "/home/u.d/projekt.txp"},
      {"/home/u/projekt", "", "/home/u/projekt"},
      {"", "txp", ""},
      {"/home/u/", "txp", "/home/u/"},
  };
  for (const auto& c : cases) EXPECT_EQ(AppendDefaultExtension(c.path, c.ext), c.result) << c.path;
}

TEST(QtProfile, KeepsValuesInItsIniFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString ini = dir.filePath("kavor.ini");
  {
    QtProfile p(ini);
    p.WriteInt("Views", "DoBackBuffering", 0);
    p.WriteInt("PrintSettings", "Rand", -15);
    p.WriteString("TypeList", "Path", "/tmp/Typen Ä€");
    p.WriteString("Views", "NoNumber", "abc");
    p.Sync();
  }
  // A second object on the same file has to find the values there. The defaults passed below
  // differ from the stored values, so a value that was not found would show.
  QtProfile again(ini);
  EXPECT_EQ(again.GetInt("Views", "DoBackBuffering", 1), 0);
  EXPECT_EQ(again.GetInt("PrintSettings", "Rand", 0), -15);
  EXPECT_EQ(again.GetString("TypeList", "Path", ""), "/tmp/Typen Ä€");
  EXPECT_EQ(again.GetInt("Views", "Missing", 7), 7);
  EXPECT_EQ(again.GetString("Views", "Missing", "vorgabe"), "vorgabe");
  // Text that is not a number yields the default, just as a missing key does.
  EXPECT_EQ(again.GetInt("Views", "NoNumber", 3), 3);
  // Reading through plain QSettings pins the layout on disk: the section becomes the group and the
  // entry its key.
  EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("Views/DoBackBuffering").toInt(), 0);
}

// Answers the next message box by clicking the button with the given text,
// and records what the box showed.
struct SeenBox {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  QString defaultButton;
};

// Looks for the box every 5 ms, about 2.5 seconds in all with the default attempts, by arming
// itself again with one attempt less. The text is copied into the callback, which runs after this
// function has returned; seen is held by reference and must outlive the answer.
void ClickWhenShown(const QString& buttonText, SeenBox& seen, int attempts = 500) {
  QTimer::singleShot(5, [=, &seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      if (attempts > 0) ClickWhenShown(buttonText, seen, attempts - 1);
      return;
    }
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    if (box->defaultButton()) seen.defaultButton = box->defaultButton()->text();
    // Clicking does not destroy the box while this callback runs, so the loop goes on and records
    // the buttons after the clicked one too.
    for (QAbstractButton* b : box->buttons()) {
      seen.buttons << b->text();
      if (b->text() == buttonText) b->click();
    }
    // Still open means that no button carried the text, as with the empty text of the Escape case.
    // Rejecting it lets Show return instead of blocking the test.
    if (box->isVisible()) box->reject();
  });
}

TEST(QtMessageService, GermanButtonsUnderTheApplicationTitle) {
  QtMessageService service;
  struct Case {
    MsgButtons buttons;
    MsgIcon icon;
    const char* click;
    MsgAnswer answer;
    QMessageBox::Icon shownIcon;
    QStringList shownButtons;
  } cases[] = {
      {MsgButtons::Ok, MsgIcon::Auto, "OK", MsgAnswer::Ok, QMessageBox::Warning, {"OK"}},
      {MsgButtons::YesNo, MsgIcon::Auto, "Nein", MsgAnswer::No, QMessageBox::Question, {"Ja", "Nein"}},
      {MsgButtons::YesNoCancel, MsgIcon::Auto, "Abbrechen", MsgAnswer::Cancel, QMessageBox::Question,
       {"Ja", "Nein", "Abbrechen"}},
      {MsgButtons::OkCancel, MsgIcon::Stop, "OK", MsgAnswer::Ok, QMessageBox::Critical, {"OK", "Abbrechen"}},
      {MsgButtons::YesNo, MsgIcon::None, "Ja", MsgAnswer::Yes, QMessageBox::NoIcon, {"Ja", "Nein"}},
      // Escape (no button clicked) on a yes/no question answers "no".
      {MsgButtons::YesNo, MsgIcon::Auto, "", MsgAnswer::No, QMessageBox::Question, {"Ja", "Nein"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.click);
    SeenBox seen;
    ClickWhenShown(c.click, seen);
    // The %1 has to reach the box literally; the message is not a format string for the service.
    EXPECT_EQ(service.Show("Änderungen an %1 übernehmen?", c.buttons, c.icon), c.answer);
    EXPECT_EQ(seen.title, QGuiApplication::applicationDisplayName());
    EXPECT_EQ(seen.text, QString("Änderungen an %1 übernehmen?"));
    EXPECT_EQ(seen.icon, c.shownIcon);
    QStringList sorted = seen.buttons, expected = c.shownButtons;
    sorted.sort();
    expected.sort();
    EXPECT_EQ(sorted, expected);  // the platform style decides the order on screen
    // The first button listed in each case is also the expected default, so Enter means OK or Ja.
    EXPECT_EQ(seen.defaultButton, c.shownButtons.front());
  }
}

// Answers the next colour dialog with the colour (invalid: Cancel) and
// records the colour it opened with.
void AnswerColorDialog(QColor answer, QColor& opened, int attempts = 500) {
  // Polls like the message box helper; opened is written from the callback and must live until the
  // dialog has closed.
  QTimer::singleShot(5, [=, &opened] {
    auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      if (attempts > 0) AnswerColorDialog(answer, opened, attempts - 1);
      return;
    }
    // Read before the answer is set, since setCurrentColor would overwrite the colour the dialog
    // opened with.
    opened = dialog->currentColor();
    if (answer.isValid()) {
      dialog->setCurrentColor(answer);
      dialog->accept();
    } else {
      dialog->reject();
    }
  });
}

TEST(QtColorDialog, ChoosesInTheOrderOfTheDrawingColours) {
  QtColorDialogService colors;
  QColor opened;
  AnswerColorDialog(QColor(10, 20, 30), opened);
  // RGB(183, 176, 255) is stored blue-green-red; the dialog shows it as red 183.
  EXPECT_EQ(colors.ChooseColor(RGB(183, 176, 255)), std::optional<COLORREF>(RGB(10, 20, 30)));
  EXPECT_EQ(opened, QColor(183, 176, 255));
  // A default-constructed QColor is invalid, which makes the helper cancel; the service then
  // reports no colour instead of handing back the one passed in.
  AnswerColorDialog(QColor(), opened);
  EXPECT_EQ(colors.ChooseColor(RGB(1, 2, 3)), std::nullopt);
  EXPECT_EQ(opened, QColor(1, 2, 3));
}

TEST(QtServices, InstallsTheQtSeams) {
  // The user's profile must not be read by a test: point it elsewhere first.
  QTemporaryDir dir;
  // Both formats are redirected, and before the install call, because QSettings applies a path
  // just to objects created after setPath.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
  // The profile is shared by the whole test program, so the current one is remembered here and put
  // back at the end.
  Profile* before = &AppProfile();
  InstallQtServices();
  // A cast of the address yields null for a wrong type, so each mismatch is reported as a failed
  // expectation instead of an exception.
  EXPECT_NE(dynamic_cast<QtMessageService*>(&Messages()), nullptr);
  EXPECT_NE(dynamic_cast<QtFileDialogService*>(&FileDialogs()), nullptr);
  EXPECT_NE(dynamic_cast<QtProfile*>(&AppProfile()), nullptr);
  EXPECT_NE(dynamic_cast<QtToolService*>(Tools()), nullptr);
  EXPECT_NE(dynamic_cast<QtColorDialogService*>(&ColorDialogs()), nullptr);
  // Uninstalling the services again keeps later tests from opening real dialogs, and shows that a
  // choice without a service counts as cancelled.
  SetColorDialogService(nullptr);
  EXPECT_EQ(ChooseColor(RGB(1, 2, 3)), std::nullopt);  // nobody to ask: Cancel
  SetMessageService(nullptr);
  SetFileDialogService(nullptr);
  SetToolService(nullptr);
  SetAppProfile(before);
}

}  // namespace
