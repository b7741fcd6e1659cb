/*
 * Keeps images in a map that is built on first use; registering a number again replaces its image.
 */
#include "platform/qt/ImageRegistry.h"

#include <map>

namespace {
std::map<int, QImage>& Table() {
  static std::map<int, QImage> table;
  return table;
}
}  // namespace

void RegisterImage(int resourceId, const QImage& image) { Table()[resourceId] = image; }

QImage FindImage(int resourceId) {
  auto it = Table().find(resourceId);
  return it == Table().end() ? QImage() : it->second;
}
