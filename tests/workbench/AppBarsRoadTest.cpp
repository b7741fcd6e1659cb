// The road of a user through the real program's bars: opening a project
// shows its tree and no diagram window, a diagram opens from the tree, the
// zoom box takes typed values with Return and forgets them when it is left,
// the zoom commands follow, the wheel scrolls, and the tool palette comes
// back with the next diagram window after one was closed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

#include "ProgramRoad.h"
#include "dialogs/AllDialogs.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "res/CommandTable.h"
#include "support/Fakes.h"
#include "views/ViewBase.h"
#include "workbench/ChildFrame.h"
#include "workbench/DocProject.h"
#include "workbench/KavorApp.h"
#include "workbench/MainFrame.h"
#include "workbench/MainToolBar.h"
#include "workbench/ProjectDocument.h"
#include "workbench/StartSplash.h"
#include "workbench/ViewHost.h"
#include "workbench/WorkspaceBar.h"

namespace {

// A double click on the diagram's item in the workspace tree.
void OpenFromTree(CMainFrame& frame, const std::string& name) {
  QTreeWidget* tree = frame.GetWorkspaceBar()->Tree();
  const auto found = tree->findItems(QString::fromStdString(name), Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_EQ(found.size(), 1);
  tree->scrollToItem(found.front());
  // As the window system sends it: a click, then the second press as a double click.
  const QPoint at = tree->visualItemRect(found.front()).center();
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
  ProcessEvents();
}

// Typed into the zoom box as a user does: a click into it, the keys, and the key that ends it.
void TypeIntoZoomBox(CZoomBox& box, const QString& keys, Qt::Key end) {
  box.setFocus(Qt::MouseFocusReason);
  box.lineEdit()->selectAll();
  QTest::keyClicks(QApplication::focusWidget(), keys);
  QTest::keyClick(QApplication::focusWidget(), end);
  ProcessEvents();
}

TEST(AppBarsRoad, ZoomBoxPaletteAndAProjectOpenedWithoutADiagramWindow) {
  RegisterAllDialogs();
  ScriptedMessages messages;
  ScriptedFileDialogs files;
  QTemporaryDir dir;
  const std::string path = dir.filePath("Lager.txp").toStdString();
  {
    CDocProject doc;
    auto* diagram = dynamic_cast<CDiagramClasses*>(doc.CreateDiagram(1, doc.MakeDiagramName(0, 1), 0, nullptr));
    ASSERT_NE(diagram, nullptr);
    // A class far down and right: the diagram is larger than its window.
    auto* fern = new CClass;
    fern->SetName("Fern");
    fern->SetRect(20000, -20000, 22000, -21500);
    diagram->GetClasses().push_back(fern);
    ASSERT_TRUE(doc.OnSaveDocument(path));
  }
  CDocProjectFactory factory;
  CKavorApp app;
  CMainFrame* frame = StartProgram(app, factory);
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(ActivateMainWindow(*frame));

  // "Öffnen": the project with its tree, no diagram window.
  files.Answer(path);
  frame->Action(cmd::kOpen)->trigger();
  ProcessEvents();
  ASSERT_NE(app.GetCurrentProject(), nullptr);
  EXPECT_TRUE(frame->ChildFrames().empty());
  EXPECT_EQ(frame->ActiveView(), nullptr);
  EXPECT_EQ(frame->CurrentMenuResource(), 109);
  EXPECT_TRUE(frame->GetWorkspaceBar()->isVisible());
  EXPECT_FALSE(frame->Action(cmd::kPalette)->isEnabled());

  // The general class diagram opens from the tree.
  const std::string general = "Allgemeines OOA Klassendiagramm";
  OpenFromTree(*frame, general);
  ASSERT_EQ(frame->ChildFrames().size(), 1u);
  CViewBase* view = frame->ActiveView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(frame->GetPaletteKind(), 1);

  // The zoom box: Return applies what was typed; the zoom commands follow at once.
  CZoomBox* box = frame->GetMainToolBar()->GetZoomBox();
  ASSERT_TRUE(box->isEnabled());
  QAction* zoomIn = frame->Action(viewcmd::ZoomIn);
  QAction* zoomOut = frame->Action(viewcmd::ZoomOut);
  struct Step {
    const char* typed;
    int zoom;
    bool in, out;
  };
  const Step steps[] = {{"50", 50, true, true}, {"180", 180, false, true}, {"20", 20, true, false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.typed);
    TypeIntoZoomBox(*box, s.typed, Qt::Key_Return);
    EXPECT_EQ(view->GetZoom(), s.zoom);
    EXPECT_EQ(box->currentText(), QStringLiteral("%1%").arg(s.zoom));
    EXPECT_EQ(zoomIn->isEnabled(), s.in);
    EXPECT_EQ(zoomOut->isEnabled(), s.out);
  }
  // Typed and left with Tab: nothing applied, the box shows the view's zoom.
  TypeIntoZoomBox(*box, "25%", Qt::Key_Tab);
  EXPECT_FALSE(box->hasFocus());
  EXPECT_EQ(view->GetZoom(), 20);
  EXPECT_EQ(box->currentText(), "20%");

  // A wheel notch over the diagram scrolls it by several lines.
  box->SetZoom(100, view);
  box->Apply("100");
  auto* host = dynamic_cast<CViewHost*>(frame->ChildFrames().front()->widget());
  ASSERT_NE(host, nullptr);
  ProcessEvents();
  ASSERT_GT(host->verticalScrollBar()->maximum(), WheelLinesPerNotch() * CViewBase::kScrollLinePixels);
  QWheelEvent wheel(QPointF(40, 40), host->viewport()->mapToGlobal(QPointF(40, 40)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(host->viewport(), &wheel);
  EXPECT_EQ(view->GetScrollPosition().y, WheelLinesPerNotch() * CViewBase::kScrollLinePixels);

  // The palette, shown, goes with the closed window and comes back with the next one.
  frame->Action(cmd::kPalette)->trigger();
  ProcessEvents();
  ASSERT_TRUE(frame->GetToolPalette()->isVisible());
  frame->ChildFrames().front()->close();
  ProcessEvents();
  EXPECT_TRUE(frame->ChildFrames().empty());
  EXPECT_FALSE(frame->GetToolPalette()->isVisible());
  EXPECT_FALSE(box->isEnabled());
  OpenFromTree(*frame, general);
  ASSERT_EQ(frame->ChildFrames().size(), 1u);
  EXPECT_EQ(frame->GetPaletteKind(), 1);
  EXPECT_TRUE(frame->GetToolPalette()->isVisible());
  EXPECT_EQ(frame->GetToolPalette()->Buttons(), GetPaletteButtons(1));
  // Hidden by the user, it stays hidden with the next window.
  frame->Action(cmd::kPalette)->trigger();
  frame->ChildFrames().front()->close();
  ProcessEvents();
  OpenFromTree(*frame, general);
  EXPECT_FALSE(frame->GetToolPalette()->isVisible());
  EXPECT_TRUE(messages.asked.empty());
}

}  // namespace
