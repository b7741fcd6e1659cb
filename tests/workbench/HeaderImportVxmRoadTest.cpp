// The road of the header import and the VXM commands through the real
// program: a new project, Alt+P in its empty design class diagram imports a
// folder of headers, "Torva VXM generieren..." writes the VXM file, and
// "Torva Anwendung generieren..." runs the stand-in model compiler on it in
// a chosen folder and shows its log, then starts the second run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <sys/stat.h>

#include <cstdlib>

#include "ProgramRoad.h"
#include "dialogs/AllDialogs.h"
#include "dialogs/DialogKit.h"
#include "dialogs/generators/DlgGeneratedProjectInfo.h"
#include "dialogs/generators/DlgImportHeaders.h"
#include "model/Attribut.h"
#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"
#include "model/Parameter.h"
#include "platform/core/TextWriter.h"
#include "platform/qt/QtToolService.h"
#include "res/CommandTable.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "views/ViewClasses.h"
#include "workbench/DocProject.h"
#include "workbench/KavorApp.h"
#include "workbench/MainFrame.h"
#include "workbench/ProjectDocument.h"
#include "workbench/StartSplash.h"
#include "workbench/ViewHost.h"

namespace {

TEST(HeaderImportVxmRoad, HeadersIntoAnEmptyDesignDiagramThenTheVxmFileAndTheCompilerRun) {
  RegisterAllDialogs();
  // The scripted answers and the tool service are declared before the program, so on leaving the
  // test they are destroyed after it.
  ScriptedMessages messages;
  ScriptedFileDialogs files;
  QtToolService tools;
  SetToolService(&tools);
  const std::string compilerFolder = ParentFolder(KAVOR_QUELM);
  ::setenv("QUELMDIR", compilerFolder.c_str(), 1);
  TempDir home;
  CDocProjectFactory factory;
  CKavorApp app;
  CMainFrame* frame = StartProgram(app, factory);
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(ActivateMainWindow(*frame));

  NewProjectAsProposed(*frame);
  auto* project = CurrentProject(app);
  ASSERT_NE(project, nullptr);
  CDocProject& doc = project->Document();
  ASSERT_TRUE(project->CreateDiagram(0, "Allgemeines OOD Klassendiagramm", 0, nullptr));
  ProcessEvents();
  auto* view = dynamic_cast<CViewClasses*>(frame->ActiveView());
  ASSERT_NE(view, nullptr);
  CDiagramClasses* design = view->GetClassDiagram();
  ASSERT_FALSE(design->IsAnalysis());
  // The flag is cleared after the diagram was created, so the later check that the document is
  // modified can only be met by what follows, the import.
  doc.SetModifiedFlag(false);

  // A folder of headers as they come from Windows.
  const std::string headers = home.File("include");
  ASSERT_EQ(::mkdir(headers.c_str(), 0755), 0);
  // This header has Windows line ends, an indented closing brace after the first class and a
  // second class behind it, so a reader that misses that brace would lose Sparbuch.
  WriteFileAtomically(headers + "/Konto.h",
                      std::string("#pragma once\r\nclass Konto : public CObject\r\n{\r\npublic:\r\n"
                                  "\tKonto();\r\n\tvirtual ~Konto();\r\n\tvirtual void Buchen(double betrag);\r\n"
                                  "protected:\r\n\tdouble m_stand;\r\n\tstatic int s_anzahl;\r\n  };\r\n"
                                  "class Sparbuch : public Konto\r\n{\r\n\tdouble m_zins; // in %\r\n};\r\n"));
  // An extension in capitals and plain line feeds: both have to be accepted as well.
  WriteFileAtomically(headers + "/KUNDE.H", std::string("class Kunde\n{\npublic:\n\tchar* m_pName;\n\tvoid Leeren(void);\n};\n"));
  // This file holds a class too, but its extension is not that of a header, so it must not be
  // listed.
  WriteFileAtomically(headers + "/liesmich.txt", std::string("class Nichts\n{\n};\n"));

  // Alt+P in the diagram window.
  auto* host = dynamic_cast<CViewHost*>(view->GetWindow());
  ASSERT_NE(host, nullptr);
  // The command is enabled only while the diagram is empty. After the import it is checked again
  // and has to be disabled.
  ASSERT_TRUE(frame->Action(classcmd::ImportHeaders)->isEnabled());
  files.Answer(headers);
  std::vector<std::string> listed;
  {
    ModalScript script;
    script.Then([&](CDlgModal& m) {
      // Three entries are read although two headers are expected, so a text file wrongly listed as
      // a third would show up.
      for (int i = 0; i < 3; ++i) {
        const std::string name = static_cast<CDlgImportHeaders&>(m).GetString(importheaders::kFiles, i);
        if (!name.empty()) listed.push_back(name);
      }
      ASSERT_TRUE(PressButton(m, kIdOk));
    });
    host->viewport()->setFocus();
    QTest::keyClick(host->viewport(), Qt::Key_P, Qt::AltModifier);
    ProcessEvents();
    EXPECT_EQ(script.captions, std::vector<std::string>{"Header-Dateien"});
  }
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{importheaders::kWarning});
  // The order ignores case: "Konto.h" stands before "KUNDE.H" because o comes before u. A plain
  // byte comparison would put the capital U first.
  EXPECT_EQ(listed, (std::vector<std::string>{"Konto.h", "KUNDE.H"}));
  // Two classes from Konto.h and one from KUNDE.H, in the order of the files and, within a file,
  // of the declarations.
  ASSERT_EQ(design->GetClassCount(), 3);
  const CClass& konto = *design->GetClass(0);
  EXPECT_EQ(konto.GetName(), "Konto");
  // Konto declares a constructor, a destructor and Buchen, but only Buchen becomes an operation.
  // Being virtual, it is marked abstract.
  ASSERT_EQ(konto.GetOperationCount(), 1);
  EXPECT_EQ(konto.GetOperation(0)->GetName(), "Buchen");
  EXPECT_EQ(konto.GetOperation(0)->IsAbstract(), 1);
  ASSERT_EQ(konto.GetAttributeCount(), 2);
  // The second attribute is the static one, and static becomes class scope.
  EXPECT_EQ(konto.GetAttribute(1)->IsClassScope(), 1);
  EXPECT_EQ(design->GetClass(1)->GetName(), "Sparbuch");  // after the indented "};"
  EXPECT_EQ(design->GetClass(2)->GetName(), "Kunde");
  EXPECT_EQ(design->GetClass(2)->GetRect().left, 22500);
  EXPECT_TRUE(doc.IsModified());
  ProcessEvents();
  EXPECT_FALSE(frame->Action(classcmd::ImportHeaders)->isEnabled());

  // A customer's accounts as a composition drawn without a name, and two
  // associations between them that have no names or roles either.
  for (int kind : {kConnectionComposition, kConnectionAssociation, kConnectionAssociation}) {
    // Each of the three passes makes a connection from Kunde to Konto. It is attached to both
    // classes and also put into the diagram's list.
    auto* k = new CConnection;
    k->SetKind(kind);
    k->SetEnd1(design->GetClass(2));
    k->SetEnd2(design->GetClass(0));
    design->GetClass(2)->AttachConnection(k);
    design->GetClass(0)->AttachConnection(k);
    design->GetConnections().push_back(k);
  }
  // And an operation whose parameter was given no type.
  auto* pruefen = new COperation;
  pruefen->SetName("Pruefen");
  pruefen->SetType("boolean");
  pruefen->AddParameter(new CParameter("betrag", ""));
  design->GetClass(0)->AddOperation(pruefen);

  // "Torva VXM generieren...": the file the user names.
  const std::string vxmFile = home.File("Bank.vxm");
  files.Answer(vxmFile);
  ASSERT_TRUE(frame->Action(cmd::kWriteVxm)->isEnabled());
  frame->Action(cmd::kWriteVxm)->trigger();
  ProcessEvents();
  const std::string text = ReadFileText(vxmFile);
  // The module takes the diagram's name, with underscores in place of the spaces.
  EXPECT_NE(text.find("MODULE Allgemeines_OOD_Klassendiagramm\r\n"), std::string::npos);
  EXPECT_NE(text.find("\tINTERFACE Sparbuch\r\n"), std::string::npos);
  EXPECT_NE(text.find("\t\tvoid Buchen(IN double betrag )\r\n"), std::string::npos);
  // The composition is written as an attribute and takes the first free name, to_Konto.
  EXPECT_NE(text.find("\t\tATTRIBUTE Konto to_Konto\r\n"), std::string::npos) << text;
  // Names are numbered within each class. In Kunde the composition already uses to_Konto, so the
  // associations become to_Konto_2 and to_Konto_3. In Konto nothing is taken yet, so the inverse
  // names are to_Kunde and to_Kunde_2.
  EXPECT_NE(text.find("\t\tRELATIONSHIP Konto to_Konto_2 INVERSE Konto::to_Kunde\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\t\tRELATIONSHIP Konto to_Konto_3 INVERSE Konto::to_Kunde_2\r\n"), std::string::npos) << text;
  // A parameter without a type is written as String.
  EXPECT_NE(text.find("\t\tboolean Pruefen(IN String betrag )\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\t\tvoid Leeren()\r\n"), std::string::npos) << text;  // C++'s "(void)"

  // "Torva Anwendung generieren...": the folder, the compiler's run, its
  // log, and "Ausführen".
  const std::string target = home.File("quelm");
  ASSERT_EQ(::mkdir(target.c_str(), 0755), 0);
  files.Answer(target);
  std::string shownFolder, shownLog;
  {
    ModalScript script;
    script.Then([&](CDlgModal& m) {
      // Both texts are read before OK is pressed, while the dialog and its controls still exist.
      shownFolder = ControlText(m, generatedprojectinfo::kDirectory);
      shownLog = ControlText(m, generatedprojectinfo::kLog);
      ASSERT_TRUE(PressButton(m, kIdOk));
    });
    frame->Action(cmd::kRunModelCompiler)->trigger();
    ProcessEvents();
    EXPECT_EQ(script.captions, std::vector<std::string>{"Info über generiertes Projekt"});
  }
  // The one message is still the warning from the import: neither writing the file nor running the
  // compiler added another.
  EXPECT_EQ(messages.Texts().size(), 1u) << messages.Texts().back();
  EXPECT_TRUE(FileExists(target + "/Allgemeines_OOA_Klassendiagramm.vxm"));
  EXPECT_EQ(shownFolder, target);
  // The compiler counts the same three classes that were imported: Konto, Sparbuch and Kunde.
  EXPECT_NE(shownLog.find("Modul Allgemeines_OOD_Klassendiagramm: 3 Interface(s)\n"), std::string::npos) << shownLog;
  EXPECT_NE(shownLog.find("Keine Fehler gefunden.\n"), std::string::npos) << shownLog;

  ::unsetenv("QUELMDIR");
  // The service is a local object, so the global pointer to it is cleared before it goes out of
  // scope.
  SetToolService(nullptr);
}

}  // namespace
