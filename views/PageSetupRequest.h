#pragma once
// Dialog 164 "Seite einrichten": the printout size in pages of the diagram it
// is given, and the "PrintSettings" of the profile.
#include "platform/core/Ui.h"

class CDiagramBase;

// The profile section and keys of the print settings, each 1 by default:
// the dialog writes them, every printed page reads them.
namespace printsettings {
constexpr const char* kSection = "PrintSettings";
constexpr const char* kShowCutLines = "ShowCutLines";
constexpr const char* kShowDate = "ShowDate";
constexpr const char* kShowNavigator = "ShowNavigator";
constexpr const char* kShowPageNumber = "ShowPageNumber";
constexpr const char* kShowHeadLine = "ShowHeadLine";
}  // namespace printsettings

struct PageSetupRequest : DialogRequest {
  static constexpr int kTemplateId = 164;
  explicit PageSetupRequest(CDiagramBase* diagram = nullptr) : DialogRequest(kTemplateId), diagram(diagram) {}
  CDiagramBase* diagram;
  // Set after OK when the diagram's page counts changed: the caller marks
  // the project modified.
  bool diagramChanged = false;
};
