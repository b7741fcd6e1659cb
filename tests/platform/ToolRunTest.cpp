// Outside programs through the program's own tool service (QProcess): small
// scripts stand in for the tools.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/core/ToolRun.h"
#include "platform/qt/QtToolService.h"
#include "support/TempDir.h"

namespace {

// A wait that a user notices (milliseconds).
constexpr qint64 kNoticeably = 2000;

// An executable shell script in the folder.
std::string Script(const TempDir& dir, const std::string& name, const std::string& body) {
  const std::string path = dir.File(name);
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  ::chmod(path.c_str(), 0755);
  return path;
}

class ToolRun : public ::testing::Test {
 protected:
  void SetUp() override { SetToolService(&service); }
  void TearDown() override { SetToolService(nullptr); }
  QtToolService service;
  TempDir dir;
};

TEST_F(ToolRun, ExitCodesAndProgramsThatCannotStart) {
  struct Case {
    const char* body;  // null: no such program
    bool started;
    int exitCode;
  };
  const Case cases[] = {{"exit 0", true, 0}, {"exit 3", true, 3}, {nullptr, false, 0}};
  for (const Case& c : cases) {
    const std::string program = c.body ? Script(dir, "tool", c.body) : dir.File("fehlt");
    QElapsedTimer clock;
    clock.start();
    const ToolResult r = RunToolAndWait(program, {}, dir.Path());
    qint64 fastest = clock.elapsed();
    EXPECT_EQ(r.started, c.started) << (c.body ? c.body : "missing");
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_FALSE(r.crashed);
    EXPECT_EQ(r.Succeeded(), c.started && c.exitCode == 0);
    // A tool that ends at once is noticed at once, not after a fixed wait.
    // A busy machine may delay one run; a fixed wait delays every one.
    for (int again = 0; again < 2 && fastest >= kNoticeably; ++again) {
      clock.restart();
      RunToolAndWait(program, {}, dir.Path());
      fastest = std::min(fastest, clock.elapsed());
    }
    EXPECT_LT(fastest, kNoticeably);
  }
  EXPECT_FALSE(RunToolAndWait("kavor-kein-solches-programm", {}, dir.Path()).started);
  EXPECT_FALSE(RunToolAndWait(Script(dir, "ok", "exit 0"), {}, dir.File("kein-ordner")).started);
  const ToolResult killed = RunToolAndWait(Script(dir, "killed", "kill -9 $$"), {}, dir.Path());
  EXPECT_TRUE(killed.started);
  EXPECT_TRUE(killed.crashed);
  EXPECT_FALSE(killed.Succeeded());
}

TEST_F(ToolRun, ArgumentsArePassedWordForWordInTheWorkingDirectory) {
  const std::string tool = Script(dir, "echo args", "pwd > out.txt; for a in \"$@\"; do echo \"[$a]\" >> out.txt; done");
  const ToolResult r = RunToolAndWait(tool, {"-d", "/a b/c", "*.java", "$HOME;x"}, dir.Path());
  ASSERT_TRUE(r.Succeeded());
  EXPECT_EQ(ReadFileText(dir.File("out.txt")), dir.Path() + "\n[-d]\n[/a b/c]\n[*.java]\n[$HOME;x]\n");
}

TEST_F(ToolRun, ThePathIsSearchedForABareProgramName) {
  const ToolResult r = RunToolAndWait("sh", {"-c", "exit 4"}, dir.Path());
  EXPECT_TRUE(r.started);
  EXPECT_EQ(r.exitCode, 4);
}

TEST_F(ToolRun, WindowsRepaintWhileTheToolRuns) {
  // Timers stand for paint events here: they run during the wait.
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(20);
  ASSERT_TRUE(RunToolAndWait(Script(dir, "slow", "sleep 0.5"), {}, dir.Path()).Succeeded());
  EXPECT_GE(ticks, 2);
}

TEST_F(ToolRun, StartedToolsRunOnByThemselves) {
  // Long enough that starting it returns before it ends, also on a busy machine.
  const std::string tool = Script(dir, "late", "sleep 2; echo fertig > late.txt");
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(StartTool(tool, {}, dir.Path()));
  EXPECT_LT(clock.elapsed(), 2000);
  EXPECT_FALSE(FileExists(dir.File("late.txt")));
  while (!FileExists(dir.File("late.txt")) && clock.elapsed() < 30000) usleep(20000);
  EXPECT_TRUE(FileExists(dir.File("late.txt")));
  EXPECT_FALSE(StartTool(dir.File("fehlt"), {}, dir.Path()));
}

TEST_F(ToolRun, OutputComesBackOnlyWhenAskedFor) {
  // More than a pipe holds, from both channels: the tool must not stall.
  const std::string tool = Script(dir, "talk", "echo eins; echo zwei >&2; head -c 200000 /dev/zero | tr '\\0' x; exit 5");
  ToolCommand command{tool, {}, dir.Path(), true};
  const ToolResult r = RunToolAndWait(command);
  EXPECT_TRUE(r.started);
  EXPECT_EQ(r.exitCode, 5);
  ASSERT_EQ(r.output.size(), std::string("eins\nzwei\n").size() + 200000);
  EXPECT_EQ(r.output.substr(0, 10), "eins\nzwei\n");
  command.captureOutput = false;
  command.program = Script(dir, "quiet", "echo nicht gesammelt >/dev/null; echo x");
  EXPECT_EQ(RunToolAndWait(command).output, "");
}

TEST_F(ToolRun, BundledProgramsAreFoundBesideTheProgram) {
  Script(dir, "standin", "exit 0");
  std::ofstream(dir.File("plain")) << "not executable";
  std::filesystem::create_directory(dir.File("folder"));
  const std::string before = ProgramFolder();
  SetProgramFolder(dir.Path());
  EXPECT_EQ(BundledProgram("standin"), dir.File("standin"));
  for (const char* name : {"plain", "folder", "missing"}) EXPECT_EQ(BundledProgram(name), name) << name;
  // Without a folder of its own the running test program's folder is asked.
  SetProgramFolder("");
  EXPECT_EQ(ProgramFolder(), std::filesystem::canonical("/proc/self/exe").parent_path().string());
  EXPECT_EQ(BundledProgram("kavor-no-such-tool"), "kavor-no-such-tool");
  SetProgramFolder(before);
}

TEST(ToolRunWithoutService, NothingIsStarted) {
  SetToolService(nullptr);
  EXPECT_FALSE(RunToolAndWait("sh", {"-c", "exit 0"}, "/").started);
  EXPECT_FALSE(StartTool("sh", {"-c", "exit 0"}, "/"));
}

}  // namespace
