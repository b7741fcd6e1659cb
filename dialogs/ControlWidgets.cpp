/*
 * Implements an integer field whose arrows keep to bounds that typing may leave, and a combo box
 * whose list stays open below its edit field. The spin field gives Qt the full int range and
 * applies its own bounds only when stepping. The combo box shares its model with an embedded list
 * view: a click in the list sets the combo box's current entry, and changes of entry or text come
 * back through signals to move the highlight. A private proxy style confines the combo box's own
 * parts to the top row.
 */
#include "dialogs/ControlWidgets.h"

#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionFrame>
#include <QWheelEvent>
#include <algorithm>
#include <climits>

// ---------------------------------------------------------------- spin field

CSpinField::CSpinField(QWidget* parent) : QSpinBox(parent), m_min(INT_MIN), m_max(INT_MAX) {
  // Any integer may be typed; the exchange checks the bounds.
  setRange(INT_MIN, INT_MAX);
}

// Takes the two bounds in either order and leaves the current value alone, even when it lies
// outside them.
void CSpinField::SetStepRange(int min, int max) {
  m_min = std::min(min, max);
  m_max = std::max(min, max);
}

// interpretText takes over what was typed but not yet committed, so the step starts from the
// visible number. The sum is formed in long long because the value may be near the end of int.
// With bounds 1 to 10, one step up from 50 gives 51, which is clamped to 10.
void CSpinField::stepBy(int steps) {
  interpretText();
  const long long next = static_cast<long long>(value()) + static_cast<long long>(steps) * singleStep();
  setValue(static_cast<int>(std::clamp<long long>(next, m_min, m_max)));
  selectAll();
}

QAbstractSpinBox::StepEnabled CSpinField::stepEnabled() const {
  if (isReadOnly()) return StepNone;
  // From a value outside the bounds either arrow goes to the nearer end.
  StepEnabled on = StepNone;
  if (value() != m_max) on |= StepUpEnabled;
  if (value() != m_min) on |= StepDownEnabled;
  return on;
}

// ---------------------------------------------------------------- simple combo box

namespace {
// Lays the combo box's edit field into the top row of the control and gives
// it no drop-down arrow; everything else is the application's style.
class SimpleComboStyle : public QProxyStyle {
 public:
  QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                       const QWidget* widget) const override {
    if (cc == CC_ComboBox)
      if (const auto* box = dynamic_cast<const CSimpleComboBox*>(widget)) {
        // Without this the style would spread the edit field over the whole height of the control,
        // under the list.
        const QRect row = box->EditRow();
        const int f = pixelMetric(PM_DefaultFrameWidth, opt, widget);
        switch (sc) {
          case SC_ComboBoxEditField: return row.adjusted(f, f, -f, -f);
          case SC_ComboBoxArrow: return QRect();
          case SC_ComboBoxFrame:
          case SC_ComboBoxListBoxPopup: return row;
          default: break;
        }
      }
    return QProxyStyle::subControlRect(cc, opt, sc, widget);
  }
  SubControl hitTestComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, const QPoint& pos,
                                   const QWidget* widget) const override {
    // Only the edit row answers to the mouse as part of the combo box; without an arrow to hit, no
    // press is taken for a drop-down.
    if (cc == CC_ComboBox)
      if (const auto* box = dynamic_cast<const CSimpleComboBox*>(widget))
        return box->EditRow().contains(pos) ? SC_ComboBoxEditField : SC_None;
    return QProxyStyle::hitTestComplexControl(cc, opt, pos, widget);
  }
};

constexpr int kListRows = 7;
constexpr int kMinimumListRows = 3;
}  // namespace

CSimpleComboBox::CSimpleComboBox(QWidget* parent) : QComboBox(parent) {
  auto* style = new SimpleComboStyle;
  // setStyle does not take ownership, so the style is made a child of the box and goes with it.
  style->setParent(this);
  setStyle(style);
  m_list = new QListView(this);
  setEditable(true);
  // What the user types stays as typed; the list shows what matches.
  setCompleter(nullptr);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

  // List and combo box show the same model, so entries added to or removed from the box appear in
  // the list without any copying.
  m_list->setModel(model());
  m_list->setModelColumn(modelColumn());
  // One control, one stop in the tab order: the edit field keeps the focus.
  m_list->setFocusPolicy(Qt::NoFocus);
  m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  m_list->setUniformItemSizes(true);
  connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) {
    if (!index.isValid()) return;
    // The entry is made current before the signals go out, so that a receiver already reads the
    // new choice from the box. setCurrentIndex alone does not emit activated, which reports a
    // choice of the user.
    setCurrentIndex(index.row());
    emit activated(index.row());
    emit textActivated(itemText(index.row()));
  });
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) { ShowCurrentInList(index); });
  connect(this, &QComboBox::editTextChanged, this, [this](const QString& text) { HighlightPrefix(text); });
}

// Names the base class on purpose: this class's own sizeHint includes the list and would make the
// row as high as the whole control.
QRect CSimpleComboBox::EditRow() const { return QRect(0, 0, width(), QComboBox::sizeHint().height()); }

QSize CSimpleComboBox::sizeHint() const {
  // sizeHintForRow gives -1 for an empty list, so the font height steps in. With a base height of
  // 24 and rows of 20 the hint is 24 + 7 * 20 + 4 = 168.
  const int row = std::max(fontMetrics().height() + 4, m_list->sizeHintForRow(0));
  return QSize(QComboBox::sizeHint().width(), QComboBox::sizeHint().height() + kListRows * row + 4);
}

QSize CSimpleComboBox::minimumSizeHint() const {
  const int row = fontMetrics().height() + 4;
  return QSize(QComboBox::minimumSizeHint().width(), QComboBox::sizeHint().height() + kMinimumListRows * row + 4);
}

void CSimpleComboBox::paintEvent(QPaintEvent*) {
  // The edit field's frame; the edit and the list draw themselves.
  QPainter painter(this);
  QStyleOptionFrame frame;
  frame.initFrom(this);
  frame.rect = EditRow();
  frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
  frame.midLineWidth = 0;
  frame.state |= QStyle::State_Sunken;
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);
}

void CSimpleComboBox::resizeEvent(QResizeEvent* event) {
  QComboBox::resizeEvent(event);
  const int top = EditRow().height();
  m_list->setGeometry(0, top, width(), std::max(0, height() - top));
}

void CSimpleComboBox::wheelEvent(QWheelEvent* event) {
  // The wheel scrolls the list; it does not step through the entries.
  QApplication::sendEvent(m_list->viewport(), event);
}

void CSimpleComboBox::ShowCurrentInList(int index) {
  const QModelIndex item = index >= 0 ? model()->index(index, modelColumn(), rootModelIndex()) : QModelIndex();
  if (!item.isValid()) {
    m_list->clearSelection();
    return;
  }
  m_list->selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
  m_list->scrollTo(item);
}

void CSimpleComboBox::HighlightPrefix(const QString& text) {
  // When the text is the current entry's, the search must not run: with "Intern" before "int",
  // choosing "int" would move the highlight to "Intern", which also starts with it when case is
  // ignored.
  if (currentIndex() >= 0 && itemText(currentIndex()) == text) return;
  if (text.isEmpty()) {
    m_list->clearSelection();
    return;
  }
  for (int i = 0; i < count(); ++i) {
    if (!itemText(i).startsWith(text, Qt::CaseInsensitive)) continue;
    const QModelIndex item = model()->index(i, modelColumn(), rootModelIndex());
    // Moves only the list's highlight. The combo box's current entry stays, since nothing but a
    // click carries a choice from the list to the box.
    m_list->selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
    m_list->scrollTo(item);
    return;
  }
  m_list->clearSelection();
}
