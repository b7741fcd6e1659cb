#pragma once
// What a diagram view tells the main frame: the text of the status bar's
// first pane, the main toolbar's model label and zoom box, and the tool
// palette's button set.  The frame implements it and installs it once; a
// view may be given hooks of its own (tests).  Without hooks nothing is told.
#include <string>

class CViewBase;

class CViewFrameHooks {
 public:
  virtual ~CViewFrameHooks() = default;
  virtual void SetStatusText(const std::string& text) = 0;
  // mode -1 analysis, 1 design, 0 no diagram; the view becomes the zoom
  // box's target.
  virtual void SetViewState(int mode, int zoom, CViewBase* view) = 0;
  // 1 analysis class diagram (or none), 2 design class diagram, ...
  virtual void SetPaletteKind(int kind) = 0;
};

// Not owned; null removes them.
void SetViewFrameHooks(CViewFrameHooks* hooks);
CViewFrameHooks* GetViewFrameHooks();
