#pragma once
// An operation of a class box with its ordered, owned parameters and its
// twin, the operation of the twin class (analysis/design) that belongs to it.
// The type field of the member holds the return type.
#include <string>
#include <vector>

#include "model/ClassMember.h"
#include "model/Parameter.h"

class Archive;
class CClass;

class COperation : public CClassMember {
 public:
  COperation();
  // Deletes the parameters; clears the twin's link when it points back.
  ~COperation() override;

  // In an analysis diagram name + "()"; in a design diagram the name, the
  // parameters (or "..." in their place) and the return type as far as the
  // detail level and the view's operation display mode ask for them.
  std::string GetText(int detail, const CDrawServices& view, int visibilityAsSymbol) const override;

  // Copies every field and the parameters, not the twin.
  void CopyFrom(const COperation& source);

  // Stores or loads the operation; twinClass is the twin of the owning class
  // (null when it has none).  The abstract flag is read only from files that
  // hold the later fields.
  void Serialize(Archive& ar, CClass* twinClass);

  std::string GetImplementation() const { return m_implementation; }
  void SetImplementation(const std::string& v) { m_implementation = v; }

  COperation* GetTwin() const { return m_twin; }
  // Links this operation and twin both ways; the previous partners of either
  // side lose their link.  Null unlinks.
  void SetTwin(COperation* twin);

  // The owned list itself, in signature order.  Whoever takes a parameter
  // out of it owns it.
  std::vector<CParameter*>& GetParameters() { return m_parameters; }
  const std::vector<CParameter*>& GetParameters() const { return m_parameters; }
  int GetParameterCount() const { return int(m_parameters.size()); }
  // Appends and takes ownership; false (and nothing kept) for null.
  bool AddParameter(CParameter* parameter);
  // Null when the index names no parameter.
  CParameter* GetParameter(int index) const;
  // Removes and deletes the parameter; nothing when the index names none.
  void RemoveParameter(int index);
  void RemoveAllParameters();

 private:
  std::string m_implementation;
  std::vector<CParameter*> m_parameters;
  COperation* m_twin = nullptr;
};
