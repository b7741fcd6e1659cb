#pragma once
// A diagram of a project shown in its own view on an off-screen window and
// painted into an image as the window's paint event does (96 dots per inch).
#include <QImage>
#include <memory>

#include "platform/core/Geometry.h"
#include "support/FakeViewWindow.h"

class CDiagramBase;
class CDocProject;
class CViewBase;

namespace fuzz {

class ShownDiagram {
 public:
  ShownDiagram(CDocProject& project, CDiagramBase& diagram, Size pixels);
  ~ShownDiagram();
  ShownDiagram(const ShownDiagram&) = delete;
  ShownDiagram& operator=(const ShownDiagram&) = delete;

  CViewBase& View() { return *m_view; }
  void Paint();

 private:
  FakeViewWindow m_window;
  std::unique_ptr<CViewBase> m_view;
  QImage m_image;
};

}  // namespace fuzz
