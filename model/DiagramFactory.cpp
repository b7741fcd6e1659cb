#include "model/DiagramFactory.h"

#include "model/DiagramClasses.h"

std::unique_ptr<CDiagramBase> CreateDiagramOfKind(int kind) {
  switch (kind) {
    case kDiagramClasses:
      return std::make_unique<CDiagramClasses>();
    // Business-process, object, sequence and state diagrams join here as
    // their classes are added; until then a file holding one is refused.
    default:
      return nullptr;
  }
}

bool CanCreateDiagramOfKind(int kind) { return CreateDiagramOfKind(kind) != nullptr; }
