/*
 * Shows a project as a tree in a dock bar and turns double clicks, the Delete key and context menu
 * commands into calls on the project. Rebuild empties the tree, creates the project item and
 * passes the diagrams to AddDiagram, which creates model folders and kind groups on demand. Items
 * carry their role, collapsed image, value and diagram address as data, and commands go by these
 * instead of the text. A stored address is looked up in the project's list before the diagram is
 * used, and unfolding survives a rebuild through keys made from the same data.
 */
#include "workbench/WorkspaceBar.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>

#include "model/DiagramBase.h"
#include "model/DiagramClasses.h"
#include "model/DiagramKindNames.h"
#include "model/Strings.h"
#include "platform/core/Ui.h"
#include "res/CommandTable.h"
#include "res/Icons.h"
#include "views/ViewFactory.h"
#include "workbench/WorkspaceProject.h"

namespace {
constexpr int kRoleData = Qt::UserRole;
// The diagram's address as a quintptr, set on diagram items only. It can outlive the diagram, so
// go through DiagramOf before dereferencing it.
constexpr int kPointerData = Qt::UserRole + 1;
// The number of the collapsed icon. It stays the same while the item is expanded and also decides
// which context menu and commands the item gets.
constexpr int kImageData = Qt::UserRole + 2;
constexpr int kValueData = Qt::UserRole + 3;  // group: kind; model: analysis flag

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Expanded form of the folder images (project, group, models).
int ShownImage(int image, bool expanded) { return expanded && image <= 7 && image % 2 == 1 ? image + 1 : image; }

// Derives the icon from the stored collapsed image: odd numbers up to 7 have their open form one
// higher, so an expanded 3 shows 4, while 9 shows 9 in both states.
void SetImage(QTreeWidgetItem* item, bool expanded) {
  item->setIcon(0, TreeIcon(ShownImage(item->data(0, kImageData).toInt(), expanded)));
}
}  // namespace

CResizableDockBar::CResizableDockBar(const QString& title, QWidget* parent, int cx, int cy, int id)
    : QDockWidget(title, parent), m_size(cx, cy), m_id(id) {
  // QMainWindow saves and restores docks by object name, so each bar needs its own id, and the
  // same one in every run.
  setObjectName(QStringLiteral("dockbar%1").arg(id));
  setMinimumSize(kMinimumSize, kMinimumSize);
}

CWorkspaceBar::CWorkspaceBar(QWidget* parent)
    : CResizableDockBar(QStringLiteral("Arbeitsbereich"), parent, 300, 100, 59424) {
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  m_tree = new QTreeWidget(body);
  m_tree->setObjectName(QStringLiteral("workspaceTree"));
  m_tree->setHeaderHidden(true);
  m_tree->setRootIsDecorated(true);
  // ActivateItem toggles folders on a double click; with the built-in toggle on as well, a folder
  // would open and close again at once.
  m_tree->setExpandsOnDoubleClick(false);
  m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
  m_tree->setIconSize(QSize(16, 16));
  // Long diagram names scroll instead of being cut short.
  m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The only column is also the last one, and stretching it would override the sizing to its
  // contents.
  m_tree->header()->setStretchLastSection(false);
  m_tree->installEventFilter(this);
  layout->addWidget(m_tree);
  setWidget(body);
  // Needs the body and its layout in place, so it comes after setWidget.
  UpdateMargins();

  connect(m_tree, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* i) { SetImage(i, true); });
  connect(m_tree, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* i) { SetImage(i, false); });
  connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i, int) { ActivateItem(i); });
  connect(m_tree, &QTreeWidget::customContextMenuRequested, this, &CWorkspaceBar::ShowContextMenu);
  connect(this, &QDockWidget::dockLocationChanged, this, [this] { UpdateMargins(); });
  connect(this, &QDockWidget::topLevelChanged, this, [this] { UpdateMargins(); });
}

void CWorkspaceBar::UpdateMargins() {
  // A little more room below the tree when docked at a side.
  int bottom = 7;
  // A floating bar, or one whose parent is not a main window, keeps the bottom margin of 7.
  if (auto* frame = qobject_cast<QMainWindow*>(parentWidget()); frame && !isFloating()) {
    const Qt::DockWidgetArea area = frame->dockWidgetArea(this);
    if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea) bottom = 11;
  }
  if (widget() && widget()->layout()) widget()->layout()->setContentsMargins(7, 7, 7, bottom);
}

CWorkspaceBar::ItemRole CWorkspaceBar::RoleOf(const QTreeWidgetItem* item) {
  // An item without a stored role reads as 0, which is kNoItem, just like a null item.
  return item ? ItemRole(item->data(0, kRoleData).toInt()) : kNoItem;
}

int CWorkspaceBar::ImageOf(const QTreeWidgetItem* item) { return item ? item->data(0, kImageData).toInt() : 0; }

int CWorkspaceBar::GroupKindOf(const QTreeWidgetItem* item) {
  // Model folders keep their analysis flag under the same data role, so without the role check the
  // analysis folder would pass for a group of kind 1.
  return RoleOf(item) == kGroupItem ? item->data(0, kValueData).toInt() : -1;
}

CDiagramBase* CWorkspaceBar::DiagramOf(const QTreeWidgetItem* item) const {
  if (RoleOf(item) != kDiagramItem || !m_project) return nullptr;
  auto* d = reinterpret_cast<CDiagramBase*>(item->data(0, kPointerData).value<quintptr>());
  // Only a diagram that is still in the list: the tree may lag behind a deletion.
  const auto list = m_project->GetDiagramList();
  // Only addresses are compared here, so the stored pointer is not dereferenced even when its
  // diagram no longer exists.
  return std::find(list.begin(), list.end(), d) != list.end() ? d : nullptr;
}

QTreeWidgetItem* CWorkspaceBar::ItemOf(const CDiagramBase* diagram) const {
  auto it = m_items.find(diagram);
  return it == m_items.end() ? nullptr : it->second;
}

int CWorkspaceBar::KindIndex(const QString& text) {
  for (int kind = 0; kind <= 4; ++kind)
    if (Q(GetDiagramKindName(kind, 1)) == text) return kind;
  return -1;
}

QTreeWidgetItem* CWorkspaceBar::NewItem(ItemRole role, const QString& text, int image) {
  auto* item = new QTreeWidgetItem(QStringList{text});
  item->setData(0, kRoleData, int(role));
  // SetImage reads this value back, so it has to be stored first.
  item->setData(0, kImageData, image);
  SetImage(item, false);
  return item;
}

// Item pointers do not survive a rebuild, so the key is built from the stored data. The project
// item takes the default branch, where the role alone identifies it.
CWorkspaceBar::ItemKey CWorkspaceBar::KeyOf(const QTreeWidgetItem* item) const {
  const ItemRole role = RoleOf(item);
  switch (role) {
    case kDiagramItem: return {role, item->data(0, kPointerData).value<quintptr>(), 0};
    case kModelItem: return {role, 0, item->data(0, kValueData).toInt()};
    case kGroupItem: {
      // A group is known by its kind and its holder: a diagram, or a model by its analysis flag.
      const QTreeWidgetItem* holder = item->parent();
      const int kind = item->data(0, kValueData).toInt();
      if (RoleOf(holder) == kDiagramItem) return {role, holder->data(0, kPointerData).value<quintptr>(), kind};
      // Doubling the kind leaves the lowest bit for the analysis flag: kind 2 gives 5 in the
      // analysis model and 4 in the design model. The zero in the middle sets these apart from
      // groups held by a diagram.
      return {role, 0, kind * 2 + (holder ? holder->data(0, kValueData).toInt() : 0)};
    }
    default: return {role, 0, 0};
  }
}

CWorkspaceBar::Unfolding CWorkspaceBar::SaveUnfolding() const {
  Unfolding state;
  for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
    const ItemKey key = KeyOf(*it);
    // Collapsed items are recorded too, so that RestoreUnfolding can tell a folder the user closed
    // from one that is new.
    state.shown.insert(key);
    if ((*it)->isExpanded()) state.expanded.insert(key);
  }
  if (const QTreeWidgetItem* current = m_tree->currentItem()) state.current = KeyOf(current);
  return state;
}

void CWorkspaceBar::RestoreUnfolding(const Unfolding& before) {
  QTreeWidgetItem* current = nullptr;
  for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
    const ItemKey key = KeyOf(*it);
    // Items new to the tree keep the unfolding they were built with.
    if (before.shown.count(key)) (*it)->setExpanded(before.expanded.count(key) > 0);
    // Only noted here; it is selected once every folder has its state. When nothing was selected
    // before, the empty optional equals no key.
    if (before.current == key) current = *it;
  }
  if (!current) return;
  m_tree->setCurrentItem(current);
  // Brought into view only when the user left it unfolded: scrolling would open its folders.
  for (const QTreeWidgetItem* up = current->parent(); up; up = up->parent())
    if (!up->isExpanded()) return;
  m_tree->scrollToItem(current);
}

void CWorkspaceBar::Rebuild(CWorkspaceProject* project) {
  std::optional<Unfolding> before;
  // Taken before clear() destroys the items. For a different project there is nothing to keep, and
  // the default unfolding below applies.
  if (project && project == m_project) before = SaveUnfolding();
  m_tree->clear();
  // clear() has deleted the items, so the map and the item pointers must be emptied with it or
  // they would dangle.
  m_items.clear();
  m_rightClicked = nullptr;
  m_projectItem = m_analysisItem = m_designItem = nullptr;
  m_project = project;
  if (!project) return;
  QString title = Q(project->GetTitle());
  // Cuts at the first dot, not the last: "Bank.v2.prj" shows as "Bank".
  if (const int dot = title.indexOf('.'); dot >= 0) title.truncate(dot);
  m_projectItem = NewItem(kProjectItem, title, 1);
  m_tree->addTopLevelItem(m_projectItem);
  for (CDiagramBase* d : project->GetDiagramList()) AddDiagram(d, false);
  m_projectItem->setExpanded(true);
  for (QTreeWidgetItem* model : {m_analysisItem, m_designItem}) {
    // A model folder exists only if some diagram needed it.
    if (!model) continue;
    model->setExpanded(true);
    m_tree->scrollToItem(model);
  }
  // Comes last so that the saved state overrides the default unfolding set above.
  if (before) RestoreUnfolding(*before);
}

QTreeWidgetItem* CWorkspaceBar::EnsureModelItem(int analysis) {
  // A reference to the member itself, so assigning the new folder also records it for later calls.
  QTreeWidgetItem*& item = analysis ? m_analysisItem : m_designItem;
  if (!item) {
    item = NewItem(kModelItem, Q(LoadString(analysis ? 32881 : 32889)), analysis ? 5 : 7);
    item->setData(0, kValueData, analysis ? 1 : 0);
    // Inserting at the front keeps the analysis folder above the design folder, whichever is
    // created first.
    if (analysis)
      m_projectItem->insertChild(0, item);
    else
      m_projectItem->addChild(item);
  }
  return item;
}

// Groups stand in ascending order of kind. With kinds 0 and 3 present, a request for 2 stops at 3
// and inserts at index 1. Children that are not groups report -1 and are stepped over, so a
// general class diagram at the top stays there.
QTreeWidgetItem* CWorkspaceBar::FindOrInsertKindGroup(QTreeWidgetItem* parent, int kind) {
  int insertAt = 0;
  for (int i = 0; i < parent->childCount(); ++i) {
    QTreeWidgetItem* child = parent->child(i);
    const int k = GroupKindOf(child);
    if (k == kind) return child;
    if (k > kind) break;
    insertAt = i + 1;
  }
  QTreeWidgetItem* group = NewItem(kGroupItem, Q(GetDiagramKindName(kind, 1)), 3);
  group->setData(0, kValueData, kind);
  parent->insertChild(insertAt, group);
  return group;
}

void CWorkspaceBar::AddDiagram(CDiagramBase* diagram, bool select) {
  if (!diagram || !m_projectItem) return;
  const int analysis = diagram->IsAnalysis() ? 1 : 0;
  QTreeWidgetItem* model = EnsureModelItem(analysis);
  const QString name = Q(diagram->GetName());
  QTreeWidgetItem* item;
  // A general class diagram gets no kind group: it goes straight to the top of its model folder,
  // with an image of its own for each model.
  if (diagram->IsClassDiagram() && diagram->IsGeneral()) {
    item = NewItem(kDiagramItem, name, analysis ? 9 : 10);
    model->insertChild(0, item);
  } else {
    QTreeWidgetItem* parent = model;
    // If the parent has no item yet, the diagram goes into a group directly below the model
    // folder.
    if (diagram->GetParent())
      if (QTreeWidgetItem* p = ItemOf(diagram->GetParent())) parent = p;
    QTreeWidgetItem* group = FindOrInsertKindGroup(parent, diagram->GetKind());
    // Kinds 0 to 4 give images 11 to 15; the enabling rules of the context menu compare against
    // these numbers.
    item = NewItem(kDiagramItem, name, 11 + diagram->GetKind());
    // Kept sorted by name, equal names in the order they came.
    int at = group->childCount();
    // Stops at the first strictly greater name: adding "b" to "a", "B", "c" inserts at index 2,
    // after its equal.
    for (int i = 0; i < group->childCount(); ++i)
      if (QString::compare(name, group->child(i)->text(0), Qt::CaseInsensitive) < 0) {
        at = i;
        break;
      }
    group->insertChild(at, item);
  }
  item->setData(0, kPointerData, QVariant::fromValue(reinterpret_cast<quintptr>(diagram)));
  // ItemOf finds parents through this map, so child diagrams added later depend on the entry.
  m_items[diagram] = item;
  diagram->SetTreeItem(item);
  if (select) {
    m_tree->setCurrentItem(item);
    m_tree->scrollToItem(item);
  }
}

void CWorkspaceBar::ActivateItem(QTreeWidgetItem* item) {
  if (!m_project || !item) return;
  if (CDiagramBase* d = DiagramOf(item)) {
    m_project->OpenDiagramView(d);
    m_project->UpdateAllViews();
  } else if (RoleOf(item) != kDiagramItem) {
    // Folders and the project item toggle. A diagram item whose diagram is gone gets neither
    // branch and does nothing.
    item->setExpanded(!item->isExpanded());
  }
}

void CWorkspaceBar::DeleteSelected() {
  if (!m_project) return;
  // DiagramOf gives null for no selection and for folders, so only a diagram item leads to a
  // deletion.
  if (CDiagramBase* d = DiagramOf(m_tree->currentItem())) m_project->DeleteDiagram(d, true);
}

bool CWorkspaceBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_tree && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    DeleteSelected();
    // The key is consumed even when no diagram was selected, so the tree itself does not see it.
    return true;
  }
  return CResizableDockBar::eventFilter(watched, event);
}

bool CWorkspaceBar::IsInDesignModel(const QTreeWidgetItem* item) const {
  for (; item; item = item->parent())
    if (item == m_designItem) return true;
  return false;
}

QMenu* CWorkspaceBar::CreateContextMenu(QTreeWidgetItem* item, QWidget* parent) {
  if (!m_project || !item) return nullptr;
  const int image = ImageOf(item);
  const auto& popups = GetMenuResource(180);
  const MenuEntry* popup = nullptr;
  // Image 1 is the project item; 5 and above are model folders and diagrams. A kind group has
  // image 3, matches neither test and gets no menu.
  if (image == 1)
    popup = &popups[0];
  else if (image >= 5)
    popup = &popups[1];
  if (!popup) return nullptr;

  const bool design = IsInDesignModel(item);
  const CDiagramBase* shown = DiagramOf(item);
  auto enabled = [&](int id) {
    switch (id) {
      // A kind without a diagram class or a view yet cannot be created.
      case cmd::kTreeNewClasses: return image <= 8;
      // The limit of 11 admits model folders, general class diagrams and diagrams of kind 0 as
      // holders, but not kinds 1 to 4. Use case diagrams are also refused anywhere in the design
      // model.
      case cmd::kTreeNewUseCase: return image <= 11 && !design && CanEditDiagramKind(kDiagramUseCase);
      case cmd::kTreeNewSequence: return image <= 11 && CanEditDiagramKind(kDiagramSequence);
      case cmd::kTreeNewState: return image <= 11 && CanEditDiagramKind(kDiagramState);
      case cmd::kTreeNewObject: return image <= 11 && CanEditDiagramKind(kDiagramObject);
      case cmd::kTreeShow: return image >= 9 && shown && CanEditDiagramKind(shown->GetKind());
      case cmd::kTreeDelete: return image >= 9;
      case cmd::kTreeRename: return image >= 9 && m_hooks.canRename && m_hooks.canRename();
      case cmd::kTreeProperties: return image >= 9 && m_hooks.canEditProperties && m_hooks.canEditProperties();
      // Other ids belong to the application. Without a commandState hook, an entry is enabled when
      // there is a runCommand hook to receive it.
      default: return m_hooks.commandState ? m_hooks.commandState(id).enabled : bool(m_hooks.runCommand);
    }
  };
  auto* menu = new QMenu(QString::fromStdString(popup->text), parent);
  // Held in a std::function so that it can call itself for nested popups. It captures locals by
  // reference and runs only within this method; the triggered handlers outlive it and therefore
  // copy just this and the id.
  std::function<void(QMenu*, const std::vector<MenuEntry>&)> fill = [&](QMenu* m, const auto& entries) {
    for (const MenuEntry& e : entries) {
      if (e.kind == MenuEntry::Separator) {
        m->addSeparator();
      } else if (e.kind == MenuEntry::Popup) {
        fill(m->addMenu(Q(e.text)), e.children);
      } else {
        QAction* a = m->addAction(Q(e.text));
        a->setData(e.id);
        a->setEnabled(enabled(e.id));
        a->setStatusTip(Q(CommandStatusText(e.id)));
        const int id = e.id;
        connect(a, &QAction::triggered, this, [this, id] {
          // Relies on the tree commands having consecutive ids from kTreeNewClasses to
          // kTreeProperties. RunTreeCommand takes the remembered item itself; other commands drop
          // it before they run.
          if (id >= cmd::kTreeNewClasses && id <= cmd::kTreeProperties) {
            RunTreeCommand(id);
          } else {
            m_rightClicked = nullptr;
            if (m_hooks.runCommand) m_hooks.runCommand(id);
          }
        });
      }
    }
  };
  fill(menu, popup->children);
  // The entries find their target through this member and not through the menu, so the menu
  // created last decides the item. Rebuild resets it, as the item is deleted there.
  m_rightClicked = item;
  return menu;
}

void CWorkspaceBar::ShowContextMenu(const QPoint& pos) {
  QTreeWidgetItem* item = m_tree->itemAt(pos);
  QMenu* menu = CreateContextMenu(item, this);
  if (!menu) return;
  // popup() returns at once, so the menu has to delete itself when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(m_tree->viewport()->mapToGlobal(m_tree->visualItemRect(item).topRight()));
}

void CWorkspaceBar::RunTreeCommand(int id) {
  QTreeWidgetItem* item = m_rightClicked;
  // Forgotten before anything runs: a second command without a new right click does nothing, and
  // no pointer is left if the command changes the tree.
  m_rightClicked = nullptr;
  if (!m_project || !item) return;

  CDiagramBase* diagram = DiagramOf(item);
  if (RoleOf(item) == kDiagramItem && !diagram) return;  // the diagram is gone
  int analysis = 0;
  CDiagramClasses* parent = nullptr;
  if (diagram) {
    analysis = diagram->IsAnalysis() ? 1 : 0;
    // Null for a diagram that is not a class diagram, which the check below uses to refuse
    // children.
    parent = dynamic_cast<CDiagramClasses*>(diagram);
  } else {
    // Climbs from a group to its model folder. The project item has none above it, so the walk
    // ends at null and the command is dropped.
    const QTreeWidgetItem* model = item;
    while (model && RoleOf(model) != kModelItem) model = model->parent();
    if (!model) return;
    analysis = model == m_analysisItem ? 1 : 0;
  }

  // Stays -1 for commands that do not create a diagram.
  int kind = -1;
  switch (id) {
    case cmd::kTreeNewClasses: kind = kDiagramClasses; break;
    case cmd::kTreeNewUseCase: kind = kDiagramUseCase; break;
    case cmd::kTreeNewObject: kind = kDiagramObject; break;
    case cmd::kTreeNewSequence: kind = kDiagramSequence; break;
    case cmd::kTreeNewState: kind = kDiagramState; break;
    default: break;
  }
  if (kind >= 0) {
    // Only class diagrams and model folders take new diagrams; class diagrams stand at the top.
    if (diagram && (!parent || kind == kDiagramClasses)) return;
    const std::string name = m_project->MakeDiagramName(kind, analysis);
    m_project->CreateDiagram(analysis, name, kind, parent);
    return;
  }
  // The remaining commands act on a diagram, so on a folder they end here.
  if (!diagram) return;
  switch (id) {
    case cmd::kTreeShow: m_project->OpenDiagramView(diagram); break;
    case cmd::kTreeDelete: m_project->DeleteDiagram(diagram, true); break;
    case cmd::kTreeProperties:
      if (m_hooks.editProperties) m_hooks.editProperties(diagram);
      break;
    case cmd::kTreeRename: {
      if (!m_hooks.askName) break;
      std::string proposed = diagram->GetName();
      // Asks until a name is accepted or the dialog is cancelled. After a refusal the proposal is
      // the diagram's current name again, not the rejected entry.
      while (auto name = m_hooks.askName(proposed)) {
        if (m_project->RenameDiagram(diagram, *name)) break;
        ShowMessage(LoadString(32882));
        proposed = diagram->GetName();
      }
      break;
    }
    default: break;  // 32822 "Neu berechnen" does nothing
  }
}
