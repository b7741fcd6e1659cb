/*
 * Takes a view through create, size and update once, in the constructor, so that Paint can then be
 * called repeatedly.
 */
#include "fuzz/ShownDiagram.h"

#include <QPainter>

#include "platform/qt/QtDC.h"
#include "views/ViewBase.h"
#include "views/ViewFactory.h"
#include "workbench/DocProject.h"

namespace fuzz {

ShownDiagram::ShownDiagram(CDocProject& project, CDiagramBase& diagram, Size pixels)
    : m_window(pixels), m_view(CreateViewForDiagram(&diagram)), m_image(pixels.cx, pixels.cy, QImage::Format_RGB32) {
  m_view->SetProject(&project);
  m_view->AttachWindow(&m_window);
  m_view->OnCreate();
  m_view->OnSize(pixels.cx, pixels.cy);
  m_view->OnUpdate();
}

// m_view is destroyed before m_window; it is detached first so that its own destruction no longer
// involves the window.
ShownDiagram::~ShownDiagram() { m_view->AttachWindow(nullptr); }

void ShownDiagram::Paint() {
  m_image.fill(Qt::white);
  QPainter painter(&m_image);
  QtDC dc(painter, false, 96, 96);
  m_view->OnPaint(dc);
}

}  // namespace fuzz
