#pragma once
// The Qt window of a diagram view: a scroll area whose viewport shows the
// view.  It forwards paint, size, scroll, mouse, key, focus and context-menu
// events to the view as plain values and gives the view what it asks of its
// window (CViewWindow).  Painting goes through an off-screen image when the
// project's back-buffering flag is 1 and straight to the viewport otherwise.
#include <QAbstractScrollArea>
#include <QImage>
#include <memory>

#include "views/ViewBase.h"
#include "views/ViewWindow.h"

class CViewHost : public QAbstractScrollArea, public CViewWindow {
 public:
  // Shows the view; with owns the host deletes it.
  CViewHost(CViewBase* view, bool owns, QWidget* parent = nullptr);
  ~CViewHost() override;

  CViewBase* View() const { return m_view; }

  // CViewWindow
  void Invalidate(bool erase) override;
  Size GetClientSizePixels() const override;
  void SetScrollRange(ScrollBar bar, int max, int page) override;
  void SetScrollPos(ScrollBar bar, int pos) override;
  int GetScrollPos(ScrollBar bar) const override;
  void PostScrollRangeUpdate() override;
  void SetCursorShape(CursorShape shape) override;
  void SetCapture() override;
  void ReleaseCapture() override;
  bool HasCapture() const override { return m_capture; }
  Point GetCursorPos() const override;
  int TrackPopupMenu(const std::vector<MenuItem>& items, Point client) override;
  int ScreenDpiX() const override { return logicalDpiX(); }
  int ScreenDpiY() const override { return logicalDpiY(); }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  // A notch of the wheel scrolls through the scroll bars' own path.
  void wheelEvent(QWheelEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  bool viewportEvent(QEvent* e) override;
  void scrollContentsBy(int, int) override {}

 private:
  void OnAction(ScrollBar bar, int action);
  void OnValueChanged(ScrollBar bar, int value);
  void ScrollByWheel(QPoint angleDelta);
  void ForwardMouse(QMouseEvent* e, MouseAction action);

  CViewBase* m_view;
  bool m_owns;
  bool m_capture = false;
  int m_inAction = -1;  // the bar whose action is being handled
  bool m_syncing = false;
  bool m_rangeUpdatePosted = false;
  QPoint m_wheelRest;  // parts of a notch not scrolled yet (touchpads)
  QImage m_buffer;
};

// Key code of the view's input (vk::) for a Qt key; 0 when it has none.
int ToViewKey(int qtKey);

// How many of the scroll bars' line steps one notch of the wheel scrolls:
// three at least, or as far as Qt's scroll areas go for a notch
// (wheelScrollLines steps of 20 pixels), whichever is more.
int WheelLinesPerNotch();
