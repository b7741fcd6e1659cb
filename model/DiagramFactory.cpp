/*
 * Turns a stored kind number into a newly made diagram; the switch is the one list of kinds, and a
 * number outside it gives null.
 */
#include "model/DiagramFactory.h"

#include "model/DiagramClasses.h"
#include "model/DiagramObject.h"
#include "model/DiagramSequence.h"
#include "model/DiagramState.h"
#include "model/DiagramUseCase.h"

std::unique_ptr<CDiagramBase> CreateDiagramOfKind(int kind) {
  switch (kind) {
    case kDiagramClasses: return std::make_unique<CDiagramClasses>();
    case kDiagramUseCase: return std::make_unique<CDiagramUseCase>();
    case kDiagramObject: return std::make_unique<CDiagramObject>();
    case kDiagramSequence: return std::make_unique<CDiagramSequence>();
    case kDiagramState: return std::make_unique<CDiagramState>();
    default: return nullptr;
  }
}

// Makes a diagram and drops it at once, so the answer always agrees with the switch.
bool CanCreateDiagramOfKind(int kind) { return CreateDiagramOfKind(kind) != nullptr; }
