#pragma once

#include "appraisal/sections/forms/Rpriiframe.h"

#include <cstdint>
#include <functional>
#include <optional>

class TForm;
class TFLVKatastrFrame;
class TFLVNemovitostiFrame;
class TKXBasic;
class TKXButton;
class TKXDataObject;
class TKXDataSeq;
class TKXList;
class TKXGroupBox;
class TKXLabel;
class TKXPanel;
class TKXRadioButton;
class TKXReview;
class TListItem;
class TWinControl;

// "Identifikace nemovité věci" of an appraisal identified by title deeds: how the property is
// registered ("LV mode"), the cadastral area with the deed number, the sheets of the first
// deed, the cadastral map of the parcels and the verification of the whole identification in
// the cadastre. Its record is the appraisal's "Listy vlastnictvi".
class TFIdentifikaceFrame : public TKXRiiFrame {
  Q_OBJECT

 public:
  explicit TFIdentifikaceFrame(QWidget* owner);

  void UpdateFromData(std::uint16_t propertyType, std::uint8_t buildingType, std::uint8_t flag,
                      std::uint16_t methodologyCode) override;

  // Lays the page out for an identification its owner chose the layout of (a protocol's):
  // the sheets' layout type, the deed-number band when given, then the page for the stored
  // "LV mode" as when it loads and the stored verified mark. The sheets are laid out once.
  void LayOutFor(std::uint16_t propertyType, std::uint8_t layoutType, std::optional<bool> deedNumberBand);
  // The identification's verified mark and the verify button's text.
  void SetValidated(bool validated);
  void KXGroupBox1ChangeData(std::int32_t mode, bool fromLoaded);
  void FLVKatastrFrame1KXSelection4ChangeData(bool fromLoaded);
  void KXButton1Click();
  void KXButton4Click();
  // The title deed read from an extract file, ordered from the cadastre's remote-access service or
  // taken from the cadastre viewer.
  void KXButton2Click();
  void KXButton3Click();
  void FLVKatastrFrame1KXButton3Click();

  // The title-deed list of the modes with several deeds.
  void KXDataSeq1AttachData();
  void KXDataSeq1SetColumns();
  void KXDataSeq1FillItems();
  void KXDataSeq1UpdateItem(TListItem* item);
  void KXDataSeq1CreateItem(TKXBasic* source, TKXBasic*& dest);
  void KXDataSeq1CanDeleteItem(bool& canDelete);
  void KXDataSeq1DeleteItem();
  void KXDataSeq1MoveLine(TListItem* item, int step);
  void KXDataSeq1CreateInterface(TKXBasic* item);

  TKXPanel *KXPanel1, *KXPanel2, *KXPanel7, *KXPanel8;
  TKXLabel *KXLabel1, *KXLabel3;
  TKXGroupBox* KXGroupBox1;
  TKXRadioButton *KXRadioButton1, *KXRadioButton2, *KXRadioButton3;
  TKXButton *KXButton1, *KXButton2, *KXButton3, *KXButton6;
  TFLVKatastrFrame* FLVKatastrFrame1;
  TFLVNemovitostiFrame* FLVNemovitostiFrame1;
  TKXPanel* SeznamLV;
  TKXLabel* KXLabel2;
  TKXDataSeq* KXDataSeq1;
  TKXButton* KXButton5;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTop();
  void BuildBottom();
  void BuildDeedList();
  // Every line of the deed list shows its deed again.
  void RefreshDeedList();
  void Relayout();
  TKXDataObject* Record() const;
  TKXReview* Appraisal();
  // The sheets edit the first deed again (after the deeds changed).
  void BindSheets();
  void SyncObjects(bool withUnitOverview);
  // The page for the stored "LV mode" and verified mark.
  void ShowStoredMode();
  // After an import: the location of the deed's cadastral area into the deed, or with "LV mode" 0
  // into the identification with the deed's number and demographic trend; the area's edits show it.
  void TakeAreaFromLv(TKXDataObject& lv);
  // A deed read from XML shows in the functional unit's one-deed dialog, where its items are
  // marked as used.
  void ShowImportedLv(TKXDataObject& lv);
  // After an import placed its deed: a first deed that took the deed's content shows again in
  // the sheets and is verified; an appended deed shows in the deed list.
  void ShowPlacedLv(bool replacedFirst);

  std::uint8_t propertyGroup_ = 0;
  std::uint8_t layoutType_ = 0;
  bool relayingOut_ = false;
  bool sheetsLaidOut_ = false;
};

// The section's factory: TFIdentifikaceFrame, or for an appraisal identified by title deeds of
// both states the functional-unit identification page that its maker makes.
TWinControl* CreateIdentificationFrame(TForm* owner, TWinControl* parent);

// The maker of the functional-unit identification page, installed by that page's library
// (empty: none; until then the page tells the feature is missing).
using TFcIdentificationMaker = std::function<TWinControl*(TForm* owner, TWinControl* parent)>;
void InstallFcIdentificationMaker(TFcIdentificationMaker maker);
