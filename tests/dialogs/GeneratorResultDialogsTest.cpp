// "Header-Dateien" and "Info über generiertes Projekt" run headless as the
// class view and the model-compiler run open them: the warning and the
// folder on opening, the listed headers, the import on OK (design diagrams
// only), "Pfad", and the folder and log of a compiler run.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPlainTextEdit>

#include "SmallDialogsSupport.h"
#include "dialogs/generators/DlgGeneratedProjectInfo.h"
#include "dialogs/generators/DlgImportHeaders.h"
#include "dialogs/generators/GeneratedProjectInfoRequest.h"
#include "dialogs/generators/GeneratorDialogs.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "views/ImportHeadersRequest.h"

namespace {

// Runs two generator dialogs without a user. A test queues answers for the folder chooser and a
// step that plays the user, then calls RunModalDialog, which consumes them while the dialog is
// open; the values the step captured are checked afterwards. Answers and steps therefore have to
// be queued before the run, in the order the dialog will ask for them. Listed reads the file names
// in the order shown and returns an empty vector when the dialog has no such list.
std::vector<std::string> Listed(QWidget& m) {
  std::vector<std::string> names;
  auto* list = Control<QListWidget>(m, importheaders::kFiles);
  for (int i = 0; list && i < list->count(); ++i) names.push_back(list->item(i)->text().toStdString());
  return names;
}

class GeneratorResultDialogs : public ::testing::Test {
 protected:
  // Two of the files carry a header extension, in different case, and the .txt file holds a class
  // as well, so only its extension can keep it out of the list. Analysis 0 makes the shared
  // diagram a design diagram, the kind that accepts the import.
  GeneratorResultDialogs() {
    RegisterGeneratorDialogs(registry);
    SetDialogService(&registry);
    diagram.SetAnalysis(0);
    WriteFileAtomically(folder.File("Konto.h"), std::string("class Konto\n{\npublic:\n\tint n;\n};\n"));
    WriteFileAtomically(folder.File("adresse.H"), std::string("class Adresse : public Ort\n{\n};\n"));
    WriteFileAtomically(folder.File("notiz.txt"), std::string("class Notiz\n{\n};\n"));
  }
  // The service points at the registry member, so it is cleared here, before the members are
  // destroyed.
  ~GeneratorResultDialogs() override { SetDialogService(nullptr); }

  DialogRegistry registry;
  ModalScript script;
  ScriptedMessages messages;
  ScriptedFileDialogs files;
  CDiagramClasses diagram;
  TempDir folder;
};

TEST_F(GeneratorResultDialogs, TheHeaderImportWarnsAsksForTheFolderAndImportsItsHeaders) {
  files.Answer(folder.Path() + "/");
  std::vector<std::string> listed;
  // The step runs inside RunModalDialog further down, so the locals it captures by reference have
  // to live until that call returns.
  script.Then([&](CDlgModal& m) {
    listed = Listed(m);
    ASSERT_TRUE(PressButton(m, kIdOk));
  });
  ImportHeadersRequest request(&diagram);
  EXPECT_EQ(RunModalDialog(request), kIdOk);
  EXPECT_EQ(script.captions, std::vector<std::string>{"Header-Dateien"});
  ASSERT_EQ(messages.asked.size(), 1u);
  EXPECT_EQ(messages.asked[0].text,
            "Falls Sie zufällig auf diese Hintertür stoßen, müssen wir Sie darauf hinweisen,\n"
            "daß der Quellcode nicht bei jeder Klasse zu 100% eingelesen wird !!");
  EXPECT_EQ(messages.asked[0].buttons, MsgButtons::Ok);
  ASSERT_EQ(files.asked.size(), 1u);
  EXPECT_EQ(files.asked[0].kind, "dir");
  // The order ignores case: by byte value "K" (75) would come before "a" (97). The upper-case
  // extension ".H" counts as a header, and notiz.txt is left out.
  EXPECT_EQ(listed, (std::vector<std::string>{"adresse.H", "Konto.h"}));
  // In list order.
  ASSERT_EQ(diagram.GetClassCount(), 2);
  EXPECT_EQ(diagram.GetClass(0)->GetName(), "Adresse");
  EXPECT_EQ(diagram.GetClass(1)->GetName(), "Konto");
  // The one member of Konto.h, "int n;", arrives as an attribute, so the class body is read and
  // not just its name.
  EXPECT_EQ(diagram.GetClass(1)->GetAttributeCount(), 1);
  EXPECT_EQ(request.imported, 2);
}

TEST_F(GeneratorResultDialogs, AnAnalysisDiagramOrNoFolderImportsNothing) {
  struct Case {
    int analysis;
    bool folderChosen;
  };
  // The first case lists both headers but imports none because the diagram is an analysis diagram;
  // the second is a design diagram with nothing listed. OK still closes the dialog with kIdOk in
  // both.
  for (const Case c : {Case{1, true}, Case{0, false}}) {
    CDiagramClasses target;
    target.SetAnalysis(c.analysis);
    files.Answer(c.folderChosen ? std::optional<std::string>(folder.Path()) : std::nullopt);
    // 99 matches neither expected count, so a step that never ran would fail the check below.
    std::size_t shown = 99;
    script.Then([&](CDlgModal& m) {
      shown = Listed(m).size();
      ASSERT_TRUE(PressButton(m, kIdOk));
    });
    ImportHeadersRequest request(&target);
    EXPECT_EQ(RunModalDialog(request), kIdOk) << c.analysis;
    EXPECT_EQ(shown, c.folderChosen ? 2u : 0u);
    EXPECT_EQ(target.GetClassCount(), 0);
    EXPECT_EQ(request.imported, 0);
  }
}

TEST_F(GeneratorResultDialogs, PfadChoosesAgainAndACancelledChoiceEmptiesTheList) {
  TempDir other;
  WriteFileAtomically(other.File("Kunde.h"), std::string("class Kunde\n{\n};\n"));
  // The answers are used in order: the first on opening, the second and third by the two presses
  // of the path button.
  files.Answer(folder.Path());
  files.Answer(std::nullopt);
  files.Answer(other.Path());
  std::vector<std::vector<std::string>> lists;
  script.Then([&](CDlgModal& m) {
    lists.push_back(Listed(m));
    ASSERT_TRUE(PressButton(m, importheaders::kPath));
    lists.push_back(Listed(m));
    ASSERT_TRUE(PressButton(m, importheaders::kPath));
    lists.push_back(Listed(m));
    ASSERT_TRUE(PressButton(m, kIdOk));
  });
  ImportHeadersRequest request(&diagram);
  EXPECT_EQ(RunModalDialog(request), kIdOk);
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(lists[0].size(), 2u);
  // A cancelled choice does not keep the previous folder's two headers.
  EXPECT_TRUE(lists[1].empty());
  EXPECT_EQ(lists[2], std::vector<std::string>{"Kunde.h"});
  // The import takes the list as it stands on OK: the two headers shown first leave no class
  // behind.
  ASSERT_EQ(diagram.GetClassCount(), 1);
  EXPECT_EQ(diagram.GetClass(0)->GetName(), "Kunde");

  // Cancel imports nothing.
  files.Answer(folder.Path());
  script.ThenCancel();
  // A second diagram, because the shared one already holds "Kunde" from the run above.
  CDiagramClasses untouched;
  ImportHeadersRequest cancelled(&untouched);
  EXPECT_EQ(RunModalDialog(cancelled), kIdCancel);
  EXPECT_EQ(untouched.GetClassCount(), 0);
}

TEST_F(GeneratorResultDialogs, RenamedClassesAreReportedOnce) {
  // Together with Konto.h this gives three classes named "Konto". Read in list order, adresse.H,
  // Konto.h, Konto2.h, the first keeps its name and the two from this file become Konto_Import and
  // Konto_Import2.
  WriteFileAtomically(folder.File("Konto2.h"), std::string("class Konto\n{\n};\nclass Konto\n{\n};\n"));
  files.Answer(folder.Path());
  script.Then([&](CDlgModal& m) { ASSERT_TRUE(PressButton(m, kIdOk)); });
  ImportHeadersRequest request(&diagram);
  RunModalDialog(request);
  ASSERT_EQ(diagram.GetClassCount(), 4);
  EXPECT_EQ(diagram.GetClass(2)->GetName(), "Konto_Import");
  EXPECT_EQ(diagram.GetClass(3)->GetName(), "Konto_Import2");
  // The first message is the warning on opening; the second covers both renamed classes at once.
  ASSERT_EQ(messages.asked.size(), 2u);
  EXPECT_EQ(messages.asked[1].title, "Warnung");
  EXPECT_NE(messages.asked[1].text.find("<Klassenname>_Import"), std::string::npos);
}

TEST_F(GeneratorResultDialogs, TheCompilerResultShowsFolderAndLogAndAusfuehrenIsOk) {
  // Both buttons are tried because the caller learns from the result whether the user chose to run
  // the project or just closed the dialog.
  for (int pressed : {kIdOk, kIdCancel}) {
    std::string shownFolder, shownLog, okText;
    // Starts as true, so the test also fails if the log control is not found and the mode is never
    // read.
    bool wraps = true;
    script.Then([&](CDlgModal& m) {
      shownFolder = ControlText(m, generatedprojectinfo::kDirectory);
      shownLog = ControlText(m, generatedprojectinfo::kLog);
      okText = ControlText(m, kIdOk);
      if (auto* log = Control<QPlainTextEdit>(m, generatedprojectinfo::kLog))
        wraps = log->lineWrapMode() != QPlainTextEdit::NoWrap;
      ASSERT_TRUE(PressButton(m, pressed));
    });
    GeneratedProjectInfoRequest request("/home/u/quelm", "Zeile eins\r\nZeile zwei\r\n");
    EXPECT_EQ(RunModalDialog(request), pressed);
    EXPECT_EQ(shownFolder, "/home/u/quelm");
    // The text control hands back plain line feeds for the CR LF pairs of the request.
    EXPECT_EQ(shownLog, "Zeile eins\nZeile zwei\n");
    EXPECT_EQ(okText, "Ausführen");
    EXPECT_FALSE(wraps);
  }
  EXPECT_EQ(script.captions.back(), "Info über generiertes Projekt");
}

}  // namespace
