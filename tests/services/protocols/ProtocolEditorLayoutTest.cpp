/*
 * Checks what opening a protocol for editing decides and writes. The layout tests fill the records
 * `protocol` and `root`, run the setup over them, then inspect both the returned setup and the
 * protocol, since the same call also writes fields. Other tests cover copying the preceding
 * protocol, the panels of a standalone one and the choices for the main building. Within a test
 * the calls share the same records, so a step may depend on values that earlier steps set or the
 * setup wrote.
 */
#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/protocols/editor/PreviousProtocol.h"
#include "services/protocols/editor/ProtocolEditorLayout.h"
#include "services/protocols/editor/ProtocolMainBuilding.h"
#include "tests/services/protocols/ProtocolAppraisalFixture.h"

#include <string>

namespace protocoleditorlayouttest {
namespace {

using protocoltest::ProtocolAppraisalFixture;

class ProtocolEditorLayoutTest : public ProtocolAppraisalFixture {
 protected:
  ProtocolEditorSetup EditorSetup(std::int16_t methodology, std::int16_t propertyType = 11) {
    return SetupProtocolEditor(protocol, root, methodology, propertyType);
  }
};

TEST_F(ProtocolEditorLayoutTest, SingleAllowedTypeHidesTheChoice) {
  // Methodology 25 allows type 1 alone, so the setup must replace the stored 4 with 1 as well as
  // hide the choice.
  protocol.SetByte("Typ protokolu", 4);
  const ProtocolEditorSetup single = EditorSetup(25);
  EXPECT_FALSE(single.typeChoiceShown);
  EXPECT_EQ(protocol.GetByte("Typ protokolu"), 1);
  EXPECT_STREQ(single.sendCaption, "Odeslat protokol na ePodatelnu");
  EXPECT_TRUE(single.orderPanelShown);
  // The setup above has just rewritten the type to 1. Without storing 4 again, the second half
  // could not show that an allowed type is kept.
  protocol.SetByte("Typ protokolu", 4);
  const ProtocolEditorSetup several = EditorSetup(11);
  EXPECT_TRUE(several.typeChoiceShown);
  EXPECT_EQ(protocol.GetByte("Typ protokolu"), 4);
  EXPECT_TRUE(several.reportPriceShown);  // group 1 with type 4
  EXPECT_FALSE(several.monitoringContractShown);
  EXPECT_FALSE(several.orderPanelShown);
}

TEST_F(ProtocolEditorLayoutTest, MortgageBankPanelsByMethodologyAndKind) {
  struct Case {
    std::int16_t methodology;
    std::uint8_t appraisalKind;
    std::vector<std::string> top;
    bool workflow;
    const char* label;
  };
  // The top panels are compared in order, not as a set. Methodology 23 appears twice because the
  // appraisal kind alone switches both the workflow and its label there.
  const Case cases[] = {
      {25, 1, {"KXPanel20"}, false, "Identifikátor zakázky:"_cp},
      {21, 1, {"KXPanel55", "KXPanel20"}, true, "Identifikátor zakázky:"_cp},
      {23, 1, {"KXPanel55", "KXPanel20"}, false, "Identifikátor zakázky:"_cp},
      {23, 0, {"KXPanel55", "KXPanel20"}, true, "Hash ID Workflow:"},
      {11, 0, {"KXPanel20"}, false, nullptr},
  };
  for (const Case& c : cases) {
    root.SetByte("Druh odhadu", c.appraisalKind);
    const ProtocolEditorSetup setup = EditorSetup(c.methodology);
    EXPECT_EQ(std::vector<std::string>(setup.topPanels.begin(), setup.topPanels.end()), c.top) << c.methodology;
    EXPECT_EQ(setup.workflowShown, c.workflow) << c.methodology << " " << int(c.appraisalKind);
    // A null label means the row makes no claim about the label's text.
    if (c.label) {
      EXPECT_STREQ(setup.workflowLabel, c.label) << c.methodology;
    }
  }
}

TEST_F(ProtocolEditorLayoutTest, Methodology31WithFutureStateWorksByRealisation) {
  // Realisation mode needs both the methodology 31 and the last argument 4. The two later
  // configurations change one of them at a time, 31 with 2 and 11 with 4, and each turns the mode
  // off.
  Configure(31, 11, 4);
  const ProtocolEditorSetup setup = EditorSetup(31);
  EXPECT_TRUE(setup.realisationMode);
  EXPECT_TRUE(setup.mortgageSecurityShown);
  EXPECT_FALSE(setup.photosShown);
  EXPECT_STREQ(setup.occupancyLabel, "Stavba je řádně evidovaná v KN"_cp);
  EXPECT_TRUE(setup.utilitiesApprovalShown);
  Configure(31, 11, 2);
  EXPECT_FALSE(EditorSetup(31).realisationMode);
  Configure(11, 11, 4);
  const ProtocolEditorSetup other = EditorSetup(11);
  EXPECT_FALSE(other.realisationMode);
  EXPECT_FALSE(other.utilitiesApprovalShown);
  EXPECT_STREQ(other.occupancyLabel, "Souhlas s užíváním (kolaudace):"_cp);
}

TEST_F(ProtocolEditorLayoutTest, RecordValuesTheSetupWrites) {
  // The land is priced above the whole property: 500000 - 800000 would give -300000, and the
  // building's price is expected to be 0 instead of negative.
  protocol.SetDouble("Obvykla cena B", 500000);
  protocol.SetDouble("Obvykla cena pozemku B", 800000);
  // Both the slash and the hyphen become underscores in the protocol's copy of the number, 12/34-5
  // turning into 12_34_5.
  root.SetString("Titulni strana.BH Cislo smlouvy", "12/34-5");
  EditorSetup(11);
  EXPECT_DOUBLE_EQ(protocol.GetDouble("Obvykla cena stavby B"), 0);
  EXPECT_EQ(protocol.GetString("BH Cislo smlouvy P"), "12_34_5");
}

TEST_F(ProtocolEditorLayoutTest, PanelsByPropertyValuesAndAppraisal) {
  root.SetByte("Titulni strana.Typ dokumentu", 3);
  const ProtocolEditorSetup house = EditorSetup(11, 11);
  EXPECT_TRUE(house.landPriceShown);
  EXPECT_FALSE(house.unitPledgeQuestionShown);
  EXPECT_EQ(house.landPriceLabel, "Tržní hodnota pozemku:"_cp);
  EXPECT_EQ(house.propertyPriceLabel, "Aktuální tržní hodnota nemovité věci:"_cp);
  EXPECT_FALSE(house.demolitionShown);  // no demolition in the cost assessment
  EXPECT_FALSE(protocol.GetBool("IsBouraciPrace"));
  EXPECT_FALSE(house.otherBuildingsShown);
  EXPECT_FALSE(house.sourcePowerShown);  // group 1

  const ProtocolEditorSetup unit = EditorSetup(11, 21);
  EXPECT_FALSE(unit.landPriceShown);
  EXPECT_TRUE(unit.unitPledgeQuestionShown);
  EXPECT_TRUE(EditorSetup(41, 21).landPriceShown);  // group 4 prices the land of units
  EXPECT_TRUE(EditorSetup(11, 171).pricesWithoutVatShown);
  EXPECT_TRUE(EditorSetup(41).supervisionShown);
  EXPECT_FALSE(EditorSetup(81).sendButtonShown);

  // Demolition was hidden above with the same methodology and property type, so this value is what
  // brings its panel up.
  root.SetByte("Posouzeni nakladu.Typ bourani", 1);
  AddRow("Ostatni stavby", {100, 100, 50});
  protocol.SetDouble("RC ostatni", 200000);
  const ProtocolEditorSetup building = EditorSetup(11);
  EXPECT_TRUE(building.demolitionShown);
  EXPECT_TRUE(building.otherBuildingsShown);
  EXPECT_TRUE(protocol.GetBool("IsOstatniStavby"));
  // The row added above is still in the list, yet 0.004 counts as no cost and the panel goes away.
  protocol.SetDouble("RC ostatni", 0.004);
  EXPECT_FALSE(EditorSetup(11).otherBuildingsShown);

  // The two prices stay the same for both calls below, so the appraisal kind 2 is what makes the
  // switch appear.
  root.SetDouble("Rekapitulace.Vecna poz SS", 900000);
  root.SetDouble("Rekapitulace.Vecna poz BS", 800000);
  EXPECT_FALSE(EditorSetup(11).manualLandPriceSwitchShown);
  root.SetByte("Druh odhadu", 2);
  EXPECT_TRUE(EditorSetup(11).manualLandPriceSwitchShown);
}

TEST_F(ProtocolEditorLayoutTest, PreviousProtocolIsCopiedWithoutAttachments) {
  TKXList* protocols = root.GetList("Protokoly");
  TKXDataObject& first = *AppendListRecord(&root, "Protokoly");
  // Position in the list decides which protocol is the previous one, so this record must be
  // appended after the first.
  TKXDataObject& second = *AppendListRecord(&root, "Protokoly");
  first.SetString("Cislo protokolu", "1");
  first.SetDouble("Rozestavenost", 40);
  // Gives the source one attachment, so that an empty list in the copy proves the removal and not
  // just a lack of data.
  AppendListRecord(first.GetDataObject("Prilohy"), "Podklady");
  root.SetByte("Posouzeni nakladu.Typ konstrukce", 0);
  root.SetDouble("Rekapitulace.Vecna poz BS", 700000);
  // Under construction type 0 this amount reaches the protocol as "RC ostatni". It stays set for
  // the later types, where the result differs.
  root.SetDouble("Posouzeni nakladu.Naklady ostatni", 300000);
  root.SetDouble("Posouzeni nakladu.Rozestavenost stavba", 25);

  EXPECT_FALSE(CopyPreviousProtocol(first, root));  // the first copies nothing, yet refreshes
  EXPECT_DOUBLE_EQ(first.GetDouble("Obvykla cena S"), 700000);
  EXPECT_DOUBLE_EQ(first.GetDouble("RC stavby"), 10000000);
  EXPECT_DOUBLE_EQ(first.GetDouble("RC ostatni"), 300000);

  // Copying comes first and the refresh second: "Rozestavenost" arrives as 40 from the first
  // protocol, while "VRoz stavby" becomes 25 from the appraisal.
  EXPECT_TRUE(CopyPreviousProtocol(second, root));
  EXPECT_EQ(second.GetString("Cislo protokolu"), "1");
  EXPECT_DOUBLE_EQ(second.GetDouble("Rozestavenost"), 40);
  EXPECT_EQ(second.GetList("Prilohy.Podklady")->GetCount(), 0);
  // Emptying the copy's attachments must leave the source's own list alone.
  EXPECT_EQ(first.GetList("Prilohy.Podklady")->GetCount(), 1);
  EXPECT_DOUBLE_EQ(second.GetDouble("VRoz stavby"), 25);
  // The copy fills the record it is given and adds none to the list.
  EXPECT_EQ(protocols->GetCount(), 2);

  // With type 1 the building's cost comes from the reproduction price, 4000000, and the other
  // costs become 0 although 300000 is still stored in the appraisal.
  root.SetByte("Posouzeni nakladu.Typ konstrukce", 1);
  root.SetDouble("Rekapitulace.Reprodukcni stavby BS", 4000000);
  CopyPreviousProtocol(second, root);
  EXPECT_DOUBLE_EQ(second.GetDouble("RC stavby"), 4000000);
  EXPECT_DOUBLE_EQ(second.GetDouble("RC ostatni"), 0);
  root.SetByte("Posouzeni nakladu.Typ konstrukce", 3);
  // A marker value. It would survive if the copy skipped this field, and the first protocol still
  // holds 10000000 because it was refreshed only under type 0.
  second.SetDouble("RC stavby", 1);
  CopyPreviousProtocol(second, root);
  EXPECT_DOUBLE_EQ(second.GetDouble("RC stavby"), 10000000);  // copied from the first again, not refreshed
}

// Modes 0 and 1 belong to an appraisal and show no extra panels; 2 is the lowest mode tested that
// counts as standalone.
TEST(ProtocolEditorCreationTest, StandaloneProtocolsAreEditedFreely) {
  EXPECT_FALSE(ProtocolEditorCreationOf(0).standalone);
  EXPECT_FALSE(ProtocolEditorCreationOf(1).standalone);
  EXPECT_TRUE(ProtocolEditorCreationOf(2).standalone);
  EXPECT_TRUE(ProtocolEditorCreationOf(0).shownPanels.empty());
  const ProtocolEditorCreation standalone = ProtocolEditorCreationOf(3);
  EXPECT_TRUE(standalone.standalone);
  EXPECT_EQ(std::vector<std::string>(standalone.shownPanels.begin(), standalone.shownPanels.end()),
            (std::vector<std::string>{"KXPanel1", "KXPanel51"}));
  EXPECT_EQ(standalone.editableFields.size(), 4u);
  EXPECT_EQ(standalone.shownSwitches.size(), 2u);
}

}  // namespace
}  // namespace protocoleditorlayouttest

namespace protocolmainbuildingtest {
namespace {

using protocoltest::ProtocolAppraisalFixture;

class ProtocolMainBuildingTest : public ProtocolAppraisalFixture {};

TEST_F(ProtocolMainBuildingTest, BuildingsOrUnitsOfTheDeedsInUse) {
  TKXDataObject& identification = *root.GetDataObject("Listy vlastnictvi");
  TKXDataObject& deed = *AppendListRecord(&identification, "Listy vlastnictvi");
  // The deed and the building are both marked as used, and the building as validated too, before
  // the choices are asked for.
  deed.SetBool("IsUsedLV", true);
  TKXDataObject& building = *AppendListRecord(&deed, "Stavby");
  building.SetBool("IsUsed", true);
  building.SetBool("IsValidated", true);
  building.SetDword("Index", 5);
  const ChoiceTable buildings = ProtocolMainBuildingChoices(root, 11, 11);
  ASSERT_EQ(buildings.Count(), 1u);
  EXPECT_EQ(buildings.Items()[0].id, 5u);
  // Property type 21 asks for units, not buildings. The table still has one entry when nothing is
  // found, so the count alone proves nothing and the id has to be checked.
  const ChoiceTable units = ProtocolMainBuildingChoices(root, 11, 21);
  ASSERT_EQ(units.Count(), 1u);
  EXPECT_EQ(units.Items()[0].id, 0xFFFFFFFFu);  // "Není": the deed holds no unit

  // With the identification of both states: the future state's functional unit.
  identification.SetByte("Identifikace mode", 2);
  TKXDataObject& future = *AppendListRecord(&identification, "Listy vlastnictvi BS");
  TKXDataObject& added = *AppendListRecord(&future, "Stavby");
  added.SetBool("FCAddItem", true);
  added.SetString("PomocnaIdent", "Dům"_cp);
  added.SetDword("Index", 7);
  const ChoiceTable functionalUnit = ProtocolMainBuildingChoices(root, 11, 11);
  ASSERT_EQ(functionalUnit.Count(), 1u);
  EXPECT_EQ(functionalUnit.Items()[0].id, 7u);
  EXPECT_STREQ(functionalUnit.Items()[0].text, "Dům"_cp);
}

}  // namespace
}  // namespace protocolmainbuildingtest
