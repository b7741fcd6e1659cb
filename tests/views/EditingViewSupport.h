#pragma once
// What the tests of the concrete editing views share: a view of a given
// kind on a window, a project and frame hooks, with the document's diagram
// open in it, and the mouse in diagram points.
#include <gtest/gtest.h>

#include "ViewClassesSupport.h"
#include "platform/core/RecordingDC.h"
#include "support/DiagramIntegrity.h"
#include "support/FakeViewWindow.h"
#include "support/Fakes.h"
#include "views/ViewEditing.h"

// Within one pixel (15 twips): what the mouse moves goes through pixels.
inline bool NearRect(const Rect& a, const Rect& b) {
  auto near = [](int x, int y) { return x - y <= 15 && y - x <= 15; };
  return near(a.left, b.left) && near(a.top, b.top) && near(a.right, b.right) && near(a.bottom, b.bottom);
}
inline bool NearPoint(Point a, Point b) { return NearRect(Rect(a.x, a.y, 0, 0), Rect(b.x, b.y, 0, 0)); }

template <class View, class Diagram>
class EditingViewTest : public ::testing::Test {
 protected:
  EditingViewTest() {
    document.SetAnalysis(1);
    document.SetName("Ablauf");
    view.SetProject(&project);
    view.SetFrameHooks(&hooks);
    CreateInWindow(view, window);
  }
  // Opens the document's diagram as it now stands.
  void Open() {
    view.SetDiagram(&document);
    Paint();
  }
  Diagram* Copy() const { return static_cast<Diagram*>(view.GetWorkingCopy()); }
  void Paint() {
    RecordingDC dc;
    view.OnPaint(dc);
  }
  CommandRoute Route() { return view.GetCommandRoute(); }
  bool Enabled(int id) { return Route().Query(id).enabled; }
  void Run(int id) { Route().Execute(id); }

  // Client pixels of a diagram point at 100 % and no scrolling.
  static Point Px(Point logical) { return {logical.x / 15, -logical.y / 15}; }
  void Press(Point logical, MouseButton button = MouseButton::Left) {
    view.HandleMouse(MouseEvent{MouseAction::Press, button, Px(logical), 0, button == MouseButton::Left, false});
  }
  void Release(Point logical) {
    view.HandleMouse(MouseEvent{MouseAction::Release, MouseButton::Left, Px(logical), 0, false, false});
  }
  void MoveTo(Point logical, bool leftDown = false) {
    view.HandleMouse(MouseEvent{MouseAction::Move, MouseButton::None, Px(logical), 0, leftDown, false});
  }
  void Click(Point logical) {
    Press(logical);
    Release(logical);
  }
  // A press at `from`, the mouse moved with the button held, released at `to`.
  void Drag(Point from, Point to) {
    Press(from);
    MoveTo(to, true);
    Release(to);
  }
  void DoubleClick(Point logical) {
    Click(logical);
    view.HandleMouse(MouseEvent{MouseAction::DoubleClick, MouseButton::Left, Px(logical), 0, true, false});
    Release(logical);
  }
  std::string Integrity() { return DiagramIntegrity(*view.GetWorkingCopy()); }

  TestProject project;
  RecordingHooks hooks;
  FakeViewWindow window;
  Diagram document;
  View view;
};
