#pragma once
// Makes the Qt widgets of a described dialog.  Each control is named after
// its id (objectName "1148"), so that code and tests find it by id; labels
// get the next control as their buddy, so that their mnemonic works.
//
// Placement is plain and uniform: each container (the dialog and every group
// box) is a form of rows in table order.  A label directly followed by a
// field of the same container shares its row (tall fields go below their
// label); consecutive push buttons share a row; OK (1), Cancel (2) and
// buttons flagged kButtonRow sit in the bottom row.
#include <QSize>
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "dialogs/DialogTemplate.h"

class QWidget;
class QHBoxLayout;

struct DialogControls {
  std::map<int, QWidget*> byId;
  std::map<int, ControlTemplate> templates;
  std::vector<std::vector<int>> radioGroups;  // the ids of each group in table order

  QWidget* Get(int id) const {
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
  }
  const ControlTemplate* TemplateOf(int id) const {
    auto it = templates.find(id);
    return it == templates.end() ? nullptr : &it->second;
  }
  // The radio group that holds the button, or null.
  const std::vector<int>* RadioGroupOf(int id) const;
};

// Builds the controls into `host`, which must not have a layout yet.
DialogControls BuildDialogControls(QWidget* host, const DialogTemplate& tmpl);

// The control with the id under `root` (a dialog, a property page or a sheet),
// or null.  For a described dialog or page its own control of that id.
QWidget* FindControl(const QWidget* root, int id);
template <class T>
T* FindControlAs(const QWidget* root, int id) {
  return dynamic_cast<T*>(FindControl(root, id));
}

// "&Name" -> "Name", "A&&B" -> "A&B": the text a user reads.
QString StripMnemonic(const QString& text);
// The object name of a control id.
inline QString ControlName(int id) { return QString::number(id); }

// Adds a string to a combo box or list box the way the platform does: at the
// end, or in sorted order when the control was described kSorted; a tab
// row gets a tab at its end.  Returns the index of the new entry, -1 when
// the control takes no strings.
int AddControlString(QWidget* control, const std::string& text);
// Empties a combo box, list box, tree, list view or tab row.
void ResetControlContent(QWidget* control);

// Makes an edit or multi-line edit read-only or editable; a read-only one
// shows on the window colour.
void SetEditReadOnly(QWidget* edit, bool readOnly);
// Selects the whole text of an edit, spin field or editable combo box.
void SelectWholeText(QWidget* control);
// Gives the focus to the first control in table order that takes it (enabled
// and not hidden) and selects its whole text, as a dialog opens.  Returns it,
// or null when no control takes the focus.
QWidget* FocusFirstControl(const DialogControls& controls, const DialogTemplate& tmpl);
// Places the controls of a widget that has not been shown yet, as showing it
// would: afterwards every control has its laid-out size.
void LayOutNow(QWidget* widget);
// The size the described controls ask for once built (a page not created yet).
QSize PreferredSizeOf(const DialogTemplate& tmpl);

// Entries of list boxes, combo boxes and tab rows by position (a tab row
// always has a tab selected once it has one).  Each keeps the
// selected entry selected (it moves with the entries around it); deleting
// the selected entry leaves none selected.
// Inserts at the index (-1 or the count: at the end, whether sorted or not);
// the index of the new entry, or -1 when the control takes no strings or the
// index lies outside.
int InsertControlString(QWidget* control, int index, const std::string& text);
// False when there is no such entry.
bool DeleteControlString(QWidget* control, int index);
bool ReplaceControlString(QWidget* control, int index, const std::string& text);
// The text of the entry at the index; empty when there is no such entry.
std::string ControlStringAt(const QWidget* control, int index);
// The number of entries; -1 when the control has none.
int ControlStringCount(const QWidget* control);
// The selected entry, -1 for none; selecting -1 clears the selection.
int ControlSelection(const QWidget* control);
void SelectControlEntry(QWidget* control, int index);
