#include "platform/core/ToolRun.h"

namespace {
ToolService* g_tools = nullptr;
}

ToolService* Tools() { return g_tools; }
void SetToolService(ToolService* service) { g_tools = service; }

ToolResult RunToolAndWait(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& workingDirectory) {
  if (!g_tools) return {};
  return g_tools->RunAndWait({program, arguments, workingDirectory});
}

bool StartTool(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& workingDirectory) {
  return g_tools && g_tools->Start({program, arguments, workingDirectory});
}
