#pragma once
// What the display-options and design-transfer dialogs need of the class
// view.  The class view implements both; the header is plain C++, so view
// logic without Qt can implement it.
//
// The getters have the signatures of CDrawServices, so a view that derives
// from both overrides each of them once.
#include <functional>

class CClass;

class CClassViewModes {
 public:
  virtual ~CClassViewModes() = default;
  // ClassCompartmentMode: 0 per class, 1 none, 2 attributes, 3 operations, 4 both.
  virtual int GetClassCompartmentMode() const = 0;
  virtual void SetClassCompartmentMode(int mode) = 0;
  // Diagram-wide switch: stereotypes are shown.
  virtual bool GetShowStereotypes() const = 0;
  virtual void SetShowStereotypes(bool show) = 0;
  // AttributeDisplayMode: 0 per class, 1 names, 2 with types, 3 with types and start values.
  virtual int GetAttributeDisplayMode() const = 0;
  virtual void SetAttributeDisplayMode(int mode) = 0;
  // OperationDisplayMode: 0 per class, 1 names, 2 with return types,
  // 3 with parameters, 4 with parameters and return types.
  virtual int GetOperationDisplayMode() const = 0;
  virtual void SetOperationDisplayMode(int mode) = 0;
};

class CClassTransferHost {
 public:
  // Called with each class just before it is transferred.
  using Progress = std::function<void(const CClass&)>;
  virtual ~CClassTransferHost() = default;
  // Transfers the view's selected class, or without one every class of the
  // diagram in list order, creating the general design class diagram when
  // the design model has none.  Calls `beforeEachClass` (when set) once per
  // class, so that the caller can show progress on the one thread.
  virtual void TransferClasses(const Progress& beforeEachClass) = 0;
};
