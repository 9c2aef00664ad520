/*
 * Checks how FillLandValuationFromLv turns the parcels in use on each title deed into land
 * records, grouped into one valued object per deed and land section. The fake document supplies
 * the deeds, the existing objects and the counter for new object numbers, and it refuses sections
 * that its methodology lacks. Tests build deeds through the fixture's helpers, run the fill once
 * or twice and compare records and objects as short texts. A repeated fill must reuse objects by
 * deed and section, replace their records and leave the other inputs alone.
 */
#include "appraisal/identification/land/LandRecords.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/land/LandKindSlots.h"
#include "appraisal/identification/land/LandValuationDocument.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/ConvertError.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/LvTestTrees.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using kxrows::EndOfTable;
using kxrows::Saved;
using lvtest::Add;
using lvtest::AddLv;

// The appraisal as far as the fill reads it, and valued objects and land methods in place of
// those the appraisal document will hold. "Koef" stands for what the appraiser enters in a method.
DataItem recordsTitlePageItems[] = {Saved("Metodika", dtDword), EndOfTable()};
TKXDataClass recordsTitlePageClass;
TKXDataClass recordsRootClass;
DataItem recordsRootItems[] = {
    Saved("Titulni strana", dtDataObject, &recordsTitlePageClass),
    Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    Saved("Object UID", dtDword),
    EndOfTable(),
};
DataItem recordsObjectItems[] = {Saved("Name", dtString), Saved("UID", dtDword), Saved("Ext Data", dtDword),
                                 EndOfTable()};
TKXDataClass recordsObjectClass;
// "Pozemky" belongs to the records that a fill replaces, "Koef" to the method itself, so a refill
// can be checked for touching only the former.
DataItem recordsMethodItems[] = {Saved("Pozemky", dtList, &DC_LV_POZEMEK), Saved("Koef", dtDouble), EndOfTable()};
TKXDataClass recordsMethodClass;

// Must run before the first FakeLandDocument or FakeLandObject is constructed, because both create
// data objects of these classes as they are built.
void DeclareLandRecordStandIns() {
  DeclareStandIn(recordsTitlePageClass, "DC_LAND_TEST_TITLE_PAGE", recordsTitlePageItems);
  DeclareStandIn(recordsRootClass, "DC_LAND_TEST_ROOT", recordsRootItems);
  DeclareStandIn(recordsObjectClass, "DC_LAND_TEST_OBJECT", recordsObjectItems);
  DeclareStandIn(recordsMethodClass, "DC_LAND_TEST_METHOD", recordsMethodItems);
}

// A valued object with a given number of methods, each holding its own list of records. The
// methods are kept behind unique_ptr, so the raw pointers handed out by MethodData stay valid as
// long as the object lives.
class FakeLandObject : public TLandValuationObject {
 public:
  FakeLandObject(const char* section, int methods) : section_(section) {
    for (int i = 0; i < methods; ++i) methods_.push_back(std::make_unique<TKXDataClassObject>(&recordsMethodClass));
  }

  AnsiString SectionCode() const override { return section_; }
  TKXDataObject& Data() override { return data_; }
  std::vector<TKXDataObject*> MethodData() override {
    std::vector<TKXDataObject*> methods;
    for (auto& method : methods_) methods.push_back(method.get());
    return methods;
  }

 private:
  AnsiString section_;
  TKXDataClassObject data_{&recordsObjectClass};
  std::vector<std::unique_ptr<TKXDataClassObject>> methods_;
};

// The land sections with their number of methods: arable land and grassland are priced by
// comparison and by yield, the other kinds by one method each.
const std::map<std::string, int> kLandMethodology = {
    {"SG_ORNA_PUDA", 2}, {"SG_TRAVNI_POROST", 2}, {"SG_VINICE", 1}, {"SG_CHMELNICE", 1},
    {"SG_SADY", 1},      {"SG_LESY", 1},          {"SG_OSTATNI_ZP", 1}, {"SG_POZEMKY", 1},
};

// The section map plays the part of the methodology: it says which sections exist and how many
// methods a new object gets. Objects keep the order in which they were appended, and the tests
// rely on this when they address them by position.
class FakeLandDocument : public TLandValuationDocument {
 public:
  explicit FakeLandDocument(std::map<std::string, int> sections) : sections_(std::move(sections)) {
    root_.CreateDataObject("Titulni strana", TKXDataObject::kNoIndex);
    root_.CreateDataObject("Listy vlastnictvi", TKXDataObject::kNoIndex);
    // The dotted path reaches into the title page, so that nested object has to be created first.
    // Methodology 3 is the default that the share cases override.
    root_.SetDword("Titulni strana.Metodika", 3);
    // The next free object number. The first object a fill creates gets UID 1, and the counter
    // then moves to 2.
    root_.SetDword("Object UID", 1);
  }

  TKXDataObject& Root() override { return root_; }
  std::vector<TLandValuationObject*> Objects() override {
    std::vector<TLandValuationObject*> objects;
    for (auto& object : objects_) objects.push_back(object.get());
    return objects;
  }
  TLandValuationObject* AppendObject(const char* sectionCode) override {
    // A section missing from the map gives null instead of an object, which is how a methodology
    // without that section looks to the fill.
    auto section = sections_.find(sectionCode);
    if (section == sections_.end()) return nullptr;
    return Append(sectionCode, section->second);
  }

  // Appends without consulting the section map, so a test can set up objects that exist before the
  // fill, with the number of methods it wants.
  FakeLandObject* Append(const char* section, int methods) {
    objects_.push_back(std::make_unique<FakeLandObject>(section, methods));
    return objects_.back().get();
  }
  FakeLandObject& At(std::size_t position) { return *objects_.at(position); }
  std::size_t Count() const { return objects_.size(); }

 private:
  std::map<std::string, int> sections_;
  TKXDataClassObject root_{&recordsRootClass};
  std::vector<std::unique_ptr<FakeLandObject>> objects_;
};

struct SoilUnit {
  const char* bpej;
  std::uint32_t area;
};

// is_NaN recognises the empty marker of a dword here, so an unknown area prints as "-" and not as
// a large number.
std::string DwordText(std::uint32_t value) { return is_NaN(value) ? "-" : std::to_string(value); }

// A land record as "stem/subdivision BPEJ area kind", "-" for an empty number.
std::string Row(TKXDataObject& record) {
  return std::string(record.GetString("PCKmen").c_str()) + "/" + record.GetString("PCPoddeleni").c_str() + " " +
         DwordText(record.GetDword("BPEJ")) + " " + DwordText(record.GetDword("Vymera")) + " " +
         std::to_string(record.GetByte("KindOfPart"));
}

std::vector<std::string> RecordRows(TKXDataObject& method) {
  std::vector<std::string> rows;
  for (TKXDataObject* record : titledeed::RecordsOf(method.GetList("Pozemky"))) rows.push_back(Row(*record));
  return rows;
}

// The rows of the object's first method, expecting every other method to hold the same.
std::vector<std::string> RecordRows(TLandValuationObject& object) {
  // Needs an object with at least one method, since the first one serves as the reference. Arable
  // land has two, and a fill that wrote only one of them would fail here.
  const std::vector<TKXDataObject*> methods = object.MethodData();
  for (TKXDataObject* method : methods) EXPECT_EQ(RecordRows(*method), RecordRows(*methods.front()));
  return RecordRows(*methods.front());
}

// The object as "section, Ext Data, UID, Name".
std::string DescribeObject(TLandValuationObject& object) {
  TKXDataObject& data = object.Data();
  return std::string(object.SectionCode()) + ", " + std::to_string(data.GetDword("Ext Data")) + ", " +
         std::to_string(data.GetDword("UID")) + ", " + data.GetString("Name").c_str();
}

class LandRecordsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { DeclareLandRecordStandIns(); }

  TKXDataObject& Identification() { return *document_.Root().GetDataObject("Listy vlastnictvi"); }

  // The id serves twice: it is the deed's Id, which the objects carry as Ext Data, and it is added
  // to 600001, so deed 7 gives its records the Kod KU 600008.
  TKXDataClassObject& Lv(const char* number, std::uint32_t id, const char* area = "Hrušov"_cp) {
    TKXDataClassObject& lv = AddLv(Identification(), number, 600001 + id);
    lv.SetDword("Id", id);
    lv.SetString("KU TXT", area);
    return lv;
  }

  // A parcel counts as in use unless the test clears IsUsed. Stem and subdivision default to 12/3,
  // and tests with several parcels pass their own stem to tell the rows apart.
  static TKXDataClassObject& Parcel(TKXDataObject& lv, std::uint32_t area, std::uint32_t landKind,
                                    const std::vector<SoilUnit>& units = {}, const char* stem = "12") {
    TKXDataClassObject& parcel =
        Add(lv, "Pozemky", {{"PCKmen", stem}, {"PCPoddeleni", "3"}, {"Vymera", area}, {"DruhPozemkuCode", landKind}});
    for (const SoilUnit& unit : units) {
      TKXDataClassObject& bonita = Append(parcel, "Bonity");
      // The soil quality code is text on the parcel but a number in the land record, so the fill
      // has to convert it.
      bonita.SetString("BPEJ", unit.bpej);
      bonita.SetDword("Vymera", unit.area);
    }
    return parcel;
  }

  static void Owner(TKXDataObject& lv, std::uint64_t numerator, std::uint64_t denominator, bool used) {
    TKXDataClassObject& owner = Append(lv, "Vlastnici");
    owner.SetQword("Podil 1", numerator);
    owner.SetQword("Podil 2", denominator);
    owner.SetBool("IsUsed", used);
  }

  void Fill() { FillLandValuationFromLv(&document_); }

  FakeLandDocument document_{kLandMethodology};
};

struct PartsCase {
  const char* name;
  std::uint32_t area;
  std::vector<SoilUnit> units;
  std::vector<std::string> rows;
};

// The rest is the parcel's area less the known unit areas: 10000 - 6000 - 3000 = 1000 makes a
// third row, while 6000 + 5000 exceeds the area and makes none. A unit of unknown area counts as
// nothing, so 10000 - 4000 leaves 6000. Without a parcel area there is no rest to compute. The
// first row alone carries the parcel number. Its kind is 1 when there are several units and 0
// otherwise, even if a rest of kind 2 follows.
const PartsCase kPartsCases[] = {
    {"two units covering the parcel", 10000, {{"32401", 6000}, {"32411", 4000}},
     {"12/3 32401 6000 1", "/ 32411 4000 2"}},
    {"two units leaving a rest", 10000, {{"32401", 6000}, {"32411", 3000}},
     {"12/3 32401 6000 1", "/ 32411 3000 2", "/ - 1000 2"}},
    {"units beyond the parcel's area", 10000, {{"32401", 6000}, {"32411", 5000}},
     {"12/3 32401 6000 1", "/ 32411 5000 2"}},
    {"one unit covering the parcel", 10000, {{"32401", 10000}}, {"12/3 32401 10000 0"}},
    {"one unit leaving a rest", 10000, {{"32401", 6000}}, {"12/3 32401 6000 0", "/ - 4000 2"}},
    {"units on a parcel of unknown area", kEmptyDword, {{"32401", 6000}}, {"12/3 32401 6000 0"}},
    {"a unit of unknown area covers nothing", 10000, {{"32401", kEmptyDword}, {"32411", 4000}},
     {"12/3 32401 - 1", "/ 32411 4000 2", "/ - 6000 2"}},
    {"no unit", 700, {}, {"12/3 - 700 0"}},
    {"no unit and unknown area", kEmptyDword, {}, {"12/3 - - 0"}},
};

// The land kind is 0 throughout, so whatever number of rows a parcel yields, they all land in a
// single object.
TEST_F(LandRecordsTest, UsedParcelBecomesOneRecordPerSoilQualityUnitAndOneForTheRest) {
  for (const PartsCase& c : kPartsCases) {
    SCOPED_TRACE(c.name);
    FakeLandDocument document(kLandMethodology);
    TKXDataClassObject& lv = AddLv(*document.Root().GetDataObject("Listy vlastnictvi"), "101", 600001);
    Parcel(lv, c.area, 0, c.units);
    FillLandValuationFromLv(&document);
    ASSERT_EQ(document.Count(), 1u);
    EXPECT_EQ(RecordRows(document.At(0)), c.rows);
  }
}

// The two owners' shares add up to 1/2 + 1/4 = 3/4. Land kind 5 leads to the grassland section,
// and Index, Id and land kind pass unchanged from the parcel to its record.
TEST_F(LandRecordsTest, RecordCopiesTheParcelWithTheDeedsAreaAndShare) {
  TKXDataClassObject& lv = Lv("101", 7);
  Owner(lv, 1, 2, true);
  Owner(lv, 1, 4, true);
  TKXDataClassObject& parcel = Parcel(lv, 500, 5);
  parcel.SetDword("Index", 42);
  parcel.SetString("Id", "889");
  Fill();
  ASSERT_EQ(document_.Count(), 1u);
  TKXDataObject& record = Element(*document_.At(0).MethodData().front(), "Pozemky", 0);
  EXPECT_EQ(record.GetDword("Index"), 42u);
  EXPECT_STREQ(record.GetString("Id").c_str(), "889");
  EXPECT_EQ(record.GetDword("DruhPozemkuCode"), 5u);
  EXPECT_EQ(record.GetDword("Kod KU"), 600008u);
  EXPECT_EQ(record.GetQword("Podil 1"), 3u);
  EXPECT_EQ(record.GetQword("Podil 2"), 4u);
  EXPECT_EQ(DescribeObject(document_.At(0)), "SG_TRAVNI_POROST, 7, 1, LV 101, k.ú. Hrušov"_cp);
}

// Both conditions must hold for owners not in use to be left out: methodology 1 and identification
// mode 2. If either differs, 1/3 + 1/3 = 2/3 is expected instead of 1/3.
struct RecordShareCase {
  const char* name;
  std::uint32_t methodology;
  std::uint8_t identificationMode;
  std::uint64_t numerator;
  std::uint64_t denominator;
};

// Owners 1/3 in use and 1/3 not in use; methodology 1 identifies by title deeds per state.
const RecordShareCase kRecordShareCases[] = {
    {"identification by title deeds per state", 1, 2, 1, 3},
    {"methodology without it", 3, 2, 2, 3},
    {"older identification mode", 1, 0, 2, 3},
};

TEST_F(LandRecordsTest, OwnersNotInUseCountOnlyOutsideTheLvIdentificationMode) {
  for (const RecordShareCase& c : kRecordShareCases) {
    SCOPED_TRACE(c.name);
    FakeLandDocument document(kLandMethodology);
    document.Root().SetDword("Titulni strana.Metodika", c.methodology);
    TKXDataObject& identification = *document.Root().GetDataObject("Listy vlastnictvi");
    identification.SetByte("Identifikace mode", c.identificationMode);
    TKXDataClassObject& lv = AddLv(identification, "101", 600001);
    Owner(lv, 1, 3, true);
    Owner(lv, 1, 3, false);
    Parcel(lv, 500, 0);
    FillLandValuationFromLv(&document);
    TKXDataObject& record = Element(*document.At(0).MethodData().front(), "Pozemky", 0);
    EXPECT_EQ(record.GetQword("Podil 1"), c.numerator);
    EXPECT_EQ(record.GetQword("Podil 2"), c.denominator);
  }
}

// Codes 3, 7, 8 and 9 share one section. Code 10 and the empty code belong to none, and the lookup
// answers with a null pointer that callers have to expect.
TEST_F(LandRecordsTest, LandKindDecidesTheSection) {
  const std::pair<std::uint32_t, const char*> kinds[] = {
      {0, "SG_ORNA_PUDA"},  {1, "SG_CHMELNICE"},     {2, "SG_VINICE"},     {3, "SG_OSTATNI_ZP"},
      {4, "SG_SADY"},       {5, "SG_TRAVNI_POROST"}, {6, "SG_LESY"},       {7, "SG_OSTATNI_ZP"},
      {8, "SG_OSTATNI_ZP"}, {9, "SG_OSTATNI_ZP"},    {10, nullptr},        {kEmptyDword, nullptr},
  };
  for (const auto& [code, section] : kinds) {
    SCOPED_TRACE(code);
    const char* found = LandKindSection(code);
    if (section)
      EXPECT_STREQ(found, section);
    else
      EXPECT_EQ(found, nullptr);
  }
}

// An object is created when the first parcel of its section is met. The parcel of kind 3 comes
// first, so other land gets UID 1 and arable land UID 2. The kind 7 parcel joins the existing
// object, and the parcels of kind 10 and of no kind are skipped, leaving the counter at 3.
TEST_F(LandRecordsTest, KindsSharingTheOtherLandSlotGoToOneObjectAndUnknownKindsToNone) {
  TKXDataClassObject& lv = Lv("101", 1);
  Parcel(lv, 300, 3, {}, "1");
  Parcel(lv, 400, 10, {}, "2");
  Parcel(lv, 500, 7, {}, "3");
  Parcel(lv, 600, kEmptyDword, {}, "4");
  Parcel(lv, 700, 0, {}, "5");
  Fill();
  ASSERT_EQ(document_.Count(), 2u);
  EXPECT_EQ(DescribeObject(document_.At(0)), "SG_OSTATNI_ZP, 1, 1, LV 101, k.ú. Hrušov"_cp);
  EXPECT_EQ(RecordRows(document_.At(0)), (std::vector<std::string>{"1/3 - 300 0", "3/3 - 500 0"}));
  EXPECT_EQ(DescribeObject(document_.At(1)), "SG_ORNA_PUDA, 1, 2, LV 101, k.ú. Hrušov"_cp);
  EXPECT_EQ(document_.Root().GetDword("Object UID"), 3u);
}

// Being out of use counts before everything else: the first parcel is skipped although it has a
// soil quality unit, and the forest parcel does not even bring an object into being.
TEST_F(LandRecordsTest, ParcelsNotInUseGiveNoRecord) {
  TKXDataClassObject& lv = Lv("101", 1);
  Parcel(lv, 300, 0, {{"32401", 300}}, "1").SetBool("IsUsed", false);
  Parcel(lv, 400, 0, {}, "2");
  Parcel(lv, 500, 6, {}, "3").SetBool("IsUsed", false);
  Fill();
  ASSERT_EQ(document_.Count(), 1u);
  EXPECT_EQ(RecordRows(document_.At(0)), std::vector<std::string>{"2/3 - 400 0"});
}

TEST_F(LandRecordsTest, EveryDeedHasItsOwnObjectsAndARefillReusesThem) {
  Identification().SetByte("LV mode", 0);
  Parcel(Lv("101", 1), 400, 0, {}, "1");
  Parcel(Lv("202", 2, "Lhota"), 500, 0, {}, "2");
  Fill();
  ASSERT_EQ(document_.Count(), 2u);
  EXPECT_EQ(DescribeObject(document_.At(0)), "SG_ORNA_PUDA, 1, 1, LV 101, k.ú. Hrušov"_cp);
  EXPECT_EQ(DescribeObject(document_.At(1)), "SG_ORNA_PUDA, 2, 2, LV 202, k.ú. Lhota"_cp);

  // The appraiser's own inputs of a method stay; the records are made anew.
  document_.At(1).MethodData().front()->SetDouble("Koef", 0.8);
  // JC is set on a record, not on the method, so it is lost when the second fill makes the records
  // anew, whereas "Koef" above survives.
  Element(*document_.At(1).MethodData().front(), "Pozemky", 0).SetDouble("JC", 120.0);
  Fill();
  ASSERT_EQ(document_.Count(), 2u);
  EXPECT_EQ(DescribeObject(document_.At(1)), "SG_ORNA_PUDA, 2, 2, LV 202, k.ú. Lhota"_cp);
  EXPECT_EQ(document_.At(1).MethodData().front()->GetDouble("Koef"), 0.8);
  EXPECT_EQ(RecordRows(document_.At(0)), std::vector<std::string>{"1/3 - 400 0"});
  EXPECT_EQ(RecordRows(document_.At(1)), std::vector<std::string>{"2/3 - 500 0"});
  EXPECT_EQ(Element(*document_.At(1).MethodData().front(), "Pozemky", 0).GetDouble("JC"), 0.0);
  // Still 3 after two fills: the second one found both objects and took no new numbers.
  EXPECT_EQ(document_.Root().GetDword("Object UID"), 3u);
}

// After the change deed 101 holds grassland only. Its arable object stays, emptied, and a
// grassland object with UID 3 is added behind the others. The forest object of the removed deed is
// not visited at all, so it keeps its record.
TEST_F(LandRecordsTest, RefillEmptiesKindsThatLeftTheDeedAndKeepsObjectsOfRemovedDeeds) {
  TKXDataClassObject& first = Lv("101", 1);
  TKXDataClassObject& arable = Parcel(first, 400, 0, {}, "1");
  Parcel(Lv("202", 2), 500, 6, {}, "2");
  Fill();
  ASSERT_EQ(document_.Count(), 2u);

  arable.SetDword("DruhPozemkuCode", 5);
  Identification().GetList("Listy vlastnictvi")->Remove(&Element(Identification(), "Listy vlastnictvi", 1));
  Fill();
  ASSERT_EQ(document_.Count(), 3u);
  EXPECT_EQ(DescribeObject(document_.At(0)), "SG_ORNA_PUDA, 1, 1, LV 101, k.ú. Hrušov"_cp);
  EXPECT_TRUE(RecordRows(document_.At(0)).empty());
  EXPECT_EQ(DescribeObject(document_.At(1)), "SG_LESY, 2, 2, LV 202, k.ú. Hrušov"_cp);
  EXPECT_EQ(RecordRows(document_.At(1)), std::vector<std::string>{"2/3 - 500 0"});
  EXPECT_EQ(DescribeObject(document_.At(2)), "SG_TRAVNI_POROST, 1, 3, LV 101, k.ú. Hrušov"_cp);
  EXPECT_EQ(RecordRows(document_.At(2)), std::vector<std::string>{"1/3 - 400 0"});
}

// Emptying must not depend on finding a parcel to fill in. Otherwise the record of the first fill
// would outlive the parcel's use.
TEST_F(LandRecordsTest, DeedWithoutUsedParcelsStillEmptiesItsObjects) {
  TKXDataClassObject& parcel = Parcel(Lv("101", 1), 400, 0);
  Fill();
  parcel.SetBool("IsUsed", false);
  Fill();
  ASSERT_EQ(document_.Count(), 1u);
  EXPECT_TRUE(RecordRows(document_.At(0)).empty());
}

// Each object starts with one blank record, so it shows whether the fill emptied it. The two
// arable objects of deed 1 compete for one slot: both are emptied and the later one is filled.
// SG_POZEMKY is not among the sections this fill handles and the last object belongs to deed 9, so
// those two keep their record.
TEST_F(LandRecordsTest, OfTwoObjectsForOneSlotBothAreEmptiedAndTheLaterIsFilled) {
  FakeLandObject* earlier = document_.Append("SG_ORNA_PUDA", 1);
  FakeLandObject* buildingLand = document_.Append("SG_POZEMKY", 1);
  FakeLandObject* later = document_.Append("SG_ORNA_PUDA", 1);
  FakeLandObject* otherDeed = document_.Append("SG_ORNA_PUDA", 1);
  for (FakeLandObject* object : {earlier, buildingLand, later}) {
    object->Data().SetDword("Ext Data", 1);
    Append(*object->MethodData().front(), "Pozemky");
  }
  otherDeed->Data().SetDword("Ext Data", 9);
  Append(*otherDeed->MethodData().front(), "Pozemky");
  Parcel(Lv("101", 1), 400, 0);
  Fill();
  ASSERT_EQ(document_.Count(), 4u);
  EXPECT_TRUE(RecordRows(*earlier).empty());
  EXPECT_EQ(RecordRows(*later), std::vector<std::string>{"12/3 - 400 0"});
  EXPECT_EQ(RecordRows(*buildingLand).size(), 1u);
  EXPECT_EQ(RecordRows(*otherDeed).size(), 1u);
}

// The forest parcel comes first and finds no section. No number is used up for it, so the vineyard
// object still gets UID 1.
TEST_F(LandRecordsTest, KindWithoutSectionInTheMethodologyGetsNoObject) {
  std::map<std::string, int> withoutForest = kLandMethodology;
  withoutForest.erase("SG_LESY");
  FakeLandDocument document(withoutForest);
  TKXDataClassObject& lv = AddLv(*document.Root().GetDataObject("Listy vlastnictvi"), "101", 600001);
  Parcel(lv, 400, 6, {}, "1");
  Parcel(lv, 500, 2, {}, "2");
  FillLandValuationFromLv(&document);
  ASSERT_EQ(document.Count(), 1u);
  EXPECT_EQ(document.At(0).SectionCode(), "SG_VINICE");
  EXPECT_EQ(document.At(0).Data().GetDword("UID"), 1u);
}

// The fill works parcel by parcel and is not rolled back. The code "32X01" throws at the second
// parcel, the record of the first is already in place, and the third is never reached, so a caller
// that catches the error is left with a partly filled document.
TEST_F(LandRecordsTest, SoilQualityCodeThatIsNoNumberStopsTheFill) {
  TKXDataClassObject& lv = Lv("101", 1);
  Parcel(lv, 400, 0, {{"32401", 400}}, "1");
  Parcel(lv, 500, 0, {{"32X01", 500}}, "2");
  Parcel(lv, 600, 0, {}, "3");
  EXPECT_THROW(Fill(), EConvertError);
  ASSERT_EQ(document_.Count(), 1u);
  EXPECT_EQ(RecordRows(document_.At(0)), std::vector<std::string>{"1/3 32401 400 0"});
}

// Objects are emptied only in the course of a deed. With no deed on the list the existing record
// stays, no object is added and the counter remains at 1. A null document is simply ignored.
TEST_F(LandRecordsTest, EmptyIdentificationOrNoDocumentFillsNothing) {
  FakeLandObject* existing = document_.Append("SG_ORNA_PUDA", 1);
  Append(*existing->MethodData().front(), "Pozemky");
  Fill();
  FillLandValuationFromLv(nullptr);
  EXPECT_EQ(document_.Count(), 1u);
  EXPECT_EQ(RecordRows(*existing).size(), 1u);
  EXPECT_EQ(document_.Root().GetDword("Object UID"), 1u);
}

}  // namespace
