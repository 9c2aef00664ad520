// The appraisal window of a 200-object appraisal as the user drives it, on the offscreen
// platform: the program's main window with every module installed as the program installs it,
// a new appraisal of the general methodology with 120 buildings, 40 rented houses and 40
// parcels, its side bar clicked from page to page, and the object window of a building opened
// on its cost method.
#include "BenchFolder.h"

#include "program/ClassRegistration.h"
#include "program/modules/ProgramModules.h"
#include "program/mainwindow/window/MMainWindow.h"
#include "program/mainwindow/window/MainWindowAppStatus.h"
#include "program/mainwindow/window/ProgramInitialisation.h"
#include "appraisal/sections/forms/PosudekBar.h"
#include "appraisal/sections/forms/SectionSideBar.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/options/ProgramOptions.h"
#include "appraisal/methods/cost/forms/ObjectWindowServices.h"
#include "appraisal/methods/cost/forms/Objekt.h"
#include "platform/rtl/system/MessageBox.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekObject.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kBuildings = 120;
constexpr int kRentedHouses = 40;
constexpr int kParcels = 40;

// The program's main window in a folder of its own, every question answered by default.
class TProgram {
 public:
  TProgram() {
    for (const char* name : {"TMPDIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) ::setenv(name, folder_.Path().c_str(), 1);
    SetMessageBoxHandler([](const MessageBoxRequest& request) { return DefaultMessageBoxAnswer(request.flags); });
    OptionGroup(ogProgram)->SetBool("Auto save", false);
    OptionGroup(ogProgram)->SetBool("Required name", false);
    OptionGroup(ogAdresar)->SetString("Adresar", folder_.Path().c_str());
    InitGlobalStyles();
    window_ = std::make_unique<TFMainWindow>();
    InitializeProgram("");
    window_->resize(1600, 1000);
    window_->show();
  }

  // A new appraisal with its objects, its window open on the first page.
  TFPosudekBar* NewAppraisal() {
    window_->Documents().New();
    auto* review = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
    TKXMReview* methodology = review->GetMethodology();
    const struct {
      const char* section;
      int count;
      const char* name;
    } kinds[] = {{"SG_OBJEKTY", kBuildings, "Budova"}, {"SG_VYNOSY", kRentedHouses, "Nájemní dům"}, {"SG_POZEMKY", kParcels, "Pozemek"}};
    for (const auto& kind : kinds)
      for (int i = 0; i < kind.count; ++i) {
        auto* object = new TKXObject(review, methodology->FindSection(kind.section));
        object->GetData().SetString("Name", (std::string(kind.name) + " " + std::to_string(i + 1)).c_str());
        review->Objects(false)->Insert(object);
      }
    QApplication::processEvents();
    return dynamic_cast<TFPosudekBar*>(Status().GetActiveWindow());
  }

  // Closes the active window, frame and document with it, without asking to save: a window
  // left open over a deleted document would be activated when a later window closes.
  void CloseActive() {
    TKXForm* active = Status().GetActiveWindow();
    if (!active) return;
    if (TKXDocument* document = Status().GetActiveDocument()) document->SetWritten(true);
    active->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  TMainWindowAppStatus& Status() const { return *window_->TxrApplication(); }

 private:
  BenchFolder folder_;
  std::unique_ptr<TFMainWindow> window_;
};

// Made at the first benchmark that needs it; ended by main() while the application object
// still exists, which the windows' destructors need.
std::unique_ptr<TProgram>& ProgramInstance() {
  static std::unique_ptr<TProgram> program;
  return program;
}

TProgram& Program() {
  std::unique_ptr<TProgram>& program = ProgramInstance();
  if (!program) program = std::make_unique<TProgram>();
  return *program;
}

// Clicks the side bar's entry and waits until the page is on screen.
void OpenPage(TFPosudekBar& bar, int row) {
  QListWidget& list = *bar.SideBar();
  QListWidgetItem* entry = list.item(row);
  list.scrollToItem(entry);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(entry).center());
  QApplication::processEvents();
}

double Milliseconds(std::chrono::steady_clock::duration time) {
  return std::chrono::duration<double, std::milli>(time).count();
}

// Every page of a new appraisal's window opened for the first time, one after the other: the
// time of one page on average and of the slowest.
void BM_FirstOpeningOfEveryPage(benchmark::State& state) {
  double total = 0;
  double slowest = 0;
  int pages = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TFPosudekBar* bar = Program().NewAppraisal();
    if (!bar) {
      state.SkipWithError("no appraisal window");
      break;
    }
    const int count = bar->SideBar()->count();
    state.ResumeTiming();
    for (int row = 1; row < count; ++row) {
      const auto begin = std::chrono::steady_clock::now();
      OpenPage(*bar, row);
      const double time = Milliseconds(std::chrono::steady_clock::now() - begin);
      total += time;
      slowest = std::max(slowest, time);
    }
    pages += count - 1;
    state.PauseTiming();
    Program().CloseActive();
    state.ResumeTiming();
  }
  state.counters["page_ms"] = pages ? total / pages : 0;
  state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_FirstOpeningOfEveryPage)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every page of the window opened again after each was seen: one round over the pages an
// iteration, the time of one page on average and of the slowest.
void BM_OpeningOfPagesSeenBefore(benchmark::State& state) {
  TFPosudekBar* bar = Program().NewAppraisal();
  if (!bar) {
    state.SkipWithError("no appraisal window");
    return;
  }
  const int count = bar->SideBar()->count();
  // Twice: leaving the identification page the first time brings the new appraisal's objects in
  // step with its title deeds, which the pages seen before that show anew once.
  for (int round = 0; round < 2; ++round)
    for (int row = 0; row < count; ++row) OpenPage(*bar, row);
  double total = 0;
  double slowest = 0;
  int pages = 0;
  for (auto _ : state) {
    for (int row = 0; row < count; ++row) {
      const auto begin = std::chrono::steady_clock::now();
      OpenPage(*bar, row);
      const double time = Milliseconds(std::chrono::steady_clock::now() - begin);
      total += time;
      slowest = std::max(slowest, time);
    }
    pages += count;
  }
  Program().CloseActive();
  state.counters["page_ms"] = pages ? total / pages : 0;
  state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_OpeningOfPagesSeenBefore)->Unit(benchmark::kMillisecond)->Iterations(3);

// The object window of a building opened on its cost method, shown, and closed again.
void BM_OpenObjectWindow(benchmark::State& state) {
  TFPosudekBar* bar = Program().NewAppraisal();
  auto* review = bar ? dynamic_cast<TKXReview*>(Program().Status().GetActiveDocument()) : nullptr;
  if (!review) {
    state.SkipWithError("no appraisal window");
    return;
  }
  auto* building = static_cast<TKXObject*>(review->Objects(false)->GetItem(0));
  for (auto _ : state) {
    TFObjekt* window = OpenObjectWindow(building, nullptr);
    QApplication::processEvents();
    state.PauseTiming();
    // Closed by its own command, frame and all: a window only unregistered would stay open
    // behind the next and make each opening slower than the one before.
    window->CloseIfAllowed();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  Program().CloseActive();
}
BENCHMARK(BM_OpenObjectWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  InstallProgramModules();
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ProgramInstance().reset();
  return 0;
}
