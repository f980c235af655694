// Building the folder of links for 5,000 filed rows in 40 categories: a
// first build, and a rebuild that empties the folder first, beside the same
// number of plain mkdir and symlink calls (and, for the rebuild, plain
// unlink and rmdir calls before them).
#include "bench_support.h"

#include "app/folder_of_links.h"
#include "app/prg.h"
#include "toolkit/message_dialog.h"
#include "toolkit/shell_path.h"
#include "windows/main/aplikace.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// With 5,000 rows over 40 categories, each category gets 5000 / 40 = 125 rows.
constexpr int kRows = 5000;
constexpr int kCategories = 40;

struct PlainLink {
  std::string target, link;
};
// Filled by makeRows; only plainBuild makes these folders and links on disk.
std::vector<std::string> plainFolders;
std::vector<PlainLink> plainLinks;

// Two digits with leading zeros, wrapping every 40 rows: rows 7 and 47 both give "Category 07".
QString category(int i) { return QStringLiteral("Category %1").arg(i % kCategories, 2, 10, QLatin1Char('0')); }

// 5,000 bundles in 50 folders, one list row each, filed in 40 categories;
// the same folders and links, as plain paths, for the baseline.
void makeRows() {
  aplikace& w = aplikace::instance();
  w.out->DeleteAllRows();
  // KOREN plus a row's escaped relative path, cell 2, gives the shell path of its bundle.
  prg::KOREN = toolkit::shellEscape(bench_support::scratch().applications()) + QLatin1Char('/');
  const std::string plainRoot = (bench_support::scratch().home() + QStringLiteral("/Plain")).toStdString();
  for (int c = 0; c < kCategories; ++c) plainFolders.push_back(plainRoot + "/" + category(c).toStdString());
  for (int i = 0; i < kRows; ++i) {
    // Row i goes in group i % 50, so App 123 lies in Group 23.
    const QString relative = QStringLiteral("Group %1/App %2.app").arg(i % 50).arg(i);
    QDir().mkpath(bench_support::scratch().applications() + QLatin1Char('/') + relative);
    const QString name = QStringLiteral("App %1").arg(i);
    w.out->AddRow({name, category(i), toolkit::shellEscape(relative)});
    w.out->setRowTag(w.out->LastIndex(), name);
    plainLinks.push_back({(bench_support::scratch().applications() + QLatin1Char('/') + relative).toStdString(),
                          plainRoot + "/" + category(i).toStdString() + "/" + name.toStdString()});
  }
  w.out->Sort(0);
}

// The link folder's name under the scratch home, which generovaniSlozky uses as the home folder.
QString target() { return bench_support::scratch().home() + QStringLiteral("/") + prg::jmenoSlozky; }

void BM_FirstBuild(benchmark::State& state) {
  for (auto _ : state) {
    // Removal is untimed, so each timed run builds into an absent folder.
    state.PauseTiming();
    std::filesystem::remove_all(target().toStdString());
    state.ResumeTiming();
    prg::generovaniSlozky();
  }
  // The check runs once, after the loop, on the last build.
  if (QDir(target()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() != kCategories)
    state.SkipWithError("wrong number of category folders");
}

void BM_Rebuild(benchmark::State& state) {
  // In generovaniSlozky the cancel button is the one that confirms the replacement, so each
  // rebuild goes ahead; the responder is reset afterwards.
  toolkit::MessageDialog::setResponder([](toolkit::MessageDialog& d) { return &d.CancelButton; });  // Yes
  // An untimed first build makes every timed iteration a rebuild over an existing folder.
  prg::generovaniSlozky();
  for (auto _ : state) prg::generovaniSlozky();
  toolkit::MessageDialog::setResponder({});
  // Category 07 must hold 5000 / 40 = 125 entries.
  if (QDir(target() + QLatin1Char('/') + category(7)).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size() !=
      kRows / kCategories)
    state.SkipWithError("wrong number of links");
}

void plainBuild() {
  // The parent of the first category folder, home/Plain; plainFolders must not be empty.
  const std::string root = plainFolders.front().substr(0, plainFolders.front().rfind('/'));
  ::mkdir(root.c_str(), 0777);
  for (const std::string& f : plainFolders) ::mkdir(f.c_str(), 0777);
  for (const PlainLink& l : plainLinks) benchmark::DoNotOptimize(::symlink(l.target.c_str(), l.link.c_str()));
}

void BM_PlainMkdirSymlink(benchmark::State& state) {
  const std::string root = plainFolders.front().substr(0, plainFolders.front().rfind('/'));
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(root);
    state.ResumeTiming();
    plainBuild();
  }
}

void BM_PlainUnlinkRmdirMkdirSymlink(benchmark::State& state) {
  // Built once untimed; each iteration removes the links before the folders, since rmdir needs
  // empty folders, then builds again.
  plainBuild();
  for (auto _ : state) {
    for (const PlainLink& l : plainLinks) benchmark::DoNotOptimize(::unlink(l.link.c_str()));
    for (const std::string& f : plainFolders) benchmark::DoNotOptimize(::rmdir(f.c_str()));
    plainBuild();
  }
}

BENCHMARK(BM_FirstBuild)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Rebuild)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlainMkdirSymlink)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlainUnlinkRmdirMkdirSymlink)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  // BM_Rebuild is set against both baselines: a build alone, and the same removal followed by a
  // build.
  return bench_support::benchMain(argc, argv, [](bench_support::ScratchApp&) { makeRows(); },
                                  {{"BM_FirstBuild", "BM_PlainMkdirSymlink"},
                                   {"BM_Rebuild", "BM_PlainMkdirSymlink"},
                                   {"BM_Rebuild", "BM_PlainUnlinkRmdirMkdirSymlink"}});
}
