// The program: the class library starts, every module property takes its
// default, the start-up routine runs, then the event loop.
#include "app/prg.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vornex"));
  prg::loadDefaults();
  Startup();
  return QApplication::exec();
}
