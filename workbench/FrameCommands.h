#pragma once
// A command target whose update handlers answer with a plain state.  The
// frame and the application each keep one; the frame's command route asks
// them after the active view and the document.
#include <functional>
#include <optional>

#include "platform/core/Commands.h"

struct CommandState {
  bool enabled = true;
  std::optional<bool> checked;  // a check mark when set
};

class CFrameCommands : public CommandTarget {
 public:
  using Handler = std::function<void()>;
  using Update = std::function<CommandState()>;

  // Replaces the command's handlers; an empty update means always enabled.
  void Bind(int id, Handler handler, Update update = {});
  void Unbind(int id) { RemoveCommand(id); }
  bool IsBound(int id) const { return HasHandler(id); }
  // This target alone: runs the handler when bound and enabled; false otherwise.
  bool Run(int id);
  CommandState State(int id);
};

// The state of a command along the program's current route.
CommandState RouteState(int id);
