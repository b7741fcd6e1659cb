/*
 * Gives each test a fresh project, diagram, window and view, and turns short calls into the events
 * the view handles. Builders append elements to the diagram, Paint lays them out, and the point
 * helpers turn the resulting rectangles and routes into client pixels for the mouse helpers. Tests
 * therefore paint after adding elements and before asking for a point. Messages, dialogs and hook
 * calls are kept for checking afterwards.
 */
#pragma once
// A class view on a fake window over an analysis class diagram, driven by
// plain mouse and key events, with the frame's hooks recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/ElementInfoBox.h"
#include "platform/core/RecordingDC.h"
#include "support/FakeViewWindow.h"
#include "support/Fakes.h"
#include "views/ViewClasses.h"

// Calls are appended in order, so back() is the latest one.
struct RecordingHooks : CViewFrameHooks {
  struct State {
    int mode, zoom;
    CViewBase* view;
  };
  void SetStatusText(const std::string& text) override { status.push_back(text); }
  void SetViewState(int mode, int zoom, CViewBase* view) override { states.push_back({mode, zoom, view}); }
  void SetPaletteKind(int kind) override { palettes.push_back(kind); }
  std::vector<std::string> status;
  std::vector<State> states;
  std::vector<int> palettes;
};

class ClassViewTest : public ::testing::Test {
 protected:
  // The project and hooks are set before the window opens, so any hook call made during opening is
  // recorded too.
  ClassViewTest() {
    diagram.SetAnalysis(1);
    view.SetProject(&project);
    view.SetFrameHooks(&hooks);
    OpenInWindow(view, window, &diagram);
  }

  // The size of 1500 by 1000 is only a start, as painting may measure the box anew. The list order
  // also decides which of two overlapping classes is hit.
  CClass* AddClass(const std::string& name, Point topLeft) {
    auto* c = new CClass;
    c->SetName(name);
    c->SetRect(topLeft.x, topLeft.y, topLeft.x + 1500, topLeft.y - 1000);
    diagram.GetClasses().push_back(c);
    return c;
  }
  // The ends are plain elements, so a connection can itself be an end, as constraints between two
  // associations need.
  CConnection* Join(CElementBase* a, CElementBase* b, int kind) {
    auto* c = new CConnection;
    c->SetKind(kind);
    c->SetEnd1(a);
    c->SetEnd2(b);
    a->AttachConnection(c);
    if (b != a) b->AttachConnection(c);
    diagram.GetConnections().push_back(c);
    return c;
  }

  // Lays everything out as the window's painting does.
  void Paint() {
    RecordingDC dc;
    view.OnPaint(dc);
  }
  // Client pixels of a diagram point at 100 % and no scrolling (15 twips a pixel).
  static Point Px(Point logical) { return {logical.x / 15, -logical.y / 15}; }
  // A box from {1500, -1500} to {3000, -2500} has its centre at {2250, -2000}, which is pixel
  // (150, 133).
  static Point Centre(const CElementBase& e) {
    const Rect r = e.GetRect();
    return Px({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  }
  // The middle of a connection's first segment.
  static Point SegmentMiddle(const CConnection& c) {
    // Needs a route of at least two points, so the connection must have been laid out.
    const auto& pts = c.GetBendPoints();
    return Px({(pts[0].x + pts[1].x) / 2, (pts[0].y + pts[1].y) / 2});
  }

  // A point a quarter along the first segment (clear of lines that join the middle).
  static Point QuarterOf(const CConnection& c) {
    const auto& pts = c.GetBendPoints();
    // From x 3000 to 6000 this takes 3750, pixel 250.
    return Px({pts[0].x + (pts[1].x - pts[0].x) / 4, pts[0].y + (pts[1].y - pts[0].y) / 4});
  }

  void Mouse(MouseAction action, MouseButton button, Point pos, int modifiers = 0) {
    MouseEvent e;
    e.action = action;
    e.button = button;
    e.pos = pos;
    e.modifiers = modifiers;
    // The button flags are set on a press only; moves and releases arrive with both false.
    e.leftDown = button == MouseButton::Left && action == MouseAction::Press;
    e.rightDown = button == MouseButton::Right && action == MouseAction::Press;
    view.HandleMouse(e);
  }
  void Press(Point pos, int modifiers = 0) { Mouse(MouseAction::Press, MouseButton::Left, pos, modifiers); }
  void MoveTo(Point pos) { Mouse(MouseAction::Move, MouseButton::None, pos); }
  void Release(Point pos) { Mouse(MouseAction::Release, MouseButton::Left, pos); }
  // Paints at the end, so the next point is taken from a current layout. Press, MoveTo and Release
  // alone do not paint.
  void Click(Point pos, int modifiers = 0) {
    Press(pos, modifiers);
    Release(pos);
    Paint();
  }
  void RightClick(Point pos) {
    Mouse(MouseAction::Press, MouseButton::Right, pos);
    Mouse(MouseAction::Release, MouseButton::Right, pos);
  }
  void Key(int key) {
    KeyEvent k;
    k.key = key;
    view.HandleKey(k);
  }
  bool Run(int command) { return view.GetCommandRoute().Execute(command); }

  TestProject project;
  ScriptedMessages messages;
  ScriptedDialogs dialogs;
  FakeViewWindow window{Size(800, 600)};
  RecordingHooks hooks;
  CDiagramClasses diagram;
  // Declared last and so destroyed first, while the diagram, window, hooks and project it was
  // given still exist.
  CViewClasses view;
};
