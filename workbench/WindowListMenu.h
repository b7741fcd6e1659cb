#pragma once
// The list of open diagram windows at the end of the frame's window menu,
// as the multiple-document frame keeps it: below a separator "&1 <caption>"
// to "&9 <caption>" in the order the windows were opened, the active one
// checked; with more windows "&Weitere Fenster..." picks among all of them
// in "Fenster auswählen".  Rebuilt each time the menu is about to show.
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

class CWindowListMenu : public QObject {
 public:
  static constexpr int kMaxListed = 9;
  using Activate = std::function<void(QMdiSubWindow*)>;
  // Lives as long as the menu; `activate` brings a chosen window to the front.
  CWindowListMenu(QMenu* menu, QMdiArea* area, Activate activate);

  // The windows the list shows, in the order they were opened.
  std::vector<QMdiSubWindow*> Windows() const;
  void Rebuild();

 private:
  void ChooseFromAll();

  QMenu* m_menu;
  QPointer<QMdiArea> m_area;
  Activate m_activate;
  std::vector<QAction*> m_entries;  // the separator and the entries of the last rebuild
};
