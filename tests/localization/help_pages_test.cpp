/*
 * Checks the five help pages in prg::helpText in English and Czech. Fixed figures per page catch
 * any change in length, line ends, tabs or tags. checkMarkup checks the tag rules the help window
 * relies on, and stripTags removes tags pair by pair to show that each opening tag has a matching
 * closing tag after it. The last suite checks that chosen passages keep their exact spacing.
 */
#include "app/prg.h"
#include "app_support/app_fixture.h"

#include <QRegularExpression>
#include <QStringList>

#include <ostream>
#include <vector>

using testing_support::AppFixture;

namespace {

// What each page holds, counted from its pieces: characters, ends of line,
// tabs, opening tags, and whether it ends with an end of line.
struct PageFigures {
  // Counted in QChars, as QString::size gives.
  int length;
  int endsOfLine;
  int tabs;
  // Also the number of pairs stripTags must remove from the page.
  int openingTags;
  bool endsWithEndOfLine;
};

struct LanguagePages {
  const char* language;
  std::vector<PageFigures> pages;
  // Sum of endsOfLine over the pages, e.g. 2+9+14+8+14 = 47 in English.
  int totalEndsOfLine;
};

// Names the parameter by its language in test output.
void PrintTo(const LanguagePages& p, std::ostream* os) { *os << p.language; }

const LanguagePages kEnglishPages{"en",
                                  {
                                      {315, 2, 0, 10, false},
                                      {805, 9, 3, 13, false},
                                      {583, 14, 2, 11, true},
                                      {839, 8, 0, 21, false},
                                      {859, 14, 10, 18, false},
                                  },
                                  47};

const LanguagePages kCzechPages{"cs",
                                {
                                    {318, 2, 0, 9, false},
                                    {845, 9, 3, 13, false},
                                    {631, 14, 2, 11, true},
                                    {856, 8, 0, 20, false},
                                    {895, 15, 10, 19, true},
                                },
                                48};

// The result of checking a page's markup.
struct Markup {
  QString fault;     // empty when the page keeps every rule
  int maxDepth = 0;  // deepest nesting of tags
  // Number of <l> tags.
  int largeTags = 0;
};

// Checks that every "<" begins one of the ten tags and every ">" ends one,
// that the tags nest properly without a letter inside itself, and that no
// tag spans a tab or an end of line.
Markup checkMarkup(const QString& page) {
  // Five letters, each opening or closing, make the ten tags; the anchor makes the match start at
  // position i.
  static const QRegularExpression tag(QStringLiteral("^</?[biurl]>"));
  Markup m;
  QString open;  // letters of the open tags, outermost first
  int tagsSeen = 0;
  for (qsizetype i = 0; i < page.size(); ++i) {
    const QChar c = page.at(i);
    // A tab or end of line while any tag is open fails at once.
    if ((c == QLatin1Char('\t') || c == QLatin1Char('\n')) && !open.isEmpty())
      return {QStringLiteral("tag open across a line at %1").arg(i)};
    if (c != QLatin1Char('<')) continue;
    const auto match = tag.match(QStringView(page).mid(i));
    if (!match.hasMatch()) return {QStringLiteral("stray < at %1").arg(i)};
    ++tagsSeen;
    // A match guarantees that i+1 and i+2 are inside the page.
    const bool closing = page.at(i + 1) == QLatin1Char('/');
    const QChar letter = page.at(closing ? i + 2 : i + 1);
    if (closing) {
      // A closing tag must match the innermost open letter.
      if (open.isEmpty() || open.back() != letter) return {QStringLiteral("misnested </%1> at %2").arg(letter).arg(i)};
      open.chop(1);
    } else {
      if (open.contains(letter)) return {QStringLiteral("<%1> inside itself at %2").arg(letter).arg(i)};
      open += letter;
      m.maxDepth = std::max<int>(m.maxDepth, static_cast<int>(open.size()));
      if (letter == QLatin1Char('l')) ++m.largeTags;
    }
    // Skips the rest of the tag; the loop's ++i then steps past its ">".
    i += match.capturedLength() - 1;
  }
  if (!open.isEmpty()) return {QStringLiteral("unclosed tags ") + open};
  // Each ">" inside a tag was taken by a match, so a higher count means a ">" outside any tag.
  if (page.count(QLatin1Char('>')) != tagsSeen) return {QStringLiteral("stray >")};
  return m;
}

// Removes the tags as the help window does, pair by pair: the first "<",
// its letter, and the first closing tag of that letter. Answers the number
// of pairs removed, or -1 when a "<" has no closing tag.
int stripTags(QString& text) {
  int removals = 0;
  // The search restarts from the start, since after a removal no "<" is left before q.
  for (qsizetype q = text.indexOf(QLatin1Char('<')); q >= 0; q = text.indexOf(QLatin1Char('<'))) {
    // A "<" at the very end has no letter.
    if (q + 1 >= text.size()) return -1;
    const QString closing = QStringLiteral("</") + text.at(q + 1) + QLatin1Char('>');
    const qsizetype u = text.indexOf(closing);
    if (u < 0) return -1;
    // Cuts the three characters of the opening tag and the four of the closing tag: "x<b>y</b>z"
    // with q=1 and u=5 becomes "x"+"y"+"z".
    text = text.left(q) + text.mid(q + 3, u - q - 3) + text.mid(u + 4);
    ++removals;
  }
  return removals;
}

}  // namespace

class HelpPages : public AppFixture, public ::testing::WithParamInterface<LanguagePages> {
 protected:
  // Each parameter starts the app in its language, so prg::helpText holds that language's pages.
  void SetUp() override { startApp(GetParam().language); }
};

TEST_P(HelpPages, LengthsLineEndsAndTabs) {
  const LanguagePages& expected = GetParam();
  ASSERT_EQ(prg::helpText.size(), 5);
  int endsOfLine = 0, tabs = 0;
  for (int n = 0; n < 5; ++n) {
    const QString& page = prg::helpText.at(n);
    const PageFigures& f = expected.pages.at(n);
    EXPECT_EQ(page.size(), f.length) << "page " << n;
    EXPECT_EQ(page.count(QLatin1Char('\n')), f.endsOfLine) << "page " << n;
    EXPECT_EQ(page.count(QLatin1Char('\t')), f.tabs) << "page " << n;
    EXPECT_EQ(page.endsWith(QLatin1Char('\n')), f.endsWithEndOfLine) << "page " << n;
    EXPECT_FALSE(page.startsWith(QLatin1Char('\t')) || page.startsWith(QLatin1Char('\n'))) << "page " << n;
    for (qsizetype i = page.indexOf(QLatin1Char('\t')); i >= 0; i = page.indexOf(QLatin1Char('\t'), i + 1))
      EXPECT_EQ(page.at(i - 1), QLatin1Char('\n')) << "page " << n << " tab at " << i;
    EXPECT_FALSE(page.contains(QLatin1Char('\r'))) << "page " << n;
    endsOfLine += static_cast<int>(page.count(QLatin1Char('\n')));
    tabs += static_cast<int>(page.count(QLatin1Char('\t')));
  }
  EXPECT_EQ(endsOfLine, expected.totalEndsOfLine);
  // 0+3+2+0+10 = 15 tabs in both languages.
  EXPECT_EQ(tabs, 15);
}

TEST_P(HelpPages, MarkupKeepsTheRulesTheHelpWindowReliesOn) {
  const LanguagePages& expected = GetParam();
  for (int n = 0; n < 5; ++n) {
    const QString& page = prg::helpText.at(n);
    const Markup m = checkMarkup(page);
    EXPECT_TRUE(m.fault.isEmpty()) << "page " << n << ": " << m.fault.toStdString();
    EXPECT_LE(m.maxDepth, 4) << "page " << n;
    if (n == 0 || n == 4) {
      // Pages 0 and 4 nest four deep, as in the title <l><r><b>…<i>.
      EXPECT_EQ(m.maxDepth, 4) << "page " << n;
    }
    EXPECT_EQ(m.largeTags, 1) << "page " << n;
    // The large tag is the title, closed before the first end of line.
    EXPECT_TRUE(page.startsWith(QStringLiteral("<l>"))) << "page " << n;
    EXPECT_LT(page.indexOf(QStringLiteral("</l>")), page.indexOf(QLatin1Char('\n'))) << "page " << n;

    QString stripped = page;
    const int pairs = expected.pages.at(n).openingTags;
    EXPECT_EQ(stripTags(stripped), pairs) << "page " << n;
    // Each pair removes 7 characters, 3 for the opening and 4 for the closing tag, so English page
    // 0 with 10 pairs shrinks from 315 to 245.
    EXPECT_EQ(stripped.size(), page.size() - 7 * pairs) << "page " << n;
  }
}

// The language code becomes the name of the instance.
INSTANTIATE_TEST_SUITE_P(Languages, HelpPages, ::testing::Values(kEnglishPages, kCzechPages),
                         [](const auto& info) { return std::string(info.param.language); });

class HelpPageText : public AppFixture {};

TEST_F(HelpPageText, KeepsTheSpacingOfTheOriginal) {
  const struct {
    const char* language;
    int page;
    const char* text;
  } cases[] = {
      {"en", 0, "<l><r><b>Vornex <i>Dedoriz</i></b></r></l> \n\nis app for simplify <u>application launch</u>."},
      {"en", 1, "<u>Create Vornex</u> buttons.</b>  \n\tFirst show preview"},
      {"en", 2, "offers possibility to go to download page.\n\n<b>Switch"},
      {"en", 4, "<u>Export settings...</u> -  save all settings"},
      {"en", 4, "<u>Close window</u> -  Close active window.\n\n<b>Help menu</b> \n\t"},
      {"en", 4, "checks for app updates."},
      {"cs", 0, "<l><r><b>Vornex <i>Dedoriz</i></b></r></l> \n\nje program pro zjednodušení"},
      {"cs", 1, "<b>1. Tlačítka <u>kategorií</u>.</b>\n\tJsou-li"},
      {"cs", 3, "pak nastavte  její vlastnosti"},
      {"cs", 4, "<u>Uložit předvolby...</u> -  uloží všechna"},
      {"cs", 4, "<u>Zavřít okno...</u> -  Zavře aktivní okno.\n\n"},
      {"cs", 4, "zkontroluje případné nové verze.\n"},
  };
  // Each language gets its own start and stop within one test.
  for (const char* language : {"en", "cs"}) {
    startApp(QString::fromLatin1(language));
    for (const auto& c : cases) {
      // Cases of the other language are skipped on this pass.
      if (QLatin1String(c.language) != QLatin1String(language)) continue;
      const QString& page = prg::helpText.at(c.page);
      EXPECT_TRUE(page.contains(QString::fromUtf8(c.text))) << language << " page " << c.page << ": " << c.text;
    }
    stopApp();
  }
}
