/*
 * Checks the texts, counts and flags that FillHbTitlePage derives from an appraisal for the title
 * page record. Each test sets codes in the appraisal through the bank fixture, fills a new record
 * and reads the results back. The codes have to be set before Fill is called, because the record
 * is computed at that moment and does not follow later changes.
 */
#include "services/banks/csob/mortgage/HbReportClasses.h"
#include "services/banks/csob/mortgage/HbTitlePage.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/BankAppraisalFixture.h"

#include <string>

namespace {

using banktest::AppendRecord;
using banktest::BankAppraisalTest;

class HbTitlePageTest : public BankAppraisalTest {
 protected:
  TKXDataClassObject Fill() {
    TKXDataClassObject record(&DC_TITULNI_HB_V);
    FillHbTitlePage(*review, record);
    return record;
  }
  static std::string Text(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

  // The two flags are independent of each other: "attached" governs whether the pages count,
  // "filed" whether the files do.
  void AddAttachment(bool attached, std::uint32_t pages, bool filed, std::uint32_t files) {
    TKXDataClassObject& attachment = AppendRecord(*Root().GetDataObject("Podklady"), "Podklady");
    attachment.SetBool("Příloha"_cp, attached);
    attachment.SetDword("Počet stran"_cp, pages);
    attachment.SetBool("Podatelna", filed);
    attachment.SetDword("Počet souboru"_cp, files);
  }
};

// The lowest use flag names the use; the attachments count their pages and filed files.
TEST_F(HbTitlePageTest, UseAttachmentsAndKindOfAFamilyHouse) {
  // 48 is 16 + 32, so 16 decides the text; in the second item 2 decides and 8 is ignored.
  Root().SetByte("Nalez.Druh vyuziti", 48);
  Root().SetByte("Nalez.Druh vyuziti BS", 2 | 8);
  // Pages add up to 3 + 2 = 5, since the 7 belong to an attachment that is not attached. Files add
  // up to 2 + 1 = 3, since the 4 were not filed.
  AddAttachment(true, 3, true, 2);
  AddAttachment(true, 2, false, 4);
  AddAttachment(false, 7, true, 1);
  Title().SetString("Cislo odhadu", "HB-17");
  AddBuilding(1);
  TKXDataClassObject record = Fill();
  EXPECT_EQ(Text(record, "Forma uzivani txt"), "částečně obsazen"_cp);
  EXPECT_EQ(Text(record, "Forma uzivani BS txt"), "pronájem"_cp);
  EXPECT_EQ(record.GetDword("Pocet stran priloh"), 5u);
  EXPECT_EQ(record.GetDword("Pocet souboru"), 3u);
  EXPECT_EQ(Text(record, "Cislo odhadu txt"), "HB-17");
  EXPECT_EQ(Text(record, "Typ nemovitosti txt"), "Rodinný dům - bez nebytových prostor"_cp);
  EXPECT_TRUE(record.GetBool("IsRD"));
  EXPECT_FALSE(record.GetBool("IsByt"));
  TKXList* items = record.GetList("Items");
  // Stops the test on a wrong count, because the next line reaches into row 0.
  ASSERT_EQ(items->GetCount(), 1);
  auto* item = static_cast<TKXDataObject*>(items->GetItem(0)->GetInternalData());
  EXPECT_TRUE(item->GetBool("IsSS"));
  EXPECT_FALSE(item->GetBool("IsBS"));
}

// The flood insurance and the halls, which the title page's list does not name.
TEST_F(HbTitlePageTest, FloodInsuranceAndHallsLeaveTheirTexts) {
  Root().SetByte("Rizika.Pojisteni povoden", 2);
  Root().SetWord("Titulni strana.Typ nemovitosti", 111);
  TKXDataClassObject record = Fill();
  EXPECT_EQ(Text(record, "Nutnost pojisteni"), "není nutné"_cp);
  EXPECT_EQ(Text(record, "Typ nemovitosti txt"), "");
  Root().SetWord("Titulni strana.Typ nemovitosti", 37);
  // A second record is filled, so the text for type 37 cannot mix with the empty one for type 111.
  TKXDataClassObject unit = Fill();
  EXPECT_EQ(Text(unit, "Typ nemovitosti txt"), "Nebytový prostor - ubytovací jednotka"_cp);
}

// A unit whose owners hold no share gives both share items all ones.
TEST_F(HbTitlePageTest, AUnitWithoutAShareGivesNoShare) {
  Root().SetWord("Titulni strana.Typ nemovitosti", 21);
  AddBuilding(1);
  TKXDataClassObject record = Fill();
  // The items are 64 bits wide, but the value is 2^32 - 1: just the lower 32 bits are ones.
  EXPECT_EQ(record.GetQword("VlastnicPodilCitatel"), 4294967295u);
  EXPECT_EQ(record.GetQword("VlastnicPodilJmenovatel"), 4294967295u);
  EXPECT_TRUE(record.GetBool("IsByt"));
}

}  // namespace
