#pragma once

#include "framework/controls/KXCustomFrame.h"
#include "appraisal/identification/deeds/DeedSheets.h"
#include "appraisal/identification/forms/LVItemSheets.h"
#include "appraisal/identification/texts/ChoiceTable.h"

#include <array>
#include <cstdint>

class TFIdentifikaceFrame;
class TFLVOneList;
class TKXButton;
class TKXCheckBox;
class TKXDataObject;
class TKXLabel;
class TKXPanel;
class TKXSheet;
class TKXStringEdit;

// The editor of one title deed (its data object): owners, buildings, units, parcels and
// building rights, each a sheet under a header with its title and buttons. Its handlers number
// new lines, drop the links of deleted ones, forget what the cadastre said about an item whose
// identity changed, open the item dialogs, verify single items and derive a house's owners from
// its units; every such change makes the deed, and the page that embeds the frame, unverified,
// and brings the valued objects of the appraisal whose identification the deed belongs to in step
// with it.
class TFLVNemovitostiFrame : public TKXFrame, public TLVItemSheets {
  Q_OBJECT

 public:
  explicit TFLVNemovitostiFrame(QWidget* owner);

  // Hides what the layout does not use (0 to 5); called once.
  void SetLvFormType(std::uint8_t layoutType);
  // Shrinks the blocks to what they show.
  void CollapseDetailPanels();
  // The deed's verified mark, passed on to the page.
  void SetValidated(bool validated) override;
  // The five sheets read their lists again.
  void ReloadSheets();

  // The identification that holds the deed; null until the page sets it.
  TKXDataObject* IdentRecord = nullptr;
  // The deed before this one, whose owners "Zkopírovat vlastníky z předchozího LV" copies.
  TKXDataObject* PrevLv = nullptr;
  TFIdentifikaceFrame* IdentFrame = nullptr;
  // The one-deed dialog that embeds the frame, told of every change of the deed's verified mark.
  TFLVOneList* OwnerDialog = nullptr;
  std::uint8_t LayoutType = 0;
  ChoiceTable TownPartItems;
  ChoiceTable BuildingItems;

  TKXPanel *KXPanel3, *KXPanel4, *KXPanel20, *KXPanel23;
  TKXPanel *KXPanel5, *KXPanel6, *KXPanel13, *KXPanel1, *KXPanel12;
  TKXPanel *KXPanel7, *KXPanel8, *KXPanel14, *KXPanel2, *KXPanel16;
  TKXPanel *KXPanel9, *KXPanel10, *KXPanel15, *KXPanel11, *KXPanel17;
  TKXPanel *KXPanel18, *KXPanel19, *KXPanel21, *KXPanel22;
  TKXSheet *KXSheet1, *KXSheet2, *KXSheet3, *KXSheet4, *KXSheet5;
  TKXButton *KXButton1, *KXButton2;
  TKXButton *PouzitStavby, *ZrusitStavby, *PouzitJednotky, *ZrusitJednotky, *PouzitPozemky, *ZrusitPozemky,
      *PouzitPravo, *ZrusitPravo;
  TKXStringEdit *KXStringEdit5, *KXStringEdit6, *KXStringEdit7;
  TKXCheckBox* KXCheckBox1;

  void KXButton1Click();
  void KXButton2Click();
  void KXStringEdit5ChangeData(bool fromLoaded);
  void KXStringEdit6ChangeData(bool fromLoaded);
  void KXCheckBox1ChangeData(bool fromLoaded);

 private:
  struct Block {
    TKXPanel* outer;
    TKXPanel* inner;
    TKXPanel* numberHeader;
    TKXPanel* header;
    TKXPanel* sheetPanel;
    TKXSheet* sheet;
  };

  void BuildOwners();
  void BuildBuildings();
  void BuildUnits();
  void BuildParcels();
  void BuildRights();
  TKXSheet* MakeSheet(TKXPanel* panel, const char* name, const char* reference, const char* extraLine, DeedSheet kind);
  void ConnectSheet(TKXSheet* sheet, DeedSheet kind);
  void Relayout();

  TKXDataObject* Deed() const;
  TKXDataObject* LineItem(DeedSheet kind, int row) const;
  const char* ListOf(DeedSheet kind) const;
  TKXSheet* SheetOf(DeedSheet kind) const;

  void LineInserted(DeedSheet kind, TKXDataObject* item);
  void LineDeleted(DeedSheet kind, TKXDataObject* item);
  void DataChanged(DeedSheet kind, int row, int column);
  void SetSelectionParams(DeedSheet kind, int column, const SelItem*& params);
  // Takes the fresh choices of the sheet's first column in place of the kept ones where they differ.
  void KeepChoices(ChoiceTable& kept, ChoiceTable fresh, TKXSheet& sheet);
  // Widens the units' building column to the widest building the choices offer.
  void FitBuildingColumn();
  void ButtonClick(DeedSheet kind, int row, int column);
  void OpenDetail(DeedSheet kind, TKXDataObject& item, int row);
  void OpenOwnerDetail(TKXDataObject& owner, int row);
  void VerifyItem(DeedSheet kind, TKXDataObject& item);
  bool VerifyInCadastre(DeedSheet kind, TKXDataObject& item, AnsiString& message);
  void UseAll(DeedSheet kind, bool used);
  // The appraisal's valued objects take what the deed now holds, at once.
  void FollowDeed();

  std::array<Block, 5> blocks_{};
  bool relayingOut_ = false;
};
