/*
 * Checks the static English and Czech text tables. Each language holds every TextKey at the index
 * of its enum value. Czech sets every text, while English leaves null exactly the keys in
 * kEnglishKeeps. Each language has 21 distinct default categories, and the help pages have the
 * same piece layout in both languages. Every help piece is one line whose single-letter tags are
 * balanced. helpPieceText is checked on built pieces for its tab and its line ends.
 */
#include "localization/texts.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <set>

using namespace localization;

namespace {

// Both tables, so the table-wide checks loop over the two languages.
const LanguageTexts* const kLanguages[] = {&englishTexts(), &czechTexts()};

// The keys English leaves as the windows and the menu bar made them.
const std::set<TextKey> kEnglishKeeps{
    TextKey::tiskCaption, TextKey::outHeading0, TextKey::outHeading1, TextKey::catHelpTag,
    TextKey::outHelpTag,  TextKey::resetHelpTag, TextKey::generujHelpTag, TextKey::AboutM,
    TextKey::PrefsM,      TextKey::FileMenu,    TextKey::FileOpen,    TextKey::FileExport,
    TextKey::FileExportsettings, TextKey::ListM, TextKey::PrintM, TextKey::FileCloseWindow,
    TextKey::HelpMenu,    TextKey::HelpHelp,    TextKey::UpdateM,
};

// True when the tags of the text are balanced and properly nested.
bool balanced(const QString& text) {
  // Matches only single lowercase letter tags such as <b> or </i>; longer tag names are not
  // checked.
  static const QRegularExpression tag(QStringLiteral("</?([a-z])>"));
  // Stack of the letters of the tags still open, innermost last.
  QString open;
  for (auto it = tag.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    const QChar letter = m.captured(1).at(0);
    if (m.captured(0).at(1) == QLatin1Char('/')) {
      // A closing tag must close the innermost open one: "<b><i></b></i>" fails at </b> because i
      // is on top.
      if (open.isEmpty() || open.back() != letter) return false;
      open.chop(1);
    } else {
      open += letter;
    }
  }
  // Any tag left open makes the text unbalanced.
  return open.isEmpty();
}

}  // namespace

TEST(TextTables, BothLanguagesHoldEveryKeyInTheSameOrder) {
  EXPECT_STREQ(englishTexts().code, "en");
  EXPECT_STREQ(czechTexts().code, "cs");
  for (const LanguageTexts* language : kLanguages) {
    // The size is checked first, so indexing up to kTextCount cannot run past the end.
    ASSERT_EQ(static_cast<int>(language->texts.size()), kTextCount);
    for (int i = 0; i < kTextCount; ++i)
      EXPECT_EQ(static_cast<int>(language->texts[i].key), i) << language->code << " entry " << i;
  }
}

TEST(TextTables, CzechSetsEveryTextAndEnglishOnlyItsOwn) {
  for (int i = 0; i < kTextCount; ++i) {
    const auto key = static_cast<TextKey>(i);
    EXPECT_FALSE(text(czechTexts(), key).isEmpty()) << "cs key " << i;
    // Null and empty differ here: English must give a null text exactly for the 19 keys it keeps,
    // and a non-null text for every other key.
    EXPECT_EQ(text(englishTexts(), key).isNull(), kEnglishKeeps.count(key) == 1) << "en key " << i;
  }
}

TEST(TextTables, TwentyOneDistinctDefaultCategoriesPerLanguage) {
  for (const LanguageTexts* language : kLanguages) {
    const QStringList names = defaultCategories(*language);
    ASSERT_EQ(names.size(), 21);
    // The set removes duplicates, so a size of 21 means no name repeats.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 21) << language->code;
    for (const QString& name : names) EXPECT_FALSE(name.trimmed().isEmpty()) << language->code;
  }
  // The name is kept as the program has always had it.
  EXPECT_EQ(defaultCategories(englishTexts()).at(3), QStringLiteral("Entertaiment"));
}

TEST(HelpTables, PiecesMatchBetweenTheLanguages) {
  const LanguageTexts& en = englishTexts();
  const LanguageTexts& cs = czechTexts();
  // Expected piece counts for pages 0 to 4; both languages must match them.
  const std::size_t pieces[kHelpPageCount] = {2, 7, 9, 7, 13};
  for (int n = 0; n < kHelpPageCount; ++n) {
    ASSERT_EQ(en.helpPages[n].size(), pieces[n]) << "page " << n;
    ASSERT_EQ(cs.helpPages[n].size(), pieces[n]) << "page " << n;
    for (std::size_t p = 0; p < pieces[n]; ++p) {
      const HelpPiece& e = en.helpPages[n][p];
      const HelpPiece& c = cs.helpPages[n][p];
      EXPECT_EQ(e.indent, c.indent) << "page " << n << " piece " << p;
      // The last piece of page 4 is the one place where the line ends differ: none in English, one
      // in Czech.
      const bool lastOfPage4 = n == 4 && p == pieces[n] - 1;
      if (lastOfPage4) {
        EXPECT_EQ(e.endsOfLine, 0);
        EXPECT_EQ(c.endsOfLine, 1);
      } else {
        EXPECT_EQ(e.endsOfLine, c.endsOfLine) << "page " << n << " piece " << p;
      }
    }
  }
  // Page 0's first piece, the title line, is the same text in both languages.
  EXPECT_EQ(QString::fromUtf16(en.helpPages[0][0].text), QString::fromUtf16(cs.helpPages[0][0].text));
}

TEST(HelpTables, EveryPieceIsOneBalancedLine) {
  for (const LanguageTexts* language : kLanguages)
    for (int n = 0; n < kHelpPageCount; ++n)
      for (const HelpPiece& piece : language->helpPages[n]) {
        const QString t = QString::fromUtf16(piece.text);
        EXPECT_TRUE(balanced(t)) << language->code << " page " << n << ": " << t.toStdString();
        EXPECT_FALSE(t.contains(QLatin1Char('\t')) || t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r')))
            << language->code << " page " << n << ": " << t.toStdString();
        // A piece ends with zero, one or two line ends.
        EXPECT_GE(piece.endsOfLine, 0);
        EXPECT_LE(piece.endsOfLine, 2);
      }
}

TEST(HelpTables, APieceStandsWithItsTabAndEndsOfLine) {
  const HelpPiece indented{Indent::tab, u"<u>Open...</u> - import", 1};
  const HelpPiece heading{Indent::none, u"<b>File menu</b> ", 2};
  const HelpPiece last{Indent::none, u"end.", 0};
  // A tab indent puts the tab first, and endsOfLine repeats the line end: 1 gives one "\n", 2
  // gives "\r\n\r\n", 0 gives none.
  EXPECT_EQ(helpPieceText(indented, QStringLiteral("\t"), QStringLiteral("\n")),
            QStringLiteral("\t<u>Open...</u> - import\n"));
  EXPECT_EQ(helpPieceText(heading, QStringLiteral("\t"), QStringLiteral("\r\n")),
            QStringLiteral("<b>File menu</b> \r\n\r\n"));
  EXPECT_EQ(helpPieceText(last, QStringLiteral("\t"), QStringLiteral("\n")), QStringLiteral("end."));
}
