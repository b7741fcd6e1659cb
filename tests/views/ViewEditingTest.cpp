// The editing views' shared core on an object diagram: the working copy and
// its history (undo depth, redo dropped by a change), the commit protocol
// with its question, the swap point after undo and redo, the information
// block outside undo, focus, the selection frame and its drag, the right
// click, edit and delete.  A small view stands in for the concrete views:
// its only tool adds an object after an undo step.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PrintSupport.h"
#include "ViewClassesSupport.h"
#include "model/Connection.h"
#include "model/DiagramObject.h"
#include "model/ElementInfoBox.h"
#include "model/ElementObject.h"
#include "platform/core/Archive.h"
#include "platform/core/RecordingDC.h"
#include "support/DiagramIntegrity.h"
#include "support/FakeViewWindow.h"
#include "support/Fakes.h"
#include "support/RecordBytes.h"
#include "views/PrintSupport.h"
#include "views/ViewEditing.h"

namespace {

constexpr int kAddObject = 40001;  // the test view's tool

class CTestObjectView : public CViewEditing {
 public:
  CTestObjectView() {
    OnCommand(kAddObject, [this] { AddObject("neu", Point(1500, -1500)); });
  }
  // One change of the working copy: an object named `name` at `at`.
  CElementObject* AddObject(const std::string& name, Point at) {
    auto* copy = Copy();
    if (!copy) return nullptr;
    CUndoStep step(*this);
    auto object = std::make_unique<CElementObject>(copy);
    object->SetObjectName(name);
    object->SetRect(at.x, at.y, at.x + 1500, at.y - 900);
    return static_cast<CElementObject*>(copy->AddElement(std::move(object)));
  }
  CDiagramObject* Copy() const { return static_cast<CDiagramObject*>(GetWorkingCopy()); }

  // A left click: select, then the information block or a drag that moves
  // the element inside the diagram area after an undo step.
  void OnLButtonDown(const MouseEvent& e) override {
    const Point p = ToDiagram(e);
    Select(HitTestWorkingCopy(p));
    if (auto* link = dynamic_cast<CConnection*>(GetSelection())) {
      CUndoStep step(*this);
      BeginSegmentDrag(*link, p);
      return;
    }
    OfferClickToInfoBlock(p, e.pos);
    if (!IsInfoBlockSelected() && GetSelection())
      TrackSelection(e.pos, [this](CElementBase& element, const std::optional<Rect>& moved) {
        ++drags;
        if (moved && moved->left > 0 && moved->top < 0) {
          CUndoStep step(*this);
          element.SetRect(*moved);
        }
      });
  }
  void OnDraw(DrawContext& dc) override {
    DrawDiagramInfo(dc);
    if (Copy())
      for (const auto& item : Copy()->GetElements().GetItems()) item->Draw(dc, *this);
    DrawSegmentDrag(dc);
    PlaceTracker();
  }
  void ForgetWorkingCopyPointers() override {
    CViewEditing::ForgetWorkingCopyPointers();
    ++forgotten;
  }

  int drags = 0;
  int forgotten = 0;
  int layouts = 0;

 protected:
  int GetPaletteKind() const override { return 8; }
  CElementBase* HitTestWorkingCopy(Point p) const override { return Copy() ? Copy()->HitTest(p.x, p.y) : nullptr; }
  std::vector<MenuItem> GetContextMenu(int subMenu) const override {
    if (subMenu == 0) return {MenuItem{kAddObject, "Objekt einfügen", {}}};
    return {MenuItem{editcmd::Edit, "Bearbeiten", {}}, MenuItem{editcmd::Delete, "Löschen", {}}};
  }
  void InvalidateWorkingCopyLayout() override {
    ++layouts;
    Copy()->InvalidateAll();
  }
  std::unique_ptr<CElementBase> RemoveFromWorkingCopy(const CElementBase* element) override {
    return Copy()->RemoveElement(element);
  }
  CElementBase* GetFirstElement() const override { return Copy()->GetAt(0); }
};

using recordbytes::Store;

std::vector<std::string> Names(const CDiagramObject& d) {
  std::vector<std::string> names;
  for (const auto& item : d.GetElements().GetItems())
    if (auto* o = dynamic_cast<const CElementObject*>(item.get())) names.push_back(o->GetObjectName());
  return names;
}

MouseEvent Mouse(MouseAction action, MouseButton button, Point pos) {
  const bool left = button == MouseButton::Left && action != MouseAction::Release;
  return MouseEvent{action, button, pos, 0, left, false};
}

class ViewEditingTest : public ::testing::Test {
 protected:
  ViewEditingTest() {
    document.SetAnalysis(1);
    document.SetName("Bestellungen");
    auto kunde = std::make_unique<CElementObject>(&document);
    kunde->SetObjectName("k");
    kunde->SetRect(3000, -3000, 4500, -3900);
    document.AddElement(std::move(kunde));
    view.SetProject(&project);
    view.SetFrameHooks(&hooks);
    OpenInWindow(view, window, &document);
  }
  void Paint() {
    RecordingDC dc;
    view.OnPaint(dc);
  }
  CommandRoute Route() { return view.GetCommandRoute(); }
  bool Enabled(int id) { return Route().Query(id).enabled; }
  void Undo() { Route().Execute(editcmd::Undo); }
  void Redo() { Route().Execute(editcmd::Redo); }
  // Client pixels of a diagram point at 100 % and no scrolling.
  static Point Px(Point logical) { return {logical.x / 15, -logical.y / 15}; }

  TestProject project;
  RecordingHooks hooks;
  FakeViewWindow window;
  CDiagramObject document;
  CTestObjectView view;
};

TEST_F(ViewEditingTest, OpensOnACopyShownByTheBaseView) {
  CDiagramBase* copy = view.GetWorkingCopy();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &document);
  EXPECT_EQ(view.GetDocumentDiagram(), &document);
  EXPECT_EQ(view.GetBaseDiagram(), copy);
  EXPECT_EQ(view.GetDiagram(), copy);
  EXPECT_EQ(view.GetDiagramInfo().GetDiagram(), &document);
  EXPECT_EQ(Names(*view.Copy()), std::vector<std::string>{"k"});
  EXPECT_EQ(DiagramIntegrity(*copy), "");
  EXPECT_FALSE(view.IsDiagramModified());
  EXPECT_FALSE(Enabled(editcmd::Undo));
  EXPECT_FALSE(Enabled(editcmd::Redo));
  ASSERT_FALSE(hooks.states.empty());
  EXPECT_EQ(hooks.states.back().mode, -1);  // analysis
  EXPECT_EQ(hooks.states.back().view, &view);

  // Changes stay in the copy.
  view.AddObject("b", Point(6000, -3000));
  EXPECT_EQ(Names(document), std::vector<std::string>{"k"});
  EXPECT_TRUE(view.IsDiagramModified());

  // A class diagram has no working copy: the view shows nothing.
  CDiagramClasses classes;
  CTestObjectView other;
  other.SetDiagram(&classes);
  EXPECT_EQ(other.GetWorkingCopy(), nullptr);
  EXPECT_EQ(other.GetBaseDiagram(), nullptr);
  EXPECT_FALSE(other.IsDiagramModified());
  EXPECT_EQ(other.CommitDiagram(), &classes);
}

TEST_F(ViewEditingTest, NineOfTwelveChangesCanBeUndone) {
  for (int i = 1; i <= 12; ++i) view.AddObject(std::to_string(i), Point(1000 * i, -8000));
  int undone = 0;
  while (Enabled(editcmd::Undo)) {
    Undo();
    ++undone;
    EXPECT_EQ(DiagramIntegrity(*view.GetWorkingCopy()), "");
  }
  EXPECT_EQ(undone, 9);
  // The state after change 3: objects at the head, newest first.
  EXPECT_EQ(Names(*view.Copy()), (std::vector<std::string>{"3", "2", "1", "k"}));
  EXPECT_TRUE(Enabled(editcmd::Redo));
  for (int i = 0; i < 9; ++i) Redo();
  EXPECT_FALSE(Enabled(editcmd::Redo));
  EXPECT_EQ(view.Copy()->GetElements().GetCount(), 13);
  EXPECT_EQ(DiagramIntegrity(*view.GetWorkingCopy()), "");
}

TEST_F(ViewEditingTest, AChangeAfterUndoDropsTheRedoStates) {
  view.AddObject("a", Point(1000, -8000));
  view.AddObject("b", Point(3000, -8000));
  Undo();
  EXPECT_TRUE(Enabled(editcmd::Redo));
  view.AddObject("c", Point(5000, -8000));
  EXPECT_FALSE(Enabled(editcmd::Redo));
  EXPECT_EQ(Names(*view.Copy()), (std::vector<std::string>{"c", "a", "k"}));
  Undo();
  Undo();
  EXPECT_EQ(Names(*view.Copy()), std::vector<std::string>{"k"});
  EXPECT_FALSE(Enabled(editcmd::Undo));
}

TEST_F(ViewEditingTest, EachSwapShowsTheNewCopyAndForgetsThePointersIntoTheOld) {
  CElementObject* added = view.AddObject("b", Point(6000, -3000));
  view.Select(added);
  view.BeginConnectMode(added);
  Paint();
  const int forgotten = view.forgotten;
  Undo();
  EXPECT_EQ(view.forgotten, forgotten + 1);
  EXPECT_EQ(view.GetBaseDiagram(), view.GetWorkingCopy());
  EXPECT_EQ(view.GetSelection(), nullptr);
  EXPECT_EQ(view.GetConnectionSource(), nullptr);
  EXPECT_FALSE(view.IsConnectMode());
  EXPECT_FALSE(view.GetTracker().IsVisible());
  Redo();
  EXPECT_EQ(view.GetBaseDiagram(), view.GetWorkingCopy());
  EXPECT_EQ(view.forgotten, forgotten + 2);
  // Scrolling follows the shown copy.
  Paint();
  EXPECT_EQ(view.GetBaseDiagram()->GetExtent(), view.GetWorkingCopy()->GetExtent());

  // A drag that runs while undo comes is cancelled, not applied to the old copy.
  CElementBase* k = view.Copy()->GetAt(1);
  Paint();
  view.HandleMouse(Mouse(MouseAction::Press, MouseButton::Left, Px({3100, -3100})));
  ASSERT_TRUE(view.IsTracking());
  Undo();
  EXPECT_FALSE(view.IsTracking());
  view.HandleMouse(Mouse(MouseAction::Release, MouseButton::Left, Px({7000, -7000})));
  EXPECT_EQ(view.drags, 0);
  EXPECT_EQ(k->GetRect().left, 3000);
}

TEST_F(ViewEditingTest, TheCommitQuestionAndItsThreeAnswers) {
  struct Case {
    MsgAnswer answer;
    bool result;
    bool committed;
  };
  for (const Case& c : {Case{MsgAnswer::Yes, true, true}, Case{MsgAnswer::No, true, false},
                        Case{MsgAnswer::Cancel, false, false}}) {
    CDiagramObject doc;
    doc.SetName("Lager");
    TestProject p;
    CTestObjectView v;
    v.SetProject(&p);
    v.SetDiagram(&doc);
    ScriptedMessages messages;
    EXPECT_TRUE(v.QueryCommitDiagram());  // nothing changed: nothing asked
    EXPECT_TRUE(messages.asked.empty());
    v.AddObject("neu", Point(1000, -1000));
    messages.Answer(c.answer);
    EXPECT_EQ(v.QueryCommitDiagram(), c.result);
    ASSERT_EQ(messages.Texts(), std::vector<std::string>{"Änderungen an Lager übernehmen?"});
    EXPECT_EQ(messages.asked[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(Names(doc).size(), c.committed ? 1u : 0u);
    EXPECT_EQ(p.modified, c.committed);
    EXPECT_EQ(v.IsDiagramModified(), !c.committed);
    EXPECT_EQ(DiagramIntegrity(doc), "");
  }
}

TEST_F(ViewEditingTest, ModifiedMeansTheShownStateIsNotTheCommittedOne) {
  ScriptedMessages messages;
  messages.SetFallback(MsgAnswer::No);
  // Undoing back to the opened state asks nothing.
  view.AddObject("a", Point(1000, -8000));
  Undo();
  EXPECT_FALSE(view.IsDiagramModified());
  EXPECT_TRUE(view.QueryCommitDiagram());
  EXPECT_TRUE(messages.asked.empty());

  // Commit, undo, a new change: still asked, and the commit hands the new state over.
  Redo();
  EXPECT_EQ(view.CommitDiagram(), &document);
  EXPECT_TRUE(project.modified);
  EXPECT_EQ(Hex(Store(*document.CreateCopy())), Hex(Store(*view.GetWorkingCopy())));
  EXPECT_FALSE(view.IsDiagramModified());
  Undo();
  EXPECT_TRUE(view.IsDiagramModified());  // the document holds the redone state
  Redo();
  EXPECT_FALSE(view.IsDiagramModified());
  Undo();
  view.AddObject("b", Point(3000, -8000));
  EXPECT_TRUE(view.IsDiagramModified());
  EXPECT_TRUE(view.QueryCommitDiagram());
  EXPECT_EQ(messages.asked.size(), 1u);
  // Undo and redo stay after a commit.
  project.modified = false;
  view.CommitDiagram();
  EXPECT_EQ(Names(document), (std::vector<std::string>{"b", "k"}));
  EXPECT_TRUE(Enabled(editcmd::Undo));
  // An unmodified view commits nothing.
  project.modified = false;
  EXPECT_EQ(view.CommitDiagram(), &document);
  EXPECT_FALSE(project.modified);
  // The descriptive data stays the document's.
  EXPECT_EQ(document.GetName(), "Bestellungen");
}

TEST_F(ViewEditingTest, TheInformationBlockEditsTheDocumentsDiagramOutsideUndo) {
  document.GetInfoRect() = Rect(300, -300, 2700, -2400);
  view.GetDiagramInfo().SetDiagram(&document);
  Paint();
  ScriptedDialogs dialogs;
  dialogs.Then([](DialogRequest& r) {
    static_cast<DiagramPropertiesRequest&>(r).diagram->SetName("Aufträge");
    return kIdOk;
  });
  view.HandleMouse(Mouse(MouseAction::Press, MouseButton::Left, Px({1000, -1000})));
  ASSERT_TRUE(view.IsInfoBlockSelected());
  view.HandleMouse(Mouse(MouseAction::Release, MouseButton::Left, Px({1000, -1000})));
  view.HandleMouse(Mouse(MouseAction::DoubleClick, MouseButton::Left, Px({1000, -1000})));
  EXPECT_EQ(dialogs.templates, std::vector<int>{120});
  EXPECT_EQ(document.GetName(), "Aufträge");
  EXPECT_TRUE(project.modified);
  EXPECT_FALSE(view.IsDiagramModified());
  EXPECT_FALSE(Enabled(editcmd::Undo));

  // Moving the block changes the project too, and no undo step is taken.
  project.modified = false;
  view.HandleMouse(Mouse(MouseAction::Press, MouseButton::Left, Px({1000, -1000})));
  view.HandleMouse(Mouse(MouseAction::Move, MouseButton::None, Px({2500, -2500})));
  view.HandleMouse(Mouse(MouseAction::Release, MouseButton::Left, Px({2500, -2500})));
  Paint();
  EXPECT_EQ(document.GetInfoRect().left, 1800);
  EXPECT_TRUE(project.modified);
  EXPECT_FALSE(Enabled(editcmd::Undo));
}

// The information block belongs to the document's diagram, not to the
// working copy: the scroll bars still reach it where it lies beyond every
// element.
TEST_F(ViewEditingTest, ScrollingReachesTheInformationBlock) {
  document.GetInfoRect() = Rect(20000, -15000, 24000, -17000);
  view.GetDiagramInfo().SetDiagram(&document);
  for (int zoom : {100, 200, 50}) {
    view.SetZoom(zoom);
    Paint();
    view.UpdateScrollRanges();
    // The thumbs dragged to the far end.
    view.OnHScroll(ScrollCode::ThumbTrack, 100000);
    view.OnVScroll(ScrollCode::ThumbTrack, 100000);
    const Rect info = document.GetInfoRect();
    const Rect visible = view.GetVisibleRect();
    EXPECT_GE(visible.right, info.right) << zoom;
    EXPECT_LE(visible.bottom, info.bottom) << zoom;
  }
}

TEST_F(ViewEditingTest, FocusTellsPaletteAndToolbar) {
  hooks.palettes.clear();
  hooks.states.clear();
  view.SetZoom(75);
  view.HandleFocus(FocusEvent{true});
  EXPECT_EQ(hooks.palettes, std::vector<int>{8});
  ASSERT_EQ(hooks.states.size(), 1u);
  EXPECT_EQ(hooks.states[0].mode, -1);
  EXPECT_EQ(hooks.states[0].zoom, 75);
  document.SetAnalysis(0);
  view.SetDiagram(&document);
  EXPECT_EQ(hooks.states.back().mode, 1);
}

TEST_F(ViewEditingTest, DraggingTheSelectionTakesOneStepInsideTheAreaOnly) {
  Paint();
  CElementBase* k = view.Copy()->GetAt(0);
  view.HandleMouse(Mouse(MouseAction::Press, MouseButton::Left, Px({3100, -3100})));
  EXPECT_EQ(view.GetSelection(), k);
  EXPECT_TRUE(view.GetTracker().IsVisible());
  EXPECT_EQ(view.GetTracker().GetHandleMask(), 0);  // moved, never resized
  view.HandleMouse(Mouse(MouseAction::Move, MouseButton::None, Px({5000, -6500})));
  view.HandleMouse(Mouse(MouseAction::Release, MouseButton::Left, Px({5000, -6500})));
  EXPECT_EQ(view.drags, 1);
  // Moved by the pixels the mouse went, 15 twips each: (127, 227).
  EXPECT_EQ(k->GetRect().left, 3000 + 127 * 15);
  EXPECT_EQ(k->GetRect().top, -3000 - 227 * 15);
  EXPECT_TRUE(Enabled(editcmd::Undo));
  EXPECT_TRUE(view.IsDiagramModified());

  // Out of the area to the left: nothing moves, no step.
  Undo();
  Paint();
  k = view.Copy()->GetAt(0);
  view.HandleMouse(Mouse(MouseAction::Press, MouseButton::Left, Px({3100, -3100})));
  view.HandleMouse(Mouse(MouseAction::Move, MouseButton::None, Px({100, -3500})));
  view.HandleMouse(Mouse(MouseAction::Release, MouseButton::Left, Px({100, -3500})));
  EXPECT_EQ(k->GetRect().left, 3000);
  EXPECT_FALSE(Enabled(editcmd::Undo));
  EXPECT_FALSE(view.IsDiagramModified());
  // A click on empty space deselects.
  view.HandleMouse(Mouse(MouseAction::Press, MouseButton::Left, Px({20000, -20000})));
  view.HandleMouse(Mouse(MouseAction::Release, MouseButton::Left, Px({20000, -20000})));
  EXPECT_EQ(view.GetSelection(), nullptr);
  Paint();
  EXPECT_FALSE(view.GetTracker().IsVisible());
}

TEST_F(ViewEditingTest, ARouteSegmentFollowsTheMouseUntilTheReleaseUnlessCancelled) {
  CElementObject* b = view.AddObject("b", Point(6000, -6000));
  auto made = std::make_unique<CConnection>();
  made->SetKind(kConnectionLinkOrTransition);
  made->SetEnd1(view.Copy()->GetAt(1));
  made->SetEnd2(b);
  auto* link = static_cast<CConnection*>(view.Copy()->AddElement(std::move(made)));
  Paint();
  // From k's right edge across to b: the middle segment runs down, halfway.
  ASSERT_EQ(link->GetBendPoints().size(), 4u);
  const int x = link->GetBendPoints()[1].x;
  ASSERT_EQ(link->GetBendPoints()[2].x, x);
  auto middle = [&] { return std::make_pair(link->GetBendPoints()[1].x, link->GetBendPoints()[2].x); };
  auto press = [&] { view.HandleMouse(Mouse(MouseAction::Press, MouseButton::Left, Px({x, -5010}))); };
  auto move = [&] { view.HandleMouse(Mouse(MouseAction::Move, MouseButton::None, Px({x + 300, -5010}))); };
  auto release = [&] { view.HandleMouse(Mouse(MouseAction::Release, MouseButton::Left, Px({x + 300, -5010}))); };

  press();
  EXPECT_TRUE(view.IsSegmentDragging());
  EXPECT_TRUE(window.capture);
  move();
  Paint();
  EXPECT_EQ(middle(), std::make_pair(x, x)) << "the route changes only on the release";
  release();
  EXPECT_FALSE(view.IsSegmentDragging());
  EXPECT_FALSE(window.capture);
  // The mouse went 20 pixels of 15 twips.
  EXPECT_EQ(middle(), std::make_pair(x + 300, x + 300));
  EXPECT_TRUE(link->HasCustomRoute());
  Undo();
  Paint();
  link = static_cast<CConnection*>(view.Copy()->GetAt(2));
  EXPECT_EQ(middle(), std::make_pair(x, x));

  // Escape, a right click and a swap each leave the route as it was.
  struct Case {
    const char* name;
    std::function<void()> cancel;
  } cases[] = {
      {"Escape", [&] { view.HandleKey(KeyEvent{true, vk::Escape}); }},
      {"right click", [&] { view.HandleMouse(Mouse(MouseAction::Press, MouseButton::Right, Px({x, -5010}))); }},
      {"undo", [&] { Undo(); }},
  };
  for (const Case& c : cases) {
    Paint();
    link = static_cast<CConnection*>(view.Copy()->GetAt(2));
    press();
    move();
    c.cancel();
    EXPECT_FALSE(view.IsSegmentDragging()) << c.name;
    EXPECT_FALSE(window.capture) << c.name;
    release();
    link = static_cast<CConnection*>(view.Copy()->GetAt(2));
    EXPECT_EQ(middle(), std::make_pair(x, x)) << c.name;
    EXPECT_EQ(DiagramIntegrity(*view.GetWorkingCopy()), "") << c.name;
  }

  // While a connection is drawn the mouse shows the view's connect cursor.
  view.BeginConnectMode(view.Copy()->GetAt(0));
  window.cursor = CursorShape::Arrow;
  move();
  EXPECT_EQ(window.cursor, CursorShape::Cross);
}

TEST_F(ViewEditingTest, RightClickShowsTheMenuOfWhatWasHitOrOnlyEndsConnectMode) {
  window.menuAnswers.push_back(kAddObject);
  view.HandleMouse(Mouse(MouseAction::Press, MouseButton::Right, Px({15000, -15000})));
  ASSERT_EQ(window.shownMenus.size(), 1u);
  EXPECT_EQ(window.shownMenus[0][0].text, "Objekt einfügen");
  EXPECT_EQ(view.GetLastRightClick(), Point(15000, -15000));
  EXPECT_EQ(Names(*view.Copy()), (std::vector<std::string>{"neu", "k"}));

  CElementBase* k = view.Copy()->GetAt(1);
  window.menuAnswers.push_back(0);
  view.HandleMouse(Mouse(MouseAction::Press, MouseButton::Right, Px({3100, -3100})));
  ASSERT_EQ(window.shownMenus.size(), 2u);
  EXPECT_EQ(window.shownMenus[1][1].text, "Löschen");
  EXPECT_TRUE(window.shownMenus[1][1].enabled);
  EXPECT_EQ(view.GetSelection(), k);

  view.BeginConnectMode(k);
  view.HandleMouse(Mouse(MouseAction::Press, MouseButton::Right, Px({3100, -3100})));
  EXPECT_EQ(window.shownMenus.size(), 2u);
  EXPECT_FALSE(view.IsConnectMode());
  EXPECT_EQ(view.GetConnectionSource(), nullptr);
  EXPECT_EQ(view.GetSelection(), nullptr);
}

TEST_F(ViewEditingTest, DeleteRemovesTheElementWithItsLinksAfterAStep) {
  CElementObject* b = view.AddObject("b", Point(6000, -3000));
  CElementBase* k = view.Copy()->GetAt(1);
  auto link = std::make_unique<CConnection>();
  link->SetKind(kConnectionLinkOrTransition);
  link->SetEnd1(k);
  link->SetEnd2(b);
  view.Copy()->AddElement(std::move(link));
  view.Select(b);
  EXPECT_TRUE(Enabled(editcmd::Delete));
  view.BeginConnectMode(b);
  EXPECT_FALSE(Enabled(editcmd::Delete));
  view.EndConnectMode();
  Route().Execute(editcmd::Delete);
  EXPECT_EQ(Names(*view.Copy()), std::vector<std::string>{"k"});
  EXPECT_EQ(view.Copy()->GetElements().GetCount(), 1);
  EXPECT_EQ(view.GetSelection(), view.Copy()->GetAt(0));
  EXPECT_EQ(DiagramIntegrity(*view.GetWorkingCopy()), "");
  Undo();
  EXPECT_EQ(view.Copy()->GetElements().GetCount(), 3);
  EXPECT_EQ(DiagramIntegrity(*view.GetWorkingCopy()), "");
}

TEST_F(ViewEditingTest, EditTakesItsStepBeforeTheDialogEvenWhenCancelled) {
  view.Select(view.Copy()->GetAt(0));
  {
    // Without the object dialog there is nothing to edit with.
    DialogRegistry none;
    SetDialogService(&none);
    EXPECT_FALSE(Enabled(editcmd::Edit));
    SetDialogService(nullptr);
  }
  ScriptedDialogs dialogs;
  EXPECT_TRUE(Enabled(editcmd::Edit));
  dialogs.ThenCancel();
  Route().Execute(editcmd::Edit);
  EXPECT_EQ(dialogs.templates, std::vector<int>{192});
  EXPECT_TRUE(Enabled(editcmd::Undo));
  EXPECT_TRUE(view.IsDiagramModified());
  dialogs.Then([](DialogRequest& r) {
    static_cast<EditObjectRequest&>(r).working.SetObjectName("kunde");
    return kIdOk;
  });
  view.HandleMouse(Mouse(MouseAction::DoubleClick, MouseButton::Left, Px({3100, -3100})));
  EXPECT_EQ(Names(*view.Copy()), std::vector<std::string>{"kunde"});
  Undo();
  EXPECT_EQ(Names(*view.Copy()), std::vector<std::string>{"k"});
  // In connect mode a double click does not edit.
  view.Select(view.Copy()->GetAt(0));
  view.BeginConnectMode(view.GetSelection());
  view.HandleMouse(Mouse(MouseAction::DoubleClick, MouseButton::Left, Px({3100, -3100})));
  EXPECT_EQ(dialogs.templates.size(), 2u);
}

TEST_F(ViewEditingTest, UpdatesLayTheWorkingCopyOutAgain) {
  const int before = view.layouts;
  view.OnUpdate();
  view.SetZoom(150);
  EXPECT_EQ(view.layouts, before + 2);
}

// Printing goes through the base view: the working copy's elements on the
// pages, sheets and headline from the document's diagram, the copy laid out
// for the printer and again for the screen.
TEST_F(ViewEditingTest, PrintsTheWorkingCopyWithTheDocumentsSheetsAndName) {
  document.SetWidthInPages(1);
  document.SetHeightInPages(1);
  document.SetShowInfo(0);
  CViewBase::SetPrintablePageSize(Size(11000, -15000));
  RecordingPrintService service;
  const int layouts = view.layouts;
  ASSERT_TRUE(Route().Query(viewcmd::Print).enabled);
  Route().Execute(viewcmd::Print);
  const auto pages = service.printer.Pages();
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_TRUE(FindText(pages[0], "Bestellungen"));  // the headline
  EXPECT_TRUE(FindText(pages[0], "k"));
  EXPECT_FALSE(FindText(pages[1], "k"));
  EXPECT_EQ(view.layouts, layouts + 2);
  EXPECT_FALSE(view.IsPrinting());
}

// Undo drops nothing the base view still uses: after undo and a new change
// (which deletes the redo state) scrolling and printing work on the shown copy.
TEST_F(ViewEditingTest, PrintingAfterUndoShowsTheShownState) {
  view.AddObject("weg", Point(6000, -3000));
  Paint();
  Undo();
  view.AddObject("neu", Point(9000, -3000));
  Paint();
  RecordingPrintService printing;
  ASSERT_TRUE(printing.Print(view, PrintCommand::PrintDirect));
  std::vector<std::string> texts;
  for (const PrintedPage& page : printing.printer.Pages())
    for (const auto& op : page)
      if (op.name == "DrawText") texts.push_back(op.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "neu"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "weg"), texts.end());
  EXPECT_EQ(view.GetBaseDiagram(), view.GetWorkingCopy());
  EXPECT_EQ(Names(document), std::vector<std::string>{"k"});
}

}  // namespace
