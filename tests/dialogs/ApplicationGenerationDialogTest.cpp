// "Anwendungsgeneration" run headless as the class view opens it: the
// folder and switches it starts with and remembers, "Ausführen" that needs
// "Übersetzen", the save message, a generation, and what is reported when
// the compile fails or the application cannot be started.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "dialogs/ModalScript.h"
#include "dialogs/generators/DlgApplicationGeneration.h"
#include "dialogs/generators/GeneratorDialogs.h"
#include "javaapp/ApplicationGeneration.h"
#include "platform/qt/QtToolService.h"
#include "support/DesignFixture.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "views/GeneratorRequests.h"

namespace {

using namespace applicationgeneration;

// A control that is not found counts as disabled. isEnabled is also false when a parent widget is
// disabled.
bool Enabled(QWidget& m, int id) {
  QWidget* w = FindControlAs<QWidget>(&m, id);
  return w && w->isEnabled();
}

// A control that is missing or is no button counts as not checked.
bool Checked(QWidget& m, int id) {
  auto* b = FindControlAs<QAbstractButton>(&m, id);
  return b && b->isChecked();
}

// Opens the dialog through the registry as the program does, with scripted answers for messages
// and file dialogs. The tool service is left to each test, because one of them needs the real
// tools.
class ApplicationGenerationDialog : public ::testing::Test {
 protected:
  ApplicationGenerationDialog() {
    // The remembered settings outlive a dialog and a test, so they are reset here and again in the
    // destructor. Otherwise the folder and switches of one test would be the start values of the
    // next.
    javaapp::RememberedApplicationGenerationSettings() = {};
    d.diagram.SetName("Bank");
    CClass& konto = d.Class("Konto");
    TestDesignDiagram::Attribute(konto, {"Nummer", "String"});
    TestDesignDiagram::Operation(konto, {"Konto", ""});
    RegisterGeneratorDialogs(registry);
    // The registry is a member, registered by address, and so has to be unregistered before it is
    // destroyed.
    SetDialogService(&registry);
  }
  ~ApplicationGenerationDialog() override {
    SetDialogService(nullptr);
    javaapp::RememberedApplicationGenerationSettings() = {};
  }
  // Blocks until the dialog ends, so the script must be queued beforehand. The request stays in
  // the member because runApplication is read after the dialog has closed; the next Open replaces
  // it.
  int Open(const std::string& projectPath) {
    request = std::make_unique<ApplicationGenerationRequest>(&d.diagram, projectPath);
    return RunModalDialog(*request);
  }
  // Only the path is used: the file is never created, and a test relies on the project folder
  // being empty after Cancel.
  std::string ProjectFile() const { return project.File("bank.txp"); }

  TestDesignDiagram d;
  TempDir project;
  DialogRegistry registry;
  ModalScript script;
  ScriptedMessages messages;
  ScriptedFileDialogs files;
  std::unique_ptr<ApplicationGenerationRequest> request;
};

TEST_F(ApplicationGenerationDialog, StartsInTheProjectFolderAndRemembersWhatWasConfirmed) {
  ScriptedTools tools;
  script.Then([&](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, kDirectory), project.Path());
    EXPECT_TRUE(Checked(m, kCompile));
    EXPECT_TRUE(Checked(m, kRun));
    EXPECT_TRUE(Enabled(m, kRun));
    EXPECT_EQ(ControlText(m, kIdOk), "OK");
    EXPECT_EQ(ControlText(m, kIdCancel), "Abbrechen");
    // "Ausführen" follows "Übersetzen"; its check mark stays.
    ASSERT_TRUE(SetChecked(m, kCompile, false));
    EXPECT_FALSE(Enabled(m, kRun));
    EXPECT_TRUE(Checked(m, kRun));
    ASSERT_TRUE(SetChecked(m, kCompile, true));
    EXPECT_TRUE(Enabled(m, kRun));
    // Switched off once more before Cancel, so that the remembered value 1 below proves the change
    // was dropped.
    ASSERT_TRUE(SetChecked(m, kCompile, false));
    m.OnCancel();
  });
  EXPECT_EQ(Open(ProjectFile()), kIdCancel);
  EXPECT_EQ(script.captions, std::vector<std::string>{"Anwendungsgeneration"});
  // Cancel keeps the switches; the folder was taken from the project.
  EXPECT_EQ(javaapp::RememberedApplicationGenerationSettings().compile, 1);
  EXPECT_EQ(javaapp::RememberedApplicationGenerationSettings().directory, project.Path());
  EXPECT_TRUE(FolderEntries(project.Path()).empty());

  // "..." chooses another folder; OK with only "Ausführen" writes the files
  // there, compiles nothing, starts nothing, and is remembered.
  TempDir other;
  // The answer ends in a slash, while the field is expected to show the folder without it.
  files.Answer(other.Path() + "/");
  script.Then([&](CDlgModal& m) {
    ASSERT_TRUE(PressButton(m, kBrowse));
    EXPECT_EQ(ControlText(m, kDirectory), other.Path());
    ASSERT_TRUE(SetChecked(m, kCompile, false));
    ASSERT_TRUE(PressButton(m, kIdOk));
  });
  EXPECT_EQ(Open(ProjectFile()), kIdOk);
  EXPECT_EQ(files.asked.at(0).title, "Zielverzeichnis auswählen");
  // The diagram's name gives Bank.java, and the class Konto gives the other three. The whole
  // folder is compared, so a stray .class file would fail too.
  EXPECT_EQ(FolderEntries(other.Path()),
            (std::vector<std::string>{"Bank.java", "Konto.java", "KontoGUI.java", "KontoLstGUI.java"}));
  EXPECT_TRUE(tools.runs.empty());
  // An empty runApplication means that there is nothing to start.
  EXPECT_FALSE(request->runApplication);
  EXPECT_TRUE(messages.asked.empty());

  script.Then([&](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, kDirectory), other.Path());
    EXPECT_FALSE(Checked(m, kCompile));
    EXPECT_FALSE(Enabled(m, kRun));
    EXPECT_TRUE(Checked(m, kRun));
    m.OnCancel();
  });
  // The project lies in another folder this time, yet the dialog shows the remembered one: the
  // project's folder is used only while none is remembered.
  Open("/anderswo/projekt.txp");
}

TEST_F(ApplicationGenerationDialog, AProjectWithoutFileGetsTheSaveMessage) {
  ScriptedTools tools;
  script.Then([&](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, kDirectory), "");
    // OnOK is called directly and has to leave the dialog open. The Cancel after it is what ends
    // the modal loop and lets Open return.
    m.OnOK();
    EXPECT_FALSE(m.IsEnded());
    m.OnCancel();
  });
  Open("");
  EXPECT_EQ(messages.Texts(),
            std::vector<std::string>{"Bitte speichern Sie das Projekt,\nbevor Sie die Sourcecodeerstellung starten !!"});
  EXPECT_TRUE(tools.runs.empty());
}

TEST_F(ApplicationGenerationDialog, CompiledAndStartedOnlyWhenBothAreChecked) {
  // compiles is the number of tool runs expected by the time the dialog closes, and starts tells
  // whether the request then offers a start.
  struct Case {
    bool compile, run;
    std::size_t compiles;
    bool starts;
  };
  const Case cases[] = {{true, true, 1, true}, {true, false, 1, false}, {false, true, 0, false}, {false, false, 0, false}};
  for (const Case& c : cases) {
    // A fresh set of tools for each case, so the count of runs begins at 0. The remembered
    // switches do carry over: after {false, true} the dialog opens with "Übersetzen" off.
    ScriptedTools tools;
    script.Then([&](CDlgModal& m) {
      // "Ausführen" can be set while "Übersetzen" is.
      ASSERT_TRUE(SetChecked(m, kCompile, true));
      ASSERT_TRUE(SetChecked(m, kRun, c.run));
      // The compile switch gets its final value last. Set to false any earlier, it would disable
      // "Ausführen" before that could be changed.
      ASSERT_TRUE(SetChecked(m, kCompile, c.compile));
      ASSERT_TRUE(PressButton(m, kIdOk));
    });
    EXPECT_EQ(Open(ProjectFile()), kIdOk);
    EXPECT_EQ(tools.runs.size(), c.compiles);
    ASSERT_EQ(bool(request->runApplication), c.starts);
    if (!c.starts) continue;
    // The dialog only hands over the start; the caller performs it. Thus the compile is run 0 and
    // "java" becomes run 1, and that one is not waited for.
    request->runApplication();
    ASSERT_EQ(tools.runs.size(), 2u);
    EXPECT_FALSE(tools.runs[1].waited);
    EXPECT_EQ(tools.runs[1].command.program, "java");
    EXPECT_EQ(tools.runs[1].command.arguments, std::vector<std::string>{"Bank"});
    // java looks for the class Bank in its working directory, so this has to be the folder the
    // files were generated into.
    EXPECT_EQ(tools.runs[1].command.workingDirectory, project.Path());
  }
  EXPECT_TRUE(messages.asked.empty());
}

TEST_F(ApplicationGenerationDialog, AFailedCompileIsReportedWithTheCompilersOutputAndNothingStarts) {
  // The real stand-in and javac on an implementation that does not compile.
  QtToolService service;
  // The service is local to this test and is unregistered right after the dialog, before it goes
  // out of scope.
  SetToolService(&service);
  TestDesignDiagram::Operation(*d.diagram.FindClass("Konto"),
                               {"Buchen", "void", kVisibilityPublic, {}, "Stand = Stand +;"});
  script.Then([&](CDlgModal& m) { ASSERT_TRUE(PressButton(m, kIdOk)); });
  EXPECT_EQ(Open(ProjectFile()), kIdOk);
  SetToolService(nullptr);
  ASSERT_EQ(messages.asked.size(), 1u);
  const std::string& text = messages.asked[0].text;
  // Only the beginning is compared, by rfind at position 0. What follows the file name comes from
  // javac and differs between its versions, so the test below merely looks for "error" in it.
  EXPECT_EQ(text.rfind("Die Anwendung wurde generiert, aber nicht übersetzt:\n"
                       "Fehler: Das Programm \"sj\" endete mit dem Code 1 !\n\n" +
                           project.File("Konto.java") + ":",
                       0),
            0u)
      << text;
  EXPECT_NE(text.find("error"), std::string::npos) << text;
  EXPECT_FALSE(request->runApplication);
  EXPECT_FALSE(FileExists(project.File("Konto.class")));
}

TEST_F(ApplicationGenerationDialog, ToolsThatAreMissingAreReported) {
  ScriptedTools tools;
  // With false in front the tool counts as not started, which gives a different message from a
  // compile that ran and failed.
  tools.Answer({false, false, 0});
  script.Then([&](CDlgModal& m) { ASSERT_TRUE(PressButton(m, kIdOk)); });
  Open(ProjectFile());
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Die Anwendung wurde generiert, aber nicht übersetzt:\n"
                                                       "Fehler: Das Programm \"sj\" konnte nicht gestartet werden !"});
  EXPECT_FALSE(request->runApplication);

  // Compiled, but "java" is not there.
  messages.asked.clear();
  // The answers are used up in order: the first lets the compile succeed, the second makes "java"
  // fail when runApplication is called.
  tools.Answer({true, false, 0});
  tools.Answer({false, false, 0});
  script.Then([&](CDlgModal& m) { ASSERT_TRUE(PressButton(m, kIdOk)); });
  Open(ProjectFile());
  ASSERT_TRUE(request->runApplication);
  request->runApplication();
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Fehler: Das Programm \"java\" konnte nicht gestartet werden !"});
}

}  // namespace
