#include "workbench/DiagramViewFactory.h"

#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "views/ViewBase.h"

namespace {
// Shows a diagram read-only: page raster, connections under the classes.
class CDiagramShowView : public CViewBase {
 public:
  void OnDraw(DrawContext& dc) override {
    if (IsPageRasterShown()) DrawPageRaster(dc);
    if (auto* classes = dynamic_cast<CDiagramClasses*>(GetBaseDiagram())) {
      for (CConnection* c : classes->GetConnections()) c->Draw(dc, *this);
      for (CClass* c : classes->GetClasses()) c->Draw(dc, *this);
    }
    DrawDiagramInfo(dc);
  }
};
}  // namespace

CViewBase* CreateDiagramView(CDiagramBase* diagram) {
  (void)diagram;
  return new CDiagramShowView;
}
