/*
 * Tests for writing, recognizing and resolving alias files with writeAliasFile, isAliasFile,
 * aliasTarget and FolderItem. Each test works in its own Sandbox directory: it writes an alias,
 * then checks the bytes on disk or reads the target back through the other functions. The refusal
 * test also checks that every refused write leaves the folder's existing entries as they were.
 */
#include "toolkit/alias_file.h"

#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

using toolkit::FolderItem;

namespace {
// Reads a whole file so its bytes can be compared. A file that cannot be opened yields the text
// <missing>, so a failed write shows up as a mismatch and not as an empty array.
QByteArray readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
}  // namespace

TEST(AliasFile, TheWrittenFileIsADesktopEntryOfTypeLink) {
  testing_support::Sandbox sandbox;
  const QString dir = sandbox.makeDir(QStringLiteral("links"));
  const FolderItem alias(dir + QStringLiteral("/Tool"));
  ASSERT_TRUE(toolkit::writeAliasFile(alias, FolderItem(QStringLiteral("/Apps/Tool.app"))));
  // The entry has four lines: the group header, the type, the alias's own name and a file URL
  // built from the absolute target path.
  EXPECT_EQ(readBytes(alias.NativePath()), QByteArray("[Desktop Entry]\nType=Link\nName=Tool\nURL=file:///Apps/Tool.app\n"));
  // Only the write-by-others permission bit is checked, and it must be off.
  EXPECT_EQ(QFileInfo(alias.NativePath()).permissions() & QFileDevice::WriteOther, 0);
}

TEST(AliasFile, EveryTargetAndNameReadsBackAsWritten) {
  testing_support::Sandbox sandbox;
  const QString dir = sandbox.makeDir(QStringLiteral("links"));
  // The names cover spaces, percent and hash signs, non-ASCII letters, a newline, a backslash and
  // a tab, key-value separators, and a text that looks like a group header.
  const QString names[] = {QStringLiteral("Some App"),   QStringLiteral("100% #1?.app"),
                           QStringLiteral("Čeština ∕ x"), QStringLiteral("line\nbreak\\tab\t"),
                           QStringLiteral("a&b=c;d"),      QStringLiteral("[Desktop Entry]")};
  int n = 0;
  for (const QString& name : names) {
    // Only the target folder's path has its newline swapped for an underscore; the alias name
    // keeps the raw newline.
    const QString target = sandbox.makeDir(QStringLiteral("apps/") + QString(name).replace(QLatin1Char('\n'), QLatin1Char('_')));
    // The counter keeps each alias name distinct; for example, the second case becomes "alias 2
    // 100% #1?.app".
    const FolderItem alias(dir + QStringLiteral("/alias %1 ").arg(++n) + name);
    ASSERT_TRUE(toolkit::writeAliasFile(alias, FolderItem(target))) << qPrintable(name);
    EXPECT_TRUE(toolkit::isAliasFile(alias)) << qPrintable(name);
    EXPECT_EQ(toolkit::aliasTarget(alias).NativePath(), target) << qPrintable(name);
    // Enumerating the folder resolves the alias like a link.
    EXPECT_EQ(alias.resolved().NativePath(), target) << qPrintable(name);
    EXPECT_TRUE(alias.Alias());
    const QByteArray content = readBytes(alias.NativePath());
    // Exactly four newlines shows that no name, not even one with a newline or a header-like text,
    // added lines to the entry.
    EXPECT_EQ(content.count('\n'), 4) << content.constData();
  }
}

TEST(AliasFile, NothingIsWrittenOverAnExistingItemOrOutsideAFolder) {
  testing_support::Sandbox sandbox;
  const QString dir = sandbox.makeDir(QStringLiteral("links"));
  const FolderItem target(sandbox.makeDir(QStringLiteral("apps/A.app")));
  const QString file = sandbox.writeFile(QStringLiteral("links/file"), "keep");
  const QString folder = sandbox.makeDir(QStringLiteral("links/folder"));
  const QString dangling = dir + QStringLiteral("/dangling");
  const QString pointedAt = sandbox.path() + QStringLiteral("/pointed-at");
  // A link to a path that does not exist, so writing through it would create pointed-at.
  ASSERT_EQ(::symlink(QFile::encodeName(pointedAt).constData(), QFile::encodeName(dangling).constData()), 0);

  EXPECT_FALSE(toolkit::writeAliasFile(FolderItem(file), target));
  EXPECT_EQ(readBytes(file), QByteArray("keep"));
  EXPECT_FALSE(toolkit::writeAliasFile(FolderItem(folder), target));
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_FALSE(toolkit::writeAliasFile(FolderItem(dangling), target));
  EXPECT_FALSE(QFileInfo::exists(pointedAt));  // the link was not followed
  // A missing parent folder, a null alias or target, a relative target and a name with a NUL
  // character are all refused.
  EXPECT_FALSE(toolkit::writeAliasFile(FolderItem(dir + QStringLiteral("/missing/alias")), target));
  EXPECT_FALSE(toolkit::writeAliasFile(FolderItem(), target));
  EXPECT_FALSE(toolkit::writeAliasFile(FolderItem(dir + QStringLiteral("/x")), FolderItem()));
  EXPECT_FALSE(toolkit::writeAliasFile(FolderItem(dir + QStringLiteral("/x")), FolderItem(QStringLiteral("rel/A.app"))));
  EXPECT_FALSE(toolkit::writeAliasFile(FolderItem(dir + QStringLiteral("/x") + QChar(0) + QStringLiteral("y")), target));
  // Only the file, the folder and the dangling link remain, so the refused calls left nothing
  // behind.
  EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(), 3);
}
