/*
 * Checks the data classes in which a rent roll is stored: the lease line, the summary by kind of
 * space, the rent roll itself and the record of category flags. One table describes their expected
 * layouts and is used twice, for the registration and for writing new records. The other tests
 * check the values a new rent roll starts with and that a filled one survives being written and
 * read back. Item names and their order are spelled out, so a renamed or moved item has to be
 * changed here too.
 */
#include "appraisal/sections/RentRollClasses.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The names are joined with "|" in the order of the class's table. An item added to a class needs
// both its name and the counts in front of it changed.
const DataClassLayout kRentRollLayouts[] = {
    {&DC_RENT_ROLL_ITEM, "DC_RENT_ROLL_ITEM", 0, 25, 25, false, false,
     "Najemce|Typ plochy|Typ plochy Selection|Typ plochy Secondary|Typ plochy code|Najem mesic JKS|"
     "Najem mesic JC|Pronajem plocha|Pronajem plocha KS|Najem mesic|Efektivni najem|Najem rok|"
     "Ukonceni najmu NT|WAULB|Ukonceni najmu ST|WAULT|Trzni najem JC|Trzni najem|Mena|Efektivni najem TO|"
     "Obrat|Ciste prijmy|Datum preruseni|Typ meny|Vylouceni"},
    {&DC_SOUHRN_ITEM, "DC_SOUHRN_ITEM", 0, 11, 11, true, false,
     "Kancelare|Maloobchod|Sklady|Byty|Vyroba|Logistika|Ostatni|Hotel|Parkovani vnitrni|Parkovani vnejsi|"
     "Ostatni jednotky"},
    {&DC_RENT_ROLL, "DC_RENT_ROLL", 0, 22, 22, true, false,
     "IsUsed|NajemTabulka|NajemTabulkaManual|RentRoll plochy|RentRoll vynosy|Vynosovka plochy|"
     "Vynosovka vynosy|RP celkem|RV celkem|VP celkem|VV celkem|Description|ANM|ANY|PP|PJ|TNY|Kod meny|"
     "Kurz meny|Datum kurzu|Zdroj kurzu|Conversion description"},
    {&DC_RENT_ROLL_V, "DC_RENT_ROLL_V", 0, 11, 11, false, false,
     "IsKancelare|IsMaloobchod|IsSklady|IsByty|IsVyroba|IsLogistika|IsOstatni|IsHotel|IsParkovaniVnitrni|"
     "IsParkovaniVnejsi|IsOstatniJednotky"},
};

TEST(RentRollClasses, AreRegisteredWithTheirItemsAndRoutines) {
  ExpectDataClassLayouts(kRentRollLayouts);
  // rfind with position 0 can match only at the start, so comparing it with 0 is a test for a
  // prefix. An entry reads as name, colon and type number, followed by ">" and the class for
  // nested records and lists.
  EXPECT_EQ(ItemsOf(DC_RENT_ROLL_ITEM).rfind("Najemce:9|Typ plochy:9|Typ plochy Selection:4|", 0), 0u);
  EXPECT_EQ(ItemsOf(DC_RENT_ROLL)
                .rfind("IsUsed:1|NajemTabulka:21>DC_RENT_ROLL_ITEM|"
                       "NajemTabulkaManual:21>DC_RENT_ROLL_ITEM|RentRoll plochy:22>DC_SOUHRN_ITEM|",
                       0),
            0u);
}

// Totals of the rent roll start at 0, but the summary entries start as NaN, which keeps a category
// without a value apart from one whose value is zero. The exchange rate of 1 goes with the
// starting currency, CZK.
const InitialValue kRentRollInitialValues[] = {
    {&DC_RENT_ROLL, "IsUsed", 0},
    {&DC_RENT_ROLL, "Kurz meny", 1.0},
    {&DC_RENT_ROLL, "Zdroj kurzu", 0},
    {&DC_RENT_ROLL, "ANM", 0.0},
    {&DC_RENT_ROLL, "RP celkem", 0.0},
    {&DC_SOUHRN_ITEM, "Kancelare", KX_NaN},
    {&DC_SOUHRN_ITEM, "Ostatni jednotky", KX_NaN},
    {&DC_RENT_ROLL_ITEM, "Najem rok", 0.0},
    {&DC_RENT_ROLL_ITEM, "Typ plochy code", 0xFFFFFFFFu},
};

TEST(RentRollClasses, ANewRentRollIsUnusedInCrownsWithEmptySummaries) {
  ExpectInitialValues(kRentRollInitialValues);
  TKXDataClassObject rentRoll(&DC_RENT_ROLL);
  EXPECT_EQ(std::string(rentRoll.GetString("Kod meny").c_str()), "CZK");
  for (const char* summary : {"RentRoll plochy", "RentRoll vynosy", "Vynosovka plochy", "Vynosovka vynosy"}) {
    SCOPED_TRACE(summary);
    auto* record = dynamic_cast<TKXDataClassObject*>(rentRoll.GetDataObject(summary));
    // An ASSERT ends the test here, because the lines below would dereference a null record.
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetDataClass(), &DC_SOUHRN_ITEM);
    EXPECT_TRUE(std::isnan(record->GetDouble("Hotel")));
  }
}

TEST(RentRollClasses, ARentRollIsReadBackAsItWasWritten) {
  TKXDataClassObject rentRoll(&DC_RENT_ROLL);
  rentRoll.SetBool("IsUsed", true);
  TKXDataClassObject& lease = Append(rentRoll, "NajemTabulkaManual");
  lease.SetString("Najemce", "Tenant s.r.o.");
  lease.SetDouble("Najem rok", 120000.0);
  // A dotted path reaches into a nested record: this sets "Byty" in the summary held under
  // "RentRoll plochy".
  rentRoll.SetDouble("RentRoll plochy.Byty", 250.5);
  TKXDataClassObject reread(&DC_RENT_ROLL);
  RoundTrip(rentRoll, reread);
  EXPECT_TRUE(reread.GetBool("IsUsed"));
  // The count is asserted first, since the next line reads element 0. One list with one line and
  // one summary value are enough to cover both kinds of nesting.
  ASSERT_EQ(reread.GetList("NajemTabulkaManual")->GetCount(), 1);
  EXPECT_EQ(Element(reread, "NajemTabulkaManual", 0).GetDouble("Najem rok"), 120000.0);
  EXPECT_EQ(reread.GetDouble("RentRoll plochy.Byty"), 250.5);
  // An entry never set must come back as NaN and not as 0, or the category would seem to have a
  // value after loading.
  EXPECT_TRUE(std::isnan(reread.GetDouble("RentRoll plochy.Kancelare")));
  for (const DataClassLayout& layout : kRentRollLayouts) ExpectNewRecordWrittenAgainByteForByte(*layout.dataClass);
}

}  // namespace
