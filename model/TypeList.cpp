/*
 * Holds the user's enumerations and elementary classes beside the built-in type names, keeps them
 * in a list file and writes them out as C++ type files. Serialize defines one binary record for
 * both directions; Record yields it as bytes, and Save compares those bytes with what it knows of
 * the file to decide whether to write. Load has to come before Save for a path, because it notes
 * either the content of the file or the failure that keeps Save from replacing it. Generating the
 * C++ files works from the types in memory and does not touch the list file.
 */
#include "model/TypeList.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <new>
#include <set>
#include <stdexcept>

#include "model/OwnedList.h"
#include "model/Strings.h"
#include "platform/core/Codec1252.h"
#include "platform/core/FileIo.h"
#include "platform/core/Profile.h"
#include "platform/core/TextWriter.h"

namespace {
const char kSection[] = "TypeList";
const char kKey[] = "Path";
const char kListFile[] = "__TYPE__.lst";

// Smallest stored sizes of a record entry (see the readers).
constexpr std::size_t kMinEnumBytes = 1 + 2;
// Gives 9. Like the 3 for an enumeration, it goes to ReadCount in Serialize and has to follow any
// change to the stored form of an entry.
constexpr std::size_t kMinClassBytes = 3 * 1 + 4 + 2;

}  // namespace

// Only the path is read here, with kTypeListNoPath as the fallback; the types wait for Load. The
// order of the names counts for GetBuiltinTypeName: index 0 is void, index 9 is Time.
CTypeList::CTypeList()
    : m_path(AppProfile().GetString(kSection, kKey, kTypeListNoPath)),
      m_builtinNames{"void", "String", "int", "Uint", "float", "double", "fixed", "boolean", "Date", "Time"} {}

// The path goes to the profile, where the next constructor finds it. The types are dropped without
// being stored, so changes survive only if Save ran before.
CTypeList::~CTypeList() {
  RemoveAll();
  AppProfile().WriteString(kSection, kKey, m_path);
}

std::string CTypeList::GetFilePath() const { return FindFileIgnoringCase(m_path, kListFile); }

std::string CTypeList::GetBuiltinTypeName(int index) const {
  if (index < 0 || index >= int(m_builtinNames.size())) return {};
  return m_builtinNames[std::size_t(index)];
}

// Takes ownership and ignores null. Names are not checked for duplicates; of two equal ones
// FindEnum returns the one added first.
void CTypeList::AddEnum(std::unique_ptr<CEnum> enumeration) {
  if (enumeration) m_enums.push_back(std::move(enumeration));
}

void CTypeList::AddElementaryClass(std::unique_ptr<CElementaryClass> elementaryClass) {
  if (elementaryClass) m_classes.push_back(std::move(elementaryClass));
}

std::unique_ptr<CEnum> CTypeList::RemoveEnum(const CEnum* enumeration) { return TakeOut(m_enums, enumeration); }

std::unique_ptr<CElementaryClass> CTypeList::RemoveElementaryClass(const CElementaryClass* elementaryClass) {
  return TakeOut(m_classes, elementaryClass);
}

CEnum* CTypeList::FindEnum(const std::string& name) const {
  for (const auto& e : m_enums)
    if (e->GetName() == name) return e.get();
  return nullptr;
}

CElementaryClass* CTypeList::FindElementaryClass(const std::string& name) const {
  for (const auto& c : m_classes)
    if (c->GetName() == name) return c.get();
  return nullptr;
}

void CTypeList::RemoveAll() {
  m_enums.clear();
  m_classes.clear();
}

// Built-in names come first, then enumerations, then elementary classes; elementaryOnly leaves
// just the last group. Nothing is filtered, so an enumeration named Date makes that name appear
// twice.
std::vector<std::string> CTypeList::GetTypeChoices(bool elementaryOnly) const {
  std::vector<std::string> out;
  if (!elementaryOnly) {
    out = m_builtinNames;
    for (const auto& e : m_enums) out.push_back(e->GetName());
  }
  for (const auto& c : m_classes) out.push_back(c->GetName());
  return out;
}

// The record is the number of enumerations and their entries, then the number of classes and
// theirs. Both branches must keep this order.
void CTypeList::Serialize(Archive& ar) {
  if (ar.IsStoring()) {
    ar.WriteInt(std::int32_t(m_enums.size()));
    for (const auto& e : m_enums) e->Serialize(ar);
    ar.WriteInt(std::int32_t(m_classes.size()));
    for (const auto& c : m_classes) c->Serialize(ar);
    return;
  }
  // Read into new lists and take them over only when the whole record was read.
  std::vector<std::unique_ptr<CEnum>> enums;
  std::vector<std::unique_ptr<CElementaryClass>> classes;
  const int enumCount = ar.ReadCount(kMinEnumBytes);
  for (int i = 0; i < enumCount; ++i) {
    auto e = std::make_unique<CEnum>();
    e->Serialize(ar);
    enums.push_back(std::move(e));
  }
  const int classCount = ar.ReadCount(kMinClassBytes);
  for (int i = 0; i < classCount; ++i) {
    auto c = std::make_unique<CElementaryClass>();
    c->Serialize(ar);
    classes.push_back(std::move(c));
  }
  m_enums = std::move(enums);
  m_classes = std::move(classes);
}

// The cast is needed because Serialize also reads; when storing it leaves the lists alone. Text
// that cannot be stored raises an ArchiveException, which Save and RememberFailedLoad catch.
std::vector<std::uint8_t> CTypeList::Record() const {
  Archive ar;
  const_cast<CTypeList*>(this)->Serialize(ar);
  return ar.GetBytes();
}

bool CTypeList::Load() {
  if (!HasPath()) return true;
  const std::string file = GetFilePath();
  if (!FileExists(file)) {
    // A directory without a list gets an empty one; the types stay as they are.
    if (std::FILE* f = std::fopen(file.c_str(), "ab")) {
      // The new file is empty and takes the normal path below, which notes it as an empty list.
      std::fclose(f);
    } else {
      ShowMessage(FormatMessage("Die Typenliste \"%1\" konnte nicht angelegt werden.", file));
      return false;
    }
  }
  // Shared by the catch blocks below: besides telling the user, it notes the file so that Save
  // leaves it alone.
  auto damaged = [&] {
    ShowMessage(FormatMessage(
        "Die Typenliste \"%1\" ist beschädigt oder hat ein unbekanntes Format und wurde nicht geladen.\n"
        "Die Datei wird nicht überschrieben.",
        file));
    RememberFailedLoad(file);
    return false;
  };
  bool empty = false;
  try {
    auto bytes = ReadWholeFile(file);
    if (!bytes) {
      ShowMessage(FormatMessage("Die Typenliste \"%1\" konnte nicht gelesen werden.", file));
      RememberFailedLoad(file);
      return false;
    }
    // Serialize expects two counts, which a file of zero length does not have, so such a file
    // skips it.
    empty = bytes->empty();
    if (!empty) {
      Archive ar(std::move(*bytes));
      Serialize(ar);
    }
  } catch (const ArchiveException&) {
    return damaged();
  } catch (const std::bad_alloc&) {
    // More than the memory can hold: to the user it is a list that could
    // not be read, and it is kept as it is.
    return damaged();
  } catch (const std::length_error&) {
    return damaged();
  }
  // A successful load lifts the block on saving to this file; a failure noted for another path
  // stays in force.
  if (m_failedPath == file) m_failedPath.clear();
  // The known record is made afresh from the lists, not taken from the bytes read. For an empty
  // file it is the empty record although the lists kept their types, so the next Save sees a
  // difference and writes them.
  m_knownPath = file;
  // An empty file stands for an empty list.
  m_knownRecord = empty ? EmptyRecord() : Record();
  return true;
}

// Keeps the types as they stood at the failure, so that Save can tell whether there are changes to
// warn about. A cleared record matches nothing, since even an empty list takes 8 bytes.
void CTypeList::RememberFailedLoad(const std::string& file) {
  m_failedPath = file;
  try {
    m_failedRecord = Record();
  } catch (const ArchiveException&) {
    m_failedRecord.clear();  // a list that cannot be stored never equals it
  } catch (const std::bad_alloc&) {
    m_failedRecord.clear();
  }
}

// Two 4-byte counts of zero, just what Serialize stores for a list without types; the two must
// change together.
std::vector<std::uint8_t> CTypeList::EmptyRecord() { return std::vector<std::uint8_t>(8, 0); }

// True does not mean that a file was written: it is also the result without a path, for content
// already known to be in the file, and for an unreadable file while the types are unchanged since
// that failure.
bool CTypeList::Save() {
  if (!HasPath()) return true;
  const std::string file = GetFilePath();
  std::vector<std::uint8_t> record;
  try {
    record = Record();
  } catch (const ArchiveException&) {
    ShowMessage(FormatMessage(
        "Die Typenliste enthält Zeichen, die in der Datei \"%1\" nicht gespeichert werden können.\n"
        "Die Typenliste wurde nicht gespeichert.",
        file));
    return false;
  }
  if (file == m_failedPath) {
    // What was read of that file is not all it holds: keep it.
    if (record == m_failedRecord) return true;
    ShowMessage(FormatMessage(
        "Die Typenliste wurde nicht gespeichert, weil die Datei \"%1\" beim Laden nicht vollständig gelesen "
        "werden konnte.\nDie Datei bleibt unverändert.",
        file));
    return false;
  }
  // The path is compared as well, because after a change of directory an equal record still has to
  // be written there.
  if (file == m_knownPath && m_knownRecord && *m_knownRecord == record) return true;
  if (!WriteFileAtomically(file, record)) {
    ShowMessage(FormatMessage("Die Typenliste konnte nicht in \"%1\" gespeichert werden.", file));
    return false;
  }
  // Noted only after a successful write, so that a failed one is tried again at the next Save.
  m_knownPath = file;
  m_knownRecord = std::move(record);
  return true;
}

// Names in ownClasses are left out too: with "Date" in the set, the typedef for Date is missing
// while Time keeps its own. Both includes are written in any case.
std::string CTypeList::BuiltinTypeDefinitions(const std::set<std::string>& ownClasses) const {
  // The built-in names that C++ lacks, as the nearest C++ types; a name
  // that an enumeration or elementary class of the list takes is its own.
  static const std::pair<const char*, const char*> kDefinitions[] = {
      {"String", "std::string"}, {"Uint", "unsigned int"}, {"fixed", "double"},
      {"boolean", "bool"},       {"Date", "std::time_t"},  {"Time", "std::time_t"}};
  std::string text = "// Standardtypen\n#include <ctime>\n#include <string>\n\n";
  for (const auto& [name, type] : kDefinitions)
    if (!FindEnum(name) && !FindElementaryClass(name) && !ownClasses.count(name)) text += std::string("typedef ") + type + " " + name + ";\n";
  return text + "\n";
}

std::vector<const CElementaryClass*> CTypeList::ClassesBasesFirst() const {
  // C++ needs a base class defined before the classes derived from it; the
  // list keeps the order in which the classes were made.  Otherwise the
  // list order stays; a cycle of bases is written as it comes.
  std::map<std::string, const CElementaryClass*> byName;
  // With duplicate names emplace keeps the first class, the same one that FindElementaryClass
  // returns.
  for (const auto& c : m_classes) byName.emplace(c->GetName(), c.get());
  std::vector<const CElementaryClass*> order;
  std::set<const CElementaryClass*> placed, visiting;
  std::function<void(const CElementaryClass*)> place = [&](const CElementaryClass* c) {
    // Marking the class before following its base ends the recursion in a cycle. If A derives from
    // B and B from A, placing A goes to B, whose way back to A returns at once, giving B, A.
    if (placed.count(c) || !visiting.insert(c).second) return;
    // A base that is not in the list is passed over, and the class is placed without it.
    const auto base = byName.find(c->GetBaseClass());
    if (base != byName.end()) place(base->second);
    placed.insert(c);
    order.push_back(c);
  };
  for (const auto& c : m_classes) place(c.get());
  return order;
}

// Both strings are overwritten, not appended to. Enumerations precede the classes so that a class
// definition can name them, and a list without types still yields the include guard and the
// standard typedefs.
void CTypeList::BuildTypeFiles(std::string& header, std::string& implementation,
                               const std::set<std::string>& ownClasses) const {
  header = "// __Type__.h : Header-Datei\n// Generiert von Kavor\n\n";
  header += "#ifndef Tamrix__Type__H__\n#define Tamrix__Type__H__\n\n";
  header += BuiltinTypeDefinitions(ownClasses);
  implementation = "// __Type__.cpp : Implementierungsdatei-Datei\n// Generiert von Kavor\n\n";
  implementation += "\n#include \"__TYPE__.h\"\n\n";
  if (!m_enums.empty()) {
    header += "// Enum-Definitionen: Anfang\n\n";
    for (const auto& e : m_enums) e->WriteCpp(header);
    header += "// Enum-Definitionen: Ende\n\n";
  }
  if (!m_classes.empty()) {
    header += "// Elementare Klassen-Definitionen: Anfang\n\n";
    for (const CElementaryClass* c : ClassesBasesFirst()) c->WriteCpp(header, implementation);
    header += "// Elementare Klassen-Definitionen: Ende\n\n";
  }
  header += "#endif // Tamrix__Type__H__\n";
}

// Both texts are encoded before anything is written, so a character that cannot be represented
// leaves both files as they were.
bool CTypeList::GenerateTypeFiles(const std::string& directory) const {
  std::string header, implementation;
  BuildTypeFiles(header, implementation);
  std::string badChar;
  auto headerBytes = EncodeTextFile(header, &badChar);
  // The second text is encoded only if the first succeeded, so badChar still names the character
  // that stopped the header.
  auto implementationBytes = headerBytes ? EncodeTextFile(implementation, &badChar) : std::nullopt;
  if (!headerBytes || !implementationBytes) {
    ShowMessage(FormatMessage(
        "Die Typdateien wurden nicht erzeugt: das Zeichen \"%1\" kann in den Dateien nicht dargestellt werden.",
        badChar));
    return false;
  }
  std::string failed;
  if (!WriteFilesAtomically({{JoinPath(directory, kTypeHeaderFile), std::move(*headerBytes)},
                             {JoinPath(directory, kTypeImplementationFile), std::move(*implementationBytes)}},
                            nullptr, &failed)) {
    ShowMessage(FormatMessage("Die Datei \"%1\" konnte nicht geschrieben werden.\nDie Typdateien wurden nicht erzeugt.",
                              failed));
    return false;
  }
  return true;
}
