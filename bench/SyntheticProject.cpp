/*
 * Fills a new project with a class diagram whose content depends on n alone, so runs with the same
 * n measure the same model. The classes are made first and kept in index order, because the
 * connection loops find their partners by index arithmetic: plus 1 is the next class, plus columns
 * the one a row below. Join then enters a connection in the diagram and at both of its ends.
 */
#include "bench/SyntheticProject.h"

#include <cmath>
#include <string>

#include "model/Attribut.h"
#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/Operation.h"
#include "model/Parameter.h"
#include "workbench/DocProject.h"

namespace bench {
namespace {

const char* const kTypes[] = {"int", "String", "double", "boolean", "Date"};

CClass* MakeClass(int index, int column, int row) {
  auto* c = new CClass;
  c->SetName("Klasse" + std::to_string(index + 1));
  const int x = 500 + column * kCellWidth;
  const int y = -500 - row * kCellHeight;
  // The rectangle starts as a single point, the top-left corner. Rows go down towards negative y:
  // row 2 lies at -500 - 2 * 5000 = -10500.
  c->SetRect(x, y, x, y);
  for (int a = 0; a < 5; ++a) {
    auto* attribute = new CAttribut;
    attribute->SetName("attribut" + std::to_string(a + 1));
    attribute->SetType(kTypes[a]);
    attribute->SetVisibility(a % 2 ? kVisibilityPrivate : kVisibilityProtected);
    c->AddAttribute(attribute);
  }
  for (int o = 0; o < 5; ++o) {
    auto* operation = new COperation;
    operation->SetName("operation" + std::to_string(o + 1));
    operation->SetType(kTypes[o]);
    for (int p = 0; p < 2; ++p) {
      auto* parameter = new CParameter;
      parameter->SetName("wert" + std::to_string(p + 1));
      // The types rotate with the operation: the fifth one (o = 4) takes kTypes[4] and then, by
      // the modulo, kTypes[0], so "Date" and "int".
      parameter->SetType(kTypes[(o + p) % 5]);
      operation->AddParameter(parameter);
    }
    c->AddOperation(operation);
  }
  return c;
}

void Join(CDiagramClasses& d, int kind, CClass* end1, CClass* end2) {
  auto* c = new CConnection;
  c->SetKind(kind);
  c->SetEnd1(end1);
  c->SetEnd2(end2);
  if (kind == kConnectionAssociation) {
    c->SetName("kennt");
    c->SetStartMultiplicity("1");
    c->SetEndMultiplicity("0..*");
  }
  // The connection must be known in three places: the diagram's list and both classes, whose own
  // lists are what the code writers walk.
  d.GetConnections().push_back(c);
  end1->AttachConnection(c);
  end2->AttachConnection(c);
}

}  // namespace

std::unique_ptr<CDocProject> BuildProject(int n) {
  auto project = std::make_unique<CDocProject>();
  auto* analysis = static_cast<CDiagramClasses*>(
      project->CreateDiagram(1, project->MakeDiagramName(kDiagramClasses, 1), kDiagramClasses, nullptr));
  project->CreateDiagram(0, project->MakeDiagramName(kDiagramClasses, 0), kDiagramClasses, nullptr);
  // For n = 250 the root is 15.8, so there are 16 columns, and the last of the 16 rows holds 10
  // classes.
  const int columns = std::max(1, int(std::ceil(std::sqrt(double(n)))));
  auto& classes = analysis->GetClasses();
  classes.reserve(std::size_t(n));
  for (int i = 0; i < n; ++i) classes.push_back(MakeClass(i, i % columns, i / columns));

  // 1.5 N associations between neighbours: each class to the next one,
  // every other class to the one below, and as many as still lack to the
  // one below right; nothing wraps round to the far side.
  auto at = [&](int i) { return classes[std::size_t(i)]; };
  // For n = 250, 375 are wanted: the first loop gives 249, the second 117 and the third the last
  // 9. The first loop needs no limit, as n - 1 never exceeds this number.
  const int wanted = n * 3 / 2;
  int associations = 0;
  for (int i = 0; i + 1 < n; ++i, ++associations) Join(*analysis, kConnectionAssociation, at(i), at(i + 1));
  for (int i = 0; i + columns < n && associations < wanted; i += 2, ++associations)
    Join(*analysis, kConnectionAssociation, at(i), at(i + columns));
  for (int i = 1; i + columns + 1 < n && associations < wanted; i += 2, ++associations)
    Join(*analysis, kConnectionAssociation, at(i), at(i + columns + 1));
  // N / 5 inheritances: every fifth class is the superclass of the class
  // below it (above it in the last row).
  for (int i = 0; i < n / 5 * 5; i += 5)
    Join(*analysis, kConnectionInheritance, at(i), at(i + columns < n ? i + columns : i - columns));
  project->SetModifiedFlag(false);
  return project;
}

// The project must already have this diagram, as one from BuildProject does, because the pointer
// is dereferenced at once.
CDiagramClasses& AnalysisDiagram(CDocProject& project) { return *project.FindGeneralClassDiagram(kModelAnalysis); }

}  // namespace bench
