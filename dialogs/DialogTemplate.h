#pragma once
// The description of a dialog as its resource holds it: template number,
// caption and the table of controls.  Placement is left to the builder; a
// control only says what it is, what it reads and where it belongs.
#include <string>
#include <utility>
#include <vector>

enum class ControlKind {
  Label,          // static text; its "&" mnemonic moves the focus to the next control
  Edit,           // one-line edit field
  MultiLineEdit,  // multi-line edit; shows line feeds, exchanges CR LF
  CheckBox,
  RadioButton,    // consecutive radio buttons form one group (see kNewGroup)
  PushButton,
  DropDownList,   // combo box without an edit field
  ComboBox,       // editable drop-down combo box
  SimpleComboBox, // editable combo box whose list is always shown below its edit field
  ListBox,
  GroupBox,       // frames the controls whose group is its id
  Spin,           // integer spin field; its arrows keep to the exchange's bounds, typing does not
  Tree,
  ListView,       // report view with column headers
  Tab,            // a row of tabs (with icons) that the dialog fills and follows; no pages of its own
  Placeholder,    // an empty area that the dialog fills itself (animation)
  Picture,        // a framed picture
  UpDown,         // a pair of arrows that report steps of -1 (up) and +1 (down), see CDlgForm::OnStep
  Preview,        // an area the dialog draws through the drawing interface, see CPreviewArea
};

// Control flags.
enum : unsigned {
  kReadOnly = 1u << 0,     // edits: shown but not edited, on the window colour; never validated
  kSorted = 1u << 1,       // combo and list boxes insert strings in sorted order
  kMultiSelect = 1u << 2,  // list boxes: extended multiple selection
  kPushLike = 1u << 3,     // check boxes drawn as push buttons (they stay pressed while set)
  kNewGroup = 1u << 4,     // radio buttons: starts a new group even right after another radio
  kButtonRow = 1u << 5,    // push buttons: placed in the bottom row beside OK and Cancel
  kDisabled = 1u << 6,     // created disabled
  kNewColumn = 1u << 7,    // starts a new column of its container (large dialogs)
};

// Id of a static control that nobody addresses.
constexpr int kIdStatic = -1;

struct ControlTemplate {
  ControlTemplate() = default;
  // Written as a table row: {1148, ControlKind::Edit}, {1076, ControlKind::CheckBox, "Abstrakt", 1093}.
  ControlTemplate(int id, ControlKind kind, std::string text = {}, int group = 0, unsigned flags = 0, int width = 0,
              int height = 0)
      : id(id), kind(kind), text(std::move(text)), group(group), flags(flags), width(width), height(height) {}

  int id = kIdStatic;
  ControlKind kind = ControlKind::Label;
  std::string text;  // with its "&" mnemonic ("&&" is one ampersand)
  int group = 0;     // id of the group box that frames it, 0 for the dialog itself
  unsigned flags = 0;
  int width = 0;     // minimum size in pixels, 0 for the natural size
  int height = 0;
};

struct DialogTemplate {
  int templateId = 0;
  std::string caption;  // window title; a property page's tab caption
  std::vector<ControlTemplate> controls;

  const ControlTemplate* Find(int id) const {
    for (const auto& c : controls)
      if (c.id == id && id != kIdStatic) return &c;
    return nullptr;
  }
};
