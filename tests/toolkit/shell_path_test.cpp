/*
 * Tests shell escaping of paths. shellEscape puts a backslash before each character a shell treats
 * specially, shellUnescape takes those backslashes away again, and FolderItem uses the pair for
 * ShellPath and for GetFolderItem with PathType::Shell. The codec works one character at a time,
 * so escaping a joined string equals joining the escaped parts.
 */
#include "toolkit/folder_item.h"
#include "toolkit/shell_path.h"

#include <gtest/gtest.h>

using namespace toolkit;

TEST(ShellPath, EscapesEachSpecialCharacter) {
  const struct {
    const char* plain;
    const char* escaped;
  } cases[] = {
      {"/Applications/Safari.app", "/Applications/Safari.app"},
      {"My App", "My\\ App"},
      {"a(b)c", "a\\(b\\)c"},
      {"Tom's", "Tom\\'s"},
      {"say \"hi\"", "say\\ \\\"hi\\\""},
      {"$HOME", "\\$HOME"},
      {"a&b;c|d", "a\\&b\\;c\\|d"},
      {"<x>", "\\<x\\>"},
      {"*?[]", "\\*\\?\\[\\]"},
      {"{a,b}", "\\{a,b\\}"},
      {"back\\slash", "back\\\\slash"},
      {"`cmd`", "\\`cmd\\`"},
      {"~user#1!^", "\\~user\\#1\\!\\^"},
      {"tab\there", "tab\\\there"},
      {"line\nend", "line\\\nend"},
      {"plain-_.,:@%+=", "plain-_.,:@%+="},
  };
  // Each case is checked both ways: the escaped form, and that unescaping it gives back the plain
  // text.
  for (const auto& c : cases) {
    const QString plain = QString::fromUtf8(c.plain);
    EXPECT_EQ(shellEscape(plain), QString::fromUtf8(c.escaped)) << c.plain;
    EXPECT_EQ(shellUnescape(shellEscape(plain)), plain) << c.plain;
  }
}

TEST(ShellPath, LeavesNonAsciiAlone) {
  const QString czech = QStringLiteral("Péče o zdraví∕fitnes");
  // Only the spaces gain a backslash; the accented letters and the non-ASCII slash-like character
  // pass through unchanged.
  EXPECT_EQ(shellEscape(czech), QStringLiteral("Péče\\ o\\ zdraví∕fitnes"));
}

TEST(ShellPath, CodecIsCharacterByCharacter) {
  // escape(a + b) == escape(a) + escape(b), over every pair of a sample of
  // characters, and unescape undoes it exactly.
  QString sample = QStringLiteral("a Z0/.\\ '\"$()[]{}*?!#&;|<>`~^\t\n\xe9");
  // Every pair from the sample, including tab, newline and an accented letter, is checked for the
  // joining rule and for the round trip.
  for (QChar a : sample) {
    for (QChar b : sample) {
      const QString as(a), bs(b);
      EXPECT_EQ(shellEscape(as + bs), shellEscape(as) + shellEscape(bs));
      EXPECT_EQ(shellUnescape(shellEscape(as + bs)), as + bs);
    }
  }
}

TEST(ShellPath, UnescapeKeepsALoneTrailingBackslash) {
  // A final backslash with nothing after it is kept, while a backslash before an ordinary letter
  // is dropped.
  EXPECT_EQ(shellUnescape(QStringLiteral("abc\\")), QStringLiteral("abc\\"));
  EXPECT_EQ(shellUnescape(QStringLiteral("a\\b")), QStringLiteral("ab"));
}

TEST(FolderItem, ShellPathAndBack) {
  const FolderItem item(QStringLiteral("/home/u/Applications/My (Old) App.app"));
  EXPECT_EQ(item.ShellPath(), QStringLiteral("/home/u/Applications/My\\ \\(Old\\)\\ App.app"));
  // Parsing the shell path back gives a FolderItem equal to the original.
  EXPECT_EQ(GetFolderItem(item.ShellPath(), PathType::Shell), item);
  EXPECT_EQ(item.Name(), QStringLiteral("My (Old) App.app"));
  EXPECT_EQ(item.Parent().Child(QStringLiteral("x")).NativePath(), QStringLiteral("/home/u/Applications/x"));
  // A relative path gives a null item, and a null item's child is null as well.
  EXPECT_TRUE(GetFolderItem(QStringLiteral("relative/path")).isNull());
  EXPECT_TRUE(FolderItem().Child(QStringLiteral("x")).isNull());
  EXPECT_FALSE(FolderItem().Exists());
}
