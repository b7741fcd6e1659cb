#pragma once
// The outside model compiler ("quelm") and what a run of it leaves: where
// the program is, its two command lines, the VXM file's name and the log
// "tmrx.log" that the first run writes beside the VXM file.
#include <optional>
#include <string>
#include <vector>

namespace vxm {

constexpr const char* kCompilerProgram = "quelm";
constexpr const char* kCompilerDirectoryVariable = "QUELMDIR";
// The profile key that holds the compiler's folder (the installation's
// application path).
constexpr const char* kCompilerProfileSection = "Quelm";
constexpr const char* kCompilerProfileKey = "Path";
constexpr const char* kLogFileName = "tmrx.log";

// The compiler's path: "quelm" in the folder that QUELMDIR names, else in
// the folder of the profile key; when neither names a folder, the first
// "quelm" on PATH, else the one beside this program.  Nothing, after the
// message "Fehler: Quelm.exe wurde unter <path> nicht gefunden.", when the
// program is not there (the path is empty when no folder was named).
std::optional<std::string> FindModelCompiler();

// The VXM file's name for the run: the identifier of the project's first
// diagram + ".vxm".
std::string ModelFileName(const std::string& firstDiagramName);
// "-umfc -etmrx FILE": the run that checks and writes the log.
std::vector<std::string> CompileArguments(const std::string& vxmFile);
// "-r -umfc FILE": the second run, started on request.
std::vector<std::string> RunArguments(const std::string& vxmFile);

// What a file was before a run, to tell whether the run wrote it.
struct FileStamp {
  bool exists = false;
  long long modifiedNs = 0;
  long long size = 0;
  unsigned long long inode = 0;
  bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const std::string& path);
// The log's text (UTF-8, line ends as in the file) when the file exists,
// can be read and has been written since `before` was taken; nothing for a
// missing or unreadable log or one the run left as it was.
std::optional<std::string> ReadLogWrittenSince(const std::string& path, const FileStamp& before);

}  // namespace vxm
