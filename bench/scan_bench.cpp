// The scan of a generated Applications folder of 5,000 bundles in nested
// folders, beside a plain recursive walk of the same tree.
#include "bench_support.h"

#include "app/scan.h"
#include "toolkit/cooperative_thread.h"
#include "windows/main/aplikace.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// 50 folders of 10 folders of 10 bundles, each bundle with Contents/MacOS
// holding one file, and 10 loose files per folder.
void makeTree(const QString& root) {
  for (int a = 0; a < 50; ++a) {
    for (int b = 0; b < 10; ++b) {
      const QString folder = QStringLiteral("%1/Group %2/Set %3").arg(root).arg(a).arg(b);
      for (int c = 0; c < 10; ++c) {
        const QString macos = QStringLiteral("%1/App %2-%3-%4.app/Contents/MacOS").arg(folder).arg(a).arg(b).arg(c);
        QDir().mkpath(macos);
        QFile f(macos + QStringLiteral("/binary"));
        f.open(QIODevice::WriteOnly);
      }
      for (int c = 0; c < 10; ++c) {
        QFile f(QStringLiteral("%1/readme %2.txt").arg(folder).arg(c));
        f.open(QIODevice::WriteOnly);
      }
    }
  }
}

void BM_Scan(benchmark::State& state) {
  aplikace& w = aplikace::instance();
  for (auto _ : state) {
    toolkit::Thread t;
    t.onRun = [] { prg::vypis(); };
    t.Run();
    toolkit::runUntilFinished(t, 600000);
  }
  if (w.out->ListCount() != 5000) state.SkipWithError("wrong number of rows");
}

void BM_PlainWalk(benchmark::State& state) {
  const std::string root = bench_support::scratch().applications().toStdString();
  for (auto _ : state) {
    std::size_t entries = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
      benchmark::DoNotOptimize(e.path());
      ++entries;
    }
    benchmark::DoNotOptimize(entries);
  }
}

BENCHMARK(BM_Scan)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlainWalk)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  return bench_support::benchMain(argc, argv, [](bench_support::ScratchApp& app) { makeTree(app.applications()); },
                                  {{"BM_Scan", "BM_PlainWalk"}});
}
