#pragma once
// The class library's text file streams. Files are UTF-8 (bytes that are not
// valid UTF-8 read as replacement characters). The reader takes LF, CRLF and
// CR as line ends; the writer ends every line with LF. The writer replaces a
// file only when it is closed after a complete write: until then the old
// file stays as it was.
#include "toolkit/folder_item.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include <memory>

namespace toolkit {

class TextInputStream {
 public:
  // The stream, or nullptr when the item is nil, missing, a folder or
  // cannot be read.
  static std::unique_ptr<TextInputStream> Open(const FolderItem& item);

  // The class library's EOF (a C macro name): no more lines to read.
  bool AtEnd() const;
  // The next line without its line end.
  QString ReadLine();
  void Close();

 private:
  explicit TextInputStream(const QString& path) : file_(path) {}
  bool fill();
  QFile file_;
  QByteArray buffer_;
  qsizetype pos_ = 0;
  bool atEnd_ = false;
};

class TextOutputStream {
 public:
  // The stream, or nullptr when the file cannot be made. The folder the file
  // goes into is made when missing.
  static std::unique_ptr<TextOutputStream> Create(const FolderItem& item);

  void WriteLine(const QString& line);
  // Finishes the write: the new file takes the old one's place. Answers
  // whether it did; on failure the old file stays.
  bool Close();
  ~TextOutputStream();

 private:
  explicit TextOutputStream(const QString& path) : file_(path) {}
  QSaveFile file_;
  bool closed_ = false;
};

}  // namespace toolkit
