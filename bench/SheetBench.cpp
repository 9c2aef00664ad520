// A sheet of 1,000 lines: filling it from the list and laying it out, painting it whole,
// painting the part a scroll box shows after a scroll, and recomputing every text after each
// value changed.
#include "framework/controls/ControlsStartup.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/classes/KXRegistration.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "framework/document/FrameworkRegistration.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kLines = 1000;

DataItem Row(const char* name, std::uint8_t type, DataSub sub = {}) { return DataItem{name, type, sub, 0, 0, 1, nullptr}; }

DataItem lineRows[] = {Row("Nazev", dtString), Row("Vymera", dtDouble), Row("Cena", dtDouble),
                       Row("Pocet", dtInt32),  Row("Typ", dtByte),      Row("Hotovo", dtBool),
                       {}};
TKXDataClass lineClass;
DataItem rootRows[] = {Row("Polozky", dtList, &lineClass), {}};
TKXDataClass rootClass;

const SelItem kKinds[] = {{1, "byt", nullptr, kSelItemNoImage}, {2, "sklep", nullptr, kSelItemNoImage}, {kSelItemEnd, nullptr, nullptr, 0}};

// A form with a sheet over a list of 1,000 rooms.
struct SheetForm {
  SheetForm() : record(&rootClass) {
    TKXList* list = record.GetList("Polozky");
    for (int i = 0; i < kLines; ++i) {
      auto* element = new TKXDataClassObject(&lineClass);
      element->SetString("Nazev", TKXString(("Místnost " + std::to_string(i)).c_str()));
      element->SetDouble("Vymera", 10 + i * 0.25);
      element->SetDouble("Cena", 5000000 + i * 1000.0);
      element->SetInt32("Pocet", i);
      element->SetByte("Typ", std::uint8_t(1 + i % 2));
      element->SetBool("Hotovo", i % 3 == 0);
      list->Insert(element);
    }
    SetNextFormData(&record, nullptr);
    form = std::make_unique<TKXForm>();
    sheet = new TKXSheet(form.get());
    sheet->Reference = "Polozky";
    const struct {
      const char* reference;
      TGridColumnType type;
      int width;
    } columns[] = {{"Nazev", gctAuto, 160}, {"Vymera", gctEdit, 80}, {"Cena", gctEdit, 110},
                   {"Pocet", gctAuto, 60},  {"Typ", gctSelection, 90}, {"Hotovo", gctCheck, 50}};
    for (const auto& c : columns) {
      TGridColumn* column = sheet->Columns.Add();
      column->SetReference(c.reference);
      column->SetColumnType(c.type);
      column->SetWidth(c.width);
      column->SetCaption(c.reference);
      column->DblDecimalPlaces = 2;
    }
    sheet->OnSelectionSetParams = [](TSheetSender, int, int, const AnsiString&, const SelItem*& items) { items = kKinds; };
  }

  void Load() { form->Loaded(); }

  TKXDataClassObject record;
  std::unique_ptr<TKXForm> form;
  TKXSheet* sheet = nullptr;
};

constexpr int kViewport = 600;

// The whole sheet, painted page by page as a scroll box of 600 pixels shows it.
void RenderAll(TKXSheet* sheet, QImage& page) {
  for (int top = 0; top < sheet->height(); top += kViewport) {
    QPainter painter(&page);
    sheet->render(&painter, QPoint(), QRegion(0, top, sheet->width(), kViewport));
  }
}

// Loading: a line per element, every text formatted and measured, the sheet sized to them.
void BM_SheetFill(benchmark::State& state) {
  for (auto _ : state) {
    SheetForm f;
    f.Load();
    benchmark::DoNotOptimize(f.sheet->height());
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_SheetFill)->Unit(benchmark::kMillisecond);

// Laying out and painting the whole sheet again, the texts coming from the cache.
void BM_SheetPaintAll(benchmark::State& state) {
  SheetForm f;
  f.Load();
  QImage image(f.sheet->width(), kViewport, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    f.sheet->Paint();
    RenderAll(f.sheet, image);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_SheetPaintAll)->Unit(benchmark::kMillisecond);

// What a scroll costs: the 600 pixels a scroll box shows, painted at a new place.
void BM_SheetScrollPaint(benchmark::State& state) {
  SheetForm f;
  f.Load();
  QImage image(f.sheet->width(), kViewport, QImage::Format_ARGB32_Premultiplied);
  int top = 0;
  for (auto _ : state) {
    QPainter painter(&image);
    f.sheet->render(&painter, QPoint(), QRegion(0, top, f.sheet->width(), kViewport));
    top = (top + 577) % std::max(1, f.sheet->height() - kViewport);
  }
}
BENCHMARK(BM_SheetScrollPaint)->Unit(benchmark::kMillisecond);

// Every price recomputed behind the sheet: all texts formatted again and the sheet painted.
void BM_SheetRecomputeAll(benchmark::State& state) {
  SheetForm f;
  f.Load();
  QImage image(f.sheet->width(), kViewport, QImage::Format_ARGB32_Premultiplied);
  double step = 0;
  for (auto _ : state) {
    step += 1;
    for (int i = 0; i < kLines; ++i) {
      f.record.SetDouble(("Polozky.#" + std::to_string(i) + ".Cena").c_str(), 5000000 + i * 1000.0 + step);
    }
    f.sheet->Paint();
    RenderAll(f.sheet, image);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_SheetRecomputeAll)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  RegisterCoreClasses();
  RegisterFrameworkClasses();
  QApplication application(argc, argv);
  StartControls();
  lineClass.Declare("DC_B_SHEET_LINE", 1, lineRows, 0, nullptr, nullptr, true);
  rootClass.Declare("DC_B_SHEET_ROOT", 1, rootRows, 0, nullptr, nullptr, true);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
