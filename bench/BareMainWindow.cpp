// A bare Qt 6 main window, the bar of the program's cold start (scripts/cold-start.sh): an
// application object and an empty main window shown, nothing else.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare Qt main window"));
  window.resize(1024, 768);
  window.show();
  return application.exec();
}
