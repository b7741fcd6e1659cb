#pragma once
// The exchange between a dialog's members and its controls, in both
// directions, with the validation messages of the platform.  Once a value has
// been refused the remaining calls of the same exchange do nothing.
//
// Reading comes in two forms.  Validating (OK, Apply, "Anwenden") checks
// every value and refuses the first bad one with its message.  Reading while
// the user works (a click or a keystroke that the dialog reacts to) takes the
// controls as they stand: nothing is refused, nothing is shown, and a value
// that cannot be read (no number in an integer field) leaves its member as it
// was.
#include <string>
#include <vector>

class CDlgForm;
class QWidget;

// The messages of the exchange (patterns for FormatMessage).
extern const char* const kMsgEnterInteger;       // no number at all
extern const char* const kMsgEnterIntegerRange;  // %1, %2: the bounds
extern const char* const kMsgMaxChars;           // %1: the maximum length
extern const char* const kMsgNotStorable;        // %1: the refused character

class CDataExchange {
 public:
  CDataExchange(CDlgForm& form, bool saveAndValidate)
      : m_form(form), m_save(saveAndValidate), m_validate(saveAndValidate) {}
  // Reads the controls without validating them.
  static CDataExchange Reading(CDlgForm& form) { return CDataExchange(form, true, false); }
  bool IsSaving() const { return m_save; }
  // True while saving with validation; a dialog's own checks run only then.
  bool IsValidating() const { return m_validate; }
  bool Failed() const { return m_failed; }

  // Text of an edit, multi-line edit (CR LF in the member, line feeds on the
  // screen), combo box (the edit text; a drop-down list its selected entry),
  // list box (the selected entry) or label.  Editable texts are refused when a
  // character has no Windows-1252 form, or when maxChars >= 0 and the text
  // is longer.
  void Text(int id, std::string& value, int maxChars = -1);
  // An integer in an edit or spin field; with bounds, the value must lie
  // within them (a spin field's arrows keep to them, its typing does not, and
  // a stored value outside them is shown as stored).
  void Int(int id, int& value);
  void Int(int id, int& value, int min, int max);
  // Check box: 0 or 1.
  void Check(int id, int& value);
  // Radio group of the button `firstId`: the index of the chosen button, -1
  // for none.
  void Radio(int firstId, int& index);
  // Combo or list box: the index of the selected entry, -1 for none.
  void Index(int id, int& index);
  // List box with multiple selection: the selected indices, ascending.
  void Selection(int id, std::vector<int>& indices);

  // Refuses the exchange from a dialog's own check: shows the message and
  // gives the control the focus (only while validating).
  void Fail(int id, const std::string& message);

 private:
  CDataExchange(CDlgForm& form, bool save, bool validate) : m_form(form), m_save(save), m_validate(validate) {}
  QWidget* Control(int id) const;

  CDlgForm& m_form;
  bool m_save;
  bool m_validate;
  bool m_failed = false;
};

// Multi-line texts: the model keeps CR LF, the widget line feeds.
std::string ToWidgetLineEnds(const std::string& modelText);
std::string ToModelLineEnds(const std::string& widgetText);
