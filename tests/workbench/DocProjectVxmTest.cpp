// The VXM file of the project document and the model-compiler run: the
// proposed file name, the file dialog, the views committed first, a write
// that fails, where the compiler is found, its command lines, the log of
// the run and the second run.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>

#include "dialogs/generators/GeneratedProjectInfoRequest.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "platform/core/Profile.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "workbench/DocProject.h"
#include "workbench/DocProjectFakes.h"

namespace {

// Sets an environment variable (nothing: removes it) for the lifetime of the object.
class ScopedEnv {
 public:
  // The old value is copied into a string before the variable changes, because the pointer from
  // getenv may not survive setenv. An unset variable leaves m_old empty, which keeps it apart from
  // one set to an empty text.
  ScopedEnv(const char* name, std::optional<std::string> value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    if (value) ::setenv(name, value->c_str(), 1);
    else ::unsetenv(name);
  }
  // Nested objects for the same variable must end in reverse order, as scopes do: the inner one
  // brings back the outer one's value, the outer one the value from before the test.
  ~ScopedEnv() {
    if (m_old) ::setenv(m_name, m_old->c_str(), 1);
    else ::unsetenv(m_name);
  }

 private:
  // The name is not copied, so it must outlive the object; the tests pass string literals.
  const char* m_name;
  std::optional<std::string> m_old;
};

// A program named quelm in the folder (never run: the tools are scripted).
std::string FakeCompiler(const TempDir& dir) {
  const std::string path = dir.File("quelm");
  // The file gets real script content and the executable mode, so it also passes a lookup that
  // tests for a runnable program. The returned path is what the tests expect as the program of the
  // run.
  WriteFileAtomically(path, std::string("#!/bin/sh\nexit 0\n"));
  ::chmod(path.c_str(), 0755);
  return path;
}

// Member order matters here: doc is given the address of windows, and emptyPath reads the folder
// of bin, so both must be declared after what they use. The script objects are members too, so
// they are in place before a test body starts.
class DocProjectVxm : public ::testing::Test {
 protected:
  DocProjectVxm() {
    analysis = static_cast<CDiagramClasses*>(doc.CreateDiagram(1, "Allgemeines OOA Klassendiagramm", 0, nullptr));
    auto* konto = new CClass;
    konto->SetName("Konto");
    analysis->GetClasses().push_back(konto);
    doc.SetTitle("Bank Projekt.txp");
    // Cleared after the model is built, so that a later look at the flag tells of the tested
    // command and not of this setup.
    doc.SetModifiedFlag(false);
    windows.views = {&view};
  }
  // The profile outlives the fixture, so a compiler folder written by one test would be found by
  // the next; an empty entry undoes that.
  ~DocProjectVxm() override { AppProfile().WriteString("Quelm", "Path", ""); }

  // Runs the compiler in `target`; the dialog answers `answer` and records what it showed.
  bool RunIn(const std::string& target, int answer = kIdCancel) {
    // The answer is queued before the command starts and used when the dialog comes up, so it is
    // captured by value. A run that stops earlier leaves shown empty, which tests use as proof
    // that no dialog appeared. A request of another type makes the reference cast throw.
    dialogs.Then([this, answer](DialogRequest& r) {
      auto& q = dynamic_cast<GeneratedProjectInfoRequest&>(r);
      shown.push_back({q.directory, q.logText});
      return answer;
    });
    return doc.RunModelCompiler(target);
  }

  FakeWindows windows;
  CDocProject doc{&windows};
  CDiagramClasses* analysis = nullptr;
  FakeView view{nullptr};
  ScriptedMessages messages;
  ScriptedFileDialogs files;
  ScriptedDialogs dialogs;
  ScriptedTools tools;
  TempDir dir;
  TempDir bin;
  struct Shown {
    std::string directory, log;
  };
  std::vector<Shown> shown;
  // No compiler anywhere unless a test puts one there.
  ScopedEnv noDirectory{"QUELMDIR", std::nullopt};
  // PATH leads to an empty folder at first; a test that wants the compiler found puts one into
  // bin.
  ScopedEnv emptyPath{"PATH", bin.Path()};
};

TEST_F(DocProjectVxm, TheFileDialogProposesTheTitleAndTheFileIsWrittenAfterTheViewsCommitted) {
  const std::pair<const char*, const char*> names[] = {
      {"Bank Projekt.txp", "Bank.vxm"}, {"Lager.alt.txp", "Lager.vxm"}, {"a;b", "a.vxm"}};
  for (const auto& [title, name] : names) {
    doc.SetTitle(title);
    // No answer stands for a cancelled dialog: SaveVxm returns false, and the folder check after
    // the loop expects no file.
    files.Answer(std::nullopt);
    EXPECT_FALSE(doc.SaveVxm());
    ASSERT_FALSE(files.asked.empty());
    EXPECT_EQ(files.asked.back().kind, "save");
    EXPECT_EQ(files.asked.back().title, "Speichern unter");
    EXPECT_EQ(files.asked.back().filter, "VXM Datei (*.vxm)|*.vxm|Alle Dateien (*.*)|*.*||");
    EXPECT_EQ(files.asked.back().defaultExt, "vxm");
  }
  EXPECT_TRUE(FolderEntries(dir.Path()).empty());

  // The working copy's state is what the file holds.
  view.diagram = analysis;
  view.modified = true;
  // Kunde comes into being only when the view commits, so finding it in the written text proves
  // that the commit ran before the write.
  view.onCommit = [](CDiagramBase& d) {
    auto* kunde = new CClass;
    kunde->SetName("Kunde");
    static_cast<CDiagramClasses&>(d).GetClasses().push_back(kunde);
  };
  files.Answer(dir.File("bank.vxm"));
  EXPECT_TRUE(doc.SaveVxm());
  const std::string text = ReadFileText(dir.File("bank.vxm"));
  // Blanks in the diagram name become underscores in the module name.
  EXPECT_NE(text.find("\r\nMODULE Allgemeines_OOA_Klassendiagramm\r\n"), std::string::npos);
  EXPECT_NE(text.find("\tINTERFACE Konto;\r\n\tINTERFACE Kunde;\r\n"), std::string::npos);
  EXPECT_TRUE(messages.asked.empty());
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocProjectVxm, AFileThatCannotBeWrittenIsReportedAndTheOldOneStays) {
  const std::string path = dir.File("bank.vxm");
  ASSERT_TRUE(doc.SaveVxm(path));
  const std::string before = ReadFileText(path);
  // The omega in the class name is what makes this write fail. A good file already exists at that
  // path, and its text must be the same afterwards.
  analysis->GetClass(0)->SetName("Ωmega");
  EXPECT_FALSE(doc.SaveVxm(path));
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Fehler beim Speichern des Dokuments."});
  EXPECT_EQ(ReadFileText(path), before);

  messages.asked.clear();
  analysis->GetClass(0)->SetName("Konto");
  // The folder fehlt does not exist, so this failure lies in the path and not in the content, and
  // it has its own message.
  files.Answer(dir.File("fehlt/bank.vxm"));
  EXPECT_FALSE(doc.SaveVxm());
  ASSERT_EQ(messages.asked.size(), 1u);
  EXPECT_NE(messages.asked[0].text.find("Diese Datei wurde nicht gefunden."), std::string::npos);
}

TEST_F(DocProjectVxm, WithoutACompilerNothingIsWrittenOrRun) {
  EXPECT_FALSE(RunIn(dir.Path()));
  // The two blanks in a row are right: with QUELMDIR unset there is no folder to name between
  // them.
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Fehler: Quelm.exe wurde unter  nicht gefunden."});
  EXPECT_EQ(messages.asked[0].buttons, MsgButtons::Ok);
  // A named folder without the program is named in the message.
  TempDir empty;
  ScopedEnv variable("QUELMDIR", empty.Path());
  EXPECT_FALSE(RunIn(dir.Path()));
  EXPECT_EQ(messages.asked.back().text, "Fehler: Quelm.exe wurde unter " + empty.Path() + "/quelm nicht gefunden.");
  EXPECT_TRUE(tools.runs.empty());
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(FolderEntries(dir.Path()).empty());
}

TEST_F(DocProjectVxm, TheCompilerIsFoundThroughQuelmdirTheProfileOrPath) {
  TempDir onPath, inProfile, inVariable;
  const std::string fromPath = FakeCompiler(onPath);
  const std::string fromProfile = FakeCompiler(inProfile);
  const std::string fromVariable = FakeCompiler(inVariable);
  std::vector<std::string> found;
  {
    // The list holds bin without a compiler, an empty entry between the two colons, and then the
    // folder with one; the search has to get past the first two.
    ScopedEnv path("PATH", bin.Path() + "::" + onPath.Path());
    ASSERT_TRUE(RunIn(dir.Path()));
    // Each step adds a place and leaves the earlier ones filled, so the runs also fix the
    // precedence: the profile wins over PATH, and QUELMDIR wins over both.
    AppProfile().WriteString("Quelm", "Path", inProfile.Path());
    ASSERT_TRUE(RunIn(dir.Path()));
    ScopedEnv variable("QUELMDIR", inVariable.Path());
    ASSERT_TRUE(RunIn(dir.Path()));
  }
  // RunIn answers with Cancel by default, so each call leaves one run and the three programs line
  // up with the three steps.
  for (const auto& run : tools.runs) found.push_back(run.command.program);
  EXPECT_EQ(found, (std::vector<std::string>{fromPath, fromProfile, fromVariable}));
  EXPECT_EQ(messages.asked.size(), 3u) << "a log is missing each time";
}

TEST_F(DocProjectVxm, TheRunWritesTheFileRunsTheCompilerAndShowsTheLogOfThisRun) {
  const std::string compiler = FakeCompiler(bin);
  const std::string file = dir.File("Allgemeines_OOA_Klassendiagramm.vxm");
  bool fileBeforeRun = false;
  // The callback stands for the compiler at work: it notes whether the model file is already there
  // and writes the log during the run, which makes the log count as new. The byte DF is a sharp s
  // in a one-byte encoding, and the dialog must show it as UTF-8.
  tools.onRun = [&](const ToolCommand&) {
    fileBeforeRun = FileExists(file);
    WriteFileAtomically(dir.File("tmrx.log"), std::string("Keine Fehler gefunden.\r\nMa\xDF gehalten.\r\n"));
  };
  EXPECT_TRUE(RunIn(dir.Path(), kIdOk));
  EXPECT_TRUE(fileBeforeRun);
  ASSERT_EQ(tools.runs.size(), 2u);
  EXPECT_TRUE(tools.runs[0].waited);
  EXPECT_EQ(tools.runs[0].command.program, compiler);
  EXPECT_EQ(tools.runs[0].command.arguments, (std::vector<std::string>{"-umfc", "-etmrx", file}));
  EXPECT_EQ(tools.runs[0].command.workingDirectory, dir.Path());
  // "Ausführen": the second run is started and not waited for.
  EXPECT_FALSE(tools.runs[1].waited);
  EXPECT_EQ(tools.runs[1].command.arguments, (std::vector<std::string>{"-r", "-umfc", file}));
  EXPECT_EQ(tools.runs[1].command.workingDirectory, dir.Path());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].directory, dir.Path());
  EXPECT_EQ(shown[0].log, "Keine Fehler gefunden.\r\nMaß gehalten.\r\n");
  EXPECT_TRUE(messages.asked.empty());

  // "Abbrechen" ends the command after the first run.
  tools.runs.clear();
  EXPECT_TRUE(RunIn(dir.Path(), kIdCancel));
  EXPECT_EQ(tools.runs.size(), 1u);
}

TEST_F(DocProjectVxm, ALogTheRunDidNotWriteIsNotShownAsItsResult) {
  FakeCompiler(bin);
  // Missing, then left over from an earlier run.
  EXPECT_TRUE(RunIn(dir.Path()));
  // The scripted tool writes nothing, so this text is older than the run. It must be treated like
  // a missing log: a message, then the dialog with an empty log, and the command still returns
  // true.
  WriteFileAtomically(dir.File("tmrx.log"), std::string("Alter Lauf\r\n"));
  EXPECT_TRUE(RunIn(dir.Path()));
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Interner Anwendungsfehler.", "Interner Anwendungsfehler."}));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].log, "");
  EXPECT_EQ(shown[1].log, "");
}

TEST_F(DocProjectVxm, ARunWhoseFileCannotBeWrittenStops) {
  FakeCompiler(bin);
  // The target folder does not exist, so writing the model file fails, and neither the compiler
  // nor the dialog may follow.
  EXPECT_FALSE(RunIn(dir.File("fehlt")));
  ASSERT_EQ(messages.asked.size(), 1u);
  EXPECT_NE(messages.asked[0].text.find("Diese Datei wurde nicht gefunden."), std::string::npos);
  EXPECT_TRUE(tools.runs.empty());
  EXPECT_TRUE(shown.empty());
}

TEST_F(DocProjectVxm, TheFileIsNamedAfterTheFirstDiagram) {
  FakeCompiler(bin);
  EXPECT_EQ(doc.GetFirstDiagramName(), "Allgemeines OOA Klassendiagramm");
  // Blanks and brackets each become an underscore and the dot is dropped: " (" and ") " give two
  // underscores each, and 2.0 becomes 20.
  ASSERT_TRUE(doc.RenameDiagram(analysis, "Konten (alt) 2.0"));
  RunIn(dir.Path());
  ASSERT_EQ(tools.runs.size(), 1u);
  EXPECT_EQ(tools.runs[0].command.arguments.back(), dir.File("Konten__alt__20.vxm"));
  // A document without diagrams has no first name and gives an empty text.
  CDocProject empty;
  EXPECT_EQ(empty.GetFirstDiagramName(), "");
}

}  // namespace
