/*
 * Passes tool runs to the installed service and works out where bundled programs are. The
 * overloads taking separate arguments build a ToolCommand without output capture and forward it.
 * BundledProgram relies on ProgramFolder, which prefers the folder that was set and otherwise asks
 * the system.
 */
#include "platform/core/ToolRun.h"

#include <unistd.h>

#include <climits>

#include "platform/core/FileIo.h"

namespace {
ToolService* g_tools = nullptr;

std::string& ProgramFolderOverride() {
  static std::string folder;
  return folder;
}

}  // namespace

ToolService* Tools() { return g_tools; }
void SetToolService(ToolService* service) { g_tools = service; }

ToolResult RunToolAndWait(const ToolCommand& command) {
  // The default result has started false, so Succeeded() is false too.
  if (!g_tools) return {};
  return g_tools->RunAndWait(command);
}

bool StartTool(const ToolCommand& command) { return g_tools && g_tools->Start(command); }

ToolResult RunToolAndWait(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& workingDirectory) {
  return RunToolAndWait(ToolCommand{program, arguments, workingDirectory});
}

bool StartTool(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& workingDirectory) {
  return StartTool(ToolCommand{program, arguments, workingDirectory});
}

std::string ExecutableFolder() {
  char path[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  // readlink writes no terminating zero, so the length has to come from its return value.
  std::string exe(path, std::size_t(n));
  const auto slash = exe.rfind('/');
  return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

std::string ProgramFolder() {
  const std::string& set = ProgramFolderOverride();
  return set.empty() ? ExecutableFolder() : set;
}

void SetProgramFolder(const std::string& folder) { ProgramFolderOverride() = folder; }

std::string BundledProgram(const std::string& name) {
  const std::string folder = ProgramFolder();
  if (folder.empty()) return name;
  const std::string path = folder + "/" + name;
  // Falling back to the bare name leaves the lookup on PATH to the start of the program.
  return IsExecutableFile(path) ? path : name;
}
