/*
 * Adapts CommandState-returning update handlers to the CmdUI callbacks of CommandTarget, and reads
 * states back for one target or the whole route.
 */
#include "workbench/FrameCommands.h"

void CFrameCommands::Bind(int id, Handler handler, Update update) {
  Updater updater;
  if (update)
    updater = [update = std::move(update)](CmdUI& ui) {
      const CommandState s = update();
      ui.Enable(s.enabled);
      ui.SetCheck(s.checked.value_or(false));
    };
  OnCommand(id, std::move(handler), std::move(updater));
}

CommandState CFrameCommands::State(int id) {
  // An unbound id counts as disabled; when UpdateCommand answers false, the default state applies:
  // enabled, no check mark.
  if (!HasHandler(id)) return {false, std::nullopt};
  CmdUI ui;
  ui.id = id;
  if (!UpdateCommand(ui)) return {};
  return {ui.enabled, ui.checked};
}

bool CFrameCommands::Run(int id) {
  if (!HasHandler(id) || !State(id).enabled) return false;
  return ExecuteCommand(id);
}

CommandState RouteState(int id) {
  const CmdUI ui = QueryCommand(id);
  return {ui.enabled, ui.checked};
}
