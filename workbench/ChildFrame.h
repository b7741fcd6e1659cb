#pragma once
// The frame of one diagram window in the main window's document area, and
// of the project's hidden frame that keeps the project open while no
// diagram window exists.  Its caption is the diagram's name alone.
#include <QMdiSubWindow>
#include <functional>

class CChildFrame : public QMdiSubWindow {
  Q_OBJECT
 public:
  explicit CChildFrame(QWidget* parent = nullptr);
  // Asked before the frame closes (the view's commit question); false keeps it open.
  void SetCanClose(std::function<bool(CChildFrame*)> canClose) { m_canClose = std::move(canClose); }
  // Told after the frame has agreed to close, before it goes.
  void SetOnClosed(std::function<void(CChildFrame*)> onClosed) { m_onClosed = std::move(onClosed); }
  // The view shown in the frame.
  QWidget* View() const { return widget(); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<bool(CChildFrame*)> m_canClose;
  std::function<void(CChildFrame*)> m_onClosed;
};
