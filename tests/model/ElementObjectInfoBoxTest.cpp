/*
 * Covers two text elements, the info box and the object, from measuring and drawing to their
 * records and edit dialogs. Both compute their size from their text when drawn, so SetRect
 * contributes just the top-left corner, and the logical size stays the same at different zooms.
 * Setting or loading data marks the layout as needed, and Draw clears that mark. The dialogs are
 * scripted: a queued function changes the request, and its return value decides whether the
 * element takes the changes over. Drawing goes to a recording device whose operations are compared
 * in device coordinates.
 */
#include <gtest/gtest.h>

#include "model/ElementInfoBox.h"
#include "model/ElementObject.h"
#include "platform/core/RecordingDC.h"
#include "support/Fakes.h"

namespace {
// Fonts of 10 points: on the recording device a character is 100 drawing
// units wide and a line 200 high at zoom 100.
class ElementTest : public ::testing::Test {
 protected:
  // The expected sizes rest on these three fonts, so another point size would change the numbers
  // in the tests below.
  ElementTest() {
    for (int category : {kTextInfo, kTextObjectHead, kTextObjectBody})
      project.options.SetFont(category, "Arial", 10, 0, 0, 0, RGB(0, 0, 128));
  }
  // Serialize works in both directions. An archive made from a project collects bytes, one made
  // from bytes reads them.
  std::vector<uint8_t> Store(CElementBase& e) {
    Archive ar(&project);
    e.Serialize(ar);
    return ar.GetBytes();
  }
  TestProject project;
};

// Takes the rectangle by value, so the caller's outline stays unshifted for the next comparison.
Rect Shift(Rect r, int dx, int dy) {
  r.OffsetRect(dx, dy);
  return r;
}

std::vector<Point> Shift(std::vector<Point> points, int dx, int dy) {
  for (Point& p : points) p = {p.x + dx, p.y + dy};
  return points;
}

// ---- info boxes ----

TEST_F(ElementTest, EmptyInfoBoxIs600By400AtEveryZoom) {
  for (int zoom : {100, 50, 200, 33}) {
    CElementInfoBox box;
    // An empty rectangle is enough, since only its corner counts.
    box.SetRect(1000, -1000, 1000, -1000);
    TestDrawServices view(&project, zoom);
    RecordingDC dc;
    box.Draw(dc, view);
    EXPECT_EQ(box.GetRect(), Rect(1000, -1000, 1600, -1400)) << "zoom " << zoom;
    // The device rectangle is the logical one with its edges scaled one by one.
    EXPECT_EQ(box.GetDeviceRect(), Rect(MulDiv(1000, zoom, 100), MulDiv(-1000, zoom, 100), MulDiv(1600, zoom, 100),
                                        MulDiv(-1400, zoom, 100)));
    EXPECT_FALSE(box.NeedsLayout());
  }
}

TEST_F(ElementTest, InfoBoxSizeFollowsItsTextWhateverItWasGiven) {
  ScriptedDialogs dialogs;
  // The text is set through the dialog, as a user would do it.
  dialogs.Then([](DialogRequest& r) {
    static_cast<EditInfoBoxRequest&>(r).text = "abc\r\nde";
    return kIdOk;
  });
  CElementInfoBox box;
  ASSERT_EQ(box.Edit(), 1);
  for (int zoom : {100, 50}) {
    box.SetRect(2000, -3000, 9000, -9000);  // a resize only moves the top-left corner
    TestDrawServices view(&project, zoom);
    RecordingDC dc;
    box.Draw(dc, view);
    // 3 characters by 2 lines, plus the margins.
    EXPECT_EQ(box.GetRect(), Rect(2000, -3000, 2600, -3600)) << "zoom " << zoom;
  }
  TestDrawServices view(&project, 100);
  RecordingDC dc;
  box.SetRect(2000, -3000, 0, 0);
  box.Draw(dc, view);
  // The text starts 100 in from the left and the top and has exactly the measured size of 300 by
  // 400.
  EXPECT_EQ(box.GetTextRect(), Rect(2100, -3100, 2400, -3500));
}

TEST_F(ElementTest, InfoBoxDrawsItsSheetWithTheFoldInPlace) {
  CElementInfoBox box;
  box.SetRect(1000, -1000, 0, 0);
  TestDrawServices view(&project, 50);
  view.origin = Point(100, -200);
  RecordingDC dc;
  // Kept for comparison, because Draw must put the device's pen back.
  const LogPen before = dc.GetPen();
  box.Draw(dc, view);

  // Zoomed (500, -500, 800, -700), shifted by minus the origin; the fold is
  // 200 logical units, 100 at zoom 50.
  const auto polygons = dc.OpsNamed("Polygon");
  ASSERT_EQ(polygons.size(), 2u);
  // Five points, as the top right corner is cut off: the edge turns at 700 - 100 = 600. The fold
  // is a separate triangle over that cut.
  EXPECT_EQ(polygons[0].points, (std::vector<Point>{{400, -300}, {600, -300}, {700, -400}, {700, -500}, {400, -500}}));
  EXPECT_EQ(polygons[1].points, (std::vector<Point>{{600, -400}, {600, -300}, {700, -400}}));
  EXPECT_EQ(polygons[0].pen, view.GetElementPen(kLineInfoBox, false));
  EXPECT_EQ(polygons[1].pen, view.GetElementPen(kLineInfoBox, false));
  EXPECT_TRUE(dc.OpsNamed("DrawText").empty());  // no text, nothing written
  EXPECT_EQ(dc.GetPen(), before);
  EXPECT_EQ(dc.GetBkMode(), bkmode::Opaque);
}

TEST_F(ElementTest, InfoBoxIn3DDrawsOutlineAndFoldThreeTimes) {
  project.do3D = 1;
  CElementInfoBox box;
  box.SetRect(1000, -1000, 0, 0);
  TestDrawServices view(&project, 50);
  RecordingDC dc;
  box.Draw(dc, view);

  // Without a scroll origin these are simply the zoomed coordinates.
  const std::vector<Point> outline = {{500, -500}, {700, -500}, {800, -600}, {800, -700}, {500, -700}};
  const std::vector<Point> fold = {{700, -600}, {700, -500}, {800, -600}};
  const auto polygons = dc.OpsNamed("Polygon");
  ASSERT_EQ(polygons.size(), 6u);
  // The 15-unit shift does not follow the zoom.
  const std::vector<Point> expected[] = {Shift(outline, -15, 15), Shift(outline, 15, -15), outline,
                                         Shift(fold, -15, 15),    Shift(fold, 15, -15),    fold};
  // Indexes into the project's pens, in drawing order. The last pass of the fold takes pen 0,
  // where the outline takes pen 1.
  const int pens[] = {2, 3, 1, 2, 3, 0};
  const int brushes[] = {1, 1, 1, 0, 0, 0};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(polygons[std::size_t(i)].points, expected[i]) << i;
    EXPECT_EQ(polygons[std::size_t(i)].pen, project.pens[pens[i]]) << i;
    EXPECT_EQ(polygons[std::size_t(i)].brush, project.brushes[brushes[i]]) << i;
  }
}

TEST_F(ElementTest, InfoBoxWithoutFrameShowsAGreyFrameOnScreenOnly) {
  ScriptedDialogs dialogs;
  dialogs.Then([](DialogRequest& r) {
    auto& request = static_cast<EditInfoBoxRequest&>(r);
    request.text = "Notiz";
    request.showFrame = 0;
    return kIdOk;
  });
  CElementInfoBox box;
  box.Edit();
  box.SetRect(0, 0, 0, 0);
  for (bool printing : {false, true}) {
    TestDrawServices view(&project, 100);
    view.printing = printing;
    // Both the view and the device are told about printing.
    RecordingDC dc(printing);
    box.Draw(dc, view);
    EXPECT_TRUE(dc.OpsNamed("Polygon").empty());
    const auto frames = dc.OpsNamed("Rectangle");
    if (printing) {
      EXPECT_TRUE(frames.empty());
    } else {
      ASSERT_EQ(frames.size(), 1u);
      // A plain rectangle without the fold. "Notiz" has five characters, giving 500 + 300 = 800 in
      // width and 200 + 200 = 400 in height.
      EXPECT_EQ(frames[0].args, (std::vector<int>{0, 0, 800, -400}));
      EXPECT_EQ(frames[0].pen, view.GetElementPen(kLineInvisibleObjects, false));
    }
    // The text shows in both cases, in the info font, its colour and transparent.
    const auto texts = dc.OpsNamed("DrawText");
    ASSERT_EQ(texts.size(), 1u) << "printing " << printing;
    EXPECT_EQ(texts[0].text, "Notiz");
    EXPECT_EQ(texts[0].args, (std::vector<int>{100, -100, 600, -300}));
    EXPECT_EQ(texts[0].font, view.GetElementFont(kTextInfo, false));
    EXPECT_EQ(texts[0].textColor, RGB(0, 0, 128));
    EXPECT_EQ(texts[0].bkMode, bkmode::Transparent);
  }
}

TEST_F(ElementTest, InfoBoxTakesOnlyTheFirstPlacementBetweenLayouts) {
  TestDrawServices view(&project, 100);
  RecordingDC dc;
  CElementInfoBox box;
  box.SetRect(100, -100, 0, 0);
  // Ignored, because the first placement has not been laid out yet. Drawing ends that state, after
  // which the next SetRect counts again.
  box.SetRect(5000, -5000, 0, 0);
  EXPECT_EQ(box.GetRect().TopLeft(), Point(100, -100));
  EXPECT_TRUE(box.NeedsLayout());
  box.Draw(dc, view);
  box.SetRect(5000, -5000, 0, 0);
  EXPECT_EQ(box.GetRect().TopLeft(), Point(5000, -5000));

  // A copy ignores placements until it has been drawn.
  CElementInfoBox copy;
  copy.CopyFrom(box);
  copy.SetRect(7000, -7000, 0, 0);
  EXPECT_EQ(copy.GetRect().TopLeft(), Point(5000, -5000));
  copy.Draw(dc, view);
  copy.SetRect(7000, -7000, 0, 0);
  EXPECT_EQ(copy.GetRect().TopLeft(), Point(7000, -7000));
}

TEST_F(ElementTest, InfoBoxRecord) {
  ScriptedDialogs dialogs;
  dialogs.Then([](DialogRequest& r) {
    static_cast<EditInfoBoxRequest&>(r).text = "Hä";
    return kIdOk;
  });
  CElementInfoBox box;
  box.Edit();
  box.SetRect(1, -2, 3, -4);
  const auto bytes = Store(box);
  // Integers are four bytes, lowest first, so FE FF FF FF is -2. The text has one length byte, and
  // the umlaut takes a single byte in the record.
  EXPECT_EQ(Hex(bytes),
            "01 00 00 00 "                                      // show frame
            "01 00 00 00 FE FF FF FF 03 00 00 00 FC FF FF FF "  // rectangle
            "02 48 E4");                                        // text, Windows-1252

  CElementInfoBox loaded;
  loaded.SetRect(9, 9, 9, 9);  // sets the moved flag, which loading clears
  Archive in(bytes);
  loaded.Serialize(in);
  EXPECT_EQ(loaded.GetText(), "Hä");
  EXPECT_EQ(loaded.HasFrame(), 1);
  EXPECT_EQ(loaded.GetRect(), Rect(1, -2, 3, -4));
  // The stored rectangle is kept for now, but the size has to be measured again at the next
  // drawing.
  EXPECT_TRUE(loaded.NeedsLayout());
  EXPECT_FALSE(loaded.IsMoved());
  EXPECT_FALSE(loaded.CanConnectFrom());
  EXPECT_FALSE(loaded.CanConnectTo());
  EXPECT_EQ(loaded.GetTypeId(), 10);
  // Writing the loaded box again must give the same bytes, so no field was lost.
  EXPECT_EQ(Store(loaded), bytes);
}

TEST_F(ElementTest, InfoBoxEditTakesTheDialogsResultOnlyOnOk) {
  ScriptedDialogs dialogs;
  dialogs.Then([](DialogRequest& r) {
    auto& request = static_cast<EditInfoBoxRequest&>(r);
    EXPECT_EQ(request.text, "");
    EXPECT_EQ(request.showFrame, 1);  // the box's own values
    request.text = "neu";
    request.showFrame = 0;
    return kIdOk;
  });
  dialogs.Then([](DialogRequest& r) {
    // The request is changed and then cancelled, so this text must not reach the box.
    static_cast<EditInfoBoxRequest&>(r).text = "verworfen";
    return kIdCancel;
  });
  CElementInfoBox box;
  TestDrawServices view(&project, 100);
  RecordingDC dc;
  // Clears the layout mark, so that the check after Edit shows that Edit set it.
  box.Draw(dc, view);
  EXPECT_EQ(box.Edit(), 1);
  EXPECT_EQ(box.GetText(), "neu");
  EXPECT_EQ(box.HasFrame(), 0);
  EXPECT_TRUE(box.NeedsLayout());
  // Cleared once more: a cancelled dialog must leave it that way.
  box.Draw(dc, view);
  EXPECT_EQ(box.Edit(), 0);
  EXPECT_EQ(box.GetText(), "neu");
  EXPECT_FALSE(box.NeedsLayout());
  EXPECT_EQ(dialogs.templates, (std::vector<int>{165, 165}));
}

// ---- objects ----

TEST_F(ElementTest, ObjectHeadAndBodyShareTheWiderWidth) {
  struct Case {
    const char* name;
    const char* className;
    const char* values;
    Rect rect;
    Rect head;  // zoomed at 100
  };
  // Width is 100 a character plus 200, so 11 characters give 1300. The head is one line plus 200,
  // hence 400, and the body is 200 a line plus 200. The line break at the end of the values does
  // not add a line: "a" with its break gives a body of 400.
  const Case cases[] = {
      // "kunde:Kunde" is 11 characters; the one body line is narrower.
      {"kunde", "Kunde", "a\n", {1000, -1000, 2300, -1800}, {1000, -1000, 2300, -1400}},
      // "o:" is measured with its colon; the body of 11 characters and 2 lines is wider.
      {"o", "", "langer Wert\nx\n", {1000, -1000, 2300, -2000}, {1000, -1000, 2300, -1400}},
      // Nothing at all still gives the margins.
      {"", "", "", {1000, -1000, 1300, -1600}, {1000, -1000, 1300, -1400}},
  };
  for (const Case& c : cases) {
    CElementObject object;
    object.SetObjectName(c.name);
    object.SetClassName(c.className);
    object.SetValues(c.values);
    // The huge size is there to show that it has no influence.
    object.SetRect(1000, -1000, 20000, -20000);
    TestDrawServices view(&project, 100);
    RecordingDC dc;
    object.Draw(dc, view);
    EXPECT_EQ(object.GetRect(), c.rect) << c.name;
    EXPECT_EQ(object.GetHeadRect(), c.head) << c.name;
    // The device rectangle covers only the body: its top is the lower edge of the head.
    EXPECT_EQ(object.GetDeviceRect(), Rect(c.head.left, c.head.bottom, c.head.right, c.rect.bottom)) << c.name;
  }
}

TEST_F(ElementTest, ObjectDrawsOutlineSeparatorAndTexts) {
  CElementObject object;
  object.SetObjectName("o");
  object.SetValues("langer Wert\nx\n");
  object.SetRect(1000, -1000, 0, 0);
  TestDrawServices view(&project, 50);
  view.origin = Point(100, -100);
  RecordingDC dc;
  object.Draw(dc, view);
  EXPECT_EQ(object.GetRect(), Rect(1000, -1000, 2300, -2000));  // the same at zoom 50
  // 11 characters and two lines are 1100 by 400, halved by the zoom and without margins.
  EXPECT_EQ(object.GetMinSize(), Size(550, 200));                 // body text, zoomed

  // Zoomed head (500, -500, 1150, -700), body down to -1000; minus the origin.
  const auto outlines = dc.OpsNamed("Rectangle");
  ASSERT_EQ(outlines.size(), 1u);
  // Subtracting the origin (100, -100) takes 100 off x and adds 100 to y, so 500 becomes 400 and
  // -1000 becomes -900.
  EXPECT_EQ(outlines[0].args, (std::vector<int>{400, -400, 1050, -900}));
  EXPECT_EQ(outlines[0].pen, view.GetElementPen(kLineObjects, false));
  // The separator runs along the lower edge of the head, -700 + 100 = -600, over the full width.
  EXPECT_EQ(dc.Lines(), (std::vector<std::vector<int>>{{400, -600, 1050, -600}}));

  const auto texts = dc.OpsNamed("DrawText");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "o");  // no colon without a class
  EXPECT_EQ(texts[0].args, (std::vector<int>{400, -400, 1050, -600}));
  EXPECT_EQ(texts[0].flags, dt::Center | dt::VCenter | dt::SingleLine);
  EXPECT_EQ(texts[0].font, view.GetElementFont(kTextObjectHead, false));
  EXPECT_EQ(texts[1].text, "langer Wert\nx\n");
  // The body (400, -600, 1050, -900) is moved by 50 right and down as a whole, not shrunk, so its
  // right edge lies beyond the outline.
  EXPECT_EQ(texts[1].args, (std::vector<int>{450, -650, 1100, -950}));  // moved in by the zoom
  EXPECT_EQ(texts[1].font, view.GetElementFont(kTextObjectBody, false));
  EXPECT_EQ(texts[1].bkMode, bkmode::Transparent);
  EXPECT_EQ(dc.GetBkMode(), bkmode::Opaque);
  // The device gets its default font back after two different ones were used.
  EXPECT_EQ(dc.GetFont(), LogFont{});
}

TEST_F(ElementTest, ObjectIn3DDrawsItsOutlineThreeTimes) {
  project.do3D = 1;
  CElementObject object;
  object.SetObjectName("o");
  object.SetClassName("K");
  object.SetRect(0, 0, 0, 0);
  TestDrawServices view(&project, 100);
  RecordingDC dc;
  object.Draw(dc, view);
  // "o:K" is three characters, so 300 + 200 wide; the head of 400 and an empty body of 200 give
  // 600.
  const Rect outline(0, 0, 500, -600);
  const auto rects = dc.OpsNamed("Rectangle");
  ASSERT_EQ(rects.size(), 3u);
  // The same order as for the info box: shifted up and left, shifted down and right, then in
  // place.
  const Rect expected[] = {Shift(outline, -15, 15), Shift(outline, 15, -15), outline};
  const int pens[] = {2, 3, 1};
  for (int i = 0; i < 3; ++i) {
    const auto& a = rects[std::size_t(i)].args;
    EXPECT_EQ(Rect(a[0], a[1], a[2], a[3]), expected[i]) << i;
    EXPECT_EQ(rects[std::size_t(i)].pen, project.pens[pens[i]]) << i;
    EXPECT_EQ(rects[std::size_t(i)].brush, project.brushes[1]) << i;
  }
  const auto lines = dc.OpsNamed("LineTo");
  // The separator is drawn once only, unlike the outline.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].pen, project.pens[2]);  // the separator in the border pen
  EXPECT_EQ(dc.Texts()[0], "o:K");
}

TEST_F(ElementTest, InvisibleElementsAreMeasuredButNotDrawn) {
  TestDrawServices view(&project, 100);
  view.visible = false;
  RecordingDC dc;
  CElementObject object;
  object.SetRect(0, 0, 0, 0);
  CElementInfoBox box;
  box.SetRect(0, 0, 0, 0);
  object.Draw(dc, view);
  box.Draw(dc, view);
  // Measuring leaves no trace in the recorded operations, yet the sizes and the layout marks below
  // are up to date.
  EXPECT_TRUE(dc.Ops().empty());
  EXPECT_FALSE(object.NeedsLayout());
  EXPECT_EQ(box.GetRect(), Rect(0, 0, 600, -400));
}

TEST_F(ElementTest, ObjectRecord) {
  CElementObject object;
  object.SetClassName("K");
  object.SetObjectName("o");
  object.SetValues("a = 1\n");
  object.SetRect(1, -2, 3, -4);
  const auto bytes = Store(object);
  // The three strings come first, each behind a length byte, in the order class, object, values;
  // the setters above were called in that order too. The rectangle comes last, whereas the info
  // box writes it before its text.
  EXPECT_EQ(Hex(bytes),
            "01 4B 01 6F 06 61 20 3D 20 31 0A "                  // class, object, values
            "01 00 00 00 FE FF FF FF 03 00 00 00 FC FF FF FF");  // rectangle

  CElementObject loaded;
  Archive in(bytes);
  loaded.Serialize(in);
  EXPECT_EQ(loaded.GetClassName(), "K");
  EXPECT_EQ(loaded.GetObjectName(), "o");
  EXPECT_EQ(loaded.GetValues(), "a = 1\n");
  EXPECT_EQ(loaded.GetRect(), Rect(1, -2, 3, -4));
  EXPECT_TRUE(loaded.NeedsLayout());
  EXPECT_EQ(loaded.GetTypeId(), 16);
  EXPECT_EQ(Store(loaded), bytes);
}

TEST_F(ElementTest, ObjectEditWorksOnACopy) {
  // An invented address that must not be dereferenced. It serves only to be recognised in the
  // request and after editing.
  auto* owner = reinterpret_cast<CDiagramObject*>(0x1000);  // only passed on, never used
  CElementObject object(owner);
  object.SetObjectName("alt");
  object.SetRect(100, -100, 0, 0);
  TestDrawServices view(&project, 100);
  RecordingDC dc;
  // Gives the object a finished layout, so that a change of the mark can be attributed to Edit.
  object.Draw(dc, view);
  ASSERT_FALSE(object.NeedsLayout());

  ScriptedDialogs dialogs;
  dialogs.Then([&](DialogRequest& r) {
    auto& request = static_cast<EditObjectRequest&>(r);
    EXPECT_EQ(request.owner, owner);
    EXPECT_EQ(request.working.GetObjectName(), "alt");
    // Goes into the working copy; after Cancel the object still has to be called "alt".
    request.working.SetObjectName("verworfen");
    return kIdCancel;
  });
  dialogs.Then([](DialogRequest& r) {
    auto& request = static_cast<EditObjectRequest&>(r);
    request.working.SetObjectName("neu");
    request.working.SetClassName("Kunde");
    request.working.SetValues("x = 1\n");
    return kIdOk;
  });
  EXPECT_EQ(object.Edit(), 0);
  EXPECT_EQ(object.GetObjectName(), "alt");
  EXPECT_FALSE(object.NeedsLayout());

  EXPECT_EQ(object.Edit(), 1);
  EXPECT_EQ(object.GetObjectName(), "neu");
  EXPECT_EQ(object.GetClassName(), "Kunde");
  EXPECT_EQ(object.GetValues(), "x = 1\n");
  // OK takes over name, class and values, while the position and the owner stay as they were. The
  // new texts need measuring, so the layout mark is set.
  EXPECT_EQ(object.GetRect().TopLeft(), Point(100, -100));
  EXPECT_TRUE(object.NeedsLayout());
  EXPECT_EQ(object.GetOwner(), owner);
  EXPECT_EQ(dialogs.templates, (std::vector<int>{192, 192}));
}
}  // namespace
