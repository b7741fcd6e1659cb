/*
 * Tells whether a view shows an analysis diagram; a view without a diagram counts as not.
 */
#include "model/ClassMember.h"

#include "model/DiagramBase.h"
#include "model/DrawServices.h"

bool ShowsAnalysisModel(const CDrawServices& view) {
  const CDiagramBase* d = view.GetDiagram();
  return d && d->IsAnalysis() == kModelAnalysis;
}

std::string CClassMember::GetText(int, const CDrawServices&, int) const { return "test"; }
