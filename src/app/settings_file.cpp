#include "app/settings_file.h"

namespace prg {

void ctiNastaveni(const toolkit::FolderItem&) {}

void pisNastaveni(const toolkit::FolderItem&, bool) {}

}  // namespace prg
