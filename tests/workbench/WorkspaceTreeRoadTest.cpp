// The workspace tree through the real program: a project built from the
// tree's context menu, saved and opened again, unfolded by the user with
// double clicks and the keyboard, and diagrams renamed through the tree's
// "Umbenennen" and "Eigenschaften"; the tree stays unfolded as the user left
// it and the renamed diagram stays selected.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "DesignRoad.h"
#include "dialogs/AllDialogs.h"
#include "dialogs/DialogKit.h"
#include "dialogs/project/DlgDiagramProperties.h"
#include "dialogs/project/DlgNewProject.h"
#include "dialogs/project/DlgRename.h"
#include "res/CommandTable.h"
#include "support/Fakes.h"
#include "workbench/WorkspaceBar.h"

namespace {

QPoint CentreOf(QTreeWidget& tree, QTreeWidgetItem* item) {
  tree.scrollToItem(item);
  return tree.visualItemRect(item).center();
}

// Press, release, the double click, release: as the platform delivers it.
void DoubleClick(QTreeWidget& tree, QTreeWidgetItem* item) {
  const QPoint at = CentreOf(tree, item);
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, at);
  ProcessEvents();
}

void Click(QTreeWidget& tree, QTreeWidgetItem* item) {
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, CentreOf(tree, item));
  ProcessEvents();
}

// A right click on the item and a choice from the popup it opens: an entry
// of the popup itself is highlighted and taken with Return, one of a
// submenu is triggered.  False when the entry is missing or disabled.
bool ChooseFromTreeMenu(QTreeWidget& tree, QTreeWidgetItem* item, int command) {
  const QPoint at = CentreOf(tree, item);
  QWidget* viewport = tree.viewport();
  QTest::mousePress(viewport, Qt::RightButton, {}, at);
  QTest::mouseRelease(viewport, Qt::RightButton, {}, at);
  QContextMenuEvent request(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
  QApplication::sendEvent(viewport, &request);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return false;
  bool chosen = false;
  std::function<void(QMenu*)> find = [&](QMenu* m) {
    for (QAction* a : m->actions()) {
      if (chosen) return;
      if (a->menu()) {
        find(a->menu());
      } else if (a->data().toInt() == command && a->isEnabled()) {
        chosen = true;
        if (m == menu) {
          menu->setActiveAction(a);
          QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
          QApplication::sendEvent(menu, &enter);
        } else {
          menu->close();
          a->trigger();
        }
      }
    }
  };
  find(menu);
  if (!chosen) menu->close();
  ProcessEvents();
  return chosen;
}

// The texts of the unfolded items, in tree order.
std::string Unfolded(QTreeWidget& tree) {
  std::string out;
  for (QTreeWidgetItemIterator it(&tree); *it; ++it)
    if ((*it)->isExpanded()) out += (*it)->text(0).toStdString() + " | ";
  return out;
}

TEST(WorkspaceTreeRoad, RenamedDiagramStaysSelectedInTheTreeAsTheUserUnfoldedIt) {
  RegisterAllDialogs();
  ScriptedMessages messages;
  ScriptedFileDialogs files;
  QTemporaryDir dir;
  DesignRoad road;
  ASSERT_TRUE(road.started);
  CKavorApp& app = road.app;
  CMainFrame* frame = road.Frame();
  CWorkspaceBar& bar = *frame->GetWorkspaceBar();
  QTreeWidget& tree = *bar.Tree();

  {
    ModalScript script;
    script.Then([](CDlgModal& m) {
      TypeText(m, newproject::kName, "Lager");
      PressButton(m, kIdOk);
    });
    frame->Action(cmd::kNew)->trigger();
    ProcessEvents();
  }
  auto document = [&]() -> CDocProject& { return dynamic_cast<CProjectDocument&>(*app.GetCurrentProject()).Document(); };

  // Two class diagrams from the analysis model's menu, a sequence and a
  // state diagram below the first.
  ASSERT_TRUE(ChooseFromTreeMenu(tree, bar.ModelItem(1), cmd::kTreeNewClasses));
  ASSERT_TRUE(ChooseFromTreeMenu(tree, bar.ModelItem(1), cmd::kTreeNewClasses));
  CDiagramBase* first = document().FindDiagramByName("Klassendiagramm Nr.1");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(document().FindDiagramByName("Klassendiagramm Nr.2"), nullptr);
  ASSERT_TRUE(ChooseFromTreeMenu(tree, bar.ItemOf(first), cmd::kTreeNewSequence));
  ASSERT_TRUE(ChooseFromTreeMenu(tree, bar.ItemOf(first), cmd::kTreeNewState));

  // Saved and opened again, the tree shows only the models unfolded.
  const std::string path = dir.filePath("Lager.txp").toStdString();
  SaveAndOpenAgain(*frame, files, path);
  ASSERT_NE(app.GetCurrentProject(), nullptr);
  EXPECT_EQ(Unfolded(tree), "Lager | OOA - Modell | ");
  first = document().FindDiagramByName("Klassendiagramm Nr.1");
  CDiagramBase* sequence = document().FindDiagramByName("Sequenzdiagramm Nr.1");
  CDiagramBase* second = document().FindDiagramByName("Klassendiagramm Nr.2");
  ASSERT_TRUE(first && sequence && second);

  // The user unfolds the class diagrams' group (double click), the first
  // class diagram (selected, right arrow) and its sequence diagrams (double
  // click); the state diagrams stay folded.
  QTreeWidgetItem* classGroup = bar.ItemOf(first)->parent();
  DoubleClick(tree, classGroup);
  Click(tree, bar.ItemOf(first));
  QTest::keyClick(&tree, Qt::Key_Right);
  ProcessEvents();
  QTreeWidgetItem* sequenceGroup = bar.ItemOf(sequence)->parent();
  DoubleClick(tree, sequenceGroup);
  const std::string unfolded =
      "Lager | OOA - Modell | Klassendiagramme | Klassendiagramm Nr.1 | Sequenzdiagramme | ";
  ASSERT_EQ(Unfolded(tree), unfolded);

  // "Umbenennen" on the sequence diagram: the tree is rebuilt with the new name.
  {
    ModalScript script;
    script.Then([](CDlgModal& m) {
      EXPECT_EQ(ControlText(m, renamedlg::kName), "Sequenzdiagramm Nr.1");
      TypeText(m, renamedlg::kName, "Einlagern");
      PressButton(m, kIdOk);
    });
    ASSERT_TRUE(ChooseFromTreeMenu(tree, bar.ItemOf(sequence), cmd::kTreeRename));
    EXPECT_EQ(script.Pending(), 0u);
  }
  ASSERT_EQ(bar.ItemOf(sequence)->text(0), "Einlagern");
  EXPECT_EQ(Unfolded(tree), unfolded);
  EXPECT_EQ(tree.currentItem(), bar.ItemOf(sequence));
  EXPECT_TRUE(bar.ItemOf(sequence)->isSelected());

  // A new name in the first class diagram's properties sorts it after the
  // second; it keeps its unfolded children and the selection.
  {
    ModalScript script;
    script.Then([](CDlgModal& m) {
      TypeText(m, diagramprops::kName, "Zentrallager");
      PressButton(m, kIdOk);
    });
    ASSERT_TRUE(ChooseFromTreeMenu(tree, bar.ItemOf(first), cmd::kTreeProperties));
    EXPECT_EQ(script.Pending(), 0u);
  }
  ASSERT_EQ(first->GetName(), "Zentrallager");
  EXPECT_EQ(bar.ItemOf(first)->parent()->indexOfChild(bar.ItemOf(first)), 1);
  EXPECT_EQ(Unfolded(tree), "Lager | OOA - Modell | Klassendiagramme | Zentrallager | Sequenzdiagramme | ");
  EXPECT_EQ(tree.currentItem(), bar.ItemOf(first));
  EXPECT_TRUE(bar.ItemOf(first)->isSelected());
  EXPECT_TRUE(messages.Texts().empty());
}

}  // namespace
