// The project file and the part-model files: exact bytes, the older layout,
// damaged and foreign files, failed saves.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "platform/core/FileIo.h"
#include "support/Fakes.h"
#include "workbench/DocProject.h"
#include "workbench/DocProjectFakes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Little builders for expected bytes (strings here are ASCII).
void Int(Bytes& b, std::int32_t v) {
  // The cast to unsigned makes the shifts well defined for negative values and gives the two's
  // complement bytes, lowest first: -700 is 0xFFFFFD44 and becomes 44 FD FF FF.
  for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t((std::uint32_t(v) >> (8 * i)) & 0xFF));
}
void Str(Bytes& b, const std::string& s) {
  // The length prefix is a single byte, so expected texts must stay short: "1.0" becomes 03 31 2E
  // 30, and an empty text is one zero byte.
  b.push_back(std::uint8_t(s.size()));
  b.insert(b.end(), s.begin(), s.end());
}
void Append(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }

// Serializes into memory, so tests can compare a document's bytes without going through a file.
Bytes Store(CDocProject& doc) {
  Archive ar(&doc);
  doc.Serialize(ar);
  return ar.GetBytes();
}

// Measured from a default COptions rather than written out as bytes. The tests use its content as
// the start of a project file and its size as the base of their offsets, so both follow when the
// options record changes.
Bytes OptionsRecord() {
  COptions options;
  Archive ar;
  options.Serialize(ar);
  return ar.GetBytes();
}

// The 35 bytes of the version keys with version 1, revision 1.
Bytes VersionKeys() {
  // A one-byte length goes before each key and a four-byte number after it: (1 + 12 + 4) + (1 + 13
  // + 4) = 35. Other tests use that 35 as a literal offset.
  Bytes b;
  Str(b, "KavorVersion");
  Int(b, 1);
  Str(b, "KavorRevision");
  Int(b, 1);
  return b;
}

class TempDir {
 public:
  TempDir() {
    static int serial = 0;
    // The process id separates test processes running at the same time, and the serial number
    // separates the folders within one process.
    path = ::testing::TempDir() + "/kavor-doc-" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
    std::filesystem::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    // Write permission has to come back before the removal, because a test may have taken it from
    // the folder. The error_code overloads keep the destructor from throwing, which would end the
    // test program.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path, ec);
  }
  std::string File(const std::string& name) const { return path + "/" + name; }
  std::string path;
};

void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

Bytes ReadBytes(const std::string& path) {
  auto b = ReadWholeFile(path);
  // A file that cannot be read yields empty bytes, so a comparison with non-empty expected content
  // fails instead of dereferencing nothing.
  return b ? *b : Bytes{};
}

class DocProjectFile : public ::testing::Test {
 protected:
  ScopedProfile profile;
  ScriptedMessages messages;
  // The fixed day is what makes the stored dates predictable: it appears as "7.3.1999" in the
  // expected bytes and fixes the length of eight used in offset sums.
  FixedClock clock{LocalTime{1999, 3, 7}};
  TempDir dir;
};

// A new project as the new-project command makes it: the general analysis
// class diagram with the project's version text.
void MakeBank(CDocProject& doc) {
  doc.SetTitle("Bank");
  doc.SetDescription("Konten");
  // Only the project's version is set here, yet the expected bytes hold "1.0" twice: once in the
  // project's header and once in the diagram's record.
  doc.SetVersion("1.0");
  // A failed ASSERT leaves only this helper; the calling test records the failure but runs on.
  ASSERT_TRUE(doc.CreateDiagram(kModelAnalysis, doc.MakeDiagramName(kDiagramClasses, 1), kDiagramClasses, nullptr));
}

TEST_F(DocProjectFile, NewProjectBytesExactly) {
  CDocProject doc;
  MakeBank(doc);
  const Bytes file = Store(doc);

  // The title "Bank" has no place in these bytes. After loading, the title is the file name, which
  // is why the check further down expects "Bank.txp".
  Bytes head = OptionsRecord();
  Append(head, VersionKeys());
  Str(head, "Konten");
  Str(head, "1.0");
  Str(head, "");  // authors
  Int(head, 1);   // diagrams
  Int(head, kDiagramClasses);
  Int(head, 1);  // top level
  Bytes base;     // the diagram's common record
  Str(base, "");
  Str(base, "7.3.1999");
  Str(base, "7.3.1999");
  Int(base, 1);  // analysis
  Int(base, 1);  // general
  Str(base, "Allgemeines OOA Klassendiagramm");
  Str(base, "");
  Str(base, "1.0");
  Int(base, 1);  // info shown
  Int(base, 5000);
  Int(base, -700);
  Int(base, 0);
  Int(base, 0);
  Int(base, 5);
  Int(base, 5);
  Append(head, base);
  ASSERT_EQ(VersionKeys().size(), 35u);
  // The slice below reaches head.size() bytes into the file, so a shorter file must stop the test
  // before an iterator passes the end.
  ASSERT_GE(file.size(), head.size());
  EXPECT_EQ(Hex(Bytes(file.begin(), file.begin() + long(head.size()))), Hex(head));

  // What follows is the class diagram's own part of its record, nothing else.
  Archive record(&doc);
  // The kind and the top-level flag belong to the project's stream, so the diagram's own record
  // starts with the bytes in base. Cutting base.size() bytes off it leaves what must follow head
  // in the file.
  doc.GetDiagrams()[0]->Serialize(record);
  ASSERT_GE(record.GetBytes().size(), base.size());
  EXPECT_EQ(Hex(Bytes(file.begin() + long(head.size()), file.end())),
            Hex(Bytes(record.GetBytes().begin() + long(base.size()), record.GetBytes().end())));

  // Written, read and written again: identical.
  const std::string path = dir.File("Bank.txp");
  ASSERT_TRUE(doc.OnSaveDocument(path));
  EXPECT_EQ(ReadBytes(path), file);
  CDocProject again;
  ASSERT_TRUE(again.OnOpenDocument(path));
  EXPECT_EQ(again.GetTitle(), "Bank.txp");
  EXPECT_FALSE(again.IsModified());
  EXPECT_EQ(Hex(Store(again)), Hex(file));
  EXPECT_TRUE(messages.asked.empty());
}

TEST_F(DocProjectFile, LoadKeepsFileOrderAndParentsFromTheTopLevelFlags) {
  CDocProject doc;
  auto* g = static_cast<CDiagramClasses*>(doc.CreateDiagram(1, "Allgemein", kDiagramClasses, nullptr));
  auto* k = static_cast<CDiagramClasses*>(doc.CreateDiagram(1, "Konten", kDiagramClasses, nullptr));
  // Children are created in a different order from the one expected after loading: "K-Kind 2"
  // comes before "K-Kind 1" here, and both come after "G-Kind" although their parent was created
  // before it.
  ASSERT_TRUE(doc.CreateDiagram(1, "G-Kind", kDiagramClasses, g));
  ASSERT_TRUE(doc.CreateDiagram(1, "K-Kind 2", kDiagramClasses, k));
  ASSERT_TRUE(doc.CreateDiagram(1, "K-Kind 1", kDiagramClasses, k));
  ASSERT_TRUE(doc.CreateDiagram(0, "Entwurf", kDiagramClasses, nullptr));
  doc.SetAuthors("Eva, Jo");
  const std::string path = dir.File("p.txp");
  ASSERT_TRUE(doc.OnSaveDocument(path));

  FakeWindows windows;
  CDocProject loaded(&windows);
  ASSERT_TRUE(loaded.OnOpenDocument(path));
  const auto& list = loaded.GetDiagrams();
  std::vector<std::string> names, parents;
  for (const CDiagramBase* d : list) {
    names.push_back(d->GetName());
    // The dash stands for a top-level diagram and keeps both lists the same length, so names and
    // parents can be compared position by position. A diagram flagged as a child belongs to the
    // last top-level one before it in the file.
    parents.push_back(d->GetParent() ? d->GetParent()->GetName() : "-");
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Allgemein", "G-Kind", "Konten", "K-Kind 1", "K-Kind 2", "Entwurf"}));
  EXPECT_EQ(parents, (std::vector<std::string>{"-", "Allgemein", "-", "Konten", "Konten", "-"}));
  EXPECT_EQ(loaded.GetAuthors(), "Eva, Jo");
  // "Entwurf" is the one diagram created with 0 as its first argument, so the lookup has a single
  // right answer.
  EXPECT_EQ(loaded.FindGeneralClassDiagram(0), loaded.FindDiagramByName("Entwurf"));
  EXPECT_GE(windows.rebuilds, 1);
  EXPECT_EQ(windows.caption, "Kavor - p.txp");
  EXPECT_EQ(loaded.GetSerializingDiagram(), nullptr);
}

TEST_F(DocProjectFile, OlderFileWithoutVersionKeysLoadsAndSavesInTheCurrentLayout) {
  // Build the older layout from a current file whose texts are known: drop
  // the keys and the version texts (project and diagram).
  CDocProject doc;
  ASSERT_TRUE(doc.CreateDiagram(1, "Alt", kDiagramClasses, nullptr));
  doc.SetDescription("Altes Projekt");
  doc.SetAuthors("Fritz");
  // Two different values, neither of them the 5 a new diagram stores, so a reader that loses its
  // place after the missing version text would be noticed.
  doc.GetDiagrams()[0]->SetWidthInPages(7);
  doc.GetDiagrams()[0]->SetHeightInPages(3);
  const Bytes current = Store(doc);
  const std::size_t options = OptionsRecord().size();
  Bytes old(current.begin(), current.begin() + long(options));
  // Skips the version keys. From here pos walks through the current bytes while old receives just
  // the parts that the older layout also has.
  std::size_t pos = options + 35;
  const std::size_t description = 1 + 13;
  old.insert(old.end(), current.begin() + long(pos), current.begin() + long(pos + description));
  pos += description + 1;  // the empty version text
  // authors, count, kind, flag and the diagram record up to its version text
  const std::size_t upToVersion = (1 + 5) + 4 + 4 + 4 + 1 + (1 + 8) + (1 + 8) + 4 + 4 + (1 + 3) + 1;
  // The copied stretch is 6 + 12 + 1 + 18 + 8 + 4 + 1 = 50 bytes: authors, three numbers, an empty
  // text, two dates, two numbers, the name "Alt" and another empty text. Changing a text set above
  // changes this sum.
  old.insert(old.end(), current.begin() + long(pos), current.begin() + long(pos + upToVersion));
  pos += upToVersion + 1;  // the diagram's empty version text
  old.insert(old.end(), current.begin() + long(pos), current.end());
  // The difference is the 35 bytes of keys plus one length byte for each of the two empty version
  // texts.
  ASSERT_EQ(old.size(), current.size() - 37);
  const std::string path = dir.File("alt.txp");
  WriteBytes(path, old);

  CDocProject loaded;
  ASSERT_TRUE(loaded.OnOpenDocument(path)) << (messages.asked.empty() ? "" : messages.asked.back().text);
  EXPECT_EQ(loaded.GetDescription(), "Altes Projekt");
  EXPECT_EQ(loaded.GetVersion(), "");
  EXPECT_EQ(loaded.GetAuthors(), "Fritz");
  ASSERT_EQ(loaded.GetDiagrams().size(), 1u);
  const CDiagramBase* d = loaded.GetDiagrams()[0];
  EXPECT_EQ(d->GetName(), "Alt");
  EXPECT_EQ(d->GetVersion(), "");
  EXPECT_EQ(d->GetWidthInPages(), 7);
  EXPECT_EQ(d->GetHeightInPages(), 3);
  // Saved again, it is the current layout.
  EXPECT_EQ(Hex(Store(loaded)), Hex(current));
}

// ---- damaged and foreign files ----

class DocProjectDamaged : public DocProjectFile {
 protected:
  void SetUp() override {
    auto* g = static_cast<CDiagramClasses*>(source.CreateDiagram(1, "Allgemein", kDiagramClasses, nullptr));
    ASSERT_TRUE(source.CreateDiagram(1, "Kind", kDiagramClasses, g));
    ASSERT_TRUE(source.CreateDiagram(0, "Entwurf", kDiagramClasses, nullptr));
    // The six letters are counted in CountOffset; another description here needs another offset
    // there.
    source.SetDescription("Konten");
    good = Store(source);
    // The project that is open while the damaged files are tried.
    open.SetTitle("Offen.txp");
    ASSERT_TRUE(open.CreateDiagram(1, "Offen", kDiagramClasses, nullptr));
    openBytes = Store(open);
  }

  // Loads the bytes into a fresh document, as opening a project does.
  void ExpectRefused(const Bytes& bytes, const std::string& what) {
    const std::string path = dir.File("kaputt.txp");
    WriteBytes(path, bytes);
    // Cleared on every call so that the check for exactly one message covers this file alone.
    messages.asked.clear();
    auto fresh = std::make_unique<CDocProject>();
    EXPECT_FALSE(fresh->OnOpenDocument(path)) << what;
    // An ASSERT, because the next line reads the first message. It returns from this helper only,
    // so a caller that loops has to ask HasFatalFailure itself.
    ASSERT_EQ(messages.asked.size(), 1u) << what;
    EXPECT_EQ(messages.asked[0].text, "Unerwartetes Dateiformat.") << what;
    // A refused file must leave nothing half loaded, even if the damage comes after a valid
    // description or after complete diagrams.
    EXPECT_TRUE(fresh->GetDiagrams().empty()) << what;
    EXPECT_TRUE(fresh->GetDescription().empty()) << what;
    EXPECT_EQ(fresh->GetSerializingDiagram(), nullptr) << what;
  }

  Bytes Patched(std::size_t at, std::int32_t value) const {
    Bytes b = good;
    // Overwrites four bytes in the order Int writes them. The length stays the same, so a refusal
    // comes from the value and not from shifted data.
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t((std::uint32_t(value) >> (8 * i)) & 0xFF);
    return b;
  }

  // Before the diagram count come the options, the version keys, "Konten" with its length byte,
  // and one byte each for the empty version and authors. The count is followed by the first
  // diagram's kind and then its top-level flag.
  std::size_t CountOffset() const { return OptionsRecord().size() + 35 + (1 + 6) + 1 + 1; }

  CDocProject source;
  CDocProject open;
  Bytes good, openBytes;
};

TEST_F(DocProjectDamaged, TruncatedAtAnyOffset) {
  // Starts with the empty file and stops one byte short of the whole, so even a file lacking just
  // its last byte must be refused.
  for (std::size_t n = 0; n < good.size(); ++n) {
    ExpectRefused(Bytes(good.begin(), good.begin() + long(n)), "cut at " + std::to_string(n));
    // Ends the loop after the first fatal failure, which would otherwise be repeated for the
    // remaining offsets.
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(Store(open), openBytes);
  EXPECT_EQ(open.GetTitle(), "Offen.txp");
}

TEST_F(DocProjectDamaged, UnknownKindsImpossibleCountsAndOrphans) {
  const std::size_t count = CountOffset();
  const std::size_t kind = count + 4;
  ExpectRefused(Patched(kind, 9), "kind 9");
  ExpectRefused(Patched(kind, -1), "kind -1");
  ExpectRefused(Patched(kind, kDiagramSequence), "a class diagram's record read as a sequence diagram");
  ExpectRefused(Patched(count, 0x7FFFFFFF), "huge count");
  ExpectRefused(Patched(count, -3), "negative count");
  // The source holds three diagrams, so reading a fourth runs past the end of the data.
  ExpectRefused(Patched(count, 4), "one diagram more than the file holds");
  // Clears the first diagram's top-level flag, leaving a child with no earlier diagram that could
  // be its parent.
  ExpectRefused(Patched(kind + 4, 0), "a child before any top-level diagram");
  // A foreign file: not even the options record.
  ExpectRefused(Bytes{'P', 'K', 3, 4, 0, 0, 0, 0}, "zip");
  EXPECT_EQ(Store(open), openBytes);
}

TEST_F(DocProjectDamaged, MissingFileIsReportedWithItsName) {
  auto fresh = std::make_unique<CDocProject>();
  EXPECT_FALSE(fresh->OnOpenDocument(dir.File("fehlt.txp")));
  ASSERT_EQ(messages.asked.size(), 1u);
  // Searching backwards from position 0 can only match at the start, so this checks the beginning
  // of the message and leaves the rest open.
  EXPECT_EQ(messages.asked[0].text.rfind("fehlt.txp\nDiese Datei wurde nicht gefunden.", 0), 0u)
      << messages.asked[0].text;
}

// ---- failed saves ----

// Makes the next writes into `dir` fail: a folder without write permission,
// or, where permissions do not bind (the superuser), a file-size limit.
class SavesFail {
 public:
  explicit SavesFail(const std::string& dir) : m_dir(dir) {
    // Read and execute remain, so the folder can still be listed and its files opened while new
    // entries are refused.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::string probe = dir + "/probe";
    // Tries the permissions instead of asking for the user id. The temporary stream is closed at
    // the end of the condition, before the probe file is removed.
    if (std::ofstream(probe)) {
      std::filesystem::remove(probe);
      byPermissions = false;
      getrlimit(RLIMIT_FSIZE, &m_old);
      // Going over the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
      // lets the write fail with an error that the save code can report.
      m_handler = std::signal(SIGXFSZ, SIG_IGN);
      rlimit small = m_old;
      // Sixteen bytes is less than the version keys alone, so no project fits. Only the soft limit
      // is lowered; the hard one stays, which allows the old value to be restored.
      small.rlim_cur = 16;
      setrlimit(RLIMIT_FSIZE, &small);
    }
  }
  ~SavesFail() {
    if (!byPermissions) {
      // The limit applies to the whole process and must not outlast this object. It is lifted
      // while the signal is still ignored, and the old handler comes back afterwards.
      setrlimit(RLIMIT_FSIZE, &m_old);
      std::signal(SIGXFSZ, m_handler);
    }
    std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all);
  }
  bool byPermissions = true;

 private:
  std::string m_dir;
  // Filled only in the file-size branch, so the destructor looks at byPermissions before using it.
  rlimit m_old{};
  void (*m_handler)(int) = nullptr;
};

TEST_F(DocProjectFile, FailedSaveKeepsTheOldFileAndTheProject) {
  CDocProject doc;
  MakeBank(doc);
  const std::string path = dir.File("Bank.txp");
  ASSERT_TRUE(doc.OnSaveDocument(path));
  // DoFileSave takes no path, so the document has to know one beforehand.
  doc.SetPathName(path);
  const Bytes before = ReadBytes(path);
  // Makes the project differ from the file on disk; otherwise an unwanted overwrite would leave
  // the same bytes and go unnoticed.
  doc.SetDescription("Girokonten");
  ASSERT_TRUE(doc.IsModified());
  {
    // The inner scope ends the obstruction before the folder and the file are inspected below.
    SavesFail fail(dir.path);
    EXPECT_FALSE(doc.DoFileSave());
    ASSERT_EQ(messages.asked.size(), 1u);
    // The exact text is known only for a folder without write permission. Under the size limit the
    // write fails in another way, so any non-empty message will do.
    if (fail.byPermissions)
      EXPECT_EQ(messages.asked[0].text,
                "Bank.txp kann nicht geschrieben werden. Die Datei ist schreibgeschützt oder von einem anderen "
                "Programm geöffnet.");
    else
      EXPECT_FALSE(messages.asked[0].text.empty());
  }
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.GetPathName(), path);
  EXPECT_EQ(doc.GetDescription(), "Girokonten");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1) << "no temporary file left";
}

TEST_F(DocProjectFile, SavingThroughASymbolicLinkReplacesTheFileItPointsTo) {
  // The project lives in a folder of its own; the user opens it through a
  // link (relative, to an existing file) or saves to a link whose file is
  // not there yet.
  std::filesystem::create_directories(dir.File("ablage"));
  const std::string real = dir.File("ablage/Bank.txp");
  const std::string link = dir.File("Bank.txp");
  CDocProject doc;
  MakeBank(doc);
  ASSERT_TRUE(doc.OnSaveDocument(real));
  // An unusual mode, so that a replacement file created with default permissions would show in the
  // check below.
  std::filesystem::permissions(real, std::filesystem::perms(0640));
  // A relative target is resolved from the folder of the link, not from the working directory, and
  // the save has to resolve it the same way.
  std::filesystem::create_symlink("ablage/Bank.txp", link);

  CDocProject opened;
  ASSERT_TRUE(opened.OnOpenDocument(link));
  opened.SetDescription("Girokonten");
  ASSERT_TRUE(opened.DoFileSave());
  // Renaming a finished file onto the link's own path would replace the link and leave the real
  // file with its old content.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  CDocProject back;
  ASSERT_TRUE(back.OnOpenDocument(real));
  EXPECT_EQ(back.GetDescription(), "Girokonten");
  EXPECT_EQ(std::filesystem::status(real).permissions() & std::filesystem::perms::all, std::filesystem::perms(0640));

  const std::string later = dir.File("ablage/Spaeter.txp");
  const std::string dangling = dir.File("Spaeter.txp");
  std::filesystem::create_symlink(later, dangling);
  ASSERT_TRUE(opened.OnSaveDocument(dangling));
  EXPECT_TRUE(std::filesystem::is_symlink(dangling));
  // Both files were saved from the same unchanged document, so their bytes must agree.
  EXPECT_EQ(ReadBytes(later), ReadBytes(real));
  // Nothing but the two files and the two links.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("ablage")), {}), 2);
  // The three entries are the folder "ablage" and the two links; a leftover temporary file in
  // either place would raise one of the counts.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 3);
  EXPECT_TRUE(messages.asked.empty());
}

TEST_F(DocProjectFile, TextWithoutAWindows1252FormFailsTheSaveCleanly) {
  CDocProject doc;
  MakeBank(doc);
  const std::string path = dir.File("Bank.txp");
  ASSERT_TRUE(doc.OnSaveDocument(path));
  const Bytes before = ReadBytes(path);
  // The Greek letter has no code in Windows-1252, so the failure comes from converting the text
  // and not from the disk. The earlier file must survive that too.
  doc.SetAuthors("Ωmega");
  EXPECT_FALSE(doc.OnSaveDocument(path));
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Fehler beim Speichern des Dokuments."});
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_TRUE(doc.IsModified());
}

// ---- part models ----

TEST(DocProjectPartModel, DefaultFileNameIsTheTitleCutShort) {
  // The name ends at the first space, dot or other special character, not at the extension:
  // "Lager.alt.txp" gives "Lager", not "Lager.alt". A title without any of them is kept whole.
  const std::pair<const char*, const char*> cases[] = {
      {"Bank Projekt.txp", "Bank.txl"}, {"Lager.alt.txp", "Lager.txl"}, {"A#b.txp", "A.txl"},
      {"x%y", "x.txl"},                 {"a;b", "a.txl"},               {"Kunden", "Kunden.txl"},
  };
  CDocProject doc;
  for (const auto& [title, name] : cases) {
    doc.SetTitle(title);
    EXPECT_EQ(doc.DefaultPartModelName(), name) << title;
  }
}

class DocProjectPart : public DocProjectFile {
 protected:
  void SetUp() override {
    analysis = static_cast<CDiagramClasses*>(doc.CreateDiagram(1, "OOA", kDiagramClasses, nullptr));
    design = static_cast<CDiagramClasses*>(doc.CreateDiagram(0, "OOD", kDiagramClasses, nullptr));
    doc.SetTitle("Bank Projekt.txp");
    // Clears the flag after the setup, so that later checks of IsModified tell what the export or
    // import did.
    doc.SetModifiedFlag(false);
  }
  FakeWindows windows;
  ScriptedFileDialogs files;
  // Must be declared after windows: the document holds its address and is destroyed first, as
  // members go in reverse order.
  CDocProject doc{&windows};
  CDiagramClasses* analysis = nullptr;
  CDiagramClasses* design = nullptr;
};

TEST_F(DocProjectPart, ExportWritesTheMarkedClassesOfTheActiveClassDiagram) {
  auto* konto = new CClass;
  konto->SetName("Konto");
  konto->SetSelected(1);
  design->GetClasses().push_back(konto);
  auto* kunde = new CClass;
  kunde->SetName("Kunde");
  design->GetClasses().push_back(kunde);
  // The view shows the design diagram although an analysis diagram exists too, so the export has
  // to follow the active view.
  FakeView view(design);
  windows.views = {&view};
  windows.active = &view;
  const std::string path = dir.File("teil.txl");
  files.Answer(path);
  EXPECT_TRUE(doc.ExportPartModel());
  ASSERT_EQ(files.asked.size(), 1u);
  EXPECT_EQ(files.asked[0].kind, "save");
  EXPECT_EQ(files.asked[0].title, "Speichern unter");
  EXPECT_EQ(files.asked[0].filter, "TX Lib Datei (*.txl)|*.txl|Alle Dateien (*.*)|*.*||");
  EXPECT_EQ(files.asked[0].defaultExt, "txl");
  EXPECT_GE(view.commits, 1) << "views commit before a part model is written";
  // Keys, then a body with the marked class alone and no connections.
  Bytes expected = VersionKeys();
  Int(expected, 1);
  Archive record;
  // The expected class record comes from the class's own Serialize, so this test fixes what
  // surrounds the record (keys and the two counts) and not the layout of a class.
  konto->Serialize(record);
  Append(expected, record.GetBytes());
  Int(expected, 0);
  EXPECT_EQ(Hex(ReadBytes(path)), Hex(expected));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.GetSerializingDiagram(), nullptr);
}

TEST_F(DocProjectPart, ExportNeedsAnActiveClassDiagramViewAndAFileName) {
  EXPECT_FALSE(doc.ExportPartModel());
  KindDiagram sequence(kDiagramSequence);
  FakeView other(&sequence);
  windows.active = &other;
  EXPECT_FALSE(doc.ExportPartModel());
  // Without a suitable view the export must give up before the file dialog opens.
  EXPECT_TRUE(files.asked.empty());
  // A class diagram with no marked class: nothing to export, nothing asked.
  auto* konto = new CClass;
  konto->SetName("Konto");
  analysis->GetClasses().push_back(konto);
  FakeView view(analysis);
  windows.active = &view;
  EXPECT_FALSE(doc.ExportPartModel());
  EXPECT_TRUE(files.asked.empty());
  konto->SetSelected(1);
  // No value stands for a cancelled dialog: it was asked once, and no file may appear in the
  // folder.
  files.Answer(std::nullopt);
  EXPECT_FALSE(doc.ExportPartModel());
  EXPECT_EQ(files.asked.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path));
}

TEST_F(DocProjectPart, ImportRefusesForeignAndDamagedFilesAndMarksOnlyRealImports) {
  Bytes empty;
  Bytes wrongKey;
  Str(wrongKey, "KavorVersio");
  Int(wrongKey, 1);
  Bytes wrongRevisionKey;
  Str(wrongRevisionKey, "KavorVersion");
  Int(wrongRevisionKey, 1);
  // The data stops right after the key, with no number behind it. The expected message is still
  // the one for a wrong format, so the key must be judged before its number is read.
  Str(wrongRevisionKey, "Revision");
  Bytes headOnly = VersionKeys();
  Bytes nothingInside = VersionKeys();
  Int(nothingInside, 0);
  Int(nothingInside, 0);
  // Leaves 41 of 43 bytes: the class count is complete, but the connection count has two of its
  // four bytes.
  Bytes cut(nothingInside.begin(), nothingInside.end() - 2);
  struct Case {
    const char* what;
    const Bytes& bytes;
    // An empty text means that no message may appear, as with an empty file or a part model
    // without classes; the import still returns false.
    std::string message;
  };
  const Case cases[] = {
      {"empty file", empty, ""},
      {"wrong version key", wrongKey, "Falsches Dateiformat!"},
      {"wrong revision key", wrongRevisionKey, "Falsches Dateiformat!"},
      {"keys only", headOnly, "Es wurde versucht, über das Ende von teil.txl hinaus zu lesen."},
      {"cut body", cut, "Es wurde versucht, über das Ende von teil.txl hinaus zu lesen."},
      {"nothing inside", nothingInside, ""},
  };
  const std::string path = dir.File("teil.txl");
  for (const Case& c : cases) {
    WriteBytes(path, c.bytes);
    messages.asked.clear();
    files.Answer(path);
    EXPECT_FALSE(doc.ImportPartModel()) << c.what;
    // The whole list is compared, so a second message would fail as well as a wrong one.
    EXPECT_EQ(messages.Texts(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
        << c.what;
    EXPECT_FALSE(doc.IsModified()) << c.what;
    EXPECT_EQ(analysis->GetClassCount(), 0) << c.what;
    EXPECT_EQ(doc.GetSerializingDiagram(), nullptr) << c.what;
  }
  EXPECT_EQ(files.asked.back().kind, "open");
  EXPECT_EQ(files.asked.back().title, "Öffnen");
  EXPECT_EQ(files.asked.back().filter, "TX Lib Datei (*.txl)|*.txl|Alle Dateien (*.*)|*.*||");

  messages.asked.clear();
  files.Answer(dir.File("fehlt.txl"));
  EXPECT_FALSE(doc.ImportPartModel());
  ASSERT_EQ(messages.asked.size(), 1u);
  EXPECT_NE(messages.asked[0].text.find("Diese Datei wurde nicht gefunden."), std::string::npos);
  files.Answer(std::nullopt);
  EXPECT_FALSE(doc.ImportPartModel());
}

TEST_F(DocProjectPart, ImportAsksTheActiveViewForItsDiagram) {
  Bytes nothingInside = VersionKeys();
  Int(nothingInside, 0);
  Int(nothingInside, 0);
  const std::string path = dir.File("teil.txl");
  WriteBytes(path, nothingInside);
  KindDiagram sequence(kDiagramSequence);
  FakeView view(&sequence);
  // Marks the view as holding uncommitted edits, so the test can see them handed back even though
  // the import itself returns false.
  view.modified = true;
  windows.active = &view;
  // Feeds the bytes to LoadPartModel directly, so neither a file dialog nor opening a file plays a
  // part in the result.
  Archive ar(nothingInside, &doc);
  EXPECT_FALSE(doc.LoadPartModel(ar));
  EXPECT_EQ(view.commits, 1) << "an editing view hands its working copy back first";
  EXPECT_TRUE(messages.asked.empty());
}

}  // namespace
