/*
 * Checks the report's record classes in the global class registry, along with the shared objects
 * made with them and the starting values of new records. The first test reads the registry, takes
 * the classes out and puts them back. The registry and the shared objects outlive a single test,
 * so that test must end with everything registered again for the ones after it. The others create
 * records straight from the class objects, or walk the flags class item by item.
 */
#include "report/functions/ReportPrepClasses.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The order matters: the first test compares this list with the registry element by element. A
// class registered at another position has to move here too.
const char* const kClassNames[] = {
    "DC_TEMPLATE_NAME",        "DC_TITULNI_STRANA_V",   "DC_REKAPITULACE_V",
    "DC_REKAPITULACE_PUDA",    "DC_NEMOVITOST_INF",     "DC_HS_KONSTRUKCE_ITEM",
    "DC_HS_KONSTRUKCE",        "DC_PREPARE_TABLE_ITEM", "DC_HS_PREPARE_TABLE",
    "DC_HS_PREPARE_DATA_VHO",  "DC_PREPARE_DATA_REPORT", "DC_HS_PREPARE_JOC",
    "DC_HS_PJVYNOS",           "DC_HS_PREPARE_KOEFICIENTY_ITEM", "DC_HS_PREPARE_KOEFICIENTY",
    "DC_INIT_V",               "DC_TITULNI_ITEM_HS_V",  "DC_TITULNI_HS_V",
    "DC_NALEZ_V",              "DC_REKAPITULACE_DEF_V", "DC_ANALYZA_V",
    "DC_LV_V",
};

// The registry's positions of the report's classes, in the order they were registered.
std::vector<std::string> RegisteredReportClasses() {
  // Walks the whole registry and keeps only the names listed above, so classes registered by other
  // code don't disturb the result. The order is the registry's own, and a class registered twice
  // would appear twice and break the comparison.
  std::vector<std::string> found;
  for (std::uint32_t i = 0; i < TKXDataClass::GetRegisteredCount(); ++i) {
    const std::string name = TKXDataClass::GetRegisteredClass(i)->GetName();
    for (const char* own : kClassNames)
      if (name == own) found.push_back(name);
  }
  return found;
}

// Goes through a full cycle: registered, unregistered, registered again. The order is compared in
// full at the start; after the second registration only the number of classes is.
TEST(ReportPrepClasses, RegisterInOrderWithTheirSharedObjectsAndGoAgainCompletely) {
  EXPECT_EQ(RegisteredReportClasses(), std::vector<std::string>(std::begin(kClassNames), std::end(kClassNames)));
  // Held by reference on purpose: the null checks after unregistering read the same structure, so
  // they show that its pointers were reset in place.
  const TReportPrepStatics& statics = ReportPrepStatics();
  ASSERT_NE(statics.resultText, nullptr);
  ASSERT_NE(statics.currentPart, nullptr);
  EXPECT_EQ(statics.templateName->GetDataClass(), &DC_TEMPLATE_NAME);
  EXPECT_EQ(statics.titlePage->GetDataClass(), &DC_TITULNI_STRANA_V);
  EXPECT_EQ(statics.recapitulation->GetDataClass(), &DC_REKAPITULACE_V);
  // Compared by name, unlike the three above, because DC_CASTI is not one of the classes in
  // kClassNames.
  EXPECT_STREQ(statics.currentPart->GetDataClass()->GetName(), "DC_CASTI");

  UnregisterReportPrepClasses();
  EXPECT_TRUE(RegisteredReportClasses().empty());
  EXPECT_EQ(statics.resultText, nullptr);
  EXPECT_EQ(statics.templateName, nullptr);
  EXPECT_EQ(statics.recapitulation, nullptr);
  // Restores the global state. Without this call the later tests would create records of classes
  // that are no longer registered.
  RegisterReportPrepClasses();
  EXPECT_EQ(RegisteredReportClasses().size(), std::size(kClassNames));
  EXPECT_NE(ReportPrepStatics().titlePage, nullptr);
}

// A new record is not simply zeroed: depending on the item it starts with a real number such as
// 100, an empty marker or false.
TEST(ReportPrepClasses, NewRecordsHoldWhatTheirInitialisersSet) {
  TKXDataClassObject construction(&DC_HS_KONSTRUKCE_ITEM);
  EXPECT_EQ(construction.GetDouble("Rozestavenost"), 100.0);
  EXPECT_EQ(construction.GetDouble("Bouraci_prace"), 0.0);

  TKXDataClassObject column(&DC_PREPARE_TABLE_ITEM);
  // An empty double is NaN, which is unequal even to itself, so these checks need std::isnan;
  // EXPECT_EQ would fail on the right value.
  for (const char* item : {"HS_ZP", "HS_OP", "HS_PPC", "HS_JCS", "HS_JCena", "HS_Rozestavenost", "HS_RCS", "HS_RCB",
                           "HS_Opotrebeni", "HS_VHS", "HS_VHB", "HS_Pozemek"})
    EXPECT_TRUE(std::isnan(column.GetDouble(item))) << item;
  // A word has no NaN, so its empty state is a reserved value, as with the 32-bit integer below.
  EXPECT_EQ(column.GetWord("HS_Stari"), kEmptyWord);

  TKXDataClassObject table(&DC_HS_PREPARE_TABLE);
  // The dotted path reaches into a record nested in the table, which shows that the initial values
  // are set in the inner SS and BS records as well.
  EXPECT_TRUE(std::isnan(table.GetDouble("SS.HS_VHS")));
  EXPECT_TRUE(std::isnan(table.GetDouble("BS.HS_VHS")));

  TKXDataClassObject titleItem(&DC_TITULNI_ITEM_HS_V);
  // TestData answers with the type code of the item at the path, so these lines check that the
  // nested item exists and has the right type, not its value.
  EXPECT_EQ(titleItem.TestData("DS.Zapocitatelna plocha"), dtDouble);
  EXPECT_EQ(titleItem.TestData("DB.Zapocitatelna plocha"), dtDouble);
  EXPECT_NE(titleItem.TestData("BS"), 0);
  TKXDataClassObject titlePage(&DC_TITULNI_HS_V);
  EXPECT_EQ(titlePage.TestData("Zhotovitel.ICO"), dtString);

  TKXDataClassObject coefficient(&DC_HS_PREPARE_KOEFICIENTY_ITEM);
  EXPECT_TRUE(std::isnan(coefficient.GetDouble("OK")));
  EXPECT_EQ(coefficient.GetInt32("VOD"), kEmptyInt32);

  TKXDataClassObject flags(&DC_INIT_V);
  TKXDataClassObject findings(&DC_NALEZ_V);
  TKXDataClassObject recapitulation(&DC_REKAPITULACE_DEF_V);
  EXPECT_FALSE(flags.GetBool("IsPOST"));
  EXPECT_FALSE(findings.GetBool("IsNon Energeticky prukaz J"));
  EXPECT_FALSE(recapitulation.GetBool("IsPodminkyVhodnosti"));
}

// Every item of the report's flags record in its place: the templates and the saved records find
// them by position.
TEST(ReportPrepClasses, FlagsRecordDeclaresEveryItemInItsPlace) {
  struct TItem {
    const char* name;
    std::uint8_t type;
  };
  // The position in this table is part of the check. An item inserted in the middle of the class
  // shifts all those behind it and fails the test, even when no name or type has changed.
  const TItem expected[] = {
    {"IsHSGroup", dtBool},
    {"IsHS", dtBool},
    {"IsSSHS", dtBool},
    {"IsVelta", dtBool},
    {"IsWSPK", dtBool},
    {"IsBHGroup", dtBool},
    {"IsBHBank", dtBool},
    {"IsBHSS", dtBool},
    {"IsZAZI", dtBool},
    {"IsmBank", dtBool},
    {"IsRBGroup", dtBool},
    {"IsRB", dtBool},
    {"IsRSTS", dtBool},
    {"IsHBGroup", dtBool},
    {"IsHB", dtBool},
    {"IsCSOB", dtBool},
    {"IsCSOBS", dtBool},
    {"IsPOST", dtBool},
    {"IsCMSS", dtBool},
    {"IsHBCSOB", dtBool},
    {"IsCKOMGroup", dtBool},
    {"IsCKOM", dtBool},
    {"IsGE", dtBool},
    {"IsPartners", dtBool},
    {"IsOB", dtBool},
    {"IsEQ", dtBool},
    {"IsAIR", dtBool},
    {"IsCRED", dtBool},
    {"IsUD", dtBool},
    {"IsInvestown", dtBool},
    {"IsArtesa", dtBool},
    {"IsNewMed2", dtBool},
    {"IsCKOMandUD", dtBool},
    {"IsStavajici", dtBool},
    {"IsNovostavba", dtBool},
    {"IsRekonstrukce", dtBool},
    {"IsStavba", dtBool},
    {"IsStavbaOrAreal", dtBool},
    {"IsJednotka", dtBool},
    {"IsJednotkaOrBD", dtBool},
    {"IsPozemek", dtBool},
    {"IsPravoStavby", dtBool},
    {"IsTypPodilu", dtBool},
    {"IsRezidencniNemovitost", dtBool},
    {"IsAreal", dtBool},
    {"IsPuda", dtBool},
    {"IsPudaNew", dtBool},
    {"IsDeveloperskyProjekt", dtBool},
    {"IsDeveloperskyProjektRD", dtBool},
    {"IsDeveloperskyProjektBD", dtBool},
    {"IsSkupinaBytu", dtBool},
    {"IsBytovyDum", dtBool},
    {"IsSkupina", dtBool},
    {"IsRentRoll", dtBool},
    {"IsZapocitatelnePlochy", dtBool},
    {"IsPrintKoncese", dtBool},
    {"$OC", dtString},
    {"$OCS", dtString},
    {"$oc", dtString},
    {"$ocou", dtString},
    {"$ocle", dtString},
    {"$ocych", dtString},
    {"TypDokumentu1ps", dtString},
    {"TypDokumentu2ps", dtString},
    {"TypDokumentu1pp", dtString},
    {"PrintCenaPozemku", dtBool},
    {"IsSamoProt", dtBool},
    {"IsMaCasti", dtBool},
    {"PrehledJednotek", dtBool},
    {"PrehledJednotekBS", dtBool},
  };
  // Name, type and stored mark are joined into one string per item, so a single vector comparison
  // covers count, order and content, and a failure prints readable text.
  std::vector<std::string> declared;
  for (std::uint32_t i = 0; i < DC_INIT_V.GetCount(); ++i) {
    const DataItem* item = DC_INIT_V.GetItem(i);
    declared.push_back(std::string(item->name) + ":" + std::to_string(item->type) + ":" + std::to_string(item->stored));
  }
  std::vector<std::string> wanted;
  // The fixed ":1" demands that every item of this class is marked as stored.
  for (const TItem& item : expected) wanted.push_back(std::string(item.name) + ":" + std::to_string(item.type) + ":1");
  EXPECT_EQ(declared, wanted);
}

}  // namespace
