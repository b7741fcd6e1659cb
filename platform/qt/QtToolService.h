#pragma once
// Outside programs on QProcess.  The program is started directly with its
// argument list (no shell) in the working directory; its output goes to the
// program's own standard output and error (or, when the command asks, back
// to the caller), its input is empty.  The wait
// polls every 100 ms and meanwhile lets the windows repaint (timers and
// paint events run, user input waits), without a time limit.
#include "platform/core/ToolRun.h"

class QtToolService : public ToolService {
 public:
  ToolResult RunAndWait(const ToolCommand& command) override;
  bool Start(const ToolCommand& command) override;
};
