// The object diagram: its mixed element list with links at the tail, the
// record behind type ids, deep copies that re-link the links, removal with
// the links that hang on an element, and damaged records.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Connection.h"
#include "model/DiagramObject.h"
#include "model/ElementInfoBox.h"
#include "model/ElementObject.h"
#include "platform/core/Archive.h"
#include "support/DiagramIntegrity.h"
#include "support/Fakes.h"
#include "support/RecordBytes.h"

namespace {

using namespace recordbytes;

CElementObject* AddObject(CDiagramObject& d, const std::string& name, const std::string& cls, int left, int top) {
  auto object = std::make_unique<CElementObject>(&d);
  object->SetObjectName(name);
  object->SetClassName(cls);
  object->SetRect(left, top, left + 1500, top - 900);
  return static_cast<CElementObject*>(d.AddElement(std::move(object)));
}

CConnection* AddLink(CDiagramObject& d, CElementBase* from, CElementBase* to, const std::string& name = "") {
  auto link = std::make_unique<CConnection>();
  link->SetKind(kConnectionLinkOrTransition);
  link->SetName(name);
  link->SetEnd1(from);
  link->SetEnd2(to);
  return static_cast<CConnection*>(d.AddElement(std::move(link)));
}

// A customer who placed an order, with a note: in the list the note, the
// order, the customer, then the link.
struct Orders {
  Orders() {
    diagram.SetAnalysis(1);
    kunde = AddObject(diagram, "k", "Kunde", 1000, -1000);
    bestellung = AddObject(diagram, "b", "Bestellung", 5000, -1000);
    auto box = std::make_unique<CElementInfoBox>();
    box->SetRect(1000, -4000, 2000, -5000);
    note = diagram.AddElement(std::move(box));
    link = AddLink(diagram, kunde, bestellung, "gibt auf");
  }
  CDiagramObject diagram;
  CElementObject* kunde;
  CElementObject* bestellung;
  CElementBase* note;
  CConnection* link;
};

// The diagram base record alone: the bytes of an empty diagram without its count.
Bytes BaseRecord(const CDiagramObject& like) {
  CDiagramObject empty;
  empty.SetAnalysis(like.IsAnalysis());
  Bytes b = Store(empty);
  b.resize(b.size() - 4);
  return b;
}

TEST(DiagramObject, AddElementKeepsLinksAtTheTailAndAttachesThem) {
  Orders o;
  const CElementList& list = o.diagram.GetElements();
  ASSERT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list.GetAt(0), o.note);
  EXPECT_EQ(list.GetAt(1), o.bestellung);
  EXPECT_EQ(list.GetAt(2), o.kunde);
  EXPECT_EQ(list.GetAt(3), o.link);
  // An object added after the link still goes before it.
  CElementObject* later = AddObject(o.diagram, "x", "Artikel", 9000, -1000);
  EXPECT_EQ(o.diagram.IndexOf(later), 0);
  EXPECT_EQ(o.diagram.IndexOf(o.link), 4);
  EXPECT_EQ(o.diagram.AddElement(nullptr), nullptr);
  EXPECT_EQ(o.diagram.IndexOf(nullptr), -1);
  EXPECT_EQ(DiagramIntegrity(o.diagram), "");
  // Hit tests go from the head: the later object lies over the customer.
  later->SetRect(1200, -1200, 1800, -1800);
  EXPECT_EQ(o.diagram.HitTest(1500, -1500), later);
  EXPECT_EQ(o.diagram.HitTest(20000, -20000), nullptr);
}

TEST(DiagramObject, RecordWritesTypeIdsAndTheLinksEnds) {
  Orders o;
  Bytes expected = BaseRecord(o.diagram);
  Int(expected, 4);
  Int(expected, 10);
  Append(expected, Store(*o.note));
  Int(expected, 16);
  Append(expected, Store(*o.bestellung));
  Int(expected, 16);
  Append(expected, Store(*o.kunde));
  Int(expected, -1);
  Append(expected, Store(*o.link));
  Int(expected, 2);  // end 1: the customer
  Int(expected, 1);  // end 2: the order
  const Bytes bytes = Store(o.diagram);
  EXPECT_EQ(Hex(bytes), Hex(expected));

  CDiagramObject back;
  Archive in(bytes);
  back.Serialize(in);
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(DiagramIntegrity(back), "");
  EXPECT_EQ(Hex(Store(back)), Hex(bytes));
  auto* link = dynamic_cast<CConnection*>(back.GetAt(3));
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->GetEnd1(), back.GetAt(2));
  EXPECT_EQ(link->GetEnd2(), back.GetAt(1));
  EXPECT_EQ(static_cast<CElementObject*>(back.GetAt(2))->GetOwner(), &back);
}

TEST(DiagramObject, DamagedRecordsAreRefused) {
  Orders o;
  const Bytes good = Store(o.diagram);
  const std::size_t count = BaseRecord(o.diagram).size();
  const std::size_t linkEnds = good.size() - 8;
  struct Case {
    const char* what;
    Bytes bytes;
  };
  const std::vector<Case> cases = {
      {"a state in an object diagram", Patched(good, count + 4, 4)},
      {"more elements than bytes", Patched(good, count, 100000)},
      {"an end after the link", Patched(good, linkEnds, 3)},
      {"an end beyond the list", Patched(good, linkEnds + 4, 7)},
      {"no end", Patched(good, linkEnds, -1)},
      {"cut short", Bytes(good.begin(), good.end() - 3)},
  };
  for (const Case& c : cases) {
    CDiagramObject d;
    Archive in(c.bytes);
    EXPECT_THROW(d.Serialize(in), ArchiveException) << c.what;
    EXPECT_EQ(DiagramIntegrity(d), "") << c.what;
  }
}

TEST(DiagramObject, ALinkRecordNamesNoTwin) {
  // A stored twin index must not reach into a class diagram.
  TestProject project;
  Orders o;
  Bytes bytes = Store(o.diagram);
  // From the end: the two end positions, the link's event (argument count,
  // action, movable, condition, activity, name, kind), then the twin index.
  const std::size_t twin = bytes.size() - 8 - (2 + 1 + 4 + 1 + 1 + 1 + 4) - 4;
  ASSERT_EQ(bytes[twin], 0xFF);
  for (int i = 0; i < 4; ++i) bytes[twin + std::size_t(i)] = 0;
  CDiagramObject back;
  Archive in(bytes, &project);
  back.Serialize(in);
  EXPECT_EQ(static_cast<CConnection*>(back.GetAt(3))->GetTwin(), nullptr);
}

TEST(DiagramObject, CopyHasNewElementsWithTheLinksRejoined) {
  Orders o;
  AddLink(o.diagram, o.kunde, o.kunde, "sich selbst");
  CDiagramObject copy;
  copy.CopyFrom(o.diagram);
  ASSERT_EQ(copy.GetElements().GetCount(), 5);
  EXPECT_EQ(DiagramIntegrity(copy), "");
  EXPECT_EQ(Hex(Store(copy)), Hex(Store(o.diagram)));
  for (int i = 0; i < 5; ++i) EXPECT_NE(copy.GetAt(i), o.diagram.GetAt(i));
  auto* link = static_cast<CConnection*>(copy.GetAt(3));
  EXPECT_EQ(link->GetEnd1(), copy.GetAt(2));
  EXPECT_EQ(link->GetEnd2(), copy.GetAt(1));
  EXPECT_EQ(copy.GetAt(2)->GetConnectionCount(), 3);  // the link and the self-link twice
  EXPECT_EQ(static_cast<CElementObject*>(copy.GetAt(1))->GetOwner(), &copy);

  // Copying onto itself changes nothing; a diagram of another kind is refused.
  const Bytes before = Store(o.diagram);
  o.diagram.CopyFrom(o.diagram);
  EXPECT_TRUE(o.diagram.CopyContentsFrom(o.diagram));
  EXPECT_EQ(Hex(Store(o.diagram)), Hex(before));
  EXPECT_EQ(DiagramIntegrity(o.diagram), "");

  // What a working copy carries, and what stays with the document's diagram.
  o.diagram.SetName("Bestellungen");
  o.diagram.SetAuthors("M. Berger");
  o.diagram.GetInfoRect() = Rect(100, -100, 900, -900);
  std::unique_ptr<CDiagramBase> made = o.diagram.CreateCopy();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetKind(), kDiagramObject);
  EXPECT_EQ(made->IsAnalysis(), 1);
  EXPECT_EQ(made->GetName(), "");
  EXPECT_EQ(made->GetAuthors(), "");
  EXPECT_EQ(static_cast<CDiagramObject*>(made.get())->GetElements().GetCount(), 5);
}

TEST(DiagramObject, RemovingAnElementDeletesItsLinksOnce) {
  Orders o;
  CConnection* self = AddLink(o.diagram, o.kunde, o.kunde);
  ASSERT_EQ(o.kunde->GetConnectionCount(), 3);
  std::unique_ptr<CElementBase> removed = o.diagram.RemoveElement(o.kunde);
  ASSERT_EQ(removed.get(), o.kunde);
  EXPECT_EQ(o.diagram.GetElements().GetCount(), 2);  // the note and the order
  EXPECT_EQ(o.diagram.IndexOf(self), -1);
  EXPECT_EQ(o.bestellung->GetConnectionCount(), 0);
  EXPECT_EQ(removed->GetConnectionCount(), 0);
  EXPECT_EQ(DiagramIntegrity(o.diagram), "");
  EXPECT_EQ(o.diagram.RemoveElement(o.kunde), nullptr);
  EXPECT_EQ(o.diagram.RemoveElement(nullptr), nullptr);

  // A link taken out leaves its ends.
  Orders p;
  std::unique_ptr<CElementBase> link = p.diagram.RemoveElement(p.link);
  ASSERT_EQ(link.get(), p.link);
  EXPECT_EQ(p.kunde->GetConnectionCount(), 0);
  EXPECT_EQ(p.bestellung->GetConnectionCount(), 0);
  EXPECT_EQ(DiagramIntegrity(p.diagram), "");
}

}  // namespace
