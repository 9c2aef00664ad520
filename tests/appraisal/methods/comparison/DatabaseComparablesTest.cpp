/*
 * Covers the way to the comparables database and back: search criteria are filled from the
 * appraisal, then the picked results are turned into comparables of the method. The results belong
 * to the fixture, as they would to the database, and the criteria's list only refers to them. An
 * import adds comparables to the method's list, takes the picks off the results and empties the
 * criteria's list without freeing anything. A flag chooses whether a result is itself the record
 * or only leads to a fuller one in the local store. A last test compares the item types of the
 * record classes that are copied by name.
 */
#include "appraisal/methods/comparison/sources/DatabaseComparables.h"

#include "FakeComparableServices.h"
#include "SourceTesting.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using sourcetesting::JpegBytes;
using sourcetesting::JpegSize;

class DatabaseComparablesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { sourcetesting::DeclareSourceTestRoot(); }

  DatabaseComparablesTest() {
    // The definition has the value 0.9 so that a comparable's own coefficient, which has to start
    // at 1.0, cannot be mistaken for a copy of it.
    TKXDataClassObject& definition = Append(method, "Koeficienty");
    definition.SetString("Id", "K1");
    definition.SetString("Nazev", "Lokalita");
    definition.SetDouble("Hodnota", 0.9);
  }

  // A result the database owns, in the criteria's list by reference.
  TKXDataClassObject& AddResult(bool picked) {
    // Each result is allocated separately, so the reference returned and the pointer in the
    // criteria's list stay valid when the vector grows.
    results.push_back(std::make_unique<TKXDataClassObject>(&DC_DPN_ITEM));
    TKXDataClassObject& result = *results.back();
    result.SetBool("Vyber", picked);
    criteria.GetList("Seznam")->InsertRef(&result);
    return result;
  }

  TKXList* Comparables() { return method.GetList("Seznam"); }
  // The cast result is dereferenced unchecked, so a test must know the count before it asks for an
  // item.
  TKXDataObject& Comparable(int i) { return *dynamic_cast<TKXDataObject*>(Comparables()->GetItem(std::uint16_t(i))); }

  TKXDataClassObject appraisal{&sourcetesting::DC_SOURCE_TEST_ROOT};
  TKXDataClassObject method{&DC_POROVNAVACI_TRH};
  TKXDataClassObject criteria{&DC_DPN_SEARCH};
  std::vector<std::unique_ptr<TKXDataClassObject>> results;
  FakeComparableServices services;
};

TEST_F(DatabaseComparablesTest, CriteriaComeFromTheAppraisal) {
  TKXDataClassObject objects{&DC_VECNA_THU};
  objects.SetDword("Konstrukcni charakteristika", 3);
  // The three counts differ so that the checks of Pocet show which one was used: 2 for a house,
  // the floor 4 for a flat and 9 for other property.
  objects.SetDword("Pocet bytovych jednotek RD", 2);
  objects.SetDword("Pocet bytovych jednotek", 9);
  objects.SetDword("Podlazi bytu", 4);
  appraisal.SetByte("Nalez.Technicky stav", kEmptyByte);
  appraisal.SetDword("Nalez.Druh pripojky", 0x800 | 0x10);
  appraisal.SetByte("Listy vlastnictvi.Kraj", 7);
  appraisal.SetDword("Listy vlastnictvi.KU code", 601527);
  appraisal.SetString("Listy vlastnictvi.Ulice", "Dlouhá"_cp);
  appraisal.SetString("Listy vlastnictvi.Cislo orientacni", "12a");
  method.SetDouble("Plocha", 120);
  method.SetDouble("Zastavena plocha", 90);
  method.SetDouble("Vymera", 640);

  ComparableAppraisal house{&appraisal, &objects, nullptr, 11, 1, 2001};
  FillDatabaseCriteria(criteria, house, method);
  EXPECT_EQ(criteria.GetDword("Typ nemovitosti"), 1u);
  EXPECT_EQ(criteria.GetDword("Konstrukce"), 3u);
  // Stav is read as a signed number, where -1 stands for an empty state; 0 would be a valid code.
  EXPECT_EQ(criteria.GetInt32("Stav"), -1);
  EXPECT_EQ(criteria.GetDword("Pripojky"), 0x12u);
  EXPECT_EQ(criteria.GetDword("Druh nemovitosti"), 0u);
  EXPECT_EQ(criteria.GetByte("Region"), 7);
  EXPECT_EQ(criteria.GetDword("KU"), 601527u);
  EXPECT_EQ(criteria.GetString("Ulice"), "Dlouhá"_cp);
  EXPECT_EQ(criteria.GetString("CO"), "12a");
  EXPECT_EQ(criteria.GetDouble("UPlocha"), 120);
  EXPECT_EQ(criteria.GetDouble("ZPlocha"), 90);
  EXPECT_EQ(criteria.GetDouble("PPlocha"), 640);
  EXPECT_EQ(criteria.GetDword("Pocet"), 2u);

  appraisal.SetByte("Nalez.Technicky stav", 2);
  ComparableAppraisal flat{&appraisal, &objects, nullptr, 21, 2, 2003};
  // The same criteria are filled again, so values from the house search have to be overwritten.
  FillDatabaseCriteria(criteria, flat, method);
  EXPECT_EQ(criteria.GetInt32("Stav"), 2);
  EXPECT_EQ(criteria.GetDword("Pocet"), 4u) << "a unit counts its floor";
  ComparableAppraisal office{&appraisal, &objects, nullptr, 60, 6, 2001};
  FillDatabaseCriteria(criteria, office, method);
  EXPECT_EQ(criteria.GetDword("Typ nemovitosti"), 4u);
  EXPECT_EQ(criteria.GetDword("Pocet"), 9u);
}

TEST_F(DatabaseComparablesTest, PickedResultsBecomeComparablesAndTheListIsEmptiedUnfreed) {
  TKXDataClassObject& first = AddResult(true);
  // Both prices are given to show the order of choice: the purchase price wins when it is at least
  // 1, otherwise the usual price is taken, as for the second result with its 0.5.
  first.SetDouble("Kupni cena", 2'500'000);
  first.SetDouble("Obvykla cena", 2'300'000);
  first.SetDouble("Zapocitatelna plocha", 80);
  first.SetDword("Konstrukce", 2);
  first.SetDword("Technicky stav", 1);
  // The code 9 lies past the end of the state texts and must leave the comparable's text empty.
  first.SetDword("Technicky stav jednotky", 9);
  // Zero is a real heating code with a text of its own, so it must not be treated as missing.
  first.SetDword("Vytapeni", 0);
  first.SetDword("Typ nemovitosti", 3);
  first.SetDword("NemovitostId", 41);
  first.SetString("Nemovitost.Nazev", "Byt v Dlouhé"_cp);
  first.SetString("NazevKU", "Staré Město"_cp);
  first.SetDouble("Vymera pozemku", 15);
  sourcetesting::PutFile(*first.GetFile("Main foto"), "byt.jpg", JpegBytes(1600, 1200));
  // An unpicked result between two picked ones has to be skipped without ending the import; the
  // return value counts only the two.
  AddResult(false);
  TKXDataClassObject& second = AddResult(true);
  second.SetDouble("Kupni cena", 0.5);
  second.SetDouble("Obvykla cena", 1'900'000);
  second.SetDword("Typ nemovitosti", 1);

  EXPECT_EQ(ImportDatabaseSelection(method, criteria, false, services, 200), 2);
  ASSERT_EQ(Comparables()->GetCount(), 2);
  TKXDataObject& flat = Comparable(0);
  EXPECT_TRUE(flat.GetBool("IsDPN"));
  // Type 3 counts as a flat, while type 1 of the second result does not.
  EXPECT_TRUE(flat.GetBool("IsFlat"));
  EXPECT_EQ(flat.GetDouble("Cena"), 2'500'000);
  EXPECT_EQ(flat.GetDouble("Plocha"), 80);
  EXPECT_EQ(flat.GetString("KonstrukceValuo"), "montovaná"_cp);
  EXPECT_EQ(flat.GetString("TechStavValuo"), "výborně udržovaná"_cp);
  EXPECT_TRUE(flat.GetString("TechStavJednotkyValuo").IsEmpty()) << "a code outside the table writes nothing";
  EXPECT_EQ(flat.GetString("VytapeniValuo"), "dálkové (zdroj mimo budovu)"_cp);
  EXPECT_EQ(flat.GetString("Nazev"), "Byt v Dlouhé"_cp);
  EXPECT_EQ(flat.GetString("Lokalita"), "Staré Město"_cp);
  EXPECT_EQ(flat.GetDouble("Vymera"), 15);
  EXPECT_EQ(flat.GetDword("NemovitostId"), 41u);
  // The photo is scaled down in proportion: 1600 × 1200 is 4:3, and so is 236 × 177.
  EXPECT_EQ(JpegSize(*flat.GetFile("Main foto")), QSize(236, 177));
  ASSERT_EQ(flat.GetList("Koeficienty")->GetCount(), 1);
  EXPECT_EQ(dynamic_cast<TKXDataObject*>(flat.GetList("Koeficienty")->GetItem(0))->GetDouble("Hodnota"), 1.0)
      << "a fresh coefficient";
  TKXDataObject& house = Comparable(1);
  EXPECT_EQ(house.GetDouble("Cena"), 1'900'000) << "a purchase price below 1 is not used";
  EXPECT_FALSE(house.GetBool("IsFlat"));

  // The results are read again after the import, which is possible only because emptying the list
  // does not free them. Their picks are gone, so a further import would not take them twice.
  EXPECT_FALSE(first.GetBool("Vyber"));
  EXPECT_FALSE(second.GetBool("Vyber"));
  EXPECT_EQ(criteria.GetList("Seznam")->GetCount(), 0);
  EXPECT_TRUE(services.loadedIds.empty()) << "outside the local store the result is the record";
}

TEST_F(DatabaseComparablesTest, FromTheLocalStoreTheFullRecordIsCopied) {
  // This record lives on the test's stack, so the import may read it through the pointer but must
  // not free it.
  TKXDataClassObject detail{&DC_DPN_ITEM};
  detail.SetDouble("Podlahova plocha", 77);
  TKXDataClassObject& linked = AddResult(true);
  // A result that already links to its full record is copied from there. It has no floor area
  // itself, so 77 can only come from the linked record.
  linked.SetPointer("Detail", &detail);
  TKXDataClassObject& stored = AddResult(true);
  stored.SetDword("NemovitostId", 8);
  TKXDataClassObject& bare = AddResult(true);
  bare.SetDword("NemovitostId", 9);
  bare.SetDouble("Podlahova plocha", 12);
  services.makeDetail = [](std::uint32_t id) -> TKXDataObject* {
    // Only number 8 is in the store; the null for 9 makes the import fall back on the result and
    // its own 12.
    if (id != 8) return nullptr;
    auto* loaded = new TKXDataClassObject(&DC_DPN_ITEM);
    loaded->SetDouble("Podlahova plocha", 55);
    return loaded;
  };
  EXPECT_EQ(ImportDatabaseSelection(method, criteria, true, services, 300), 3);
  EXPECT_EQ(Comparable(0).GetDouble("Podlahova plocha"), 77);
  EXPECT_EQ(Comparable(1).GetDouble("Podlahova plocha"), 55);
  EXPECT_EQ(Comparable(2).GetDouble("Podlahova plocha"), 12) << "no record in the store: the result itself";
  // The linked result causes no loading, so just the other two numbers are asked for, in list
  // order.
  EXPECT_EQ(services.loadedIds, (std::vector<std::uint32_t>{8, 9}));
}

}  // namespace

namespace {

// Copying between a card and a comparable goes by name and type: an item of the same name with
// another type would silently not be copied.
TEST(ComparablesDatabaseClassesTest, ItemsSharedWithTheComparableHaveItsTypes) {
  for (TKXDataClass* card : {&DC_DPN_ITEM, &DC_DPN_SEARCH}) {
    for (std::uint32_t i = 0; i < card->GetCount(); ++i) {
      const DataItem& item = *card->GetItem(i);
      // Items without a namesake in the comparable are passed over, since they are not copied at
      // all.
      if (const DataItem* same = DC_POROV_TRH_ITEM.GetItem(item.name))
        EXPECT_EQ(int(same->type), int(item.type)) << card->GetName() << " " << item.name;
    }
  }
  int shared = 0;
  for (std::uint32_t i = 0; i < DC_DPN_ITEM.GetCount(); ++i)
    shared += DC_POROV_TRH_ITEM.GetItem(DC_DPN_ITEM.GetItem(i)->name) != nullptr;
  // The loop above would also pass if no names matched, so this lower bound makes sure that it
  // really compared something.
  EXPECT_GT(shared, 50);
}

}  // namespace
