/*
 * Paints a view into an image through its ordinary OnPaint, and on request saves that image as a
 * PNG file.
 */
#include "support/RenderView.h"

#include <QDir>
#include <QPainter>
#include <cstdlib>

#include "platform/qt/QtDC.h"
#include "support/FakeViewWindow.h"
#include "views/ViewBase.h"

QImage RenderView(CViewBase& view, QSize size) {
  FakeViewWindow fake(Size(size.width(), size.height()));
  CViewWindow* own = view.GetWindow();
  if (!own) {
    view.AttachWindow(&fake);
    view.OnSize(size.width(), size.height());
  } else {
    const Size c = own->GetClientSizePixels();
    size = QSize(c.cx, c.cy);
  }
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The inner block destroys the painter before the image is handed on, so painting has ended by
    // then.
    QPainter painter(&image);
    QtDC dc(painter, false, 96, 96);
    view.OnPaint(dc);
  }
  // The fake is a local object, so the view must let go of it before this function returns.
  if (!own) view.AttachWindow(nullptr);
  return image;
}

std::string SaveViewPicture(CViewBase& view, const std::string& name, QSize size) {
  const QImage image = RenderView(view, size);
  const char* dir = std::getenv("KAVOR_TEST_OUTPUT");
  if (!dir || !*dir) return {};
  QDir().mkpath(QString::fromLocal8Bit(dir));
  const QString path = QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromStdString(name) + ".png");
  return image.save(path, "PNG") ? path.toStdString() : std::string();
}
