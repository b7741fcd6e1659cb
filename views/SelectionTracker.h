#pragma once
// The selection frame of a view: a rectangle in client pixels (y downward)
// with a style, resize handles and a minimum size, moved or resized by the
// mouse.  Dragging is a state machine over press, move and release, so the
// frame is drawn in the view's normal paint pass (no inverted drawing):
//   Press   -> Begin (true when the press hit the frame or a handle)
//   Move    -> Move  (true when the rectangle changed: repaint)
//   Release -> End   (Changed, or Click when the pointer never moved or the
//                     rectangle ended where it started)
// Escape, a right press or a lost capture call Cancel, which restores the
// rectangle.
#include "model/ElementBase.h"  // trackerstyle
#include "platform/core/DrawContext.h"
#include "platform/core/Geometry.h"
#include "views/ViewWindow.h"

class CSelectionTracker {
 public:
  // What HitTest answers.
  enum Hit {
    HitNothing = -1,
    HitTopLeft = 0,
    HitTopRight = 1,
    HitBottomRight = 2,
    HitBottomLeft = 3,
    HitTop = 4,
    HitRight = 5,
    HitBottom = 6,
    HitLeft = 7,
    HitMiddle = 8
  };
  enum class Result { None, Click, Changed, Cancelled };

  CSelectionTracker() = default;

  void SetRect(const Rect& pixels);  // normalised
  const Rect& GetRect() const { return m_rect; }
  void SetStyle(int style) { m_style = style; }
  int GetStyle() const { return m_style; }
  void SetMinSize(Size pixels) { m_minSize = pixels; }
  Size GetMinSize() const { return m_minSize; }
  void SetHandleSize(int pixels) { m_handleSize = pixels > 0 ? pixels : 1; }
  int GetHandleSize() const { return m_handleSize; }
  // Handles allowed on top of those the frame's size gives; 255 at start.
  void SetHandleMask(int mask) { m_handleMask = mask; }
  int GetOwnHandleMask() const { return m_handleMask; }
  // The handles shown: 0 unless the style resizes (inside or outside);
  // else the corners, the side handles where the frame is large enough or
  // their edge shows no corner handle, AND the handle mask.  A mask of 0 gives a frame that can only be moved.
  int GetHandleMask() const;
  // Shown by the view's painting while not tracking.
  void SetVisible(bool on) { m_visible = on; }
  bool IsVisible() const { return m_visible; }

  int HitTest(Point p) const;
  CursorShape GetCursorShape(Point p) const;
  Rect GetHandleRect(int handle) const;

  bool Begin(Point p);
  bool Move(Point p);
  Result End(Point p);
  void Cancel();
  bool IsTracking() const { return m_state != State::Idle; }
  // True once the pointer moved away from the press point.
  bool IsDragging() const { return m_state == State::Dragging; }
  // The rectangle before the drag began.
  const Rect& GetOriginalRect() const { return m_original; }
  int GetTrackedHit() const { return m_hit; }

  // Draws the frame into a drawing context in twips (y upward); tx and ty
  // are the twips of 1000 pixels in x and y (ty negative).
  void Draw(DrawContext& dc, int tx, int ty) const;

 private:
  enum class State { Idle, Pressed, Dragging };
  Rect Tracked(Point p) const;

  Rect m_rect;
  int m_style = trackerstyle::SolidLine;
  Size m_minSize{1, 1};
  int m_handleSize = 6;
  int m_handleMask = 255;
  bool m_visible = false;

  State m_state = State::Idle;
  Rect m_original;
  Point m_start;
  int m_hit = HitNothing;
};
