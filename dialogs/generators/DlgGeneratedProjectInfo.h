#pragma once
// "Info über generiertes Projekt": the folder in which the model compiler
// ran and the messages of its log.  "Ausführen" (OK) asks for the
// compiler's second run, "Abbrechen" ends the command.
#include <string>

#include "dialogs/DialogKit.h"

namespace generatedprojectinfo {
enum : int { kDirectory = 1129, kLog = 1130 };
}  // namespace generatedprojectinfo

class CDlgGeneratedProjectInfo : public CDlgBase {
 public:
  static constexpr int kTemplateId = 108;
  explicit CDlgGeneratedProjectInfo(QWidget* parent = nullptr);

  void SetDirectory(const std::string& directory) { m_directory = directory; }
  // The log's text with CR LF line ends.
  void SetLogText(const std::string& text) { m_logText = text; }

 protected:
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  std::string m_directory;
  std::string m_logText;
};
