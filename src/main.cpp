// The program: the class library starts, every module property takes its
// default, the start-up routine runs, then the event loop.
#include "app/prg.h"
#include "app/startup.h"
#include "toolkit/cooperative_thread.h"

#include <QApplication>

namespace {
constexpr int kThreadTimeSliceMs = 8;
}

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vornex"));
  // Loops that yield after every step switch threads every few
  // milliseconds, not at every step.
  toolkit::setTimeSlice(kThreadTimeSliceMs);
  prg::loadDefaults();
  Startup();
  const int code = QApplication::exec();
  ReleaseApplication();
  return code;
}
