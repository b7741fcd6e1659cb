// Kavor: starts the Qt application and hands over to the workbench.
#include <QApplication>

#include "platform/qt/QtProfile.h"
#include "workbench/KavorApp.h"

// The platform services (message boxes, dialogs, file choosers, profile)
// come from platform/qt when that unit is part of the build.
#if __has_include("platform/qt/QtServices.h")
#include "platform/qt/QtServices.h"
#define KAVOR_HAVE_QT_SERVICES 1
#endif

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Zorvan");
  QApplication::setApplicationName("Kavor");
  CKavorApp::InstallTranslations();
#ifdef KAVOR_HAVE_QT_SERVICES
  InstallQtServices();
#else
  static QtProfile profile;
  SetAppProfile(&profile);
#endif

  CKavorApp kavor;
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  if (!kavor.InitInstance(arguments)) return 0;
  return app.exec();
}
