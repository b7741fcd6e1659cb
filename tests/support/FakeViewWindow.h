#pragma once
// A window for views under test: a fixed client size and resolution, scroll
// bars that clamp as real ones do, and a record of what the view asked.
#include <deque>
#include <vector>

#include "views/ViewWindow.h"

class FakeViewWindow : public CViewWindow {
 public:
  explicit FakeViewWindow(Size client = {800, 600}, int dpi = 96) : client(client), dpi(dpi) {}

  void Invalidate(bool erase) override { invalidations.push_back(erase); }
  Size GetClientSizePixels() const override { return client; }
  void SetScrollRange(ScrollBar bar, int max, int page) override {
    ++rangeSets;
    range[int(bar)] = max;
    pageSize[int(bar)] = page;
    if (pos[int(bar)] > max) pos[int(bar)] = max;
  }
  void SetScrollPos(ScrollBar bar, int p) override {
    pos[int(bar)] = p < 0 ? 0 : p > range[int(bar)] ? range[int(bar)] : p;
  }
  int GetScrollPos(ScrollBar bar) const override { return pos[int(bar)]; }
  void PostScrollRangeUpdate() override { ++postedRangeUpdates; }
  void SetCursorShape(CursorShape shape) override { cursor = shape; }
  void SetCapture() override { capture = true; }
  void ReleaseCapture() override { capture = false; }
  bool HasCapture() const override { return capture; }
  Point GetCursorPos() const override { return cursorPos; }
  int TrackPopupMenu(const std::vector<MenuItem>& items, Point) override {
    shownMenus.push_back(items);
    if (menuAnswers.empty()) return 0;
    const int a = menuAnswers.front();
    menuAnswers.pop_front();
    return a;
  }
  int ScreenDpiX() const override { return dpi; }
  int ScreenDpiY() const override { return dpi; }

  Size client;
  int dpi;
  int range[2] = {0, 0};
  int pageSize[2] = {0, 0};
  int pos[2] = {0, 0};
  int rangeSets = 0;           // SetScrollRange calls
  int postedRangeUpdates = 0;  // range updates asked for after a paint
  CursorShape cursor = CursorShape::Arrow;
  bool capture = false;
  Point cursorPos;
  std::vector<bool> invalidations;
  std::vector<std::vector<MenuItem>> shownMenus;
  std::deque<int> menuAnswers;
};

// The view created in the window as a diagram window creates it: attached,
// then sized to the window's client area.
template <class View>
void CreateInWindow(View& view, FakeViewWindow& window) {
  view.AttachWindow(&window);
  view.OnCreate();
  view.OnSize(window.client.cx, window.client.cy);
}

// Created in the window, then showing the diagram.
template <class View, class Diagram>
void OpenInWindow(View& view, FakeViewWindow& window, Diagram* diagram) {
  CreateInWindow(view, window);
  view.SetDiagram(diagram);
}
