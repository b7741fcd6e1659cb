#pragma once
// Registers the type-list editors for the requests of model/TypeList.h:
// the type list (103), the enumeration (211), the elementary attribute
// (209), class (210) and operation (133).
#include "platform/core/Ui.h"

void RegisterTypeListDialogs(DialogRegistry& registry = DialogRegistry::Global());
