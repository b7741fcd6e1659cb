/*
 * Keeps one operation of a class with its parameters, builds its display text and reads and writes
 * its record. The operation owns its parameters through plain pointers and deletes them itself.
 * The twin is a link to another operation, set through SetTwin and released in the destructor; in
 * the record it is a position in the twin class's operation list, so that list has to be loaded
 * before this record is read.
 */
#include "model/Operation.h"

#include "model/TwinLink.h"

#include "model/Class.h"
#include "model/DrawServices.h"
#include "platform/core/Archive.h"

COperation::COperation() : CClassMember(kMemberOperation) {
  m_type = "void";
  m_parameters.reserve(10);
}

COperation::~COperation() {
  RemoveAllParameters();
  ReleaseTwinLink(this, &COperation::m_twin);
}

void COperation::SetTwin(COperation* twin) { SetTwinLink(this, &COperation::m_twin, twin); }

std::string COperation::GetText(int detail, const CDrawServices& view, int) const {
  if (m_stereotypeLine) return StereotypeText();
  if (ShowsAnalysisModel(view)) return m_name + "()";
  const int mode = view.GetOperationDisplayMode();
  // Mode 0 leaves the choice to the detail argument: 1 adds the return type, 2 the parameters, 3
  // both. Modes 2, 3 and 4 decide by themselves: for Add with one int parameter n and type void,
  // mode 3 gives "Add(n : int)" and mode 2 "Add(...) : void".
  const bool withParameters = mode == 3 || mode == 4 || (mode == 0 && (detail == 2 || detail == 3));
  const bool withReturn = mode == 2 || mode == 4 || (mode == 0 && (detail == 1 || detail == 3));
  std::string text = m_name + "(";
  if (withParameters) {
    for (std::size_t i = 0; i < m_parameters.size(); ++i) {
      if (i) text += ",";
      text += m_parameters[i]->GetName() + " : " + m_parameters[i]->GetType();
    }
  } else if (!m_parameters.empty()) {
    text += "...";
  }
  text += ")";
  if (withReturn && !m_type.empty()) text += " : " + m_type;
  return text;
}

void COperation::CopyFrom(const COperation& source) {
  // Copying onto itself would append to the parameter list while the loop walks over it.
  if (&source == this) return;
  m_name = source.m_name;
  m_description = source.m_description;
  m_implementation = source.m_implementation;
  m_shown = source.m_shown;
  m_stereotypeLine = source.m_stereotypeLine;
  m_visibility = source.m_visibility;
  m_type = source.m_type;
  m_classScope = source.m_classScope;
  m_abstract = source.m_abstract;
  // New objects, since each operation deletes its own parameters.
  for (const CParameter* p : source.m_parameters)
    AddParameter(new CParameter(p->GetName(), p->GetType(), p->GetDefaultValue()));
}

bool COperation::AddParameter(CParameter* parameter) {
  if (!parameter) return false;
  m_parameters.push_back(parameter);
  return true;
}

CParameter* COperation::GetParameter(int index) const {
  if (index < 0 || index >= int(m_parameters.size())) return nullptr;
  return m_parameters[std::size_t(index)];
}

void COperation::RemoveParameter(int index) {
  if (index < 0 || index >= int(m_parameters.size())) return;
  delete m_parameters[std::size_t(index)];
  m_parameters.erase(m_parameters.begin() + index);
}

void COperation::RemoveAllParameters() {
  for (CParameter* p : m_parameters) delete p;
  m_parameters.clear();
}

void COperation::Serialize(Archive& ar, CClass* twinClass) {
  ar.Io(m_name);
  ar.Io(m_description);
  ar.Io(m_implementation);
  ar.Io(m_shown);
  ar.Io(m_stereotypeLine);
  // Older files lack this field, and m_abstract then keeps its value.
  if (ar.IsStoring() || ar.HasLaterFields()) ar.Io(m_abstract);
  ar.Io(m_visibility);
  ar.Io(m_type);
  ar.Io(m_classScope);
  if (ar.IsStoring()) {
    ar.WriteInt(int(m_parameters.size()));
    for (const CParameter* p : m_parameters) {
      ar.WriteString(p->GetName());
      ar.WriteString(p->GetDefaultValue());
      ar.WriteString(p->GetType());
    }
    // Without a twin class the index is 0, as files have always held it; a
    // reader never interprets it, since its class has no twin either.
    int index = 0;
    // -1 stands for no twin, which the reader skips.
    if (twinClass) index = m_twin ? ar.PositionIn(twinClass->GetOperations(), m_twin) : -1;
    ar.WriteInt(index);
  } else {
    RemoveAllParameters();
    const int count = ar.ReadCount(3);  // three strings of at least one byte each
    for (int i = 0; i < count; ++i) {
      auto* p = new CParameter;
      AddParameter(p);
      // Name, default value, type: the order they were written in, which differs from the
      // constructor's.
      p->SetName(ar.ReadString());
      p->SetInitialValue(ar.ReadString());
      p->SetType(ar.ReadString());
    }
    const int index = ar.ReadInt();
    if (index >= 0 && twinClass)
      if (COperation* twin = twinClass->GetOperation(index)) SetTwin(twin);
  }
}
