#pragma once
// An attribute of a class box with its properties and its twin, the
// attribute of the twin class (analysis/design) that belongs to it.
#include <string>

#include "model/ClassMember.h"

class Archive;
class CClass;

class CAttribut : public CClassMember {
 public:
  CAttribut() : CClassMember(kMemberAttribute) {}
  // Clears the twin's link when it points back at this attribute.
  ~CAttribut() override;

  // "/" for a derived attribute, the name, and in a design diagram the type
  // and the start value as far as the detail level and the view's
  // attribute display mode ask for them.
  std::string GetText(int detail, const CDrawServices& view, int visibilityAsSymbol) const override;

  // Every field except the member kind, the abstract flag and the twin.
  void CopyFrom(const CAttribut& source);

  // Stores or loads the attribute; twinClass is the twin of the owning class
  // (null when it has none).  A loaded twin index is resolved in the twin
  // class's attribute list and links both attributes.
  void Serialize(Archive& ar, CClass* twinClass);

  std::string GetRestriction() const { return m_restriction; }
  void SetRestriction(const std::string& v) { m_restriction = v; }
  std::string GetInitialValue() const { return m_initialValue; }
  void SetInitialValue(const std::string& v) { m_initialValue = v; }
  std::string GetAlias() const { return m_alias; }
  void SetAlias(const std::string& v) { m_alias = v; }
  std::string GetUnit() const { return m_unit; }
  void SetUnit(const std::string& v) { m_unit = v; }
  int IsDerived() const { return m_derived; }
  void SetDerived(int v) { m_derived = v; }
  int IsKey() const { return m_key; }
  void SetKey(int v) { m_key = v; }
  int IsMandatory() const { return m_mandatory; }
  void SetMandatory(int v) { m_mandatory = v; }
  int IsReadOnly() const { return m_readOnly; }
  void SetReadOnly(int v) { m_readOnly = v; }
  int IsPersistent() const { return m_persistent; }
  void SetPersistent(int v) { m_persistent = v; }

  CAttribut* GetTwin() const { return m_twin; }
  // Links this attribute and twin both ways; the previous partners of
  // either side lose their link.  Null unlinks.
  void SetTwin(CAttribut* twin);

 private:
  std::string m_restriction;
  std::string m_initialValue;
  std::string m_alias;
  std::string m_unit;
  int m_derived = 0;
  int m_key = 0;
  int m_mandatory = 0;
  int m_readOnly = 0;
  int m_persistent = 0;
  CAttribut* m_twin = nullptr;
};
