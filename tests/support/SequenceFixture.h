#pragma once
// A small sequence diagram for the model tests: the actor at (1000, -1000)
// and the initial objects b at 2500 and c at 4000, each with a main
// lifeline 8000 long; helpers to store, reload and walk its lifelines, and
// to write records by hand.
#include <cstdint>
#include <memory>
#include <optional>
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

// Hand-made records, for files that the program would not write.

// A reference to an activation: role index, lifeline index, path.
struct Ref {
  int role, root;
  std::string path;
};

// One activation of a level with what is nested in it.
struct Act {
  int length = 1000;
  int tag = 0;  // 2: the callee of its parent's self call
  std::optional<Ref> callee, caller;
  std::vector<Act> nested;
};

inline Act Piece(int length, std::vector<Act> nested = {}) {
  Act a;
  a.length = length;
  a.nested = std::move(nested);
  return a;
}

inline void WriteRef(Archive& ar, const Ref& r) {
  ar.WriteInt(r.role);
  ar.WriteInt(r.root);
  ar.WriteString(r.path);
}

inline void WriteLevel(Archive& ar, const std::vector<Act>& level) {
  for (std::size_t i = 0; i < level.size(); ++i) {
    const Act& a = level[i];
    ar.WriteString("");
    ar.WriteString("");
    ar.WriteInt(1);
    ar.WriteInt(a.length);
    ar.WriteInt(0);
    if (a.tag == 2) {
      ar.WriteInt(2);
    } else {
      ar.WriteInt(a.callee ? 1 : 0);
      if (a.callee) WriteRef(ar, *a.callee);
      ar.WriteInt(a.caller ? 1 : 0);
      if (a.caller) WriteRef(ar, *a.caller);
    }
    ar.WriteInt(a.nested.empty() ? 0 : 1);
    if (!a.nested.empty()) WriteLevel(ar, a.nested);
    ar.WriteInt(i + 1 < level.size() ? 1 : 0);
  }
}

struct RoleRecord {
  int actor = 0, initial = 1;
  Point position{1000, -1000};
  std::vector<std::vector<Act>> lifelines;
};

// A diagram record with these roles; `tags` overrides the object tags.
inline Bytes DiagramRecord(const std::vector<RoleRecord>& roles, std::vector<int> tags = {}) {
  CDiagramSequence empty;
  Bytes bytes = Store(empty);
  bytes.resize(bytes.size() - 2);  // the role count
  Archive ar;
  ar.WriteCount16(roles.size());
  for (std::size_t i = 0; i < roles.size(); ++i) {
    const int tag = i < tags.size() ? tags[i] : (i == 0 ? 0xFFFF : 0x8001);
    ar.WriteWord(std::uint16_t(tag));
    if (tag == 0xFFFF) {
      ar.WriteWord(0);
      ar.WriteWord(5);
      ar.WriteRaw("CRole", 5);
    }
    const RoleRecord& r = roles[i];
    ar.WriteInt(r.actor);
    ar.WriteInt(r.initial);
    ar.WriteString("");
    ar.WriteInt(0);
    ar.WritePoint(r.position);
    ar.WriteString("");
    ar.WriteInt(int(r.lifelines.size()));
    for (const auto& level : r.lifelines) WriteLevel(ar, level);
  }
  bytes.insert(bytes.end(), ar.GetBytes().begin(), ar.GetBytes().end());
  return bytes;
}

// An actor whose middle stretch sends to the first lifeline of role 1.
inline RoleRecord ActorCalling(Ref target) {
  Act sender = Piece(4800);
  sender.callee = target;
  return RoleRecord{1, 0, {1000, -1000}, {{Piece(8000, {Piece(1600), sender, Piece(1600)})}}};
}

}  // namespace seqtest
