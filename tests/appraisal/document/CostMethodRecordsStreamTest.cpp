/*
 * Checks how the cost-method records are written to bytes and read back, including bytes laid out
 * as older class versions wrote them. New and filled records go out and come back through the
 * shared helpers, while older ones are built entry by entry with StoredRecord or made by patching
 * the version of freshly written bytes. A record is read into a newly created one, so whatever the
 * bytes lack shows up as the new record's own value. The classes must be registered first, which
 * the fixture does once per suite.
 */
#include "appraisal/document/cost/CostMethodRecords.h"

#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "CostMethodRecordsFixture.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// The loops below run over this list, so a class left out of it gets neither the stored-items
// check nor the byte-for-byte check.
TKXDataClass* const kCostMethodClasses[] = {
    &DC_OPOTREBENI_BASE, &DC_ANALYTIKA_ITEM,       &DC_OPOTREBENI_ANALYT,   &DC_OPOTREBENI_ITEM_V,
    &DC_VLASTNICKY_PODIL, &DC_VLASTNICKY_PODIL_V,  &DC_JEDNOTKA,            &DC_MULTI_ITEM,
    &DC_PODLAZI,         &DC_OP,                   &DC_PLOCHA,              &DC_VECNA_VYBAVENI_ITEM,
    &DC_VECNA_OSTATNI,   &DC_PODLAZI_VECNA,        &DC_ENERGETICKY_PRUKAZ,  &DC_TECHNICKY_STAV_BUDOVY,
    &DC_DATA_ENA,        &DC_VECNA_THU,            &DC_VECNA_THU_V,
};

// The bytes with the record's class version replaced.
AnsiString WithVersion(AnsiString bytes, std::uint16_t version) {
  // The first two bytes are the length of the class name, low byte first. Casting through uint8_t
  // keeps a byte of 0x80 or more from being sign-extended and spoiling the sum.
  const std::uint32_t nameLength = std::uint8_t(bytes[0]) | std::uint8_t(bytes[1]) << 8;
  // The version sits behind the name, so its place moves with the name's length: a length of 12
  // puts it at bytes 16 and 17, low byte first. No length is checked here, so the caller must pass
  // a whole record.
  bytes[4 + nameLength] = char(version & 0xFF);
  bytes[5 + nameLength] = char(version >> 8);
  return bytes;
}

using CostMethodStreamTest = CostMethodRecordsTest;

TEST_F(CostMethodStreamTest, AWrittenRecordHoldsExactlyTheStoredItems) {
  for (TKXDataClass* dataClass : kCostMethodClasses) ExpectNewRecordWritesOnlyStoredItems(*dataClass);
}

// Every item of this class is stored, so the class and the written record must both count 13. An
// item added as run-time only would raise just the first number.
TEST_F(CostMethodStreamTest, TechnicalStateWritesItsThirteenItems) {
  TKXDataClassObject state(&DC_TECHNICKY_STAV_BUDOVY);
  EXPECT_EQ(DC_TECHNICKY_STAV_BUDOVY.GetCount(), 13u);
  EXPECT_EQ(WrittenItems(state).GetDataClass()->GetCount(), 13u);
}

TEST_F(CostMethodStreamTest, EveryNewRecordIsWrittenAgainByteForByte) {
  for (TKXDataClass* dataClass : kCostMethodClasses) ExpectNewRecordWrittenAgainByteForByte(*dataClass);
}

TEST_F(CostMethodStreamTest, FilledBuildingComesBackWithItsListsAndSubRecords) {
  // Declared before the building that links to it, so it is destroyed after the building and the
  // link stays valid throughout.
  TKXDataClassObject unitOverview(&DC_PLOCHA);
  TKXDataClassObject building(&DC_VECNA_THU);
  building.SetString("Objekt", "Rodinný dům č. p. 17"_cp);
  building.SetDword("Typ", 12);
  building.SetByte("IsGaraz", 1);
  building.SetDouble("Jednotkova cena", 7420.5);
  building.SetWord("Pocet NP", 2);
  // Not a stored item. The 2 is set so that the check for kEmptyWord after reading proves the
  // value was left out rather than never filled.
  building.SetWord("OBS Počet NP podlaží"_cp, 2);
  building.SetDataObject("Prehled jednotek", &unitOverview);
  // A dotted name reaches an item inside a sub-record. The sub-records used here already exist in
  // a new building.
  building.SetString("Opotrebeni.Rok", "2024-25");
  building.SetWord("Opotrebeni.Celkova zivotnost", 100);
  building.SetDouble("PENB.Primarni energie", 142.0);
  building.SetByte("TechnickyStav.Technicky stav", 3);
  building.SetDword("DataENA.Zatepleni sten", 2);
  TKXDataClassObject& floor = Append(building, "Podlazi");
  floor.SetByte("Typ", 2);
  floor.SetString("Nazev", "1. PP");
  // The expression uses a decimal comma: 12,5*8 must still come to 100.0 after reading.
  floor.SetExpression("Plocha", TKXExpression("12,5*8"));
  floor.SetExpression("Uzitna_plocha", TKXExpression("85"));
  TKXDataClassObject& room = Append(floor, "Jednotky");
  room.SetString("Nazev", "Sklep");
  room.SetByte("Typ_vymery", 4);
  room.SetDword("Typ_vymery_ex", 4);
  Append(building, "OP").SetExpression("OP", TKXExpression("12*10*6,5"));
  // A new building already holds one element in this list, so this fills the existing one and the
  // Append on the next line makes the second.
  Element(building, "Vybaveni", 0).SetByte("Konstrukce", 3);
  Append(building, "Vybaveni").SetString("Název konstrukce"_cp, "Střecha"_cp);
  Append(building, "Ostatni stavby").SetDouble("Mnozstvi", 25.0);
  Append(building, "Urs_objekty").SetString("Nazev", "Kůlna"_cp);
  TKXDataClassObject& element = Append(building, "Opotrebeni.Items");
  element.SetDouble("OP", 12.5);
  element.SetDouble("UP", 3.0);

  TKXDataClassObject reread(&DC_VECNA_THU);
  RoundTrip(building, reread);
  EXPECT_STREQ(reread.GetString("Objekt").c_str(), "Rodinný dům č. p. 17"_cp);
  EXPECT_EQ(reread.GetDword("Typ"), 12u);
  EXPECT_EQ(reread.GetByte("IsGaraz"), 1);
  EXPECT_EQ(reread.GetDouble("Jednotkova cena"), 7420.5);
  EXPECT_STREQ(reread.GetString("Opotrebeni.Rok").c_str(), "2024-25");
  EXPECT_EQ(reread.GetWord("Opotrebeni.Celkova zivotnost"), 100);
  EXPECT_EQ(reread.GetDouble("PENB.Primarni energie"), 142.0);
  EXPECT_EQ(reread.GetByte("TechnickyStav.Technicky stav"), 3);
  EXPECT_EQ(reread.GetDword("DataENA.Zatepleni sten"), 2u);
  ASSERT_EQ(reread.GetList("Podlazi")->GetCount(), 1);
  TKXDataClassObject& floorRead = Element(reread, "Podlazi", 0);
  EXPECT_EQ(floorRead.GetByte("Typ"), 2);
  EXPECT_EQ(double(floorRead.GetExpression("Plocha")), 100.0);
  EXPECT_EQ(Element(floorRead, "Jednotky", 0).GetDword("Typ_vymery_ex"), 4u);
  // The record read into also began with one element of its own. Two rather than three shows that
  // reading replaces the list instead of adding to it.
  EXPECT_EQ(reread.GetList("Vybaveni")->GetCount(), 2);
  EXPECT_EQ(Element(reread, "Vybaveni", 0).GetByte("Konstrukce"), 3);
  EXPECT_STREQ(Element(reread, "Urs_objekty", 0).GetString("Nazev").c_str(), "Kůlna"_cp);
  EXPECT_EQ(reread.GetList("Opotrebeni.Items")->GetCount(), 1);
  // Run-time values start again from the new record's.
  EXPECT_EQ(reread.GetDataObject("Prehled jednotek"), nullptr);
  EXPECT_EQ(reread.GetWord("OBS Počet NP podlaží"_cp), kEmptyWord);
  EXPECT_EQ(Element(reread, "Opotrebeni.Items", 0).GetDouble("UP"), 0.0);
}

TEST_F(CostMethodStreamTest, FilledOwnershipShareAndElementAreWrittenAgainByteForByte) {
  TKXDataClassObject share(&DC_VLASTNICKY_PODIL);
  share.SetBool("Is vpodil", true);
  // Both numbers exceed 4294967295, the largest 32-bit value, so a write that narrowed them would
  // change the result.
  share.SetQword("Podil 1", 5000000000ull);
  share.SetQword("Podil 2", 7000000000ull);
  share.SetDouble("Vychozi cena", 3250000.0);
  TKXDataClassObject element(&DC_VECNA_VYBAVENI_ITEM);
  element.SetString("Popis", "Zděné konstrukce"_cp);
  element.SetBool("Přepočíst podíl"_cp, true);
  element.SetWord("Select", 4);
  element.SetDouble("D norm", 0.125);
  // This item and Druh are run-time values: the 6 and the text must come back as -1 and an empty
  // string.
  element.SetInt8("Image idx", 6);
  element.SetString("Druh", "standard");
  for (TKXDataClassObject* record : {&share, &element}) {
    SCOPED_TRACE(record->GetDataClass()->GetName());
    TKXDataClassObject reread(record->GetDataClass());
    RoundTrip(*record, reread);
  }
  TKXDataClassObject reread(&DC_VECNA_VYBAVENI_ITEM);
  // The records read in the loop above are gone by now, so the element is read once more to look
  // at single values.
  ReadBack(Written(element), reread);
  EXPECT_STREQ(reread.GetString("Popis").c_str(), "Zděné konstrukce"_cp);
  EXPECT_TRUE(reread.GetBool("Přepočíst podíl"_cp));
  EXPECT_EQ(reread.GetInt8("Image idx"), -1);
  EXPECT_STREQ(reread.GetString("Druh").c_str(), "");
}

// Version 0 stored both numbers as 32-bit entries, while the class now declares them 64-bit.
// Without the conversion the types would not agree and both would stay at the new record's 1.
TEST_F(CostMethodStreamTest, VersionZeroShareReadsItsThirtyTwoBitNumbersAsSixtyFourBit) {
  TKXDataClassObject share(&DC_VLASTNICKY_PODIL);
  ReadBack(StoredRecord("DC_VLASTNICKY_PODIL", 0)
               .Bool("Is vpodil", true)
               .Dword("Podil 1", 3)
               .Dword("Podil 2", 4)
               .Double("Vychozi cena", 1500000.0)
               .Bytes(),
           share);
  EXPECT_EQ(share.GetDataClass(), &DC_VLASTNICKY_PODIL);
  EXPECT_EQ(share.GetQword("Podil 1"), 3u);
  EXPECT_EQ(share.GetQword("Podil 2"), 4u);
  EXPECT_TRUE(share.GetBool("Is vpodil"));
  EXPECT_EQ(share.GetDouble("Vychozi cena"), 1500000.0);
}

TEST_F(CostMethodStreamTest, VersionZeroShareWithoutADenominatorKeepsTheWholeOne) {
  TKXDataClassObject share(&DC_VLASTNICKY_PODIL);
  ReadBack(StoredRecord("DC_VLASTNICKY_PODIL", 0).Dword("Podil 1", kEmptyDword).Bytes(), share);
  // The empty 32-bit marker is widened as a plain number, giving 4294967295, and does not turn
  // into a 64-bit empty value.
  EXPECT_EQ(share.GetQword("Podil 1"), 4294967295u);
  EXPECT_EQ(share.GetQword("Podil 2"), 1u);
}

// A record already at version 1 gets no widening. Its 32-bit entry disagrees with the item's type
// and is skipped, so the first number stays 1 while the 64-bit 9 is taken.
TEST_F(CostMethodStreamTest, CurrentShareIgnoresAThirtyTwoBitNumber) {
  TKXDataClassObject share(&DC_VLASTNICKY_PODIL);
  ReadBack(StoredRecord("DC_VLASTNICKY_PODIL", 1).Dword("Podil 1", 3).Qword("Podil 2", 9).Bytes(), share);
  EXPECT_EQ(share.GetQword("Podil 1"), 1u);
  EXPECT_EQ(share.GetQword("Podil 2"), 9u);
}

// One stored unit with the two kinds expected after reading; the label names the case when a check
// fails.
struct AreaKindCase {
  const char* what;
  AnsiString stored;
  std::uint8_t kind;
  std::uint32_t wideKind;
};

TEST_F(CostMethodStreamTest, OlderAreaUnitsGetTheirWideAreaKind) {
  // Version 0 has no wide kind, so it is copied from the byte kind: 5 gives 5. Version 1 has its
  // own entry, either a byte to widen (255 stays 255) or a full number such as 300. If that entry
  // is missing the result is 0, not a copy of the byte kind.
  const AreaKindCase cases[] = {
      {"version 0 takes the byte kind",
       StoredRecord("DC_JEDNOTKA", 0).String("Nazev", "Kuchyň"_cp).Byte("Typ_vymery", 5).Bytes(), 5, 5},
      {"version 0 without a kind", StoredRecord("DC_JEDNOTKA", 0).String("Nazev", "Pokoj").Bytes(), 0, 0},
      {"version 1 widens its byte",
       StoredRecord("DC_JEDNOTKA", 1).Byte("Typ_vymery", 5).Byte("Typ_vymery_ex", 7).Bytes(), 5, 7},
      {"version 1 keeps an empty byte's number",
       StoredRecord("DC_JEDNOTKA", 1).Byte("Typ_vymery", 2).Byte("Typ_vymery_ex", 255).Bytes(), 2, 255},
      {"version 1 without a wide kind", StoredRecord("DC_JEDNOTKA", 1).Byte("Typ_vymery", 5).Bytes(), 5, 0},
      {"version 1 already wide",
       StoredRecord("DC_JEDNOTKA", 1).Byte("Typ_vymery", 5).Dword("Typ_vymery_ex", 300).Bytes(), 5, 300},
      {"version 2 is read as it is",
       StoredRecord("DC_JEDNOTKA", 2).Byte("Typ_vymery", 5).Dword("Typ_vymery_ex", 9).Bytes(), 5, 9},
  };
  for (const AreaKindCase& area : cases) {
    SCOPED_TRACE(area.what);
    TKXDataClassObject unit(&DC_JEDNOTKA);
    ReadBack(area.stored, unit);
    EXPECT_EQ(unit.GetByte("Typ_vymery"), area.kind);
    EXPECT_EQ(unit.GetDword("Typ_vymery_ex"), area.wideKind);
    // Items not stored keep the new record's values.
    EXPECT_STREQ(unit.GetString("Typ_vymery_txt").c_str(), "byt");
    EXPECT_EQ(unit.GetDouble("Koeficient"), 1.0);
  }
}

struct GarageCase {
  const char* what;
  AnsiString stored;
  std::uint8_t garage;
};

// The garage code comes from IsGStani alone: true gives 1, false or absent gives 0. A stored
// boolean IsGaraz has no influence, even when true.
TEST_F(CostMethodStreamTest, VersionZeroBuildingTurnsItsParkingPlaceIntoTheGarageCode) {
  const GarageCase cases[] = {
      {"a parking place", StoredRecord("DC VECNA THU", 0).Bool("IsGStani", true).Bytes(), 1},
      {"no parking place", StoredRecord("DC VECNA THU", 0).Bool("IsGStani", false).Bytes(), 0},
      {"nothing said", StoredRecord("DC VECNA THU", 0).Dword("Typ", 3).Bytes(), 0},
      {"the old garage flag is dropped", StoredRecord("DC VECNA THU", 0).Bool("IsGaraz", true).Bytes(), 0},
  };
  for (const GarageCase& building : cases) {
    SCOPED_TRACE(building.what);
    TKXDataClassObject record(&DC_VECNA_THU);
    ReadBack(building.stored, record);
    EXPECT_EQ(record.GetByte("IsGaraz"), building.garage);
  }
}

TEST_F(CostMethodStreamTest, VersionZeroBuildingTakesTheRestByNameAndKeepsWhatItLacks) {
  TKXDataClassObject building(&DC_VECNA_THU);
  ReadBack(StoredRecord("DC VECNA THU", 0)
               .Bool("IsGStani", true)
               .Dword("Typ", 14)
               .String("Jednotka", "m2")
               .Double("Rozpocet", 2500000.0)
               .String("Srazka ztracene naklady", "15")
               .Bytes(),
           building);
  EXPECT_EQ(building.GetDataClass(), &DC_VECNA_THU);
  EXPECT_EQ(building.GetByte("IsGaraz"), 1);
  EXPECT_TRUE(building.GetBool("IsGStani"));
  EXPECT_EQ(building.GetDword("Typ"), 14u);
  EXPECT_STREQ(building.GetString("Jednotka").c_str(), "m2");
  EXPECT_EQ(building.GetDouble("Rozpocet"), 2500000.0);
  // An entry whose type no longer agrees, and what the stored record lacks, keep the new values.
  EXPECT_EQ(building.GetDouble("Srazka ztracene naklady"), 20.0);
  EXPECT_EQ(building.GetByte("Jednotka typ"), 2);
  EXPECT_NE(building.GetDataObject("Opotrebeni"), nullptr);
  EXPECT_NE(building.GetDataObject("DataENA"), nullptr);
  // The stored bytes have no such list, so the single element a new building starts with remains,
  // its Konstrukce still 255.
  ASSERT_EQ(building.GetList("Vybaveni")->GetCount(), 1);
  EXPECT_EQ(Element(building, "Vybaveni", 0).GetByte("Konstrukce"), 255);
}

TEST_F(CostMethodStreamTest, VersionZeroBuildingKeepsItsListsAndSubRecords) {
  TKXDataClassObject building(&DC_VECNA_THU);
  building.SetBool("IsGStani", false);
  // A code the conversion cannot produce, so the 0 found after reading must have been derived from
  // IsGStani being false.
  building.SetByte("IsGaraz", 7);
  building.SetWord("Opotrebeni.Stari", 40);
  Append(building, "Podlazi").SetString("Nazev", "1. NP");
  Append(building, "Vybaveni").SetByte("Konstrukce", 12);
  Append(building, "Skladba").SetDouble("Cena", 1200.0);

  TKXDataClassObject converted(&DC_VECNA_THU);
  // Today's bytes are relabelled as version 0, which sends a complete building with lists and
  // sub-records through the conversion.
  ReadBack(WithVersion(Written(building), 0), converted);
  EXPECT_EQ(converted.GetByte("IsGaraz"), 0);
  EXPECT_EQ(converted.GetWord("Opotrebeni.Stari"), 40);
  EXPECT_STREQ(Element(converted, "Podlazi", 0).GetString("Nazev").c_str(), "1. NP");
  ASSERT_EQ(converted.GetList("Vybaveni")->GetCount(), 2);
  EXPECT_EQ(Element(converted, "Vybaveni", 0).GetByte("Konstrukce"), 255);
  EXPECT_EQ(Element(converted, "Vybaveni", 1).GetByte("Konstrukce"), 12);
  EXPECT_EQ(Element(converted, "Skladba", 0).GetDouble("Cena"), 1200.0);
  // Apart from the garage code it is the building that was written.
  converted.SetByte("IsGaraz", 7);
  EXPECT_EQ(Written(converted), Written(building));
}

// These are the three classes whose layout is marked as having a conversion, so a class that gains
// one belongs here too.
TEST_F(CostMethodStreamTest, ConversionsGivenNoStoredRecordKeepTheRecordAndSucceed) {
  for (TKXDataClass* dataClass : {&DC_VLASTNICKY_PODIL, &DC_JEDNOTKA, &DC_VECNA_THU})
    ExpectConvertingNothingKeepsTheRecord(*dataClass);
}

TEST_F(CostMethodStreamTest, RecordsOfANewerVersionAreRefused) {
  // One class has a conversion and the other has none, and both must refuse. The version is taken
  // from the class plus one, 3 and 1 at present, so the test keeps working when a version is
  // raised.
  for (TKXDataClass* dataClass : {&DC_JEDNOTKA, &DC_VECNA_THU_V})
    ExpectRefusedAsNewer(StoredRecord(dataClass->GetName(), dataClass->GetVersion() + 1).Dword("Typ", 3).Bytes(),
                         *dataClass);
}

}  // namespace
