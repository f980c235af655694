/*
 * A test server listens on a loopback port chosen by the system. Each readable connection records
 * the path from its request line, then either gets a closing 200 reply with the fixed body or is
 * held open unanswered. closedHostPort finds a free port by binding it and releasing it.
 */
#include "support/http_test_server.h"

namespace testing_support {

HttpTestServer::HttpTestServer(QByteArray body, bool answer) : body_(std::move(body)), answer_(answer) {
  server_.listen(QHostAddress::LocalHost, 0);
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* s = server_.nextPendingConnection()) {
      // Parenting to the server deletes the accepted sockets along with it.
      s->setParent(this);
      connect(s, &QTcpSocket::readyRead, this, [this, s] { serve(s); });
    }
  });
}

QString HttpTestServer::hostPort() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }

void HttpTestServer::serve(QTcpSocket* s) {
  const QByteArray request = s->readAll();
  // A request line such as "GET /a HTTP/1.1" splits on spaces, and its second word is the path.
  const QList<QByteArray> words = request.split(' ');
  if (words.size() > 1) paths << words[1];
  if (!answer_) {
    held_ << s;  // accept the request, never answer
    return;
  }
  QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                     QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
  s->write(reply);
  s->flush();
  s->disconnectFromHost();
}

QString closedHostPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return QStringLiteral("127.0.0.1:%1").arg(port);
}

}  // namespace testing_support
