#pragma once
// What the class view hands to the dialogs that edit its elements.  The
// dialogs are registered per template number (DialogRegistry); each edits
// the element in place and reports whether it changed something.
#include <string>

#include "platform/core/Ui.h"

class CClass;
class CConnection;
class CDiagramClasses;

// The class sheet (its main page is template 129).  The sheet marks the
// project modified itself when it closes after a change; changed tells the
// view to lay the class out again.
class EditClassSheetRequest : public DialogRequest {
 public:
  static constexpr int kTemplateId = 129;
  EditClassSheetRequest(CDiagramClasses* d, CClass* c) : DialogRequest(kTemplateId), diagram(d), cls(c) {}
  CDiagramClasses* diagram;
  CClass* cls;
  std::string caption = "Klasse editieren ...";
  bool changed = false;
};

// "Edit - Assoziation" for associations and compositions.  applied is set
// when OK or "Anwenden" wrote the dialog back (even if it ends with Cancel).
class EditAssociationRequest : public DialogRequest {
 public:
  static constexpr int kTemplateId = 131;
  EditAssociationRequest(CDiagramClasses* d, CConnection* c) : DialogRequest(kTemplateId), diagram(d), connection(c) {}
  CDiagramClasses* diagram;
  CConnection* connection;
  bool applied = false;
};

// "Editieren - Vererbung": OK writes back.
class EditInheritanceRequest : public DialogRequest {
 public:
  static constexpr int kTemplateId = 132;
  EditInheritanceRequest(CDiagramClasses* d, CConnection* c) : DialogRequest(kTemplateId), diagram(d), connection(c) {}
  CDiagramClasses* diagram;
  CConnection* connection;
};
