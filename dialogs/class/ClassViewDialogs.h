#pragma once
// The runners of the class view's search (134), display-options (145) and
// design-transfer (174) dialogs for the requests of
// views/ClassViewRequests.h.
#include "platform/core/Ui.h"

void RegisterClassViewDialogs(DialogRegistry& registry = DialogRegistry::Global());
