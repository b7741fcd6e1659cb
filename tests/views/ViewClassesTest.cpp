/*
 * Drives the class view with clicks, drags and commands, and checks the selection, the tracker
 * frame, the cursor, the messages and the diagram itself. Most tests start from two painted
 * classes side by side; the segment tests add an association between them, and a few place their
 * own classes. A drag is a press, moves and a release, and the diagram may change only at the
 * release. A new connection takes three steps: select the source, run the command, click the
 * target. Pixel positions are worked out from the current layout, so a paint comes before each new
 * lookup.
 */
#include "views/ViewClassesSupport.h"

namespace {

using Points = std::vector<Point>;

// Two classes with the same top and a wide gap between them, already painted so that their
// rectangles are the measured ones.
class ClassViewMouse : public ClassViewTest {
 protected:
  ClassViewMouse() {
    konto = AddClass("Konto", {1500, -1500});
    kunde = AddClass("Kunde", {6000, -1500});
    Paint();
  }
  CClass* konto;
  CClass* kunde;
};

TEST_F(ClassViewMouse, ClickSelectsTheClassAndNamesItInTheStatusBar) {
  Click(Centre(*kunde));
  EXPECT_EQ(view.GetSelectedClass(), kunde);
  EXPECT_EQ(kunde->IsSelected(), 1);
  EXPECT_EQ(konto->IsSelected(), 0);
  ASSERT_FALSE(hooks.status.empty());
  EXPECT_EQ(hooks.status.back(), "Kunde");
  // The frame lies around the drawn box, one pixel per 15 twips.
  EXPECT_TRUE(view.GetTracker().IsVisible());
  const Rect frame = view.GetTracker().GetRect();
  const Rect r = kunde->GetRect();
  // The tracker works in client pixels and the class in twips: a left edge of 6000 is pixel 400, a
  // top of -1500 is pixel 100.
  EXPECT_EQ(frame.left, r.left / 15);
  EXPECT_EQ(frame.top, -r.top / 15);
  // The hatched border moves the class but offers no handles to resize it.
  EXPECT_EQ(view.GetTracker().GetHandleMask(), 0);

  // Pixel (700, 500) is diagram point {10500, -7500}, right of and below both classes. The tests
  // here use it as empty space.
  Click({700, 500});
  EXPECT_EQ(view.GetSelectedClass(), nullptr);
  EXPECT_EQ(kunde->IsSelected(), 0);
  EXPECT_EQ(hooks.status.back(), "Bereit");
  EXPECT_FALSE(view.GetTracker().IsVisible());
}

TEST_F(ClassViewMouse, ShiftClickAddsToTheMarkedClassesAPlainClickStartsAgain) {
  Click(Centre(*konto));
  Click(Centre(*kunde), keymod::Shift);
  EXPECT_EQ(konto->IsSelected(), 1);
  EXPECT_EQ(kunde->IsSelected(), 1);
  // Of several marked classes the one clicked last is the selected one; the others only stay
  // marked.
  EXPECT_EQ(view.GetSelectedClass(), kunde);
  EXPECT_EQ(diagram.CountSelectedClasses(), 2);
  // Both marked classes get a dotted frame, the selected one the hatched frame too.
  RecordingDC dc;
  view.OnPaint(dc);
  int dotted = 0;
  for (const auto& op : dc.Ops())
    if (op.name == "Rectangle" && op.pen.style == penstyle::Dot) ++dotted;
  EXPECT_EQ(dotted, 2);

  // The class is already marked, so this shows that a plain click drops the other marks even then.
  Click(Centre(*konto));
  EXPECT_EQ(konto->IsSelected(), 1);
  EXPECT_EQ(kunde->IsSelected(), 0);
}

TEST_F(ClassViewTest, OfOverlappingClassesTheOneDrawnLastWins) {
  CClass* under = AddClass("Unten", {1500, -1500});
  CClass* over = AddClass("Oben", {1800, -1700});
  Paint();
  // As placed, the boxes span 1500 to 3000 and 1800 to 3300 across, -1500 to -2500 and -1700 to
  // -2700 down, so {2000, -1900} lies in both. The hit tests below confirm it for the measured
  // sizes.
  const Point overlap = Px({2000, -1900});
  ASSERT_NE(under->HitTest(2000, -1900), nullptr);
  ASSERT_NE(over->HitTest(2000, -1900), nullptr);
  Click(overlap);
  EXPECT_EQ(view.GetSelectedClass(), over);
  EXPECT_EQ(under->IsSelected(), 0);
  // Drawn in the other order, the other one wins.
  std::swap(diagram.GetClasses()[0], diagram.GetClasses()[1]);
  // There is no paint between the swap and this click, so the new list order must count at once.
  Click(overlap);
  EXPECT_EQ(view.GetSelectedClass(), under);
}

TEST_F(ClassViewMouse, DraggingAClassMovesItAndItsConnectionsFollow) {
  CConnection* c = Join(konto, kunde, kConnectionAssociation);
  Paint();
  const Point startOfLine = c->GetBendPoints().front();
  const Rect before = konto->GetRect();
  const Point from = Centre(*konto);
  Press(from);
  EXPECT_TRUE(view.IsTracking());
  MoveTo({from.x + 10, from.y + 5});
  // Offsets are measured from the press, not added up: after moves to (10, 5) and (30, 20) the
  // class ends 30 and 20 pixels away, not 40 and 25.
  MoveTo({from.x + 30, from.y + 20});
  EXPECT_FALSE(project.modified);  // nothing changes before the release
  Release({from.x + 30, from.y + 20});
  EXPECT_FALSE(view.IsTracking());
  EXPECT_TRUE(project.modified);
  // The line gets its new route when painted, so the bend points are read only after this.
  Paint();
  // The box keeps its measured size; the line starts again at the moved box.
  const Rect after = konto->GetRect();
  // 30 pixels to the right are 450 twips; 20 pixels down lower the top by 300, because heights are
  // negative.
  EXPECT_EQ(after.left, before.left + 30 * 15);
  EXPECT_EQ(after.top, before.top - 20 * 15);
  EXPECT_EQ(after.Width(), before.Width());
  const Point moved = c->GetBendPoints().front();
  EXPECT_NE(moved, startOfLine);
  // The start may lie anywhere in or on the moved box; its exact place is left open.
  EXPECT_TRUE(moved.x >= after.left && moved.x <= after.right && moved.y <= after.top && moved.y >= after.bottom)
      << moved.x << "," << moved.y;
  EXPECT_EQ(view.GetSelectedClass(), konto);
}

TEST_F(ClassViewMouse, ANoteIsMovedButNotResized) {
  auto* note = new CElementInfoBox;
  note->SetRect(1500, -4500, 3500, -5500);
  diagram.GetInfoBoxes().push_back(note);
  Paint();
  const Rect before = note->GetRect();
  const Point from = Centre(*note);
  // The press alone selects the note, before any movement.
  Press(from);
  EXPECT_EQ(view.GetSelectedInfoBox(), note);
  EXPECT_EQ(view.GetTracker().GetHandleMask(), 0);
  MoveTo({from.x + 20, from.y});
  Release({from.x + 20, from.y});
  Paint();
  // 20 pixels are 300 twips.
  EXPECT_EQ(note->GetRect().left, before.left + 300);
  EXPECT_EQ(note->GetRect().Width(), before.Width());
  EXPECT_TRUE(project.modified);
}

// Two clicks join two classes; the kind decides the adornments.
TEST_F(ClassViewMouse, ConnectionCommandsJoinTheSelectedClassToTheClickedOne) {
  // For each command, the adornments expected at the start of the line, that is at the class
  // selected first, and the cursor shown while a target is awaited.
  struct Case {
    int command, kind;
    int startDiamond;
    const char* startMultiplicity;
    CursorShape cursor;
  } cases[] = {{classcmd::NewAssociation, kConnectionAssociation, 0, "", CursorShape::ConnectAssociation},
               {classcmd::NewComposition, kConnectionComposition, 1, "1", CursorShape::ConnectAssociation},
               {classcmd::NewInheritance, kConnectionInheritance, 0, "", CursorShape::ConnectInheritance}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    // The cases join the same two classes again and again, so the connections pile up; each case
    // compares with the count before it and looks at the last entry.
    const std::size_t n = diagram.GetConnections().size();
    Click(Centre(*konto));
    // Without a selected class nothing can start; with one, once.
    ASSERT_TRUE(view.GetCommandRoute().Query(k.command).enabled);
    ASSERT_TRUE(Run(k.command));
    EXPECT_TRUE(view.IsConnectionPending());
    EXPECT_EQ(view.GetConnectionMode(), k.kind);
    // The command is disabled while its connection is pending, so it cannot be started twice.
    EXPECT_FALSE(view.GetCommandRoute().Query(k.command).enabled);
    // The cursor is checked after a mouse move, both while the mode is on and after it has ended.
    MoveTo({700, 500});
    EXPECT_EQ(window.cursor, k.cursor);
    Click(Centre(*kunde));
    ASSERT_EQ(diagram.GetConnections().size(), n + 1);
    CConnection* c = diagram.GetConnections().back();
    EXPECT_EQ(c->GetKind(), k.kind);
    EXPECT_EQ(c->GetEnd1(), konto);
    EXPECT_EQ(c->GetEnd2(), kunde);
    EXPECT_EQ(c->HasStartDiamond(), k.startDiamond);
    EXPECT_EQ(c->GetStartMultiplicity(), k.startMultiplicity);
    EXPECT_EQ(konto->GetConnections().back(), c);
    EXPECT_EQ(kunde->GetConnections().back(), c);
    EXPECT_FALSE(view.IsConnectionPending());
    // -1 stands for no connection mode.
    EXPECT_EQ(view.GetConnectionMode(), -1);
    MoveTo({700, 500});
    EXPECT_EQ(window.cursor, CursorShape::Arrow);
  }
  EXPECT_TRUE(project.modified);
  EXPECT_TRUE(messages.asked.empty());
}

// The same class is clicked as source and as target. An association accepts this, while an
// inheritance refuses it, as the next test shows.
TEST_F(ClassViewMouse, AnAssociationToItselfIsAllowed) {
  Click(Centre(*konto));
  Run(classcmd::NewAssociation);
  Click(Centre(*konto));
  ASSERT_EQ(diagram.GetConnectionCount(), 1);
  CConnection* c = diagram.GetConnection(0);
  EXPECT_EQ(c->GetEnd1(), konto);
  EXPECT_EQ(c->GetEnd2(), konto);
  EXPECT_EQ(konto->GetConnectionCount(), 1);  // attached once
}

// In each case the command starts normally and the refusal comes only with the click on the
// target. It gives one message with an OK button, adds no connection, and ends both the mode and
// the class selection.
TEST_F(ClassViewMouse, RefusedTargetsAreReportedAndCancelTheMode) {
  CConnection* existing = Join(konto, kunde, kConnectionAssociation);
  // Lies below the other two and serves as the target wherever a case needs a different class.
  CClass* third = AddClass("Bank", {1500, -5000});
  Paint();
  struct Case {
    const char* what;
    bool fromConnection;
    int command;
    bool toConnection;
    const char* message;
  } cases[] = {
      {"inheritance to itself", false, classcmd::NewInheritance, false, "Vererbung zu dieser Klasse nicht möglich !!"},
      {"association to a connection", false, classcmd::NewAssociation, true,
       "Verbindung zu einer Verbindung nicht möglich !!!!"},
      {"inheritance to a connection", false, classcmd::NewInheritance, true,
       "Verbindung zu einer Verbindung nicht möglich !!!!"},
      {"subset to a class", true, classcmd::NewSubset, false, "Verbindung zu einer Klasse nicht möglich !!!!"},
      {"or to a class", true, classcmd::NewOrConnection, false, "Verbindung zu einer Klasse nicht möglich !!!!"},
      {"link class to a connection", true, classcmd::NewLinkConnection, true,
       "Verbindung zu einer Verbindung nicht möglich !!!!"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Cleared for each case so that the count of one below means this case's message.
    messages.asked.clear();
    // The source has to suit the command: a class for inheritance and association, a connection
    // for subset, or and link class.
    Click(k.fromConnection ? SegmentMiddle(*existing) : Centre(*konto));
    ASSERT_TRUE(Run(k.command));
    ASSERT_TRUE(view.IsConnectionPending());
    // Inheritance "to itself" clicks the source class again.
    const bool self = std::string(k.what) == "inheritance to itself";
    // A connection as target comes first, then the source class itself, then the third class. When
    // source and target are both connections, the same line is clicked twice at the same point.
    Click(k.toConnection ? SegmentMiddle(*existing) : self ? Centre(*konto) : Centre(*third));
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0].text, k.message);
    EXPECT_EQ(messages.asked[0].buttons, MsgButtons::Ok);
    // Only the association made at the start of the test is left.
    EXPECT_EQ(diagram.GetConnectionCount(), 1);
    EXPECT_FALSE(view.IsConnectionPending());
    EXPECT_EQ(view.GetConnectionMode(), -1);
    EXPECT_EQ(view.GetSelectedClass(), nullptr);
  }
}

TEST_F(ClassViewMouse, AClickOnEmptySpaceEndsAPendingConnection) {
  Click(Centre(*konto));
  Run(classcmd::NewAssociation);
  Click({700, 500});
  EXPECT_FALSE(view.IsConnectionPending());
  // Had the mode survived the click on empty space, this click would complete an association to
  // the second class; the count of zero shows that it does not.
  Click(Centre(*kunde));
  EXPECT_EQ(diagram.GetConnectionCount(), 0);
}

TEST_F(ClassViewMouse, ConstraintsJoinTwoAssociations) {
  CClass* bank = AddClass("Bank", {1500, -5000});
  CClass* filiale = AddClass("Filiale", {6000, -5000});
  CConnection* first = Join(konto, kunde, kConnectionAssociation);
  CConnection* second = Join(bank, filiale, kConnectionAssociation);
  Paint();
  // A subset has a direction and gets an arrow at its end; an or connection gets none. Both carry
  // their constraint text as their name.
  struct Case {
    int command, kind;
    const char* name;
    int endArrow;
  } cases[] = {{classcmd::NewSubset, kConnectionSubset, "{Subset}", 1},
               {classcmd::NewOrConnection, kConnectionOr, "{Or}", 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The second round finds the subset line of the first already joined to both associations, so
    // the click stays away from the middle.
    Click(QuarterOf(*first));
    ASSERT_EQ(view.GetSelectedConnection(), first);
    ASSERT_TRUE(Run(k.command));
    MoveTo({700, 500});
    EXPECT_EQ(window.cursor, CursorShape::ConnectConstraint);
    Click(QuarterOf(*second));
    CConnection* c = diagram.GetConnections().back();
    ASSERT_EQ(c->GetKind(), k.kind);
    EXPECT_EQ(c->GetName(), k.name);
    EXPECT_EQ(c->HasEndArrow(), k.endArrow);
    EXPECT_EQ(c->GetEnd1(), first);
    EXPECT_EQ(c->GetEnd2(), second);
    // The associations list the constraint among their own connections, as a class does with its
    // lines.
    EXPECT_EQ(first->GetConnections().back(), c);
    EXPECT_EQ(second->GetConnections().back(), c);
    Paint();
  }
  // Two associations and two constraints.
  EXPECT_EQ(diagram.GetConnectionCount(), 4);
  EXPECT_TRUE(messages.asked.empty());
}

TEST_F(ClassViewMouse, ALinkClassConnectionJoinsAnAssociationToAClass) {
  CClass* link = AddClass("Vertrag", {3500, -5000});
  CConnection* a = Join(konto, kunde, kConnectionAssociation);
  Paint();
  Click(SegmentMiddle(*a));
  ASSERT_TRUE(Run(classcmd::NewLinkConnection));
  Click(Centre(*link));
  CConnection* c = diagram.GetConnections().back();
  EXPECT_EQ(c->GetKind(), kConnectionLinkClass);
  // End 1 is the association that was selected, end 2 the class that was clicked.
  EXPECT_EQ(c->GetEnd1(), a);
  EXPECT_EQ(c->GetEnd2(), link);
  // A link-class connection starts nothing itself.
  Paint();
  Click(SegmentMiddle(*c));
  ASSERT_EQ(view.GetSelectedConnection(), c);
  // The command still runs with a link-class connection selected; the refusal follows at the
  // target click, even though the target is a class.
  ASSERT_TRUE(Run(classcmd::NewLinkConnection));
  Click(Centre(*konto));
  ASSERT_EQ(messages.asked.size(), 1u);
  EXPECT_EQ(messages.asked[0].text, "Verbindung zu einer LinkVerbindung nicht möglich !!!!");
  EXPECT_EQ(diagram.GetConnectionCount(), 2);
}

class ClassViewSegmentDrag : public ClassViewMouse {
 protected:
  ClassViewSegmentDrag() {
    line = Join(konto, kunde, kConnectionAssociation);
    Paint();
    route = line->GetBendPoints();
    // The classes lie side by side, so the line is straight with two points, and the heights
    // expected after a drag are worked out from it.
    EXPECT_EQ(route.size(), 2u);
  }
  // Presses on the line and drags it 40 pixels down, below both boxes.
  void StartDrag() {
    // Kept in a member so that a test can release or right-click relative to the place of the
    // press. An ASSERT that fails in here leaves only this helper, not the calling test.
    from = SegmentMiddle(*line);
    Press(from);
    ASSERT_EQ(view.GetSelectedConnection(), line);
    ASSERT_TRUE(view.IsTracking());
    EXPECT_TRUE(window.capture);
    MoveTo({from.x, from.y + 10});
    MoveTo({from.x, from.y + 40});
  }
  CConnection* line;
  Points route;
  Point from;
};

TEST_F(ClassViewSegmentDrag, DraggingASegmentReroutesTheConnection) {
  StartDrag();
  EXPECT_EQ(line->GetBendPoints(), route);  // until the release
  // The rubber lines are painted while the drag runs.
  RecordingDC dc;
  view.OnPaint(dc);
  // The dragged route is kept apart from the real one until the release: 40 pixels down are 600
  // twips, so its second point lies 600 below the old line.
  EXPECT_EQ(line->GetSegmentDragPoints()[1].y, route[0].y - 600);
  Release({from.x, from.y + 40});
  EXPECT_FALSE(view.IsTracking());
  EXPECT_FALSE(window.capture);
  EXPECT_TRUE(project.modified);
  EXPECT_EQ(line->HasCustomRoute(), 1);
  Paint();
  // The two-point line has gained two bends, and its second point keeps the dragged height after a
  // new layout.
  ASSERT_EQ(line->GetBendPoints().size(), 4u);
  EXPECT_EQ(line->GetBendPoints()[1].y, route[0].y - 600);
  EXPECT_EQ(line->GetBendPoints()[0].x, route[0].x);  // still leaves the box's right edge
}

TEST_F(ClassViewSegmentDrag, EscapeRightClickAndLostCaptureCancel) {
  // All four ways out must leave the same state. Each round drags the same line again, so it also
  // relies on the round before having left the route as it was.
  const std::function<void()> cancels[] = {[this] { Key(vk::Escape); },
                                           [this] { Mouse(MouseAction::Press, MouseButton::Right, from); },
                                           [this] { view.HandleCaptureLost(); },
                                           [this] { Run(classcmd::Escape); }};
  for (const auto& cancel : cancels) {
    StartDrag();
    cancel();
    EXPECT_FALSE(view.IsTracking());
    EXPECT_FALSE(window.capture);
    EXPECT_FALSE(line->IsDraggingSegment());
    // A release afterwards changes nothing.
    Release({from.x, from.y + 40});
    Paint();
    EXPECT_EQ(line->GetBendPoints(), route);
    EXPECT_EQ(line->HasCustomRoute(), 0);
  }
  // Checked once after all the rounds: none of the four cancelled drags may mark the project.
  EXPECT_FALSE(project.modified);
  EXPECT_TRUE(window.shownMenus.empty());  // the right click only cancelled
}

TEST_F(ClassViewMouse, MovedClassesAndNotesStayInsideTheDiagramArea) {
  auto* note = new CElementInfoBox;
  note->SetRect(4500, -4500, 6500, -5500);
  diagram.GetInfoBoxes().push_back(note);
  Paint();
  // The cases build on each other: the last one drags the note from the top left corner where the
  // second left it. The rectangle is therefore read anew in each round.
  struct Case {
    const char* what;
    CElementBase* element;
    Point by;  // pixels
  } cases[] = {{"class past the top left", konto, {-300, -300}},
               {"note past the top left", note, {-600, -600}},
               {"class past the bottom right", kunde, {3000, 3000}},
               {"note past the right", note, {3000, 0}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Paint();
    const Rect before = k.element->GetRect();
    const Point from = Centre(*k.element);
    Press(from);
    // The first class starts at x 1500; 300 pixels to the left are 4500 twips and would put it at
    // -3000, so it must stop at 0.
    MoveTo({from.x + k.by.x, from.y + k.by.y});
    Release({from.x + k.by.x, from.y + k.by.y});
    Paint();
    const Rect after = k.element->GetRect();
    EXPECT_GE(after.left, 0);
    EXPECT_LE(after.top, 0);
    EXPECT_LE(after.right, CViewBase::kArea);
    EXPECT_GE(after.bottom, -CViewBase::kArea);
    // At the border the whole box is held back, not cut off, so width and height stay as they
    // were.
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    EXPECT_EQ(after.top - after.bottom, before.top - before.bottom);
    // It went as far as the area lets it.
    if (k.by.x < 0) EXPECT_EQ(after.left, 0);
    if (k.by.y < 0) EXPECT_EQ(after.top, 0);
    // A case with no movement in one direction is not held to an edge there, as with the note that
    // only goes right.
    if (k.by.x > 0) EXPECT_EQ(after.right, CViewBase::kArea);
    if (k.by.y > 0) EXPECT_EQ(after.bottom, -CViewBase::kArea);
  }
  // Back at the top left, the class can be clicked again.
  view.ClearSelection();
  // 150 twips are 10 pixels inside the box from its top left corner.
  const Point corner = Px({konto->GetRect().left + 150, konto->GetRect().top - 150});
  Click(corner);
  EXPECT_EQ(view.GetSelectedClass(), konto);
}

// Checks for each zoom that the scroll ranges reach far enough to show a class at the lower right,
// yet do not run far past it.
TEST_F(ClassViewTest, AFarClassCanBeScrolledIntoViewAtEveryZoom) {
  CClass* far = AddClass("Filiale", {26000, -26000});
  Paint();
  for (int zoom : {40, 50, 60, 75, 100, 200}) {
    SCOPED_TRACE(zoom);
    view.SetZoom(zoom);
    Paint();
    const Size range = view.GetScrollRanges();
    // The window's bars must have been given the same ranges as the view reports.
    EXPECT_EQ(window.range[0], range.cx);
    EXPECT_EQ(window.range[1], range.cy);
    // The bars pulled to their ends, as far as the user can drag them.
    view.OnHScroll(ScrollCode::ThumbTrack, range.cx);
    view.OnVScroll(ScrollCode::ThumbTrack, range.cy);
    Paint();
    const Rect shown = view.GetVisibleRect();
    const Rect r = far->GetRect();
    // Heights are negative, so the visible top must be the greater value and the visible bottom
    // the smaller one.
    EXPECT_LE(shown.left, r.left);
    EXPECT_GE(shown.right, r.right);
    EXPECT_GE(shown.top, r.top);
    EXPECT_LE(shown.bottom, r.bottom);
    // The end of each bar lies within half a window of the diagram's edge
    // (unzoomed pixels, 15 twips each).
    const int pageX = MulDiv(window.client.cx, 100, zoom);
    const int pageY = MulDiv(window.client.cy, 100, zoom);
    // Range plus page is the farthest pixel that can be reached. At 50 % it may differ from the
    // right edge of the class by at most 801.
    EXPECT_LE(std::abs(range.cx + pageX - r.right / 15), pageX / 2 + 1);
    EXPECT_LE(std::abs(range.cy + pageY - -r.bottom / 15), pageY / 2 + 1);
    // Scrolled back so that the next zoom starts from the origin again.
    view.OnHScroll(ScrollCode::ThumbTrack, 0);
    view.OnVScroll(ScrollCode::ThumbTrack, 0);
  }
}

}  // namespace

namespace {

// A class at the top of the diagram area: its loop to itself is drawn where
// the user can scroll to, below the area's top edge.
TEST_F(ClassViewTest, AnAssociationToItselfAtTheTopStaysInTheArea) {
  // The top lies only 4 pixels below the edge of the area, so a loop rising above the box would
  // soon pass height 0.
  CClass* top = AddClass("Konto", {1500, -60});
  Paint();
  Click(Centre(*top));
  Run(classcmd::NewAssociation);
  Click(Centre(*top));
  ASSERT_EQ(diagram.GetConnectionCount(), 1);
  RecordingDC dc;
  view.OnPaint(dc);
  const CConnection* loop = diagram.GetConnection(0);
  // The loop has five points, all of which must stay at or below the top edge of the area.
  ASSERT_EQ(loop->GetBendPoints().size(), 5u);
  for (const Point& p : loop->GetBendPoints()) EXPECT_LE(p.y, 0) << p.x << "," << p.y;
  // The drawn lines are checked as well as the stored route, since the picture is what the user
  // sees.
  const auto lines = dc.Lines();
  ASSERT_FALSE(lines.empty());
  // A recorded line holds x and y in turn, so the heights are at the odd indexes 1, 3, 5 and so
  // on.
  for (const auto& line : lines)
    for (size_t i = 1; i < line.size(); i += 2) EXPECT_LE(line[i], 0);
}

}  // namespace
