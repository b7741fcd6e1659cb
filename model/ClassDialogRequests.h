#pragma once
// The requests with which the class view (and other Qt-free code) opens the
// dialogs that create and edit class boxes and their members.  Each carries
// the objects the dialog works on directly and receives what happened.
#include <string>

#include "platform/core/Geometry.h"
#include "platform/core/Ui.h"

class CClass;
class CConnection;
class CDiagramClasses;
class COperation;
class CTypeList;

// "Neue Klasse": creates classes in the diagram, at the position or, without
// one, at a free place of the area (both in logical units).
struct NewClassRequest : DialogRequest {
  static constexpr int kTemplateId = 154;
  NewClassRequest(CDiagramClasses& d, Point p) : DialogRequest(kTemplateId), diagram(&d), positionGiven(true), position(p) {}
  NewClassRequest(CDiagramClasses& d, const Rect& a) : DialogRequest(kTemplateId), diagram(&d), area(a) {}
  CDiagramClasses* diagram;
  bool positionGiven = false;
  Point position;
  Rect area;
  int created = 0;  // out: 1 when at least one class was created
};

// "Neues Attribut" and "Neue Operation": create members of the class.  The
// type list fills the type choice (none: an empty choice).
struct NewMemberRequest : DialogRequest {
  NewMemberRequest(int templateId, CDiagramClasses& d, CClass& c, const CTypeList* t)
      : DialogRequest(templateId), diagram(&d), klass(&c), types(t) {}
  CDiagramClasses* diagram;
  CClass* klass;
  const CTypeList* types;
  bool allowApply = true;  // false hides the repeated creation ("Anwenden" disabled)
  int created = 0;         // out: 1 when at least one member was created
  std::string lastName;    // out: the name of the member created last, as stored
};

struct NewAttributeRequest : NewMemberRequest {
  static constexpr int kTemplateId = 127;
  NewAttributeRequest(CDiagramClasses& d, CClass& c, const CTypeList* t = nullptr)
      : NewMemberRequest(kTemplateId, d, c, t) {}
};

struct NewOperationRequest : NewMemberRequest {
  static constexpr int kTemplateId = 178;
  NewOperationRequest(CDiagramClasses& d, CClass& c, const CTypeList* t = nullptr)
      : NewMemberRequest(kTemplateId, d, c, t) {}
};

// The class sheet on one class of the diagram.
struct EditClassSheetRequest : DialogRequest {
  static constexpr int kTemplateId = 129;  // the template of its main page
  EditClassSheetRequest(CDiagramClasses& d, CClass& c) : DialogRequest(kTemplateId), diagram(&d), klass(&c) {}
  EditClassSheetRequest(CDiagramClasses* d, CClass* c) : DialogRequest(kTemplateId), diagram(d), klass(c) {}
  CDiagramClasses* diagram;
  CClass* klass;
  const CTypeList* types = nullptr;  // offered by the attribute and operation pages
  std::string caption = "Klasse editieren ...";
  int changed = 0;  // out: 1 when the class was changed; the caller marks the project modified
};

// "Edit - Assoziation" for associations and compositions.  applied is set
// when OK or "Anwenden" wrote the dialog back (even if it ends with Cancel).
struct EditAssociationRequest : DialogRequest {
  static constexpr int kTemplateId = 131;
  EditAssociationRequest(CDiagramClasses* d, CConnection* c) : DialogRequest(kTemplateId), diagram(d), connection(c) {}
  CDiagramClasses* diagram;
  CConnection* connection;
  bool applied = false;
};

// "Editieren - Vererbung": OK writes back.
struct EditInheritanceRequest : DialogRequest {
  static constexpr int kTemplateId = 132;
  EditInheritanceRequest(CDiagramClasses* d, CConnection* c) : DialogRequest(kTemplateId), diagram(d), connection(c) {}
  CDiagramClasses* diagram;
  CConnection* connection;
};

// The parameter dialog: edits the parameter at `index` of the operation, or
// adds a new one to it when the index is -1.
struct EditParameterRequest : DialogRequest {
  static constexpr int kTemplateId = 142;
  EditParameterRequest(COperation& o, int i, const CTypeList* t = nullptr)
      : DialogRequest(kTemplateId), operation(&o), index(i), types(t) {}
  COperation* operation;
  int index;
  const CTypeList* types;
};
