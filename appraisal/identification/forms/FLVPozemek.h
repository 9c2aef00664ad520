#pragma once

#include "framework/controls/KXForm.h"
#include "appraisal/identification/texts/ChoiceTable.h"

#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>

class TItemDialogCancel;
class TKXButton;
class TKXCheckBox;
class TKXDataObject;
class TKXIntEdit;
class TKXLabel;
class TKXSelection;
class TKXStringEdit;
class TLVItemSheets;
struct SelItem;

// "LV - Pozemek": edits one parcel in place (its data object, handed over by SetNextFormData):
// its number, whether the cadastre records it, and either verifies it in the cadastre or takes
// type, origin, numbering, land kind, use, area and the building on it by hand. A verified
// parcel's verify button opens its page in the public cadastre viewer. Closing always succeeds.
class TFLVPozemek : public TKXForm {
  Q_OBJECT

 public:
  using PageOpener = std::function<void(const QUrl& url)>;

  explicit TFLVPozemek(QWidget* owner = nullptr);
  ~TFLVPozemek() override;

  // The opener's sheets (none for the land frames) and the identification; lists the buildings
  // and shows the one the links put on the parcel.
  void Bind(TLVItemSheets* sheetsFrame, TKXDataObject* identRecord);

  // Opens the viewer's pages; the desktop's browser unless a test installs its own.
  static PageOpener SetPageOpener(PageOpener opener);

  void ResetVerification();
  void RefreshVerifiedControls();

  void UnValidate(bool fromLoaded);
  void KXCheckBox1ChangeData(bool fromLoaded);
  void KXSelection1ChangeData(std::int32_t value);
  void KXSelection3ChangeData(std::int32_t value);
  void KXSelection2ChangeData(std::int32_t value, bool fromLoaded);
  void KXSelection2SetParams();
  void KXSelection5SetParams();
  void ManualChangeData(bool fromLoaded);
  void OveritClick();
  void KXButton1Click();
  void FormCloseQuery(bool& canClose);

  TKXLabel* KXLabel3;
  TKXLabel* KXLabel4;
  TKXStringEdit* KXStringEdit2;
  TKXLabel* KXLabel1;
  TKXStringEdit* KXStringEdit1;
  TKXLabel* KXLabel5;
  TKXStringEdit* KXStringEdit4;
  TKXCheckBox* KXCheckBox1;
  TKXLabel* KXLabel15;
  TKXStringEdit* KXStringEdit3;
  TKXLabel* KXLabel7;
  TKXSelection* KXSelection3;
  TKXLabel* KXLabel8;
  TKXSelection* KXSelection4;
  TKXLabel* KXLabel9;
  TKXSelection* KXSelection5;
  TKXLabel* KXLabel2;
  TKXSelection* KXSelection1;
  TKXLabel* KXLabel11;
  TKXSelection* KXSelection6;
  TKXLabel* KXLabel13;
  TKXSelection* KXSelection7;
  TKXLabel* KXLabel14;
  TKXSelection* KXSelection8;
  TKXLabel* KXLabel10;
  TKXIntEdit* KXIntEdit1;
  TKXLabel* KXLabel12;
  TKXLabel* KXLabel6;
  TKXSelection* KXSelection2;
  TKXCheckBox* KXCheckBox3;
  TKXCheckBox* Used;
  TKXCheckBox* Overeno;
  TKXCheckBox* Manual;
  TKXButton* Overit;
  TKXButton* KXButton2;
  // "Zrušit": closes with the item as the dialog found it.
  TKXButton* CancelButton;

  TLVItemSheets* SheetsFrame = nullptr;
  TKXDataObject* IdentRecord = nullptr;
  // The record whose "KU code" the verification searches in: the parcel's deed, or the land
  // section's record. Set by the opener.
  TKXDataObject* VerifyContext = nullptr;
  ChoiceTable BuildingItems;

 private:
  std::unique_ptr<TItemDialogCancel> cancel_;
  void BuildNumberControls();
  void BuildCodeControls();
  void BuildStateControls();
  TKXSelection* CodeSelection(const char* name, const char* reference, const SelItem* items, int top,
                              const char* textItem);
  void ShowVerifyCaption();
  TKXDataObject& Parcel() const;

  std::unique_ptr<SelItem[]> numberingItems_;
  std::unique_ptr<SelItem[]> typeItems_;
  std::unique_ptr<SelItem[]> originItems_;
  std::unique_ptr<SelItem[]> landKindItems_;
  std::unique_ptr<SelItem[]> landUseItems_;
  std::unique_ptr<SelItem[]> areaItems_;
  ChoiceTable formerAreaItems_;
};

// Shows the dialog modally over the owner for the parcel: bound to the sheets (or none) and
// the identification, searching the cadastre in verifyContext.
void ShowParcelDialog(QWidget* owner, TKXDataObject& parcel, TLVItemSheets* sheetsFrame, TKXDataObject* identRecord,
                      TKXDataObject* verifyContext);
