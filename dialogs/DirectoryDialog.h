#pragma once
// "Zielverzeichnis auswählen": asks for a target directory through the
// platform's directory chooser (FileDialogs().GetDirectory), so that tests
// answer it with a scripted file dialog.
#include <string>
#include <utility>

class CDirectoryDialog {
 public:
  static constexpr const char* kTitle = "Zielverzeichnis auswählen";
  // The chooser starts in `initialDirectory` when it is not empty.
  explicit CDirectoryDialog(std::string initialDirectory = {}) : m_initial(std::move(initialDirectory)) {}
  void SetInitialDirectory(const std::string& directory) { m_initial = directory; }

  // kIdOk with a chosen directory, kIdCancel when none was chosen.
  int DoModal();
  // The chosen directory without a trailing separator; the root stays "/".
  std::string GetDirectory() const { return m_directory; }

  // The directory part of a chooser's answer: trailing separators go, the
  // root keeps its one.
  static std::string TrimDirectory(const std::string& path);

 private:
  std::string m_initial;
  std::string m_directory;
};
