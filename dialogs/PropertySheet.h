#pragma once
// Property sheets: a modal dialog of tabbed pages with OK, Cancel
// ("Abbrechen") and Apply ("Übernehmen").  A page's controls are created
// when the page is first shown; OK and Apply run the apply of every page
// created so far, in page order, and then the sheet's own step after all
// pages (OnPagesApplied).  A page that refuses stops the rest and is shown;
// OK then keeps the sheet open.  Cancel applies nothing.
#include <QIcon>
#include <string>
#include <vector>

#include "dialogs/DlgForm.h"

class QPushButton;
class QTabWidget;
class CDlgPropertySheet;

class CDlgPropertyPage : public QWidget, public CDlgForm {
 public:
  // The caption of the description is the tab caption.
  explicit CDlgPropertyPage(DialogTemplate tmpl);
  ~CDlgPropertyPage() override;

  // Marks the page changed, which enables the sheet's Apply button.
  void SetModified(bool modified = true);
  bool IsModified() const { return m_modified; }
  CDlgPropertySheet* GetSheet() const { return m_sheet; }
  // The picture beside the tab caption; none by default.
  virtual QIcon TabIcon() const { return {}; }

  // Reads and validates the controls, then runs OnApply; clears the modified
  // mark on success.  False when the page refused.
  bool Apply();

 protected:
  // Runs after the controls have been read into the members; false refuses
  // (after the page has told the user why).
  virtual bool OnApply() { return true; }
  // Each time the page becomes the shown page (after OnInitDialog the first time).
  virtual void OnSetActive() {}

 private:
  friend class CDlgPropertySheet;
  void EnsureCreated();

  CDlgPropertySheet* m_sheet = nullptr;
  bool m_modified = false;
};

class CDlgPropertySheet : public CDlgModal {
 public:
  static constexpr int kIdApplyNow = 12321;

  explicit CDlgPropertySheet(const std::string& caption, QWidget* parent = nullptr, int startPage = 0);
  ~CDlgPropertySheet() override;

  // Pages are usually members of the sheet's subclass; a page created with
  // new belongs to the sheet.
  void AddPage(CDlgPropertyPage& page);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CDlgPropertyPage* GetPage(int index) const;
  int GetActiveIndex() const;
  CDlgPropertyPage* GetActivePage() const { return GetPage(GetActiveIndex()); }
  // Shows the page, creating it first when needed (only during a modal run).
  bool SetActivePage(int index);
  void SetCaption(const std::string& caption);
  int TemplateId() const override { return 0; }

  // The Apply button's work: true when every created page applied (and
  // then OnPagesApplied has run).
  bool ApplyPages();
  void OnOK() override;
  // Enables Apply exactly while a page is marked modified.
  void UpdateApplyButton();
  // A sheet without Apply: only OK and Cancel show.
  void RemoveApplyButton();

 protected:
  void PrepareModal() override;
  // Runs once every created page has applied, for work that must see what
  // all pages wrote.
  virtual void OnPagesApplied() {}

 private:
  friend class CDlgPropertyPage;
  void ForgetPage(CDlgPropertyPage* page);
  void OnTabChanged(int index);

  QTabWidget* m_tabs;
  QPushButton* m_ok;
  QPushButton* m_cancel;
  QPushButton* m_apply;
  std::vector<CDlgPropertyPage*> m_pages;
  int m_startPage;
  bool m_running = false;
};
