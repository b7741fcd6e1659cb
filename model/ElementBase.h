#pragma once
// The root of every graphic element of a diagram: its rectangle in logical
// units, the connections attached to it, and the virtual interface through
// which diagrams and views store, hit-test, move, draw, edit and classify
// elements without knowing their class.
#include <vector>

#include "model/DrawServices.h"
#include "platform/core/Archive.h"
#include "platform/core/Geometry.h"

class CConnectionBase;

// Element type ids written before each element of a mixed element list.
namespace elementtype {
constexpr int ClassOrConnection = -1, GroupState = 0, Event = 1, History = 2, StartEnd = 3, State = 4,
              InfoBox = 10, DiagramInfo = 11, Boundary = 12, Actor = 13, TextBubble = 14,
              UseCaseConnection = 15, Object = 16;
}

// Style bits of the selection tracker.
namespace trackerstyle {
constexpr int SolidLine = 1, DottedLine = 2, HatchedBorder = 4, ResizeInside = 8, ResizeOutside = 16,
              HatchInside = 32;
}

// Coordinates read from a file are kept within this bound, far beyond the
// diagram area (x 0..30000, y 0..-30000) and far inside what the sums,
// differences and zoomed values of measuring, routing and drawing can take
// without overflow.
constexpr int kStoredCoordinateLimit = 1 << 24;
Point ClampStoredPoint(Point p);
Rect ClampStoredRect(const Rect& r);

class CElementBase {
 public:
  CElementBase() = default;
  virtual ~CElementBase();
  CElementBase(const CElementBase&) = delete;
  CElementBase& operator=(const CElementBase&) = delete;

  virtual void Serialize(Archive& ar) { (void)ar; }

  // The element at (x, y) in logical units, or null.  The root hits its
  // rectangle with the edges included.
  virtual CElementBase* HitTest(int x, int y);
  virtual void SetRect(int left, int top, int right, int bottom);
  void SetRect(const Rect& r) { SetRect(r.left, r.top, r.right, r.bottom); }
  // Sets the needs-layout flag of this element and of every connection
  // that hangs on it, directly or through other connections, each once;
  // every connection so reached is told which element it was reached from
  // (CConnectionBase::OnEndLayoutInvalidated).  One walk with a list of its
  // own, so a long chain of connections on connections needs no stack.
  virtual void InvalidateLayout();
  virtual void Draw(DrawContext& dc, CDrawServices& view) = 0;
  // What the drawing covers in logical units: the rectangle, and the text
  // an element draws beside it as its last layout measured it.  The views'
  // scroll extent takes it, so a long name can be scrolled to.
  virtual Rect GetDrawnRect() const { return GetRect(); }
  virtual void Exchange(CElementBase& other) { (void)other; }
  virtual int GetTrackerHandleMask() const { return 255; }
  virtual int GetTrackerStyle() const { return trackerstyle::HatchedBorder; }
  virtual bool CanMove() const { return true; }
  virtual bool CanConnectFrom() const { return true; }
  virtual bool CanConnectTo() const { return true; }
  // Runs the element's dialog; 1 when the user confirmed a change.
  virtual int Edit() = 0;
  // The template of the dialog that Edit runs; 0 when it runs none.
  virtual int GetEditTemplateId() const { return 0; }
  virtual int GetTypeId() const = 0;
  virtual Rect& GetRect(Rect& out) const;
  Rect GetRect() const {
    Rect r;
    return GetRect(r);
  }

  int AttachConnection(CConnectionBase* connection);
  int DetachConnection(CConnectionBase* connection);
  // Forgets every attached connection at once (for owners that delete
  // everything together and need no detaching one by one).
  void ClearConnections() { m_connections.clear(); }
  // Removes every attached connection for which `doomed` answers true, in
  // one pass over the list.
  template <class Pred>
  void DetachConnectionsIf(Pred doomed);
  CConnectionBase* GetConnection(int index) const;
  int GetConnectionCount() const { return int(m_connections.size()); }
  const std::vector<CConnectionBase*>& GetConnections() const { return m_connections; }

  void SetDeviceRect(int left, int top, int right, int bottom) { m_deviceRect = Rect(left, top, right, bottom); }
  void SetDeviceRect(const Rect& r) { m_deviceRect = r; }
  Rect& GetDeviceRect(Rect& out) const {
    out = m_deviceRect;
    return out;
  }
  const Rect& GetDeviceRect() const { return m_deviceRect; }
  Size& GetMinSize(Size& out) const {
    out = m_minSize;
    return out;
  }
  Size GetMinSize() const { return m_minSize; }
  void SetMinSize(int cx, int cy) { m_minSize = Size(cx, cy); }
  int IsLargerThan(const CElementBase& other) const;

  bool NeedsLayout() const { return m_needsLayout; }
  void SetNeedsLayout(bool v) { m_needsLayout = v; }
  bool IsMoved() const { return m_moved; }
  void SetMoved(bool v) { m_moved = v; }

 protected:
  // The stored rectangle, for subclasses that override SetRect.
  Rect m_rect;
  Rect m_deviceRect;
  Size m_minSize;
  bool m_needsLayout = true;
  bool m_moved = false;

 private:
  std::vector<CConnectionBase*> m_connections;  // not owned
  unsigned m_layoutWalk = 0;                    // the invalidation walk that last reached this element
};

template <class Pred>
void CElementBase::DetachConnectionsIf(Pred doomed) {
  std::erase_if(m_connections, doomed);
}
