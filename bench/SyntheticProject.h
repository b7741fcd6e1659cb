#pragma once
// The benchmark's synthetic projects, built through the model's own API: N
// analysis classes, each with 5 attributes and 5 operations of 2
// parameters, 1.5 N associations and N / 5 inheritances in the general
// analysis class diagram, and an empty general design class diagram.
//
// The classes stand on a square grid of fixed spacing and every connection
// joins neighbours, so that a window shows about as much of the diagram at
// every N: what grows with N is the diagram, not the crowd in one window.
#include <memory>

class CDocProject;
class CDiagramClasses;

namespace bench {

// The grid: one class per cell, this many twips apart.
constexpr int kCellWidth = 4000;
constexpr int kCellHeight = 5000;

std::unique_ptr<CDocProject> BuildProject(int classes);
// The general analysis class diagram of a project.
CDiagramClasses& AnalysisDiagram(CDocProject& project);

}  // namespace bench
