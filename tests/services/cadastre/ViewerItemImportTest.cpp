/*
 * Checks how the viewer's text rows become parcels, buildings, units and building rights of a
 * deed, and how a number is read from text. A test first makes an empty item with NewViewerItem,
 * which gives it the next index after "Last LV ID", and then passes it with a row to the matching
 * import function. The import writes the fields it reads from the text and has the item verified
 * through the fake services, whose answer decides "IsValidated". A refusal is stored under the
 * item's index, so the item has to exist first.
 */
#include "services/cadastre/viewer/ViewerItemImport.h"
#include "services/cadastre/viewer/ViewerNumbers.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/webdesk/WebDeskRecords.h"
#include "tests/appraisal/identification/CadastreFakes.h"
#include "tests/appraisal/identification/LvTestTrees.h"
#include "tests/support/MessageSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Jirny with its parts Jirny (400001) and Lhota (400002).
constexpr std::uint32_t kJirny = 658201;
// Put on the deed by the fixture, because these tests call the item imports directly and not the
// load that fills in the location.
constexpr std::uint32_t kJirnyMunicipality = 538001;

std::string ViewerImportText(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

class ViewerItemImportTest : public ::testing::Test {
 protected:
  ViewerItemImportTest() {
    // The first item made in each test gets index 11.
    identification.SetDword("Last LV ID", 10);
    deed = &lvtest::AddLv(identification, "45", kJirny);
    deed->SetDword("Obec code", kJirnyMunicipality);
  }

  // Built anew for each call. The count of used numbers lives in the identification, so items made
  // through different targets still continue one sequence.
  TViewerImportTarget Target() { return TViewerImportTarget{identification, *deed, &lexikon}; }

  // Wraps a bare parcel text in a row whose other fields are zero. The cast is needed because the
  // row holds a plain char pointer; the text is a literal, so the import may only read it.
  void ImportParcelText(const char* text, TKXDataObject& parcel, bool addBuilding = true) {
    TPozemekItem row{};
    row.ParcelniCislo = const_cast<char*>(text);
    ImportParcel(row, parcel, addBuilding, Target());
  }

  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataObject* deed = nullptr;
  TCOMILexikonT lexikon{OpenLexikon(TAXARO_FIXTURES_DIR "/lexikon/viewer.tsv")};
  cadastretest::FakeServices services;
  cadastretest::FakeWindow window;
  MessageSink boxes;
};

// Only the first run of digits and blanks is looked at. In "LV č. 1234" that run is the single
// blank after LV, so there is no number. Leading blanks are accepted, but a blank between or after
// the digits, as in "1 2" or "12 a dál", spoils the run.
TEST(ViewerNumbers, TheFirstRunOfDigitsAndBlanksIsTheNumber) {
  const struct {
    const char* text;
    std::int64_t number;
  } cases[] = {
      {"1234", 1234},          {"LV 1234", 1234},    {"ab 12", 12},     {"  42", 42},
      {"LV č. 1234"_cp, -1},   {"bez čísla"_cp, -1}, {"1 2", -1},       {"12 a dál"_cp, -1},
      {"", -1},                {"4294967294", 4294967294}, {"4294967295", -1}, {"99999999999999999999", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberFromText(c.text), c.number) << c.text;
    // 0xFFFFFFFF is the answer for no number. That is why 4294967295 is refused as a value and
    // 4294967294 is the largest accepted one.
    EXPECT_EQ(DwordFromText(c.text), c.number < 0 ? 0xFFFFFFFFu : std::uint32_t(c.number)) << c.text;
  }
}

TEST_F(ViewerItemImportTest, AParcelTextGivesItsEvidenceOriginNumberingAndNumber) {
  const struct {
    const char* text;
    // 1 for a text that begins with PZE in either letter case, otherwise 0, also for an empty
    // text.
    std::uint32_t type;
    std::uint32_t origin;  // 0xFFFFFFFF: not written
    // 0 for a text that begins with "St." in either letter case, otherwise 1.
    std::uint32_t numbering;
    const char* stem;
    const char* subdivision;
    bool carriesBuilding;
  } cases[] = {
      {"PZE 123, původ Přídělový plán"_cp, 1, 2, 1, "123", "", false},
      {"PZE 123/4, původ Pozemkový katastr"_cp, 1, 1, 1, "123", "4", false},
      {"pze 7, původ Evidence nemovitostí"_cp, 1, 0, 1, "7", "", false},
      {"PZE 8, původ jiný"_cp, 1, 0xFFFFFFFF, 1, "8", "", false},
      {"St. 56; součástí pozemku je stavba"_cp, 0, 0xFFFFFFFF, 0, "56", "", true},
      {"ST. 57/2"_cp, 0, 0xFFFFFFFF, 0, "57", "2", false},
      {"311/12", 0, 0xFFFFFFFF, 1, "311", "12", false},
      {"", 0, 0xFFFFFFFF, 1, "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TKXDataObject& parcel = NewViewerItem(Target(), "Pozemky", DC_LV_POZEMEK);
    // No building is to be added here, yet the parcel must still be marked as carrying one.
    ImportParcelText(c.text, parcel, false);
    EXPECT_EQ(parcel.GetDword("TypParcelyCode"), c.type);
    EXPECT_EQ(parcel.GetDword("PuvodParcelyCode"), c.origin);
    EXPECT_EQ(parcel.GetDword("CislovaniCode"), c.numbering);
    EXPECT_EQ(ViewerImportText(parcel, "PCKmen"), c.stem);
    EXPECT_EQ(ViewerImportText(parcel, "PCPoddeleni"), c.subdivision);
    EXPECT_EQ(parcel.GetBool("StavbaJeSoucasti"), c.carriesBuilding);
    EXPECT_FALSE(parcel.GetBool("IsManual"));
    // Holds for the empty text as well: the fake service confirms whatever it has no refusal for.
    EXPECT_TRUE(parcel.GetBool("IsValidated"));
  }
  EXPECT_TRUE(boxes.Shown().empty());
}

// The building is created while its parcel is being imported and takes the next number at once.
// The second parcel exists only to show this: it gets 13, not 12.
TEST_F(ViewerItemImportTest, AParcelCarryingABuildingAddsItNumberedBetweenTheParcels) {
  TKXDataObject& parcel = NewViewerItem(Target(), "Pozemky", DC_LV_POZEMEK);
  ImportParcelText("St. 56; součástí pozemku je stavba"_cp, parcel);
  NewViewerItem(Target(), "Pozemky", DC_LV_POZEMEK);

  const std::vector<TKXDataObject*> buildings = titledeed::RecordsOf(deed->GetList("Stavby"));
  ASSERT_EQ(buildings.size(), 1u);
  EXPECT_EQ(parcel.GetDword("Index"), 11u);
  EXPECT_EQ(buildings[0]->GetDword("Index"), 12u);
  EXPECT_EQ(titledeed::RecordAt(deed->GetList("Pozemky"), 1)->GetDword("Index"), 13u);
  // The registry's stand-in knows no building by its identifier: the building stays unconfirmed.
  EXPECT_FALSE(buildings[0]->GetBool("IsValidated"));
  EXPECT_FALSE(buildings[0]->GetBool("IsManual"));
}

// Refuses all four kinds of item. An unconfirmed item must not turn into a manual one either, so
// both flags stay off.
TEST_F(ViewerItemImportTest, AnItemTheRegistryDoesNotConfirmIsNotMarkedValidated) {
  TKXDataObject& parcel = NewViewerItem(Target(), "Pozemky", DC_LV_POZEMEK);
  TKXDataObject& unit = NewViewerItem(Target(), "Jednotky", DC_LV_JEDNOTKA);
  TKXDataObject& building = NewViewerItem(Target(), "Stavby", DC_LV_STAVBA);
  TKXDataObject& right = NewViewerItem(Target(), "Prava stavby", DC_LV_PRAVO_STAVBY);
  for (TKXDataObject* item : {&parcel, &unit, &building, &right})
    services.answers[item->GetDword("Index")].refusal = "Nenalezeno v KN";
  ImportParcelText("12", parcel);
  // Only the number and the share are given; the remaining fields are null or zero.
  TLVJednotkaItem unitRow{const_cast<char*>("12/5"), const_cast<char*>("3/10"), nullptr, nullptr, 0, 0, 0};
  ImportUnit(unitRow, unit, Target());
  TLVStavbaItem buildingRow{const_cast<char*>("Lhota č. ev. 8"_cp), nullptr};
  ImportBuilding(buildingRow, building, Target());
  ImportBuildingRight("p. č. 12"_cp, right, Target());

  for (TKXDataObject* item : {&parcel, &unit, &building, &right}) {
    EXPECT_FALSE(item->GetBool("IsValidated")) << item->GetDword("Index");
    EXPECT_FALSE(item->GetBool("IsManual")) << item->GetDword("Index");
  }
  EXPECT_TRUE(boxes.Shown().empty()) << "the verification's messages are not shown";
}

// "č. ev." gives type 1 and "č. p." type 0, which is also the type of a text without a number.
// With several numbers "CP" takes the first, "CPAll" the whole text, and each number becomes a
// part of the building; a single number makes no part. The name before the marker must match a
// part of town as a whole, so "Horní Lhota" is not taken for Lhota.
TEST_F(ViewerItemImportTest, ABuildingTextGivesItsNumberKindNumbersAndPartOfTown) {
  const struct {
    const char* text;
    std::uint32_t type;
    const char* cp;
    const char* cpAll;
    std::vector<std::string> parts;
    std::uint32_t townPart;
  } cases[] = {
      {"Lhota č. ev. 8"_cp, 1, "8", "8", {}, 400002},
      {"Lhota č. p. 12, 13"_cp, 0, "12", "12, 13", {"12", "13"}, 400002},
      {"Jirny č. p. 7"_cp, 0, "7", "7", {}, 400001},
      {"Horní Lhota č. p. 7"_cp, 0, "7", "7", {}, 0xFFFFFFFF},
      {"garáž"_cp, 0, "", "", {}, 0xFFFFFFFF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TKXDataObject& building = NewViewerItem(Target(), "Stavby", DC_LV_STAVBA);
    // No parcels are attached, so the text is the only source of what is checked.
    TLVStavbaItem row{const_cast<char*>(c.text), nullptr};
    ImportBuilding(row, building, Target());
    EXPECT_EQ(building.GetDword("TypStavbyCode"), c.type);
    EXPECT_EQ(ViewerImportText(building, "CP"), c.cp);
    EXPECT_EQ(ViewerImportText(building, "CPAll"), c.cpAll);
    std::vector<std::string> parts;
    for (TKXDataObject* part : titledeed::RecordsOf(building.GetList("CastiBudovy")))
      parts.push_back(ViewerImportText(*part, "Název"_cp));
    EXPECT_EQ(parts, c.parts);
    EXPECT_EQ(building.GetDword("CastObceCode"), c.townPart);
    EXPECT_TRUE(building.GetBool("IsValidated"));
  }
}

// A building marked as having no number gets type 2. Its text gives nothing to look it up by, so
// the import turns to the first attached parcel and verifies that one before the building.
TEST_F(ViewerItemImportTest, ABuildingWithoutNumberIsFoundThroughItsFirstParcel) {
  TKXDataObject& building = NewViewerItem(Target(), "Stavby", DC_LV_STAVBA);
  // A writable array, which fits the row's char pointer without a cast.
  char parcelText[] = "St. 90";
  TPozemekItem parcel{};
  parcel.ParcelniCislo = parcelText;
  // The array of parcel pointers ends with a null entry.
  TPozemekItem* parcels[] = {&parcel, nullptr};
  TLVStavbaItem row{const_cast<char*>("bez čp / č. ev."_cp), parcels};

  ImportBuilding(row, building, Target());

  EXPECT_EQ(building.GetDword("TypStavbyCode"), 2u);
  // The parcel (a temporary one, without a number) was verified, but the stand-in names no
  // building on it: the building is verified as it stands, without a part of town.
  EXPECT_EQ(services.requests, (std::vector<std::string>{"parcel #4294967295", "building #11"}));
  EXPECT_EQ(building.GetDword("CastObceCode"), 0xFFFFFFFFu);
  EXPECT_EQ(titledeed::RecordsOf(deed->GetList("Stavby")).size(), 1u) << "the parcel adds no building";
}

// The number is split at the slash into building and unit, and without a slash both stay empty.
// The share "celek" means the whole, 1/1, and a blank inside a share such as "1/ 4" is tolerated.
TEST_F(ViewerItemImportTest, AUnitTextGivesItsNumbersAndShare) {
  const struct {
    const char* number;
    const char* share;
    const char* building;
    const char* unitNumber;
    std::uint64_t top;
    std::uint64_t bottom;
    bool told;
  } cases[] = {
      {"12/5", "3/10", "12", "5", 3, 10, false},
      {"12", "celek", "", "", 1, 1, false},
      {"7/1", "1/ 4", "7", "1", 1, 4, false},
      // The numbers are read before the share fails: the unit keeps them and its own 1/1.
      {"7/2", "a/b", "7", "2", 1, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    TKXDataObject& unit = NewViewerItem(Target(), "Jednotky", DC_LV_JEDNOTKA);
    const std::size_t before = boxes.Shown().size();
    // The last field is the part of town, which the unit takes over as it is.
    TLVJednotkaItem row{const_cast<char*>(c.number), const_cast<char*>(c.share), nullptr, nullptr, 0, 0, 400002};
    ImportUnit(row, unit, Target());
    EXPECT_EQ(ViewerImportText(unit, "CisloStavby"), c.building);
    EXPECT_EQ(ViewerImportText(unit, "CisloJednotky"), c.unitNumber);
    // The share is written to two pairs of fields, which must agree.
    for (const char* item : {"SPodil 1", "SPodil P1"}) EXPECT_EQ(unit.GetQword(item), c.top) << item;
    for (const char* item : {"SPodil 2", "SPodil P2"}) EXPECT_EQ(unit.GetQword(item), c.bottom) << item;
    // A share that cannot be read is told in one message quoting the row, and the unit is left
    // unvalidated. Readable rows show nothing.
    ASSERT_EQ(boxes.Shown().size(), before + (c.told ? 1 : 0));
    if (c.told) {
      EXPECT_EQ(boxes.Shown().back().text, "Při načítání jednotky došlo k neočekávané chybě.\r\n\r\nJednotka: 7/2; a/b"_cp);
      EXPECT_EQ(boxes.Shown().back().caption, "Zpráva programu Taxaro"_cp);
      EXPECT_FALSE(unit.GetBool("IsValidated"));
    } else {
      EXPECT_EQ(unit.GetDword("CastObceCode"), 400002u);
      EXPECT_TRUE(unit.GetBool("IsValidated"));
    }
  }
}

// The parcel is read from the text after "p. č.". A PZE or "St." prefix is dropped, and what
// follows the comma is ignored, so the year 2080 does not get into the number.
TEST_F(ViewerItemImportTest, ABuildingRightTakesTheParcelAfterItsMarker) {
  const struct {
    const char* text;
    const char* stem;
    const char* subdivision;
  } cases[] = {
      {"p. č. 123/4, právo stavby do 2080"_cp, "123", "4"},
      {"p. č. PZE 55"_cp, "55", ""},
      {"p. č. St. 9/1"_cp, "9", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TKXDataObject& right = NewViewerItem(Target(), "Prava stavby", DC_LV_PRAVO_STAVBY);
    ImportBuildingRight(c.text, right, Target());
    const std::vector<TKXDataObject*> parcels = titledeed::RecordsOf(right.GetList("Pozemky"));
    ASSERT_EQ(parcels.size(), 1u);
    EXPECT_EQ(ViewerImportText(*parcels[0], "PCKmen"), c.stem);
    EXPECT_EQ(ViewerImportText(*parcels[0], "PCPoddeleni"), c.subdivision);
    EXPECT_TRUE(right.GetBool("IsValidated"));
  }
  TKXDataObject& without = NewViewerItem(Target(), "Prava stavby", DC_LV_PRAVO_STAVBY);
  // Without the marker there is no parcel to take, and the right stays unvalidated even though no
  // refusal was prepared.
  ImportBuildingRight("právo stavby"_cp, without, Target());
  EXPECT_TRUE(titledeed::RecordsOf(without.GetList("Pozemky")).empty());
  EXPECT_FALSE(without.GetBool("IsValidated"));
}

}  // namespace
