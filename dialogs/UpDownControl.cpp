/*
 * Two arrow buttons built by one helper pass a fixed step to a handler looked up at each click, so
 * it may be set or replaced after construction; without one, clicks do nothing.
 */
#include "dialogs/UpDownControl.h"

#include <QToolButton>
#include <QVBoxLayout>

CUpDownControl::CUpDownControl(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto make = [this, column](Qt::ArrowType arrow, int step) {
    auto* b = new QToolButton(this);
    b->setArrowType(arrow);
    b->setAutoRepeat(true);
    // Clicking an arrow leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    QObject::connect(b, &QToolButton::clicked, this, [this, step] {
      if (m_handler) m_handler(step);
    });
    column->addWidget(b);
    return b;
  };
  m_up = make(Qt::UpArrow, -1);
  m_down = make(Qt::DownArrow, +1);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}
