#pragma once
// The class library's HTTPSocket as the program uses it: a waiting GET that
// answers the body of the reply as text. While it waits, a fiber sleeps (the
// other fibers and the event loop run) and GUI code processes events. Every
// wait has a time limit.
#include <QObject>
#include <QString>

class QNetworkAccessManager;

namespace toolkit {

class HTTPSocket : public QObject {
  Q_OBJECT
 public:
  // The longest any request waits, in seconds.
  static constexpr int kMaxWaitSeconds = 15;

  explicit HTTPSocket(QObject* parent = nullptr);

  // Lets the event loop and the other threads run while a request waits.
  bool Yield = false;

  // Fetches the URL and answers the body as UTF-8 text, empty when nothing
  // arrived. timeoutSeconds of 0 (no limit of the caller's), or more than
  // kMaxWaitSeconds, waits kMaxWaitSeconds.
  QString Get(const QString& url, int timeoutSeconds);
  // The HTTP status of the last reply; 0 when none arrived.
  int HTTPStatusCode() const { return status_; }
  // The error of the last request (0 none, -1 time-out, else Qt's code).
  int ErrorCode() const { return error_; }

 signals:
  // Raised for requests that do not wait; none of the program's requests
  // is one, so it is there for completeness of the socket's events.
  void PageReceived(const QString& url, int status, const QString& content);

 private:
  QNetworkAccessManager* manager_;
  int status_ = 0;
  int error_ = 0;
};

}  // namespace toolkit
