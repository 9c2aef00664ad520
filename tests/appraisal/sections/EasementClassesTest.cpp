/*
 * Pins down the data classes that describe an easement: their item names and counts, the types of
 * selected items, the values a new record starts with, and what survives writing and reading back.
 * The tables hold the expected shape and the shared helpers compare the registered classes with
 * them. The layout table is used twice, for the registration check and for the checks of written
 * records, so a class added there gets both.
 */
#include "appraisal/sections/risks/EasementClasses.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The first count equals the number of names listed after it. DC_VECNA_BREMENA_V has 23 items but
// 0 as its second count, and its item in the shapes below ends in false where the others end in
// true. Names with Czech accents need the _cp suffix, because items are looked up by their code
// page 1250 bytes.
const DataClassLayout kEasementLayouts[] = {
    {&DC_VECNA_BREMENA_ITEM, "DC_VECNA_BREMENA_ITEM", 0, 6, 6, true, false, "Jmeno|KCena|ICena|Vymera|JCena|Procento"},
    {&DC_VECNA_BREMENA, "DC_VECNA_BREMENA", 0, 21, 21, true, false,
     "Druh|Druh doba|Typ|O Najem|S Najem|O Cena|Doba trvání|Počet let|Omezeni|KCena|Vymera|JCena|KCena S|"
     "Vymera S|JCena S|Kapitalizace|Uzitek|VPodil|IsBremeno|Doba|Vychozi cena"_cp},
    {&DC_VECNA_BREMENA_V, "DC_VECNA_BREMENA_V", 0, 23, 0, false, false,
     "Druh bremene text|Is dozivoti|Is VB1|Is VB2|Is VB3|Is VB4|Is VB5|Is VB6|Is SO|Is SS|Is O1|Is O2|Is max|"
     "Doba trvani bremene|Orig cena|Is negative|SO cena|SS cena|Rocni uzitek|Bremeno|USED VPODIL|MCena|Cena"},
};

TEST(EasementClasses, AreRegisteredWithTheirItemsAndRoutines) {
  ExpectDataClassLayouts(kEasementLayouts);
  const ItemShape shapes[] = {
      {&DC_VECNA_BREMENA, "O Cena", dtList, &DC_VECNA_BREMENA_ITEM, true},
      {&DC_VECNA_BREMENA, "Počet let"_cp, dtWord, nullptr, true},
      {&DC_VECNA_BREMENA, "VPodil", dtDataObject, &DC_VLASTNICKY_PODIL, true},
      {&DC_VECNA_BREMENA, "Doba", dtByte, nullptr, true},
      {&DC_VECNA_BREMENA_V, "Doba trvani bremene", dtByte, nullptr, false},
  };
  ExpectItemShapes(shapes);
}

// An empty number (KX_NaN) and a real 0.0 are different defaults: Vymera starts at zero, while
// Vymera S starts empty.
const InitialValue kEasementInitialValues[] = {
    {&DC_VECNA_BREMENA, "JCena", KX_NaN},
    {&DC_VECNA_BREMENA, "KCena", KX_NaN},
    {&DC_VECNA_BREMENA, "Vymera S", KX_NaN},
    {&DC_VECNA_BREMENA, "JCena S", KX_NaN},
    {&DC_VECNA_BREMENA, "KCena S", KX_NaN},
    {&DC_VECNA_BREMENA, "Typ", 0},
    {&DC_VECNA_BREMENA, "Druh", 0},
    {&DC_VECNA_BREMENA, "Druh doba", 0},
    {&DC_VECNA_BREMENA, "Omezeni", 100},
    {&DC_VECNA_BREMENA, "Doba trvání"_cp, 0},
    {&DC_VECNA_BREMENA, "Počet let"_cp, 5},
    {&DC_VECNA_BREMENA, "Kapitalizace", 3.4},
    {&DC_VECNA_BREMENA, "Vymera", 0.0},
    {&DC_VECNA_BREMENA, "Uzitek", 0.0},
    {&DC_VECNA_BREMENA, "Doba", 255},
    {&DC_VECNA_BREMENA, "IsBremeno", 0},
    {&DC_VECNA_BREMENA_ITEM, "Vymera", KX_NaN},
    {&DC_VECNA_BREMENA_ITEM, "JCena", KX_NaN},
    {&DC_VECNA_BREMENA_ITEM, "KCena", KX_NaN},
    {&DC_VECNA_BREMENA_ITEM, "Procento", 3.4},
    {&DC_VECNA_BREMENA_ITEM, "ICena", 0.0},
};

// The ownership share must exist as soon as the easement is constructed, with its own class, and
// without any call that creates it.
TEST(EasementClasses, ANewEasementHoldsItsDefaultsAndItsShare) {
  ExpectInitialValues(kEasementInitialValues);
  TKXDataClassObject easement(&DC_VECNA_BREMENA);
  EXPECT_EQ(dynamic_cast<TKXDataClassObject*>(easement.GetDataObject("VPodil"))->GetDataClass(), &DC_VLASTNICKY_PODIL);
}

TEST(EasementClasses, AnEasementIsReadBackAsItWasWritten) {
  TKXDataClassObject easement(&DC_VECNA_BREMENA);
  easement.SetBool("IsBremeno", true);
  easement.SetDouble("Uzitek", 12000.0);
  Append(easement, "O Najem").SetString("Jmeno", "Pronájem"_cp);
  TKXDataClassObject reread(&DC_VECNA_BREMENA);
  RoundTrip(easement, reread);
  EXPECT_TRUE(reread.GetBool("IsBremeno"));
  EXPECT_EQ(reread.GetDouble("Uzitek"), 12000.0);
  // Procento was never set on the appended record, so 3.4 shows that an item's initial value is
  // written and read back too, as the empty JCena S is below.
  EXPECT_EQ(Element(reread, "O Najem", 0).GetDouble("Procento"), 3.4);
  EXPECT_TRUE(std::isnan(reread.GetDouble("JCena S")));
  for (const DataClassLayout& layout : kEasementLayouts) {
    SCOPED_TRACE(layout.name);
    ExpectNewRecordWritesOnlyStoredItems(*layout.dataClass);
    ExpectNewRecordWrittenAgainByteForByte(*layout.dataClass);
  }
}

}  // namespace
