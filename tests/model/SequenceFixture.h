#pragma once
// A small sequence diagram for the model tests: the actor at (1000, -1000)
// and the initial objects b at 2500 and c at 4000, each with a main
// lifeline 8000 long; helpers to store, reload and walk its lifelines.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Activation.h"
#include "model/DiagramSequence.h"
#include "model/Role.h"
#include "platform/core/Archive.h"

namespace seqtest {

using Bytes = std::vector<std::uint8_t>;

inline Bytes Store(CDiagramSequence& d) {
  Archive ar;
  d.Serialize(ar);
  return ar.GetBytes();
}

inline std::unique_ptr<CDiagramSequence> Load(const Bytes& bytes) {
  auto d = std::make_unique<CDiagramSequence>();
  Archive ar(bytes);
  d->Serialize(ar);
  return d;
}

// The lengths of one level, from its first activation.
inline std::vector<int> Lengths(const CActivation* first) {
  std::vector<int> lengths;
  for (const CActivation* a = first; a; a = a->GetNext()) lengths.push_back(a->GetLength());
  return lengths;
}

// The n-th activation of a level (0 the first).
inline CActivation* Nth(CActivation* first, int n) {
  while (first && n-- > 0) first = first->GetNext();
  return first;
}

struct Scene {
  explicit Scene(int analysis = 0) {
    diagram.SetAnalysis(analysis);
    actor = diagram.AddRole(std::make_unique<CRole>(&diagram, Point(1000, -1000), 8000, 0, 1));
    b = AddObject("b", "B", 2500);
    c = AddObject("c", "C", 4000);
  }
  CRole* AddObject(const std::string& name, const std::string& cls, int x) {
    auto role = std::make_unique<CRole>(&diagram, Point(x, -1000), 8000, 1, 0);
    role->SetObjectName(name);
    role->SetClassName(cls);
    return diagram.AddRole(std::move(role));
  }
  // The actor's active stretch, from which its messages start.
  CActivation* ActorStretch() const { return actor->GetFirstLifeline()->GetFirstNested(); }
  // A message from the actor to b's lifeline: b's box is then the second
  // piece of its lifeline and sends from its nested activation.
  CActivation* CallB() {
    CActivation* source = ActorStretch();
    while (source && !source->CanStartCall()) source = source->GetNext();
    CActivation* target = b->GetFirstLifeline();
    return source && source->AddCall(target, 0) ? target : nullptr;
  }

  CDiagramSequence diagram;
  CRole* actor;
  CRole* b;
  CRole* c;
};

}  // namespace seqtest
