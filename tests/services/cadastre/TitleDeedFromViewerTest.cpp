#include "services/cadastre/viewer/TitleDeedFromViewer.h"

#include "services/cadastre/viewer/CadastreViewer.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedImport.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "platform/lexicon/LexikonDate.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/cadastre/FakeCadastreViewer.h"
#include "tests/appraisal/identification/CadastreFakes.h"
#include "tests/appraisal/identification/LvTestTrees.h"
#include "tests/support/MessageSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The first test expects region CZ020, district CZ020A and postcode 25090 on a deed of this area.
constexpr std::uint32_t kJirnyArea = 658201;

std::string DeedText(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

// Keeps the order of the list, so one comparison checks the numbering and the order of the items
// together.
std::vector<std::uint32_t> Indexes(TKXDataObject& deed, const char* list) {
  std::vector<std::uint32_t> indexes;
  for (TKXDataObject* item : titledeed::RecordsOf(deed.GetList(list))) indexes.push_back(item->GetDword("Index"));
  return indexes;
}

// The deed most tests load. It creates eight items: one owner, two parcels, the building that the
// first parcel carries, two buildings, a unit and a right. Starting from 10, the last number used
// is therefore 18. The second building has no number and names no part of town, which makes it
// depend on the others.
viewertest::DeedTexts SmallDeed() {
  viewertest::DeedTexts texts;
  texts.owners = {"Novák Jan, Dlouhá 12, 25090 Jirny"_cp};
  texts.parcels = {"St. 56; součástí pozemku je stavba"_cp, "PZE 123, původ Přídělový plán"_cp};
  texts.buildings = {{"Lhota č. ev. 8"_cp, {}}, {"bez čp / č. ev."_cp, {}}};
  texts.units = {{"12/5", "3/10", 400002}};
  texts.rights = {"p. č. 77"_cp};
  return texts;
}

// Starts with one empty deed in "LV mode" 0, where a load fills that deed; the test of a second
// deed switches to mode 1, where a load appends. The pointer first refers to a record held by the
// identification's list and has to be fetched again when the list is cleared.
class TitleDeedFromViewerTest : public ::testing::Test {
 protected:
  TitleDeedFromViewerTest() {
    // The first item created by a load gets 11.
    identification.SetDword("Last LV ID", 10);
    identification.SetDword("Last LV Index", 1);
    identification.SetByte("LV mode", 0);
    // Mid-2024 the fixture's population is 500, two years before 490.
    lexikon.SelectDate(*LexikonDayCount(2024, 6, 1));
    first = &lvtest::AddLv(identification, "", 0);
    first->SetDword("Id", 1);
  }

  // Runs a load with the number given both as text and as a value. The text must begin with a
  // number, since std::stoul throws otherwise; tests of an empty text build their request
  // themselves. The first hook counts how often the panels are hidden, the second passes on stop.
  TViewerLoadEnd Load(const char* deedText = "45", bool owners = true) {
    TViewerDeedRequest request;
    request.areaCode = kJirnyArea;
    request.deedNumber = std::uint32_t(std::stoul(deedText));
    request.deedText = deedText;
    request.owners = owners;
    return LoadTitleDeedFromViewer(request, &identification, &lexikon, TViewerLogin{2, "jan", "heslo"},
                                   {[this] { ++panelsHidden; }, [this] { return stop; }});
  }
  std::vector<AnsiString> Texts() const {
    std::vector<AnsiString> texts;
    for (const MessageBoxRequest& box : boxes.Shown()) texts.push_back(box.text);
    return texts;
  }

  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataObject* first = nullptr;
  TCOMILexikonT lexikon{OpenLexikon(TAXARO_FIXTURES_DIR "/lexikon/viewer.tsv")};
  cadastretest::FakeServices services;
  cadastretest::FakeWindow window;
  viewertest::FakeViewer viewer;
  MessageSink boxes;
  int panelsHidden = 0;
  bool stop = false;
};

TEST_F(TitleDeedFromViewerTest, TheDeedIsFilledWithItsLocationAndItemsNumberedInCreationOrder) {
  viewer.deed = std::make_unique<viewertest::DeedRecord>(SmallDeed());

  EXPECT_EQ(Load(), TViewerLoadEnd::done);

  EXPECT_EQ(viewer.calls, (std::vector<std::string>{"resolve 658201 45 login 2 jan"}));
  // The viewer's record has to be given back exactly once, or it would leak or be freed twice.
  EXPECT_EQ(viewer.freed, 1);
  EXPECT_EQ(panelsHidden, 1);
  EXPECT_EQ(Texts(), (std::vector<AnsiString>{"Načítání dat indentifikace dokončeno."_cp}));
  EXPECT_EQ(DeedText(*first, "Nazev"), "45");
  EXPECT_EQ(DeedText(*first, "Kraj code"), "CZ020");
  EXPECT_EQ(DeedText(*first, "Okres code"), "CZ020A");
  EXPECT_EQ(DeedText(*first, "PSC"), "25090");
  EXPECT_EQ(first->GetDword("KU code"), kJirnyArea);
  EXPECT_EQ(first->GetDword("Pocet obyvatel"), 500u);
  // The population rose from 490 to 500 within the two years, which is read as growth.
  EXPECT_EQ(DeedText(*first, "Demograficky vyvoj txt"), "růst"_cp);
  // Owner 11; parcel 12 adds its building 13; parcel 14; buildings 15, 16; unit 17; right 18.
  EXPECT_EQ(Indexes(*first, "Vlastnici"), (std::vector<std::uint32_t>{11}));
  EXPECT_EQ(Indexes(*first, "Pozemky"), (std::vector<std::uint32_t>{12, 14}));
  EXPECT_EQ(Indexes(*first, "Stavby"), (std::vector<std::uint32_t>{13, 15, 16}));
  EXPECT_EQ(Indexes(*first, "Jednotky"), (std::vector<std::uint32_t>{17}));
  EXPECT_EQ(Indexes(*first, "Prava stavby"), (std::vector<std::uint32_t>{18}));
  EXPECT_EQ(identification.GetDword("Last LV ID"), 18u);
  // Buildings without a part of town take Lhota from the building that has it.
  for (TKXDataObject* building : titledeed::RecordsOf(first->GetList("Stavby")))
    EXPECT_EQ(building->GetDword("CastObceCode"), 400002u) << building->GetDword("Index");
}

// The one deed loaded again keeps the postcode typed for it while it stays in its municipality;
// one typed for another municipality gives way to the area's.
TEST_F(TitleDeedFromViewerTest, TheOneDeedKeepsItsTypedPostcodeWhileItStaysInItsMunicipality) {
  const struct {
    std::uint32_t obec;
    const char* postcode;
  } cases[] = {{538001, "250 91"}, {554782, "25090"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.obec);
    viewer.deed = std::make_unique<viewertest::DeedRecord>(SmallDeed());
    // Both fields are set again in each round, because the load before has overwritten them. The
    // first case names the municipality the area lies in and keeps "250 91"; the second names
    // another one and gets "25090".
    lvtest::Apply(*first, {{"Obec", c.obec}, {"PSC", "250 91"}});
    // The first round meets an empty deed and no question comes. The second finds the items loaded
    // by the first, so the overwrite question needs an answer.
    if (!IsLvEmpty(*first)) boxes.Answer(IDYES);
    EXPECT_EQ(Load(), TViewerLoadEnd::done);
    EXPECT_EQ(DeedText(*first, "PSC"), c.postcode);
  }
}

// Skipped owners use up no numbers: the first parcel gets 11, the building it carries 12 and the
// second parcel 13.
TEST_F(TitleDeedFromViewerTest, OwnersAreReadOnlyWhenAskedFor) {
  viewer.deed = std::make_unique<viewertest::DeedRecord>(SmallDeed());
  EXPECT_EQ(Load("45", false), TViewerLoadEnd::done);
  EXPECT_TRUE(Indexes(*first, "Vlastnici").empty());
  EXPECT_EQ(Indexes(*first, "Pozemky"), (std::vector<std::uint32_t>{11, 13}));
}

// Both 0 and 0xFFFFFFFF count as a missing area. When the deed number is missing too, the area is
// the one complained about. These cases keep the form open, while a missing target ends the load
// as cancelled.
TEST_F(TitleDeedFromViewerTest, MissingInputStopsBeforeTheViewerIsAsked) {
  const struct {
    std::uint32_t area;
    const char* text;
    const char* message;
  } cases[] = {
      {0, "45", "Chybí zadaný kód katastrálního území!"_cp},
      {0xFFFFFFFF, "", "Chybí zadaný kód katastrálního území!"_cp},
      {kJirnyArea, "", "Chybí zadané číslo listu vlastnictví!"_cp},
  };
  for (const auto& c : cases) {
    TViewerDeedRequest request;
    request.areaCode = c.area;
    request.deedText = c.text;
    EXPECT_EQ(LoadTitleDeedFromViewer(request, &identification, &lexikon, {}), TViewerLoadEnd::stayOpen);
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown().back().text, c.message);
    EXPECT_EQ(boxes.Shown().back().caption, "Upozornění"_cp);
  }
  TViewerDeedRequest request;
  request.areaCode = kJirnyArea;
  request.deedText = "45";
  EXPECT_EQ(LoadTitleDeedFromViewer(request, nullptr, &lexikon, {}), TViewerLoadEnd::cancelled);
  EXPECT_EQ(boxes.Shown().back().text, "Není nastaveno cílové umístění dat"_cp);
  // Covers the three cases of the table and the load without a target.
  EXPECT_TRUE(viewer.calls.empty());
}

// In the first case the viewer reports an error although a record is there, and the record must
// not be imported. In the second it reports success but has no record, and only this case brings a
// message of its own.
TEST_F(TitleDeedFromViewerTest, AFailedOrEmptyLoadLeavesTheDeedAsItWasWithoutTheCompletion) {
  lvtest::Add(*first, "Pozemky", {{"PCKmen", "1"}});
  first->SetString("Nazev", "9");
  const struct {
    int result;
    bool record;
    std::vector<AnsiString> texts;
  } cases[] = {
      {-2000, true, {}},
      {0, false, {"Z nahlížení do katastru nemovitostí nebyl načten žádný list vlastnictví."_cp}},
  };
  for (const auto& c : cases) {
    viewer.resolveResult = c.result;
    viewer.deed = c.record ? std::make_unique<viewertest::DeedRecord>(SmallDeed()) : nullptr;
    // The deed already has a parcel, so the overwrite question comes first. Without a Yes the load
    // would end there and never reach the viewer's result.
    boxes.Answer(IDYES);
    const std::size_t before = boxes.Shown().size();

    EXPECT_EQ(Load(), TViewerLoadEnd::stayOpen);

    // The question, followed by the messages of the case and nothing more.
    ASSERT_EQ(boxes.Shown().size(), before + 1 + c.texts.size());
    EXPECT_EQ(boxes.Shown()[before].caption, "Upozornění programu Taxaro"_cp) << "the overwrite question";
    for (std::size_t i = 0; i < c.texts.size(); ++i) EXPECT_EQ(boxes.Shown()[before + 1 + i].text, c.texts[i]);
    EXPECT_EQ(Indexes(*first, "Pozemky").size(), 1u);
    EXPECT_EQ(DeedText(*first, "Nazev"), "9");
  }
}

// In this mode existing content raises no overwrite question, because the new deed goes into a
// record of its own. A stopped load adds no deed and shows no message, but the number it took is
// not given back, so the next deed gets 3.
TEST_F(TitleDeedFromViewerTest, ASecondDeedIsAppendedAfterTheImportAndOnlyWhenNotStopped) {
  identification.SetByte("LV mode", 1);
  first->SetString("Nazev", "9");
  lvtest::Add(*first, "Pozemky", {{"PCKmen", "1"}});
  viewer.deed = std::make_unique<viewertest::DeedRecord>(SmallDeed());

  stop = true;
  EXPECT_EQ(Load(), TViewerLoadEnd::cancelled);
  EXPECT_EQ(titledeed::RecordsOf(identification.GetList("Listy vlastnictvi")).size(), 1u);
  EXPECT_TRUE(boxes.Shown().empty());

  stop = false;
  EXPECT_EQ(Load(), TViewerLoadEnd::done);
  const std::vector<TKXDataObject*> deeds = titledeed::RecordsOf(identification.GetList("Listy vlastnictvi"));
  ASSERT_EQ(deeds.size(), 2u);
  EXPECT_EQ(DeedText(*deeds[1], "Nazev"), "45");
  EXPECT_EQ(deeds[1]->GetDword("Id"), 3u) << "the stopped load used up number 2";
  EXPECT_EQ(Indexes(*first, "Pozemky").size(), 1u) << "the first deed keeps its parcel";

  // The same deed again: the user is asked and may decline.
  boxes.Answer(IDNO);
  EXPECT_EQ(Load(), TViewerLoadEnd::stayOpen);
  EXPECT_EQ(boxes.Shown().back().text, "Chcete načíst automaticky LV č. 45, který je již v seznamu LV?"_cp);
  EXPECT_EQ(boxes.Shown().back().caption, "Dotaz");
}

TEST_F(TitleDeedFromViewerTest, DecliningToOverwriteTheOnlyDeedChangesNothing) {
  // Owners typed by hand are content too: a load would clear them.
  for (const char* list : {"Stavby", "Vlastnici"}) {
    // The old deed leaves the list here, so first is set to the new one before anything uses it.
    identification.GetList("Listy vlastnictvi")->Clear(true);
    first = &lvtest::AddLv(identification, "", 0);
    // A single item in either list is enough to count as content.
    lvtest::Add(*first, list, {{"Index", 1u}});
    viewer.deed = std::make_unique<viewertest::DeedRecord>(SmallDeed());
    boxes.Answer(IDNO);
    const std::size_t before = boxes.Shown().size();

    EXPECT_EQ(Load(), TViewerLoadEnd::stayOpen) << list;
    // Only the question is shown: declining brings neither a completion nor an error message.
    ASSERT_EQ(boxes.Shown().size(), before + 1) << list;
    EXPECT_EQ(boxes.Shown()[before].text, "Na listě vlastnictví jsou již zadány údaje. Chcete tyto údaje přepsat "
                                          "načítaným listem vlastnictví z nahlížení do KN?"_cp);
    // The question is settled before any request goes out.
    EXPECT_TRUE(viewer.calls.empty()) << list;
    EXPECT_EQ(Indexes(*first, list).size(), 1u) << list;
  }
}

}  // namespace
