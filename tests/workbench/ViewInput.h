#pragma once
// Mouse input into a diagram window as the user gives it: a button pressed
// and released at a diagram point, and a command chosen from the context
// menu that a right click opens (highlighted, then Return); and the active
// window's view with the widget that shows it.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include "views/ViewBase.h"
#include "workbench/MainFrame.h"
#include "workbench/ViewHost.h"

// The active diagram window's view, when it is a View, and its widget.
template <class View>
struct ShownWindow {
  View* view = nullptr;
  CViewHost* host = nullptr;
};

template <class View>
ShownWindow<View> ActiveWindow(CMainFrame& frame) {
  ShownWindow<View> shown;
  shown.view = dynamic_cast<View*>(frame.ActiveView());
  shown.host = shown.view ? dynamic_cast<CViewHost*>(shown.view->GetWindow()) : nullptr;
  return shown;
}

// The window of the active diagram view, whatever view it shows.
inline CViewHost* ActiveHost(CMainFrame& frame) {
  // CViewHost has no meta object of its own: findChildren would also hand
  // out the other scroll areas (the MDI area), so each is checked.
  for (QAbstractScrollArea* area : frame.findChildren<QAbstractScrollArea*>())
    if (auto* host = dynamic_cast<CViewHost*>(area); host && host->View() == frame.ActiveView()) return host;
  return nullptr;
}

inline void ClickInWindow(CViewBase& view, CViewHost& host, Point diagram, Qt::MouseButton button,
                          Qt::KeyboardModifiers mods = {}) {
  const QPointF at(view.TwipsToPixelsX(diagram.x), view.TwipsToPixelsY(diagram.y));
  QWidget* target = host.viewport();
  QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), button, button, mods);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), button, Qt::NoButton, mods);
  QApplication::sendEvent(target, &release);
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// False when the menu did not offer the command enabled.
inline bool ChooseFromWindowMenu(CViewBase& view, CViewHost& host, Point diagram, int command) {
  bool chosen = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* a : menu->actions())
      if (a->data().toInt() == command && a->isEnabled()) {
        menu->setActiveAction(a);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &enter);
        chosen = true;
        return;
      }
    menu->close();
  });
  ClickInWindow(view, host, diagram, Qt::RightButton);
  return chosen;
}
