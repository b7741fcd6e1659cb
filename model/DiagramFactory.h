#pragma once
// Makes an empty diagram of a stored kind.  The project loader and the
// document's diagram creation go through this one place, so that a kind
// without a diagram class yet is refused in both.
#include <memory>

#include "model/DiagramBase.h"

// A new, empty diagram of `kind` (DiagramKind), or null when the kind has
// no diagram class.
std::unique_ptr<CDiagramBase> CreateDiagramOfKind(int kind);

// True when `kind` has a diagram class, so that one can be created.
bool CanCreateDiagramOfKind(int kind);
