/*
 * Checks the text that names the title deed of a land parcel. The fixture adds deeds to the
 * appraisal, points a separate parcel at one of them by Id and lets LvTextOfPart write the
 * parcel's text, which depends on the mode stored with the deeds and on the parcel's kind of part.
 */
#include "services/banks/hs/LvTextOfPart.h"

#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/BankAppraisalFixture.h"

#include <string>

namespace {

using banktest::AppendRecord;
using banktest::BankAppraisalTest;

// The title deeds of an appraisal and a parcel of its land valuation.
class LvTextOfPartTest : public BankAppraisalTest {
 protected:
  void AddDeed(std::uint32_t id, const char* name, const char* area) {
    TKXDataClassObject& deed = AppendRecord(Deeds(), "Listy vlastnictvi");
    deed.SetDword("Id", id);
    deed.SetString("Nazev", name);
    deed.SetString("KU TXT", area);
  }

  // The parcel starts with an older text on each call, so an empty result proves that the function
  // cleared it and did not merely leave it unset.
  std::string TextOf(std::uint32_t deedId, std::uint8_t kindOfPart = 0) {
    parcel.SetDword("IdxLV", deedId);
    parcel.SetByte("KindOfPart", kindOfPart);
    parcel.SetString("LV txt", "LV: earlier");
    LvTextOfPart(parcel, *review);
    return parcel.GetString("LV txt").c_str();
  }

  TKXDataObject& Deeds() { return *Root().GetDataObject("Listy vlastnictvi"); }

  TKXDataClassObject parcel{&DC_LV_POZEMEK};
};

TEST_F(LvTextOfPartTest, TheParcelNamesItsDeedAndInModeTwoTheCadastralArea) {
  AddDeed(1, "123", "Jihlava");
  AddDeed(2, "77", "Bystrc");
  AddDeed(2, "78", "Líšeň"_cp);
  struct Case {
    std::uint8_t mode;
    std::uint32_t deed;
    std::uint8_t kindOfPart;
    std::string text;
  };
  const Case cases[] = {
      {1, 1, 0, "LV: 123"},
      {1, 1, 1, "LV: 123"},
      {0, 1, 0, "LV: 123"},
      {2, 1, 0, "LV: 123, k.ú. Jihlava"_cp},
      {2, 2, 0, "LV: 78, k.ú. Líšeň"_cp},  // the later of two deeds with one Id
      {1, 2, 0, "LV: 78"},
      {2, 9, 0, ""},                        // no such deed: the earlier text goes
      {2, 1, 2, ""},                        // a further part of a split parcel
  };
  for (const Case& c : cases) {
    // The mode belongs to the deeds as a whole, not to the parcel. Only mode 2 adds the cadastral
    // area; 0 and 1 give the same text.
    Deeds().SetByte("LV mode", c.mode);
    EXPECT_EQ(TextOf(c.deed, c.kindOfPart), c.text) << int(c.mode) << "/" << c.deed << "/" << int(c.kindOfPart);
  }
}

TEST_F(LvTextOfPartTest, AnAppraisalWithoutDeedsLeavesTheTextEmpty) {
  EXPECT_EQ(TextOf(1), "");
}

}  // namespace
