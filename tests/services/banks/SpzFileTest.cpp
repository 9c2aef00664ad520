/*
 * Checks the text of an SPZ file entry by entry, without the export around it. Each test sets
 * fields of the appraisal, has the whole text written in memory and looks values up by key; where
 * the appraisal has nothing, the entry stays with a blank or default value. The total number of
 * lines is checked as well, because rows for units are the part that can make the file longer. One
 * test writes the file of a single unit and makes sure the appraisal it is derived from does not
 * change.
 */
#include "SpzFixture.h"

#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>

using banktest::SpzAppraisalTest;
using banktest::SpzLines;
using banktest::SpzValue;

// Pins the layout that the other tests build on: 333 lines, each key padded to a fixed width, CR
// LF after the last line too. An entry without data is still written, so dropping one changes the
// count.
TEST_F(SpzAppraisalTest, AnEmptyAppraisalGivesEveryEntryFromHeaderToTrailer) {
  const std::string text = Write();
  ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
  const auto lines = SpzLines(text);
  ASSERT_EQ(lines.size(), 333u);
  EXPECT_EQ(lines.front(), "<HD" + std::string(16, ' ') + ">Znalecký Posudok - verze 15.01.02"_cp);
  // Repeats the check with the raw byte FD, the Windows-1250 code of "ý", so it does not depend on
  // the literal conversion used above. The first 20 characters skipped are "<HD", 16 spaces and
  // ">".
  EXPECT_EQ(lines.front().substr(20), "Znaleck\xFD Posudok - verze 15.01.02");
  EXPECT_EQ(lines.back(), "<FT" + std::string(16, ' ') + ">This is THE END!");
  // An empty string here means that the key is present with no value. Decimal values have a comma,
  // as in "0,1".
  const std::pair<const char*, const char*> constants[] = {
      {"fd_ucel_ocen", "1"},    {"fd_nem_stat", "CZ"},     {"fd_suhrn_priloh", "1"},   {"fd_suhrn_vyhot", "1"},
      {"fd_suhrn_vyhpr", "1"},  {"chk_nv_cesta", "False"}, {"ctr_fd_bj_zad", "1"},     {"fd_suhrn_stran", "0"},
      {"fd_rd_garaz", "0"},     {"fd_vl_druh1", ""},       {"fd_vl_priezvisko10", ""}, {"fd_nem_typ", "RD"},
      {"chk_priloha", "False"}, {"fd_ss_vechod", "0,1"},   {"fd_ss_hodzais", "0,1"},   {"ctr_fd_rd_zad", "1"},
      {"fd_bj_garaz", "0"},     {"fd_bj_spl_pod", ""},     {"pr_bj_dom5", ""},         {"pr_nbj_ocena5", ""}};
  for (auto [key, value] : constants) EXPECT_EQ(SpzValue(text, key), value) << key;
  // SpzValue tells an absent key from an empty one by this text; a sixth flat row must not exist
  // when there are no units.
  EXPECT_EQ(SpzValue(text, "pr_bj_dom6"), "<missing>");
}

// Both inputs are ties that rounding to even would turn into 0 and 2, so -1 and 3 confirm the
// direction for either sign.
TEST_F(SpzAppraisalTest, NumbersOfTheAppraisalRoundHalfAwayFromZero) {
  Root().SetDouble("Rekapitulace.Kupni cena", -0.5);
  Root().SetDouble("Rekapitulace.Porovnavaci SS", 2.5);
  const std::string text = Write();
  EXPECT_EQ(SpzValue(text, "fd_kupna_cena"), "-1");
  EXPECT_EQ(SpzValue(text, "fd_ss_porhod"), "3");
}

// The findings are overwritten between writes of the same appraisal, so each expected code belongs
// to the value just set.
TEST_F(SpzAppraisalTest, FindingsBecomeTheBanksCodes) {
  const struct {
    std::uint8_t condition;
    const char* code;
  } conditions[] = {{4, "3"}, {0, "1"}, {255, "2"}};
  for (const auto& c : conditions) {
    Root().SetByte("Nalez.Technicky stav", c.condition);
    EXPECT_EQ(SpzValue(Write(), "grp_stav_stavby"), c.code) << int(c.condition);
  }
  // The first purpose has two bits set, 0x04 and 0x08, and still gives a single code.
  const std::pair<std::uint32_t, const char*> purposes[] = {{0x0C, "4"}, {0x40, "6"}};
  for (auto [bits, code] : purposes) {
    Root().SetDword("Titulni strana.Ucel uveru", bits);
    EXPECT_EQ(SpzValue(Write(), "grp_ucel_uveru"), code) << bits;
  }
  // A two-digit year is taken from free text and completed to 1998, while a run of digits too long
  // for a year gives an empty value instead of a wrong number.
  Root().SetString("Nalez.Datum rekonstrukce", "duben 98");
  Root().SetString("Nalez.Datum dokonceni", "99999999999");
  Root().SetDword("Nalez.Druh pripojky", 1u << 10 | 1u << 5);
  const std::string text = Write();
  EXPECT_EQ(SpzValue(text, "fd_stavba_rekon"), "1998");
  EXPECT_EQ(SpzValue(text, "fd_stavba_dok"), "");
  EXPECT_EQ(SpzValue(text, "chk_voda"), "True");
  EXPECT_EQ(SpzValue(text, "chk_kanal"), "False");
  EXPECT_EQ(SpzValue(text, "chk_prijezd"), "True");
}

// The value 1 in all 32 places counts as no risk, hence the empty result. Otherwise the codes come
// first, then a semicolon and the names in the same order.
TEST_F(SpzAppraisalTest, RisksListTheirCodesAndNames) {
  TKXDataObject& risks = *Root().GetDataObject("Rizika");
  for (const char* array : {"Rizika misto.%", "Rizika pravo.%", "Rizika bremeno.%", "Rizika stav.%"})
    for (std::uint16_t i = 0; i < 8; ++i) risks.SetByte(array, 1, i);
  EXPECT_EQ(SpzValue(Write(), "fd_rizika_nem"), "");
  risks.SetByte("Rizika misto.%", 4, 0);
  risks.SetByte("Rizika pravo.%", 2, 5);
  EXPECT_EQ(SpzValue(Write(), "fd_rizika_nem"), "2,3; zaplavova oblast, zánik stavby"_cp);
  // Sets the two earlier risks back to 1, so the next text comes from one entry alone; that entry
  // yields two codes and two names.
  risks.SetByte("Rizika misto.%", 1, 0);
  risks.SetByte("Rizika pravo.%", 1, 5);
  risks.SetByte("Rizika misto.%", 2, 2);
  EXPECT_EQ(SpzValue(Write(), "fd_rizika_nem"), "1,10; negativní vlivy okolí, Hluk-vibrace"_cp);
}

// Four owners take the first four slots in order and the rest up to the tenth stay blank. An owner
// without a name still keeps a slot for the identification number. Slashes and backslashes are
// removed from that number, so "123/45" becomes 12345.
TEST_F(SpzAppraisalTest, OwnersFillTenSlots) {
  AddOwner("Jan", "Novák"_cp, 0).SetQword("Podil 1", 2);
  Root().GetList("Vlastnici")->GetCount();
  // Completes the first owner's share to 2 of 2; AddOwner's result was used up by the line that
  // set the first half.
  static_cast<TKXDataObject&>(*Root().GetList("Vlastnici")->GetItem(0)).SetQword("Podil 2", 2);
  TKXDataObject& company = AddOwner("", "", 1);
  company.SetString("Vlastnik.Spolecnost", "Stavby s.r.o.");
  company.SetString("Nazev", "Stavby s.r.o.");
  company.SetString("Vlastnik.ICO", "123/45");
  AddOwner("Eva", "Nová"_cp, 2).SetQword("Podil 1", 1);
  TKXDataObject& nameless = AddOwner("", "", 0);
  nameless.SetString("Vlastnik.ICO", "9\\9");
  const std::string text = Write();
  EXPECT_EQ(SpzValue(text, "fd_vl_priezvisko1"), "Novák"_cp);
  EXPECT_EQ(SpzValue(text, "fd_vl_druh1"), "2");
  EXPECT_EQ(SpzValue(text, "fd_vl_priezvisko2"), "Stavby s.r.o.");
  EXPECT_EQ(SpzValue(text, "fd_vl_meno2"), "");
  EXPECT_EQ(SpzValue(text, "fd_vl_ic2"), "12345");
  EXPECT_EQ(SpzValue(text, "fd_vl_druh2"), "1");
  EXPECT_EQ(SpzValue(text, "fd_vl_druh3"), "3");
  EXPECT_EQ(SpzValue(text, "fd_vl_druh4"), "");
  EXPECT_EQ(SpzValue(text, "fd_vl_ic4"), "99");
  EXPECT_EQ(SpzValue(text, "fd_vl_priezvisko5"), "");
  EXPECT_EQ(SpzValue(text, "fd_vl_adresa10"), "");
}

// The flats' average is total price over total area: 2320000 / 110 = 21090.9, written as 21091,
// where the mean of the two unit prices would be 21000. The flat without an area is left out of
// it. Garages are averaged per piece, 500000 / 2 = 250000, again without the one lacking a value.
// An area of 0.5 gives 0, not 200.
TEST_F(SpzAppraisalTest, TheUnitOverviewGivesAveragesAndRows) {
  SetType(173, 1);
  AddOverviewRow("Byty", 50.0, 1000000.0).SetString("Objekt", "A");
  AddOverviewRow("Byty", 60.0, 1320000.0);
  AddOverviewRow("Byty", banktest::kNoValue, 5.0);
  AddOverviewRow("Nebyty", 0.5, 100.0);
  AddOverviewRow("Garaze", 0.0, 300000.0);
  AddOverviewRow("Garaze", 0.0, 200000.0);
  AddOverviewRow("Garaze", banktest::kNoValue, 900000.0);
  const std::string text = Write();
  EXPECT_EQ(SpzValue(text, "chk_priloha"), "True");
  EXPECT_EQ(SpzValue(text, "pr_avg_bj"), "21091");
  EXPECT_EQ(SpzValue(text, "pr_avg_nbj"), "0");
  EXPECT_EQ(SpzValue(text, "pr_avg_garaz"), "250000");
  EXPECT_EQ(SpzValue(text, "pr_avg_gr_statie"), "250000");
  EXPECT_EQ(SpzValue(text, "pr_bj_dom1"), "A");
  EXPECT_EQ(SpzValue(text, "pr_bj_typ1"), "A");
  EXPECT_EQ(SpzValue(text, "pr_bj_ocena2"), "1320000");
  EXPECT_EQ(SpzValue(text, "pr_bj_dom5"), "");
  // Garages follow the single non-residential row, so the third garage is row 4; it is listed
  // although the average leaves it out.
  EXPECT_EQ(SpzValue(text, "pr_nbj_ocena4"), "900000");
  EXPECT_EQ(SpzValue(text, "pr_nbj_dom5"), "");
  EXPECT_EQ(SpzLines(text).size(), 333u);
}

// Gives every column a different number, so each expected value shows which column it came from.
// With state 1 the prices fill the "ss" entries and the "bs" ones are 0; with state 2 UC and CV
// move to "bs", VHB and OCB join them, and VHS stays in "ss".
TEST_F(SpzAppraisalTest, AUnitFileDescribesItsRowByTheStateClass) {
  SetType(173, 1);
  TKXDataObject& row = AddOverviewRow("Byty", 50.0, 1000000.0);
  const std::pair<const char*, double> values[] = {{"UC", 11.0},  {"CV", 12.0},  {"VHS", 13.0}, {"OCS", 14.0},
                                                   {"VHB", 15.0}, {"OCB", 16.0}, {"GOC", 17.0}};
  for (auto [item, value] : values) row.SetDouble(item, value);
  row.SetString("Cislo", "12");
  row.SetString("Objekt", "Dům A"_cp);
  // Must not reach the unit's file, where the matching entry is expected to be 0, and must still
  // be 99 at the end.
  Root().SetDouble("Rekapitulace.Obvykla cena BS", 99.0);
  // Captures by reference, so the second call sees the state changed by SetType in between.
  const auto unitText = [&] {
    TMemoryStream stream;
    EXPECT_TRUE(WriteSpzUnitFile(stream, row, Root(), Extra(), 0));
    return stream.Bytes();
  };
  std::string text = unitText();
  const std::pair<const char*, const char*> current[] = {
      {"fd_nem_typ", "B"},   {"fd_ss_porhod", "11"},    {"fd_ss_vynhod", "12"},  {"fd_ss_vechod", "13"},
      {"fd_bs_porhod", "0"}, {"fd_bs_vynhod", "0"},     {"fd_bs_vechod", "0"},   {"fd_bs_hodzais", "0"},
      {"fd_bj_cislo", "12"}, {"fd_bj_dom", "Dům A"_cp}, {"fd_bj_cena", "17"},    {"fd_bj_spl_pod", "0"},
      {"ctr_pocet_bj", "5"}, {"fd_min_rek", "0"},       {"chk_priloha", "False"}};
  for (auto [key, value] : current) EXPECT_EQ(SpzValue(text, key), value) << key;
  SetType(173, 2);
  text = unitText();
  const std::pair<const char*, const char*> future[] = {{"fd_ss_porhod", "0"},  {"fd_ss_vechod", "13"},
                                                        {"fd_bs_porhod", "11"}, {"fd_bs_vynhod", "12"},
                                                        {"fd_bs_vechod", "15"}, {"fd_bs_hodzais", "16"}};
  for (auto [key, value] : future) EXPECT_EQ(SpzValue(text, key), value) << key;
  EXPECT_EQ(Root().GetWord("Titulni strana.Typ nemovitosti"), 173) << "the appraisal itself is left alone";
  EXPECT_EQ(Root().GetDouble("Rekapitulace.Obvykla cena BS"), 99.0);
}

// Seven units exceed the five rows an empty file has for flats. Each of the two extra rows adds 13
// lines, 333 + 26 = 359 in total, while the non-residential rows stay at five.
TEST_F(SpzAppraisalTest, ASetOfUnitsListsItsUnitObjects) {
  SetType(83, 1);
  for (int i = 0; i < 7; ++i) {
    TKXObject* object = AddObject(buildings);
    Data(object).SetString("Cislo jednotky", std::to_string(i + 1).c_str());
    Data(object).SetDouble("Vecna hodnota", 100.0 * (i + 1));
  }
  const std::string text = Write();
  EXPECT_EQ(SpzValue(text, "pr_koef_balkon"), "1");
  EXPECT_EQ(SpzValue(text, "pr_bj_cislo7"), "7");
  EXPECT_EQ(SpzValue(text, "pr_bj_cena7"), "700");
  EXPECT_EQ(SpzValue(text, "pr_bj_ocena1"), "0");
  EXPECT_EQ(SpzValue(text, "pr_nbj_dom5"), "");
  EXPECT_EQ(SpzLines(text).size(), 333u + 2 * 13);
}
