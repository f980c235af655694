/*
 * Runs one program through QProcess with stdout and stderr merged, then stores its output text and
 * exit code for Result and ErrorCode.
 */
#include "toolkit/shell.h"

#include <QProcess>

namespace toolkit {

int Shell::Execute(const QString& program, const QStringList& arguments, int timeoutMs) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  // Each wait gets the full timeout, so a run may take up to twice timeoutMs before it fails; a
  // failed program is killed and given a second to end.
  if (!process.waitForStarted(timeoutMs) || !process.waitForFinished(timeoutMs)) {
    process.kill();
    process.waitForFinished(1000);
    result_.clear();
    errorCode_ = -1;
    return errorCode_;
  }
  result_ = QString::fromUtf8(process.readAll());
  // A crash counts as -1, like a timeout.
  errorCode_ = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  return errorCode_;
}

}  // namespace toolkit
