/*
 * Reads the icon and the logo from the Resources folder on demand and keeps each one in its own
 * function-local static, so a picture is read once and then shared. While a read fails, the cache
 * stays null and the next call tries again. forgetPictures empties both caches.
 */
#include "app/pictures.h"

#include "toolkit/system_folders.h"

#include <QImageReader>

namespace prg {

namespace {

toolkit::PicturePtr& ikonaCache() {
  static toolkit::PicturePtr picture;
  return picture;
}

toolkit::PicturePtr& marvokCache() {
  static toolkit::PicturePtr picture;
  return picture;
}

// The file opened as a picture; nullptr when it is missing or holds none.
toolkit::PicturePtr openAsPicture(const toolkit::FolderItem& file) {
  if (file.isNull() || !file.Exists()) return nullptr;
  QImageReader reader(file.NativePath());
  const QImage image = reader.read();
  if (image.isNull()) return nullptr;
  return std::make_shared<toolkit::Picture>(image);
}

toolkit::PicturePtr fromResources(toolkit::PicturePtr& cache, const QString& fileName) {
  // A kept picture is returned at once; an empty cache goes on to a fresh read.
  if (cache) return cache;
  const toolkit::FolderItem resources = toolkit::SpecialFolder::ResourcesFolder();
  if (resources.isNull() || !resources.Directory()) return nullptr;
  // A failed open stores nullptr, so the next call looks for the file again.
  cache = openAsPicture(resources.Child(fileName));
  return cache;
}

}  // namespace

toolkit::PicturePtr Ikona() { return fromResources(ikonaCache(), QStringLiteral("Ikona.png")); }

toolkit::PicturePtr Marvok() { return fromResources(marvokCache(), QStringLiteral("Marvok.png")); }

void forgetPictures() {
  ikonaCache().reset();
  marvokCache().reset();
}

}  // namespace prg
