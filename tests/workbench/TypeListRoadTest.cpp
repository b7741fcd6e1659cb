// The type list through the real program: "Typenliste" from the main
// frame's menu, a new enumeration and elementary class in its editors, the
// class view's "Neues Attribut" offering them at once, and the list saved in
// its folder when the program ends; a folder chosen with "Pfad" that holds a
// list already, and names that the generated files could not use.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <algorithm>
#include <memory>

#include "DocProjectFakes.h"
#include "ProgramRoad.h"
#include "dialogs/AllDialogs.h"
#include "dialogs/DialogKit.h"
#include "dialogs/typelist/DlgEditElementaryClass.h"
#include "dialogs/typelist/DlgEditElementaryOperation.h"
#include "dialogs/typelist/DlgEditEnum.h"
#include "dialogs/typelist/DlgEditTypeList.h"
#include "dialogs/typelist/TypeListDialogSupport.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "model/Strings.h"
#include "model/TypeList.h"
#include "platform/core/Profile.h"
#include "platform/qt/QtToolService.h"
#include "res/CommandTable.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "views/ViewClasses.h"
#include "workbench/ChildFrame.h"
#include "workbench/DocProject.h"
#include "workbench/KavorApp.h"
#include "workbench/MainFrame.h"
#include "workbench/ProjectDocument.h"
#include "workbench/StartSplash.h"
#include "workbench/ViewHost.h"
#include "workbench/WorkspaceBar.h"

namespace {

constexpr int kNewAttributeType = 1039;

TEST(TypeListRoad, EditedInTheRealProgramAndOfferedByTheClassDialogsAtOnce) {
  RegisterAllDialogs();
  ScriptedMessages messages;
  ScriptedFileDialogs files;
  TempDir dir;
  ScopedProfile scoped;
  MemoryProfile& profile = scoped.profile;
  profile.WriteString("TypeList", "Path", dir.Path());

  // A project with one class.
  const std::string project = dir.File("Lager.txp");
  {
    CDocProject doc;
    auto* general =
        static_cast<CDiagramClasses*>(doc.CreateDiagram(1, doc.MakeDiagramName(0, 1), 0, nullptr));
    ASSERT_NE(general, nullptr);
    auto* artikel = new CClass;
    artikel->SetName("Artikel");
    artikel->SetRect(1500, -1500, 3900, -3300);
    general->GetClasses().push_back(artikel);
    ASSERT_TRUE(doc.OnSaveDocument(project));
  }

  {
    CDocProjectFactory factory;
    CKavorApp app;
    CMainFrame* frame = StartProgram(app, factory, {QString::fromStdString(project)});
    ASSERT_NE(frame, nullptr);

    // "Typenliste": a new enumeration and a new elementary class.
    QAction* typeList = frame->Action(cmd::kTypeList);
    ASSERT_TRUE(typeList->isEnabled());
    {
      ModalScript script;
      script.Then([](CDlgModal& m) {
        PressButton(m, edittypelist::kNewEnum);
        PressButton(m, edittypelist::kNewClass);
        m.OnOK();
      });
      script.Then([](CDlgModal& m) {
        TypeText(m, editenum::kName, "Farbe");
        PressButton(m, editenum::kNewEntry);
        TypeText(m, editenum::kCurrentEntry, "Rot");
        TypeText(m, editenum::kValue, "1");
        m.OnOK();
      });
      script.Then([](CDlgModal& m) {
        TypeText(m, elementaryclass::kName, "Punkt");
        m.OnOK();
      });
      typeList->trigger();
      ProcessEvents();
      EXPECT_EQ(script.templates, (std::vector<int>{103, 211, 210}));
      EXPECT_EQ(script.captions.front(), "Typenliste bearbeiten");
    }
    ASSERT_NE(frame->GetTypeList().FindEnum("Farbe"), nullptr);
    EXPECT_EQ(frame->GetTypeList().FindEnum("Farbe")->GetValues(), std::vector<std::string>{"Rot = 1"});
    ASSERT_NE(frame->GetTypeList().FindElementaryClass("Punkt"), nullptr);

    // The project opens with its tree; a double click there opens the diagram.
    CWorkspaceBar* bar = frame->GetWorkspaceBar();
    CDocProject& opened = CurrentProject(app)->Document();
    bar->ActivateItem(bar->ItemOf(opened.FindGeneralClassDiagram(1)));
    ProcessEvents();

    // A click on the class and "Neues Attribut": the type box offers both.
    auto* view = dynamic_cast<CViewClasses*>(frame->ActiveView());
    ASSERT_NE(view, nullptr);
    auto* host = dynamic_cast<CViewHost*>(frame->ChildFrames().back()->widget());
    ASSERT_NE(host, nullptr);
    auto* diagram = dynamic_cast<CDiagramClasses*>(view->GetBaseDiagram());
    ASSERT_TRUE(diagram && diagram->GetClassCount() == 1);
    // At 100 % and unscrolled a pixel is 15 twips, y downward.
    const Rect box = diagram->GetClass(0)->GetRect();
    QTest::mouseClick(host->viewport(), Qt::LeftButton, {},
                      QPoint((box.left + box.right) / 2 / 15, -(box.top + box.bottom) / 2 / 15));
    ProcessEvents();
    ASSERT_NE(view->GetSelectedClass(), nullptr);
    std::vector<std::string> offered;
    {
      ModalScript script;
      script.Then([&](CDlgModal& m) {
        if (auto* box = FindControlAs<QComboBox>(&m, kNewAttributeType))
          for (int i = 0; i < box->count(); ++i) offered.push_back(box->itemText(i).toStdString());
        m.OnCancel();
      });
      QAction* newAttribute = frame->Action(classcmd::NewAttribute);
      ASSERT_TRUE(newAttribute->isEnabled());
      newAttribute->trigger();
      ProcessEvents();
      EXPECT_EQ(script.templates, std::vector<int>{127});
    }
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Farbe"), offered.end());
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Punkt"), offered.end());
    EXPECT_TRUE(messages.asked.empty());
    app.CloseProject();
  }

  // The program saved the list in its folder as it ended.
  CTypeList reread;
  ASSERT_TRUE(reread.Load());
  EXPECT_NE(reread.FindEnum("Farbe"), nullptr);
  EXPECT_NE(reread.FindElementaryClass("Punkt"), nullptr);
}

TEST(TypeListRoad, AFolderThatHoldsAListIsLoadedWhenAskedAndNamesAreChecked) {
  RegisterAllDialogs();
  ScriptedMessages messages;
  ScriptedFileDialogs files;
  TempDir first, second;
  ScopedProfile scoped;
  MemoryProfile& profile = scoped.profile;
  // The program starts with the list of the first folder; the second holds
  // a list of its own.
  auto saveWith = [](const std::string& folder, const std::string& enumeration) {
    CTypeList list;
    list.SetPath(folder);
    auto e = std::make_unique<CEnum>();
    e->SetName(enumeration);
    list.AddEnum(std::move(e));
    return list.Save();
  };
  ASSERT_TRUE(saveWith(first.Path(), "Farbe"));
  ASSERT_TRUE(saveWith(second.Path(), "Richtung"));
  profile.WriteString("TypeList", "Path", first.Path());

  {
    CDocProjectFactory factory;
    CKavorApp app;
    CMainFrame* frame = StartProgram(app, factory);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->GetTypeList().FindEnum("Farbe"), nullptr);

    // "Pfad" chooses the second folder, whose list is loaded; a new
    // enumeration is refused a name with a blank and takes one without.
    messages.Answer(MsgAnswer::Yes);
    files.Answer(second.Path());
    bool refusedOpen = false;
    ModalScript script;
    script.Then([](CDlgModal& m) {
      PressButton(m, edittypelist::kChoosePath);
      PressButton(m, edittypelist::kNewEnum);
      m.OnOK();
    });
    script.Then([&](CDlgModal& m) {
      TypeText(m, editenum::kName, "Farbe Neu");
      m.OnOK();
      refusedOpen = !m.IsEnded();
      TypeText(m, editenum::kName, "FarbeNeu");
      m.OnOK();
    });
    frame->Action(cmd::kTypeList)->trigger();
    ProcessEvents();
    EXPECT_EQ(script.templates, (std::vector<int>{103, 211}));
    EXPECT_TRUE(refusedOpen);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{CDlgEditTypeList::kAskLoadExisting,
                                                         FormatMessage(kMsgNotAnIdentifier, "Farbe Neu")}));
    EXPECT_EQ(frame->GetTypeList().FindEnum("Farbe"), nullptr);
    EXPECT_NE(frame->GetTypeList().FindEnum("Richtung"), nullptr);
  }

  // As the program ended, the second folder's list kept what it held and
  // took the new enumeration; the first folder's list is as it was.
  CTypeList reread;
  reread.SetPath(second.Path());
  ASSERT_TRUE(reread.Load());
  EXPECT_NE(reread.FindEnum("Richtung"), nullptr);
  EXPECT_NE(reread.FindEnum("FarbeNeu"), nullptr);
  EXPECT_EQ(reread.FindEnum("Farbe"), nullptr);
  CTypeList untouched;
  untouched.SetPath(first.Path());
  ASSERT_TRUE(untouched.Load());
  EXPECT_EQ(untouched.GetEnums().size(), 1u);
  EXPECT_NE(untouched.FindEnum("Farbe"), nullptr);
}

}  // namespace

namespace {

// "Generieren" in "Typenliste" writes files that g++ takes: a class made
// before the class it derives from, and an operation added without a
// return type.
TEST(TypeListRoad, GeneratedFilesCompileWhateverOrderTheClassesWereMadeIn) {
  RegisterAllDialogs();
  ScriptedMessages messages;
  ScriptedFileDialogs files;
  TempDir dir;
  ScopedProfile scoped;
  MemoryProfile& profile = scoped.profile;
  profile.WriteString("TypeList", "Path", dir.Path());
  {
    CDocProjectFactory factory;
    CKavorApp app;
    CMainFrame* frame = StartProgram(app, factory);
    ASSERT_NE(frame, nullptr);
    ModalScript script;
    script.Then([](CDlgModal& m) {
      PressButton(m, edittypelist::kNewClass);
      PressButton(m, edittypelist::kNewClass);
      PressButton(m, edittypelist::kGenerate);
      m.OnOK();
    });
    script.Then([](CDlgModal& m) {
      TypeText(m, elementaryclass::kName, "Kreis");
      TypeText(m, elementaryclass::kBaseClass, "Form");
      PressButton(m, elementaryclass::kAddOperation);
      m.OnOK();
    });
    script.Then([](CDlgModal& m) {
      TypeText(m, elementaryoperation::kName, "Zeichnen");
      m.OnOK();
    });
    script.Then([](CDlgModal& m) {
      TypeText(m, elementaryclass::kName, "Form");
      m.OnOK();
    });
    frame->Action(cmd::kTypeList)->trigger();
    ProcessEvents();
    EXPECT_EQ(script.templates, (std::vector<int>{103, 210, 133, 210}));
    const CElementaryClass* kreis = frame->GetTypeList().FindElementaryClass("Kreis");
    ASSERT_NE(kreis, nullptr);
    EXPECT_EQ(kreis->GetBaseClass(), "Form");
    ASSERT_NE(kreis->GetOperation(2), nullptr);
    EXPECT_EQ(kreis->GetOperation(2)->GetReturnType(), "");
    EXPECT_TRUE(messages.asked.empty());
    app.CloseProject();
  }
  QtToolService tools;
  const ToolResult compiled =
      tools.RunAndWait({"g++", {"-std=c++17", "-fsyntax-only", dir.File("__TYPE__.cpp")}, dir.Path()});
  EXPECT_TRUE(compiled.Succeeded()) << compiled.output << ReadFileText(dir.File("__TYPE__.h"));
}

}  // namespace
