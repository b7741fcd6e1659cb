#pragma once
// "Seite einrichten": the size of a diagram's printout in pages and the
// head and foot lines of every printed page (profile section
// "PrintSettings", which printing reads).
#include "dialogs/DialogKit.h"
#include "views/PageSetupRequest.h"

class CDiagramBase;

class CDlgPageSetup : public CDlgBase {
 public:
  static constexpr int kTemplateId = 164;
  // The lists offer 1 to kMaxPages pages in each direction.
  static constexpr int kMaxPages = 10;
  explicit CDlgPageSetup(CDiagramBase& diagram, QWidget* parent = nullptr);

  void OnOK() override;
  // After OK: the diagram's page counts changed, so the caller marks the
  // project modified.
  bool ChangedStoredData() const { return m_changedStoredData; }

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  int m_showCutLines = 0;
  int m_showDate = 0;
  int m_showHeadLine = 0;
  int m_heightIndex = -1;
  int m_showNavigator = 0;
  int m_showPageNumber = 0;
  int m_widthIndex = -1;
  CDiagramBase& m_diagram;
  bool m_changedStoredData = false;
};
