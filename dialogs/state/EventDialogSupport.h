#pragma once
// What the transition dialog and the pages of the event sheet share: the
// class whose operations they offer as actions and activities, whether the
// event may have arguments, and the argument list with its input field.
#include <string>
#include <vector>

class CClass;
class CDataExchange;
class CDlgForm;
class CElementEvent;

// The class the event's state diagram belongs to: the first class of the
// diagram's parent class diagram whose name is exactly the diagram's owner
// class name.  Null without an owner, a parent or a name, or when no class
// has that name.
const CClass* FindOwnerClass(const CElementEvent& event);
// The names of the class's operations in list order, without stereotype
// lines and constructors (operations named like the class); none without a
// class.
std::vector<std::string> OfferedOperations(const CClass* owner);
// Arguments exist in design diagrams only: the event needs an owner that is
// not an analysis diagram.
bool ArgumentsAllowed(const CElementEvent& event);

// Makes the event a named trigger with exactly these fields (the transition
// dialog and the "Auslöser" page write this form).
void WriteTrigger(CElementEvent& event, const std::string& name, const std::string& action,
                  const std::string& condition, std::vector<std::string> arguments);

// A list box of arguments, one per entry, edited through an input field:
// "&Hinzufügen" appends an empty entry to type into, typing replaces the
// selected entry, "&Entfernen" deletes it.
class CArgumentListPart {
 public:
  CArgumentListPart(CDlgForm& form, int listId, int inputId, int addId, int removeId);

  // Fills the list (the first entry selected and shown in the input field)
  // and, when `enabled` is false, disables the four controls.  Call it from
  // OnInitDialog.
  void Fill(const std::vector<std::string>& arguments, bool enabled);
  // The entries in list order.
  std::vector<std::string> Entries() const;
  // While validating, refuses an entry that a project file cannot hold (a
  // character without a Windows-1252 form): the input field checks only the
  // entry being typed, the others were typed before.
  void CheckEntries(CDataExchange& dx) const;

 private:
  void OnAdd();
  void OnInputChanged();
  void OnSelectionChanged();
  void OnRemove();
  void Show(int index);

  CDlgForm& m_form;
  int m_list, m_input, m_add, m_remove;
  bool m_enabled = true;
};
