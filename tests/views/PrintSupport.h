#pragma once
// Printing without a printer: a device that records every page, a print
// service that prints on it, and a project that counts print runs and has a
// title.
#include <string>
#include <vector>

#include "model/DiagramBase.h"
#include "platform/core/RecordingDC.h"
#include "support/FakeViewWindow.h"
#include "support/Fakes.h"
#include "views/Printing.h"
#include "views/ViewBase.h"
#include "views/ViewDocumentHooks.h"

// Pages as recorded: the drawing calls of each page.
using PrintedPage = std::vector<RecordingDC::Op>;

class RecordingPrinter : public CPrintDevice {
 public:
  explicit RecordingPrinter(Size page = Size(11000, -15000)) : page(page), dc(true) {}
  DrawContext& Context() override { return dc; }
  Size PageSize() const override { return page; }
  bool NewPage() override {
    pages.push_back(dc.Ops());
    dc.Clear();
    return true;
  }
  // Every page printed so far (the last one is still on the context).
  std::vector<PrintedPage> Pages() const {
    std::vector<PrintedPage> all = pages;
    if (!dc.Ops().empty() || !pages.empty()) all.push_back(dc.Ops());
    return all;
  }

  Size page;
  RecordingDC dc;
  std::vector<PrintedPage> pages;
};

// Prints as the program's service does, without dialog, on a recorder.
class RecordingPrintService : public CPrintService {
 public:
  RecordingPrintService() { SetPrintService(this); }
  ~RecordingPrintService() override { SetPrintService(nullptr); }
  bool Print(CViewBase& view, PrintCommand command) override {
    commands.push_back(command);
    CPrintInfo info;
    info.direct = command == PrintCommand::PrintDirect;
    info.preview = command == PrintCommand::Preview;
    if (!view.OnPreparePrinting(info)) return false;
    prepared.push_back(info);
    printer = RecordingPrinter(page);
    return PrintPages(view, printer, info);
  }

  Size page{11000, -15000};
  std::vector<PrintCommand> commands;
  std::vector<CPrintInfo> prepared;  // as OnPreparePrinting left them
  RecordingPrinter printer;
};

class PrintingProject : public TestProject, public CViewDocumentHooks {
 public:
  CDiagramClasses* CreateGeneralClassDiagram(int) override { return nullptr; }
  void BeginPrintRun() override {
    ++runs;
    ++begun;
  }
  void EndPrintRun() override { --runs; }
  std::string GetProjectTitle() const override { return title; }

  std::string title = "Lager.txp";
  int runs = 0;   // running now
  int begun = 0;  // started in all
};

// A diagram of one sheet without its information block, shown in a view
// with a window, ready to be printed.
inline void ShowOneSheet(CViewBase& view, CDiagramBase& diagram, CProjectServices& project,
                         FakeViewWindow& window) {
  diagram.SetWidthInPages(1);
  diagram.SetHeightInPages(1);
  diagram.SetShowInfo(0);
  view.SetProject(&project);
  OpenInWindow(view, window, &diagram);
}

inline bool IsText(const RecordingDC::Op& op) { return op.name == "TextOut" || op.name == "DrawText"; }

// The texts of a page in drawing order.
inline std::vector<std::string> TextsOf(const PrintedPage& page) {
  std::vector<std::string> out;
  for (const RecordingDC::Op& op : page)
    if (IsText(op)) out.push_back(op.text);
  return out;
}

// The first drawing of the text; its first two arguments are x and the top.
inline const RecordingDC::Op* FindText(const PrintedPage& page, const std::string& text) {
  for (const RecordingDC::Op& op : page)
    if (IsText(op) && op.text == text) return &op;
  return nullptr;
}
