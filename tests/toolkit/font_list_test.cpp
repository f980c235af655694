// The list of installed fonts and its metric-compatible names.
#include "toolkit/font_list.h"

#include <gtest/gtest.h>

namespace {

// withMetricAliases adds the metric-compatible names of each listed family and does not repeat a
// name that is already listed. It drops empty and duplicate names and sorts the result without
// regard to case.
TEST(FontList, MetricCompatibleNamesFollowTheirCounterparts) {
  struct Case {
    QStringList families;
    QStringList expected;
  };
  const std::vector<Case> cases{
      {{"DejaVu Sans"}, {"DejaVu Sans"}},
      {{"Liberation Sans"}, {"Arial", "Helvetica", "Liberation Sans"}},
      {{"Liberation Serif", "Liberation Mono"},
       {"Courier New", "Liberation Mono", "Liberation Serif", "Times New Roman"}},
      // A name that is installed itself is not reported twice.
      {{"Liberation Sans", "arial"}, {"arial", "Helvetica", "Liberation Sans"}},
      // Sorted without regard to letter case; duplicates and empty names go.
      {{"zeta", "Alpha", "beta", "Alpha", ""}, {"Alpha", "beta", "zeta"}},
      {{}, {}},
  };
  // The input families are printed on a failure so the cases can be told apart.
  for (const Case& c : cases)
    EXPECT_EQ(toolkit::withMetricAliases(c.families), c.expected) << c.families.join(",").toStdString();
}

TEST(FontList, CountAndIndexWalkTheInstalledList) {
  // FontCount and Font(i) must match installedFonts index by index, and any index outside 0 to
  // count-1 yields an empty name.
  const QStringList all = toolkit::installedFonts();
  ASSERT_GT(toolkit::FontCount(), 0);
  ASSERT_EQ(toolkit::FontCount(), all.size());
  for (int i = 0; i < toolkit::FontCount(); ++i) EXPECT_EQ(toolkit::Font(i), all.at(i));
  EXPECT_TRUE(toolkit::Font(-1).isEmpty());
  EXPECT_TRUE(toolkit::Font(toolkit::FontCount()).isEmpty());
}

TEST(FontList, ArialIsReportedWhenLiberationSansIsInstalled) {
  const QStringList all = toolkit::installedFonts();
  // The test is skipped where the counterpart family is missing, because the aliases are reported
  // only when it is installed.
  if (!all.contains(QStringLiteral("Liberation Sans"))) GTEST_SKIP() << "Liberation Sans is not installed";
  EXPECT_TRUE(all.contains(QStringLiteral("Arial")));
  EXPECT_TRUE(all.contains(QStringLiteral("Helvetica")));
  // resolveFontFamily maps an alias, in any letter case, to the installed family. A name it does
  // not know passes through unchanged.
  EXPECT_EQ(toolkit::resolveFontFamily(QStringLiteral("ARIAL")), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(toolkit::resolveFontFamily(QStringLiteral("Liberation Sans")), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(toolkit::resolveFontFamily(QStringLiteral("No Such Font")), QStringLiteral("No Such Font"));
}

}  // namespace
