#pragma once
// The request with which the class view opens "Header-Dateien", the import
// of the C++ headers of one folder into its (empty) diagram.  Plain C++:
// the dialog side (RegisterGeneratorDialogs) runs the dialog on it.
#include "platform/core/Ui.h"

class CDiagramClasses;

struct ImportHeadersRequest : DialogRequest {
  static constexpr int kTemplateId = 168;
  explicit ImportHeadersRequest(CDiagramClasses* diagram) : DialogRequest(kTemplateId), diagram(diagram) {}
  CDiagramClasses* diagram;  // not owned; the classes go into it
  int imported = 0;          // out: the number of classes imported
};
