/*
 * Builds a small world for appraisal tests: record classes described by static item tables,
 * callbacks that price and check a method from its record, and a fixture that wires them into two
 * methodologies. Values flow from a method's own record through ComputePrice into the shared
 * result slot "Hodnota", while RecordChange leaves its trace in the global list changes. The
 * fixture must be alive while its methodologies are used, because its constructor puts its own
 * registry in place of the current one and its destructor puts the former back. Tests then create
 * a review on one of the methodologies and add objects to it with AddObject.
 */
#pragma once

// A small methodology for the tests of the appraisal document, in a registry of its own: the
// sections "SG_OBJEKTY" (named "ObjektyAll", a cost and a yield slot) and "SG_POZEMKY" (named
// "PozemkyAll", a cost slot), a comparison section "SG_POROVNANI" and an arable-land section
// "SG_ORNA_PUDA" with two slots of one land method; and a second methodology whose first two
// sections carry the same codes under other names. The cost method has three variants: "Vecna A" and "Vecna B" may replace each
// other (first id 210), "Vecna C" (first id 211) may not. A variant's value is its record's
// "Cena" ("Cena" × "Koef" for "Vecna B"); its check refuses a negative "Cena".

#include "core/data/KXConsistList.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/overview/FamilyHouseOverview.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <memory>
#include <string>
#include <vector>

namespace reviewtest {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;

// The classes are empty until DeclareClasses runs. They stand ahead of the item tables because
// some tables take their addresses, as "Seznam" does with DC_TEST_SROVNATELNA.
inline TKXDataClass DC_TEST_VECNA;
inline TKXDataClass DC_TEST_VECNA_B;
inline TKXDataClass DC_TEST_VYNOS;
inline TKXDataClass DC_TEST_VYSLEDEK;
inline TKXDataClass DC_TEST_REVIEW;
inline TKXDataClass DC_TEST_REVIEW_2;
inline TKXDataClass DC_TEST_STATIC;
inline TKXDataClass DC_TEST_SROVNATELNA;
inline TKXDataClass DC_TEST_POROVNANI;
inline TKXDataClass DC_TEST_PUDA;

// The cost methods also hold what reading an older appraisal, the object window and the
// depreciation ask of them.
inline DataItem vecnaItems[] = {
    Saved("Cena", dtDouble),
    Saved("Plocha", dtDouble),
    Saved("Poznamka", dtString),
    Saved("IdxStavbaLV", dtDword),
    RunTime("Jednotka typ", dtByte),
    RunTime("Vymera list", dtList),
    RunTime("Podlazi", dtList),
    RunTime("IsFuture", dtBool),
    RunTime("Opotrebeni", dtDataObject),
    EndOfTable(),
};
// Of the saved items only "Cena" is common to this table and vecnaItems, so a change between
// "Vecna A" and "Vecna B" meets items that the other record has no place for: "Plocha" on one
// side, "Koef" on the other.
inline DataItem vecnaBItems[] = {
    Saved("Cena", dtDouble),
    Saved("Koef", dtDouble),
    RunTime("Jednotka typ", dtByte),
    RunTime("Vymera list", dtList),
    RunTime("Podlazi", dtList),
    RunTime("IsFuture", dtBool),
    EndOfTable(),
};
// "Cena" has to be here although this is a yield record, since the yield variant uses the same
// ComputePrice and CheckPrice as the cost variants.
inline DataItem vynosItems[] = {
    Saved("Cena", dtDouble),
    Saved("Najem", dtDouble),
    EndOfTable(),
};
// The result record of every variant in this fixture; ComputePrice writes its single slot.
inline DataItem vysledekItems[] = {
    RunTime("Hodnota", dtDouble),
    EndOfTable(),
};
inline DataItem srovnatelnaItems[] = {
    Saved("Pouzit", dtBool),
    Saved("IsDPN", dtBool),
    Saved("NemovitostId", dtDword),
    EndOfTable(),
};
inline DataItem porovnaniItems[] = {
    Saved("Seznam", dtList, &DC_TEST_SROVNATELNA),
    Saved("Porovnavaci hodnota", dtDouble),
    EndOfTable(),
};
inline DataItem pudaItems[] = {
    Saved("Pozemky", dtList, &DC_LV_POZEMEK),
    EndOfTable(),
};
// The root record of the first methodology. CheckWholeReview reads "Poznamka" and PrepareData
// counts in "Object UID", so neither can be dropped without changing those two routines.
inline DataItem reviewItems[] = {
    Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
    Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    Saved("Objects", dtBundle, "TKXObject"),
    Saved("ObjectsF", dtBundle, "TKXObject"),
    Saved("Object UID", dtDword),
    Saved("Poznamka", dtString),
    Saved("Develop", dtDataObject, &DC_PREHLED_RD),
    Saved("Rekapitulace", dtDataObject, &DC_REKAPITULACE),
    Saved("Rizika", dtDataObject, &DC_RIZIKA),
    Saved("Podklady", dtDataObject, &DC_PODKLADY),
    // Asked when an appraisal is read, by the report's flags and title page, and by the
    // comparison's property card.
    RunTime("TXA version", dtString),
    RunTime("Druh odhadu", dtByte),
    RunTime("Prehled jednotek", dtDataObject),
    RunTime("Prehled jednotek BS", dtDataObject),
    RunTime("Nalez", dtDataObject),
    EndOfTable(),
};
// The second methodology's root record lacks "Poznamka" and has "Kod" instead.
inline DataItem review2Items[] = {
    Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
    Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    Saved("Objects", dtBundle, "TKXObject"),
    Saved("ObjectsF", dtBundle, "TKXObject"),
    Saved("Object UID", dtDword),
    Saved("Kod", dtDword),
    EndOfTable(),
};
inline DataItem staticItems[] = {
    RunTime("Stav", dtDword),
    EndOfTable(),
};

// Serves both root classes. The type test in the loop is what makes that possible: "Develop",
// "Rekapitulace", "Rizika" and "Podklady" are items of the first class and missing from the
// second, where the loop creates nothing.
inline void InitReview(TKXDataObject* record) {
  record->CreateDataObject("Titulni strana", TKXDataObject::kNoIndex);
  record->CreateDataObject("Listy vlastnictvi", TKXDataObject::kNoIndex);
  record->SetDword("Object UID", 0);
  for (const char* item : {"Develop", "Rekapitulace", "Rizika", "Podklady"})
    if (record->TestData(item) == dtDataObject) record->CreateDataObject(item, TKXDataObject::kNoIndex);
}
// Gives the static record a value that the tests can recognise: a record made from DC_TEST_STATIC
// starts with "Stav" at 7.
inline void InitStatic(TKXDataObject* record) { record->SetDword("Stav", 7); }
// Fills "Najem" and leaves "Cena" alone, so the starting rent of 12 has no part in the value,
// which ComputePrice takes from "Cena".
inline void InitVynos(TKXDataObject* record) { record->SetDouble("Najem", 12.0); }

// Called by each TestMethodology constructor before any record is made. The classes are globals,
// so a later fixture declares the same ones again. A new table needs its line here, with its
// filling routine, if it has one, in the fifth place.
inline void DeclareClasses() {
  DC_TEST_VECNA.Declare("DC TEST VECNA", 0, vecnaItems, 0, nullptr, nullptr, true);
  DC_TEST_VECNA_B.Declare("DC TEST VECNA B", 0, vecnaBItems, 0, nullptr, nullptr, true);
  DC_TEST_VYNOS.Declare("DC TEST VYNOS", 0, vynosItems, 0, InitVynos, nullptr, true);
  DC_TEST_VYSLEDEK.Declare("DC TEST VYSLEDEK", 0, vysledekItems, 0, nullptr, nullptr, true);
  DC_TEST_REVIEW.Declare("DC TEST REVIEW", 0, reviewItems, 0, InitReview, nullptr, true);
  DC_TEST_REVIEW_2.Declare("DC TEST REVIEW 2", 0, review2Items, 0, InitReview, nullptr, true);
  DC_TEST_SROVNATELNA.Declare("DC TEST SROVNATELNA", 0, srovnatelnaItems, 0, nullptr, nullptr, true);
  DC_TEST_POROVNANI.Declare("DC TEST POROVNANI", 0, porovnaniItems, 0, nullptr, nullptr, true);
  DC_TEST_PUDA.Declare("DC TEST PUDA", 0, pudaItems, 0, nullptr, nullptr, true);
  DC_TEST_STATIC.Declare("DC TEST STATIC", 0, staticItems, 0, InitStatic, nullptr, true);
}

// Every change routine call as "<variant>(<previous or ->)".
inline std::vector<std::string> changes;

// Works for records with and without "Koef" by testing for the item first: "Cena" 100 gives 100,
// and with "Koef" 1.5 it gives 150. The detail record may be null; the result record may not, as
// it is written unconditionally. The same figure goes to the result, the detail and the caller.
inline double ComputePrice(TKXMethod* method, TKXDataObject* detail, TKXDataObject* result) {
  double value = method->GetData().GetDouble("Cena");
  if (method->GetData().TestData("Koef") != 0) value *= method->GetData().GetDouble("Koef");
  result->SetDouble("Hodnota", value);
  if (detail) detail->SetDouble("Hodnota", value);
  return value;
}

// Zero passes; only a price below zero adds an error, whose source is the item "Cena". The
// variants without this routine are those of the comparison and land methods, whose records have
// no "Cena".
inline int CheckPrice(TKXMethod* method, TKXConsistList& list) {
  if (method->GetData().GetDouble("Cena") >= 0) return 0;
  list.AddError("záporná cena"_cp, "Cena");
  return 1;
}

// Reads the variant from the method at the moment of the call and the one before it from the
// argument. A method now at "Vecna B" that came from "Vecna A" gives "Vecna B(Vecna A)"; a null
// previous variant gives "Vecna A(-)".
inline void RecordChange(TKXMethod* method, TKXMVariant* previous) {
  changes.push_back(std::string(method->GetVariant()->code) + "(" + (previous ? previous->code : "-") + ")");
}

// Adds one error but returns 5, so a test can tell the returned number from the count of messages.
// It is set on the first methodology alone; the second one's root record has no "Poznamka" to
// read.
inline int CheckWholeReview(TKXReview* review, TKXConsistList& list) {
  if (review->GetRootData().GetString("Poznamka") != "chyba") return 0;
  list.AddError("chybný posudek"_cp, "Poznamka");
  return 5;
}

// The caller keeps the pointer: the first call, with null, creates the static record, and later
// calls with the same pointer reuse it. "Object UID" rises by 100 on each call regardless, so from
// 0 it reads 200 after two calls, which shows how often the routine ran.
inline double PrepareData(TKXReview* review, TKXDataObject*& data) {
  if (!data) data = new TKXDataClassObject(&DC_TEST_STATIC);
  review->GetRootData().SetDword("Object UID", review->GetRootData().GetDword("Object UID") + 100);
  return 0;
}

// Owns the registry that is current during its lifetime. Fixtures that overlap must end in the
// reverse order of their creation, because each puts back the registry it found.
class TestMethodology {
 public:
  // The registry is installed ahead of every "new" below. Nothing here hands the entries, variants
  // or methodologies to registry_ explicitly, so whatever they register on creation must find it
  // already current.
  TestMethodology() {
    DeclareClasses();
    // The list is global and would otherwise still hold the changes of an earlier test.
    changes.clear();
    previous_ = TKXRegReviewHierarchy::Install(&registry_);
    costEntry = new TKXMMethod("Věcná"_cp, 210, "nákladová metoda"_cp);
    yieldEntry = new TKXMMethod("Výnosová"_cp, 300, "výnosová metoda"_cp);
    vecnaA = new TKXMVariant("Vecna A", 210, 1, "A", "", "Věcná hodnota"_cp, 3, &DC_TEST_VECNA, &DC_TEST_VYSLEDEK,
                             CheckPrice, nullptr, ComputePrice, true, RecordChange);
    vecnaB = new TKXMVariant("Vecna B", 210, 2, "B", "", "Věcná hodnota"_cp, 4, &DC_TEST_VECNA_B, &DC_TEST_VYSLEDEK,
                             CheckPrice, nullptr, ComputePrice, true, RecordChange);
    // Belongs to the same cost entry as the other two but has first id 211 instead of 210, and no
    // change routine, so a switch to it leaves no line in changes.
    vecnaC = new TKXMVariant("Vecna C", 211, 1, "C", "", "Věcná hodnota"_cp, 5, &DC_TEST_VECNA, &DC_TEST_VYSLEDEK,
                             CheckPrice, nullptr, ComputePrice, true, nullptr);
    vynos = new TKXMVariant("Vynos A", 300, 1, "V", "", "Výnosová hodnota"_cp, 0, &DC_TEST_VYNOS, &DC_TEST_VYSLEDEK,
                            CheckPrice, nullptr, ComputePrice, true, nullptr);
    comparisonEntry = new TKXMMethod("Porovnávací"_cp, 500, "");
    landEntry = new TKXMMethod("Půda"_cp, 600, "");
    // No check and no compute routine: this variant and the land variant exist for their records,
    // and ComputePrice could not serve them, as they lack "Cena".
    porovnani = new TKXMVariant("Porovnani A", 500, 1, "P", "", "Porovnávací hodnota"_cp, 0, &DC_TEST_POROVNANI,
                                &DC_TEST_VYSLEDEK, nullptr, nullptr, nullptr, true, nullptr);
    puda = new TKXMVariant("Puda A", 600, 1, "P", "", "Cena půdy"_cp, 0, &DC_TEST_PUDA, &DC_TEST_VYSLEDEK, nullptr,
                           nullptr, nullptr, true, nullptr);
    // Only the cost and yield entries get a variant list here. The comparison and land variants
    // are reached through their descriptors.
    costEntry->variants = {vecnaA, vecnaB, vecnaC};
    yieldEntry->variants = {vynos};
    cost = Descriptor("VecnaHodnota", costEntry, {vecnaA, vecnaB, vecnaC});
    yield = Descriptor("VynosovaHodnota", yieldEntry, {vynos});
    // The flag sits on the descriptor, so it holds in both methodologies, whose building sections
    // share this one.
    yield->alwaysTakesPart = 1;
    comparisonDesc = Descriptor("PorovnavaciHodnota", comparisonEntry, {porovnani});
    landDesc = Descriptor("CenaPudy", landEntry, {puda});

    methodology = new TKXMReview(3840, "REV_TEST", "Test", "zkušební metodika"_cp, PrepareData);
    methodology->SetDataClasses(&DC_TEST_REVIEW, &DC_TEST_STATIC);
    methodology->check = CheckWholeReview;
    buildings = new TKXMSection("ObjektyAll", "SG_OBJEKTY", "Objekty", "");
    // The position in the list is the slot number: cost is slot 0 and yield is slot 1.
    buildings->methodDescs = {cost, yield};
    land = new TKXMSection("PozemkyAll", "SG_POZEMKY", "Pozemky", "");
    // The same descriptor as in the buildings section, not a copy; a change made to it shows in
    // both.
    land->methodDescs = {cost};
    comparison = new TKXMSection("PorovnaniAll", "SG_POROVNANI", "Porovnání"_cp, "");
    comparison->methodDescs = {comparisonDesc};
    arable = new TKXMSection("OrnaPudaAll", "SG_ORNA_PUDA", "Orná půda"_cp, "");
    // One descriptor twice, so code, entry and variants are identical in both slots and only the
    // position tells them apart.
    arable->methodDescs = {landDesc, landDesc};
    methodology->sections = {buildings, land, comparison, arable};
    AddPage(*methodology, 1, "Titulní strana"_cp);
    AddPage(*methodology, 2, "Objekty");

    // Has no routine for preparing data and no check, unlike the first methodology.
    other = new TKXMReview(3841, "REV_TEST_2", "Test 2", "druhá metodika"_cp, nullptr);
    other->SetDataClasses(&DC_TEST_REVIEW_2, &DC_TEST_STATIC);
    otherBuildings = new TKXMSection("ObjektyDruhe", "SG_OBJEKTY", "Objekty", "");
    // The slots are in the opposite order to the first methodology: yield is 0 and cost is 1. Code
    // that carries methods over by position instead of by method would put a cost record into the
    // yield slot.
    otherBuildings->methodDescs = {yield, cost};
    otherLand = new TKXMSection("PozemkyDruhe", "SG_POZEMKY", "Pozemky", "");
    otherLand->methodDescs = {cost};
    other->sections = {otherBuildings, otherLand};
    AddPage(*other, 9, "Jediná strana"_cp);
  }

  // Clear works on whichever registry is current, so it has to come first; after the former
  // registry is back, it would empty that one instead.
  ~TestMethodology() {
    TKXRegReviewHierarchy::Clear();
    TKXRegReviewHierarchy::Install(previous_);
  }

  // The current registry is known by the address of registry_, and a copy would clear and restore
  // a second time.
  TestMethodology(const TestMethodology&) = delete;
  TestMethodology& operator=(const TestMethodology&) = delete;

  // The constructor sets each of these pointers, and tests use them to reach a part directly. The
  // destructor does not delete them itself; it leaves the release to the clearing of the registry.
  TKXMMethod* costEntry;
  TKXMMethod* yieldEntry;
  TKXMVariant* vecnaA;
  TKXMVariant* vecnaB;
  TKXMVariant* vecnaC;
  TKXMVariant* vynos;
  TKXMMethod* comparisonEntry;
  TKXMMethod* landEntry;
  TKXMVariant* porovnani;
  TKXMVariant* puda;
  TKXMethodDesc* comparisonDesc;
  TKXMethodDesc* landDesc;
  TKXMSection* comparison;
  TKXMSection* arable;
  TKXMethodDesc* cost;
  TKXMethodDesc* yield;
  TKXMReview* methodology;
  TKXMSection* buildings;
  TKXMSection* land;
  TKXMReview* other;
  TKXMSection* otherBuildings;
  TKXMSection* otherLand;

 private:
  // Uses the code as the caption too. The variants keep the order of the list, so the first one
  // named is the first one added.
  static TKXMethodDesc* Descriptor(const char* code, TKXMMethod* entry, std::initializer_list<TKXMVariant*> variants) {
    auto* descriptor = new TKXMethodDesc(code, code);
    descriptor->method = entry;
    for (TKXMVariant* variant : variants) descriptor->AddVariant(variant, variant->caption, "");
    return descriptor;
  }

  static void AddPage(TKXMReview& owner, std::int32_t id, const char* caption) {
    auto item = std::make_unique<TKXReviewInterfaceItem>();
    item->id = id;
    item->caption = caption;
    owner.interfaceItems.push_back(std::move(item));
  }

  TKXRegReviewHierarchy registry_;
  TKXRegReviewHierarchy* previous_;
};

// A new object of the document in the section, appended to "Objects" (or "ObjectsF").
inline TKXObject* AddObject(TKXReview& review, TKXMSection* section, bool future = false, const char* name = "") {
  // The raw pointer goes into the review's list, and the one returned is for further set-up by the
  // test. The name is written before the insertion, so the object is already named when the list
  // receives it.
  auto* object = new TKXObject(&review, section);
  object->GetData().SetString("Name", name);
  review.Objects(future)->Insert(object);
  return object;
}

}  // namespace reviewtest
