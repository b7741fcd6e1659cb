#pragma once
// The splash window shown while the main window is being built.  It goes
// after 2000 ms or at the first key or mouse-button press, which it
// swallows so that the press reaches no other window.
#include <QBasicTimer>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class CStartSplash : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kShowMilliseconds = 2000;
  static void EnableSplashScreen(bool enable);
  static bool IsEnabled();
  // Nothing when not enabled or when a splash window exists.
  static void ShowSplashScreen(QWidget* parentFrame);
  static void HideSplashScreen();
  // The one splash window, or null.
  static CStartSplash* Current();
  // True when the event is a press that closes the splash (it is then swallowed).
  static bool PreTranslateAppMessage(QEvent* event);

  ~CStartSplash() override;

 protected:
  explicit CStartSplash(QWidget* parentFrame);
  void paintEvent(QPaintEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  QPixmap m_bitmap;
  QBasicTimer m_timer;
};
