#pragma once
// A fresh folder for one test, removed with everything in it afterwards,
// and the plain file reads and writes that tests of written files need.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/FileIo.h"

class TempDir {
 public:
  TempDir() {
    char tmpl[] = "/tmp/kavor-test-XXXXXX";
    const char* made = mkdtemp(tmpl);
    if (!made) std::abort();
    m_path = made;
  }
  ~TempDir() {
    std::error_code ec;
    // Folders a test made unwritable must go too.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return m_path; }
  std::string File(const std::string& name) const { return m_path + "/" + name; }

 private:
  std::string m_path;
};

// The bytes of a file as a string; empty when it cannot be read.
inline std::string ReadFileText(const std::string& path) {
  const auto bytes = ReadWholeFile(path).value_or(std::vector<std::uint8_t>{});
  return std::string(bytes.begin(), bytes.end());
}

// The names in a folder, sorted.
inline std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}
