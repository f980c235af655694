/*
 * FontCache reads QFontDatabase::families() on first use. It keeps both the raw list and the list
 * with the metric-compatible names added, and drops both whenever the GUI application reports a
 * font database change. FontCount, Font and installedFonts read the augmented list.
 * resolveFontFamily checks the raw list and maps an alias to its counterpart only when the alias
 * itself is not installed.
 */
#include "toolkit/font_list.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QObject>

#include <algorithm>
#include <array>
#include <utility>

namespace toolkit {

namespace {

struct MetricAlias {
  const char* name;
  const char* counterpart;
};

// Each alias name is listed with the Liberation family that replaces it.
constexpr std::array<MetricAlias, 4> kAliases{{
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
}};

bool containsName(const QStringList& list, const QString& name) {
  return list.contains(name, Qt::CaseInsensitive);
}

// The system's families, read once and again whenever the font database
// changes (fonts added to the application, or the system's set changing).
class FontCache {
 public:
  static FontCache& get() {
    static FontCache cache;
    return cache;
  }

  // A refresh rebuilds both lists together, so list() and families() always come from the same
  // read of the database.
  const QStringList& families() {
    if (!valid_) {
      families_ = QFontDatabase::families();
      list_ = withMetricAliases(families_);
      valid_ = true;
      watch();
    }
    return families_;
  }
  const QStringList& list() {
    families();
    return list_;
  }

 private:
  void watch() {
    // Without a QGuiApplication no signal is connected, so a list read then stays cached until the
    // application exists and a later refresh connects.
    if (watching_ || !qGuiApp) return;
    QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [this] { valid_ = false; });
    // When the application goes away, watching_ is reset so that a later application gets
    // connected again on the next refresh.
    QObject::connect(qGuiApp, &QObject::destroyed, [this] {
      valid_ = false;
      watching_ = false;
    });
    watching_ = true;
  }

  bool valid_ = false;
  bool watching_ = false;
  QStringList families_;
  QStringList list_;
};

}  // namespace

QStringList withMetricAliases(const QStringList& families) {
  QStringList out;
  for (const QString& f : families) {
    // Empty names are dropped, and of names that differ only in letter case the first spelling is
    // kept.
    if (!f.isEmpty() && !containsName(out, f)) out << f;
  }
  for (const MetricAlias& a : kAliases) {
    const QString name = QString::fromLatin1(a.name);
    // An alias is added only when its counterpart is installed and the alias is not. For example,
    // installed "Liberation Sans" alone adds both "Arial" and "Helvetica".
    if (containsName(families, QString::fromLatin1(a.counterpart)) && !containsName(out, name)) out << name;
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const QString& x, const QString& y) { return x.compare(y, Qt::CaseInsensitive) < 0; });
  return out;
}

QStringList installedFonts() { return FontCache::get().list(); }

int FontCount() { return static_cast<int>(FontCache::get().list().size()); }

// Positions here count from 0, unlike FolderItem::Item.
QString Font(int index) {
  const QStringList& list = FontCache::get().list();
  if (index < 0 || index >= list.size()) return {};
  return list.at(index);
}

QString resolveFontFamily(const QString& name) {
  const QStringList& families = FontCache::get().families();
  // An installed name is returned exactly as the caller spelled it.
  if (containsName(families, name)) return name;
  for (const MetricAlias& a : kAliases) {
    if (name.compare(QString::fromLatin1(a.name), Qt::CaseInsensitive) == 0 &&
        containsName(families, QString::fromLatin1(a.counterpart)))
      return QString::fromLatin1(a.counterpart);
  }
  return name;
}

}  // namespace toolkit
