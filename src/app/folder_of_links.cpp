#include "app/folder_of_links.h"

#include "app/finder_alias.h"
#include "app/prg.h"
#include "localization/localized_constants.h"
#include "toolkit/cooperative_thread.h"
#include "toolkit/message_dialog.h"
#include "toolkit/system_folders.h"
#include "windows/main/aplikace.h"

#include <QFile>
#include <QHash>
#include <QPointer>

#include <algorithm>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace prg {

namespace {

using toolkit::FolderItem;

// A folder itself, not a link to one and not a file.
bool isRealFolder(const FolderItem& item) {
  if (item.isNull()) return false;
  struct stat st;
  return ::lstat(QFile::encodeName(item.NativePath()).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Asks whether the existing folder of links is to be made anew. The default
// button says No; Yes is the cancel button.
bool replaceConfirmed() {
  toolkit::MessageDialog d;
  d.Icon = toolkit::MessageDialog::Question;
  d.Message = dotaz;
  d.ActionButton.Caption = lNe();
  d.CancelButton.Caption = lANO();
  d.CancelButton.Visible = true;
  return d.ShowModal() != &d.ActionButton;
}

}  // namespace

QString pathPartName(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QChar(0)))
    return {};
  QString stored = name;
  stored.replace(QLatin1Char('/'), QChar(0x2215));
  return stored;
}

void generovaniSlozky() {
  if (!aplikace::exists()) return;
  // The name can come from an imported file: it names one item directly in
  // the home folder or nothing at all.
  const QString folderName = pathPartName(jmenoSlozky);
  const FolderItem home = toolkit::SpecialFolder::UserHomeFolder();
  if (folderName.isEmpty() || home.isNull()) return;

  FolderItem cil = home.Child(folderName);
  if (!cil.Exists()) {
    cil.CreateAsFolder();
  } else {
    // A link or a file of that name is neither entered nor emptied.
    if (!isRealFolder(cil)) return;
    if (!replaceConfirmed()) return;
    if (DeleteEntireFolder(cil, true) > 0) return;
  }

  QPointer<aplikace> w = &aplikace::instance();
  // Zero rows leave the bar empty instead of giving it a range below 0.
  w->kdejsme->setMaximum(std::max(0, w->out->ListCount() - 1));
  w->kdejsme->setValue(0);
  w->showProgressBar(true);

  // Category folders made or found in this build, and whether they take links.
  QHash<QString, bool> usable;
  for (int i = 0; w && i <= w->out->ListCount() - 1; ++i) {
    // The bar repaints itself at once whenever its picture changes.
    w->kdejsme->setValue(i);
    const QString category = w->out->Cell(i, 1);
    const FolderItem app = toolkit::GetFolderItem(KOREN + w->out->Cell(i, 2), toolkit::PathType::Shell);
    if (!category.isEmpty()) {
      const QString categoryName = pathPartName(category);
      const QString linkName = pathPartName(w->out->Cell(i, 0));
      if (!categoryName.isEmpty() && !linkName.isEmpty()) {
        const FolderItem folder = cil.Child(categoryName);
        auto known = usable.constFind(categoryName);
        if (known == usable.constEnd()) {
          // The first row of a category makes its folder. Links go into real
          // folders only, never through a link or into a file.
          FolderItem made = folder;
          if (!made.Exists()) made.CreateAsFolder();
          known = usable.insert(categoryName, isRealFolder(made));
        }
        if (*known) vytvorZastupce(app, folder.Child(linkName));
      }
    }
    toolkit::yield();
  }

  if (w) w->showProgressBar(false);
}

std::int32_t DeleteEntireFolder(const FolderItem& folder, bool pokracovat) {
  if (folder.isNull() || !folder.Exists()) return 0;

  // One listing; a link to a folder is an item here, never a folder to enter.
  const QStringList names = isRealFolder(folder) ? folder.childNames() : QStringList();
  std::vector<FolderItem> files, folders;
  files.reserve(static_cast<size_t>(names.size()));
  for (const QString& name : names) {
    FolderItem item = folder.Child(name);
    if (isRealFolder(item)) folders.push_back(std::move(item));
    else files.push_back(std::move(item));
    toolkit::yield();
  }

  std::int32_t result = 0;
  for (FolderItem& item : files) {
    item.Delete();
    if (const int code = item.LastErrorCode(); code != 0) {
      if (!pokracovat) return code;
      if (result == 0) result = code;
    }
    toolkit::yield();
  }
  files.clear();

  for (const FolderItem& sub : folders) {
    if (const std::int32_t code = DeleteEntireFolder(sub, pokracovat); code != 0) {
      if (!pokracovat) return code;
      if (result == 0) result = code;
    }
    toolkit::yield();
  }

  if (result == 0) {
    FolderItem self = folder;
    // Every folder named like the folder of links is emptied and kept.
    if (self.Name().compare(pathPartName(jmenoSlozky), Qt::CaseInsensitive) != 0) self.Delete();
    result = self.LastErrorCode();
  }
  return result;
}

void vytvorZastupce(const FolderItem& aplikace, const FolderItem& odkaz) {
  if (aplikace.isNull() || odkaz.isNull() || odkaz.Parent().isNull()) return;
  // A name taken already keeps what it holds: a second link of one name is
  // skipped, and nothing is ever written through an existing link. Both
  // ways of making a link refuse a name that exists, in the same step that
  // makes it.
  if (SMALL) {
    if (aplikace.NativePath().contains(QChar(0)) || odkaz.NativePath().contains(QChar(0))) return;
    // symlink(2) fails with EEXIST on a name that exists, a link included;
    // that, like any other failure of one link, is not reported.
    const int rc = ::symlink(QFile::encodeName(aplikace.NativePath()).constData(),
                             QFile::encodeName(odkaz.NativePath()).constData());
    static_cast<void>(rc);
  } else {
    FinderAliasEvent event;
    event.insh = odkaz.Parent();
    event.to = aplikace;
    event.pnam = odkaz.Name();
    event.Send();
  }
}

}  // namespace prg
