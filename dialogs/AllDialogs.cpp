/*
 * Runs the registration functions of the separate dialog groups one after another, so that a
 * single call covers them; a new group needs its include and its call added here.
 */
#include "dialogs/AllDialogs.h"

#include "dialogs/class/ClassDialogs.h"
#include "dialogs/class/ClassViewDialogs.h"
#include "dialogs/SmallDialogRequests.h"
#include "dialogs/elements/ElementDialogs.h"
#include "dialogs/options/OptionsSheetRequest.h"
#include "dialogs/project/ProjectDialogRequests.h"
#include "dialogs/generators/GeneratorDialogs.h"
#include "dialogs/state/StateDialogs.h"
#include "dialogs/typelist/TypeListDialogs.h"

void RegisterAllDialogs() {
  RegisterClassDialogs();
  RegisterSmallDialogs();
  RegisterClassViewDialogs();
  RegisterProjectDialogs();
  RegisterOptionsSheet();
  RegisterGeneratorDialogs();
  RegisterTypeListDialogs();
  RegisterElementDialogs();
  RegisterStateDialogs();
}
