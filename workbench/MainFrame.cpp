#include "workbench/MainFrame.h"

#include "views/ViewClasses.h"
#include "views/ViewFrameHooks.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QStyle>
#include <QUrl>
#include <algorithm>
#include <set>

#include "model/DiagramBase.h"
#include "model/Strings.h"
#include "platform/qt/CommandActions.h"
#include "res/CommandTable.h"
#include "views/ViewBase.h"
#include "res/Icons.h"
#include "workbench/ChildFrame.h"
#include "workbench/MainToolBar.h"
#include "workbench/StartSplash.h"
#include "workbench/ViewHost.h"
#include "workbench/WindowListMenu.h"
#include "workbench/WorkspaceBar.h"

namespace {
CMainFrame* g_mainFrame = nullptr;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Keys that act in the diagram window only: the zoom box and the tree
// keep them for themselves.
bool IsViewKey(int id) {
  return id == cmd::kDelete || id == cmd::kEdit || id == cmd::kEscape || id == cmd::kImportHeaders;
}

void CollectMenuTexts(const std::vector<MenuEntry>& entries, std::map<int, std::string>& texts,
                      std::set<int>& ids) {
  for (const MenuEntry& e : entries) {
    if (e.kind == MenuEntry::Popup) CollectMenuTexts(e.children, texts, ids);
    if (e.kind != MenuEntry::Command) continue;
    ids.insert(e.id);
    texts.emplace(e.id, e.text);
  }
}

// Commands whose menu entries and buttons carry a check mark.
bool IsCheckable(int id) {
  return id == cmd::kToolBar || id == cmd::kStatusBar || id == cmd::kWorkspace || id == cmd::kPalette ||
         id == viewcmd::TogglePageRaster || id == viewcmd::ToggleDiagramInfo;
}
}  // namespace

CMainFrame* GetMainFrame() { return g_mainFrame; }

CMainFrame::CMainFrame() {
  g_mainFrame = this;
  setObjectName(QStringLiteral("mainFrame"));
  setWindowIcon(AppIcon());
  setAcceptDrops(true);
  m_mdi = new QMdiArea(this);
  m_mdi->setObjectName(QStringLiteral("documentArea"));
  m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(m_mdi);
  m_binder = new CommandActionBinder(this);
  SetCommandRouteProvider([this] { return Route(); });
  connect(m_mdi, &QMdiArea::subWindowActivated, this, [this] { OnSubWindowActivated(); });
  m_focusConnection = connect(qApp, &QApplication::focusChanged, this, [this] { UpdateCommandUI(); });
  CreateActions();
  BuildMenus();
  BindFrameCommands();
  UpdateFrameTitle({});
}

CMainFrame::~CMainFrame() {
  // Focus moves while the window goes; its actions must not be asked then.
  disconnect(m_focusConnection);
  disconnect(m_mdi, nullptr, this, nullptr);
  if (g_mainFrame == this) SetCommandRouteProvider({});
  if (m_viewHooks && GetViewFrameHooks() == m_viewHooks.get()) SetViewFrameHooks(nullptr);
  // The actions go with the window; no command state is asked for them any more.
  delete m_binder;
  m_binder = nullptr;
  CViewClasses::SetTypeList(nullptr);
  m_typeList.Save();
  if (destroyed) destroyed();
  if (g_mainFrame == this) g_mainFrame = nullptr;
}

namespace {
// What the diagram views tell the main window: status text, the toolbar's
// model label and zoom box, and the palette's button set.
class FrameViewHooks : public CViewFrameHooks {
 public:
  explicit FrameViewHooks(CMainFrame& frame) : m_frame(frame) {}
  void SetStatusText(const std::string& text) override { m_frame.SetStatusText(text); }
  void SetViewState(int mode, int zoom, CViewBase* view) override {
    if (CMainToolBar* bar = m_frame.GetMainToolBar()) bar->SetViewState(mode, zoom, view);
  }
  void SetPaletteKind(int kind) override { m_frame.SetPaletteKind(kind); }

 private:
  CMainFrame& m_frame;
};
}  // namespace

bool CMainFrame::Create() {
  m_viewHooks = std::make_unique<FrameViewHooks>(*this);
  SetViewFrameHooks(m_viewHooks.get());
  // Main toolbar.
  m_toolBar = new CMainToolBar(this, [this](int id) { return Action(id); });
  addToolBar(Qt::TopToolBarArea, m_toolBar);
  // Status bar: the message pane only.
  m_ready = new QLabel(QStringLiteral("Bereit"), this);
  m_ready->setObjectName(QStringLiteral("statusPane"));
  statusBar()->addWidget(m_ready, 1);
  // Once a menu entry's or a button's prompt is gone, the pane is idle again,
  // whatever a view wrote into it before.
  connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& message) {
    if (message.isEmpty()) m_ready->setText(QStringLiteral("Bereit"));
  });
  // Tool palette, floating and hidden until a diagram window wants it.
  m_palette = new CToolPalette(this, [this](int id) { return Action(id); });
  m_palette->SetColumns(3);
  m_palette->hide();
  // Workspace bar, docked left and hidden until a project is open.
  m_workspace = new CWorkspaceBar(this);
  addDockWidget(Qt::LeftDockWidgetArea, m_workspace);
  m_workspace->hide();
  if (!m_toolBar || !m_palette || !m_workspace) return false;
  m_workspaceShown = true;
  UpdateCommandUI();
  CStartSplash::ShowSplashScreen(this);
  m_typeList.Load();
  // The attribute and operation dialogs of the class views offer its types.
  CViewClasses::SetTypeList(&m_typeList);
  if (created) created();
  return true;
}

QAction* CMainFrame::Action(int id) {
  auto it = m_actions.find(id);
  if (it != m_actions.end()) return it->second;
  auto* a = new QAction(this);
  a->setData(id);
  const std::string tip = CommandToolTip(id);
  a->setText(Q(tip.empty() ? CommandStatusText(id) : tip));
  a->setToolTip(Q(tip));
  a->setStatusTip(Q(CommandStatusText(id)));
  a->setIcon(CommandIcon(id));
  a->setIconVisibleInMenu(false);
  m_binder->Bind(a, id, IsCheckable(id));
  m_actions[id] = a;
  return a;
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || !m_mdi->isAncestorOf(widget)) return QMainWindow::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  const Qt::KeyboardModifiers mods =
      key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  const auto found = m_altViewKeys.find(QKeyCombination(mods, Qt::Key(key->key())).toCombined());
  if (found == m_altViewKeys.end()) return QMainWindow::eventFilter(watched, event);
  // The override keeps the shortcut map out of it; the key press that then
  // comes runs the command (a disabled one does nothing, and the key is
  // used up all the same).
  event->accept();
  if (type == QEvent::KeyPress) found->second->trigger();
  return true;
}

void CMainFrame::CreateActions() {
  std::map<int, std::string> texts;
  std::set<int> ids;
  for (int menu : {109, 110}) CollectMenuTexts(GetMenuResource(menu), texts, ids);
  for (int id : GetMainToolBarButtons()) ids.insert(id);
  for (int kind = 0; kind <= 8; ++kind)
    for (int id : GetPaletteButtons(kind)) ids.insert(id);
  for (const auto& acc : GetAccelerators()) ids.insert(acc.id);
  for (int id : CommandsWithPrompt()) ids.insert(id);
  ids.erase(0);
  ids.erase(cmd::kZoomBoxButton);
  for (int id : ids) {
    QAction* a = Action(id);
    if (auto t = texts.find(id); t != texts.end()) a->setText(Q(t->second));
  }

  std::map<int, QList<QKeySequence>> keys;
  for (const auto& acc : GetAccelerators()) {
    const QString portable = Q(PortableKeys(acc.keys));
    keys[acc.id].append(QKeySequence::fromString(portable, QKeySequence::PortableText));
    if (portable == QLatin1String("Return")) keys[acc.id].append(QKeySequence(Qt::Key_Enter));
  }
  for (const auto& [id, seqs] : keys) {
    QAction* a = Action(id);
    a->setShortcuts(seqs);
    if (IsViewKey(id)) {
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      m_mdi->addAction(a);
      for (const QKeySequence& seq : seqs)
        if (seq.count() == 1 && (seq[0].keyboardModifiers() & Qt::AltModifier)) m_altViewKeys[seq[0].toCombined()] = a;
    } else {
      a->setShortcutContext(Qt::WindowShortcut);
      addAction(a);
    }
  }

  // An accelerator of the diagram window comes before the menu bar: Alt+P
  // runs its command there and does not open "&Projekt", whose mnemonic
  // would otherwise make the key ambiguous, so that neither would act.
  if (!m_altViewKeys.empty()) qApp->installEventFilter(this);

  for (int i = 0; i < cmd::kRecentCount; ++i) Action(cmd::kRecentFirst + i)->setVisible(false);
  m_noRecentFile = new QAction(QStringLiteral("Zuletzt geöffnete Datei"), this);
  m_noRecentFile->setEnabled(false);
}

QMenu* CMainFrame::BuildPopup(const MenuEntry& popup) {
  auto* menu = new QMenu(Q(popup.text), this);
  m_binder->WatchMenu(menu);
  for (const MenuEntry& e : popup.children) {
    switch (e.kind) {
      case MenuEntry::Separator: menu->addSeparator(); break;
      case MenuEntry::Popup: menu->addMenu(BuildPopup(e)); break;
      case MenuEntry::RecentFiles:
        for (int i = 0; i < cmd::kRecentCount; ++i) menu->addAction(Action(cmd::kRecentFirst + i));
        menu->addAction(m_noRecentFile);
        break;
      case MenuEntry::Command: menu->addAction(Action(e.id)); break;
    }
  }
  return menu;
}

void CMainFrame::BuildMenus() {
  for (int resource : {109, 110})
    for (const MenuEntry& popup : GetMenuResource(resource)) {
      QMenu* menu = BuildPopup(popup);
      m_menus[resource].push_back(menu);
      // The window menu, the one that arranges the windows, also lists them.
      const bool arranges = std::any_of(popup.children.begin(), popup.children.end(),
                                        [](const MenuEntry& e) { return e.id == cmd::kCascade; });
      if (arranges)
        new CWindowListMenu(menu, m_mdi,
                            [this](QMdiSubWindow* w) { ActivateChildFrame(qobject_cast<CChildFrame*>(w)); });
    }
  ShowMenu(109);
}

void CMainFrame::ShowMenu(int resource) {
  if (m_menuResource == resource) return;
  m_menuResource = resource;
  menuBar()->clear();
  for (QMenu* m : m_menus[resource]) menuBar()->addMenu(m);
}

void CMainFrame::SetRecentFiles(const std::vector<std::string>& paths) {
  for (int i = 0; i < cmd::kRecentCount; ++i) {
    QAction* a = Action(cmd::kRecentFirst + i);
    if (i < int(paths.size())) {
      a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(Q(paths[i]).replace('&', QLatin1String("&&"))));
      a->setVisible(true);
    } else {
      a->setVisible(false);
    }
  }
  m_noRecentFile->setVisible(paths.empty());
}

void CMainFrame::UpdateCommandUI() {
  if (m_binder) m_binder->RefreshAll();
}

CommandRoute CMainFrame::Route() const {
  CommandRoute route;
  route.Add(ActiveView());
  route.Add(m_docTarget);
  route.Add(const_cast<CFrameCommands*>(&m_commands));
  route.Add(m_appTarget);
  return route;
}

CViewBase* CMainFrame::ActiveView() const {
  // The current window also while a dialog of the program has the focus.
  QMdiSubWindow* w = m_mdi->currentSubWindow();
  if (!w || !w->isVisible()) return nullptr;
  auto* host = dynamic_cast<CViewHost*>(w->widget());
  return host ? host->View() : nullptr;
}

int CMainFrame::PaletteKindOf(const CDiagramBase* d) {
  if (!d) return 0;
  const bool analysis = d->IsAnalysis() != 0;
  switch (d->GetKind()) {
    case kDiagramClasses: return analysis ? 1 : 2;
    case kDiagramUseCase: return 7;
    case kDiagramObject: return 8;
    case kDiagramSequence: return analysis ? 3 : 6;
    case kDiagramState: return 4;
    default: return 0;
  }
}

void CMainFrame::SyncBarsToView(CViewBase* view) {
  CDiagramBase* d = view ? view->GetBaseDiagram() : nullptr;
  if (!d) {
    SetPaletteKind(0);
    if (m_toolBar) m_toolBar->SetViewState(CMainToolBar::kNone, 100, nullptr);
    return;
  }
  SetPaletteKind(PaletteKindOf(d));
  if (m_toolBar)
    m_toolBar->SetViewState(d->IsAnalysis() ? CMainToolBar::kAnalysis : CMainToolBar::kDesign, view->GetZoom(), view);
}

void CMainFrame::ForgetView(CViewBase* view) {
  if (view && m_toolBar && m_toolBar->GetZoomBox() && m_toolBar->GetZoomBox()->Target() == view) SyncBarsToView(nullptr);
}

QStatusBar* CMainFrame::GetStatusBar() const { return const_cast<CMainFrame*>(this)->statusBar(); }

void CMainFrame::SetStatusText(const std::string& text) {
  if (m_ready) m_ready->setText(QString::fromStdString(text));
}

std::string CMainFrame::GetStatusText() const { return m_ready ? m_ready->text().toStdString() : std::string(); }

void CMainFrame::BindFrameCommands() {
  auto always = [](bool checked) { return CommandState{true, checked}; };
  m_commands.Bind(
      cmd::kToolBar, [this] { m_toolBar->setVisible(!m_toolBar->isVisible()); },
      [this, always] { return always(m_toolBar && m_toolBar->isVisible()); });
  m_commands.Bind(
      cmd::kStatusBar, [this] { statusBar()->setVisible(!statusBar()->isVisible()); },
      [this, always] { return always(statusBar()->isVisible()); });
  m_commands.Bind(
      cmd::kWorkspace,
      [this] {
        m_workspaceShown = !m_workspaceShown;
        ShowWorkspace(m_workspaceShown);
      },
      [this] {
        if (m_workspace) m_workspaceShown = m_workspace->isVisible();
        return CommandState{m_projectOpen, m_workspaceShown};
      });
  m_commands.Bind(
      cmd::kPalette,
      [this] {
        if (m_palette->isVisible()) {
          m_palette->hide();
        } else if (m_paletteKind != 0) {
          if (!m_paletteMoved) {
            m_palette->move(mapToGlobal(QPoint(200, 200)));
            m_paletteMoved = true;
          }
          m_palette->show();
        }
        m_paletteShown = m_palette->isVisible();
      },
      [this] {
        if (m_paletteKind == 0) return CommandState{false, std::nullopt};
        return CommandState{true, m_palette && m_palette->isVisible()};
      });
  auto haveWindows = [this] {
    for (QMdiSubWindow* w : m_mdi->subWindowList())
      if (w->isVisible()) return CommandState{};
    return CommandState{false, std::nullopt};
  };
  for (int id : {cmd::kCascade, cmd::kTileHorz, cmd::kTileVert, cmd::kArrangeIcons})
    m_commands.Bind(id, [this, id] { ArrangeWindows(id); }, haveWindows);
  m_commands.Bind(cmd::kNextPane, [this] { m_mdi->activateNextSubWindow(); }, haveWindows);
  m_commands.Bind(cmd::kPrevPane, [this] { m_mdi->activatePreviousSubWindow(); }, haveWindows);
  m_commands.Bind(cmd::kExit, [this] { close(); });
  // The type-list editor changes the list in place; the class dialogs that
  // open later offer what it holds then.
  m_commands.Bind(
      cmd::kTypeList,
      [this] {
        EditTypeListRequest request(m_typeList);
        RunModalDialog(request);
      },
      [] { return CommandState{CanRunDialog(EditTypeListRequest::kTemplateId), std::nullopt}; });
}

void CMainFrame::ArrangeWindows(int how) {
  std::vector<QMdiSubWindow*> normal, icons;
  for (QMdiSubWindow* w : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
    if (!w->isVisible()) continue;
    (w->isMinimized() ? icons : normal).push_back(w);
  }
  const QRect area = m_mdi->viewport()->rect();
  if (how == cmd::kCascade) {
    // Staggered by one caption, each window two thirds of the area high and
    // as much narrower, so that every caption stays in view; the active
    // window ends on top. (Qt's own cascade shrinks the windows to their
    // size hints, which cuts the diagram names in the captions.)
    QMdiSubWindow* active = m_mdi->activeSubWindow();
    if (auto it = std::find(normal.begin(), normal.end(), active); it != normal.end()) {
      normal.erase(it);
      normal.push_back(active);
    }
    for (std::size_t i = 0; i < normal.size(); ++i) {
      QMdiSubWindow* w = normal[i];
      if (w->isMaximized()) w->showNormal();
      const int spacing = std::max(1, w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w) +
                                          w->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, w) - 1);
      const int stagger = area.height() / (3 * spacing);
      const int offset = spacing * int(i % std::size_t(stagger + 1));
      w->setGeometry(offset, offset, std::max(area.width() - stagger * spacing, w->minimumWidth()),
                     std::max(area.height() - stagger * spacing, w->minimumHeight()));
      w->raise();
    }
    if (active) m_mdi->setActiveSubWindow(active);
    return;
  }
  if (how == cmd::kArrangeIcons) {
    int x = 0;
    for (QMdiSubWindow* w : icons) {
      w->move(x, area.height() - w->height());
      x += w->width();
    }
    return;
  }
  if (normal.empty()) return;
  const int n = int(normal.size());
  for (int i = 0; i < n; ++i) {
    QMdiSubWindow* w = normal[i];
    if (w->isMaximized()) w->showNormal();
    if (how == cmd::kTileVert) {  // side by side
      const int width = area.width() / n;
      w->setGeometry(i * width, 0, width, area.height());
    } else {  // stacked
      const int height = area.height() / n;
      w->setGeometry(0, i * height, area.width(), height);
    }
  }
}

void CMainFrame::SetPaletteKind(int kind) {
  if (kind == m_paletteKind || !m_palette) return;
  // A palette hidden only because no diagram window was active shows again
  // with the next diagram window.
  const bool wasVisible = m_palette->isVisible() || (m_paletteKind == 0 && m_paletteAwaitsDiagram);
  if (m_palette->isVisible()) m_palette->hide();
  m_palette->LoadButtons(kind);
  m_palette->SetColumns(3);
  m_paletteKind = kind;
  m_paletteAwaitsDiagram = wasVisible && kind == 0;
  if (wasVisible && kind != 0) m_palette->show();
  UpdateCommandUI();
}

void CMainFrame::ShowWorkspace(bool show) {
  if (!m_workspace) return;
  m_workspace->setVisible(show);
  if (show) resizeDocks({m_workspace}, {m_workspace->sizeHint().width()}, Qt::Horizontal);
}

void CMainFrame::SetProjectOpen(bool open) {
  m_projectOpen = open;
  UpdateCommandUI();
}

std::string CMainFrame::FrameTitle(const std::string& projectTitle) {
  std::string title = LoadString(109);
  if (title.empty()) title = "Kavor";
  if (!projectTitle.empty()) title += " - " + projectTitle;
  return title;
}

void CMainFrame::UpdateFrameTitle(const std::string& projectTitle) { setWindowTitle(Q(FrameTitle(projectTitle))); }

CChildFrame* CMainFrame::CreateChildFrame(QWidget* view, const std::string& caption, bool visible) {
  auto* frame = new CChildFrame;
  if (view) frame->setWidget(view);
  frame->setWindowTitle(Q(caption));
  frame->setWindowIcon(TreeIcon(11));
  if (visible) {
    m_mdi->addSubWindow(frame);
    const QSize area = m_mdi->viewport()->size();
    frame->resize(std::max(300, area.width() * 2 / 3), std::max(200, area.height() * 2 / 3));
    // Each new window a step below and right of the last, inside the area.
    const int n = int(m_mdi->subWindowList().size()) - 1;
    const int step = 28;
    const int roomX = std::max(step, area.width() - frame->width());
    const int roomY = std::max(step, area.height() - frame->height());
    frame->move((n * step) % roomX, (n * step) % roomY);
    frame->show();
    if (view) view->setFocus();
  } else {
    // The project's own frame: never shown, outside the document area.
    frame->setParent(this);
    frame->setAttribute(Qt::WA_DontShowOnScreen);
    frame->hide();
  }
  return frame;
}

std::vector<CChildFrame*> CMainFrame::ChildFrames() const {
  std::vector<CChildFrame*> frames;
  for (QMdiSubWindow* w : m_mdi->subWindowList(QMdiArea::CreationOrder))
    if (auto* f = qobject_cast<CChildFrame*>(w)) frames.push_back(f);
  return frames;
}

CChildFrame* CMainFrame::FindChildFrame(const std::string& caption) const {
  const QString text = Q(caption);
  for (CChildFrame* f : ChildFrames())
    if (f->windowTitle() == text) return f;
  return nullptr;
}

void CMainFrame::ActivateChildFrame(CChildFrame* frame) {
  if (!frame) return;
  if (frame->isMinimized()) frame->showNormal();
  m_mdi->setActiveSubWindow(frame);
  if (frame->widget()) frame->widget()->setFocus();
}

void CMainFrame::OnSubWindowActivated() {
  QMdiSubWindow* active = m_mdi->activeSubWindow();
  ShowMenu(active && active->isVisible() ? 110 : 109);
  // A diagram window that takes over sets the bars; losing the activation
  // to another program or a dialog leaves them as they are.
  if (active && active->isVisible())
    if (CViewBase* view = ActiveView()) SyncBarsToView(view);
  UpdateCommandUI();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  if (canClose && !canClose()) {
    event->ignore();
    return;
  }
  if (m_palette) m_palette->hide();
  event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls())
    for (const QUrl& url : event->mimeData()->urls())
      if (url.isLocalFile()) {
        event->acceptProposedAction();
        return;
      }
}

void CMainFrame::dropEvent(QDropEvent* event) {
  // One project at a time: the first dropped file is opened.
  for (const QUrl& url : event->mimeData()->urls()) {
    if (!url.isLocalFile()) continue;
    event->acceptProposedAction();
    activateWindow();
    if (openFile) openFile(url.toLocalFile().toStdString());
    return;
  }
}
