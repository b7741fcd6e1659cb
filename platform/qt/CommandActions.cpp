/*
 * Keeps each bound action and its command number in a list that RefreshAll walks, whether the call
 * comes from the command state listener, a watched menu or other code.
 */
#include "platform/qt/CommandActions.h"

#include <QAction>
#include <QMenu>

#include "platform/core/Commands.h"

CommandActionBinder::CommandActionBinder(QObject* parent) : QObject(parent) {
  m_listener = AddCommandStateListener([this] { RefreshAll(); });
}

// The listener captures this, so it must be gone before the binder is.
CommandActionBinder::~CommandActionBinder() { RemoveCommandStateListener(m_listener); }

void CommandActionBinder::Bind(QAction* action, int commandId, bool checkable) {
  if (!action) return;
  action->setCheckable(checkable);
  m_bindings.push_back({action, commandId});
  connect(action, &QAction::triggered, this, [commandId] {
    ExecuteCommand(commandId);
    RefreshCommandStates();
  });
  const CmdUI ui = QueryCommand(commandId);
  action->setEnabled(ui.enabled);
  if (checkable) action->setChecked(ui.checked);
}

void CommandActionBinder::WatchMenu(QMenu* menu) {
  if (menu) connect(menu, &QMenu::aboutToShow, this, [this] { RefreshAll(); });
}

void CommandActionBinder::RefreshAll() {
  const CommandRoute route = CurrentCommandRoute();
  for (auto it = m_bindings.begin(); it != m_bindings.end();) {
    // QPointer turns null once the action is destroyed, so dead bindings are dropped here.
    if (!it->action) {
      it = m_bindings.erase(it);
      continue;
    }
    const CmdUI ui = route.Query(it->id);
    it->action->setEnabled(ui.enabled);
    // setChecked does not emit triggered, so a refresh runs no command.
    if (it->action->isCheckable()) it->action->setChecked(ui.checked);
    ++it;
  }
}
