#pragma once

#include "framework/controls/KXCustomFrame.h"
#include "platform/rtl/text/AnsiText.h"

#include <cstdint>
#include <unordered_map>

class TKXButton;
class TKXCheckBox;
class TKXDataObject;
class TKXLabel;
class TKXList;
class TKXPanel;
class TKXWinControl;
struct LvListingWindow;

// One title deed laid out like the cadastre's printed extract: the header, A (owners and other
// entitled persons), B (parcels, buildings, units, building rights), B1, C, D, E and F. The deed
// is the frame's record; the page of the one-deed dialog that makes the frame shows the items
// of one window of positions. Each owner and property row has a check box bound to the item's
// "IsUsed" by the item's stored position.
//
// The record of every entry button and check box is kept in the frame (RecordOf), never in a
// text of the control.
class TFFCNemovitostiFrame : public TKXFrame {
  Q_OBJECT

 public:
  explicit TFFCNemovitostiFrame(QWidget* owner);

  void SetContext(TKXDataObject* identification, int unused);
  void BuildListing(TKXDataObject* identification, std::int64_t first, std::int64_t last);
  // Every check box below the panel reads its item again.
  static void RefreshCheckBoxes(QWidget* panel);
  void SetValidated(bool validated);
  // The record a row's button or check box stands for; null for another control.
  TKXDataObject* RecordOf(const QObject* control) const;

  // The commands: all owners or all properties marked or unmarked, the edition bank's pledges
  // marked, an owner edited, a component building following its parcel's or right's mark, the
  // burdened properties marked as the unit, a right carried into the risks.
  void KXButton1Click();
  void KXButton2Click();
  void KXButton3Click();
  void KXButton4Click();
  void KXButton7Click();
  void KXButton5Click(TKXDataObject& owner);
  void ComponentBuildingFollows(TKXDataObject& item, bool used);
  void NastavitFunkcniCelekClick(TKXDataObject& entry);
  void NastavitDoRizikClick(TKXDataObject& entry);
  // "Stáhnout listinu z KN" of a B1, C or D entry and the proceeding number's button of an E
  // entry: the deed behind the right or the title, fetched into a PDF beside the appraisal.
  void StahnoutListinuProPravoClick(TKXWinControl* sender, TKXDataObject& entry);
  void StahnoutListinuProTitulClick(TKXWinControl* sender, TKXDataObject& title);

  TKXDataObject* IdentRecord = nullptr;
  TKXPanel *HeaderPanel, *OwnersHeader, *PropertiesHeader;
  TKXButton *KXButton1, *KXButton2, *KXButton3, *KXButton4, *KXButton7;
  TKXLabel *VyhotoveniLabel, *CiselneRadyLabel;
  TKXPanel *VlastnikPanel, *PridatneSpoluvlastnictviPanel, *HospodarStatPanel, *HospodarObecPanel, *OstatniPravaPanel;
  TKXPanel *PozemkyPanel, *StavbyPanel, *JednotkyPanel, *PravaStavbyPanel;
  TKXPanel *OpravneniPanel, *OmezeniPanel, *PoznamkyPanel, *TitulyPanel, *BonityPanel;

 private:
  void DownloadDeed(TKXWinControl* sender, TKXDataObject& deed);
  void BuildHeader();
  TKXPanel* Section(const char* name);
  void BuildOwnerGroup(std::uint32_t relation, TKXPanel* group, AnsiText caption, LvListingWindow window);
  void BuildParcelRows(LvListingWindow window);
  void BuildBuildingRows(LvListingWindow window);
  void BuildUnitRows(LvListingWindow window);
  void BuildBuildingRightRows(LvListingWindow window);
  void BuildRightSection(const char* listName, TKXPanel* section, AnsiText caption, LvListingWindow window);
  void BuildTitleEntries(LvListingWindow window);
  void BuildBpejRows(LvListingWindow window);
  void BuildRightEntry(TKXPanel* section, TKXDataObject& entry);
  TKXCheckBox* UsedBox(QWidget* row, const char* listName, std::uint16_t position, TKXDataObject& item);
  TKXButton* EntryButton(QWidget* row, AnsiText caption, int left, int top, int width, int height,
                         TKXDataObject& record);
  TKXButton* HeaderButton(QWidget* header, AnsiText caption, int left, int width);
  // Every check box of the frame reads its item again.
  void RefreshAllCheckBoxes();
  void Relayout();

  std::unordered_map<const QObject*, TKXDataObject*> records_;
};
