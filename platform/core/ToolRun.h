#pragma once
// Runs of outside programs (javadoc, the Java compiler, the model compiler,
// a generated application).  A program is started directly, never through
// a shell: the program name (looked up on PATH when it has no "/"), its
// arguments as a list, each path one argument, and the working directory.
// Its output goes where the program's own output goes; nothing is read back.
//
// RunToolAndWait returns when the program has ended.  While it runs the
// windows repaint but take no input, and there is no time limit.
// StartTool returns at once; the program runs on by itself.
//
// The program installs the Qt service (platform/qt/QtToolService.h); tests
// install ScriptedTools (tests/support/Fakes.h).  Without a service nothing
// is started.
#include <string>
#include <vector>

struct ToolCommand {
  std::string program;
  std::vector<std::string> arguments;
  std::string workingDirectory;
};

struct ToolResult {
  bool started = false;  // false: the program could not be started (not found, not executable, no such folder)
  bool crashed = false;  // it ended by a signal
  int exitCode = 0;      // its exit code when it ended normally
  // True when it started and ended normally with exit code 0.
  bool Succeeded() const { return started && !crashed && exitCode == 0; }
};

class ToolService {
 public:
  virtual ~ToolService() = default;
  virtual ToolResult RunAndWait(const ToolCommand& command) = 0;
  // True when the program could be started.
  virtual bool Start(const ToolCommand& command) = 0;
};

ToolService* Tools();  // null while none is installed
void SetToolService(ToolService* service);  // not owned; null removes it

ToolResult RunToolAndWait(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& workingDirectory);
bool StartTool(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& workingDirectory);
