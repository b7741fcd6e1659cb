#pragma once
// The requests with which plain-C++ code opens the dialogs about one
// diagram: its properties, and a new name.
#include <string>
#include <utility>

#include "platform/core/Ui.h"

class CDiagramBase;

// Dialog 120 "Diagrammeigenschaften" edits the diagram it is given, in
// place; the open project is marked modified when anything changed.
class DiagramPropertiesRequest : public DialogRequest {
 public:
  static constexpr int kTemplateId = 120;
  explicit DiagramPropertiesRequest(CDiagramBase* d) : DialogRequest(kTemplateId), diagram(d) {}
  CDiagramBase* diagram;
};

// Dialog 193 "Neue Bezeichnung": one name, proposed in, entered out (after
// OK); the caller applies it.
struct RenameRequest : DialogRequest {
  static constexpr int kTemplateId = 193;
  explicit RenameRequest(std::string proposed = {}) : DialogRequest(kTemplateId), name(std::move(proposed)) {}
  std::string name;
};
