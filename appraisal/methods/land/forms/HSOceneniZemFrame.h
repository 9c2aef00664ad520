#pragma once

#include "framework/controls/KXCustomFrame.h"

#include <array>

class TKXBasic;
class TKXButton;
class TKXDataSeq;
class TKXLabel;
class TKXMethod;
class TKXObject;
class TKXReview;
class TListItem;
class TWinControl;
class TForm;

// "Ocenění pozemků" of the HS methodology: the appraisal's land objects in seven lists, one
// per kind of land, each line an object with the value of every method. A line opens the
// object window; the button takes the parcels over from the title deeds.
class TFHSOceneniZemFrame : public TKXFrame {
  Q_OBJECT

 public:
  static constexpr int kListCount = 7;

  explicit TFHSOceneniZemFrame(QWidget* owner);

  // Binds each list whose section the document's methodology has to its objects.
  void AttachSections(TKXReview* document);

  void KXDataSeqSetColumns(TKXDataSeq* sender);
  void KXDataSeqFillItems(TKXDataSeq* sender);
  void KXDataSeqUpdateItem(TKXDataSeq* sender, TListItem* item);
  void KXDataSeqCreateItem(TKXDataSeq* sender, TKXBasic* source, TKXBasic*& dest);
  void KXDataSeqCreateInterface(TKXDataSeq* sender, TKXBasic* item);
  // "Převzít pozemky z identifikace nemovitostí".
  void KXButton1Click();

  // The lists in the order they are attached.
  TKXDataSeq* List(int index) const { return lists_[std::size_t(index)]; }
  TKXButton* TakeOverButton() const { return takeOver_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int IndexOf(const TKXDataSeq* list) const;
  void LayOutLists();

  TKXButton* takeOver_ = nullptr;
  std::array<TKXLabel*, kListCount> headings_{};
  std::array<TKXDataSeq*, kListCount> lists_{};
  TKXReview* document_ = nullptr;
  bool laying_ = false;
};

// The object's first method (null without one); an object whose variant is not set yet takes
// that method's variant.
TKXMethod* FirstObjectMethod(TKXObject& object);

// The section frame of "Ocenění pozemků".
TWinControl* CreateHSLandFrame(TForm* owner, TWinControl* parent);
