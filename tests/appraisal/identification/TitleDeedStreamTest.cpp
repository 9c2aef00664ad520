/*
 * Tests how title deed records are written to a stream and read back. Saved items must return as
 * written, run-time items must return with their initial values, and records stored by older
 * versions must be converted to the current layout. Older records are put together with
 * StoredRecord from a class name, a version and typed items, and ReadBack reads them into a new
 * record of the current class. FillIdentification builds a nested tree for the last test, which
 * writes it, reads it and writes it again.
 */
#include "appraisal/identification/records/TitleDeedClasses.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataEmptyObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

namespace {

// The saved-items test runs over this array, so a new class is covered by it only after being
// added here.
TKXDataClass* const kAllClasses[] = {
    &DC_LV_CAST_STAVBY,
    &DC_KN_REF,
    &DC_LV_BONITA,
    &DC_LV_UCEL_PRAVA,
    &DC_LV_PS_POZEMEK,
    &DC_LV_POZEMEK_TYPE,
    &DC_LV_STAVBA_TYPE,
    &DC_LV_JEDNOTKA_TYPE,
    &DC_LV_POZEMEK_TYPE_EX,
    &DC_LV_PRAVO_STAVBY_TYPE,
    &DC_LV_STAVBA,
    &DC_LV_POZEMEK,
    &DC_LV_JEDNOTKA,
    &DC_LV_PRAVO_STAVBY,
    &DC_LV_NEREGISTROVANA_NEMOVITOST,
    &DC_LV_VLASTNIK,
    &DC_LV_OPRAVNENY,
    &DC_LV_LISTINA,
    &DC_LV_JINA_PRAVA,
    &DC_LV_RIZENI,
    &DC_LV_UPOZORNENI,
    &DC_LV_NABYVACI_TITUL,
    &DC_LV,
    &DC_LV_VAZBA,
    &DC_LISTY_VLASTNICTVI,
};

TEST(TitleDeedStreamTest, AWrittenRecordHoldsExactlyTheSavedItems) {
  for (TKXDataClass* dataClass : kAllClasses) {
    SCOPED_TRACE(dataClass->GetName());
    TKXDataClassObject record(dataClass);
    TMemoryStream stream;
    record.Write(&stream);
    // Writing leaves the position at the end of the stream, so without going back to 0 there would
    // be nothing to read.
    stream.SetPosition(0);
    // Created without a class, this record takes its items from the stream. It therefore shows
    // what was really written, with no item filled in from the defaults of the current class.
    TKXDataClassObject stored;
    // Getting back the object that was passed in means the read succeeded. The assertion stops
    // here otherwise, as the items could not be compared.
    ASSERT_EQ(stored.ReadUnknownEx(&stream), &stored);
    ExpectOnlyStoredItems(stored, *dataClass, StoredCount(*dataClass));
  }
}

TEST(TitleDeedStreamTest, RunTimeItemsComeBackWithTheirInitialValues) {
  TKXDataClassObject building(&DC_LV_STAVBA);
  building.SetDouble("SummaSPodil", 0.5);
  building.SetString("NaPozemkuPC", "12/3");
  // An address means something only while the process runs, so this item must come back null.
  building.SetPointer("FCPtrItem", &building);
  // This item is saved, unlike the others set on the building. It proves that the record was
  // really read and that the rest are not at their initial values merely because nothing arrived.
  building.SetString("PopisTypJed", "byty");
  // The list as a whole is a run-time item: it must come back empty, not with a blank element.
  Append(building, "Pozemky").SetDword("Id", 7);
  TKXDataClassObject parcel(&DC_LV_POZEMEK);
  parcel.SetString("Druh_str", "orná půda"_cp);
  // The parcel has the same kind of contrast: LV txt is saved and Druh_str is not.
  parcel.SetString("LV txt", "LV 12");
  TKXDataClassObject owner(&DC_LV_VLASTNIK);
  owner.SetBool("SJM", true);
  owner.SetString("Vlastnik txt", "Novák"_cp);

  TKXDataClassObject building2(&DC_LV_STAVBA);
  ReadBack(Written(building), building2);
  // The bits are compared with those of a new building because the initial value may be NaN, which
  // an ordinary comparison of doubles would never find equal.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(building2.GetDouble("SummaSPodil")),
            std::bit_cast<std::uint64_t>(TKXDataClassObject(&DC_LV_STAVBA).GetDouble("SummaSPodil")));
  EXPECT_STREQ(building2.GetString("NaPozemkuPC").c_str(), "");
  EXPECT_EQ(building2.GetPointer("FCPtrItem"), nullptr);
  EXPECT_EQ(building2.GetList("Pozemky")->GetCount(), 0);
  EXPECT_STREQ(building2.GetString("PopisTypJed").c_str(), "byty");
  TKXDataClassObject parcel2(&DC_LV_POZEMEK);
  ReadBack(Written(parcel), parcel2);
  EXPECT_STREQ(parcel2.GetString("Druh_str").c_str(), "");
  EXPECT_STREQ(parcel2.GetString("LV txt").c_str(), "LV 12");
  TKXDataClassObject owner2(&DC_LV_VLASTNIK);
  ReadBack(Written(owner), owner2);
  EXPECT_FALSE(owner2.GetBool("SJM"));
  EXPECT_STREQ(owner2.GetString("Vlastnik txt").c_str(), "");
}

TEST(TitleDeedStreamTest, VersionZeroOwnerGetsWideSharesAndItsListedKind) {
  TKXDataClassObject owner(&DC_LV_VLASTNIK);
  // Version 0 holds the shares as Dword and has no TypVlastnictviCodeEx. Conversion widens 1 and 3
  // to Qword and takes the Ex code from TypVlastnictviCode, so both codes end as 1.
  ReadBack(StoredRecord("DC_LV_VLASTNIK", 0)
               .Dword("Index", 4)
               .String("Nazev", "Novák Jan"_cp)
               .Dword("TypVlastnictviCode", 1)
               .Dword("Podil 1", 1)
               .Dword("Podil 2", 3)
               .Bytes(),
           owner);
  EXPECT_EQ(owner.GetDataClass(), &DC_LV_VLASTNIK);
  EXPECT_EQ(owner.GetQword("Podil 1"), 1u);
  EXPECT_EQ(owner.GetQword("Podil 2"), 3u);
  EXPECT_EQ(owner.GetDword("TypVlastnictviCode"), 1u);
  EXPECT_EQ(owner.GetDword("TypVlastnictviCodeEx"), 1u);
  EXPECT_EQ(owner.GetDword("Index"), 4u);
  EXPECT_STREQ(owner.GetString("Nazev").c_str(), "Novák Jan"_cp);
  // What the stored record lacks keeps the new owner's values.
  EXPECT_TRUE(owner.GetBool("IsUsed"));
  // The stored record has no Stavba, so this is the sub-object the new owner was created with, and
  // conversion must leave it in place.
  auto* building = dynamic_cast<TKXDataClassObject*>(owner.GetDataObject("Stavba"));
  ASSERT_NE(building, nullptr);
  EXPECT_EQ(building->GetDataClass(), &DC_LV_STAVBA);
}

TEST(TitleDeedStreamTest, VersionOneOwnerKeepsOnlyWideSharesAndGetsItsListedKind) {
  TKXDataClassObject wide(&DC_LV_VLASTNIK);
  // Version 1 already holds Qword shares, which are taken as they are. It still lacks
  // TypVlastnictviCodeEx, so that code is filled from TypVlastnictviCode, here 2.
  ReadBack(StoredRecord("DC_LV_VLASTNIK", 1)
               .Dword("TypVlastnictviCode", 2)
               .Qword("Podil 1", 2)
               .Qword("Podil 2", 5)
               .Bytes(),
           wide);
  EXPECT_EQ(wide.GetQword("Podil 1"), 2u);
  EXPECT_EQ(wide.GetQword("Podil 2"), 5u);
  EXPECT_EQ(wide.GetDword("TypVlastnictviCodeEx"), 2u);

  TKXDataClassObject narrow(&DC_LV_VLASTNIK);
  // Dword shares under version 1 are not widened, as that step belongs to version 0. The 7 and 9
  // are dropped and both shares keep the initial 1; with no kind stored, the Ex code stays 0.
  ReadBack(StoredRecord("DC_LV_VLASTNIK", 1).Dword("Podil 1", 7).Dword("Podil 2", 9).Bytes(), narrow);
  EXPECT_EQ(narrow.GetQword("Podil 1"), 1u);
  EXPECT_EQ(narrow.GetQword("Podil 2"), 1u);
  EXPECT_EQ(narrow.GetDword("TypVlastnictviCodeEx"), 0u);
}

TEST(TitleDeedStreamTest, CurrentOwnerIsReadAsStored) {
  TKXDataClassObject owner(&DC_LV_VLASTNIK);
  // In the current version the two codes may differ. The stored 7 must survive, so the step that
  // copies TypVlastnictviCode must not run here, or the Ex code would become 2.
  ReadBack(StoredRecord("DC_LV_VLASTNIK", 2)
               .Dword("TypVlastnictviCode", 2)
               .Dword("TypVlastnictviCodeEx", 7)
               .Dword("Podil 1", 1)
               .Bytes(),
           owner);
  EXPECT_EQ(owner.GetDword("TypVlastnictviCode"), 2u);
  EXPECT_EQ(owner.GetDword("TypVlastnictviCodeEx"), 7u);
  EXPECT_EQ(owner.GetQword("Podil 1"), 1u);
}

TEST(TitleDeedStreamTest, VersionZeroUnitWidensItsSharesEmptyOnesIncluded) {
  TKXDataClassObject unit(&DC_LV_JEDNOTKA);
  // The four SPodil items are Dword in version 0 and need widening, whereas Podil 1 is a Qword
  // already and is simply read.
  ReadBack(StoredRecord("DC_LV_JEDNOTKA", 0)
               .String("CisloJednotky", "12")
               .Dword("SPodil 1", kEmptyDword)
               .Dword("SPodil 2", 10)
               .Dword("SPodil P1", 2)
               .Dword("SPodil P2", 20)
               .Qword("Podil 1", 3)
               .Bytes(),
           unit);
  // An empty share gets no special treatment: kEmptyDword is widened like any other number and
  // arrives as 4294967295.
  EXPECT_EQ(unit.GetQword("SPodil 1"), 4294967295u);
  EXPECT_EQ(unit.GetQword("SPodil 2"), 10u);
  EXPECT_EQ(unit.GetQword("SPodil P1"), 2u);
  EXPECT_EQ(unit.GetQword("SPodil P2"), 20u);
  EXPECT_EQ(unit.GetQword("Podil 1"), 3u);
  EXPECT_STREQ(unit.GetString("CisloJednotky").c_str(), "12");
  // The stored record has no such item, so the initial value of the new unit remains.
  EXPECT_TRUE(unit.GetBool("SPodil dtto"));
}

TEST(TitleDeedStreamTest, ConvertersGivenNoStoredRecordConvertNothingAndSucceed) {
  TKXDataEmptyObject notARecord;
  TKXDataClassObject withoutClass;
  // There are two ways to have no stored record: an object that is not a record at all, and a
  // record without a class. The casts give both the common pointer type the initializer list
  // needs.
  for (TKXDataObject* stored : {static_cast<TKXDataObject*>(&notARecord), static_cast<TKXDataObject*>(&withoutClass)}) {
    TKXDataClassObject owner(&DC_LV_VLASTNIK);
    // Kind 1 is set so that a conversion carried out anyway could show up as an Ex code other than
    // 0.
    owner.SetDword("TypVlastnictviCode", 1);
    // The converter is called directly, with the stored object first and the target second. Having
    // nothing to convert counts as success, so it returns true.
    EXPECT_TRUE(DC_LV_VLASTNIK.GetConvertFunction()(stored, &owner));
    EXPECT_EQ(owner.GetQword("Podil 2"), 1u);
    EXPECT_EQ(owner.GetDword("TypVlastnictviCodeEx"), 0u);
    TKXDataClassObject unit(&DC_LV_JEDNOTKA);
    EXPECT_TRUE(DC_LV_JEDNOTKA.GetConvertFunction()(stored, &unit));
    EXPECT_EQ(unit.GetQword("SPodil 1"), 1u);
  }
}

TEST(TitleDeedStreamTest, RecordOfANewerVersionIsRefused) {
  // Version 2 is above the current one of DC_LV, so its layout cannot be known. The record is
  // refused as a whole and not read in part.
  ExpectRefusedAsNewer(StoredRecord("DC_LV", 2).Dword("Id", 3).Bytes(), DC_LV);
}

// An identification with a title deed holding an item of every kind, each with a reference
// record, and a future state.
void FillIdentification(TKXDataClassObject& identification) {
  identification.SetByte("Identifikace mode", 2);
  // The counters match the numbers set by hand below: the items use Index 1 to 6, and there is one
  // present deed.
  identification.SetDword("Last LV ID", 6);
  identification.SetDword("Last LV Index", 1);
  identification.SetDouble("GPS lat", 50.0833);
  TKXDataClassObject& deed = Append(identification, "Listy vlastnictvi");
  deed.SetString("Nazev", "1234");
  // This differs from the initial text of a new deed, so a value lost on the way cannot be hidden
  // by the default.
  deed.SetString("KU TXT", "Kyje");

  TKXDataClassObject& owner = Append(deed, "Vlastnici");
  owner.SetDword("Index", 1);
  owner.SetDword("TypVlastnictviCode", 2);
  // Chosen to differ from the 2 above, so that a conversion wrongly applied to a current record
  // would be noticed.
  owner.SetDword("TypVlastnictviCodeEx", 7);
  owner.SetQword("Podil 2", 2);
  owner.SetString("Vlastnik.Prijmeni", "Dvořák"_cp);
  owner.SetString("Vlastnik 2.Prijmeni", "Dvořáková"_cp);
  // Set on purpose although it is not saved: the reread owner must have it empty. SummaSPodil and
  // Druh_str below are run-time items as well.
  owner.SetString("Vlastnik txt", "run-time only");

  TKXDataClassObject& building = Append(deed, "Stavby");
  building.SetDword("Index", 2);
  building.SetString("CP", "17");
  building.SetDouble("SummaSPodil", 0.75);
  // The item name itself has a letter outside ASCII, so the lookup key needs _cp just as a text
  // value does.
  Append(building, "CastiBudovy").SetString("Název"_cp, "sklep");
  TKXDataClassObject& under = Append(building, "NaPozemcich");
  under.SetString("ParcelniCislo", "st. 45");
  // The reference goes both ways: the building names parcel 3 here, and the parcel names building
  // 2 in StavbaIdx.
  under.SetDword("Index", 3);

  TKXDataClassObject& parcel = Append(deed, "Pozemky");
  parcel.SetDword("Index", 3);
  parcel.SetDword("StavbaIdx", 2);
  parcel.SetDword("Vymera", 312);
  // A negative number shows whether the sign of the 16-bit item survives storage.
  parcel.SetInt16("Uprava", -5);
  parcel.SetString("Druh_str", "run-time only");
  TKXDataClassObject& quality = Append(parcel, "Bonity");
  quality.SetString("BPEJ", "32611");
  quality.SetDword("Vymera", 300);
  // The inner Append returns the new element, and the outer one adds to a list of that element.
  // This makes a list inside a list below the parcel, so nested records are written too.
  Append(Append(parcel, "StavbySoucasti"), "CastiBudovy").SetString("Název"_cp, "garáž"_cp);

  TKXDataClassObject& unit = Append(deed, "Jednotky");
  unit.SetDword("Index", 4);
  unit.SetQword("SPodil 1", 6251);
  unit.SetQword("SPodil 2", 100000);
  Append(unit, "Budovy").SetString("CP", "17");
  Append(Append(unit, "Pozemky"), "StavbySoucasti").SetString("CP", "17");

  TKXDataClassObject& right = Append(deed, "Prava stavby");
  right.SetDword("Index", 5);
  right.SetString("K pozemkům"_cp, "st. 45");
  TKXDataClassObject& purpose = Append(right, "Ucel prava stavby");
  purpose.SetDword("Kod", 1);
  purpose.SetString("Nazev", "stavba");

  TKXDataClassObject& encumbrance = Append(deed, "Sekce C");
  encumbrance.SetString("TypPravnihoVztahu", "Zástavní právo smluvní"_cp);
  // A new record already has its party sub-objects, so the pointer can be dereferenced at once.
  Append(*encumbrance.GetDataObject("OpravnenyProOsobu"), "Osoby").SetString("Nazev", "Banka a.s.");
  Append(encumbrance, "Listiny").SetString("Nazev", "Smlouva");
  TKXDataClassObject& notice = Append(deed, "Sekce D1");
  Append(notice, "SeznamRizeni").SetString("IdRizeni", "V-1/2024");
  TKXDataClassObject& title = Append(deed, "Sekce E");
  title.GetDataObject("Listina")->SetString("Nazev", "Kupní smlouva"_cp);

  TKXDataClassObject& future = Append(identification, "Listy vlastnictvi BS");
  TKXDataClassObject& futureParcel = Append(future, "Pozemky");
  // This Index repeats that of the parcel in the present deed; the two are kept apart by the list
  // their deed is in.
  futureParcel.SetDword("Index", 3);
  futureParcel.SetBool("FCAddItem", true);
  Append(identification, "Neregistrovane").SetDword("Index", 6);
  TKXDataClassObject& link = Append(identification, "Vazby");
  // The link refers to items by Index, here building 2 and parcel 3 from above, and holds no
  // records of its own.
  link.SetDword("IdxStavba", 2);
  link.SetDword("IdxParcela", 3);
}

TEST(TitleDeedStreamTest, IdentificationTreeIsWrittenAgainByteForByte) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  FillIdentification(identification);

  TKXDataClassObject reread(&DC_LISTY_VLASTNICTVI);
  // Equal bytes alone would also result if an item were left out of both writings, so the checks
  // that follow look at the values themselves.
  RoundTrip(identification, reread);

  TKXDataClassObject& deed = Element(reread, "Listy vlastnictvi", 0);
  EXPECT_STREQ(deed.GetString("KU TXT").c_str(), "Kyje");
  TKXDataClassObject& owner = Element(deed, "Vlastnici", 0);
  EXPECT_STREQ(owner.GetString("Vlastnik 2.Prijmeni").c_str(), "Dvořáková"_cp);
  EXPECT_EQ(owner.GetDword("TypVlastnictviCodeEx"), 7u);
  // The run-time text set by FillIdentification must be gone, while the saved names beside it are
  // kept.
  EXPECT_STREQ(owner.GetString("Vlastnik txt").c_str(), "");
  TKXDataClassObject& parcel = Element(deed, "Pozemky", 0);
  EXPECT_EQ(parcel.GetInt16("Uprava"), -5);
  EXPECT_EQ(Element(parcel, "Bonity", 0).GetDword("Vymera"), 300u);
  EXPECT_STREQ(Element(Element(parcel, "StavbySoucasti", 0), "CastiBudovy", 0).GetString("Název"_cp).c_str(),
               "garáž"_cp);
  EXPECT_EQ(Element(deed, "Jednotky", 0).GetQword("SPodil 2"), 100000u);
  EXPECT_STREQ(Element(deed, "Prava stavby", 0).GetString("K pozemkům"_cp).c_str(), "st. 45");
  TKXDataClassObject& encumbrance = Element(deed, "Sekce C", 0);
  EXPECT_STREQ(Element(*encumbrance.GetDataObject("OpravnenyProOsobu"), "Osoby", 0).GetString("Nazev").c_str(),
               "Banka a.s.");
  EXPECT_STREQ(Element(deed, "Sekce E", 0).GetString("Listina.Nazev").c_str(), "Kupní smlouva"_cp);
  EXPECT_TRUE(Element(Element(reread, "Listy vlastnictvi BS", 0), "Pozemky", 0).GetBool("FCAddItem"));
  EXPECT_EQ(Element(reread, "Vazby", 0).GetDword("IdxParcela"), 3u);
  // Exact equality is meant: the coordinate must come back without any rounding.
  EXPECT_EQ(reread.GetDouble("GPS lat"), 50.0833);
}

}  // namespace
