#pragma once
// The class library's FileType: a named kind of document for the open and
// save dialogs. Its text form is the dialogs' filter.
#include <QString>

namespace toolkit {

struct FileType {
  QString Name;
  QString Extensions;  // the bare extension, without a leading point
  QString MacType;
  QString MacCreator;

  // "Name (*.ext)", the filter of a file dialog.
  QString filter() const {
    return Extensions.isEmpty() ? Name : Name + QStringLiteral(" (*.") + Extensions + QLatin1Char(')');
  }
  operator QString() const { return filter(); }
};

}  // namespace toolkit
