#pragma once
// Widgets for the control kinds that Qt has no direct match for.
//
// CSpinField is the integer spin field: an edit with arrows.  The arrows and
// the up and down keys stay within the field's bounds, but typing is not
// limited to them, so that a value out of range reaches the check of OK and
// its message instead of being cut or clamped on the way; a stored value
// outside the bounds is shown as it is.
//
// CSimpleComboBox is the simple combo box: an edit field with its list
// always shown below it.  It is a QComboBox (edit text, entries, current
// entry and notifications are the combo box's), whose own drop-down never
// opens.  Clicking an entry of the list chooses it; typing moves the list's
// highlight to the first entry that starts with the text, without changing
// what was typed.
#include <QComboBox>
#include <QSpinBox>

class QListView;

class CSpinField : public QSpinBox {
 public:
  explicit CSpinField(QWidget* parent = nullptr);
  // The bounds of the arrows; typed text may lie outside them.
  void SetStepRange(int min, int max);
  int StepMinimum() const { return m_min; }
  int StepMaximum() const { return m_max; }

  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override;

 private:
  int m_min;
  int m_max;
};

class CSimpleComboBox : public QComboBox {
 public:
  explicit CSimpleComboBox(QWidget* parent = nullptr);

  QListView* List() const { return m_list; }
  // The edit field's row at the top of the control; the list fills the rest.
  QRect EditRow() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // The list is always open: there is nothing to drop down.
  void showPopup() override {}
  void hidePopup() override {}

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void ShowCurrentInList(int index);
  void HighlightPrefix(const QString& text);

  QListView* m_list = nullptr;
};
