#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include "platform/qt/ImageRegistry.h"
#include "platform/qt/QtDC.h"

namespace {
struct Canvas {
  explicit Canvas(int w = 200, int h = 200) : image(w, h, QImage::Format_RGB32) {
    image.fill(Qt::white);
    painter.begin(&image);
  }
  QImage& Done() {
    painter.end();
    return image;
  }
  QImage image;
  QPainter painter;
};

bool IsDark(QRgb c) { return qGray(c) < 128; }

TEST(QtDC, TwipsMapToPixelsWithYUpward) {
  Canvas c;
  {
    QtDC dc(c.painter, false, 96, 96);
    EXPECT_EQ(dc.Map(150, -300), QPoint(10, 20));
    dc.SelectPen(LogPen{penstyle::Solid, {0, 0}, RGB(0, 0, 0)});
    dc.SelectBrush(LogBrush{brushstyle::Null, 0, 0});
    dc.Rectangle(150, -150, 1500, -750);  // pixels 10..99 by 10..49
    dc.FillSolidRect(Rect(1500, -1500, 1800, -1800), RGB(255, 0, 0));
  }
  const QImage& img = c.Done();
  EXPECT_TRUE(IsDark(img.pixel(10, 10)));
  EXPECT_TRUE(IsDark(img.pixel(99, 49)));
  EXPECT_TRUE(IsDark(img.pixel(50, 10)));
  EXPECT_FALSE(IsDark(img.pixel(100, 50)));  // right and bottom edges stay outside
  EXPECT_FALSE(IsDark(img.pixel(50, 30)));   // hollow
  EXPECT_EQ(img.pixel(100, 100), qRgb(255, 0, 0));
  EXPECT_EQ(img.pixel(119, 119), qRgb(255, 0, 0));
  EXPECT_EQ(img.pixel(120, 120), qRgb(255, 255, 255));
}

TEST(QtDC, PrinterResolutionScalesTheMapping) {
  Canvas c;
  QtDC dc(c.painter, true, 600, 600);
  EXPECT_EQ(dc.Map(1440, -720), QPoint(600, 300));
  EXPECT_TRUE(dc.IsPrinting());
  EXPECT_EQ(dc.LogPixelsX(), 600);
}

TEST(QtDC, FontsKeepTheirFaceAndTextStandsUpright) {
  Canvas c(300, 100);
  Size extent;
  {
    QtDC dc(c.painter, false, 96, 96);
    LogFont f;
    f.height = -300;  // 15 pt em, 20 pixels
    f.faceName = "Arial";
    dc.SelectFont(f);
    EXPECT_EQ(dc.GetFont().faceName, "Arial");
    const QFont q = dc.MakeFont(f);
    EXPECT_EQ(q.family(), "Arial");
    EXPECT_NEAR(QFontInfo(q).pixelSize(), 20, 1);
    extent = dc.GetTextExtent("Hello");
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkMode(bkmode::Transparent);
    dc.TextOut(150, -150, "Hello");  // top-left at pixel (10, 10)
  }
  EXPECT_GT(extent.cx, 0);
  EXPECT_GT(extent.cy, 250);
  EXPECT_LT(extent.cy, 400);
  const QImage& img = c.Done();
  // Ink lies below and right of the position, within the extent.
  int top = 1000, bottom = -1, left = 1000;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (IsDark(img.pixel(x, y))) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
      }
  ASSERT_GE(bottom, 0) << "no text drawn";
  EXPECT_GE(top, 10);
  EXPECT_GE(left, 10);
  EXPECT_LE(bottom, 10 + extent.cy / 15);
  // Upright: the capital H's stems reach higher than the lower-case letters' bodies.
  EXPECT_LT(top, 10 + extent.cy / 15 / 2);
}

// Class boxes select their fonts again for every line; the context makes
// each font once and measures with it as when it was new.
TEST(QtDC, FontsSelectedAgainAreMadeOnceAndMeasureAlike) {
  Canvas c(300, 100);
  QtDC dc(c.painter, false, 96, 96);
  const std::size_t before = dc.FontsMade();
  LogFont normal;
  normal.height = -200;
  normal.faceName = "Arial";
  LogFont italic = normal;
  italic.italic = 1;
  dc.SelectFont(normal);
  const Size plain = dc.GetTextExtent("saldo : double");
  dc.SelectFont(italic);
  const Size slanted = dc.GetTextExtent("saldo : double");
  for (int i = 0; i < 50; ++i) {
    dc.SelectFont(i % 2 ? italic : normal);
    EXPECT_EQ(dc.GetTextExtent("saldo : double"), i % 2 ? slanted : plain);
  }
  EXPECT_EQ(dc.FontsMade(), before + 2);
  // A saved and restored state finds its font among those made.
  const int saved = dc.SaveDC();
  dc.SelectFont(italic);
  dc.RestoreDC(saved);
  EXPECT_EQ(dc.GetFont(), italic);
  EXPECT_EQ(dc.FontsMade(), before + 2);
}

TEST(QtDC, CalcRectMeasuresLinesDownward) {
  Canvas c;
  QtDC dc(c.painter, false, 96, 96);
  dc.SelectFont(LogFont{.height = -200, .faceName = "Arial"});
  Rect one(0, 0, 0, 0), two(0, 0, 0, 0);
  const int h1 = dc.DrawText("abc", one, dt::CalcRect);
  const int h2 = dc.DrawText("abc\r\nabc", two, dt::CalcRect);
  EXPECT_GT(one.right, 0);
  EXPECT_EQ(one.bottom, -h1);
  EXPECT_NEAR(h2, 2 * h1, 20);
  EXPECT_EQ(two.right, one.right);
}

TEST(QtDC, PixelsAndKeepWhiteTransparent) {
  Canvas c(40, 40);
  c.image.fill(qRgb(255, 0, 0));
  c.painter.end();
  c.painter.begin(&c.image);
  {
    QtDC dc(c.painter, false, 96, 96);
    // Left column black, right column white; stretched to 20 x 20 pixels.
    PixelImage img{2, 1, {RGB(0, 0, 0), RGB(255, 255, 255)}};
    dc.DrawPixelsAnd(img, Rect(0, 0, 300, -300));
  }
  const QImage& out = c.Done();
  EXPECT_EQ(out.pixel(2, 5), qRgb(0, 0, 0));
  EXPECT_EQ(out.pixel(15, 5), qRgb(255, 0, 0));  // white ANDed with red is red
  EXPECT_EQ(out.pixel(30, 30), qRgb(255, 0, 0));
}

TEST(QtDC, RegisteredImagesDrawByNumber) {
  QImage green(4, 4, QImage::Format_RGB32);
  green.fill(qRgb(0, 200, 0));
  RegisterImage(4711, green);
  Canvas c(40, 40);
  {
    QtDC dc(c.painter, false, 96, 96);
    dc.DrawImage(4711, Rect(150, -150, 450, -450));
    dc.DrawImage(4712, Rect(0, 0, 600, -600));  // nothing registered: nothing drawn
  }
  const QImage& out = c.Done();
  EXPECT_EQ(out.pixel(15, 15), qRgb(0, 200, 0));
  EXPECT_EQ(out.pixel(5, 5), qRgb(255, 255, 255));
}

// Whether any pixel within two pixels of (x, y) is dark.
bool DarkNear(const QImage& img, int x, int y) {
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      if (IsDark(img.pixel(x + dx, y + dy))) return true;
  return false;
}

TEST(QtDC, AnArcRunsBetweenWhereItsRaysMeetAFlatEllipse) {
  // An ellipse 180 by 80 pixels around (100, 50); the rays go to points
  // 20 pixels right of the centre, 40 above and below it, so they meet the
  // ellipse close to its top and its bottom, and the arc from the lower ray
  // counter-clockwise to the upper one is the whole right half.
  Canvas c;
  {
    QtDC dc(c.painter, false, 96, 96);
    dc.SelectPen(LogPen{penstyle::Solid, {0, 0}, RGB(0, 0, 0)});
    dc.Arc(150, -150, 2850, -1350, 1800, -1350, 1800, -150);
  }
  const QImage& img = c.Done();
  EXPECT_TRUE(DarkNear(img, 188, 50)) << "the right end";
  // 72 degrees up and down the ellipse, beyond where the rays' angles
  // (63 degrees) would end the arc on a circle.
  EXPECT_TRUE(DarkNear(img, 127, 12));
  EXPECT_TRUE(DarkNear(img, 127, 87));
  EXPECT_FALSE(DarkNear(img, 12, 50)) << "the left end stays open";
  EXPECT_FALSE(DarkNear(img, 72, 12));
}

TEST(QtDC, SaveAndRestoreGiveBackObjects) {
  Canvas c;
  QtDC dc(c.painter, false, 96, 96);
  const LogPen red{penstyle::Solid, {15, 0}, RGB(255, 0, 0)};
  const int saved = dc.SaveDC();
  dc.SelectPen(red);
  dc.SetTextColor(RGB(1, 2, 3));
  dc.IntersectClipRect(Rect(0, 0, 150, -150));
  dc.RestoreDC(saved);
  EXPECT_EQ(dc.GetPen(), LogPen());
  EXPECT_EQ(dc.GetTextColor(), 0u);
  EXPECT_FALSE(c.painter.hasClipping());
}
}  // namespace
