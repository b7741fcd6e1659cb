/*
 * Runs outside programs with QProcess, either waiting for the end and reporting it in a
 * ToolResult, or detached. Both ways build the argument list with Arguments and give the child the
 * null device as input, so it reads end of file instead of blocking.
 */
#include "platform/qt/QtToolService.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

namespace {
QStringList Arguments(const ToolCommand& command) {
  QStringList list;
  for (const auto& a : command.arguments) list << QString::fromStdString(a);
  return list;
}
}  // namespace

ToolResult QtToolService::RunAndWait(const ToolCommand& command) {
  ToolResult result;
  QProcess process;
  process.setProgram(QString::fromStdString(command.program));
  process.setArguments(Arguments(command));
  if (!command.workingDirectory.empty()) process.setWorkingDirectory(QString::fromStdString(command.workingDirectory));
  // Merged channels let one readAll() fetch standard output and error together.
  process.setProcessChannelMode(command.captureOutput ? QProcess::MergedChannels : QProcess::ForwardedChannels);
  process.setStandardInputFile(QProcess::nullDevice());
  process.start();
  if (!process.waitForStarted(-1)) return result;
  result.started = true;
  // What it prints is taken as it comes, so that a full pipe never stops it.
  QByteArray output;
  while (process.state() != QProcess::NotRunning) {
    process.waitForFinished(100);
    if (command.captureOutput) output += process.readAll();
    // Timers run in here, so other code of the program can execute before RunAndWait returns.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  if (command.captureOutput) {
    // Fetches what arrived after the last read in the loop.
    output += process.readAll();
    // Decoded only when complete, since a single read may end inside a multi-byte character.
    result.output = QString::fromLocal8Bit(output).toStdString();
  }
  result.crashed = process.exitStatus() == QProcess::CrashExit;
  // QProcess gives no valid exit code after a crash, hence 0.
  result.exitCode = result.crashed ? 0 : process.exitCode();
  return result;
}

// True means only that the program was launched; its exit code is not reported.
bool QtToolService::Start(const ToolCommand& command) {
  QProcess process;
  process.setProgram(QString::fromStdString(command.program));
  process.setArguments(Arguments(command));
  if (!command.workingDirectory.empty()) process.setWorkingDirectory(QString::fromStdString(command.workingDirectory));
  process.setStandardInputFile(QProcess::nullDevice());
  return process.startDetached();
}
