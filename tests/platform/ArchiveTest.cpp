/*
 * Pins the archive's binary format byte by byte and shows how its readers treat damaged input. The
 * format tests compare written bytes with a hex text and load such bytes again, mostly checking
 * that nothing remains. The object tests go through one shared registry that makes small test
 * classes by name. The damage tests feed cut or altered bytes to a reader and expect an archive
 * exception, while an AllocationProbe watches that a false length does not lead to a large
 * allocation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Archive.h"
#include "AllocationProbe.h"
#include "support/Fakes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::string HexOf(const Bytes& b, std::size_t n = std::string::npos) {
  return Hex(Bytes(b.begin(), b.begin() + std::ptrdiff_t(std::min(n, b.size()))));
}

// Runs a reader on damaged bytes and returns the cause of the archive exception. When none comes,
// the test is marked as failed before a value is returned, so a case that expects BadFormat cannot
// pass by accident. Exceptions of other types go through to the test.
ArchiveException::Cause CauseOf(const std::function<void(Archive&)>& read, const Bytes& bytes) {
  Archive ar(bytes);
  try {
    read(ar);
  } catch (const ArchiveException& e) {
    return e.GetCause();
  }
  ADD_FAILURE() << "no archive exception for " << Hex(bytes);
  return ArchiveException::Cause::BadFormat;
}

// ---- primitives ----

TEST(ArchivePrimitives, StringPrefixesAtTheirBoundaries) {
  // One byte holds lengths up to 254, because FF announces a 16-bit length. That form ends at
  // 65533, which is 0xFFFD and stored as FD FF: 65534 would give FF FE FF, the mark of a wide
  // string, and so takes FF, FF FF and a 32-bit length.
  struct Case {
    std::size_t length;
    const char* prefix;
  } cases[] = {
      {0, "00"},
      {254, "FE"},
      {255, "FF FF 00"},
      {65533, "FF FD FF"},
      {65534, "FF FF FF FE FF 00 00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const std::string text(c.length, 'x');
    Archive out;
    out.WriteString(text);
    const Bytes prefix = FromHex(c.prefix);
    ASSERT_EQ(out.GetBytes().size(), prefix.size() + c.length);
    EXPECT_EQ(HexOf(out.GetBytes(), prefix.size()), Hex(prefix));

    Archive in(out.GetBytes());
    EXPECT_EQ(in.ReadString(), text);
    EXPECT_EQ(in.Remaining(), 0u);
  }
}

TEST(ArchivePrimitives, FixedEncodingsAndTheirReadBack) {
  struct Case {
    const char* name;
    std::function<void(Archive&)> write;
    const char* bytes;
    std::function<void(Archive&)> check;
  } cases[] = {
      {"int -1", [](Archive& a) { a.WriteInt(-1); }, "FF FF FF FF",
       [](Archive& a) { EXPECT_EQ(a.ReadInt(), -1); }},
      {"int little-endian", [](Archive& a) { a.WriteInt(0x12345678); }, "78 56 34 12",
       [](Archive& a) { EXPECT_EQ(a.ReadInt(), 0x12345678); }},
      // Length counts Windows-1252 bytes (8), not UTF-8 bytes (12).
      {"1252 string", [](Archive& a) { a.WriteString("Grüße Ä€"); }, "08 47 72 FC DF 65 20 C4 80",
       [](Archive& a) { EXPECT_EQ(a.ReadString(), "Grüße Ä€"); }},
      {"negative rectangle", [](Archive& a) { a.WriteRect(Rect(-100, -200, 30000, -30000)); },
       "9C FF FF FF 38 FF FF FF 30 75 00 00 D0 8A FF FF",
       [](Archive& a) { EXPECT_EQ(a.ReadRect(), Rect(-100, -200, 30000, -30000)); }},
      {"point", [](Archive& a) { a.WritePoint(Point(7, -1)); }, "07 00 00 00 FF FF FF FF",
       [](Archive& a) { EXPECT_EQ(a.ReadPoint(), Point(7, -1)); }},
      {"empty string array", [](Archive& a) { a.WriteStringArray({}); }, "00 00",
       [](Archive& a) { EXPECT_TRUE(a.ReadStringArray().empty()); }},
      {"string array", [](Archive& a) { a.WriteStringArray({"a", "", "Ä"}); }, "03 00 01 61 00 01 C4",
       [](Archive& a) { EXPECT_EQ(a.ReadStringArray(), (std::vector<std::string>{"a", "", "Ä"})); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Archive out;
    c.write(out);
    EXPECT_EQ(Hex(out.GetBytes()), Hex(FromHex(c.bytes)));
    Archive in(out.GetBytes());
    c.check(in);
    EXPECT_EQ(in.Remaining(), 0u);
  }
}

TEST(ArchivePrimitives, ReadsFormsThatAreNeverWritten) {
  // After FF FE FF the length follows in its usual steps, counted in characters and not bytes: 03,
  // then C4 00, AC 20 and 2D 4E are three characters. The reader also accepts a longer length form
  // than the text needs, as the last case shows with a 2 in 32 bits.
  struct Case {
    const char* name;
    const char* bytes;
    std::string expected;
  } cases[] = {
      // 0xFF 0xFFFE: 16-bit characters, converted to the 8-bit code page;
      // one without a 1252 form becomes '?' as the platform converts it.
      {"wide string", "FF FE FF 03 C4 00 AC 20 2D 4E", "Ä€?"},
      {"empty wide string", "FF FE FF 00", ""},
      {"wide string, 16-bit length", "FF FE FF FF 02 00 41 00 42 00", "AB"},
      {"4-byte length of a short string", "FF FF FF 02 00 00 00 61 62", "ab"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Archive in(FromHex(c.bytes));
    EXPECT_EQ(in.ReadString(), c.expected);
    EXPECT_EQ(in.Remaining(), 0u);
  }

  Archive longWide(FromHex("FF FE FF FF 2C 01" + [] {
    std::string s;
    for (int i = 0; i < 300; ++i) s += " 78 00";
    return s;
  }()));
  EXPECT_EQ(longWide.ReadString(), std::string(300, 'x'));
}

TEST(ArchivePrimitives, StringArrayCountEscape) {
  // The 16-bit count 0xFFFF announces a 32-bit count.
  Archive in(FromHex("FF FF 02 00 00 00 01 61 01 62"));
  EXPECT_EQ(in.ReadStringArray(), (std::vector<std::string>{"a", "b"}));

  // 0xFFFF is itself the escape, so 65535 strings are the smallest array that needs the 32-bit
  // count: 2 + 4 bytes, then one zero byte for each empty string.
  std::vector<std::string> many(65535, std::string());
  Archive out;
  out.WriteStringArray(many);
  ASSERT_EQ(out.GetBytes().size(), 6u + 65535u);
  EXPECT_EQ(HexOf(out.GetBytes(), 6), "FF FF FF FF 00 00");
  Archive back(out.GetBytes());
  EXPECT_EQ(back.ReadStringArray().size(), 65535u);

  Archive justBelow;
  justBelow.WriteStringArray(std::vector<std::string>(65534));
  EXPECT_EQ(HexOf(justBelow.GetBytes(), 2), "FE FF");
}

TEST(ArchivePrimitives, UnencodableTextIsRefusedNotWritten) {
  Archive out;
  out.WriteInt(1);
  try {
    // The first letters could be encoded, but the whole text has to be converted before its prefix
    // goes out, otherwise a broken string would follow the 4 bytes of the integer.
    out.WriteString("Kanji 中");
    FAIL() << "written";
  } catch (const ArchiveException& e) {
    EXPECT_EQ(e.GetCause(), ArchiveException::Cause::Unencodable);
  }
  EXPECT_EQ(out.GetBytes().size(), 4u);  // nothing of the string reached the archive
}

// ---- object-list records ----

class TestRole : public Storable {
 public:
  explicit TestRole(int v = 0) : value(v) {}
  void Serialize(Archive& ar) override { ar.Io(value); }
  const char* GetStorableClassName() const override { return "CRole"; }
  std::int32_t value;
};

class TestNote : public Storable {
 public:
  void Serialize(Archive& ar) override { ar.Io(text); }
  const char* GetStorableClassName() const override { return "CNote"; }
  std::string text;
};

// An object that contains an object, to reach the nesting limit.
class TestNest : public Storable {
 public:
  void Serialize(Archive& ar) override;
  const char* GetStorableClassName() const override { return "CNest"; }
  std::unique_ptr<Storable> inner;
};

// Built on first use and shared by writers and readers. The second argument is the schema number,
// which goes into the class record; with 2 for CNote, a schema other than 0 is seen in the bytes.
StorableClassRegistry& Registry() {
  static StorableClassRegistry r = [] {
    StorableClassRegistry reg;
    reg.Register("CRole", 0, [] { return std::make_unique<TestRole>(); });
    reg.Register("CNote", 2, [] { return std::make_unique<TestNote>(); });
    reg.Register("CNest", 0, [] { return std::make_unique<TestNest>(); });
    return reg;
  }();
  return r;
}

void TestNest::Serialize(Archive& ar) {
  if (ar.IsStoring()) ar.WriteObject(inner.get(), Registry());
  else inner = ar.ReadObject(Registry());
}

TEST(ArchiveObjects, ClassRecordOnceThenClassTag) {
  TestRole first(5), second(6), third(7);
  Archive out;
  out.WriteObject(&first, Registry());
  out.WriteObject(&second, Registry());
  out.WriteObject(nullptr, Registry());
  out.WriteObject(&third, Registry());
  EXPECT_EQ(Hex(out.GetBytes()),
            "FF FF 00 00 05 00 43 52 6F 6C 65 05 00 00 00 "  // new class "CRole", schema 0
            "01 80 06 00 00 00 "                             // class index 1
            "00 00 "                                         // null object
            "01 80 07 00 00 00");

  Archive in(out.GetBytes());
  std::vector<int> values;
  for (int i = 0; i < 4; ++i) {
    auto o = in.ReadObject(Registry());
    values.push_back(o ? static_cast<TestRole*>(o.get())->value : -1);
  }
  EXPECT_EQ(values, (std::vector<int>{5, 6, -1, 7}));
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST(ArchiveObjects, ClassesAndObjectsShareOneIndexSequence) {
  // CRole = 1, its objects 2 and 3, so CNote gets index 4.
  TestRole r1, r2;
  TestNote n1, n2;
  n2.text = "ü";
  Archive out;
  for (const Storable* o : std::initializer_list<const Storable*>{&r1, &r2, &n1, &n2}) out.WriteObject(o, Registry());
  const std::string hex = Hex(out.GetBytes());
  // Read as: a class record with schema 2 and the name, 00 for the empty text of n1, then tag
  // 0x8004 for n2 and its text, length 1 and FC.
  EXPECT_NE(hex.find("FF FF 02 00 05 00 43 4E 6F 74 65 00 04 80 01 FC"), std::string::npos) << hex;

  Archive in(out.GetBytes());
  for (int i = 0; i < 3; ++i) in.ReadObject(Registry());
  auto last = in.ReadObject(Registry());
  ASSERT_NE(dynamic_cast<TestNote*>(last.get()), nullptr);
  EXPECT_EQ(static_cast<TestNote*>(last.get())->text, "ü");
}

TEST(ArchiveObjects, IndicesBeyondTheTagWordUseTheLongForm) {
  // 32766 roles take indices 1..32767; the class met next gets 32768, which
  // no longer fits into a tag word.
  std::vector<TestRole> roles(32766);
  TestNote a, b;
  Archive out;
  for (const auto& r : roles) out.WriteObject(&r, Registry());
  out.WriteObject(&a, Registry());
  const std::size_t before = out.GetBytes().size();
  out.WriteObject(&b, Registry());
  // Tag 0x7FFF says that 32 bits follow: 0x80008000 is the class bit plus index 0x8000 = 32768.
  // The final 00 is the empty text of b.
  EXPECT_EQ(HexOf(Bytes(out.GetBytes().begin() + std::ptrdiff_t(before), out.GetBytes().end())),
            "FF 7F 00 80 00 80 00");

  Archive in(out.GetBytes());
  for (std::size_t i = 0; i < roles.size() + 1; ++i) in.ReadObject(Registry());
  EXPECT_NE(dynamic_cast<TestNote*>(in.ReadObject(Registry()).get()), nullptr);
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST(ArchiveObjects, RefusedRecords) {
  using C = ArchiveException::Cause;
  auto read = [](Archive& a) { a.ReadObject(Registry()); };
  // The expected causes keep class, schema and format errors apart. 05 80 is class index 5 with no
  // class read before it, and FF 7F 05 00 00 80 the same in long form; 02 00 lacks the class bit
  // and so refers to an object, which this reader does not accept.
  struct Case {
    const char* name;
    const char* bytes;
    C cause;
  } cases[] = {
      {"unknown class name", "FF FF 00 00 03 00 58 79 7A 00 00 00 00", C::BadClass},
      {"wrong schema", "FF FF 01 00 05 00 43 52 6F 6C 65 00 00 00 00", C::BadSchema},
      {"class index never defined", "05 80 00 00 00 00", C::BadClass},
      {"long class index never defined", "FF 7F 05 00 00 80", C::BadClass},
      {"object reference", "02 00", C::BadFormat},
      {"class name longer than the file", "FF FF 00 00 FF FF 43 52", C::EndOfFile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CauseOf(read, FromHex(c.bytes)), c.cause);
  }
}

TEST(ArchiveObjects, NestingIsBounded) {
  // Each level: tag 0x8001 after the first class record, no payload of its own.
  std::string hex = "FF FF 00 00 05 00 43 4E 65 73 74";
  // Far more levels than the reader may follow by recursion. It has to give up with BadFormat at
  // its limit; without one it would run on to the end of the bytes and report EndOfFile, or
  // exhaust the stack first.
  for (int i = 0; i < 100000; ++i) hex += " 01 80";
  auto read = [](Archive& a) { a.ReadObject(Registry()); };
  EXPECT_EQ(CauseOf(read, FromHex(hex)), ArchiveException::Cause::BadFormat);
}

// ---- damaged input ----

// A small record that touches every primitive of the archive.
void WriteSample(Archive& ar) {
  ar.WriteInt(42);
  ar.WriteString("Grüße");
  ar.WriteRect(Rect(10, -20, 300, -400));
  ar.WritePoint(Point(-5, 5));
  ar.WriteStringArray({"eins", "zwei"});
  ar.WriteCount16(2);
  TestRole r(9);
  TestNote n;
  n.text = "Notiz";
  ar.WriteObject(&r, Registry());
  ar.WriteObject(&n, Registry());
  ar.WriteString(std::string(300, 'z'));
}

// Has to take the values in the order WriteSample puts them, as the bytes of the primitives carry
// no type.
void ReadSample(Archive& ar) {
  ar.ReadInt();
  ar.ReadString();
  ar.ReadRect();
  ar.ReadPoint();
  ar.ReadStringArray();
  const std::size_t n = ar.ReadCount16(2);
  for (std::size_t i = 0; i < n; ++i) ar.ReadObject(Registry());
  ar.ReadString();
}

TEST(ArchiveDamage, EveryCutOfAValidRecordEndsInAnArchiveError) {
  Archive out;
  WriteSample(out);
  const Bytes full = out.GetBytes();
  {
    // The uncut record must load completely, otherwise the exceptions below would prove nothing
    // about the cuts.
    Archive in(full);
    ReadSample(in);
    ASSERT_EQ(in.Remaining(), 0u);
  }
  for (std::size_t cut = 0; cut < full.size(); ++cut) {
    SCOPED_TRACE(cut);
    Archive in(Bytes(full.begin(), full.begin() + std::ptrdiff_t(cut)));
    EXPECT_THROW(ReadSample(in), ArchiveException);
  }
}

TEST(ArchiveDamage, CorruptedCountsAndLengthsFailWithoutWildAllocation) {
  using C = ArchiveException::Cause;
  auto str = [](Archive& a) { a.ReadString(); };
  auto arr = [](Archive& a) { a.ReadStringArray(); };
  auto cnt = [](Archive& a) { a.ReadCount(4); };
  auto cnt16 = [](Archive& a) { a.ReadCount16(2); };
  // The claims go beyond the few bytes given. FF, FF FF, FF FF FF 7F is a length of 0x7FFFFFFF
  // with two characters behind it; 10 00 promises 16 strings where two bytes are left. A text that
  // is missing gives EndOfFile, while a count that cannot fit gives BadFormat.
  struct Case {
    const char* name;
    std::function<void(Archive&)> read;
    const char* bytes;
    C cause;
  } cases[] = {
      {"string of 2 GB", str, "FF FF FF FF FF FF 7F 61 62", C::EndOfFile},
      {"string of 4 GB", str, "FF FF FF FF FF FF FF 61", C::EndOfFile},
      {"16-bit length past the end", str, "FF 00 10 61", C::EndOfFile},
      {"wide string of 2 G characters", str, "FF FE FF FF FF FF FF FF FF 7F 41 00", C::EndOfFile},
      {"wide marker twice", str, "FF FE FF FF FE FF 00", C::BadFormat},
      {"prefix cut inside", str, "FF FF", C::EndOfFile},
      {"string array of 4 G strings", arr, "FF FF FF FF FF FF 00", C::BadFormat},
      {"string array longer than the file", arr, "10 00 01 61", C::BadFormat},
      {"string array with a long string", arr, "01 00 FF FF FF FF FF FF 7F", C::EndOfFile},
      {"negative list count", cnt, "FF FF FF FF", C::BadFormat},
      {"list count larger than the file", cnt, "00 00 00 01 00 00 00 00", C::BadFormat},
      {"object count larger than the file", cnt16, "FF FF 00 00 00 10 00 00", C::BadFormat},
  };
  {
    AllocationProbe control;  // the probe sees what is really allocated
    // Proves that the replaced operator new is in use, since a probe that saw nothing would let
    // the size check below pass for free. volatile and the write keep the compiler from dropping
    // the allocation. The braces end the control before the first case starts its own probe.
    auto block = std::make_unique<volatile char[]>(8192);
    block[8191] = 1;
    ASSERT_GE(control.Largest(), 8192u);
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AllocationProbe probe;
    EXPECT_EQ(CauseOf(c.read, FromHex(c.bytes)), c.cause);
    // Leaves room for the small allocations of the test itself, which the probe also sees, such as
    // the bytes from FromHex.
    EXPECT_LT(probe.Largest(), 4096u);
  }
}

TEST(ArchiveVersion, BelongsToTheArchive) {
  // The version is kept per archive: next reports the later fields although older was set to 1, 0
  // before it was made. Of the versions set here, 0, 1 and 1, 0 lack them and 2, 3 has them.
  Archive older(Bytes{});
  older.SetFileVersion(1, 0);
  EXPECT_FALSE(older.HasLaterFields());
  Archive next(Bytes{});
  EXPECT_TRUE(next.HasLaterFields());  // a fresh load starts from the current layout
  next.SetFileVersion(0, 1);
  EXPECT_FALSE(next.HasLaterFields());
  next.SetFileVersion(2, 3);
  EXPECT_TRUE(next.HasLaterFields());
}

}  // namespace
