#pragma once
// An up-down control: two arrow buttons that report steps instead of
// keeping a value.  The up arrow reports -1 and the down arrow +1, so that a
// list beside it moves its selected entry towards the top or the bottom.
// Holding an arrow repeats its step.
#include <QWidget>
#include <functional>

class QToolButton;

class CUpDownControl : public QWidget {
 public:
  explicit CUpDownControl(QWidget* parent = nullptr);

  // Called with -1 or +1 for every step the user takes.
  void SetStepHandler(std::function<void(int)> handler) { m_handler = std::move(handler); }

  QToolButton* UpArrow() const { return m_up; }
  QToolButton* DownArrow() const { return m_down; }

 private:
  QToolButton* m_up;
  QToolButton* m_down;
  std::function<void(int)> m_handler;
};
