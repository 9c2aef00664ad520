/*
 * Checks how parcels and buildings are verified against the registry: canned replies go in, and
 * the tests read back the object's fields, the outcome, the message, the window calls and the
 * posted search values. Input that cannot be searched must end as noAnswer before any window or
 * request, an empty reply as notFound, and a service fault as noAnswer. The last two tests need no
 * reply: they verify a building from the parcels that the identification's link rows tie to it.
 * Objects store code-table codes, which often differ from the code texts the registry sends.
 */
#include "services/cadastre/KatastrServices.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/identification/records/CadastreCodeLists.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/cadastre/KatastrVerificationFixture.h"
#include "tests/appraisal/identification/CadastreFakes.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A line of the findings' access parcels as far as a standalone verification reads and writes it.
DataItem standaloneParcelItems[] = {
    kxrows::Saved("PCKmen", dtString),         kxrows::Saved("PCPoddeleni", dtString),
    kxrows::Saved("KU code", dtDword),         kxrows::Saved("Id", dtString),
    kxrows::Saved("LV", dtString),             kxrows::Saved("Vymera", dtDword),
    kxrows::Saved("TypParcely", dtString),     kxrows::Saved("TypParcelyCode", dtDword),
    kxrows::Saved("PuvodParcely", dtString),   kxrows::Saved("PuvodParcelyCode", dtDword),
    kxrows::Saved("DruhPozemku", dtString),    kxrows::Saved("DruhPozemkuCode", dtDword),
    kxrows::Saved("ZpusobVyuziti", dtString),  kxrows::Saved("ZpusobVyuzitiCode", dtDword),
    kxrows::Saved("Druh poz", dtString),       kxrows::Saved("UrceniVymery", dtString),
    kxrows::Saved("UrceniVymeryCode", dtDword), kxrows::Saved("Cislovani", dtString),
    kxrows::Saved("CislovaniCode", dtDword),   kxrows::Saved("IsValidated", dtBool),
    kxrows::Saved("IdLV", dtString),           kxrows::EndOfTable(),
};
TKXDataClass standaloneParcelClass;

// Runs DeclareStandIn on the same static class at each call, also while an object made from an
// earlier call is still alive.
TKXDataClass* StandaloneParcelClass() {
  DeclareStandIn(standaloneParcelClass, "DC_STANDALONE_PARCEL_LINE", standaloneParcelItems);
  return &standaloneParcelClass;
}

using wsdpreply::Element;
using wsdpreply::Text;

// The registry's parcel with the given fields after its identifier.
std::string ParcelItem(const std::string& id, const std::string& fields) {
  // The fixed number 45 is the PCKmen the searching parcels use, and the area 450 lets a test see
  // that Vymera was taken over.
  return Element("parcela", Text("idParcely", id) + Text("vymera", "450") + Text("kmenoveCislo", "45") + fields);
}

std::string BuildingItem(const std::string& id, const std::string& number, const std::string& fields) {
  return Element("stavba", Text("idStavby", id) + Text("cisloDomovni", number) + fields);
}

// One hit is taken without asking the user. Each registry code is looked up as a text and stored
// as the table's own code: druhCislovaniPar "2" becomes CislovaniCode 1, and drupozKod "13"
// becomes DruhPozemkuCode 8.
TEST_F(KatastrVerificationTest, AOneHitParcelTakesTheRegistrysIdentifiersAndCodeTexts) {
  AnswerParcels({ParcelItem("P7", Text("parcelaType", "PZE") + Text("typZE", "6") + Text("drupozKod", "13") +
                                      Text("zpuvypaKod", "29") + Text("druhCislovaniPar", "2") +
                                      Text("stavbaSoucastiParcely", "a") + Text("lvId", "LV3") +
                                      Element("stavba", Text("idStavby", "S9")) +
                                      Element("pravoStavby", Text("idPravoStavby", "R2")))});
  // The parcel starts out linked to building S1 at index 4, so that the S9 in the reply
  // contradicts the link.
  TKXDataObject& parcel = Parcel({{"PCKmen", "45"}, {"IdStavba", "S1"}, {"StavbaIdx", 4u}});
  // A successful verification must leave earlier text in the message alone.
  message = "earlier";
  const TKnAnswer<ISKNParcelaDef> answer = services.VerifyParcelInCadastre(parcel, *deed, message, true);
  ASSERT_EQ(answer.outcome, TKnOutcome::found) << message;
  EXPECT_EQ(answer.record.idParcely, "P7");
  EXPECT_EQ(message, "earlier");
  // The parcel has no cadastral area of its own here; the posted 600016 is the deed's.
  EXPECT_EQ(Posted("katastrUzemiKod"), std::vector<std::string>{"600016"});
  // The final true argument makes the call open and close the window itself; the tests passing
  // false see no begin or end.
  EXPECT_EQ(window.calls, (std::vector<std::string>{"begin 1", "end"}));
  EXPECT_STREQ(parcel.GetString("Id").c_str(), "P7");
  EXPECT_EQ(parcel.GetDword("Vymera"), 450u);
  EXPECT_STREQ(parcel.GetString("TypParcely").c_str(), "Parcela ZE");
  EXPECT_EQ(parcel.GetDword("TypParcelyCode"), 1u);
  EXPECT_STREQ(parcel.GetString("PuvodParcely").c_str(), "Přídělový plán"_cp);
  EXPECT_EQ(parcel.GetDword("DruhPozemkuCode"), 8u);
  EXPECT_EQ(parcel.GetDword("ZpusobVyuzitiCode"), 29u);
  EXPECT_EQ(parcel.GetDword("CislovaniCode"), 1u);
  // No area determination in the reply: the empty row.
  EXPECT_STREQ(parcel.GetString("UrceniVymery").c_str(), "");
  // UINT32_MAX is the code of "nothing chosen", which keeps a missing value apart from the valid
  // code 0.
  EXPECT_EQ(parcel.GetDword("UrceniVymeryCode"), UINT32_MAX);
  EXPECT_TRUE(parcel.GetBool("StavbaJeSoucasti"));
  EXPECT_STREQ(parcel.GetString("IdPravoStavby").c_str(), "R2");
  EXPECT_STREQ(parcel.GetString("IdLV").c_str(), "LV3");
  // Found on another building: the link to the identification's building goes.
  EXPECT_EQ(parcel.GetDword("StavbaIdx"), UINT32_MAX);
  EXPECT_STREQ(parcel.GetString("IdStavba").c_str(), "S9");
  EXPECT_TRUE(parcel.GetBool("IsValidated"));
}

// With several hits the mode decides. By codes, the numbering must match and also the deed if the
// parcel names one; by deed, only IdLV counts; both fall back to the first hit. By user, the
// window's answer is a zero-based position, so 1 takes P2, and no answer ends as noAnswer with
// nothing written.
TEST_F(KatastrVerificationTest, SeveralParcelHitsArePickedByTheModesRule) {
  AnswerParcels({ParcelItem("P1", Text("parcelaType", "PKN") + Text("druhCislovaniPar", "1") + Text("lvId", "LV1")),
                 ParcelItem("P2", Text("parcelaType", "PKN") + Text("druhCislovaniPar", "2") + Text("lvId", "LV2")),
                 ParcelItem("P3", Text("parcelaType", "PKN") + Text("druhCislovaniPar", "2") + Text("lvId", "LV3"))});
  struct Case {
    const char* name;
    TParcelChoice choice;
    const char* lvId;
    std::uint32_t numbering;
    std::deque<int> choices;
    TKnOutcome outcome;
    const char* taken;
  } const cases[] = {
      {"codes, deed not compared", TParcelChoice::byCodes, "", 1u, {}, TKnOutcome::found, "P2"},
      {"codes and deed", TParcelChoice::byCodes, "LV3", 1u, {}, TKnOutcome::found, "P3"},
      {"codes without a match", TParcelChoice::byCodes, "LV1", 1u, {}, TKnOutcome::found, "P1"},
      {"deed", TParcelChoice::byDeed, "LV3", 0u, {}, TKnOutcome::found, "P3"},
      {"deed without a match", TParcelChoice::byDeed, "LV9", 0u, {}, TKnOutcome::found, "P1"},
      {"user", TParcelChoice::byUser, "", 0u, {1}, TKnOutcome::found, "P2"},
      {"user gives up", TParcelChoice::byUser, "", 0u, {}, TKnOutcome::noAnswer, ""},
  };
  // Each case adds a new parcel, since a found hit writes Id into the object, and resets the
  // window and message so that one case cannot satisfy the next.
  for (const Case& c : cases) {
    TKXDataObject& parcel =
        Parcel({{"PCKmen", "45"}, {"IdLV", c.lvId}, {"TypParcelyCode", 0u}, {"CislovaniCode", c.numbering}});
    window.calls.clear();
    window.choices = c.choices;
    message.clear();
    const TKnAnswer<ISKNParcelaDef> answer = services.VerifyParcelInCadastreEx(parcel, *deed, message, false, c.choice);
    EXPECT_EQ(answer.outcome, c.outcome) << c.name;
    EXPECT_EQ(answer.record.idParcely, c.taken) << c.name;
    EXPECT_STREQ(parcel.GetString("Id").c_str(), c.taken) << c.name;
    // The user is asked also while the whole identification holds the window open.
    EXPECT_EQ(window.calls.size(), c.choice == TParcelChoice::byUser ? 1u : 0u) << c.name;
    if (c.outcome != TKnOutcome::found) {
      EXPECT_EQ(message, "Nebyla vybrána žádná parcela - výběr zrušen uživatelem."_cp) << c.name;
    }
  }
}

// Callers can tell "the registry has no such parcel" from "the registry could not be asked".
// Missing input and a service fault both give noAnswer; only an empty result list gives notFound.
TEST_F(KatastrVerificationTest, AFailedParcelSearchTellsNotFoundFromNoAnswer) {
  TKXDataClassObject parcel(StandaloneParcelClass());
  lvtest::Apply(parcel, {{"PCKmen", "45"}, {"KU code", 600016u}});
  // A parcel without a number is refused first: although the window is requested, it is not opened
  // and nothing is posted.
  EXPECT_EQ(services.VerifyParcelInCadastre(Parcel({}), *deed, message, true).outcome, TKnOutcome::noAnswer);
  EXPECT_EQ(message, "Parcelu nelze ověřit, protože není zadáno parcelní číslo."_cp);
  EXPECT_TRUE(window.calls.empty());
  EXPECT_TRUE(server_->Posted().empty());

  AnswerParcels({});
  EXPECT_EQ(services.VerifyParcelInCadastre(parcel, *deed, message, true).outcome, TKnOutcome::notFound);
  EXPECT_NE(message.find("Parcelu"), std::string::npos);
  EXPECT_EQ(services.VerifyStandaloneParcel(parcel, message, true).outcome, TKnOutcome::notFound);
  // The message still held the previous call's text, so this exact match also shows that the
  // failure replaces the message instead of appending to it.
  EXPECT_EQ(message, "Zadanou parcelu se nepodařilo v KN ověřit."_cp);
  server_->Answer("NajdiParceluRequest", wsdpreply::Fault("SOAP-ENV:Server", "x"), 500);
  EXPECT_EQ(services.VerifyParcelInCadastre(parcel, *deed, message, true).outcome, TKnOutcome::noAnswer);
  // Three searches reached the service, and each closed the window it opened, the one ending in a
  // fault included.
  EXPECT_EQ(window.calls, (std::vector<std::string>{"begin 1", "end", "begin 1", "end", "begin 1", "end"}));
  EXPECT_FALSE(parcel.GetBool("IsValidated"));
}

// A standalone verification has no deed to lean on: it searches in the parcel's own cadastral area
// and asks the user among several hits. It leaves IdLV empty, whereas the lookup by identifier
// writes the deed's identifier into LV.
TEST_F(KatastrVerificationTest, AStandaloneParcelGetsItsLandKindTextAndAParcelByIdItsDeedAsLv) {
  AnswerParcels({ParcelItem("P7", Text("parcelaType", "PKN") + Text("drupozKod", "2") + Text("lvId", "LV3")),
                 ParcelItem("P8", Text("parcelaType", "PKN") + Text("drupozKod", "13") + Text("zpuvypaKod", "29") +
                                      Text("lvId", "LV4"))});
  TKXDataClassObject parcel(StandaloneParcelClass());
  lvtest::Apply(parcel, {{"PCKmen", "45"}, {"KU code", 600017u}});
  // Position 1 is the second hit, P8, whose land kind and land use together make up the text
  // checked below.
  window.choices = {1};
  ASSERT_TRUE(services.VerifyStandaloneParcel(parcel, message, false));
  EXPECT_EQ(Posted("katastrUzemiKod"), std::vector<std::string>{"600017"});
  // "Druh poz" joins the land kind of code 13 and the short name of land use 29 with " - ".
  EXPECT_STREQ(parcel.GetString("Druh poz").c_str(),
               ("zastavěná plocha a nádvoří - "_cp + std::string(KnShortNameOf(KnLandUses, 29))).c_str());
  EXPECT_EQ(parcel.GetDword("Vymera"), 450u);
  // P8 came with deed LV4, yet the standalone parcel does not take it over.
  EXPECT_STREQ(parcel.GetString("IdLV").c_str(), "");

  TKXDataClassObject mapped(StandaloneParcelClass());
  // An empty identifier is answered with noAnswer and leaves the object usable for the next call.
  EXPECT_EQ(services.ParcelFromCadastreById("", &mapped).outcome, TKnOutcome::noAnswer);
  const TKnAnswer<ISKNParcelaDef> byId = services.ParcelFromCadastreById("P7", &mapped);
  ASSERT_TRUE(byId);
  EXPECT_EQ(byId.record.idParcely, "P7");
  EXPECT_STREQ(mapped.GetString("LV").c_str(), "LV3");
  EXPECT_STREQ(mapped.GetString("DruhPozemku").c_str(), "orná půda"_cp);
  EXPECT_TRUE(mapped.GetBool("IsValidated"));
}

// The object's building type is posted as the registry's text for it: TypStavbyCode 4 goes out as
// "7". Of the two hits S1, the first, is taken without asking the user.
TEST_F(KatastrVerificationTest, ABuildingIsSearchedByItsTypesCodeTextAndTakesWhatItIsAPartOf) {
  struct Case {
    const char* jeSoucasti;
    std::uint32_t code;
    const char* anoNe;
    const char* text;
  } const cases[] = {
      {"P", 1u, "ANO", "Stavba je součástí pozemku"_cp},
      {"R", 2u, "ANO", "Stavba je součástí práva stavby"_cp},
      {"p", 0u, "NE", "Stavba není součástí pozemku ani práva stavby"_cp},
  };
  for (const Case& c : cases) {
    AnswerBuildings({BuildingItem("S1", "12", Text("lvId", "LV1") + Text("zpuVyKod", "7") +
                                                  Text("jeSoucasti", c.jeSoucasti) + Text("docasnaStavba", "a")),
                     BuildingItem("S2", "12", "")});
    // Earlier requests are dropped so that Posted returns just this case's single search.
    server_->ClearRequests();
    TKXDataObject& building = Building({{"CP", "12"}, {"TypStavbyCode", 4u}, {"CastObceCode", 400u}});
    ASSERT_TRUE(services.VerifyBuildingInCadastre(building, message, false)) << message;
    EXPECT_EQ(Posted("typStavbyKod"), std::vector<std::string>{"7"});
    EXPECT_STREQ(building.GetString("Id").c_str(), "S1");
    EXPECT_EQ(building.GetBool("JeSoucasti"), c.code != 0) << c.jeSoucasti;
    EXPECT_EQ(building.GetDword("JeSoucastiCode"), c.code) << c.jeSoucasti;
    EXPECT_STREQ(building.GetString("JeSoucastiAnoNe").c_str(), c.anoNe);
    EXPECT_STREQ(building.GetString("JeSoucastiTxt").c_str(), c.text);
    EXPECT_TRUE(building.GetBool("DocasnaStavba"));
    EXPECT_TRUE(building.GetBool("IsValidated"));
  }
}

// The checks run before the window opens or a request leaves. The type picks the wording for a
// missing number: type 0 asks for the "číslo popisné", type 1 for the "číslo evidenční". The last
// case has a number and fails on the part of town, where UINT32_MAX means none is chosen.
TEST_F(KatastrVerificationTest, ABuildingIsRefusedWithoutItsNumberOrPartOfTown) {
  struct Case {
    const char* number;
    std::uint32_t type;
    std::uint32_t partOfTown;
    const char* refusal;
  } const cases[] = {
      {"", 0u, 400u, "Stavbu nelze ověřit, protože není zadáno číslo popisné."_cp},
      {"", 1u, 400u, "Stavbu nelze ověřit, protože není zadáno číslo evidenční."_cp},
      {"12", 1u, UINT32_MAX, "Stavbu nelze ověřit, protože není zadána část obce."_cp},
  };
  for (const Case& c : cases) {
    TKXDataObject& building = Building({{"CP", c.number}, {"TypStavbyCode", c.type}, {"CastObceCode", c.partOfTown}});
    EXPECT_EQ(services.VerifyBuildingInCadastre(building, message, true).outcome, TKnOutcome::noAnswer);
    EXPECT_EQ(message, c.refusal);
  }
  EXPECT_TRUE(window.calls.empty());
  EXPECT_TRUE(server_->Posted().empty());
}

// Every part in CastiBudovy is searched by its own number, and the building is verified only when
// all parts are found. The house numbers follow a looser rule: one matching part is enough to
// replace CP, even if the verification then fails.
TEST_F(KatastrVerificationTest, ABuildingOfPartsSearchesEachPartAndTakesTheWholeBuildingsNumbersOnceAPartIsFound) {
  // CP holds just "12" at first, so a later "12,13" can only have come from the registry's
  // cisloDomovni.
  auto partsBuilding = [&](std::vector<const char*> numbers) -> TKXDataObject& {
    TKXDataObject& building = Building({{"CP", "12"}, {"TypStavbyCode", 0u}, {"CastObceCode", 400u}});
    for (const char* number : numbers) lvtest::Add(building, "CastiBudovy", {{"Název"_cp, number}});
    return building;
  };
  AnswerBuildings({BuildingItem("S1", "12,13", Text("lvId", "LV1"))});
  TKXDataObject& same = partsBuilding({"12", "13"});
  ASSERT_TRUE(services.VerifyBuildingInCadastre(same, message, false));
  // One request per part and none for the building's own CP, which would show up as an extra "12".
  EXPECT_EQ(Posted("cisloDomovni"), (std::vector<std::string>{"12", "13"}));
  EXPECT_STREQ(same.GetString("CP").c_str(), "12,13");

  AnswerBuildings({});
  message.clear();
  TKXDataObject& lost = partsBuilding({"12", "13"});
  EXPECT_EQ(services.VerifyBuildingInCadastre(lost, message, false).outcome, TKnOutcome::notFound);
  // Nothing matched: the entered numbers stay.
  EXPECT_STREQ(lost.GetString("CP").c_str(), "12");
  EXPECT_FALSE(lost.GetBool("IsValidated"));

  // The first part matched, the last one not: the verification fails, but the house numbers of
  // the matched building are taken.
  server_->AnswerWhen("NajdiStavbuRequest", "<m:cisloDomovni>12<",
                      wsdpreply::Search("NajdiStavbuResponse", "StavbaList", {BuildingItem("S1", "12,13", "")}));
  message.clear();
  TKXDataObject& half = partsBuilding({"12", "14"});
  EXPECT_EQ(services.VerifyBuildingInCadastre(half, message, false).outcome, TKnOutcome::notFound);
  EXPECT_STREQ(half.GetString("CP").c_str(), "12,13");
  EXPECT_FALSE(half.GetBool("IsValidated"));
  // server_ is static and outlives the test, so the conditional reply is removed before it can
  // answer a later search for number 12.
  server_->ClearConditionalAnswers();
}

// A lookup by identifier fills in what a search would have needed as input: number, part of town
// and type. An empty identifier gives noAnswer without touching the window, as the single begin
// and end pair shows.
TEST_F(KatastrVerificationTest, ABuildingByItsIdentifierTakesItsNumbersPartOfTownAndType) {
  AnswerBuildings({BuildingItem("S4", "31", Element("castObce", Text("kod", "400") + Text("nazev", "Líšeň")) +
                                               Text("stavbaTypKod", "6") + Text("lvId", "LV5") +
                                               Text("jeSoucasti", "R"))});
  TKXDataObject& building = Building({});
  EXPECT_EQ(services.BuildingFromCadastreById("", &building, message, true).outcome, TKnOutcome::noAnswer);
  ASSERT_TRUE(services.BuildingFromCadastreById("S4", &building, message, true)) << message;
  EXPECT_EQ(window.calls, (std::vector<std::string>{"begin 0", "end"}));
  EXPECT_STREQ(building.GetString("CP").c_str(), "31");
  EXPECT_STREQ(building.GetString("CPAll").c_str(), "31");
  EXPECT_STREQ(building.GetString("CastObce").c_str(), "Líšeň"_cp);
  EXPECT_EQ(building.GetDword("CastObceCode"), 400u);
  EXPECT_EQ(building.GetDword("TypStavbyCode"), FindKnCodeByText(KnBuildingTypesExtended, "6").code);
  EXPECT_EQ(building.GetDword("JeSoucastiCode"), 2u);
  EXPECT_TRUE(building.GetBool("IsValidated"));

  AnswerBuildings({BuildingItem("S5", "32", Element("castObce", Text("kod", "x")))});
  ASSERT_TRUE(services.BuildingFromCadastreById("S5", &building, message, false));
  // A part-of-town code that is not a number is stored as "nothing chosen", overwriting the 400
  // from the first lookup.
  EXPECT_EQ(building.GetDword("CastObceCode"), UINT32_MAX);
  AnswerBuildings({});
  // The target object may be null; the outcome is still reported.
  EXPECT_EQ(services.BuildingFromCadastreById("S6", nullptr, message, false).outcome, TKnOutcome::notFound);
}

// A building without number and the parcels the identification links it to.
class BuildingParcelsTest : public KatastrVerificationTest {
 protected:
  // The base may have skipped and left deed null, which Building dereferences, so the skip is
  // checked again before any building is added.
  void SetUp() override {
    KatastrVerificationTest::SetUp();
    if (IsSkipped()) return;
    identification.SetByte("LV mode", 1);
    // IdLV starts as "old" so that a test can tell a cleared field from one that was not written.
    building = &Building({{"Index", 5u}, {"TypStavbyCode", 2u}, {"IdLV", "old"}});
  }
  // Ties a new parcel to the building through a Vazby row pairing building index 5 with the
  // parcel's index. The index also serves as the parcel number, which keeps the labels in messages
  // distinct. Tests hold on to the returned references while adding more parcels, so existing rows
  // must stay in place.
  TKXDataObject& Linked(std::uint32_t index, lvtest::Fields fields) {
    TKXDataObject& parcel = Parcel(fields);
    parcel.SetDword("Index", index);
    parcel.SetString("PCKmen", std::to_string(index));
    lvtest::Add(identification, "Vazby", {{"IdxStavba", 5u}, {"IdxParcela", index}});
    return parcel;
  }
  std::string Label(TKXDataObject& parcel) { return ParcelLabel(&identification, parcel, true, false); }

  TKXDataObject* building = nullptr;
};

// Both parcels name building S1, so the building takes that identifier and counts as verified. One
// parcel flagged StavbaJeSoucasti is enough to make it part of the plot, though parcel 11 has no
// such flag.
TEST_F(BuildingParcelsTest, ParcelsOfOneBuildingVerifyItAndTellWhetherItIsTheirPart) {
  Linked(11, {{"IsValidated", true}, {"IdStavba", "S1"}});
  Linked(12, {{"IsValidated", true}, {"IdStavba", "S1"}, {"StavbaJeSoucasti", true}});
  // This link belongs to building 6 and must not influence the check of building 5, although it
  // shares parcel 11.
  lvtest::Add(identification, "Vazby", {{"IdxStavba", 6u}, {"IdxParcela", 11u}});
  message = "earlier";
  EXPECT_TRUE(services.CheckBuildingParcels(identification, *building, message, false));
  EXPECT_EQ(message, "earlier");
  EXPECT_STREQ(building->GetString("Id").c_str(), "S1");
  // The parcels tell the building's identifier but not its deed, so the old one is cleared rather
  // than kept beside the new Id.
  EXPECT_STREQ(building->GetString("IdLV").c_str(), "");
  EXPECT_TRUE(building->GetBool("IsValidated"));
  EXPECT_EQ(building->GetDword("JeSoucastiCode"), 1u);
  EXPECT_STREQ(building->GetString("JeSoucastiTxt").c_str(), "Stavba je součástí pozemku"_cp);
}

// Every unusable parcel is reported with its own reason, in link order, before the conflict
// between buildings. Unlike a refused search, this check appends to the message. One failure is
// enough to leave the building's fields as they were.
TEST_F(BuildingParcelsTest, UnusableParcelsAndDifferentBuildingsAreAppendedAndNothingIsWritten) {
  TKXDataObject& first = Linked(11, {{"IsValidated", true}, {"IdStavba", "S1"}});
  TKXDataObject& manual = Linked(12, {{"IsManual", true}});
  TKXDataObject& unverified = Linked(13, {});
  // TypParcelyCode 1 is a "Parcela ZE", which is refused here even though it is verified and names
  // the same building as the first parcel.
  TKXDataObject& simplified = Linked(14, {{"IsValidated", true}, {"TypParcelyCode", 1u}, {"IdStavba", "S1"}});
  TKXDataObject& bare = Linked(15, {{"IsValidated", true}});
  TKXDataObject& other = Linked(16, {{"IsValidated", true}, {"IdStavba", "S2"}});
  Linked(17, {{"IsValidated", true}, {"IdStavba", "S3"}});
  message = "earlier";
  EXPECT_FALSE(services.CheckBuildingParcels(identification, *building, message, false));
  // Only the first conflicting pair is named: parcel 11 with S1 and parcel 16 with S2. Parcel 17
  // with S3 conflicts as well but is not listed.
  EXPECT_EQ(message, "earlier" + Label(manual) + " parcela pro budovu musí být ověřitelná v katastru nemovitostí."_cp +
                         Label(unverified) + " parcela pro budovu musí být ověřená v katastru nemovitostí."_cp +
                         Label(simplified) +
                         " typ parcely pro budovu musí být pozemek katastru nemovitostí(KN)."_cp + Label(bare) +
                         " na parcele nestojí žádná budova."_cp +
                         " podle katastru nemovitostí nestojí na všech uvedených parcelách. Rozdílne budovy u parcel:"_cp +
                         Label(first) + " a " + Label(other) + ".");
  EXPECT_FALSE(building->GetBool("IsValidated"));
  EXPECT_STREQ(building->GetString("IdLV").c_str(), "old");

  // No Vazby row mentions index 9, and a building without parcels fails with its own message
  // instead of passing because nothing contradicts it.
  TKXDataObject& alone = Building({{"Index", 9u}});
  message.clear();
  EXPECT_FALSE(services.CheckBuildingParcels(identification, alone, message, false));
  EXPECT_EQ(message, " V detailu stavby nebyly zadány žádné parcely na kterých se stavba nachází."_cp);
}

}  // namespace
