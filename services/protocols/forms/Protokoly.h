#pragma once

#include "appraisal/sections/forms/Rpriiframe.h"

#include <cstdint>
#include <functional>

class TForm;
class TKXBasic;
class TKXDataObject;
class TKXDataSeq;
class TKXForm;
class TKXLabel;
class TKXReview;
class TKXList;
class TListItem;
class TWinControl;
class TFProtokoly;

// The page "Dohlídky": the appraisal's construction-progress inspection protocols, one row each,
// with the rules for a new protocol, its creation from the appraisal, moving, deleting and
// opening a protocol in the protocol editor.
class TFProtokoly : public TKXRiiFrame {
  Q_OBJECT

 public:
  // No methodology until the navigation tells the frame the appraisal's.
  static constexpr std::uint16_t kNoMethodology = 9999;

  explicit TFProtokoly(QWidget* owner);

  void UpdateFromData(std::uint16_t propertyType, std::uint8_t buildingType, std::uint8_t flag,
                      std::uint16_t methodologyCode) override;

  // The list's events.
  void KXDataSeq1SetColumns();
  void KXDataSeq1FillItems();
  void KXDataSeq1UpdateItem(TListItem* item);
  void KXDataSeq1CanInsertItem(bool& canInsert);
  void KXDataSeq1CreateItem(TKXBasic* source, TKXBasic*& dest);
  void KXDataSeq1CreateInterface(TKXBasic* item);
  void KXDataSeq1MoveLine(TListItem* item, int step);
  void KXDataSeq1CanDeleteItem(TKXBasic* item, bool& canDelete);

  std::uint16_t Methodology() const { return methodology_; }
  TKXList* BoundList() const { return list_; }

  TKXLabel* KXLabel1 = nullptr;
  TKXDataSeq* KXDataSeq1 = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowProtocolCells(TListItem& row);
  void LayOutList();

  std::uint16_t methodology_ = kNoMethodology;
  TKXList* list_ = nullptr;
};

// Refreshes the protocol's row of the list an editor was opened from; does nothing once the list
// or the row is gone, so an editor may outlive the page.
using TProtocolRowRefresh = std::function<void()>;

// Opens a protocol of the list in the protocol editor: the protocol, the appraisal's methodology
// and property type, the appraisal and its window, and the refresh of its row for when the
// editor closes. The program installs the editor's window; without one a protocol does not open.
using TProtocolEditorOpener =
    std::function<void(TKXDataObject& protocol, std::uint16_t methodology, std::uint16_t propertyType,
                       TKXReview& review, TKXForm* appraisalWindow, TProtocolRowRefresh refreshRow)>;
TProtocolEditorOpener SetProtocolEditorOpener(TProtocolEditorOpener opener);

// The page factory of "Dohlídky".
TWinControl* CreateProtokolyFrame(TForm* owner, TWinControl* parent);
