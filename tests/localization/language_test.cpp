/*
 * Checks the localized constants and how the user's language is chosen. The LocalizedConstants
 * tests set the language through System::setUserLanguage and read codes, menu names and yes/no
 * words. A LanguageGuard clears that setting when each test ends, also after a failed assertion.
 * UserLanguage starts the separate probe program once per environment and compares the language it
 * prints.
 */
#include "localization/localized_constants.h"
#include "toolkit/system.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace {
struct LanguageGuard {
  // Restores the empty user language so later tests decide it from the environment again.
  ~LanguageGuard() { toolkit::System::setUserLanguage(QString()); }
};
}  // namespace

TEST(LocalizedConstants, EnglishAndCzechValues) {
  LanguageGuard guard;
  const struct {
    const char* user;
    const char* language;
    const char* file;
    const char* help;
    const char* yes;
    const char* no;
  } cases[] = {
      {"en", "en", "File", "Help", "Yes", "No"},
      {"cs", "cs", "Soubor", "Nápověda", "Ano", "Ne"},
  };
  for (const auto& c : cases) {
    toolkit::System::setUserLanguage(QString::fromLatin1(c.user));
    // The accessors without an argument follow the language set just above.
    EXPECT_EQ(prg::LANGUAGE(), QString::fromUtf8(c.language));
    EXPECT_EQ(prg::menuSoubor(), QString::fromUtf8(c.file));
    EXPECT_EQ(prg::menuNapoveda(), QString::fromUtf8(c.help));
    EXPECT_EQ(prg::lANO(), QString::fromUtf8(c.yes));
    EXPECT_EQ(prg::lNe(), QString::fromUtf8(c.no));
  }
}

TEST(LocalizedConstants, AnExplicitLanguageCodeWinsOverTheUsersLanguage) {
  LanguageGuard guard;
  toolkit::System::setUserLanguage(QStringLiteral("en"));
  // An explicit code, in any letter case, takes precedence over the user's "en".
  EXPECT_EQ(prg::LANGUAGE(QStringLiteral("cs")), QStringLiteral("cs"));
  EXPECT_EQ(prg::lANO(QStringLiteral("CS")), QStringLiteral("Ano"));
  // A language without a localization gives the English defaults.
  EXPECT_EQ(prg::LANGUAGE(QStringLiteral("de")), QStringLiteral("en"));
  EXPECT_EQ(prg::menuSoubor(QStringLiteral("de")), QStringLiteral("File"));
}

TEST(LocalizedConstants, LanguageTestsIgnoreLetterCase) {
  LanguageGuard guard;
  toolkit::System::setUserLanguage(QStringLiteral("cs"));
  EXPECT_TRUE(prg::isLanguage(QStringLiteral("CS")));
  EXPECT_FALSE(prg::isLanguage(QStringLiteral("en")));
}

// LC_ALL and LC_MESSAGES are removed, so only LANGUAGE and LANG decide. LANGUAGE wins when set
// ("cs" over "C", "en" over a Czech LANG), only its first entry counts ("cs:en"), LANG decides
// when LANGUAGE is empty, and "C" or an unsupported "de" give "en".
TEST(UserLanguage, FollowsTheEnvironmentOfTheProcess) {
  const struct {
    const char* language;  // LANGUAGE
    const char* lang;      // LANG
    const char* expected;
  } cases[] = {
      {"cs", "C", "cs"},
      {"", "cs_CZ.UTF-8", "cs"},
      {"cs:en", "en_US.UTF-8", "cs"},
      {"en", "cs_CZ.UTF-8", "en"},
      {"", "C", "en"},
      {"de", "de_DE.UTF-8", "en"},
  };
  for (const auto& c : cases) {
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(c.language));
    env.insert(QStringLiteral("LANG"), QString::fromLatin1(c.lang));
    probe.setProcessEnvironment(env);
    // VORNEX_LANGUAGE_PROBE is a compile-time macro holding the path of the probe program.
    probe.start(QStringLiteral(VORNEX_LANGUAGE_PROBE), {});
    // Waits at most 10000 ms; a probe that hangs fails the case instead of blocking the suite.
    ASSERT_TRUE(probe.waitForFinished(10000));
    // trimmed() drops the newline the probe prints after the code.
    EXPECT_EQ(QString::fromLatin1(probe.readAllStandardOutput()).trimmed(), QString::fromLatin1(c.expected))
        << "LANGUAGE=" << c.language << " LANG=" << c.lang;
  }
}
