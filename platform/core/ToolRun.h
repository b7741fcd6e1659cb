#pragma once
// Runs of outside programs (javadoc, the Java compiler, the model compiler,
// a generated application).  A program is started directly, never through
// a shell: the program name (looked up on PATH when it has no "/"), its
// arguments as a list, each path one argument, and the working directory.
// Its output goes where the program's own output goes, unless the command
// asks for it: then standard output and error are collected together and
// come back with the result (a compiler's messages for a report).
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
  bool captureOutput = false;  // RunAndWait only: collect what it prints
};

struct ToolResult {
  bool started = false;  // false: the program could not be started (not found, not executable, no such folder)
  bool crashed = false;  // it ended by a signal
  int exitCode = 0;      // its exit code when it ended normally
  std::string output{};  // standard output and error, when the command asked for them (UTF-8 as printed)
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
ToolResult RunToolAndWait(const ToolCommand& command);
bool StartTool(const ToolCommand& command);

// Stand-ins of outside tools are installed beside the program itself.
// The program's folder (the folder of the running executable unless one was
// set; tests set the build's).
std::string ProgramFolder();
// The folder of the running executable itself, whatever was set.
std::string ExecutableFolder();
void SetProgramFolder(const std::string& folder);  // empty: the executable's folder again
// The path of `name` in the program's folder when an executable of that
// name is there, else `name` alone (looked up on PATH when started).
std::string BundledProgram(const std::string& name);
