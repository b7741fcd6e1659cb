/*
 * Looks commands up in each target's table and passes them along a route of targets. Execute asks
 * Query for the state first and then offers the command to the targets in order, so the handler
 * and the state may come from different targets. The free functions fetch a fresh route from the
 * installed provider on each call. Listeners are kept apart from the routes, in a map by token.
 */
#include "platform/core/Commands.h"

void CommandTarget::OnCommand(int id, Handler handler, Updater updater) {
  m_commands[id] = Entry{std::move(handler), std::move(updater)};
}

// Keeps a handler already registered; for a new id the entry has an empty handler, which
// HasHandler and ExecuteCommand treat as none.
void CommandTarget::OnUpdate(int id, Updater updater) { m_commands[id].updater = std::move(updater); }

void CommandTarget::RemoveCommand(int id) { m_commands.erase(id); }

bool CommandTarget::HasHandler(int id) const {
  auto it = m_commands.find(id);
  return it != m_commands.end() && it->second.handler;
}

bool CommandTarget::HasUpdater(int id) const {
  auto it = m_commands.find(id);
  return it != m_commands.end() && it->second.updater;
}

bool CommandTarget::ExecuteCommand(int id) {
  auto it = m_commands.find(id);
  if (it == m_commands.end() || !it->second.handler) return false;
  // A copy: the handler may replace its own entry (or destroy the target's
  // command table entry) while it runs.
  Handler h = it->second.handler;
  h();
  return true;
}

bool CommandTarget::UpdateCommand(CmdUI& ui) {
  auto it = m_commands.find(ui.id);
  if (it == m_commands.end() || !it->second.updater) return false;
  it->second.updater(ui);
  return true;
}

bool CommandRoute::Execute(int id) const {
  if (!Query(id).enabled) return false;
  for (CommandTarget* t : m_targets)
    if (t && t->ExecuteCommand(id)) return true;
  return false;
}

CmdUI CommandRoute::Query(int id) const {
  CmdUI ui;
  ui.id = id;
  // The first updater decides alone. As enabled starts out true, an updater that only sets the
  // check mark leaves the command enabled.
  for (CommandTarget* t : m_targets)
    if (t && t->UpdateCommand(ui)) return ui;
  bool handled = false;
  for (CommandTarget* t : m_targets)
    if (t && t->HasHandler(id)) handled = true;
  ui.enabled = handled;
  return ui;
}

namespace {
std::function<CommandRoute()>& Provider() {
  static std::function<CommandRoute()> provider;
  return provider;
}
std::map<int, std::function<void()>>& Listeners() {
  static std::map<int, std::function<void()>> listeners;
  return listeners;
}
int g_nextToken = 1;
}  // namespace

void SetCommandRouteProvider(std::function<CommandRoute()> provider) { Provider() = std::move(provider); }

// Without a provider the empty route makes each query disabled and each execution false.
CommandRoute CurrentCommandRoute() { return Provider() ? Provider()() : CommandRoute(); }

bool ExecuteCommand(int id) { return CurrentCommandRoute().Execute(id); }

CmdUI QueryCommand(int id) { return CurrentCommandRoute().Query(id); }

int AddCommandStateListener(std::function<void()> listener) {
  const int token = g_nextToken++;
  Listeners()[token] = std::move(listener);
  return token;
}

void RemoveCommandStateListener(int token) { Listeners().erase(token); }

void RefreshCommandStates() {
  // A snapshot: a listener may add or remove listeners.
  const auto listeners = Listeners();
  // Listeners run in the order they were added, since tokens only grow. One removed during the
  // round is still called this time, and one added waits for the next.
  for (const auto& [token, f] : listeners)
    if (f) f();
}
