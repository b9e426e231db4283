// The two compute commands: each computes on a worker thread (the window
// stays painted, takes no input, and offers "Anuluj" in a progress window
// when the run is long), then writes the texts of what it got into the result
// labels, then lets the error that stopped it (if any) reach the error
// display. Each computes on the window's program state, handed to it. A
// cancelled command leaves no trace: every label keeps its text, and the
// program's state (random source, shared orders) is put back as it was, so
// later runs give what they would have given had the command never started.

#include "app/program_state.h"
#include "app/result_text.h"
#include "app/runtime_clock.h"
#include "app/shown_results.h"
#include "ui/study/study_close_question.h"
#include "ui/study/study_window.h"
#include "ui/tform1.h"
#include "ui/toolkit/progress_runner.h"

#include <cstdlib>
#include <span>

namespace sched {

namespace {

template <typename Index, std::size_t Size>
std::string Order(std::string_view start, const std::array<Index, Size>& order, int jobCount) {
  return OrderText<Index>(start, std::span<const Index>(order.data(), static_cast<std::size_t>(jobCount)));
}

}  // namespace

void TForm1::Button1Click(QObject*) {
  const QString what = tr("Heurystyka, algorytm genetyczny (%1 osobników, %2 pokoleń) i hybryda")
                           .arg(state.gaSettings.populationSize)
                           .arg(state.gaSettings.generationCount);
  RunCommand<MainRunResult>(
      what,
      [this](RunControl* control) {
        return ComputeMainRun({state.jobInstance, state.gaSettings, state.randomSource, state.candidateOrder,
                               state.bestOrder},
                              ClockMilliseconds, control);
      },
      &TForm1::ShowMainRun);
}

void TForm1::Button2Click(QObject*) {
  const QString what =
      tr("Przegląd zupełny: wszystkie %1! kolejności zadań").arg(state.jobInstance.jobCount);
  RunCommand<SearchRunResult>(
      what,
      [this](RunControl* control) {
        return ComputeSearchRun(state.jobInstance, state.bestOrder, ClockMilliseconds, control);
      },
      &TForm1::ShowSearchRun);
}

template <typename Result>
void TForm1::RunCommand(const QString& what, const std::function<Result(RunControl*)>& compute,
                        void (TForm1::*show)(const Result&)) {
  RunControl control;
  Result result;
  // Nothing else changes the state while the command runs: the window takes
  // no input meanwhile.
  const ProgramState before = state;
  try {
    RunWithProgress(this, what, control, [&] { result = compute(&control); }, progressTiming);
  } catch (const RunCancelled&) {
    state = before;
    return;
  }
  (this->*show)(result);
  if (result.error) std::rethrow_exception(result.error);
}

void TForm1::ShowMainRun(const MainRunResult& result) {
  shownResults.Take(result);
  const int n = result.jobCount;
  if (const auto& heuristic = result.heuristic) {
    SetText(*HCmax, FormatNumber(heuristic->heuristicCmax));
    SetText(*wynikh, Order("", heuristic->heuristicOrder, n));
  }
  if (const auto& summary = result.geneticAlgorithm.summary) {
    SetText(*TimeClock, FormatNumber(summary->gaElapsedSeconds));
    SetText(*wynikAG, FormatNumber(summary->best.cmax));
    for (QLabel* genes : {wynik1, wynik2, wynik3, wynik4}) SetText(*genes, " ");
    const auto record = [n](QLabel& cmax, QLabel& genes, const ReportedIndividual& individual) {
      SetText(cmax, FormatNumber(individual.cmax));
      SetText(genes, Order(" ", individual.genes, n));
    };
    record(*GCmax, *wynik1, summary->best);
    record(*G2Cmax, *wynik2, summary->second);
    record(*G3Cmax, *wynik3, summary->pool);
    record(*G4Cmax, *wynik4, summary->last);
  }
  if (const auto& hybrid = result.geneticAlgorithm.hybrid) {
    SetText(*wynikhg, "");
    SetText(*SGCmax, FormatNumber(hybrid->hybridCmax));
    SetText(*wynikhg, Order("", hybrid->hybridOrder, n));
  }
  emit resultsShown();
}

void TForm1::ShowSearchRun(const SearchRunResult& result) {
  shownResults.Take(result);
  const auto& search = result.search;
  if (!search) return;
  SetText(*TimeClockPZ, FormatNumber(search->searchElapsedSeconds));
  SetText(*wynikpz, "");
  SetText(*PZCmax, FormatNumber(search->searchCmax));
  SetText(*wynikpz, Order("", result.bestOrder, result.jobCount));
  emit resultsShown();
}

void TForm1::koniec1Click(QObject*) {
  // Ends the process at once: functions registered for the end run and open
  // streams are flushed; the window is neither closed nor destroyed first.
  std::exit(0);
}

void TForm1::badanie1Click(QObject*) {
  // One study window, not modal: the main window stays usable beside it.
  if (studyWindow == nullptr) {
    studyWindow = new StudyWindow(state, this);
    // Its empty fields show the values they take from this window.
    connect(this, &TForm1::valuesChanged, studyWindow, &StudyWindow::MainWindowValuesChanged);
    // Closing this window while the study runs asks first.
    AskBeforeClosingDuringStudy(this, studyWindow, Caption());
  }
  studyWindow->show();
  studyWindow->raise();
  studyWindow->activateWindow();
}

}  // namespace sched
