// The working copies of member lists behind the attribute and operation
// pages: names on the design side, twins linked again by position, and a
// copy that runs out of memory half-way leaving the list it was to replace.
#include <gtest/gtest.h>

#include <new>

#include "dialogs/class/ClassMemberCopies.h"
#include "dialogs/class/DlgEditClassAttribut.h"
#include "dialogs/class/DlgEditClassOperation.h"
#include "model/Attribut.h"
#include "model/Class.h"
#include "model/Operation.h"
#include "support/Fakes.h"

namespace {

CAttribut* Attr(CClass& c, const std::string& name) {
  auto* a = new CAttribut;
  a->SetName(name);
  a->SetType("int");
  c.AddAttribute(a);
  return a;
}

COperation* Op(CClass& c, const std::string& name, const std::string& type) {
  auto* op = new COperation;
  op->SetName(name);
  op->SetType(type);
  op->AddParameter(new CParameter("betrag", "int", "0"));
  c.AddOperation(op);
  return op;
}

std::vector<std::string> Names(const std::vector<CAttribut*>& list) {
  std::vector<std::string> out;
  for (const auto* m : list) out.push_back(m->GetName());
  return out;
}
std::vector<std::string> Names(const std::vector<COperation*>& list) {
  std::vector<std::string> out;
  for (const auto* m : list) out.push_back(m->GetName());
  return out;
}

}  // namespace

TEST(MemberCopies, NamesTakeTheIdentifierFormOnlyWhenAskedAndConstructorsKeepTheirs) {
  CClass source;
  Attr(source, "kontonummer alt");
  Op(source, "berechne Summe", "int");
  Op(source, "Mein Konto", "");  // a constructor as written
  for (int normalise : {0, 1}) {
    CClass copy;
    ASSERT_TRUE(CDlgEditClassAttribut::CopyAttributes(source, copy, normalise));
    ASSERT_TRUE(CDlgEditClassOperation::CopyOperations(source, copy, normalise));
    EXPECT_EQ(Names(copy.GetAttributes()),
              std::vector<std::string>{normalise ? "kontonummerAlt" : "kontonummer alt"});
    EXPECT_EQ(Names(copy.GetOperations()),
              (std::vector<std::string>{normalise ? "berechneSumme" : "berechne Summe", "Mein Konto"}));
    // Copies, not the source's objects, with their fields and parameters.
    EXPECT_NE(copy.GetAttribute(0), source.GetAttribute(0));
    EXPECT_EQ(copy.GetAttribute(0)->GetType(), "int");
    ASSERT_EQ(copy.GetOperation(0)->GetParameterCount(), 1);
    EXPECT_NE(copy.GetOperation(0)->GetParameter(0), source.GetOperation(0)->GetParameter(0));
  }
}

TEST(MemberCopies, TwinsAreLinkedAgainByTheirPositions) {
  // Analysis Konto {a0, a1, a2} with design twin KontoD {d0, d1}: a0-d1, a2-d0.
  CClass konto, kontoD;
  konto.SetTwin(&kontoD);
  CAttribut* a0 = Attr(konto, "a0");
  Attr(konto, "a1");
  CAttribut* a2 = Attr(konto, "a2");
  CAttribut* d0 = Attr(kontoD, "d0");
  CAttribut* d1 = Attr(kontoD, "d1");
  a0->SetTwin(d1);
  a2->SetTwin(d0);

  CClass copy, twinCopy;
  copy.SetTwin(&twinCopy);
  ASSERT_TRUE(LoadMemberCopies<CAttribut>(konto, copy, twinCopy, true));
  ASSERT_EQ(copy.GetAttributeCount(), 3);
  ASSERT_EQ(twinCopy.GetAttributeCount(), 2);
  EXPECT_EQ(copy.GetAttribute(0)->GetTwin(), twinCopy.GetAttribute(1));
  EXPECT_EQ(copy.GetAttribute(1)->GetTwin(), nullptr);
  EXPECT_EQ(copy.GetAttribute(2)->GetTwin(), twinCopy.GetAttribute(0));
  EXPECT_EQ(twinCopy.GetAttribute(0)->GetTwin(), copy.GetAttribute(2));
  // The originals keep their own links.
  EXPECT_EQ(a0->GetTwin(), d1);
  EXPECT_EQ(d0->GetTwin(), a2);

  // Reordered in the copies and written back: the new members are linked as
  // the copies are, and nothing points at the members that went.
  std::swap(copy.GetAttributes()[0], copy.GetAttributes()[1]);
  ASSERT_TRUE(WriteBackMembers<CAttribut>(copy, twinCopy, konto, true));
  EXPECT_EQ(Names(konto.GetAttributes()), (std::vector<std::string>{"a1", "a0", "a2"}));
  EXPECT_EQ(Names(kontoD.GetAttributes()), (std::vector<std::string>{"d0", "d1"}));
  EXPECT_EQ(konto.GetAttribute(0)->GetTwin(), nullptr);
  EXPECT_EQ(konto.GetAttribute(1)->GetTwin(), kontoD.GetAttribute(1));
  EXPECT_EQ(konto.GetAttribute(2)->GetTwin(), kontoD.GetAttribute(0));
  EXPECT_EQ(kontoD.GetAttribute(1)->GetTwin(), konto.GetAttribute(1));
  EXPECT_EQ(copy.GetAttribute(1)->GetTwin(), twinCopy.GetAttribute(1)) << "the copies stay as they are";
}

TEST(MemberCopies, RelinkingNeedsBothTwinClasses) {
  CClass a, aTwin, b;
  a.SetTwin(&aTwin);
  Attr(a, "x")->SetTwin(Attr(aTwin, "y"));
  Attr(b, "x");
  CDlgEditClassAttribut::RelinkTwins(a, b);  // b has no twin class: nothing to link with
  EXPECT_EQ(b.GetAttribute(0)->GetTwin(), nullptr);
}

TEST(MemberCopies, RunningOutOfMemoryHalfWayLeavesTheListAsItWas) {
  ScriptedMessages messages;
  CClass source, destination;
  for (const char* n : {"a", "b", "c"}) Attr(source, n);
  CAttribut* kept = Attr(destination, "alt");
  int made = 0;
  MemberMaker<CAttribut> failing = [&made]() -> std::unique_ptr<CAttribut> {
    if (++made == 3) throw std::bad_alloc();
    return std::make_unique<CAttribut>();
  };
  EXPECT_FALSE(CopyMembers<CAttribut>(source, destination, true, failing));
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Memory-Error"});
  ASSERT_EQ(destination.GetAttributeCount(), 1);
  EXPECT_EQ(destination.GetAttribute(0), kept);

  // With memory enough the whole list is replaced.
  made = 0;
  MemberMaker<CAttribut> plenty = [&made] {
    ++made;
    return std::make_unique<CAttribut>();
  };
  EXPECT_TRUE(CopyMembers<CAttribut>(source, destination, false, plenty));
  EXPECT_EQ(made, 3);
  EXPECT_EQ(Names(destination.GetAttributes()), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(MemberCopies, MovingStaysInsideTheList) {
  struct Case {
    int index, step;
    bool moved;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {0, +1, true, {"b", "a", "c"}}, {2, -1, true, {"a", "c", "b"}}, {2, +1, false, {"a", "b", "c"}},
      {0, -1, false, {"a", "b", "c"}}, {1, +2, false, {"a", "b", "c"}}, {5, -1, false, {"a", "b", "c"}},
  };
  for (const auto& c : cases) {
    CClass k;
    for (const char* n : {"a", "b", "c"}) Op(k, n, "void");
    EXPECT_EQ(MoveMember<COperation>(k, c.index, c.step), c.moved) << c.index << " " << c.step;
    EXPECT_EQ(Names(k.GetOperations()), c.after) << c.index << " " << c.step;
  }
}
