// The functional-unit overview of 400 items (100 parcels, each under one of 100 buildings,
// 100 units in those buildings and 100 building rights) on 10 deeds of the future state:
// building every row of mode 1 anew, as the page does after an edit, and refreshing every
// parcel's row, as an edit of a building does.
#include "framework/controls/ControlsStartup.h"
#include "framework/controls/KXForm.h"
#include "core/classes/KXRegistration.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/records/CommonRecords.h"
#include "framework/document/FrameworkRegistration.h"
#include "appraisal/identification/forms/FFCFunkcniCelky.h"
#include "appraisal/identification/forms/FFCFunkcniCelkyRows.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedClasses.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kOverviewLvs = 10;
constexpr int kEachKindPerLv = 10;

TKXDataClassObject& AppendTo(TKXDataObject& owner, const char* list, TKXDataClass* dataClass) {
  auto* record = new TKXDataClassObject(dataClass);
  owner.GetList(list)->Insert(record);
  return *record;
}

// The identification and the overview over it in a window of its own.
struct Overview {
  // One index runs through all deeds and kinds: the first round gives building 1, parcel 2, unit 3
  // and right 4, the next round starts with building 5. The last is 400, so no Index occurs twice
  // and a StavbaIdx names one building.
  Overview() : identification(&DC_LISTY_VLASTNICTVI) {
    std::uint32_t index = 1;
    for (int l = 0; l < kOverviewLvs; ++l) {
      TKXDataClassObject& lv = AppendTo(identification, "Listy vlastnictvi BS", &DC_LV);
      lv.SetDword("Id", std::uint32_t(l + 1));
      lv.SetString("Nazev", std::to_string(100 + l).c_str());
      for (int i = 0; i < kEachKindPerLv; ++i) {
        // The number runs on over the deeds: l = 2 and i = 3 give 24. The building, the parcel and
        // the land lists of the unit and the right share it, so each round forms one connected
        // group.
        const std::string number = std::to_string(l * kEachKindPerLv + i + 1);
        // Kept for the StavbaIdx of the parcel, the unit and the right, as index has moved on by
        // the time they are filled.
        const std::uint32_t buildingIndex = index++;
        TKXDataClassObject& building = AppendTo(lv, "Stavby", &DC_LV_STAVBA);
        building.SetDword("Index", buildingIndex);
        building.SetBool("IsUsed", true);
        building.SetString("CastObce", "Lhota");
        building.SetString("CPAll", number.c_str());
        building.SetDword("ZpusobVyuzitiCode", 6);
        TKXDataClassObject& parcel = AppendTo(lv, "Pozemky", &DC_LV_POZEMEK);
        parcel.SetDword("Index", index++);
        parcel.SetBool("IsUsed", true);
        parcel.SetString("ParcelniCislo", number.c_str());
        parcel.SetString("PCKmen", number.c_str());
        parcel.SetDword("Vymera", 500);
        parcel.SetDword("StavbaIdx", buildingIndex);
        TKXDataClassObject& unit = AppendTo(lv, "Jednotky", &DC_LV_JEDNOTKA);
        unit.SetDword("Index", index++);
        unit.SetBool("IsUsed", true);
        unit.SetDword("StavbaIdx", buildingIndex);
        unit.SetDword("TypJednotkyCode", 3);
        TKXDataClassObject& site = AppendTo(unit, "Pozemky", &DC_LV_POZEMEK_TYPE_EX);
        site.SetString("ParcelniCislo", number.c_str());
        TKXDataClassObject& right = AppendTo(lv, "Prava stavby", &DC_LV_PRAVO_STAVBY);
        right.SetDword("Index", index++);
        right.SetBool("IsUsed", true);
        right.SetDword("StavbaIdx", buildingIndex);
        AppendTo(right, "Pozemky", &DC_LV_PS_POZEMEK).SetString("ParcelniCislo", number.c_str());
      }
    }
    // Called before the form is made, because the TKXForm constructor is given no data itself.
    SetNextFormData(&identification, nullptr);
    form = std::make_unique<TKXForm>();
    // The form is passed as the owner and the struct keeps a plain pointer, so frame must not be
    // used once form is gone.
    frame = new TFFCFunkcniCelky(form.get());
    frame->SetMode(1);
  }

  // Members are destroyed in reverse order, so declaring the identification first keeps it alive
  // until the form that shows it is gone.
  TKXDataClassObject identification;
  std::unique_ptr<TKXForm> form;
  TFFCFunkcniCelky* frame = nullptr;
};

constexpr int kOverviewItems = 4 * kOverviewLvs * kEachKindPerLv;

void BM_FcOverviewShowUnit(benchmark::State& state) {
  Overview overview;
  for (auto _ : state) {
    overview.frame->ShowUnit(&overview.identification, true);
    // The event loop runs between two rebuilds, as in the program: the panels of the rows
    // before go then.
    QApplication::processEvents();
    // processEvents alone leaves deleteLater requests pending when no event loop is running, so
    // they are sent here by hand; otherwise the panels of earlier rebuilds would pile up and
    // distort the later iterations.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    benchmark::DoNotOptimize(overview.frame->height());
  }
  state.SetItemsProcessed(state.iterations() * kOverviewItems);
}
BENCHMARK(BM_FcOverviewShowUnit)->Unit(benchmark::kMillisecond);

void BM_FcOverviewRefreshParcels(benchmark::State& state) {
  Overview overview;
  // The rows are built once before the loop, as RowOf has to find them; a parcel without a row is
  // passed over.
  overview.frame->ShowUnit(&overview.identification, false);
  for (auto _ : state) {
    for (TKXDataObject* lv : titledeed::RecordsOf(overview.identification.GetList("Listy vlastnictvi BS")))
      for (TKXDataObject* parcel : titledeed::RecordsOf(lv->GetList("Pozemky")))
        if (TFunkcniCelkyRow* row = overview.frame->RowOf(*parcel)) row->BuildRow(nullptr, 3, true, Qt::black);
    // One layout after all 100 rows, not one per row.
    overview.frame->Relayout();
  }
  state.SetItemsProcessed(state.iterations() * kOverviewLvs * kEachKindPerLv);
}
BENCHMARK(BM_FcOverviewRefreshParcels)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The window is made offscreen unless the variable already names a platform, so the benchmark
  // also runs without a display. This has to come before QApplication is built, because the
  // platform is chosen then.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  RegisterCommonDataClasses();
  RegisterIdentificationClasses();
  QApplication application(argc, argv);
  StartControls();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
