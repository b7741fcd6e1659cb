/*
 * Fills the end of a menu with the visible sub-windows of an MDI area and hands a chosen one to
 * the activation callback. The menu's aboutToShow signal drives Rebuild, which drops the actions
 * of its last pass and adds new ones from Windows; with too many windows, a further entry leads to
 * ChooseFromAll and its modal dialog. Both routes hold windows through QPointer, since one may
 * close before the choice arrives.
 */
#include "workbench/WindowListMenu.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <algorithm>

#include "dialogs/SmallDialogRequests.h"

namespace {
// Every entry of the list has the prompt of the frame's child windows.
const char* const kPrompt = "Aktiviert dieses Fenster.";

QString MenuText(int number, const QString& caption) {
  // An ampersand in a caption would mark a mnemonic, so it is doubled: window 2 titled "A&B" gives
  // "&2 A&&B".
  return QStringLiteral("&%1 %2").arg(number).arg(QString(caption).replace('&', QLatin1String("&&")));
}
}  // namespace

CWindowListMenu::CWindowListMenu(QMenu* menu, QMdiArea* area, Activate activate)
    : QObject(menu), m_menu(menu), m_area(area), m_activate(std::move(activate)) {
  connect(menu, &QMenu::aboutToShow, this, [this] { Rebuild(); });
}

std::vector<QMdiSubWindow*> CWindowListMenu::Windows() const {
  std::vector<QMdiSubWindow*> windows;
  if (!m_area) return windows;
  for (QMdiSubWindow* w : m_area->subWindowList(QMdiArea::CreationOrder))
    if (w->isVisible()) windows.push_back(w);
  return windows;
}

void CWindowListMenu::Rebuild() {
  // Deleting an action also takes it out of the menu, so the menu's own entries stay.
  for (QAction* a : m_entries) delete a;
  m_entries.clear();
  std::vector<QMdiSubWindow*> windows = Windows();
  if (windows.empty()) return;
  QMdiSubWindow* active = m_area->currentSubWindow();
  const bool more = windows.size() > std::size_t(kMaxListed);
  // The active window keeps its entry: beyond the ninth it takes the ninth place.
  if (more) {
    auto it = std::find(windows.begin(), windows.end(), active);
    // With twelve windows and the eleventh active, index 10 is copied over index 8; the window
    // that was ninth is then reached through the dialog.
    if (it != windows.end() && it - windows.begin() >= kMaxListed) windows[kMaxListed - 1] = active;
    windows.resize(kMaxListed);
  }
  m_entries.push_back(m_menu->addSeparator());
  for (std::size_t i = 0; i < windows.size(); ++i) {
    QPointer<QMdiSubWindow> window = windows[i];
    QAction* a = m_menu->addAction(MenuText(int(i) + 1, window->windowTitle()));
    a->setStatusTip(QString::fromUtf8(kPrompt));
    a->setCheckable(true);
    a->setChecked(window == active);
    connect(a, &QAction::triggered, this, [this, window] {
      if (window) m_activate(window);
    });
    m_entries.push_back(a);
  }
  if (more) {
    QAction* a = m_menu->addAction(QStringLiteral("&Weitere Fenster..."));
    a->setStatusTip(QString::fromUtf8(kPrompt));
    connect(a, &QAction::triggered, this, [this] { ChooseFromAll(); });
    m_entries.push_back(a);
  }
}

void CWindowListMenu::ChooseFromAll() {
  const std::vector<QMdiSubWindow*> windows = Windows();
  SelectWindowRequest request;
  for (QMdiSubWindow* w : windows) {
    request.captions.push_back(w->windowTitle().toStdString());
    if (w == m_area->currentSubWindow()) request.selected = int(request.captions.size()) - 1;
  }
  // Windows can close while the dialog runs; the guarded copy keeps the indices in line with the
  // captions and reads null for a closed one.
  std::vector<QPointer<QMdiSubWindow>> guarded(windows.begin(), windows.end());
  if (RunModalDialog(request) != kIdOk) return;
  if (request.selected < 0 || std::size_t(request.selected) >= guarded.size()) return;
  if (QMdiSubWindow* chosen = guarded[std::size_t(request.selected)]) m_activate(chosen);
}
