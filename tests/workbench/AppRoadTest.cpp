// The road of requests through the real program, with the real frames,
// views and dialogs: a new project, "Neue Klasse" from the class view, the
// proposed name, OK, "Speichern", and opening the saved file again; and a
// class whose members are edited in the class sheet, an association edited
// through its dialog, both found again after saving and reopening.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "ProgramRoad.h"
#include "dialogs/AllDialogs.h"
#include "dialogs/DialogKit.h"
#include "dialogs/class/DlgEditAssociation.h"
#include "dialogs/class/DlgEditClassAttribut.h"
#include "dialogs/class/DlgEditClassOperation.h"
#include "dialogs/class/DlgEditParameter.h"
#include "dialogs/ModalScript.h"
#include "model/Attribut.h"
#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"

#include <cstdlib>
#include "res/CommandTable.h"
#include "support/Fakes.h"
#include "views/ViewClasses.h"
#include "workbench/DocProject.h"
#include "workbench/KavorApp.h"
#include "workbench/MainFrame.h"
#include "workbench/ProjectDocument.h"
#include "workbench/StartSplash.h"
#include "workbench/ViewHost.h"
#include "workbench/ViewInput.h"

namespace {

// The program started with its dialogs, and "Neu": a new project whose
// general analysis class diagram is shown.
class AppRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAllDialogs();
    frame = StartProgram(app, factory);
    ASSERT_NE(frame, nullptr);
    NewProjectAsProposed(*frame);
    project = CurrentProject(app);
    ASSERT_NE(project, nullptr);
    general = project->Document().FindGeneralClassDiagram(1);
    ASSERT_NE(general, nullptr);
  }

  ScriptedMessages messages;
  ScriptedFileDialogs files;
  QTemporaryDir dir;
  CDocProjectFactory factory;
  CKavorApp app;
  CMainFrame* frame = nullptr;
  CProjectDocument* project = nullptr;
  CDiagramClasses* general = nullptr;
};

TEST_F(AppRoad, NewClassSaveAndReopenThroughTheRealProgram) {
  ASSERT_NE(dynamic_cast<CViewClasses*>(frame->ActiveView()), nullptr);

  // "Neue Klasse" from the palette proposes "Klasse1"; OK creates it.
  std::string proposed;
  {
    ModalScript script;
    script.Then([&](CDlgModal& m) {
      proposed = ControlText(m, 1148);
      m.OnOK();
    });
    ASSERT_TRUE(frame->Action(classcmd::NewClass)->isEnabled());
    frame->Action(classcmd::NewClass)->trigger();
    ProcessEvents();
  }
  EXPECT_EQ(proposed, "Klasse1");
  ASSERT_EQ(general->GetClassCount(), 1);
  EXPECT_EQ(general->GetClass(0)->GetName(), "Klasse1");
  EXPECT_TRUE(project->Document().IsModified());

  // "Speichern" asks for a path and writes the file.
  const std::string path = dir.filePath("Bank.txp").toStdString();
  files.Answer(path);
  frame->Action(cmd::kSave)->trigger();
  ProcessEvents();
  EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
  EXPECT_FALSE(project->Document().IsModified());
  EXPECT_TRUE(messages.asked.empty());

  // "Öffnen" of the saved file: the class is back.
  files.Answer(path);
  frame->Action(cmd::kOpen)->trigger();
  ProcessEvents();
  auto* reopened = CurrentProject(app);
  ASSERT_NE(reopened, nullptr);
  CDiagramClasses* again = reopened->Document().FindGeneralClassDiagram(1);
  ASSERT_NE(again, nullptr);
  ASSERT_EQ(again->GetClassCount(), 1);
  EXPECT_EQ(again->GetClass(0)->GetName(), "Klasse1");
  EXPECT_EQ(frame->windowTitle().left(8), QString("Kavor - "));
}

// A click (or double click) of the left button at a diagram point, as the
// window's mouse delivers it.
void ClickAt(CViewHost& host, Point logical, bool twice = false) {
  CViewBase& view = *host.View();
  const Point scroll = view.GetScrollPosition();
  const Point px = view.TwipsToPixels(logical);
  const QPointF at(px.x - scroll.x, px.y - scroll.y);
  const Point back = view.ClientToDiagram(Point(int(at.x()), int(at.y())));
  ASSERT_LT(std::abs(back.x - logical.x) + std::abs(back.y - logical.y), 60) << "the view is zoomed or scrolled";
  QWidget* target = host.viewport();
  auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
    QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
  };
  send(QEvent::MouseButtonPress, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  if (twice) {
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
  }
  ProcessEvents();
}

Point CentreOf(const CElementBase& e) {
  const Rect r = e.GetRect();
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

TEST_F(AppRoad, MembersAndAnAssociationEditedInTheirDialogsSurviveSaveAndReopen) {
  // Two classes from the palette: "Konto" and "Kunde".
  ModalScript script;
  for (const char* name : {"Konto", "Kunde"}) {
    script.Then([name](CDlgModal& m) {
      TypeText(m, 1148, name);
      m.OnOK();
    });
    frame->Action(classcmd::NewClass)->trigger();
    ProcessEvents();
  }
  ASSERT_EQ(general->GetClassCount(), 2);
  CClass* konto = general->GetClass(0);
  CClass* kunde = general->GetClass(1);
  // Kunde stands apart, so that a connection has room for its route.
  const Rect at = konto->GetRect();
  kunde->SetRect(at.left + 6000, at.top, at.left + 6000, at.top);
  kunde->InvalidateLayout();
  CViewHost* host = ActiveHost(*frame);
  ASSERT_NE(host, nullptr);
  host->viewport()->repaint();  // the boxes measure themselves
  ProcessEvents();

  // A double click on Konto opens the class sheet.  Its attribute page adds
  // "nummer" and "saldo" and moves "saldo" up; its operation page adds
  // "buchen".
  script.Then([](CDlgModal& m) {
    using namespace attributepage;
    auto& sheet = dynamic_cast<CDlgPropertySheet&>(m);
    sheet.SetActivePage(1);
    CDlgPropertyPage& attributes = *sheet.GetPage(1);
    // The main frame's type list offers the types.
    EXPECT_GT(FindControlAs<QComboBox>(&attributes, kType)->count(), 0);
    PressButton(attributes, kAdd);
    PressButton(attributes, kAdd);
    SelectIndex(attributes, kList, 1);
    TypeText(attributes, kType, "double");
    PressUpDown(attributes, kUpDown, -1);
    sheet.SetActivePage(2);
    PressButton(*sheet.GetPage(2), operationpage::kAdd);
    sheet.OnOK();
  });
  for (const char* name : {"nummer", "saldo"})
    script.Then([name](CDlgModal& m) {
      TypeText(m, 1128, name);
      m.OnOK();
    });
  script.Then([](CDlgModal& m) {  // the new-operation dialog
    TypeText(m, 1128, "buchen");
    m.OnOK();
  });
  ClickAt(*host, CentreOf(*konto), true);
  EXPECT_EQ(script.Pending(), 0u);
  ASSERT_EQ(konto->GetAttributeCount(), 2);
  EXPECT_EQ(konto->GetAttribute(0)->GetName(), "saldo");
  EXPECT_EQ(konto->GetAttribute(0)->GetType(), "double");
  ASSERT_EQ(konto->GetOperationCount(), 1);

  // An association from Konto to Kunde, then edited with a double click.
  ClickAt(*host, CentreOf(*konto));
  ASSERT_TRUE(frame->Action(classcmd::NewAssociation)->isEnabled());
  frame->Action(classcmd::NewAssociation)->trigger();
  ClickAt(*host, CentreOf(*kunde));
  ASSERT_EQ(general->GetConnectionCount(), 1);
  CConnection* link = general->GetConnections()[0];
  host->viewport()->repaint();  // the route is laid out
  ProcessEvents();
  ASSERT_GE(link->GetBendPoints().size(), 2u);
  const auto& bends = link->GetBendPoints();
  const Point middle{(bends[0].x + bends[1].x) / 2, (bends[0].y + bends[1].y) / 2};
  script.Then([](CDlgModal& m) {
    using namespace associationdialog;
    TypeText(m, kName, "führt");
    TypeText(m, kLeftRole, "Konten");
    TypeText(m, kRightMultiplicity, "1..*");
    SetChecked(m, kRightComposition, true);  // its side, the whole, becomes "1"
    m.OnOK();
  });
  ClickAt(*host, middle, true);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(link->GetKind(), kConnectionComposition);
  EXPECT_TRUE(project->Document().IsModified());

  // Into the design model; there "buchen" of the design Konto gets the
  // parameter "betrag" on the operation page.
  script.Then([](CDlgModal& m) { m.OnOK(); });
  frame->Action(classcmd::Transfer)->trigger();
  ProcessEvents();
  CDiagramClasses* design = project->Document().FindGeneralClassDiagram(0);
  ASSERT_NE(design, nullptr);
  CViewHost* designHost = ActiveHost(*frame);
  ASSERT_NE(designHost, nullptr);
  ASSERT_NE(designHost, host);
  designHost->viewport()->repaint();
  ProcessEvents();
  CClass* kontoD = konto->GetTwin();
  ASSERT_NE(kontoD, nullptr);
  ASSERT_EQ(kontoD->GetOperationCount(), 2);  // its constructor and buchen
  script.Then([](CDlgModal& m) {
    using namespace operationpage;
    auto& sheet = dynamic_cast<CDlgPropertySheet&>(m);
    sheet.SetActivePage(2);
    CDlgPropertyPage& operations = *sheet.GetPage(2);
    SelectIndex(operations, kList, 1);
    PressButton(operations, kAddParameter);
    sheet.OnOK();
  });
  script.Then([](CDlgModal& m) {
    TypeText(m, parameterdialog::kName, "betrag");
    TypeText(m, parameterdialog::kType, "double");
    m.OnOK();
  });
  ClickAt(*designHost, CentreOf(*kontoD), true);
  EXPECT_EQ(script.Pending(), 0u);

  // Saved and opened again: everything is in place.
  const std::string path = dir.filePath("Bank.txp").toStdString();
  SaveAndOpenAgain(*frame, files, path);
  auto* reopened = CurrentProject(app);
  ASSERT_NE(reopened, nullptr);
  CDiagramClasses* again = reopened->Document().FindGeneralClassDiagram(1);
  ASSERT_NE(again, nullptr);
  ASSERT_EQ(again->GetClassCount(), 2);
  const CClass* k = again->GetClass(0);
  ASSERT_EQ(k->GetAttributeCount(), 2);
  EXPECT_EQ(k->GetAttribute(0)->GetName(), "saldo");
  EXPECT_EQ(k->GetAttribute(0)->GetType(), "double");
  EXPECT_EQ(k->GetAttribute(1)->GetName(), "nummer");
  ASSERT_EQ(k->GetOperationCount(), 1);
  EXPECT_EQ(k->GetOperation(0)->GetName(), "buchen");
  const CClass* kd = k->GetTwin();
  ASSERT_NE(kd, nullptr);
  ASSERT_EQ(kd->GetOperationCount(), 2);
  const COperation* buchen = kd->GetOperation(1);
  EXPECT_EQ(buchen->GetName(), "buchen");
  EXPECT_EQ(buchen->GetTwin(), k->GetOperation(0)) << "the page kept the link";
  EXPECT_EQ(kd->GetAttribute(0)->GetTwin(), k->GetAttribute(0));
  ASSERT_EQ(buchen->GetParameterCount(), 1);
  EXPECT_EQ(buchen->GetParameter(0)->GetName(), "betrag");
  EXPECT_EQ(buchen->GetParameter(0)->GetType(), "double");
  EXPECT_EQ(buchen->GetParameter(0)->GetDefaultValue(), "NULL");
  ASSERT_EQ(again->GetConnectionCount(), 1);
  const CConnection* c = again->GetConnections()[0];
  EXPECT_EQ(c->GetKind(), kConnectionComposition);
  EXPECT_EQ(c->GetName(), "führt");
  EXPECT_EQ(c->GetStartRole(), "Konten");
  EXPECT_EQ(c->GetEndMultiplicity(), "1");
  EXPECT_EQ(c->HasEndDiamond(), 1);
  EXPECT_EQ(c->HasStartDiamond(), 0);
  EXPECT_TRUE(messages.asked.empty()) << messages.asked.front().text;
}

}  // namespace
