#pragma once
// Dialog 164 "Seite einrichten": the printout size in pages of the diagram it
// is given, and the "PrintSettings" of the profile.
#include "platform/core/Ui.h"

class CDiagramBase;

struct PageSetupRequest : DialogRequest {
  static constexpr int kTemplateId = 164;
  explicit PageSetupRequest(CDiagramBase* diagram = nullptr) : DialogRequest(kTemplateId), diagram(diagram) {}
  CDiagramBase* diagram;
  // Set after OK when the diagram's page counts changed: the caller marks
  // the project modified.
  bool diagramChanged = false;
};
