// The road of business-process and object diagrams through the real
// program: both made through "Diagramm hinzufügen" below the general class
// diagram, drawn with the palette, the mouse and the element dialogs (the
// class view's note too), undone and redone, saved, opened again and equal.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <memory>

#include "ProgramRoad.h"
#include "dialogs/AllDialogs.h"
#include "dialogs/DialogKit.h"
#include "dialogs/elements/DlgEditInfoBox.h"
#include "dialogs/elements/DlgEditObject.h"
#include "dialogs/elements/DlgEditText.h"
#include "dialogs/project/DlgNewDiagram.h"
#include "dialogs/project/DlgRename.h"
#include "model/Attribut.h"
#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/DiagramObject.h"
#include "model/DiagramUseCase.h"
#include "model/ElementInfoBox.h"
#include "model/ElementObject.h"
#include "model/ElementUseCase.h"
#include "platform/core/Archive.h"
#include "res/CommandTable.h"
#include "support/DiagramIntegrity.h"
#include "support/Fakes.h"
#include "support/RecordBytes.h"
#include "views/ViewClasses.h"
#include "views/ViewObject.h"
#include "views/ViewUseCase.h"
#include "workbench/ChildFrame.h"
#include "workbench/DocProject.h"
#include "workbench/KavorApp.h"
#include "workbench/MainFrame.h"
#include "workbench/ProjectDocument.h"
#include "workbench/StartSplash.h"
#include "workbench/ViewHost.h"

namespace {

using recordbytes::Store;

// Fixture that starts the real program for a test and then works it as a user would: commands go
// through the main frame's actions, mouse input is sent as Qt events to the active view's
// viewport, and dialogs are answered by a ModalScript set up beforehand.
class ObjectAndProcessRoad : public ::testing::Test {
 protected:
  // A fatal failure in here keeps the test body from running, so the tests may use the frame
  // without checking it again.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    RegisterAllDialogs();
    frame = StartProgram(app, factory);
    ASSERT_NE(frame, nullptr);
  }
  // Asks the application on each call, so the result follows the project that is current after New
  // or Open. Do not keep the reference or pointers into its diagrams across those commands.
  CDocProject& Doc() { return CurrentProject(app)->Document(); }
  // Triggers a menu, toolbar or palette command; false when it is disabled.
  bool Command(int id) {
    // Waiting events are handled first, so that the enabled state read next reflects what the
    // previous step caused.
    ProcessEvents();
    QAction* a = frame->Action(id);
    if (!a->isEnabled()) return false;
    // A command that opens a modal dialog comes back only when the dialog has closed, so its
    // ModalScript must exist before this call.
    a->trigger();
    ProcessEvents();
    return true;
  }
  // A mouse event on the active view's window at a diagram point (no
  // scrolling, zoom 100).
  void Mouse(QEvent::Type type, Point logical, Qt::MouseButton button = Qt::LeftButton) {
    // The assertions in this helper leave only the helper; the calling test goes on after a
    // failure.
    CViewBase* view = frame->ActiveView();
    ASSERT_NE(view, nullptr);
    auto* host = dynamic_cast<CViewHost*>(view->GetWindow());
    ASSERT_NE(host, nullptr);
    // Diagram points are in twips with y falling downwards, so the view converts them to the
    // pixels that a Qt event carries.
    const QPointF at(view->TwipsToPixelsX(logical.x), view->TwipsToPixelsY(logical.y));
    QWidget* target = host->viewport();
    // Qt reports the buttons still held after the event: none on a release, the pressed one on a
    // press or during a drag.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    // A move is caused by no button, so the button goes only into the held set; without it there
    // the move would not count as a drag.
    QMouseEvent e(type, at, target->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held, {});
    QApplication::sendEvent(target, &e);
    ProcessEvents();
  }
  void Click(Point logical) {
    Mouse(QEvent::MouseButtonPress, logical);
    Mouse(QEvent::MouseButtonRelease, logical);
  }
  void Drag(Point from, Point to) {
    // One move straight to the target is enough; the element is expected to shift by the distance
    // between the two points.
    Mouse(QEvent::MouseButtonPress, from);
    Mouse(QEvent::MouseMove, to);
    Mouse(QEvent::MouseButtonRelease, to);
  }
  // "Diagramm hinzufügen" of the kind's row below the general class diagram.
  void AddDiagramBelowGeneral(int row, const std::string& name) {
    ModalScript script;
    script.Then([&](CDlgModal& m) {
      SelectIndex(m, newdiagram::kKinds, row);
      TypeText(m, newdiagram::kName, name);
      PressButton(m, kIdOk);
    });
    ASSERT_TRUE(Command(cmd::kAddDiagram));
    // Nothing pending proves that the dialog really came up and was answered.
    ASSERT_EQ(script.Pending(), 0u);
  }
  // A point a little right of and below the top left corner: a corner at (1000, -1000) gives
  // (1150, -1150).
  static Point Inside(const CElementBase& e) { return e.GetRect().TopLeft() + Point(150, -150); }

  ScriptedMessages messages;
  ScriptedFileDialogs files;
  QTemporaryDir dir;
  CDocProjectFactory factory;
  CKavorApp app;
  CMainFrame* frame = nullptr;
};

TEST_F(ObjectAndProcessRoad, DrawnSavedReopenedAndEqual) {
  {
    ModalScript script;
    script.ThenOk();
    ASSERT_TRUE(Command(cmd::kNew));
  }
  auto* general = static_cast<CDiagramClasses*>(Doc().FindGeneralClassDiagram(1));
  ASSERT_NE(general, nullptr);
  // The class that the object dialog offers.
  auto* kunde = new CClass;
  kunde->SetName("Kunde");
  kunde->SetRect(6000, -6000, 8000, -7500);
  // The order matters later: the object dialog lists two attributes, and its item 0 must be
  // "Name".
  for (const char* name : {"Name", "Ort"}) {
    auto* a = new CAttribut;
    a->SetName(name);
    kunde->GetAttributes().push_back(a);
  }
  general->GetClasses().push_back(kunde);

  // The class view's note is edited through its dialog.
  ASSERT_NE(dynamic_cast<CViewClasses*>(frame->ActiveView()), nullptr);
  ASSERT_TRUE(Command(classcmd::NewInfoBox));
  // The note shows up in the document's own diagram at once, whereas the two views further down
  // are checked through their working copies.
  ASSERT_EQ(general->GetInfoBoxes().size(), 1u);
  CElementInfoBox* note = general->GetInfoBoxes()[0];
  // The click selects the note, which gives the Edit command its target.
  Click(Inside(*note));
  {
    ModalScript script;
    script.Then([](CDlgModal& m) {
      TypeText(m, editinfobox::kText, "Kunden kaufen");
      PressButton(m, kIdOk);
    });
    ASSERT_TRUE(Command(cmd::kEdit));
    EXPECT_EQ(script.captions, std::vector<std::string>{"Information"});
  }
  EXPECT_EQ(note->GetText(), "Kunden kaufen");

  // ---- a business-process diagram: an actor and a bubble joined, the boundary renamed
  AddDiagramBelowGeneral(0, "Verkauf");
  auto* useCase = dynamic_cast<CViewUseCase*>(frame->ActiveView());
  ASSERT_NE(useCase, nullptr);
  EXPECT_EQ(frame->GetPaletteKind(), CViewUseCase::kPaletteKind);
  // The tool command places the actor at once and leaves it selected, so Edit can follow without a
  // click.
  ASSERT_TRUE(Command(usecasecmd::NewActorTool));
  {
    ModalScript script;
    script.Then([](CDlgModal& m) {
      TypeText(m, renamedlg::kName, "Kunde");
      PressButton(m, kIdOk);
    });
    ASSERT_TRUE(Command(cmd::kEdit));
  }
  ASSERT_TRUE(Command(usecasecmd::NewTextBubbleTool));
  CDiagramUseCase* copy = useCase->GetWorkingUseCase();
  // New elements go to the front of the list: the bubble, made second, is at 0 and the actor has
  // moved to 1.
  CElementBase* bubble = copy->GetAt(0);
  CElementBase* actor = copy->GetAt(1);
  {
    ModalScript script;
    script.Then([](CDlgModal& m) {
      TypeText(m, edittext::kText, "Ware\nbestellen");
      PressButton(m, kIdOk);
    });
    ASSERT_TRUE(Command(cmd::kEdit));
  }
  // The bubble lies on the boundary's left edge; move it inside.
  Drag(Inside(*bubble), Inside(*bubble) + Point(4500, 0));
  Click(Inside(*actor));
  ASSERT_EQ(useCase->GetSelection(), actor);
  // The selected actor is the first end of the connection, and the click on the bubble supplies
  // the second.
  ASSERT_TRUE(Command(usecasecmd::Connect));
  Click(Inside(*bubble));
  // Actor, bubble and the connection between them; the boundary is not counted among the elements.
  ASSERT_EQ(copy->GetElements().GetCount(), 3);
  Click({7500, -8500});  // the boundary's bottom right, clear of the rest
  ASSERT_EQ(useCase->GetSelection(), &copy->GetBoundary());
  // The boundary can be selected and renamed but not deleted.
  EXPECT_FALSE(frame->Action(cmd::kDelete)->isEnabled());
  {
    ModalScript script;
    script.Then([](CDlgModal& m) {
      TypeText(m, renamedlg::kName, "Laden");
      PressButton(m, kIdOk);
    });
    ASSERT_TRUE(Command(cmd::kEdit));
  }
  // Undo and redo through the menu.
  ASSERT_TRUE(Command(cmd::kUndo));
  // The diagram is fetched from the view again after each step, so the check does not rely on undo
  // leaving the earlier pointer in use.
  EXPECT_EQ(useCase->GetWorkingUseCase()->GetBoundary().GetName(), "");
  ASSERT_TRUE(Command(cmd::kRedo));
  EXPECT_EQ(useCase->GetWorkingUseCase()->GetBoundary().GetName(), "Laden");

  // ---- an object diagram: two objects of "Kunde", a link, a note
  AddDiagramBelowGeneral(1, "Stammkunden");
  auto* objects = dynamic_cast<CViewObject*>(frame->ActiveView());
  ASSERT_NE(objects, nullptr);
  EXPECT_EQ(frame->GetPaletteKind(), CViewObject::kPaletteKind);
  // Makes an object through its dialog, which this tool opens by itself, unlike the actor tool
  // above. The script runs inside the command, so capturing the arguments by reference is enough.
  auto newObject = [&](const std::string& name, const std::string& value) {
    ModalScript script;
    script.Then([&](CDlgModal& m) {
      TypeText(m, editobject::kName, name);
      SelectIndex(m, editobject::kClass, 0);
      EXPECT_EQ(ControlText(m, editobject::kClass), "Kunde");
      auto* attributes = FindControlAs<QListWidget>(&m, editobject::kAttributes);
      ASSERT_EQ(attributes->count(), 2);
      // Copying the selected "Name" and then typing "Meier" as its value yields the line "Name =
      // Meier" that is checked below.
      attributes->item(0)->setSelected(true);
      PressButton(m, editobject::kCopyAttributes);
      TypeText(m, editobject::kValue, value);
      PressButton(m, kIdOk);
    });
    ASSERT_TRUE(Command(objectcmd::NewObjectTool));
    EXPECT_EQ(script.captions, std::vector<std::string>{"Objekt bearbeiten"});
  };
  newObject("k1", "Meier");
  CDiagramObject* objectCopy = objects->GetWorkingObjectDiagram();
  // Again the newest element is at 0. The pointer is kept because k1 moves down the list once k2
  // is made.
  CElementBase* k1 = objectCopy->GetAt(0);
  // Both land at the same place: the first one goes aside.
  Drag(Inside(*k1), Inside(*k1) + Point(0, -3000));
  newObject("k2", "Huber");
  CElementBase* k2 = objectCopy->GetAt(0);
  // k2 was just made and is still selected, so it is the first end and the click on k1 completes
  // the link.
  ASSERT_TRUE(Command(objectcmd::Connect));
  Click(Inside(*k1));
  ASSERT_EQ(objectCopy->GetElements().GetCount(), 3);
  ASSERT_TRUE(Command(objectcmd::NewInfoBoxTool));
  EXPECT_EQ(static_cast<CElementObject*>(k1)->GetValues(), "Name = Meier\n");
  EXPECT_EQ(DiagramIntegrity(*objectCopy), "");
  EXPECT_NE(k2, k1);

  // ---- saved, opened again and equal
  const std::string path = dir.filePath("kunden.txp").toStdString();
  // The new project has no file yet, so Save asks for one; the answer must be queued before the
  // command.
  files.Answer(path);
  ASSERT_TRUE(Command(cmd::kSave));
  EXPECT_FALSE(useCase->IsDiagramModified()) << "saving takes the working copies";
  CDiagramBase* savedUseCase = Doc().FindDiagramByName("Verkauf");
  CDiagramBase* savedObjects = Doc().FindDiagramByName("Stammkunden");
  ASSERT_TRUE(savedUseCase && savedObjects);
  // The bytes are taken now because opening the file replaces these diagrams; afterwards the old
  // pointers are only compared, not followed.
  const auto useCaseBytes = Store(*savedUseCase);
  const auto objectBytes = Store(*savedObjects);
  EXPECT_EQ(static_cast<CDiagramUseCase*>(savedUseCase)->GetElements().GetCount(), 3);
  // Two objects, the link and the note.
  EXPECT_EQ(static_cast<CDiagramObject*>(savedObjects)->GetElements().GetCount(), 4);
  EXPECT_TRUE(messages.asked.empty());

  files.Answer(path);
  ASSERT_TRUE(Command(cmd::kOpen));
  CDiagramBase* reopenedUseCase = Doc().FindDiagramByName("Verkauf");
  CDiagramBase* reopenedObjects = Doc().FindDiagramByName("Stammkunden");
  ASSERT_TRUE(reopenedUseCase && reopenedObjects);
  // A different address shows that the diagram was built anew from the file, so the equal bytes
  // below say something about loading.
  EXPECT_NE(reopenedUseCase, savedUseCase);
  EXPECT_EQ(Store(*reopenedUseCase), useCaseBytes);
  EXPECT_EQ(Store(*reopenedObjects), objectBytes);
  // The parent must be the general diagram of the reopened project, which is why it is looked up
  // again here.
  EXPECT_EQ(reopenedObjects->GetParent(), Doc().FindGeneralClassDiagram(1));
  EXPECT_EQ(DiagramIntegrity(*reopenedObjects), "");
  auto* reloadedGeneral = static_cast<CDiagramClasses*>(Doc().FindGeneralClassDiagram(1));
  ASSERT_EQ(reloadedGeneral->GetInfoBoxes().size(), 1u);
  EXPECT_EQ(reloadedGeneral->GetInfoBoxes()[0]->GetText(), "Kunden kaufen");

  // Both open in their windows again, showing what was saved.
  ASSERT_TRUE(Doc().OpenDiagramView(reopenedObjects));
  ProcessEvents();
  auto* shown = dynamic_cast<CViewObject*>(frame->ActiveView());
  ASSERT_NE(shown, nullptr);
  // (A working copy carries the elements, not the name and the dates.)
  EXPECT_EQ(Store(*shown->GetWorkingCopy()), Store(*reopenedObjects->CreateCopy()));
  EXPECT_EQ(shown->GetWorkingObjectDiagram()->GetElements().GetCount(), 4);
  ASSERT_TRUE(Doc().OpenDiagramView(reopenedUseCase));
  ProcessEvents();
  ASSERT_NE(dynamic_cast<CViewUseCase*>(frame->ActiveView()), nullptr);
  EXPECT_TRUE(messages.asked.empty());
}

}  // namespace
