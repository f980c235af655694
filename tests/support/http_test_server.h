#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: answers every GET with a fixed
// body, or never answers at all. It runs on the test's own event loop.
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace testing_support {

class HttpTestServer : public QObject {
  Q_OBJECT
 public:
  explicit HttpTestServer(QByteArray body, bool answer = true);
  // "127.0.0.1:port"
  QString hostPort() const;
  // The request paths received so far.
  QList<QByteArray> paths;

 private:
  void serve(QTcpSocket* socket);
  QTcpServer server_;
  QByteArray body_;
  bool answer_;
  QList<QPointer<QTcpSocket>> held_;
};

// A port on 127.0.0.1 where nothing listens.
QString closedHostPort();

}  // namespace testing_support
