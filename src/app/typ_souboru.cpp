/*
 * Holds the one settings-file type in a namespace-scope unique_ptr. Initialize creates and names
 * it, VXcreator lends a raw pointer to it, and Release destroys it.
 */
#include "app/typ_souboru.h"

#include <memory>

namespace typSouboru {

namespace {
std::unique_ptr<toolkit::FileType> pVXcreator;
}

void Initialize() {
  pVXcreator = std::make_unique<toolkit::FileType>();
  pVXcreator->Name = QStringLiteral("VXcreator");
  pVXcreator->Extensions = QStringLiteral("VXcreator");
  pVXcreator->MacType = QString();
  pVXcreator->MacCreator = QString();
}

toolkit::FileType* VXcreator() { return pVXcreator.get(); }

void Release() { pVXcreator.reset(); }

}  // namespace typSouboru
