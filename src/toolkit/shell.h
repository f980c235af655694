#pragma once
// The class library's Shell, in its safe form: it runs one program with an
// argument list, never a command line that a shell would parse.
#include <QString>
#include <QStringList>

namespace toolkit {

class Shell {
 public:
  // Runs the program and waits for it; answers its exit code, or -1 when it
  // could not be started or did not end within the time limit.
  int Execute(const QString& program, const QStringList& arguments, int timeoutMs = 30000);
  QString Result() const { return result_; }
  int ErrorCode() const { return errorCode_; }

 private:
  QString result_;
  int errorCode_ = 0;
};

}  // namespace toolkit
