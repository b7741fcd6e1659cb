#pragma once
// Requests for the small dialogs that plain-C++ callers (the base view, the
// project document) open through RunModalDialog.  RegisterSmallDialogs()
// ties them to their dialogs; the header itself needs no Qt.
#include <string>
#include <vector>

#include "platform/core/Ui.h"
#include "views/PageSetupRequest.h"

class CDiagramBase;
class CDiagramClasses;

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

// "Fenster auswählen": the window to activate among all open diagram
// windows, listed by their captions.  The number is the frame's own, apart
// from the program's dialog templates.
struct SelectWindowRequest : DialogRequest {
  static constexpr int kTemplateId = 30721;
  SelectWindowRequest() : DialogRequest(kTemplateId) {}
  std::vector<std::string> captions;
  // Before the run the active window, after OK the chosen one (-1: none).
  int selected = -1;
};

// Registers the runners of the requests above in the global registry.
void RegisterSmallDialogs();
