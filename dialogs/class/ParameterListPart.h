#pragma once
// The parameter list of an operation as the new-operation dialog and the
// operation page show it: a report view with the columns "Name", "Type" and
// "Init- Wert", the selected parameter, and the parameter dialog that adds
// and edits parameters.
#include <string>

class CDlgForm;
class COperation;
class CTypeList;

extern const char* const kAskRemoveParameter;  // %s: the parameter's name

class CParameterListPart {
 public:
  // The list view and the remove button of the form.
  CParameterListPart(CDlgForm& form, int listId, int removeId) : m_form(form), m_listId(listId), m_removeId(removeId) {}

  // The columns: the first two a third of the width each, the last the rest.
  void SetUpColumns();
  // One row per parameter of the operation (none without one); the
  // selected parameter's row stays selected.
  void Fill(const COperation* op);
  // The row the user selected becomes the selected parameter; "Entfernen"
  // follows.
  void OnSelectionChanged();
  // No parameter selected; "Entfernen" disabled.
  void ClearSelection();
  int Selected() const { return m_selected; }

  // The parameter dialog for the parameter at the index, or for a new one
  // with -1; the rows are filled again whatever it ends with.
  void Edit(COperation& op, int index, const CTypeList* types);
  // Asks "Parameter '...' wirklich löschen ?"; Yes deletes the selected
  // parameter.  The rows are filled again and nothing stays selected.
  void RemoveSelected(COperation& op);

 private:
  CDlgForm& m_form;
  int m_listId;
  int m_removeId;
  int m_selected = -1;
};
