/*
 * Locates the external compiler, builds its argument lists and decides whether a run left a fresh
 * log. The caller takes StampOf the log before the run and hands it to ReadLogWrittenSince
 * afterwards; a stamp taken later would hide the run's own write. Nothing here starts the process
 * itself.
 */
#include "codegen/vxm/ModelCompiler.h"

#include <sys/stat.h>

#include <cstdlib>

#include "codegen/vxm/VxmWriter.h"
#include "platform/core/Codec1252.h"
#include "platform/core/FileIo.h"
#include "platform/core/Profile.h"
#include "platform/core/TextWriter.h"
#include "platform/core/ToolRun.h"
#include "platform/core/Ui.h"

namespace vxm {

namespace {

// The first folder of PATH that holds the program, then this program's
// folder.  Empty entries (the current folder) are passed over.
std::optional<std::string> SearchProgram(const std::string& name) {
  if (const char* path = std::getenv("PATH")) {
    const std::string list = path;
    std::size_t start = 0;
    // For "/a:/b" (size 5) start goes 0, 3, 6 and the loop ends; the last entry needs no closing
    // colon.
    while (start <= list.size()) {
      std::size_t end = list.find(':', start);
      if (end == std::string::npos) end = list.size();
      const std::string folder = list.substr(start, end - start);
      if (!folder.empty() && IsExecutableFile(JoinPath(folder, name))) return JoinPath(folder, name);
      start = end + 1;
    }
  }
  const std::string own = ExecutableFolder();
  if (!own.empty() && IsExecutableFile(JoinPath(own, name))) return JoinPath(own, name);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindModelCompiler() {
  std::string folder = AppProfile().GetString(kCompilerProfileSection, kCompilerProfileKey, "");
  // A variable that is set but empty leaves the profile's folder in force.
  if (const char* variable = std::getenv(kCompilerDirectoryVariable); variable && *variable) folder = variable;
  std::string path;
  // A named folder is final: if the program is not in it, PATH is not searched, and path keeps the
  // place tried for the message.
  if (!folder.empty()) {
    path = JoinPath(folder, kCompilerProgram);
    if (IsExecutableFile(path)) return path;
  } else if (auto found = SearchProgram(kCompilerProgram)) {
    return found;
  }
  ShowMessage("Fehler: Quelm.exe wurde unter " + path + " nicht gefunden.", MsgButtons::Ok);
  return std::nullopt;
}

std::string ModelFileName(const std::string& firstDiagramName) { return MakeIdentifier(firstDiagramName) + ".vxm"; }

std::vector<std::string> CompileArguments(const std::string& vxmFile) { return {"-umfc", "-etmrx", vxmFile}; }
std::vector<std::string> RunArguments(const std::string& vxmFile) { return {"-r", "-umfc", vxmFile}; }

FileStamp StampOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  // Seconds and nanoseconds become one number, so 2 s and 5 ns give 2000000005.
  return {true, static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec,
          static_cast<long long>(st.st_size), static_cast<unsigned long long>(st.st_ino)};
}

std::optional<std::string> ReadLogWrittenSince(const std::string& path, const FileStamp& before) {
  const FileStamp now = StampOf(path);
  // A log absent before the run has a stamp with exists false, so its creation alone counts as a
  // change.
  if (!now.exists || now == before) return std::nullopt;
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return Cp1252ToUtf8(std::string(bytes->begin(), bytes->end()));
}

}  // namespace vxm
