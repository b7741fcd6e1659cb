// Kavor: starts the Qt application and hands over to the workbench.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Zorvan");
  QApplication::setApplicationName("Kavor");
  QMainWindow window;
  window.setWindowTitle("Kavor");
  window.show();
  return app.exec();
}
