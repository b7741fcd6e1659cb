#pragma once
// "Diagrammeigenschaften": the name, version, authors, description, dates
// and the information-block switch of one diagram, written into the diagram
// on OK.  A new name goes through the open project, which refuses an empty
// or taken one; then nothing is written and the dialog stays open.
#include <string>

#include "dialogs/DialogKit.h"

class CDiagramBase;

namespace diagramprops {
enum : int {
  kName = 1128,
  kType = 1083,
  kVersion = 1131,
  kAuthors = 1100,
  kDescription = 1049,
  kCreated = 1092,
  kLastChange = 1102,
  kRefresh = 1116,
  kInfoShown = 1227,
  kParent = 1242,
};
}  // namespace diagramprops

class CDlgDiagramProperties : public CDlgBase {
 public:
  static constexpr int kTemplateId = 120;
  explicit CDlgDiagramProperties(CDiagramBase& diagram, QWidget* parent = nullptr);

  void OnOK() override;
  // After OK: whether anything of the diagram changed.
  bool ChangedDiagram() const { return m_changed; }

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void OnRefresh();
  void OnParent();
  // Writes the fields into the diagram; true when one of them differed.
  bool WriteFields();

  CDiagramBase& m_diagram;
  std::string m_description;
  std::string m_lastChange;
  std::string m_name;
  std::string m_type;
  std::string m_created;
  std::string m_authors;
  int m_infoShown = 0;
  std::string m_version;
  bool m_changed = false;
};
