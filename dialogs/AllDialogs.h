#pragma once
// Registers the runner of every dialog that plain-C++ code opens through
// RunModalDialog: the class and member dialogs, the small dialogs and the
// class view's search, display-options and design-transfer dialogs, the
// generators' dialogs and the type-list editors.  The program calls it once
// at start-up.
void RegisterAllDialogs();
