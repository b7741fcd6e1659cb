// The road of a user who switches diagram windows through the "&Fenster"
// menu: below the arrangement commands the menu lists the open windows by
// number in the order they were opened, the active one checked; choosing an
// entry brings its window to the front, also out of a minimised state.
// With more than nine windows "&Weitere Fenster..." picks among all of them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "DesignRoad.h"
#include "dialogs/AllDialogs.h"
#include "dialogs/SmallDialogRequests.h"
#include "model/DiagramClasses.h"
#include "res/CommandTable.h"
#include "support/Fakes.h"
#include "workbench/ChildFrame.h"
#include "workbench/MainFrame.h"

namespace {


class WindowListRoad : public ::testing::Test {
 protected:
  // Before the program starts, so that "Neu" finds its dialog.
  static void SetUpTestSuite() { RegisterAllDialogs(); }

  // A new project with `count` class diagrams, each in its window: the
  // general one, then "Klassendiagramm Nr.<i>", but the third is named with
  // an ampersand.
  void OpenWindows(int count) {
    ASSERT_TRUE(road.started);
    frame = road.Frame();
    ASSERT_TRUE(ActivateMainWindow(*frame));
    NewProjectAsProposed(*frame);
    ASSERT_NE(road.Project(), nullptr);
    doc = &road.Project()->Document();
    for (int i = 0; i < count; ++i) {
      const std::string name = i == 0   ? doc->MakeDiagramName(kDiagramClasses, 1)
                               : i == 2 ? std::string("Ein- & Verkauf")
                                        : "Klassendiagramm Nr." + std::to_string(i);
      ASSERT_NE(doc->CreateDiagram(1, name, kDiagramClasses, nullptr), nullptr);
      ProcessEvents();
    }
    ASSERT_EQ(int(frame->ChildFrames().size()), count);
  }

  // The "&Fenster" popup of the menu bar as it shows now.
  QMenu* WindowMenu() {
    for (QAction* a : frame->menuBar()->actions())
      if (a->text() == "&Fenster") return a->menu();
    return nullptr;
  }

  // Opens the window menu as a click on the menu bar does, reads what it
  // lists after the arrangement commands ("-" for a separator, a leading
  // "*" for a check mark), and leaves it open.
  std::vector<std::string> ShowWindowMenu() {
    QMenu* menu = WindowMenu();
    if (!menu) return {"no window menu"};
    menu->popup(frame->mapToGlobal(QPoint(40, 40)));
    ProcessEvents();
    std::vector<std::string> listed;
    bool after = false;
    for (QAction* a : menu->actions()) {
      if (after) {
        if (a->isSeparator()) listed.push_back("-");
        else listed.push_back((a->isChecked() ? "*" : "") + a->text().toStdString());
      }
      if (a->data().toInt() == cmd::kArrangeIcons) after = true;
    }
    return listed;
  }

  // The open menu's entry with the text.
  QAction* Entry(const QString& text) {
    for (QAction* a : WindowMenu()->actions())
      if (a->text() == text) return a;
    return nullptr;
  }

  std::string ActiveCaption() {
    QMdiSubWindow* w = frame->MdiArea()->activeSubWindow();
    return w ? w->windowTitle().toStdString() : std::string();
  }

  ScriptedMessages messages;
  DesignRoad road;
  CMainFrame* frame = nullptr;
  CDocProject* doc = nullptr;
};

TEST_F(WindowListRoad, MenuListsTheOpenWindowsAndActivatesTheChosenOne) {
  OpenWindows(3);
  const std::vector<CChildFrame*> frames = frame->ChildFrames();
  // The first window minimised, the last one in front.
  frames[0]->showMinimized();
  frame->ActivateChildFrame(frames[2]);
  ProcessEvents();
  ASSERT_EQ(ActiveCaption(), "Ein- & Verkauf");

  EXPECT_EQ(ShowWindowMenu(), (std::vector<std::string>{"-", "&1 Allgemeines OOA Klassendiagramm",
                                                        "&2 Klassendiagramm Nr.1", "*&3 Ein- && Verkauf"}));
  // The user presses "1" in the open menu.
  QKeyEvent one(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
  QApplication::sendEvent(WindowMenu(), &one);
  ProcessEvents();
  EXPECT_FALSE(WindowMenu()->isVisible());
  EXPECT_EQ(ActiveCaption(), "Allgemeines OOA Klassendiagramm");
  EXPECT_FALSE(frames[0]->isMinimized());
  ASSERT_NE(frame->ActiveView(), nullptr);
  EXPECT_EQ(frame->ActiveView()->GetBaseDiagram(), doc->FindDiagramByName("Allgemeines OOA Klassendiagramm"));

  // A closed window leaves the list, the others keep their order.
  frames[1]->close();
  ProcessEvents();
  EXPECT_EQ(ShowWindowMenu(),
            (std::vector<std::string>{"-", "*&1 Allgemeines OOA Klassendiagramm", "&2 Ein- && Verkauf"}));
  Entry("&2 Ein- && Verkauf")->trigger();
  WindowMenu()->close();
  ProcessEvents();
  EXPECT_EQ(ActiveCaption(), "Ein- & Verkauf");
}

TEST_F(WindowListRoad, MoreThanNineWindowsArePickedInTheSelectionDialog) {
  OpenWindows(11);
  // The window opened last is active: it takes the ninth place.
  std::vector<std::string> listed = ShowWindowMenu();
  ASSERT_EQ(listed.size(), 11u);
  EXPECT_EQ(listed[1], "&1 Allgemeines OOA Klassendiagramm");
  EXPECT_EQ(listed[8], "&8 Klassendiagramm Nr.7");
  EXPECT_EQ(listed[9], "*&9 Klassendiagramm Nr.10");
  EXPECT_EQ(listed[10], "&Weitere Fenster...");

  ScriptedDialogs dialogs;
  std::vector<std::string> offered;
  int preselected = -2;
  dialogs.Then([&](DialogRequest& r) {
    auto& request = dynamic_cast<SelectWindowRequest&>(r);
    offered = request.captions;
    preselected = request.selected;
    request.selected = 7;
    return kIdOk;
  });
  dialogs.ThenCancel();
  Entry("&Weitere Fenster...")->trigger();
  WindowMenu()->close();
  ProcessEvents();
  EXPECT_EQ(dialogs.templates, std::vector<int>{SelectWindowRequest::kTemplateId});
  ASSERT_EQ(offered.size(), 11u);
  EXPECT_EQ(offered[2], "Ein- & Verkauf");
  EXPECT_EQ(offered[10], "Klassendiagramm Nr.10");
  EXPECT_EQ(preselected, 10);
  EXPECT_EQ(ActiveCaption(), "Klassendiagramm Nr.7");
  // Now among the first nine, the active window is checked in its own place.
  listed = ShowWindowMenu();
  EXPECT_EQ(listed[9], "&9 Klassendiagramm Nr.8");
  EXPECT_EQ(listed[8], "*&8 Klassendiagramm Nr.7");

  // Cancel leaves the active window as it is.
  Entry("&Weitere Fenster...")->trigger();
  WindowMenu()->close();
  ProcessEvents();
  EXPECT_EQ(dialogs.templates.size(), 2u);
  EXPECT_EQ(ActiveCaption(), "Klassendiagramm Nr.7");
}

}  // namespace
