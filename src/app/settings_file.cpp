#include "app/settings_file.h"

#include "app/category_buttons.h"
#include "app/prg.h"
#include "toolkit/cooperative_thread.h"
#include "toolkit/text_stream.h"
#include "windows/main/aplikace.h"

namespace prg {

namespace {

bool& settingsRead() {
  static bool read = false;
  return read;
}

// The field separator of pair lines (the module's TAB).
const QChar kTab(9);

// The sections of the file; lines of any other section are ignored.
enum class Section { Other, Categories, Symlinks, Update, Folder, Assignments, LinkNames };

Section sectionNamed(const QString& lowerName) {
  static const QHash<QString, Section> names{
      {QStringLiteral("kategorie"), Section::Categories}, {QStringLiteral("symlinky"), Section::Symlinks},
      {QStringLiteral("update"), Section::Update},        {QStringLiteral("slozka"), Section::Folder},
      {QStringLiteral("prirazeni"), Section::Assignments}, {QStringLiteral("jmena"), Section::LinkNames},
  };
  return names.value(lowerName, Section::Other);
}

bool isYes(const QString& line) { return line.toLower() == QLatin1String("ano"); }

// Stores a pair line "key<TAB>value[<TAB>dropped]" into the dictionary.
void storePair(toolkit::Dictionary& into, const QString& line) {
  const qsizetype first = line.indexOf(kTab);
  if (first < 0) {
    into.SetValue(line, QString());
    return;
  }
  const qsizetype second = line.indexOf(kTab, first + 1);
  into.SetValue(line.left(first), second < 0 ? line.mid(first + 1) : line.mid(first + 1, second - first - 1));
}

void ensureDictionaries() {
  if (!prirazeni) prirazeni = std::make_shared<toolkit::Dictionary>();
  if (!jmena) jmena = std::make_shared<toolkit::Dictionary>();
}

// Brings the rows of the application list up to date with the state just
// read: link names into column 0, categories that no longer exist out of
// column 1 (with their assignments).
void refreshRows() {
  if (!aplikace::exists()) return;
  toolkit::Listbox* out = aplikace::instance().out;
  for (int i = 0; i < out->ListCount(); ++i) {
    const QString key = out->RowTag(i).toString();
    out->setCell(i, 0, jmena->Text(key, key));
    const QString category = out->Cell(i, 1);
    if (!category.isEmpty() && !kategorie.contains(category)) {
      out->setCell(i, 1, QString());
      if (!prirazeni->Text(key).isEmpty()) prirazeni->Remove(key);
    }
    toolkit::yield();
  }
}

void writePairs(toolkit::TextOutputStream& out, const char* header, const toolkit::Dictionary& live) {
  if (live.Count() == 0) return;
  // Other threads may change the dictionary while the writer yields.
  const toolkit::Dictionary pairs = live;
  out.WriteLine(QString());
  out.WriteLine(QString::fromLatin1(header));
  for (const auto& e : pairs) {
    out.WriteLine(e.key + kTab + e.value.toString());
    toolkit::yield();
  }
}

}  // namespace

bool startupSettingsRead() { return settingsRead(); }
void setStartupSettingsRead(bool read) { settingsRead() = read; }

void ctiNastaveni(const toolkit::FolderItem& file) {
  // Lines before the first header belong to no section.
  Section section = Section::Other;
  int counter = 0;
  if (file.isNull() || !file.Exists()) return;
  std::unique_ptr<toolkit::TextInputStream> in = toolkit::TextInputStream::Open(file);
  if (!in) return;
  ensureDictionaries();
  while (!in->AtEnd()) {
    const QString line = in->ReadLine();
    if (line.isEmpty()) {
      // carries nothing, ends no section
    } else if (line.at(0) == QLatin1Char('\'')) {
      section = sectionNamed(line.mid(1).toLower());
      if (section == Section::Categories) smazKategorie();
      counter = 0;
    } else {
      switch (section) {
        case Section::Categories:
          // One section gives at most 40 names, and the list never holds more.
          if (counter <= kMaxKategorie - 1 && kategorie.size() < kMaxKategorie) {
            kategorie.append(line);
            ++counter;
          }
          break;
        case Section::Symlinks: SMALL = isYes(line); break;
        case Section::Update: checkUPDATE = isYes(line); break;
        case Section::Folder: jmenoSlozky = line; break;
        case Section::Assignments: storePair(*prirazeni, line); break;
        case Section::LinkNames: storePair(*jmena, line); break;
        case Section::Other: break;
      }
    }
    toolkit::yield();
  }
  in->Close();
  seradKategorie();
  nastavKnofliky();
  vypKnofliky(true);
  refreshRows();
}

void pisNastaveni(const toolkit::FolderItem& file, bool whole) {
  if (file.isNull()) return;
  std::unique_ptr<toolkit::TextOutputStream> out = toolkit::TextOutputStream::Create(file);
  if (!out) return;
  const QStringList names = kategorie;  // a copy: other threads may change the list
  if (!names.isEmpty()) {
    out->WriteLine(QStringLiteral("'kategorie"));
    for (const QString& name : names) {
      out->WriteLine(name);
      toolkit::yield();
    }
  }
  if (whole) {
    const auto yesNo = [](bool b) { return b ? QStringLiteral("ano") : QStringLiteral("ne"); };
    out->WriteLine(QString());
    out->WriteLine(QStringLiteral("'symlinky"));
    out->WriteLine(yesNo(SMALL));
    out->WriteLine(QString());
    out->WriteLine(QStringLiteral("'update"));
    out->WriteLine(yesNo(checkUPDATE));
    out->WriteLine(QString());
    out->WriteLine(QStringLiteral("'slozka"));
    out->WriteLine(jmenoSlozky);
    if (prirazeni) writePairs(*out, "'prirazeni", *prirazeni);
    if (jmena) writePairs(*out, "'jmena", *jmena);
  }
  out->Close();
}

}  // namespace prg
