#pragma once
// What the type-list editors share: the type boxes filled from the list, the
// entries of a list box, and the list of entry strings that two fields edit
// in place (the values of an enumeration, the parameters of an operation).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/DialogKit.h"

class CTypeList;

// Empties the combo box and fills it with the list's types (only the
// elementary classes with `elementaryOnly`); selects the first entry.
void FillTypeCombo(CDlgForm& form, int id, const CTypeList* types, bool elementaryOnly);

// The entries of a list box in order.
std::vector<std::string> ListEntries(const CDlgForm& form, int id);
// Refuses the exchange when an entry has a character without a
// Windows-1252 form; the list box gets the focus.
void CheckStorableEntries(CDataExchange& dx, int id, const std::vector<std::string>& entries);

// The messages of a name that the generated files could not use.
extern const char* const kMsgEnterName;
extern const char* const kMsgNotAnIdentifier;  // %1: the name
// Refuses the exchange when the name of the control is empty or is no C++
// identifier (IsCppIdentifier; an operation name by IsCppOperationName).
void CheckName(CDataExchange& dx, int id, const std::string& name, bool operation = false);

// Gives a control the keyboard focus.
void FocusItem(CDlgForm& form, int id);

// A list box of entry strings and two fields that show the parts of the
// selected entry (the values of an enumeration, the attribute values of an
// object).  Selecting an entry splits it into the fields and moves
// the focus to `focusId`; editing a field rewrites the selected entry from
// both fields.  The list box itself is the working list.
class CEntryListEditor {
 public:
  using Split = std::function<std::pair<std::string, std::string>(const std::string&)>;
  using Join = std::function<std::string(const std::string&, const std::string&)>;
  struct Ids {
    int list;
    int first;
    int second;
    int focus;
  };

  // Hooks the notifications of the three controls into the form.
  CEntryListEditor(CDlgForm& form, Ids ids, Split split, Join join);

  // Fills the list; with `select` >= 0 that entry is selected and shown.
  void Fill(const std::vector<std::string>& entries, int select);
  // A new entry of one blank, selected, with empty fields.
  void Add();
  // Appends the entry, selects it and shows it in the fields.
  void Append(const std::string& entry);
  // Removes the selected entry; entry 0 is then selected and shown, or the
  // fields are emptied when none is left.
  void Remove();
  // The entries in order, without blank ones.
  std::vector<std::string> Entries() const;
  // Refuses the exchange at the first entry (blank ones aside) whose name,
  // the part that `nameField` shows, is no C++ identifier: the entry is
  // selected and shown, and the field has the focus.
  void CheckNames(CDataExchange& dx, int nameField);

 private:
  void OnSelection();
  void OnFieldChanged();
  // The parts of the entry in the fields; empty fields for -1.
  void Show(int index);

  CDlgForm& m_form;
  Ids m_ids;
  Split m_split;
  Join m_join;
};
