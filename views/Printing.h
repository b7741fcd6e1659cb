#pragma once
// Printing of views, without the platform: what a print job knows about its
// pages (CPrintInfo), the device that pages are printed on (a printer, the
// print preview, a recorder in tests), the page loop that calls a view's
// print hooks, and the service that runs print jobs for the view commands
// "Drucken" and "Seitenansicht" (the program installs one on Qt).
#include <string>

#include "platform/core/DrawContext.h"

class CViewBase;

struct CPrintInfo {
  static constexpr int kUnknownMaxPage = 0xFFFF;
  // No print dialog: the pages go to the chosen or default printer at once.
  bool direct = false;
  // The pages are drawn for the print preview.
  bool preview = false;
  int minPage = 1;
  // The last page; kUnknownMaxPage while the view does not know it (the
  // page loop then runs until the view stops it).
  int maxPage = kUnknownMaxPage;
  // The range chosen in the print dialog; 0 for every page.
  int fromPage = 0;
  int toPage = 0;
  // The page being prepared or printed, from 1.
  int currentPage = 1;
  // A view clears it in its OnPrepareDC when the printout is complete.
  bool continuePrinting = true;
  // The printable part of the page in twips: (0, 0) to (width, -height).
  Rect drawRect;

  int FirstPage() const { return fromPage > 0 ? fromPage : minPage; }
  int LastPage() const { return toPage > 0 && toPage < maxPage ? toPage : maxPage; }
};

// Where the pages of one job go.  The device is open while the page loop
// runs; every page after the first starts with NewPage.
class CPrintDevice {
 public:
  virtual ~CPrintDevice() = default;
  virtual DrawContext& Context() = 0;
  // The printable page in twips: width, and height as a negative number.
  virtual Size PageSize() const = 0;
  // False when the device failed (the job ends there).
  virtual bool NewPage() = 0;
};

// The page loop: OnBeginPrinting, then per page OnPrepareDC and OnPrint
// until the last page or until the view stops, then OnEndPrinting.  False
// when the device failed; the view's end of printing runs in any case.
bool PrintPages(CViewBase& view, CPrintDevice& device, CPrintInfo& info);

enum class PrintCommand {
  Print,        // "Drucken...": the print dialog first
  PrintDirect,  // without the dialog, to the chosen or default printer
  Preview       // "Seitenansicht"
};

class CPrintService {
 public:
  virtual ~CPrintService() = default;
  // Runs the command for the view: its OnPreparePrinting, the print dialog
  // when the job asks for one, the pages.  False when nothing was printed
  // (cancelled, or a failure that has been reported).
  virtual bool Print(CViewBase& view, PrintCommand command) = 0;
};

// The installed service (not owned); null: nothing can be printed and the
// print commands are disabled.
void SetPrintService(CPrintService* service);
CPrintService* GetPrintService();
