#include "model/Attribut.h"

#include "model/TwinLink.h"

#include <algorithm>

#include "model/Class.h"
#include "model/DrawServices.h"
#include "platform/core/Archive.h"

CAttribut::~CAttribut() {
  ReleaseTwinLink(this, &CAttribut::m_twin);
}

void CAttribut::SetTwin(CAttribut* twin) { SetTwinLink(this, &CAttribut::m_twin, twin); }

std::string CAttribut::GetText(int detail, const CDrawServices& view, int) const {
  if (m_stereotypeLine) return StereotypeText();
  std::string text = m_derived ? "/" + m_name : m_name;
  if (ShowsAnalysisModel(view)) return text;
  const int mode = view.GetAttributeDisplayMode();
  const bool withType = ((detail == 1 || detail == 2) && mode == 0) || mode == 2 || mode == 3;
  const bool withValue = (detail == 2 && mode == 0) || mode == 3;
  if (withType && !m_type.empty()) text += " : " + m_type;
  if (withValue && !m_initialValue.empty()) text += " = " + m_initialValue;
  return text;
}

void CAttribut::CopyFrom(const CAttribut& source) {
  if (&source == this) return;
  m_visibility = source.m_visibility;
  m_classScope = source.m_classScope;
  m_stereotypeLine = source.m_stereotypeLine;
  m_shown = source.m_shown;
  m_name = source.m_name;
  m_description = source.m_description;
  m_type = source.m_type;
  m_restriction = source.m_restriction;
  m_initialValue = source.m_initialValue;
  m_alias = source.m_alias;
  m_unit = source.m_unit;
  m_derived = source.m_derived;
  m_key = source.m_key;
  m_mandatory = source.m_mandatory;
  m_readOnly = source.m_readOnly;
  m_persistent = source.m_persistent;
}

void CAttribut::Serialize(Archive& ar, CClass* twinClass) {
  // The derived flag is not part of the record: files of every version lack
  // it, so a loaded attribute is never derived.
  ar.Io(m_name);
  ar.Io(m_description);
  ar.Io(m_restriction);
  ar.Io(m_shown);
  ar.Io(m_stereotypeLine);
  ar.Io(m_visibility);
  ar.Io(m_initialValue);
  ar.Io(m_type);
  ar.Io(m_classScope);
  ar.Io(m_alias);
  ar.Io(m_unit);
  ar.Io(m_persistent);
  ar.Io(m_key);
  ar.Io(m_mandatory);
  ar.Io(m_readOnly);
  if (ar.IsStoring()) {
    int index = -1;
    if (twinClass && m_twin) index = ar.PositionIn(twinClass->GetAttributes(), m_twin);
    ar.WriteInt(index);
  } else {
    m_derived = 0;
    m_abstract = 0;
    const int index = ar.ReadInt();
    if (index >= 0 && twinClass)
      if (CAttribut* twin = twinClass->GetAttribute(index)) SetTwin(twin);
  }
}
