#pragma once
// The runners of the generators' dialogs for the requests of
// views/GeneratorRequests.h and views/ImportHeadersRequest.h: code
// generation (140), the Java application (212), the header import (168);
// and the model compiler's result (108,
// dialogs/generators/GeneratedProjectInfoRequest.h).
#include "platform/core/Ui.h"

void RegisterGeneratorDialogs(DialogRegistry& registry = DialogRegistry::Global());
