// The road of the Java application through the real program: a new project
// with a design class diagram whose classes, attributes and association
// come from their dialogs and the mouse, "Java Anwendung generieren" asks
// to save the project first, the dialog writes the application into the
// project's folder and compiles it through the stand-in sj, and the view
// starts it; started under Xvfb it shows its frame and dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "dialogs/AllDialogs.h"
#include "dialogs/DialogKit.h"
#include "dialogs/ModalScript.h"
#include "dialogs/generators/DlgApplicationGeneration.h"
#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"
#include "platform/qt/QtToolService.h"
#include "res/CommandTable.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "DesignRoad.h"
#include "views/ViewClasses.h"
#include "workbench/ChildFrame.h"
#include "workbench/DocProject.h"
#include "workbench/KavorApp.h"
#include "workbench/MainFrame.h"
#include "workbench/ProjectDocument.h"
#include "workbench/StartSplash.h"
#include "workbench/ViewHost.h"

namespace {

// The real tools, but a started program is only recorded: the tests have
// no display of their own.
class RecordingStarts : public QtToolService {
 public:
  bool Start(const ToolCommand& command) override {
    started.push_back(command);
    return true;
  }
  std::vector<ToolCommand> started;
};

constexpr int kNewClassName = 1148, kNewAttributeName = 1128, kNewAttributeType = 1039;

// A click inside the class's box; at 100 % and unscrolled a pixel is 15
// twips, y downward.
void ClickOn(CViewHost& host, const CClass& c) {
  const Rect box = c.GetRect();
  QTest::mouseClick(host.viewport(), Qt::LeftButton, {}, QPoint((box.left + 150) / 15, -(box.top - 150) / 15));
  ProcessEvents();
}

TEST(JavaApplicationRoad, GeneratedCompiledAndStartedFromTheClassView) {
  RegisterAllDialogs();
  ScriptedMessages messages;
  ScriptedFileDialogs files;
  RecordingStarts tools;
  SetToolService(&tools);
  TempDir home;
  DesignRoad road;
  ASSERT_TRUE(road.started);
  CMainFrame* frame = road.Frame();
  CViewClasses* view = road.NewDesignDiagram();
  ASSERT_NE(view, nullptr);
  CProjectDocument* project = road.Project();
  CDiagramClasses* design = view->GetClassDiagram();
  auto* host = dynamic_cast<CViewHost*>(frame->ChildFrames().back()->widget());
  ASSERT_NE(host, nullptr);

  // Two classes, each with a String attribute, from their dialogs.
  for (const auto& [name, attribute] : {std::pair{"Kunde", "Name"}, std::pair{"Konto", "Nummer"}}) {
    ModalScript script;
    script.Then([&](CDlgModal& m) {
      TypeText(m, kNewClassName, name);
      m.OnOK();
    });
    script.Then([&](CDlgModal& m) {
      TypeText(m, kNewAttributeName, attribute);
      TypeText(m, kNewAttributeType, "String");
      m.OnOK();
    });
    frame->Action(classcmd::NewClass)->trigger();
    ProcessEvents();
    ClickOn(*host, *design->GetClass(design->GetClassCount() - 1));
    ASSERT_TRUE(frame->Action(classcmd::NewAttribute)->isEnabled()) << name;
    frame->Action(classcmd::NewAttribute)->trigger();
    ProcessEvents();
    EXPECT_EQ(script.templates.size(), 2u) << name;
  }
  ASSERT_EQ(design->GetClassCount(), 2);
  CClass* kunde = design->GetClass(0);
  CClass* konto = design->GetClass(1);
  ASSERT_EQ(konto->GetAttributeCount(), 1);
  // An operation marked abstract in a class that is not: the class must
  // still compile, and its entry dialog makes objects of it.
  auto* pruefen = new COperation;
  pruefen->SetName("Pruefen");
  pruefen->SetType("boolean");
  pruefen->SetAbstract(1);
  konto->AddOperation(pruefen);
  // And a getter modelled as an operation, which the generated one stands for.
  auto* getter = new COperation;
  getter->SetName("getNummer");
  getter->SetType("String");
  konto->AddOperation(getter);

  // A customer has any number of accounts: "Neue Assoziation" from the
  // customer and a click on the account; the multiplicities are the
  // association dialog's, given here directly.
  ClickOn(*host, *kunde);
  ASSERT_TRUE(frame->Action(classcmd::NewAssociation)->isEnabled());
  frame->Action(classcmd::NewAssociation)->trigger();
  ProcessEvents();
  ClickOn(*host, *konto);
  ASSERT_EQ(design->GetConnectionCount(), 1);
  CConnection* owns = design->GetConnection(0);
  EXPECT_EQ(owns->GetEnd1(), kunde);
  owns->SetStartMultiplicity("1");
  owns->SetEndMultiplicity("*");

  // Never saved: the question, "Ja", the file dialog, then the dialog in
  // the project's folder; OK generates, compiles and starts.
  QAction* generate = frame->Action(classcmd::GenerateJavaApplication);
  ASSERT_TRUE(generate->isEnabled());
  const std::string projectFile = home.File("Bank.txp");
  messages.Answer(MsgAnswer::Yes);
  files.Answer(projectFile);
  std::string folderShown;
  {
    ModalScript script;
    script.Then([&](CDlgModal& m) {
      folderShown = ControlText(m, applicationgeneration::kDirectory);
      ASSERT_TRUE(PressButton(m, kIdOk));
    });
    generate->trigger();
    ProcessEvents();
    EXPECT_EQ(script.captions, std::vector<std::string>{"Anwendungsgeneration"});
  }
  SetToolService(nullptr);
  ASSERT_EQ(messages.Texts(), std::vector<std::string>{"Bevor Sie die Generierung starten,\nmüssen Sie das Projekt "
                                                       "speichern.\nWollen Sie das Projekt jetzt speichern?"});
  EXPECT_EQ(project->Document().GetPathName(), projectFile);
  EXPECT_EQ(folderShown, home.Path());
  // The frame is named after the diagram.
  for (const char* name : {"AllgemeinesOODKlassendiagramm", "Kunde", "Konto", "KundeGUI", "KontoGUI", "KundeLstGUI",
                           "KontoLstGUI"}) {
    EXPECT_TRUE(FileExists(home.File(std::string(name) + ".java"))) << name;
    EXPECT_TRUE(FileExists(home.File(std::string(name) + ".class"))) << name;
  }
  ASSERT_EQ(tools.started.size(), 1u);
  const ToolCommand& run = tools.started[0];
  EXPECT_EQ(run.program, "java");
  EXPECT_EQ(run.arguments, std::vector<std::string>{"AllgemeinesOODKlassendiagramm"});
  EXPECT_EQ(run.workingDirectory, home.Path());

  // What the view started, under a display: the harness drives it.
  QtToolService real;
  SetToolService(&real);
  TempDir harness;
  ASSERT_TRUE(RunToolAndWait("javac", {"-d", harness.Path(), std::string(KAVOR_JAVAAPP_DATA) + "/FrameCheck.java"},
                             harness.Path())
                  .Succeeded());
  ToolCommand driven{"xvfb-run", {"-a", run.program, "-cp", run.workingDirectory + ":" + harness.Path(), "FrameCheck"},
                     run.workingDirectory, true};
  for (const std::string& a : run.arguments) driven.arguments.push_back(a);
  for (const char* a : {"0", "Kunde", "Berger"}) driven.arguments.push_back(a);
  const ToolResult shown = RunToolAndWait(driven);
  SetToolService(nullptr);
  EXPECT_TRUE(shown.Succeeded()) << shown.output;
  for (const char* line : {"frame=Allgemeines OOD Klassendiagramm 405x305\n", "menu=Erfassen|Kunde|Konto\n",
                           "dialog=Erfassen - Kunde fields=1 table=0x1\n", "dialog=Erfassen - Konto fields=1 table=1x1 []\n",
                           "list=table=1x1 [Berger]\n"})
    EXPECT_NE(shown.output.find(line), std::string::npos) << line << shown.output;
  EXPECT_EQ(shown.output.find("cut="), std::string::npos) << shown.output;  // every caption whole
  road.app.CloseProject();
}

}  // namespace
