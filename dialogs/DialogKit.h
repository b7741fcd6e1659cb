#pragma once
// Everything a dialog unit needs: the description of its controls, the
// dialog and property-sheet bases, the data exchange, the up-down control
// and the preview area, the registration of a dialog for its template
// number, and the headless runs of the tests.
#include "dialogs/DataExchange.h"
#include "dialogs/DialogBuilder.h"
#include "dialogs/DialogRegistration.h"
#include "dialogs/DialogTemplate.h"
#include "dialogs/DlgForm.h"
#include "dialogs/ModalScript.h"
#include "dialogs/PreviewArea.h"
#include "dialogs/PropertySheet.h"
#include "dialogs/UpDownControl.h"
