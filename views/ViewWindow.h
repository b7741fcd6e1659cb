#pragma once
// What a view needs of the window that shows it, and the input it receives
// from it as plain values.  The Qt host implements the window; tests use a
// fake.  Positions are client-area pixels, x to the right and y downward.
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

enum class ScrollBar { Horizontal = 0, Vertical = 1 };

// What happened on a scroll bar.
enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, ThumbTrack, ThumbPosition, Top, Bottom, EndScroll };

// ConnectAssociation, ConnectInheritance and ConnectConstraint are the class
// view's connection cursors (resources 153, 204 and 155): association or
// composition, inheritance, and connections that start at a connection.
// ConnectTransition marks the state view's transition drawing (151),
// ConnectFromActor and ConnectFromBubble the business-process view's
// connections from an actor and from a text bubble (187 and 189),
// ConnectLink the object view's links (190), MessageStart and MessageTarget
// the sequence view's message drawing before and after the sender was
// chosen (147, 149).
enum class CursorShape {
  Arrow,
  Cross,
  SizeAll,
  SizeNWSE,
  SizeNESW,
  SizeWE,
  SizeNS,
  Wait,
  ConnectAssociation,
  ConnectInheritance,
  ConnectConstraint,
  ConnectTransition,
  ConnectFromActor,
  ConnectFromBubble,
  ConnectLink,
  MessageStart,
  MessageTarget,
};

// An entry of a popup menu: a command, a separator (id 0, no text) or a
// submenu (items not empty).  Enabled and checked are filled in from the
// command states before the menu shows.
struct MenuItem {
  int id = 0;
  std::string text;
  std::vector<MenuItem> items;
  bool enabled = true;
  bool checked = false;
  static MenuItem Separator() { return {}; }
  bool IsSeparator() const { return id == 0 && text.empty() && items.empty(); }
};

class CViewWindow {
 public:
  virtual ~CViewWindow() = default;
  // Schedules a repaint of the whole client area; with erase the background
  // is cleared first (the view's painting fills it anyway).
  virtual void Invalidate(bool erase) = 0;
  virtual Size GetClientSizePixels() const = 0;
  // The bar goes from 0 to max; page is the thumb's share (0: the window's choice).
  virtual void SetScrollRange(ScrollBar bar, int max, int page) = 0;
  virtual void SetScrollPos(ScrollBar bar, int pos) = 0;
  // Asks for the view's UpdateScrollRanges once the paint in progress is
  // over: elements that measured themselves while drawing changed the
  // diagram's extent.  Scroll ranges are never set inside a paint.
  virtual void PostScrollRangeUpdate() {}
  virtual int GetScrollPos(ScrollBar bar) const = 0;
  virtual void SetCursorShape(CursorShape shape) = 0;
  virtual void SetCapture() = 0;
  virtual void ReleaseCapture() = 0;
  virtual bool HasCapture() const = 0;
  // The pointer's position in client pixels.
  virtual Point GetCursorPos() const = 0;
  // Shows a popup menu at a client point and returns the chosen command id,
  // 0 when the menu was dismissed.
  virtual int TrackPopupMenu(const std::vector<MenuItem>& items, Point client) = 0;
  // Pixels per inch of the screen the window is on.
  virtual int ScreenDpiX() const = 0;
  virtual int ScreenDpiY() const = 0;
};

// Modifier bits of input events.
namespace keymod {
constexpr int Shift = 1, Ctrl = 2, Alt = 4;
}

enum class MouseButton { None, Left, Right, Middle };
enum class MouseAction { Press, Move, Release, DoubleClick };

struct MouseEvent {
  MouseAction action = MouseAction::Move;
  MouseButton button = MouseButton::None;  // the button that changed; None for moves
  Point pos;                               // client pixels
  int modifiers = 0;
  bool leftDown = false;   // buttons held after the event
  bool rightDown = false;
};

// Key codes: the Windows virtual-key numbers, so that letters and digits are
// their upper-case ASCII codes.
namespace vk {
constexpr int Back = 0x08, Tab = 0x09, Return = 0x0D, Shift = 0x10, Control = 0x11, Menu = 0x12, Escape = 0x1B,
              Space = 0x20, Prior = 0x21, Next = 0x22, End = 0x23, Home = 0x24, Left = 0x25, Up = 0x26,
              Right = 0x27, Down = 0x28, Insert = 0x2D, Delete = 0x2E, F1 = 0x70;
}

struct KeyEvent {
  bool press = true;  // false for a release
  int key = 0;        // vk:: code, 0 when the key has none
  int modifiers = 0;
  bool autoRepeat = false;
  std::string text;  // UTF-8 text the key produced, if any
};

struct FocusEvent {
  bool gained = true;
};

struct ContextMenuEvent {
  Point pos;             // client pixels
  bool byMouse = true;   // false when raised by the keyboard
};
