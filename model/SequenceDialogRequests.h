#pragma once
// What the role dialog (template 152, "Objekt") and the activation dialog
// (template 208, "Aktivierung") of sequence diagrams edit.  The requests
// carry the current values and the names the dialogs offer; the role and
// the activation read the values back on OK.
#include <string>

#include "platform/core/Ui.h"

class CActivation;
class CClass;
class CDiagramClasses;
class CRole;

// The role dialog: object and class name, the classes of the class diagram
// that the sequence diagram belongs to (null without one: free names).
struct EditRoleRequest : DialogRequest {
  static constexpr int kTemplateId = 152;
  explicit EditRoleRequest(const CRole& role);
  std::string objectName;
  std::string className;
  const CDiagramClasses* classes = nullptr;
};

// The activation dialog: the message the activation sends, its condition
// text and whether that is a condition (form 0, "B&edingung") or an
// iteration (form 1, "W&iederholung").  An activation that sends no
// message opens with empty fields and form 0.  The receiving class, whose
// operations the dialog offers, is the class of the parent class diagram
// named like the receiver's role; null when there is none.
struct EditActivationRequest : DialogRequest {
  static constexpr int kTemplateId = 208;
  explicit EditActivationRequest(const CActivation& activation);
  int form = 0;
  std::string message;
  std::string condition;
  const CClass* receivingClass = nullptr;
};
