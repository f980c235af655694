/*
 * Routes three desktop actions (open a URL, reveal an item, send mail) through numbered scripts.
 * Each public bridge first registers the program's default scripts for any number that has none,
 * then converts its values and runs the script. The defaults use QDesktopServices. Revealing first
 * asks the file manager over D-Bus and otherwise opens the folder that holds the item. revealItem
 * and mailtoUrl take their desktop calls as parameters, so they can run without a desktop.
 */
#include "app/script_bridges.h"

#include "toolkit/cooperative_thread.h"
#include "toolkit/folder_item.h"
#include "toolkit/scripts.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>

namespace prg {

namespace {
constexpr int kOpenUrl = 168;
constexpr int kRevealItem = 169;
constexpr int kSendMail = 170;
// The longest wait for the file manager's answer.
constexpr int kDBusTimeoutMs = 5000;

// A script registered earlier is kept, so one registered before the first bridge call takes the
// place of the default.
void registerIfMissing(int number, toolkit::Script script) {
  if (!toolkit::hasScript(number)) toolkit::registerScript(number, std::move(script));
}

// A missing trailing parameter reads as empty text; for example, a one-value list sends mail with
// an empty subject and body.
QString textAt(const QVariantList& p, qsizetype i) { return i < p.size() ? p.at(i).toString() : QString(); }

// The freedesktop file manager's ShowItems call on the session bus.
bool showItemsOverDBus(const QUrl& item) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
  // ShowItems takes a list of URIs and a startup-id string; the empty string passes no startup id.
  call << QStringList{QString::fromUtf8(item.toEncoded())} << QString();
  // Blocks for up to five seconds; an error reply or a timeout answers false, and the caller falls
  // back.
  const QDBusMessage reply = bus.call(call, QDBus::Block, kDBusTimeoutMs);
  return reply.type() == QDBusMessage::ReplyMessage;
}

void runBridge(int number, const QVariantList& values) {
  registerDefaultScripts();
  toolkit::runScript(number, scriptParameters(values));
}
}  // namespace

QVariantList scriptParameters(const QVariantList& values) {
  QVariantList parameters;
  parameters.reserve(values.size());
  for (const QVariant& v : values) {
    // Only Int keeps its type; a 64-bit or floating value is passed as its text.
    if (v.typeId() == QMetaType::Int) {
      parameters << QVariant(v.toInt());
    } else if (v.typeId() == QMetaType::Bool) {
      // The text form the class library gives a Boolean.
      parameters << QVariant(v.toBool() ? QStringLiteral("True") : QStringLiteral("False"));
    } else {
      parameters << QVariant(v.toString());
    }
    toolkit::yield();
  }
  return parameters;
}

void registerDefaultScripts() {
  registerIfMissing(kOpenUrl, [](const QVariantList& p) {
    if (!p.isEmpty()) QDesktopServices::openUrl(QUrl(p.first().toString()));
  });
  registerIfMissing(kRevealItem, [](const QVariantList& p) {
    revealItem(textAt(p, 0), showItemsOverDBus, [](const QUrl& folder) { QDesktopServices::openUrl(folder); });
  });
  registerIfMissing(kSendMail, [](const QVariantList& p) {
    QDesktopServices::openUrl(mailtoUrl(textAt(p, 0), textAt(p, 1), textAt(p, 2)));
  });
}

void OtevriSafari(const QVariantList& parameters) { runBridge(kOpenUrl, parameters); }

void FindFinderTarget(const QVariantList& parameters) { runBridge(kRevealItem, parameters); }

void PosliMail(const QVariantList& parameters) { runBridge(kSendMail, parameters); }

void revealItem(const QString& nativePath, const std::function<bool(const QUrl& item)>& showItems,
                const std::function<void(const QUrl& folder)>& openUrl) {
  // Only absolute paths go on; a relative path, or one that holds a NUL character, does nothing.
  if (!nativePath.startsWith(QLatin1Char('/')) || nativePath.contains(QChar(0))) return;
  const toolkit::FolderItem item(nativePath);
  if (showItems && showItems(QUrl::fromLocalFile(item.NativePath()))) return;
  const toolkit::FolderItem parent = item.Parent();
  // Opens the parent folder; an item with no parent opens itself.
  if (openUrl) openUrl(QUrl::fromLocalFile((parent.isNull() ? item : parent).NativePath()));
}

QUrl mailtoUrl(const QString& address, const QString& subject, const QString& body) {
  // '@' stays literal in the address, but '?', '&' and every other reserved character are
  // percent-encoded, so the address cannot start the query.
  QByteArray encoded = "mailto:" + QUrl::toPercentEncoding(address, "@");
  encoded += "?subject=" + QUrl::toPercentEncoding(subject);
  encoded += "&body=" + QUrl::toPercentEncoding(body);
  return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

}  // namespace prg
