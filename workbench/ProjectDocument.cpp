/*
 * Connects a project document to its windows in the main frame. CFrameWindows keeps one record per
 * open diagram window, found by caption when the document asks and by frame when the user closes
 * or activates one. The frame's host owns the view, so a record only points at it and has to be
 * dropped no later than the frame. CProjectDocument owns both sides, passes project calls on to
 * the document, and creates the windows only in Activate, which has to run before the document can
 * show a diagram.
 */
#include "workbench/ProjectDocument.h"

#include <QMdiArea>
#include <algorithm>

#include "model/DiagramBase.h"
#include "model/Strings.h"
#include "res/Icons.h"
#include "views/ViewBase.h"
#include "views/ViewFactory.h"
#include "workbench/ChildFrame.h"
#include "workbench/DiagramViewFactory.h"
#include "workbench/DocProject.h"
#include "workbench/MainFrame.h"
#include "workbench/ViewHost.h"
#include "workbench/WorkspaceBar.h"

namespace {
// The document's side of one view.
class CHostedView : public CProjectView {
 public:
  explicit CHostedView(CViewBase* view) : m_view(view) {}
  CDiagramBase* GetDiagram() const override { return m_view->GetDocumentDiagram(); }
  bool IsDiagramModified() const override { return m_view->IsDiagramModified(); }
  CDiagramBase* CommitDiagram() override {
    CDiagramBase* committed = m_view->CommitDiagram();
    // A view may return null from its commit; callers still get the document's diagram, as
    // CProjectView promises.
    return committed ? committed : m_view->GetDocumentDiagram();
  }
  bool QueryCommitDiagram() override { return m_view->QueryCommitDiagram(); }

 private:
  CViewBase* m_view;
};

// Picks the tree icon's index. General class diagrams have two icons of their own, 9 for analysis
// and 10 otherwise; the rest count up from 11 by kind, so kind 2 gives 13. A new kind therefore
// needs its icon at the matching place.
int TreeImageOf(const CDiagramBase& d) {
  if (d.IsClassDiagram() && d.IsGeneral()) return d.IsAnalysis() ? 9 : 10;
  return 11 + d.GetKind();
}
}  // namespace

struct CFrameWindows::Window {
  // Turns null by itself when Qt deletes the frame, which is why the loops below test it before
  // using a record.
  QPointer<CChildFrame> frame;
  CViewBase* view = nullptr;  // owned by the frame's host
  // Held by pointer so that its address stays the same when m_windows grows; the document receives
  // this address from GetDiagramViews.
  std::unique_ptr<CHostedView> hosted;
};

CFrameWindows::CFrameWindows(CMainFrame& frame, CDocProject& document, CWorkspaceProject& tree)
    : m_frame(frame), m_document(document), m_tree(tree) {
  // The hidden frame gets a plain view that has the project but no diagram. It has no entry in
  // m_windows, so lookups by caption or frame do not find it.
  auto* view = new CViewBase;
  view->SetProject(&m_document);
  m_hidden = m_frame.CreateChildFrame(new CViewHost(view, true), std::string(), false);
}

CFrameWindows::~CFrameWindows() {
  while (!m_windows.empty()) Destroy(m_windows.back().get());
  // Null if the frame is already gone, and deleting null does nothing.
  delete m_hidden.data();
}

CFrameWindows::Window* CFrameWindows::Find(const std::string& caption) const {
  // The window title is the key. With two equal titles the window opened first is found.
  const QString text = QString::fromStdString(caption);
  for (const auto& w : m_windows)
    if (w->frame && w->frame->windowTitle() == text) return w.get();
  return nullptr;
}

// The null test matters: a record whose frame has gone holds a null pointer too and would
// otherwise match a null argument.
CFrameWindows::Window* CFrameWindows::FindFrame(const CChildFrame* frame) const {
  for (const auto& w : m_windows)
    if (frame && w->frame == frame) return w.get();
  return nullptr;
}

void CFrameWindows::Destroy(Window* window) {
  // Has to come before the delete below, because deleting the frame also deletes its host and the
  // view.
  m_frame.ForgetView(window->view);
  if (CChildFrame* f = window->frame) {
    // With both callbacks cleared the frame goes without a question, and OnClosed cannot look up
    // and erase the same record a second time.
    f->SetCanClose({});
    f->SetOnClosed({});
    delete f;
  }
  // Frees the record, so the caller's pointer is invalid from here on.
  m_windows.erase(std::find_if(m_windows.begin(), m_windows.end(), [&](const auto& w) { return w.get() == window; }));
}

bool CFrameWindows::ActivateDiagramWindow(const std::string& caption) {
  Window* w = Find(caption);
  if (!w) return false;
  m_frame.ActivateChildFrame(w->frame);
  // The bars follow the view of the window just activated, including its zoom.
  m_frame.SyncBarsToView(w->view);
  return true;
}

bool CFrameWindows::OpenDiagramWindow(CDiagramBase& diagram) {
  // A kind without its view is listed in the workspace but not shown.
  if (!HasViewForKind(diagram.GetKind())) return false;
  CViewBase* view = CreateDiagramView(&diagram);
  if (!view) return false;
  view->SetProject(&m_document);
  // The host attaches itself to the view and sends it OnCreate and OnSize in its constructor, so
  // the view already has a window when it gets its diagram below.
  CChildFrame* frame = m_frame.CreateChildFrame(new CViewHost(view, true), diagram.GetName(), true);
  if (!frame) return false;
  frame->setWindowIcon(TreeIcon(TreeImageOf(diagram)));
  auto window = std::make_unique<Window>();
  window->frame = frame;
  window->view = view;
  window->hosted = std::make_unique<CHostedView>(view);
  // Taken before the move on the next line empties the unique_ptr; the record itself stays where
  // it is.
  Window* w = window.get();
  m_windows.push_back(std::move(window));

  view->SetDiagram(&diagram);
  view->OnUpdate();
  view->SetZoomListener([frame = &m_frame](CViewBase& v) { frame->SyncBarsToView(&v); });
  // Looks the record up at closing time instead of capturing it, so a record that has gone in the
  // meantime yields null for CanCloseFrame and not a stale pointer.
  frame->SetCanClose([this](CChildFrame* f) {
    Window* closing = FindFrame(f);
    return m_document.CanCloseFrame(closing ? closing->hosted.get() : nullptr);
  });
  frame->SetOnClosed([this](CChildFrame* f) {
    // The frame deletes itself; only the record goes here.
    if (Window* closing = FindFrame(f)) {
      m_frame.ForgetView(closing->view);
      closing->frame = nullptr;
      m_windows.erase(std::find_if(m_windows.begin(), m_windows.end(),
                                   [&](const auto& x) { return x.get() == closing; }));
    }
  });
  // Activated last, when the record, diagram and callbacks are all in place for whatever
  // activation sets off.
  m_frame.ActivateChildFrame(frame);
  m_frame.SyncBarsToView(w->view);
  return true;
}

void CFrameWindows::CloseDiagramWindow(const std::string& caption) {
  // Goes through Destroy, so nobody is asked about uncommitted changes; a caller that wants them
  // has to commit first.
  if (Window* w = Find(caption)) Destroy(w);
}

void CFrameWindows::RetitleDiagramWindow(const std::string& oldCaption, const std::string& newCaption) {
  if (Window* w = Find(oldCaption)) {
    // Find compares titles, so later lookups work only with the new caption.
    w->frame->setWindowTitle(QString::fromStdString(newCaption));
    // The information block heads the diagram with its name.
    if (CViewWindow* window = w->view->GetWindow()) window->Invalidate(false);
  }
}

std::vector<CProjectView*> CFrameWindows::GetDiagramViews() {
  std::vector<CProjectView*> views;
  for (const auto& w : m_windows)
    if (w->frame) views.push_back(w->hosted.get());
  return views;
}

CProjectView* CFrameWindows::GetActiveDiagramView() {
  // The cast gives null when no window is current, and FindFrame turns that, like the hidden
  // frame, into null.
  auto* current = qobject_cast<CChildFrame*>(m_frame.MdiArea()->currentSubWindow());
  Window* w = FindFrame(current);
  return w ? w->hosted.get() : nullptr;
}

void CFrameWindows::UpdateAllViews() {
  for (const auto& w : m_windows)
    if (w->frame) w->view->OnUpdate();
}

void CFrameWindows::AddDiagramToWorkspace(CDiagramBase& diagram) {
  if (CWorkspaceBar* bar = m_frame.GetWorkspaceBar()) bar->AddDiagram(&diagram, true);
}

void CFrameWindows::RebuildWorkspace() {
  if (CWorkspaceBar* bar = m_frame.GetWorkspaceBar()) bar->Rebuild(&m_tree);
}

void CFrameWindows::SetMainCaption(const std::string& caption) {
  // The document says "<product> - <title>" or "<product>"; the frame writes
  // it the one way the program uses, also for an empty title.
  const std::string prefix = CMainFrame::FrameTitle(std::string()) + " - ";
  // rfind with position 0 tests only the start of the caption. With a product P, "P - Bank" passes
  // on "Bank", while plain "P" lacks the separator and passes on an empty title.
  m_frame.UpdateFrameTitle(caption.rfind(prefix, 0) == 0 ? caption.substr(prefix.size()) : std::string());
}

std::vector<CChildFrame*> CFrameWindows::DiagramFrames() const {
  std::vector<CChildFrame*> frames;
  for (const auto& w : m_windows)
    if (w->frame) frames.push_back(w->frame);
  return frames;
}

CViewBase* CFrameWindows::ViewOf(const CChildFrame* frame) const {
  // Null for the hidden frame as well, since it has no record.
  Window* w = FindFrame(frame);
  return w ? w->view : nullptr;
}

// ---------------------------------------------------------------------------

CProjectDocument::CProjectDocument(std::unique_ptr<CDocProject> document) : m_document(std::move(document)) {}

CProjectDocument::~CProjectDocument() {
  // The views point at the document's diagrams, so they go before the contents. The document then
  // lets go of its windows pointer, so that DeleteContents finds no windows to call.
  m_windows.reset();
  m_document->SetWindows(nullptr);
  m_document->DeleteContents();
}

void CProjectDocument::Activate() {
  CMainFrame* frame = GetMainFrame();
  // A second call changes nothing, and a call made before the main frame exists leaves m_windows
  // empty, so a later one can still succeed.
  if (m_windows || !frame) return;
  m_windows = std::make_unique<CFrameWindows>(*frame, *m_document, *this);
  m_document->SetWindows(m_windows.get());
}

CProjectServices* CProjectDocument::GetProjectServices() { return m_document.get(); }
CProjectDiagrams* CProjectDocument::GetProjectDiagrams() { return m_document.get(); }

std::string CProjectDocument::GetTitle() const { return m_document->GetTitle(); }
std::vector<CDiagramBase*> CProjectDocument::GetDiagramList() const { return m_document->GetDiagrams(); }
std::string CProjectDocument::MakeDiagramName(int kind, int analysis) {
  return m_document->MakeDiagramName(kind, analysis);
}
bool CProjectDocument::CreateDiagram(int analysis, const std::string& name, int kind, CDiagramClasses* parent) {
  // The workspace tree learns only whether a diagram was made; the document keeps the pointer.
  return m_document->CreateDiagram(analysis, name, kind, parent) != nullptr;
}
bool CProjectDocument::OpenDiagramView(CDiagramBase* diagram) { return m_document->OpenDiagramView(diagram); }
void CProjectDocument::DeleteDiagram(CDiagramBase* diagram, bool ask) { m_document->DeleteDiagram(diagram, ask); }
bool CProjectDocument::RenameDiagram(CDiagramBase* diagram, const std::string& name) {
  return m_document->RenameDiagram(diagram, name);
}
void CProjectDocument::UpdateAllViews() { m_document->UpdateAllViews(); }
bool CProjectDocument::SaveModified() { return m_document->SaveModified(); }
bool CProjectDocument::DoFileSave() { return m_document->DoFileSave(); }
bool CProjectDocument::DoSaveAs() { return m_document->DoSaveAs(); }
std::string CProjectDocument::GetPathName() const { return m_document->GetPathName(); }
void CProjectDocument::SetTitle(const std::string& title) { m_document->SetTitle(title); }
std::string CProjectDocument::GetDescription() const { return m_document->GetDescription(); }
void CProjectDocument::SetDescription(const std::string& text) { m_document->SetDescription(text); }
std::string CProjectDocument::GetAuthors() const { return m_document->GetAuthors(); }
void CProjectDocument::SetAuthors(const std::string& text) { m_document->SetAuthors(text); }
std::string CProjectDocument::GetVersion() const { return m_document->GetVersion(); }
void CProjectDocument::SetVersion(const std::string& text) { m_document->SetVersion(text); }
void CProjectDocument::OnSettings() { m_document->OnSettings(); }
// Asks whether the options dialog can be run at all, whatever the state of the document.
bool CProjectDocument::HasSettingsDialog() const { return CanRunDialog(OptionsSheetRequest::kTemplateId); }
void CProjectDocument::SaveVxm() { m_document->SaveVxm(); }
void CProjectDocument::RunModelCompiler(const std::string& directory) { m_document->RunModelCompiler(directory); }
void CProjectDocument::ImportPartModel() { m_document->ImportPartModel(); }
void CProjectDocument::ExportPartModel() { m_document->ExportPartModel(); }
bool CProjectDocument::IsPrintRunActive() const { return m_document->IsPrintRunActive(); }

std::unique_ptr<CAppProject> CDocProjectFactory::OpenProject(const std::string& path) {
  auto document = std::make_unique<CDocProject>();
  // A failed load destroys the half-read document here and returns null, so no CProjectDocument is
  // ever built around it.
  if (!document->OnOpenDocument(path)) return nullptr;
  return std::make_unique<CProjectDocument>(std::move(document));
}

std::unique_ptr<CAppProject> CDocProjectFactory::NewProject() {
  return std::make_unique<CProjectDocument>(std::make_unique<CDocProject>());
}
