#pragma once
// The main window: menus, main toolbar with zoom box and model label, status
// bar with the command prompts, the floating tool palette, the workspace bar
// and the document area holding the diagram windows.
#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/TypeList.h"
#include "workbench/FrameCommands.h"

class CChildFrame;
class CViewFrameHooks;
class CDiagramBase;
class CViewBase;
class CommandActionBinder;
class CMainToolBar;
class CToolPalette;
class CWorkspaceBar;
class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QStatusBar;
struct MenuEntry;

class CMainFrame : public QMainWindow {
  Q_OBJECT
 public:
  CMainFrame();
  ~CMainFrame() override;

  // Builds the bars, shows the splash and runs the created hook; false when a bar fails.
  bool Create();

  // Commands: one action per command id, bound to the program's command
  // route: the active diagram view, the project document, this frame (its
  // own commands are bound in Commands()) and the application.
  CFrameCommands& Commands() { return m_commands; }
  QAction* Action(int id);
  void SetDocumentTarget(CommandTarget* target) { m_docTarget = target; }
  void SetAppTarget(CommandTarget* target) { m_appTarget = target; }
  CommandRoute Route() const;
  // Asks every update handler and sets the actions' enabling and check marks.
  void UpdateCommandUI();
  // The view of the current diagram window, or null.
  CViewBase* ActiveView() const;
  // The toolbar's model label and zoom box and the palette for a view that
  // got the focus (null: no diagram window is active).
  void SyncBarsToView(CViewBase* view);
  // A view that goes away: the bars stop pointing at it.
  void ForgetView(CViewBase* view);
  // The tool palette that shows for a diagram: 1/2 class, 3/6 sequence,
  // 4 state, 7 business process, 8 object diagram (analysis/design).
  static int PaletteKindOf(const CDiagramBase* diagram);

  CTypeList& GetTypeList() { return m_typeList; }

  CMainToolBar* GetMainToolBar() const { return m_toolBar; }
  QStatusBar* GetStatusBar() const;
  // The message pane: what the views report ("Bereit" when nothing is shown).
  void SetStatusText(const std::string& text);
  std::string GetStatusText() const;
  CWorkspaceBar* GetWorkspaceBar() const { return m_workspace; }
  CToolPalette* GetToolPalette() const { return m_palette; }
  QMdiArea* MdiArea() const { return m_mdi; }

  // The palette's button set for the active diagram kind (0: no diagram).
  void SetPaletteKind(int kind);
  int GetPaletteKind() const { return m_paletteKind; }
  void ShowWorkspace(bool show);

  // Window caption: "Kavor - <title>", or "Kavor" without a title.
  void UpdateFrameTitle(const std::string& projectTitle);
  static std::string FrameTitle(const std::string& projectTitle);

  // A frame for a view.  A visible frame is a diagram window in the
  // document area, captioned with the diagram's name; a hidden one stays
  // outside it and is never shown.
  CChildFrame* CreateChildFrame(QWidget* view, const std::string& caption, bool visible);
  // The visible diagram window with the caption, or null.
  CChildFrame* FindChildFrame(const std::string& caption) const;
  std::vector<CChildFrame*> ChildFrames() const;
  // Raises, restores and focuses a diagram window.
  void ActivateChildFrame(CChildFrame* frame);

  // Which menu the window shows: 109 without and 110 with an active diagram window.
  int CurrentMenuResource() const { return m_menuResource; }
  void SetRecentFiles(const std::vector<std::string>& paths);
  // While no project is open the workspace command is disabled.
  void SetProjectOpen(bool open);
  bool IsProjectOpen() const { return m_projectOpen; }

  // Hooks of the application.
  std::function<bool()> canClose;                     // false keeps the window open
  std::function<void(const std::string&)> openFile;   // a file dropped on the window
  std::function<void()> created, destroyed;           // after creation / before destruction (type list)

 protected:
  // Gives diagram-window keys held with Alt precedence over the menu bar's
  // mnemonics (see CreateActions).
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateActions();
  void BuildMenus();
  QMenu* BuildPopup(const MenuEntry& popup);
  void ShowMenu(int resource);
  void BindFrameCommands();
  void ArrangeWindows(int how);
  void OnSubWindowActivated();

  CTypeList m_typeList;
  CFrameCommands m_commands;
  CommandActionBinder* m_binder = nullptr;
  CommandTarget* m_docTarget = nullptr;
  CommandTarget* m_appTarget = nullptr;
  std::map<int, QAction*> m_actions;
  // Diagram-window keys with Alt ("Alt+P") by their key combination.
  std::map<int, QAction*> m_altViewKeys;
  std::map<int, std::vector<QMenu*>> m_menus;  // per menu resource, the popups
  QAction* m_noRecentFile = nullptr;
  int m_menuResource = 0;

  QMdiArea* m_mdi = nullptr;
  CMainToolBar* m_toolBar = nullptr;
  CToolPalette* m_palette = nullptr;
  CWorkspaceBar* m_workspace = nullptr;
  QLabel* m_ready = nullptr;
  int m_paletteKind = 0;
  bool m_paletteShown = true;
  bool m_paletteMoved = false;
  bool m_paletteAwaitsDiagram = false;  // hidden by kind 0 while it was shown
  bool m_workspaceShown = true;
  bool m_projectOpen = false;
  QMetaObject::Connection m_focusConnection;
  std::unique_ptr<CViewFrameHooks> m_viewHooks;
};

// The program's main window, or null before it exists.
CMainFrame* GetMainFrame();
