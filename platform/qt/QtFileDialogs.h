#pragma once
// File choosers on QFileDialog.  Callers give filters in the class
// library's form ("TX Lib Datei (*.txl)|*.txl||") and a default extension
// without dot; both are converted here.
#include <QString>
#include <string>

#include "platform/core/Ui.h"

// "Projekt (*.txp)|*.txp|Alle Dateien (*.*)|*.*||" becomes
// "Projekt (*.txp);;Alle Dateien (*.*)": each description keeps its text
// and gets the patterns in parentheses unless it already ends with them.
QString ConvertFilterToQt(const std::string& filter);

// The path with "." + defaultExt appended when its file name has no
// extension; unchanged when defaultExt is empty.
std::string AppendDefaultExtension(const std::string& path, const std::string& defaultExt);

class QtFileDialogService : public FileDialogService {
 public:
  std::optional<std::string> GetOpenFileName(const std::string& title, const std::string& filter,
                                             const std::string& defaultExt,
                                             const std::string& initialPath) override;
  std::optional<std::string> GetSaveFileName(const std::string& title, const std::string& filter,
                                             const std::string& defaultExt,
                                             const std::string& initialPath) override;
  std::optional<std::string> GetDirectory(const std::string& title, const std::string& initialPath) override;
};
