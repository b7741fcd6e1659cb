/*
 * Renders class diagrams through the class view into an image and judges the result by its pixels.
 * Small builders fill the diagram's lists with classes and connections; the view then gets the
 * project and the diagram, is updated once and is rendered. Expected places are read from the
 * elements' rectangles and routes only after rendering, when they hold what the view laid out.
 * They are turned into pixels by dividing by 15 and negating y, because diagram heights run
 * downwards as negative numbers.
 */
#include <QFileInfo>
#include <cstdlib>

#include "model/Attribut.h"
#include "model/Operation.h"
#include "res/ResourcePictures.h"
#include "support/RenderView.h"
#include "views/ViewClassesSupport.h"

namespace {

// Builds a class with its members and appends it to the diagram's list. The bottom is the top
// minus 1000: {4500, -750} gives a box from 4500 to 6000 and from -750 to -1750.
CClass* MakeClass(CDiagramClasses& d, const std::string& name, Point at,
                  std::vector<std::pair<std::string, std::string>> attributes, std::vector<std::string> operations) {
  auto* c = new CClass;
  c->SetName(name);
  c->SetRect(at.x, at.y, at.x + 1500, at.y - 1000);
  for (const auto& [n, t] : attributes) {
    auto* a = new CAttribut;
    a->SetName(n);
    a->SetType(t);
    // All attributes start with the same visibility; a test that looks at the visibility pictures
    // sets its own values afterwards.
    a->SetVisibility(2);
    c->AddAttribute(a);
  }
  for (const std::string& n : operations) {
    auto* o = new COperation;
    o->SetName(n);
    c->AddOperation(o);
  }
  d.GetClasses().push_back(c);
  return c;
}

CConnection* Connect(CDiagramClasses& d, CElementBase* a, CElementBase* b, int kind) {
  auto* c = new CConnection;
  c->SetKind(kind);
  c->SetEnd1(a);
  c->SetEnd2(b);
  a->AttachConnection(c);
  // An element joined to itself is attached once, so its own list holds no duplicate of the
  // connection.
  if (b != a) b->AttachConnection(c);
  d.GetConnections().push_back(c);
  return c;
}

// qGray weighs the channels, so dark does not mean black: pure red gives 87 and counts, pure green
// gives 127 and does not.
bool IsDark(QRgb c) { return qGray(c) < 100; }

TEST(ClassViewPicture, AClassDiagramAsTheWindowShowsIt) {
  RegisterResourcePictures();
  TestProject project;
  CDiagramClasses diagram;
  diagram.SetAnalysis(0);
  diagram.SetName("Allgemeines OOD Klassendiagramm");
  diagram.SetAuthors("Anna");
  diagram.GetInfoRect() = Rect(4500, -9450, 0, 0);
  CClass* person = MakeClass(diagram, "Person", {4500, -750}, {{"name", "String"}, {"geburtstag", "Date"}},
                             {"GetAlter"});
  CClass* kunde = MakeClass(diagram, "Kunde", {1500, -4500}, {{"nummer", "int"}}, {"Bestellen"});
  CClass* mitarbeiter = MakeClass(diagram, "Mitarbeiter", {7500, -4500}, {{"gehalt", "float"}}, {});
  CClass* konto = MakeClass(diagram, "Konto", {1500, -8250}, {{"saldo", "double"}}, {"Einzahlen", "Abheben"});
  CClass* bank = MakeClass(diagram, "Bank", {7500, -8250}, {{"blz", "String"}}, {});
  Connect(diagram, person, kunde, kConnectionInheritance);
  Connect(diagram, person, mitarbeiter, kConnectionInheritance);
  CConnection* fuehrt = Connect(diagram, kunde, konto, kConnectionAssociation);
  fuehrt->SetName("führt");
  fuehrt->SetStartMultiplicity("1");
  fuehrt->SetEndMultiplicity("0..*");
  fuehrt->SetEndRole("konten");
  // The bank is end 1, so the start diamond belongs to it and the front bend point is where the
  // picture is searched below.
  CConnection* hat = Connect(diagram, bank, konto, kConnectionComposition);
  hat->SetStartDiamond(1);
  hat->SetStartMultiplicity("1");
  hat->SetEndMultiplicity("*");

  CViewClasses view;
  view.SetProject(&project);
  view.SetDiagram(&diagram);
  view.OnUpdate();
  // The selected class shows the hatched frame of the tracker.
  mitarbeiter->SetSelected(1);
  view.SelectClass(mitarbeiter);
  // At 15 twips a pixel the image covers 11400 by 12000 twips. The lowest right class, at {7500,
  // -8250}, starts at pixel (500, 550).
  const QImage image = RenderView(view, QSize(760, 800));

  // Every box has its frame where its rectangle lies (15 twips a pixel).
  for (const CClass* c : diagram.GetClasses()) {
    const Rect r = c->GetRect();
    // A box must be wider than 20 pixels, or the scan, which leaves out two pixels at each end,
    // would have little to count.
    ASSERT_GT(r.right, r.left + 300) << c->GetName();
    const int left = qRound(r.left / 15.0), top = qRound(-r.top / 15.0);
    int dark = 0;
    for (int x = left + 2; x < qRound(r.right / 15.0) - 2; ++x) dark += IsDark(image.pixel(x, top)) ? 1 : 0;
    // More than half of the top edge has to be dark: a box 100 pixels wide needs at least 51 of
    // the 96 scanned.
    EXPECT_GT(dark, (qRound(r.right / 15.0) - left) / 2) << c->GetName();
  }
  // The composition's black diamond sits on the bank's edge.
  ASSERT_GE(hat->GetBendPoints().size(), 2u);
  const Point d = hat->GetBendPoints().front();
  int black = 0;
  for (int dx = -12; dx <= 12; ++dx)
    for (int dy = -12; dy <= 12; ++dy) {
      // Searches a square of 25 by 25 pixels around the point; the bounds test comes first because
      // QImage::pixel needs a position inside the image.
      const int x = d.x / 15 + dx, y = -d.y / 15 + dy;
      if (x >= 0 && y >= 0 && x < image.width() && y < image.height() && IsDark(image.pixel(x, y))) ++black;
    }
  EXPECT_GT(black, 20);

  const std::string path = SaveViewPicture(view, "class-diagram", QSize(760, 800));
  // The saved file is checked only when the variable is set; otherwise the returned path is
  // ignored.
  if (std::getenv("KAVOR_TEST_OUTPUT")) EXPECT_TRUE(QFileInfo(QString::fromStdString(path)).exists());
}

TEST(ClassViewPicture, PublicAndPrivateMembersShowTheirOwnPictures) {
  RegisterResourcePictures();
  TestProject project;
  project.options.SetVisibilityAsSymbol(1);
  CDiagramClasses diagram;
  diagram.SetAnalysis(0);
  diagram.SetShowInfo(0);
  CClass* konto = MakeClass(diagram, "Konto", {1500, -1500}, {{"saldo", "double"}, {"nummer", "int"}}, {});
  konto->GetAttribute(0)->SetVisibility(kVisibilityPublic);
  konto->GetAttribute(1)->SetVisibility(kVisibilityPrivate);
  CViewClasses view;
  view.SetProject(&project);
  view.SetDiagram(&diagram);
  view.OnUpdate();
  const QImage image = RenderView(view, QSize(400, 300));

  // Left of the member texts, the private picture is the red padlock, the
  // public one the green diamond; read band by band from the top.
  auto isRed = [](QRgb c) { return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90; };
  // The two tests exclude each other, since red needs a red channel above 150 and green one below
  // 90.
  auto isGreen = [](QRgb c) { return qGreen(c) > 130 && qRed(c) < 90 && qBlue(c) < 110; };
  const Rect r = konto->GetRect();
  std::vector<char> bands;  // 'r' or 'g' for each run of rows with a picture
  for (int y = qRound(-r.top / 15.0); y < qRound(-r.bottom / 15.0); ++y) {
    char seen = 0;
    // Only the first 40 pixels of the box, 600 twips, are read in each row.
    for (int x = qRound(r.left / 15.0); x < qRound(r.left / 15.0) + 40; ++x) {
      if (isRed(image.pixel(x, y))) seen = 'r';
      else if (isGreen(image.pixel(x, y))) seen = 'g';
    }
    // Rows without a picture neither add a band nor end one, so two green pictures in a row would
    // still give a single 'g'. "gr" therefore means that green came first, then red, with no
    // change back.
    if (seen && (bands.empty() || bands.back() != seen)) bands.push_back(seen);
  }
  EXPECT_EQ(std::string(bands.begin(), bands.end()), "gr") << "public (saldo) above private (nummer)";
}

}  // namespace
