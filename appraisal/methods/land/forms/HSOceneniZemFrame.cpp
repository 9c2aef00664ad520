/*
 * Shows the appraisal's land objects in seven lists stacked below a button and opens an object's
 * window from its line. CreateHSLandFrame builds the frame, puts it into its parent and attaches
 * the document; the lists then call back for their columns, lines, new objects and windows. Each
 * attached list carries its methodology section as its data, and the handlers use that section to
 * pick the objects and the method columns. Attaching, setting columns and resizing end in
 * LayOutLists, which gives the frame the height its contents need.
 */
#include "appraisal/methods/land/forms/HSOceneniZemFrame.h"

#include "appraisal/sections/approach/ApproachObjects.h"
#include "appraisal/sections/approach/ObjectListRules.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/images/KXImageList.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/lists/KXDataSeq.h"
#include "framework/controls/lists/KXListItem.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "framework/document/KXAppStatus.h"
#include "framework/document/KXConfig.h"
#include "appraisal/methods/cost/forms/HeaderFrame.h"
#include "appraisal/methods/cost/forms/ObjectWindowServices.h"
#include "appraisal/methods/cost/forms/Objekt.h"
#include "appraisal/methods/land/agri/LandOverview.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"
#include "appraisal/review/records/ReviewIdentification.h"

#include <QApplication>
#include <QFont>
#include <QPointer>
#include <QStyle>

#include <vector>

namespace {

constexpr int kHSLandMargin = 8;
constexpr int kHSLandMinWidth = 760;

// Built on first use, because the icons come from the application's style, and static because the
// lists hold a pointer to it.
const TCustomImageList& HSLandMarks() {
  static const TCustomImageList images = [] {
    TCustomImageList list;
    // Lines refer to their picture by position: three empty icons fill 0 to 2, so the error mark
    // lands on 3 and the warning mark on 4.
    for (int i = 0; i < kOverviewErrorImage; ++i) list.Add(QIcon());
    list.Add(QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical));
    list.Add(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning));
    return list;
  }();
  return images;
}

TKXObject* HSLandObject(TKXBasic* item) { return dynamic_cast<TKXObject*>(item); }

// The cast is unchecked and relies on AttachSections attaching nothing but sections to these
// lists. The handlers test the result for null.
TKXMSection* HSLandSection(const TKXDataSeq& list) { return static_cast<TKXMSection*>(list.Data()); }

// The texts are appended, so a line that already has some must be cleared first, as
// KXDataSeqUpdateItem does.
void ShowOverviewLine(TKXDataSeq& list, TListItem& item, const LandOverviewLine& line) {
  item.ImageIndex = line.image;
  list.ShowImage(&item);
  for (const AnsiString& text : line.texts) item.AddSubItem(AnsiToQString(text));
}

}  // namespace

TFHSOceneniZemFrame::TFHSOceneniZemFrame(QWidget* owner) : TKXFrame(owner) {
  setObjectName("FHSOceneniZemFrame");
  takeOver_ = new TKXButton(this);
  takeOver_->setObjectName("KXButton1");
  takeOver_->SetCaption("Převzít pozemky z identifikace nemovitostí"_cp);
  takeOver_->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  // Heading, list and LandOverviewLists() entry share one index, so that span must hold at least
  // kListCount entries.
  for (int i = 0; i < kListCount; ++i) {
    const LandOverviewList& kind = LandOverviewLists()[std::size_t(i)];
    auto* heading = headings_[std::size_t(i)] = new TKXLabel(this);
    heading->setObjectName(QStringLiteral("Nadpis%1").arg(kind.listName));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->SetText(kind.heading);
    auto* list = lists_[std::size_t(i)] = new TKXDataSeq(this);
    list->setObjectName(kind.listName);
    list->LastLineText = "Vložte další pozemek ..."_cp;
    list->SmallImages = const_cast<TCustomImageList*>(&HSLandMarks());
    list->OnSetColumns = [this](TKXDataSeq* s, void*) { KXDataSeqSetColumns(s); };
    list->OnFillItems = [this](TKXDataSeq* s, TKXDataSeq*, TKXList*, void*) { KXDataSeqFillItems(s); };
    list->OnUpdateItem = [this](TKXDataSeq* s, TListItem* item, void*) { KXDataSeqUpdateItem(s, item); };
    list->OnCreateItem = [this](TKXDataSeq* s, TKXList*, TKXBasic* src, TKXBasic*& dest) {
      KXDataSeqCreateItem(s, src, dest);
    };
    list->OnCreateInterface = [this](TKXDataSeq* s, TKXBasic* object) { KXDataSeqCreateInterface(s, object); };
  }
  resize(kHSLandMinWidth, 300);
  Loaded();
}

// Without a document, or where its methodology lacks the section, the list is left as it was. The
// button runs this again to show the parcels it has just taken over.
void TFHSOceneniZemFrame::AttachSections(TKXReview* document) {
  document_ = document;
  for (int i = 0; i < kListCount; ++i) {
    TKXMSection* section = document ? FindMethodologySection(document->GetMethodology(),
                                                             LandOverviewLists()[std::size_t(i)].sectionCode)
                                    : nullptr;
    if (section) lists_[std::size_t(i)]->AttachedData(document->Objects(false), section, document);
  }
  LayOutLists();
}

int TFHSOceneniZemFrame::IndexOf(const TKXDataSeq* list) const {
  for (int i = 0; i < kListCount; ++i)
    if (lists_[std::size_t(i)] == list) return i;
  return -1;
}

void TFHSOceneniZemFrame::KXDataSeqSetColumns(TKXDataSeq* sender) {
  sender->AddColumn("Číslo"_cp, 40, false);
  sender->AddColumn("Název"_cp, 300, false);
  // The columns must follow the order of LandOverviewLine::texts: name, part if the document is
  // divided, then the values. The number is the line's caption and is not among those texts.
  if (document_ && document_->HasPartDivision()) sender->AddColumn("Část"_cp, 150, false);
  if (TKXMSection* section = HSLandSection(*sender)) {
    for (TKXMethodDesc* descriptor : section->methodDescs)
      sender->AddColumn(descriptor->caption, "", descriptor->alwaysTakesPart != 0, descriptor);
  }
  LayOutLists();
}

void TFHSOceneniZemFrame::KXDataSeqFillItems(TKXDataSeq* sender) {
  TKXMSection* section = HSLandSection(*sender);
  if (!document_ || !section) return;
  int number = 0;
  ForEachObject(*document_, false, [&](TKXObject& object) {
    // The counter rises only for objects of this list's section: with objects of sections A, B, A,
    // the list of A shows "1." and "2.".
    if (SectionCodeOf(object) != section->code) return;
    TListItem* item = sender->AddLine();
    TKXDataSeq::SetObject(item, &object);
    item->SetCaption(QString::number(++number) + '.');
    ShowOverviewLine(*sender, *item, FilledOverviewLine(*document_, object));
  });
}

void TFHSOceneniZemFrame::KXDataSeqUpdateItem(TKXDataSeq* sender, TListItem* item) {
  TKXObject* object = HSLandObject(TKXDataSeq::ObjectOf(item));
  TKXMSection* section = HSLandSection(*sender);
  if (!object || !document_ || !section) return;
  // Only the texts and the picture are rebuilt; the caption with the line's number stays.
  item->ClearSubItems();
  ShowOverviewLine(*sender, *item, RefreshedOverviewLine(*document_, *object, section->methodDescs));
}

void TFHSOceneniZemFrame::KXDataSeqCreateItem(TKXDataSeq* sender, TKXBasic* source, TKXBasic*& dest) {
  TKXMSection* section = HSLandSection(*sender);
  // Without a document or section dest is left as the caller set it.
  if (!document_ || !section) return;
  dest = CreateListObject(*document_, section, HSLandObject(source));
}

void TFHSOceneniZemFrame::KXDataSeqCreateInterface(TKXDataSeq* sender, TKXBasic* item) {
  TKXObject* object = HSLandObject(item);
  TKXMSection* section = HSLandSection(*sender);
  if (!object || !section) return;
  // The object window can outlive the list, so its callback holds a QPointer, which turns null
  // when the list is destroyed. The callback finds the line again by comparing object pointers,
  // because the lines may have been refilled meanwhile.
  QPointer<TKXDataSeq> list(sender);
  TFObjekt* window = OpenObjectWindow(object, FirstObjectMethod(*object), [list, item] {
    if (!list) return;
    for (int i = 0; i < list->Count(); ++i)
      if (TKXDataSeq::ObjectOf(list->Item(i)) == item) list->UpdateLine(list->Item(i));
  });
  window->Header()->SetCaption(section->caption, false, true);
  window->setWindowTitle(AnsiToQString(section->caption));
  if (KXLBasedApplication) {
    KXLBasedApplication->InsertChildWnd(window, dynamic_cast<TKXForm*>(GetOwner()));
    KXLBasedApplication->ChangeActiveWnd(window);
  }
}

void TFHSOceneniZemFrame::KXButton1Click() {
  FillLandValuationFromLv(document_);
  AttachSections(document_);
}

void TFHSOceneniZemFrame::resizeEvent(QResizeEvent* event) {
  TKXFrame::resizeEvent(event);
  // LayOutLists resizes the frame itself, which can lead straight back here; laying_ stops that
  // recursion.
  if (!laying_) LayOutLists();
}

void TFHSOceneniZemFrame::LayOutLists() {
  laying_ = true;
  // At the minimum width of 760 the lists get 760 - 2 * 8 = 744 pixels; a narrower frame is laid
  // out as if it were 760 wide.
  const int width = std::max(this->width(), kHSLandMinWidth) - 2 * kHSLandMargin;
  int y = kHSLandMargin;
  takeOver_->setGeometry(kHSLandMargin, y, 320, DefaultControlHeight + 6);
  y += DefaultControlHeight + 16;
  for (int i = 0; i < kListCount; ++i) {
    headings_[std::size_t(i)]->setGeometry(kHSLandMargin, y, width, DefaultControlHeight);
    y += DefaultControlHeight + 4;
    TKXDataSeq* list = lists_[std::size_t(i)];
    // Each list keeps its own height, and the next heading starts two margins below it.
    list->setGeometry(kHSLandMargin, y, width, list->height());
    y += list->height() + 2 * kHSLandMargin;
  }
  resize(std::max(this->width(), kHSLandMinWidth), y);
  laying_ = false;
}

TKXMethod* FirstObjectMethod(TKXObject& object) { return FirstMethodOf(object); }

TWinControl* CreateHSLandFrame(TForm* owner, TWinControl* parent) {
  auto* frame = new TFHSOceneniZemFrame(FormOf(owner));
  QWidget* parentWidget = WidgetOf(parent);
  frame->setParent(parentWidget);
  // The width is set before the sections are attached, so the layout that ends AttachSections
  // already works with the parent's width. Without a parent the frame keeps the width from its
  // constructor.
  if (parentWidget) frame->resize(std::max(parentWidget->width(), kHSLandMinWidth), frame->height());
  frame->AttachSections(FindDocumentContext(frame));
  return WinControlHandle(frame);
}
