// The workspace tree: structure for a project, item identity, the context
// menu's enabling, its commands and the rename loop.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <memory>

#include "WorkbenchFakes.h"
#include "model/Strings.h"
#include "res/CommandTable.h"
#include "support/Fakes.h"
#include "views/ViewFactory.h"
#include "workbench/WorkspaceBar.h"

namespace {

std::string Dump(const QTreeWidgetItem* item, int depth = 0) {
  static const char* roles[] = {"?", "P", "M", "G", "D"};
  std::string out = std::string(depth * 2, ' ') + roles[CWorkspaceBar::RoleOf(item)] + ":" +
                    item->text(0).toStdString() + "\n";
  for (int i = 0; i < item->childCount(); ++i) out += Dump(item->child(i), depth + 1);
  return out;
}

class WorkspaceTree : public ::testing::Test {
 protected:
  void SetUp() override { RegisterWorkbenchStrings(); }
  std::string Tree() { return bar.ProjectItem() ? Dump(bar.ProjectItem()) : std::string(); }
  // The enabled state of every command of an item's context menu, "id+" or "id-".
  std::string MenuState(QTreeWidgetItem* item) {
    std::unique_ptr<QMenu> menu(bar.CreateContextMenu(item, nullptr));
    if (!menu) return "none";
    std::string out;
    std::function<void(QMenu*)> walk = [&](QMenu* m) {
      for (QAction* a : m->actions()) {
        if (a->menu()) {
          walk(a->menu());
        } else if (!a->isSeparator()) {
          out += std::to_string(a->data().toInt()) + (a->isEnabled() ? "+ " : "- ");
        }
      }
    };
    walk(menu.get());
    bar.SetRightClickedItem(nullptr);
    return out;
  }

  FakeProject project;
  CWorkspaceBar bar{nullptr};
};

TEST_F(WorkspaceTree, GroupsDiagramsByModelKindAndParent) {
  project.title = "Lager.txp";
  auto* general = project.Add<CDiagramClasses>(0, "Allgemeines OOA Klassendiagramm", 1, nullptr, true);
  auto* second = project.Add<CDiagramClasses>(0, "Bestand", 1);
  project.Add(3, "Einlagern", 1, second);
  project.Add(2, "Zustand Lager", 1);
  (void)general;
  bar.Rebuild(&project);
  EXPECT_EQ(Tree(),
            "P:Lager\n"
            "  M:OOA - Modell\n"
            "    D:Allgemeines OOA Klassendiagramm\n"
            "    G:Klassendiagramme\n"
            "      D:Bestand\n"
            "        G:Sequenzdiagramme\n"
            "          D:Einlagern\n"
            "    G:Objektdiagramme\n"
            "      D:Zustand Lager\n");

  // A design diagram added later makes the design model after the analysis model.
  CDiagramBase* design = project.Add(4, "Ablauf", 0);
  bar.AddDiagram(design, true);
  EXPECT_EQ(bar.ProjectItem()->child(1), bar.ModelItem(0));
  EXPECT_EQ(bar.ProjectItem()->child(1)->text(0).toStdString(), "OOD - Modell");
  EXPECT_EQ(bar.Tree()->currentItem(), bar.ItemOf(design));
  EXPECT_EQ(design->GetTreeItem(), bar.ItemOf(design));
}

TEST_F(WorkspaceTree, GroupsStayInKindOrderAndDiagramsSortByName) {
  bar.Rebuild(&project);
  // Added one by one in an order that is neither kind nor name order.
  for (auto [kind, name] : std::vector<std::pair<int, std::string>>{
           {4, "Z2"}, {1, "G"}, {4, "z1"}, {0, "K"}, {4, "Z0"}}) {
    bar.AddDiagram(project.Add(kind, name, 1), false);
  }
  bar.AddDiagram(project.Add<CDiagramClasses>(0, "Allgemein", 1, nullptr, true), false);
  EXPECT_EQ(Tree(),
            "P:Projekt\n"
            "  M:OOA - Modell\n"
            "    D:Allgemein\n"
            "    G:Klassendiagramme\n"
            "      D:K\n"
            "    G:Geschäftsprozeßdiagramme\n"
            "      D:G\n"
            "    G:Zustandsdiagramme\n"
            "      D:Z0\n"
            "      D:z1\n"
            "      D:Z2\n");
}

TEST_F(WorkspaceTree, DiagramNamedLikeAGroupIsNeverTakenForIt) {
  project.Add<CDiagramClasses>(0, "Allgemeines OOA Klassendiagramm", 1, nullptr, true);
  auto* named = project.Add<CDiagramClasses>(0, "Klassendiagramme", 1);
  project.Add(3, "Ablauf", 1, named);
  project.Add<CDiagramClasses>(0, "Aaa", 1);
  bar.Rebuild(&project);
  EXPECT_EQ(Tree(),
            "P:Projekt\n"
            "  M:OOA - Modell\n"
            "    D:Allgemeines OOA Klassendiagramm\n"
            "    G:Klassendiagramme\n"
            "      D:Aaa\n"
            "      D:Klassendiagramme\n"
            "        G:Sequenzdiagramme\n"
            "          D:Ablauf\n");
  QTreeWidgetItem* group = bar.ModelItem(1)->child(1);
  QTreeWidgetItem* item = bar.ItemOf(named);
  ASSERT_EQ(CWorkspaceBar::RoleOf(group), CWorkspaceBar::kGroupItem);
  EXPECT_EQ(bar.DiagramOf(group), nullptr);
  EXPECT_EQ(bar.DiagramOf(item), named);

  // Double click: the group folds, the diagram opens.
  bar.ActivateItem(group);
  EXPECT_TRUE(project.opened.empty());
  bar.ActivateItem(item);
  ASSERT_EQ(project.opened.size(), 1u);
  EXPECT_EQ(project.opened[0], named);
  EXPECT_EQ(project.updates, 1);

  // The group has no menu; the diagram's offers new child diagrams below it.
  EXPECT_EQ(MenuState(group), "none");
  bar.SetRightClickedItem(item);
  bar.RunTreeCommand(cmd::kTreeNewSequence);
  ASSERT_EQ(project.created.size(), 1u);
  EXPECT_EQ(project.created[0].parent, named);
  EXPECT_EQ(project.created[0].kind, 3);
  EXPECT_EQ(project.created[0].name, "Neu3/1");

  // The Delete key deletes the selected diagram with the question, and never a group.
  bar.Tree()->setCurrentItem(group);
  bar.DeleteSelected();
  EXPECT_TRUE(project.deleted.empty());
  bar.Tree()->setCurrentItem(item);
  bar.DeleteSelected();
  ASSERT_EQ(project.deleted.size(), 1u);
  EXPECT_EQ(project.deleted[0].diagram, named);
  EXPECT_TRUE(project.deleted[0].ask);
}

TEST_F(WorkspaceTree, ContextMenuEnablingFollowsTheItem) {
  project.Add<CDiagramClasses>(0, "Allgemeines OOA Klassendiagramm", 1, nullptr, true);
  auto* cls = project.Add<CDiagramClasses>(0, "K", 1);
  auto* seq = project.Add(3, "S", 1, cls);
  project.Add<CDiagramClasses>(0, "Allgemeines OOD Klassendiagramm", 0, nullptr, true);
  bar.Rebuild(&project);
  CWorkspaceBar::Hooks hooks{{}, {}, [](int) {}, [](int) { return CommandState{}; }};
  hooks.canRename = hooks.canEditProperties = [] { return true; };
  bar.SetHooks(hooks);

  // Every kind can be made and shown.
  EXPECT_EQ(MenuState(bar.ProjectItem()), "32782+ 32805+ ");
  // new: classes, business process, object, sequence, state; then show, delete, rename, properties
  EXPECT_EQ(MenuState(bar.ModelItem(1)), "32820+ 32824+ 32825+ 32821+ 32823+ 32826- 32827- 32828- 32829- ");
  // The design model has no business processes.
  EXPECT_EQ(MenuState(bar.ModelItem(0)), "32820+ 32824- 32825+ 32821+ 32823+ 32826- 32827- 32828- 32829- ");
  EXPECT_EQ(MenuState(bar.ItemOf(cls)), "32820- 32824+ 32825+ 32821+ 32823+ 32826+ 32827+ 32828+ 32829+ ");
  EXPECT_EQ(MenuState(bar.ItemOf(seq)), "32820- 32824- 32825- 32821- 32823- 32826+ 32827+ 32828+ 32829+ ");
  EXPECT_EQ(MenuState(bar.ModelItem(0)->child(0)),
            "32820- 32824- 32825+ 32821+ 32823+ 32826+ 32827+ 32828+ 32829+ ");

  // Without the rename and properties dialogs their entries do nothing, so they are disabled.
  hooks.canRename = hooks.canEditProperties = [] { return false; };
  bar.SetHooks(hooks);
  EXPECT_EQ(MenuState(bar.ItemOf(cls)), "32820- 32824+ 32825+ 32821+ 32823+ 32826+ 32827+ 32828- 32829- ");
}

TEST_F(WorkspaceTree, NewDiagramOnAModelFolderHasNoParent) {
  project.Add<CDiagramClasses>(0, "Allgemeines OOD Klassendiagramm", 0, nullptr, true);
  bar.Rebuild(&project);
  bar.SetRightClickedItem(bar.ModelItem(0));
  bar.RunTreeCommand(cmd::kTreeNewClasses);
  ASSERT_EQ(project.created.size(), 1u);
  EXPECT_EQ(project.created[0].analysis, 0);
  EXPECT_EQ(project.created[0].parent, nullptr);
  // The right-clicked item is used once.
  bar.RunTreeCommand(cmd::kTreeNewClasses);
  EXPECT_EQ(project.created.size(), 1u);
}

TEST_F(WorkspaceTree, RenameRetriesWithTheOldNameUntilCancel) {
  auto* a = project.Add<CDiagramClasses>(0, "A", 1, nullptr, true);
  project.Add(1, "B", 1);
  bar.Rebuild(&project);
  std::vector<std::string> proposed;
  std::vector<std::optional<std::string>> answers = {"B", "C"};
  bar.SetHooks({[&](const std::string& name) -> std::optional<std::string> {
                  proposed.push_back(name);
                  if (answers.empty()) return std::nullopt;
                  auto next = answers.front();
                  answers.erase(answers.begin());
                  return next;
                },
                {}, {}, {}});
  ScriptedMessages messages;
  bar.SetRightClickedItem(bar.ItemOf(a));
  bar.RunTreeCommand(cmd::kTreeRename);
  EXPECT_EQ(proposed, (std::vector<std::string>{"A", "A"}));
  EXPECT_EQ(project.renameTries, (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{LoadString(32882)}));
  EXPECT_EQ(a->GetName(), "C");

  // Cancel right away changes nothing.
  answers = {};
  bar.Rebuild(&project);
  bar.SetRightClickedItem(bar.ItemOf(a));
  bar.RunTreeCommand(cmd::kTreeRename);
  EXPECT_EQ(a->GetName(), "C");
  EXPECT_EQ(project.renameTries.size(), 2u);
}

TEST_F(WorkspaceTree, ItemOfADeletedDiagramActsOnNothing) {
  project.Add<CDiagramClasses>(0, "A", 1, nullptr, true);
  bar.Rebuild(&project);
  QTreeWidgetItem* item = bar.ModelItem(1)->child(0);
  project.diagrams.clear();  // the document deleted it; the tree has not been rebuilt yet
  EXPECT_EQ(bar.DiagramOf(item), nullptr);
  bar.ActivateItem(item);
  bar.SetRightClickedItem(item);
  bar.RunTreeCommand(cmd::kTreeShow);
  EXPECT_TRUE(project.opened.empty());
}

TEST_F(WorkspaceTree, FolderImagesFollowExpansion) {
  project.Add<CDiagramClasses>(0, "A", 1, nullptr, true);
  bar.Rebuild(&project);
  EXPECT_TRUE(bar.ModelItem(1)->isExpanded());
  EXPECT_EQ(CWorkspaceBar::ImageOf(bar.ModelItem(1)), 5);
  EXPECT_EQ(CWorkspaceBar::ImageOf(bar.ModelItem(1)->child(0)), 9);
  EXPECT_EQ(CWorkspaceBar::KindIndex("Sequenzdiagramme"), 3);
  EXPECT_EQ(CWorkspaceBar::KindIndex("Sequenzdiagramm"), -1);
}

// A rebuild for the same project keeps what the user unfolded and selected;
// a rebuild for another project starts afresh.
TEST_F(WorkspaceTree, RebuildKeepsUnfoldingAndSelectionOfTheSameProject) {
  project.Add<CDiagramClasses>(0, "Allgemeines OOA Klassendiagramm", 1, nullptr, true);
  auto* lager = project.Add<CDiagramClasses>(0, "Lager", 1);
  auto* einlagern = project.Add(3, "Einlagern", 1, lager);
  auto* versand = project.Add<CDiagramClasses>(0, "Versand", 1);
  project.Add(3, "Packen", 1, versand);
  project.Add<CDiagramClasses>(0, "Allgemeines OOD Klassendiagramm", 0, nullptr, true);
  project.Add<CDiagramClasses>(0, "Entwurf", 0);
  bar.Rebuild(&project);

  // Unfolded paths: the analysis classes down to "Einlagern"; the design
  // model folded away by the user, its class group left open below it.
  auto group = [&](QTreeWidgetItem* holder, int kind) { return bar.FindOrInsertKindGroup(holder, kind); };
  auto unfolded = [&] {
    std::string out;
    for (QTreeWidgetItemIterator it(bar.Tree()); *it; ++it)
      if ((*it)->isExpanded()) out += (*it)->text(0).toStdString() + "|";
    return out;
  };
  group(bar.ModelItem(1), 0)->setExpanded(true);
  bar.ItemOf(lager)->setExpanded(true);
  group(bar.ItemOf(lager), 3)->setExpanded(true);
  group(bar.ModelItem(0), 0)->setExpanded(true);
  bar.ModelItem(0)->setExpanded(false);
  bar.Tree()->setCurrentItem(bar.ItemOf(einlagern));
  const std::string before = unfolded();
  EXPECT_EQ(before, "Projekt|OOA - Modell|Klassendiagramme|Lager|Sequenzdiagramme|Klassendiagramme|");

  // A rename moves the diagram within its group; the tree stays as it was.
  lager->SetName("Zentrallager");
  bar.Rebuild(&project);
  EXPECT_EQ(unfolded(), "Projekt|OOA - Modell|Klassendiagramme|Zentrallager|Sequenzdiagramme|Klassendiagramme|");
  EXPECT_FALSE(bar.ItemOf(versand)->isExpanded());  // its own group is not the same as Lager's
  EXPECT_FALSE(bar.ModelItem(0)->isExpanded());
  ASSERT_EQ(bar.Tree()->currentItem(), bar.ItemOf(einlagern));
  EXPECT_TRUE(bar.ItemOf(einlagern)->isSelected());

  // The selected diagram deleted: nothing is selected, the rest stays unfolded.
  project.diagrams.erase(project.diagrams.begin() + 2);
  bar.Rebuild(&project);
  EXPECT_EQ(bar.Tree()->currentItem(), nullptr);
  EXPECT_TRUE(bar.ItemOf(lager)->isExpanded());

  // A design model that appears anew opens as on loading.
  project.diagrams.erase(project.diagrams.end() - 2, project.diagrams.end());
  bar.Rebuild(&project);
  EXPECT_EQ(bar.ModelItem(0), nullptr);
  bar.Tree()->setCurrentItem(bar.ItemOf(versand));
  project.Add(4, "Ablauf", 0);
  bar.Rebuild(&project);
  EXPECT_TRUE(bar.ModelItem(0)->isExpanded());
  EXPECT_EQ(bar.Tree()->currentItem(), bar.ItemOf(versand));

  // Another project (after the tree let go of this one) opens folded.
  FakeProject other;
  other.Add<CDiagramClasses>(0, "Allgemeines OOA Klassendiagramm", 1, nullptr, true);
  auto* otherLager = other.Add<CDiagramClasses>(0, "Lager", 1);
  bar.Rebuild(nullptr);
  bar.Rebuild(&other);
  EXPECT_EQ(unfolded(), "Projekt|OOA - Modell|");
  EXPECT_FALSE(bar.ItemOf(otherLager)->isExpanded());
  EXPECT_EQ(bar.Tree()->currentItem(), nullptr);
}

}  // namespace
