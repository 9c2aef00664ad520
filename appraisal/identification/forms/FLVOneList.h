#pragma once

#include "framework/controls/KXForm.h"

#include <cstdint>

class QScrollArea;
class TFLVKatastrFrame;
class TFLVNemovitostiFrame;
class TKXButton;
class TKXDataObject;
class TKXPanel;

// "List vlastnictví": edits one title deed of the identification (its data object, handed over
// by SetNextFormData): its number and, where the layout asks for it, its cadastral area, and
// its owners, buildings, units, parcels and building rights in the sheets; it verifies the deed
// in the cadastre and then brings the appraisal's objects into line with the deeds. The sheets
// and edits write into the deed as the user works; closing neither copies nor discards.
class TFLVOneList : public TKXForm {
  Q_OBJECT

 public:
  // The dialog never grows beyond this height; beyond it the content scrolls.
  static constexpr int kMaxHeight = 600;

  explicit TFLVOneList(QWidget* owner = nullptr);

  // Prepares the area frame and the sheets for the layout type (0 to 5) and the
  // identification's "LV mode".
  void Setup(std::uint8_t layoutType, std::uint8_t mode);
  // The deed's verified mark and the verify button's text and picture; unverified also makes the
  // identification unverified.
  void SetValidatedDisplay(bool validated);

  void KXButton1Click();
  void KXButton2Click();
  void FormResize();
  void FLVKatastrFrame1KXSelection4ChangeData(bool fromLoaded);

  TKXDataObject* PrevLv = nullptr;
  TKXDataObject* IdentRecord = nullptr;
  std::uint8_t LayoutType = 0;

  TKXPanel *KXPanel7, *KXPanel8;
  TKXButton *KXButton1, *KXButton2;
  TFLVKatastrFrame* FLVKatastrFrame1;
  TKXPanel* KXPanel1;
  TFLVNemovitostiFrame* FLVNemovitostiFrame1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Relayout();
  TKXDataObject& Deed() const;

  QScrollArea* content_;
  QWidget* body_;
  bool relayingOut_ = false;
  bool heightCapped_ = false;
};

// Opens the deed in the dialog, modally over the owner, as the identification page does.
void ShowOneDeedDialog(QWidget* owner, TKXDataObject& deed, TKXDataObject& identification, TKXDataObject* previous,
                       std::uint8_t layoutType);
