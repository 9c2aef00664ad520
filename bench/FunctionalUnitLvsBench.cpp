// The title deeds of a functional unit composed from a current state of 100 deeds of 50 used
// items each (buildings on parcels of other deeds, parcels with buildings that are their part,
// units in buildings), over a registry that confirms every item at once: the lookups walk the
// deeds in order, so the composition grows with the square of the items.
#include "core/classes/KXRegistration.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/identification/deeds/FunctionalUnitLvs.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/verification/CadastreServices.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Times how the deeds of a functional unit are composed from a source that is filled once, before
// the loop. A registry stub is installed for the duration, so no cadastre lookup leaves the
// process, and the service that was there before is put back at the end. The source ties its
// records together by text ids built from the deed and item numbers; some of these references
// resolve inside the source and others point outside it on purpose. The whole benchmark runs once
// without and once with copied owners.
constexpr int kBenchLvs = 100;
constexpr int kItemsPerLv = 50;

// Every item is found at once.
class TConfirmingRegistry : public TCadastreServices {
 public:
  // Marks the item itself as validated and answers with an empty record, so a confirmed item gains
  // the flag but no cadastre details.
  template <class Record>
  static TKnAnswer<Record> Confirmed(TKXDataObject& item) {
    item.SetBool("IsValidated", true);
    return TKnAnswer<Record>::Found({});
  }
  TKnAnswer<ISKNSubjektDef> VerifyOwnerInCadastre(TKXDataObject& owner, AnsiString&, bool) override {
    return Confirmed<ISKNSubjektDef>(owner);
  }
  TKnAnswer<ISKNParcelaDef> VerifyParcelInCadastreEx(TKXDataObject& parcel, TKXDataObject&, AnsiString&, bool,
                                                     TParcelChoice) override {
    return Confirmed<ISKNParcelaDef>(parcel);
  }
  TKnAnswer<ISKNParcelaDef> VerifyStandaloneParcel(TKXDataObject& parcel, AnsiString&, bool) override {
    return Confirmed<ISKNParcelaDef>(parcel);
  }
  // The two lookups by id answer NotFound and leave the passed object alone, unlike the
  // verifications. No parcel or building can therefore enter the composition from the registry.
  TKnAnswer<ISKNParcelaDef> ParcelFromCadastreById(const TKXString&, TKXDataObject*) override {
    return TKnAnswer<ISKNParcelaDef>::NotFound();
  }
  TKnAnswer<ISKNStavbaDef> VerifyBuildingInCadastre(TKXDataObject& building, AnsiString&, bool) override {
    return Confirmed<ISKNStavbaDef>(building);
  }
  TKnAnswer<ISKNStavbaDef> BuildingFromCadastreById(const TKXString&, TKXDataObject*, AnsiString&, bool) override {
    return TKnAnswer<ISKNStavbaDef>::NotFound();
  }
  bool CheckBuildingParcels(TKXDataObject&, TKXDataObject&, AnsiString&, bool) override { return true; }
  TKnAnswer<ISKNJednotkaDef> ReadUnitSharesFromRestApi(TKXDataObject& unit, AnsiString&, bool) override {
    return Confirmed<ISKNJednotkaDef>(unit);
  }
  TKnAnswer<ISKNJednotkaDef> VerifyFcUnitInCadastre(TKXDataObject& unit, AnsiString&, bool) override {
    return Confirmed<ISKNJednotkaDef>(unit);
  }
  TKnAnswer<ISKNJednotkaDef> VerifyUnitByBuildingAddress(TKXDataObject& unit, AnsiString&, bool) override {
    return Confirmed<ISKNJednotkaDef>(unit);
  }
  TKnAnswer<ISKNPravoStavbyDef> VerifyBuildingRightInCadastre(TKXDataObject& right, TKXDataObject&, AnsiString&,
                                                              bool) override {
    return Confirmed<ISKNPravoStavbyDef>(right);
  }
};

// The list name must exist in the owner's class, as the result is dereferenced without a check.
TKXDataObject& AppendBenchItem(TKXDataObject& owner, const char* list) { return *AppendListRecord(&owner, list); }

// Deed n: an owner, then buildings standing on a parcel of deed n + 1000, parcels with a building
// that is their part, and units in the deed's first building.
void FillCurrentState(TKXDataObject& identification) {
  // Runs on across the deeds, so an item's Index is unique in the whole source: deed 0 takes 1 to
  // 50, deed 1 takes 51 to 100, and the last item gets 5,000.
  std::uint32_t index = 0;
  for (int n = 0; n < kBenchLvs; ++n) {
    TKXDataObject& lv = AppendBenchItem(identification, "Listy vlastnictvi");
    lv.SetDword("Id", std::uint32_t(n + 1));
    // The same number as Id, but as text; the building references of the units below name their
    // deed in this form.
    lv.SetString("Nazev", std::to_string(n + 1).c_str());
    lv.SetString("KU TXT", "Brno");
    TKXDataObject& owner = AppendBenchItem(lv, "Vlastnici");
    owner.SetBool("IsUsed", true);
    owner.SetQword("Podil 1", 1);
    owner.SetQword("Podil 2", 1);
    // Keeps ids unique between deeds: item 6 of n = 3 becomes "S3-6", item 7 "P3-7" and item 8
    // "J3-8".
    const std::string prefix = std::to_string(n) + "-";
    for (int i = 0; i < kItemsPerLv; ++i) {
      const std::string id = prefix + std::to_string(i);
      // Of 50 items, 17 are buildings, 17 parcels and 16 units. Item 0 is a building, which the
      // units rely on.
      const int kind = i % 3;
      TKXDataObject& item = AppendBenchItem(lv, kind == 0 ? "Stavby" : kind == 1 ? "Pozemky" : "Jednotky");
      item.SetDword("Index", ++index);
      item.SetBool("IsUsed", true);
      if (kind == 0) {
        item.SetString("Id", ("S" + id).c_str());
        TKXDataObject& under = AppendBenchItem(item, "NaPozemcich");
        // Matches no parcel of the source, whose ids are "P" followed by a digit. The deed named
        // with it lies outside too: the source has deeds 1 to 100, these references run from 1000
        // to 1099.
        under.SetString("Id", ("PX" + id).c_str());
        under.SetString("LV", std::to_string(n + 1000).c_str());
      } else if (kind == 1) {
        item.SetString("Id", ("P" + id).c_str());
        item.SetBool("StavbaJeSoucasti", true);
        // The "SP" id likewise equals none of the buildings listed under "Stavby", which are "S"
        // followed by a digit.
        AppendBenchItem(item, "StavbySoucasti").SetString("Id", ("SP" + id).c_str());
      } else {
        item.SetString("Id", ("J" + id).c_str());
        // Resolves within the same deed: for n = 3 it is "S3-0", the building made at i = 0. If
        // the order of kinds changed so that item 0 were no building, all units would point at
        // nothing.
        item.SetString("IdStavba", ("S" + prefix + "0").c_str());
        TKXDataObject& building = AppendBenchItem(item, "Budovy");
        building.SetString("Id", ("S" + prefix + "0").c_str());
        building.SetString("LV", std::to_string(n + 1).c_str());
        building.SetString("KU txt", "Brno");
      }
    }
  }
  identification.SetDword("Last LV ID", index);
  identification.SetDword("Last LV Index", kBenchLvs);
}

void BM_ComposeFunctionalUnit(benchmark::State& state) {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterIdentificationClasses();
  TConfirmingRegistry registry;
  // The stub is a local object, so the previous service has to be restored before this function
  // returns; otherwise a pointer to a dead object would stay installed.
  TCadastreServices* previous = InstallCadastreServices(&registry);
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  FillCurrentState(identification);
  // Created once, so every pass hands over the list as the pass before left it.
  TKXDataClassObject target(&DC_LISTY_VLASTNICTVI);
  int placed = 0;
  for (auto _ : state) {
    TFunctionalUnitComposition how;
    // The benchmark argument is the switch: 0 leaves the owners out, 1 copies them.
    how.copyOwners = state.range(0) != 0;
    placed = BuildFunctionalUnitLvs(identification, *target.GetList("Listy vlastnictvi BS"), how);
    benchmark::DoNotOptimize(placed);
  }
  // Shows the result of the last pass, not a sum over the passes.
  state.counters["placed"] = placed;
  InstallCadastreServices(previous);
}
BENCHMARK(BM_ComposeFunctionalUnit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
