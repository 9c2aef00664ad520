/*
 * Checks what ExportLocationAndRisks writes about the location, the risk answers and the climate
 * risks. The tests edit the fixture's appraisal, let Exported() run the section into a new record
 * and read that record by path. Settings persist between two exports, so a test often changes a
 * single value and exports again to show its effect. Pointers into an export are valid only while
 * the unique_ptr that owns it lives.
 */
#include "AppraisalExportFixture.h"

#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FormatSettings.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"
#include "services/xmlexport/appraisal/AppraisalExportContext.h"
#include "services/xmlexport/appraisal/ExportLocationAndRisks.h"

#include <cmath>
#include <memory>
#include <string>

using xmlexporttest::AppraisalExportTest;

class LocationAndRisksTest : public AppraisalExportTest {
 protected:
  std::unique_ptr<TKXDataClassObject> Exported() {
    auto target = std::make_unique<TKXDataClassObject>(&DC_XML_ODHAD);
    ExportLocationAndRisks(MakeAppraisalExportContext(review.get(), target.get()));
    return target;
  }
  TKXDataObject& Risks() { return *Root().GetDataObject("Rizika"); }
  static std::string Text(TKXDataObject* record, const char* path) { return AnsiString(record->GetString(path)); }

  // The export's risk of the list with the id, or null.
  static TKXDataObject* RiskOf(TKXDataClassObject& target, const char* list, std::uint32_t id) {
    TKXList* risks = target.GetList((std::string("Rizika.") + list).c_str());
    for (std::uint16_t i = 0; i < risks->GetCount(); ++i) {
      // An item of another type makes the cast null and is passed over. If an id occurs twice, the
      // first risk is returned.
      auto* risk = dynamic_cast<TKXDataObject*>(risks->GetItem(i));
      if (risk && risk->GetDword("Id") == id) return risk;
    }
    return nullptr;
  }
};


TEST_F(LocationAndRisksTest, CoordinatesAreWrittenWithAPointWhateverTheUsersSeparator) {
  // FormatSettings is global, so it is saved here and put back at the end; otherwise the comma
  // would carry over into later tests.
  const TFormatSettings users = FormatSettings;
  FormatSettings.DecimalSeparator = ',';
  TKXDataObject& deeds = *Root().GetDataObject("Listy vlastnictvi");
  struct Case {
    double latitude;
    double longitude;
    const char* latitudeText;
    const char* longitudeText;
  };
  // The two texts are formatted differently. The latitude keeps six decimals, so 49.1 becomes
  // 49.100000, while the longitude has at most six and drops trailing zeros: 14.43780123 gives
  // 14.437801, but 16.6 stays 16.6.
  for (const Case& c : {Case{50.0755381, 14.43780123, "50.075538", "14.437801"}, Case{49.1, 16.6, "49.100000", "16.6"},
                        Case{50.5, 14.5, "50.500000", "14.5"}}) {
    deeds.SetDouble("GPS lat", c.latitude);
    deeds.SetDouble("GPS lon", c.longitude);
    auto target = Exported();
    EXPECT_EQ(Text(target->GetDataObject("Poloha"), "GPSLat"), c.latitudeText);
    EXPECT_EQ(Text(target->GetDataObject("Poloha"), "GPSLon"), c.longitudeText);
    // However the section gets its decimal point, the user's comma has to be in place when it
    // returns.
    EXPECT_EQ(FormatSettings.DecimalSeparator, ',');
  }
  // NaN means that there is no coordinate, and it has to give an empty text.
  deeds.SetDouble("GPS lat", NAN);
  deeds.SetDword("Adresa code", 21759741);
  auto target = Exported();
  EXPECT_EQ(Text(target->GetDataObject("Poloha"), "GPSLat"), "");
  EXPECT_EQ(Text(target->GetDataObject("Poloha"), "AdresniMisto"), "21759741");
  // This is the empty dword, so its digits must not appear as an address code.
  deeds.SetDword("Adresa code", 4294967295u);
  EXPECT_EQ(Text(Exported()->GetDataObject("Poloha"), "AdresniMisto"), "");
  FormatSettings = users;
}

TEST_F(LocationAndRisksTest, AnswersGiveTheClassificationBits) {
  struct Case {
    const char* answers;
    std::uint8_t index;
    std::uint8_t answer;
  };
  struct Classification {
    std::initializer_list<Case> answers;
    std::uint32_t bits;
  };
  // The answered questions set separate bits that are combined: places 1 and 3 of Rizika misto
  // give 192, which is 64 + 128. The answer itself counts too, as place 6 answered with 1 sets
  // nothing.
  const Classification cases[] = {
      {{{"Rizika misto", 1, 2}, {"Rizika misto", 3, 2}}, 192},
      {{{"Rizika pravo", 0, 2}, {"Rizika pravo", 5, 2}}, 18},
      {{{"Rizika misto", 0, 9}}, 1},
      {{{"Rizika bremeno", 0, 2}, {"Rizika bremeno", 6, 2}, {"Rizika pravo", 6, 2}}, 8 | 1024 | 512},
      {{{"Rizika misto", 6, 1}}, 0},
  };
  for (const Classification& c : cases) {
    // Clears all 18 places of the four answer lists, since answers left from the previous row
    // would add their bits. The last argument is the index that fills the % in the path.
    for (const char* answers : {"Rizika pravo", "Rizika misto", "Rizika bremeno", "Rizika stav"})
      for (std::uint16_t index = 0; index < 18; ++index)
        Risks().SetByte((std::string(answers) + ".%").c_str(), 0, index);
    for (const Case& answer : c.answers)
      Risks().SetByte((std::string(answer.answers) + ".%").c_str(), answer.answer, answer.index);
    EXPECT_EQ(Exported()->GetDword("Rizika.RizikaExport"), c.bits) << c.bits;
  }
}

TEST_F(LocationAndRisksTest, AMultipleChoiceJoinsItsChosenOptions) {
  // The byte is a set of options: 6 is binary 110, so bits 1 and 2 are chosen, and their two texts
  // are joined with a semicolon. Hodnota still carries the raw 6.
  Risks().SetByte("Rizika bremeno.#0", 6);
  auto target = Exported();
  TKXDataObject* easements = RiskOf(*target, "VecnaBremena", 0);
  ASSERT_NE(easements, nullptr);
  EXPECT_EQ(Text(easements, "NazevRizika"),
            std::string("Reálná břemena a služebnosti neovlivňující hodnotu nemovité věci (např. přípojky inženýrských sítí)"_cp) +
                ";" + "Reálná břemena a služebnosti ovlivňující hodnotu nemovité věci"_cp);
  EXPECT_EQ(easements->GetDword("Hodnota"), 6u);
  EXPECT_TRUE(easements->GetBool("Riziko"));
  // Nothing chosen: no element.
  Risks().SetByte("Rizika bremeno.#0", 0);
  auto none = Exported();
  EXPECT_EQ(RiskOf(*none, "VecnaBremena", 0), nullptr);
}

TEST_F(LocationAndRisksTest, CommentsRatingAndEnergyRiskAreCopied) {
  Risks().SetByte("Rating rizika", 2);
  Root().SetDword("Titulni strana.Metodika", 21);
  // The text depends on three inputs. Under methodology 21 code 4 gives a text and code 5 none;
  // property type 61 then gives NENI_RELEVANTNI although the code is still 5, and methodology 31
  // leaves the text empty for the same data.
  Root().SetDword("Nalez.Energeticka narocnost ZH", 4);
  auto csob = Exported();
  EXPECT_EQ(csob->GetByte("Rizika.RatingRizika"), 2);
  EXPECT_EQ(Text(csob.get(), "Rizika.EnergetickeRiziko"), "ZHODNOCENO_DLE_PENB");
  Root().SetDword("Nalez.Energeticka narocnost ZH", 5);
  // The temporary export lives until the end of the full expression, and Text returns its own
  // string, so nothing dangles.
  EXPECT_EQ(Text(Exported().get(), "Rizika.EnergetickeRiziko"), "");
  Root().SetWord("Titulni strana.Typ nemovitosti", 61);
  EXPECT_EQ(Text(Exported().get(), "Rizika.EnergetickeRiziko"), "NENI_RELEVANTNI");
  Root().SetDword("Titulni strana.Metodika", 31);
  EXPECT_EQ(Text(Exported().get(), "Rizika.EnergetickeRiziko"), "");
}

TEST_F(LocationAndRisksTest, ClimateRisksAreNormalisedInTheExportOnly) {
  Root().SetDword("Titulni strana.Metodika", 11);
  TKXDataObject& climate = *Risks().GetDataObject("FyzickaRizikaHS");
  climate.SetDword("Hail.Value", 4);
  climate.SetString("Hail.LevelName", TKXString("stary"));
  climate.SetDword("Hail.MitigationReason", 3);
  // As long as Loaded is not set, the climate record is left out even though it holds a value.
  auto notLoaded = Exported();
  EXPECT_EQ(Text(notLoaded.get(), "Rizika.FyzickaRizikaHS.Hail.LevelName"), "");
  climate.SetBool("Loaded", true);
  auto loaded = Exported();
  // The level name is derived from the value 4 and replaces the stored text, and the mitigation
  // reason 3 is emptied.
  EXPECT_EQ(Text(loaded.get(), "Rizika.FyzickaRizikaHS.Hail.LevelName"), "High Risk");
  EXPECT_EQ(loaded->GetDword("Rizika.FyzickaRizikaHS.Hail.MitigationReason"), 4294967295u);
  // The appraisal keeps its old name and reason, because an export must not alter the user's data.
  EXPECT_EQ(Text(&climate, "Hail.LevelName"), "stary");
  EXPECT_EQ(climate.GetDword("Hail.MitigationReason"), 3u);
  // Loaded is still set, so it is the methodology alone that removes the climate risks here.
  Root().SetDword("Titulni strana.Metodika", 21);
  EXPECT_EQ(Text(Exported().get(), "Rizika.FyzickaRizikaHS.Hail.LevelName"), "");
}
