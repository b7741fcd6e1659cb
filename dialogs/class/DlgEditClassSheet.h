#pragma once
// The class sheet: the main page "Klasse" followed by the pages that other
// units register (attributes, operations).  It tells its caller whether any
// page changed the class; the caller marks the project modified.  Once every
// page has applied, the constructors of a renamed design class take its new
// name, so that no page's copy can bring back the old one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/class/DlgEditClassMain.h"

using ClassSheetPageFactory = std::function<std::unique_ptr<CDlgEditClassPage>()>;

// Every class sheet built afterwards holds a page made by the factory, after
// the main page and ordered by position (the attribute page takes 1, the
// operation page 2).  A second registration for a position replaces the first.
void RegisterClassSheetPage(int position, ClassSheetPageFactory factory);
void UnregisterClassSheetPage(int position);

class CDlgEditClassSheet : public CDlgPropertySheet {
 public:
  CDlgEditClassSheet(const std::string& caption, QWidget* parent = nullptr, int startPage = 0);
  // The further pages go first, the last one first, then the main page.
  ~CDlgEditClassSheet() override;

  void SetDiagram(CDiagramClasses& diagram);
  // Also sets the caption "Klasse <name> editieren...".
  void SetClass(CClass& c);
  // The types the member pages offer.
  void SetTypeList(const CTypeList* types);

  // 1 when any page changed the class (after OK, or Apply before Cancel).
  int WasChanged() const;

  CDlgEditClassMain& MainPage() { return m_main; }

 protected:
  void OnPagesApplied() override;

 private:
  CDlgEditClassMain m_main;
  CDiagramClasses* m_diagram = nullptr;
  CClass* m_class = nullptr;
  std::string m_nameApplied;  // the class's name when the pages last applied
  std::vector<std::unique_ptr<CDlgEditClassPage>> m_further;
};
