/*
 * Checks the display text, the stored bytes, the copies and the twin links of attributes and
 * operations. Small factories build the members for a table of texts, where a fake view supplies
 * the diagram and the display mode. The record tests serialize a member into an Archive, compare
 * the bytes and read them into a new object, also for an older layout and for damaged data. The
 * twin tests rely on both ends of a link changing together, whether by SetTwin or by the
 * destruction of one end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/Attribut.h"
#include "model/Class.h"
#include "model/Operation.h"
#include "ClassViewFake.h"
#include "platform/core/Archive.h"

namespace {

std::unique_ptr<CClassMember> Anzahl() {
  auto a = std::make_unique<CAttribut>();
  a->SetName("anzahl");
  a->SetType("int");
  a->SetInitialValue("0");
  a->SetDerived(1);
  return a;
}

std::unique_ptr<CClassMember> Untyped() {
  auto a = std::make_unique<CAttribut>();
  a->SetName("x");
  a->SetType("");
  a->SetInitialValue("5");
  return a;
}

std::unique_ptr<CClassMember> SetSize(const std::string& returnType = "void") {
  auto o = std::make_unique<COperation>();
  o->SetName("setSize");
  o->SetType(returnType);
  o->AddParameter(new CParameter("w", "int"));
  o->AddParameter(new CParameter("h", "int"));
  return o;
}

// Sets no type on purpose: the default return type shows in the row that expects "reset() : void".
std::unique_ptr<CClassMember> Reset() {
  auto o = std::make_unique<COperation>();
  o->SetName("reset");
  return o;
}

template <class T>
std::unique_ptr<CClassMember> StereotypeLine() {
  auto m = std::make_unique<T>();
  m->SetName("get");
  m->SetType("int");
  m->SetStereotypeLine(1);
  return m;
}

}  // namespace

// In mode 0 the detail argument decides. A mode n above 0 overrides it and acts like detail n - 1,
// so an operation in mode 3 reads like detail 2, with parameters but no return type. An attribute
// at detail 3 falls back to its bare name. In an analysis diagram only the name is left, with
// empty parentheses for an operation.
TEST(MemberText, FollowsDetailDisplayModeAndModel) {
  enum { Design = 0, Analysis = 1 };
  struct Case {
    // A factory and not a member, so that each row builds its own. SetSize needs a lambda because
    // a default argument is lost when the function itself is stored in a std::function.
    std::function<std::unique_ptr<CClassMember>()> make;
    int model, detail, mode;
    const char* expected;
  } cases[] = {
      {Anzahl, Design, 2, 0, "/anzahl : int = 0"},
      {Anzahl, Design, 1, 0, "/anzahl : int"},
      {Anzahl, Design, 0, 0, "/anzahl"},
      {Anzahl, Design, 3, 0, "/anzahl"},
      {Anzahl, Analysis, 2, 0, "/anzahl"},
      {Anzahl, Analysis, 2, 3, "/anzahl"},
      {Anzahl, Design, 2, 1, "/anzahl"},
      {Anzahl, Design, 0, 2, "/anzahl : int"},
      {Anzahl, Design, 0, 3, "/anzahl : int = 0"},
      {Untyped, Design, 2, 0, "x = 5"},
      {StereotypeLine<CAttribut>, Design, 2, 3, "<<get>>"},
      {StereotypeLine<CAttribut>, Analysis, 0, 0, "<<get>>"},
      {[] { return SetSize(); }, Design, 3, 0, "setSize(w : int,h : int) : void"},
      {[] { return SetSize(); }, Design, 2, 0, "setSize(w : int,h : int)"},
      {[] { return SetSize(); }, Design, 1, 0, "setSize(...) : void"},
      {[] { return SetSize(); }, Design, 0, 0, "setSize(...)"},
      {[] { return SetSize(); }, Design, 3, 1, "setSize(...)"},
      {[] { return SetSize(); }, Design, 0, 2, "setSize(...) : void"},
      {[] { return SetSize(); }, Design, 0, 3, "setSize(w : int,h : int)"},
      {[] { return SetSize(); }, Design, 0, 4, "setSize(w : int,h : int) : void"},
      {[] { return SetSize(""); }, Design, 3, 4, "setSize(w : int,h : int)"},
      {[] { return SetSize(); }, Analysis, 3, 4, "setSize()"},
      {Reset, Design, 0, 0, "reset()"},
      {Reset, Design, 3, 1, "reset()"},
      {Reset, Design, 3, 0, "reset() : void"},
      {StereotypeLine<COperation>, Design, 3, 4, "<<get>>"},
      {StereotypeLine<COperation>, Analysis, 3, 0, "<<get>>"},
  };
  CDiagramClasses design, analysis;
  MakeClassDiagram(design, 0);
  MakeClassDiagram(analysis, 1);
  for (const auto& c : cases) {
    ClassViewFake view;
    view.diagram = c.model == Analysis ? &analysis : &design;
    view.attributeMode = view.operationMode = c.mode;
    const auto member = c.make();
    EXPECT_EQ(member->GetText(c.detail, view, 0), c.expected)
        << "model " << c.model << " detail " << c.detail << " mode " << c.mode;
  }
}

// Comparing the bytes fixes the layout itself; a round trip alone would still pass if writing and
// reading changed together. The derived flag has no field in the record, so it comes back as 0.
TEST(AttributRecord, IsByteExactAndDropsTheDerivedFlag) {
  CAttribut a;
  a.SetName("a");
  a.SetType("int");
  a.SetInitialValue("1");
  a.SetVisibility(kVisibilityPrivate);
  a.SetKey(1);
  a.SetDerived(1);
  Archive out;
  a.Serialize(out, nullptr);
  //            name  desc restr shown       stereo      visibility  start type
  const char* expected =
      "01 61 00 00 01 00 00 00 00 00 00 00 02 00 00 00 01 31 03 69 6E 74 "
      // scope     alias unit persistent key         mandatory   read-only   twin
      "00 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 FF FF FF FF";
  EXPECT_EQ(Hex(out.GetBytes()), expected);

  Archive in(out.GetBytes());
  CAttribut back;
  back.Serialize(in, nullptr);
  // Another record may begin where this one ends, so a byte too many or too few would shift
  // everything after it.
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(back.GetName(), "a");
  EXPECT_EQ(back.GetType(), "int");
  EXPECT_EQ(back.GetInitialValue(), "1");
  EXPECT_EQ(back.GetVisibility(), kVisibilityPrivate);
  EXPECT_EQ(back.IsKey(), 1);
  EXPECT_EQ(back.IsDerived(), 0);
}

// Without a twin class an operation writes index 0, where an attribute writes FF FF FF FF. A
// stored 0 is therefore no proof of a link, and reading it without a twin class must leave the
// twin null.
TEST(OperationRecord, IsByteExactAndWritesZeroTwinIndexWithoutTwinClass) {
  COperation o;
  o.SetName("f");
  o.SetAbstract(1);
  o.SetVisibility(kVisibilityProtected);
  o.AddParameter(new CParameter("x", "int", "7"));
  Archive out;
  o.Serialize(out, nullptr);
  //   name  desc impl shown       stereo      abstract    visibility  return
  const char* expected =
      "01 66 00 00 01 00 00 00 00 00 00 00 01 00 00 00 01 00 00 00 04 76 6F 69 64 "
      // scope     count       x     7     int         twin
      "00 00 00 00 01 00 00 00 01 78 01 37 03 69 6E 74 00 00 00 00";
  EXPECT_EQ(Hex(out.GetBytes()), expected);

  Archive in(out.GetBytes());
  COperation back;
  back.Serialize(in, nullptr);
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(back.IsAbstract(), 1);
  EXPECT_EQ(back.GetVisibility(), kVisibilityProtected);
  ASSERT_EQ(back.GetParameterCount(), 1);
  EXPECT_EQ(back.GetParameter(0)->GetName(), "x");
  EXPECT_EQ(back.GetParameter(0)->GetType(), "int");
  EXPECT_EQ(back.GetParameter(0)->GetDefaultValue(), "7");
  EXPECT_EQ(back.GetTwin(), nullptr);
}

TEST(OperationRecord, OldFilesHaveNoAbstractFieldAndAreWrittenWithIt) {
  // Version 1, revision 0: the abstract field is missing after the
  // stereotype-line flag.
  const auto old = FromHex(
      "01 66 00 00 01 00 00 00 00 00 00 00 02 00 00 00 04 76 6F 69 64 01 00 00 00 00 00 00 00 00 00 00 00");
  Archive in(old);
  // Has to come before reading, since the reader decides by the version whether the field is
  // there. Otherwise the visibility would be taken for the abstract flag, and the fields after it
  // would shift by four bytes.
  in.SetFileVersion(1, 0);
  COperation o;
  o.Serialize(in, nullptr);
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(o.IsAbstract(), 0);
  EXPECT_EQ(o.GetVisibility(), kVisibilityPrivate);
  EXPECT_EQ(o.GetType(), "void");
  EXPECT_EQ(o.IsClassScope(), 1);

  Archive out;
  o.Serialize(out, nullptr);
  // A fresh archive writes the present layout, so the old record grows by the one missing field of
  // 4 bytes.
  EXPECT_EQ(out.GetBytes().size(), old.size() + 4);
}

TEST(OperationRecord, DamagedCountIsRefused) {
  COperation o;
  o.AddParameter(new CParameter("x", "int"));
  Archive out;
  o.Serialize(out, nullptr);
  auto bytes = out.GetBytes();
  // The parameter count sits after name, desc, impl, 3 flags, visibility,
  // return type and scope.
  const std::size_t countAt = 3 + 4 * 4 + 5 + 4;
  // This is the top byte of the count, which is stored lowest byte first: 1 becomes 0x7F000001,
  // huge but still positive, so a test for negative counts alone would not catch it.
  bytes[countAt + 3] = 0x7F;
  Archive in(bytes);
  COperation back;
  EXPECT_THROW(back.Serialize(in, nullptr), ArchiveException);

  // The last 6 bytes are the twin index and the end of the type "int", so reading breaks off
  // within the parameter.
  Archive truncated(std::vector<std::uint8_t>(out.GetBytes().begin(), out.GetBytes().end() - 6));
  COperation partial;
  EXPECT_THROW(partial.Serialize(truncated, nullptr), ArchiveException);
}

TEST(Parameters, ListOperationsIgnoreBadIndices) {
  COperation o;
  EXPECT_FALSE(o.AddParameter(nullptr));
  EXPECT_TRUE(o.AddParameter(new CParameter("a", "int")));
  EXPECT_TRUE(o.AddParameter(new CParameter("b", "char")));
  EXPECT_EQ(o.GetParameter(-1), nullptr);
  EXPECT_EQ(o.GetParameter(2), nullptr);
  o.RemoveParameter(2);
  o.RemoveParameter(-1);
  EXPECT_EQ(o.GetParameterCount(), 2);
  // Later parameters move up: "b" goes from index 1 to 0, so an index kept from before the removal
  // no longer fits.
  o.RemoveParameter(0);
  ASSERT_EQ(o.GetParameterCount(), 1);
  EXPECT_EQ(o.GetParameter(0)->GetName(), "b");
  CParameter p;
  EXPECT_EQ(p.GetType(), "void");
}

TEST(MemberCopies, CopyEveryFieldButTwinAndKind) {
  CAttribut twin;
  CAttribut a;
  a.SetName("n");
  a.SetDescription("d");
  a.SetType("t");
  a.SetVisibility(kVisibilityFriendly);
  a.SetClassScope(1);
  a.SetStereotypeLine(1);
  a.SetShown(0);
  a.SetRestriction("r");
  a.SetInitialValue("v");
  a.SetAlias("al");
  a.SetUnit("kg");
  a.SetDerived(1);
  a.SetKey(1);
  a.SetMandatory(1);
  a.SetReadOnly(1);
  a.SetPersistent(1);
  a.SetAbstract(1);
  a.SetTwin(&twin);
  CAttribut c;
  c.CopyFrom(a);
  Archive ra, rc;
  a.Serialize(ra, nullptr);
  c.Serialize(rc, nullptr);
  EXPECT_EQ(Hex(rc.GetBytes()), Hex(ra.GetBytes()));
  // These two need checks of their own, because an attribute's record holds neither flag: derived
  // is copied, abstract is not.
  EXPECT_EQ(c.IsDerived(), 1);
  EXPECT_EQ(c.IsAbstract(), 0);
  EXPECT_EQ(c.GetTwin(), nullptr);
  EXPECT_EQ(twin.GetTwin(), &a);

  COperation tw;
  COperation o;
  o.SetName("f");
  o.SetDescription("d");
  o.SetImplementation("i");
  o.SetShown(0);
  o.SetVisibility(kVisibilityPrivate);
  o.SetType("int");
  o.SetClassScope(1);
  o.SetAbstract(1);
  o.AddParameter(new CParameter("p", "double", "1.0"));
  o.SetTwin(&tw);
  COperation oc;
  oc.CopyFrom(o);
  Archive ro, roc;
  o.Serialize(ro, nullptr);
  oc.Serialize(roc, nullptr);
  EXPECT_EQ(Hex(roc.GetBytes()), Hex(ro.GetBytes()));
  ASSERT_EQ(oc.GetParameterCount(), 1);
  // The copy has parameters of its own; a shared one would have two owners.
  EXPECT_NE(oc.GetParameter(0), o.GetParameter(0));
  EXPECT_EQ(oc.GetTwin(), nullptr);
}

TEST(MemberTwins, StaySymmetricAndNeverDangle) {
  auto a = std::make_unique<CAttribut>();
  auto b = std::make_unique<CAttribut>();
  auto c = std::make_unique<CAttribut>();
  a->SetTwin(b.get());
  EXPECT_EQ(b->GetTwin(), a.get());
  c->SetTwin(b.get());  // b's previous partner loses its link
  EXPECT_EQ(a->GetTwin(), nullptr);
  EXPECT_EQ(b->GetTwin(), c.get());
  b->SetTwin(a.get());  // and so does b's own previous partner
  EXPECT_EQ(c->GetTwin(), nullptr);
  EXPECT_EQ(a->GetTwin(), b.get());
  // Destruction has to clear the partner's pointer, since a twin is not owned and the link would
  // otherwise lead to freed memory.
  b.reset();
  EXPECT_EQ(a->GetTwin(), nullptr);

  auto o = std::make_unique<COperation>();
  auto p = std::make_unique<COperation>();
  o->SetTwin(p.get());
  EXPECT_EQ(p->GetTwin(), o.get());
  p->SetTwin(nullptr);
  EXPECT_EQ(o->GetTwin(), nullptr);
  o->SetTwin(p.get());
  o.reset();
  EXPECT_EQ(p->GetTwin(), nullptr);
}
