/*
 * Feeds JSON documents of climate hazards to the import and checks the levels, mitigation data and
 * flood mark it stores, then the functions that turn stored levels into text. Small builders put a
 * document together from results, mapping rules and mitigations; the fixture sends it through a
 * memory stream into one risk record that lasts for the whole test. A result is matched to the
 * rules of its service, and the interval holding its value gives a level from 1 to 5. A mitigation
 * may then put a second level in front of it. The refresh writes Czech texts, the export name an
 * English one.
 */
#include "appraisal/sections/risks/PhysicalRiskImport.h"
#include "appraisal/sections/risks/PhysicalRiskLevels.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The part before the separator is the category and the part after it the service. A mapping rule
// names the two separately, while results and mitigations carry the whole identifier.
const std::string kRiverFloodId = "ClimateTimeline~^~RiverFloodRCP45Y2050";
const std::string kHeatId = "ClimateChange~^~HeatStressIndexSSP245Y2050";

// The value goes in as raw JSON, so the caller decides between a number, 2.4, and a quoted text,
// "2,4".
std::string Result(const std::string& service, const std::string& member, const std::string& value) {
  return R"({"requestedServiceId":")" + service + R"(","values":{")" + member + R"(":)" + value + "}}";
}

// std::to_string prints six decimals, 2.3 as 2.300000. It follows the C locale, so a locale with a
// decimal comma would break the JSON.
std::string Rule(const std::string& category, const std::string& service, double low, double high,
                 const std::string& level) {
  return R"({"cdCategory":")" + category + R"(","cdService":")" + service +
         R"(","mappingRule":{"valueRange":{"scaleMin":)" + std::to_string(low) + R"(,"scaleMax":)" +
         std::to_string(high) + R"(}},"mappedValues":{"riskLevelName":")" + level + R"("}})";
}

std::string RiverRule(double low, double high, const std::string& level) {
  return Rule("ClimateTimeline", "RiverFloodRCP45Y2050", low, high, level);
}

// Neighbouring intervals share their bounds: 1 and 3 each lie in two of them, which the test of
// interval ends relies on.
std::string RiverRules() {
  return RiverRule(0, 1, "Very Low Risk") + "," + RiverRule(1, 3, "Low Risk") + "," + RiverRule(3, 5, "Medium Risk");
}

std::string Mitigation(const std::string& service, int value, int reason, const std::string& comment) {
  return R"({"name":")" + service + R"(","value":)" + std::to_string(value) + R"(,"mitigationReason":)" +
         std::to_string(reason) + R"(,"comment":")" + comment + R"("})";
}

// The text starts with the brace and peakRisks without any blank, because the import refuses a
// document that opens otherwise. The mitigation member is left out altogether when there is none.
std::string Document(const std::string& results, const std::string& mapping, const std::string& mitigation = "") {
  std::string text =
      R"({"peakRisks":{"responses":[{"results":[)" + results + R"(]}]},"peakMapping":{"mapping":[)" + mapping + "]}";
  if (!mitigation.empty()) text += R"(,"peakMitigation":[)" + mitigation + "]";
  return text + "}";
}

std::string RiverDocument(const std::string& value, const std::string& mitigation = "") {
  return Document(Result(kRiverFloodId, "HazardZoneDefended", value), RiverRules(), mitigation);
}

class PhysicalRiskImportTest : public ::testing::Test {
 protected:
  // The stream stands at its end after writing and must be rewound, or the import would find
  // nothing to read. The error is cleared so that a message from an earlier import cannot pass for
  // a new one. The risks are kept on purpose, for tests that import twice.
  bool Import(const std::string& text) {
    TMemoryStream stream;
    stream.WriteBuffer(text.data(), text.size());
    stream.SetPosition(0);
    error = TKXString();
    return ImportPhysicalRisks(stream, risks, error);
  }

  // The lookup is dereferenced unchecked, so the name must be a hazard of the record.
  TKXDataObject& Hazard(const char* name) {
    return *risks.GetDataObject(("FyzickaRizikaHS." + std::string(name)).c_str());
  }
  std::uint32_t Value(const char* name) { return Hazard(name).GetDword("Value"); }
  std::string Text(const char* name, const char* item) { return Hazard(name).GetString(item).c_str(); }
  int FloodMark() { return risks.GetByte("Rizika misto.#0"); }

  TKXDataClassObject risks{&DC_RIZIKA};
  TKXString error;
};

TEST_F(PhysicalRiskImportTest, ARiverFloodValueTakesTheLevelOfItsInterval) {
  // All three spellings mean 2.4, which lies between 1 and 3 and so gives Low Risk, stored as 2.
  for (const std::string value : {"2.4", R"("2,4")", R"("2.4")"}) {
    SCOPED_TRACE(value);
    ASSERT_TRUE(Import(RiverDocument(value))) << error.c_str();
    EXPECT_EQ(Hazard("RiverFlood").GetDword("RiskMap"), 7u);
    EXPECT_EQ(Value("RiverFlood"), 2u);
    EXPECT_EQ(Text("RiverFlood", "LevelName"), "Low Risk");
    EXPECT_EQ(FloodMark(), 1);
    EXPECT_TRUE(risks.GetBool("FyzickaRizikaHS.Loaded"));
  }
}

TEST_F(PhysicalRiskImportTest, AHeatStressTextWithACommaReadsAsADecimalNumber) {
  // Reading only up to the comma would give 2, which lies in neither interval. Level 4 therefore
  // proves that the decimals were read.
  const std::string mapping = Rule("ClimateChange", "HeatStressIndexSSP245Y2050", 2.3, 2.5, "High Risk") + "," +
                              Rule("ClimateChange", "HeatStressIndexSSP245Y2050", 2.5, 3, "Very High Risk");
  ASSERT_TRUE(Import(Document(Result(kHeatId, "HazardZone", R"("2,4")"), mapping)));
  EXPECT_EQ(Value("HeatStress"), 4u);
  EXPECT_EQ(Hazard("HeatStress").GetDword("RiskMap"), 24u);
}

TEST_F(PhysicalRiskImportTest, TheLastIntervalHoldingTheValueWinsAndItsEndBelongsToIt) {
  // The value 3 ends the second interval and starts the third; the later rule wins and gives level
  // 3. The value 5 is the end of the last interval and still belongs to it.
  ASSERT_TRUE(Import(RiverDocument("3")));
  EXPECT_EQ(Value("RiverFlood"), 3u);
  EXPECT_EQ(FloodMark(), 4);
  ASSERT_TRUE(Import(RiverDocument("5")));
  EXPECT_EQ(Text("RiverFlood", "LevelName"), "Medium Risk");
}

TEST_F(PhysicalRiskImportTest, AMitigationStoresBothLevelsWithReasonAndComment) {
  ASSERT_TRUE(Import(RiverDocument("2.4", Mitigation(kRiverFloodId, 3, 2, "Hráz"))));
  // The mitigated level is the tens digit and the original one the units. Mitigation values count
  // from 0, so 3 means level 4; over the original level 2 this makes 4 * 10 + 2 = 42.
  EXPECT_EQ(Value("RiverFlood"), 42u);
  EXPECT_EQ(Hazard("RiverFlood").GetDword("MitigationReason"), 2u);
  const TWPRtfStorage* description = Hazard("RiverFlood").GetRichText("MitigationDescription");
  EXPECT_EQ(description->GetRtfText()->GetPlainText(), "Hráz"_cp);
  EXPECT_NE(description->GetRtfText()->GetRtf().find("Arial"), std::string::npos);
  // RTF gives font sizes in half points, so fs18 is 9 points.
  EXPECT_NE(description->GetRtfText()->GetRtf().find("\\fs18"), std::string::npos);
  EXPECT_EQ(FloodMark(), 8);

  // The refresh splits 42 into the texts of level 4 and of the old level 2, and adds the text of
  // reason 2. The call after it overwrites LevelName with the English name of the same mitigated
  // level.
  RefreshPhysicalRiskLevels(risks);
  EXPECT_EQ(Text("RiverFlood", "LevelName"), "vysoké riziko"_cp);
  EXPECT_EQ(Text("RiverFlood", "OldLevel"), "nízké riziko"_cp);
  EXPECT_EQ(Text("RiverFlood", "MRT"), "Nemovitost je chráněna proti riziku"_cp);
  UpdateRiskLevelName(Hazard("RiverFlood"));
  EXPECT_EQ(Text("RiverFlood", "LevelName"), "High Risk");
}

TEST_F(PhysicalRiskImportTest, AMitigationToVeryLowOnMediumMarksTheFirstFloodZone) {
  ASSERT_TRUE(Import(RiverDocument("4", Mitigation(kRiverFloodId, 0, 1, ""))));
  // Mitigation value 0 is level 1 and the value 4 is level 3 by its interval, together 13. The
  // flood mark follows the mitigated level too: unmitigated level 3 gives 4, here it is 2.
  EXPECT_EQ(Value("RiverFlood"), 13u);
  EXPECT_EQ(FloodMark(), 2);
}

TEST_F(PhysicalRiskImportTest, AMitigationToTheSameLevelChangesNothing) {
  // Mitigation value 1 is level 2, which the hazard already has. The stored value stays a single
  // digit, and reason and comment are dropped with the mitigation.
  ASSERT_TRUE(Import(RiverDocument("2.4", Mitigation(kRiverFloodId, 1, 4, "x"))));
  EXPECT_EQ(Value("RiverFlood"), 2u);
  EXPECT_EQ(Hazard("RiverFlood").GetDword("MitigationReason"), kEmptyDword);
  EXPECT_TRUE(Hazard("RiverFlood").GetRichText("MitigationDescription")->IsEmpty());
}

TEST_F(PhysicalRiskImportTest, AMitigationOfAHazardWithoutLevelIsIgnored) {
  // The value 7 lies beyond the last interval, so there is no original level for a mitigation to
  // stand on, and the flood mark stays at 1.
  ASSERT_TRUE(Import(RiverDocument("7", Mitigation(kRiverFloodId, 2, 1, "x"))));
  EXPECT_EQ(Value("RiverFlood"), kEmptyDword);
  EXPECT_EQ(Hazard("RiverFlood").GetDword("MitigationReason"), kEmptyDword);
  EXPECT_EQ(FloodMark(), 1);
}

TEST_F(PhysicalRiskImportTest, TheCommentIsKeptAsPlainTextEvenWhenItLooksLikeRtf) {
  // The doubled backslashes are JSON escapes and reach the import as single ones. Read as RTF, the
  // field would become an instruction of the description; instead every brace and control word
  // must come back as visible text.
  const std::string comment = R"({\\rtf1 {\\field{\\*\\fldinst INCLUDEPICTURE x}}} a \\par b)";
  ASSERT_TRUE(Import(RiverDocument("2.4", Mitigation(kRiverFloodId, 4, 1, comment))));
  const TWPRtfStorage* description = Hazard("RiverFlood").GetRichText("MitigationDescription");
  EXPECT_EQ(description->GetRtfText()->GetPlainText(), R"({\rtf1 {\field{\*\fldinst INCLUDEPICTURE x}}} a \par b)");
}

TEST_F(PhysicalRiskImportTest, ANewDocumentReplacesEveryHazardOfTheLastOne) {
  ASSERT_TRUE(Import(RiverDocument("2.4", Mitigation(kRiverFloodId, 4, 3, "x"))));
  const std::string heatOnly = Document(Result(kHeatId, "HazardZone", "1"),
                                        Rule("ClimateChange", "HeatStressIndexSSP245Y2050", 0, 2, "Low Risk"));
  // The second document does not mention the river flood. Its level, map, reason and description
  // must all be emptied, or results of two documents would mix in one record.
  ASSERT_TRUE(Import(heatOnly));
  EXPECT_EQ(Value("RiverFlood"), kEmptyDword);
  EXPECT_EQ(Hazard("RiverFlood").GetDword("RiskMap"), 0u);
  EXPECT_EQ(Text("RiverFlood", "LevelName"), "");
  EXPECT_EQ(Hazard("RiverFlood").GetDword("MitigationReason"), kEmptyDword);
  EXPECT_TRUE(Hazard("RiverFlood").GetRichText("MitigationDescription")->IsEmpty());
  EXPECT_EQ(Value("HeatStress"), 2u);
  EXPECT_EQ(FloodMark(), 1);
}

TEST_F(PhysicalRiskImportTest, InvalidDocumentsAreRefusedAndChangeNothing) {
  // A valid import comes first, so that there is something to damage: level 2 must survive each
  // refusal.
  ASSERT_TRUE(Import(RiverDocument("2.4")));
  const std::string noValidData = "Soubor JSON neobsahuje platná data."_cp;
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {" " + RiverDocument("4"), noValidData},
      {R"({ "peakRisks":{}})", noValidData},
      {R"({"peakRisks" :{}})", noValidData},
      {R"({"peakRisks":null,"peakMapping":{}})",
       "Soubor JSON neobsahuje platná data. Element peakRisk obsahuje null data."_cp},
      {R"({"peakRisks":{"responses":[{"results":[]}]}})",
       "Soubor JSON neobsahuje platná data. Element peakMapping není uveden nebo obsahuje null data."_cp},
      {R"({"peakRisks":{},"peakMapping":{"mapping":[]}})", noValidData},
      {R"({"peakRisks":{"responses":[]},"peakMapping":{"mapping":[]}})", noValidData},
      {R"({"peakRisks":{"responses":[{}]},"peakMapping":{"mapping":[]}})", noValidData},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Import(text));
    EXPECT_EQ(std::string(error.c_str()), message);
    EXPECT_EQ(Value("RiverFlood"), 2u);
  }
  // For a document cut off in the middle only the presence of a message is required, not its
  // wording.
  EXPECT_FALSE(Import(R"({"peakRisks":{"responses":[)"));
  EXPECT_FALSE(error.IsEmpty());
  EXPECT_EQ(Value("RiverFlood"), 2u);
}

TEST(PhysicalRiskLevelsTest, ProviderNamesAreComparedExactly) {
  // A different case or a trailing blank is enough to make the name unknown, which gives -1, as
  // does an empty name.
  const std::pair<const char*, int> cases[] = {
      {"Very Low Risk", 1},  {"Low Risk", 2},       {"Medium Risk", 3}, {"High Risk", 4},
      {"Very High Risk", 5}, {"very low risk", -1}, {"Low Risk ", -1},  {"", -1}};
  for (const auto& [name, code] : cases) EXPECT_EQ(RiskLevelCode(name), code) << name;
}

TEST(PhysicalRiskLevelsTest, TheMitigationReasonsFormAChoiceTable) {
  const SelItem* items = MitigationReasonItems();
  EXPECT_EQ(items[0].id, 1u);
  EXPECT_EQ(std::string(items[4].text), "Změna na původní hodnotu z PEAK"_cp);
  // The table holds five reasons, and readers stop at the end marker behind them.
  EXPECT_EQ(items[5].id, kSelItemEnd);
}

// Takes over the fixture's helpers, but sets the hazards by hand instead of importing them.
class PhysicalRiskRefreshTest : public PhysicalRiskImportTest {};

TEST_F(PhysicalRiskRefreshTest, TheRefreshWritesTheCzechTextsOfEachLevel) {
  // 53 means level 5 over an original 3. Reason 9 has no text, so the one already stored stays.
  Hazard("Hail").SetDword("Value", 53);
  Hazard("Hail").SetDword("MitigationReason", 9);
  Hazard("Hail").SetString("MRT", "kept");
  // A single digit is a level without mitigation: the reason text is cleared, while the old level
  // is not touched.
  Hazard("Tornado").SetDword("Value", 4);
  Hazard("Tornado").SetString("MRT", "stale");
  Hazard("Tornado").SetString("OldLevel", "old");
  // This hazard has no value, so the refresh passes it over and leaves its texts.
  Hazard("Wildfire").SetString("LevelName", "untouched");
  // Neither digit of 78 is a level, and the name ends up empty.
  Hazard("Tsunami").SetDword("Value", 78);
  RefreshPhysicalRiskLevels(risks);
  EXPECT_EQ(Text("Hail", "LevelName"), "velmi vysoké riziko"_cp);
  EXPECT_EQ(Text("Hail", "OldLevel"), "střední riziko"_cp);
  EXPECT_EQ(Text("Hail", "MRT"), "kept");
  EXPECT_EQ(Text("Tornado", "LevelName"), "vysoké riziko"_cp);
  EXPECT_EQ(Text("Tornado", "MRT"), "");
  EXPECT_EQ(Text("Tornado", "OldLevel"), "old");
  EXPECT_EQ(Text("Wildfire", "LevelName"), "untouched");
  EXPECT_EQ(Text("Tsunami", "LevelName"), "");
}

TEST_F(PhysicalRiskRefreshTest, TheExportNameClearsMitigationDataThatDoNotApply) {
  TKXDataObject& hazard = Hazard("Hail");
  hazard.GetRichText("MitigationDescription")->GetRtfText()->SetRtf("{\\rtf1 x}");
  // Level 2 carries no mitigation, so the description is emptied. Reason 5 survives on such a
  // level, whereas reason 3 below is cleared.
  hazard.SetDword("Value", 2);
  hazard.SetDword("MitigationReason", 5);
  UpdateRiskLevelName(hazard);
  EXPECT_EQ(Text("Hail", "LevelName"), "Low Risk");
  EXPECT_EQ(hazard.GetDword("MitigationReason"), 5u);
  EXPECT_TRUE(hazard.GetRichText("MitigationDescription")->IsEmpty());

  hazard.SetDword("MitigationReason", 3);
  UpdateRiskLevelName(hazard);
  EXPECT_EQ(hazard.GetDword("MitigationReason"), kEmptyDword);

  // 51 does carry a mitigation, from level 1 to 5, so the same reason 3 is now kept and the name
  // comes from the tens digit.
  hazard.SetDword("Value", 51);
  hazard.SetDword("MitigationReason", 3);
  UpdateRiskLevelName(hazard);
  EXPECT_EQ(Text("Hail", "LevelName"), "Very High Risk");
  EXPECT_EQ(hazard.GetDword("MitigationReason"), 3u);

  // Without a value nothing is left to explain: the name becomes empty and the reason goes as
  // well.
  hazard.SetDword("Value", kEmptyDword);
  UpdateRiskLevelName(hazard);
  EXPECT_EQ(Text("Hail", "LevelName"), "");
  EXPECT_EQ(hazard.GetDword("MitigationReason"), kEmptyDword);
}

}  // namespace
