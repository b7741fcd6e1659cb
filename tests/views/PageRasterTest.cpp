// The page raster of every diagram window: drawn while its switch is on,
// and only then.
#include <gtest/gtest.h>

#include <string>

#include "EditingViewSupport.h"
#include "model/DiagramClasses.h"
#include "model/DiagramObject.h"
#include "model/DiagramSequence.h"
#include "model/DiagramState.h"
#include "model/DiagramUseCase.h"
#include "views/ViewClasses.h"
#include "views/ViewObject.h"
#include "views/ViewSequence.h"
#include "views/ViewState.h"
#include "views/ViewUseCase.h"

namespace {

// The raster's lines that one paint of the view draws.
int RasterLines(CViewBase& view) {
  RecordingDC dc;
  view.OnPaint(dc);
  int lines = 0;
  // A line counts only when it is drawn with this pen, so lines that the diagram draws with other
  // pens stay out of the count.
  for (const RecordingDC::Op& op : dc.OpsNamed("LineTo"))
    if (op.pen == LogPen{penstyle::Solid, {4, 0}, RGB(200, 200, 200)}) ++lines;
  return lines;
}

template <class View, class Diagram>
void ExpectRasterFollowsItsSwitch(const char* kind) {
  TestProject project;
  RecordingHooks hooks;
  FakeViewWindow window;
  Diagram diagram;
  diagram.SetName("Plan");
  // Declared after the project, the hooks, the window and the diagram, so it is destroyed before
  // the objects it was given.
  View view;
  view.SetProject(&project);
  view.SetFrameHooks(&hooks);
  OpenInWindow(view, window, &diagram);
  EXPECT_EQ(RasterLines(view), 0) << kind << ": switched off at first";
  view.GetCommandRoute().Execute(viewcmd::TogglePageRaster);
  // This middle check keeps the test from passing on a view that has no raster at all.
  EXPECT_GT(RasterLines(view), 0) << kind << ": switched on";
  view.GetCommandRoute().Execute(viewcmd::TogglePageRaster);
  EXPECT_EQ(RasterLines(view), 0) << kind << ": switched off again";
}

TEST(PageRaster, EveryDiagramWindowDrawsItOnlyWhileSwitchedOn) {
  // The page size is set on the view class and not on one view, so a single call before the first
  // view serves all five kinds. The height is negative because y falls going down.
  CViewBase::SetPrintablePageSize(Size(11000, -15000));
  ExpectRasterFollowsItsSwitch<CViewClasses, CDiagramClasses>("class diagram");
  ExpectRasterFollowsItsSwitch<CViewObject, CDiagramObject>("object diagram");
  ExpectRasterFollowsItsSwitch<CViewSequence, CDiagramSequence>("sequence diagram");
  ExpectRasterFollowsItsSwitch<CViewState, CDiagramState>("state diagram");
  ExpectRasterFollowsItsSwitch<CViewUseCase, CDiagramUseCase>("business-process diagram");
}

}  // namespace
