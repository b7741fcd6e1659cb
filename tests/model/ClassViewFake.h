#pragma once
// Drawing services of a class view for class-box and member tests: the
// plain test services plus the shown diagram and the diagram-wide
// stereotype switch.
#include "model/DiagramClasses.h"
#include "support/Fakes.h"

struct ClassViewFake : TestDrawServices {
  using TestDrawServices::TestDrawServices;
  CDiagramBase* GetDiagram() const override { return diagram; }
  bool GetShowStereotypes() const override { return showStereotypes; }

  CDiagramBase* diagram = nullptr;
  bool showStereotypes = false;
};

inline void MakeClassDiagram(CDiagramClasses& d, int analysis) {
  d.SetAnalysis(analysis);
  d.SetGeneral(1);
}
