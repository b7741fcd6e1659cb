#include "workbench/PrintService.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPainter>
#include <QPushButton>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <optional>

#include "model/DiagramBase.h"
#include "platform/core/Ui.h"
#include "platform/qt/QtDC.h"
#include "views/ViewBase.h"
#include "workbench/MainFrame.h"

const char* const CQtPrintService::kNoPrinter =
    "Es ist kein Drucker eingerichtet.\nWählen Sie bitte unter \"Druckereinrichtung\" einen Drucker aus.";
const char* const CQtPrintService::kCannotStart = "Der Druckauftrag konnte nicht gestartet werden.";
const char* const CQtPrintService::kFailed = "Beim Drucken ist ein Fehler aufgetreten.";

namespace {

// The pages of one job on a QPrinter (a printer, a PDF file or the preview's
// own printer), drawn in twips at the printer's resolution.
class QtPrinterDevice : public CPrintDevice {
 public:
  explicit QtPrinterDevice(QPrinter& printer) : m_printer(printer) {}
  ~QtPrinterDevice() override { End(); }
  bool Begin() {
    if (!m_painter.begin(&m_printer)) return false;
    m_dc.emplace(m_painter, true);
    return true;
  }
  // False when the printer reports an error.
  bool End() {
    if (!m_painter.isActive()) return true;
    m_dc.reset();
    const bool ok = m_painter.end();
    return ok && m_printer.printerState() != QPrinter::Error;
  }
  DrawContext& Context() override { return *m_dc; }
  Size PageSize() const override {
    const int dpiX = m_printer.logicalDpiX() > 0 ? m_printer.logicalDpiX() : 1200;
    const int dpiY = m_printer.logicalDpiY() > 0 ? m_printer.logicalDpiY() : 1200;
    return {int(static_cast<long long>(m_printer.width()) * 1440 / dpiX),
            int(static_cast<long long>(m_printer.height()) * -1440 / dpiY)};
  }
  bool NewPage() override { return m_printer.newPage(); }

 private:
  QPrinter& m_printer;
  QPainter m_painter;
  std::optional<QtDC> m_dc;
};

QString JobName(const CViewBase& view) {
  const CDiagramBase* d = view.GetDocumentDiagram();
  return d ? QString::fromStdString(d->GetName()) : QStringLiteral("Kavor");
}

}  // namespace

CQtPrintService::CQtPrintService() = default;
CQtPrintService::~CQtPrintService() = default;

QWidget* CQtPrintService::DialogParent() { return GetMainFrame(); }

QPrinter& CQtPrintService::Printer() {
  if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  return *m_printer;
}

bool CQtPrintService::CanPrintOn(const QPrinter& printer) {
  // A PDF file needs its name; painting on a printer that cannot print
  // would leave it unusable for the next job.
  if (printer.outputFormat() == QPrinter::PdfFormat) return !printer.outputFileName().isEmpty();
  return printer.isValid() && !printer.printerName().isEmpty();
}

QPrinter* CQtPrintService::UsablePrinter() {
  QPrinter& printer = Printer();
  return CanPrintOn(printer) ? &printer : nullptr;
}

bool CQtPrintService::SelectPrinter(const std::string& name) {
  const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(name));
  if (info.isNull()) return false;
  m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  return true;
}

bool CQtPrintService::RunPrinterSetup() {
  QPrintDialog dialog(&Printer(), DialogParent());
  dialog.setWindowTitle(QStringLiteral("Druckereinrichtung"));
  // Printer, paper and print-to-file; pages and copies belong to each job.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  // The set-up only chooses the printer: its button confirms, it does not print.
  for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>())
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
  return dialog.exec() == QDialog::Accepted;
}

bool CQtPrintService::Print(CViewBase& view, PrintCommand command) {
  CPrintInfo info;
  info.direct = command == PrintCommand::PrintDirect;
  info.preview = command == PrintCommand::Preview;
  if (!view.OnPreparePrinting(info)) return false;
  if (info.preview) return RunPreview(view, info);
  QPrinter& printer = Printer();
  if (!info.direct) {
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    QPrintDialog dialog(&printer, DialogParent());
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies);
    dialog.setMinMax(info.minPage, info.maxPage);
    if (dialog.exec() != QDialog::Accepted) return false;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
      info.fromPage = printer.fromPage();
      info.toPage = printer.toPage();
    }
  }
  if (!CanPrintOn(printer)) {
    ShowMessage(kNoPrinter);
    return false;
  }
  return PrintPagesOn(printer, view, info);
}

bool CQtPrintService::PrintPagesOn(QPrinter& printer, CViewBase& view, CPrintInfo& info) {
  printer.setDocName(JobName(view));
  QtPrinterDevice device(printer);
  if (!device.Begin()) {
    // A printer that refused to start cannot be used again.
    if (&printer == m_printer.get()) m_printer.reset();
    ShowMessage(kCannotStart);
    return false;
  }
  const bool pages = PrintPages(view, device, info);
  const bool ended = device.End();
  if (!pages || !ended) {
    ShowMessage(kFailed);
    return false;
  }
  return true;
}

bool CQtPrintService::RunPreview(CViewBase& view, const CPrintInfo& info) {
  QPrintPreviewDialog dialog(&Printer(), DialogParent());
  dialog.setWindowTitle(QStringLiteral("Seitenansicht"));
  // The preview asks for the pages whenever it shows them anew; printing
  // from it asks once more, on the printer chosen there.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&view, &info](QPrinter* printer) {
    if (!printer) return;
    CPrintInfo run = info;
    QtPrinterDevice device(*printer);
    if (device.Begin()) PrintPages(view, device, run);
  });
  // The project counts the preview as a print run as long as it is open.
  view.BeginPrintRun();
  dialog.exec();
  view.EndPrintRun();
  return true;
}
