/*
 * Runs the whole program headless inside a temporary home folder and reports benchmark timings as
 * figure and baseline pairs. ScratchApp points the home, Applications and Preferences folders at
 * subfolders of its temporary folder, starts the program, and undoes both in its destructor.
 * benchMain makes the QApplication and then the ScratchApp, publishes the ScratchApp through
 * scratch(), runs prepare and shows the main window. It then calls runAndReport, whose reporter
 * keeps each benchmark's mean time while still printing the usual console output.
 */
#include "bench_support.h"

#include "app/menu.h"
#include "app/prg.h"
#include "app/startup.h"
#include "toolkit/cooperative_thread.h"
#include "toolkit/system_folders.h"
#include "windows/main/aplikace.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace bench_support {

using toolkit::SpecialFolder;

ScratchApp::ScratchApp() {
  // mkpath also makes the missing parents, so home exists too; the folders must exist before the
  // overrides point at them and Startup reads them.
  QDir().mkpath(applications());
  QDir().mkpath(preferences());
  SpecialFolder::setOverride(SpecialFolder::UserHome, home());
  SpecialFolder::setOverride(SpecialFolder::Applications, applications());
  SpecialFolder::setOverride(SpecialFolder::Preferences, preferences());
  // As the program runs: threads switch every few milliseconds.
  toolkit::setTimeSlice(8);
  // Defaults come first so that Startup starts from them, and runUntilIdle lets the work Startup
  // began run before any benchmark.
  prg::loadDefaults();
  Startup();
  toolkit::runUntilIdle();
}

ScratchApp::~ScratchApp() {
  // The application is released while the overrides still hold; dir_ and its tree go only after
  // this body.
  ReleaseApplication();
  SpecialFolder::clearOverrides();
}

QString ScratchApp::home() const { return dir_.path() + QStringLiteral("/home"); }
QString ScratchApp::applications() const { return home() + QStringLiteral("/Applications"); }
QString ScratchApp::preferences() const { return home() + QStringLiteral("/.config"); }

namespace {
class Collector : public benchmark::ConsoleReporter {
 public:
  // Mean real time per iteration in nanoseconds, keyed by the full benchmark name.
  std::map<std::string, double> meanNs;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration) continue;
      // The adjusted time is in the run's unit, so dividing by the unit multiplier gives seconds:
      // 12.5 in milliseconds is 12.5 / 1e3 = 0.0125 s, which is 1.25e7 ns.
      meanNs[r.benchmark_name()] = r.GetAdjustedRealTime() * 1e9 /
                                   benchmark::GetTimeUnitMultiplier(r.time_unit);
    }
    ConsoleReporter::ReportRuns(runs);
  }
};
}  // namespace

void runAndReport(int argc, char** argv, const Pairs& figureToBaseline) {
  benchmark::Initialize(&argc, argv);
  Collector reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%-24s %-20s %12s %12s %8s\n", "figure", "baseline", "figure ms", "baseline ms", "ratio");
  for (const auto& [figure, baseline] : figureToBaseline) {
    // Benchmark names may carry arguments ("BM_Scan/min_time:2.000").
    const auto find = [&](const std::string& name) {
      for (const auto& [full, ns] : reporter.meanNs)
        if (full == name || full.rfind(name + "/", 0) == 0) return ns;
      return 0.0;
    };
    const double f = find(figure), b = find(baseline);
    // A pair with a benchmark that did not run, for example one left out by a filter, is skipped.
    if (f <= 0 || b <= 0) continue;
    std::printf("%-24s %-20s %12.3f %12.3f %7.2fx\n", figure.c_str(), baseline.c_str(), f / 1e6, b / 1e6, f / b);
  }
  benchmark::Shutdown();
}

namespace {
// Set only while benchMain runs; scratch() dereferences it unchecked.
ScratchApp* running = nullptr;
}

ScratchApp& scratch() { return *running; }

int benchMain(int argc, char** argv, const std::function<void(ScratchApp&)>& prepare, const Pairs& figureToBaseline) {
  // The last argument 0 leaves a platform that is already set in place.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication qapp(argc, argv);
  ScratchApp app;
  running = &app;
  prepare(app);
  aplikace::instance().show();
  runAndReport(argc, argv, figureToBaseline);
  running = nullptr;
  return 0;
}

}  // namespace bench_support
