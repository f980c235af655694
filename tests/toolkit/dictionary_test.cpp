/*
 * Tests Dictionary, an ordered map whose keys ignore letter case. Replacing a value keeps the
 * entry's place and its first spelling, and removing a key and adding it again moves it to the
 * end. A copy is unaffected by a later Clear of the original.
 */
#include "toolkit/dictionary.h"

#include <gtest/gtest.h>

using toolkit::Dictionary;

namespace {
// Collects the keys in iteration order, which is the order in which they were inserted.
QStringList keys(const Dictionary& d) {
  QStringList out;
  for (const auto& e : d) out << e.key;
  return out;
}
}  // namespace

TEST(Dictionary, KeepsInsertionOrderAndPlaceOfReplacedValue) {
  Dictionary d;
  d.SetValue(QStringLiteral("Zeta"), 1);
  d.SetValue(QStringLiteral("alpha"), 2);
  d.SetValue(QStringLiteral("Mid"), 3);
  d.SetValue(QStringLiteral("ZETA"), 4);  // replaces, keeps place and first spelling
  EXPECT_EQ(keys(d), (QStringList{"Zeta", "alpha", "Mid"}));
  EXPECT_EQ(d.Value(QStringLiteral("zeta")).toInt(), 4);
  EXPECT_EQ(d.Count(), 3);
}

TEST(Dictionary, KeysIgnoreLetterCaseIncludingNonAscii) {
  Dictionary d;
  d.SetValue(QStringLiteral("Čeština"), QStringLiteral("x"));
  EXPECT_TRUE(d.HasKey(QStringLiteral("ČEŠTINA")));
  EXPECT_TRUE(d.HasKey(QStringLiteral("čeština")));
  EXPECT_FALSE(d.HasKey(QStringLiteral("cestina")));
  EXPECT_EQ(d.Text(QStringLiteral("missing"), QStringLiteral("fallback")), QStringLiteral("fallback"));
}

TEST(Dictionary, RemoveThenAddGoesToTheEnd) {
  Dictionary d;
  for (const char* k : {"a", "b", "c"}) d.SetValue(QString::fromLatin1(k), 0);
  EXPECT_TRUE(d.Remove(QStringLiteral("A")));
  // The second removal fails because the key, matched regardless of case, is already gone.
  EXPECT_FALSE(d.Remove(QStringLiteral("a")));
  d.SetValue(QStringLiteral("a"), 1);
  EXPECT_EQ(keys(d), (QStringList{"b", "c", "a"}));
  Dictionary copy = d;
  d.Clear();
  EXPECT_EQ(d.Count(), 0);
  // After the original is cleared, the copy still holds its three keys and still finds them
  // regardless of case.
  EXPECT_EQ(keys(copy), (QStringList{"b", "c", "a"}));
  EXPECT_TRUE(copy.HasKey(QStringLiteral("B")));
}
