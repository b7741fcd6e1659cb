/*
 * Lets a CViewBase run inside a Qt scroll area. Qt's mouse, key, focus, resize and paint events
 * are translated into the view's own types and passed on, while the view calls back for scrolling,
 * cursor, mouse capture and menus. The view decides the scroll position and the bars follow it:
 * m_syncing marks changes the view makes to a bar, m_inAction the bar whose action is being
 * handled, and together they stop the two from answering each other in a loop. The wheel is turned
 * into bar actions, so it takes the same path as the arrows.
 */
#include "workbench/ViewHost.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "model/ProjectServices.h"
#include "platform/qt/QtDC.h"

namespace {
// Builds a bit set, so Shift and Ctrl together give both flags; other modifiers, such as the
// keypad flag, are dropped.
int Modifiers(Qt::KeyboardModifiers m) {
  int out = 0;
  if (m & Qt::ShiftModifier) out |= keymod::Shift;
  if (m & Qt::ControlModifier) out |= keymod::Ctrl;
  if (m & Qt::AltModifier) out |= keymod::Alt;
  return out;
}

MouseButton Button(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::None;
  }
}

// Fills a menu and calls itself for nested items. The command id travels in the action's data,
// where TrackPopupMenu reads it back.
void AddItems(QMenu& menu, const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    if (item.IsSeparator()) {
      menu.addSeparator();
    } else if (!item.items.empty()) {
      QMenu* sub = menu.addMenu(QString::fromStdString(item.text));
      AddItems(*sub, item.items);
    } else {
      QAction* a = menu.addAction(QString::fromStdString(item.text));
      a->setData(item.id);
      a->setEnabled(item.enabled);
      if (item.checked) {
        // Qt ignores setChecked on an action that is not checkable, so the order matters.
        a->setCheckable(true);
        a->setChecked(true);
      }
    }
  }
}
}  // namespace

// Letters, digits and function keys are consecutive in Qt, so an offset is enough: F5 becomes
// vk::F1 + 4. Keys without a counterpart give 0; their text still reaches the view in the key
// event.
int ToViewKey(int k) {
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return vk::F1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return vk::Back;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab. The view gets plain Tab, with Shift in the modifiers.
    case Qt::Key_Backtab: return vk::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::Return;
    case Qt::Key_Shift: return vk::Shift;
    case Qt::Key_Control: return vk::Control;
    case Qt::Key_Alt: return vk::Menu;
    case Qt::Key_Escape: return vk::Escape;
    case Qt::Key_Space: return vk::Space;
    case Qt::Key_PageUp: return vk::Prior;
    case Qt::Key_PageDown: return vk::Next;
    case Qt::Key_End: return vk::End;
    case Qt::Key_Home: return vk::Home;
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    case Qt::Key_Insert: return vk::Insert;
    case Qt::Key_Delete: return vk::Delete;
    default: return 0;
  }
}

// Converts Qt's wheel setting from its 20-pixel lines to the view's lines, rounding up. A setting
// of 3 means 60 pixels; if a view line were 16 pixels, that would be (60 + 15) / 16 = 4 lines. The
// result is at least 3, even for a setting of 0.
int WheelLinesPerNotch() {
  constexpr int kQtLinePixels = 20;  // the line step of Qt's scroll areas
  const int qtPixels = std::max(0, QApplication::wheelScrollLines()) * kQtLinePixels;
  const int lines = (qtPixels + CViewBase::kScrollLinePixels - 1) / CViewBase::kScrollLinePixels;
  return std::max(3, lines);
}

CViewHost::CViewHost(CViewBase* view, bool owns, QWidget* parent)
    : QAbstractScrollArea(parent), m_view(view), m_owns(owns) {
  // Bars that stay visible keep the viewport's size independent of the scroll range, so a new
  // range causes no resize.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking Qt sends moves only while a button is down, and the view would miss plain
  // hovering.
  viewport()->setMouseTracking(true);
  // The view fills every pixel itself.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAutoFillBackground(false);
  horizontalScrollBar()->installEventFilter(this);
  verticalScrollBar()->installEventFilter(this);
  // Qt emits actionTriggered after moving the slider position but before taking it over as the
  // value. OnAction uses that gap to put the view's position in its place.
  connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this,
          [this](int a) { OnAction(ScrollBar::Horizontal, a); });
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
          [this](int a) { OnAction(ScrollBar::Vertical, a); });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
          [this](int v) { OnValueChanged(ScrollBar::Horizontal, v); });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this](int v) { OnValueChanged(ScrollBar::Vertical, v); });
  if (m_view) {
    // Attached first, because the view may call its window from OnCreate or OnSize.
    m_view->AttachWindow(this);
    m_view->OnCreate();
    m_view->OnSize(viewport()->width(), viewport()->height());
  }
}

CViewHost::~CViewHost() {
  if (m_view) {
    // A view that is not owned lives on, so it must not keep a pointer to this host.
    m_view->AttachWindow(nullptr);
    if (m_owns) delete m_view;
  }
}

// Only schedules a paint, so several calls in a row end in one paintEvent.
void CViewHost::Invalidate(bool) { viewport()->update(); }

Size CViewHost::GetClientSizePixels() const { return {viewport()->width(), viewport()->height()}; }

void CViewHost::SetScrollRange(ScrollBar bar, int max, int page) {
  QScrollBar* sb = bar == ScrollBar::Horizontal ? horizontalScrollBar() : verticalScrollBar();
  // A smaller range can clamp the value and emit valueChanged; the flag keeps that from being
  // taken for a scroll by the user.
  m_syncing = true;
  sb->setRange(0, std::max(0, max));
  // A page of 0 or less leaves the previous page step in place.
  if (page > 0) sb->setPageStep(page);
  m_syncing = false;
}

void CViewHost::SetScrollPos(ScrollBar bar, int pos) {
  QScrollBar* sb = bar == ScrollBar::Horizontal ? horizontalScrollBar() : verticalScrollBar();
  // Qt copies the slider position into the value once the action handler returns. Calling setValue
  // here would emit valueChanged in the middle of the action.
  if (m_inAction == int(bar)) {
    // Inside the bar's own action: the bar takes this as its new value.
    sb->setSliderPosition(pos);
    return;
  }
  m_syncing = true;
  sb->setValue(pos);
  m_syncing = false;
}

int CViewHost::GetScrollPos(ScrollBar bar) const {
  const QScrollBar* sb = bar == ScrollBar::Horizontal ? horizontalScrollBar() : verticalScrollBar();
  // During an action value() is still the old position, so the slider position is the one
  // SetScrollPos last wrote.
  return m_inAction == int(bar) ? sb->sliderPosition() : sb->value();
}

void CViewHost::PostScrollRangeUpdate() {
  // Requests made before the event loop runs again are merged into one update.
  if (m_rangeUpdatePosted) return;
  m_rangeUpdatePosted = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared before the update, so that a request made during it is queued and not lost.
        m_rangeUpdatePosted = false;
        if (m_view) m_view->UpdateScrollRanges();
      },
      Qt::QueuedConnection);
}

void CViewHost::wheelEvent(QWheelEvent* e) {
  e->accept();
  ScrollByWheel(e->angleDelta());
}

bool CViewHost::eventFilter(QObject* watched, QEvent* e) {
  // Over a scroll bar the wheel scrolls as it does over the diagram, along that bar.
  if (e->type() == QEvent::Wheel && (watched == horizontalScrollBar() || watched == verticalScrollBar())) {
    const QPoint delta = static_cast<QWheelEvent*>(e)->angleDelta();
    // A vertical turn over the horizontal bar has to move that bar, so (0, 120) becomes (120, 0);
    // a sideways delta counts only when there is no vertical one.
    const int along = delta.y() != 0 ? delta.y() : delta.x();
    ScrollByWheel(watched == horizontalScrollBar() ? QPoint(along, 0) : QPoint(0, along));
    e->accept();
    return true;
  }
  return QAbstractScrollArea::eventFilter(watched, e);
}

void CViewHost::ScrollByWheel(QPoint delta) {
  if (!m_view) return;
  // 120 is one notch; touchpads send parts of it, which add up.
  m_wheelRest += delta;
  const int lines = WheelLinesPerNotch();
  auto scroll = [&](QScrollBar* bar, int& rest) {
    // Division truncates toward zero and the rest keeps its sign: 180 gives one notch and leaves
    // 60, -180 gives minus one and leaves -60. A further 60 after the first case completes another
    // notch.
    const int notches = rest / 120;
    rest -= notches * 120;
    // Turning the wheel away from the user scrolls up (or left), line by
    // line as the bar's arrows do.
    const auto step = notches > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
    // Each step passes through OnAction, so the view scrolls line by line: two notches at 4 lines
    // make 8 steps. With no full notch the loop does not run.
    for (int i = 0; i < std::abs(notches) * lines; ++i) bar->triggerAction(step);
  };
  scroll(verticalScrollBar(), m_wheelRest.ry());
  scroll(horizontalScrollBar(), m_wheelRest.rx());
}

// Translates a bar action into the view's scroll code. The view answers through SetScrollPos,
// which m_inAction directs to the slider position of this bar.
void CViewHost::OnAction(ScrollBar bar, int action) {
  if (!m_view) return;
  QScrollBar* sb = bar == ScrollBar::Horizontal ? horizontalScrollBar() : verticalScrollBar();
  ScrollCode code;
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: code = ScrollCode::LineUp; break;
    case QAbstractSlider::SliderSingleStepAdd: code = ScrollCode::LineDown; break;
    case QAbstractSlider::SliderPageStepSub: code = ScrollCode::PageUp; break;
    case QAbstractSlider::SliderPageStepAdd: code = ScrollCode::PageDown; break;
    case QAbstractSlider::SliderToMinimum: code = ScrollCode::Top; break;
    case QAbstractSlider::SliderToMaximum: code = ScrollCode::Bottom; break;
    default: code = ScrollCode::ThumbTrack; break;
  }
  // Read before the reset below, as a drag needs the position the user has reached.
  const int track = sb->sliderPosition();
  // The view computes line and page steps itself, from the position before the step.
  if (code != ScrollCode::ThumbTrack && code != ScrollCode::Top && code != ScrollCode::Bottom)
    sb->setSliderPosition(sb->value());
  // Set only around the call. The valueChanged that follows the action arrives with -1 again, and
  // OnValueChanged drops it because the view is already at that position.
  m_inAction = int(bar);
  if (bar == ScrollBar::Horizontal) m_view->OnHScroll(code, track);
  else m_view->OnVScroll(code, track);
  m_inAction = -1;
}

// Handles value changes that come neither from an action nor from the view, such as a setValue on
// the bar from elsewhere.
void CViewHost::OnValueChanged(ScrollBar bar, int value) {
  if (!m_view || m_syncing || m_inAction >= 0) return;
  const Point pos = m_view->GetScrollPosition();
  // Equal positions mean the view caused the change or already knows it; passing it on would
  // scroll twice.
  if ((bar == ScrollBar::Horizontal ? pos.x : pos.y) == value) return;
  if (bar == ScrollBar::Horizontal) m_view->OnHScroll(ScrollCode::ThumbPosition, value);
  else m_view->OnVScroll(ScrollCode::ThumbPosition, value);
}

void CViewHost::SetCursorShape(CursorShape shape) {
  // Shapes without a case below keep the arrow.
  Qt::CursorShape q = Qt::ArrowCursor;
  switch (shape) {
    case CursorShape::Cross: q = Qt::CrossCursor; break;
    case CursorShape::SizeAll: q = Qt::SizeAllCursor; break;
    case CursorShape::SizeNWSE: q = Qt::SizeFDiagCursor; break;
    case CursorShape::SizeNESW: q = Qt::SizeBDiagCursor; break;
    case CursorShape::SizeWE: q = Qt::SizeHorCursor; break;
    case CursorShape::SizeNS: q = Qt::SizeVerCursor; break;
    case CursorShape::Wait: q = Qt::WaitCursor; break;
    // The class view's connection modes.
    case CursorShape::ConnectAssociation: q = Qt::CrossCursor; break;
    case CursorShape::ConnectInheritance: q = Qt::UpArrowCursor; break;
    case CursorShape::ConnectConstraint: q = Qt::PointingHandCursor; break;
    case CursorShape::ConnectTransition: q = Qt::DragLinkCursor; break;
    // The business-process and object views' connect modes.
    case CursorShape::ConnectFromActor: q = Qt::CrossCursor; break;
    case CursorShape::ConnectFromBubble: q = Qt::PointingHandCursor; break;
    case CursorShape::ConnectLink: q = Qt::DragLinkCursor; break;
    // The sequence view's message mode: choose the sender, then the receiver.
    case CursorShape::MessageStart: q = Qt::CrossCursor; break;
    case CursorShape::MessageTarget: q = Qt::PointingHandCursor; break;
    default: break;
  }
  // Set on the viewport, so the scroll bars keep their own cursor.
  viewport()->setCursor(q);
}

void CViewHost::SetCapture() {
  m_capture = true;
  // Moves and the release now arrive even when the pointer leaves the viewport, which a drag
  // relies on.
  viewport()->grabMouse();
}

void CViewHost::ReleaseCapture() {
  m_capture = false;
  viewport()->releaseMouse();
}

Point CViewHost::GetCursorPos() const {
  // Can be negative or beyond the client size when the pointer is outside.
  const QPoint p = viewport()->mapFromGlobal(QCursor::pos());
  return {p.x(), p.y()};
}

int CViewHost::TrackPopupMenu(const std::vector<MenuItem>& items, Point client) {
  QMenu menu(this);
  AddItems(menu, items);
  // Blocks until the menu closes. Dismissing it gives null and so 0, which means a command with id
  // 0 could not be told from no choice.
  QAction* chosen = menu.exec(viewport()->mapToGlobal(QPoint(client.x, client.y)));
  return chosen ? chosen->data().toInt() : 0;
}

void CViewHost::paintEvent(QPaintEvent*) {
  if (!m_view) return;
  const COLORREF window = [this] {
    const QColor c = palette().color(QPalette::Base);
    return RGB(c.red(), c.green(), c.blue());
  }();
  // An inch has 1440 twips, so 1440 * 1000 divided by the twips per 1000 pixels gives the dpi:
  // 15000 yields 96. The vertical scale is negative, hence the minus sign on the next line.
  // Neither scale may be 0.
  const int dpiX = 1440000 / m_view->TwipsPer1000PixelsX();
  const int dpiY = 1440000 / -m_view->TwipsPer1000PixelsY();
  CProjectServices* project = m_view->GetProject();
  QPainter painter(viewport());
  if (project && project->GetDoBackBuffering() == 1) {
    const qreal ratio = viewport()->devicePixelRatioF();
    // Sized in device pixels: 800 x 600 at ratio 2 needs 1600 x 1200, or the picture would be
    // blurred. The image is kept between paints and replaced only when this size changes.
    const QSize size = viewport()->size() * ratio;
    if (m_buffer.size() != size) m_buffer = QImage(size, QImage::Format_RGB32);
    // An empty size or a failed allocation leaves a null image, and the view then paints straight
    // to the viewport below.
    if (!m_buffer.isNull()) {
      m_buffer.setDevicePixelRatio(ratio);
      {
        // The inner block ends this painter before the image is drawn to the screen.
        QPainter off(&m_buffer);
        QtDC dc(off, false, dpiX, dpiY);
        m_view->OnPaint(dc, window);
      }
      painter.drawImage(0, 0, m_buffer);
      return;
    }
  }
  QtDC dc(painter, false, dpiX, dpiY);
  m_view->OnPaint(dc, window);
}

void CViewHost::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  if (!m_view) return;
  // The view needs the new size before it can work out the scroll ranges.
  m_view->OnSize(viewport()->width(), viewport()->height());
  m_view->UpdateScrollRanges();
}

void CViewHost::ForwardMouse(QMouseEvent* e, MouseAction action) {
  if (!m_view) return;
  MouseEvent m;
  m.action = action;
  // A move has no button of its own; held buttons are in leftDown and rightDown. Qt leaves the
  // released button out of buttons(), so leftDown is already false when the left button's release
  // arrives.
  m.button = action == MouseAction::Move ? MouseButton::None : Button(e->button());
  m.pos = Point(qRound(e->position().x()), qRound(e->position().y()));
  m.modifiers = Modifiers(e->modifiers());
  m.leftDown = (e->buttons() & Qt::LeftButton) != 0;
  m.rightDown = (e->buttons() & Qt::RightButton) != 0;
  m_view->HandleMouse(m);
}

void CViewHost::mousePressEvent(QMouseEvent* e) {
  // The focus is taken before the press is forwarded, so keys typed during the drag go to this
  // view.
  setFocus(Qt::MouseFocusReason);
  ForwardMouse(e, MouseAction::Press);
}
void CViewHost::mouseReleaseEvent(QMouseEvent* e) { ForwardMouse(e, MouseAction::Release); }
// Qt sends this in place of the second press, so the view gets press, release, double-click,
// release.
void CViewHost::mouseDoubleClickEvent(QMouseEvent* e) { ForwardMouse(e, MouseAction::DoubleClick); }
void CViewHost::mouseMoveEvent(QMouseEvent* e) { ForwardMouse(e, MouseAction::Move); }

void CViewHost::keyPressEvent(QKeyEvent* e) {
  if (!m_view) return;
  // The base class is not called, so arrow and page keys scroll only if the view does so itself.
  m_view->HandleKey(KeyEvent{true, ToViewKey(e->key()), Modifiers(e->modifiers()), e->isAutoRepeat(),
                             e->text().toStdString()});
}

void CViewHost::keyReleaseEvent(QKeyEvent* e) {
  if (!m_view) return;
  m_view->HandleKey(KeyEvent{false, ToViewKey(e->key()), Modifiers(e->modifiers()), e->isAutoRepeat(),
                             e->text().toStdString()});
}

void CViewHost::focusInEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusInEvent(e);
  if (m_view) m_view->HandleFocus(FocusEvent{true});
}

void CViewHost::focusOutEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusOutEvent(e);
  if (!m_view) return;
  // Losing the focus during a drag loses the mouse as well.
  if (m_view->IsTracking()) m_view->HandleCaptureLost();
  m_view->HandleFocus(FocusEvent{false});
}

void CViewHost::contextMenuEvent(QContextMenuEvent* e) {
  if (!m_view) return;
  // The flag tells a right-click from the menu key, where the position is not one the user pointed
  // at.
  m_view->HandleContextMenu(
      ContextMenuEvent{Point(e->pos().x(), e->pos().y()), e->reason() == QContextMenuEvent::Mouse});
}

bool CViewHost::viewportEvent(QEvent* e) {
  // Ends a drag when Qt takes the grab away or the window is deactivated. Without a drag in
  // progress nothing is reported, and the event still goes on to the base class either way.
  if (m_view && (e->type() == QEvent::UngrabMouse || e->type() == QEvent::WindowDeactivate) &&
      m_view->IsTracking()) {
    m_capture = false;
    m_view->HandleCaptureLost();
  }
  return QAbstractScrollArea::viewportEvent(e);
}
