/*
 * Grabs a widget into a pixmap and saves it as a PNG; the two helpers for test pictures build
 * their path on TestOutputDir and report failure as an empty string.
 */
#include "platform/qt/WidgetPng.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLayout>
#include <QPixmap>
#include <QWidget>

bool SaveWidgetPng(QWidget& widget, const QString& path) {
  widget.ensurePolished();
  // A hidden widget may have a pending layout, so it is laid out and sized before the grab; a
  // visible one keeps its size.
  if (!widget.isVisible()) {
    if (QLayout* layout = widget.layout()) layout->activate();
    widget.adjustSize();
  }
  QPixmap pixmap = widget.grab();
  if (pixmap.isNull()) return false;
  // The result is not checked, because save() fails anyway when the folder is missing.
  QDir().mkpath(QFileInfo(path).absolutePath());
  return pixmap.toImage().save(path, "PNG");
}

QString TestOutputDir() {
  const QString env = qEnvironmentVariable("KAVOR_TEST_OUTPUT");
  // A variable that is set but empty counts as unset.
  return env.isEmpty() ? QDir::temp().filePath("test-output") : env;
}

QString RenderToTestOutput(QWidget& widget, const QString& baseName) {
  const QString path = QDir(TestOutputDir()).filePath(baseName + ".png");
  return SaveWidgetPng(widget, path) ? path : QString();
}

QString SaveImageToTestOutput(const QImage& image, const QString& baseName) {
  const QString path = QDir(TestOutputDir()).filePath(baseName + ".png");
  QDir().mkpath(QFileInfo(path).absolutePath());
  return !image.isNull() && image.save(path, "PNG") ? path : QString();
}
