#pragma once
// What the rename dialog (template 193, "Neue Bezeichnung") edits: one name,
// proposed on the way in and read back on OK.  The workspace tree renames
// diagrams with it, actors and system boundaries take their names from it.
#include <string>

#include "platform/core/Ui.h"

struct RenameRequest : DialogRequest {
  static constexpr int kTemplateId = 193;
  explicit RenameRequest(const std::string& proposed) : DialogRequest(kTemplateId), name(proposed) {}
  std::string name;
};
