/*
 * Moves values between a dialog's members and its Qt widgets, one call per control, in the
 * direction fixed when the exchange was made. A call gets its widget from the form and chooses the
 * handling by the widget's actual class. When a value is refused during validation, Fail shows the
 * message and sets m_failed, after which the later calls return at once. The refused value does
 * not reach its member, but members exchanged before it have already been written, so Failed()
 * tells whether the set is complete.
 */
#include "dialogs/DataExchange.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "dialogs/ControlWidgets.h"
#include "dialogs/DialogBuilder.h"
#include "dialogs/DlgForm.h"
#include "model/Strings.h"
#include "platform/core/Codec1252.h"
#include "platform/core/Ui.h"

const char* const kMsgEnterInteger = "Geben Sie bitte eine ganze Zahl ein.";
const char* const kMsgEnterIntegerRange = "Geben Sie bitte eine ganze Zahl zwischen %1 und %2 ein.";
const char* const kMsgMaxChars = "Geben Sie bitte nicht mehr als %1 Zeichen ein.";
const char* const kMsgNotStorable =
    "Das Zeichen \"%1\" kann nicht gespeichert werden.\nBitte verwenden Sie ein anderes Zeichen.";

// CR LF and a lone CR each become one line feed; a lone line feed passes unchanged. "a\r\nb\rc"
// gives "a\nb\nc".
std::string ToWidgetLineEnds(const std::string& modelText) {
  std::string out;
  out.reserve(modelText.size());
  for (std::size_t i = 0; i < modelText.size(); ++i) {
    if (modelText[i] == '\r') {
      out += '\n';
      if (i + 1 < modelText.size() && modelText[i + 1] == '\n') ++i;
    } else {
      out += modelText[i];
    }
  }
  return out;
}

// Carriage returns are dropped and put back before each line feed, so text that already has CR LF
// does not end up with two.
std::string ToModelLineEnds(const std::string& widgetText) {
  std::string out;
  out.reserve(widgetText.size() + widgetText.size() / 16);
  for (char c : widgetText) {
    if (c == '\r') continue;
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

namespace {
// The platform reads an integer as optional blanks, an optional sign, digits
// and optional blanks; anything else is no integer.
bool ParseInt(const std::string& text, int& out) {
  const char* s = text.c_str();
  while (*s == ' ' || *s == '\t') ++s;
  if (!*s) return false;
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would refuse
  // a good number.
  errno = 0;
  long v = std::strtol(s, &end, 10);
  // Where long is wider than int, a number such as 3000000000 passes strtol and is caught by the
  // int bounds. `out` is written only after every check has passed.
  if (end == s || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  while (*end == ' ' || *end == '\t') ++end;
  if (*end) return false;
  out = static_cast<int>(v);
  return true;
}

int ExactItem(QComboBox* cb, const QString& text) {
  for (int i = 0; i < cb->count(); ++i)
    if (cb->itemText(i) == text) return i;
  return -1;
}

// Goes by the selection and not by the current row, because a list box can have a current row that
// is not selected.
int SelectedRow(QListWidget* lb) {
  const auto items = lb->selectedItems();
  return items.isEmpty() ? -1 : lb->row(items.front());
}
}  // namespace

QWidget* CDataExchange::Control(int id) const {
  QWidget* w = m_form.GetDlgItem(id);
  if (!w) qWarning("dialog %d: no control %d for the data exchange", m_form.Template().templateId, id);
  return w;
}

void CDataExchange::Fail(int id, const std::string& message) {
  // Does nothing while merely reading, so the callers can report a bad value without asking for
  // the mode, and lets only the first refusal show a message.
  if (m_failed || !m_validate) return;
  m_failed = true;
  ShowMessage(message);
  if (QWidget* w = m_form.GetDlgItem(id)) {
    w->setFocus(Qt::OtherFocusReason);
    SelectWholeText(w);
  }
}

void CDataExchange::Text(int id, std::string& value, int maxChars) {
  if (m_failed) return;
  QWidget* w = Control(id);
  if (!w) return;
  const ControlTemplate* tmpl = m_form.ControlOf(id);
  // Only what the user can type into is checked on saving; a label, a list entry or a read-only
  // text is taken as it stands.
  const bool editable = tmpl && !(tmpl->flags & kReadOnly) &&
                        (tmpl->kind == ControlKind::Edit || tmpl->kind == ControlKind::MultiLineEdit ||
                         tmpl->kind == ControlKind::ComboBox);
  if (!m_save) {
    const QString t = QString::fromStdString(value);
    if (auto* e = dynamic_cast<QLineEdit*>(w)) {
      e->setText(t);
      // A limit never cuts a longer stored text; reading it back refuses it.
      if (maxChars >= 0) e->setMaxLength(std::max<int>(maxChars, e->text().size()));
    } else if (auto* p = dynamic_cast<QPlainTextEdit*>(w)) {
      p->setPlainText(QString::fromStdString(ToWidgetLineEnds(value)));
    } else if (auto* cb = dynamic_cast<QComboBox*>(w)) {
      int i = ExactItem(cb, t);
      // The index goes first because changing it replaces the edit text. A stored text that is no
      // entry gives index -1 and still appears in an editable box; a drop-down list shows nothing
      // for it.
      cb->setCurrentIndex(i);
      if (cb->isEditable()) {
        cb->setEditText(t);
        // With a limit of 10 and a stored text of 14 characters the limit becomes 14, since
        // setMaxLength would cut the text at 10.
        if (maxChars >= 0) cb->lineEdit()->setMaxLength(std::max<int>(maxChars, t.size()));
      }
    } else if (auto* lb = dynamic_cast<QListWidget*>(w)) {
      lb->clearSelection();
      const auto found = lb->findItems(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
      if (!found.isEmpty()) lb->setCurrentItem(found.front());
    } else if (auto* l = dynamic_cast<QLabel*>(w)) {
      l->setText(t);
    } else {
      qWarning("dialog %d: control %d takes no text", m_form.Template().templateId, id);
    }
    return;
  }

  std::string text;
  if (auto* e = dynamic_cast<QLineEdit*>(w)) {
    text = e->text().toStdString();
  } else if (auto* p = dynamic_cast<QPlainTextEdit*>(w)) {
    text = ToModelLineEnds(p->toPlainText().toStdString());
  } else if (auto* cb = dynamic_cast<QComboBox*>(w)) {
    text = cb->isEditable() ? cb->currentText().toStdString()
                            : (cb->currentIndex() >= 0 ? cb->itemText(cb->currentIndex()).toStdString() : "");
  } else if (auto* lb = dynamic_cast<QListWidget*>(w)) {
    int row = SelectedRow(lb);
    text = row >= 0 ? lb->item(row)->text().toStdString() : "";
  } else if (auto* l = dynamic_cast<QLabel*>(w)) {
    text = l->text().toStdString();
  } else {
    qWarning("dialog %d: control %d takes no text", m_form.Template().templateId, id);
    return;
  }
  if (editable && m_validate) {
    std::string bad;
    // Must come before the length check, which counts characters of Windows-1252. text.size()
    // would not do there: it counts UTF-8 bytes, two for an "ü".
    if (!Utf8ToCp1252(text, &bad)) {
      Fail(id, FormatMessage(kMsgNotStorable, bad));
      return;
    }
    if (maxChars >= 0 && Cp1252Length(text) > maxChars) {
      Fail(id, FormatMessage(kMsgMaxChars, std::to_string(maxChars)));
      return;
    }
  }
  value = std::move(text);
}

void CDataExchange::Int(int id, int& value) {
  if (m_failed) return;
  QWidget* w = Control(id);
  if (!w) return;
  if (!m_save) {
    if (auto* s = dynamic_cast<QSpinBox*>(w)) s->setValue(value);
    else if (auto* e = dynamic_cast<QLineEdit*>(w)) e->setText(QString::number(value));
    return;
  }
  // A spin field is read from its text, as typed.
  QString text;
  // value() would hide what was typed, as Qt may replace an incomplete or empty text with a
  // number; the text lets ParseInt refuse it.
  if (auto* s = dynamic_cast<QSpinBox*>(w)) text = s->cleanText();
  else if (auto* e = dynamic_cast<QLineEdit*>(w)) text = e->text();
  else return;
  int v = 0;
  if (!ParseInt(text.toStdString(), v)) {
    // While only reading, Fail has no effect and the return alone keeps the member at its old
    // value.
    Fail(id, kMsgEnterInteger);
    return;
  }
  value = v;
}

void CDataExchange::Int(int id, int& value, int min, int max) {
  if (m_failed) return;
  if (!m_save) {
    QWidget* w = Control(id);
    // The bounds are set before the value. The plain spin box below clamps to its range, while
    // CSpinField still shows a stored value outside it.
    if (auto* field = dynamic_cast<CSpinField*>(w)) field->SetStepRange(min, max);
    else if (auto* s = dynamic_cast<QSpinBox*>(w)) s->setRange(min, max);
    Int(id, value);
    return;
  }
  // Reads into a copy so that a number out of bounds does not reach the member while validating.
  // With bounds 1 to 10, a typed 12 is refused on OK but is stored when the controls are merely
  // read.
  int v = value;
  Int(id, v);
  if (m_failed) return;
  if (m_validate && (v < min || v > max)) {
    Fail(id, FormatMessage(kMsgEnterIntegerRange, std::to_string(min), std::to_string(max)));
    return;
  }
  value = v;
}

// Works through QAbstractButton, so a check box drawn as a push button is covered too.
void CDataExchange::Check(int id, int& value) {
  if (m_failed) return;
  auto* b = dynamic_cast<QAbstractButton*>(Control(id));
  if (!b) return;
  if (m_save)
    value = b->isChecked() ? 1 : 0;
  else
    b->setChecked(value != 0);
}

void CDataExchange::Radio(int firstId, int& index) {
  if (m_failed) return;
  const std::vector<int>* group = m_form.RadioGroupOf(firstId);
  if (!group) {
    qWarning("dialog %d: control %d is no radio button", m_form.Template().templateId, firstId);
    return;
  }
  // The group starts at firstId, as the platform counts it.
  auto start = std::find(group->begin(), group->end(), firstId);
  // A button that is not found keeps its place as a null entry, so the indices of those after it
  // do not shift. In a group 10, 11, 12 asked for by 11, index 0 is 11 and index 1 is 12.
  std::vector<QAbstractButton*> buttons;
  for (auto it = start; it != group->end(); ++it)
    buttons.push_back(dynamic_cast<QAbstractButton*>(m_form.GetDlgItem(*it)));
  if (m_save) {
    index = -1;
    for (std::size_t i = 0; i < buttons.size(); ++i)
      if (buttons[i] && buttons[i]->isChecked()) {
        index = static_cast<int>(i);
        break;
      }
    return;
  }
  // An exclusive group keeps one button checked; lift it to clear them all.
  QButtonGroup* bg = buttons.empty() || !buttons[0] ? nullptr : buttons[0]->group();
  if (bg) bg->setExclusive(false);
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i]) buttons[i]->setChecked(static_cast<int>(i) == index);
  if (bg) bg->setExclusive(true);
}

void CDataExchange::Index(int id, int& index) {
  if (m_failed) return;
  QWidget* w = Control(id);
  if (auto* cb = dynamic_cast<QComboBox*>(w)) {
    if (m_save) {
      int i = cb->currentIndex();
      // Typing into an editable combo box leaves no entry selected.
      if (cb->isEditable() && (i < 0 || cb->itemText(i) != cb->currentText())) i = ExactItem(cb, cb->currentText());
      index = i;
    } else {
      // An index outside the entries, such as one stored when the list was longer, selects
      // nothing.
      cb->setCurrentIndex(index >= 0 && index < cb->count() ? index : -1);
    }
  } else if (auto* lb = dynamic_cast<QListWidget*>(w)) {
    if (m_save) {
      index = SelectedRow(lb);
    } else {
      lb->clearSelection();
      if (index >= 0 && index < lb->count())
        lb->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
      else
        lb->setCurrentRow(-1);
    }
  } else if (w) {
    qWarning("dialog %d: control %d has no entries", m_form.Template().templateId, id);
  }
}

void CDataExchange::Selection(int id, std::vector<int>& indices) {
  if (m_failed) return;
  auto* lb = dynamic_cast<QListWidget*>(Control(id));
  if (!lb) return;
  if (m_save) {
    indices.clear();
    for (int i = 0; i < lb->count(); ++i)
      if (lb->item(i)->isSelected()) indices.push_back(i);
    return;
  }
  // The old selection has to go first, since setSelected only adds to it; indices outside the list
  // are skipped.
  lb->clearSelection();
  for (int i : indices)
    if (i >= 0 && i < lb->count()) lb->item(i)->setSelected(true);
}
