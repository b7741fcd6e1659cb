#pragma once
// Binds Qt actions (menu entries, toolbar buttons) to command numbers: a
// triggered action runs its command along the current route, and every
// bound action takes its enabled and checked state from the route whenever
// command states are refreshed (after each handled input, after a command,
// and before a watched menu shows).
#include <QObject>
#include <QPointer>
#include <vector>

class QAction;
class QMenu;

class CommandActionBinder : public QObject {
 public:
  explicit CommandActionBinder(QObject* parent = nullptr);
  ~CommandActionBinder() override;

  // checkable: the action shows the command's check mark.
  void Bind(QAction* action, int commandId, bool checkable = false);
  // Refreshes the states before the menu opens.
  void WatchMenu(QMenu* menu);
  void RefreshAll();

 private:
  struct Binding {
    QPointer<QAction> action;
    int id;
  };
  std::vector<Binding> m_bindings;
  int m_listener = 0;
};
