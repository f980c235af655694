#include "app/category_buttons.h"

#include "app/prg.h"
#include "toolkit/cooperative_thread.h"
#include "toolkit/system.h"
#include "windows/main/aplikace.h"

#include <algorithm>

namespace prg {

namespace {

// Button i of the main window, or nullptr when there is no main window or no
// such button. Looked up afresh after every yield, since the window may go
// away meanwhile.
aplikace::catButton* button(int index) {
  if (!aplikace::exists()) return nullptr;
  return aplikace::instance().cat(index);
}

}  // namespace

void smazKategorie() {
  for (qsizetype i = kategorie.size() - 1; i >= 0; --i) {
    if (i < kategorie.size()) kategorie.removeAt(i);
    toolkit::yield();
  }
}

void nastavKnofliky() {
  for (int i = 0; i < kMaxKategorie; ++i) {
    if (i > kategorie.size() - 1) {
      if (auto* b = button(i)) {
        b->setText(QString());
        b->setVisible(false);
      }
    } else {
      // The caption is made first: making it yields, and the button is
      // looked up after that.
      const QString caption = ampDoKnofliku(kategorie.at(i));
      if (auto* b = button(i)) {
        b->setText(caption);
        b->setVisible(true);
      }
    }
    toolkit::yield();
  }
}

void vypKnofliky(bool vypnout) {
  // The list keeps to the number of buttons; should it ever hold more, the
  // buttons that exist are the ones addressed.
  for (int i = 0; i <= std::min<qsizetype>(kategorie.size() - 1, kMaxKategorie - 1); ++i) {
    if (auto* b = button(i)) b->setEnabled(!vypnout);
    toolkit::yield();
  }
}

QString ampDoKnofliku(const QString& text) {
  // A copy, since the text may belong to a list that changes meanwhile.
  const QString source = text;
  QString result;
  result.reserve(source.size());
  for (const QChar c : source) {
    result += c;
    if (c == QLatin1Char('&')) result += c;
    toolkit::yield();
  }
  return result;
}

void seradKategorie() {
  const QCollator& collator = toolkit::System::nameCollator();
  std::stable_sort(kategorie.begin(), kategorie.end(),
                   [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
}

}  // namespace prg
