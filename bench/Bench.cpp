// The benchmark of the program's main work on synthetic projects of N
// classes (bench/SyntheticProject.h): building, saving and opening the
// project, painting the whole diagram and one window through the real class
// view on QtDC, creating, moving and deleting a class as a user does, the
// transfer to design and a part-model export and import of all classes.
//
//   kavor_bench [--runs R] [N ...]      (R = 5; N = 250 1000 4000 16000)
//
// Prints min and median of the runs for every step and N, and how the
// minimum grows from N to 4 N (the least disturbed by whatever else the
// machine runs).  Not a test: nothing is judged here.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <malloc.h>

#include "bench/SyntheticProject.h"
#include "dialogs/AllDialogs.h"
#include "dialogs/DialogKit.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "model/ProjectServices.h"
#include "platform/core/Ui.h"
#include "platform/qt/QtDC.h"
#include "support/FakeViewWindow.h"
#include "views/ViewClasses.h"
#include "workbench/DocProject.h"

// ---------------------------------------------------------------- heap accounting

// While a step is watched, what it allocates and frees, and the most it
// held at once; outside, allocations cost what they always cost.
namespace {
bool g_watching = false;
long long g_heapNow = 0;
long long g_heapPeak = 0;

void* Allocate(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  if (g_watching) {
    g_heapNow += static_cast<long long>(malloc_usable_size(p));
    g_heapPeak = std::max(g_heapPeak, g_heapNow);
  }
  return p;
}

void Release(void* p) noexcept {
  if (!p) return;
  if (g_watching) g_heapNow -= static_cast<long long>(malloc_usable_size(p));
  std::free(p);
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <class F>
double Time(F&& f) {
  const auto start = Clock::now();
  f();
  return MsSince(start);
}

// ---------------------------------------------------------------- the program's seams

// Every question is answered "Ja" (the delete confirmation), every message OK.
class YesToAll : public MessageService {
 public:
  YesToAll() { SetMessageService(this); }
  ~YesToAll() override { SetMessageService(nullptr); }
  MsgAnswer Show(const std::string&, MsgButtons buttons, MsgIcon) override {
    return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Yes;
  }
};

// The windows of the document: one class view, updated as the program's
// frame updates its views.
class BenchWindows : public CProjectWindows {
 public:
  explicit BenchWindows(CViewBase& view) : m_view(view) {}
  bool ActivateDiagramWindow(const std::string&) override { return false; }
  bool OpenDiagramWindow(CDiagramBase&) override { return false; }
  void CloseDiagramWindow(const std::string&) override {}
  void RetitleDiagramWindow(const std::string&, const std::string&) override {}
  std::vector<CProjectView*> GetDiagramViews() override { return {}; }
  CProjectView* GetActiveDiagramView() override { return nullptr; }
  void UpdateAllViews() override { m_view.OnUpdate(); }
  void AddDiagramToWorkspace(CDiagramBase&) override {}
  void RebuildWorkspace() override {}
  void SetMainCaption(const std::string&) override {}

 private:
  CViewBase& m_view;
};

// An 800 by 600 window on the analysis diagram of a project, painted into
// an image on QtDC as the window's paint event does.
class Window {
 public:
  static constexpr int kWidth = 800, kHeight = 600;

  Window(CDocProject& project, CDiagramClasses& diagram)
      : m_project(project), m_fake(Size(kWidth, kHeight)), m_image(kWidth, kHeight, QImage::Format_RGB32),
        m_windows(m_view) {
    m_view.SetProject(&project);
    m_view.AttachWindow(&m_fake);
    m_view.OnCreate();
    m_view.OnSize(kWidth, kHeight);
    m_view.SetDiagram(&diagram);
    m_view.OnUpdate();
    project.SetWindows(&m_windows);
  }
  ~Window() {
    m_project.SetWindows(nullptr);
    m_view.AttachWindow(nullptr);
  }

  CViewClasses& View() { return m_view; }

  void Paint() {
    m_image.fill(Qt::white);
    QPainter painter(&m_image);
    QtDC dc(painter, false, 96, 96);
    m_view.OnPaint(dc);
  }

  // The whole diagram window by window, left to right and top to bottom.
  void PaintWhole(int zoom) {
    m_view.SetZoom(zoom);
    const Size extent = m_view.GetDiagram()->GetExtent();
    // Scroll positions are unzoomed pixels (15 twips each); a step of one
    // window at the zoom.  The boxes' own size is not known before they are
    // measured, so one more cell is covered.
    const int stepX = kWidth * 100 / zoom, stepY = kHeight * 100 / zoom;
    const int endX = (extent.cx + bench::kCellWidth) / 15, endY = (extent.cy + bench::kCellHeight) / 15;
    for (int y = 0; y < endY; y += stepY)
      for (int x = 0; x < endX; x += stepX) {
        m_view.SetScrollPosition(Point(x, y));
        Paint();
      }
    m_view.SetZoom(100);
    m_view.SetScrollPosition(Point());
  }

  // A click (press and release) or a drag with the left button, in client pixels.
  void Drag(Point from, Point to) {
    MouseEvent press;
    press.action = MouseAction::Press;
    press.button = MouseButton::Left;
    press.pos = from;
    press.leftDown = true;
    m_view.HandleMouse(press);
    if (to != from) {
      MouseEvent move = press;
      move.action = MouseAction::Move;
      move.button = MouseButton::None;
      for (int i = 1; i <= 4; ++i) {
        move.pos = Point(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4);
        m_view.HandleMouse(move);
      }
    }
    MouseEvent release = press;
    release.action = MouseAction::Release;
    release.pos = to;
    release.leftDown = false;
    m_view.HandleMouse(release);
  }

  // The client pixel a little inside the class's top-left corner (zoom 100,
  // scrolled to the top-left).
  static Point Inside(const CClass& c) {
    const Rect r = c.GetRect();
    return Point(r.left / 15 + 20, -r.top / 15 + 10);
  }

 private:
  CDocProject& m_project;
  FakeViewWindow m_fake;
  CViewClasses m_view;
  QImage m_image;
  BenchWindows m_windows;
};

// ---------------------------------------------------------------- steps and results

struct Sample {
  double ms = 0;
  double extra = -1;  // MB/s or MiB where the step has one
};

struct Step {
  const char* name;
  const char* extraUnit;  // null: none
};

const std::vector<Step>& Steps() {
  static const std::vector<Step> steps = {
      {"build model", nullptr},
      {"save", "MB/s"},
      {"open", "MB/s"},
      {"open: peak heap", "MiB"},
      {"paint whole diagram at 100 %", nullptr},
      {"paint whole diagram at 25 %", nullptr},
      {"repaint 800x600 window", nullptr},
      {"new-class dialog, OK", nullptr},
      {"repaint after new class", nullptr},
      {"move class", nullptr},
      {"repaint after move", nullptr},
      {"delete class", nullptr},
      {"repaint after delete", nullptr},
      {"transfer to design", nullptr},
      {"save with design twins", "MB/s"},
      {"export part model (all)", nullptr},
      {"import part model (all)", nullptr},
  };
  return steps;
}

using Samples = std::map<std::string, std::vector<Sample>>;

double FileMB(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return error ? 0.0 : double(size) / 1e6;
}

// A repaint of an unchanged window is short: the mean of several.
double TimeRepaints(Window& window) {
  constexpr int kRepeats = 10;
  window.Paint();
  return Time([&] {
           for (int i = 0; i < kRepeats; ++i) window.Paint();
         }) /
         kRepeats;
}

// The repaint that follows a change: the first one, which does whatever the
// change left to do.
double TimeFirstRepaint(Window& window) {
  return Time([&] { window.Paint(); });
}

void RunOnce(int n, const std::string& folder, Samples& out) {
  auto add = [&](const char* step, double ms, double extra = -1) { out[step].push_back({ms, extra}); };
  const std::string projectPath = folder + "/bench.txp";
  const std::string partPath = folder + "/bench.txl";

  std::unique_ptr<CDocProject> built;
  add("build model", Time([&] { built = bench::BuildProject(n); }));
  const double saveMs = Time([&] { built->OnSaveDocument(projectPath); });
  const double mb = FileMB(projectPath);
  add("save", saveMs, mb / (saveMs / 1000));
  built.reset();

  // The open is timed alone; the heap it holds at most is watched on a
  // second open, since the accounting costs time of its own.
  auto doc = std::make_unique<CDocProject>();
  const double openMs = Time([&] { doc->OnOpenDocument(projectPath); });
  add("open", openMs, mb / (openMs / 1000));
  doc = std::make_unique<CDocProject>();
  g_heapNow = g_heapPeak = 0;
  g_watching = true;
  const double watchedMs = Time([&] { doc->OnOpenDocument(projectPath); });
  g_watching = false;
  add("open: peak heap", watchedMs, double(g_heapPeak) / (1024.0 * 1024.0));

  SetCurrentProject(doc.get());
  CDiagramClasses& diagram = bench::AnalysisDiagram(*doc);
  {
    Window window(*doc, diagram);
    add("paint whole diagram at 100 %", Time([&] { window.PaintWhole(100); }));
    add("paint whole diagram at 25 %", Time([&] { window.PaintWhole(25); }));
    add("repaint 800x600 window", TimeRepaints(window));

    CViewClasses& view = window.View();
    {
      ModalScript user;
      user.Then([](CDlgModal& dialog) { PressButton(dialog, kIdOk); });
      add("new-class dialog, OK", Time([&] { view.OnNewClass(); }));
    }
    add("repaint after new class", TimeFirstRepaint(window));

    CClass* first = diagram.GetClass(0);
    const Point at = Window::Inside(*first);
    add("move class", Time([&] { window.Drag(at, Point(at.x + 40, at.y + 30)); }));
    add("repaint after move", TimeFirstRepaint(window));

    CClass* doomed = diagram.GetClass(1);
    window.Drag(Window::Inside(*doomed), Window::Inside(*doomed));
    {
      YesToAll yes;
      add("delete class", Time([&] { view.OnDelete(); }));
    }
    add("repaint after delete", TimeFirstRepaint(window));

    view.CancelModes();
    add("transfer to design", Time([&] { view.TransferClasses(); }));
    const std::string twinsPath = folder + "/bench-design.txp";
    const double twinsMs = Time([&] { doc->OnSaveDocument(twinsPath); });
    add("save with design twins", twinsMs, FileMB(twinsPath) / (twinsMs / 1000));

    for (CClass* c : diagram.GetClasses()) c->SetSelected(1);
    add("export part model (all)", Time([&] { doc->WritePartModelFile(partPath, &diagram); }));
    for (CClass* c : diagram.GetClasses()) c->SetSelected(0);
    {
      YesToAll yes;
      add("import part model (all)", Time([&] { doc->ReadPartModelFile(partPath); }));
    }
  }
  SetCurrentProject(nullptr);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

void PrintTable(const std::vector<int>& sizes, const std::map<int, Samples>& results, int runs) {
  std::printf("\nKavor benchmark: min and median of %d run%s (ms); growth = min at 4 N / min at N\n\n", runs,
              runs == 1 ? "" : "s");
  std::printf("%-30s %7s %10s %10s %10s %8s\n", "step", "N", "min", "median", "", "growth");
  for (const Step& step : Steps()) {
    std::map<int, double> minima;
    for (int n : sizes) {
      const auto found = results.at(n).find(step.name);
      if (found == results.at(n).end()) continue;
      std::vector<double> ms, extra;
      for (const Sample& s : found->second) {
        ms.push_back(s.ms);
        extra.push_back(s.extra);
      }
      const bool memory = step.extraUnit && std::string(step.extraUnit) == "MiB";
      // The heap is the step's figure; the time is the open's, shown above.
      const double min = memory ? *std::min_element(extra.begin(), extra.end()) : *std::min_element(ms.begin(), ms.end());
      const double median = memory ? Median(extra) : Median(ms);
      minima[n] = min;
      char rate[32] = "";
      if (step.extraUnit && !memory) std::snprintf(rate, sizeof rate, "%.0f %s", Median(extra), step.extraUnit);
      if (memory) std::snprintf(rate, sizeof rate, "MiB");
      char growth[16] = "";
      if (minima.count(n / 4) && minima[n / 4] > 0) std::snprintf(growth, sizeof growth, "%.2f", min / minima[n / 4]);
      std::printf("%-30s %7d %10.2f %10.2f %10s %8s\n", step.name, n, min, median, rate, growth);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  RegisterAllDialogs();
  int runs = 5;
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (std::atoi(arg.c_str()) > 0) {
      sizes.push_back(std::atoi(arg.c_str()));
    } else {
      std::fprintf(stderr, "usage: %s [--runs R] [N ...]\n", argv[0]);
      return 2;
    }
  }
  if (sizes.empty()) sizes = {250, 1000, 4000, 16000};

  std::string folder = (std::filesystem::temp_directory_path() / "kavor-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    std::perror("mkdtemp");
    return 1;
  }
  std::map<int, Samples> results;
  for (int n : sizes) {
    for (int r = 0; r < runs; ++r) {
      std::fprintf(stderr, "N = %d, run %d of %d\n", n, r + 1, runs);
      RunOnce(n, folder, results[n]);
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  PrintTable(sizes, results, runs);
  return 0;
}
