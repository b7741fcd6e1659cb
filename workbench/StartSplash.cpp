#include "workbench/StartSplash.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

#include "res/Icons.h"

namespace {
bool g_enabled = false;
QPointer<CStartSplash> g_splash;

// Watches every event of the application while the splash lives.  A key
// press reaches the shortcut machinery first (as a shortcut override), so
// the splash is closed there and the key press that follows is swallowed too.
class SplashFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ShortcutOverride:
        if (!g_splash) return false;
        m_swallowKey = true;
        event->accept();  // no shortcut fires for this key
        CStartSplash::HideSplashScreen();
        return true;
      case QEvent::KeyPress:
        if (m_swallowKey) {
          m_swallowKey = false;
          return true;
        }
        return CStartSplash::PreTranslateAppMessage(event);
      case QEvent::KeyRelease:
        return false;
      case QEvent::Show:
        // A message or dialog during the start (a file from the command line
        // that does not open) wants its answer: the splash gives way to it,
        // so that the first click on its button is not spent on the splash.
        if (auto* w = qobject_cast<QWidget*>(watched);
            g_splash && w && w->isWindow() && w != g_splash && w->windowModality() != Qt::NonModal)
          CStartSplash::HideSplashScreen();
        return false;
      default:
        return CStartSplash::PreTranslateAppMessage(event);
    }
  }
  bool m_swallowKey = false;
};

SplashFilter& Filter() {
  static SplashFilter* filter = [] {
    auto* f = new SplashFilter;
    f->setParent(qApp);
    qApp->installEventFilter(f);
    return f;
  }();
  return *filter;
}
}  // namespace

void CStartSplash::EnableSplashScreen(bool enable) { g_enabled = enable; }
bool CStartSplash::IsEnabled() { return g_enabled; }
CStartSplash* CStartSplash::Current() { return g_splash; }

void CStartSplash::ShowSplashScreen(QWidget* parentFrame) {
  if (!g_enabled || g_splash) return;
  Filter();
  g_splash = new CStartSplash(parentFrame);
  g_splash->show();
  g_splash->repaint();
}

void CStartSplash::HideSplashScreen() {
  if (!g_splash) return;
  CStartSplash* splash = g_splash;
  g_splash = nullptr;
  QWidget* owner = splash->parentWidget();
  splash->hide();
  splash->deleteLater();
  if (owner) owner->update();
}

bool CStartSplash::PreTranslateAppMessage(QEvent* event) {
  if (!g_splash) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick: {
      if (event->type() != QEvent::KeyPress) {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        if (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton) return false;
      }
      HideSplashScreen();
      return true;
    }
    default:
      return false;
  }
}

CStartSplash::CStartSplash(QWidget* parentFrame)
    : QWidget(parentFrame, Qt::SplashScreen | Qt::FramelessWindowHint), m_bitmap(SplashPixmap()) {
  setObjectName(QStringLiteral("startSplash"));
  setAttribute(Qt::WA_DeleteOnClose);
  setCursor(Qt::ArrowCursor);
  setFixedSize(m_bitmap.width() + 2, m_bitmap.height() + 2);  // a thin border around the picture
  if (QScreen* screen = parentFrame && parentFrame->screen() ? parentFrame->screen() : QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
  m_timer.start(kShowMilliseconds, this);
}

CStartSplash::~CStartSplash() {
  if (g_splash == this) g_splash = nullptr;
}

void CStartSplash::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(1, 1, m_bitmap);
  p.setPen(Qt::black);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CStartSplash::timerEvent(QTimerEvent* event) {
  if (event->timerId() == m_timer.timerId()) {
    m_timer.stop();
    HideSplashScreen();
    return;
  }
  QWidget::timerEvent(event);
}
