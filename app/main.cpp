// Kavor: starts the Qt application and hands over to the workbench.
#include <QApplication>

#include "dialogs/AllDialogs.h"
#include "platform/qt/QtServices.h"
#include "workbench/KavorApp.h"
#include "workbench/ProjectDocument.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Zorvan");
  QApplication::setApplicationName("Kavor");
  InstallQtServices();
  CKavorApp::InstallTranslations();
  RegisterAllDialogs();

  // SetProjectFactory gets the factory's address, so the factory is declared before kavor and is
  // destroyed after it.
  CDocProjectFactory projects;
  CKavorApp kavor;
  kavor.SetProjectFactory(&projects);
  QStringList arguments = QApplication::arguments();
  // The first argument is normally the program's own name; InitInstance gets only what follows it.
  arguments.removeFirst();
  if (!kavor.InitInstance(arguments)) return kavor.ExitCode();
  return app.exec();
}
