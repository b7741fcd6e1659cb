#include "res/ResourcePictures.h"

#include <QImage>
#include <functional>

#include "platform/core/BitmapResources.h"
#include "platform/qt/ImageRegistry.h"

namespace {
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A picture of size x size pixels on white from a function of the pixel.
PixelImage Paint(int size, const std::function<COLORREF(int x, int y)>& at) {
  PixelImage img;
  img.width = img.height = size;
  img.pixels.resize(std::size_t(size) * std::size_t(size), kWhite);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) img.pixels[std::size_t(y * size + x)] = at(x, y);
  return img;
}

// Public members: a green diamond with a black outline.
PixelImage PublicIcon() {
  return Paint(12, [](int x, int y) {
    const int d = std::abs(2 * x - 11) + std::abs(2 * y - 11);  // doubled distance from the centre
    if (d >= 10 && d <= 11) return RGB(0, 0, 0);
    if (d < 10) return RGB(40, 170, 60);
    return kWhite;
  });
}

// Private members: a small red padlock (shackle above a body).
PixelImage PrivateIcon() {
  return Paint(12, [](int x, int y) {
    if (y >= 5 && y <= 11 && x >= 1 && x <= 10) {
      if (y == 5 || y == 11 || x == 1 || x == 10) return RGB(0, 0, 0);
      if (x >= 5 && x <= 6 && y >= 7 && y <= 9) return RGB(0, 0, 0);  // keyhole
      return RGB(200, 30, 30);
    }
    const bool shackleSides = (x == 3 || x == 8) && y >= 2 && y <= 4;
    const bool shackleTop = y == 1 && x >= 4 && x <= 7;
    return (shackleSides || shackleTop) ? RGB(0, 0, 0) : kWhite;
  });
}

QImage ToQImage(const PixelImage& p) {
  QImage q(p.width, p.height, QImage::Format_RGB32);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const COLORREF c = p.pixels[std::size_t(y * p.width + x)];
      q.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
    }
  return q;
}

void Register(int id, const PixelImage& picture) {
  RegisterBitmapResource(id, MakePackedDib24(picture));
  RegisterImage(id, ToQImage(picture));
}
}  // namespace

void RegisterResourcePictures() {
  Register(kBitmapVisibilityPrivate, PrivateIcon());
  Register(kBitmapVisibilityPublic, PublicIcon());
}
