// The extent of diagrams that keep their elements in mixed lists: logical
// units at every zoom, as the views scale it themselves, so that the far
// corner of a diagram can be scrolled into view whatever the zoom.
#include <gtest/gtest.h>

#include <memory>

#include "ViewClassesSupport.h"
#include "model/DiagramSequence.h"
#include "model/DiagramState.h"
#include "model/DiagramUseCase.h"
#include "model/ElementInfoBox.h"
#include "model/ElementState.h"
#include "model/Role.h"
#include "platform/core/RecordingDC.h"
#include "support/FakeViewWindow.h"
#include "support/Fakes.h"
#include "model/ElementUseCase.h"
#include "views/ViewState.h"
#include "views/ViewUseCase.h"

namespace {

TEST(MixedListExtent, AFarStateCanBeScrolledIntoViewAtEveryZoom) {
  TestProject project;
  RecordingHooks hooks;
  FakeViewWindow window;
  CDiagramState document;
  document.SetAnalysis(1);
  document.SetShowInfo(0);
  auto state = std::make_unique<CElementState>(&document);
  state->SetName("Fern");
  state->SetRect(26000, -26000, 0, 0);
  document.InsertElement(std::move(state));
  CViewState view;
  view.SetProject(&project);
  view.SetFrameHooks(&hooks);
  OpenInWindow(view, window, &document);
  auto paint = [&] {
    RecordingDC dc;
    view.OnPaint(dc);
    view.UpdateScrollRanges();
  };
  paint();
  const CElementBase& far = *view.GetStateCopy()->GetElements().GetHead();
  for (int zoom : {40, 50, 75, 100, 200}) {
    SCOPED_TRACE(zoom);
    view.SetZoom(zoom);
    paint();
    const Size range = view.GetScrollRanges();
    view.OnHScroll(ScrollCode::ThumbTrack, range.cx);
    view.OnVScroll(ScrollCode::ThumbTrack, range.cy);
    paint();
    const Rect shown = view.GetVisibleRect();
    const Rect r = far.GetRect();
    EXPECT_LE(shown.left, r.left);
    EXPECT_GE(shown.right, r.right);
    EXPECT_GE(shown.top, r.top);
    EXPECT_LE(shown.bottom, r.bottom);
    // No bar runs much past the diagram: its end lies within half a window
    // of the far edge (unzoomed pixels, 15 twips each).
    const int pageX = MulDiv(window.client.cx, 100, zoom);
    EXPECT_LE(std::abs(range.cx + pageX - r.right / 15), pageX / 2 + 1);
    view.OnHScroll(ScrollCode::ThumbTrack, 0);
    view.OnVScroll(ScrollCode::ThumbTrack, 0);
  }
}

// Drawn at half size, the diagrams still answer their logical extent.
TEST(MixedListExtent, BoundariesAndNotesCountUnzoomed) {
  TestProject project;
  TestDrawServices half(&project, 50);
  {
    CDiagramUseCase d;
    d.SetShowInfo(0);
    d.GetBoundary().SetRect(20000, -20000, 26000, -26000);
    RecordingDC dc;
    d.GetBoundary().Draw(dc, half);
    EXPECT_EQ(d.GetExtent(), Size(d.GetBoundary().GetRect().right, -d.GetBoundary().GetRect().bottom));
  }
  {
    CDiagramSequence d;
    d.SetShowInfo(0);
    auto note = std::make_unique<CElementInfoBox>();
    note->SetRect(26000, -26000, 0, 0);
    CElementInfoBox* n = d.AddNote(std::move(note));
    RecordingDC dc;
    d.Draw(dc, half);
    const Rect r = n->GetRect();
    EXPECT_EQ(d.GetExtent(), Size(r.right, -r.bottom));
  }
}

}  // namespace

namespace {

// A long name drawn below a figure at the far corner is scrolled to whole,
// at every zoom.
TEST(MixedListExtent, ALongNameBelowAFarActorCanBeScrolledIntoView) {
  TestProject project;
  RecordingHooks hooks;
  FakeViewWindow window;
  CDiagramUseCase document;
  document.SetShowInfo(0);
  auto actor = std::make_unique<CElementActor>();
  actor->SetName(std::string(80, 'W') + " Sachbearbeiterin der Auftragsannahme");
  actor->SetRect(26000, -26000, 26700, -27600);
  document.AddElement(std::move(actor));
  CViewUseCase view;
  view.SetProject(&project);
  view.SetFrameHooks(&hooks);
  view.AttachWindow(&window);
  view.OnCreate();
  view.OnSize(window.client.cx, window.client.cy);
  view.SetDiagram(&document);
  auto paint = [&] {
    RecordingDC dc;
    view.OnPaint(dc);
    view.UpdateScrollRanges();
  };
  for (int zoom : {10, 50, 100, 200}) {
    SCOPED_TRACE(zoom);
    view.SetZoom(zoom);
    paint();
    const Size range = view.GetScrollRanges();
    view.OnHScroll(ScrollCode::ThumbTrack, range.cx);
    view.OnVScroll(ScrollCode::ThumbTrack, range.cy);
    paint();
    const auto* shown = dynamic_cast<const CElementActor*>(view.GetWorkingUseCase()->HitTest(26350, -26800));
    ASSERT_NE(shown, nullptr);
    const Rect name = shown->GetNameRect();  // in drawing units at this zoom
    ASSERT_GT(name.right - name.left, MulDiv(1400, zoom, 100));  // much wider than the figure
    const Rect visible = view.GetVisibleRect();
    EXPECT_GE(visible.right, MulDiv(name.right, 100, zoom));
    EXPECT_LE(visible.bottom, MulDiv(name.bottom, 100, zoom));
    view.OnHScroll(ScrollCode::ThumbTrack, 0);
    view.OnVScroll(ScrollCode::ThumbTrack, 0);
  }
}

}  // namespace
