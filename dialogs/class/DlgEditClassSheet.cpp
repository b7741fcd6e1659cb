/*
 * Assembles the class sheet from its fixed main page and the pages made by registered factories,
 * and passes the diagram, class and types on to them. Registration must come before a sheet is
 * built, since the constructor reads the factories once.
 */
#include "dialogs/class/DlgEditClassSheet.h"

#include <map>

#include "dialogs/class/ClassDialogSupport.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"

namespace {
// Created on first use, so units can register pages during static initialisation in any order.
std::map<int, ClassSheetPageFactory>& PageFactories() {
  static std::map<int, ClassSheetPageFactory> factories;
  return factories;
}
}  // namespace

void RegisterClassSheetPage(int position, ClassSheetPageFactory factory) {
  PageFactories()[position] = std::move(factory);
}

void UnregisterClassSheetPage(int position) { PageFactories().erase(position); }

CDlgEditClassSheet::CDlgEditClassSheet(const std::string& caption, QWidget* parent, int startPage)
    : CDlgPropertySheet(caption, parent, startPage) {
  AddPage(m_main);
  for (const auto& [position, factory] : PageFactories()) {
    if (!factory) continue;
    if (auto page = factory()) {
      AddPage(*page);
      m_further.push_back(std::move(page));
    }
  }
}

// A vector does not promise the order in which it destroys its elements, so the pages are popped
// explicitly.
CDlgEditClassSheet::~CDlgEditClassSheet() {
  while (!m_further.empty()) m_further.pop_back();
}

void CDlgEditClassSheet::SetDiagram(CDiagramClasses& diagram) {
  m_diagram = &diagram;
  m_main.SetDiagram(&diagram);
  for (auto& p : m_further) p->SetDiagram(&diagram);
}

void CDlgEditClassSheet::SetClass(CClass& c) {
  SetCaption("Klasse " + c.GetName() + " editieren...");
  m_class = &c;
  m_nameApplied = c.GetName();
  m_main.SetClass(&c);
  for (auto& p : m_further) p->SetClass(&c);
}

void CDlgEditClassSheet::SetTypeList(const CTypeList* types) {
  for (auto& p : m_further) p->SetTypeList(types);
}

// After a change from "Kunde" to "Konto", the constructors are renamed in the class and in each
// further page's copy. Remembering the new name makes the next apply compare against "Konto".
void CDlgEditClassSheet::OnPagesApplied() {
  if (!m_class || !m_diagram) return;
  const std::string name = m_class->GetName();
  if (name == m_nameApplied) return;
  // Constructors are named like their class in the design model only.
  if (!m_diagram->IsAnalysis()) {
    m_class->RenameConstructors(m_nameApplied, name);
    for (auto& p : m_further) p->OnClassRenamed(m_nameApplied, name);
    UpdateProjectViews(m_class);
  }
  m_nameApplied = name;
}

int CDlgEditClassSheet::WasChanged() const {
  int changed = m_main.WasChanged();
  for (const auto& p : m_further) changed |= p->WasChanged();
  return changed ? 1 : 0;
}
