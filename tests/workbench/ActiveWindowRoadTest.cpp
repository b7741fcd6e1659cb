// The road of a user with two diagram windows of one project: the bars
// (model label, zoom box, tool palette) follow the window the user works in,
// also when a window in the background is closed, and a click on the tool
// palette leaves the keyboard with the diagram window.  The status pane names
// the selected class only while that class is there under that name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "ProgramRoad.h"
#include "dialogs/AllDialogs.h"
#include "dialogs/ModalScript.h"
#include "dialogs/PropertySheet.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "res/CommandTable.h"
#include "support/Fakes.h"
#include "workbench/ChildFrame.h"
#include "workbench/DocProject.h"
#include "workbench/KavorApp.h"
#include "workbench/MainFrame.h"
#include "workbench/MainToolBar.h"
#include "workbench/ProjectDocument.h"
#include "workbench/StartSplash.h"
#include "workbench/ViewHost.h"

namespace {

CChildFrame* FrameOf(CMainFrame& frame, const CDiagramBase* d) {
  for (CChildFrame* f : frame.ChildFrames()) {
    auto* host = dynamic_cast<CViewHost*>(f->widget());
    if (host && host->View() && host->View()->GetBaseDiagram() == d) return f;
  }
  return nullptr;
}

CViewHost* HostOf(CChildFrame* f) { return f ? dynamic_cast<CViewHost*>(f->widget()) : nullptr; }

struct Bars {
  int palette;
  int mode;
  bool zoomBox;
};

Bars BarsOf(CMainFrame& frame) {
  CMainToolBar* bar = frame.GetMainToolBar();
  return {frame.GetPaletteKind(), bar->GetMode(), bar->GetZoomBox()->isEnabled()};
}

class ActiveWindowRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAllDialogs();
    const std::string path = dir.filePath("Lager.txp").toStdString();
    {
      CDocProject doc;
      auto* general = dynamic_cast<CDiagramClasses*>(doc.CreateDiagram(1, doc.MakeDiagramName(0, 1), 0, nullptr));
      ASSERT_NE(general, nullptr);
      // Where the clicks below land: 60 by 300 pixels are 900 by 4500 twips.
      auto* kunde = new CClass;
      kunde->SetName("Kunde");
      kunde->SetRect(500, -4000, 2000, -5000);
      general->GetClasses().push_back(kunde);
      ASSERT_NE(doc.CreateDiagram(0, doc.MakeDiagramName(0, 0), 0, nullptr), nullptr);
      ASSERT_TRUE(doc.OnSaveDocument(path));
    }
    frame = StartProgram(app, factory);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(ActivateMainWindow(*frame));
    files.Answer(path);
    frame->Action(cmd::kOpen)->trigger();
    ProcessEvents();
    ASSERT_NE(app.GetCurrentProject(), nullptr);
    CDocProject& doc = CurrentProject(app)->Document();
    analysis = doc.FindGeneralClassDiagram(1);
    design = doc.FindGeneralClassDiagram(0);
    doc.OpenDiagramView(analysis);
    ProcessEvents();
    doc.OpenDiagramView(design);
    ProcessEvents();
    ASSERT_NE(FrameOf(*frame, analysis), nullptr);
    ASSERT_NE(FrameOf(*frame, design), nullptr);
  }

  // A click into a window, as the user gives it the focus.
  void ClickInto(CChildFrame* f) {
    QWidget* target = HostOf(f)->viewport();
    const QPointF at(60, 300);
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(target, &release);
    ProcessEvents();
  }

  QTemporaryDir dir;
  ScriptedMessages messages;
  ScriptedFileDialogs files;
  CDocProjectFactory factory;
  CKavorApp app;
  CMainFrame* frame = nullptr;
  CDiagramBase* analysis = nullptr;
  CDiagramBase* design = nullptr;
};

TEST_F(ActiveWindowRoad, ClosingAWindowInTheBackgroundKeepsTheBarsOfTheActiveOne) {
  ClickInto(FrameOf(*frame, analysis));
  ASSERT_EQ(frame->ActiveView()->GetBaseDiagram(), analysis);
  EXPECT_EQ(BarsOf(*frame).palette, 1);

  FrameOf(*frame, design)->close();
  ProcessEvents();
  ASSERT_EQ(FrameOf(*frame, design), nullptr);
  ASSERT_NE(frame->ActiveView(), nullptr);
  EXPECT_EQ(frame->ActiveView()->GetBaseDiagram(), analysis);
  const Bars bars = BarsOf(*frame);
  EXPECT_EQ(bars.palette, 1);
  EXPECT_EQ(bars.mode, CMainToolBar::kAnalysis);
  EXPECT_TRUE(bars.zoomBox);
  EXPECT_TRUE(frame->Action(cmd::kPalette)->isEnabled());
}

TEST_F(ActiveWindowRoad, ClosingTheActiveWindowHandsTheBarsToTheNextOne) {
  ClickInto(FrameOf(*frame, design));
  ASSERT_EQ(BarsOf(*frame).palette, 2);
  FrameOf(*frame, design)->close();
  ProcessEvents();
  ASSERT_NE(frame->ActiveView(), nullptr);
  EXPECT_EQ(frame->ActiveView()->GetBaseDiagram(), analysis);
  EXPECT_EQ(BarsOf(*frame).palette, 1);
  EXPECT_EQ(BarsOf(*frame).mode, CMainToolBar::kAnalysis);
}

// "Überlappend" staggers the windows by a caption each and keeps them large,
// so every diagram name stays readable; the window the user works in stays
// active and on top.
TEST_F(ActiveWindowRoad, CascadeStaggersLargeWindowsWithTheActiveOneOnTop) {
  CChildFrame* first = FrameOf(*frame, analysis);
  CChildFrame* second = FrameOf(*frame, design);
  frame->resize(1200, 900);
  ProcessEvents();
  ClickInto(first);
  ASSERT_EQ(frame->ActiveView()->GetBaseDiagram(), analysis);
  frame->Action(cmd::kTileVert)->trigger();  // narrow windows first
  ProcessEvents();
  frame->Action(cmd::kCascade)->trigger();
  ProcessEvents();

  const QRect area = frame->MdiArea()->viewport()->rect();
  ASSERT_GT(area.height(), 300);
  EXPECT_EQ(frame->ActiveView()->GetBaseDiagram(), analysis);
  // The active window comes last, one caption further in.
  EXPECT_EQ(second->geometry().topLeft(), QPoint(0, 0));
  EXPECT_GT(first->geometry().top(), 0);
  EXPECT_EQ(first->geometry().left(), first->geometry().top());
  for (CChildFrame* f : {first, second}) {
    EXPECT_EQ(f->size(), second->size());
    EXPECT_GE(f->height(), area.height() * 2 / 3 - 1);
    EXPECT_GE(f->width(), area.width() - area.height() / 3 - 1);
    EXPECT_TRUE(area.contains(f->geometry())) << f->windowTitle().toStdString();
  }
}

TEST_F(ActiveWindowRoad, AClickOnTheToolPaletteLeavesTheKeysWithTheDiagramWindow) {
  ClickInto(FrameOf(*frame, analysis));
  CViewHost* host = HostOf(FrameOf(*frame, analysis));
  frame->Action(cmd::kPalette)->trigger();
  ProcessEvents();
  QWidget* palette = frame->GetToolPalette();
  ASSERT_TRUE(palette->isVisible());
  // (The offscreen platform activates every window it shows; a window
  // manager leaves the main window active.)
  frame->windowHandle()->requestActivate();
  ProcessEvents();
  ASSERT_EQ(QApplication::activeWindow(), frame);
  ASSERT_EQ(QApplication::focusWidget(), host);

  // A click on the palette: the window system offers it the activation.
  palette->activateWindow();
  ProcessEvents();
  EXPECT_EQ(QApplication::activeWindow(), frame);
  ASSERT_EQ(QApplication::focusWidget(), host);

  // Delete, typed next, still deletes the selected class.
  messages.Answer(MsgAnswer::No);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  ProcessEvents();
  ASSERT_EQ(messages.asked.size(), 1u);
  EXPECT_EQ(messages.asked[0].text.rfind("Klasse 'Kunde' löschen ?", 0), 0u) << messages.asked[0].text;
}

TEST_F(ActiveWindowRoad, TheStatusPaneNamesTheSelectedClassOnlyWhileItIsThere) {
  CChildFrame* analysisFrame = FrameOf(*frame, analysis);
  ClickInto(analysisFrame);
  ASSERT_EQ(frame->GetStatusText(), "Kunde");

  // Enter opens the class sheet; the class gets a new name there.
  {
    ModalScript script;
    script.Then([](CDlgModal& m) {
      ASSERT_TRUE(TypeText(m, 1148, "Kundin"));
      dynamic_cast<CDlgPropertySheet&>(m).OnOK();
    });
    QTest::keyClick(HostOf(analysisFrame), Qt::Key_Return);
    ProcessEvents();
    ASSERT_EQ(script.templates.size(), 1u);
  }
  ASSERT_NE(dynamic_cast<CDiagramClasses*>(analysis)->FindClass("Kundin"), nullptr);
  EXPECT_EQ(frame->GetStatusText(), "Kundin");

  // The window goes, and with it the selection the pane named.
  analysisFrame->close();
  ProcessEvents();
  EXPECT_EQ(frame->GetStatusText(), "Bereit");

  // Likewise when the project closes.
  CDocProject& doc = CurrentProject(app)->Document();
  doc.OpenDiagramView(analysis);
  ProcessEvents();
  ClickInto(FrameOf(*frame, analysis));
  ASSERT_EQ(frame->GetStatusText(), "Kundin");
  messages.Answer(MsgAnswer::No);  // the changes are not saved
  frame->Action(cmd::kClose)->trigger();
  ProcessEvents();
  ASSERT_EQ(app.GetCurrentProject(), nullptr);
  EXPECT_EQ(frame->GetStatusText(), "Bereit");
}

}  // namespace
