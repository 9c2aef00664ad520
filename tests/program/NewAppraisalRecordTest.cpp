/*
 * Builds the root record of an appraisal from the registered classes alone and checks what it
 * holds before anyone edits it: the class of its sub-records, its default values and its
 * pre-filled lists. Nested records and items are addressed by dotted paths from the root. The last
 * test writes such a record and reads it into a second one, which must end up with the same
 * content.
 */
#include "program/ClassRegistration.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AllBankRecords.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The root record of a new appraisal with every class the program registers, as the appraisal
// document will create it.
class NewAppraisalRecordTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterClasses(); }
};

// A null record, or one without a data class, gives an empty name, so a missing sub-record shows
// up as a failed comparison and not as a crash.
const char* ClassNameOf(TKXDataObject* record) {
  auto* classObject = dynamic_cast<TKXDataClassObject*>(record);
  return classObject && classObject->GetDataClass() ? classObject->GetDataClass()->GetName() : "";
}

TEST_F(NewAppraisalRecordTest, HoldsEverySectionRecordOfItsOwnClass) {
  TKXDataClassObject root(&DC_REVIEW_DATA);
  const std::pair<const char*, const char*> kSubRecords[] = {
      {"EO data", "DC_USER"},
      {"Prehled jednotek", "DC_PREHLED_JEDNOTEK"},
      {"Prehled jednotek BS", "DC_PREHLED_JEDNOTEK"},
      {"Podklady", "DC_PODKLADY"},
      {"Rekapitulace", "DC_REKAPITULACE"},
      {"Develop", "DC_PREHLED_RD"},
      {"Analyza", "DC_ANALYZA"},
      {"Titulni strana", "DC_TITULNI_STRANA"},
      {"Nalez", "DC_NALEZ"},
      {"Rizika", "DC_RIZIKA"},
      {"Listy vlastnictvi", "DC_LISTY_VLASTNICTVI"},
      {"Obsolete", "DC_OBSOLETE"},
      {"Obsolete.OBS Oceneni pozemku", "DC_POZEMKY_PM"},
      {"Obsolete.OBS Vynosova metoda", "DC_VYNOSOVA_TRH"},
      {"SupervizeBH", "DC_SUPERVIZE_BH"},
      {"SupervizeBH.Klient", "DC_ADRESA"},
      {"SupervizeHB", "DC_SUPERVIZE_HB"},
      {"Posouzeni nakladu", "DC_POSOUZENI_NAKLADU"},
      {"Rent Roll", "DC_RENT_ROLL"},
      {"Rent Roll.Vynosovka vynosy", "DC_SOUHRN_ITEM"},
      {"Definice typu prostor", "DC_TYPY_PROSTOR"},
  };
  for (const auto& [item, className] : kSubRecords)
    EXPECT_STREQ(ClassNameOf(root.GetDataObject(item)), className) << item;
}

// The path needs at least one dot, because ValueAt splits it into a record and an item. KX_NaN as
// the value means the item must start empty.
struct PathValue {
  const char* path;
  long double value;
};

// Each value is read by the type of the item the path ends at.
long double ValueAt(TKXDataObject& root, const char* path) {
  // The split is at the last dot, so the record itself may be nested: "Obsolete.OBS Oceneni
  // pozemku.PJC" becomes the record "Obsolete.OBS Oceneni pozemku" and the item "PJC".
  std::string parent(path);
  const std::size_t dot = parent.rfind('.');
  const std::string item = parent.substr(dot + 1);
  parent.resize(dot);
  // A path whose parent is no class record yields NaN, which fails the comparison for a row that
  // expects a number.
  auto* record = dynamic_cast<TKXDataClassObject*>(root.GetDataObject(parent.c_str()));
  return record ? NumberOf(*record, item.c_str()) : KX_NaN;
}

TEST_F(NewAppraisalRecordTest, StartsWithTheDefaultsOfEverySection) {
  TKXDataClassObject root(&DC_REVIEW_DATA);
  // These items lie directly on the root and have no dot in their path, so they are read here and
  // not through the table.
  EXPECT_EQ(root.GetDword("Object UID"), 1u);
  EXPECT_EQ(root.GetByte("Typ dokumentu"), 0);
  EXPECT_EQ(root.GetByte("Druh odhadu"), 1);
  const PathValue kValues[] = {
      {"Titulni strana.Metodika", 11},
      {"Rent Roll.Kurz meny", 1.0},
      {"Rent Roll.IsUsed", 0},
      {"Rent Roll.RentRoll plochy.Hotel", KX_NaN},
      {"Posouzeni nakladu.Typ konstrukce", 255},
      {"Posouzeni nakladu.IsStanovitNaklady", 1},
      {"SupervizeBH.Bonita", 1},
      {"SupervizeBH.Doporucene zatizeni", 80.0},
      {"SupervizeHB.Forma uzivani", 1},
      {"SupervizeHB.Koeficient nemovitosti", 1.0},
      {"SupervizeHB.Vyse uveru", KX_NaN},
      {"Obsolete.OBS Oceneni pozemku.IsUJC", 1},
      {"Obsolete.OBS Oceneni pozemku.PJC", KX_NaN},
  };
  for (const PathValue& expected : kValues) {
    SCOPED_TRACE(expected.path);
    const long double value = ValueAt(root, expected.path);
    // NaN is unequal even to itself, so EXPECT_EQ could not confirm an empty value.
    if (std::isnan(expected.value))
      EXPECT_TRUE(std::isnan(value));
    else
      EXPECT_EQ(value, expected.value);
  }
  // Both lists start with ten rows, not empty.
  EXPECT_EQ(root.GetList("Posouzeni nakladu.Manualni Vybaveni ZH")->GetCount(), 10);
  EXPECT_EQ(root.GetList("Definice typu prostor.Seznam")->GetCount(), 10);
}

// What a new appraisal writes is read back into a record that writes the same bytes again.
TEST_F(NewAppraisalRecordTest, IsReadBackAsItWasWritten) {
  TKXDataClassObject root(&DC_REVIEW_DATA);
  TKXDataClassObject reread(&DC_REVIEW_DATA);
  const AnsiString bytes = RoundTrip(root, reread);
  // The lower bound keeps the test from passing on a nearly empty output, which would also read
  // back without a difference.
  EXPECT_GT(bytes.size(), 1000u);
  // The second record starts with its own ten default rows, so a count of 10 shows that reading
  // replaces them; adding to them would give 20.
  EXPECT_EQ(reread.GetList("Posouzeni nakladu.Manualni Vybaveni ZH")->GetCount(), 10);
  EXPECT_EQ(reread.GetList("Definice typu prostor.Seznam")->GetCount(), 10);
}

}  // namespace
