// A bare Qt 6 main window, the bar of the program's cold start (scripts/cold-start.sh): an
// application object and an empty main window shown, nothing else. With the argument
// "--exit-when-usable" the start is marked and the process ended once the window has painted,
// as the program's start probe does.
#include "UsableWindowProbe.h"

#include <QApplication>
#include <QMainWindow>

#include <cstring>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  UsableWindowProbe probe(QStringLiteral("Bare Qt main window"));
  if (argc > 1 && std::strcmp(argv[1], "--exit-when-usable") == 0) application.installEventFilter(&probe);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare Qt main window"));
  window.resize(1024, 768);
  window.show();
  return application.exec();
}
