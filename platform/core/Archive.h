#pragma once
// The binary archive of every stored record (project, part-model and
// type-list files).  It produces and accepts exactly the bytes of the class
// library's archive in binary mode: little-endian 32-bit integers, strings
// with 1-, 3- or 7-byte length prefixes in Windows-1252, raw rectangles and
// points, 16-bit-counted string arrays and object lists with class records.
//
// A damaged or hostile file never crashes a reader: every read is bounded by
// the bytes that remain, counts are checked against them before anything is
// allocated, and nesting is limited.  Failures are ArchiveException.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Geometry.h"

class ArchiveException : public std::runtime_error {
 public:
  enum class Cause {
    EndOfFile,     // ran out of data
    BadSchema,     // a class record with a schema we do not know
    BadClass,      // a class record naming no storable class
    BadFormat,     // anything else that cannot be a valid record
    Unencodable,   // a text with a character that has no Windows-1252 form
  };
  ArchiveException(Cause cause, const std::string& what) : std::runtime_error(what), m_cause(cause) {}
  Cause GetCause() const { return m_cause; }

 private:
  Cause m_cause;
};

class Archive;

// What readers reach through the archive: the document being stored or
// loaded.  The model defines what it offers; the archive only carries it.
class ArchiveContext {
 public:
  virtual ~ArchiveContext() = default;
};

// A class whose objects can stand in an object-list record.
class Storable {
 public:
  virtual ~Storable() = default;
  virtual void Serialize(Archive& ar) = 0;
  // The name written into the class record; must be registered to be read.
  virtual const char* GetStorableClassName() const = 0;
};

class StorableClassRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Storable>()>;
  void Register(const std::string& name, int schema, Factory factory);
  struct Entry {
    int schema;
    Factory factory;
  };
  const Entry* Find(const std::string& name) const;
  static StorableClassRegistry& Global();

 private:
  std::map<std::string, Entry> m_entries;
};

class Archive {
 public:
  enum class Mode { Store, Load };

  // An archive that collects the written bytes.
  explicit Archive(ArchiveContext* context = nullptr);
  // An archive that reads the given bytes.
  Archive(std::vector<std::uint8_t> bytes, ArchiveContext* context = nullptr);
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  bool IsStoring() const { return m_mode == Mode::Store; }
  bool IsLoading() const { return m_mode == Mode::Load; }
  ArchiveContext* GetContext() const { return m_context; }
  void SetContext(ArchiveContext* c) { m_context = c; }

  // The version pair of the file being read (or written).  It belongs to
  // this archive, so nothing leaks from one load into the next.  Writers
  // always write the current layout (1, 1).
  int GetFileVersion() const { return m_version; }
  int GetFileRevision() const { return m_revision; }
  void SetFileVersion(int version, int revision) {
    m_version = version;
    m_revision = revision;
  }
  // Fields added later are read only from version 1, revision 1 on.
  bool HasLaterFields() const { return m_version >= 1 && m_revision >= 1; }

  // Writing.
  void WriteInt(std::int32_t v);
  void WriteWord(std::uint16_t v);
  void WriteByte(std::uint8_t v);
  void WriteString(const std::string& utf8);  // throws Unencodable
  void WriteBytes1252(const std::string& bytes);  // already 1252
  void WriteRect(const Rect& r);
  void WritePoint(const Point& p);
  void WriteRaw(const void* data, std::size_t n);
  void WriteCount16(std::size_t n);  // the 16-bit count of string arrays and object lists
  void WriteStringArray(const std::vector<std::string>& a);
  // One object of an object-list record with its class tag; null writes 0.
  // The schema written into a new class record comes from the registry.
  void WriteObject(const Storable* object,
                   const StorableClassRegistry& registry = StorableClassRegistry::Global());

  // Reading.
  std::int32_t ReadInt();
  std::uint16_t ReadWord();
  std::uint8_t ReadByte();
  std::string ReadString();        // UTF-8
  std::string ReadBytes1252();     // the raw 1252 bytes
  Rect ReadRect();
  Point ReadPoint();
  void ReadRaw(void* data, std::size_t n);
  // A 32-bit list count, refused when negative or larger than the remaining
  // bytes can hold with `minItemBytes` per item.
  int ReadCount(std::size_t minItemBytes = 1);
  std::size_t ReadCount16(std::size_t minItemBytes = 1);
  std::vector<std::string> ReadStringArray();
  std::unique_ptr<Storable> ReadObject(const StorableClassRegistry& registry = StorableClassRegistry::Global());

  // Both directions, for records whose writer and reader are one function.
  void Io(std::int32_t& v) { IsStoring() ? WriteInt(v) : void(v = ReadInt()); }
  void Io(std::string& s) { IsStoring() ? WriteString(s) : void(s = ReadString()); }
  void Io(Rect& r) { IsStoring() ? WriteRect(r) : void(r = ReadRect()); }
  void Io(Point& p) { IsStoring() ? WritePoint(p) : void(p = ReadPoint()); }
  void Io(std::uint32_t& v) {
    if (IsStoring()) WriteInt(std::int32_t(v)); else v = std::uint32_t(ReadInt());
  }

  // The position of `item` in `list` (its first, -1 when absent), for
  // records that each name an item of a list (the twin index of every
  // class): the positions are made at the first look-up of the list and
  // kept with the archive, which stores the lists without changing them.
  template <class T>
  int PositionIn(const std::vector<T*>& list, const T* item) const {
    // The members of one class are few: a look along them costs less than
    // the positions would.
    if (list.size() <= kFewItems) {
      for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == item) return int(i);
      return -1;
    }
    auto found = m_positions.find(&list);
    if (found == m_positions.end()) {
      Positions& made = m_positions[&list];
      made.reserve(list.size());
      for (std::size_t i = 0; i < list.size(); ++i) made.emplace(list[i], int(i));
      found = m_positions.find(&list);
    }
    auto it = found->second.find(item);
    return it == found->second.end() ? -1 : it->second;
  }

  std::size_t Remaining() const { return m_bytes.size() - m_pos; }
  std::size_t Position() const { return m_pos; }
  const std::vector<std::uint8_t>& GetBytes() const { return m_bytes; }

  // Limits the nesting of records (connections on connections, activation
  // trees) so that a hostile file cannot recurse without bound.
  class NestGuard {
   public:
    explicit NestGuard(Archive& ar);
    ~NestGuard();
    NestGuard(const NestGuard&) = delete;
    NestGuard& operator=(const NestGuard&) = delete;

   private:
    Archive& m_ar;
  };
  static constexpr int kMaxNesting = 256;

  [[noreturn]] static void Fail(ArchiveException::Cause cause, const std::string& what);

 private:
  void Need(std::size_t n) const;
  std::size_t ReadLengthPrefix(bool& wide);
  std::size_t ReadPlainLength(std::uint8_t first);
  void WriteClassTag(std::uint32_t classIndex);

  Mode m_mode;
  std::vector<std::uint8_t> m_bytes;
  std::size_t m_pos = 0;
  ArchiveContext* m_context = nullptr;
  int m_version = 1;
  int m_revision = 1;
  int m_nesting = 0;
  // Object-list bookkeeping: one index sequence for classes and objects.
  std::uint32_t m_nextIndex = 1;
  std::map<std::string, std::uint32_t> m_writtenClasses;
  std::map<std::uint32_t, std::string> m_readClasses;
  static constexpr std::size_t kFewItems = 16;
  using Positions = std::unordered_map<const void*, int>;
  mutable std::map<const void*, Positions> m_positions;
};
