// The title-deed reader on a large deed: 2,000 parcels, 3,000 units, 200 buildings and the
// owners, from canned table answers (the page itself and the pauses after detail pages cost
// nothing here), built into the five lists and released.
#include "platform/rtl/files/Stream.h"
#include "webdesk/WebDeskHeap.h"
#include "webdesk/cadastre/CadastreBrowser.h"
#include "webdesk/cadastre/KnPageSteps.h"
#include "webdesk/cadastre/KnRecords.h"
#include "webdesk/cadastre/TitleDeedReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Replaces the browser page with prepared JSON, so that the measurement covers the reader's
// parsing and the building and release of its lists. Scripts are recognised by a piece of their
// text and get the matching table; the remaining calls do nothing or give a fixed answer. The
// benchmark parks the address of its result pointer in the page before it starts the reader. The
// page and its tables are made once, while the result is allocated and released on every pass.
class CannedKnDeed : public TCadastreBrowser {
 public:
  // The first table whose key occurs in the script wins, so the order of the tables counts if keys
  // overlap. A script without a match gets the JSON text null, still with return value 0. The
  // quotes and the case-sensitive search keep 'Stavby' apart from 'Práva stavby'.
  int ExecuteScriptWait(const QString& script, QString& answer) override {
    answer = QStringLiteral("null");
    for (const auto& [key, value] : tables)
      if (script.contains(key)) {
        answer = value;
        break;
      }
    return 0;
  }
  int NavigateWait(const QString&, const QString&) override { return 0; }
  bool StopRequested() const override { return false; }
  void Log(const QString&) override {}
  void PrepareRun() override {}
  void SetWorkingText(const QString&) override {}
  bool MainBrowserVisible() const override { return false; }
  void ShowIdentityPrompt() override {}
  void EndIdentityPrompt(bool) override {}
  int LoadCaptcha(TMemoryStream&) override { return -1; }
  bool AskCaptchaCode() override { return false; }
  QString TypedCaptchaCode() const override { return QString(); }
  // Returns the member itself, not a copy, so what the benchmark parks there is what the reader
  // sees.
  TKnParkedTargets& ParkedTargets() override { return parked; }
  void ClearStopRequest() override {}
  void HideForm() override {}
  bool RunManualMode(bool) override { return false; }
  void ShowTitleDeedPanel() override {}
  void SetDeedLabel(TKnDeedLabel, const QString&) override {}
  void ShowMainBrowser() override {}
  void OfferMapStore() override {}
  void AwaitStopRequest() override {}
  bool StoredMap(AnsiString&, QString&) override { return false; }
  void EndMapStore() override {}

  std::vector<std::pair<QString, QString>> tables;
  TKnParkedTargets parked;
};

// Rows are numbered from 1, and the result is compact JSON; zero rows would give an empty array.
QString CannedRows(int rows, const std::function<QJsonObject(int)>& row) {
  QJsonArray array;
  for (int i = 1; i <= rows; ++i) array.append(row(i));
  return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

CannedKnDeed LargeDeed() {
  CannedKnDeed deed;
  deed.tables = {
      {"'Vlastníci, jiní oprávnění'", CannedRows(300, [](int i) {
         // The 300 shares of 1/300 add up to one whole.
         return QJsonObject{{"nazev", QStringLiteral("Vlastník %1, Praha").arg(i)}, {"hodnota", "1/300"}, {"partner", 0}};
       })},
      {"== 'Pozemky'", CannedRows(2000, [](int i) {
         // One arg() call fills both places of %1, and tabs separate the columns: row 7 reads
         // "7/2", "7", "orná půda".
         return QJsonObject{{"url", QStringLiteral("https://kn.test/P/%1").arg(i)},
                            {"hodnota", QStringLiteral("%1/2\t%1\torná půda").arg(i)}};
       })},
      {"== 'Jednotky'", CannedRows(3000, [](int i) {
         return QJsonObject{{"url", QStringLiteral("https://kn.test/J/%1").arg(i)},
                            {"hodnota", QStringLiteral("1559/%1\tbyt").arg(i)}};
       })},
      {"== 'Práva stavby'", CannedRows(10, [](int i) {
         // The building rights have an empty address and no parcels, unlike the buildings below,
         // which carry one nested parcel each.
         return QJsonObject{{"url", ""}, {"hodnota", QStringLiteral("Právo stavby %1").arg(i)}, {"pozemky", QJsonArray()}};
       })},
      {"== 'Stavby'", CannedRows(200, [](int i) {
         return QJsonObject{{"url", QStringLiteral("https://kn.test/S/%1").arg(i)},
                            {"hodnota", QStringLiteral("č.p. %1").arg(i)},
                            {"pozemky", QJsonArray{QJsonObject{{"url", "a"}, {"hodnota", QStringLiteral("st. %1").arg(i)}}}}};
       })},
  };
  return deed;
}

void BM_ResolveLargeTitleDeed(benchmark::State& state) {
  // Replaces the reader's pause with a function that returns at once; real waiting would swamp the
  // time measured.
  SetKnPauseForTests([](int) {});
  CannedKnDeed page = LargeDeed();
  for (auto _ : state) {
    // Taken from the WebDesk heap and therefore returned with WebDeskRelease, not with delete.
    auto* deed = static_cast<TLVItemResult*>(WebDeskAllocate(sizeof(TLVItemResult)));
    // Parks the address of the local pointer, which is new on each pass, so it must be set again
    // before every call.
    page.parked.TitleDeedTarget = &deed;
    benchmark::DoNotOptimize(ResolveLVWorker(page));
    // The lists go first because they are reached through the structure that the next line frees.
    ReleaseKnDeedLists(*deed);
    WebDeskRelease(deed);
  }
  // Counts the 2,000 parcels and 3,000 units; owners, buildings and building rights are left out
  // of the rate.
  state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_ResolveLargeTitleDeed)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
