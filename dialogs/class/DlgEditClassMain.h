#pragma once
// The main page "Klasse" of the class sheet: name, stereotype, abstract
// flag, compartments, the twin and the description.  Everything is written
// to the class when the sheet applies (OK or "Übernehmen").
#include <string>

#include "dialogs/DialogKit.h"

class CClass;
class CDiagramClasses;
class CTypeList;

// A page of the class sheet.  Besides the main page the sheet holds the
// pages registered with RegisterClassSheetPage (DlgEditClassSheet.h).
class CDlgEditClassPage : public CDlgPropertyPage {
 public:
  using CDlgPropertyPage::CDlgPropertyPage;
  virtual void SetDiagram(CDiagramClasses* diagram) = 0;
  virtual void SetClass(CClass* c) = 0;
  // The type list that offers the types of members and parameters.
  virtual void SetTypeList(const CTypeList* types) {}
  // 1 once the page wrote anything to the class.
  virtual int WasChanged() const = 0;
  // After every page applied, the class's constructors were renamed with
  // the class; a page that keeps its own copies follows.
  virtual void OnClassRenamed(const std::string& from, const std::string& to) {}
};

class CDlgEditClassMain : public CDlgEditClassPage {
 public:
  static constexpr int kTemplateId = 129;
  CDlgEditClassMain();
  QIcon TabIcon() const override;

  void SetDiagram(CDiagramClasses* diagram) override { m_diagram = diagram; }
  void SetClass(CClass* c) override { m_class = c; }
  int WasChanged() const override { return m_changed; }

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void OnInitDialog() override;
  bool OnApply() override;

 private:
  void OnStereotypeBox();

  int m_changed = 0;
  CClass* m_class = nullptr;
  CDiagramClasses* m_diagram = nullptr;
  std::string m_name;
  int m_abstract = 0;
  std::string m_stereotype;
  int m_hasStereotype = 1;
  int m_showAttributes = 0;
  int m_showOperations = 0;
  int m_showStereotype = 0;
  std::string m_linkedWith;
  std::string m_description;
};

DialogTemplate EditClassMainTemplate();
