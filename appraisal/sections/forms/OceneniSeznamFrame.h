#pragma once

#include "framework/controls/KXCustomFrame.h"

#include "platform/rtl/text/AnsiString.h"

#include <array>
#include <cstdint>

class TKXBasic;
class TKXButton;
class TKXDataSeq;
class TKXLabel;
class TKXList;
class TKXObject;
class TKXReview;
class TListItem;

// The list of valued objects that takes an approach page's place when the property is valued
// part by part: one list per section group (the main one, and for the cost pages of halls the
// other structures and the accessories), each line an object with its value. Lines open the
// object's window; new, copied, pasted, deleted and moved lines change the state's bundle
// ("Objects" or "ObjectsF"), and each list can take over the other state's objects.
class TFOceneniSeznamFrame : public TKXFrame {
  Q_OBJECT

 public:
  static constexpr int kListCount = 3;

  explicit TFOceneniSeznamFrame(QWidget* owner);

  void SetMainList(const AnsiString& heading, const char* sectionCode);
  // The lists of other structures and accessories.
  void ShowOtherLists(bool shown);
  void AttachCurrentObjects(TKXReview* document);
  void AttachFutureObjects(TKXReview* document);

  // The list events; every list shares them.
  void SetColumns(TKXDataSeq* sender);
  void FillItems(TKXDataSeq* sender);
  void CreateItem(TKXDataSeq* sender, TKXBasic* source, TKXBasic*& dest);
  void OpenItem(TKXDataSeq* sender, TKXBasic* object);
  void RefreshItem(TKXDataSeq* sender, TListItem* item);
  void CanDeleteItem(TKXDataSeq* sender, TKXBasic* object, bool& canDelete);
  void PasteItem(TKXDataSeq* sender, TKXBasic* object, TKXBasic* source);
  void MoveLine(TKXDataSeq* sender, TListItem* item, int step);
  void TakeOverClick(int list);

  TKXDataSeq* List(int index) const { return parts_[std::size_t(index)].list; }
  TKXLabel* Heading(int index) const { return parts_[std::size_t(index)].heading; }
  TKXButton* TakeOverButton(int index) const { return parts_[std::size_t(index)].takeOver; }
  bool FutureList() const { return futureList_; }
  TKXList* ObjectList() const { return objectList_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct ListPart {
    TKXLabel* heading = nullptr;
    TKXDataSeq* list = nullptr;
    TKXButton* takeOver = nullptr;
    AnsiString sectionCode;
  };

  void AttachObjects(TKXReview* document, bool future);
  void AttachList(int index);
  const ListPart* PartOf(const TKXDataSeq* list) const;
  // The lists one below another; hidden ones take no room.
  void LayOutLists();

  std::array<ListPart, kListCount> parts_;
  TKXReview* document_ = nullptr;
  bool futureList_ = false;
  TKXList* objectList_ = nullptr;
  bool laying_ = false;
};

// The seven list pages of the approach pages, by the kind of valuation and the state; the cost
// pages take the property type for their heading.
enum class ObjectListKind : std::uint8_t {
  CostCurrent,
  CostFuture,
  YieldCurrent,
  YieldFuture,
  LandCurrent,
  ComparisonCurrent,
  ComparisonFuture,
};
TFOceneniSeznamFrame* ObjectListPageFactory(QWidget* owner, QWidget* parent, ObjectListKind kind,
                                            std::uint16_t propertyType = 0);
