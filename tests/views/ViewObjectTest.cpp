// The object view: objects made through their dialog from the palette and
// the context menu (nothing on Cancel), notes, links in connect mode (no
// self-link, none to a note, a right click ends the mode), moves without
// resize handles, delete with the links, edit and undo.
#include <memory>

#include "EditingViewSupport.h"
#include "model/Connection.h"
#include "model/DiagramObject.h"
#include "model/ElementInfoBox.h"
#include "model/ElementObject.h"
#include "views/ViewObject.h"

namespace {

namespace oc = objectcmd;

// The step writes the name into the request's working object and then answers OK. The name is
// captured by value because the step runs later, when the dialog opens. The cast is to a
// reference, so a step that meets another kind of dialog throws instead of passing unnoticed.
ScriptedDialogs::Step Named(const std::string& name) {
  return [name](DialogRequest& r) {
    dynamic_cast<EditObjectRequest&>(r).working.SetObjectName(name);
    return kIdOk;
  };
}

class ViewObjectTest : public EditingViewTest<CViewObject, CDiagramObject> {
 protected:
  ViewObjectTest() {
    // Only the top-left corners matter here: a at (2000, -3000) and b level with it at (8000,
    // -3000), far enough apart for a link to run between them.
    for (auto [name, x] : {std::pair{"a", 2000}, std::pair{"b", 8000}}) {
      auto o = std::make_unique<CElementObject>(&document);
      o->SetObjectName(name);
      o->SetClassName("Kunde");
      o->SetRect(x, -3000, 0, 0);
      document.AddElement(std::move(o));
    }
    auto note = std::make_unique<CElementInfoBox>();
    note->SetRect(2000, -8000, 0, 0);
    document.AddElement(std::move(note));
    // Opened only once all three elements are in, since the helpers below look for them in Copy().
    Open();
  }
  // Head first: the note, then b, then a.
  CElementBase* Note() { return Copy()->GetAt(0); }
  // These indices hold only while nothing new stands at the head: a new object or note takes index
  // 0 and shifts them by one. Links go to the tail and leave them alone.
  CElementBase* B() { return Copy()->GetAt(1); }
  CElementBase* A() { return Copy()->GetAt(2); }
  // Y falls going down the diagram, so a point inside lies right of and below the corner: for a at
  // (2000, -3000) it is (2100, -3100).
  static Point Inside(const CElementBase& e) { return e.GetRect().TopLeft() + Point(100, -100); }
  // An element that is no object answers an empty name, so a wrong index fails the comparison
  // instead of crashing the test.
  std::string NameAt(int index) {
    auto* o = dynamic_cast<CElementObject*>(Copy()->GetAt(index));
    return o ? o->GetObjectName() : std::string();
  }
  CConnection* Link(int index) { return dynamic_cast<CConnection*>(Copy()->GetAt(index)); }
};

TEST_F(ViewObjectTest, NewObjectsComeFromTheirDialogAndOnlyOnOk) {
  ScriptedDialogs dialogs;
  dialogs.Then([](DialogRequest& r) {
    // The dialog sees the diagram, whose parent offers the classes.
    EXPECT_NE(dynamic_cast<EditObjectRequest&>(r).owner, nullptr);
    return kIdCancel;
  });
  // Gives the command a selection to drop: after the cancelled dialog nothing is selected,
  // although no object was made.
  view.Select(A());
  ASSERT_TRUE(Enabled(oc::NewObjectTool));
  Run(oc::NewObjectTool);
  EXPECT_EQ(dialogs.templates, std::vector<int>{EditObjectRequest::kTemplateId});
  EXPECT_EQ(Copy()->GetElements().GetCount(), 3);
  EXPECT_EQ(view.GetSelection(), nullptr);
  EXPECT_FALSE(Enabled(editcmd::Undo)) << "a cancelled new object takes no step";

  dialogs.Then(Named("neu"));
  Run(oc::NewObjectTool);
  EXPECT_EQ(NameAt(0), "neu");
  EXPECT_EQ(Copy()->GetAt(0)->GetRect().TopLeft(), Point(1000, -1000));
  EXPECT_EQ(view.GetSelection(), Copy()->GetAt(0));

  // The menu command places its object at the last right click, unlike the palette tool with its
  // fixed corner, so the point is set by hand here.
  view.SetLastRightClick(Point(15000, -12000));
  dialogs.Then(Named("rechts"));
  Run(oc::NewObject);
  EXPECT_EQ(NameAt(0), "rechts");
  EXPECT_EQ(Copy()->GetAt(0)->GetRect().TopLeft(), Point(15000, -12000));
  Paint();
  EXPECT_GT(Copy()->GetAt(0)->GetRect().right, 15000) << "sized from its text";

  // Two undos for the two objects confirmed with OK bring the count from 5 back to 3.
  Run(editcmd::Undo);
  Run(editcmd::Undo);
  EXPECT_EQ(Copy()->GetElements().GetCount(), 3);
  EXPECT_FALSE(Enabled(editcmd::Undo));

  // Without the object dialog no object can be made.
  dialogs.unavailable.insert(EditObjectRequest::kTemplateId);
  EXPECT_FALSE(Enabled(oc::NewObjectTool));
  EXPECT_FALSE(Enabled(oc::NewObject));
}

TEST_F(ViewObjectTest, NotesComeFromThePaletteAndTheContextMenu) {
  Run(oc::NewInfoBoxTool);
  EXPECT_EQ(Copy()->GetAt(0)->GetTypeId(), elementtype::InfoBox);
  EXPECT_EQ(Copy()->GetAt(0)->GetRect().TopLeft(), Point(1000, -2000));
  // The answer has to be queued before the press, because the menu is shown and answered within
  // it.
  window.menuAnswers.push_back(oc::NewInfoBox);
  Press({19995, -19995}, MouseButton::Right);
  ASSERT_EQ(window.shownMenus.size(), 1u);
  std::vector<int> ids;
  for (const auto& item : window.shownMenus[0]) ids.push_back(item.id);
  EXPECT_EQ(ids, (std::vector<int>{oc::NewObject, oc::NewInfoBox, 0, 32770, 32856}));
  EXPECT_EQ(Copy()->GetAt(0)->GetRect().TopLeft(), Point(19995, -19995));
  EXPECT_EQ(Copy()->GetElements().GetCount(), 5);
}

TEST_F(ViewObjectTest, LinksNeverLeadBackToTheirSourceNorToANote) {
  CElementBase* a = A();
  CElementBase* b = B();
  Click(Inside(*a));
  ASSERT_EQ(view.GetSelection(), a);
  ASSERT_TRUE(Enabled(oc::Connect));
  Run(oc::Connect);
  ASSERT_TRUE(view.IsConnectMode());
  MoveTo({15000, -15000});
  EXPECT_EQ(window.cursor, CursorShape::ConnectLink);
  Paint();
  EXPECT_FALSE(view.GetTracker().IsVisible()) << "no frame while linking";
  // Both refused clicks leave the mode on, so the click on b further down still completes the link
  // begun at a.
  for (CElementBase* refused : {a, Note()}) {
    Click(Inside(*refused));
    EXPECT_TRUE(view.IsConnectMode());
    EXPECT_EQ(Copy()->GetElements().GetCount(), 3);
  }
  EXPECT_FALSE(Enabled(editcmd::Undo));
  Click(Inside(*b));
  EXPECT_FALSE(view.IsConnectMode());
  CConnection* link = Link(3);
  ASSERT_NE(link, nullptr) << "links stay at the tail";
  EXPECT_EQ(link->GetEnd1(), a);
  EXPECT_EQ(link->GetEnd2(), b);
  EXPECT_EQ(link->GetKind(), kConnectionLinkOrTransition);
  EXPECT_EQ(view.GetSelection(), link);
  EXPECT_EQ(Integrity(), "");
  EXPECT_FALSE(Enabled(editcmd::Edit)) << "a link has nothing to edit";
  Paint();
  EXPECT_EQ(view.GetTracker().GetHandleMask(), 0);

  // A right click only ends the mode, and shows no menu.
  view.Select(b);
  Run(oc::Connect);
  // Object a would be a valid target for a link from b, so it is the button alone that prevents
  // one here.
  Press(Inside(*a), MouseButton::Right);
  EXPECT_FALSE(view.IsConnectMode());
  EXPECT_TRUE(window.shownMenus.empty());
  // A note starts no link.
  view.Select(Note());
  EXPECT_FALSE(Enabled(oc::Connect));

  // One undo takes the new link back.
  Run(editcmd::Undo);
  EXPECT_EQ(Copy()->GetElements().GetCount(), 3);
  EXPECT_FALSE(Enabled(editcmd::Undo));
  EXPECT_EQ(Integrity(), "");
}

TEST_F(ViewObjectTest, ObjectsAndNotesAreMovedNeverResized) {
  view.Select(A());
  Run(oc::Connect);
  Click(Inside(*B()));
  CConnection* link = Link(3);
  Paint();
  for (CElementBase* e : {A(), Note()}) {
    Click(Inside(*e));
    Paint();
    EXPECT_EQ(view.GetTracker().GetHandleMask(), 0);
  }
  // Moving a drags its link along.
  CElementBase* a = A();
  Click(Inside(*a));
  Paint();
  // The paint has laid the link out. Without this check, the flag found after the drag could be
  // left over from before it.
  ASSERT_FALSE(link->NeedsLayout());
  Drag(Inside(*a), Inside(*a) + Point(1500, -3000));
  EXPECT_PRED2(NearPoint, a->GetRect().TopLeft(), Point(3500, -6000));
  EXPECT_TRUE(link->NeedsLayout());
  // Above the top edge nothing moves.
  Paint();
  const Rect before = a->GetRect();
  Click(Inside(*a));
  // The corner is now at y = -6000 and the pointer goes from -6100 up to 500, which would put the
  // top edge at 600, above the diagram's 0.
  Drag(Inside(*a), {Inside(*a).x, 500});
  EXPECT_EQ(a->GetRect(), before);
  int steps = 0;
  while (Enabled(editcmd::Undo)) {
    Run(editcmd::Undo);
    ++steps;
  }
  EXPECT_EQ(steps, 2) << "the link and the one move";
}

TEST_F(ViewObjectTest, APressOnALinkDragsItsRouteSegment) {
  CElementBase* a = A();
  auto c = std::make_unique<CElementObject>(Copy());
  c->SetObjectName("c");
  c->SetRect(8000, -9000, 0, 0);
  // Added straight to the working copy at the head, so the link made below is found at index 4
  // instead of 3.
  CElementBase* far = Copy()->AddElement(std::move(c));
  Paint();
  view.Select(a);
  Run(oc::Connect);
  Click(Inside(*far));
  auto* link = Link(4);
  ASSERT_NE(link, nullptr);
  Paint();
  // From a's right edge across to c: the middle segment runs down, halfway.
  ASSERT_EQ(link->GetBendPoints().size(), 4u);
  const int x = link->GetBendPoints()[1].x;
  // Halfway between the two bends the press meets the vertical segment well away from its corners.
  const int y = (link->GetBendPoints()[1].y + link->GetBendPoints()[2].y) / 2;
  Drag({x, y}, {x + 300, y});
  EXPECT_FALSE(view.IsSegmentDragging());
  EXPECT_PRED2(NearPoint, link->GetBendPoints()[1], Point(x + 300, link->GetBendPoints()[1].y));
  EXPECT_TRUE(link->HasCustomRoute());
  // The step was taken with the press: undo gives the route back.
  Run(editcmd::Undo);
  Paint();
  // The link is looked up again after the undo instead of using the pointer taken before it.
  EXPECT_EQ(Link(4)->GetBendPoints()[1].x, x);
  EXPECT_FALSE(Link(4)->HasCustomRoute());
  EXPECT_EQ(Integrity(), "");
}

TEST_F(ViewObjectTest, DeletingAnObjectDeletesItsLinks) {
  view.Select(A());
  Run(oc::Connect);
  Click(Inside(*B()));
  view.Select(B());
  Run(oc::Connect);
  // The second link runs the opposite way, so b is the source of one and the target of the other,
  // and deleting it must remove both.
  Click(Inside(*A()));
  ASSERT_EQ(Copy()->GetElements().GetCount(), 5);
  view.Select(B());
  Run(editcmd::Delete);
  EXPECT_EQ(Copy()->GetElements().GetCount(), 2);
  EXPECT_EQ(view.GetSelection(), Copy()->GetAt(0)) << "the head is selected";
  // With b and both links gone, only the note and a remain, and a moves up from index 2 to 1.
  ASSERT_EQ(NameAt(1), "a");
  EXPECT_EQ(Copy()->GetAt(1)->GetConnectionCount(), 0);
  EXPECT_EQ(Integrity(), "");
  Run(editcmd::Undo);
  EXPECT_EQ(Copy()->GetElements().GetCount(), 5);
  EXPECT_EQ(Integrity(), "");
}

TEST_F(ViewObjectTest, EditOpensTheObjectAndTheNoteDialogs) {
  ScriptedDialogs dialogs;
  dialogs.Then(Named("x"));
  DoubleClick(Inside(*A()));
  EXPECT_EQ(dialogs.templates, std::vector<int>{EditObjectRequest::kTemplateId});
  EXPECT_EQ(NameAt(2), "x");
  dialogs.ThenCancel();
  view.Select(Note());
  Run(editcmd::Edit);
  EXPECT_EQ(dialogs.templates.back(), EditInfoBoxRequest::kTemplateId);
  Run(editcmd::Undo);
  Run(editcmd::Undo);
  EXPECT_EQ(NameAt(2), "a");
  EXPECT_EQ(document.GetElements().GetCount(), 3);
}

TEST_F(ViewObjectTest, FocusShowsTheObjectPalette) {
  // Drops whatever was recorded while the view was opened, so the list compared below comes from
  // this focus event alone.
  hooks.palettes.clear();
  view.HandleFocus(FocusEvent{true});
  EXPECT_EQ(hooks.palettes, std::vector<int>{8});
}

}  // namespace
