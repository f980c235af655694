// Prints the user's language as the program decides it from the
// environment; the language tests run it with various settings.
#include "toolkit/system.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::printf("%s\n", qPrintable(toolkit::System::userLanguage()));
  return 0;
}
