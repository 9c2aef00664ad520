#pragma once

#include "framework/controls/KXCustomFrame.h"
#include "appraisal/methods/land/agri/AgriLandMembers.h"
#include "appraisal/methods/land/agri/AgriParcelRules.h"

#include <cstdint>

class QLabel;
class TFVBremenaFrame;
class TFVPodilFrame;
class TFZSIndexFrameBase;
class TKXButton;
class TKXDataObject;
class TKXPanel;
class TKXSheet;
class TSheetModel;
enum eEnableCell : std::uint8_t;

// The frame of an agricultural or forest land valuation: the valued parcels, each tied to a
// title deed of the appraisal, with the inputs the member's method needs per parcel, the index
// coefficients where the method has them, guidance for the adjustments, and the ownership
// share. The frames compute only what follows from a parcel's BPEJ code; the method's value
// is the engine's.
class TZSLandMainFrame : public TKXMainFrame {
  Q_OBJECT

 public:
  TZSLandMainFrame(QWidget* owner, AgriLandMember member);

  // The owner's form mode changes nothing here.
  void SetFormMode(std::uint8_t) override {}

  void KXSheet3SelectionSetParams(int row, int col, const SelItem*& params);
  void KXSheet3ColumnShow(int col, bool& visible);
  void KXSheet3EditControlEnable(int row, int col, eEnableCell& enabled);
  void KXSheet3ButtonTextChanged(int col, int row, AnsiString& text);
  void KXSheet3ButtonClick(int row, int col);
  void KXSheet3DataChanged(int row, int col);
  void KXSheet3ValidateField(int col, const void* value, TKXString& message, bool& result);
  void KXSheet3LineInserted(TKXDataObject* line);
  void KXSheet3LineDeleted(TKXDataObject* item);
  void KXSheet3CanInsertLine(bool& can);
  void KXSheet3CanDeleteLine(bool& can);
  // "Ověřit v katastru nemovitostí".
  void VerifyAllClick();

  AgriLandMember Member() const { return member_; }
  TKXSheet* Sheet() const { return sheet_; }
  TKXButton* VerifyAllButton() const { return verifyAll_; }
  TFZSIndexFrameBase* IndexFrame() const { return index_; }
  TFVPodilFrame* ShareFrame() const { return share_; }
  TFVBremenaFrame* EasementFrame() const { return easement_; }
  // The parcels a shipped table lacks the row of, in red under the sheet; hidden when none.
  QLabel* TableGapsLabel() const { return tableGaps_; }

 protected:
  // The comparable parcels' panel of the JTC comparison goes between the index coefficients and
  // the share; the frame stacks its parts again after it was added.
  QWidget* Column() const { return column_; }
  void StackParts();

 private:
  void BuildSheet();
  void BuildGuidance();
  void BuildTableGaps();
  // The parts of the sheet's panel below the sheet follow its bottom as its lines grow it past
  // its laid-out height, so that no line lies under them.
  void FollowSheet();
  // Shows what the tables lack for the parcels as they stand now.
  void ShowTableGaps();
  TKXDataObject* Identification() const;
  TKXDataObject* ParcelAt(int row) const;
  bool WarnWithoutTitleDeeds(TKXDataObject& identification) const;
  void DetailClick(TKXDataObject& parcel);
  void VerifyClick(TKXDataObject& parcel);
  void SplitClick(int row);

  AgriLandMember member_;
  QWidget* column_ = nullptr;
  TKXPanel* sheetPanel_ = nullptr;
  TKXSheet* sheet_ = nullptr;
  // Where the parts below the sheet start now.
  int sheetBottom_ = 0;
  TKXButton* verifyAll_ = nullptr;
  QLabel* tableGaps_ = nullptr;
  TFZSIndexFrameBase* index_ = nullptr;
  TFVPodilFrame* share_ = nullptr;
  TFVBremenaFrame* easement_ = nullptr;
  TLvChoiceTable lvChoices_;
  bool lvChoicesBuilt_ = false;
};

// The members whose frame is this one alone (every member but the JTC comparison), by their
// class names.
template <AgriLandMember M>
class TZSMemberMainFrame : public TZSLandMainFrame {
 public:
  explicit TZSMemberMainFrame(QWidget* owner) : TZSLandMainFrame(owner, M) {}
};
using TZSBpejPorovMainFrame = TZSMemberMainFrame<AgriLandMember::BpejComparison>;
using TZSHRREMainFrame = TZSMemberMainFrame<AgriLandMember::Hrre>;
using TZSChmelniceMainFrame = TZSMemberMainFrame<AgriLandMember::HopField>;
using TZSLesMainFrame = TZSMemberMainFrame<AgriLandMember::Forest>;
using TZSSadMainFrame = TZSMemberMainFrame<AgriLandMember::Orchard>;
using TZSTravaHRREMainFrame = TZSMemberMainFrame<AgriLandMember::Grassland>;
using TZSViniceVynosMainFrame = TZSMemberMainFrame<AgriLandMember::Vineyard>;
using TZSOstatniMainFrame = TZSMemberMainFrame<AgriLandMember::Other>;
