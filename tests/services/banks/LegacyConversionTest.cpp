/*
 * Builds appraisal files of the old format in memory, opens them through the review's normal read
 * path, and checks what the legacy converter makes of them. Most tests go through the fixture,
 * which installs its own methodology registry, lexicon factory and converter before each test and
 * puts the former ones back afterwards, because all three are process-wide. Expected values are
 * traced from the old item names written into the file to the new names read from the root data,
 * the objects and their methods. Two tests go below the file level and call the single-value store
 * and the record reader directly.
 */
#include "services/banks/legacy/LegacyConversion.h"
#include "services/banks/legacy/LegacyMethodologyTable.h"
#include "services/banks/legacy/LegacyRecords.h"
#include "core/classes/KXVariant.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "core/errors/KXAbandonedLoad.h"
#include "core/errors/KXException.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/records/AllBankRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "appraisal/review/file/LegacyConversion.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "tests/support/LegacyAppraisalWriter.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Stands in as the calculation of each variant the fixture registers; the tests look at converted
// data, so the result does not matter.
double ComputeNoLegacyValue(TKXMethod*, TKXDataObject*, TKXDataObject*) { return 0.0; }

// The text expected once a conversion goes through. It is compared whole, so the line breaks count
// as well as the words.
std::string LegacyImportMessage() {
  return std::string(
      "Otevíráte odhad, který je určen pro starší programy řady Taxaro. Program nyní založí nový "
      "nepojmenovaný odhad a naimportuje data z tohoto staršího ocenění.\r\n\r\nPo načtení dat "
      "doporučujeme uložit odhad pod novým jménem pomocí funkce Uložit. Z důvodů rozdílnosti "
      "programu je nutné načtená data zkontrolovat a doplnit."_cp);
}

// A building of the Sporitelna set: its cost data with the additional data inside, under an old
// method of the given class version.
std::string SporitelnaBuilding(std::uint8_t methodVersion) {
  // These two come back from the converted cost object under other names: the 7 as "Typ bytu" and
  // the true as "IsGStani".
  const legacywriter::Record additional =
      legacywriter::Record("DC_ADDITIONAL").Dword("Dispozice jednotek", 7).Bool("Garáže"_cp, true);
  // "Rozestavenost" keeps its name on the way, while "Jedn_cena" is read back as "Jednotkova cena"
  // with its 4200.
  const legacywriter::Record cost = legacywriter::Record("DC_BUDOVA_A_HALA")
                                        .Sub("AdditionalHS", additional)
                                        .Double("Rozestavenost", 0.75)
                                        .Double("Jedn_cena", 4200.0);
  // "SporitelnaOb" is the descriptor code and "Budova" the variant code; the conversion must find
  // both before it can choose a present variant.
  const std::string methods = legacywriter::BundleForm(
      {{"TKXMethod", legacywriter::MethodForm(methodVersion, "SporitelnaOb", "Budova", cost)}});
  // The methods bundle is an item of the object's own record here, unlike the HB form, where it
  // follows the record.
  const legacywriter::Record object = legacywriter::Record("DC_OBJECT")
                                          .String("Name", "Dům")
                                          .String("Section id", "ObjektySporitelna")
                                          .Bundle("Methods", methods);
  return legacywriter::ObjectForm(object);
}

// The common root record of the tests for this set. It returns a record by value, so a test can
// chain further items onto it without touching the others.
legacywriter::Record SporitelnaRoot() {
  const legacywriter::Record protocol =
      legacywriter::Record("DC_HB_PROTOKOLY_ITEM").String("Datum prohlídky"_cp, "1.2.2008");
  // The 2816 is there to be overridden: the converted appraisal must show 11. The array bytes run
  // from 1 to 20, so element n must read n + 1 and a shift would show at once.
  return legacywriter::Record("DC_REVIEW_DATA")
      .Dword("Metodika", 2816)
      .String("Cislo odhadu", "17/2008")
      .RichText("Zduvodneni ceny", "{\\rtf1 Zduvodneni}")
      .ByteArray("Rizika misto", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20})
      .List("Protokoly", {protocol, protocol})
      .Bundle("Objects", legacywriter::BundleForm({{"TKXObject", SporitelnaBuilding(1)}}));
}

class LegacyConversionTest : public testing::Test {
 protected:
  // Each install call returns what was there before, and that is kept for TearDown.
  void SetUp() override {
    previousRegistry_ = TKXRegReviewHierarchy::Install(&registry_);
    previousLexicon_ =
        TKXReview::SetLexikonFactory([]() -> std::shared_ptr<ILexikon> { return std::make_shared<FileLexikon>(); });
    // Setting null first is the way to get hold of the former converter, since the install call on
    // the next line hands nothing back.
    previousConverter_ = SetLegacyConverter(nullptr);
    InstallLegacyConverter();
    // Created after registry_ is installed and not passed to it here, yet the opened review is
    // expected to return this very instance. Keep it behind the Install call.
    auto* methodology = new TKXMReview(3840, "REV_ALL_BANK", "Taxaro All", "", nullptr);
    methodology->SetDataClasses(&DC_REVIEW_DATA, &DC_STATIC_DATA_ALL_BANK);
    // One section for each kind of object the conversion can produce. The "SG_" codes are what
    // FindMethodData is asked for later, and the 3 of the first section is the "Variant index"
    // expected on converted buildings.
    methodology->sections = {
        Section("ObjektyAll", "SG_OBJEKTY", "VecnaHodnota", "Vecna THU", 3, &DC_VECNA_THU, &DC_VECNA_THU_V),
        Section("PorovnaniAll", "SG_POROVNANI", "PorovnavaciTrh", "POROVNAVACI_HODNOTA_VAR", 0, &DC_POROVNAVACI_TRH,
                &DC_POROVNAVACI_TRH_V),
        Section("PozemkyAll", "SG_POZEMKY", "PozemkyTrh", "Pozemky PM", 0, &DC_POZEMKY_PM, &DC_POZEMKY_PM_V),
        Section("VynosovaAll", "SG_VYNOSY", "VynosTrh", "VYNOSOVA_HODNOTA_VAR0", 0, &DC_VYNOSOVA_TRH,
                &DC_VYNOSOVA_TRH_V)};
    general = methodology;
  }

  // Clear comes first, while the test's registry is still the installed one; after the swap it
  // would work on the former registry instead. The swap has to happen before registry_ is
  // destroyed with the fixture.
  void TearDown() override {
    TKXRegReviewHierarchy::Clear();
    TKXRegReviewHierarchy::Install(previousRegistry_);
    TKXReview::SetLexikonFactory(previousLexicon_);
    SetLegacyConverter(previousConverter_);
  }

  // Reads the bytes as the open of a file of that name does.
  static std::unique_ptr<TKXReview> Open(const std::string& bytes, const char* fileName = "stary.pos") {
    auto review = std::make_unique<TKXReview>();
    // The name must be set before Read, because the conversion uses it to find the log beside the
    // file and empties it afterwards.
    review->SetFileName(fileName);
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), bytes.size());
    // Writing leaves the position at the end, so without the rewind Read would start behind the
    // data.
    stream.SetPosition(0);
    review->Read(&stream);
    return review;
  }

  // The future flag picks one of the review's two object lists. Neither the index nor the type of
  // the item is checked here, so a test should know that the object exists.
  static TKXObject& ObjectAt(TKXReview& review, bool future, std::uint16_t index) {
    return *static_cast<TKXObject*>(review.Objects(future)->GetItem(index));
  }

  // Kept for comparing identity only; the fixture does not delete it.
  TKXMReview* general = nullptr;

 private:
  // Builds the smallest section that can take a converted object: one slot with one variant. The
  // slot code names both the method entry and the descriptor, and the variant code also serves as
  // the variant's further name.
  static TKXMSection* Section(const char* name, const char* code, const char* slotCode, const char* variantCode,
                              std::uint8_t variantIndex, TKXDataClass* data, TKXDataClass* result) {
    auto* entry = new TKXMMethod(slotCode, 0, "");
    auto* variant = new TKXMVariant(variantCode, 1, 0, variantCode, "", "", variantIndex, data, result, nullptr,
                                    nullptr, ComputeNoLegacyValue, true);
    // The same variant is listed in the method entry here and in the descriptor below, so both
    // ways of looking it up lead to one object.
    entry->variants.push_back(variant);
    auto* slot = new TKXMethodDesc(slotCode, slotCode);
    slot->method = entry;
    slot->AddVariant(variant, variantCode, "");
    slot->alwaysTakesPart = 1;
    auto* section = new TKXMSection(name, code, name, "");
    section->methodDescs = {slot};
    return section;
  }

  // A fresh registry for each test, as the framework creates a new fixture object every time;
  // methodologies of one test cannot leak into the next.
  TKXRegReviewHierarchy registry_;
  TKXRegReviewHierarchy* previousRegistry_ = nullptr;
  TKXLexikonFactory previousLexicon_ = nullptr;
  TKXLegacyConverter previousConverter_ = nullptr;
};

// A code the table lacks and a row without conversion are told under "Upozornění", and the
// open ends with no document; a decree code with its leading zeros converts.
TEST_F(LegacyConversionTest, CodesWithoutConversionAreToldAndOpenNothing) {
  const legacywriter::Record empty("DC_REVIEW_DATA");
  // The two kinds of refusal name the methodology differently: an unknown code is shown as it
  // stands in the file, while a known row without conversion is shown by its title.
  const struct {
    const char* code;
    std::string message;
  } kRefused[] = {
      {"REV_VYHLASKA3", "Odhad nelze načíst. Nelze nalézt informace pro metodiku [REV_VYHLASKA3]."_cp},
      {"", "Odhad nelze načíst. Nelze nalézt informace pro metodiku []."_cp},
      {"REV_ZB", std::string("Odhad nelze načíst. Pro metodiku [Živnostenská banka] není definována konverzní "
                             "funkce.\r\nZkontrolujte, prosím, že používáte nejnovější verzi programu, případně "
                             "kontaktujte technickou podporu."_cp)},
      {"REV_KB", std::string("Odhad nelze načíst. Pro metodiku [Komerční banka] není definována konverzní "
                             "funkce.\r\nZkontrolujte, prosím, že používáte nejnovější verzi programu, případně "
                             "kontaktujte technickou podporu."_cp)},
  };
  for (const auto& refused : kRefused) {
    // A sink of its own for each code, so that the count of one message below does not include
    // those of earlier rounds.
    MessageSink messages;
    EXPECT_THROW(Open(legacywriter::LegacyFile(refused.code, empty, empty)), EKXAbandonedLoad) << refused.code;
    // Fatal on purpose: the lines below index the first message, which must exist.
    ASSERT_EQ(messages.Shown().size(), 1u) << refused.code;
    EXPECT_EQ(std::string(messages.Shown()[0].text), refused.message);
    EXPECT_EQ(std::string(messages.Shown()[0].caption), "Upozornění"_cp);
    EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_OK | MB_ICONINFORMATION));
  }

  MessageSink messages;
  const auto review = Open(legacywriter::LegacyFile("REV_VYHLASKA003", empty, legacywriter::Record("DC_STATIC")));
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(std::string(messages.Shown()[0].text), LegacyImportMessage());
  EXPECT_EQ(std::string(messages.Shown()[0].caption), "Informace"_cp);
  // Whatever code the file carried, the review ends up under the present general methodology,
  // while the number below still tells which old one it came from.
  EXPECT_EQ(review->GetMethodology(), general);
  EXPECT_EQ(review->GetRootData().GetDword("Titulni strana.Metodika"), 11u);
  // Open set "stary.pos", but the import leaves an unnamed appraisal, so that a plain save cannot
  // overwrite the old file. The qualified call asks the base class directly, past any override.
  EXPECT_EQ(review->TKXDocument::GetFileName(), "");
  // Without title deeds the appraisal still gets one.
  EXPECT_EQ(review->GetRootData().GetList("Listy vlastnictvi.Listy vlastnictvi")->GetCount(), 1);
}

// The old building's additional data end up in its one cost object, renamed; an unmapped item
// goes by its name; the title page's items find their sub-object; the methodology number is the
// row's whatever the file held.
TEST_F(LegacyConversionTest, SporitelnaFileConvertsIntoTheGeneralMethodology) {
  MessageSink messages;
  const auto review =
      Open(legacywriter::LegacyFile("REV_SPORITELNA", SporitelnaRoot(), legacywriter::Record("DC_STATIC")));
  TKXDataClassObject& root = review->GetRootData();
  EXPECT_EQ(root.GetDword("Titulni strana.Metodika"), 11u);
  EXPECT_EQ(root.GetString("Titulni strana.Cislo odhadu"), "17/2008");
  // The pointer is checked before use, as a missing rich text would otherwise crash the whole run
  // instead of failing this test.
  TWPRtfStorage* reasons = root.GetRichText("Rekapitulace.Zduvodneni ceny");
  ASSERT_NE(reasons, nullptr);
  // Only the word is searched for, since the control words around it may differ after the text has
  // been stored.
  EXPECT_NE(std::string(reasons->GetRtfText()->GetRtf()).find("Zduvodneni"), std::string::npos);
  // An array keeps as many elements as the new item holds.
  EXPECT_EQ(root.GetByte("Rizika.Rizika misto.#0"), 1);
  // Element 17 is the eighteenth byte of the file's twenty, hence 18.
  EXPECT_EQ(root.GetByte("Rizika.Rizika misto.#17"), 18);
  TKXList* protocols = root.GetList("Protokoly");
  ASSERT_NE(protocols, nullptr);
  ASSERT_EQ(protocols->GetCount(), 2);
  // Both elements were written alike; looking at the second shows that the reader was still at the
  // right position after the first. The item "Datum prohlídky" has become "Datum prohlidky P".
  auto* protocol = static_cast<TKXDataObject*>(protocols->GetItem(1)->GetInternalData());
  EXPECT_EQ(protocol->GetString("Datum prohlidky P"), "1.2.2008");

  ASSERT_EQ(review->Objects(false)->GetCount(), 1);
  TKXObject& building = ObjectAt(*review, false, 0);
  ASSERT_NE(building.GetSection(), nullptr);
  EXPECT_STREQ(building.GetSection()->name, "ObjektyAll");
  // The 3 is the variant index SetUp gave to "Vecna THU"; the file itself holds no such item.
  EXPECT_EQ(building.GetData().GetWord("Variant index"), 3);
  ASSERT_EQ(building.MethodCount(), 1);
  TKXMethod& method = *building.GetMethod(0);
  EXPECT_STREQ(method.GetVariant()->code, "Vecna THU");
  TKXDataClassObject& cost = method.GetData();
  // One present class takes both old records, the cost data and the additional data nested in it,
  // so the values below come from two levels of the file.
  EXPECT_EQ(cost.GetDataClass(), &DC_VECNA_THU);
  EXPECT_EQ(cost.GetDword("Typ bytu"), 7u);
  EXPECT_TRUE(cost.GetBool("IsGStani"));
  EXPECT_DOUBLE_EQ(cost.GetDouble("Rozestavenost"), 0.75);
  EXPECT_DOUBLE_EQ(cost.GetDouble("Jednotkova cena"), 4200.0);
  // A clean conversion shows exactly one message, the notice about the import; a second one would
  // mean that something was complained about on the way.
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(std::string(messages.Shown()[0].caption), "Informace"_cp);
}

// The closing call assembles the findings' texts from the leftovers, marks the building's data
// with the construction and heating, takes over the prices and names the title deeds.
TEST_F(LegacyConversionTest, SporitelnaClosingTakesOverTheLeftovers) {
  const legacywriter::Record deed = legacywriter::Record("DC_LV").String("Název"_cp, "LV 512");
  // Only some of the numbered texts are given, so the expected results show how gaps are treated.
  // The two construction codes differ, 4 and 5, so that taking the wrong one would be noticed.
  const legacywriter::Record root = SporitelnaRoot()
                                        .RichText("Situace 2", "{\\rtf1 Druha}")
                                        .RichText("Situace 3", "{\\rtf1 Treti}")
                                        .RichText("Popis staveb 2", "{\\rtf1 Stavby}")
                                        .Dword("Druh konstrukce", 4)
                                        .Dword("Konstrukce BS", 5)
                                        .Dword("Vytapeni", 6)
                                        .Double("Obvykla cena SS", 2500000.0)
                                        .Double("Kupni cena", 2300000.0)
                                        .List("Listy vlastnictvi", {deed});
  MessageSink messages;
  const auto review = Open(legacywriter::LegacyFile("REV_SPORITELNA", root, legacywriter::Record("DC_STATIC")));
  TKXDataClassObject& data = review->GetRootData();
  // Each part present is closed by a line end, and the absent first part leaves no trace.
  EXPECT_EQ(std::string(data.GetRichText("Nalez.Mistopis TXT")->GetRtfText()->GetPlainText()),
            "Druha\r\nTreti\r\n");
  // Here the gaps do show: one line end stands before the only part present and four from its end
  // on. The exact count is part of the expectation.
  EXPECT_EQ(std::string(data.GetRichText("Nalez.Celkovy popis TXT")->GetRtfText()->GetPlainText()),
            "\r\nStavby\r\n\r\n\r\n\r\n");
  // The building is looked up by its section code, which works only after the conversion has bound
  // it to a present section.
  TKXDataObject* building = review->FindMethodData("SG_OBJEKTY", false);
  ASSERT_NE(building, nullptr);
  EXPECT_EQ(building->GetByte("OrigSource"), 0);
  // The 4 comes from "Druh konstrukce"; a 5 would mean that "Konstrukce BS" had been taken
  // instead.
  EXPECT_EQ(building->GetDword("Konstrukcni charakteristika"), 4u);
  EXPECT_EQ(building->GetDword("Vytapeni"), 6u);
  EXPECT_DOUBLE_EQ(data.GetDouble("Rekapitulace.Obvykla cena SS"), 2500000.0);
  EXPECT_DOUBLE_EQ(data.GetDouble("Rekapitulace.Kupni cena"), 2300000.0);
  // Read without a list index, although the file held the name inside a list element: the closing
  // step copies it up to the title deeds' own record.
  EXPECT_EQ(data.GetString("Listy vlastnictvi.Nazev"), "LV 512");
}

// The general hook joins its own texts and names the deeds by "LV"; prices and methods it
// leaves alone.
TEST_F(LegacyConversionTest, GeneralClosingJoinsItsOwnTexts) {
  const legacywriter::Record deed = legacywriter::Record("DC_LV").String("LV", "LV 77");
  // The price of 100 is written only to show that this hook does not carry it over.
  const legacywriter::Record root = legacywriter::Record("DC_REVIEW_DATA")
                                        .RichText("Podklady txt", "{\\rtf1 Podklady}")
                                        .RichText("Situace 1", "{\\rtf1 Mistopis}")
                                        .RichText("Celkový popis"_cp, "{\\rtf1 Popis}")
                                        .Double("Obvykla cena SS", 100.0)
                                        .List("Listy vlastnictvi", {deed});
  MessageSink messages;
  const auto review = Open(legacywriter::LegacyFile("REV_VYHLASKA178", root, legacywriter::Record("DC_STATIC")));
  TKXDataClassObject& data = review->GetRootData();
  // The order is fixed by the hook: "Podklady txt" stands before "Situace 1", each with its own
  // line end.
  EXPECT_EQ(std::string(data.GetRichText("Nalez.Mistopis TXT")->GetRtfText()->GetPlainText()),
            "Podklady\r\nMistopis\r\n");
  EXPECT_EQ(std::string(data.GetRichText("Nalez.Celkovy popis TXT")->GetRtfText()->GetPlainText()), "Popis\r\n");
  // An unset double is NaN, which is unequal even to itself, so the test needs isnan and not a
  // comparison.
  EXPECT_TRUE(std::isnan(data.GetDouble("Rekapitulace.Obvykla cena SS")));
  EXPECT_EQ(data.GetString("Listy vlastnictvi.Nazev"), "LV 77");
}

// Max banka's files of method version 1 store the bool after the descriptor code.
TEST_F(LegacyConversionTest, BawagMethodOfVersionOneFindsItsVariant) {
  const legacywriter::Record cost = legacywriter::Record("DC_BUDOVA_A_HALA").Double("Jedn_cena", 990.0);
  // The three versions carry the same data, so each must give the same building. The last argument
  // of MethodForm is true for version 1 alone.
  for (std::uint8_t version : {0, 1, 2}) {
    const std::string methods = legacywriter::BundleForm(
        {{"TKXMethod", legacywriter::MethodForm(version, "BawagOb", "Vecna BAWAG", cost, version == 1)}});
    const legacywriter::Record object =
        legacywriter::Record("DC_OBJECT").String("Section id", "ObjektyBawag").Bundle("Methods", methods);
    const legacywriter::Record root =
        legacywriter::Record("DC_REVIEW_DATA")
            .Bundle("Objects", legacywriter::BundleForm({{"TKXObject", legacywriter::ObjectForm(object)}}));
    MessageSink messages;
    const auto review = Open(legacywriter::LegacyFile("REV_BAWAG", root, legacywriter::Record("DC_STATIC")));
    // The file holds no methodology number at all, so the 51 can only come from the conversion's
    // own table.
    EXPECT_EQ(review->GetRootData().GetDword("Titulni strana.Metodika"), 51u);
    TKXObject& building = ObjectAt(*review, false, 0);
    // The version is cast to int for the failure text, because a uint8_t would be printed as a
    // character.
    EXPECT_STREQ(building.GetSection()->name, "ObjektyAll") << int(version);
    EXPECT_STREQ(building.GetMethod(0)->GetVariant()->code, "Vecna THU") << int(version);
    EXPECT_DOUBLE_EQ(building.GetMethod(0)->GetData().GetDouble("Jednotkova cena"), 990.0) << int(version);
  }
}

// The HB group's objects carry their methods after the record and take their numbers from the
// document's counter; the title-deed block fills the title deeds, the first also the
// identification.
TEST_F(LegacyConversionTest, HbGroupFileReadsItsTitleDeedBlock) {
  // The 512.5 sits one level below the cost data and must arrive in the same method record as
  // "IdStavbaLV", which becomes "IdxStavbaLV".
  const legacywriter::Record additional = legacywriter::Record("DC_HB_ADDITIONAL").Double("OP celkem", 512.5);
  const legacywriter::Record cost =
      legacywriter::Record("DC_BUDOVA_A_HALA").Sub("AdditionalHB", additional).Dword("IdStavbaLV", 4);
  const std::string methods =
      legacywriter::BundleForm({{"TKXMethod", legacywriter::MethodForm(2, "HBOb", "Hala HSK", cost)}});
  // The second argument places the methods bundle behind the object's record instead of inside it.
  const std::string object =
      legacywriter::ObjectForm(legacywriter::Record("DC_OBJECT").String("Section id", "ObjektyHB"), methods);
  // The counter starts at 5 and the file holds three objects, two present and one future, so they
  // must receive 5, 6 and 7.
  const legacywriter::Record root =
      legacywriter::Record("DC_HB_ODHAD")
          .Dword("Object UID", 5)
          .Bundle("Objects", legacywriter::BundleForm({{"TKXObject", object}, {"TKXObject", object}}))
          .Bundle("ObjectsF", legacywriter::BundleForm({{"TKXObject", object}}));
  // The regions 3 and 5 differ so that the test can tell which deed filled which place: the list
  // keeps both, the identification takes the 3 of the first.
  const legacywriter::Record first = legacywriter::Record("DC_PART").Byte("Region", 3).String("Kód okres"_cp, "CZ0642");
  const legacywriter::Record second = legacywriter::Record("DC_PART").Byte("Region", 5);
  MessageSink messages;
  const auto review = Open(legacywriter::LegacyFile("REV_CSOB", root, legacywriter::Record("DC_STATIC"),
                                                    legacywriter::DeedBlock({first, second})));
  TKXDataClassObject& data = review->GetRootData();
  TKXList* deeds = data.GetList("Listy vlastnictvi.Listy vlastnictvi");
  ASSERT_EQ(deeds->GetCount(), 2);
  EXPECT_EQ(static_cast<TKXDataObject*>(deeds->GetItem(1)->GetInternalData())->GetByte("Kraj"), 5);
  EXPECT_EQ(data.GetByte("Listy vlastnictvi.Kraj"), 3);
  EXPECT_EQ(data.GetString("Listy vlastnictvi.Okres code"), "CZ0642");

  std::vector<std::uint32_t> uids;
  // Present objects are walked before future ones, the order in which the numbers are expected to
  // have been given out.
  for (bool future : {false, true})
    for (std::uint16_t i = 0; i < review->Objects(future)->GetCount(); ++i) {
      TKXObject& building = ObjectAt(*review, future, i);
      // The closing step adds the land objects of the title deeds.
      if (std::string(building.GetSection()->name) != "ObjektyAll") continue;
      uids.push_back(building.GetData().GetDword("UID"));
      TKXDataClassObject& values = building.GetMethod(0)->GetData();
      EXPECT_DOUBLE_EQ(values.GetDouble("Obestaveny prostor"), 512.5);
      EXPECT_EQ(values.GetDword("IdxStavbaLV"), 4u);
    }
  EXPECT_EQ(uids, (std::vector<std::uint32_t>{5, 6, 7}));
  // Three objects from 5 on move the counter to 8. Only a lower bound is checked, because land
  // objects added at closing may take numbers too.
  EXPECT_GE(data.GetDword("Object UID"), 8u);

  // A list flag of a form this format does not read stops the conversion, with the objects
  // bound all the same.
  const auto stopped = Open(legacywriter::LegacyFile("REV_CMSS", root, legacywriter::Record("DC_STATIC"),
                                                     legacywriter::DeedBlock({first}, 1)));
  // The deed in the block is not taken over, yet Open returns a usable review instead of throwing.
  EXPECT_EQ(stopped->GetRootData().GetList("Listy vlastnictvi.Listy vlastnictvi")->GetCount(), 0);
  EXPECT_NE(ObjectAt(*stopped, false, 0).GetSection(), nullptr);
  EXPECT_NE(ObjectAt(*stopped, true, 0).GetSection(), nullptr);
}

// The HB group's hook renumbers the methodology and the property type, turns the old findings,
// state and reconstruction codes into the present ones, builds the land's connections and puts
// the old yield data into a yield object of its own.
TEST_F(LegacyConversionTest, HbGroupClosingTurnsTheOldFormsIntoPresentOnes) {
  // These old codes are translated rather than copied: "Stav stavby" 3 is expected as 2, and the
  // reconstruction codes 1 and 5 lead to the single value 22. The year 2005 and the 2 for the
  // storeys pass unchanged.
  const legacywriter::Record additional = legacywriter::Record("DC_HB_ADDITIONAL")
                                              .Byte("Stav stavby", 3)
                                              .Dword("Druh rekonstrukce", 1)
                                              .Dword("Rekonstrukce stavby", 5)
                                              .Word("Rekonstrukce stavby rok", 2005)
                                              .Dword("Druh rekonstrukce J", 0)
                                              .Word("Počet NP podlaží"_cp, 2);
  const legacywriter::Record cost = legacywriter::Record("DC_BUDOVA_A_HALA").Sub("AdditionalHB", additional);
  const std::string methods =
      legacywriter::BundleForm({{"TKXMethod", legacywriter::MethodForm(2, "HBOb", "Hala HSK", cost)}});
  const std::string building =
      legacywriter::ObjectForm(legacywriter::Record("DC_OBJECT").String("Section id", "ObjektyHB"), methods);
  // None of these codes survives as it is. The two "Dostupnost" values of 3, for instance, come
  // out together as one byte, 27, and the position code 9 as 32.
  const legacywriter::Record findings = legacywriter::Record("DC_HB_NALEZ")
                                            .Byte("DostupnostPesky", 3)
                                            .Byte("DostupnostAutem", 3)
                                            .Dword("Poloha v obci kód"_cp, 9)
                                            .Byte("Okolí nemovitosti kód"_cp, 7)
                                            .String("RPZ", "3");
  // Separate flags of the old form become bits of one number. The two set flags without "BS" give
  // 8193, which is 8192 + 1, and the single one with "BS" gives 16 in an item of its own.
  const legacywriter::Record land = legacywriter::Record("DC_HB_OCENENI_POZEMEK")
                                        .Bool("Elektřina"_cp, true)
                                        .Bool("Vodovod vlastní"_cp, true)
                                        .Bool("Kabel BS", true);
  const legacywriter::Record yield = legacywriter::Record("DC_HB_VYNOS").Double("Hrubý výnos"_cp, 360000.0);
  // The methodology number 1026 and the property type 75 are old codes and must come out as 23 and
  // 135. The yield record is accompanied by its flag set to true.
  const legacywriter::Record root = legacywriter::Record("DC_HB_ODHAD")
                                        .Dword("Metodika", 1026)
                                        .Word("Typ nemovitosti", 75)
                                        .Dword("Object UID", 3)
                                        .Sub("Místopis a rizika"_cp, findings)
                                        .Sub("Ocenění pozemku"_cp, land)
                                        .Bool("Is Výnosová metoda"_cp, true)
                                        .Sub("Výnosová metoda"_cp, yield)
                                        .Bundle("Objects", legacywriter::BundleForm({{"TKXObject", building}}));
  const legacywriter::Record deed = legacywriter::Record("DC_PART").Byte("Region", 3);
  MessageSink messages;
  const auto review = Open(
      legacywriter::LegacyFile("REV_CSOB", root, legacywriter::Record("DC_STATIC"), legacywriter::DeedBlock({deed, deed})));
  TKXDataClassObject& data = review->GetRootData();
  EXPECT_EQ(data.GetDword("Titulni strana.Metodika"), 23u);
  EXPECT_EQ(data.GetWord("Titulni strana.Typ nemovitosti"), 135);
  // Two deeds went in and two must be there: the closing step adds none when the file brought its
  // own.
  EXPECT_EQ(data.GetList("Listy vlastnictvi.Listy vlastnictvi")->GetCount(), 2);
  EXPECT_EQ(data.GetByte("Nalez.Druh dopravy"), 27);
  EXPECT_EQ(data.GetDword("Nalez.Poloha v obci"), 32u);
  EXPECT_EQ(data.GetByte("Nalez.Druh polohy"), 0);
  // The file has no risk array of its own, so this element is worked out by the hook from the
  // findings.
  EXPECT_EQ(data.GetByte("Rizika.Rizika misto.#0"), 8);
  EXPECT_EQ(data.GetByte("Nalez.Technicky stav"), 2);
  // An unset old state of the unit leaves its state empty, and its reconstruction starts at 0.
  EXPECT_EQ(data.GetByte("Nalez.Technicky stav J"), 255);
  // Differs from both inputs, 1 and 5, which shows that neither was simply copied.
  EXPECT_EQ(data.GetDword("Nalez.Rekonstrukce"), 22u);
  EXPECT_EQ(data.GetDword("Nalez.Rekonstrukce J"), 0u);
  EXPECT_EQ(data.GetWord("Nalez.Rok celkove rekonstrukce"), 2005);
  EXPECT_EQ(data.GetWord("Nalez.Pocet NP"), 2);
  EXPECT_EQ(data.GetDword("Nalez.Druh pripojky"), 8193u);
  EXPECT_EQ(data.GetDword("Nalez.Druh pripojky BS"), 16u);
  TKXDataObject* yieldData = review->FindMethodData("SG_VYNOSY", false);
  ASSERT_NE(yieldData, nullptr);
  // The yield record stood in the root of the old file, outside any object; the hook had to create
  // the object that now holds its 360000.
  EXPECT_DOUBLE_EQ(yieldData->GetDouble("Prijmy celkem"), 360000.0);
  // One old yield record is enough for the lookup to succeed with either value of the second
  // argument.
  EXPECT_NE(review->FindMethodData("SG_VYNOSY", true), nullptr);
  EXPECT_EQ(review->FindMethodData("SG_OBJEKTY", false)->GetByte("OrigSource"), 0);
  // The title deeds' land is kept in step with the land objects.
  EXPECT_NE(review->FindMethodData("SG_POZEMKY", false), nullptr);
}

// Only a regular file of the ".log" name goes; a link and what it points to stay.
TEST_F(LegacyConversionTest, LogBesideTheOldFileIsDeletedUnlessItIsALink) {
  // A real folder is needed here, because the conversion looks on disk for a log with the same
  // stem as the opened file.
  TempDir folder;
  const std::string log = folder.Write("stary.log", "protokol");
  const std::string kept = folder.Write("jiny.txt", "cizi");
  // The link carries the name that belongs to "odkaz.pos", so the second open meets it exactly
  // where the first met a regular log.
  std::filesystem::create_symlink(kept, folder.File("odkaz.log"));
  const legacywriter::Record empty("DC_REVIEW_DATA");
  MessageSink messages;
  // The full path matters, since the log is sought beside it. The returned review is dropped at
  // once; only the effect on the folder is of interest.
  Open(legacywriter::LegacyFile("REV_SPORITELNA", empty, empty), folder.File("stary.pos").c_str());
  Open(legacywriter::LegacyFile("REV_SPORITELNA", empty, empty), folder.File("odkaz.pos").c_str());
  EXPECT_FALSE(std::filesystem::exists(log));
  // is_symlink looks at the entry itself, whereas exists would follow the link and answer for its
  // target.
  EXPECT_TRUE(std::filesystem::is_symlink(folder.File("odkaz.log")));
  // The content is compared as well, so a target emptied through the link would be noticed, not
  // just a deleted one.
  EXPECT_EQ(ReadFileBytes(kept), "cizi");
}

// Numbers beyond the item's range become its empty value; an item of another type, a missing
// one and a missing target take nothing.
TEST(LegacyStoreTest, ValuesBeyondTheRangeBecomeTheEmptyValue) {
  // Static, together with its item table, because the class stays findable by name after the test
  // has ended.
  static TKXDataClass storeClass;
  static DataItem storeItems[] = {
      kxrows::Saved("B", dtByte),   kxrows::Saved("W", dtWord),    kxrows::Saved("D", dtDword),
      kxrows::Saved("I8", dtInt8),  kxrows::Saved("I16", dtInt16), kxrows::Saved("I32", dtInt32),
      kxrows::Saved("S", dtString), kxrows::EndOfTable(),
  };
  // A repeated run in the same process finds the class already declared and must not declare it
  // again.
  if (!TKXDataClass::FindDataClass("DC_LEGACY_STORE_TEST"))
    storeClass.Declare("DC_LEGACY_STORE_TEST", 0, storeItems, 0, nullptr, nullptr, true);
  TKXDataClassObject record(&storeClass);
  // Plays the part of a mapping row that was found. One type serves as both the row's type and the
  // value's, so a mismatch can arise only against the item itself.
  const auto store = [&record](const char* item, std::uint8_t type, TKXVariant value) {
    LegacyFieldMatch row;
    row.found = true;
    row.newItem = item;
    row.type = type;
    return StoreLegacyValue(&record, row, value, type);
  };
  // Values go in as 64-bit numbers, wider than the items, so the narrowing under test has to
  // happen inside the store.
  const auto u = [](std::uint64_t v) {
    TKXVariant value;
    value = v;
    return value;
  };
  const auto s = [](std::int64_t v) {
    TKXVariant value;
    value = v;
    return value;
  };
  // An out-of-range value still counts as stored, so the result is true. Cutting 300 to a byte
  // would give 44; the empty value 255 is expected instead.
  EXPECT_TRUE(store("B", dtByte, u(300)));
  EXPECT_EQ(record.GetByte("B"), 255);
  EXPECT_TRUE(store("B", dtByte, u(7)));
  EXPECT_EQ(record.GetByte("B"), 7);
  // Cut to 16 bits, 70000 would become 4464, a number that looks plausible and would go unnoticed.
  EXPECT_TRUE(store("W", dtWord, u(70000)));
  EXPECT_EQ(record.GetWord("W"), 65535);
  EXPECT_TRUE(store("D", dtDword, u(5000000000ULL)));
  EXPECT_EQ(record.GetDword("D"), 4294967295u);
  // A value narrower than the item is widened, so a byte of 200 is stored in the dword as 200.
  EXPECT_TRUE(store("D", dtDword, [] {
    TKXVariant value;
    value = std::uint8_t(200);
    return value;
  }()));
  EXPECT_EQ(record.GetDword("D"), 200u);
  // For signed items the empty value is the lowest one. Wrapping would have turned -129 into 127.
  EXPECT_TRUE(store("I8", dtInt8, s(-129)));
  EXPECT_EQ(record.GetInt8("I8"), -128);
  EXPECT_TRUE(store("I8", dtInt8, s(-5)));
  EXPECT_EQ(record.GetInt8("I8"), -5);
  // The value is too large, yet the result is the lowest number, not 32767: the store empties the
  // item and does not clamp to the nearest limit.
  EXPECT_TRUE(store("I16", dtInt16, [] {
    TKXVariant value;
    value = std::int32_t(40000);
    return value;
  }()));
  EXPECT_EQ(record.GetInt16("I16"), -32768);
  EXPECT_TRUE(store("I16", dtInt16, s(5)));
  EXPECT_EQ(record.GetInt16("I16"), 5);
  EXPECT_TRUE(store("I32", dtInt32, s(-3000000000LL)));
  EXPECT_EQ(record.GetInt32("I32"), INT32_MIN);
  // The dword keeps its value when a row gives the item another type.
  EXPECT_FALSE(store("D", dtByte, u(9)));
  EXPECT_EQ(record.GetDword("D"), 200u);
  EXPECT_FALSE(store("Missing", dtByte, u(9)));
  // Filled by hand, because the helper above is tied to an existing record and this case needs a
  // null target.
  LegacyFieldMatch row;
  row.found = true;
  row.newItem = "B";
  row.type = dtByte;
  EXPECT_FALSE(StoreLegacyValue(nullptr, row, u(1), dtByte));
}

// Damaged or hostile files are refused with the library's exception before anything is made of
// what they claim; none reads on from a wrong position.
TEST_F(LegacyConversionTest, DamagedFilesAreRefused) {
  const legacywriter::Record plain("DC_REVIEW_DATA");
  // Wraps raw object bytes in an "Objects" bundle. The class name can be replaced, so a file can
  // claim an unknown class or one that does not belong there.
  const auto withObject = [](const std::string& objectForm, const char* className = "TKXObject") {
    return legacywriter::Record("DC_REVIEW_DATA")
        .Bundle("Objects", legacywriter::BundleForm({{className, objectForm}}));
  };
  const legacywriter::Record building = legacywriter::Record("DC_OBJECT").String("Section id", "ObjektySporitelna");
  // Puts raw method bytes inside an otherwise valid object, so that the method is the only thing
  // wrong with the file.
  const auto withMethod = [&](const std::string& methodForm) {
    return withObject(
        legacywriter::ObjectForm(legacywriter::Record("DC_OBJECT")
                                     .String("Section id", "ObjektySporitelna")
                                     .Bundle("Methods", legacywriter::BundleForm({{"TKXMethod", methodForm}}))));
  };
  legacywriter::Record deep("DC_NEST");
  // Each round wraps the record built so far in a new one, giving a hundred levels around the
  // innermost.
  for (int i = 0; i < 100; ++i) deep = legacywriter::Record("DC_NEST").Sub("Nalez", deep);
  std::string hugeCount = legacywriter::LegacyFile("REV_SPORITELNA", plain, plain);
  // The root record's item count, behind the byte 0, the code and the class name.
  const std::size_t countAt = 1 + 4 + 14 + 4 + 14 + 2;
  // The offset adds up to 39, and the two 14s are the lengths of "REV_SPORITELNA" and
  // "DC_REVIEW_DATA"; other names would need another offset. Setting the highest byte of the
  // little-endian count turns 0 into 0x7F000000, far more items than the stream has bytes.
  hugeCount[countAt + 3] = 0x7F;
  // An empty message means that the exception alone is expected and its text is not compared.
  const struct {
    const char* name;
    std::string bytes;
    std::string message;
  } kFiles[] = {
      {"item count beyond the stream", hugeCount, "načítaný soubor je poškozen - neplatný počet položek."_cp},
      {"unknown class in a bundle", legacywriter::LegacyFile("REV_SPORITELNA", withObject("", "TKXNeznama"), plain),
       ""},
      {"method where an object belongs", legacywriter::LegacyFile("REV_SPORITELNA", withObject("", "TKXMethod"), plain),
       ""},
      {"object version 1",
       legacywriter::LegacyFile("REV_SPORITELNA", withObject(legacywriter::ObjectForm(building, {}, 1)), plain),
       "chybná verze třídy TKXObject"_cp},
      {"method version 3",
       legacywriter::LegacyFile("REV_SPORITELNA",
                                withMethod(legacywriter::MethodForm(3, "SporitelnaOb", "Budova", plain)), plain),
       "chybná verze třídy TKXMethod"_cp},
      {"unknown descriptor",
       legacywriter::LegacyFile("REV_SPORITELNA", withMethod(legacywriter::MethodForm(2, "Nic", "Budova", plain)),
                                plain),
       "neexistující identifikátor descriptoru metody [Nic]"_cp},
      {"unknown variant",
       legacywriter::LegacyFile("REV_SPORITELNA", withMethod(legacywriter::MethodForm(2, "SporitelnaOb", "Nic", plain)),
                                plain),
       "neexistující identifikátor varianty metody [Nic]"_cp},
      {"rich text in another form",
       legacywriter::LegacyFile("REV_SPORITELNA",
                                legacywriter::Record("DC_REVIEW_DATA").Item("Situace 1", 11, "RTF!xxxxxxxx"), plain),
       ""},
      {"records nested without end", legacywriter::LegacyFile("REV_SPORITELNA", deep, plain), ""},
      {"cut short", legacywriter::LegacyFile("REV_SPORITELNA", SporitelnaRoot(), plain).substr(0, 300), ""},
  };
  for (const auto& file : kFiles) {
    MessageSink messages;
    // Handled by hand instead of with EXPECT_THROW, because the message is compared too and one
    // kind of exception has to count as a failure.
    try {
      Open(file.bytes);
      // Not fatal, so the remaining files are still tried after one has failed.
      ADD_FAILURE() << file.name << " was read";
    } catch (const EKXAbandonedLoad&) {
      // An abandoned load is the answer to a code that cannot be converted. Here the code is
      // convertible, so it would mean that the damage went unnoticed; the separate handler keeps
      // it from passing as a refusal.
      ADD_FAILURE() << file.name << " was taken for a code without conversion";
    } catch (const Exception& error) {
      if (!file.message.empty()) {
        EXPECT_EQ(std::string(error.Message()), file.message) << file.name;
      }
    }
  }
}

// The hook sees every mapped value with its old and new names before it is stored, and every
// record read into a list element or sub-object; dropped items it never sees.
std::vector<std::string> legacyHookCalls;
// Logs each call as old class, old label, new item, value and index, then replaces the value by 99
// to show that the change is stored. The log is global because the hook's parameters leave no room
// for a context.
void RecordLegacyHook(TKXDataObject*, const char* oldClass, const char* oldLabel, const char* newItem, void* value,
                      TKXDataObject* subObject, std::int32_t index) {
  std::string call = std::string(oldClass) + "/" + oldLabel + ">" + (newItem ? newItem : "(null)");
  // The value is null when the call reports a sub-object, which has no single value to change.
  if (value) {
    auto* variant = static_cast<TKXVariant*>(value);
    call += "=" + std::string(variant->text);
    *variant = std::uint32_t(99);
  }
  if (subObject) call += " sub";
  call += " " + std::to_string(index);
  legacyHookCalls.push_back(call);
}

TEST_F(LegacyConversionTest, HookSeesMappedValuesAndMayChangeThem) {
  // One row for each case: "Stary" is renamed, "Pryc" has no new item and is dropped, and "Sub" is
  // a nested record. The row of nulls ends the table.
  static const LegacyFieldMapRow fields[] = {
      {"Stary", "Typ bytu", 4}, {"Pryc", nullptr, 0}, {"Sub", "", 22}, {nullptr, nullptr, 0}};
  static const LegacyClassMapRow classMap[] = {{"DC_OLD", "", &DC_VECNA_THU, fields},
                                               {nullptr, nullptr, nullptr, nullptr}};
  // Only the hook and the class map are filled in besides the names and the number; the other
  // pointers stay null.
  const LegacyMethodologyRow row = {"REV_TEST", "Test", 11, RecordLegacyHook, classMap, nullptr, nullptr, nullptr};
  // A bare record without any file header, since the record reader is called directly. "Pocet
  // stani" has no mapping row and must therefore be stored under its own name.
  const std::string bytes = legacywriter::Record("DC_OLD")
                                .Dword("Stary", 5)
                                .Dword("Pryc", 6)
                                .Sub("Sub", legacywriter::Record("DC_OLD").Dword("Pocet stani", 2))
                                .Written();
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), bytes.size());
  stream.SetPosition(0);
  TKXDataClassObject target(&DC_VECNA_THU);
  // The log outlives the test, so a repeated run would otherwise start with the old calls.
  legacyHookCalls.clear();
  ReadLegacyDataObject(&stream, &target, row);
  // The nested value is reported before "Sub" itself, so the hook gets a sub-object only once it
  // has been read. "Pryc" does not appear, and -1 stands where no list element is involved.
  EXPECT_EQ(legacyHookCalls, (std::vector<std::string>{"DC_OLD/Stary>Typ bytu=5 -1",
                                                       "DC_OLD/Pocet stani>Pocet stani=2 -1", "DC_OLD/Sub> sub -1"}));
  // The file held 5 and 2; both items show 99 because the store uses what the hook left behind.
  // The second value came from the nested record and still landed in the target itself.
  EXPECT_EQ(target.GetDword("Typ bytu"), 99u);
  EXPECT_EQ(target.GetWord("Pocet stani"), 99);
  // Nothing may be left over: the dropped item has to be read past as well, or the following items
  // would start at a wrong position.
  EXPECT_EQ(stream.Remaining(), 0);
}

}  // namespace
