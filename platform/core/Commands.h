#pragma once
// Commands by number.  Every part of the program that answers commands (a
// view, the document, a frame, the application) is a CommandTarget with a
// handler and an optional update handler per command.  A command travels
// along a route of targets, the active view first; the first target with a
// handler runs it.  Its state (enabled, checked) comes from the first target
// on the route with an update handler; a command that some target handles
// but none updates is enabled; a command that nobody handles is disabled.
#include <functional>
#include <map>
#include <vector>

// The state of one command as the update handlers set it.
struct CmdUI {
  int id = 0;
  bool enabled = true;
  bool checked = false;
  void Enable(bool on = true) { enabled = on; }
  void SetCheck(bool on = true) { checked = on; }
};

class CommandTarget {
 public:
  using Handler = std::function<void()>;
  using Updater = std::function<void(CmdUI&)>;

  virtual ~CommandTarget() = default;

  // Registers (or replaces) the handler and the update handler of a command;
  // either may be empty.
  void OnCommand(int id, Handler handler, Updater updater = {});
  void OnUpdate(int id, Updater updater);
  void RemoveCommand(int id);

  bool HasHandler(int id) const;
  bool HasUpdater(int id) const;
  // Runs the handler; false when this target has none.
  virtual bool ExecuteCommand(int id);
  // Runs the update handler into ui; false when this target has none.
  virtual bool UpdateCommand(CmdUI& ui);

 private:
  struct Entry {
    Handler handler;
    Updater updater;
  };
  std::map<int, Entry> m_commands;
};

// An ordered chain of targets, the first asked first.  Null entries are skipped.
class CommandRoute {
 public:
  CommandRoute() = default;
  CommandRoute(std::initializer_list<CommandTarget*> targets) : m_targets(targets) {}
  void Add(CommandTarget* target) { m_targets.push_back(target); }
  const std::vector<CommandTarget*>& Targets() const { return m_targets; }

  // True when a target ran the command.  A disabled command does not run.
  bool Execute(int id) const;
  CmdUI Query(int id) const;

 private:
  std::vector<CommandTarget*> m_targets;
};

// The route of the running program: the frame that knows the active view
// installs a provider; without one the route is empty.
void SetCommandRouteProvider(std::function<CommandRoute()> provider);
CommandRoute CurrentCommandRoute();
bool ExecuteCommand(int id);
CmdUI QueryCommand(int id);

// Listeners that show command states (menus, toolbar buttons) refresh
// themselves when RefreshCommandStates is called: after each handled input
// and before a menu shows.
int AddCommandStateListener(std::function<void()> listener);
void RemoveCommandStateListener(int token);
void RefreshCommandStates();
