#pragma once
// Helpers shared by the tests: a scratch folder that every special folder
// points into, and pumping the event loop.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>

// Readable failure messages for Qt's texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '{';
  for (qsizetype i = 0; i < l.size(); ++i) *os << (i ? ", " : "") << '"' << l[i].toStdString() << '"';
  *os << '}';
}

namespace testing_support {

// A fresh folder tree for one test: home, Applications, Preferences,
// Documents and Resources all point into it while the object lives.
class Sandbox {
 public:
  Sandbox();
  ~Sandbox();
  QString path() const { return dir_.path(); }
  QString home() const;
  QString applications() const;
  QString preferences() const;
  QString documents() const;
  QString resources() const;
  // Writes a file (making its folders) and answers its path.
  QString writeFile(const QString& relative, const QByteArray& content) const;
  QString makeDir(const QString& relative) const;

 private:
  QTemporaryDir dir_;
};

// The bytes of a file, or "<missing>" when it cannot be read.
QByteArray readBytes(const QString& path);

// Processes pending events for a while.
void pump(int ms = 0);

}  // namespace testing_support
