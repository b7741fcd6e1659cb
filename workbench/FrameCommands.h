#pragma once
// Commands by id with a handler and an update handler.  The frame keeps one
// QAction per id and asks the update handlers before menus open and after
// every command; a command without a handler is disabled.
#include <functional>
#include <map>
#include <optional>

struct CommandState {
  bool enabled = true;
  std::optional<bool> checked;  // a check mark when set
};

class CFrameCommands {
 public:
  using Handler = std::function<void()>;
  using Update = std::function<CommandState()>;

  // Replaces the command's handlers; an empty update means always enabled.
  void Bind(int id, Handler handler, Update update = {});
  void Unbind(int id) { m_bindings.erase(id); }
  bool IsBound(int id) const { return m_bindings.count(id) != 0; }
  // Runs the handler when the command is bound and enabled; false otherwise.
  bool Run(int id) const;
  CommandState State(int id) const;

 private:
  struct Binding {
    Handler handler;
    Update update;
  };
  std::map<int, Binding> m_bindings;
};
