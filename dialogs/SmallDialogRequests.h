#pragma once
// Requests for the small dialogs that plain-C++ callers (the base view, the
// project document) open through RunModalDialog.  RegisterSmallDialogs()
// ties them to their dialogs; the header itself needs no Qt.
#include <string>

#include "platform/core/Ui.h"

class CDiagramBase;
class CDiagramClasses;

// Page setup of a diagram's printout ("Seite einrichten"): the dialog edits
// the diagram's size in pages and the "PrintSettings" of the profile.
struct PageSetupRequest : DialogRequest {
  static constexpr int kTemplateId = 164;
  explicit PageSetupRequest(CDiagramBase* diagram = nullptr) : DialogRequest(kTemplateId), diagram(diagram) {}
  CDiagramBase* diagram;
  // Set after OK when the diagram's page counts changed: the caller marks
  // the project modified.
  bool diagramChanged = false;
};

// The class a new state diagram belongs to ("Klasse auswählen"), offered
// from the classes of `diagram`.
struct ChooseClassRequest : DialogRequest {
  static constexpr int kTemplateId = 181;
  explicit ChooseClassRequest(const CDiagramClasses* diagram = nullptr)
      : DialogRequest(kTemplateId), diagram(diagram) {}
  const CDiagramClasses* diagram;
  // After OK: the text of the field, a listed name, a typed one or empty.
  std::string className;
};

// Registers the runners of the requests above in the global registry.
void RegisterSmallDialogs();
