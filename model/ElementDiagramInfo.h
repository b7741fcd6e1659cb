#pragma once
// The diagram-information block: a diagram's name as heading, its authors,
// version, description and dates, drawn as a framed table.  It is no member
// of any element list and is not stored; each view holds one and attaches
// it to its diagram.  Its place and measured size live in the diagram's info
// rectangle, whether it shows in the diagram's show-info flag.
#include "model/DiagramDialogRequests.h"
#include "model/ElementBase.h"

class CDiagramBase;

class CElementDiagramInfo : public CElementBase {
 public:
  CElementDiagramInfo();

  // Attaches the diagram (may be null) and takes over its info rectangle.
  void SetDiagram(CDiagramBase* diagram);
  CDiagramBase* GetDiagram() const { return m_diagram; }
  bool IsShown() const;
  void SetShown(bool shown);

  CElementBase* HitTest(int x, int y) override;
  void Draw(DrawContext& dc, CDrawServices& view) override;
  // Runs the diagram-properties dialog; 1 on OK, 0 on cancel or without diagram.
  int Edit() override;
  int GetEditTemplateId() const override { return DiagramPropertiesRequest::kTemplateId; }
  int GetTypeId() const override { return elementtype::DiagramInfo; }

 private:
  CDiagramBase* m_diagram = nullptr;  // not owned
};
