// A state diagram as its window shows it when zoomed: the texts of states,
// activities and transition labels are measured at 100 % and drawn in the
// zoomed font, which is not exactly proportional; they must still be shown
// whole.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <algorithm>
#include <memory>
#include <string>

#include "model/Connection.h"
#include "model/DiagramState.h"
#include "model/ElementEvent.h"
#include "model/ElementState.h"
#include "support/Fakes.h"
#include "support/RenderView.h"
#include "views/ViewState.h"

namespace {

bool IsInk(QRgb c) { return qGray(c) < 128; }

// A state with a trigger activity and a transition with a label to an end
// state, drawn at a zoom. The texts end in `tail`, which widens them without
// ink. Gives the picture and, in its pixels, the state's rectangle and the
// label's.
struct Drawn {
  QImage image;
  QRect state, label;
};

Drawn Draw(int zoom, const std::string& tail) {
  TestProject project;
  CDiagramState diagram;
  diagram.SetShowInfo(0);
  auto* state = static_cast<CElementState*>(diagram.InsertElement(std::make_unique<CElementState>(&diagram)));
  // The name is the widest text, so the state is as wide with either tail.
  state->SetName("Ein Zustand mit einem recht langen Namen");
  state->SetRect(600, -600, 600, -600);
  auto activity = std::make_unique<CElementEvent>(&diagram, kEventNamed);
  activity->SetName("tick");
  activity->SetCondition("t>5");
  activity->SetAction("zaehlen" + tail);
  state->AddActivity(std::move(activity));
  auto* end = diagram.InsertElement(std::make_unique<CElementStartEnd>(&diagram, 0));
  end->SetRect(600, -4000, 800, -4200);
  auto transition = std::make_unique<CConnection>();
  transition->SetKind(3);
  transition->SetEnd1(state);
  transition->SetEnd2(end);
  transition->SetEndArrow(1);
  transition->GetEvent().SetName("stopp");
  transition->GetEvent().SetAction("halten" + tail);
  state->AttachConnection(transition.get());
  end->AttachConnection(transition.get());
  diagram.AddTransition(std::move(transition));

  CViewState view;
  view.SetProject(&project);
  view.SetDiagram(&diagram);
  view.SetZoom(zoom);
  Drawn out;
  out.image = RenderView(view, QSize(1400, 1000));
  auto px = [&](const Rect& r) {
    return QRect(QPoint(MulDiv(view.TwipsToPixelsX(r.left), zoom, 100), MulDiv(view.TwipsToPixelsY(r.top), zoom, 100)),
                 QPoint(MulDiv(view.TwipsToPixelsX(r.right), zoom, 100),
                        MulDiv(view.TwipsToPixelsY(r.bottom), zoom, 100)));
  };
  CDiagramState& copy = *view.GetStateCopy();
  for (const auto& e : copy.GetElements().GetItems())
    if (dynamic_cast<CElementState*>(e.get())) out.state = px(e->GetRect());
  out.label = px(copy.GetTransitions().front()->GetEvent().GetRect());
  return out;
}

int Ink(const QImage& image, const QRect& r) {
  int n = 0;
  const QRect in = r.intersected(image.rect());
  for (int y = in.top(); y <= in.bottom(); ++y)
    for (int x = in.left(); x <= in.right(); ++x) n += IsInk(image.pixel(x, y)) ? 1 : 0;
  return n;
}

TEST(StateViewPicture, ZoomedTextsAreShownWhole) {
  for (int zoom : {100, 150, 200, 300}) {
    SCOPED_TRACE(zoom);
    const Drawn tight = Draw(zoom, "");
    const Drawn roomy = Draw(zoom, "      ");
    ASSERT_FALSE(tight.state.isEmpty());
    ASSERT_EQ(tight.state, roomy.state);
    // The trailing blanks give the texts room; without a cut the ink is the
    // same.
    const QRect around = tight.state.adjusted(-20, -20, 40, 20);
    EXPECT_EQ(Ink(tight.image, around), Ink(roomy.image, around)) << "activity";
    const QRect label(tight.label.left() - 20, std::min(tight.label.top(), roomy.label.top()) - 10,
                      std::max(tight.label.width(), roomy.label.width()) + 80,
                      std::max(tight.label.height(), roomy.label.height()) + 20);
    EXPECT_EQ(Ink(tight.image, label), Ink(roomy.image, label)) << "transition label";
  }
}

}  // namespace
