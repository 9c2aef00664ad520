// Recomputing a developer project of 200 family houses: each house is a part of the appraisal
// with its building (cost method by catalogue: ten construction elements, three floors,
// analytic wear), its other structures (the simplified cost method) and its rent (the market
// yield method, which sums the reproduction price of its part's buildings). The whole
// recomputation has to stay within one screen frame (16 ms) so that typing never waits for it.
#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/valuation/CostMethodVariants.h"
#include "appraisal/review/model/ValuationPass.h"
#include "appraisal/review/valuation/YieldMethodVariants.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using kxrows::EndOfTable;
using kxrows::Saved;

// Builds a methodology with two sections, one for buildings and one for yields, and a review on
// top of it, then times the summing of every object's value. DeveloperProject does the building in
// its constructor: each house adds a catalogue-cost object, a simplified-cost object and a rent
// object, all marked with the house's number as their part. Recompute then walks the review's
// object list inside one valuation pass. The helpers rely on the order of the constructor, since
// the objects need the review and the review needs the finished methodology.
constexpr std::uint32_t kHouses = 200;
constexpr int kElements = 10;
constexpr int kFloors = 3;
constexpr int kOtherStructures = 4;
constexpr int kIncomes = 3;

TKXDataClass projectClass;
DataItem projectItems[] = {
    Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
    Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    Saved("Nalez", dtDataObject, &DC_NALEZ),
    Saved("Rizika", dtDataObject, &DC_RIZIKA),
    Saved("Prehled jednotek", dtDataObject, &DC_PREHLED_JEDNOTEK),
    Saved("Prehled jednotek BS", dtDataObject, &DC_PREHLED_JEDNOTEK),
    Saved("Objects", dtBundle, "TKXObject"),
    Saved("ObjectsF", dtBundle, "TKXObject"),
    Saved("Object UID", dtDword),
    EndOfTable(),
};

// Passed to Declare as the class's initializer, it creates the sub-records of a new project
// record. The constructor of DeveloperProject later writes to "Titulni strana" by dotted path and
// counts on that sub-record.
void InitProject(TKXDataObject* record) {
  for (const char* sub : {"Titulni strana", "Listy vlastnictvi", "Nalez", "Rizika", "Prehled jednotek",
                          "Prehled jednotek BS"})
    record->CreateDataObject(sub, TKXDataObject::kNoIndex);
}

TKXDataClassObject& Append(TKXDataObject& owner, const char* list) {
  // The list itself says which class its elements have, so callers name only the list.
  auto element = std::make_unique<TKXDataClassObject>(owner.GetListClass(list));
  TKXDataClassObject& added = *element;
  // The list takes over the element through the released pointer. The returned reference lets the
  // caller fill the record after it is inserted, and is good only while the list keeps it.
  owner.GetList(list)->Insert(element.release());
  return added;
}

// Wraps a shared method entry in a new descriptor that offers all of the entry's variants under
// their own captions. The code also serves as the second constructor argument.
TKXMethodDesc* Descriptor(const char* code, TKXMMethod* entry) {
  auto* descriptor = new TKXMethodDesc(code, code);
  descriptor->method = entry;
  for (TKXMVariant* variant : entry->variants) descriptor->AddVariant(variant, variant->caption, variant->description);
  descriptor->alwaysTakesPart = 1;
  return descriptor;
}

class DeveloperProject {
 public:
  DeveloperProject() {
    RegisterBanks();
    RegisterClasses();
    // The class is declared before the methodology takes its address and before the review is
    // built, because the review's root record is made from it.
    projectClass.Declare("DC BENCH PROJECT", 0, projectItems, 0, InitProject, nullptr, true);
    methodology_ = new TKXMReview(3840, "REV_BENCH", "Bench", "", nullptr);
    methodology_->SetDataClasses(&projectClass, nullptr);
    buildings_ = new TKXMSection("ObjektyAll", "SG_OBJEKTY", "Objekty", "");
    // Each section has a single method descriptor, which is why the rest of the class can ask
    // every object for GetMethod(0).
    buildings_->methodDescs = {Descriptor("VecnaHodnota", GetVecnaMethod())};
    yields_ = new TKXMSection("VynosovaAll", "SG_VYNOSY", "Výnosy", "");
    yields_->methodDescs = {Descriptor("VynosTrh", GetVynosovaMethod())};
    methodology_->sections = {buildings_, yields_};
    // The sections are in place by now, so the review is created on a complete methodology.
    review_ = std::make_unique<TKXReview>(methodology_);
    TKXDataClassObject& root = review_->GetRootData();
    root.SetDword("Titulni strana.Metodika", 11);
    root.SetWord("Titulni strana.Typ nemovitosti", 11);
    root.SetDword("Titulni strana.Typ stavby", 1);
    root.SetByte("Titulni strana.Druh casti", 1);
    // Three objects for each house make 600 in the review's list: 400 in the buildings section and
    // 200 in the yields section.
    for (std::uint32_t house = 0; house < kHouses; ++house) {
      AddBuilding(house);
      AddOtherStructures(house);
      AddRent(house);
    }
  }

  // Every object's value, as the recapitulation asks for it: in one valuation pass.
  double Recompute() {
    // The pass is a named local so that it lasts until the function returns and covers the whole
    // loop. An unnamed temporary would end at the semicolon, before the first value is asked for.
    const TValuationPass pass(*review_);
    double total = 0;
    // This is the same list that AddObject inserts into, so buildings and rents are both summed.
    // Its 600 entries fit the 16-bit index.
    TKXList* objects = review_->Objects(false);
    for (std::uint16_t i = 0; i < objects->GetCount(); ++i)
      total += static_cast<TKXObject*>(objects->GetItem(i))->TotalValue();
    return total;
  }

 private:
  // Creates an object in the given section, ties it to its house and picks the variant. The
  // variant is set before the object is returned, so the callers fill data that already belongs to
  // the chosen variant.
  TKXObject* AddObject(TKXMSection* section, std::uint32_t part, const char* variant) {
    auto* object = new TKXObject(review_.get(), section);
    // The three objects of one house share this index, which makes them one part of the appraisal.
    // A rent object therefore goes with the buildings of its own house and not with those of the
    // other 199.
    object->GetData().SetDword("Part index", part);
    object->GetMethod(0)->SetVariant(TKXRegReviewHierarchy::FindVariant(variant));
    review_->Objects(false)->Insert(object);
    return object;
  }

  void AddBuilding(std::uint32_t house) {
    TKXDataClassObject& data = AddObject(buildings_, house, "Vecna THU")->GetMethod(0)->GetData();
    // Clearing first makes sure that the list ends up with exactly the kElements records appended
    // below, whatever the variant may have put there.
    data.GetList("Vybaveni")->Clear(true);
    data.SetByte("Jednotka typ", 2);
    // The unit price runs from 5400 to 5599, so no two houses have the same input.
    data.SetDouble("Jednotkova cena", 5400 + house);
    data.SetByte("IsGaraz", 1);
    data.SetDword("Vytapeni", 2);
    // Volumes are given as formulas, so evaluating expressions is part of the work. They come to
    // 395.25, 134.4 and 45.5, or 575.15 in all.
    for (const char* volume : {"12.5*10.2*3.1", "8*6*2.8", "45.5"})
      Append(data, "OP").SetExpression("OP", TKXExpression(volume));
    for (int i = 0; i < kElements; ++i) {
      TKXDataClassObject& element = Append(data, "Vybaveni");
      // The values cycle through 9, 10 and 11. Ten elements give three full cycles and a last 9,
      // so they add up to 99 and not to a round 100.
      element.SetDouble("ZP", 10.0 + (i % 3) - 1);
      element.SetDouble("Bouraci_prace", 2.5);
    }
    for (int floor = 0; floor < kFloors; ++floor) {
      TKXDataClassObject& record = Append(data, "Podlazi");
      record.SetByte("Idx", std::uint8_t(floor));
      // The first floor record gets type 2 and the two others type 0, so the floors are not all of
      // one type.
      record.SetByte("Typ", floor == 0 ? 2 : 0);
      record.SetExpression("Uzitna_plocha", TKXExpression("62.4"));
      Append(record, "Jednotky").SetByte("Typ_vymery", 2);
    }
    TKXDataObject& wear = *data.GetDataObject("Opotrebeni");
    wear.SetByte("Opotrebeni typ", 2);
    for (int i = 0; i < kElements; ++i) {
      TKXDataClassObject& item = Append(wear, "Items");
      // Ten items of 10 add up to 100, while the wear set below rises from 5 to 14, so a result
      // that ignored some of the items would differ.
      item.SetDouble("OP", 10);
      item.SetDouble("Opot", 5 + i);
      item.SetDouble("Podil", 100);
    }
  }

  void AddOtherStructures(std::uint32_t house) {
    TKXDataClassObject& data = AddObject(buildings_, house, "Vecna Simple")->GetMethod(0)->GetData();
    for (int i = 0; i < kOtherStructures; ++i) {
      TKXDataClassObject& structure = Append(data, "Ostatni stavby");
      // The quantity grows from 12.5 to 15.5 over the four structures while the unit price stays
      // the same.
      structure.SetDouble("Mnozstvi", 12.5 + i);
      structure.SetDouble("JC", 1850.5);
      structure.SetDouble("Rozestavenost", 100);
      structure.SetDouble("Opotrebeni", 15);
    }
  }

  void AddRent(std::uint32_t house) {
    TKXDataClassObject& data = AddObject(yields_, house, "VYNOSOVA_HODNOTA_VAR0")->GetMethod(0)->GetData();
    for (int i = 0; i < kIncomes; ++i) {
      TKXDataClassObject& income = Append(data, "Vynosy");
      income.SetDword("Typ", std::uint32_t(i));
      // The three incomes are 96,000, 97,000 and 98,000, each with a type number of its own.
      income.SetDouble("Hodnota", 96000 + 1000 * i);
      income.SetDouble("Vymera", 80);
    }
    data.SetDouble("Urok", 5.5);
    data.SetDouble("Udrzba P", 1.2);
    data.SetDouble("Pojisteni P", 0.2);
  }

  TKXMReview* methodology_;
  TKXMSection* buildings_;
  TKXMSection* yields_;
  std::unique_ptr<TKXReview> review_;
};

void BM_RecomputeDeveloperProject(benchmark::State& state) {
  // The benchmark library may call this function several times while it settles the number of
  // iterations. The static project is built on the first call only, and outside the timed loop.
  static DeveloperProject project;
  for (auto _ : state) benchmark::DoNotOptimize(project.Recompute());
}
BENCHMARK(BM_RecomputeDeveloperProject)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
