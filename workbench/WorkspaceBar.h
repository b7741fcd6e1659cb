#pragma once
// The workspace bar: a dock bar whose docked thickness the user drags, with
// the project's tree of models, kind groups and diagrams.  Every tree item
// keeps what it stands for (its role and, for a diagram, the diagram
// itself), so that a diagram named like a kind group is never taken for one.
#include <QDockWidget>
#include <QPointer>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "workbench/FrameCommands.h"

class CDiagramBase;
class CWorkspaceProject;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

// A dock bar with a minimum thickness of 32 pixels and a preferred docked
// size; the platform's dock separators do the edge dragging.
class CResizableDockBar : public QDockWidget {
  Q_OBJECT
 public:
  static constexpr int kMinimumSize = 32;
  CResizableDockBar(const QString& title, QWidget* parent, int cx, int cy, int id);
  int BarId() const { return m_id; }
  QSize sizeHint() const override { return m_size; }
  QSize minimumSizeHint() const override { return {kMinimumSize, kMinimumSize}; }

 protected:
  QSize m_size;
  int m_id;
};

class CWorkspaceBar : public CResizableDockBar {
  Q_OBJECT
 public:
  enum ItemRole { kNoItem = 0, kProjectItem = 1, kModelItem = 2, kGroupItem = 3, kDiagramItem = 4 };

  // The dialogs and application commands the tree reaches.
  struct Hooks {
    // The rename dialog: the proposed name in, the entered name out (nullopt on Cancel).
    std::function<std::optional<std::string>(const std::string&)> askName;
    // The diagram-properties dialog on a diagram.
    std::function<void(CDiagramBase*)> editProperties;
    // The project popup's commands (add diagram, project properties).
    std::function<void(int)> runCommand;
    std::function<CommandState(int)> commandState;
    // Whether the rename and properties dialogs exist; without them their entries are disabled.
    std::function<bool()> canRename, canEditProperties;
  };

  explicit CWorkspaceBar(QWidget* parent);
  void SetHooks(Hooks hooks) { m_hooks = std::move(hooks); }

  // Deletes all items and builds the tree of the project (null: empty tree).
  // Rebuilt for the project it already shows, the tree keeps which items
  // were open and which was selected.
  void Rebuild(CWorkspaceProject* project);
  // Adds one diagram of the project below its model or parent diagram.
  void AddDiagram(CDiagramBase* diagram, bool select);
  // The kind group below parent, created at its place among the groups.
  QTreeWidgetItem* FindOrInsertKindGroup(QTreeWidgetItem* parent, int kind);
  // The kind 0..4 whose plural name equals the text, else -1.
  static int KindIndex(const QString& text);

  QTreeWidget* Tree() const { return m_tree; }
  QTreeWidgetItem* ProjectItem() const { return m_projectItem; }
  QTreeWidgetItem* ModelItem(int analysis) const { return analysis ? m_analysisItem : m_designItem; }
  QTreeWidgetItem* ItemOf(const CDiagramBase* diagram) const;

  static ItemRole RoleOf(const QTreeWidgetItem* item);
  // The tree image of the item in its collapsed form (1, 3, 5, 7, 9..15).
  static int ImageOf(const QTreeWidgetItem* item);
  // The kind of a group item, -1 otherwise.
  static int GroupKindOf(const QTreeWidgetItem* item);
  // The diagram of a diagram item while it is still in the project's list, else null.
  CDiagramBase* DiagramOf(const QTreeWidgetItem* item) const;

  // The context menu of an item (null when it has none), with the
  // enabling of its entries; its commands act on that item.
  QMenu* CreateContextMenu(QTreeWidgetItem* item, QWidget* parent);
  // Commands 32820 to 32829 on the right-clicked item, which is then forgotten.
  void RunTreeCommand(int id);
  void SetRightClickedItem(QTreeWidgetItem* item) { m_rightClicked = item; }

  // Double click on an item: a diagram item opens its diagram.
  void ActivateItem(QTreeWidgetItem* item);
  // The Delete key in the tree: deletes the selected diagram after the question.
  void DeleteSelected();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What an item stands for, the same across rebuilds: the role with the
  // diagram (of a diagram item, or of the diagram holding a group) and the
  // group's kind or the model's analysis flag.
  using ItemKey = std::tuple<int, quintptr, int>;
  ItemKey KeyOf(const QTreeWidgetItem* item) const;
  struct Unfolding {
    std::set<ItemKey> shown, expanded;
    std::optional<ItemKey> current;
  };
  Unfolding SaveUnfolding() const;
  void RestoreUnfolding(const Unfolding& before);

  QTreeWidgetItem* NewItem(ItemRole role, const QString& text, int image);
  QTreeWidgetItem* EnsureModelItem(int analysis);
  bool IsInDesignModel(const QTreeWidgetItem* item) const;
  void ShowContextMenu(const QPoint& pos);
  void UpdateMargins();

  QTreeWidget* m_tree = nullptr;
  CWorkspaceProject* m_project = nullptr;
  QTreeWidgetItem* m_rightClicked = nullptr;
  QTreeWidgetItem* m_projectItem = nullptr;
  QTreeWidgetItem* m_analysisItem = nullptr;
  QTreeWidgetItem* m_designItem = nullptr;
  std::map<const CDiagramBase*, QTreeWidgetItem*> m_items;
  Hooks m_hooks;
};
