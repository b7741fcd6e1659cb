#pragma once
// "Projekteigenschaften": the name, version, authors and description of the
// open project, and its diagrams as a tree from which each diagram's
// properties open ("Diagramminfo").  The texts are the caller's to write
// after OK; diagram properties are written at once.
#include <string>

#include "dialogs/DialogKit.h"

class CDiagramBase;
class CProjectDiagrams;
struct ProjectTexts;

namespace projectprops {
enum : int {
  kDiagrams = 1089,
  kDiagramInfo = 1066,
  kDescription = 1085,
  kName = 1128,
  kAuthors = 1100,
  kVersion = 1131,
};
}  // namespace projectprops

class CDlgProjectProperties : public CDlgBase {
 public:
  static constexpr int kTemplateId = 135;
  CDlgProjectProperties(CProjectDiagrams* project, const ProjectTexts& texts, QWidget* parent = nullptr);

  const std::string& GetName() const { return m_name; }
  const std::string& GetVersion() const { return m_version; }
  const std::string& GetAuthors() const { return m_authors; }
  const std::string& GetDescription() const { return m_description; }
  CDiagramBase* GetSelectedDiagram() const { return m_selected; }

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void FillTree();
  void OnSelection();
  void OnDiagramInfo();

  std::string m_description;
  std::string m_name;
  std::string m_authors;
  std::string m_version;
  CDiagramBase* m_selected = nullptr;
  CProjectDiagrams* m_project;
};
