/*
 * Holds an open project as one flat list of owned diagrams and moves it to and from files. A child
 * diagram stands directly behind its top-level class diagram, and both the file format and
 * deletion rely on that order. Saving first commits the views' working copies into the diagrams,
 * then serializes to memory, then writes the file, so an encoding failure leaves the file on disk
 * untouched. Opening replaces the contents and discards them again if the data is damaged. Part
 * models and the model compiler's input take the same route of commit, build in memory and atomic
 * write. Windows are reached through m_windows, which may be null.
 */
#include "workbench/DocProject.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <stdexcept>

#include "codegen/vxm/ModelCompiler.h"
#include "codegen/vxm/VxmWriter.h"
#include "dialogs/generators/GeneratedProjectInfoRequest.h"
#include "model/Class.h"
#include "model/Connection.h"
#include "model/DiagramClasses.h"
#include "model/DiagramFactory.h"
#include "model/DiagramState.h"
#include "views/ViewFactory.h"
#include "dialogs/SmallDialogRequests.h"
#include "model/DiagramKindNames.h"
#include "model/Strings.h"
#include "platform/core/Codec1252.h"
#include "platform/core/FileIo.h"
#include "platform/core/Profile.h"
#include "platform/core/TextWriter.h"
#include "platform/core/ToolRun.h"
#include "platform/core/Ui.h"
#include "platform/core/Commands.h"
#include "res/CommandTable.h"

namespace {

// String-table ids of the document's texts.
enum : int {
  kIdsProductName = 109,
  kIdsGeneralOOA = 32886,
  kIdsGeneralOOD = 32887,
  kIdsAskSaveProject = 32895,
  kIdsOpenTitle = 61440,
  kIdsSaveAsTitle = 61441,
  kIdsAllFilter = 61442,
  kIdpInvalidFilename = 61696,
  kIdpFailedToOpenDoc = 61697,
  kIdpFailedToSaveDoc = 61698,
  kIdpFailedInvalidFormat = 61728,
  kIdpFailedInvalidPath = 61729,
  kIdpFailedDiskFull = 61730,
  kIdpFailedAccessRead = 61731,
  kIdpFailedAccessWrite = 61732,
  kIdpFailedIoErrorRead = 61733,
  kIdpFailedIoErrorWrite = 61734,
  kIdpArchEndOfFile = 61828,
  kIdpArchBadIndex = 61830,
  kIdpArchBadClass = 61831,
  kIdpArchBadSchema = 61832,
  kIdpArchGeneric = 61833,
};

// The two keys are stored in project and part-model files. With a different text, existing project
// files would be read as ones from before the version keys, and part models would be refused.
const char kVersionKey[] = "KavorVersion";
const char kRevisionKey[] = "KavorRevision";
const char kViews[] = "Views";
const char kProjectFilter[] = "Dateityp Object (*.txp)|*.txp|";
const char kDeleteQuestion[] = "Soll das Diagramm wirklich gelöscht werden?";
const char kWrongFormat[] = "Falsches Dateiformat!";
const char kInternalFailure[] = "Interner Anwendungsfehler.";

// Used where the "Views" section has no entry. Each 16-bit half of a colour falls back separately.
constexpr COLORREF kDefaultColors[4] = {RGB(210, 210, 255), RGB(210, 210, 255), RGB(240, 255, 220),
                                        RGB(150, 150, 150)};

// A text that is already registered wins over the built-in one; an empty text counts as absent.
void RegisterIfAbsent(int id, const char* text) {
  if (LoadString(id).empty()) RegisterString(id, text);
}

// "/a/b/Bank.txp" gives "Bank.txp"; a path without a slash is returned whole, and one ending in a
// slash gives an empty title.
std::string FileTitleOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file title without its directory is the argument that replaces %1 in the message.
std::string Text(int id, const std::string& path) { return FormatMessage(LoadString(id), FileTitleOf(path)); }

// The standard message for a file that could not be read or written; the
// error text is the system's description of the errno.
int FileErrorMessageId(const std::string& error, bool saving, int fallback) {
  // The errno itself is not passed on, so it is recognised by comparing texts. This works as long
  // as the error text comes unchanged from strerror under the same locale.
  auto is = [&](int err) { return error == std::strerror(err); };
  if (is(ENOENT) || is(ENOTDIR) || is(ENAMETOOLONG)) return kIdpFailedInvalidPath;
  // The same errno leads to different texts by direction: EACCES gives the write message when
  // saving and the read message when opening.
  if (is(EACCES) || is(EPERM) || is(EROFS) || is(ETXTBSY)) return saving ? kIdpFailedAccessWrite : kIdpFailedAccessRead;
  if (is(ENOSPC) || is(EDQUOT)) return kIdpFailedDiskFull;
  if (is(EIO) || is(EISDIR)) return saving ? kIdpFailedIoErrorWrite : kIdpFailedIoErrorRead;
  // Reached for an errno not listed above and for a text that strerror did not produce.
  return fallback;
}

void ReportFileError(const std::string& path, const std::string& error, bool saving, int fallback) {
  ShowMessage(Text(FileErrorMessageId(error, saving, fallback), path), MsgButtons::Ok, MsgIcon::Exclamation);
}

// A damaged project file is "Unerwartetes Dateiformat."; other archive
// failures (a text that Windows-1252 cannot hold) take the default.
void ReportProjectArchiveError(const std::string& path, const ArchiveException& e, bool saving) {
  const bool format = e.GetCause() != ArchiveException::Cause::Unencodable;
  // Damaged data while opening gives the format message. Any failure while saving gives the save
  // message, and an Unencodable cause while opening gives the open message.
  const int id = format && !saving ? kIdpFailedInvalidFormat : saving ? kIdpFailedToSaveDoc : kIdpFailedToOpenDoc;
  ShowMessage(Text(id, path), MsgButtons::Ok, MsgIcon::Exclamation);
}

// The archive's own message, as a command handler reports it.
void ReportArchiveError(const std::string& path, const ArchiveException& e) {
  // The generic text stands for a cause that the switch does not list.
  int id = kIdpArchGeneric;
  switch (e.GetCause()) {
    case ArchiveException::Cause::EndOfFile: id = kIdpArchEndOfFile; break;
    case ArchiveException::Cause::BadFormat: id = kIdpArchBadIndex; break;
    case ArchiveException::Cause::BadClass: id = kIdpArchBadClass; break;
    case ArchiveException::Cause::BadSchema: id = kIdpArchBadSchema; break;
    case ArchiveException::Cause::Unencodable: id = kIdpArchGeneric; break;
  }
  ShowMessage(Text(id, path), MsgButtons::Ok, MsgIcon::Exclamation);
}

// Text that Windows-1252 cannot hold is returned as its UTF-8 bytes, so a comparison still has
// something to work on.
std::string Bytes1252(const std::string& utf8) {
  auto b = Utf8ToCp1252(utf8);
  return b ? *b : utf8;
}

}  // namespace

// While the document stores or reads its file, the general class diagrams
// are known instead of searched: storing finds them once, reading takes each
// as it arrives.
class CDocProject::GeneralDiagramsKnown {
 public:
  // The flag is set last: once it is true, FindGeneralClassDiagram answers from m_general and
  // would return the empty slots instead of searching. Slot 0 is the design model, slot 1 the
  // analysis model.
  GeneralDiagramsKnown(CDocProject& doc, bool storing) : m_doc(doc) {
    doc.m_general[0] = storing ? doc.FindGeneralClassDiagram(0) : nullptr;
    doc.m_general[1] = storing ? doc.FindGeneralClassDiagram(1) : nullptr;
    doc.m_generalKnown = true;
  }
  // Runs on an exception too, so no lookup after a failed load can return a diagram that is about
  // to be deleted.
  ~GeneralDiagramsKnown() {
    m_doc.m_generalKnown = false;
    m_doc.m_general[0] = m_doc.m_general[1] = nullptr;
  }
  GeneralDiagramsKnown(const GeneralDiagramsKnown&) = delete;
  GeneralDiagramsKnown& operator=(const GeneralDiagramsKnown&) = delete;

 private:
  CDocProject& m_doc;
};

namespace {

// Resets a pointer when the scope ends, also by an exception.
class SerializingScope {
 public:
  // The end of the scope sets the slot to null and does not restore an earlier value, so two
  // scopes on the same slot must not be nested.
  SerializingScope(CDiagramBase*& slot, CDiagramBase* value) : m_slot(slot) { m_slot = value; }
  ~SerializingScope() { m_slot = nullptr; }
  SerializingScope(const SerializingScope&) = delete;
  SerializingScope& operator=(const SerializingScope&) = delete;

 private:
  CDiagramBase*& m_slot;
};

}  // namespace

// Each document's constructor calls this, but the texts are registered once per process. Call it
// before any LoadString of these ids.
void RegisterProjectStrings() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterIfAbsent(kIdsProductName, "Kavor");
    RegisterIfAbsent(kIdsGeneralOOA, "Allgemeines OOA Klassendiagramm");
    RegisterIfAbsent(kIdsGeneralOOD, "Allgemeines OOD Klassendiagramm");
    RegisterIfAbsent(kIdsAskSaveProject, "Änderungen in Projekt %1 speichern?");
    RegisterIfAbsent(kIdsOpenTitle, "Öffnen");
    RegisterIfAbsent(kIdsSaveAsTitle, "Speichern unter");
    RegisterIfAbsent(kIdsAllFilter, "Alle Dateien (*.*)");
    RegisterIfAbsent(kIdpInvalidFilename, "Ungültiger Dateiname.");
    RegisterIfAbsent(kIdpFailedToOpenDoc, "Fehler beim Öffnen des Dokuments.");
    RegisterIfAbsent(kIdpFailedToSaveDoc, "Fehler beim Speichern des Dokuments.");
    RegisterIfAbsent(kIdpFailedInvalidFormat, "Unerwartetes Dateiformat.");
    RegisterIfAbsent(kIdpFailedInvalidPath,
                     "%1\nDiese Datei wurde nicht gefunden.\n"
                     "Überprüfen Sie, ob der Pfad und der Dateiname richtig angegeben sind.");
    RegisterIfAbsent(kIdpFailedDiskFull, "Das Ziellaufwerk ist voll.");
    RegisterIfAbsent(kIdpFailedAccessRead,
                     "%1 kann nicht gelesen werden. Die Datei ist von einem anderen Programm geöffnet.");
    RegisterIfAbsent(kIdpFailedAccessWrite,
                     "%1 kann nicht geschrieben werden. Die Datei ist schreibgeschützt oder von einem anderen "
                     "Programm geöffnet.");
    RegisterIfAbsent(kIdpFailedIoErrorRead, "Beim Lesen von %1 ist ein unerwarteter Fehler aufgetreten.");
    RegisterIfAbsent(kIdpFailedIoErrorWrite, "Beim Schreiben von %1 ist ein unerwarteter Fehler aufgetreten.");
    RegisterIfAbsent(kIdpArchEndOfFile, "Es wurde versucht, über das Ende von %1 hinaus zu lesen.");
    RegisterIfAbsent(kIdpArchBadIndex, "%1 hat ein ungültiges Format.");
    RegisterIfAbsent(kIdpArchBadClass, "%1 enthält ein unerwartetes Objekt.");
    RegisterIfAbsent(kIdpArchBadSchema, "%1 enthält ein falsches Schema.");
    RegisterIfAbsent(kIdpArchGeneric, "Beim Zugriff auf %1 ist ein unbekannter Fehler aufgetreten.");
  });
}

// Orders names by their Windows-1252 bytes, not by the rules of a language: "Zug" comes before
// "Ärger" because 0x5A is less than 0xC4. Upper case sorts before lower case for the same reason.
// The result is reduced to -1, 0 or 1.
int CompareDiagramNames(const std::string& a, const std::string& b) {
  const int c = Bytes1252(a).compare(Bytes1252(b));
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------

CDocProject::CDocProject(CProjectWindows* windows) : m_windows(windows) {
  RegisterProjectStrings();
  Profile& profile = AppProfile();
  char key[32];
  for (int i = 0; i < 4; ++i) {
    std::snprintf(key, sizeof key, "Color3D%dHi", i);
    // A colour is kept as two profile numbers, its upper and lower 16 bits: 0x00FFD2D2 is stored
    // as Hi 0x00FF and Lo 0xD2D2. WriteViewSettings splits it the same way, so both places must
    // change together.
    const int hi = profile.GetInt(kViews, key, int(kDefaultColors[i] >> 16));
    std::snprintf(key, sizeof key, "Color3D%dLo", i);
    const int lo = profile.GetInt(kViews, key, int(kDefaultColors[i] & 0xFFFF));
    // The mask keeps a negative or oversized Lo entry from spilling into the upper half.
    m_colors[i] = (COLORREF(hi) << 16) | (COLORREF(lo) & 0xFFFF);
    m_pens[i] = LogPen{penstyle::Solid, {1, 0}, m_colors[i]};
    m_brushes[i] = LogBrush{brushstyle::Solid, m_colors[i], 0};
  }
  m_doBackBuffering = profile.GetInt(kViews, "DoBackBuffering", 1);
  m_do3DShow = profile.GetInt(kViews, "Do3DShow", 1);
}

// The "Views" section follows every change, not only the closing project:
// a project that is opened loads into a new document while the old one is
// still open, and must find the old one's settings.
void CDocProject::WriteViewSettings() const {
  Profile& profile = AppProfile();
  char key[32];
  for (int i = 0; i < 4; ++i) {
    std::snprintf(key, sizeof key, "Color3D%dHi", i);
    profile.WriteInt(kViews, key, int(m_colors[i] >> 16));
    std::snprintf(key, sizeof key, "Color3D%dLo", i);
    profile.WriteInt(kViews, key, int(m_colors[i] & 0xFFFF));
  }
  profile.WriteInt(kViews, "DoBackBuffering", m_doBackBuffering);
  profile.WriteInt(kViews, "Do3DShow", m_do3DShow);
}

// The document is still the current project while its diagrams are deleted. Afterwards the current
// project is cleared only if it is this one, so a newer document that has already taken over stays
// current.
CDocProject::~CDocProject() {
  WriteViewSettings();
  for (CDiagramBase* d : m_diagrams) delete d;
  m_diagrams.clear();
  if (GetCurrentProject() == this) SetCurrentProject(nullptr);
}

// ---- diagram list ----------------------------------------------------------

CDiagramBase* CDocProject::CreateDiagram(int analysis, const std::string& name, int kind, CDiagramClasses* parent) {
  // Null means that nothing was created and the list is unchanged: unknown kind, no view for it, a
  // cancelled class choice or a refused insertion. The unique_ptr deletes the half-built diagram
  // on each of these paths.
  if (kind < kDiagramClasses || kind > kDiagramState) return nullptr;
  // A kind is created only once it can be shown; until then its diagrams
  // come only from project files.
  if (!HasViewForKind(kind)) return nullptr;
  std::unique_ptr<CDiagramBase> diagram = CreateDiagramOfKind(kind);
  if (!diagram) return nullptr;
  diagram->SetAuthors(m_authors);
  if (diagram->IsClassDiagram()) diagram->SetVersion(m_version);
  // A state diagram below a class diagram shows the behaviour of one of its
  // classes.
  if (auto* state = dynamic_cast<CDiagramState*>(diagram.get()); state && parent) {
    // Asked before the diagram enters the list, so cancelling leaves neither an entry nor a
    // modified project.
    ChooseClassRequest choose(parent);
    if (RunModalDialog(choose) != kIdOk) return nullptr;
    state->SetOwnerClassName(choose.className);
    state->SetDescription("Verwendete Klasse: " + choose.className);
  }
  const LocalTime now = Now();
  char date[48];
  std::snprintf(date, sizeof date, "%u.%u.%u", unsigned(now.day), unsigned(now.month), unsigned(now.year));
  diagram->SetCreated(date);
  diagram->SetLastChange(date);
  // Parent, name, model and general flag must all be set before InsertDiagram, which derives the
  // position from them.
  diagram->SetParent(parent);
  diagram->SetName(name);
  diagram->SetAnalysis(analysis ? kModelAnalysis : kModelDesign);
  // The first class diagram of a model becomes its general one. The search runs before the
  // insertion, so the new diagram cannot find itself.
  diagram->SetGeneral(diagram->IsClassDiagram() && !FindGeneralClassDiagram(diagram->IsAnalysis()) ? 1 : 0);
  if (!InsertDiagram(diagram.get())) return nullptr;
  // From here on the list owns the diagram. The window is opened after the insertion, so the view
  // finds a diagram that already belongs to the project.
  CDiagramBase* d = diagram.release();
  SetModifiedFlag();
  OpenDiagramView(d);
  if (m_windows) m_windows->AddDiagramToWorkspace(*d);
  return d;
}

// Takes ownership only when it returns true; after false the caller still has to delete the
// diagram. Null and a diagram already in the list are refused. It does not set the modified flag,
// which is left to the caller.
bool CDocProject::InsertDiagram(CDiagramBase* diagram) {
  if (!diagram || std::find(m_diagrams.begin(), m_diagrams.end(), diagram) != m_diagrams.end()) return false;
  const int kind = diagram->GetKind();
  const std::string& name = diagram->GetName();
  if (CDiagramClasses* parent = diagram->GetParent()) {
    auto it = std::find(m_diagrams.begin(), m_diagrams.end(), static_cast<CDiagramBase*>(parent));
    // Children stand only below a top-level diagram, so that the file can
    // give each child the nearest top-level entry before it as its parent.
    if (it == m_diagrams.end() || parent->GetParent()) return false;
    // Siblings are sorted by kind, then by name. With children "A" and "C" of one kind, a new "B"
    // passes "A" and stops at "C". The next top-level entry ends the search, so the child stays in
    // its parent's block.
    for (++it; it != m_diagrams.end(); ++it) {
      const CDiagramBase* e = *it;
      if (!e->GetParent() || e->GetKind() > kind ||
          (e->GetKind() == kind && CompareDiagramNames(e->GetName(), name) > 0))
        break;
    }
    m_diagrams.insert(it, diagram);
    return true;
  }
  const bool analysis = diagram->IsAnalysis() != 0;
  const bool general = diagram->IsGeneral() != 0;
  auto it = m_diagrams.begin();
  for (; it != m_diagrams.end(); ++it) {
    const CDiagramBase* e = *it;
    // Children are skipped, so a new top-level diagram lands before another top-level entry or at
    // the end and does not split a parent from its children.
    if (e->GetParent()) continue;
    const bool sameModel = (e->IsAnalysis() != 0) == analysis;
    // The resulting order is analysis before design, and within a model the general diagram first,
    // then by kind, then by name. A new analysis diagram stops at the first design entry at the
    // latest. A general entry of the same kind is passed whatever its name, so it keeps its place
    // in front.
    if ((!e->IsAnalysis() && analysis) || (sameModel && general) || (sameModel && e->GetKind() > kind) ||
        (sameModel && e->GetKind() == kind && !e->IsGeneral() && CompareDiagramNames(e->GetName(), name) > 0))
      break;
  }
  m_diagrams.insert(it, diagram);
  return true;
}

// Gives up the entry without deleting the diagram; the caller then owns it.
bool CDocProject::RemoveFromList(CDiagramBase* diagram) {
  auto it = std::find(m_diagrams.begin(), m_diagrams.end(), diagram);
  if (it == m_diagrams.end()) return false;
  m_diagrams.erase(it);
  return true;
}

// Returns false, with nothing changed, for a diagram that is not in the list or when the user
// declines. After true the pointer is no longer valid.
bool CDocProject::DeleteDiagram(CDiagramBase* diagram, bool ask) {
  auto it = std::find(m_diagrams.begin(), m_diagrams.end(), diagram);
  if (it == m_diagrams.end()) return false;
  if (ask && ShowMessage(kDeleteQuestion, MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes) return false;
  // The children of a top-level class diagram follow it up to the next
  // top-level entry; they go with it.
  std::vector<CDiagramBase*> doomed{diagram};
  if (diagram->IsClassDiagram() && !diagram->GetParent()) {
    // In a list of C1, a, b, C2, where a and b are children, deleting C1 collects C1, a and b and
    // stops at C2. They are gathered first because erasing entries invalidates the iterators.
    for (auto next = it + 1; next != m_diagrams.end() && (*next)->GetParent(); ++next) doomed.push_back(*next);
  }
  // Keeps m_serializing from pointing at a deleted diagram.
  if (m_serializing && std::find(doomed.begin(), doomed.end(), m_serializing) != doomed.end())
    m_serializing = nullptr;
  for (CDiagramBase* d : doomed) {
    // The window is found by the diagram's name and shows the diagram, so it is closed while the
    // diagram still exists. The entry leaves the list before the delete, so the list holds no
    // dangling pointer in between.
    CloseDiagramFrame(d);
    RemoveFromList(d);
    delete d;
  }
  SetModifiedFlag();
  UpdateWorkspace();
  return true;
}

// An existing window is brought to the front instead of opening a second one. It is looked up by
// diagram name, so two diagrams with the same name would share a window.
bool CDocProject::OpenDiagramView(CDiagramBase* diagram) {
  if (!diagram || !m_windows) return false;
  if (m_windows->ActivateDiagramWindow(diagram->GetName())) return true;
  return m_windows->OpenDiagramWindow(*diagram);
}

void CDocProject::CloseDiagramFrame(CDiagramBase* diagram) {
  if (diagram && m_windows) m_windows->CloseDiagramWindow(diagram->GetName());
}

// Refuses an empty name and one held by another diagram; the diagram's own present name is
// accepted.
bool CDocProject::RenameDiagram(CDiagramBase* diagram, const std::string& name) {
  if (!diagram || name.empty()) return false;
  const CDiagramBase* holder = FindDiagramByName(name);
  if (holder && holder != diagram) return false;
  // A copy, because the window is still known under the old name after SetName has replaced it.
  const std::string old = diagram->GetName();
  diagram->SetName(name);
  if (m_windows) m_windows->RetitleDiagramWindow(old, name);
  SetModifiedFlag();
  UpdateWorkspace();
  return true;
}

// The first class diagram of a model gets the fixed name of the general one. Otherwise the lowest
// free number is taken: with "Nr.1" and "Nr.3" in use the result ends in "Nr.2". The name is not
// reserved, so it is free only until the next diagram is added or renamed.
std::string CDocProject::MakeDiagramName(int kind, int analysis) const {
  if (kind == kDiagramClasses && !FindGeneralClassDiagram(analysis))
    return LoadString(analysis ? kIdsGeneralOOA : kIdsGeneralOOD);
  const std::string stem = GetDiagramKindName(kind, 0) + " Nr.";
  for (int n = 1;; ++n) {
    std::string candidate = stem + std::to_string(n);
    if (!FindDiagramByName(candidate)) return candidate;
  }
}

CDiagramBase* CDocProject::FindDiagramByName(const std::string& name) const {
  for (CDiagramBase* d : m_diagrams)
    if (d->GetName() == name) return d;
  return nullptr;
}

// Any non-zero argument means the analysis model. Returns null when the model has no general class
// diagram.
CDiagramClasses* CDocProject::FindGeneralClassDiagram(int analysis) const {
  // While the file is stored or read, every class record asks: the answer
  // is kept then instead of being searched for each.
  if (m_generalKnown) return m_general[analysis ? 1 : 0];
  const int model = analysis ? kModelAnalysis : kModelDesign;
  for (CDiagramBase* d : m_diagrams)
    if (d->IsGeneral() == 1 && d->IsAnalysis() == model && d->IsClassDiagram()) return static_cast<CDiagramClasses*>(d);
  return nullptr;
}

CDiagramClasses* CDocProject::CreateGeneralClassDiagram(int analysis) {
  if (CDiagramClasses* existing = FindGeneralClassDiagram(analysis)) return existing;
  // CreateDiagram marks the result as general by itself, because the search above has just found
  // none for this model. Null is returned when the creation fails.
  CDiagramBase* created = CreateDiagram(analysis, MakeDiagramName(kDiagramClasses, analysis), kDiagramClasses, nullptr);
  return created && created->IsClassDiagram() ? static_cast<CDiagramClasses*>(created) : nullptr;
}

void CDocProject::UpdateWorkspace() {
  if (m_windows) m_windows->RebuildWorkspace();
}

// ---- strings, options, colours ----------------------------------------------

void CDocProject::SetStringField(std::string& field, const std::string& value) {
  // Writing the same value again does not mark the project as modified, so a dialog can hand back
  // every field unchanged.
  if (field == value) return;
  field = value;
  SetModifiedFlag();
}

void CDocProject::SetDescription(const std::string& v) { SetStringField(m_description, v); }
void CDocProject::SetVersion(const std::string& v) { SetStringField(m_version, v); }
void CDocProject::SetAuthors(const std::string& v) { SetStringField(m_authors, v); }

void CDocProject::SetOptions(const COptions& options) {
  // Equal options leave the project unmodified; OnSettings redraws the views in either case.
  if (m_options == options) return;
  m_options.CopyFrom(options);
  SetModifiedFlag();
}

void CDocProject::OnSettings() {
  OptionsSheetRequest request(this);
  if (RunModalDialog(request) != kIdOk) return;
  SetOptions(request.options);
  UpdateAllViews();
}

// An index outside 0 to 3 gives 0 here, null from the pen and brush getters, and is ignored by
// Set3DColor.
COLORREF CDocProject::Get3DColor(int index) const { return index >= 0 && index < 4 ? m_colors[index] : 0; }

void CDocProject::Set3DColor(int index, COLORREF color) {
  if (index < 0 || index >= 4) return;
  if (m_colors[index] != color) SetModifiedFlag();
  m_colors[index] = color;
  // Pen and brush carry their own copy of the colour and must be rebuilt with it, or drawing would
  // go on with the old one.
  m_pens[index] = LogPen{penstyle::Solid, {1, 0}, color};
  m_brushes[index] = LogBrush{brushstyle::Solid, color, 0};
  WriteViewSettings();
}

// The pointer leads into the document's own array: it is valid as long as the document and shows a
// later Set3DColor.
const LogPen* CDocProject::Get3DPen(int index) const { return index >= 0 && index < 4 ? &m_pens[index] : nullptr; }

const LogBrush* CDocProject::Get3DBrush(int index) const {
  return index >= 0 && index < 4 ? &m_brushes[index] : nullptr;
}

// ---- document ----------------------------------------------------------------

void CDocProject::SetTitle(const std::string& title) {
  m_title = title;
  if (m_windows)
    m_windows->SetMainCaption(title.empty() ? LoadString(kIdsProductName) : LoadString(kIdsProductName) + " - " + title);
  UpdateWorkspace();
}

// The title follows from the path: "/a/b/Bank.txp" gives the title "Bank.txp". The caption and the
// workspace are refreshed through SetTitle.
void CDocProject::SetPathName(const std::string& path) {
  m_path = path;
  SetTitle(FileTitleOf(path));
}

void CDocProject::UpdateAllViews() {
  if (m_windows) m_windows->UpdateAllViews();
}

// Removes the diagrams but leaves path, title, options and the description fields as they are;
// OnOpenDocument resets the latter two itself when a load fails.
void CDocProject::DeleteContents() {
  if (m_windows) m_windows->SetMainCaption(LoadString(kIdsProductName));
  m_serializing = nullptr;
  // Taken out as a whole, then deleted from the first on.
  std::vector<CDiagramBase*> doomed;
  // While the diagrams are being deleted the member list is already empty, so a lookup made
  // meanwhile cannot return one of them.
  doomed.swap(m_diagrams);
  for (CDiagramBase* d : doomed) delete d;
}

std::vector<CProjectView*> CDocProject::Views() const {
  return m_windows ? m_windows->GetDiagramViews() : std::vector<CProjectView*>{};
}

// Views edit working copies, so whatever reads the diagrams for a file has to call this first or
// it would miss pending edits.
void CDocProject::CommitAllViews() {
  for (CProjectView* v : Views()) v->CommitDiagram();
}

// ---- project file --------------------------------------------------------------

void CDocProject::Serialize(Archive& ar) {
  GeneralDiagramsKnown known(*this, ar.IsStoring());
  if (ar.IsStoring()) {
    m_options.Serialize(ar);
    ar.WriteString(kVersionKey);
    ar.WriteInt(kProgramVersion);
    ar.WriteString(kRevisionKey);
    ar.WriteInt(kProgramRevision);
    ar.WriteString(m_description);
    ar.WriteString(m_version);
    ar.WriteString(m_authors);
    ar.WriteInt(std::int32_t(m_diagrams.size()));
    for (CDiagramBase* d : m_diagrams) {
      ar.WriteInt(d->GetKind());
      // Only the flag is stored, not the parent. It can be rebuilt because InsertDiagram keeps
      // children directly behind their parent.
      ar.WriteInt(d->GetParent() ? 0 : 1);
      SerializingScope scope(m_serializing, d);
      d->Serialize(ar);
    }
    return;
  }

  m_options.Serialize(ar);
  // This string decides the format: it is either the version key or, in an older file, already the
  // description.
  std::string first = ar.ReadString();
  if (first != kVersionKey) {
    // Written before the version keys: no version text follows.
    ar.SetFileVersion(1, 0);
    m_description = first;
    m_version.clear();
  } else {
    const int version = ar.ReadInt();
    ar.ReadString();  // the revision key
    const int revision = ar.ReadInt();
    // Set before the diagram bodies are read, so that they are read under the version of their
    // file.
    ar.SetFileVersion(version, revision);
    m_description = ar.ReadString();
    m_version = ar.ReadString();
  }
  m_authors = ar.ReadString();
  const int count = ar.ReadCount(8);  // kind and top-level flag at least
  CDiagramBase* top = nullptr;
  for (int i = 0; i < count; ++i) {
    const int kind = ar.ReadInt();
    const int topLevel = ar.ReadInt();
    // Unlike CreateDiagram, this does not ask whether the kind has a view, so diagrams that cannot
    // be shown survive loading and saving.
    std::unique_ptr<CDiagramBase> diagram = CreateDiagramOfKind(kind);
    if (!diagram) Archive::Fail(ArchiveException::Cause::BadFormat, "unknown diagram kind");
    // With the flags 1, 0, 0, 1 the second and third diagrams become children of the first, and
    // the fourth starts a new block.
    if (topLevel != 1) {
      // A child belongs to the nearest top-level class diagram before it.
      auto* parent = top && top->IsClassDiagram() ? static_cast<CDiagramClasses*>(top) : nullptr;
      if (!parent) Archive::Fail(ArchiveException::Cause::BadFormat, "child diagram without a class diagram");
      diagram->SetParent(parent);
    }
    {
      // If the body throws, the unique_ptr deletes this diagram; those read before it are already
      // in the list and are removed by the caller.
      SerializingScope scope(m_serializing, diagram.get());
      diagram->Serialize(ar);
    }
    // The pointer stays valid after the release below, because the list then owns the diagram.
    if (topLevel == 1) top = diagram.get();
    // The first general class diagram of each model is the one records find.
    if (diagram->IsClassDiagram() && diagram->IsGeneral() == 1)
      for (int analysis : {0, 1})
        if (!m_general[analysis] && diagram->IsAnalysis() == (analysis ? kModelAnalysis : kModelDesign))
          m_general[analysis] = static_cast<CDiagramClasses*>(diagram.get());
    m_diagrams.push_back(diagram.release());
  }
  UpdateWorkspace();
  m_serializing = nullptr;
}

bool CDocProject::OnOpenDocument(const std::string& path) {
  std::string error;
  // The file is read before the old contents are deleted, so an unreadable path leaves the open
  // project as it was.
  auto bytes = ReadWholeFile(path, &error);
  if (!bytes) {
    ReportFileError(path, error, false, kIdpFailedToOpenDoc);
    return false;
  }
  DeleteContents();
  // A failed load leaves an empty project with default options, not the part that was read before
  // the error.
  auto discard = [this] {
    DeleteContents();
    m_options.SetDefaults();
    m_description.clear();
    m_version.clear();
    m_authors.clear();
  };
  try {
    Archive ar(std::move(*bytes), this);
    Serialize(ar);
  } catch (const ArchiveException& e) {
    discard();
    ReportProjectArchiveError(path, e, false);
    return false;
  } catch (const std::bad_alloc&) {
    // A damaged length in the file can also show up as a failed allocation, which gets the general
    // message for opening.
    discard();
    ShowMessage(Text(kIdpFailedToOpenDoc, path), MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  } catch (const std::length_error&) {
    discard();
    ShowMessage(Text(kIdpFailedToOpenDoc, path), MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  SetPathName(path);
  // Comes last, so that the freshly loaded project counts as unmodified.
  SetModifiedFlag(false);
  return true;
}

// Works in memory only. An ArchiveException passes to the caller, before any file has been opened.
std::vector<std::uint8_t> CDocProject::StoreToBytes() {
  Archive ar(this);
  Serialize(ar);
  return ar.GetBytes();
}

// Does not take over the path, which DoSaveAs does after success. If storing or writing fails, the
// modified flag stays as it was, but the views' edits remain committed to the diagrams.
bool CDocProject::OnSaveDocument(const std::string& path) {
  CommitAllViews();
  std::vector<std::uint8_t> bytes;
  try {
    bytes = StoreToBytes();
  } catch (const ArchiveException& e) {
    ReportProjectArchiveError(path, e, true);
    return false;
  }
  std::string error;
  if (!WriteFileAtomically(path, bytes, &error)) {
    ReportFileError(path, error, true, kIdpFailedToSaveDoc);
    return false;
  }
  SetModifiedFlag(false);
  return true;
}

bool CDocProject::DoFileSave() {
  if (m_path.empty()) return DoSaveAs();
  return OnSaveDocument(m_path);
}

// The save command is tried first, and DoFileSave is called directly when it is not executed.
bool CDocProject::SaveProject() {
  if (!ExecuteCommand(cmd::kSave)) return DoFileSave();
  // A new project whose save dialog was cancelled still has no path here, because DoSaveAs sets it
  // only after a successful save.
  return !m_path.empty();
}

bool CDocProject::DoSaveAs() {
  std::string initial = m_path.empty() ? m_title : m_path;
  // The title "Bank" is proposed as "Bank.txp"; a file name that already contains a dot is left
  // alone.
  if (!initial.empty() && FileTitleOf(initial).find('.') == std::string::npos) initial += ".txp";
  const std::string filter = std::string(kProjectFilter) + LoadString(kIdsAllFilter) + "|*.*||";
  auto path = FileDialogs().GetSaveFileName(LoadString(kIdsSaveAsTitle), filter, "txp", initial);
  if (!path || path->empty()) return false;
  if (!OnSaveDocument(*path)) return false;
  // Set after the write, so a failed save keeps the old path and title.
  SetPathName(*path);
  return true;
}

// ---- commit protocol ---------------------------------------------------------------

bool CDocProject::SaveModified() {
  const auto views = Views();
  // Edits in a working copy that has not been committed are asked for separately, since the
  // document's own flag need not show them.
  const bool viewModified =
      std::any_of(views.begin(), views.end(), [](CProjectView* v) { return v->IsDiagramModified(); });
  if (!IsModified() && !viewModified) return true;
  const MsgAnswer answer =
      ShowMessage(FormatMessage(LoadString(kIdsAskSaveProject), m_title), MsgButtons::YesNoCancel, MsgIcon::Question);
  if (answer == MsgAnswer::Cancel) return false;
  if (answer != MsgAnswer::Yes) return true;  // the views' changes go with their windows
  CommitAllViews();
  return DoFileSave();
}

// A frame without a view can close at once; otherwise the view's commit question decides.
bool CDocProject::CanCloseFrame(CProjectView* activeView) {
  return activeView ? activeView->QueryCommitDiagram() : true;
}

// ---- part models ---------------------------------------------------------------------

std::string CDocProject::DefaultFileName(const char* extension) const {
  std::string name = m_title;
  // The title is cut at the first of these characters and then at the first dot: "Bank.txp" with
  // ".vxm" gives "Bank.vxm", "My Bank.txp" gives "My.vxm". An empty title leaves the bare
  // extension.
  name = name.substr(0, name.find_first_of(" #%;/\\"));
  name = name.substr(0, name.find('.'));
  return name + extension;
}

// The name passed in is the dialog's proposal and is replaced only when a file was chosen; on
// false it is unchanged.
bool CDocProject::PromptFileName(std::string& fileName, int titleId, bool open, bool vxm) const {
  const std::string filter = std::string(vxm ? "VXM Datei (*.vxm)|*.vxm|" : "TX Lib Datei (*.txl)|*.txl|") +
                             LoadString(kIdsAllFilter) + "|*.*||";
  const std::string ext = vxm ? "vxm" : "txl";
  const std::string title = LoadString(titleId);
  auto chosen = open ? FileDialogs().GetOpenFileName(title, filter, ext, fileName)
                     : FileDialogs().GetSaveFileName(title, filter, ext, fileName);
  if (!chosen || chosen->empty()) return false;
  fileName = *chosen;
  return true;
}

// False covers an unsuitable active view, an empty selection, a cancelled dialog and a failed
// write.
bool CDocProject::ExportPartModel() {
  // The diagram of the active class-diagram view: its selected classes are
  // the ones the user means (marks in other diagrams may be stale).
  CProjectView* active = m_windows ? m_windows->GetActiveDiagramView() : nullptr;
  CDiagramBase* shown = active ? active->GetDiagram() : nullptr;
  if (!shown || !shown->IsClassDiagram()) return false;
  // A part model without a class would carry nothing: none is written.
  if (static_cast<CDiagramClasses*>(shown)->CountSelectedClasses() == 0) return false;
  CommitAllViews();
  std::string path = DefaultPartModelName();
  if (!PromptFileName(path, kIdsSaveAsTitle, false, false)) return false;
  return WritePartModelFile(path, static_cast<CDiagramClasses*>(shown));
}

// The header has the same keys as a project file but no options in front of it, so the two kinds
// of file cannot be read as each other. Without a diagram only the header is written.
void CDocProject::WritePartModel(Archive& ar, CDiagramClasses* diagram) {
  ar.WriteString(kVersionKey);
  ar.WriteInt(kProgramVersion);
  ar.WriteString(kRevisionKey);
  ar.WriteInt(kProgramRevision);
  if (!diagram) return;
  SerializingScope scope(m_serializing, diagram);
  diagram->SerializePartModel(ar);
}

bool CDocProject::WritePartModelFile(const std::string& path, CDiagramClasses* diagram) {
  // The part model is built completely in memory first, so an archive error leaves an existing
  // file at this path untouched.
  Archive ar(this);
  try {
    WritePartModel(ar, diagram);
  } catch (const ArchiveException& e) {
    ReportArchiveError(path, e);
    return false;
  }
  std::string error;
  if (!WriteFileAtomically(path, ar.GetBytes(), &error)) {
    ReportFileError(path, error, true, kIdpInvalidFilename);
    return false;
  }
  return true;
}

bool CDocProject::ImportPartModel() {
  std::string path;
  if (!PromptFileName(path, kIdsOpenTitle, true, false)) return false;
  return ReadPartModelFile(path);
}

bool CDocProject::ReadPartModelFile(const std::string& path) {
  std::string error;
  auto bytes = ReadWholeFile(path, &error);
  if (!bytes) {
    ReportFileError(path, error, false, kIdpFailedToOpenDoc);
    return false;
  }
  // An empty file is turned down without a message.
  if (bytes->empty()) return false;
  try {
    Archive ar(std::move(*bytes), this);
    // LoadPartModel has already undone its additions when an exception arrives here; what remains
    // is to report it.
    return LoadPartModel(ar);
  } catch (const ArchiveException& e) {
    ReportArchiveError(path, e);
  } catch (const std::bad_alloc&) {
    ShowMessage(Text(kIdpFailedToOpenDoc, path), MsgButtons::Ok, MsgIcon::Exclamation);
  } catch (const std::length_error&) {
    ShowMessage(Text(kIdpFailedToOpenDoc, path), MsgButtons::Ok, MsgIcon::Exclamation);
  }
  return false;
}

// Returns true only when something was added. A wrong header is reported here, while damage in the
// body is passed on as an exception after the rollback.
bool CDocProject::LoadPartModel(Archive& ar) {
  if (ar.ReadString() != kVersionKey) {
    ShowMessage(kWrongFormat, MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  const int version = ar.ReadInt();
  if (ar.ReadString() != kRevisionKey) {
    ShowMessage(kWrongFormat, MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  ar.SetFileVersion(version, ar.ReadInt());

  // The general analysis diagram is the fallback; a class diagram in the active view takes
  // precedence.
  CDiagramClasses* target = FindGeneralClassDiagram(kModelAnalysis);
  if (CProjectView* active = m_windows ? m_windows->GetActiveDiagramView() : nullptr) {
    // Committing first puts the view's pending edits into the diagram, so the counts taken below
    // include them and a rollback does not remove them.
    CDiagramBase* shown = active->CommitDiagram();
    if (shown && shown->IsClassDiagram()) target = static_cast<CDiagramClasses*>(shown);
  }
  if (!target) return false;

  // Read into the target, but take back everything the read added when the
  // body turns out damaged.
  const std::size_t classes = target->GetClasses().size();
  const std::size_t connections = target->GetConnections().size();
  try {
    SerializingScope scope(m_serializing, target);
    target->SerializePartModel(ar);
  } catch (...) {
    auto& conns = target->GetConnections();
    // The read appends, so cutting back to the old size undoes it: with 5 classes before and 7 at
    // the error, the last 2 are deleted. Connections go first, while the classes read with them
    // still exist.
    while (conns.size() > connections) {
      delete conns.back();
      conns.pop_back();
    }
    auto& cls = target->GetClasses();
    while (cls.size() > classes) {
      delete cls.back();
      cls.pop_back();
    }
    throw;
  }
  // A valid part model that adds nothing does not mark the project as modified.
  const bool imported = target->GetClasses().size() != classes || target->GetConnections().size() != connections;
  if (imported) {
    SetModifiedFlag();
    UpdateAllViews();
  }
  return imported;
}

// ---- VXM file and model compiler ----------------------------------------------------

bool CDocProject::SaveVxm(const std::string& path) {
  std::string name = path;
  if (name.empty()) {
    name = DefaultFileName(".vxm");
    if (!PromptFileName(name, kIdsSaveAsTitle, false, true)) return false;
  }
  // The file is written whole or not at all, so a failed write leaves no
  // half-written file to remove.
  return WriteVxmFile(name);
}

bool CDocProject::WriteVxmFile(const std::string& path) {
  CommitAllViews();
  // Without encoded bytes nothing is written, and a file already at this path stays as it was.
  const auto bytes = EncodeTextFile(vxm::BuildVxm(m_diagrams));
  if (!bytes) {
    ShowMessage(Text(kIdpFailedToSaveDoc, path), MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  std::string error;
  if (!WriteFileAtomically(path, *bytes, &error)) {
    ReportFileError(path, error, true, kIdpFailedToSaveDoc);
    return false;
  }
  return true;
}

// An empty project gives an empty string. Otherwise the name depends on the list order, so a
// diagram inserted in front changes the file name that RunModelCompiler uses.
std::string CDocProject::GetFirstDiagramName() const {
  return m_diagrams.empty() ? std::string() : m_diagrams.front()->GetName();
}

// False means that no compiler was found or the model file could not be written. Once the compiler
// has been run the result is true, even when the log is missing or the dialog is cancelled.
bool CDocProject::RunModelCompiler(const std::string& directory) {
  const std::optional<std::string> compiler = vxm::FindModelCompiler();
  if (!compiler) return false;
  const std::string file = JoinPath(directory, vxm::ModelFileName(GetFirstDiagramName()));
  // Without its file the compiler would check an old one, or none.
  if (!SaveVxm(file)) return false;
  // The log is the one of this run only when the run wrote it.
  const std::string log = JoinPath(directory, vxm::kLogFileName);
  // The stamp must be taken before the run: afterwards it would describe the new log, and nothing
  // would count as written since.
  const vxm::FileStamp before = vxm::StampOf(log);
  RunToolAndWait(*compiler, vxm::CompileArguments(file), directory);
  std::optional<std::string> text = vxm::ReadLogWrittenSince(log, before);
  // A missing log is reported as the platform reports a file that cannot
  // be read, and the dialog shows no messages.
  if (!text) ShowMessage(kInternalFailure, MsgButtons::Ok, MsgIcon::Exclamation);
  GeneratedProjectInfoRequest request(directory, text.value_or(std::string()));
  // The first call waited for the compile; this one starts the tool with the run arguments after
  // the user has confirmed the messages.
  if (RunModalDialog(request) == kIdOk) StartTool(*compiler, vxm::RunArguments(file), directory);
  return true;
}
