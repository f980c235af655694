// Reading and writing a settings file of 20,000 assignment lines, beside a
// plain line-by-line read and write of the same file.
#include "bench_support.h"

#include "app/prg.h"
#include "app/settings_file.h"
#include "toolkit/cooperative_thread.h"

#include <QFile>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

// Both paths are set in prepare, before any benchmark runs.
QString settingsPath;
QString outPath;

void makeFile() {
  QFile f(settingsPath);
  f.open(QIODevice::WriteOnly);
  // Three sections, then 20,000 lines of a name, a tab and a category.
  f.write("'kategorie\nGames\nUtilities\n\n'slozka\nVornex\n\n'prirazeni\n");
  for (int i = 0; i < 20000; ++i) f.write("Application number " + QByteArray::number(i) + "\tGames\n");
}

// As at start-up: on a thread.
void onThread(const std::function<void()>& work) {
  toolkit::Thread t;
  // The work runs on a cooperative thread, and the benchmark waits for that thread to finish.
  t.onRun = work;
  t.Run();
  toolkit::runUntilFinished(t, 600000);
}

void BM_ReadSettings(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // Clearing is untimed, so each read fills an empty list; the 20,000 check follows the loop.
    prg::prirazeni->Clear();
    state.ResumeTiming();
    onThread([] { prg::ctiNastaveni(toolkit::FolderItem(settingsPath)); });
  }
  if (prg::prirazeni->Count() != 20000) state.SkipWithError("wrong number of entries");
}

// A plain line-by-line read of the text: each line decoded from UTF-8 into
// a QString, nothing else done with it.
void BM_PlainReadText(benchmark::State& state) {
  for (auto _ : state) {
    QFile f(settingsPath);
    f.open(QIODevice::ReadOnly);
    QTextStream in(&f);
    std::size_t chars = 0;
    while (!in.atEnd()) chars += static_cast<std::size_t>(in.readLine().size());
    benchmark::DoNotOptimize(chars);
  }
}

// The same, counting bytes without decoding them.
void BM_PlainReadBytes(benchmark::State& state) {
  for (auto _ : state) {
    // Opening the file in each iteration puts its opening cost in the timing, as in the other
    // reads.
    std::ifstream in(settingsPath.toStdString());
    std::string line;
    std::size_t lines = 0;
    while (std::getline(in, line)) ++lines;
    benchmark::DoNotOptimize(lines);
  }
}

void BM_WriteSettings(benchmark::State& state) {
  // Each iteration writes the whole file to outPath again.
  for (auto _ : state) onThread([] { prg::pisNastaveni(toolkit::FolderItem(outPath), true); });
}

void BM_PlainWrite(benchmark::State& state) {
  for (auto _ : state) {
    // trunc makes each iteration start from an empty file; the text matches makeFile.
    std::ofstream out(outPath.toStdString(), std::ios::trunc);
    out << "'kategorie\nGames\nUtilities\n\n'slozka\nVornex\n\n'prirazeni\n";
    for (int i = 0; i < 20000; ++i) out << "Application number " << i << "\tGames\n";
  }
}

// No MinTime here, so the library's default applies.
BENCHMARK(BM_ReadSettings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSettings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench_support::benchMain(
      argc, argv,
      [](bench_support::ScratchApp& app) {
        settingsPath = app.home() + QStringLiteral("/bench.txt");
        outPath = app.home() + QStringLiteral("/written.txt");
        // makeFile needs settingsPath, which is set just before.
        makeFile();
      },
      {{"BM_ReadSettings", "BM_PlainReadText"},
       {"BM_ReadSettings", "BM_PlainReadBytes"},
       {"BM_WriteSettings", "BM_PlainWrite"}});
}
