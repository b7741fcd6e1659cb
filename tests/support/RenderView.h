#pragma once
// Renders a view as its window would show it, off screen at 96 dots per
// inch, and writes pictures for looking at under $KAVOR_TEST_OUTPUT.
#include <QImage>
#include <QSize>
#include <string>

class CViewBase;

// The client area of the given size in pixels.  A view without a window
// gets a fake one for the duration (of that size); a view with a window is
// painted at its current size and scroll position.
QImage RenderView(CViewBase& view, QSize size = QSize(800, 600));
// Renders the view and saves it as <name>.png in $KAVOR_TEST_OUTPUT
// (created when missing).  Returns the file's path, empty when the variable
// is not set or the file could not be written.
std::string SaveViewPicture(CViewBase& view, const std::string& name, QSize size = QSize(800, 600));
