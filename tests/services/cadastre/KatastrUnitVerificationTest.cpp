/*
 * Verifies units and building rights of a title deed through TKatastrServices and checks what is
 * written back into the deed's records. A test adds a record to the deed, registers the replies of
 * the SOAP search and, for shares of units, of the REST interface, then calls one service routine.
 * The outcome shows in several places that the tests compare: the returned answer, the record's
 * fields and IsValidated flag, the message, the boxes shown and the calls logged by the window.
 * The unit fixture adds the REST key to the shared verification fixture, and the building right
 * fixture builds on it.
 */
#include "services/cadastre/KatastrServices.h"
#include "services/cadastre/KnRestApi.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/CadastreCodeLists.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/cadastre/KatastrVerificationFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using wsdpreply::Element;
using wsdpreply::Text;

const char* const kRestKey = "K3y0fTheRestInterface000000001";

// The building id is a parameter so that a test can return a unit from another building than the
// one stored in the deed. Type, use and title deed id are the same for every unit made here.
std::string UnitItem(const std::string& id, const std::string& building) {
  return Element("jednotka", Text("idJednotky", id) + Text("typJedKod", "1") + Text("zpuVyKod", "1") +
                                 Element("stavba", Text("idStavby", building)) + Text("lvId", "LV8"));
}

std::string Units(const std::vector<std::string>& items) {
  return wsdpreply::Search("NajdiJednotkuResponse", "JednotkaList", items);
}

class KatastrUnitVerificationTest : public KatastrVerificationTest {
 protected:
  void SetUp() override {
    KatastrVerificationTest::SetUp();
    // A skip in the base SetUp ends only that function, so this one must return by itself before
    // it touches the server.
    if (IsSkipped()) return;
    // The same key goes into the options and to the server, so REST calls are accepted until a
    // test stores another one.
    OptionGroup(ogBrowser)->SetString(kKnRestApiKeyOption, kRestKey);
    server_->SetRestApiKey(kRestKey);
  }
  TKXDataObject& Unit(lvtest::Fields fields) { return lvtest::Add(*deed, "Jednotky", fields); }
  std::vector<LocalHttpsServer::Request> RestRequests() const {
    // Both interfaces run on one local server, and the path prefix "/api/" separates the REST
    // requests from the SOAP posts.
    std::vector<LocalHttpsServer::Request> rest;
    for (const LocalHttpsServer::Request& request : server_->Requests())
      if (request.target.rfind("/api/", 0) == 0) rest.push_back(request);
    return rest;
  }
  static std::pair<std::uint64_t, std::uint64_t> Share(TKXDataObject& unit, const char* numerator,
                                                       const char* denominator) {
    return {unit.GetQword(numerator), unit.GetQword(denominator)};
  }
};

TEST_F(KatastrUnitVerificationTest, AUnitOfAKnownBuildingTakesItsShareFromTheRestInterface) {
  // The reply has two units and the first is taken. The window log further down has no prompt
  // between "begin 1" and "end", so the user is not asked to choose.
  server_->Answer("NajdiJednotkuRequest", Units({UnitItem("3001", "S9"), UnitItem("3002", "S9")}));
  server_->AnswerUnit("3001", R"({"data":{"podilNaSpolecnychCastechDomu":{"citatel":1,"jmenovatel":4}}})");
  TKXDataObject& unit = Unit({{"IdStavba", "S1"}, {"StavbaIdx", 4u}, {"CisloStavby", "12"}, {"CisloJednotky", "5"}});
  // A success must leave an earlier message as it is.
  message = "earlier";
  const TKnAnswer<ISKNJednotkaDef> answer = services.ReadUnitSharesFromRestApi(unit, message, true);
  ASSERT_EQ(answer.outcome, TKnOutcome::found) << message;
  EXPECT_EQ(answer.record.idJednotky, "3001");
  EXPECT_EQ(message, "earlier");
  EXPECT_EQ(window.calls, (std::vector<std::string>{"begin 1", "end"}));
  EXPECT_STREQ(unit.GetString("Id").c_str(), "3001");
  EXPECT_STREQ(unit.GetString("IdLV").c_str(), "LV8");
  // The deed said building S1 at index 4, but the unit found belongs to S9. The index no longer
  // fits and is set to UINT32_MAX, while IdStavba takes the id from the reply. The next test
  // returns S1 and keeps index 4.
  EXPECT_EQ(unit.GetDword("StavbaIdx"), UINT32_MAX) << "found in another building";
  EXPECT_STREQ(unit.GetString("IdStavba").c_str(), "S9");
  // The reply carries the type and the use as text codes. The deed stores the numbers from the
  // program's own code lists, so the expected values are looked up there.
  EXPECT_EQ(unit.GetDword("TypJednotkyCode"), FindKnCodeByText(KnUnitTypes, "1").code);
  EXPECT_EQ(unit.GetDword("ZpusobVyuzitiCode"), FindKnCodeByText(KnUnitUses, "1").code);
  // One share from the REST reply is written to two pairs of fields, the plain one and the one
  // with P.
  EXPECT_EQ(Share(unit, "SPodil 1", "SPodil 2"), std::make_pair(std::uint64_t(1), std::uint64_t(4)));
  EXPECT_EQ(Share(unit, "SPodil P1", "SPodil P2"), std::make_pair(std::uint64_t(1), std::uint64_t(4)));
  EXPECT_TRUE(unit.GetBool("IsValidated"));
  const std::vector<LocalHttpsServer::Request> rest = RestRequests();
  ASSERT_EQ(rest.size(), 1u);
  // The id in the path comes from the SOAP reply, since the deed's record had none. The search
  // therefore has to finish before the share can be asked for.
  EXPECT_EQ(rest[0].line, "GET /api/v1/Jednotky/3001 HTTP/1.1");
  EXPECT_EQ(rest[0].Header("ApiKey"), kRestKey);
  EXPECT_EQ(rest[0].Header("Content-Type"), "application/json");
  EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(KatastrUnitVerificationTest, AFailedOrIncompleteRestReplyLeavesTheSharesAndStillValidates) {
  // The last column separates two kinds of failure. A reply that arrives with status 200 but holds
  // no usable share is passed over in silence, while a refused key, a server error or a missing
  // key is reported in a box. In all of them the unit itself still counts as verified.
  struct Case {
    const char* name;
    const char* reply;
    int status;
    const char* storedKey;
    bool box;
  } const cases[] = {
      {"numerator missing", R"({"data":{"podilNaSpolecnychCastechDomu":{"jmenovatel":4}}})", 200, kRestKey, false},
      {"zero denominator", R"({"data":{"podilNaSpolecnychCastechDomu":{"citatel":1,"jmenovatel":0}}})", 200, kRestKey,
       false},
      {"no share object", R"({"data":{}})", 200, kRestKey, false},
      {"no JSON", "<html>", 200, kRestKey, false},
      {"refused key", "", 200, "wrong", true},
      {"server error", "", 500, kRestKey, true},
      {"no key stored", "", 200, "", true},
  };
  server_->Answer("NajdiJednotkuRequest", Units({UnitItem("3001", "S1")}));
  for (const Case& c : cases) {
    server_->AnswerUnit("3001", c.reply, c.status);
    // The server keeps expecting the key from SetUp, so storing "wrong" is enough to have the
    // request refused.
    OptionGroup(ogBrowser)->SetString(kKnRestApiKeyOption, c.storedKey);
    TKXDataObject& unit = Unit({{"IdStavba", "S1"}, {"StavbaIdx", 4u}, {"CisloStavby", "12"}, {"CisloJednotky", "5"}});
    // A share of 2/7 appears in none of the replies, so finding it afterwards shows that nothing
    // was written, neither zeros nor half of a new share.
    lvtest::SetShare(unit, "SPodil 1", "SPodil 2", {2, 7});
    // Boxes pile up over the cases, so each case compares with the count taken before its call.
    const std::size_t boxesBefore = boxes_.Shown().size();
    ASSERT_TRUE(services.ReadUnitSharesFromRestApi(unit, message, false)) << c.name;
    EXPECT_EQ(unit.GetDword("StavbaIdx"), 4u) << c.name;
    EXPECT_EQ(Share(unit, "SPodil 1", "SPodil 2"), std::make_pair(std::uint64_t(2), std::uint64_t(7))) << c.name;
    EXPECT_TRUE(unit.GetBool("IsValidated")) << c.name;
    ASSERT_EQ(boxes_.Shown().size(), boxesBefore + (c.box ? 1 : 0)) << c.name;
    if (c.box) {
      const MessageBoxRequest& box = boxes_.Shown().back();
      EXPECT_EQ(box.caption, "Informace služby REST API KN"_cp) << c.name;
      EXPECT_EQ(box.text.rfind("Nepodařilo se získat spoluvlastnický podíl"_cp, 0), 0u) << c.name;
      EXPECT_NE(box.text.find("\r\n\r\nChyba: "), std::string::npos) << c.name;
      EXPECT_EQ(box.text.find(kRestKey), std::string::npos) << "the key is never shown";
    }
  }
}

TEST_F(KatastrUnitVerificationTest, TheRestReplyIsReadOnlyWithBothNumbersOfAtLeastOne) {
  // ReadUnitShareReply gives both numbers or nothing. Only the first case, 57 of 643, is accepted.
  // The others have a fraction beside a quoted number, a negative numerator, an array where the
  // object belongs, no data level, an array at the top and an empty text.
  struct Case {
    const char* reply;
    std::optional<std::pair<std::uint32_t, std::uint32_t>> share;
  } const cases[] = {
      {R"({"data":{"podilNaSpolecnychCastechDomu":{"citatel":57,"jmenovatel":643}}})", std::make_pair(57u, 643u)},
      {R"(  {"data":{"podilNaSpolecnychCastechDomu":{"citatel":1.6,"jmenovatel":"4"}}})", std::nullopt},
      {R"({"data":{"podilNaSpolecnychCastechDomu":{"citatel":-3,"jmenovatel":4}}})", std::nullopt},
      {R"({"data":{"podilNaSpolecnychCastechDomu":[1,4]}})", std::nullopt},
      {R"({"podilNaSpolecnychCastechDomu":{"citatel":1,"jmenovatel":4}})", std::nullopt},
      {R"([{"data":{}}])", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<TKnUnitShare> share = ReadUnitShareReply(c.reply);
    // An ASSERT on equal presence, so that the comparison below may read the expected share
    // whenever a share came back.
    ASSERT_EQ(share.has_value(), c.share.has_value()) << c.reply;
    if (share) {
      EXPECT_EQ(std::make_pair(share->numerator, share->denominator), *c.share) << c.reply;
    }
  }
}

TEST_F(KatastrUnitVerificationTest, EachUnitRoutineRefusesWithItsOwnWording) {
  using Routine = TKnAnswer<ISKNJednotkaDef> (TKatastrServices::*)(TKXDataObject&, AnsiString&, bool);
  // Pointers to member functions let one table run the three routines, which share their
  // parameters and result type.
  const Routine shares = &TKatastrServices::ReadUnitSharesFromRestApi;
  const Routine functional = &TKatastrServices::VerifyFcUnitInCadastre;
  const Routine address = &TKatastrServices::VerifyUnitByBuildingAddress;
  // The sentences look alike but differ in grammar between the routines, so each is pinned whole.
  // UINT32_MAX as CastObceCode counts as no part of town. The functional unit case has no building
  // id and is still refused for its missing unit number, which shows that this check comes first.
  struct Case {
    Routine routine;
    const char* building;
    std::uint32_t partOfTown;
    const char* house;
    const char* unit;
    const char* refusal;
  } const cases[] = {
      {shares, "", 400u, "12", "5", "Jednotku nelze ověřit, protože není zadána nebo ověřená budova ve které se nachází."_cp},
      {shares, "S1", 400u, "", "5", "Jednotku nelze ověřit, protože není zadána číslo popisné."_cp},
      {shares, "S1", 400u, "12", "", "Jednotku nelze ověřit, protože není zadána číslo jednotky."_cp},
      {functional, "", 400u, "12", "", "Jednotku nelze ověřit, protože není zadána číslo jednotky."_cp},
      {address, "", UINT32_MAX, "12", "5", "Jednotku nelze ověřit, protože není zadána část obce."_cp},
      {address, "", 400u, "", "5", "Jednotku nelze ověřit, protože není zadáno číslo popisné."_cp},
      {address, "", 400u, "12", "", "Jednotku nelze ověřit, protože není zadáno číslo jednotky."_cp},
  };
  for (const Case& c : cases) {
    TKXDataObject& unit = Unit({{"IdStavba", c.building},
                                {"CastObceCode", c.partOfTown},
                                {"CisloStavby", c.house},
                                {"CisloJednotky", c.unit}});
    EXPECT_EQ((services.*c.routine)(unit, message, true).outcome, TKnOutcome::noAnswer);
    // The message still holds the refusal of the previous case at the call, so equality also shows
    // that a refusal replaces the text and does not append to it.
    EXPECT_EQ(message, c.refusal);
  }
  // The inputs are checked before the window is opened and before anything is sent.
  EXPECT_TRUE(window.calls.empty());
  EXPECT_TRUE(server_->Posted().empty());
}

TEST_F(KatastrUnitVerificationTest, AFunctionalUnitsUnitTriesItsBuildingsAndAnAddressedUnitSendsTheBuildingType) {
  // This unit has no buildings to try, so there is nothing to ask. The answer is noAnswer and the
  // earlier message stays.
  TKXDataObject& none = Unit({{"CisloStavby", "12"}, {"CisloJednotky", "5"}});
  message = "earlier";
  EXPECT_EQ(services.VerifyFcUnitInCadastre(none, message, true).outcome, TKnOutcome::noAnswer);
  EXPECT_EQ(message, "earlier");
  EXPECT_TRUE(server_->Posted().empty());

  // The reply for S2 depends on text in the posted body; other unit searches get the empty list
  // registered below. The closing "<" keeps the pattern from matching a longer id such as S21.
  server_->AnswerWhen("NajdiJednotkuRequest", "<m:stavbaId>S2<", Units({UnitItem("3007", "S2")}));
  server_->Answer("NajdiJednotkuRequest", Units({}));
  TKXDataObject& unit = Unit({{"CisloStavby", "12"}, {"CisloJednotky", "5"}});
  for (const char* building : {"S1", "S2", "S3"}) lvtest::Add(unit, "Budovy", {{"Id", building}});
  const TKnAnswer<ISKNJednotkaDef> found = services.VerifyFcUnitInCadastre(unit, message, false);
  ASSERT_TRUE(found) << message;
  // The buildings are tried in list order until one gives a unit: S1 has none, S2 has one and S3
  // is no longer asked.
  EXPECT_EQ(Posted("stavbaId"), (std::vector<std::string>{"S1", "S2"}));
  EXPECT_STREQ(unit.GetString("IdStavba").c_str(), "S2");
  EXPECT_TRUE(RestRequests().empty());

  server_->ClearRequests();
  server_->Answer("NajdiJednotkuRequest", Units({UnitItem("3008", "S4")}));
  TKXDataObject& addressed =
      Unit({{"CastObceCode", 400u}, {"TypStavbyCode", 4u}, {"CisloStavby", "12"}, {"CisloJednotky", "5"}});
  ASSERT_TRUE(services.VerifyUnitByBuildingAddress(addressed, message, false)) << message;
  EXPECT_EQ(Posted("castObceKod"), std::vector<std::string>{"400"});
  // The building type is translated on its way out: the stored TypStavbyCode 4 is the program's
  // own number, and the service receives its counterpart 7.
  EXPECT_EQ(Posted("typStavbyKod"), std::vector<std::string>{"7"});
  EXPECT_EQ(Posted("cisloDomovni"), std::vector<std::string>{"12"});
  EXPECT_STREQ(addressed.GetString("Id").c_str(), "3008");
  EXPECT_TRUE(addressed.GetBool("IsValidated"));
}

// Building rights through the parcels they burden.
class BuildingRightVerificationTest : public KatastrUnitVerificationTest {
 protected:
  // The parcels are added in the given order, and that order matters: it sets the order of the
  // searches and the number a message gives to a parcel.
  TKXDataObject& Right(std::vector<std::pair<const char*, const char*>> parcels) {
    TKXDataObject& right = lvtest::Add(*deed, "Prava stavby", {});
    for (const auto& [stem, subdivision] : parcels)
      lvtest::Add(right, "Pozemky", {{"PCKmen", stem}, {"PCPoddeleni", subdivision}});
    return right;
  }
  static std::string RightItem(const std::string& id, const std::string& parcel, const std::string& fields) {
    return Element("pravoStavby", Text("idPravoStavby", id) +
                                      Element("parcely", Element("parcela", Text("idParcely", parcel))) +
                                      Text("lvId", "LV3") + fields);
  }
  static std::string Purpose(const char* code, const char* name) {
    return Element("ucel", Text("kod", code) + Text("nazev", name));
  }
  // Ties a reply to the parcel number in the request, so each parcel of a right can get a
  // different answer within one verification.
  void AnswerStem(const std::string& stem, const std::vector<std::string>& items) {
    server_->AnswerWhen("NajdiPravoStavbyRequest", "<m:kmenoveCislo>" + stem + "<",
                        wsdpreply::Search("NajdiPravoStavbyResponse", "PravoStavbyList", items));
  }
  // Positions count from 0 here, while the messages to the user count parcels from 1.
  static TKXDataObject& Entry(TKXDataObject& right, std::uint16_t position) {
    return *titledeed::RecordAt(right.GetList("Pozemky"), position);
  }
};

TEST_F(BuildingRightVerificationTest, ParcelsOfOneRightValidateItWithThePurposesAndTheEndOfValidity) {
  const std::string purposes =
      Element("ucelPravaStavbyList", Purpose("1", "A") + Purpose("2", "B") + Purpose("x", "C"));
  // Both parcels answer with the same right PS1, which is the condition for verifying it. The
  // purpose code "x" is no number on purpose.
  AnswerStem("45", {RightItem("PS1", "P45", Text("datumKoncePlatnosti", "2099-01-05+01:00") + purposes)});
  AnswerStem("46", {RightItem("PS1", "P46", Text("datumKoncePlatnosti", "2099-01-05+01:00") + purposes)});
  TKXDataObject& right = Right({{"45", "1"}, {"46", ""}});
  message = "earlier";
  const TKnAnswer<ISKNPravoStavbyDef> answer = services.VerifyBuildingRightInCadastre(right, *deed, message, true);
  ASSERT_EQ(answer.outcome, TKnOutcome::found) << message;
  EXPECT_EQ(answer.record.idParcely, "P46") << "the last parcel's record";
  EXPECT_EQ(message, "earlier");
  EXPECT_EQ(window.calls, (std::vector<std::string>{"begin 1", "end"}));
  // There is one search per parcel. The code of the cadastral area is sent with both although the
  // parcel records do not hold it.
  EXPECT_EQ(Posted("katastrUzemiKod"), (std::vector<std::string>{"600016", "600016"}));
  for (std::uint16_t i = 0; i < 2; ++i) {
    TKXDataObject& entry = Entry(right, i);
    // "2099-01-05+01:00" becomes "5.1.2099": the time zone is dropped, the order is reversed and
    // the leading zeros go.
    EXPECT_STREQ(entry.GetString("Konec platnosti").c_str(), "5.1.2099");
    EXPECT_STREQ(entry.GetString("Ucely prava stavby").c_str(), "1 - A, 2 - B, x - C");
    const std::vector<TKXDataObject*> kinds = titledeed::RecordsOf(entry.GetList("Ucel prava stavby"));
    ASSERT_EQ(kinds.size(), 3u);
    EXPECT_EQ(kinds[0]->GetDword("Kod"), 1u);
    EXPECT_STREQ(kinds[1]->GetString("Nazev").c_str(), "B");
    EXPECT_EQ(kinds[2]->GetDword("Kod"), 0u) << "a code that is no number";
    EXPECT_TRUE(entry.GetBool("IsValidated"));
  }
  EXPECT_STREQ(Entry(right, 1).GetString("Id").c_str(), "P46");
  EXPECT_STREQ(right.GetString("Id").c_str(), "PS1");
  // The right keeps the parcel id from the first parcel, P45, although the returned record is that
  // of the last one, P46.
  EXPECT_STREQ(right.GetString("IdParcela").c_str(), "P45");
  EXPECT_STREQ(right.GetString("IdLV").c_str(), "LV3");
  EXPECT_STREQ(right.GetString("Konec platnosti").c_str(), "5.1.2099");
  EXPECT_EQ(titledeed::RecordsOf(right.GetList("Ucel prava stavby")).size(), 3u);
  // With several parcels no single number describes the right, so both parts read "...". The right
  // with one parcel at the end of the test gets 45 and 1.
  EXPECT_STREQ(right.GetString("PCKmen").c_str(), "...");
  EXPECT_STREQ(right.GetString("PCPoddeleni").c_str(), "...");
  EXPECT_TRUE(right.GetBool("IsValidated"));

  TKXDataObject& single = Right({{"45", "1"}});
  ASSERT_TRUE(services.VerifyBuildingRightInCadastre(single, *deed, message, false));
  EXPECT_STREQ(single.GetString("PCKmen").c_str(), "45");
  EXPECT_STREQ(single.GetString("PCPoddeleni").c_str(), "1");
}

TEST_F(BuildingRightVerificationTest, ARightThatCannotBeToldFailsWithABoxAndTheSameSentence) {
  // Parcels 45 and 46 lead to different rights, and parcel 47 alone leads to two. These are the
  // two ways in which a right stays ambiguous.
  AnswerStem("45", {RightItem("PS1", "P45", "")});
  AnswerStem("46", {RightItem("PS2", "P46", "")});
  AnswerStem("47", {RightItem("PS1", "P47", ""), RightItem("PS3", "P47", "")});
  // A parcel without a number is found before any search starts: the window log stays empty even
  // though the first parcel could be looked up. Its sentence goes only to the message, while the
  // other three cases also show it in a box. Parcel 47 brings up a prompt and then ends with the
  // same sentence as two different rights.
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> parcels;
    const char* message;
    bool box;
    std::vector<std::string> calls;
  } const cases[] = {
      {"no parcels", {}, "Musí být zadán alespoň jeden pozemek ke kterému se vztahuje právo stavby."_cp, true, {}},
      {"second parcel without number", {{"45", ""}, {"", "2"}},
       "Právo stavby k pozemku s pořadovým číslem 2 nelze ověřit, protože není zadáno parcelní číslo."_cp, false, {}},
      {"two rights", {{"45", ""}, {"46", ""}}, "Zadané pozemky se vztahují k více právům stavby."_cp, true,
       {"begin 1", "end"}},
      {"several rights on one parcel", {{"47", ""}}, "Zadané pozemky se vztahují k více právům stavby."_cp, true,
       {"begin 1", "prompt parcel", "end"}},
  };
  for (const Case& c : cases) {
    TKXDataObject& right = Right(c.parcels);
    // The log grows over the calls, so it is emptied to hold only what this case does.
    window.calls.clear();
    const std::size_t boxesBefore = boxes_.Shown().size();
    message.clear();
    EXPECT_EQ(services.VerifyBuildingRightInCadastre(right, *deed, message, true).outcome, TKnOutcome::noAnswer)
        << c.name;
    EXPECT_EQ(message, c.message) << c.name;
    EXPECT_EQ(window.calls, c.calls) << c.name;
    ASSERT_EQ(boxes_.Shown().size(), boxesBefore + (c.box ? 1 : 0)) << c.name;
    if (c.box) {
      EXPECT_EQ(boxes_.Shown().back().caption, "Ověření v KN"_cp) << c.name;
      EXPECT_EQ(boxes_.Shown().back().text, c.message) << c.name;
    }
    // The parcels may have been verified by now, but the right itself must stay unmarked and
    // without an id.
    EXPECT_FALSE(right.GetBool("IsValidated")) << c.name;
    EXPECT_STREQ(right.GetString("Id").c_str(), "") << c.name;
  }
  // Two rights: both parcels were verified, the right was not.
  TKXDataObject& twoRights = Right({{"45", ""}, {"46", ""}});
  services.VerifyBuildingRightInCadastre(twoRights, *deed, message, false);
  EXPECT_TRUE(Entry(twoRights, 0).GetBool("IsValidated"));
  EXPECT_STREQ(Entry(twoRights, 1).GetString("Id").c_str(), "P46");

  // A failed search keeps its message and what earlier parcels got.
  AnswerStem("48", {});
  // The general reply serves parcel numbers that have no reply of their own, such as 49 below. It
  // holds an empty list, so the second parcel is not found.
  server_->Answer("NajdiPravoStavbyRequest", wsdpreply::Search("NajdiPravoStavbyResponse", "PravoStavbyList", {}));
  TKXDataObject& lost = Right({{"45", ""}, {"49", ""}});
  message.clear();
  // The outcome is notFound because the service answered and had no record. In the cases above it
  // was noAnswer.
  EXPECT_EQ(services.VerifyBuildingRightInCadastre(lost, *deed, message, false).outcome, TKnOutcome::notFound);
  EXPECT_NE(message.find("Právo stavby"_cp), std::string::npos);
  // The results are written parcel by parcel, and a later failure does not undo them. Only the
  // right waits until all its parcels are found.
  EXPECT_TRUE(Entry(lost, 0).GetBool("IsValidated"));
  EXPECT_FALSE(lost.GetBool("IsValidated"));
}

}  // namespace
