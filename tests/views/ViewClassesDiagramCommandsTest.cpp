// The diagram-wide commands of the class view, with scripted dialogs and
// messages: creating, deleting (with the twin questions), copying, finding,
// display options, the transfer to design, the view flag and the commands
// that stay disabled (code generation: ViewClassesGenerateCodeTest).
#include <map>

#include "model/Attribut.h"
#include "model/ClassDialogRequests.h"
#include "model/Operation.h"
#include "views/ClassViewRequests.h"
#include "views/ViewClassesSupport.h"

namespace {

// Every test starts from a painted diagram holding three unconnected classes. The tests add
// connections, twins or flags themselves, and counts such as the four classes in the copy test
// build on these three.
class ClassViewDiagramCommands : public ClassViewTest {
 protected:
  // Diagram y grows upwards, so positions below the origin are negative: Bank at -5000 lies under
  // Konto at -1500, in the same column.
  ClassViewDiagramCommands() {
    konto = AddClass("Konto", {1500, -1500});
    kunde = AddClass("Kunde", {6000, -1500});
    bank = AddClass("Bank", {1500, -5000});
    Paint();
  }
  // Asks the command route for a command's state without running it, so a test can check the
  // enabled and checked marks with no side effect.
  CmdUI State(int id) { return view.GetCommandRoute().Query(id); }

  // These are plain pointers. After a confirmed delete the pointer to that class must not be
  // followed any more; the deletion tests then look only at the remaining classes.
  CClass* konto;
  CClass* kunde;
  CClass* bank;
};

// ---------------------------------------------------------------- deleting

// A class view of its own on a diagram of either model, with the general
// class diagram of the other model holding twins.
struct DeleteBench {
  // The flag chooses the model of the diagram under test, and the second diagram gets the opposite
  // one. DeleteBench(true) makes diagram the general analysis diagram and other the general design
  // diagram; false swaps the two roles.
  explicit DeleteBench(bool analysis) {
    diagram.SetAnalysis(analysis ? 1 : 0);
    other.SetAnalysis(analysis ? 0 : 1);
    (analysis ? project.generalDesign : project.generalAnalysis) = &other;
    (analysis ? project.generalAnalysis : project.generalDesign) = &diagram;
    // Both views work on one project, which is where the general diagram of the opposite model is
    // registered and where the modified flag is read afterwards.
    for (CViewClasses* v : {&view, &otherView}) v->SetProject(&project);
    view.AttachWindow(&window);
    view.OnCreate();
    view.OnSize(800, 600);
    view.SetDiagram(&diagram);
    otherView.AttachWindow(&otherWindow);
    otherView.SetDiagram(&other);
  }
  // The position is the upper left corner, and the bottom is found by subtracting: {1500, -1500}
  // gives a box from 1500 to 3000 across and from -1500 down to -2500. The returned pointer is
  // good only until the class is deleted.
  CClass* Add(CDiagramClasses& d, const std::string& name, Point at) {
    auto* c = new CClass;
    c->SetName(name);
    c->SetRect(at.x, at.y, at.x + 1500, at.y - 1000);
    d.GetClasses().push_back(c);
    return c;
  }
  // The ends are of the common element type because a connection may end on another connection as
  // well as on a class. The line has to be entered in three places, namely its own ends, the lists
  // of both elements and the diagram's list; the tests count the last two after a delete.
  static CConnection* Join(CDiagramClasses& d, CElementBase* a, CElementBase* b, int kind) {
    auto* c = new CConnection;
    c->SetKind(kind);
    c->SetEnd1(a);
    c->SetEnd2(b);
    a->AttachConnection(c);
    b->AttachConnection(c);
    d.GetConnections().push_back(c);
    return c;
  }
  // Draws both views, so that after a delete every pointer still held by either diagram is
  // followed once. Tests that click on a line call it first, before they read the line's bend
  // points.
  void Paint() {
    RecordingDC dc;
    view.OnPaint(dc);
    otherView.OnPaint(dc);
  }
  // A press and a release at the same pixel, sent to the view under test only. The button counts
  // as held during the press and as up in the release event.
  void Click(Point px) {
    MouseEvent e;
    e.action = MouseAction::Press;
    e.button = MouseButton::Left;
    e.pos = px;
    e.leftDown = true;
    view.HandleMouse(e);
    e.action = MouseAction::Release;
    e.leftDown = false;
    view.HandleMouse(e);
  }

  // The order of these members matters: C++ destroys them from last to first, so the views go
  // before the windows, diagrams and project whose addresses they were given.
  TestProject project;
  ScriptedMessages messages;
  CDiagramClasses diagram, other;
  FakeViewWindow window, otherWindow;
  CViewClasses view, otherView;
};

// Each row runs on a bench of its own and compares the complete list of questions, so a question
// too many fails the test just like a missing or misworded one.
TEST(ClassViewDelete, AClassIsDeletedAfterOneQuestionThatNamesTwinAndConnections) {
  // twin gives both classes a partner in the other diagram, and connected adds a line between
  // Konto and Kunde. The last two fields say which of the two Konto classes is expected to be
  // gone.
  struct Case {
    const char* name;
    bool analysis, twin, connected;
    std::vector<MsgAnswer> answers;
    std::vector<std::string> questions;
    bool classGone, twinGone;
  };
  // The first question is put together from parts: the basic text, then the note about the twin,
  // then the warning about connections. An analysis class with both gives q + toDesign + lines,
  // while one with neither gives q alone.
  const std::string q = "Klasse 'Konto' löschen ?";
  const std::string inAnalysis =
      "\n\nDie Klasse wurde in der Analyse erstellt !!\n\nDas Löschen bewirkt keine Änderung zurück zum Analyse - "
      "Diagramm";
  const std::string toDesign = "\n\nDas Attribut hat eine Verbindung zum Entwurf !";
  const std::string lines = "\n\nDieser Vorgang löscht auch alle Verbindungen,\ndie mit dieser Klasse zusammenhängen.";
  const std::string twinQ = "Verbundene Klasse 'Konto' ebenfalls löschen ?";
  using A = MsgAnswer;
  // The second question appears only for a class deleted from the analysis diagram after a first
  // Yes. A design class with a twin gets the inAnalysis note instead, and its analysis twin stays
  // without being asked about.
  const Case cases[] = {
      {"plain", true, false, false, {A::Yes}, {q}, true, false},
      {"refused", true, true, true, {A::No}, {q + toDesign + lines}, false, false},
      {"analysis twin kept", true, true, false, {A::Yes, A::No}, {q + toDesign, twinQ}, true, false},
      {"analysis twin deleted", true, true, true, {A::Yes, A::Yes}, {q + toDesign + lines, twinQ}, true, true},
      {"design class of the analysis", false, true, true, {A::Yes}, {q + inAnalysis + lines}, true, false},
      {"design class alone", false, false, true, {A::Yes}, {q + lines}, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    DeleteBench b(k.analysis);
    CClass* konto = b.Add(b.diagram, "Konto", {1500, -1500});
    CClass* kunde = b.Add(b.diagram, "Kunde", {6000, -1500});
    CClass* twin = nullptr;
    // Kunde needs a partner too, because the connection in the other diagram must have a second
    // end there.
    if (k.twin) {
      twin = b.Add(b.other, "Konto", {1500, -1500});
      CClass* partner = b.Add(b.other, "Kunde", {6000, -1500});
      konto->SetTwin(twin);
      kunde->SetTwin(partner);
      // The twin has a connection of its own, which goes with it.
      DeleteBench::Join(b.other, twin, partner, kConnectionAssociation);
    }
    if (k.connected) DeleteBench::Join(b.diagram, konto, kunde, kConnectionInheritance);
    b.Paint();
    // With the twin selected in the other view, deleting it has to clear that selection as well,
    // which is checked further down.
    if (twin) b.otherView.SelectClass(twin);
    b.view.SelectClass(konto);
    // The answers have to be queued before the command runs, because the questions are asked while
    // it is executing. They are used up in order: the class first, then its twin.
    for (A a : k.answers) b.messages.Answer(a);

    ASSERT_TRUE(b.view.GetCommandRoute().Execute(classcmd::Delete));
    EXPECT_EQ(b.messages.Texts(), k.questions);
    for (const auto& asked : b.messages.asked) EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
    EXPECT_EQ(b.diagram.FindClass("Konto") == nullptr, k.classGone);
    // Deleting the class is enough to mark the project, even if the twin is kept. A refused first
    // question leaves the project unmodified.
    EXPECT_EQ(b.project.modified, k.classGone);
    // In the connected rows the line must have left both the diagram's list and the list of Kunde,
    // the class that survives.
    if (k.classGone) {
      EXPECT_EQ(b.diagram.GetConnectionCount(), 0);
      EXPECT_EQ(kunde->GetConnectionCount(), 0);
      EXPECT_EQ(b.view.GetSelectedClass(), nullptr);
    }
    if (twin) {
      // Whether the twin goes depends on the second answer alone; in rows without a second
      // question it must still be found.
      EXPECT_EQ(b.other.FindClass("Konto") == nullptr, k.twinGone);
      if (k.twinGone) {
        EXPECT_EQ(b.other.GetConnectionCount(), 0);
        EXPECT_EQ(b.otherView.GetSelectedClass(), nullptr);
      } else if (k.classGone) {
        // The twin that stays no longer points at the deleted class.
        EXPECT_EQ(twin->GetTwin(), nullptr);
      }
    }
    b.Paint();  // nothing dangles
  }
}

// The first part goes through the connection kinds without twins to check the wording. The second
// part keeps to associations and checks what happens to the twin in the other diagram.
TEST(ClassViewDelete, AConnectionIsNamedByItsKindAndItsDesignTwinCanGoAlong) {
  struct Case {
    int kind;
    const char* name;
  } kinds[] = {{kConnectionAssociation, "Assoziation"}, {kConnectionInheritance, "Vererbung"},
               {kConnectionComposition, "Komposition"}, {kConnectionLinkClass, "Linkverbindung"},
               {kConnectionSubset, "Subset-Verbindung"}, {kConnectionOr, "Oder-Verbindung"},
               {kConnectionLinkOrTransition, ""}};
  for (const Case& k : kinds) {
    SCOPED_TRACE(k.kind);
    DeleteBench b(true);
    CClass* a = b.Add(b.diagram, "A", {1500, -1500});
    CClass* c = b.Add(b.diagram, "C", {9000, -1500});
    CConnection* line = DeleteBench::Join(b.diagram, a, c, k.kind);
    b.Paint();
    // Clicks the middle of the line's first segment. Half the sum of two coordinates is the middle
    // and 15 diagram units make one pixel, hence the division by 30; y changes its sign because
    // pixels count downwards. Ends at x 3000 and 9000 would give pixel 400.
    b.Click({(line->GetBendPoints()[0].x + line->GetBendPoints()[1].x) / 30,
             -(line->GetBendPoints()[0].y + line->GetBendPoints()[1].y) / 30});
    // The delete command works on the selection, so the test stops here if the click missed the
    // line.
    ASSERT_EQ(b.view.GetSelectedConnection(), line);
    b.messages.Answer(MsgAnswer::Yes);
    b.view.GetCommandRoute().Execute(classcmd::Delete);
    // The kind's name stands between two fixed parts. The last kind has an empty name, so its
    // question reads "Diese  löschen ?" with two blanks.
    EXPECT_EQ(b.messages.Texts(), std::vector<std::string>{std::string("Diese ") + k.name + " löschen ?"});
    EXPECT_EQ(b.diagram.GetConnectionCount(), 0);
    EXPECT_EQ(a->GetConnectionCount(), 0);
    EXPECT_TRUE(b.project.modified);
  }

  // No connected field is needed here: every row has the same line, the same twin and the same
  // link class, and only the model and the answers differ.
  struct TwinCase {
    const char* name;
    bool analysis;
    std::vector<MsgAnswer> answers;
    std::vector<std::string> questions;
    bool twinGone;
  };
  const std::string q = "Diese Assoziation löschen ?";
  const std::string also = "Verbindung in OOD ebenfalls löschen ?";
  // As with classes, only a line deleted in the analysis diagram leads to a question about its
  // twin. The design row expects a single question and an untouched analysis line.
  const TwinCase twins[] = {
      {"analysis, twin kept", true, {MsgAnswer::Yes, MsgAnswer::No},
       {q + "\n\nDie Verbindung hat eine Verbindung zum Entwurf !", also}, false},
      {"analysis, twin deleted", true, {MsgAnswer::Yes, MsgAnswer::Yes},
       {q + "\n\nDie Verbindung hat eine Verbindung zum Entwurf !", also}, true},
      {"design", false, {MsgAnswer::Yes},
       {q + "\n\nDie Verbindung wurde in der Analyse erstellt !!\n\nDas Löschen bewirkt keine Änderung zurück zum "
            "Analyse - Diagramm"},
       false},
  };
  for (const TwinCase& k : twins) {
    SCOPED_TRACE(k.name);
    DeleteBench b(k.analysis);
    CClass* a = b.Add(b.diagram, "A", {1500, -1500});
    CClass* c = b.Add(b.diagram, "C", {9000, -1500});
    CConnection* line = DeleteBench::Join(b.diagram, a, c, kConnectionAssociation);
    CClass* ta = b.Add(b.other, "A", {1500, -1500});
    CClass* tc = b.Add(b.other, "C", {9000, -1500});
    CConnection* twin = DeleteBench::Join(b.other, ta, tc, kConnectionAssociation);
    // A link-class connection hangs on the twin; it goes with it.
    CClass* link = b.Add(b.other, "L", {5000, -6000});
    // The connection twin itself is one end of this line, so the other diagram now holds two
    // connections, and L is attached to the diagram only through the twin.
    DeleteBench::Join(b.other, twin, link, kConnectionLinkClass);
    // Only the lines are made twins here, not the classes at their ends, so the notes and
    // questions come from the connection alone.
    CConnection::LinkTwins(line, twin);
    b.Paint();
    b.Click({(line->GetBendPoints()[0].x + line->GetBendPoints()[1].x) / 30,
             -(line->GetBendPoints()[0].y + line->GetBendPoints()[1].y) / 30});
    ASSERT_EQ(b.view.GetSelectedConnection(), line);
    for (MsgAnswer x : k.answers) b.messages.Answer(x);
    b.view.GetCommandRoute().Execute(classcmd::Delete);
    EXPECT_EQ(b.messages.Texts(), k.questions);
    EXPECT_EQ(b.diagram.GetConnectionCount(), 0);
    // Both lines go or both stay: deleting the twin takes the line to L along and leaves 0,
    // keeping it leaves 2. L's own list must agree, with 0 or 1.
    EXPECT_EQ(b.other.GetConnectionCount(), k.twinGone ? 0 : 2);
    EXPECT_EQ(link->GetConnectionCount(), k.twinGone ? 0 : 1);
    // A twin that stays must lose its reference to the deleted line, or a later command on it
    // would follow a dead pointer.
    if (!k.twinGone) EXPECT_EQ(twin->GetTwin(), nullptr);
    b.Paint();
  }
}

// The delete runs in one view, while two others hold references to what disappears: one has a
// half-finished connection starting at the twin, the other a selection of the class itself.
TEST(ClassViewDelete, OtherViewsLoseWhatWasDeleted) {
  DeleteBench b(true);
  CClass* konto = b.Add(b.diagram, "Konto", {1500, -1500});
  CClass* twin = b.Add(b.other, "Konto", {1500, -1500});
  konto->SetTwin(twin);
  b.Paint();
  // The design view is about to connect from the twin; a second view of
  // the analysis diagram has the class selected.
  b.otherView.SelectClass(twin);
  // The command starts from the selected class and leaves the connection waiting for its second
  // end, so the view now remembers the twin as a starting point.
  ASSERT_TRUE(b.otherView.GetCommandRoute().Execute(classcmd::NewAssociation));
  ASSERT_TRUE(b.otherView.IsConnectionPending());
  // This view shows the same diagram as b.view but is given no window here, so it must be able to
  // drop its selection without one.
  CViewClasses second;
  second.SetProject(&b.project);
  second.SetDiagram(&b.diagram);
  second.SelectClass(konto);

  b.view.SelectClass(konto);
  // Two answers are needed, since Konto is an analysis class with a twin: the first confirms
  // Konto, the second its twin.
  b.messages.Answer(MsgAnswer::Yes);
  b.messages.Answer(MsgAnswer::Yes);
  b.view.GetCommandRoute().Execute(classcmd::Delete);
  EXPECT_EQ(b.other.GetClassCount(), 0);
  // A pending connection whose starting class is gone has to be abandoned, otherwise the next
  // click would join a class to a deleted one.
  EXPECT_FALSE(b.otherView.IsConnectionPending());
  EXPECT_EQ(b.otherView.GetSelectedClass(), nullptr);
  EXPECT_EQ(second.GetSelectedClass(), nullptr);
}

// Bank has no line to Konto; it hangs on the line between Konto and Kunde. Deleting Konto removes
// that line, which in turn must remove the one to Bank, so both remaining classes end with empty
// lists.
TEST_F(ClassViewDiagramCommands, DeletingAClassTakesConnectionsOnItsConnectionsAlong) {
  CConnection* a = Join(konto, kunde, kConnectionAssociation);
  Join(a, bank, kConnectionLinkClass);
  Paint();
  view.SelectClass(konto);
  messages.Answer(MsgAnswer::Yes);
  Run(classcmd::Delete);
  EXPECT_EQ(diagram.GetConnectionCount(), 0);
  EXPECT_EQ(bank->GetConnectionCount(), 0);
  EXPECT_EQ(kunde->GetConnectionCount(), 0);
  Paint();
}

// ---------------------------------------------------------------- copying

TEST_F(ClassViewDiagramCommands, CopyingAsksAndAddsAFreelyNamedClassWithACreationNote) {
  // The fixed time makes the creation note predictable. Its single-digit day, month, hour and
  // minute show that the note has no leading zeros, and the seconds do not appear in it.
  FixedClock clock{LocalTime{2024, 3, 5, 9, 7, 30}};
  auto addOperation = [&](const std::string& name, const std::string& type) {
    auto* op = new COperation;
    op->SetName(name);
    op->SetType(type);
    konto->AddOperation(op);
  };
  addOperation("Konto", "");      // the constructor
  addOperation("~Konto", "");     // the destructor
  addOperation("Konto", "void");  // an operation that only shares the name
  auto* attr = new CAttribut;
  attr->SetName("saldo");
  konto->AddAttribute(attr);
  konto->SetDescription("Ein Konto");
  AddClass("Konto2", {6000, -5000});  // the numbers already taken are skipped
  view.SelectClass(konto);

  // A refusal must add nothing: the four classes are the three of the fixture and Konto2.
  messages.Answer(MsgAnswer::No);
  Run(classcmd::CopyClass);
  EXPECT_EQ(diagram.GetClassCount(), 4);
  EXPECT_FALSE(project.modified);

  // The copy takes the lowest free number. At first 1 is free, which gives Konto1; in the second
  // round 1 and 2 are both taken, which gives Konto3.
  struct Case {
    const char* name;
  } cases[] = {{"Konto1"}, {"Konto3"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Konto is selected anew in each round, so the second copy is again made from Konto whatever
    // the first one left selected.
    view.SelectClass(konto);
    messages.Answer(MsgAnswer::Yes);
    Run(classcmd::CopyClass);
    EXPECT_EQ(messages.asked.back().text, "Wollen Sie wirklich eine Kopie\nder Klasse 'Konto' erstellen ?");
    EXPECT_EQ(messages.asked.back().buttons, MsgButtons::YesNo);
    // A copy is appended, so the newest class is the last in the list.
    const CClass* copy = diagram.GetClasses().back();
    EXPECT_EQ(copy->GetName(), k.name);
    // The source's description "Ein Konto" is not carried over; the creation note takes its place.
    EXPECT_EQ(copy->GetDescription(), "Erstellt : 5.3.2024 -- 9 Uhr 7 Minuten");
    ASSERT_EQ(copy->GetOperationCount(), 3);
    // Constructor and destructor are renamed with the class. The third operation has the class's
    // name but a return type, so it is no constructor and keeps its name.
    EXPECT_EQ(copy->GetOperation(0)->GetName(), k.name);
    EXPECT_EQ(copy->GetOperation(1)->GetName(), std::string("~") + k.name);
    EXPECT_EQ(copy->GetOperation(2)->GetName(), "Konto");
    EXPECT_EQ(copy->GetAttributeCount(), 1);
    // The copy keeps a new class's rectangle.
    EXPECT_EQ(copy->GetRect(), CClass().GetRect());
    EXPECT_TRUE(project.modified);
  }
  EXPECT_EQ(diagram.GetClassCount(), 6);
  // The renaming must touch only the copied operations, not those of the source.
  EXPECT_EQ(konto->GetOperation(0)->GetName(), "Konto");

  view.ClearSelection();
  EXPECT_FALSE(State(classcmd::CopyClass).enabled);
}

// ---------------------------------------------------------------- creating

TEST_F(ClassViewDiagramCommands, NewClassesGoToTheRightClickPointOrTheVisiblePart) {
  std::vector<NewClassRequest> seen;
  // Queues one dialog run. The lambda is called only after this helper has returned, so created is
  // captured by value; a reference to the parameter would no longer be valid then.
  auto answer = [&](int created) {
    dialogs.Then([&, created](DialogRequest& r) {
      auto& q = dynamic_cast<NewClassRequest&>(r);
      EXPECT_EQ(q.diagram, &diagram);
      // The request is copied because it is looked at after the command has finished, when the
      // dialog's own request may be gone.
      seen.push_back(q);
      q.created = created;
      return created ? kIdOk : kIdCancel;
    });
  };
  answer(1);
  // The menu's answer must be waiting before the right click, since the click opens the menu and
  // runs the chosen command at once.
  window.menuAnswers.push_back(classcmd::NewClassAtPoint);
  RightClick({700, 500});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].positionGiven);
  // The point arrives in diagram coordinates, not in the pixels of the click.
  EXPECT_EQ(seen[0].position, view.ClientToDiagram(Point(700, 500)));
  EXPECT_TRUE(project.modified);

  // The flag is cleared first, so that the check after the cancelled dialog says something about
  // that second run.
  project.modified = false;
  answer(0);
  Run(classcmd::NewClass);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FALSE(seen[1].positionGiven);
  EXPECT_EQ(seen[1].area, view.GetVisibleRect());
  EXPECT_FALSE(project.modified);
}

TEST_F(ClassViewDiagramCommands, NewMembersNeedASelectedClassAndMarkOnlyWhatWasCreated) {
  EXPECT_FALSE(State(classcmd::NewAttribute).enabled);
  EXPECT_FALSE(State(classcmd::NewOperation).enabled);
  view.SelectClass(kunde);
  EXPECT_TRUE(State(classcmd::NewAttribute).enabled);
  EXPECT_TRUE(State(classcmd::NewOperation).enabled);

  // Each command is run once without and once with a created member. The dialog ends with OK every
  // time, so only the created count can decide whether the project is marked.
  struct Case {
    int command, templateId, created;
  } cases[] = {{classcmd::NewAttribute, NewAttributeRequest::kTemplateId, 0},
               {classcmd::NewAttribute, NewAttributeRequest::kTemplateId, 1},
               {classcmd::NewOperation, NewOperationRequest::kTemplateId, 0},
               {classcmd::NewOperation, NewOperationRequest::kTemplateId, 1}};
  for (const Case& k : cases) {
    project.modified = false;
    dialogs.Then([&](DialogRequest& r) {
      // Both member dialogs are read through their common base. A cast to a reference throws if
      // the request is of another type, so a wrong dialog fails the test.
      auto& q = dynamic_cast<NewMemberRequest&>(r);
      EXPECT_EQ(q.klass, kunde);
      EXPECT_EQ(q.diagram, &diagram);
      q.created = k.created;
      return kIdOk;
    });
    Run(k.command);
    EXPECT_EQ(dialogs.templates.back(), k.templateId);
    EXPECT_EQ(project.modified, k.created == 1);
  }
}

TEST_F(ClassViewDiagramCommands, ANewNoteIsAppendedAndDrawn) {
  // No dialog is scripted here: the command adds the note directly, and the drawing afterwards
  // shows that a note without any input can be painted.
  Run(classcmd::NewInfoBox);
  ASSERT_EQ(diagram.GetInfoBoxes().size(), 1u);
  EXPECT_TRUE(project.modified);
  Paint();
}

// ---------------------------------------------------------------- finding

TEST_F(ClassViewDiagramCommands, FindingSelectsTheClassAndBringsItsCornerToTheMiddle) {
  CClass* far = AddClass("Filiale", {20000, -15000});
  Paint();
  // At 15 units a pixel the corner of Filiale lies at pixel 1333, 1000. Less half of an 800 by 600
  // window this gives 933, 700 at 100 percent; at 200 percent the window shows half as much, which
  // gives 1133, 850. Konto at 100, 100 would come out negative and stays at 0, 0.
  struct Case {
    CClass* target;
    int zoom;
    Point scroll;  // unzoomed pixels: corner less half the window at the zoom, at least 0
  } cases[] = {{far, 100, {20000 / 15 - 400, 15000 / 15 - 300}},
               {far, 200, {20000 / 15 - 200, 15000 / 15 - 150}},
               {konto, 100, {0, 0}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.zoom);
    view.SetZoom(k.zoom);
    Paint();
    dialogs.Then([&](DialogRequest& r) {
      auto& q = dynamic_cast<SearchClassRequest&>(r);
      EXPECT_EQ(q.classes, &diagram.GetClasses());
      q.chosen = k.target;
      return kIdOk;
    });
    Run(classcmd::Find);
    EXPECT_EQ(view.GetSelectedClass(), k.target);
    EXPECT_EQ(view.GetScrollPosition(), k.scroll);
    // The scroll bars, horizontal first and vertical second, have to follow the view's own scroll
    // position.
    EXPECT_EQ(window.pos[0], k.scroll.x);
    EXPECT_EQ(window.pos[1], k.scroll.y);
    EXPECT_TRUE(view.GetTracker().IsVisible());
  }
  // Cancel changes nothing.
  dialogs.ThenCancel();
  Run(classcmd::Find);
  // Konto was the target of the last row and must still be selected. The project flag covers the
  // whole test: neither finding nor scrolling counts as a change.
  EXPECT_EQ(view.GetSelectedClass(), konto);
  EXPECT_FALSE(project.modified);

  // Without classes there is nothing to find.
  CDiagramClasses empty;
  view.SetDiagram(&empty);
  EXPECT_FALSE(State(classcmd::Find).enabled);
  // "Klasse suchen" of the context menu has no handler.
  EXPECT_FALSE(State(classcmd::FindClass).enabled);
}

// ---------------------------------------------------------------- display options

TEST_F(ClassViewDiagramCommands, DisplayOptionsCarryTheViewModesAndReportClassChanges) {
  // Paints before measuring, because the height of a class follows the display modes only once it
  // has been drawn.
  auto height = [&] {
    Paint();
    return konto->GetRect().top - konto->GetRect().bottom;
  };
  auto* attr = new CAttribut;
  attr->SetName("saldo");
  konto->AddAttribute(attr);
  const int full = height();
  // A value set beforehand, so the dialog can show that it receives the view's present modes.
  view.SetAttributeDisplayMode(2);

  // Diagram-wide: the modes go in and come back; no project data changes.
  dialogs.Then([&](DialogRequest& r) {
    auto& q = dynamic_cast<DisplayOptionsRequest&>(r);
    EXPECT_EQ(q.analysis, 1);
    EXPECT_EQ(q.klass, nullptr);
    EXPECT_EQ(q.compartmentMode, kCompartmentsPerClass);
    EXPECT_EQ(q.attributeMode, 2);
    // Three modes are changed inside the dialog, and each must be found in the view after OK.
    q.compartmentMode = kCompartmentsNone;
    q.showStereotypes = true;
    q.operationMode = 4;
    return kIdOk;
  });
  Run(classcmd::DisplayOptions);
  EXPECT_EQ(view.GetClassCompartmentMode(), kCompartmentsNone);
  EXPECT_TRUE(view.GetShowStereotypes());
  EXPECT_EQ(view.GetOperationDisplayMode(), 4);
  // With the compartments switched off the box that holds the attribute must get smaller than it
  // was at the start.
  EXPECT_LT(height(), full);
  EXPECT_FALSE(project.modified);

  // Cancel keeps the modes.
  dialogs.Then([](DialogRequest& r) {
    // The request is changed and then cancelled, so the view must take its modes from the request
    // only after OK.
    dynamic_cast<DisplayOptionsRequest&>(r).compartmentMode = kCompartmentsBoth;
    return kIdCancel;
  });
  Run(classcmd::DisplayOptions);
  EXPECT_EQ(view.GetClassCompartmentMode(), kCompartmentsNone);

  // One class: a change of its stored codes marks the project.
  view.SelectClass(konto);
  // The order false, true matters: the flag is not cleared between the rounds, so the unchanged
  // case can only be checked while the project is still unmodified.
  for (bool changed : {false, true}) {
    dialogs.Then([&, changed](DialogRequest& r) {
      auto& q = dynamic_cast<DisplayOptionsRequest&>(r);
      EXPECT_EQ(q.klass, konto);
      q.storedDataChanged = changed;
      return kIdOk;
    });
    Run(classcmd::DisplayOptions);
    EXPECT_EQ(project.modified, changed);
  }
}

// ---------------------------------------------------------------- transfer

// The document side: creates the design model's general class diagram.
struct FakeDocument : CViewDocumentHooks {
  // Holds the project by reference, so the project has to live longer than this document.
  explicit FakeDocument(TestProject& p) : project(p) {}
  // Notes which model was asked for and enters the new diagram in the project, where the next
  // transfer finds it and need not ask again. The returned diagram is a member of this object, so
  // the caller must not delete it.
  CDiagramClasses* CreateGeneralClassDiagram(int analysis) override {
    calls.push_back(analysis);
    created.SetAnalysis(0);
    created.SetGeneral(1);
    created.SetName("Allgemeines OOD Klassendiagramm");
    project.generalDesign = &created;
    return &created;
  }
  TestProject& project;
  CDiagramClasses created;
  std::vector<int> calls;
};

TEST_F(ClassViewDiagramCommands, TransferIsOfferedInTheGeneralAnalysisDiagramOnly) {
  // Both conditions must hold. The last row leaves the fixture with a general design diagram, and
  // the direct run below is tried on that.
  struct Case {
    int analysis, general;
    bool enabled;
  } cases[] = {{1, 1, true}, {1, 0, false}, {0, 1, false}};
  for (const Case& k : cases) {
    diagram.SetAnalysis(k.analysis);
    diagram.SetGeneral(k.general);
    EXPECT_EQ(State(classcmd::Transfer).enabled, k.enabled) << k.analysis << k.general;
  }
  // Run directly in another diagram it does nothing.
  Run(classcmd::Transfer);
  EXPECT_TRUE(dialogs.templates.empty());
}

TEST_F(ClassViewDiagramCommands, TransferCreatesTheDesignDiagramAndGoesOnAfterANameClash) {
  SetCurrentProject(&project);
  diagram.SetGeneral(1);
  project.generalAnalysis = &diagram;
  FakeDocument document(project);
  view.SetDocumentHooks(&document);

  std::vector<std::string> progress;
  dialogs.Then([&](DialogRequest& r) {
    auto& q = dynamic_cast<DesignTransferRequest&>(r);
    EXPECT_EQ(q.klass, nullptr);
    // The dialog starts the transfer through this function and passes a callback that is told of
    // each class. The scripted dialog plays that part and notes the names.
    q.transfer([&](const CClass& c) { progress.push_back(c.GetName()); });
    return kIdOk;
  });
  Run(classcmd::Transfer);
  EXPECT_EQ(dialogs.templates, std::vector<int>{DesignTransferRequest::kTemplateId});
  // One call with 0, for the design model, which had no general diagram until then.
  EXPECT_EQ(document.calls, std::vector<int>{0});
  EXPECT_EQ(progress, (std::vector<std::string>{"Konto", "Kunde", "Bank"}));
  ASSERT_EQ(document.created.GetClassCount(), 3);
  // The transferred classes keep their order, so the first design class is the twin of Konto.
  EXPECT_EQ(konto->GetTwin(), document.created.GetClass(0));
  EXPECT_TRUE(project.modified);
  EXPECT_GE(project.updates, 1);

  // A second run with one class selected: the design diagram exists; a
  // class of another name there blocks only that class.
  auto* stranger = new CClass;
  // This design class shares its name with the analysis class added next but is not its twin,
  // which is what makes the clash.
  stranger->SetName("Filiale");
  document.created.GetClasses().push_back(stranger);
  CClass* filiale = AddClass("Filiale", {9000, -5000});
  // Zentrale comes after Filiale in the list, so its twin proves that the transfer went on past
  // the clash.
  CClass* zentrale = AddClass("Zentrale", {12000, -5000});
  messages.SetFallback(MsgAnswer::Ok);
  // Called directly, without the dialog, so the clash is the only message and no dialog has to be
  // scripted.
  view.TransferClasses();
  EXPECT_EQ(document.calls.size(), 1u);
  EXPECT_EQ(messages.asked.size(), 1u);  // the clash
  EXPECT_EQ(filiale->GetTwin(), nullptr);
  EXPECT_NE(zentrale->GetTwin(), nullptr);

  view.SelectClass(kunde);
  dialogs.Then([&](DialogRequest& r) {
    auto& q = dynamic_cast<DesignTransferRequest&>(r);
    // With a class selected the request names it, and the transfer then reports this class alone
    // instead of the whole diagram.
    EXPECT_EQ(q.klass, kunde);
    progress.clear();
    q.transfer([&](const CClass& c) { progress.push_back(c.GetName()); });
    return kIdOk;
  });
  Run(classcmd::Transfer);
  EXPECT_EQ(progress, std::vector<std::string>{"Kunde"});
  // The project belongs to the fixture and ends with the test, so the global pointer must not keep
  // its address.
  SetCurrentProject(nullptr);
}

// ---------------------------------------------------------------- the rest

TEST_F(ClassViewDiagramCommands, TheViewFlagTogglesWithItsCheckMark) {
  EXPECT_TRUE(State(classcmd::ToggleViewFlag).enabled);
  EXPECT_FALSE(State(classcmd::ToggleViewFlag).checked);
  // The count is taken before the command, so that the check below sees a new redraw request and
  // not one left over from the setup.
  const std::size_t before = window.invalidations.size();
  Run(classcmd::ToggleViewFlag);
  EXPECT_EQ(diagram.GetViewFlag(), 1);
  EXPECT_TRUE(State(classcmd::ToggleViewFlag).checked);
  // Stops the test when there is no new entry, because the next line reads the last one.
  ASSERT_GT(window.invalidations.size(), before);
  EXPECT_FALSE(window.invalidations.back());  // without erasing
  Run(classcmd::ToggleViewFlag);
  EXPECT_EQ(diagram.GetViewFlag(), 0);
}

}  // namespace
