/*
 * Turns a generator's texts into bytes and passes them to one atomic write, and puts failures of
 * writes and of outside programs into German report lines. All texts are encoded before the first
 * write, so a character that cannot be encoded leaves the disk as it was. An absent failure or an
 * empty line means success.
 */
#include "codegen/GeneratedFiles.h"

#include "platform/core/FileIo.h"
#include "platform/core/TextWriter.h"

std::string WriteFailure::Describe() const {
  if (!badChar.empty())
    return "Fehler: Die Datei \"" + path + "\" wurde nicht geschrieben, das Zeichen \"" + badChar +
           "\" kann darin nicht dargestellt werden !";
  return "Fehler: Die Datei \"" + path + "\" konnte nicht geschrieben werden !";
}

std::optional<WriteFailure> WriteGeneratedFiles(const std::vector<GeneratedFile>& files) {
  std::vector<FileContents> contents;
  contents.reserve(files.size());
  for (const auto& f : files) {
    std::string bad;
    auto bytes = EncodeTextFile(f.text, &bad);
    if (!bytes) return WriteFailure{f.path, bad};
    contents.push_back({f.path, std::move(*bytes)});
  }
  std::string failed;
  // Leaving the character empty makes Describe choose its second wording, that of a file that
  // could not be written.
  if (!WriteFilesAtomically(contents, nullptr, &failed)) return WriteFailure{failed, {}};
  return std::nullopt;
}

bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

std::string DescribeToolFailure(const std::string& program, const ToolResult& result) {
  if (!result.started) return "Fehler: Das Programm \"" + program + "\" konnte nicht gestartet werden !";
  if (result.crashed) return "Fehler: Das Programm \"" + program + "\" wurde abgebrochen !";
  if (result.exitCode != 0)
    return "Fehler: Das Programm \"" + program + "\" endete mit dem Code " + std::to_string(result.exitCode) + " !";
  return {};
}
