/*
 * Tests prg::FinderAliasEvent, whose Send makes, in folder insh, an alias file with the given name
 * pointing at to, and answers whether one was made. The first test checks that the requested name
 * is used rather than the bundle's own name, and that a taken name is left alone. The second test
 * checks that names, folders and targets that cannot place an item inside a real folder make
 * nothing, including a folder that is a symbolic link.
 */
#include "app/finder_alias.h"

#include "support/test_support.h"
#include "toolkit/alias_file.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

using toolkit::FolderItem;

// After Send, the folder holds exactly one child, named as requested, and its alias target is the
// app.
TEST(FinderAliasEvent, TheStandInMakesAnAliasUnderExactlyTheRequestedName) {
  testing_support::Sandbox sandbox;
  const FolderItem folder(sandbox.makeDir(QStringLiteral("links/Games")));
  const FolderItem app(sandbox.makeDir(QStringLiteral("apps/Real Name.app")));
  prg::FinderAliasEvent event{folder, app, QStringLiteral("Other name")};
  EXPECT_TRUE(event.Send());
  const FolderItem alias = folder.Child(QStringLiteral("Other name"));
  EXPECT_TRUE(toolkit::isAliasFile(alias));
  EXPECT_EQ(toolkit::aliasTarget(alias), app);
  EXPECT_EQ(folder.childNames(), QStringList{QStringLiteral("Other name")});
  // The name is taken now: a second request leaves the alias as it is.
  event.to = FolderItem(sandbox.makeDir(QStringLiteral("apps/Else.app")));
  // The name now exists, so Send answers false and the alias keeps its first target.
  EXPECT_FALSE(event.Send());
  EXPECT_EQ(toolkit::aliasTarget(alias), app);
}

TEST(FinderAliasEvent, RequestsThatNameNoPlaceInARealFolderMakeNothing) {
  testing_support::Sandbox sandbox;
  const FolderItem folder(sandbox.makeDir(QStringLiteral("links")));
  const FolderItem app(sandbox.makeDir(QStringLiteral("apps/A.app")));
  const QString elsewhere = sandbox.makeDir(QStringLiteral("elsewhere"));
  const FolderItem linked = folder.Child(QStringLiteral("linked"));
  // A symbolic link inside the folder points at another folder, so the last case shows whether
  // Send writes through a link.
  ASSERT_EQ(::symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(linked.NativePath()).constData()), 0);
  const struct {
    FolderItem insh, to;
    QString name;
  } cases[] = {
      {folder, app, QString()},
      {folder, app, QStringLiteral(".")},
      {folder, app, QStringLiteral("..")},
      {folder, app, QStringLiteral("../up")},
      {folder, app, QStringLiteral("a") + QChar(0) + QStringLiteral("b")},
      {FolderItem(), app, QStringLiteral("x")},
      {folder, FolderItem(), QStringLiteral("x")},
      {folder.Child(QStringLiteral("missing")), app, QStringLiteral("x")},
      {linked, app, QStringLiteral("x")},
  };
  // Every case must fail: an empty name, ".", "..", a name with a slash, an embedded NUL, a null
  // folder, a null target, a missing folder, and the linked folder.
  for (const auto& c : cases) EXPECT_FALSE((prg::FinderAliasEvent{c.insh, c.to, c.name}.Send())) << qPrintable(c.name);
  EXPECT_EQ(folder.childNames(), QStringList{QStringLiteral("linked")});
  // An empty "elsewhere" shows that nothing was written through the symbolic link.
  EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}
