/*
 * Checks the texts a report builds from the appraisal's title page and its title deeds: the
 * appraisal number, the location line of a deed, the captioned list of those lines, and the list
 * of parcel numbers. The fixtures extend ReportAppraisalTest, which supplies the appraisal's root,
 * its deeds and its option groups. A test fills those records and calls one of the text functions,
 * so the expected strings follow from the values set just before.
 */
#include "report/data/CadastralReportData.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/report/data/ReportDataAppraisal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using reportdatatest::AppendRecord;
using reportdatatest::ReportAppraisalTest;

class AppraisalNumberTextTest : public ReportAppraisalTest {
 protected:
  // The personal number comes from the bank options, the other parts from the title page. Calls
  // without a kind get 0, for which the number is written in full.
  void SetNumber(const char* personal, const char* number, const char* date, std::uint8_t documentKind = 0) {
    OptionGroup(ogBanky)->SetString("HS.Osobni cislo", personal);
    root.SetString("Titulni strana.Cislo odhadu", number);
    root.SetString("Titulni strana.Datum vyhotoveni", date);
    root.SetByte("Titulni strana.Typ dokumentu", documentKind);
  }
};

// The year is what follows the last dot of the date, or the whole text when it has none:
// "03.02.2025" gives 2025, and "24" stays 24.
TEST_F(AppraisalNumberTextTest, JoinsThePersonalNumberTheNumberAndTheYear) {
  const struct {
    const char* personal;
    const char* number;
    const char* date;
    const char* text;
  } cases[] = {
      {"7", "12", "1.1.2024", "7/12/2024"},
      {"123", "45", "03.02.2025", "123/45/2025"},
      {"7", "12", "2024", "7/12/2024"},
      {"7", "12", "24", "7/12/24"},
      // A part missing leaves no number, not half of one.
      {"7", "12", "", ""},
      {"", "12", "1.1.2024", ""},
      {"7", "", "1.1.2024", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    SetNumber(c.personal, c.number, c.date);
    EXPECT_EQ(AppraisalNumberText(root), c.text);
  }
}

// Both conditions must hold: type 121 shortens the number with kind 1 but not with 0 or 2, and
// type 11 does not shorten it even with kind 1.
TEST_F(AppraisalNumberTextTest, ADocumentOfKindOneOnSomeGroupsHasTheBareNumber) {
  const struct {
    std::uint16_t propertyType;
    std::uint8_t documentKind;
    bool bare;
  } cases[] = {
      {121, 1, true}, {91, 1, true}, {111, 1, true}, {131, 1, true}, {141, 1, true}, {171, 1, true},
      {121, 0, false}, {121, 2, false}, {11, 1, false}, {81, 1, false}, {181, 1, false},
  };
  for (const auto& c : cases) {
    // The cast makes the kind print as a number; a uint8_t would print as a character.
    SCOPED_TRACE(testing::Message() << c.propertyType << "/" << int(c.documentKind));
    SetCodes(11, c.propertyType, 1);
    SetNumber("7", "12", "1.1.2024", c.documentKind);
    EXPECT_EQ(AppraisalNumberText(root), c.bare ? "12" : "7/12/2024");
  }
}

class CadastralTextTest : public ReportAppraisalTest {
 protected:
  // Every deed gets the same place, so tests change only the items they are about. The list is a
  // parameter because future-state deeds are kept in a list of their own.
  TKXDataClassObject& AddDeed(const char* list, const char* name) {
    TKXDataClassObject& deed = AppendRecord(Deeds(), list);
    deed.SetString("Nazev", name);
    deed.SetString("Kraj code", "CZ064");
    deed.SetString("Kraj TXT", "Jihomoravský"_cp);
    deed.SetString("Okres TXT", "Brno-venkov");
    deed.SetString("Obec TXT", "Kuřim"_cp);
    deed.SetString("KU TXT", "Kuřim"_cp);
    deed.SetDword("KU code", 678431);
    return deed;
  }

  // The index is what matches a parcel between lists, while number is the text that gets printed.
  TKXDataClassObject& AddParcel(TKXDataObject& deed, std::uint32_t index, const char* number, bool used) {
    TKXDataClassObject& parcel = AppendRecord(deed, "Pozemky");
    parcel.SetDword("Index", index);
    parcel.SetString("PCKmen", number);
    parcel.SetBool("IsUsed", used);
    return parcel;
  }
};

TEST_F(CadastralTextTest, TheLocationLineNamesRegionDistrictMunicipalityAreaAndDeed) {
  TKXDataClassObject& deed = AddDeed("Listy vlastnictvi", "1234");
  EXPECT_EQ(CadastralLocationLine(deed),
            "Kraj Jihomoravský, okres Brno-venkov, obec Kuřim, k.ú. Kuřim, kód k.ú. 678431, LV 1234"_cp);
  // The region's name already begins with "Kraj", so the line must not put the word in front
  // again.
  deed.SetString("Kraj code", "CZ063");
  deed.SetString("Kraj TXT", "Kraj Vysočina"_cp);
  EXPECT_EQ(CadastralLocationLine(deed),
            "Kraj Vysočina, okres Brno-venkov, obec Kuřim, k.ú. Kuřim, kód k.ú. 678431, LV 1234"_cp);
}

// A deed imported from an extract whose area the lexicon lacks may know its district but not
// its region: the line names what the deed holds and no part stands empty.
TEST_F(CadastralTextTest, TheLocationLineLeavesOutWhatTheDeedDoesNotName) {
  TKXDataClassObject& deed = AddDeed("Listy vlastnictvi", "711");
  deed.SetString("Kraj code", "");
  deed.SetString("Kraj TXT", "");
  deed.SetString("Okres TXT", "Plzeň-sever"_cp);
  deed.SetString("Obec TXT", "Úvozy"_cp);
  deed.SetString("KU TXT", "Horní Úvozy"_cp);
  deed.SetDword("KU code", 699711);
  EXPECT_EQ(CadastralLocationLine(deed), "okres Plzeň-sever, obec Úvozy, k.ú. Horní Úvozy, kód k.ú. 699711, LV 711"_cp);
  // An empty district and a zero area code both drop out together with their labels.
  deed.SetString("Okres TXT", "");
  deed.SetDword("KU code", 0);
  EXPECT_EQ(CadastralLocationLine(deed, "Kraj "), "obec Úvozy, k.ú. Horní Úvozy, LV 711"_cp);
  // The region returns without its district: each part is left out on its own.
  deed.SetString("Kraj TXT", "Plzeňský"_cp);
  EXPECT_EQ(CadastralLocationLine(deed, "Kraj "), "Kraj Plzeňský, obec Úvozy, k.ú. Horní Úvozy, LV 711"_cp);
}

// A region whose name holds the region's word is named without the word before it, whatever
// code the deed holds: the line repeats no word.
TEST_F(CadastralTextTest, TheLocationLineNamesTheRegionsWordOnce) {
  TKXDataClassObject& deed = AddDeed("Listy vlastnictvi", "711");
  // Leaves out the district and the area code, so that the rows below differ only in the region.
  deed.SetString("Okres TXT", "");
  deed.SetDword("KU code", 0);
  deed.SetString("Obec TXT", "Jihlava");
  deed.SetString("KU TXT", "Jihlava");
  struct Case {
    const char* code;
    const char* region;
    const char* line;
  };
  // The word is matched whole and in either case, anywhere in the name: "Plzeňský kraj" gets
  // nothing in front, but "Krajský" merely begins with the same letters and becomes "Kraj
  // Krajský".
  for (const Case& c : {Case{"CZ032", "Plzeňský kraj"_cp, "Plzeňský kraj, obec Jihlava, k.ú. Jihlava, LV 711"_cp},
                        Case{"", "Kraj Vysočina"_cp, "Kraj Vysočina, obec Jihlava, k.ú. Jihlava, LV 711"_cp},
                        Case{"CZ063", "Kraj Vysočina"_cp, "Kraj Vysočina, obec Jihlava, k.ú. Jihlava, LV 711"_cp},
                        Case{"CZ010", "Hlavní město Praha"_cp, "Kraj Hlavní město Praha, obec Jihlava, k.ú. Jihlava, LV 711"_cp},
                        Case{"CZ021", "Krajský"_cp, "Kraj Krajský, obec Jihlava, k.ú. Jihlava, LV 711"_cp}}) {
    deed.SetString("Kraj code", c.code);
    deed.SetString("Kraj TXT", c.region);
    EXPECT_EQ(CadastralLocationLine(deed), c.line) << c.code;
    // Giving the region's word explicitly must lead to the same line as leaving it out.
    EXPECT_EQ(CadastralLocationLine(deed, "Kraj "), c.line) << c.code;
  }
}

TEST_F(CadastralTextTest, LocationLinesCoverTheFirstDeedOnlyInTheFirstMode) {
  AddDeed("Listy vlastnictvi", "1");
  AddDeed("Listy vlastnictvi", "2");
  // Mode 0 covers the first deed and mode 1 all of them, so the two deeds give one line and two.
  for (const std::uint8_t mode : {0, 1}) {
    SCOPED_TRACE(int(mode));
    Deeds().SetByte("LV mode", mode);
    // The function appends to the list it is given, so each mode starts with a new one.
    TKXList lines;
    AppendCadastralLocationLines(Deeds(), lines, "Katastrální údaje:"_cp);
    ASSERT_EQ(lines.GetCount(), mode == 0 ? 1 : 2);
    auto& first = static_cast<TKXDataObject&>(*lines.GetItem(0));
    EXPECT_EQ(first.GetString("Name"), "Katastrální údaje:"_cp);
    EXPECT_EQ(std::string(first.GetString("String").c_str()).substr(0, 5), "Kraj ");
    if (mode == 1) {
      // The caption stands on the first line only; later lines have an empty name.
      EXPECT_EQ(static_cast<TKXDataObject&>(*lines.GetItem(1)).GetString("Name"), "");
    }
  }
}

// A deed the user never opened keeps the placeholder place of a new deed (Praha, k.ú.
// Běchovice) and has no number: it is no place of the property and gets no line, while the
// record keeps its placeholder.
TEST_F(CadastralTextTest, ADeedWithoutItsNumberIsNoPlaceOfTheProperty) {
  // Stands first in the list and is left as created, with the default place and no number.
  TKXDataClassObject& untouched = AppendRecord(Deeds(), "Listy vlastnictvi");
  AddDeed("Listy vlastnictvi", "1234");
  const struct {
    std::uint8_t mode;
    std::uint32_t lines;
  } cases[] = {{0, 0}, {1, 1}};
  // In mode 0 the first deed is the untouched one, and the search does not move on to the second,
  // so no line comes. In mode 1 the second deed gets a line, and the caption with it, since the
  // caption belongs to the first line written and not to the first deed.
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.mode));
    Deeds().SetByte("LV mode", c.mode);
    TKXList lines;
    AppendCadastralLocationLines(Deeds(), lines, "Katastrální údaje:"_cp);
    ASSERT_EQ(lines.GetCount(), c.lines);
    // There is no line to look at in this case.
    if (c.lines == 0) continue;
    auto& line = static_cast<TKXDataObject&>(*lines.GetItem(0));
    EXPECT_EQ(line.GetString("Name"), "Katastrální údaje:"_cp);
    EXPECT_EQ(line.GetString("String"),
              "Kraj Jihomoravský, okres Brno-venkov, obec Kuřim, k.ú. Kuřim, kód k.ú. 678431, LV 1234"_cp);
  }
  // Leaving the deed out of the lines must not change the record itself.
  EXPECT_EQ(untouched.GetString("KU TXT"), "Běchovice"_cp);
  EXPECT_EQ(untouched.GetDword("KU code"), 601527u);
}

// A parcel is named only if it is marked as used and its index is found among the identification's
// deeds.
TEST_F(CadastralTextTest, TheParcelListSkipsUnusedParcelsAndThoseFoundNowhere) {
  TKXDataClassObject& deed = AddDeed("Listy vlastnictvi", "1");
  AddParcel(deed, 1, "120", true);
  AddParcel(deed, 2, "121", false);
  AddParcel(deed, 3, "122", true);
  // A listed parcel whose index no deed in use holds.
  TKXDataClassObject& listed = AddDeed("Listy vlastnictvi BS", "9");
  AddParcel(listed, 7, "700", true);
  // A separate set of deeds, not part of the appraisal. Its parcel 99 matches nothing there, while
  // index 3 matches the parcel labelled 122, so that label is printed and not 555.
  TKXDataClassObject other{&DC_LISTY_VLASTNICTVI};
  TKXDataClassObject& foreign = AppendRecord(other, "Listy vlastnictvi");
  AddParcel(foreign, 99, "999", true);
  AddParcel(foreign, 3, "555", true);
  const AnsiString own = ParcelListText(&Deeds(), Deeds().GetList("Listy vlastnictvi"));
  // Parcel 121 is missing because it is not used.
  EXPECT_EQ(own, "120, 122");
  // Found among the future-state deeds when the deeds in use lack it.
  EXPECT_EQ(ParcelListText(&Deeds(), Deeds().GetList("Listy vlastnictvi BS")), "700");
  // Listed elsewhere: only what the identification holds is named, by its own label.
  EXPECT_EQ(ParcelListText(&Deeds(), other.GetList("Listy vlastnictvi")), "122");
  // A missing list gives an empty text.
  EXPECT_EQ(ParcelListText(&Deeds(), nullptr), "");
}

}  // namespace
