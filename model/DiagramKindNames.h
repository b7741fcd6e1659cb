#pragma once
#include <string>

// The German name of a diagram kind, singular or (plural 1) plural; empty
// for a kind that has none.
std::string GetDiagramKindName(int kind, int plural);
