// Printing through the real program: "Druckereinrichtung", "Drucken" with
// the print dialog into a PDF file, "Seitenansicht" with the main window
// refusing to close, "Klasseninformation drucken", and the command line's
// print switches.  The PDF pages are read back with the poppler tools and
// rendered to PNG under the test output for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>

#include "ProgramRoad.h"
#include "dialogs/AllDialogs.h"
#include "dialogs/DialogKit.h"
#include "dialogs/ModalScript.h"
#include "model/Attribut.h"
#include "model/Class.h"
#include "model/DiagramClasses.h"
#include "model/DiagramUseCase.h"
#include "model/ElementUseCase.h"
#include "dialogs/project/DlgRename.h"
#include "views/ViewUseCase.h"
#include "model/Operation.h"
#include "platform/qt/WidgetPng.h"
#include "res/CommandTable.h"
#include "support/Fakes.h"
#include "views/ViewClasses.h"
#include "workbench/DocProject.h"
#include "workbench/KavorApp.h"
#include "workbench/MainFrame.h"
#include "workbench/PrintService.h"
#include "workbench/ProjectDocument.h"
#include "workbench/StartSplash.h"
#include "workbench/ViewHost.h"
#include "workbench/WorkspaceBar.h"

namespace {

// Runs `act` on the first modal window of type T that shows up; a window
// that never comes (within a minute, time enough for a busy machine) fails
// the test instead of hanging it.
template <class T>
void WhenModal(std::function<void(T&)> act) {
  auto* timer = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
    if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      act(*w);
    } else if (++*tries > 3000) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "no " << T::staticMetaObject.className() << " came up";
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    }
  });
  timer->start(20);
}

// The text of a PDF page by page (pdftotext ends every page with a form feed).
QStringList PdfPages(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  EXPECT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

// PNG pictures of the pages as <name>-<n>.png under the test output.
void RenderPdf(const QString& pdf, const QString& name) {
  const char* out = std::getenv("KAVOR_TEST_OUTPUT");
  ASSERT_TRUE(out && *out);
  QDir().mkpath(QString::fromLocal8Bit(out));
  QProcess p;
  p.start("pdftoppm", {"-png", "-r", "50", pdf, QDir(QString::fromLocal8Bit(out)).filePath(name)});
  ASSERT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  EXPECT_TRUE(QFile::exists(QDir(QString::fromLocal8Bit(out)).filePath(name + "-1.png")));
}

class PrintRoad : public ProgramRoadTest {
 protected:
  void SetUp() override {
    RegisterAllDialogs();
    ProgramRoadTest::SetUp();
  }

  QString Path(const QString& name) const { return dir.filePath(name); }

  // A project whose general analysis class diagram holds two classes.
  std::string WriteProject() {
    CDocProject doc;
    auto* d = static_cast<CDiagramClasses*>(doc.CreateDiagram(1, doc.MakeDiagramName(0, 1), 0, nullptr));
    EXPECT_NE(d, nullptr);
    d->SetWidthInPages(1);
    d->SetHeightInPages(1);
    const char* names[] = {"Lagerplatz", "Artikel"};
    for (int i = 0; i < 2; ++i) {
      auto* c = new CClass;
      c->SetName(names[i]);
      c->SetRect(1000 + 4000 * i, -1500, 3500 + 4000 * i, -3000);
      auto* a = new CAttribut;
      a->SetName(i == 0 ? "nummer" : "bezeichnung");
      a->SetType(i == 0 ? "Int" : "String");
      a->SetUnit(i == 0 ? "" : "Stk");
      c->AddAttribute(a);
      auto* o = new COperation;
      o->SetName(i == 0 ? "belegen" : "einlagern");
      c->AddOperation(o);
      d->GetClasses().push_back(c);
    }
    const std::string path = Path("lager.txp").toStdString();
    EXPECT_TRUE(doc.OnSaveDocument(path));
    return path;
  }

  // A project opens without a diagram window: the general class diagram
  // opens from the workspace tree, with a double click on its item.
  void OpenGeneralDiagram() {
    CWorkspaceBar* bar = frame->GetWorkspaceBar();
    bar->ActivateItem(bar->ItemOf(Doc()->FindGeneralClassDiagram(1)));
    ProcessEvents();
  }
  CViewHost* Host() const {
    QMdiSubWindow* w = frame->MdiArea()->currentSubWindow();
    return w ? dynamic_cast<CViewHost*>(w->widget()) : nullptr;
  }
  void Trigger(int id) {
    ASSERT_TRUE(frame->Action(id)->isEnabled()) << id;
    frame->Action(id)->trigger();
    ProcessEvents();
  }
};

TEST_F(PrintRoad, PrintPreviewAndClassInformationThroughTheProgram) {
  Start(WriteProject());
  OpenGeneralDiagram();
  CViewBase* view = frame->ActiveView();
  ASSERT_NE(dynamic_cast<CViewClasses*>(view), nullptr);
  QPrinter& printer = app->PrintService().Printer();

  // "Druckereinrichtung": printing into a file; the printable page follows it.
  const QString diagramPdf = Path("diagramm.pdf");
  printer.setOutputFileName(diagramPdf);
  QString title;
  QStringList buttons;
  WhenModal<QPrintDialog>([&](QPrintDialog& d) {
    title = d.windowTitle();
    for (QPushButton* b : d.findChildren<QPushButton*>())
      if (b->isVisible()) buttons << b->text();
    d.accept();
  });
  Trigger(cmd::kPrintSetup);
  EXPECT_EQ(title, "Druckereinrichtung");
  // Confirming the set-up prints nothing, and its button does not say so.
  EXPECT_TRUE(buttons.contains("OK")) << buttons.join('|').toStdString();
  EXPECT_FALSE(buttons.contains("&Drucken") || buttons.contains("Drucken") || buttons.contains("&Print"))
      << buttons.join('|').toStdString();
  const Size page = CViewBase::GetPrintablePageSize();
  EXPECT_EQ(page.cx, int(static_cast<long long>(printer.width()) * 1440 / printer.logicalDpiX()));
  EXPECT_NE(page, Size(11000, -15000));

  // The view is scrolled before printing.
  CViewHost* host = Host();
  ASSERT_NE(host, nullptr);
  host->resize(400, 300);
  ProcessEvents();
  const int bottom = host->verticalScrollBar()->maximum();
  ASSERT_GT(bottom, 0);
  host->verticalScrollBar()->setValue(bottom);
  ProcessEvents();
  ASSERT_EQ(view->GetScrollPosition().y, bottom);

  // "Drucken": the print dialog, then the pages into the PDF file.
  WhenModal<QPrintDialog>([&](QPrintDialog& d) {
    title = d.windowTitle();
    d.accept();
  });
  Trigger(cmd::kPrint);
  EXPECT_EQ(title, "Drucken");
  ASSERT_TRUE(QFile::exists(diagramPdf));
  const int pageCount = view->GetPagesAcross() * view->GetPagesDown();
  EXPECT_GE(pageCount, 2);
  const QStringList pages = PdfPages(diagramPdf);
  ASSERT_EQ(pages.size(), pageCount);
  for (int n = 1; n <= pageCount; ++n) {
    const QString& text = pages[n - 1];
    EXPECT_TRUE(text.contains(QString("Seite %1 von %2").arg(n).arg(pageCount))) << n;
    EXPECT_TRUE(text.contains("Kavor")) << n;
    EXPECT_TRUE(text.contains("Allgemeines OOA Klassendiagramm")) << n;
  }
  EXPECT_TRUE(pages[0].contains("Lagerplatz"));
  EXPECT_TRUE(pages[0].contains("Artikel"));
  RenderPdf(diagramPdf, "print-class-diagram");
  // Afterwards the view and its scroll bars agree again.
  ProcessEvents();
  EXPECT_EQ(view->GetScrollPosition().y, host->verticalScrollBar()->value());
  EXPECT_EQ(view->GetScrollPosition().x, host->horizontalScrollBar()->value());
  EXPECT_FALSE(Doc()->IsPrintRunActive());

  // "Seitenansicht": the same pages; the main window stays open meanwhile.
  int previewPages = 0;
  bool runWhilePreview = false, frameStayed = false;
  WhenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog& d) {
    title = d.windowTitle();
    ProcessEvents();
    if (auto* w = d.findChild<QPrintPreviewWidget*>()) previewPages = w->pageCount();
    d.resize(900, 700);
    ProcessEvents();
    EXPECT_FALSE(RenderToTestOutput(d, "print-preview").isEmpty());
    runWhilePreview = Doc()->IsPrintRunActive();
    frame->close();
    frameStayed = frame->isVisible();
    d.reject();
  });
  Trigger(cmd::kPrintPreview);
  EXPECT_EQ(title, "Seitenansicht");
  EXPECT_EQ(previewPages, pageCount);
  EXPECT_TRUE(runWhilePreview);
  EXPECT_TRUE(frameStayed);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Beenden Sie bitte erst die Druckvorschau!"});
  EXPECT_FALSE(Doc()->IsPrintRunActive());

  // "Klasseninformation drucken": both classes, straight into the file.
  const QString infoPdf = Path("klassen.pdf");
  printer.setOutputFileName(infoPdf);
  std::string caption;
  {
    ModalScript script;
    script.Then([&](CDlgModal& m) {
      caption = m.windowTitle().toStdString();
      PressButton(m, 1084);  // "Alle auswählen"
      m.OnOK();
    });
    Trigger(classcmd::PrintClassInfo);
  }
  EXPECT_EQ(caption, "Klasseninformation drucken");
  ASSERT_TRUE(QFile::exists(infoPdf));
  const QStringList info = PdfPages(infoPdf);
  ASSERT_EQ(info.size(), 2);
  const char* classes[] = {"Lagerplatz", "Artikel"};
  for (int n = 0; n < 2; ++n) {
    EXPECT_TRUE(info[n].contains("Klasseninformationen aus :")) << n;
    EXPECT_TRUE(info[n].contains("Projekt :")) << n;
    EXPECT_TRUE(info[n].contains("lager.txp")) << n;
    EXPECT_TRUE(info[n].contains(QString("Seite %1").arg(n + 1))) << n;
    EXPECT_TRUE(info[n].contains(classes[n])) << n;
    EXPECT_FALSE(info[n].contains(classes[1 - n])) << n;
  }
  EXPECT_TRUE(info[1].contains("bezeichnung : String"));
  EXPECT_TRUE(info[1].contains("Einheit : Stk"));
  RenderPdf(infoPdf, "print-class-information");
  EXPECT_EQ(messages.asked.size(), 1u);
  EXPECT_FALSE(view->IsClassInfoMode());
}

// A business-process diagram whose actor stands just left of the cut between
// the first two pages: its name, wider than the figure, runs on across the
// cut and is printed on the second page too, although the figure is not.
TEST_F(PrintRoad, ANameAcrossThePageCutIsPrintedOnBothPages) {
  Start(WriteProject());
  QPrinter& printer = app->PrintService().Printer();
  const QString pdf = Path("geschaeftsprozess.pdf");
  printer.setOutputFileName(pdf);
  WhenModal<QPrintDialog>([&](QPrintDialog& d) { d.accept(); });
  Trigger(cmd::kPrintSetup);
  // A tile is as wide as the printable page.
  const int cut = CViewBase::GetPrintablePageSize().cx;
  ASSERT_GT(cut, 5000);

  // A new diagram opens its window at once.
  CDiagramBase* diagram = Doc()->CreateDiagram(1, "Kasse", 1, Doc()->FindGeneralClassDiagram(1));
  ASSERT_NE(diagram, nullptr);
  diagram->SetWidthInPages(1);
  diagram->SetHeightInPages(1);
  diagram->SetShowInfo(0);
  auto* view = dynamic_cast<CViewUseCase*>(frame->ActiveView());
  ASSERT_NE(view, nullptr);
  // "Figur einfügen" where the right click was, then named in its dialog.
  view->SetLastRightClick(Point(cut - 1200, -2000));  // the figure, 700 wide, ends left of the cut
  ASSERT_TRUE(view->GetCommandRoute().Execute(usecasecmd::NewActor));
  frame->UpdateCommandUI();  // as after the right click's menu
  {
    ModalScript script;
    script.Then([](CDlgModal& m) {
      TypeText(m, renamedlg::kName, "Kassiererin mit einem sehr langen Namen, der hinten weiterläuft");
      PressButton(m, kIdOk);
    });
    Trigger(cmd::kEdit);
  }
  WhenModal<QPrintDialog>([&](QPrintDialog& d) { d.accept(); });
  Trigger(cmd::kPrint);
  const QStringList pages = PdfPages(pdf);
  ASSERT_GE(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains("Kassiererin")) << pages[0].toStdString();
  EXPECT_TRUE(pages[1].contains(QString::fromUtf8("weiterläuft"))) << pages[1].toStdString();
  RenderPdf(pdf, "print-name-across-the-cut");
}

TEST_F(PrintRoad, DirectPrintingWithoutAPrinterIsReported) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a default printer";
  Start(WriteProject());
  OpenGeneralDiagram();
  {
    ModalScript script;
    script.Then([](CDlgModal& m) {
      PressButton(m, 1084);
      m.OnOK();
    });
    Trigger(classcmd::PrintClassInfo);
  }
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{CQtPrintService::kNoPrinter});
}

TEST_F(PrintRoad, CommandLineReportsAMissingPrinterAndEnds) {
  const std::string project = WriteProject();
  struct Case {
    QStringList arguments;
    std::string message;
  } cases[] = {
      {{"/pt", QString::fromStdString(project), "Nirgendwo-Drucker", "Treiber", "Anschluss"},
       "Der Drucker \"Nirgendwo-Drucker\" ist nicht vorhanden."},
      {{"/p", QString::fromStdString(project)}, CQtPrintService::kNoPrinter},
  };
  for (const Case& c : cases) {
    if (c.arguments[0] == "/p" && !QPrinterInfo::defaultPrinter().isNull()) continue;  // would print
    messages.asked.clear();
    CKavorApp kavor;
    kavor.SetProjectFactory(&factory);
    EXPECT_FALSE(kavor.InitInstance(c.arguments)) << c.message;
    EXPECT_EQ(kavor.ExitCode(), 1) << c.message;
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(kavor.GetCurrentProject(), nullptr);
    EXPECT_FALSE(kavor.MainFrame() && kavor.MainFrame()->isVisible());
    CStartSplash::HideSplashScreen();
  }
}

}  // namespace
