/*
 * Pins down the data classes DC_OLIN_KEY and DC_SUPERVIZE_HB: which items they have and in what
 * order, what a new record contains, and what survives being written and read back. The
 * expectations sit in tables that shared helpers compare with the registered classes. The layout
 * table also drives the storage checks at the end, so a class added to it gets those checks too.
 */
#include "services/banks/csob/mortgage/HbSupervisionClasses.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/records/CommonRecords.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The 2 and the 49 equal the number of names in the strings, so an added item changes both. The
// string pieces are joined without a separator, so each piece that is continued must end in "|" or
// two names would merge.
const DataClassLayout kHbSupervisionLayouts[] = {
    {&DC_OLIN_KEY, "DC_OLIN_KEY", 0, 2, 2, false, false, "Key|P1"},
    {&DC_SUPERVIZE_HB, "DC_SUPERVIZE_HB", 0, 49, 44, true, false,
     "Klientske cislo|Klient telefon|Klient|Klient je objednatel|Vyse uveru|Ucel uveru code|Forma uzivani|"
     "Forma uzivani Key|Forma uzivani P1|Ucel vystavba|Ucel koupe|Ucel koupe bytu|Ucel rekonstrukce|"
     "Ucel vyporadani|Ucel txt|Bez Ucelu|Typ nemovitosti|Typ uveru|Typ uveru txt|SP utvar|SP utvar P1|"
     "SP utvar txt|SP titul|SP jmeno|SP prijmeni|SP poznamka|SP datum|Koeficient nemovitosti|"
     "Koeficient automaticky|Zduvodneni koeficientu|Cislo supervize|Zastavni hodnota alt|"
     "Zastavni hodnota stavajici|Zastavni hodnota stavajici varianta|Zastavni hodnota budouci|"
     "Zastavni hodnota budouci varianta|Zastavni hodnota minimalni|Forma uzivani txt|Vyuzitelnost|"
     "Vyuzitelnost txt|Poznamky|Prilohy|Prohlidku provedl ID|Prohlidku provedl datum|Supervizi provedl ID|"
     "Supervizi provedl datum|Supervizi schvali|Supervizi schvali ID|Supervizi schvali val"},
};

TEST(HbSupervisionClasses, AreRegisteredWithTheirItemsAndRoutines) {
  ExpectDataClassLayouts(kHbSupervisionLayouts);
  // The fourth column names the class of a nested record and is null for the items that hold plain
  // values.
  const ItemShape shapes[] = {
      {&DC_OLIN_KEY, "Key", dtDword, nullptr, true},
      {&DC_SUPERVIZE_HB, "Klient", dtDataObject, &DC_ADRESA, true},
      {&DC_SUPERVIZE_HB, "Typ nemovitosti", dtByte, nullptr, false},
      {&DC_SUPERVIZE_HB, "Typ uveru", dtBookCode, nullptr, true},
      {&DC_SUPERVIZE_HB, "Zastavni hodnota alt", dtByte, nullptr, true},
      {&DC_SUPERVIZE_HB, "Prilohy", dtRichText, nullptr, true},
      {&DC_SUPERVIZE_HB, "Supervizi schvali ID", dtBookCode, nullptr, true},
  };
  ExpectItemShapes(shapes);
}

// Not every item starts at zero: the loan amount is NaN, which keeps "not entered" apart from a
// loan of 0, and the coefficient is 1.0, which changes nothing when multiplied.
const InitialValue kHbSupervisionInitialValues[] = {
    {&DC_SUPERVIZE_HB, "Ucel uveru code", 0},
    {&DC_SUPERVIZE_HB, "Forma uzivani", 1},
    {&DC_SUPERVIZE_HB, "Supervizi schvali", 0},
    {&DC_SUPERVIZE_HB, "Vyse uveru", KX_NaN},
    {&DC_SUPERVIZE_HB, "Koeficient nemovitosti", 1.0},
    {&DC_SUPERVIZE_HB, "Zastavni hodnota alt", 0},
    {&DC_SUPERVIZE_HB, "Vyuzitelnost", 255},
    {&DC_SUPERVIZE_HB, "Zastavni hodnota minimalni", 0.0},
    {&DC_OLIN_KEY, "Key", 0xFFFFFFFFu},
};

TEST(HbSupervisionClasses, ANewSupervisionHasNoLoanYetAndANeutralCoefficient) {
  ExpectInitialValues(kHbSupervisionInitialValues);
  TKXDataClassObject supervision(&DC_SUPERVIZE_HB);
  // The client's sub-record is there as soon as the supervision is created, with no separate step.
  EXPECT_EQ(dynamic_cast<TKXDataClassObject*>(supervision.GetDataObject("Klient"))->GetDataClass(), &DC_ADRESA);
}

TEST(HbSupervisionClasses, ASupervisionIsReadBackWithoutItsTexts) {
  TKXDataClassObject supervision(&DC_SUPERVIZE_HB);
  supervision.SetDouble("Vyse uveru", 3500000.0);
  supervision.SetBookCode("Typ uveru", "HU");
  supervision.SetString("Ucel txt", "koupe");
  TKXDataClassObject reread(&DC_SUPERVIZE_HB);
  RoundTrip(supervision, reread);
  EXPECT_EQ(reread.GetDouble("Vyse uveru"), 3500000.0);
  EXPECT_EQ(std::string(reread.GetBookCode("Typ uveru").c_str()), "HU");
  // The text was set before writing, so its empty value here shows that it is not stored, unlike
  // the amount and the loan type.
  EXPECT_EQ(std::string(reread.GetString("Ucel txt").c_str()), "");
  // A new record starts with NaN, so the 3500000 read above can only have come from the written
  // data.
  EXPECT_TRUE(std::isnan(TKXDataClassObject(&DC_SUPERVIZE_HB).GetDouble("Vyse uveru")));
  for (const DataClassLayout& layout : kHbSupervisionLayouts) {
    SCOPED_TRACE(layout.name);
    ExpectNewRecordWritesOnlyStoredItems(*layout.dataClass);
    ExpectNewRecordWrittenAgainByteForByte(*layout.dataClass);
  }
}

}  // namespace
