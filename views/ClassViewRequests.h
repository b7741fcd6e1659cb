#pragma once
// The requests with which the class view opens the search, display-options
// and design-transfer dialogs.  Plain C++: the view fills them in, the
// dialog side (RegisterClassViewDialogs) runs the dialog on them.
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Ui.h"

class CClass;
class CDiagramClasses;

// "Klasseninformation drucken": which classes of the diagram the
// class-information printout covers.
struct PrintClassInfoRequest : DialogRequest {
  static constexpr int kTemplateId = 163;
  PrintClassInfoRequest(const CDiagramClasses* diagram, std::vector<int> selection)
      : DialogRequest(kTemplateId), diagram(diagram), selection(std::move(selection)) {}
  const CDiagramClasses* diagram;  // not owned
  // In: the view's current choice.  Out after OK: the positions of the
  // chosen classes in the class list, in the dialog's order, and their number.
  std::vector<int> selection;
  int count = 0;
};

// "Suche": picks one class of the list by its name.
struct SearchClassRequest : DialogRequest {
  static constexpr int kTemplateId = 134;
  explicit SearchClassRequest(const std::vector<CClass*>* classes = nullptr)
      : DialogRequest(kTemplateId), classes(classes) {}
  const std::vector<CClass*>* classes;  // not owned
  CClass* chosen = nullptr;             // out: after OK, the class chosen (may be null)
};

// "Anzeigeoptionen": the view's diagram-wide modes travel in and out by
// value; with a class, the dialog edits that class's own codes.
struct DisplayOptionsRequest : DialogRequest {
  static constexpr int kTemplateId = 145;
  DisplayOptionsRequest(int analysis, CClass* klass) : DialogRequest(kTemplateId), analysis(analysis), klass(klass) {}
  int analysis;  // 1 for a diagram of the analysis model
  CClass* klass;  // null: the diagram-wide modes
  // In and out: ClassCompartmentMode, the stereotype switch,
  // AttributeDisplayMode and OperationDisplayMode of the view.
  int compartmentMode = 0;
  bool showStereotypes = false;
  int attributeMode = 0;
  int operationMode = 0;
  // Out: the class's stored codes changed, so the caller marks the project
  // modified (the view's modes are no project data).
  bool storedDataChanged = false;
};

// "Entwurfs- Transferierung": on OK the dialog calls `transfer`, which
// transfers the class (or, without one, the whole diagram) and calls the
// progress function once per class before transferring it.
struct DesignTransferRequest : DialogRequest {
  static constexpr int kTemplateId = 174;
  using Progress = std::function<void(const CClass&)>;
  DesignTransferRequest(CClass* klass, std::function<void(const Progress&)> transfer)
      : DialogRequest(kTemplateId), klass(klass), transfer(std::move(transfer)) {}
  CClass* klass;  // the view's selected class, or null for the whole diagram
  std::function<void(const Progress&)> transfer;
};
