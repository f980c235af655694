/*
 * Reads text files in 64 KiB chunks into a byte buffer with a read position, cutting lines at LF,
 * CR or CRLF and decoding each line as UTF-8. Before it appends, fill drops the bytes already
 * consumed, and ReadLine depends on that to keep its offsets from pos_ valid. Output goes through
 * QSaveFile, so the target is replaced only when Close commits. A writer destroyed without Close
 * throws its output away.
 */
#include "toolkit/text_stream.h"

#include <QDir>
#include <QFileInfo>

namespace toolkit {

namespace {
constexpr qint64 kChunk = 64 * 1024;
}

std::unique_ptr<TextInputStream> TextInputStream::Open(const FolderItem& item) {
  if (item.isNull() || item.Directory()) return nullptr;
  std::unique_ptr<TextInputStream> s(new TextInputStream(item.NativePath()));
  if (!s->file_.open(QIODevice::ReadOnly)) return nullptr;
  return s;
}

bool TextInputStream::fill() {
  // Once a read comes back empty, atEnd_ stays set and every later fill answers false at once.
  if (atEnd_) return false;
  if (pos_ > 0) {
    // Dropping the consumed bytes keeps the buffer from growing with the size of the file.
    buffer_.remove(0, pos_);
    pos_ = 0;
  }
  const QByteArray more = file_.read(kChunk);
  if (more.isEmpty()) {
    atEnd_ = true;
    return false;
  }
  buffer_.append(more);
  return true;
}

bool TextInputStream::AtEnd() const {
  // Unread bytes in the buffer mean there is more to read.
  if (pos_ < buffer_.size()) return false;
  if (atEnd_ || !file_.isOpen()) return true;
  // To answer, it may have to read ahead; the const_cast allows filling the buffer, which changes
  // no bytes still to be read.
  return !const_cast<TextInputStream*>(this)->fill();
}

QString TextInputStream::ReadLine() {
  // Keeps a long line from being rescanned from pos_ after each fill.
  qsizetype scanned = 0;  // bytes after pos_ known to hold no line end
  for (;;) {
    const qsizetype n = buffer_.size() - pos_;
    const char* d = buffer_.constData() + pos_;
    qsizetype i = scanned;
    while (i < n && d[i] != '\n' && d[i] != '\r') ++i;
    if (i < n) {
      // A CR that ends the buffer may be the first half of a CRLF: read on.
      // fill() keeps the unread bytes at the front, so offsets stay valid.
      if (d[i] == '\r' && i + 1 == n && fill()) {
        // The scan resumes at the CR, so the next pass finds it again with the following byte now
        // visible.
        scanned = i;
        continue;
      }
      // fill may have reallocated the buffer, so the pointer is taken again.
      d = buffer_.constData() + pos_;
      const QString line = QString::fromUtf8(d, i);
      qsizetype used = i + 1;
      // For "a\r\nb", i is 1 and used becomes 3, leaving pos_ at 'b'; a CR that ends the file uses
      // only itself.
      if (d[i] == '\r' && i + 1 < buffer_.size() - pos_ && d[i + 1] == '\n') ++used;
      pos_ += used;
      return line;
    }
    scanned = n;
    if (!fill()) {
      // The last line, without a line end.
      const QString line = QString::fromUtf8(buffer_.constData() + pos_, buffer_.size() - pos_);
      // After this, AtEnd answers true; calling ReadLine again at the end returns an empty string.
      pos_ = buffer_.size();
      return line;
    }
  }
}

void TextInputStream::Close() {
  file_.close();
  buffer_.clear();
  pos_ = 0;
  // With atEnd_ set, AtEnd answers true and fill no longer reads from the closed file.
  atEnd_ = true;
}

std::unique_ptr<TextOutputStream> TextOutputStream::Create(const FolderItem& item) {
  if (item.isNull() || item.Directory()) return nullptr;
  // Makes any missing parent folders before opening.
  QDir().mkpath(QFileInfo(item.NativePath()).absolutePath());
  std::unique_ptr<TextOutputStream> s(new TextOutputStream(item.NativePath()));
  if (!s->file_.open(QIODevice::WriteOnly)) return nullptr;
  return s;
}

void TextOutputStream::WriteLine(const QString& line) {
  if (closed_) return;
  QByteArray bytes = line.toUtf8();
  bytes.append('\n');
  // Write errors are not checked here; QSaveFile remembers them, and commit then fails.
  file_.write(bytes);
}

bool TextOutputStream::Close() {
  // A second Close answers false and leaves the file alone.
  if (closed_) return false;
  closed_ = true;
  return file_.commit();
}

TextOutputStream::~TextOutputStream() {
  // A stream that was never closed discards its output, so the old file stays.
  if (!closed_) file_.cancelWriting();
}

}  // namespace toolkit
