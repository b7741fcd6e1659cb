#pragma once
// Registers the dialogs of state diagrams for the requests that the state
// elements and the state view open: the state dialog, the pseudo-state
// dialog, the event sheet and the transition dialog.
#include "platform/core/Ui.h"

void RegisterStateDialogs(DialogRegistry& registry = DialogRegistry::Global());
