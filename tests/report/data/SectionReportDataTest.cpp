/*
 * Checks the fillers that turn an appraisal's root data into the report records for risks,
 * recapitulation, rent analysis and title deeds. SetCodes picks the methodology and the property
 * type, which steer many of the flags; a test then writes its answers into the root, runs a filler
 * and reads flags and texts back. The deed filler also writes into the appraisal itself: the
 * owners' flags and texts land in the deed records, and the tests look for them there. Because the
 * root lives through a whole test, repeated fills also show whether results of earlier answers are
 * cleared.
 */
#include "report/data/SectionReportData.h"

#include "core/data/KXDataClassObject.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "tests/report/data/ReportDataAppraisal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using reportdatatest::AppendRecord;
using reportdatatest::kNoValue;
using reportdatatest::ReportAppraisalTest;
using reportdatatest::ReportRecord;

using SectionReportTest = ReportAppraisalTest;

// Methodologies 11 and 21 give the location category its physical wording and 31 the wording about
// location. The other three categories are checked in each row because their headings must not
// move with the methodology.
TEST_F(SectionReportTest, RiskHeadingsSpeakOfPhysicalRisksForTheFirstTwoGroups) {
  const struct {
    std::uint32_t methodology;
    const char* location;
    const char* locationDescription;
  } cases[] = {
      {11, "Fyzická rizika"_cp, "Popis fyzických rizik"_cp},
      {21, "Fyzická rizika"_cp, "Popis fyzických rizik"_cp},
      {31, "Rizika spojená s umístěním nemovité věci"_cp, "Popis rizik spojených s umístěním nemovité věci"_cp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.methodology);
    SetCodes(c.methodology, 11, 1);
    TKXDataClassObject report = ReportRecord("DC_RIZIKA_V");
    FillRiskReport(root, report);
    EXPECT_EQ(report.GetString("Rizika misto nadpis"), c.location);
    EXPECT_EQ(report.GetString("Rizika misto nadpis popis"), c.locationDescription);
    EXPECT_EQ(report.GetString("Rizika pravo nadpis"), "Rizika spojená s právním stavem nemovité věci"_cp);
    EXPECT_EQ(report.GetString("Rizika bremeno nadpis"), "Věcná břemena a obdobná zatížení"_cp);
    EXPECT_EQ(report.GetString("Rizika stav nadpis"), "Rizika ostatní"_cp);
    EXPECT_EQ(report.GetString("Rizika pravo nadpis popis"), "Popis rizik spojených s právním stavem nemovité věci"_cp);
    EXPECT_EQ(report.GetString("Rizika bremeno nadpis popis"), "Popis věcných břemen a obdobných zatížení"_cp);
    EXPECT_EQ(report.GetString("Rizika stav nadpis popis"), "Popis ostatních rizik"_cp);
  }
}

// The two answers use opposite codes: 1 raises IsPovoden, while 2 raises IsZaplavovaZona. Swapping
// both values shows that each flag follows its own answer.
TEST_F(SectionReportTest, RiskFlagsComeFromTheFloodAnswers) {
  root.SetByte("Rizika.Povoden", 1);
  root.SetByte("Rizika.Rizika misto.#0", 2);
  TKXDataClassObject report = ReportRecord("DC_RIZIKA_V");
  FillRiskReport(root, report);
  EXPECT_TRUE(report.GetBool("IsPovoden"));
  EXPECT_TRUE(report.GetBool("IsZaplavovaZona"));
  root.SetByte("Rizika.Povoden", 2);
  root.SetByte("Rizika.Rizika misto.#0", 1);
  // The same record is filled again, so the filler has to write false as well; setting flags only
  // when they are true would leave the old ones standing.
  FillRiskReport(root, report);
  EXPECT_FALSE(report.GetBool("IsPovoden"));
  EXPECT_FALSE(report.GetBool("IsZaplavovaZona"));
  // Only the fourth bank group's methodologies have no risk rating.
  for (const auto& [methodology, rating] : {std::pair{11u, true}, std::pair{41u, false}, std::pair{1061u, true}}) {
    // Of the three methodologies tried, 41 is the one without a rating.
    SetCodes(methodology, 11, 1);
    FillRiskReport(root, report);
    EXPECT_EQ(report.GetBool("IsRatingRizika"), rating) << methodology;
  }
}

class RecapitulationReportTest : public ReportAppraisalTest {
 protected:
  TKXDataObject& Recapitulation() { return *root.GetDataObject("Rekapitulace"); }

  // Each call fills a new record, so no flag can survive from an earlier row. The book of general
  // document kinds is optional and null by default.
  TKXDataClassObject Fill(const BookCodeItem* general = nullptr) {
    TKXDataClassObject report = ReportRecord("DC_REKAPITULACE_DEF_V");
    FillRecapitulationReport(root, general, report);
    return report;
  }
};

// The methodology chooses the book before the code is looked up. With 11 the codes KSKN and REZS
// are known and KS is not; 31 uses the general book passed in, which here knows KS alone; 1061
// prints the hand-written text although a code is set. A code missing from the chosen book gives
// an empty text, with no second try in the other book.
TEST_F(RecapitulationReportTest, TheDocumentKindIsNamedFromTheBookOfTheGroup) {
  // The filler receives a bare pointer without a length, so the closing row with null texts is
  // what ends the table.
  static const BookCodeItem general[] = {{1, "KS", "Kupní smlouva"_cp, {}}, {0, nullptr, nullptr, {}}};
  const struct {
    std::uint32_t methodology;
    const char* code;
    const char* text;
  } cases[] = {
      {11, "KSKN", "Kupní smlouva - zavkladovaná v KN"_cp},
      {11, "REZS", "Rezervační smlouva"_cp},
      {11, "KS", ""},
      {31, "KS", "Kupní smlouva"_cp},
      {31, "KSKN", ""},
      {1061, "KSKN", "ručně psaný doklad"_cp},
  };
  Recapitulation().SetString("Druh dokladu manual", "ručně psaný doklad"_cp);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.methodology << " " << c.code);
    SetCodes(c.methodology, 11, 1);
    Recapitulation().SetBookCode("Druh dokladu", c.code);
    EXPECT_EQ(Fill(general).GetString("Druh dokladu txt"), c.text);
  }
  SetCodes(31, 11, 1);
  // Without a general book the text has to be empty; the filler must not read through the null
  // pointer.
  EXPECT_EQ(Fill(nullptr).GetString("Druh dokladu txt"), "");
}

// The panel is hidden when there is no evaluation and the price is missing or closer to zero than
// 0.5, on either side: 0.3 and -0.3 hide it, 0.5 already shows it. An evaluation shows the panel
// even at 0.3.
TEST_F(RecapitulationReportTest, APurchasePriceBelowAHalfWithoutEvaluationHidesThePanel) {
  const struct {
    double price;
    bool evaluated;
    bool shown;
  } cases[] = {
      {0.3, false, false}, {-0.3, false, false}, {kNoValue, false, false}, {0.3, true, true},
      {0.5, false, true},  {1000.0, false, true},
  };
  SetCodes(11, 11, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.price << " " << c.evaluated);
    Recapitulation().SetDouble("Kupni cena", c.price);
    // Written in each row, also when there is no evaluation, because the rows share the root and a
    // text left from an earlier row would show the panel.
    Recapitulation().GetRichText("Vyhodnoceni kupni ceny")->GetRtfText()->SetRtf(c.evaluated ? "{\\rtf1 ok}" : "");
    EXPECT_EQ(Fill().GetBool("IsKupniCena"), c.shown);
  }
}

// The first two rows share methodology 11 and differ in property type: the indicators and the
// house flag change, the comment heading does not. In each row exactly one of the three comment
// headings is on, so a new row should keep to that as well.
TEST_F(RecapitulationReportTest, PanelsFollowTheMethodologyRow) {
  const struct {
    std::uint32_t methodology;
    std::uint16_t propertyType;
    bool indicators, standard, special, suitability, editor, variants, euro, house;
  } cases[] = {
      {11, 11, true, false, true, false, false, false, false, true},
      {11, 51, false, false, true, false, false, false, false, false},
      {21, 41, true, false, false, true, false, true, false, true},
      {31, 21, true, true, false, false, true, false, false, false},
      {1021, 11, true, false, false, true, false, false, true, true},
      {9991, 11, true, true, false, false, false, true, false, true},
      {81, 11, false, false, false, true, false, false, false, true},
  };
  // A price well above the 0.5 limit keeps the purchase price panel on, so the check of
  // IsKupniCena below does not depend on an evaluation.
  Recapitulation().SetDouble("Kupni cena", 1000.0);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.methodology << " " << c.propertyType);
    SetCodes(c.methodology, c.propertyType, 1);
    TKXDataClassObject report = Fill();
    EXPECT_EQ(report.GetBool("IsCenoveUkazatele"), c.indicators);
    EXPECT_EQ(report.GetBool("IsKomentarNadpisStandard"), c.standard);
    EXPECT_EQ(report.GetBool("IsKomentarNadpisZvlastniPredpoklady"), c.special);
    EXPECT_EQ(report.GetBool("IsKomentarNadpisVhodnostZastavy"), c.suitability);
    EXPECT_EQ(report.GetBool("IsPodminkyVhodnostiEditor"), c.editor);
    EXPECT_EQ(report.GetBool("IsVariantyCeny"), c.variants);
    EXPECT_EQ(report.GetBool("IsCenyVEuro"), c.euro);
    EXPECT_EQ(report.GetBool("IsRD"), c.house);
    EXPECT_TRUE(report.GetBool("IsKupniCena"));
    EXPECT_TRUE(report.GetBool("IsPozitivaNegativa"));
    EXPECT_FALSE(report.GetBool("IsPodminkyVhodnosti"));
  }
}

// Two conditions have to hold together: the methodology offers the analysis, and a list that
// counts has at least one row. The filled lists stay in place for the last check, so its false
// result comes from the methodology alone.
TEST_F(SectionReportTest, TheRentAnalysisIsPrintedWhenOfferedAndFilled) {
  TKXDataObject& analysis = *root.GetDataObject("Analyza");
  auto fill = [&] {
    TKXDataClassObject report = ReportRecord("DC_ANALYZA_V");
    FillAnalysisReport(root, report);
    return report.GetBool("IsAnalyzaNajemneho");
  };
  SetCodes(11, 11, 1);
  EXPECT_FALSE(fill());
  // A rent-roll list counts only where the rent roll is used.
  AppendRecord(analysis, "Vynosy parkovani");
  EXPECT_FALSE(fill());
  // One row in this list is enough; the parking row added before it changed nothing.
  AppendRecord(analysis, "Vynosy kancelar");
  EXPECT_TRUE(fill());
  // Not offered by the methodology.
  SetCodes(21, 11, 1);
  EXPECT_FALSE(fill());
}

// Results are read from two places: the record's flags are copied into members, because the record
// is gone once Fill returns, and the owners' flags are read from the deeds themselves.
class DeedReportTest : public ReportAppraisalTest {
 protected:
  TKXDataClassObject& AddOwner(TKXDataObject& deed, std::uint32_t kind, const char* name) {
    TKXDataClassObject& owner = AppendRecord(deed, "Vlastnici");
    owner.SetDword("TypVlastnictviCode", kind);
    // The nested object has to exist before the surname is written, since the path on the next
    // line leads through it.
    owner.CreateDataObject("Vlastnik", TKXDataObject::kNoIndex);
    owner.SetString("Vlastnik.Prijmeni", name);
    return owner;
  }

  void Fill() {
    TKXDataClassObject report = ReportRecord("DC_LV_V");
    FillDeedReport(root, report);
    simpleUnit = report.GetBool("IsLVSimpleJednotka");
    anyDeedPrints = report.GetBool("IsLVObsah");
  }

  // Joins the names of the set flags in a fixed order, so a single string comparison also catches
  // a flag that should not be set.
  static std::string Flags(TKXDataObject& owner) {
    std::string set;
    for (const char* flag : {"FO", "PO", "SJM", "PPS", "BPS", "JPS", "PSPS", "PS"})
      if (owner.GetBool(flag)) set += std::string(set.empty() ? "" : " ") + flag;
    return set;
  }

  bool simpleUnit = false;
  bool anyDeedPrints = false;
};

// A deed the user never opened has no number and no item and stands at the placeholder place
// of a new deed: it is nothing to print. A number, or any item entered on the deed, is.
TEST_F(DeedReportTest, ADeedNeverOpenedIsNothingToPrint) {
  TKXDataClassObject& deed = AppendRecord(Deeds(), "Listy vlastnictvi");
  Fill();
  EXPECT_FALSE(anyDeedPrints);
  EXPECT_EQ(deed.GetString("KU TXT"), "Běchovice"_cp) << "the placeholder stays in the record";
  for (const char* items : {"Pozemky", "Stavby", "Jednotky", "Prava stavby", "Vlastnici"}) {
    SCOPED_TRACE(items);
    TKXDataClassObject& item = AppendRecord(deed, items);
    Fill();
    EXPECT_TRUE(anyDeedPrints);
    // The row is taken out again so that each list is tried alone; otherwise the first one would
    // make all later checks pass.
    deed.GetList(items)->Remove(&item);
  }
  Fill();
  EXPECT_FALSE(anyDeedPrints);
  // The first deed is still blank here, so one deed with a number is enough for the section to
  // print.
  AppendRecord(Deeds(), "Listy vlastnictvi").SetString("Nazev", "1234");
  Fill();
  EXPECT_TRUE(anyDeedPrints);
}

// Kinds 3 to 6 get their own flag and the shared PS, kinds 0 to 2 get one flag, and 7, past the
// known kinds, gets none.
TEST_F(DeedReportTest, EachOwnerGetsTheFlagsOfItsKindOfOwnership) {
  Deeds().SetByte("LV mode", 1);
  TKXDataClassObject& deed = AppendRecord(Deeds(), "Listy vlastnictvi");
  const char* expected[] = {"FO", "PO", "SJM", "PPS PS", "BPS PS", "JPS PS", "PSPS PS", ""};
  // Owners are added in the order of their kinds, so the kind also serves as the index in the list
  // when the flags are read back.
  for (std::uint32_t kind = 0; kind < std::size(expected); ++kind) AddOwner(deed, kind, "Novák"_cp);
  Fill();
  for (std::uint32_t kind = 0; kind < std::size(expected); ++kind)
    EXPECT_EQ(Flags(*static_cast<TKXDataObject*>(deed.GetList("Vlastnici")->GetItem(kind))), expected[kind]) << kind;
}

// The flags stay in the owner's record between fills. Going from kind 3 to 0 must therefore remove
// both PPS and PS before FO is set, or the owner would be printed under two kinds.
TEST_F(DeedReportTest, AChangedOwnershipLeavesNoStaleFlags) {
  Deeds().SetByte("LV mode", 1);
  TKXDataClassObject& deed = AppendRecord(Deeds(), "Listy vlastnictvi");
  TKXDataClassObject& owner = AddOwner(deed, 3, "Novák"_cp);
  Fill();
  EXPECT_EQ(Flags(owner), "PPS PS");
  owner.SetDword("TypVlastnictviCode", 0);
  Fill();
  EXPECT_EQ(Flags(owner), "FO");
}

// In mode 0 the second deed is passed over entirely: its owner gets neither flags nor a text,
// though it is of the same kind as the first deed's owner.
TEST_F(DeedReportTest, TheFirstModeCountsTheFirstDeedOnly) {
  TKXDataClassObject& first = AppendRecord(Deeds(), "Listy vlastnictvi");
  TKXDataClassObject& second = AppendRecord(Deeds(), "Listy vlastnictvi");
  TKXDataClassObject& counted = AddOwner(first, 1, "Firma s.r.o.");
  TKXDataClassObject& skipped = AddOwner(second, 1, "Jiná s.r.o."_cp);
  Deeds().SetByte("LV mode", 0);
  Fill();
  EXPECT_EQ(Flags(counted), "PO");
  EXPECT_EQ(Flags(skipped), "");
  EXPECT_EQ(skipped.GetString("Vlastnik txt"), "");
  EXPECT_EQ(counted.GetString("Vlastnik txt"), "Firma s.r.o.");
}

// Both conditions are needed: property type 21 with mode 0 is a simple unit, while 21 with mode 1
// or type 11 with mode 0 is not.
TEST_F(DeedReportTest, ASimpleUnitIsAUnitOnOneDeed) {
  const struct {
    std::uint16_t propertyType;
    std::uint8_t mode;
    bool simple;
  } cases[] = {{21, 0, true}, {21, 1, false}, {11, 0, false}};
  for (const auto& c : cases) {
    SetCodes(31, c.propertyType, 1);
    Deeds().SetByte("LV mode", c.mode);
    Fill();
    EXPECT_EQ(simpleUnit, c.simple) << c.propertyType << "/" << int(c.mode);
  }
}

}  // namespace
