/*
 * Runs the currency check of functional units against a fake cadastre and compares the warnings,
 * the requests sent and the identifiers written back. Each test adds deeds and items to an
 * in-memory tree and fills reply tables keyed by the item's "Index". The check then walks the
 * tree, asks the fake one verifier per item and puts its findings into the consist list, which is
 * read back as plain strings. The tree, tables and logs belong to the fixture, so a test that
 * checks twice must reset whatever the first run left behind.
 */
#include "appraisal/identification/checks/FunctionalUnitCurrency.h"

#include "core/data/KXConsistList.h"
#include "core/data/KXList.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/CadastreFakes.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using lvtest::Add;
using lvtest::AddLv;

// The registry's answer for one item, by its "Index": a record, none, or no verdict at all.
template <class Record>
struct Reply {
  // With found as the default, a test that sets just the record gets a positive answer, and one
  // that needs a failure sets just the outcome.
  TKnOutcome outcome = TKnOutcome::found;
  Record record{};
};

// Answers the four verifiers of the currency check from tables; an item without a row is found
// with an empty record. Every request is logged by the base.
class CurrencyServices : public cadastretest::FakeServices {
 public:
  // Each kind has its own table, so the same index may occur in two kinds without a clash.
  std::map<std::uint32_t, Reply<ISKNStavbaDef>> buildings;
  std::map<std::uint32_t, Reply<ISKNJednotkaDef>> units;
  std::map<std::uint32_t, Reply<ISKNParcelaDef>> parcels;
  std::map<std::uint32_t, Reply<ISKNPravoStavbyDef>> rights;

  TKnAnswer<ISKNStavbaDef> VerifyBuildingInCadastre(TKXDataObject& item, AnsiString& message, bool) override {
    return Answer("building", item, buildings, message);
  }
  TKnAnswer<ISKNJednotkaDef> VerifyFcUnitInCadastre(TKXDataObject& item, AnsiString& message, bool) override {
    return Answer("unit", item, units, message);
  }
  TKnAnswer<ISKNParcelaDef> VerifyParcelInCadastreEx(TKXDataObject& item, TKXDataObject&, AnsiString& message, bool,
                                                     TParcelChoice choice) override {
    // Recorded for parcels alone, one entry per request, so the length of the list also tells how
    // many parcels were asked about.
    choices.push_back(choice);
    return Answer("parcel", item, parcels, message);
  }
  TKnAnswer<ISKNPravoStavbyDef> VerifyBuildingRightInCadastre(TKXDataObject& item, TKXDataObject&,
                                                              AnsiString& message, bool) override {
    return Answer("right", item, rights, message);
  }

  std::vector<TParcelChoice> choices;

 private:
  // Shared by the four overrides. The request is logged before the outcome is looked at, so failed
  // requests count too. The message is written for the two negative outcomes and left as it was
  // for a found item.
  template <class Record>
  TKnAnswer<Record> Answer(const char* kind, TKXDataObject& item, std::map<std::uint32_t, Reply<Record>>& table,
                           AnsiString& message) {
    const std::uint32_t index = item.GetDword("Index");
    requests.push_back(std::string(kind) + " #" + std::to_string(index));
    // operator[] inserts a default reply for an unknown index, which is what makes an item without
    // a row count as found with an empty record.
    const Reply<Record>& reply = table[index];
    switch (reply.outcome) {
      case TKnOutcome::found:
        return TKnAnswer<Record>::Found(reply.record);
      case TKnOutcome::notFound:
        message = "Nenalezeno.";
        return TKnAnswer<Record>::NotFound();
      case TKnOutcome::noAnswer:
        break;
    }
    // Reached by leaving the switch on noAnswer; the other two outcomes have returned by then.
    message = "Katastr neodpovídá."_cp;
    return TKnAnswer<Record>::NoAnswer();
  }
};

// Keeps the step texts in call order, so a test can compare the whole sequence shown to the user.
class RecordingProgress : public TFcCheckProgress {
 public:
  std::vector<AnsiString> steps;
  void NextStep(const AnsiString& text) override { steps.push_back(text); }
};

// Flattens the list in order. An error gets the prefix "E ", so an expected text without it also
// asserts that the entry is not an error.
std::vector<std::string> Warnings(const TKXConsistList& list) {
  std::vector<std::string> texts;
  for (std::uint32_t i = 0; i < list.Count(); ++i) {
    const TKXConsistItem item = list.GetItem(i);
    texts.push_back((item.GetType() == ciError ? "E " : "") + std::string(item.GetText().c_str()));
  }
  return texts;
}

// Common tail of the outdated-data warnings, starting with a space because it is joined directly
// to an item label.
const char* const kOutdated = " již nejsou aktuální podle současného stavu KN."_cp;

// One current-state deed "10" that the cadastre knows as "L1".
class FunctionalUnitCurrencyTest : public testing::Test {
 protected:
  // Tests of the write-back clear this identifier again, because a deed that has one keeps it.
  FunctionalUnitCurrencyTest() { lv.SetString("IdKN", "L1"); }

  TKXList* Current() { return identification.GetList("Listy vlastnictvi"); }
  bool Check(TFcCheckProgress* progress = nullptr) {
    return CheckFunctionalUnitCurrency(identification, Current(), consist, progress);
  }

  // A used building with a registration number, use 7, whose data the record repeats.
  TKXDataObject& RegisteredBuilding(std::uint32_t index) {
    // The index goes both into the item and into the reply table, which ties the two together. The
    // type is 1 here and "2" in the record, yet they agree.
    TKXDataObject& building = Add(lv, "Stavby",
                                  {{"Index", index}, {"IsUsed", true}, {"TypStavbyCode", 1u}, {"ZpusobVyuzitiCode", 7u},
                                   {"CastObce", "Lhota"}, {"CPAll", "12"}, {"Id", "B1"}, {"IdLV", "L1"},
                                   {"IdParcela", "P1"}, {"IdPravoStavby", ""}});
    // Replaces the record but not the outcome, so a failing outcome set earlier for this index
    // would survive.
    services.buildings[index].record = {.idStavby = "B1", .stavbaTypKod = "2", .zpuVyKod = "7", .idParcely = "P1",
                                        .lvId = "L1"};
    return building;
  }
  // The flags have to give the same label as the check prints, or the expected warnings and step
  // texts would not match.
  AnsiString Label(TKXDataObject& building) {
    return BuildingLabelFc(&identification, Current(), building, true, true, false, true);
  }

  CurrencyServices services;
  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  // AddLv needs the tree, and members are initialised in declaration order, so identification must
  // stay above this line.
  TKXDataClassObject& lv = AddLv(identification, "10", 600001);
  TKXConsistList consist;
};

TEST_F(FunctionalUnitCurrencyTest, BuildingCodesCompareAsTheCadastreNumbersThem) {
  struct Case {
    const char* name;
    const char* type;
    const char* use;
    bool current;
  };
  const Case cases[] = {
      {"type 1 is the cadastre's 2, uses are equal", "2", "7", true},
      {"the cadastre's type 1 is another kind", "1", "7", false},
      {"another use", "2", "8", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    consist.Clear();
    TKXDataObject& building = RegisteredBuilding(7);
    services.buildings[7].record.stavbaTypKod = c.type;
    services.buildings[7].record.zpuVyKod = c.use;
    EXPECT_EQ(Check(), c.current);
    if (c.current)
      EXPECT_TRUE(Warnings(consist).empty());
    else
      EXPECT_EQ(Warnings(consist), std::vector<std::string>{"Údaje o stavbě "_cp + Label(building) + kOutdated});
    // Empties the deed for the next case. Otherwise the earlier buildings, which share index 7,
    // would be judged again by the new codes.
    lv.GetList("Stavby")->Clear(true);
  }
}

TEST_F(FunctionalUnitCurrencyTest, EachItemKindWarnsWhenGoneOrChanged) {
  TKXDataObject& building = RegisteredBuilding(1);
  services.buildings[1].outcome = TKnOutcome::notFound;
  // Unlike the building's type, the unit's type 1 matches the record's "1" without a shift.
  TKXDataObject& unit = Add(lv, "Jednotky", {{"Index", 2u}, {"IsUsed", true}, {"Id", "J1"}, {"IdLV", "L1"},
                                             {"IdStavba", "B1"}, {"TypJednotkyCode", 1u}});
  // The unit's empty use reads as -1.
  services.units[2].record = {.idJednotky = "J1", .typJedKod = "1", .zpuVyKod = "-1", .idStavby = "B1", .lvId = "L1"};
  TKXDataObject& parcel = Add(lv, "Pozemky", {{"Index", 3u}, {"IsUsed", true}, {"Id", "P1"}, {"IdLV", "L1"},
                                              {"Vymera", 120u}, {"PCKmen", "45"}});
  // The area differs by one, 121 against 120, which is enough for a warning.
  services.parcels[3].record = {.vymera = 121, .idParcely = "P1", .lvId = "L1"};
  // The date 5.1.2099 equals the record's 2099-01-05, so the comparison must not depend on how a
  // date is written.
  TKXDataObject& right = Add(lv, "Prava stavby", {{"Index", 4u}, {"IsUsed", true}, {"Id", "R1"}, {"IdLV", "L1"},
                                                  {"IdParcela", "P1"}, {"Konec platnosti", "5.1.2099"}});
  services.rights[4].record = {.idPravoStavby = "R1", .datumKoncePlatnosti = "2099-01-05", .idParcely = "P1",
                               .lvId = "L1"};
  // An unused parcel: its index 5 must not appear among the requests below.
  Add(lv, "Pozemky", {{"Index", 5u}, {"IsUsed", false}});
  // All 32 bits set is -1 when read as signed, which matches the record's "-1".
  unit.SetDword("ZpusobVyuzitiCode", 0xFFFFFFFFu);

  EXPECT_FALSE(Check());

  const AnsiString buildingLabel = Label(building);
  EXPECT_EQ(Warnings(consist),
            (std::vector<std::string>{
                "Stavba "_cp + buildingLabel + " označená jako součást funkčního celku již není v katastru nemovitostí evidována."_cp,
                "Údaje o parcele "_cp + ParcelLabelFc(Current(), parcel, true, true) + kOutdated}));
  // A missing building does not stop the run; the later kinds are still asked. The log is not
  // cleared in this test, so it has to be compared before the next Check.
  EXPECT_EQ(services.requests, (std::vector<std::string>{"building #1", "unit #2", "parcel #3", "right #4"}));
  EXPECT_EQ(services.choices, std::vector<TParcelChoice>{TParcelChoice::byCodes});
  // Known items keep their data; a deed with its identifier gets no deed numbers written.
  EXPECT_EQ(building.GetString("IdLV"), "L1");
  EXPECT_EQ(lv.GetString("IdKN"), "L1");

  // Now the right ends on another day, the unit lies in another building and the
  // unit is gone.
  consist.Clear();
  // The record from RegisteredBuilding is still in the row, so the building is current again and
  // gives no warning.
  services.buildings[1].outcome = TKnOutcome::found;
  services.parcels[3].record.vymera = 120;
  services.rights[4].record.datumKoncePlatnosti = "2099-12-31";
  services.units[2].record.idStavby = "B2";
  EXPECT_FALSE(Check());
  EXPECT_EQ(Warnings(consist),
            (std::vector<std::string>{"Údaje o jednotce "_cp + UnitLabelFc(Current(), unit, true, true) + kOutdated,
                                      "Údaje o právu stavby "_cp + BuildingRightLabel(right) + kOutdated}));
  consist.Clear();
  // Brings the right in line with 2099-12-31, leaving the unit as the one finding.
  right.SetString("Konec platnosti", "31.12.2099");
  // The row still says building "B2", but a unit that is gone gets just the "no longer registered"
  // warning, not the outdated one as well.
  services.units[2].outcome = TKnOutcome::notFound;
  EXPECT_FALSE(Check());
  EXPECT_EQ(Warnings(consist),
            std::vector<std::string>{"Jednotka "_cp + UnitLabelFc(Current(), unit, true, true) +
                                     " již není v katastru nemovitostí evidována."_cp});
}

TEST_F(FunctionalUnitCurrencyTest, BuildingsWithoutNumberShowTheirStepButAreNotAsked) {
  RecordingProgress progress;
  TKXDataObject& building = Add(lv, "Stavby", {{"Index", 1u}, {"IsUsed", true}, {"TypStavbyCode", 3u}});
  TKXDataObject& right = Add(lv, "Prava stavby", {{"Index", 2u}, {"IsUsed", true}, {"Konec platnosti", "1.1.1900"}});
  // The date is the one value to supply: the right has no identifiers and the default record
  // leaves them empty too.
  services.rights[2].record.datumKoncePlatnosti = "1900-01-01";

  EXPECT_TRUE(Check(&progress));
  // The building has a step but no request, and it does not make the result false.
  EXPECT_EQ(services.requests, std::vector<std::string>{"right #2"});
  EXPECT_EQ(progress.steps,
            (std::vector<AnsiString>{
                "Kontroluje se aktuálnost údajů vůči katastru nemovitostí. Stavba "_cp + Label(building) + ".",
                "Kontroluje se aktuálnost údajů vůči katastru nemovitostí. Právo stavby "_cp +
                    BuildingRightLabel(right) + "."}));
  // Without a window the same check runs silently.
  EXPECT_TRUE(Check());
}

TEST_F(FunctionalUnitCurrencyTest, ACadastreWithoutAnswerIsOneWarningAndNoFurtherRequest) {
  RegisteredBuilding(1);
  // Set after RegisteredBuilding. The items that follow, in this deed and in the second, would be
  // answered, so their absence from the log shows that the run ended here.
  services.buildings[1].outcome = TKnOutcome::noAnswer;
  RegisteredBuilding(2);
  Add(lv, "Pozemky", {{"Index", 3u}, {"IsUsed", true}});
  TKXDataClassObject& second = AddLv(identification, "11", 600001);
  Add(second, "Pozemky", {{"Index", 4u}, {"IsUsed", true}});

  EXPECT_FALSE(Check());
  EXPECT_EQ(Warnings(consist), std::vector<std::string>{"Katastr neodpovídá."_cp});
  EXPECT_EQ(services.requests, std::vector<std::string>{"building #1"});
  // The second deed has no identifier and would be open to write-back, so an empty value confirms
  // it was not reached.
  EXPECT_EQ(second.GetString("IdKN"), "");
}

TEST_F(FunctionalUnitCurrencyTest, ADeedWithoutIdentifierTakesTheIdentifiersOfItsItems) {
  // Without this the fixture's "L1" would keep the deed's identifier from being taken from the
  // parcel.
  lv.SetString("IdKN", "");
  TKXDataObject& parcel = Add(lv, "Pozemky", {{"Index", 3u}, {"IsUsed", true}, {"Id", "P-old"},
                                              {"StavbaJeSoucasti", true}});
  TKXDataObject& part = Add(parcel, "StavbySoucasti", {{"Id", "B-old"}});
  TKXDataObject& here = Add(part, "NaPozemcich", {{"Id", "P-old"}});
  // Lies on a different parcel. Only entries holding the checked parcel's old identifier are
  // rewritten: "P-old" becomes "P5" while "P-other" stays.
  TKXDataObject& elsewhere = Add(part, "NaPozemcich", {{"Id", "P-other"}});
  services.parcels[3].record = {.idParcely = "P5", .lvId = "L3", .idStavby = "B9"};

  Check();

  EXPECT_EQ(part.GetString("Id"), "B9");
  EXPECT_EQ(here.GetString("Id"), "P5");
  EXPECT_EQ(elsewhere.GetString("Id"), "P-other");
  EXPECT_EQ(parcel.GetString("IdLV"), "L3");
  EXPECT_EQ(parcel.GetString("IdStavba"), "B9");
  EXPECT_EQ(lv.GetString("IdKN"), "L3");
  // The service gave no "Id" here, so the parcel's own one still differs.
  EXPECT_EQ(Warnings(consist),
            std::vector<std::string>{"Údaje o parcele "_cp + ParcelLabelFc(Current(), parcel, true, true) + kOutdated});
}

TEST_F(FunctionalUnitCurrencyTest, ItemsOnSeveralCadastreDeedsAreWarnedOfOnceAfterTheDeed) {
  lv.SetString("IdKN", "");
  // First item of the deed, found on "L1"; both units below are found on "L2".
  RegisteredBuilding(1);
  Add(lv, "Jednotky", {{"Index", 2u}, {"IsUsed", true}, {"TypJednotkyCode", 0u}, {"ZpusobVyuzitiCode", 0u}});
  services.units[2].record = {.typJedKod = "0", .zpuVyKod = "0", .lvId = "L2"};
  Add(lv, "Jednotky", {{"Index", 3u}, {"IsUsed", true}, {"TypJednotkyCode", 0u}, {"ZpusobVyuzitiCode", 0u}});
  services.units[3].record = {.typJedKod = "0", .zpuVyKod = "0", .lvId = "L2"};

  EXPECT_FALSE(Check());
  // Two units deviate but there is one warning for the deed. The units' blank "IdLV" does not make
  // them outdated.
  EXPECT_EQ(Warnings(consist),
            std::vector<std::string>{"Nemovitosti evidované na LV č. 10jsou v současnosti evidované na více LV ."_cp});
  // The first item's deed wins over the later "L2".
  EXPECT_EQ(lv.GetString("IdKN"), "L1");
}

}  // namespace
