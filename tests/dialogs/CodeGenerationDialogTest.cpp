// "Codegeneration" run headless as the class view opens it: the folder and
// switches it starts with and remembers, the enabling rule, the folder
// chooser, the save message, and a run with its report.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>

#include "SmallDialogsSupport.h"
#include "codegen/CodeGeneration.h"
#include "dialogs/generators/DlgCodeGeneration.h"
#include "dialogs/generators/GeneratorDialogs.h"
#include "model/TypeList.h"
#include "support/DesignFixture.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "views/GeneratorRequests.h"

namespace {

using namespace codegeneration;

// A missing list gives an empty result, the same as a report without lines.
std::vector<std::string> ReportLines(QWidget& m) {
  std::vector<std::string> lines;
  auto* list = Control<QListWidget>(m, kReport);
  for (int i = 0; list && i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
  return lines;
}

// A control that is not found counts as disabled. Qt also reports a control as disabled while a
// widget around it is.
bool Enabled(QWidget& m, int id) {
  QWidget* w = Control<QWidget>(m, id);
  return w && w->isEnabled();
}

// Opens the dialog through its request as the class view does, with tools, file chooser and
// messages scripted. Files are really written, into a temporary folder, and the tests look at that
// folder afterwards.
class CodeGenerationDialog : public ::testing::Test {
 protected:
  CodeGenerationDialog() {
    // These settings outlive a single dialog. They are reset before and after a test, or the
    // folder and switches of one test would become the starting values of the next.
    RememberedCodeGenerationSettings() = {};
    konto = &AddKonto(d);
    RegisterGeneratorDialogs(registry);
    SetDialogService(&registry);
  }
  // The service pointer is cleared in the body, before the registry it points to is destroyed with
  // the members.
  ~CodeGenerationDialog() override {
    SetDialogService(nullptr);
    RememberedCodeGenerationSettings() = {};
  }
  // A null class means the whole diagram, and an empty path a project that has not been saved. The
  // result is the code the dialog ended with.
  int Open(const CClass* klass, const std::string& projectPath) {
    CodeGenerationRequest request(&d.diagram, klass, &types, projectPath);
    return RunModalDialog(request);
  }
  // Just a path: the file itself is not created. The dialog takes its starting folder from it.
  std::string ProjectFile() const { return project.File("bank.txp"); }

  TestDesignDiagram d;
  CClass* konto = nullptr;
  CTypeList types;
  TempDir project;
  DialogRegistry registry;
  ModalScript script;
  ScriptedMessages messages;
  ScriptedTools tools;
  ScriptedFileDialogs files;
};

TEST_F(CodeGenerationDialog, StartsInTheProjectFolderAndRemembersTheChosenOne) {
  // With nothing remembered, the folder comes from the project path and all three switches are on.
  script.Then([&](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, kSubject), "Konto");
    EXPECT_EQ(ControlText(m, kDirectory), project.Path());
    for (int id : {kCpp, kJava, kJavadoc}) EXPECT_TRUE(IsChecked(m, id)) << id;
    EXPECT_TRUE(Enabled(m, kIdOk));
    EXPECT_EQ(ControlText(m, kIdOk), "Generieren");
    EXPECT_EQ(ControlText(m, kIdCancel), "Abbrechen");
    auto* animation = static_cast<CDlgCodeGeneration&>(m).Animation();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->IsPlaying());
    m.OnCancel();
  });
  EXPECT_EQ(Open(konto, ProjectFile()), kIdCancel);
  EXPECT_EQ(script.captions, std::vector<std::string>{"Codegeneration"});

  // "..." chooses another folder; a run there is remembered for every later
  // opening, also of another project, with the switches as they were.
  TempDir other;
  // Two answers for two presses of the button: the first cancels the chooser and leaves the folder
  // as it was, the second returns a path with a closing slash, which the dialog drops.
  files.Answer(std::nullopt);
  files.Answer(other.Path() + "/");
  script.Then([&](CDlgModal& m) {
    // A failed ASSERT inside a step leaves that step, not the whole test.
    ASSERT_TRUE(PressButton(m, kBrowse));
    EXPECT_EQ(ControlText(m, kDirectory), project.Path());
    ASSERT_TRUE(PressButton(m, kBrowse));
    EXPECT_EQ(ControlText(m, kDirectory), other.Path());
    ASSERT_TRUE(SetChecked(m, kJavadoc, false));
    // OK runs the generation and keeps the dialog open, so a separate Cancel has to end it. The
    // settings stay remembered although the dialog ends with Cancel.
    m.OnOK();
    EXPECT_FALSE(m.IsEnded());
    m.OnCancel();
  });
  Open(nullptr, ProjectFile());
  ASSERT_EQ(files.asked.size(), 2u);
  EXPECT_EQ(files.asked[0].title, "Zielverzeichnis auswählen");
  EXPECT_TRUE(FileExists(other.File("Konto.h")));
  EXPECT_FALSE(FileExists(project.File("Konto.h")));

  // The project path passed now lies elsewhere, yet the remembered folder wins over it.
  script.Then([&](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, kSubject), "Gesamtes Diagramm");
    EXPECT_EQ(ControlText(m, kDirectory), other.Path());
    EXPECT_FALSE(IsChecked(m, kJavadoc));
    m.OnCancel();
  });
  Open(nullptr, "/anderswo/projekt.txp");
}

TEST_F(CodeGenerationDialog, GenerierenNeedsALanguageAndJavadocNeedsJava) {
  script.Then([&](CDlgModal& m) {
    // Javadoc depends on Java alone: it is disabled but keeps its check mark, so it is back as it
    // was once Java is switched on again. "Generieren" needs at least one of the two languages.
    ASSERT_TRUE(SetChecked(m, kJava, false));
    EXPECT_TRUE(Enabled(m, kIdOk));
    EXPECT_FALSE(Enabled(m, kJavadoc));
    EXPECT_TRUE(IsChecked(m, kJavadoc));  // the check mark stays
    ASSERT_TRUE(SetChecked(m, kCpp, false));
    EXPECT_FALSE(Enabled(m, kIdOk));
    ASSERT_TRUE(SetChecked(m, kJava, true));
    EXPECT_TRUE(Enabled(m, kIdOk));
    EXPECT_TRUE(Enabled(m, kJavadoc));
    m.OnCancel();
  });
  Open(konto, ProjectFile());

  // Both switches off when the dialog opens: "Generieren" is off from the start.
  RememberedCodeGenerationSettings().cpp = 0;
  // Set in the remembered settings before opening, because the rule has to hold for loaded values
  // too and not just after a click.
  RememberedCodeGenerationSettings().java = 0;
  script.Then([&](CDlgModal& m) {
    EXPECT_FALSE(Enabled(m, kIdOk));
    EXPECT_FALSE(Enabled(m, kJavadoc));
    m.OnCancel();
  });
  Open(konto, ProjectFile());
}

TEST_F(CodeGenerationDialog, AProjectWithoutFileGetsTheSaveMessage) {
  // Neither a project path nor a remembered folder exists, so the folder is empty and OK brings
  // the message instead of a run. The report stays empty, and the button stays enabled for another
  // try.
  script.Then([&](CDlgModal& m) {
    EXPECT_EQ(ControlText(m, kDirectory), "");
    m.OnOK();
    EXPECT_FALSE(m.IsEnded());
    EXPECT_TRUE(ReportLines(m).empty());
    EXPECT_TRUE(Enabled(m, kIdOk));
    m.OnCancel();
  });
  Open(konto, "");
  EXPECT_EQ(messages.Texts(),
            std::vector<std::string>{"Bitte speichern Sie das Projekt,\nbevor Sie die Sourcecodeerstellung starten !!"});
  EXPECT_TRUE(FolderEntries(project.Path()).empty());
}

TEST_F(CodeGenerationDialog, ARunFillsTheReportAndTheDialogStaysOpenToBeClosed) {
  // Filled while the dialog is open and checked after it has closed.
  std::vector<std::string> lines;
  script.Then([&](CDlgModal& m) {
    ASSERT_TRUE(PressButton(m, kIdOk));
    EXPECT_FALSE(m.IsEnded());
    lines = ReportLines(m);
    // The report is longer than its list: the last line is the one in view.
    auto* list = Control<QListWidget>(m, kReport);
    ASSERT_NE(list, nullptr);
    // The last item lies wholly inside the visible area and the first wholly outside, which shows
    // that the list has scrolled to its end.
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(list->count() - 1))));
    EXPECT_FALSE(list->viewport()->rect().intersects(list->visualItemRect(list->item(0))));
    // After a run the dialog can just be closed: "Generieren" is off and the other button is
    // renamed. It still ends the dialog with the cancel code.
    EXPECT_FALSE(Enabled(m, kIdOk));
    EXPECT_EQ(ControlText(m, kIdCancel), "Beenden");
    ASSERT_TRUE(PressButton(m, kIdCancel));
  });
  EXPECT_EQ(Open(konto, ProjectFile()), kIdCancel);
  // Guards the indexes below. With fewer than five lines, size() - 5 would wrap round to a huge
  // number.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines.front(), "Starte Codegenerierung.....");
  EXPECT_EQ(lines[3], "Erstelle C++ TypenListe.......");
  EXPECT_EQ(lines[lines.size() - 5], "Erstelle Java Implementierung für Klasse : Konto......");
  EXPECT_EQ(lines[lines.size() - 4], "Fertiggestellt !");  // after javadoc
  EXPECT_EQ(lines.back(), "Codegenerierung beendet !!.....");
  // The whole folder is compared, so an additional file would fail the test too. The type list has
  // its own pair of files beside those of the class.
  EXPECT_EQ(FolderEntries(project.Path()),
            (std::vector<std::string>{"Konto.cpp", "Konto.h", "Konto.java", "__TYPE__.cpp", "__TYPE__.h"}));
  // The tool call is recorded by the script, so the test needs no javadoc on the machine.
  ASSERT_EQ(tools.runs.size(), 1u);
  EXPECT_EQ(tools.runs[0].command.program, "javadoc");
}

TEST_F(CodeGenerationDialog, AFolderThatCannotBeWrittenIsReported) {
  // A folder below the project's that was not created. As a remembered folder it takes precedence
  // over the one from the project path.
  RememberedCodeGenerationSettings().directory = project.File("fehlt");
  std::vector<std::string> lines;
  script.Then([&](CDlgModal& m) {
    ASSERT_TRUE(PressButton(m, kIdOk));
    lines = ReportLines(m);
    m.OnCancel();
  });
  Open(konto, ProjectFile());
  ASSERT_GE(lines.size(), 5u);
  // The header of the type list is the first file attempted, so its failure is the line right
  // after the type list's heading at index 3.
  EXPECT_EQ(lines[4], "Fehler: Die Datei \"" + project.File("fehlt") + "/__TYPE__.h\" konnte nicht geschrieben werden !");
  // No part of the run may claim to be finished, and javadoc is not started after the failure.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Fertiggestellt !"), 0);
  EXPECT_TRUE(tools.runs.empty());
}

// What "Generieren" writes where the plain reading would go wrong: two
// constructors, a comment end in a description, a superclass of the
// project, a description with bare line feeds, and a class name that would
// lead out of the folder.
TEST_F(CodeGenerationDialog, GenerierenWritesSoundFilesAndSkipsNamesThatLeaveTheFolder) {
  CClass& giro = d.Class("Girokonto", "Dispo */ inklusive\nzweite Zeile");
  // An operation named like the class, with an empty return type, is a constructor. Two of them
  // must still lead to a single destructor, in the header as well as in the implementation.
  TestDesignDiagram::Operation(giro, {"Girokonto", ""});
  TestDesignDiagram::Operation(giro, {"Girokonto", "", kVisibilityPublic, {CParameter("dispo", "double")}});
  d.Inherit(giro, *konto);
  d.Class("../Ausbruch");
  script.Then([&](CDlgModal& m) {
    ASSERT_TRUE(PressButton(m, kIdOk));
    const auto lines = ReportLines(m);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Fehler: Die Klasse \"../Ausbruch\" wird übersprungen, ihr Name taugt nicht als Dateiname !"),
              lines.end());
    m.OnCancel();
  });
  Open(nullptr, ProjectFile());
  const std::string header = ReadFileText(project.File("Girokonto.h"));
  const std::string implementation = ReadFileText(project.File("Girokonto.cpp"));
  const std::string java = ReadFileText(project.File("Girokonto.java"));
  // Counts the places where the piece starts. The search goes on one character after a hit, so
  // overlapping occurrences would count too.
  auto count = [](const std::string& text, const std::string& piece) {
    std::size_t n = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(header, "~Girokonto();"), 1u);
  EXPECT_EQ(count(implementation, "Girokonto::~Girokonto()"), 1u);
  EXPECT_NE(header.find("\tDispo * / inklusive\r\n\tzweite Zeile\r\n*/"), std::string::npos);
  EXPECT_NE(java.find("public class Girokonto extends Konto\r\n{"), std::string::npos);
  // The superclass belongs to the same project and is named without an import.
  EXPECT_EQ(java.find("import"), std::string::npos);
  // The first path is where the name would lead, one level above the folder. The second is where a
  // file would land if just the leading part were cut off.
  EXPECT_FALSE(FileExists(project.File("../Ausbruch.h")));
  EXPECT_FALSE(FileExists(project.File("Ausbruch.h")));
}

TEST_F(CodeGenerationDialog, Screenshot) {
  QString path;
  script.Then([&](CDlgModal& m) {
    // The run comes first so that the picture includes a filled report.
    PressButton(m, kIdOk);
    path = RenderToTestOutput(m, "dlg-code-generation");
    m.OnCancel();
  });
  Open(nullptr, ProjectFile());
  EXPECT_TRUE(IsVariedPicture(path));
}

}  // namespace
