#pragma once
// Whole-file reads and writes.  A write never destroys the previous file:
// it goes to a temporary file in the same folder, is flushed, and only then
// renamed over the old one.  A path that is a symbolic link is written
// through: the file it points to is replaced (with its permissions) and the
// link stays.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::string* error = nullptr);
bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::string* error = nullptr);
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error = nullptr);
bool FileExists(const std::string& path);
// A regular file that this process may run.
bool IsExecutableFile(const std::string& path);
// The path of `name` in `directory`: the exact name when it exists, else
// the first (in byte order) entry whose name equals it without regard to
// ASCII case, else the exact name (for a file yet to be made).  Folders
// copied from Windows may spell a name differently.
std::string FindFileIgnoringCase(const std::string& directory, const std::string& name);

// Several files that belong together (a generated header and its
// implementation): all are written to temporary files first, and only when
// every one of them is complete are they renamed over the old files, so a
// failed write replaces none.  `failedPath` names the file that failed.
struct FileContents {
  std::string path;
  std::vector<std::uint8_t> bytes;
};
bool WriteFilesAtomically(const std::vector<FileContents>& files, std::string* error = nullptr,
                          std::string* failedPath = nullptr);
