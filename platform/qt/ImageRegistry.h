#pragma once
// Pictures by resource number (bitmaps, icons) for DrawContext::DrawImage
// and the Qt side's buttons and trees.
#include <QImage>

void RegisterImage(int resourceId, const QImage& image);
// A null image when nothing is registered under the number.
QImage FindImage(int resourceId);
