#pragma once
// The colour chooser on QColorDialog, over the active window.
#include "platform/core/Ui.h"

class QtColorDialogService : public ColorDialogService {
 public:
  std::optional<COLORREF> ChooseColor(COLORREF initial) override;
};
