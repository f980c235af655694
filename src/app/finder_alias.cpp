#include "app/finder_alias.h"

#include "toolkit/alias_file.h"

namespace prg {

bool FinderAliasEvent::Send() const {
  if (insh.isNull() || to.isNull()) return false;
  if (pnam.isEmpty() || pnam == QLatin1String(".") || pnam == QLatin1String("..") ||
      pnam.contains(QLatin1Char('/')) || pnam.contains(QChar(0)))
    return false;
  // Only a real folder takes the alias; a link to a folder is not entered.
  if (insh.IsSymlink() || !insh.Directory()) return false;
  return toolkit::writeAliasFile(insh.Child(pnam), to);
}

}  // namespace prg
