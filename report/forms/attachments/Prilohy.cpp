/*
 * Shows an appraisal's attachments in a list and keeps that list, the underlying records and a
 * size bar in step. AttachList picks the record list and hands it to KXDataSeq1, whose events then
 * call back here to make columns and to fill, create, move, paste and delete lines. Opening a line
 * runs the attachment window through a replaceable runner, and afterwards the line and the bar are
 * refreshed. The lines hold pointers to the records themselves, so records are found by identity,
 * and AttachmentOf filters out objects of other classes.
 */
#include "report/forms/attachments/Prilohy.h"

#include "report/forms/attachments/PrilohyItem.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXFormModal.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/lists/KXDataSeq.h"
#include "framework/controls/lists/KXListItem.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "report/attachments/AttachmentList.h"
#include "appraisal/review/model/Posudek.h"

#include <QFont>
#include <QPointer>
#include <QProgressBar>

#include <memory>
#include <utility>

namespace {

constexpr int kListMargin = 8;
constexpr int kListMinWidth = 760;

// An empty function means that no runner is installed, and KXDataSeq1CreateInterface then falls
// back to RunFormModal. The static is made on first use and returned by reference, so
// SetAttachmentWindowRunner can replace it in place.
TAttachmentWindowRunner& InstalledAttachmentWindowRunner() {
  static TAttachmentWindowRunner runner;
  return runner;
}

TKXDataObject* AttachmentOf(TKXBasic* object) {
  auto* record = dynamic_cast<TKXDataClassObject*>(object);
  return record && record->GetDataClass() == &DC_PODKLAD ? record : nullptr;
}

TKXDataObject* AttachmentOfLine(const TListItem* line) { return AttachmentOf(TKXDataSeq::ObjectOf(line)); }

int PositionOfAttachment(const TKXList& list, const TKXBasic* attachment) {
  for (std::uint16_t i = 0; i < list.GetCount(); ++i)
    if (list.GetItem(i) == attachment) return i;
  return -1;
}

// Both attachments are taken out and put back at each other's place; false when either is
// not in the list.
bool SwapAttachments(TKXList& list, TKXBasic* first, TKXBasic* second) {
  int a = PositionOfAttachment(list, first);
  int b = PositionOfAttachment(list, second);
  if (a < 0 || b < 0 || a == b) return false;
  // Position a must be the lower one, and each object must stay paired with its own position, so
  // both pairs are swapped.
  if (a > b) {
    std::swap(a, b);
    std::swap(first, second);
  }
  // The higher place is emptied first so that a stays valid. For A B C D with B and D: taking out
  // 3 and 1 leaves A C, D goes in at 1 and B at 3, giving A D C B. Putting B in first would ask
  // for place 3 in a list of two.
  list.Extract(std::uint16_t(b));
  list.Extract(std::uint16_t(a));
  list.Insert(second, std::uint16_t(a));
  list.Insert(first, std::uint16_t(b));
  return true;
}

}  // namespace

TAttachmentWindowRunner SetAttachmentWindowRunner(TAttachmentWindowRunner runner) {
  return std::exchange(InstalledAttachmentWindowRunner(), std::move(runner));
}

TFPrilohy::TFPrilohy(QWidget* owner) : TKXFrame(owner) {
  setObjectName("FPrilohy");
  KXLabel1 = new TKXLabel(this);
  KXLabel1->setObjectName("KXLabel1");
  KXLabel1->SetText("Seznam podkladů / příloh"_cp);
  QFont bold = KXLabel1->font();
  bold.setBold(true);
  KXLabel1->setFont(bold);
  KXLabel2 = new TKXLabel(this);
  KXLabel2->setObjectName("KXLabel2");
  KXLabel2->SetText("Ukazatel využití maximální doporučené velikosti příloh"_cp);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setTextVisible(false);
  KXDataSeq1 = new TKXDataSeq(this);
  KXDataSeq1->setObjectName("KXDataSeq1");
  KXDataSeq1->LastLineText = "Vložte další objekt ..."_cp;
  KXDataSeq1->OnSetColumns = [this](TKXDataSeq*, void*) { KXDataSeq1SetColumns(); };
  KXDataSeq1->OnFillItems = [this](TKXDataSeq*, TKXDataSeq*, TKXList*, void*) { KXDataSeq1FillItems(); };
  KXDataSeq1->OnUpdateItem = [this](TKXDataSeq*, TListItem* item, void*) { KXDataSeq1UpdateItem(item); };
  KXDataSeq1->OnCreateItem = [this](TKXDataSeq*, TKXList*, TKXBasic* source, TKXBasic*& dest) {
    KXDataSeq1CreateItem(source, dest);
  };
  KXDataSeq1->OnCreateInterface = [this](TKXDataSeq*, TKXBasic* item) { KXDataSeq1CreateInterface(item); };
  KXDataSeq1->OnDeleteItem = [this](TKXDataSeq*, TListItem* item) { KXDataSeq1DeleteItem(item); };
  KXDataSeq1->OnCanDeleteItem = [this](TKXDataSeq*, TKXBasic* item, bool& can) { KXDataSeq1CanDeleteItem(item, can); };
  KXDataSeq1->OnMoveLineUp = [this](QObject*, TKXList*, TListItem* item) { KXDataSeq1MoveLine(item, -1); };
  KXDataSeq1->OnMoveLineDown = [this](QObject*, TKXList*, TListItem* item) { KXDataSeq1MoveLine(item, 1); };
  KXDataSeq1->OnPasteItem = [this](TKXDataSeq*, TKXBasic* item, TKXBasic* source) { KXDataSeq1PasteItem(item, source); };
  resize(kListMinWidth, 420);
  Loaded();
}

void TFPrilohy::resizeEvent(QResizeEvent* event) {
  TKXFrame::resizeEvent(event);
  LayOut();
}

void TFPrilohy::LayOut() {
  // Below 760 pixels the contents stop shrinking: a frame 700 wide still gets controls 744 wide,
  // which run past its right edge.
  const int width = std::max(this->width(), kListMinWidth) - 2 * kListMargin;
  int y = kListMargin;
  KXLabel1->setGeometry(kListMargin, y, width, DefaultControlHeight + 4);
  y += DefaultControlHeight + 12;
  KXLabel2->setGeometry(kListMargin, y, width, DefaultControlHeight);
  y += DefaultControlHeight + 4;
  ProgressBar1->setGeometry(kListMargin, y, width, 16);
  y += 16 + kListMargin;
  KXDataSeq1->setGeometry(kListMargin, y, width, std::max(height() - y - kListMargin, 120));
}

void TFPrilohy::AttachList(int kind) {
  kind_ = kind;
  TKXDataObject* data = GetDataObject();
  list_ = nullptr;
  if (data) {
    const char* path = kind == 1 ? "Prilohy.Podklady" : "Podklady";
    // The type is tested first, so a missing or differently typed entry leaves list_ null and the
    // frame shows no attachments.
    if (data->TestData(path) == dtList) list_ = data->GetList(path);
  }
  // Bound means that AttachList has run, not that a list was found; BoundList may still be null.
  bound_ = true;
  LayOut();
  // The list asks for its columns only when it is given data of its own: the frame.
  KXDataSeq1->AttachedData(list_, this, this);
  UpdateSizeIndicator();
}

void TFPrilohy::UpdateSizeIndicator() {
  if (!bound_ || !list_) return;
  const std::uint64_t size = AttachmentsSize(*list_);
  // More than the recommended size shows a full bar and is accepted.
  ProgressBar1->setRange(0, int(kRecommendedAttachmentsSize));
  // The total is capped while still 64 bits wide, before the cast to int, so a huge size cannot
  // wrap to a negative value.
  ProgressBar1->setValue(int(std::min(size, kRecommendedAttachmentsSize)));
}

// The first column takes the line's caption and the other three its subitems, so this order must
// match the one in ShowLine.
void TFPrilohy::KXDataSeq1SetColumns() {
  const struct {
    const char* caption;
    int width;
    bool fill;
  } columns[] = {{"Číslo"_cp, 60, false},
                 {"Název"_cp, 200, true},
                 {"Počet stran"_cp, 120, false},
                 {"Elektronická příloha"_cp, 180, false}};
  for (const auto& column : columns) KXDataSeq1->AddColumn(column.caption, column.width, column.fill);
}

void TFPrilohy::ShowLine(TListItem& line, bool edited) {
  TKXDataObject* attachment = AttachmentOfLine(&line);
  if (!attachment) return;
  const TAttachmentLine texts = AttachmentLine(*attachment, KXDataSeq1->IndexOf(&line), edited);
  line.SetCaption(AnsiToQString(texts.caption));
  line.ImageIndex = texts.image;
  line.StateIndex = texts.stateImage;
  // Lines that already hold texts come through here again, and without clearing, the new subitems
  // would be added after the old ones.
  line.ClearSubItems();
  line.AddSubItem(AnsiToQString(texts.name));
  line.AddSubItem(AnsiToQString(texts.pages));
  line.AddSubItem(AnsiToQString(texts.electronic));
}

void TFPrilohy::KXDataSeq1FillItems() {
  for (std::uint16_t i = 0; list_ && i < list_->GetCount(); ++i) {
    TListItem* line = KXDataSeq1->AddLine();
    // The record has to be set before ShowLine, which reads it back from the line.
    TKXDataSeq::SetObject(line, list_->GetItem(i));
    ShowLine(*line, false);
  }
  UpdateSizeIndicator();
}

void TFPrilohy::KXDataSeq1UpdateItem(TListItem* item) {
  if (item) ShowLine(*item, true);
  UpdateSizeIndicator();
}

void TFPrilohy::KXDataSeq1CreateItem(TKXBasic* source, TKXBasic*& dest) {
  auto* attachment = new TKXDataClassObject(&DC_PODKLAD);
  if (TKXDataObject* original = AttachmentOf(source)) attachment->Assign(original);
  dest = attachment;
}

void TFPrilohy::KXDataSeq1CreateInterface(TKXBasic* item) {
  TKXDataObject* attachment = AttachmentOf(item);
  if (!attachment) return;
  TKXReview* document = FindDocumentContext(this);
  // The window's constructor gets only the owner and the document, so the record it edits is
  // announced just before it is made.
  SetNextFormData(attachment, nullptr);
  auto window = std::make_unique<TFPrilohyItem>(this->window(), document);
  const std::uint32_t methodology = document ? document->GetRootData().GetDword("Titulni strana.Metodika") : 9999;
  window->Setup(std::uint16_t(methodology));
  if (InstalledAttachmentWindowRunner())
    InstalledAttachmentWindowRunner()(*window);
  else
    RunFormModal(*window);
  // Destroyed here and not at the end of the function, so that no page frame of the window is
  // alive when the attachment's pages may be forgotten.
  window.reset();
  ForgetPagesOfUnusedAttachment(*attachment);
  UpdateSizeIndicator();
  for (int i = 0; i < KXDataSeq1->Count(); ++i)
    if (TKXDataSeq::ObjectOf(KXDataSeq1->Item(i)) == item) KXDataSeq1->UpdateLine(KXDataSeq1->Item(i));
}

void TFPrilohy::KXDataSeq1DeleteItem(TListItem*) { UpdateSizeIndicator(); }

void TFPrilohy::KXDataSeq1CanDeleteItem(TKXBasic*, bool& canDelete) {
  canDelete = ShowMessageBox("Opravdu chcete danou přílohu smazat?"_cp, "Dotaz", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void TFPrilohy::KXDataSeq1MoveLine(TListItem* item, int step) {
  const int position = KXDataSeq1->IndexOf(item);
  TListItem* neighbour = KXDataSeq1->Item(position + step);
  if (!list_ || !neighbour || !TKXDataSeq::ObjectOf(item) || !TKXDataSeq::ObjectOf(neighbour)) return;
  // The records change places first; if that fails the lines stay as they are, so the display
  // cannot get ahead of the list.
  if (!SwapAttachments(*list_, TKXDataSeq::ObjectOf(item), TKXDataSeq::ObjectOf(neighbour))) return;
  std::swap(item->Data, neighbour->Data);
  KXDataSeq1->SwapLines(item, neighbour);
  std::swap(item->Data, neighbour->Data);
  KXDataSeq1->UpdateNumbering(0);
  KXDataSeq1->SetItemFocused(neighbour);
}

void TFPrilohy::KXDataSeq1PasteItem(TKXBasic* item, TKXBasic* source) {
  TKXDataObject* target = AttachmentOf(item);
  TKXDataObject* pasted = AttachmentOf(source);
  // The contents are copied into the existing record, so the line's pointer to it stays valid.
  if (target && pasted) target->Assign(pasted);
}

TWinControl* CreateAttachmentListFrame(TForm* owner, TWinControl* parent) {
  auto* frame = new TFPrilohy(FormOf(owner));
  frame->setParent(WidgetOf(parent));
  // A parent 500 wide gives a frame of 760, one of 900 gives 900; without a parent the
  // constructor's size stays.
  if (WidgetOf(parent)) frame->resize(std::max(WidgetOf(parent)->width(), kListMinWidth), frame->height());
  frame->AttachList(0);
  return WinControlHandle(frame);
}
