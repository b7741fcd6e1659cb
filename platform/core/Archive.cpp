/*
 * Turns values into a flat byte sequence and back. A storing archive appends to m_bytes; a loading
 * one walks the same buffer with m_pos, and its reads check the remaining length before they take
 * anything. No field carries a name or type, so a reader must call the read functions in exactly
 * the order of the writes. Object lists also depend on a running index that both directions must
 * advance at the same points. Errors leave as exceptions, with the archive standing wherever the
 * failing call left it.
 */
#include "platform/core/Archive.h"

#include <cstring>

#include "platform/core/Codec1252.h"

// Registering a name again replaces its schema and factory.
void StorableClassRegistry::Register(const std::string& name, int schema, Factory factory) {
  m_entries[name] = Entry{schema, std::move(factory)};
}

const StorableClassRegistry::Entry* StorableClassRegistry::Find(const std::string& name) const {
  auto it = m_entries.find(name);
  return it == m_entries.end() ? nullptr : &it->second;
}

// The registry is created at the first call, so it can be used even while other static objects are
// still being initialised.
StorableClassRegistry& StorableClassRegistry::Global() {
  static StorableClassRegistry registry;
  return registry;
}

Archive::Archive(ArchiveContext* context) : m_mode(Mode::Store), m_context(context) {}

Archive::Archive(std::vector<std::uint8_t> bytes, ArchiveContext* context)
    : m_mode(Mode::Load), m_bytes(std::move(bytes)), m_context(context) {}

void Archive::Fail(ArchiveException::Cause cause, const std::string& what) {
  throw ArchiveException(cause, what);
}

Archive::NestGuard::NestGuard(Archive& ar) : m_ar(ar) {
  if (++m_ar.m_nesting > kMaxNesting) {
    // The destructor does not run when a constructor throws, so the count is taken back here. 256
    // open guards are accepted and the next one fails.
    --m_ar.m_nesting;
    Fail(ArchiveException::Cause::BadFormat, "records nested too deeply");
  }
}

Archive::NestGuard::~NestGuard() { --m_ar.m_nesting; }

// ---- writing ----

void Archive::WriteRaw(const void* data, std::size_t n) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  m_bytes.insert(m_bytes.end(), p, p + n);
}

void Archive::WriteByte(std::uint8_t v) { m_bytes.push_back(v); }

void Archive::WriteWord(std::uint16_t v) {
  m_bytes.push_back(std::uint8_t(v & 0xFF));
  m_bytes.push_back(std::uint8_t(v >> 8));
}

void Archive::WriteInt(std::int32_t v) {
  const auto u = std::uint32_t(v);
  const std::uint8_t little[4] = {std::uint8_t(u), std::uint8_t(u >> 8), std::uint8_t(u >> 16), std::uint8_t(u >> 24)};
  m_bytes.insert(m_bytes.end(), little, little + 4);
}

// The length takes 1, 3 or 7 bytes: 254 is written as FE, 300 as FF 2C 01. Lengths from 0xFFFE on
// take the long form because the word 0xFFFE marks a string of 16-bit characters when read.
void Archive::WriteBytes1252(const std::string& bytes) {
  const std::size_t n = bytes.size();
  if (n < 255) {
    WriteByte(std::uint8_t(n));
  } else if (n < 0xFFFE) {
    WriteByte(0xFF);
    WriteWord(std::uint16_t(n));
  } else {
    WriteByte(0xFF);
    WriteWord(0xFFFF);
    WriteInt(std::int32_t(std::uint32_t(n)));
  }
  WriteRaw(bytes.data(), n);
}

void Archive::WriteString(const std::string& utf8) {
  std::string bad;
  // The conversion comes before any output, so a text that cannot be encoded leaves no partial
  // string in the archive. The stored length counts the converted bytes, not those of the UTF-8
  // text.
  auto bytes = Utf8ToCp1252(utf8, &bad);
  if (!bytes) Fail(ArchiveException::Cause::Unencodable, "character without Windows-1252 form: " + bad);
  WriteBytes1252(*bytes);
}

void Archive::WriteRect(const Rect& r) {
  WriteInt(r.left);
  WriteInt(r.top);
  WriteInt(r.right);
  WriteInt(r.bottom);
}

void Archive::WritePoint(const Point& p) {
  WriteInt(p.x);
  WriteInt(p.y);
}

void Archive::WriteCount16(std::size_t n) {
  // Only 0xFFFF is reserved here, so unlike a string length a count of 0xFFFE still fits into the
  // word.
  if (n < 0xFFFF) {
    WriteWord(std::uint16_t(n));
  } else {
    WriteWord(0xFFFF);
    WriteInt(std::int32_t(std::uint32_t(n)));
  }
}

void Archive::WriteStringArray(const std::vector<std::string>& a) {
  WriteCount16(a.size());
  for (const auto& s : a) WriteString(s);
}

// Tags of object-list records.  Indices from 0x7FFF on no longer fit into a
// tag word: the word 0x7FFF is followed by the index in 32 bits, with the
// top bit set for a class.
namespace {
constexpr std::uint16_t kNullTag = 0;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
constexpr std::uint32_t kBigClassTag = 0x80000000u;
}  // namespace

void Archive::WriteClassTag(std::uint32_t classIndex) {
  // The bound is strict because 0x8000 | 0x7FFF would be 0xFFFF, the tag of a new class. Index 1
  // is written as 0x8001.
  if (classIndex < kBigObjectTag) {
    WriteWord(std::uint16_t(kClassTag | classIndex));
  } else {
    WriteWord(kBigObjectTag);
    WriteInt(std::int32_t(kBigClassTag | classIndex));
  }
}

// Classes and objects draw on one index sequence. For two objects of one class and then one of
// another, the first class gets 1 and its objects 2 and 3, the second class 4 and its object 5.
// ReadObject must count the same way, or later class tags would point to the wrong class.
void Archive::WriteObject(const Storable* object, const StorableClassRegistry& registry) {
  if (!object) {
    WriteWord(kNullTag);
    return;
  }
  const std::string name = object->GetStorableClassName();
  auto it = m_writtenClasses.find(name);
  if (it == m_writtenClasses.end()) {
    const auto* entry = registry.Find(name);
    WriteWord(kNewClassTag);
    WriteWord(std::uint16_t(entry ? entry->schema : 0));
    WriteWord(std::uint16_t(name.size()));
    WriteRaw(name.data(), name.size());
    m_writtenClasses[name] = m_nextIndex++;
  } else {
    WriteClassTag(it->second);
  }
  // Counted before Serialize, since objects written inside it take the indices that follow.
  ++m_nextIndex;  // the object's own index
  const_cast<Storable*>(object)->Serialize(*this);
}

// ---- reading ----

void Archive::Need(std::size_t n) const {
  if (m_mode != Mode::Load) Fail(ArchiveException::Cause::BadFormat, "archive is not reading");
  // m_pos never passes the end, so the subtraction cannot wrap, whereas m_pos + n could for a huge
  // n.
  if (n > m_bytes.size() - m_pos) Fail(ArchiveException::Cause::EndOfFile, "unexpected end of file");
}

void Archive::ReadRaw(void* data, std::size_t n) {
  Need(n);
  // An empty buffer may have a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (n) std::memcpy(data, m_bytes.data() + m_pos, n);
  m_pos += n;
}

std::uint8_t Archive::ReadByte() {
  Need(1);
  return m_bytes[m_pos++];
}

std::uint16_t Archive::ReadWord() {
  Need(2);
  const std::uint16_t v = std::uint16_t(m_bytes[m_pos] | (m_bytes[m_pos + 1] << 8));
  m_pos += 2;
  return v;
}

std::int32_t Archive::ReadInt() {
  Need(4);
  std::uint32_t u = 0;
  // Each byte is widened to unsigned first, so shifting into the top bit is well defined.
  for (int i = 0; i < 4; ++i) u |= std::uint32_t(m_bytes[m_pos + i]) << (8 * i);
  m_pos += 4;
  return std::int32_t(u);
}

// Reads the length that follows a wide marker. It has the same three forms, but a second marker is
// refused.
std::size_t Archive::ReadPlainLength(std::uint8_t first) {
  if (first < 0xFF) return first;
  const std::uint16_t w = ReadWord();
  if (w < 0xFFFE) return w;
  if (w == 0xFFFF) return std::uint32_t(ReadInt());
  Fail(ArchiveException::Cause::BadFormat, "nested wide-string marker");
}

std::size_t Archive::ReadLengthPrefix(bool& wide) {
  wide = false;
  const std::uint8_t b = ReadByte();
  if (b < 0xFF) return b;
  const std::uint16_t w = ReadWord();
  if (w < 0xFFFE) return w;
  if (w == 0xFFFF) return std::uint32_t(ReadInt());
  // 0xFF 0xFFFE: a string of 16-bit characters; the length follows again.
  wide = true;
  // The bytes FF FE FF 02 thus announce two 16-bit characters, which take four bytes.
  return ReadPlainLength(ReadByte());
}

std::string Archive::ReadBytes1252() {
  bool wide = false;
  const std::size_t n = ReadLengthPrefix(wide);
  if (!wide) {
    Need(n);
    std::string s(reinterpret_cast<const char*>(m_bytes.data() + m_pos), n);
    m_pos += n;
    return s;
  }
  // Dividing the remainder avoids an overflow of n * 2 and refuses a false length before the loop
  // starts.
  if (n > Remaining() / 2) Fail(ArchiveException::Cause::EndOfFile, "unexpected end of file");
  std::string utf8;
  for (std::size_t i = 0; i < n; ++i) {
    unsigned long cp = ReadWord();
    if (cp >= 0xD800 && cp <= 0xDFFF) cp = '?';  // no pairs in the 8-bit code page anyway
    AppendUtf8(utf8, cp);
  }
  // Characters that the 8-bit code page lacks become '?', as the conversion does there.
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // Each character is converted by itself, so one without an 8-bit form costs a single "?" and
    // not the whole string.
    const std::size_t start = pos;
    DecodeUtf8(utf8, pos);
    auto b = Utf8ToCp1252(std::string_view(utf8).substr(start, pos - start));
    out += b ? *b : std::string("?");
  }
  return out;
}

std::string Archive::ReadString() { return Cp1252ToUtf8(ReadBytes1252()); }

Rect Archive::ReadRect() {
  Rect r;
  r.left = ReadInt();
  r.top = ReadInt();
  r.right = ReadInt();
  r.bottom = ReadInt();
  return r;
}

Point Archive::ReadPoint() {
  Point p;
  p.x = ReadInt();
  p.y = ReadInt();
  return p;
}

int Archive::ReadCount(std::size_t minItemBytes) {
  const std::int32_t n = ReadInt();
  if (n < 0) Fail(ArchiveException::Cause::BadFormat, "negative count");
  // The division cannot overflow as a product could. A minItemBytes of 0 switches this check off.
  if (minItemBytes && std::size_t(n) > Remaining() / minItemBytes)
    Fail(ArchiveException::Cause::BadFormat, "count larger than the file can hold");
  return n;
}

std::size_t Archive::ReadCount16(std::size_t minItemBytes) {
  std::size_t n = ReadWord();
  if (n == 0xFFFF) n = std::uint32_t(ReadInt());
  if (minItemBytes && n > Remaining() / minItemBytes)
    Fail(ArchiveException::Cause::BadFormat, "count larger than the file can hold");
  return n;
}

std::vector<std::string> Archive::ReadStringArray() {
  // Every string takes at least its one length byte, so the count is bounded by the remaining
  // bytes before reserve uses it.
  const std::size_t n = ReadCount16(1);
  std::vector<std::string> a;
  a.reserve(n);
  for (std::size_t i = 0; i < n; ++i) a.push_back(ReadString());
  return a;
}

// Null stands for a stored null entry; failures are thrown instead.
std::unique_ptr<Storable> Archive::ReadObject(const StorableClassRegistry& registry) {
  const std::uint16_t tag = ReadWord();
  if (tag == kNullTag) return nullptr;
  const StorableClassRegistry::Entry* entry = nullptr;
  if (tag == kNewClassTag) {
    const std::uint16_t schema = ReadWord();
    const std::uint16_t len = ReadWord();
    Need(len);
    const std::string name(reinterpret_cast<const char*>(m_bytes.data() + m_pos), len);
    m_pos += len;
    entry = registry.Find(name);
    if (!entry) Fail(ArchiveException::Cause::BadClass, "unknown class " + name);
    if (entry->schema != schema) Fail(ArchiveException::Cause::BadSchema, "wrong schema for " + name);
    m_readClasses[m_nextIndex++] = name;
  } else {
    std::uint32_t ref = 0;
    // Both forms are brought to one layout with the class bit on top: the word 0x8003 becomes
    // 0x80000003, the same as the long form would hold.
    if (tag == kBigObjectTag) ref = std::uint32_t(ReadInt());
    else ref = (std::uint32_t(tag & kClassTag) << 16) | std::uint32_t(tag & 0x7FFF);
    // A reference to an object read before: never written by this system.
    if (!(ref & kBigClassTag)) Fail(ArchiveException::Cause::BadFormat, "object reference in an object list");
    auto it = m_readClasses.find(ref & ~kBigClassTag);
    if (it == m_readClasses.end()) Fail(ArchiveException::Cause::BadClass, "unknown class index");
    entry = registry.Find(it->second);
    if (!entry) Fail(ArchiveException::Cause::BadClass, "unknown class " + it->second);
  }
  // The object's own index, passed over before its contents are read, as in WriteObject.
  ++m_nextIndex;
  std::unique_ptr<Storable> object = entry->factory();
  if (!object) Fail(ArchiveException::Cause::BadClass, "class cannot be created");
  // Held while the object reads itself, so objects nested in it add to the depth; it is released
  // on an exception too.
  NestGuard guard(*this);
  object->Serialize(*this);
  return object;
}
