#pragma once
// The body of a part-model file: the selected classes of a class diagram and
// the connections between them.  The class diagram stores and loads it
// itself (SerializePartModel); this bridge calls it and, while the diagram
// does not offer it, stands in with what a diagram without selection marks
// holds: no classes and no connections.
#include "model/DiagramClasses.h"
#include "platform/core/Archive.h"

template <class Diagram = CDiagramClasses>
void SerializePartModelBody(Diagram& diagram, Archive& ar) {
  if constexpr (requires { diagram.SerializePartModel(ar); }) {
    diagram.SerializePartModel(ar);
  } else if (ar.IsStoring()) {
    ar.WriteInt(0);  // selected classes
    ar.WriteInt(0);  // connections between them
  } else {
    // Class and connection records cannot be read without their classes.
    if (ar.ReadCount() != 0) Archive::Fail(ArchiveException::Cause::BadFormat, "part-model classes");
    if (ar.ReadCount() != 0) Archive::Fail(ArchiveException::Cause::BadFormat, "part-model connections");
  }
}
