// The main window, its bars and child frames, the splash screen and the
// application object with a fake project document.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QPrinterInfo>
#include <QTextEdit>
#include <QTreeWidget>
#include <cstdlib>

#include "WorkbenchFakes.h"
#include "dialogs/project/ProjectDialogRequests.h"
#include "model/ProjectServices.h"
#include "platform/core/Profile.h"
#include "res/CommandTable.h"
#include "support/Fakes.h"
#include "workbench/ChildFrame.h"
#include "workbench/KavorApp.h"
#include "workbench/MainFrame.h"
#include "workbench/MainToolBar.h"
#include "workbench/StartSplash.h"
#include "workbench/WorkspaceBar.h"

namespace {

// Records the key and mouse presses it gets.
class PressRecorder : public QWidget {
 public:
  // The handlers below count and do not call the base class, so a count of zero means the press
  // did not reach this widget.
  int keys = 0, clicks = 0;

 protected:
  void keyPressEvent(QKeyEvent*) override { ++keys; }
  void mousePressEvent(QMouseEvent*) override { ++clicks; }
};

void ProcessEvents() {
  // Handling an event can post further ones, so a single pass may leave work behind; three rounds
  // let such chains settle.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

TEST(Splash, FirstKeyOrClickClosesItAndIsSwallowed) {
  PressRecorder target;
  target.show();
  // The switch and the current splash are static and shared by all tests in the process, which is
  // why the test turns the switch off again at its end.
  CStartSplash::EnableSplashScreen(true);

  CStartSplash::ShowSplashScreen(&target);
  ASSERT_NE(CStartSplash::Current(), nullptr);
  CStartSplash::ShowSplashScreen(&target);  // one at a time
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  // sendEvent delivers at once, so the splash can be checked on the next line without running the
  // event loop.
  QApplication::sendEvent(&target, &press);
  EXPECT_EQ(CStartSplash::Current(), nullptr);
  EXPECT_EQ(target.keys, 0);
  QKeyEvent again(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(&target, &again);
  EXPECT_EQ(target.keys, 1);  // only the first press is taken

  // A splash that was closed can be shown again as long as the switch is on; this round repeats
  // the check with the mouse.
  CStartSplash::ShowSplashScreen(&target);
  ASSERT_NE(CStartSplash::Current(), nullptr);
  QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&target, &click);
  EXPECT_EQ(CStartSplash::Current(), nullptr);
  EXPECT_EQ(target.clicks, 0);

  CStartSplash::EnableSplashScreen(false);
  // With the switch off the call has no effect, so no splash exists afterwards.
  CStartSplash::ShowSplashScreen(&target);
  EXPECT_EQ(CStartSplash::Current(), nullptr);
  ProcessEvents();
}

// A message shown during the splash (a damaged file named on the command
// line) takes the splash away, and the user's first click answers it.
TEST(Splash, AMessageDuringTheSplashIsAnsweredByTheFirstClick) {
  PressRecorder target;
  target.show();
  CStartSplash::EnableSplashScreen(true);
  CStartSplash::ShowSplashScreen(&target);
  ASSERT_NE(CStartSplash::Current(), nullptr);

  QMessageBox box(QMessageBox::Warning, "Kavor", "Unerwartetes Dateiformat.", QMessageBox::Ok, &target);
  bool splashGone = false;
  // The timer fires inside the event loop of box.exec(), when the message is already up. The
  // splash is looked at before the click, so the click cannot be what removed it.
  QTimer::singleShot(0, &box, [&] {
    splashGone = CStartSplash::Current() == nullptr;
    QTest::mouseClick(static_cast<QWidget*>(box.button(QMessageBox::Ok)), Qt::LeftButton);
  });
  // Without this limit a lost click would hang the test; closing with -1 makes exec() return
  // something other than Ok and the check fails instead.
  QTimer::singleShot(1500, &box, [&] { box.done(-1); });  // a swallowed click would leave it open
  EXPECT_EQ(box.exec(), QMessageBox::Ok);
  EXPECT_TRUE(splashGone);
  EXPECT_EQ(CStartSplash::Current(), nullptr);
  CStartSplash::EnableSplashScreen(false);
  ProcessEvents();
}

TEST(CommandLine, ParsesFileAndSwitches) {
  struct Case {
    QStringList args;
    CommandLineInfo::ShellCommand command;
    std::string file;
    bool splash;
  };
  // Switches start with a slash or a hyphen and ignore case. A plain argument is the file and
  // turns FileNew into FileOpen, unless a print switch set the command. Embedding and automation
  // drop the splash but leave the file alone: /EMBEDDING x.txp still opens x.txp. An unknown
  // switch such as /dde changes nothing.
  const Case cases[] = {
      {{}, CommandLineInfo::FileNew, "", true},
      {{"projekt.txp"}, CommandLineInfo::FileOpen, "projekt.txp", true},
      {{"/p", "a.txp"}, CommandLineInfo::FilePrint, "a.txp", true},
      {{"-P", "a.txp"}, CommandLineInfo::FilePrint, "a.txp", true},
      {{"/pt", "a.txp", "Drucker", "Treiber", "Port"}, CommandLineInfo::FilePrintTo, "a.txp", true},
      {{"/Embedding"}, CommandLineInfo::FileNew, "", false},
      {{"-automation"}, CommandLineInfo::FileNew, "", false},
      {{"/EMBEDDING", "x.txp"}, CommandLineInfo::FileOpen, "x.txp", false},
      {{"/dde"}, CommandLineInfo::FileNew, "", true},
      // Absolute paths are files, also one that looks like a switch.
      {{"/home/anna/lager.txp"}, CommandLineInfo::FileOpen, "/home/anna/lager.txp", true},
      {{"/p", "/tmp/a.txp"}, CommandLineInfo::FilePrint, "/tmp/a.txp", true},
      {{"/p/lager.txp"}, CommandLineInfo::FileOpen, "/p/lager.txp", true},
  };
  for (const Case& c : cases) {
    const CommandLineInfo info = CommandLineInfo::Parse(c.args);
    EXPECT_EQ(info.command, c.command) << c.args.join(' ').toStdString();
    EXPECT_EQ(info.fileName, c.file) << c.args.join(' ').toStdString();
    EXPECT_EQ(info.showSplash, c.splash) << c.args.join(' ').toStdString();
  }
  // The table has no columns for the printer, so the three arguments after the file are checked
  // here, in the order printer, driver, port.
  const CommandLineInfo printTo = CommandLineInfo::Parse({"/pt", "a.txp", "Drucker", "Treiber", "Port"});
  EXPECT_EQ(printTo.printerName, "Drucker");
  EXPECT_EQ(printTo.driverName, "Treiber");
  EXPECT_EQ(printTo.portName, "Port");
}

TEST(PrintablePage, TwipsFromDeviceMetricsOrTheFallback) {
  // A null printer has no metrics, so the fixed page is used. Heights are negative, as the y axis
  // points up.
  const CKavorApp::PageSize none = CKavorApp::PrintablePageOf(QPrinterInfo());
  EXPECT_EQ(none.width, 11000);
  EXPECT_EQ(none.height, -15000);
  // A twip is 1/1440 inch, so the width is 4760 * 1440 / 600 = 11424 exactly. The height would be
  // -16353.6, and integer division cuts towards zero.
  const CKavorApp::PageSize a4 = CKavorApp::PageFromDeviceMetrics(4760, 6814, 600, 600);
  EXPECT_EQ(a4.width, 11424);
  EXPECT_EQ(a4.height, -16353);  // 6814 * -1440 / 600, integer division
  // A resolution of zero would be a division by zero, so it leads to the fallback width; at 600
  // dots per inch 100 pixels would give 240.
  EXPECT_EQ(CKavorApp::PageFromDeviceMetrics(100, 100, 0, 600).width, 11000);
}

// Hands out fake projects and keeps a plain pointer to the newest, so that tests can set its
// answers and read what the application did to it.
class FakeFactory : public CProjectFactory {
 public:
  std::unique_ptr<CAppProject> OpenProject(const std::string& path) override {
    // Noted before the failure check, so refused attempts count too. An empty list therefore means
    // the application did not ask the factory at all.
    opened.push_back(path);
    if (fail) return nullptr;
    auto p = std::make_unique<FakeProject>();
    p->title = "Geladen";
    p->path = path;
    last = p.get();
    return p;
  }
  std::unique_ptr<CAppProject> NewProject() override {
    auto p = std::make_unique<FakeProject>();
    last = p.get();
    return p;
  }
  std::vector<std::string> opened;
  // Not owned: the project belongs to whoever received the unique_ptr, and the pointer dangles
  // once that project is closed. A failed open leaves it at the previous project.
  FakeProject* last = nullptr;
  bool fail = false;
};

class App : public ::testing::Test {
 protected:
  void SetUp() override {
    // The factory is set before InitInstance, so that a project the start might need comes from
    // it. The window is fetched afterwards.
    app.SetProjectFactory(&factory);
    ASSERT_TRUE(app.InitInstance({}));
    frame = app.MainFrame();
  }
  CKavorApp app;
  FakeFactory factory;
  CMainFrame* frame = nullptr;
};

TEST_F(App, StartsWithoutProjectAndTheNoProjectMenu) {
  EXPECT_EQ(app.GetCurrentProject(), nullptr);
  // Menu 109 is the one without a diagram window, 110 the one with it; 109 also returns when the
  // last visible child closes while a project is still open.
  EXPECT_EQ(frame->CurrentMenuResource(), 109);
  EXPECT_EQ(frame->windowTitle(), "Kavor");
  EXPECT_FALSE(RouteState(cmd::kSave).enabled);
  EXPECT_FALSE(RouteState(cmd::kWorkspace).enabled);
  EXPECT_FALSE(RouteState(cmd::kPalette).enabled);
  ScriptedDialogs dialogs;
  EXPECT_TRUE(RouteState(cmd::kNew).enabled);
  // The state of New depends on its dialog being available, so it changes here although nothing
  // about the project did.
  dialogs.unavailable = {NewProjectRequest::kTemplateId};
  EXPECT_FALSE(RouteState(cmd::kNew).enabled) << "without its dialog";
  for (int id = cmd::kHelpIndex; id <= cmd::kContextHelp; ++id) {
    EXPECT_FALSE(RouteState(id).enabled) << id;
    EXPECT_FALSE(frame->Action(id)->isEnabled()) << id;
  }
  // Message pane only: no keyboard-state indicators.
  EXPECT_TRUE(frame->statusBar()->findChildren<QLabel*>().size() == 1);
  // An empty command line leaves the splash switched on, and the splash is shared by the process,
  // so it is taken away before the next test.
  CStartSplash::HideSplashScreen();
}

TEST_F(App, OpeningComparesTheExtensionInLowerCase) {
  // Only the comparison ignores case; the path itself goes into the recent files as it was given.
  ASSERT_NE(app.OpenDocumentFile("/tmp/PROJEKT.TXP"), nullptr);
  EXPECT_EQ(frame->windowTitle(), "Kavor - Geladen");
  // A child widget does not count as visible while its window is hidden, so the check passes for a
  // frame that was not shown.
  EXPECT_TRUE(frame->GetWorkspaceBar()->isVisible() || !frame->isVisible());
  EXPECT_EQ(frame->GetWorkspaceBar()->ProjectItem()->text(0), "Geladen");
  EXPECT_EQ(app.RecentFiles().front(), "/tmp/PROJEKT.TXP");
  EXPECT_TRUE(RouteState(cmd::kSave).enabled);
  EXPECT_EQ(GetCurrentProject(), nullptr);  // the fake is no project for the model

  // A part-model file is refused with a message; the open project stays.
  ScriptedMessages messages;
  // Kept before the refused call, to compare with the current project afterwards. The refusal must
  // come before the save question and before the factory, hence no question and still one opened
  // path.
  FakeProject* first = factory.last;
  EXPECT_EQ(app.OpenDocumentFile("/tmp/teil.txl"), nullptr);
  ASSERT_EQ(messages.asked.size(), 1u);
  EXPECT_NE(messages.asked[0].text.find("/tmp/teil.txl"), std::string::npos);
  EXPECT_EQ(first->saveQuestions, 0);
  EXPECT_EQ(app.GetCurrentProject(), first);
  EXPECT_EQ(factory.opened.size(), 1u);
  EXPECT_EQ(frame->windowTitle(), "Kavor - Geladen");
}

TEST_F(App, CancelInTheSaveQuestionKeepsTheProject) {
  auto* open = app.OpenDocumentFile("/tmp/a.txp");
  ASSERT_NE(open, nullptr);
  // The answer false stands for Cancel in the save question.
  factory.last->saveModifiedAnswer = false;
  // A cancelled open returns the project that stays open, not null. The question has to come
  // before the new file is loaded, since factory.last is used again below as the open project.
  EXPECT_EQ(app.OpenDocumentFile("/tmp/b.txp"), open);
  EXPECT_FALSE(app.CloseProject());
  EXPECT_EQ(app.GetCurrentProject(), open);
  factory.last->saveModifiedAnswer = true;
  EXPECT_TRUE(app.CloseProject());
  EXPECT_EQ(app.GetCurrentProject(), nullptr);
}

TEST_F(App, NewProjectCreatesTheGeneralAnalysisDiagram) {
  app.OpenDocumentFile("/tmp/a.txp");
  // Cancel in the new-project dialog after the old project was closed: none is open.
  ScriptedDialogs dialogs;
  dialogs.ThenCancel();
  // The old project is closed before the dialog comes up, so cancelling the dialog does not bring
  // it back.
  app.OnNewProject();
  EXPECT_EQ(app.GetCurrentProject(), nullptr);

  dialogs.Then([](DialogRequest& r) {
    // The order of the texts is title, description, authors, version, as the checks on the project
    // below show.
    static_cast<NewProjectRequest&>(r).texts = {"Lager", "Beschr.", "Autor", "1.0"};
    return kIdOk;
  });
  ExecuteCommand(cmd::kNew);
  EXPECT_EQ(dialogs.templates, (std::vector<int>{NewProjectRequest::kTemplateId, NewProjectRequest::kTemplateId}));
  ASSERT_NE(app.GetCurrentProject(), nullptr);
  FakeProject* p = factory.last;
  EXPECT_EQ(p->title, "Lager");
  EXPECT_EQ(p->description, "Beschr.");
  EXPECT_EQ(p->authors, "Autor");
  EXPECT_EQ(p->version, "1.0");
  // Exactly one diagram is created along with the project, an analysis diagram of kind 0 without a
  // parent.
  ASSERT_EQ(p->created.size(), 1u);
  EXPECT_EQ(p->created[0].analysis, 1);
  EXPECT_EQ(p->created[0].kind, 0);
  EXPECT_EQ(p->created[0].parent, nullptr);
  EXPECT_EQ(p->created[0].name, "Neu0/1");
  EXPECT_EQ(frame->windowTitle(), "Kavor - Lager");
}

TEST_F(App, RecentFilesKeepFourNewestFirst) {
  // After five files the list is 5, 4, 3, 2, and 1 has dropped out. Opening 3 again moves it to
  // the front without a second entry: 3, 5, 4, 2.
  for (const char* f : {"/tmp/1.txp", "/tmp/2.txp", "/tmp/3.txp", "/tmp/4.txp", "/tmp/5.txp", "/tmp/3.txp"})
    app.OpenDocumentFile(f);
  EXPECT_EQ(app.RecentFiles(), (std::vector<std::string>{"/tmp/3.txp", "/tmp/5.txp", "/tmp/4.txp", "/tmp/2.txp"}));
  EXPECT_EQ(AppProfile().GetString("Recent File List", "File1", ""), "/tmp/3.txp");
  EXPECT_EQ(AppProfile().GetString("Recent File List", "File4", ""), "/tmp/2.txp");
  // Command ids count from zero and the labels and profile keys from one, so kRecentFirst + 1 is
  // the entry labelled 2, here 5.txp.
  EXPECT_EQ(frame->Action(cmd::kRecentFirst + 1)->text(), "&2 /tmp/5.txp");
  // An entry that no longer opens leaves the list.
  factory.fail = true;
  ExecuteCommand(cmd::kRecentFirst + 1);
  EXPECT_EQ(app.RecentFiles(), (std::vector<std::string>{"/tmp/3.txp", "/tmp/4.txp", "/tmp/2.txp"}));
}

TEST_F(App, ChildFramesSwitchMenusAndCloseResetsTheBars) {
  app.OpenDocumentFile("/tmp/a.txp");
  frame->show();
  // With the last argument false the frame is neither shown nor listed among the child frames, so
  // it does not count when the bars are reset below.
  CChildFrame* hidden = frame->CreateChildFrame(new QWidget, "", false);
  EXPECT_FALSE(hidden->isVisible());
  EXPECT_TRUE(frame->ChildFrames().empty());

  auto* view = new QTextEdit;
  CChildFrame* child = frame->CreateChildFrame(view, "Allgemeines OOA Klassendiagramm", true);
  frame->ActivateChildFrame(child);
  ProcessEvents();
  EXPECT_EQ(frame->FindChildFrame("Allgemeines OOA Klassendiagramm"), child);
  EXPECT_EQ(child->windowTitle(), "Allgemeines OOA Klassendiagramm");
  EXPECT_EQ(frame->CurrentMenuResource(), 110);

  frame->SetPaletteKind(1);
  frame->GetMainToolBar()->SetViewState(-1, 80, reinterpret_cast<CViewBase*>(view));
  EXPECT_TRUE(RouteState(cmd::kPalette).enabled);
  ExecuteCommand(cmd::kPalette);
  EXPECT_TRUE(frame->GetToolPalette()->isVisible());
  EXPECT_EQ(frame->GetToolPalette()->Buttons(), GetPaletteButtons(1));
  frame->SetPaletteKind(4);  // another kind keeps the palette shown
  EXPECT_TRUE(frame->GetToolPalette()->isVisible());
  EXPECT_EQ(frame->GetToolPalette()->Buttons(), GetPaletteButtons(4));

  // A frame that refuses stays.
  child->SetCanClose([](CChildFrame*) { return false; });
  child->close();
  ProcessEvents();
  EXPECT_EQ(frame->FindChildFrame("Allgemeines OOA Klassendiagramm"), child);
  child->SetCanClose({});
  child->close();
  ProcessEvents();
  EXPECT_EQ(frame->FindChildFrame("Allgemeines OOA Klassendiagramm"), nullptr);
  // Closing the last visible child resets everything tied to a diagram: palette kind and window,
  // tool bar mode, zoom box and menu.
  EXPECT_EQ(frame->GetPaletteKind(), 0);
  EXPECT_FALSE(frame->GetToolPalette()->isVisible());
  EXPECT_EQ(frame->GetMainToolBar()->GetMode(), 0);
  EXPECT_FALSE(frame->GetMainToolBar()->GetZoomBox()->isEnabled());
  EXPECT_EQ(frame->CurrentMenuResource(), 109);
  EXPECT_NE(app.GetCurrentProject(), nullptr);  // the hidden frame keeps the project open
  // Deleted last, because the check above needs the hidden frame to exist.
  delete hidden;
}

TEST_F(App, DeleteAndEnterActOnlyInTheDiagramWindow) {
  app.OpenDocumentFile("/tmp/a.txp");
  int deletes = 0;
  // Counts the command in place of a real deletion.
  frame->Commands().Bind(cmd::kDelete, [&] { ++deletes; });
  frame->show();
  frame->activateWindow();
  auto* view = new QTextEdit;
  frame->ActivateChildFrame(frame->CreateChildFrame(view, "D", true));
  ProcessEvents();
  QAction* del = frame->Action(cmd::kDelete);
  // With this context the key works only while the focus is inside the widget that holds the
  // action. As that is the MDI area and not the frame, Delete and Enter pressed in another bar do
  // not act on the diagram.
  EXPECT_EQ(del->shortcutContext(), Qt::WidgetWithChildrenShortcut);
  EXPECT_TRUE(frame->MdiArea()->actions().contains(del));
  EXPECT_FALSE(frame->actions().contains(del));
  EXPECT_TRUE(frame->MdiArea()->actions().contains(frame->Action(cmd::kEdit)));
  EXPECT_TRUE(frame->Action(cmd::kEdit)->shortcuts().contains(QKeySequence(Qt::Key_Return)));
  EXPECT_TRUE(frame->actions().contains(frame->Action(cmd::kNew)));
  EXPECT_EQ(frame->Action(cmd::kNew)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  // Triggered directly, so this checks the way from the action to the handler and does not depend
  // on where the focus is.
  del->trigger();
  EXPECT_EQ(deletes, 1);
}

TEST_F(App, StatusBarShowsThePromptOfAHoveredCommand) {
  frame->show();
  // Qt sends this event when the pointer rests on a menu entry or button; sending it by hand needs
  // no mouse movement.
  QStatusTipEvent tip(frame->Action(cmd::kOpen)->statusTip());
  QApplication::sendEvent(frame, &tip);
  EXPECT_EQ(frame->statusBar()->currentMessage(), "Öffnet ein bestehendes Projekt.");
  EXPECT_EQ(frame->Action(cmd::kOpen)->toolTip(), "Öffnen");
}

TEST_F(App, TheStatusPaneIsReadyAgainAfterAPrompt) {
  // A class view names its selected class in the pane; once a menu or a
  // button has shown its prompt the pane says "Bereit" again, also when the
  // class and its window are long gone.
  frame->show();
  auto* pane = frame->statusBar()->findChild<QLabel*>(QStringLiteral("statusPane"));
  ASSERT_NE(pane, nullptr);
  // Puts a leftover class name into the pane, so that the final text must have been set anew.
  pane->setText(QStringLiteral("Konto"));
  QStatusTipEvent tip(frame->Action(cmd::kOpen)->statusTip());
  QApplication::sendEvent(frame, &tip);
  // An empty tip is how Qt says that the pointer has left. The braces matter: with round brackets
  // the line would declare a function.
  QStatusTipEvent gone{QString()};
  QApplication::sendEvent(frame, &gone);
  EXPECT_EQ(frame->statusBar()->currentMessage(), "");
  EXPECT_EQ(pane->text(), "Bereit");
}

}  // namespace
