#pragma once
// Print jobs on Qt's printers: the print dialog, the pages of a view on a
// QPrinter, the print preview, and the program's printer, which the
// printer set-up ("Druckereinrichtung") and the command line choose.
// Printing to a PDF file goes the same way as to a printer.
#include <memory>
#include <string>

#include "views/Printing.h"

class QPrinter;
class QWidget;

class CQtPrintService : public CPrintService {
 public:
  CQtPrintService();
  ~CQtPrintService() override;
  CQtPrintService(const CQtPrintService&) = delete;
  CQtPrintService& operator=(const CQtPrintService&) = delete;

  bool Print(CViewBase& view, PrintCommand command) override;

  // The program's printer: the default printer (at high resolution) until
  // another one is chosen.
  QPrinter& Printer();
  // The printer when pages can go to it (a printer of the system, or a PDF
  // file with a name); null otherwise.
  QPrinter* UsablePrinter();
  // Makes the printer of that name the program's printer; false when the
  // system has none of that name.
  bool SelectPrinter(const std::string& name);
  // The printer set-up dialog on the program's printer; true on OK.
  bool RunPrinterSetup();

  static bool CanPrintOn(const QPrinter& printer);
  // Shown when pages should go straight to a printer and there is none.
  static const char* const kNoPrinter;
  static const char* const kCannotStart;
  static const char* const kFailed;

 private:
  bool PrintPagesOn(QPrinter& printer, CViewBase& view, CPrintInfo& info);
  bool RunPreview(CViewBase& view, const CPrintInfo& info);
  static QWidget* DialogParent();

  std::unique_ptr<QPrinter> m_printer;
};
