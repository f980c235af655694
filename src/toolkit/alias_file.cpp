/*
 * Reads and writes alias files as desktop entries of type Link. readTarget parses an existing file
 * into an absolute local path, and both isAliasFile and aliasTarget call it, so each rereads the
 * file. writeAliasFile builds the entry text, creates the file exclusively and writes it through
 * writeAll.
 */
#include "toolkit/alias_file.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace toolkit {

namespace {
// An alias is a few lines; anything larger is some other file.
constexpr qint64 kMaxAliasSize = 16 * 1024;

QString readTarget(const FolderItem& item) {
  const QFileInfo info(item.NativePath());
  // Symbolic links, non-regular items and files over 16 KiB are turned away before the file is
  // opened.
  if (!info.isFile() || info.isSymLink() || info.size() > kMaxAliasSize) return {};
  QFile f(item.NativePath());
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QList<QByteArray> lines = f.readAll().split('\n');
  if (lines.isEmpty() || lines.first().trimmed() != "[Desktop Entry]") return {};
  bool isLink = false;
  QString url;
  for (const QByteArray& raw : lines.mid(1)) {
    const QByteArray line = raw.trimmed();
    // Only the first group is read. A repeated URL line there replaces the earlier one.
    if (line.startsWith('[')) break;  // the next group
    if (line == "Type=Link") isLink = true;
    else if (line.startsWith("URL=")) url = QString::fromUtf8(line.mid(4));
  }
  if (!isLink) return {};
  const QUrl u(url);
  if (!u.isLocalFile()) return {};
  const QString path = u.toLocalFile();
  // Only an absolute path counts; anything else gives an empty string, which callers read as no
  // alias.
  return path.startsWith(QLatin1Char('/')) ? path : QString();
}
// A string value of a desktop entry: backslash, line ends and tabs escaped.
QByteArray entryValue(const QString& text) {
  QByteArray out;
  for (const char c : text.toUtf8()) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out;
}

bool writeAll(int fd, const QByteArray& data) {
  qsizetype done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
    // An interrupted write is retried. A failed or zero-length write returns false, and the caller
    // then removes the file.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}
}  // namespace

bool isAliasFile(const FolderItem& item) { return !readTarget(item).isEmpty(); }

FolderItem aliasTarget(const FolderItem& item) {
  const QString target = readTarget(item);
  return target.isEmpty() ? FolderItem() : FolderItem(target);
}

bool writeAliasFile(const FolderItem& file, const FolderItem& target) {
  if (file.isNull() || target.isNull() || !target.NativePath().startsWith(QLatin1Char('/'))) return false;
  // A NUL would cut the path short in the system call.
  if (file.NativePath().contains(QChar(0)) || target.NativePath().contains(QChar(0))) return false;
  const QByteArray content = "[Desktop Entry]\nType=Link\nName=" + entryValue(file.Name()) +
                             "\nURL=" + QUrl::fromLocalFile(target.NativePath()).toEncoded() + "\n";
  const QByteArray native = QFile::encodeName(file.NativePath());
  // O_EXCL: an existing name, a dangling link included, is left alone.
  const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = writeAll(fd, content);
  const bool closed = ::close(fd) == 0;
  if (written && closed) return true;
  ::unlink(native.constData());
  return false;
}

}  // namespace toolkit
