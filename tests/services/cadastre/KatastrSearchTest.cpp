/*
 * Runs the cadastre searches of the fixture's module against a local HTTPS server and checks both
 * directions: the SOAP request that goes out, and the records, count and message that come back. A
 * test registers a canned reply under the name of the request element, calls a search, then
 * inspects the output vector, the message or the requests the server recorded. A registered reply
 * serves repeated calls until another one for the same element replaces it, and recorded requests
 * pile up until they are cleared. Message texts are written here in UTF-8 and converted to code
 * page 1250 before they are compared with an AnsiString.
 */
#include "tests/services/cadastre/WsdpFixture.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <QTimer>

#include <functional>

namespace {

using wsdpreply::Element;
using wsdpreply::Text;

using Parameters = std::vector<std::pair<std::string, std::string>>;

// The request element's parameters as the service reads them (UTF-8).
Parameters PostedParameters(const std::string& body) {
  const TWsdpReply request(body);
  // A vector of pairs keeps the sent order and any repeated name, so comparing it with an expected
  // list also checks the order of the parameters.
  Parameters parameters;
  // The [1] step takes the first child of Body by position, so one helper serves all the request
  // elements without knowing their names.
  const int count = request.ChildCount("/Envelope/Body/[1]");
  // Positions in these paths count from 1, hence the inclusive upper bound. A request element
  // without children gives a count of 0 and an empty result.
  for (int i = 1; i <= count; ++i) {
    const std::string at = "/Envelope/Body/[1]/[" + std::to_string(i) + "]";
    parameters.emplace_back(request.LocalName(at), request.RawText(at));
  }
  return parameters;
}

// Builds a search reply with result messages chosen by the caller, where wsdpreply::Search takes
// only the items. An empty list name gives a reply that has no list element at all, which is not
// the same as a list without items: the failure table below tells the two apart.
std::string SearchReplyWith(const char* response, const char* list, const std::vector<wsdpreply::Message>& messages,
                            const std::vector<std::string>& items = {}) {
  return wsdpreply::Reply(response, kWsdpSearchNamespace, messages, list, items);
}

// The common start of the message after a failed call. It ends with a line break, and each search
// appends its own hint after it. The 500 in the text is the HTTP status that the failedCall cases
// make the server return.
const char* const kCallFailed = "Volání funkce dálkového přístupu do katastru skončilo s chybou: "
                                "Server odpověděl chybovým kódem 500 (HTTPS: the server answered 500). \r\n\r\n";
// The hint that the parcel search and the person searches put after kCallFailed. The building
// searches end with sentences of their own, which the table spells out.
const char* const kH1 =
    "Služba katastru nemovitostí může být dočasně nedostupná nebo může být problém s Vaším internetovým připojením.";

using KatastrSearchTest = WsdpFixture;

TEST_F(KatastrSearchTest, PostsToTheSearchPathWithTheServicesHeaderAndTheSharedLogin) {
  // The reply carries an informative message 206 next to the 0, so the search has to succeed,
  // return its one unit and still show no box.
  server_->Answer("NajdiJednotkuRequest",
                  SearchReplyWith("NajdiJednotkuResponse", "JednotkaList", {{"206", "INFORMACE", "Neco"}, {"0"}},
                                  {Element("jednotka", Text("idJednotky", "77") + Text("cislo", "123"))}));
  // Only the difference from this value is compared later, so fetches counted before this point do
  // not matter.
  const int hits = server_->CredentialHits();
  std::vector<ISKNJednotkaDef> units;
  int count = 0;
  AnsiString message;
  EXPECT_TRUE(module_->FindUnit("5005", "12", "123", units, count, message));
  ASSERT_EQ(units.size(), 1u);
  EXPECT_EQ(units[0].idJednotky, "77");
  EXPECT_TRUE(boxes_.Shown().empty()) << "code 206 is never shown";
  // The three unit numbers differ in length to show how cisloJednotky is built: the house number
  // followed by the unit number padded with zeros to four digits. House 12 with units 123, 1 and
  // 1234 gives 120123, 120001 and 121234.
  EXPECT_TRUE(module_->FindUnit("5005", "12", "1", units, count, message));
  EXPECT_TRUE(module_->FindUnit("5005", "12", "1234", units, count, message));
  EXPECT_EQ(server_->CredentialHits(), hits + 1) << "the shared login is fetched once per run";

  const auto requests = server_->Requests();
  // One fetch of the shared login and three posts. The login comes first, so the posts stand at
  // indexes 1 to 3 in the order of the calls. The check is an ASSERT because the lines below index
  // into the list.
  ASSERT_EQ(requests.size(), 4u);
  const LocalHttpsServer::Request& post = requests[1];
  EXPECT_EQ(post.line, "POST /ws/wsdp/3.1/vyhledat HTTP/1.1");
  EXPECT_EQ(post.Header("SOAPAction"), "urn:cz:gov:cuzk:iskn:types:wsdp:vyhledat:3.1#");
  EXPECT_EQ(post.Header("Content-Type"), "text/xml");
  EXPECT_NE(post.body.find("SOAP-ENV:mustUnderstand=\"0\""), std::string::npos);
  EXPECT_NE(post.body.find("wsu:Id=\"UsernameToken-2\""), std::string::npos);
  // The token has no nonce: the name and the password travel as plain element text inside the
  // HTTPS connection, and that is how they are read back below.
  EXPECT_EQ(post.body.find("Nonce"), std::string::npos);
  const TWsdpReply sent(post.body);
  EXPECT_EQ(sent.RawText("/Envelope/Header/Security/UsernameToken/Username"), "sdileny");
  EXPECT_EQ(sent.RawText("/Envelope/Header/Security/UsernameToken/Password"), "heslo123");
  EXPECT_EQ(PostedParameters(post.body), (Parameters{{"stavbaId", "5005"}, {"cisloJednotky", "120123"}}));
  EXPECT_EQ(PostedParameters(requests[2].body)[1].second, "120001");
  EXPECT_EQ(PostedParameters(requests[3].body)[1].second, "121234");
}

// An installation without the maker's credential address: the searches go out with the
// appraiser's own login from the options, and without one they name the options to fill.
TEST_F(KatastrSearchTest, WithoutTheMakersAddressSearchesSendTheUsersOwnLogin) {
  // Only the server address and the CA file are filled in. The credential address stays unset, and
  // this is what makes the module turn to the login in the options.
  TWsdpSettings settings;
  settings.serverUrl = server_->ServerUrl();
  settings.caFile = server_->CaFile();
  server_->Answer("NajdiJednotkuRequest", SearchReplyWith("NajdiJednotkuResponse", "JednotkaList", {{"0"}},
                                                          {Element("jednotka", Text("idJednotky", "77"))}));
  std::vector<ISKNJednotkaDef> units;
  int count = 0;
  AnsiString message;
  TKXDataObject& browser = *OptionGroup(ogBrowser);
  browser.SetString("WSDP Username", "vlastni-ucet");
  browser.SetString("WSDP Password", "vlastni-heslo");
  const int hits = server_->CredentialHits();
  // A new TFKatastr is made for each search here, so a login held by an earlier object cannot hide
  // a change of the options.
  EXPECT_TRUE(TFKatastr(settings).FindUnit("5005", "12", "1", units, count, message)) << message;
  // An unchanged counter shows that the credential address was not asked, not even as a first try
  // before the options.
  EXPECT_EQ(server_->CredentialHits(), hits);
  const TWsdpReply sent(LastPosted());
  EXPECT_EQ(sent.RawText("/Envelope/Header/Security/UsernameToken/Username"), "vlastni-ucet");
  EXPECT_EQ(sent.RawText("/Envelope/Header/Security/UsernameToken/Password"), "vlastni-heslo");

  // The search above has already posted, so the later check compares with this number and not with
  // zero.
  const std::size_t posted = server_->Posted().size();
  for (const char* item : {"WSDP Username", "WSDP Password"}) {
    // Both items are filled again on each pass before one is emptied. The first pass therefore
    // lacks only the name and the second only the password, and either gap alone must stop the
    // search.
    browser.SetString("WSDP Username", "vlastni-ucet");
    browser.SetString("WSDP Password", "vlastni-heslo");
    browser.SetString(item, "");
    message = "";
    EXPECT_FALSE(TFKatastr(settings).FindUnit("5005", "12", "1", units, count, message)) << item;
    EXPECT_NE(message.find(kWsdpLoginMissing), std::string::npos) << message;
  }
  EXPECT_EQ(server_->Posted().size(), posted) << "nothing goes out without a login";
}

// Trimming is not uniform, and the table pins it for each parameter. FindParcel trims all three of
// its values and leaves out a subdivision that is blank after trimming. FindUnit sends the
// building id " 77 " with its spaces, and FindBuildingRight trims the subdivision but neither the
// area code nor the parcel number.
TEST_F(KatastrSearchTest, SendsEachSearchsParametersInOrderTrimmedWhereTheServiceWantsIt) {
  // The searches are made to fail on purpose. Only the posted request is of interest here, so no
  // valid records are needed and the results, counts and messages go unchecked.
  for (const char* element : {"NajdiParceluRequest", "NajdiStavbuRequest", "NajdiJednotkuRequest",
                              "NajdiPravoStavbyRequest", "NajdiOSRequest"})
    server_->Answer(element, wsdpreply::Fault("SOAP-ENV:Server", "x"), 500);
  std::vector<ISKNParcelaDef> parcels;
  std::vector<ISKNStavbaDef> buildings;
  std::vector<ISKNJednotkaDef> units;
  std::vector<ISKNPravoStavbyDef> rights;
  std::vector<ISKNSubjektDef> subjects;
  int count = 0;
  AnsiString message;
  // The person cases hold the finer rules. A birth number loses its outer spaces and its first
  // slash only, so " 700101/1234/5 " becomes "7001011234/5", while a company number keeps its
  // slash. The name with "<b> & syn" has to come back unchanged after parsing, which it can do
  // only if the request escaped the markup characters.
  struct Case {
    const char* name;
    std::function<void()> search;
    Parameters expected;
  } const cases[] = {
      {"parcel", [&] { module_->FindParcel(" 600016 ", " 45 ", " 2 ", parcels, count, message); },
       {{"katastrUzemiKod", "600016"}, {"kmenoveCislo", "45"}, {"poddeleni", "2"}}},
      {"parcel without subdivision", [&] { module_->FindParcel("600016", "45", "  ", parcels, count, message); },
       {{"katastrUzemiKod", "600016"}, {"kmenoveCislo", "45"}}},
      {"parcel by id", [&] { module_->FindParcelById(" 123 ", parcels, count, message); }, {{"parcelaId", "123"}}},
      {"building by id", [&] { module_->FindBuildingById(" 9 ", buildings, count, message); }, {{"stavbaId", "9"}}},
      {"building", [&] { module_->FindBuilding(" 400 ", " 1 ", " 12 ", buildings, count, message); },
       {{"castObceKod", "400"}, {"typStavbyKod", "1"}, {"cisloDomovni", "12"}}},
      {"unit", [&] { module_->FindUnit(" 77 ", " 5 ", "12", units, count, message); },
       {{"stavbaId", " 77 "}, {"cisloJednotky", "50012"}}},
      {"unit by address", [&] { module_->FindUnitByBuildingAddress("400", "1", " 8 ", "3", units, count, message); },
       {{"castObceKod", "400"}, {"typStavbyKod", "1"}, {"cisloDomovni", "8"}, {"cisloJednotky", "80003"}}},
      {"building right", [&] { module_->FindBuildingRight(" 600016", "45 ", " 1 ", rights, count, message); },
       {{"katastrUzemiKod", " 600016"}, {"kmenoveCislo", "45 "}, {"poddeleni", "1"}}},
      {"name", [&] { module_->FindSubjectByName(" Novák <b> & syn "_cp, subjects, count, message); },
       {{"nazev", "Novák <b> & syn"}}},
      {"birth number", [&] { module_->FindPerson(" 700101/1234/5 ", 0, subjects, count, message); },
       {{"rc", "7001011234/5"}}},
      {"company number", [&] { module_->FindPerson(" 123/45 ", 1, subjects, count, message); }, {{"ico", "123/45"}}},
  };
  for (const Case& c : cases) {
    // Without this, a search that posted nothing would be compared with the request of the case
    // before it.
    server_->ClearRequests();
    c.search();
    EXPECT_EQ(PostedParameters(LastPosted()), c.expected) << c.name;
  }
}

TEST_F(KatastrSearchTest, ReadsEveryFieldOfTheRecords) {
  // The first parcel fills the checked fields, with the ids of the building and of the building
  // right nested one level deeper. The second has only two elements and shows what becomes of
  // those that are absent.
  server_->Answer(
      "NajdiParceluRequest",
      wsdpreply::Search(
          "NajdiParceluResponse", "ParcelaList",
          {Element("parcela", Text("vymera", "450") + Text("idParcely", "P1") + Text("parcelaType", "PKN") +
                                  Text("katuzeKod", "600016") + Text("katuzePuv", "600001") +
                                  Text("kmenoveCislo", "45") + Text("poddeleniCisla", "2") + Text("dil", "1") +
                                  Text("zpUrVyKod", "2") + Text("drupozKod", "13") + Text("zpuvypaKod", "12") +
                                  Text("typ", "T") + Text("druhCislovaniPar", "1") + Text("typZE", "") +
                                  Text("lvId", "LV9") + Element("stavba", Text("idStavby", "S5")) +
                                  Text("stavbaSoucastiParcely", "a") +
                                  Element("pravoStavby", Text("idPravoStavby", "PS3"))),
           Element("parcela", Text("vymera", "7") + Text("kmenoveCislo", "Žďár"))}));
  std::vector<ISKNParcelaDef> parcels;
  int count = 0;
  // A successful search leaves the caller's message alone. The preset text would reveal both an
  // overwrite and a clearing.
  AnsiString message = "puvodni";
  ASSERT_TRUE(module_->FindParcel("600016", "45", "2", parcels, count, message));
  EXPECT_EQ(message, "puvodni");
  ASSERT_EQ(count, 2);
  ASSERT_EQ(parcels.size(), 2u);
  const ISKNParcelaDef& p = parcels[0];
  // vymera and katuzePuv are read as numbers, whereas katuzeKod and the other codes stay text, so
  // they are compared separately from the list below.
  EXPECT_EQ(p.vymera, 450);
  EXPECT_EQ(p.katuzePuv, 600001);
  // The nested stavba/idStavby and pravoStavby/idPravoStavby end up in the flat fields idStavby
  // and idPravoStavby. The empty typZE element gives an empty string.
  for (const auto& [field, value] : std::vector<std::pair<AnsiString, const char*>>{
           {p.idParcely, "P1"}, {p.parcelaType, "PKN"}, {p.katuzeKod, "600016"}, {p.kmenoveCislo, "45"},
           {p.poddeleniCisla, "2"}, {p.dil, "1"}, {p.zpUrVyKod, "2"}, {p.drupozKod, "13"}, {p.zpuvypaKod, "12"},
           {p.typ, "T"}, {p.druhCislovaniPar, "1"}, {p.typZE, ""}, {p.lvId, "LV9"}, {p.idStavby, "S5"},
           {p.stavbaSoucastiParcely, "a"}, {p.idPravoStavby, "PS3"}})
    EXPECT_EQ(field, value);
  EXPECT_EQ(parcels[1].katuzePuv, -1) << "no former area";
  // The parcel number is text and may hold letters. The reply is UTF-8 and the field is in code
  // page 1250, so this also checks the conversion of letters outside ASCII.
  EXPECT_EQ(parcels[1].kmenoveCislo, "Žďár"_cp);

  // castObce is one element with two children in the reply and becomes two fields, castObceKod and
  // castObceNazev. The second building carries nothing but its id, and that is enough for it to be
  // returned.
  server_->Answer("NajdiStavbuRequest",
                  wsdpreply::Search("NajdiStavbuResponse", "StavbaList",
                                    {Element("stavba", Text("idStavby", "S1") + Text("stavbaTypKod", "1") +
                                                           Element("castObce", Text("kod", "400") +
                                                                                   Text("nazev", "Líšeň")) +
                                                           Text("cisloDomovni", "12") + Text("zpuVyKod", "7") +
                                                           Element("parcelaIdentifikacni", Text("idParcely", "P1")) +
                                                           Text("lvId", "LV1") + Text("jeSoucasti", "a") +
                                                           Element("pravoStavby", Text("idPravoStavby", "PS")) +
                                                           Text("docasnaStavba", "n")),
                                     Element("stavba", Text("idStavby", "S2"))}));
  std::vector<ISKNStavbaDef> buildings;
  ASSERT_TRUE(module_->FindBuildingById("S1", buildings, count, message));
  ASSERT_EQ(buildings.size(), 2u) << "every building of the reply comes back";
  const ISKNStavbaDef& b = buildings[0];
  for (const auto& [field, value] : std::vector<std::pair<AnsiString, AnsiString>>{
           {b.idStavby, "S1"}, {b.stavbaTypKod, "1"}, {b.castObceKod, "400"}, {b.cisloDomovni, "12"},
           {b.zpuVyKod, "7"}, {b.idParcely, "P1"}, {b.lvId, "LV1"}, {b.castObceNazev, "Líšeň"_cp},
           {b.jeSoucasti, "a"}, {b.idPravoStavby, "PS"}, {b.docasnaStavba, "n"}})
    EXPECT_EQ(field, value);
  EXPECT_EQ(buildings[1].idStavby, "S2");

  server_->Answer("NajdiJednotkuRequest",
                  wsdpreply::Search("NajdiJednotkuResponse", "JednotkaList",
                                    {Element("jednotka", Text("idJednotky", "J1") + Text("typJedKod", "3") +
                                                             Text("cislo", "5") + Text("zpuVyKod", "1") +
                                                             Element("stavba", Text("idStavby", "S1")) +
                                                             Text("lvId", "LV2"))}));
  std::vector<ISKNJednotkaDef> units;
  ASSERT_TRUE(module_->FindUnit("S1", "12", "5", units, count, message));
  // Indexing without a size check relies on the result being true: an empty list makes a search
  // return false, as the "nothing" cases further down show.
  EXPECT_EQ(units[0].typJedKod, "3");
  EXPECT_EQ(units[0].cislo, "5");
  EXPECT_EQ(units[0].zpuVyKod, "1");
  EXPECT_EQ(units[0].idStavby, "S1");
  EXPECT_EQ(units[0].lvId, "LV2");

  const auto purpose = [](const char* code, const char* name) {
    return Element("ucel", Text("kod", code) + Text("nazev", name));
  };
  // Three purposes and two parcels are sent because the record treats them differently: the
  // purposes are all kept, the parcels are not.
  server_->Answer(
      "NajdiPravoStavbyRequest",
      wsdpreply::Search("NajdiPravoStavbyResponse", "PravoStavbyList",
                        {Element("pravoStavby",
                                 Text("idPravoStavby", "PS1") + Text("datumKoncePlatnosti", "2090-12-31") +
                                     Element("ucelPravaStavbyList", purpose("1", "bydlení") + purpose("2", "garáž") +
                                                                        purpose("9", "jiný")) +
                                     Element("parcely", Element("parcela", Text("idParcely", "P7")) +
                                                            Element("parcela", Text("idParcely", "P8"))) +
                                     Text("lvId", "LV3"))}));
  std::vector<ISKNPravoStavbyDef> rights;
  ASSERT_TRUE(module_->FindBuildingRight("600016", "45", "", rights, count, message));
  // The date is kept as the text that was received; this layer neither parses nor reformats it.
  EXPECT_EQ(rights[0].datumKoncePlatnosti, "2090-12-31");
  // Codes and names go into two parallel vectors, and the entry at one index of ucelKody belongs
  // to the same index of ucelNazvy. Code that skips an entry in one of them would shift the pairs.
  EXPECT_EQ(rights[0].ucelKody, (std::vector<AnsiString>{"1", "2", "9"}));
  EXPECT_EQ(rights[0].ucelNazvy, (std::vector<AnsiString>{"bydlení"_cp, "garáž"_cp, "jiný"_cp}));
  EXPECT_EQ(rights[0].idParcely, "P7") << "only the first parcel";
  EXPECT_EQ(rights[0].lvId, "LV3");
}

TEST_F(KatastrSearchTest, ReadsSubjectsWithTheirSpousesAndThePartOfTownForAMissingStreet) {
  // The street is a parameter because an empty one is the case under test. The part of town is
  // "Líšeň" for everyone, so that value in ulice can only come from the fallback.
  const auto person = [](const char* surname, const char* street) {
    return Text("idOS", std::string("id-") + surname) + Text("prijmeni", surname) + Text("jmeno", "Jan") +
           Text("ulice", street) + Text("castObceNazev", "Líšeň") + Text("obecNazev", "Brno") +
           Text("psc", "62800") + Text("vlastnikTyp", "OFO") + Text("rcZkracene", "700101") +
           Text("mestskaCastNazev", "Brno-Líšeň");
  };
  // The first record is a single person without a street. The second is a couple with a street of
  // its own and two partners, each wrapped in an OS element, one of them without a street.
  server_->Answer("NajdiOSRequest",
                  wsdpreply::Search("NajdiOSResponse", "OSList",
                                    {Element("os", person("Novák", "")),
                                     Element("os", Text("nazev", "SJM Dvořák") + Text("vlastnikTyp", "SJM") +
                                                       Text("ulice", "Dlouhá") +
                                                       Element("partner1", Element("OS", person("Dvořák", ""))) +
                                                       Element("partner2", Element("OS", person("Dvořáková", "Krátká"))))}));
  std::vector<ISKNSubjektDef> subjects;
  int count = 0;
  AnsiString message;
  ASSERT_TRUE(module_->FindSubjectByName("Novák"_cp, subjects, count, message));
  ASSERT_EQ(subjects.size(), 2u);
  // The fallback in action: ulice was sent empty, so castObceNazev takes its place. The couple's
  // own street "Dlouhá" is left as sent.
  EXPECT_EQ(subjects[0].subjekt.ulice, "Líšeň"_cp);
  EXPECT_EQ(subjects[0].subjekt.rcZkracene, "700101");
  EXPECT_EQ(subjects[0].subjekt.mestskaCastNazev, "Brno-Líšeň"_cp);
  // A record without partner elements leaves both partners as empty strings, so an empty idOS
  // tells that there is no partner.
  EXPECT_EQ(subjects[0].partner1.idOS, "");
  EXPECT_EQ(subjects[0].partner2.prijmeni, "");
  EXPECT_EQ(subjects[1].subjekt.ulice, "Dlouhá"_cp);
  EXPECT_EQ(subjects[1].partner1.prijmeni, "Dvořák"_cp);
  EXPECT_EQ(subjects[1].partner1.ulice, "") << "partners keep an empty street";
  EXPECT_EQ(subjects[1].partner2.ulice, "Krátká"_cp);
  EXPECT_EQ(subjects[1].partner2.idOS, "id-Dvořáková"_cp);

  // The reply for NajdiOSRequest is still registered, so the search by birth number reads the same
  // two records and subjects[1] is the couple again.
  ASSERT_TRUE(module_->FindPerson("700101/1234", 0, subjects, count, message));
  ISKNSubjektDef kept;
  // These presets mark fields that CopySubject must leave alone in the target. The check of
  // partner1 below proves it from the other side: the source partner has "Brno-Líšeň" as
  // mestskaCastNazev, yet the field stays empty in the copy.
  kept.subjekt.mestskaCastNazev = "puvodni cast";
  kept.partner2.mestskyObvodNazev = "puvodni obvod";
  CopySubject(subjects[1], kept);
  EXPECT_EQ(kept.subjekt.nazev, "SJM Dvořák"_cp);
  EXPECT_EQ(kept.partner1.prijmeni, "Dvořák"_cp);
  EXPECT_EQ(kept.subjekt.mestskaCastNazev, "puvodni cast");
  EXPECT_EQ(kept.partner1.mestskaCastNazev, "");
  EXPECT_EQ(kept.partner2.mestskyObvodNazev, "puvodni obvod");
}

// Each search's message for each way of failing, starting from a message that was there.
TEST_F(KatastrSearchTest, TellsWhyNothingCameBackInEachSearchsOwnWords) {
  std::vector<ISKNParcelaDef> parcels;
  std::vector<ISKNStavbaDef> buildings;
  std::vector<ISKNJednotkaDef> units;
  std::vector<ISKNPravoStavbyDef> rights;
  std::vector<ISKNSubjektDef> subjects;
  int count = 0;
  using Search = std::function<bool(AnsiString&)>;
  // Each closure fixes the arguments of one search and takes only the message, so the table can
  // pair a search with a way of failing. They capture by reference, which works because the
  // vectors live until the end of the test.
  const Search parcel = [&](AnsiString& m) { return module_->FindParcel("600016", "45", "", parcels, count, m); };
  const Search parcelById = [&](AnsiString& m) { return module_->FindParcelById("1", parcels, count, m); };
  const Search buildingById = [&](AnsiString& m) { return module_->FindBuildingById("1", buildings, count, m); };
  const Search building = [&](AnsiString& m) { return module_->FindBuilding("400", "1", "12", buildings, count, m); };
  // The building type changes the wording. With type 4 and no record found the sentence starts
  // without naming the building, and with type 3 and no house number an unreadable reply leads to
  // the advice to enter the building by hand.
  const Search building4 = [&](AnsiString& m) { return module_->FindBuilding("400", "4", "12", buildings, count, m); };
  const Search building3 = [&](AnsiString& m) { return module_->FindBuilding("400", "3", "", buildings, count, m); };
  const Search unit = [&](AnsiString& m) { return module_->FindUnit("9", "12", "5", units, count, m); };
  const Search unitByAddress = [&](AnsiString& m) {
    return module_->FindUnitByBuildingAddress("400", "1", "8", "5", units, count, m);
  };
  const Search right = [&](AnsiString& m) { return module_->FindBuildingRight("1", "45", "", rights, count, m); };
  const Search byName = [&](AnsiString& m) { return module_->FindSubjectByName("Novák"_cp, subjects, count, m); };
  const Search person = [&](AnsiString& m) { return module_->FindPerson("7001011234", 0, subjects, count, m); };
  const Search company = [&](AnsiString& m) { return module_->FindPerson("12345", 1, subjects, count, m); };

  // noData is a reply with message code 392, nothing is a reply with code 0 and an empty list,
  // failedCall is a SOAP fault with HTTP status 500, and unreadable is a reply that lacks its list
  // element.
  enum Way { noData, nothing, failedCall, unreadable };
  struct Case {
    const char* request;
    const char* response;
    const char* list;
    Search search;
    Way way;
    std::string expected;
  };
  // The bar marks where the earlier text ends, so an expected message shows whether that text was
  // dropped, kept in front or moved. FindSubjectByName with noData gives the third form: its own
  // sentence comes first, then "puvodni|", then the text about no data.
  const std::string kept = "puvodni|";
  const std::string noDataText = "Dle zadaných kriterií nebyla nalezena žádná data";
  // The three endings differ in word order, and the last one also closes with a space where the
  // others have an empty line. The searches do not share one wording, so they must not be merged.
  const std::string t1 = " se nepodařilo ověřit v katastru nemovitostí.\r\n\r\n";
  const std::string t2 = " se nepodařilo v katastru nemovitostí ověřit.\r\n\r\n";
  const std::string t3 = " se nepodařilo v katastru nemovitostí ověřit. ";
  const std::string n = "Nepodařilo se najít odpovídající záznam.";
  const std::string failed = kept + kCallFailed;
  // Where the expected text begins with kept or failed, the search appends to the message it was
  // given. Elsewhere the old message is replaced, apart from the byName case with noData. An empty
  // subdivision still leaves its slash, so parcel 45 is reported as "45/".
  const Case cases[] = {
      {"NajdiParceluRequest", "NajdiParceluResponse", "ParcelaList", parcel, noData, "Parcelu číslo 45/" + t2 + noDataText},
      {"NajdiParceluRequest", "NajdiParceluResponse", "ParcelaList", parcel, nothing, "Parcelu číslo 45/" + t1 + n},
      {"NajdiParceluRequest", "NajdiParceluResponse", "ParcelaList", parcel, failedCall, failed + kH1},
      {"NajdiParceluRequest", "NajdiParceluResponse", "ParcelaList", parcelById, noData, "Parcelu" + t2 + noDataText},
      {"NajdiParceluRequest", "NajdiParceluResponse", "ParcelaList", parcelById, nothing, "Parcelu" + t1 + n},
      {"NajdiStavbuRequest", "NajdiStavbuResponse", "StavbaList", buildingById, noData, kept + "Stavbu" + t1 + noDataText},
      {"NajdiStavbuRequest", "NajdiStavbuResponse", "StavbaList", buildingById, nothing,
       "Stavbu se nepodařilo ověřit v katastru nemovitostí. " + n},
      {"NajdiStavbuRequest", "NajdiStavbuResponse", "StavbaList", buildingById, failedCall,
       failed + "Služba katastru nemovitostí může být dočasně nedostupná."},
      {"NajdiStavbuRequest", "NajdiStavbuResponse", "StavbaList", buildingById, unreadable,
       kept + "Stavbu se nepodařilo ověřit v katastru nemovitostí.\r\nDošlo k neočekávané chybě.\r\n"},
      {"NajdiStavbuRequest", "NajdiStavbuResponse", "StavbaList", building, nothing,
       "Stavbu s číslem popisným 12 se nepodařilo ověřit v katastru nemovitostí. " + n},
      {"NajdiStavbuRequest", "NajdiStavbuResponse", "StavbaList", building, noData,
       "Stavbu s číslem popisným 12" + t1 + noDataText},
      {"NajdiStavbuRequest", "NajdiStavbuResponse", "StavbaList", building, failedCall,
       failed + "Služba katastru nemovitostí může být dočasně nedostupná nebo může být chybně zadaná část obce."},
      {"NajdiStavbuRequest", "NajdiStavbuResponse", "StavbaList", building, unreadable, "Stavbu číslo 12" + t3},
      {"NajdiStavbuRequest", "NajdiStavbuResponse", "StavbaList", building4, nothing,
       " se nepodařilo ověřit v katastru nemovitostí. " + n},
      {"NajdiStavbuRequest", "NajdiStavbuResponse", "StavbaList", building3, unreadable,
       "Stavbu bez čísla popisného nebo evidenčního nelze ověřit v katastru nemovitostí.Tuto stavbu musíte zadat v "
       "manuálním režimu."},
      {"NajdiJednotkuRequest", "NajdiJednotkuResponse", "JednotkaList", unit, noData, "Jednotku 12/5" + t1 + noDataText},
      {"NajdiJednotkuRequest", "NajdiJednotkuResponse", "JednotkaList", unit, nothing, "Jednotku 12/5" + t1 + n},
      {"NajdiJednotkuRequest", "NajdiJednotkuResponse", "JednotkaList", unit, unreadable, "Jednotku 12/5" + t3},
      {"NajdiJednotkuRequest", "NajdiJednotkuResponse", "JednotkaList", unitByAddress, nothing, "Jednotku 8/5" + t1 + n},
      {"NajdiPravoStavbyRequest", "NajdiPravoStavbyResponse", "PravoStavbyList", right, nothing, "Právo stavby" + t2 + n},
      {"NajdiPravoStavbyRequest", "NajdiPravoStavbyResponse", "PravoStavbyList", right, noData,
       "Právo stavby" + t1 + noDataText},
      {"NajdiOSRequest", "NajdiOSResponse", "OSList", byName, noData, "Subjekt s názvem Novák" + t1 + kept + noDataText},
      {"NajdiOSRequest", "NajdiOSResponse", "OSList", byName, nothing, "Subjekt s názvem Novák" + t1 + n},
      {"NajdiOSRequest", "NajdiOSResponse", "OSList", byName, failedCall, failed + kH1},
      {"NajdiOSRequest", "NajdiOSResponse", "OSList", person, noData,
       "Oprávněnou osobu s rodným číslem 7001011234" + t1 + noDataText},
      {"NajdiOSRequest", "NajdiOSResponse", "OSList", person, failedCall, failed + kH1},
      {"NajdiOSRequest", "NajdiOSResponse", "OSList", company, nothing, "Společnost s IČO 12345" + t1 + n},
  };
  for (const Case& c : cases) {
    // Answering the same request element again replaces the reply of the previous case, so the
    // cases do not depend on their order in the table.
    switch (c.way) {
      case noData: server_->Answer(c.request, SearchReplyWith(c.response, c.list, {{"392"}})); break;
      case nothing: server_->Answer(c.request, SearchReplyWith(c.response, c.list, {{"0"}})); break;
      case failedCall: server_->Answer(c.request, wsdpreply::Fault("SOAP-ENV:Server", "x"), 500); break;
      // A reply without its list.
      case unreadable: server_->Answer(c.request, SearchReplyWith(c.response, "", {{"0"}})); break;
    }
    // Set anew for each case, as the searches both read and change it.
    AnsiString message = kept;
    EXPECT_FALSE(c.search(message)) << c.expected;
    // The whole text is compared, line breaks and trailing spaces included. A change of one
    // character in a message of the module shows up here.
    EXPECT_EQ(message, cp1250::FromUtf8(c.expected)) << c.request << " " << c.way;
  }
  // The vectors are shared by the whole table. A failed search must hand out no records, so all
  // five are empty at the end.
  EXPECT_TRUE(parcels.empty() && buildings.empty() && units.empty() && rights.empty() && subjects.empty());
}

// The first parcel is valid and the second has the area "x". The search still fails as a whole and
// returns no parcels, so a caller does not get part of a reply.
TEST_F(KatastrSearchTest, AParcelWhoseAreaIsNoNumberIsAFailedCall) {
  server_->Answer("NajdiParceluRequest",
                  wsdpreply::Search("NajdiParceluResponse", "ParcelaList",
                                    {Element("parcela", Text("vymera", "10")), Element("parcela", Text("vymera", "x"))}));
  std::vector<ISKNParcelaDef> parcels;
  int count = 0;
  AnsiString message;
  EXPECT_FALSE(module_->FindParcel("1", "2", "", parcels, count, message));
  EXPECT_TRUE(parcels.empty());
  // rfind with position 0 can match only at the very start, which makes it a test for a prefix.
  // Only the start and the end of the message are pinned; the description of the error between
  // them is left open.
  EXPECT_EQ(message.rfind("Volání funkce dálkového přístupu do katastru skončilo s chybou: "_cp, 0), 0u);
  // The length is taken after the conversion. In UTF-8 the accented letters of kH1 take two bytes
  // each and in code page 1250 one, so the length of kH1 itself would cut the message at the wrong
  // place.
  EXPECT_EQ(message.substr(message.size() - std::string(cp1250::FromUtf8(kH1)).size()), cp1250::FromUtf8(kH1));
}

TEST_F(KatastrSearchTest, ARefusedSharedLoginIsFetchedAnewForTheNextSearch) {
  // Status 401 stands for a login the service refuses. The module must then forget the login it
  // holds, or each later search would fail in the same way.
  server_->Answer("NajdiParceluRequest", "", 401);
  std::vector<ISKNParcelaDef> parcels;
  int count = 0;
  AnsiString message;
  const int hits = server_->CredentialHits();
  EXPECT_FALSE(module_->FindParcelById("1", parcels, count, message));
  // The login changes only after the refusal, so the new name in the last request proves a second
  // fetch. The part before the colon is the user name: "novy:login" is sent as "novy".
  server_->SetCredentials("taxaro", "ucet-heslo", "novy:login");
  server_->Answer("NajdiParceluRequest", wsdpreply::Search("NajdiParceluResponse", "ParcelaList",
                                                           {Element("parcela", Text("vymera", "1"))}));
  EXPECT_TRUE(module_->FindParcelById("1", parcels, count, message));
  // One fetch for the refused search and one for the next. The refused search does not ask for the
  // login a second time on its own.
  EXPECT_EQ(server_->CredentialHits(), hits + 2);
  EXPECT_EQ(TWsdpReply(LastPosted()).RawText("/Envelope/Header/Security/UsernameToken/Username"), "novy");
}

TEST_F(KatastrSearchTest, ASecondSearchStartedWhileTheFirstWaitsFailsAtOnce) {
  server_->Answer("NajdiParceluRequest", wsdpreply::Search("NajdiParceluResponse", "ParcelaList",
                                                           {Element("parcela", Text("vymera", "1"))}));
  // Building the header now fetches the shared login ahead of time, so the search below has only
  // its post to wait for. The second half of the test covers the wait for the login.
  module_->BuildWsdpSecurityHeader();
  std::vector<ISKNParcelaDef> inner;
  int innerCount = 0;
  AnsiString innerMessage;
  // Starts as true, so the later check for false cannot pass merely because the inner search did
  // not run.
  bool innerFound = true;
  bool innerRan = false;
  // While the search waits for the service, a timer of the program asks again.
  QTimer::singleShot(0, [&] {
    // A zero timer fires as soon as an event loop runs, and the test itself runs none. This call
    // therefore comes from inside the outer search while it waits, on the same thread. A lock that
    // waits for the first search would hang here, so the second one has to be refused.
    innerRan = true;
    innerFound = module_->FindParcelById("2", inner, innerCount, innerMessage);
  });
  std::vector<ISKNParcelaDef> parcels;
  int count = 0;
  AnsiString message;
  EXPECT_TRUE(module_->FindParcelById("1", parcels, count, message));
  ASSERT_TRUE(innerRan);
  EXPECT_FALSE(innerFound);
  EXPECT_NE(innerMessage.find("Předchozí volání služby katastru ještě neskončilo"_cp), AnsiString::npos);
  // The inner search is refused before it posts anything, so the server has seen the outer request
  // only.
  EXPECT_EQ(server_->Posted().size(), 1u);

  // The same while the shared login is being fetched.
  module_ = MakeModule();
  // The new module holds no login, so its search starts with the fetch and the timer fires during
  // that wait. The requests are cleared so that the count at the end starts from zero.
  server_->ClearRequests();
  innerRan = false;
  // Emptied so that the refusal text of the first half cannot satisfy the check of the second.
  innerMessage.clear();
  QTimer::singleShot(0, [&] {
    innerRan = true;
    innerFound = module_->FindParcelById("2", inner, innerCount, innerMessage);
  });
  // The outer search still succeeds: refusing the inner one must not disturb the call in progress.
  EXPECT_TRUE(module_->FindParcelById("1", parcels, count, message));
  ASSERT_TRUE(innerRan);
  EXPECT_FALSE(innerFound);
  EXPECT_NE(innerMessage.find("Předchozí volání služby katastru ještě neskončilo"_cp), AnsiString::npos);
  EXPECT_EQ(server_->Posted().size(), 1u);
}

}  // namespace
