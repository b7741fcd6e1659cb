/*
 * Hands out unique names for imported classes: the set starts with the names in the diagram, and
 * each name given out joins it.
 */
#include "model/ImportNames.h"

#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "platform/core/Ui.h"

namespace {
const char kRenamedWarning[] =
    "Eine oder mehrere Klassen wurden in\n"
    "\"<Klassenname>_Import\"\n"
    "umbenannt, um die Eindeutigkeit des\n"
    "Namens zu gewährleisten.";
}  // namespace

CImportNames::CImportNames(const CDiagramClasses& diagram) {
  for (const CClass* c : diagram.GetClasses())
    if (c) m_taken.insert(c->GetName());
}

std::string CImportNames::Take(const std::string& name) {
  if (m_taken.insert(name).second) return name;
  m_renamed = true;
  const std::string base = name + "_Import";
  if (m_taken.insert(base).second) return base;
  // The reference points into the map, so the number reached is kept for the next clash. With "A",
  // "A_Import" and "A_Import2" taken, the loop returns "A_Import3".
  int& n = m_nextNumber.try_emplace(base, 2).first->second;
  for (;; ++n) {
    std::string candidate = base + std::to_string(n);
    if (m_taken.insert(candidate).second) return candidate;
  }
}

void ShowImportRenamedWarning() {
  ShowTitledMessage("Warnung", kRenamedWarning, MsgButtons::Ok, MsgIcon::Exclamation);
}
