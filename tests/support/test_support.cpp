#include "support/test_support.h"

#include "toolkit/system_folders.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testing_support {

using toolkit::SpecialFolder;

// Within one scratch folder, home holds Applications, .config and Documents, with Resources beside
// it. Five special folders point into this tree until destruction clears the overrides. writeFile
// and makeDir build paths under the root, readBytes marks unreadable files, and pump runs the
// event loop for a set time.
Sandbox::Sandbox() {
  // The folders exist before the overrides point at them.
  for (const char* d : {"home/Applications", "home/.config", "home/Documents", "Resources"})
    QDir().mkpath(dir_.path() + QLatin1Char('/') + QLatin1String(d));
  SpecialFolder::setOverride(SpecialFolder::UserHome, home());
  SpecialFolder::setOverride(SpecialFolder::Applications, applications());
  SpecialFolder::setOverride(SpecialFolder::Preferences, preferences());
  SpecialFolder::setOverride(SpecialFolder::Documents, documents());
  SpecialFolder::setOverride(SpecialFolder::Resources, resources());
}

Sandbox::~Sandbox() { SpecialFolder::clearOverrides(); }

QString Sandbox::home() const { return dir_.path() + QStringLiteral("/home"); }
QString Sandbox::applications() const { return home() + QStringLiteral("/Applications"); }
QString Sandbox::preferences() const { return home() + QStringLiteral("/.config"); }
QString Sandbox::documents() const { return home() + QStringLiteral("/Documents"); }
QString Sandbox::resources() const { return dir_.path() + QStringLiteral("/Resources"); }

QString Sandbox::writeFile(const QString& relative, const QByteArray& content) const {
  const QString full = dir_.path() + QLatin1Char('/') + relative;
  // Parent folders are made first, so a relative path may name nested folders. If the open fails,
  // nothing is written, but the path is still returned.
  QDir().mkpath(QFileInfo(full).absolutePath());
  QFile f(full);
  if (f.open(QIODevice::WriteOnly)) f.write(content);
  return full;
}

QString Sandbox::makeDir(const QString& relative) const {
  const QString full = dir_.path() + QLatin1Char('/') + relative;
  QDir().mkpath(full);
  return full;
}

QByteArray readBytes(const QString& path) {
  QFile f(path);
  // The marker keeps a missing file distinct from an empty one in comparisons.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void pump(int ms) {
  QDeadlineTimer deadline(ms);
  // do-while processes events at least once, even for pump(0), with up to 10 ms per round until
  // the deadline passes.
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  } while (!deadline.hasExpired());
}

}  // namespace testing_support
