/*
 * Runs one waiting GET at a time. Get clears the last status and error, limits the wait to
 * kMaxWaitSeconds, and starts the request on the socket's own access manager. It then waits with
 * waitUntil until the reply is gone or finished or the time runs out, and finally reads the
 * status, error and body from the reply.
 */
#include "toolkit/http_socket.h"

#include "toolkit/cooperative_thread.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace toolkit {

HTTPSocket::HTTPSocket(QObject* parent) : QObject(parent), manager_(new QNetworkAccessManager(this)) {}

QString HTTPSocket::Get(const QString& url, int timeoutSeconds) {
  status_ = 0;
  error_ = 0;
  // Out-of-range values fall back to the cap: 0 or 40 both give 15 seconds, while 5 stays 5.
  const int seconds = (timeoutSeconds <= 0 || timeoutSeconds > kMaxWaitSeconds) ? kMaxWaitSeconds : timeoutSeconds;
  QNetworkRequest request{QUrl(url)};
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setTransferTimeout(seconds * 1000);
  // The reply goes away with this call, also when a killed fiber unwinds
  // through it.
  struct ReplyDeleter {
    void operator()(QNetworkReply* r) const {
      if (r->isRunning()) r->abort();
      r->deleteLater();
    }
  };
  std::unique_ptr<QNetworkReply, ReplyDeleter> reply(manager_->get(request));
  // A QPointer turns null if the reply is destroyed, so the wait ends instead of asking a deleted
  // object whether it finished.
  QPointer<QNetworkReply> watched(reply.get());
  const bool finished = waitUntil([&] { return !watched || watched->isFinished(); }, seconds * 1000);
  if (!finished) {
    // On time-out the status stays 0 and the body is empty; the deleter aborts the still-running
    // reply.
    error_ = -1;
    return {};
  }
  status_ = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply->error() != QNetworkReply::NoError) error_ = static_cast<int>(reply->error());
  return QString::fromUtf8(reply->readAll());
}

}  // namespace toolkit
