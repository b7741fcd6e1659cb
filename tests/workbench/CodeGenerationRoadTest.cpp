// The road of code generation through the real program: a new project with
// a design class diagram, "Quellcode (C++/Java)..." asks to save the
// project first, the dialog writes a class and then the whole diagram into
// a chosen folder, javadoc documents them, and g++ and javac accept them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <filesystem>

#include "dialogs/AllDialogs.h"
#include "dialogs/DialogKit.h"
#include "dialogs/ModalScript.h"
#include "dialogs/generators/DlgCodeGeneration.h"
#include "model/Attribut.h"
#include "model/Class.h"
#include "model/Operation.h"
#include "model/Parameter.h"
#include "model/DiagramClasses.h"
#include "platform/qt/QtToolService.h"
#include "res/CommandTable.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "DesignRoad.h"
#include "views/ViewClasses.h"
#include "workbench/DocProject.h"
#include "workbench/KavorApp.h"
#include "workbench/MainFrame.h"
#include "workbench/ProjectDocument.h"
#include "workbench/StartSplash.h"

namespace {

std::vector<std::string> Report(QWidget& m) {
  std::vector<std::string> lines;
  auto* list = FindControlAs<QListWidget>(&m, codegeneration::kReport);
  for (int i = 0; list && i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
  return lines;
}

std::string Errors(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines)
    if (l.rfind("Fehler", 0) == 0) out += l + "\n";
  return out;
}

TEST(CodeGenerationRoad, ClassAndDiagramSourcesFromTheRealProgramCompile) {
  RegisterAllDialogs();
  ScriptedMessages messages;
  ScriptedFileDialogs files;
  QtToolService tools;
  SetToolService(&tools);
  TempDir home;
  DesignRoad road;
  ASSERT_TRUE(road.started);
  CKavorApp& app = road.app;
  CMainFrame* frame = road.Frame();
  CViewClasses* view = road.NewDesignDiagram();
  ASSERT_NE(view, nullptr);
  CProjectDocument* project = road.Project();
  CDiagramClasses* design = view->GetClassDiagram();

  // Two classes from "Neue Klasse"; in design each gets its constructor.
  for (const char* name : {"Konto", "Kunde"}) {
    ModalScript script;
    script.Then([&](CDlgModal& m) {
      TypeText(m, 1148, name);
      m.OnOK();
    });
    frame->Action(classcmd::NewClass)->trigger();
    ProcessEvents();
  }
  ASSERT_EQ(design->GetClassCount(), 2);
  // "Neues Attribut" with nothing but a name gives an attribute without a
  // type.
  view->SelectClass(design->GetClass(0));
  frame->UpdateCommandUI();
  {
    ModalScript script;
    script.Then([&](CDlgModal& m) {
      TypeText(m, 1128, "Saldo");
      m.OnOK();
    });
    ASSERT_TRUE(frame->Action(classcmd::NewAttribute)->isEnabled());
    frame->Action(classcmd::NewAttribute)->trigger();
    ProcessEvents();
  }
  ASSERT_EQ(design->GetClass(0)->GetAttributeCount(), 1);
  EXPECT_EQ(design->GetClass(0)->GetAttribute(0)->GetType(), "");
  // A description with a path: Java must not read "\u" in it as an escape.
  CClass* kunde = design->GetClass(1);
  kunde->SetDescription("Unterlagen unter C:\\users\\kunden");
  // Plain texts that are no HTML: javadoc must not fail on them.
  kunde->SetDescription(kunde->GetDescription() + "\r\nVerträge & Konten, Stand < 0 nie");
  design->SetAuthors("M. Berger <berger@bank.example>");
  // Built-in types that neither C++ nor Java has as such, and an operation
  // not implemented yet.
  for (const char* type : {"String", "Date", "Uint", "boolean"}) {
    auto* a = new CAttribut;
    a->SetName(std::string("Mit") + type);
    a->SetType(type);
    kunde->AddAttribute(a);
  }
  auto* seit = new COperation;
  seit->SetName("KundeSeit");
  seit->SetType("Date");
  kunde->AddOperation(seit);
  // A parameter without a type, and an operation marked abstract in a class
  // that is not.
  auto* pruefen = new COperation;
  pruefen->SetName("Pruefen");
  pruefen->SetType("boolean");
  pruefen->SetAbstract(1);
  pruefen->AddParameter(new CParameter("betrag", ""));
  pruefen->AddParameter(new CParameter("", "double"));  // a type chosen, no name typed
  kunde->AddOperation(pruefen);
  // Members typed with the other class of the diagram.
  auto* hauptkonto = new CAttribut;
  hauptkonto->SetName("Hauptkonto");
  hauptkonto->SetType("Konto");
  kunde->AddAttribute(hauptkonto);
  auto* eroeffnen = new COperation;
  eroeffnen->SetName("Eroeffnen");
  eroeffnen->SetType("Konto");
  kunde->AddOperation(eroeffnen);
  // A getter the user models as an operation of the class.
  auto* getter = new COperation;
  getter->SetName("getMitDate");
  getter->SetType("Date");
  getter->SetImplementation("return MitDate;");
  kunde->AddOperation(getter);
  // Members whose names were cleared: left out, and the report says so.
  auto* unnamed = new CAttribut;
  unnamed->SetType("int");
  kunde->AddAttribute(unnamed);
  auto* nameless = new COperation;
  nameless->SetType("void");
  kunde->AddOperation(nameless);
  view->SelectClass(design->GetClass(0));

  QAction* generate = frame->Action(classcmd::GenerateCode);
  ASSERT_NE(generate, nullptr);
  ASSERT_TRUE(generate->isEnabled());

  // Never saved: the question, "Ja", the file dialog, then the dialog for
  // the selected class in the project's folder.
  const std::string projectFile = home.File("Bank.txp");
  const std::string out = home.File("quellen");
  std::filesystem::create_directory(out);
  messages.Answer(MsgAnswer::Yes);
  files.Answer(projectFile);
  files.Answer(out);
  std::vector<std::string> classReport;
  std::string folderShown;
  {
    ModalScript script;
    script.Then([&](CDlgModal& m) {
      EXPECT_EQ(ControlText(m, codegeneration::kSubject), "Konto");
      folderShown = ControlText(m, codegeneration::kDirectory);
      ASSERT_TRUE(PressButton(m, codegeneration::kBrowse));
      ASSERT_TRUE(PressButton(m, kIdOk));
      classReport = Report(m);
      ASSERT_TRUE(PressButton(m, kIdCancel));
    });
    generate->trigger();
    ProcessEvents();
  }
  ASSERT_FALSE(messages.asked.empty());
  EXPECT_EQ(messages.asked[0].text,
            "Bevor Sie die Generierung starten,\nmüssen Sie das Projekt speichern.\nWollen Sie das Projekt jetzt "
            "speichern?");
  EXPECT_EQ(project->Document().GetPathName(), projectFile);
  EXPECT_EQ(app.RecentFiles().front(), projectFile);
  EXPECT_EQ(folderShown, home.Path());
  EXPECT_EQ(Errors(classReport), "");
  EXPECT_EQ(classReport.back(), "Codegenerierung beendet !!.....");
  EXPECT_TRUE(FileExists(out + "/Konto.h"));
  EXPECT_TRUE(FileExists(out + "/Konto.html"));  // javadoc of the one class
  EXPECT_FALSE(FileExists(out + "/Kunde.h"));

  // The whole diagram (nothing selected) into the remembered folder.
  view->ClearSelection();
  std::vector<std::string> diagramReport;
  {
    ModalScript script;
    script.Then([&](CDlgModal& m) {
      EXPECT_EQ(ControlText(m, codegeneration::kSubject), "Gesamtes Diagramm");
      EXPECT_EQ(ControlText(m, codegeneration::kDirectory), out);
      ASSERT_TRUE(PressButton(m, kIdOk));
      diagramReport = Report(m);
      ASSERT_TRUE(PressButton(m, kIdCancel));
    });
    generate->trigger();
    ProcessEvents();
  }
  EXPECT_EQ(messages.asked.size(), 1u);  // saved now: no second question
  EXPECT_EQ(Errors(diagramReport),
            "Fehler: Attribute und Operationen der Klasse \"Kunde\" ohne Namen werden nicht geschrieben !\n");
  EXPECT_EQ(std::count(diagramReport.begin(), diagramReport.end(), "Fertiggestellt !"), 2 * 4);
  EXPECT_TRUE(FileExists(out + "/Kunde.html"));

  // The real tools accept what was written.
  for (const char* name : {"Konto", "Kunde"})
    EXPECT_TRUE(RunToolAndWait("g++", {"-fsyntax-only", "-I", out, out + "/" + name + ".cpp"}, out).Succeeded())
        << name;
  EXPECT_TRUE(RunToolAndWait("javac", {"-encoding", "windows-1252", "-d", out + "/classes", out + "/Konto.java",
                                       out + "/Kunde.java"},
                             out)
                  .Succeeded());
  SetToolService(nullptr);
}

}  // namespace
