#pragma once
// The runners of the generators' dialogs for the requests of
// views/GeneratorRequests.h: code generation (140) and the Java
// application (212).
#include "platform/core/Ui.h"

void RegisterGeneratorDialogs(DialogRegistry& registry = DialogRegistry::Global());
