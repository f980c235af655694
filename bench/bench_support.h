#pragma once
// Shared set-up of the benchmarks: a headless application started in a
// scratch home folder, and a report of each figure beside its baseline.
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bench_support {

// Starts the whole program in a scratch home folder (no settings file, empty
// Applications folder); the folders stay redirected while the object lives.
class ScratchApp {
 public:
  ScratchApp();
  ~ScratchApp();
  QString home() const;
  QString applications() const;
  QString preferences() const;

 private:
  QTemporaryDir dir_;
};

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Runs the benchmarks, then prints each figure beside its baseline (mean
// real time per iteration) with their ratio.
void runAndReport(int argc, char** argv, const Pairs& figureToBaseline);

// The whole main() of a benchmark: a headless application started in a
// scratch home folder, prepare() run on it, the main window shown, then
// runAndReport.
int benchMain(int argc, char** argv, const std::function<void(ScratchApp&)>& prepare, const Pairs& figureToBaseline);
// The scratch application of the running benchmark.
ScratchApp& scratch();

}  // namespace bench_support
