/*
 * Drives the class diagram view with clicks, context menus, commands and dialogs, and checks the
 * diagram, the selection, the project's modified flag and the texts shown. The fixture adds three
 * classes and paints them; tests add connections or notes, paint again and aim the mouse at the
 * resulting positions. Menus, message boxes and dialogs take their answers from queues, so an
 * answer has to be queued before the action that asks for it. Tests that install a command route
 * provider or a dialog service built on their own locals replace it before they end. A separate
 * test covers the factory that picks a view for a diagram.
 */
#include <map>

#include "model/ClassDialogRequests.h"
#include "views/ClassViewRequests.h"
#include "views/ViewClassesSupport.h"
#include "views/ViewFactory.h"

namespace {

class ClassViewCommands : public ClassViewTest {
 protected:
  ClassViewCommands() {
    // Class positions are twips, while the clicks in the tests are pixels: 1500 is pixel 100 and
    // 6000 is pixel 400. The spot (700, 500) used below is clear of the three boxes.
    konto = AddClass("Konto", {1500, -1500});
    kunde = AddClass("Kunde", {6000, -1500});
    bank = AddClass("Bank", {1500, -5000});
    // Painting is what brings the boxes' rectangles up to date, as the display mode test shows by
    // reading the height after it. Tests that add elements therefore paint again before they aim
    // at them.
    Paint();
  }
  // The enabled state of every command of a shown menu, submenus included.
  static std::map<int, bool> Enabled(const std::vector<MenuItem>& items) {
    // Submenus are flattened by recursion into one map. An entry that opens a submenu is not
    // listed itself, nor is one with id 0, and if an id occurs twice the later state wins. Callers
    // read the map with at(), which throws for a missing id, so an absent entry fails the test
    // instead of passing as disabled.
    std::map<int, bool> out;
    for (const MenuItem& i : items) {
      if (!i.items.empty()) {
        for (const auto& [id, on] : Enabled(i.items)) out[id] = on;
      } else if (i.id) {
        out[i.id] = i.enabled;
      }
    }
    return out;
  }
  // Top level only: an entry that opens a submenu appears with its own text, but its contents do
  // not.
  static std::vector<std::string> Texts(const std::vector<MenuItem>& items) {
    std::vector<std::string> out;
    for (const MenuItem& i : items) out.push_back(i.text);
    return out;
  }
  // Plain pointers to classes in the diagram. Tests that delete konto afterwards look only at the
  // other two or search by name, because the pointer must not be followed any more.
  CClass* konto;
  CClass* kunde;
  CClass* bank;
};

TEST_F(ClassViewCommands, TheContextMenuFollowsWhatWasHitAndEnablesWhatIsHandled) {
  CConnection* line = Join(konto, kunde, kConnectionInheritance);
  Paint();
  // The line's course is read after painting. The middle of a segment keeps the click away from
  // the boxes at its ends, which would be hit as classes.
  const Point onLine = SegmentMiddle(*line);

  RightClick(Centre(*konto));
  ASSERT_EQ(window.shownMenus.size(), 1u);
  EXPECT_EQ(view.GetSelectedClass(), konto);
  // A reference into the window's list of menus. It is read only before the next right click,
  // which adds another menu and may move the list's contents.
  const auto& classMenu = window.shownMenus[0];
  EXPECT_EQ(Texts(classMenu),
            (std::vector<std::string>{"Neue Operation", "Neues Attribut", "Neue Vererbung", "Neue Assoziation",
                                      "Klasse löschen", "Klasse kopieren", "Klasse suchen", "Klasse bearbeiten",
                                      "Anzeigeoptionen", "&Arbeitsbereich", "Teilmodell e&xportieren...",
                                      "&Generieren"}));
  auto on = Enabled(classMenu);
  for (int id : {classcmd::NewInheritance, classcmd::NewAssociation, classcmd::Delete, classcmd::Edit,
                 classcmd::NewOperation, classcmd::NewAttribute, classcmd::CopyClass, classcmd::DisplayOptions})
    EXPECT_TRUE(on.at(id)) << id;
  // "Klasse suchen" never has a handler; the export is nobody's yet; the
  // diagram is no general one, and code generation is for design diagrams.
  for (int id : {classcmd::FindClass, classcmd::ExportPartModel, classcmd::Transfer, classcmd::GenerateCode})
    EXPECT_FALSE(on.at(id)) << id;

  // A handler registered elsewhere lights its entry up.
  CommandTarget frame;
  frame.OnCommand(classcmd::ExportPartModel, [] {});
  // The route asks the view first and the frame after it. The lambda refers to a local target, so
  // the provider has to be reset before that target goes out of scope.
  SetCommandRouteProvider([&] { return CommandRoute{&view, &frame}; });
  RightClick(Centre(*konto));
  on = Enabled(window.shownMenus.back());
  EXPECT_TRUE(on.at(classcmd::ExportPartModel));
  EXPECT_FALSE(on.at(classcmd::FindClass));
  SetCommandRouteProvider(nullptr);

  // A right click on empty ground drops the selected class and brings up the general menu in place
  // of the class menu.
  RightClick({700, 500});
  EXPECT_EQ(view.GetSelectedClass(), nullptr);
  const auto& general = window.shownMenus.back();
  EXPECT_EQ(general.front().text, "Neue Klasse");
  on = Enabled(general);
  EXPECT_TRUE(on.at(classcmd::NewClassAtPoint));
  EXPECT_TRUE(on.at(classcmd::DiagramInfo));  // the base view's

  RightClick(onLine);
  EXPECT_EQ(view.GetSelectedConnection(), line);
  const auto& connectionMenu = window.shownMenus.back();
  EXPECT_EQ(Texts(connectionMenu), (std::vector<std::string>{"Verbindung bearbeiten", "Verbindung löschen",
                                                              "Neu berechnen", "&Arbeitsbereich"}));
  on = Enabled(connectionMenu);
  EXPECT_TRUE(on.at(classcmd::Edit));
  EXPECT_TRUE(on.at(classcmd::Delete));
  EXPECT_FALSE(on.at(classcmd::Recalculate));
  // The right-click point is kept for "Neue Klasse".
  EXPECT_EQ(view.GetLastRightClick(), view.ClientToDiagram(onLine));
}

TEST_F(ClassViewCommands, TheExportTakesTheMarkedClassesHoweverTheyWereChosen) {
  CommandTarget frame;
  frame.OnCommand(classcmd::ExportPartModel, [] {});
  SetCommandRouteProvider([&] { return CommandRoute{&view, &frame}; });
  // Queried anew on every call, since a stored result would not follow the marks as they change.
  auto exportEnabled = [&] { return view.GetCommandRoute().Query(classcmd::ExportPartModel).enabled; };
  auto marked = [&] {
    std::vector<std::string> names;
    // Names come in the diagram's order and not in the order of the clicks; the expected lists
    // rely on that, with Kunde before Bank.
    for (const CClass* c : diagram.GetClasses())
      if (c->IsSelected()) names.push_back(c->GetName());
    return names;
  };
  using Names = std::vector<std::string>;
  // The frame already handles the export here, yet without a marked class the command stays
  // disabled. Both conditions have to hold.
  EXPECT_FALSE(exportEnabled());

  // A right click marks the class as a click would.
  RightClick(Centre(*konto));
  EXPECT_EQ(marked(), Names{"Konto"});
  EXPECT_TRUE(Enabled(window.shownMenus.back()).at(classcmd::ExportPartModel));
  EXPECT_TRUE(exportEnabled());

  // On one of several marked classes it keeps them all; on another class
  // it starts again.
  Click(Centre(*kunde));
  Click(Centre(*bank), keymod::Shift);
  // Bank is one of the two marked classes, so both stay marked; the right click on konto
  // afterwards leaves konto alone.
  RightClick(Centre(*bank));
  EXPECT_EQ(marked(), (Names{"Kunde", "Bank"}));
  RightClick(Centre(*konto));
  EXPECT_EQ(marked(), Names{"Konto"});

  // A click into the empty diagram clears the marks: nothing to export.
  Click({700, 500});
  EXPECT_EQ(marked(), Names{});
  EXPECT_FALSE(exportEnabled());

  // "Suchen" marks the class it finds.
  dialogs.Then([&](DialogRequest& r) {
    // The dialog hands its result back through the request. The cast of a reference throws if
    // another kind of request arrives, so the wrong dialog cannot go unnoticed.
    dynamic_cast<SearchClassRequest&>(r).chosen = bank;
    return kIdOk;
  });
  Run(classcmd::Find);
  EXPECT_EQ(view.GetSelectedClass(), bank);
  EXPECT_EQ(marked(), Names{"Bank"});
  EXPECT_TRUE(exportEnabled());

  // Marks stay while a Shift click into the empty diagram drops the selection.
  Click({700, 500}, keymod::Shift);
  EXPECT_EQ(view.GetSelectedClass(), nullptr);
  EXPECT_TRUE(exportEnabled());
  SetCommandRouteProvider(nullptr);
}

TEST_F(ClassViewCommands, ShowingHidingAndMovingTheInfoBlockChangeTheProject) {
  // "Diagramminfo" of the context menu, twice.
  for (int shown : {0, 1}) {
    // The block starts out shown, so the first round hides it and the second shows it again. The
    // flag is cleared in each round so that both changes have to set it.
    SCOPED_TRACE(shown);
    project.modified = false;
    window.menuAnswers.push_back(classcmd::DiagramInfo);
    RightClick({700, 500});
    EXPECT_EQ(diagram.GetShowInfo(), shown);
    EXPECT_TRUE(project.modified);
  }
  // Dragging the block by its frame.
  Paint();
  project.modified = false;
  const Rect before = diagram.GetInfoRect();
  // 100 twips are 6.7 pixels, so the press lands just inside the block's top-left corner.
  const Point on = Px({before.left + 100, before.top - 100});
  Press(on);
  MoveTo({on.x + 20, on.y + 10});
  Release({on.x + 20, on.y + 10});
  EXPECT_TRUE(project.modified);
  Paint();
  // 20 and 10 pixels of 15 twips, from the frame's corner as rounded to pixels.
  EXPECT_NEAR(diagram.GetInfoRect().left, before.left + 300, 15);
  EXPECT_NEAR(diagram.GetInfoRect().top, before.top - 150, 15);
}

TEST_F(ClassViewCommands, TheChosenMenuEntryRunsAndARightClickCancelsAPendingConnection) {
  // Choosing the entry does not create a connection yet; it only puts the view into a pending
  // state that waits for the other class.
  window.menuAnswers.push_back(classcmd::NewAssociation);
  RightClick(Centre(*konto));
  EXPECT_TRUE(view.IsConnectionPending());
  EXPECT_EQ(view.GetConnectionMode(), kConnectionAssociation);
  // No answer is queued for this menu, so nothing is chosen from it; opening it is enough to
  // cancel. The click on kunde then must not complete a connection.
  RightClick({700, 500});
  EXPECT_FALSE(view.IsConnectionPending());
  Click(Centre(*kunde));
  EXPECT_EQ(diagram.GetConnectionCount(), 0);
}

TEST_F(ClassViewCommands, DeletingAClassAsksOnceAndTakesItsConnectionsAlong) {
  // Two of the three connections touch konto; the third runs between the other classes and must
  // survive.
  Join(konto, kunde, kConnectionAssociation);
  Join(bank, konto, kConnectionInheritance);
  CConnection* untouched = Join(kunde, bank, kConnectionAssociation);
  Paint();
  Click(Centre(*konto));

  // Answering No must leave classes, connections and the modified flag as they were.
  messages.Answer(MsgAnswer::No);
  ASSERT_TRUE(Run(classcmd::Delete));
  EXPECT_EQ(diagram.GetClassCount(), 3);
  EXPECT_EQ(diagram.GetConnectionCount(), 3);
  EXPECT_FALSE(project.modified);

  messages.Answer(MsgAnswer::Yes);
  ASSERT_TRUE(Run(classcmd::Delete));
  ASSERT_EQ(messages.asked.size(), 2u);
  EXPECT_EQ(messages.asked[1].text,
            "Klasse 'Konto' löschen ?\n\nDieser Vorgang löscht auch alle Verbindungen,\ndie mit dieser Klasse "
            "zusammenhängen.");
  EXPECT_EQ(messages.asked[1].buttons, MsgButtons::YesNo);
  EXPECT_EQ(diagram.GetClassCount(), 2);
  ASSERT_EQ(diagram.GetConnectionCount(), 1);
  EXPECT_EQ(diagram.GetConnection(0), untouched);
  // Kunde and bank had two connections each. The one to konto has to leave their own lists as well
  // as the diagram's, or they would still refer to a deleted connection.
  EXPECT_EQ(kunde->GetConnectionCount(), 1);
  EXPECT_EQ(bank->GetConnectionCount(), 1);
  EXPECT_EQ(view.GetSelectedClass(), nullptr);
  EXPECT_FALSE(view.GetCommandRoute().Query(classcmd::Delete).enabled);
  ASSERT_FALSE(hooks.status.empty());
  EXPECT_EQ(hooks.status.back(), "Bereit");  // the deleted class's name is gone from the status pane
  EXPECT_TRUE(project.modified);
  // One update for the whole deletion, although two connections went with the class.
  EXPECT_EQ(project.updates, 1);
  Paint();  // nothing dangles
}

TEST_F(ClassViewCommands, DeletingAConnectionNamesItsKind) {
  struct Case {
    int kind;
    const char* question;
  } cases[] = {{kConnectionAssociation, "Diese Assoziation löschen ?"},
               {kConnectionInheritance, "Diese Vererbung löschen ?"},
               {kConnectionComposition, "Diese Komposition löschen ?"}};
  for (const Case& k : cases) {
    // Each round begins and ends with a diagram without connections, so the counts at the end can
    // be compared with 0.
    CConnection* c = Join(konto, kunde, k.kind);
    Paint();
    Click(SegmentMiddle(*c));
    // Stops the test if the click missed, since the deletion below works on whatever is selected.
    ASSERT_EQ(view.GetSelectedConnection(), c);
    messages.Answer(MsgAnswer::Yes);
    Run(classcmd::Delete);
    EXPECT_EQ(messages.asked.back().text, k.question);
    EXPECT_EQ(diagram.GetConnectionCount(), 0);
    EXPECT_EQ(konto->GetConnectionCount(), 0);
  }
}

TEST_F(ClassViewCommands, DeletingAnAnalysisClassCanTakeItsDesignTwinAlong) {
  CDiagramClasses design;  // the general design diagram, shown in a view of its own
  auto* twin = new CClass;
  twin->SetName("Konto");
  design.GetClasses().push_back(twin);
  konto->SetTwin(twin);
  project.generalDesign = &design;
  // The second window and diagram are declared before the second view, so the view is destroyed
  // first and does not outlive what it points to.
  FakeViewWindow designWindow;
  CViewClasses designView;
  designView.SetProject(&project);
  designView.AttachWindow(&designWindow);
  designView.SetDiagram(&design);
  // Without this selection the later check for a null selection would hold from the start and
  // prove nothing.
  designView.SelectClass(twin);

  Click(Centre(*konto));
  // Two answers for two questions: the first deletes konto, the second its twin. Konto has no
  // connections here, so the first question speaks of the link to the design and not of
  // connections.
  messages.Answer(MsgAnswer::Yes);
  messages.Answer(MsgAnswer::Yes);
  Run(classcmd::Delete);
  ASSERT_EQ(messages.asked.size(), 2u);
  EXPECT_EQ(messages.asked[0].text, "Klasse 'Konto' löschen ?\n\nDas Attribut hat eine Verbindung zum Entwurf !");
  EXPECT_EQ(messages.asked[1].text, "Verbundene Klasse 'Konto' ebenfalls löschen ?");
  EXPECT_EQ(design.GetClassCount(), 0);
  // The twin was selected in another view, which has to let go of it too.
  EXPECT_EQ(designView.GetSelectedClass(), nullptr);
  EXPECT_EQ(diagram.FindClass("Konto"), nullptr);
}

TEST_F(ClassViewCommands, DeletingANoteAsksFirst) {
  auto* note = new CElementInfoBox;
  // The rectangle runs from pixel row 533 to 600, below the classes, so its centre at about (166,
  // 566) is still inside the window.
  note->SetRect(1500, -8000, 3500, -9000);
  diagram.GetInfoBoxes().push_back(note);
  Paint();
  Click(Centre(*note));
  ASSERT_EQ(view.GetSelectedInfoBox(), note);
  messages.Answer(MsgAnswer::Yes);
  Run(classcmd::Delete);
  EXPECT_EQ(messages.asked.back().text, "InfoBox wirklich löschen ??");
  EXPECT_TRUE(diagram.GetInfoBoxes().empty());
  EXPECT_EQ(view.GetSelectedInfoBox(), nullptr);
}

TEST_F(ClassViewCommands, DoubleClickOpensTheDialogOfWhatWasHit) {
  CConnection* association = Join(konto, kunde, kConnectionAssociation);
  CConnection* inheritance = Join(bank, konto, kConnectionInheritance);
  Paint();

  // The class sheet edits the class in place.
  dialogs.Then([&](DialogRequest& r) {
    // The sheet works directly on the class, so the new name is in place at once. The changed flag
    // is set along with it, and the project must then count as modified.
    auto& sheet = dynamic_cast<EditClassSheetRequest&>(r);
    EXPECT_EQ(sheet.klass, konto);
    EXPECT_EQ(sheet.diagram, &diagram);
    sheet.klass->SetName("Girokonto");
    sheet.changed = true;
    return kIdOk;
  });
  Mouse(MouseAction::DoubleClick, MouseButton::Left, Centre(*konto));
  EXPECT_EQ(konto->GetName(), "Girokonto");
  EXPECT_TRUE(project.modified);

  // The association dialog counts when it was applied, even if it ends with Cancel.
  project.modified = false;
  dialogs.Then([&](DialogRequest& r) {
    auto& a = dynamic_cast<EditAssociationRequest&>(r);
    EXPECT_EQ(a.connection, association);
    a.applied = true;
    return kIdCancel;
  });
  Mouse(MouseAction::DoubleClick, MouseButton::Left, SegmentMiddle(*association));
  EXPECT_TRUE(project.modified);

  // The inheritance dialog counts on OK only.
  project.modified = false;
  dialogs.ThenCancel();
  // This dialog is opened through the Edit command, which works on the selected connection.
  // Cancelling keeps the selection, so the second run needs no further click.
  Click(SegmentMiddle(*inheritance));
  Run(classcmd::Edit);
  EXPECT_FALSE(project.modified);
  dialogs.ThenOk();
  Run(classcmd::Edit);
  EXPECT_TRUE(project.modified);

  // The order matches the steps above; the inheritance dialog appears twice, once for Cancel and
  // once for OK.
  EXPECT_EQ(dialogs.templates, (std::vector<int>{EditClassSheetRequest::kTemplateId,
                                                 EditAssociationRequest::kTemplateId,
                                                 EditInheritanceRequest::kTemplateId,
                                                 EditInheritanceRequest::kTemplateId}));
}

TEST_F(ClassViewCommands, FocusAndDiagramTellToolbarAndPalette) {
  // Setting up the fixture may already have left entries here; clearing them makes index 0 the
  // focus event.
  hooks.states.clear();
  hooks.palettes.clear();
  view.HandleFocus(FocusEvent{true});
  CDiagramClasses design;  // model flag 0: design
  view.SetDiagram(&design);
  // Also detaches the view from the local diagram before that is destroyed at the end of the test.
  view.SetDiagram(nullptr);
  ASSERT_EQ(hooks.states.size(), 3u);
  // In order: the fixture's diagram on focus, the design diagram, and no diagram. Only the design
  // diagram switches to palette 2; without a diagram the mode is 0 and palette 1 returns.
  const int modes[] = {-1, 1, 0}, palettes[] = {1, 2, 1};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(hooks.states[i].mode, modes[i]) << i;
    EXPECT_EQ(hooks.states[i].zoom, 100);
    EXPECT_EQ(hooks.states[i].view, &view);
    EXPECT_EQ(hooks.palettes[i], palettes[i]) << i;
  }
}

TEST_F(ClassViewCommands, DisplayModesReachTheClassBoxes) {
  // Paints before it reads, because a new mode shows in the rectangle only after OnUpdate and a
  // repaint. Top minus bottom is positive, as y runs negative downwards.
  auto height = [&] {
    Paint();
    return konto->GetRect().top - konto->GetRect().bottom;
  };
  const int both = height();
  view.SetClassCompartmentMode(kCompartmentsNone);
  view.OnUpdate();
  EXPECT_LT(height(), both);
  view.SetClassCompartmentMode(kCompartmentsPerClass);
  view.OnUpdate();
  EXPECT_EQ(height(), both);
  // The icon sizes follow the zoom, 13 twips a bitmap pixel at 100 %.
  const Size at100 = view.GetVisibilityIconSize(visibilityicon::Private);
  view.SetZoom(200);
  const Size at200 = view.GetVisibilityIconSize(visibilityicon::Private);
  EXPECT_EQ(at200.cx, 2 * at100.cx);
  EXPECT_EQ(at200.cy, 2 * at100.cy);
  // The height is negative like other twip sizes in the view, so doubling it at 200 % makes it
  // more negative.
  EXPECT_LT(at100.cy, 0);
  // An index without an icon gives an empty size.
  EXPECT_EQ(view.GetVisibilityIconSize(1), Size());
}

// A diagram of another kind.
// A diagram of a kind that no view shows.
class ForeignKind : public CDiagramBase {
 public:
  // Any kind that the factory does not map to the class view would do.
  int GetKind() const override { return 7; }
  int GetIcon() const override { return 0; }
};

TEST(ViewFactory, ClassDiagramsGetTheClassViewOthersThePlainView) {
  // The diagrams are declared before the views, so the views, owned by the unique_ptrs, are
  // destroyed first.
  CDiagramClasses classes;
  ForeignKind foreign;
  std::unique_ptr<CViewBase> a(CreateViewForDiagram(&classes));
  std::unique_ptr<CViewBase> b(CreateViewForDiagram(&foreign));
  std::unique_ptr<CViewBase> c(CreateViewForDiagram(nullptr));
  auto* classView = dynamic_cast<CViewClasses*>(a.get());
  ASSERT_NE(classView, nullptr);
  EXPECT_EQ(classView->GetClassDiagram(), &classes);
  EXPECT_EQ(classView->GetDiagramInfo().GetDiagram(), &classes);
  // Edited in place: nothing to commit but the diagram itself.
  EXPECT_FALSE(a->IsDiagramModified());
  // Unlike the base view, which returns null here, the class view hands back its diagram even
  // though it reports no changes.
  EXPECT_EQ(a->CommitDiagram(), &classes);
  EXPECT_TRUE(a->QueryCommitDiagram());
  EXPECT_EQ(dynamic_cast<CViewClasses*>(b.get()), nullptr);
  EXPECT_EQ(b->GetBaseDiagram(), &foreign);
  EXPECT_EQ(dynamic_cast<CViewClasses*>(c.get()), nullptr);
}

}  // namespace

namespace {

TEST_F(ClassViewCommands, EditIsDisabledWhereTheSelectionsDialogDoesNotExist) {
  CConnection* association = Join(konto, kunde, kConnectionAssociation);
  Paint();
  // Only the class sheet is there.
  DialogRegistry registry;
  // The test only queries the command, so what the handler returns does not matter; what counts is
  // that the template id is registered.
  registry.Register(EditClassSheetRequest::kTemplateId, [](DialogRequest&) { return kIdCancel; });
  SetDialogService(&registry);
  Click(Centre(*konto));
  EXPECT_TRUE(view.GetCommandRoute().Query(classcmd::Edit).enabled);
  Click(SegmentMiddle(*association));
  ASSERT_EQ(view.GetSelectedConnection(), association);
  EXPECT_FALSE(view.GetCommandRoute().Query(classcmd::Edit).enabled);
  registry.Register(EditAssociationRequest::kTemplateId, [](DialogRequest&) { return kIdCancel; });
  // The selection has not changed since the last query. The state is looked up afresh, so
  // registering the dialog is enough to enable the command.
  EXPECT_TRUE(view.GetCommandRoute().Query(classcmd::Edit).enabled);
  // The registry is a local, so the scripted dialogs must be put back before it goes out of scope.
  SetDialogService(&dialogs);
}

}  // namespace
