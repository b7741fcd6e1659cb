#include "workbench/ChildFrame.h"

#include <QCloseEvent>
#include <QMdiArea>

#include "workbench/MainFrame.h"
#include "workbench/MainToolBar.h"

CChildFrame::CChildFrame(QWidget* parent) : QMdiSubWindow(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
}

void CChildFrame::closeEvent(QCloseEvent* event) {
  if (m_canClose && !m_canClose(this)) {
    event->ignore();
    return;
  }
  // No diagram window is active any more until another one takes the focus,
  // and what the status pane named (a selected class) went with the window.
  // A window closed in the background leaves the bars to the one in front.
  QMdiArea* area = mdiArea();
  const bool inFront = !area || !area->currentSubWindow() || area->currentSubWindow() == this;
  if (CMainFrame* frame = GetMainFrame(); frame && inFront) {
    frame->SetPaletteKind(0);
    frame->GetMainToolBar()->SetViewState(0, 100, nullptr);
    frame->SetStatusText("Bereit");
  }
  if (m_onClosed) m_onClosed(this);
  QMdiSubWindow::closeEvent(event);
}
