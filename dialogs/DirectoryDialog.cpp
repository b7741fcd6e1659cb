/*
 * Asks the platform chooser for a directory and keeps it without trailing separators ("/a/b//"
 * becomes "/a/b"); a missing or empty answer gives kIdCancel.
 */
#include "dialogs/DirectoryDialog.h"

#include "platform/core/Ui.h"

std::string CDirectoryDialog::TrimDirectory(const std::string& path) {
  std::string d = path;
  while (d.size() > 1 && (d.back() == '/' || d.back() == '\\')) d.pop_back();
  return d;
}

int CDirectoryDialog::DoModal() {
  const std::optional<std::string> chosen = FileDialogs().GetDirectory(kTitle, m_initial);
  if (!chosen || chosen->empty()) return kIdCancel;
  m_directory = TrimDirectory(*chosen);
  return kIdOk;
}
