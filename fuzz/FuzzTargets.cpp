/*
 * Runs arbitrary bytes through the program's readers and answers a text for the first property
 * that does not hold, or an empty one. The readers take paths, so each check first writes its
 * input into a scratch folder and then opens it in a fresh document or list. Accepted input is
 * saved, reopened and saved again for a byte comparison; the painting check shows and prints the
 * diagrams instead. The scratch names are fixed and reused from input to input, so two checks must
 * not run at once in one process.
 */
#include "fuzz/FuzzTargets.h"

#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "fuzz/SeedProjects.h"
#include "fuzz/ShownDiagram.h"
#include "model/DiagramBase.h"
#include "model/ProjectServices.h"
#include "model/TypeList.h"
#include "platform/core/FileIo.h"
#include "platform/qt/QtDC.h"
#include "views/Printing.h"
#include "views/ViewBase.h"
#include "workbench/DocProject.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A folder of this process for the files of one input; removed at exit.
class ScratchFolder {
 public:
  ScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kavor-fuzz-XXXXXX";
    // mkdtemp writes the final name over the X characters, so it needs a modifiable buffer. The
    // path is kept only on success, and with an empty path the destructor removes nothing.
    if (mkdtemp(pattern.data())) m_path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!m_path.empty()) fs::remove_all(m_path, ignored);
  }
  std::string File(const std::string& name) const { return m_path + "/" + name; }
  // A folder below this one, emptied.
  std::string Folder(const std::string& name) const {
    std::error_code ignored;
    const std::string folder = File(name);
    fs::remove_all(folder, ignored);
    fs::create_directories(folder, ignored);
    return folder;
  }

 private:
  std::string m_path;
};

const ScratchFolder& Scratch() {
  static const ScratchFolder folder;
  return folder;
}

std::string WriteInput(const std::string& path, const std::uint8_t* data, std::size_t size) {
  if (!WriteFileAtomically(path, Bytes(data, data + size))) return "the input could not be written to " + path;
  return {};
}

// An unreadable file counts as empty, so two missing files would look equal. Callers compare only
// after the saves have reported success.
Bytes Read(const std::string& path) { return ReadWholeFile(path).value_or(Bytes()); }

// Saves the open document, opens what it wrote in a fresh document and saves
// that again; both files must hold the same bytes.
std::string StoresAgainIdentically(CDocProject& doc, const std::string& what) {
  const std::string first = Scratch().File("first.txp");
  const std::string second = Scratch().File("second.txp");
  if (!doc.OnSaveDocument(first)) return what + " could not be saved";
  CDocProject again;
  if (!again.OnOpenDocument(first)) return what + " was saved into a file that does not open again";
  if (!again.OnSaveDocument(second)) return what + ", reopened, could not be saved";
  // Compares two files written by the program, not the input with its copy, so input that is
  // merely laid out differently is no fault.
  if (Read(first) != Read(second)) return what + " stores differently after it was reopened";
  return {};
}

// The project of a part-model import: analysis and design classes with
// twins, connections and a note, as the seeds hold it.
const Bytes& ImportTargetProject() {
  // Built once and kept, because CheckPartModelImport both writes these bytes and later compares
  // against them.
  static const Bytes bytes = SmallProjectFile();
  return bytes;
}

// A printer without paper: pages at a coarse resolution on one small image.
class ImagePrinter : public CPrintDevice {
 public:
  ImagePrinter() : m_image(200, 280, QImage::Format_RGB32), m_painter(&m_image), m_dc(m_painter, true, 24, 24) {}
  DrawContext& Context() override { return m_dc; }
  Size PageSize() const override { return Size(11000, -15000); }
  bool NewPage() override {
    // One image serves all pages; filling it white removes the page before.
    m_image.fill(Qt::white);
    return true;
  }

 private:
  // The order of these members matters: the painter needs the image and the context needs the
  // painter. Destruction runs backwards, so painting ends before the image goes.
  QImage m_image;
  QPainter m_painter;
  QtDC m_dc;
};

// Shows the diagram in its view as a window would: at several zooms, at the
// top-left corner and scrolled to the far end, then prints it.
void PaintDiagram(CDocProject& doc, CDiagramBase& diagram) {
  ShownDiagram shown(doc, diagram, Size(320, 240));
  CViewBase& view = shown.View();
  for (int zoom : {100, 25, 200}) {
    view.SetZoom(zoom);
    view.SetScrollPosition(Point());
    shown.Paint();
    // Asked anew for every zoom, after the first paint, so the far end belongs to the zoom in use.
    const Size range = view.GetScrollRanges();
    view.SetScrollPosition(Point(range.cx, range.cy));
    shown.Paint();
  }
  view.SetZoom(100);
  CPrintInfo info;
  // The view still belongs to shown, which has to live until the pages are printed.
  if (view.OnPreparePrinting(info)) {
    ImagePrinter printer;
    PrintPages(view, printer, info);
  }
}

}  // namespace

std::string CheckProjectFile(const std::uint8_t* data, std::size_t size) {
  const std::string input = Scratch().File("input.txp");
  if (std::string fault = WriteInput(input, data, size); !fault.empty()) return fault;
  CDocProject doc;
  if (!doc.OnOpenDocument(input)) {
    // Refused: the document is left empty, as the program then discards it.
    if (!doc.GetDiagrams().empty()) return "a refused project left diagrams in the document";
    return {};
  }
  return StoresAgainIdentically(doc, "an opened project");
}

std::string CheckPartModelImport(const std::uint8_t* data, std::size_t size) {
  const std::string project = Scratch().File("project.txp");
  const std::string input = Scratch().File("input.txl");
  if (!WriteFileAtomically(project, ImportTargetProject())) return "the target project could not be written";
  if (std::string fault = WriteInput(input, data, size); !fault.empty()) return fault;
  CDocProject doc;
  if (!doc.OnOpenDocument(project)) return "the target project does not open";
  // The current project points to a local document. It is reset before any return below, so the
  // pointer never outlasts the document, and the reopening runs without a current project.
  SetCurrentProject(&doc);
  const bool imported = doc.ReadPartModelFile(input);
  SetCurrentProject(nullptr);
  if (imported) return StoresAgainIdentically(doc, "a project with an imported part model");
  const std::string after = Scratch().File("after.txp");
  if (!doc.OnSaveDocument(after)) return "the project could not be saved after a refused import";
  // This also relies on the untouched target project being saved with exactly the bytes it was
  // opened from.
  if (Read(after) != ImportTargetProject()) return "a refused import changed the project";
  return {};
}

std::string CheckTypeListFile(const std::uint8_t* data, std::size_t size) {
  CTypeList list;
  list.SetPath(Scratch().Folder("types"));
  // The file path follows from the folder, so SetPath has to come first.
  if (std::string fault = WriteInput(list.GetFilePath(), data, size); !fault.empty()) return fault;
  // Refusing the input is a sound outcome; only a list that loads has to meet the rest.
  if (!list.Load()) return {};
  list.SetPath(Scratch().Folder("types-saved"));
  if (!list.Save()) return "a type list that loaded could not be saved";
  CTypeList again;
  again.SetPath(list.GetPath());
  if (!again.Load()) return "a saved type list does not load again";
  // A third folder keeps this save from replacing the file it is compared with.
  again.SetPath(Scratch().Folder("types-again"));
  if (!again.Save()) return "a reloaded type list could not be saved";
  if (Read(list.GetFilePath()) != Read(again.GetFilePath())) return "a type list stores differently after it was reloaded";
  std::string header, implementation;
  // The texts are not examined; the call only has to get through with whatever the list holds.
  again.BuildTypeFiles(header, implementation);
  return {};
}

std::string CheckProjectPaint(const std::uint8_t* data, std::size_t size) {
  const std::string input = Scratch().File("paint.txp");
  if (std::string fault = WriteInput(input, data, size); !fault.empty()) return fault;
  CDocProject doc;
  // A project that does not open has nothing to paint; CheckProjectFile looks at refusals.
  if (!doc.OnOpenDocument(input)) return {};
  SetCurrentProject(&doc);
  for (CDiagramBase* d : doc.GetDiagrams()) PaintDiagram(doc, *d);
  SetCurrentProject(nullptr);
  return {};
}

const std::vector<Target>& Targets() {
  static const std::vector<Target> targets = {
      {"project", "project", &CheckProjectFile},
      {"partmodel", "partmodel", &CheckPartModelImport},
      {"typelist", "typelist", &CheckTypeListFile},
      {"paint", "project", &CheckProjectPaint},
  };
  return targets;
}

const Target* FindTarget(const std::string& name) {
  for (const Target& t : Targets())
    if (name == t.name) return &t;
  return nullptr;
}

}  // namespace fuzz
