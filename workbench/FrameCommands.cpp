#include "workbench/FrameCommands.h"

void CFrameCommands::Bind(int id, Handler handler, Update update) {
  m_bindings[id] = {std::move(handler), std::move(update)};
}

CommandState CFrameCommands::State(int id) const {
  auto it = m_bindings.find(id);
  if (it == m_bindings.end() || !it->second.handler) return {false, std::nullopt};
  return it->second.update ? it->second.update() : CommandState{};
}

bool CFrameCommands::Run(int id) const {
  auto it = m_bindings.find(id);
  if (it == m_bindings.end() || !it->second.handler || !State(id).enabled) return false;
  // A copy: the handler may rebind its own command.
  Handler h = it->second.handler;
  h();
  return true;
}
