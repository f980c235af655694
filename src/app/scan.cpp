#include "app/scan.h"

#include "app/prg.h"
#include "localization/localized_constants.h"
#include "toolkit/cooperative_thread.h"
#include "toolkit/system_folders.h"
#include "windows/main/aplikace.h"

#include <set>
#include <utility>

namespace prg {

namespace {

// Folders already walked in this scan (device, inode): a link that leads
// back to a folder enclosing it is not walked again.
std::set<std::pair<std::uint64_t, std::uint64_t>>& walked() {
  static std::set<std::pair<std::uint64_t, std::uint64_t>> ids;
  return ids;
}

bool endsWithApp(const QString& name) { return name.right(4).compare(QLatin1String(".app"), Qt::CaseInsensitive) == 0; }

}  // namespace

QString bezKoncovky(const QString& name) { return endsWithApp(name) ? name.left(name.size() - 4) : name; }

void vypis() {
  aplikace& w = aplikace::instance();
  const toolkit::FolderItem applications = toolkit::SpecialFolder::ApplicationsFolder();
  KOREN = applications.ShellPath() + QLatin1Char('/');
  w.out->setHeading(2, (isLanguage(QStringLiteral("cs")) ? QStringLiteral("Cesta v ") : QStringLiteral("Path in ")) +
                           KOREN);
  w.out->DeleteAllRows();
  w.kdejsme->setMaximum(applications.Count());
  w.kdejsme->setValue(0);
  w.showProgressBar(true);
  vnoreni = 0;
  walked().clear();
  vypisAdresare(applications, 0);
  walked().clear();
  w.out->Sort(0);
  w.showProgressBar(false);
}

std::int32_t vypisAdresare(const toolkit::FolderItem& folder, std::int32_t rowsSoFar) {
  aplikace& w = aplikace::instance();
  std::int32_t rows = rowsSoFar;
  const auto id = folder.fileId();
  if (id && !walked().insert(*id).second) {
    // Walked already: a link led back into the tree.
    --vnoreni;
    return rows;
  }
  // One listing per folder; the items are taken from it in order.
  const QStringList names = folder.childNames();
  for (int i = 1; i <= names.size(); ++i) {
    const toolkit::FolderItem entry = folder.Child(names[i - 1]);
    const toolkit::FolderItem item = entry.resolved();
    if (vnoreni == 0) {
      w.kdejsme->setValue(i);
      w.kdejsme->repaint();
      w.out->viewport()->repaint();
    }
    if (!item.isNull() && item.Directory()) {
      if (!endsWithApp(item.Name())) {
        ++vnoreni;
        rows = vypisAdresare(item, rows);
      } else {
        const QString key = bezKoncovky(item.Name());
        // A link whose target lies outside the Applications folder is listed
        // by its own place, which still leads to the bundle.
        QString shellPath = item.ShellPath();
        if (!shellPath.startsWith(KOREN)) shellPath = entry.ShellPath();
        w.out->AddRow({jmena ? jmena->Text(key, key) : key});
        const int row = w.out->LastIndex();
        w.out->setRowTag(row, key);
        w.out->setCell(row, 1, prirazeni ? prirazeni->Text(key) : QString());
        w.out->setCell(row, 2, shellPath.mid(KOREN.size()));
        ++rows;
      }
    }
    toolkit::yield();
  }
  --vnoreni;
  return rows;
}

}  // namespace prg
