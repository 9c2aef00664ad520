/*
 * Brings the development recapitulation form into line with the record: it shows or hides the
 * future-state controls, rewords captions for the document type and methodology, lays out the
 * suitability part and has the totals reread. UpdateFromData drives the other methods in a fixed
 * order, because later steps work on text and data left by earlier ones. The unit arithmetic is
 * done by a free function on the root data object. The edits then pick the results up from that
 * object through GetData, so values pass through the record and not from control to control.
 */
#include "appraisal/sections/forms/RekapitulaceDP.h"

#include "appraisal/sections/recap/DevelopmentTotals.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/ValueTermMarkers.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QTabWidget>

namespace {

const char* const kDevLegendPledgeValues =
    "VZ - vhodná zástava, NHZP SS - NHZP stávající stav, NHZP BS - NHZP budoucí stav"_cp;
const char* const kDevLegend = "VZ - vhodná zástava, OCS - obvyklá cena stávající, OCB - obvyklá cena budoucí"_cp;
const char* const kDevCommentDesign = "Komentář ke stanovení <oclé> posuzovaných nemovitostí"_cp;

// The house sheet's columns of the current state.
constexpr int kDevHouseCurrentColumns[] = {14, 15, 16};

}  // namespace

void TFRekapitulaceDP::UpdateFromData(std::uint16_t propertyType, std::uint8_t buildingType, std::uint8_t,
                                      std::uint16_t methodologyCode) {
  const std::uint32_t group = MethodologyGroup(std::int16_t(methodologyCode));
  // State class 1 means that there is no future state to show. The flag then hides the future
  // widgets and the last two house totals.
  const bool currentOnly = BuildingStateClass(buildingType) == 1;
  const std::uint8_t suitabilityMode = MethodologyRecapitulationFlags(std::int16_t(methodologyCode))->commentHeading;
  Loaded();
  TKXDataObject* root = Root();
  // Without a root object the form has been loaded, but visibility and captions stay as they were.
  if (!root) return;

  const bool familyHouses = propertyType == 171 || propertyType == 172;
  for (TKXDoubleEdit* net : NetSums) net->setVisible(!familyHouses);
  for (int col : kDevHouseCurrentColumns) HouseSheet->Columns[col]->SetVisible(!currentOnly);
  HouseTotals[4]->setVisible(!currentOnly);
  HouseTotals[5]->setVisible(!currentOnly);
  for (QWidget* future : futureWidgets_) future->setVisible(!currentOnly);
  RefreshHouses();

  const std::uint8_t documentType = root->GetByte("Titulni strana.Typ dokumentu");
  WordCaptions(documentType, methodologyCode, familyHouses);
  const bool pledgeLegend = GroupHasTrait(TBankTrait::DevelopmentPledgeLegend, group);
  for (TUnitTab& tab : Units) tab.legend->SetText(pledgeLegend ? kDevLegendPledgeValues : kDevLegend);
  TKXDataObject* bank = OptionGroup(ogBanky);
  // The bank pointer is tested before GetBool, so missing bank options simply hide both CSV
  // buttons. Both the group trait and the internal flag are needed to show them.
  const bool csv = GroupHasTrait(TBankTrait::DevelopmentUnitsCsv, group) && bank && bank->GetBool("HS.IsInterni");
  ExportCSV->setVisible(csv);
  ImportCSV->setVisible(csv);
  // This must run before the marker replacement below. Each branch of LayOutSuitability writes a
  // comment heading that still contains the <oclé> marker, and the next step turns it into the
  // term for the document type. Because the raw text is written anew each time, a changed document
  // type is worded correctly on the next update.
  LayOutSuitability(suitabilityMode);
  CommentHeading->SetText(ReplaceValueTermMarkersForDocument(CommentHeading->GetText(), documentType));
  RecomputeUnitTotals();
}

void TFRekapitulaceDP::WordCaptions(std::uint32_t documentType, std::uint16_t methodologyCode, bool familyHouses) {
  auto byDocument = [documentType](const AnsiString& design) {
    return ReplaceValueTermMarkersForDocument(design, documentType);
  };
  Tabs->setTabText(Tabs->indexOf(PricesTab), AnsiToQString(byDocument("<OC>")));
  Units[0].automaticButton->SetCaption(byDocument("Nastavit <ocou> automaticky"));
  // These two buttons and the house total caption take their term from the methodology code, while
  // the first unit tab's button goes by the document type.
  for (TUnitKind kind : {TUnitKind::nonResidential, TUnitKind::garages})
    Units[int(kind)].automaticButton->SetCaption(
        ReplaceValueTermMarkers("Nastavit <ocou> automaticky", std::int16_t(methodologyCode)));
  HouseTotalCaption->SetText(ReplaceValueTermMarkers("<OCS> celkem:", std::int16_t(methodologyCode)));
  // The designs with their markers are kept apart from the visible captions, so the wording can be
  // redone any number of times.
  for (const auto& [column, design] : columnCaptions_) column->SetCaption(byDocument(design));
  SumsCaption->SetText(familyHouses ? AnsiString("Součet NHZP rodinných domů"_cp) : byDocument(sumsDesign_));
  for (const auto& [label, design] : documentCaptions_) label->SetText(byDocument(design));
}

void TFRekapitulaceDP::LayOutSuitability(std::uint8_t mode) {
  switch (mode) {
    case 1:
    case 2:
      SuitabilityPanel->hide();
      PurchaseHeading->SetText("Vyhodnocení kupní ceny a vhodnosti zástavy"_cp);
      CommentHeading->SetText("Komentář ke stanovení <oclé> posuzovaných nemovitých věcí a vhodnosti zástavy"_cp);
      break;
    case 3:
    case 4:
      SuitabilityPanel->show();
      PurchaseHeading->SetText("Vyhodnocení kupní ceny"_cp);
      CommentHeading->SetText(
          mode == 3 ? "Komentář ke stanovení <oclé> posuzovaných nemovitých věcí"_cp
                    : "Komentář ke stanovení <oclé> posuzovaných nemovitých věcí a zvláštní předpoklady"_cp);
      break;
    // Other modes change the comment heading alone and leave the panel and the purchase heading
    // untouched.
    default: CommentHeading->SetText(kDevCommentDesign); break;
  }
  StackPricesTab();
}

void TFRekapitulaceDP::RecomputeUnitTotals() {
  TKXDataObject* root = Root();
  if (!root) return;
  // The leading :: selects the free function; without it the name would resolve to this member,
  // which takes no argument.
  const TUsualPriceLimits limits = ::RecomputeUnitTotals(*root);
  for (TKXDoubleEdit* edit : {Sums[0], Sums[1], NetSums[0], NetSums[1]}) edit->GetData();
  // The limits come from the same computation as the sums. They are set before the two price edits
  // reread their values, so that a value is not taken in under the limit of an earlier
  // computation.
  UsualPrice[0]->MaxValue = limits.current;
  UsualPrice[1]->MaxValue = limits.future;
  UsualPrice[0]->GetData();
  UsualPrice[1]->GetData();
  for (TUnitKind kind : kUnitKinds) RefreshUnitTab(kind);
}

void TFRekapitulaceDP::RefreshUnitTab(TUnitKind kind) {
  TUnitTab& tab = Units[int(kind)];
  tab.area->GetData();
  for (TKXDoubleEdit* total : tab.totals) total->GetData();
}

void TFRekapitulaceDP::RefreshHouses() {
  HouseSheet->Refresh();
  for (TKXDoubleEdit* total : HouseTotals) total->GetData();
}
