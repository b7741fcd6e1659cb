#pragma once
// What every generator shares: the files it has built in memory are written
// in one step, all of them or, when one cannot be encoded or written, none
// (each through a temporary file and a rename, so an old file is never left
// half overwritten); names taken from the model are checked before they
// become file names; and failures of writes and of outside programs are
// described in one wording for the generators' reports.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ToolRun.h"

// One generated file: its path and its text (UTF-8, line ends "\n"), which
// is written in Windows-1252 with CR LF.
struct GeneratedFile {
  std::string path;
  std::string text;
};

// Why a write wrote nothing.
struct WriteFailure {
  std::string path;      // the file that failed
  std::string badChar;   // the character without a Windows-1252 form, or empty
  std::string Describe() const;  // one German report line that names the file
};

// All files or none.  Nothing when every file was written.
std::optional<WriteFailure> WriteGeneratedFiles(const std::vector<GeneratedFile>& files);

// True when a name from the model may become a file name inside the target
// folder: not empty and without "/", "\\" and "..".
bool IsPlainFileName(const std::string& name);

// One German report line for a run of an outside program that failed (not
// started, crashed or a non-zero exit code); empty when it succeeded.
std::string DescribeToolFailure(const std::string& program, const ToolResult& result);
