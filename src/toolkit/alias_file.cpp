#include "toolkit/alias_file.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace toolkit {

namespace {
// An alias is a few lines; anything larger is some other file.
constexpr qint64 kMaxAliasSize = 16 * 1024;

QString readTarget(const FolderItem& item) {
  const QFileInfo info(item.NativePath());
  if (!info.isFile() || info.isSymLink() || info.size() > kMaxAliasSize) return {};
  QFile f(item.NativePath());
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QList<QByteArray> lines = f.readAll().split('\n');
  if (lines.isEmpty() || lines.first().trimmed() != "[Desktop Entry]") return {};
  bool isLink = false;
  QString url;
  for (const QByteArray& raw : lines.mid(1)) {
    const QByteArray line = raw.trimmed();
    if (line.startsWith('[')) break;  // the next group
    if (line == "Type=Link") isLink = true;
    else if (line.startsWith("URL=")) url = QString::fromUtf8(line.mid(4));
  }
  if (!isLink) return {};
  const QUrl u(url);
  if (!u.isLocalFile()) return {};
  const QString path = u.toLocalFile();
  return path.startsWith(QLatin1Char('/')) ? path : QString();
}
}  // namespace

bool isAliasFile(const FolderItem& item) { return !readTarget(item).isEmpty(); }

FolderItem aliasTarget(const FolderItem& item) {
  const QString target = readTarget(item);
  return target.isEmpty() ? FolderItem() : FolderItem(target);
}

}  // namespace toolkit
