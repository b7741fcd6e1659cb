// The business-process view: actors, text bubbles and notes from the
// palette and the context menu, connections only between an actor and a
// bubble, the one boundary (never deleted, resized by its eight handles,
// renamed through its dialog), moves, delete, edit and undo.
#include <memory>

#include "EditingViewSupport.h"
#include "model/DiagramDialogRequests.h"
#include "model/DiagramUseCase.h"
#include "model/ElementInfoBox.h"
#include "model/ElementUseCase.h"
#include "views/ViewUseCase.h"

namespace {

namespace uc = usecasecmd;

class ViewUseCaseTest : public EditingViewTest<CViewUseCase, CDiagramUseCase> {
 protected:
  ViewUseCaseTest() {
    document.GetBoundary().SetName("Verkauf");
    auto kunde = std::make_unique<CElementActor>();
    kunde->SetName("Kunde");
    kunde->SetRect(1000, -2000, 0, 0);  // 700 by 1600
    document.AddElement(std::move(kunde));
    auto bubble = std::make_unique<CElementTextBubble>();
    bubble->SetText("bestellen");
    bubble->SetRect(5000, -3000, 5000, -3000);
    document.AddElement(std::move(bubble));
    Open();
  }
  // Head first: the bubble was added last.
  CElementBase* Bubble() { return Copy()->GetAt(0); }
  CElementBase* Actor() { return Copy()->GetAt(1); }
  CElementBoundary& Boundary() { return Copy()->GetBoundary(); }
  static Point Centre(const CElementBase& e) {
    const Rect r = e.GetRect();
    return Point((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
};

TEST_F(ViewUseCaseTest, ToolsAndTheContextMenuPlaceNewElements) {
  struct Case {
    int command;
    int type;
    Point at;  // the corner given; a bubble's centre
  } cases[] = {
      {uc::NewActorTool, elementtype::Actor, {1000, -1000}},
      {uc::NewTextBubbleTool, elementtype::TextBubble, {1000, -3000}},
      {uc::NewInfoBoxTool, elementtype::InfoBox, {1000, -2000}},
      {uc::NewActor, elementtype::Actor, {12000, -15000}},
      {uc::NewTextBubble, elementtype::TextBubble, {12000, -15000}},
      {uc::NewInfoBox, elementtype::InfoBox, {12000, -15000}},
  };
  view.SetLastRightClick(Point(12000, -15000));
  int steps = 0;
  for (const auto& c : cases) {
    ASSERT_TRUE(Enabled(c.command)) << c.command;
    Run(c.command);
    ++steps;
    CElementBase* added = Copy()->GetAt(0);
    ASSERT_EQ(added->GetTypeId(), c.type) << c.command;
    EXPECT_EQ(view.GetSelection(), added);
    Paint();
    if (c.type == elementtype::TextBubble) {
      // Grown around the point from its (empty) text: 1.5 times 600 by 400.
      EXPECT_EQ(added->GetRect(), Rect(c.at.x - 450, c.at.y + 300, c.at.x + 450, c.at.y - 300)) << c.command;
    } else {
      EXPECT_EQ(added->GetRect().TopLeft(), c.at) << c.command;
    }
  }
  EXPECT_EQ(Copy()->GetElements().GetCount(), 2 + steps);
  int undone = 0;
  while (Enabled(editcmd::Undo)) {
    Run(editcmd::Undo);
    ++undone;
  }
  EXPECT_EQ(undone, steps);

  // A scrolled view puts the tools' elements near its visible corner.
  view.SetScrollPosition(Point(100, 200));  // pixels: 1500 and -3000 twips
  Run(uc::NewActorTool);
  EXPECT_EQ(Copy()->GetAt(0)->GetRect().TopLeft(), Point(2500, -4000));
  // The context menu of empty space offers the three elements, the workspace and the info block.
  window.menuAnswers.push_back(0);
  Press({16000, -20000}, MouseButton::Right);
  ASSERT_EQ(window.shownMenus.size(), 1u);
  std::vector<int> ids;
  for (const auto& item : window.shownMenus[0]) ids.push_back(item.id);
  EXPECT_EQ(ids, (std::vector<int>{uc::NewActor, uc::NewTextBubble, uc::NewInfoBox, 0, 32770, 32856}));
}

TEST_F(ViewUseCaseTest, ConnectionsJoinOnlyAnActorAndABubble) {
  CElementBase* actor = Actor();
  CElementBase* bubble = Bubble();
  view.SetLastRightClick(Point(10000, -12000));
  Run(uc::NewActor);
  CElementBase* other = Copy()->GetAt(0);
  Paint();

  view.Select(actor);
  ASSERT_TRUE(Enabled(uc::Connect));
  Run(uc::Connect);
  ASSERT_TRUE(view.IsConnectMode());
  EXPECT_FALSE(Enabled(uc::Connect));
  EXPECT_FALSE(Enabled(uc::NewActorTool)) << "no new elements while connecting";
  MoveTo({15000, -15000});
  EXPECT_EQ(window.cursor, CursorShape::ConnectFromActor);
  // Another actor and the boundary end nothing; the mode stays.
  for (CElementBase* refused : {other, static_cast<CElementBase*>(&Boundary()), actor}) {
    Click(Centre(*refused));
    EXPECT_TRUE(view.IsConnectMode());
    EXPECT_EQ(view.GetSelection(), refused);
  }
  const int count = Copy()->GetElements().GetCount();
  Click(Centre(*bubble));
  EXPECT_FALSE(view.IsConnectMode());
  ASSERT_EQ(Copy()->GetElements().GetCount(), count + 1);
  auto* joined = dynamic_cast<CConnectionUseCase*>(Copy()->GetAt(count));
  ASSERT_NE(joined, nullptr) << "connections stay at the tail";
  EXPECT_EQ(joined->GetEnd1(), actor);
  EXPECT_EQ(joined->GetEnd2(), bubble);
  EXPECT_EQ(view.GetSelection(), joined);
  EXPECT_EQ(Integrity(), "");
  EXPECT_FALSE(Enabled(uc::Connect)) << "a connection starts nothing";
  EXPECT_FALSE(Enabled(editcmd::Edit)) << "a connection has nothing to edit";

  // From a bubble: another cursor; a bubble is refused, an actor taken.
  view.Select(bubble);
  Run(uc::Connect);
  MoveTo({15000, -15000});
  EXPECT_EQ(window.cursor, CursorShape::ConnectFromBubble);
  Run(uc::NewTextBubble);  // refused while connecting
  EXPECT_EQ(Copy()->GetElements().GetCount(), count + 1);
  Click(Centre(*other));
  ASSERT_EQ(Copy()->GetElements().GetCount(), count + 2);
  EXPECT_EQ(static_cast<CConnectionUseCase*>(Copy()->GetAt(count + 1))->GetEnd2(), other);

  // A right click only ends the mode; undo also leaves it.
  view.Select(other);
  Run(uc::Connect);
  const std::size_t menus = window.shownMenus.size();
  Press(Centre(*bubble), MouseButton::Right);
  EXPECT_FALSE(view.IsConnectMode());
  EXPECT_EQ(window.shownMenus.size(), menus);
  view.Select(Actor());
  Run(uc::Connect);
  Run(editcmd::Undo);
  EXPECT_FALSE(view.IsConnectMode());
  EXPECT_EQ(Copy()->GetElements().GetCount(), count + 1);
  EXPECT_EQ(Integrity(), "");

  // Notes start no connection.
  Run(uc::NewInfoBoxTool);
  EXPECT_FALSE(Enabled(uc::Connect));
}

TEST_F(ViewUseCaseTest, TheBoundaryIsResizedAndRenamedButNeverDeleted) {
  const Rect before = Boundary().GetRect();
  ASSERT_EQ(before, Rect(3000, -1000, 8000, -9000));
  Click({7000, -8000});  // inside the frame, clear of the bubble
  ASSERT_EQ(view.GetSelection(), &Boundary());
  EXPECT_FALSE(Enabled(editcmd::Delete));
  Run(editcmd::Delete);
  EXPECT_EQ(&Boundary(), view.GetSelection());
  EXPECT_FALSE(Enabled(editcmd::Undo));
  Paint();
  EXPECT_EQ(view.GetTracker().GetHandleMask(), 255);
  // The bottom-right handle (just inside the corner) drags the corner.
  Drag({7955, -8955}, {9455, -10455});
  EXPECT_PRED2(NearRect, Boundary().GetRect(), Rect(3000, -1000, 9500, -10500));
  EXPECT_TRUE(Enabled(editcmd::Undo));

  ScriptedDialogs dialogs;
  dialogs.Then([](DialogRequest& r) {
    auto& rename = dynamic_cast<RenameRequest&>(r);
    EXPECT_EQ(rename.name, "Verkauf");
    rename.name = "Einkauf";
    return kIdOk;
  });
  DoubleClick({7000, -8000});
  EXPECT_EQ(dialogs.templates, std::vector<int>{RenameRequest::kTemplateId});
  EXPECT_EQ(Boundary().GetName(), "Einkauf");
  Run(editcmd::Undo);
  EXPECT_EQ(Boundary().GetName(), "Verkauf");
  Run(editcmd::Undo);
  EXPECT_EQ(Boundary().GetRect(), before);
  EXPECT_EQ(document.GetBoundary().GetName(), "Verkauf") << "the document keeps its state until a commit";
}

TEST_F(ViewUseCaseTest, ElementsAreOnlyMovedAndStayInTheArea) {
  CElementBase* actor = Actor();
  Click(Centre(*actor));
  ASSERT_EQ(view.GetSelection(), actor);
  Paint();
  EXPECT_EQ(view.GetTracker().GetHandleMask(), 0);
  Drag(Centre(*actor), {Centre(*actor).x + 1500, Centre(*actor).y - 3000});
  EXPECT_PRED2(NearPoint, actor->GetRect().TopLeft(), Point(2500, -5000));
  EXPECT_TRUE(Enabled(editcmd::Undo));
  Run(editcmd::Undo);
  actor = Actor();
  Paint();
  // Beyond the left edge nothing moves and no step is taken.
  Click(Centre(*actor));
  Drag(Centre(*actor), {Centre(*actor).x - 1500, Centre(*actor).y});
  EXPECT_EQ(actor->GetRect().TopLeft(), Point(1000, -2000));
  EXPECT_FALSE(Enabled(editcmd::Undo));
  EXPECT_FALSE(view.IsDiagramModified());
}

TEST_F(ViewUseCaseTest, DeletingAnActorDeletesItsConnections) {
  view.Select(Actor());
  Run(uc::Connect);
  Click(Centre(*Bubble()));
  ASSERT_EQ(Copy()->GetElements().GetCount(), 3);
  view.Select(Actor());
  ASSERT_TRUE(Enabled(editcmd::Delete));
  Run(editcmd::Delete);
  ASSERT_EQ(Copy()->GetElements().GetCount(), 1);
  EXPECT_EQ(Copy()->GetAt(0)->GetTypeId(), elementtype::TextBubble);
  EXPECT_EQ(view.GetSelection(), Copy()->GetAt(0));
  EXPECT_EQ(Bubble()->GetConnectionCount(), 0);
  EXPECT_EQ(Integrity(), "");
  Run(editcmd::Undo);
  EXPECT_EQ(Copy()->GetElements().GetCount(), 3);
  EXPECT_EQ(Integrity(), "");
}

TEST_F(ViewUseCaseTest, EachElementOpensItsOwnDialog) {
  Run(uc::NewInfoBoxTool);
  Paint();
  ScriptedDialogs dialogs;
  dialogs.fallback = kIdCancel;
  struct Case {
    CElementBase* element;
    int dialog;
  } cases[] = {{Copy()->GetAt(0), EditInfoBoxRequest::kTemplateId},
               {Copy()->GetAt(1), EditTextRequest::kTemplateId},
               {Copy()->GetAt(2), RenameRequest::kTemplateId}};
  for (const auto& c : cases) {
    view.Select(c.element);
    Run(editcmd::Edit);
    EXPECT_EQ(dialogs.templates.back(), c.dialog);
  }
  // The text dialog's text goes to the bubble, which grows around its centre.
  CElementBase* bubble = Copy()->GetAt(1);
  const Point centre = Centre(*bubble);
  dialogs.Then([](DialogRequest& r) {
    dynamic_cast<EditTextRequest&>(r).text = "Ware\r\nprüfen und verpacken";
    return kIdOk;
  });
  view.Select(bubble);
  Run(editcmd::Edit);
  Paint();
  EXPECT_EQ(static_cast<CElementTextBubble*>(bubble)->GetText(), "Ware\r\nprüfen und verpacken");
  EXPECT_EQ(Centre(*bubble), centre);
  EXPECT_GT(bubble->GetRect().right - bubble->GetRect().left, 900);
}

TEST_F(ViewUseCaseTest, FocusShowsTheBusinessProcessPalette) {
  hooks.palettes.clear();
  view.HandleFocus(FocusEvent{true});
  EXPECT_EQ(hooks.palettes, std::vector<int>{7});
}

}  // namespace
