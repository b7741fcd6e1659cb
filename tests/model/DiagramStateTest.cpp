// The state diagram: its element list behind type ids and its transition
// list with end positions, deep copies that re-link the transitions,
// removal with the transitions of an element, and damaged records.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Connection.h"
#include "model/DiagramObject.h"
#include "model/DiagramState.h"
#include "model/ElementInfoBox.h"
#include "model/ElementState.h"
#include "platform/core/Archive.h"
#include "support/DiagramIntegrity.h"
#include "support/Fakes.h"
#include "support/RecordBytes.h"

namespace {

using namespace recordbytes;

// A lamp: start -> Aus -> An, and An -> An; with a note.  In the list:
// note, An, Aus, start.
struct Lamp {
  // Insertion order fixes the indexes used below. A new element lands in front of the older ones,
  // so the start symbol, inserted first, ends at index 3, Aus at 2, An at 1 and the note at 0.
  Lamp() {
    diagram.SetOwnerClassName("Lampe");
    start = diagram.InsertElement(std::make_unique<CElementStartEnd>(&diagram, true));
    start->SetRect(500, -500, 0, 0);
    aus = State("Aus", 1500);
    an = State("An", 4500);
    auto box = std::make_unique<CElementInfoBox>();
    box->SetRect(500, -4000, 0, 0);
    note = diagram.InsertElement(std::move(box));
    first = Transition(start, aus, "");
    toggle = Transition(aus, an, "einschalten");
    self = Transition(an, an, "dimmen");
  }
  // The state is filled in before the move, since the unique_ptr is empty afterwards. The returned
  // pointer does not own the state; the diagram does.
  CElementState* State(const std::string& name, int left) {
    auto s = std::make_unique<CElementState>(&diagram);
    s->SetName(name);
    s->SetRect(left, -1500, left + 800, -1900);
    auto activity = std::make_unique<CElementEvent>(nullptr, kEventEntry, false);
    activity->SetAction("melden");
    s->AddActivity(std::move(activity));
    return static_cast<CElementState*>(diagram.InsertElement(std::move(s)));
  }
  // Both ends are set before the diagram takes the transition over. Passing the same element twice
  // gives a self-transition, which then counts twice among that element's connections.
  CConnection* Transition(CElementBase* from, CElementBase* to, const std::string& event) {
    auto t = std::make_unique<CConnection>();
    t->SetKind(kConnectionLinkOrTransition);
    t->SetEndArrow(1);
    t->SetEnd1(from);
    t->SetEnd2(to);
    t->GetEvent().SetName(event);
    return diagram.AddTransition(std::move(t));
  }
  // Owns what the pointers below refer to. They stay valid only until the element or transition is
  // removed and destroyed.
  CDiagramState diagram;
  CElementBase* start;
  CElementState* aus;
  CElementState* an;
  CElementBase* note;
  CConnection* first;
  CConnection* toggle;
  CConnection* self;
};

// Gives the leading part of a record that precedes the owner name, by cutting the last nine bytes
// off an empty diagram's record: one length byte for the empty name and two 4-byte counts. It
// matches Lamp only because Lamp leaves the fields in that part at their defaults.
Bytes BaseRecord() {
  CDiagramState empty;
  Bytes b = Store(empty);
  b.resize(b.size() - (1 + 4 + 4));  // owner name and two counts
  return b;
}

TEST(DiagramState, RecordWritesElementsBehindTypeIdsAndTransitionEnds) {
  Lamp lamp;
  Bytes expected = BaseRecord();
  Str(expected, "Lampe");
  Int(expected, 4);
  // The casts give the braced list a single element type, without which it cannot be deduced.
  for (CElementBase* e : {lamp.note, static_cast<CElementBase*>(lamp.an), static_cast<CElementBase*>(lamp.aus),
                          lamp.start}) {
    Int(expected, e->GetTypeId());
    Append(expected, Store(*e));
  }
  Int(expected, 3);
  struct End {
    CConnection* t;
    int from, to;
  };
  // The ends are list indexes: start to Aus is 3 to 2, Aus to An is 2 to 1, and the loop on An is
  // 1 to 1. They follow the connection's own record.
  for (const End& e : {End{lamp.first, 3, 2}, End{lamp.toggle, 2, 1}, End{lamp.self, 1, 1}}) {
    Append(expected, Store(*e.t));
    Int(expected, e.from);
    Int(expected, e.to);
  }
  const Bytes bytes = Store(lamp.diagram);
  EXPECT_EQ(Hex(bytes), Hex(expected));

  CDiagramState back;
  Archive in(bytes);
  back.Serialize(in);
  // Nothing may be left over, or reading and writing would disagree about the layout.
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(DiagramIntegrity(back), "");
  EXPECT_EQ(Hex(Store(back)), Hex(bytes));
  EXPECT_EQ(back.GetOwnerClassName(), "Lampe");
  ASSERT_EQ(back.GetTransitions().size(), 3u);
  EXPECT_EQ(back.GetTransitions()[2]->GetEnd1(), back.GetAt(1));
  EXPECT_EQ(back.GetAt(1)->GetConnectionCount(), 3);  // toggle, and the self-transition twice
  EXPECT_EQ(back.GetTransitions()[1]->GetEvent().GetName(), "einschalten");
}

TEST(DiagramState, DamagedRecordsAreRefused) {
  Lamp lamp;
  const Bytes good = Store(lamp.diagram);
  // "Lampe" takes one length byte and five characters. The 4-byte count starts here, so the first
  // element's type id is at elements + 4.
  const std::size_t elements = BaseRecord().size() + 1 + 5;  // after the owner name: the element count
  // The last eight bytes are the two end indexes of the self-transition, written last.
  const std::size_t lastEnds = good.size() - 8;
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // Four elements allow indexes 0 to 3, so 4 is the first one out of range. Type id 16 is that of
  // CElementObject.
  const std::vector<Case> cases = {
      {"an object in a state diagram", Patched(good, elements + 4, 16)},
      {"more elements than bytes", Patched(good, elements, 50000)},
      {"an end beyond the elements", Patched(good, lastEnds, 4)},
      {"no end", Patched(good, lastEnds + 4, -1)},
      {"cut short", Bytes(good.begin(), good.end() - 1)},
  };
  for (const Case& c : cases) {
    CDiagramState d;
    Archive in(c.bytes);
    EXPECT_THROW(d.Serialize(in), ArchiveException) << c.what;
    // A bad end only shows up after the elements have been read, so a failed load has to drop
    // those as well.
    EXPECT_TRUE(d.GetElements().IsEmpty()) << c.what;
    EXPECT_TRUE(d.GetTransitions().empty()) << c.what;
  }
}

TEST(DiagramState, CopyHasNewElementsAndTransitionsBetweenTheCopies) {
  Lamp lamp;
  CDiagramState copy;
  copy.CopyFrom(lamp.diagram);
  EXPECT_EQ(DiagramIntegrity(copy), "");
  EXPECT_EQ(Hex(Store(copy)), Hex(Store(lamp.diagram)));
  // Equal bytes alone would not rule out shared elements, so the addresses are compared too.
  for (int i = 0; i < 4; ++i) EXPECT_NE(copy.GetAt(i), lamp.diagram.GetAt(i));
  ASSERT_EQ(copy.GetTransitions().size(), 3u);
  const CConnection& toggle = *copy.GetTransitions()[1];
  EXPECT_NE(&toggle, lamp.toggle);
  EXPECT_EQ(toggle.GetEnd1(), copy.GetAt(2));
  EXPECT_EQ(toggle.GetEnd2(), copy.GetAt(1));
  auto* an = static_cast<CElementState*>(copy.GetAt(1));
  EXPECT_EQ(an->GetOwner(), &copy);
  // The back pointer of an activity must lead to the copied state, not to the source.
  EXPECT_EQ(an->GetActivities()[0]->GetOwnerState(), an);

  // Onto itself nothing changes; the working copy keeps the owner class.
  const Bytes before = Store(lamp.diagram);
  // Clearing the target before reading the source would lose everything here.
  lamp.diagram.CopyFrom(lamp.diagram);
  EXPECT_EQ(Hex(Store(lamp.diagram)), Hex(before));
  EXPECT_EQ(DiagramIntegrity(lamp.diagram), "");
  lamp.diagram.SetName("Lampe schalten");
  std::unique_ptr<CDiagramBase> made = lamp.diagram.CreateCopy();
  EXPECT_EQ(made->GetName(), "");
  EXPECT_EQ(static_cast<CDiagramState&>(*made).GetOwnerClassName(), "Lampe");
  // A diagram of another type is refused with false.
  CDiagramObject other;
  EXPECT_FALSE(copy.CopyContentsFrom(other));
}

TEST(DiagramState, RemovingAStateDeletesItsTransitionsOnce) {
  Lamp lamp;
  // An carries three attachments but only two transitions, as the loop is attached twice; deleting
  // per attachment would free the loop twice. Afterwards lamp.toggle and lamp.self dangle, while
  // lamp.an lives on in the returned pointer.
  std::unique_ptr<CElementBase> removed = lamp.diagram.RemoveElement(lamp.an);
  ASSERT_EQ(removed.get(), lamp.an);
  ASSERT_EQ(lamp.diagram.GetTransitions().size(), 1u);
  EXPECT_EQ(lamp.diagram.GetTransitions()[0].get(), lamp.first);
  EXPECT_EQ(lamp.aus->GetConnectionCount(), 1);  // only the first transition is left on it
  EXPECT_EQ(removed->GetConnectionCount(), 0);
  EXPECT_EQ(DiagramIntegrity(lamp.diagram), "");
  EXPECT_EQ(lamp.diagram.RemoveElement(lamp.an), nullptr);

  // Ownership goes to the caller, and the transition is detached from both ends.
  std::unique_ptr<CConnection> first = lamp.diagram.RemoveTransition(lamp.first);
  ASSERT_EQ(first.get(), lamp.first);
  EXPECT_TRUE(lamp.diagram.GetTransitions().empty());
  EXPECT_EQ(lamp.start->GetConnectionCount(), 0);
  EXPECT_EQ(lamp.diagram.RemoveTransition(lamp.first), nullptr);
  EXPECT_EQ(DiagramIntegrity(lamp.diagram), "");
}

}  // namespace
