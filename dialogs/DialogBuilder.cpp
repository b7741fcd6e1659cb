/*
 * Turns a dialog template into Qt widgets with a layout, and gives dialog code one set of
 * functions for the strings and selection of combo boxes, list boxes and tab rows.
 * BuildDialogControls makes the widgets, then ties radio groups and label buddies, then lays
 * everything out in template order, so the order of the controls decides grouping, mnemonics and
 * position. MakeWidget leaves two marks that later functions rely on: the object name, by which
 * FindControl searches, and the sorted property, which AddControlString obeys. The string
 * functions find out the kind of control by dynamic_cast and put the selection back after each
 * change.
 */
#include "dialogs/DialogBuilder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/ControlWidgets.h"
#include "dialogs/DlgForm.h"
#include "dialogs/PreviewArea.h"
#include "dialogs/UpDownControl.h"

namespace {
// Carries the template's sort flag on the widget itself, because AddControlString gets only the
// widget and not its template.
constexpr const char* kSortedProperty = "kavorSorted";

// The kinds that a label directly before them is paired with in the layout. Check boxes, radio
// buttons and push buttons bring their own text and are not among them.
bool IsField(ControlKind k) {
  switch (k) {
    case ControlKind::Edit:
    case ControlKind::MultiLineEdit:
    case ControlKind::DropDownList:
    case ControlKind::ComboBox:
    case ControlKind::SimpleComboBox:
    case ControlKind::ListBox:
    case ControlKind::Spin:
    case ControlKind::Tree:
    case ControlKind::ListView:
    case ControlKind::Tab:
    case ControlKind::Placeholder:
    case ControlKind::Picture:
    case ControlKind::UpDown:
    case ControlKind::Preview:
      return true;
    default:
      return false;
  }
}

// The kinds that are placed under their label at full width instead of beside it.
bool IsTall(ControlKind k) {
  switch (k) {
    case ControlKind::MultiLineEdit:
    case ControlKind::SimpleComboBox:
    case ControlKind::ListBox:
    case ControlKind::Tree:
    case ControlKind::ListView:
    case ControlKind::Placeholder:
    case ControlKind::Picture:
    case ControlKind::Preview:
      return true;
    default:
      return false;
  }
}

// Controls that take the focus, and so can be a label's buddy.
bool TakesFocus(ControlKind k) {
  return k != ControlKind::Label && k != ControlKind::GroupBox && k != ControlKind::Placeholder &&
         k != ControlKind::Picture && k != ControlKind::UpDown && k != ControlKind::Preview;
}

// Push buttons with id 1 or 2 go to the row at the bottom of the dialog without needing the flag,
// whatever group they name.
bool InButtonRow(const ControlTemplate& c) {
  return c.kind == ControlKind::PushButton && (c.id == 1 || c.id == 2 || (c.flags & kButtonRow));
}

QWidget* MakeWidget(const ControlTemplate& c, QWidget* parent) {
  const QString text = QString::fromStdString(c.text);
  QWidget* w = nullptr;
  switch (c.kind) {
    case ControlKind::Label: {
      auto* l = new QLabel(text, parent);
      l->setTextFormat(Qt::PlainText);
      w = l;
      break;
    }
    case ControlKind::Edit: {
      auto* e = new QLineEdit(parent);
      SetEditReadOnly(e, c.flags & kReadOnly);
      e->setMinimumWidth(180);
      w = e;
      break;
    }
    case ControlKind::MultiLineEdit: {
      auto* e = new QPlainTextEdit(parent);
      SetEditReadOnly(e, c.flags & kReadOnly);
      // Tab moves on to the next control, as in the single-line fields, instead of being typed
      // into the text.
      e->setTabChangesFocus(true);
      e->setMinimumHeight(72);
      w = e;
      break;
    }
    case ControlKind::CheckBox:
      if (c.flags & kPushLike) {
        auto* b = new QPushButton(text, parent);
        b->setCheckable(true);
        // In a dialog Qt makes push buttons auto-default, and Enter could then toggle this one,
        // which stands for a check box.
        b->setAutoDefault(false);
        w = b;
      } else {
        w = new QCheckBox(text, parent);
      }
      break;
    case ControlKind::RadioButton: {
      auto* r = new QRadioButton(text, parent);
      r->setAutoExclusive(false);  // the button group of the radio group decides
      w = r;
      break;
    }
    case ControlKind::PushButton: {
      auto* b = new QPushButton(text, parent);
      // Enter presses the button that has the focus; elsewhere it presses OK.
      b->setAutoDefault(true);
      if (c.id == 1) b->setDefault(true);
      w = b;
      break;
    }
    case ControlKind::DropDownList:
    case ControlKind::ComboBox: {
      auto* cb = new QComboBox(parent);
      cb->setEditable(c.kind == ControlKind::ComboBox);
      // Otherwise Enter in the edit field would add the typed text to the entries.
      if (cb->isEditable()) cb->setInsertPolicy(QComboBox::NoInsert);
      cb->setMinimumContentsLength(12);
      // The dialogs fill their boxes while they initialise, after the box
      // was made and before the dialog takes its size: the box asks for the
      // room of its longest entry then, not only of the entries it had first.
      cb->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      w = cb;
      break;
    }
    case ControlKind::SimpleComboBox: {
      auto* cb = new CSimpleComboBox(parent);
      cb->setInsertPolicy(QComboBox::NoInsert);
      cb->setMinimumContentsLength(12);
      w = cb;
      break;
    }
    case ControlKind::ListBox: {
      auto* lb = new QListWidget(parent);
      lb->setSelectionMode((c.flags & kMultiSelect) ? QAbstractItemView::ExtendedSelection
                                                    : QAbstractItemView::SingleSelection);
      lb->setMinimumHeight(96);
      w = lb;
      break;
    }
    case ControlKind::GroupBox:
      w = new QGroupBox(text, parent);
      break;
    case ControlKind::Spin:
      w = new CSpinField(parent);
      break;
    case ControlKind::Tree:
    case ControlKind::ListView: {
      auto* t = new QTreeWidget(parent);
      if (c.kind == ControlKind::Tree) {
        t->setHeaderHidden(true);
      } else {
        t->setRootIsDecorated(false);
        t->setHeaderLabels({QString()});  // the dialog names its columns
        t->setAllColumnsShowFocus(true);
      }
      t->setMinimumHeight(110);
      w = t;
      break;
    }
    case ControlKind::Tab: {
      auto* t = new QTabBar(parent);
      t->setExpanding(false);
      t->setIconSize(QSize(16, 16));
      w = t;
      break;
    }
    case ControlKind::Placeholder: {
      auto* f = new QFrame(parent);
      f->setMinimumSize(80, 40);
      w = f;
      break;
    }
    case ControlKind::Picture: {
      auto* p = new QLabel(parent);
      p->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
      p->setAlignment(Qt::AlignCenter);
      p->setMinimumSize(120, 60);
      w = p;
      break;
    }
    case ControlKind::UpDown:
      w = new CUpDownControl(parent);
      break;
    case ControlKind::Preview:
      w = new CPreviewArea(parent);
      break;
  }
  if (c.kind == ControlKind::ListBox || c.kind == ControlKind::DropDownList || c.kind == ControlKind::ComboBox ||
      c.kind == ControlKind::SimpleComboBox)
    w->setProperty(kSortedProperty, bool(c.flags & kSorted));
  // Controls with kIdStatic share that id, so they get no name and cannot be looked up.
  if (c.id != kIdStatic) w->setObjectName(ControlName(c.id));
  // A width or height of 0 in the template keeps the minimum that the kind was given above.
  if (c.width > 0 || c.height > 0)
    w->setMinimumSize(c.width > 0 ? c.width : w->minimumWidth(), c.height > 0 ? c.height : w->minimumHeight());
  if (c.flags & kDisabled) w->setEnabled(false);
  return w;
}

// A single "&" before a character marks the mnemonic; "&&" is an ampersand.
bool HasMnemonic(const std::string& text) {
  // Stepping over both characters of "&&" keeps the second from counting as a mark: "R&&D" has no
  // mnemonic, "R&&D &Name" has one. An "&" at the very end marks nothing.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return true;
    ++i;
  }
  return false;
}

QFormLayout* NewForm() {
  auto* f = new QFormLayout;
  f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  f->setRowWrapPolicy(QFormLayout::DontWrapRows);
  f->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return f;
}
}  // namespace

// The pointer leads into radioGroups and holds only as long as that vector is neither changed nor
// destroyed.
const std::vector<int>* DialogControls::RadioGroupOf(int id) const {
  for (const auto& g : radioGroups)
    for (int member : g)
      if (member == id) return &g;
  return nullptr;
}

// For labels without a buddy, where QLabel would show the "&" literally: "&Name" becomes "Name"
// and "R&&D" becomes "R&D".
QString StripMnemonic(const QString& text) {
  QString out;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == u'&') {
      if (i + 1 < text.size() && text[i + 1] == u'&') {
        out += u'&';
        ++i;
      }
      continue;
    }
    out += text[i];
  }
  return out;
}

DialogControls BuildDialogControls(QWidget* host, const DialogTemplate& tmpl) {
  DialogControls out;
  const auto& cs = tmpl.controls;

  // Containers first: the dialog and its group boxes (a group of an unknown
  // id falls back to the dialog).
  std::map<int, QGroupBox*> boxes;
  // Runs parallel to the template's controls: widgets[i] belongs to cs[i] in all the passes below.
  std::vector<QWidget*> widgets(cs.size(), nullptr);
  for (std::size_t i = 0; i < cs.size(); ++i) {
    if (cs[i].kind != ControlKind::GroupBox) continue;
    widgets[i] = MakeWidget(cs[i], host);
    if (cs[i].id != kIdStatic) boxes[cs[i].id] = static_cast<QGroupBox*>(widgets[i]);
  }
  auto containerOf = [&](const ControlTemplate& c) -> int {
    // 0 stands for the dialog itself. A group box that names itself as its group also falls back
    // to it, as it cannot be its own parent.
    return (c.group != 0 && c.group != c.id && boxes.count(c.group)) ? c.group : 0;
  };
  auto parentOf = [&](const ControlTemplate& c) -> QWidget* {
    int g = containerOf(c);
    return g ? static_cast<QWidget*>(boxes[g]) : host;
  };
  // Group boxes already have their widget; the others can now be created directly inside their
  // box, even if the box comes later in the template.
  for (std::size_t i = 0; i < cs.size(); ++i)
    if (!widgets[i]) widgets[i] = MakeWidget(cs[i], parentOf(cs[i]));
  for (std::size_t i = 0; i < cs.size(); ++i) {
    // Group boxes were all created on the dialog, because an outer box may follow its inner one in
    // the template; nested ones move to their parent now that all exist.
    if (widgets[i] && boxes.count(containerOf(cs[i])) && cs[i].kind == ControlKind::GroupBox)
      widgets[i]->setParent(boxes[containerOf(cs[i])]);
    if (cs[i].id != kIdStatic) {
      out.byId[cs[i].id] = widgets[i];
      out.templates[cs[i].id] = cs[i];
    }
  }

  // Radio groups: runs of consecutive radio buttons.
  QButtonGroup* group = nullptr;
  for (std::size_t i = 0; i < cs.size(); ++i) {
    if (cs[i].kind != ControlKind::RadioButton) {
      group = nullptr;
      continue;
    }
    // Any other kind of control ends a run, even a label: radio, radio, edit, radio gives groups
    // of two and one. kNewGroup splits a run without anything in between.
    if (!group || (cs[i].flags & kNewGroup)) {
      group = new QButtonGroup(host);
      group->setExclusive(true);
      out.radioGroups.emplace_back();
    }
    group->addButton(static_cast<QAbstractButton*>(widgets[i]));
    // Each QButtonGroup has its list of ids in radioGroups, and back() is always the list of the
    // current group.
    out.radioGroups.back().push_back(cs[i].id);
  }

  // Buddies: a label's mnemonic goes to the next control that takes the focus.
  for (std::size_t i = 0; i < cs.size(); ++i) {
    if (cs[i].kind != ControlKind::Label) continue;
    auto* label = static_cast<QLabel*>(widgets[i]);
    QWidget* buddy = nullptr;
    // Looks no further than the next label, so a label does not take a control that belongs to the
    // one after it.
    for (std::size_t j = i + 1; j < cs.size() && !buddy; ++j)
      if (cs[j].kind == ControlKind::Label) break;
      else if (TakesFocus(cs[j].kind)) buddy = widgets[j];
    // QLabel interprets "&" only when it has a buddy. The buddy is therefore set just for a real
    // mnemonic, and in the other case the text is stripped, which also turns "&&" into a single
    // "&".
    if (buddy && HasMnemonic(cs[i].text))
      label->setBuddy(buddy);
    else
      label->setText(StripMnemonic(label->text()));
  }

  // Layout: each container is a row of columns, each column a form.
  std::map<int, QHBoxLayout*> columns;
  std::map<int, QFormLayout*> forms;
  // forms[container] is always the newest column; older columns stay in the row but take no more
  // controls. The equal stretch shares the width among them.
  auto newColumn = [&](int container) {
    forms[container] = NewForm();
    columns[container]->addLayout(forms[container], 1);
  };
  columns[0] = new QHBoxLayout;
  newColumn(0);
  // Every box gets its layout before the main pass, since a control may come before its own box in
  // the template.
  for (auto& [id, box] : boxes) {
    columns[id] = new QHBoxLayout(box);
    newColumn(id);
  }
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch(1);
  bool anyButton = false;
  for (std::size_t i = 0; i < cs.size(); ++i) {
    const ControlTemplate& c = cs[i];
    QWidget* w = widgets[i];
    if (InButtonRow(c)) {
      buttonRow->addWidget(w);
      anyButton = true;
      continue;
    }
    // The flag has no effect while the current column is still empty, so setting it on a
    // container's first control does not leave a blank column.
    if ((c.flags & kNewColumn) && forms[containerOf(c)]->rowCount() > 0) newColumn(containerOf(c));
    QFormLayout* form = forms[containerOf(c)];
    // A label is paired only with a field that directly follows it in the same container and does
    // not open a new column. Before a check box, for example, the label gets a row of its own.
    const bool nextPairs = i + 1 < cs.size() && IsField(cs[i + 1].kind) && containerOf(cs[i + 1]) == containerOf(c) &&
                           !(cs[i + 1].flags & kNewColumn);
    if (c.kind == ControlKind::Label && nextPairs) {
      if (IsTall(cs[i + 1].kind)) {
        form->addRow(w);
        form->addRow(widgets[i + 1]);
      } else {
        form->addRow(w, widgets[i + 1]);
      }
      // The field has been placed along with its label; without this step the next round would add
      // it to the form a second time.
      ++i;
    } else if (c.kind == ControlKind::PushButton) {
      auto* row = new QHBoxLayout;
      row->addWidget(w);
      // Neighbouring push buttons share one row. The conditions match those for pairing a label,
      // so a button of another container or column starts its own row, and one for the bottom row
      // is left to the main loop.
      while (i + 1 < cs.size() && cs[i + 1].kind == ControlKind::PushButton && !InButtonRow(cs[i + 1]) &&
             containerOf(cs[i + 1]) == containerOf(c) && !(cs[i + 1].flags & kNewColumn))
        row->addWidget(widgets[++i]);
      row->addStretch(1);
      form->addRow(row);
    } else {
      form->addRow(w);
    }
  }
  auto* top = new QVBoxLayout(host);
  top->addLayout(columns[0]);
  if (anyButton) {
    // Takes up spare height above the buttons, which keeps them at the bottom edge when the dialog
    // grows.
    top->addStretch(1);
    top->addLayout(buttonRow);
  } else {
    // Never added to a layout, so it has no owner that would delete it.
    delete buttonRow;
  }
  return out;
}

void SetEditReadOnly(QWidget* edit, bool readOnly) {
  if (auto* e = dynamic_cast<QLineEdit*>(edit)) e->setReadOnly(readOnly);
  else if (auto* p = dynamic_cast<QPlainTextEdit*>(edit)) p->setReadOnly(readOnly);
  else return;
  // A read-only edit shows on the window's colour, an editable one on the
  // colour of entry fields.
  QPalette palette = edit->palette();
  // Taken from the parent because the edit's own palette may still hold the colour set by an
  // earlier call; switching back to editable would otherwise keep the window colour.
  const QPalette inherited = edit->parentWidget() ? edit->parentWidget()->palette() : QApplication::palette(edit);
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, QPalette::Base,
                     readOnly ? inherited.color(group, QPalette::Window) : inherited.color(group, QPalette::Base));
  edit->setPalette(palette);
}

// Does nothing for a control without editable text, such as a drop-down list, so callers need not
// check the kind first.
void SelectWholeText(QWidget* control) {
  if (auto* e = dynamic_cast<QLineEdit*>(control)) e->selectAll();
  else if (auto* p = dynamic_cast<QPlainTextEdit*>(control)) p->selectAll();
  else if (auto* s = dynamic_cast<QAbstractSpinBox*>(control)) s->selectAll();
  else if (auto* cb = dynamic_cast<QComboBox*>(control); cb && cb->lineEdit()) cb->lineEdit()->selectAll();
}

// Goes by template order and returns the control that got the focus, or null when none can take
// it.
QWidget* FocusFirstControl(const DialogControls& controls, const DialogTemplate& tmpl) {
  for (const ControlTemplate& c : tmpl.controls) {
    if (c.id == kIdStatic || !TakesFocus(c.kind)) continue;
    QWidget* w = controls.Get(c.id);
    // Asks isHidden() and not isVisible(): before the dialog is shown none of its controls is
    // visible, but only those hidden on purpose count as hidden.
    if (!w || !w->isEnabled() || w->isHidden() || w->focusPolicy() == Qt::NoFocus) continue;
    w->setFocus(Qt::TabFocusReason);
    SelectWholeText(w);
    return w;
  }
  return nullptr;
}

void LayOutNow(QWidget* widget) {
  // What showing the window does first, top down: each widget takes the size
  // its parent gave it and places its children.  Showing it later does the
  // same again, for the widgets that place nothing while they are hidden.
  if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
    QResizeEvent resize(widget->size(), QSize());
    QApplication::sendEvent(widget, &resize);
  }
  if (QLayout* layout = widget->layout()) {
    // Discards cached size hints; activate() would do nothing for a layout that considers itself
    // up to date.
    layout->invalidate();
    layout->activate();
  }
  // The children come last because their sizes result from the layout just activated. Child
  // windows are left out, as no parent layout places them.
  for (QObject* child : widget->children())
    if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow()) LayOutNow(w);
}

// Builds the whole dialog on a temporary widget, which deletes the controls when it goes out of
// scope. The size is that of the bare template, without the entries a dialog adds later.
QSize PreferredSizeOf(const DialogTemplate& tmpl) {
  QWidget probe;
  BuildDialogControls(&probe, tmpl);
  // Style and font must be applied before the size hint is taken, which otherwise happens only on
  // showing.
  probe.ensurePolished();
  return probe.sizeHint();
}

QWidget* FindControl(const QWidget* root, int id) {
  if (!root) return nullptr;
  // A form is asked for its own control first; the search by object name covers other widgets and
  // controls deeper down.
  if (auto* form = dynamic_cast<const CDlgForm*>(root))
    if (QWidget* w = form->GetDlgItem(id)) return w;
  return root->findChild<QWidget*>(ControlName(id));
}

// Returns the index the string got, or -1 for a control that takes no strings. In a sorted box
// holding "Alpha", "beta", "Beta" a new "BETA" gets index 3. The search stops at the first greater
// entry, so it counts on the entries being in order already.
int AddControlString(QWidget* control, const std::string& text) {
  const QString s = QString::fromStdString(text);
  const bool sorted = control && control->property(kSortedProperty).toBool();
  // Sorted controls compare without regard to case and put a new string
  // after the equal ones.
  auto position = [&](int count, auto itemText) {
    if (!sorted) return count;
    int i = 0;
    while (i < count && QString::compare(itemText(i), s, Qt::CaseInsensitive) <= 0) ++i;
    return i;
  };
  if (auto* cb = dynamic_cast<QComboBox*>(control)) {
    int at = position(cb->count(), [&](int i) { return cb->itemText(i); });
    // The platform's combo box selects nothing when a string is added; Qt
    // would select the first string of an empty box.
    const int before = cb->currentIndex();
    // Kept because inserting and resetting the index may change the edit field; text the user has
    // typed must survive the filling of the list.
    const QString edit = cb->currentText();
    cb->insertItem(at, s);
    if (before < 0) cb->setCurrentIndex(-1);
    if (cb->isEditable() && cb->currentText() != edit) cb->setEditText(edit);
    return at;
  }
  if (auto* lb = dynamic_cast<QListWidget*>(control)) {
    int at = position(lb->count(), [&](int i) { return lb->item(i)->text(); });
    lb->insertItem(at, s);
    return at;
  }
  if (auto* tabs = dynamic_cast<QTabBar*>(control)) return tabs->addTab(s);
  return -1;
}

void ResetControlContent(QWidget* control) {
  if (auto* cb = dynamic_cast<QComboBox*>(control)) {
    cb->clear();
    // Typed text is no entry of the list, so it is cleared separately.
    if (cb->isEditable()) cb->setEditText(QString());
  } else if (auto* lb = dynamic_cast<QListWidget*>(control)) {
    lb->clear();
  } else if (auto* t = dynamic_cast<QTreeWidget*>(control)) {
    // Removes the rows only; the column headers stay.
    t->clear();
  } else if (auto* tabs = dynamic_cast<QTabBar*>(control)) {
    while (tabs->count() > 0) tabs->removeTab(tabs->count() - 1);
  }
}

std::string ControlStringAt(const QWidget* control, int index) {
  // Other kinds of control count as -1, so every index is out of range for them. The check also
  // keeps item() from returning null below.
  if (index < 0 || index >= ControlStringCount(control)) return {};
  if (auto* cb = dynamic_cast<const QComboBox*>(control)) return cb->itemText(index).toStdString();
  if (auto* lb = dynamic_cast<const QListWidget*>(control)) return lb->item(index)->text().toStdString();
  return {};
}

// 0 means an empty control, -1 a control of a kind that holds no strings; InsertControlString
// refuses on the latter.
int ControlStringCount(const QWidget* control) {
  if (auto* cb = dynamic_cast<const QComboBox*>(control)) return cb->count();
  if (auto* lb = dynamic_cast<const QListWidget*>(control)) return lb->count();
  if (auto* tabs = dynamic_cast<const QTabBar*>(control)) return tabs->count();
  return -1;
}

int ControlSelection(const QWidget* control) {
  if (auto* cb = dynamic_cast<const QComboBox*>(control)) return cb->currentIndex();
  if (auto* tabs = dynamic_cast<const QTabBar*>(control)) return tabs->currentIndex();
  if (auto* lb = dynamic_cast<const QListWidget*>(control)) {
    // With several rows selected, the first one in the list that Qt returns is reported.
    const auto items = lb->selectedItems();
    return items.isEmpty() ? -1 : lb->row(items.front());
  }
  return -1;
}

void SelectControlEntry(QWidget* control, int index) {
  const int count = ControlStringCount(control);
  // An index past the end clears the selection instead of being ignored. For a row of tabs it
  // therefore changes nothing.
  if (index >= count) index = -1;
  if (auto* cb = dynamic_cast<QComboBox*>(control)) {
    // Setting index -1 empties the edit field, so its text is saved first.
    const QString edit = cb->currentText();
    cb->setCurrentIndex(index < 0 ? -1 : index);
    // An editable box without a selection keeps what it shows.
    if (index < 0 && cb->isEditable()) cb->setEditText(edit);
  } else if (auto* lb = dynamic_cast<QListWidget*>(control)) {
    lb->clearSelection();
    if (index >= 0)
      lb->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    else
      lb->setCurrentRow(-1, QItemSelectionModel::Clear);
  } else if (auto* tabs = dynamic_cast<QTabBar*>(control)) {
    // A row of tabs always shows one of them.
    if (index >= 0) tabs->setCurrentIndex(index);
  }
}

// A negative index appends, and one greater than the count is refused with -1. The position is
// taken as given, even in a control marked as sorted.
int InsertControlString(QWidget* control, int index, const std::string& text) {
  const int count = ControlStringCount(control);
  if (count < 0) return -1;
  if (index < 0) index = count;
  if (index > count) return -1;
  const int selected = ControlSelection(control);
  const QString s = QString::fromStdString(text);
  if (auto* cb = dynamic_cast<QComboBox*>(control)) {
    const QString edit = cb->currentText();
    cb->insertItem(index, s);
    if (cb->isEditable() && selected < 0) cb->setEditText(edit);
  } else if (auto* lb = dynamic_cast<QListWidget*>(control)) {
    lb->insertItem(index, s);
  } else if (auto* tabs = dynamic_cast<QTabBar*>(control)) {
    tabs->insertTab(index, s);
  }
  // The selection stays with its entry and not with its number: with entry 2 selected, inserting
  // at 1 or 2 moves it to 3, while inserting at 3 leaves it at 2.
  SelectControlEntry(control, selected < 0 ? -1 : (selected >= index ? selected + 1 : selected));
  return index;
}

bool DeleteControlString(QWidget* control, int index) {
  const int count = ControlStringCount(control);
  if (index < 0 || index >= count) return false;
  const int selected = ControlSelection(control);
  if (auto* cb = dynamic_cast<QComboBox*>(control)) {
    const QString edit = cb->currentText();
    cb->removeItem(index);
    // If the selected entry goes, its text goes from the edit field too; otherwise the field keeps
    // what it showed. This has to come before SelectControlEntry, which preserves the text it
    // finds.
    if (cb->isEditable()) cb->setEditText(selected == index ? QString() : edit);
  } else if (auto* lb = dynamic_cast<QListWidget*>(control)) {
    // takeItem removes the item from the list and hands over its ownership, so it must be deleted
    // here.
    delete lb->takeItem(index);
  } else if (auto* tabs = dynamic_cast<QTabBar*>(control)) {
    tabs->removeTab(index);
  }
  // With entry 3 selected, deleting 1 selects 2, deleting 5 keeps 3, and deleting 3 itself leaves
  // nothing selected. A row of tabs keeps the tab that Qt chose in the last case.
  SelectControlEntry(control, selected < 0 || selected == index ? -1 : (selected > index ? selected - 1 : selected));
  return true;
}

bool ReplaceControlString(QWidget* control, int index, const std::string& text) {
  const int count = ControlStringCount(control);
  if (index < 0 || index >= count) return false;
  const int selected = ControlSelection(control);
  const QString s = QString::fromStdString(text);
  if (auto* cb = dynamic_cast<QComboBox*>(control)) {
    const QString edit = cb->currentText();
    cb->setItemText(index, s);
    // When the selected entry itself is replaced, the edit field is left to follow the new text;
    // in all other cases it gets its old content back.
    if (cb->isEditable() && selected != index) cb->setEditText(edit);
  } else if (auto* lb = dynamic_cast<QListWidget*>(control)) {
    lb->item(index)->setText(s);
  } else if (auto* tabs = dynamic_cast<QTabBar*>(control)) {
    tabs->setTabText(index, s);
  }
  SelectControlEntry(control, selected);
  return true;
}
