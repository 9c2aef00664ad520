/*
 * Edits one attachment: its name, its filing check boxes and a tab for each of its pages. Setup
 * applies the methodology's rules to the check boxes and then makes a tab and a page frame per
 * record, with pages_ and frames_ keyed by the tab widget so that moving tabs does not disturb
 * them. The title menu and MarkUsed write the record first and then call GetData on the controls
 * concerned. Removing a tab only hides it; FormClose commits the open edit, deletes the hidden
 * tabs and passes their records to CloseAttachment.
 */
#include "report/forms/attachments/PrilohyItem.h"

#include "report/forms/attachments/AttachmentPageFrames.h"
#include "report/forms/attachments/AttachmentServices.h"
#include "report/forms/attachments/DocumentPageFrame.h"
#include "report/forms/attachments/LayoutPictures.h"

#include "appraisal/sections/forms/ExcelFrame.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPageControl.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "report/attachments/AttachmentList.h"
#include "report/attachments/AttachmentPages.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/ReviewObjects.h"
#include "appraisal/review/records/ReviewRecords.h"
#include "appraisal/document/methodology/BankSectionRules.h"

#include <QEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabBar>
#include <QToolButton>

#include <vector>

namespace {

constexpr int kItemMargin = 8;
// Three document buttons with gaps of 2 fill the column exactly: 3 * 84 + 2 * 2 = 256.
constexpr int kItemColumnWidth = 256;
constexpr int kItemDocumentButton = 84;
constexpr int kItemTopHeight = 40;
constexpr int kItemFootHeight = 44;
constexpr int kItemPictureButton = 70;
constexpr int kItemTitleWidth = 60;

// A number unique to every page frame the program makes, after its component name.
int NextPageFrameNumber() {
  static int number = 0;
  return ++number;
}

TKXButton* ItemButton(QWidget* parent, const char* name, const AnsiString& caption) {
  auto* button = new TKXButton(parent);
  button->setObjectName(name);
  button->SetCaption(caption);
  return button;
}

TKXCheckBox* ItemCheckBox(QWidget* parent, const char* name, const AnsiString& caption, const char* reference) {
  auto* box = new TKXCheckBox(parent);
  box->setObjectName(name);
  box->SetText(caption);
  box->Reference = reference;
  box->TextAlignment = taRight;
  return box;
}

// A caption under a picture breaks where it holds a run of blanks, else at its first blank.
QString TwoLineCaption(QString caption) {
  const QRegularExpression run(" {2,}");
  // The blanks of a run become one break: the five in the caption of the scanned document give two
  // lines, and "Převést PDF  na obrázky" breaks after PDF, not after its first word.
  if (caption.contains(run)) return caption.replace(run, "\n");
  const qsizetype blank = caption.indexOf(' ');
  if (blank >= 0) caption[blank] = '\n';
  return caption;
}

}  // namespace

TFPrilohyItem::TFPrilohyItem(QWidget* owner, TKXReview* document) : TKXForm(owner), document_(document) {
  setObjectName("FPrilohyItem");
  setWindowTitle(AnsiToQString("Podklady a přílohy"_cp));
  if (owner) setWindowFlags(Qt::Window);
  KXLabel1 = new TKXLabel(this);
  KXLabel1->setObjectName("KXLabel1");
  KXLabel1->SetText("Název:"_cp);
  KXStringEdit1 = new TKXStringEdit(this);
  KXStringEdit1->setObjectName("KXStringEdit1");
  KXStringEdit1->Reference = "Text";
  KXButton5 = ItemButton(this, "KXButton5", "...");
  KXButton5->OnClick = [this](TKXWinControl*) { KXButton5Click(); };
  KXCheckBox1 = ItemCheckBox(this, "KXCheckBox1", "Použít jako přílohu"_cp, "Příloha"_cp);
  KXCheckBox1->OnChangeData = [this](TKXCheckBox*, bool, bool) { KXCheckBox1ChangeData(); };
  KXCheckBox2 = ItemCheckBox(this, "KXCheckBox2", "Odesílat na iPodatelnu"_cp, "Podatelna");
  KXCheckBox3 = ItemCheckBox(this, "KXCheckBox3", "PENB", "IsPENB");
  KXPageControl1 = new TKXPageControl(this);
  KXPageControl1->setObjectName("KXPageControl1");
  KXPageControl1->setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu works on the current tab, not on the one under the pointer, and its items are enabled
  // or disabled afresh at every opening.
  connect(KXPageControl1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu(this);
    QAction* right = menu.addAction(AnsiToQString("Posunout kartu doprava"_cp), this, [this] { MovePageRightMIClick(); });
    QAction* left = menu.addAction(AnsiToQString("Posunout kartu doleva"_cp), this, [this] { MovePageLeftMIClick(); });
    right->setEnabled(CanMovePageRight());
    left->setEnabled(CanMovePageLeft());
    menu.exec(KXPageControl1->mapToGlobal(at));
  });
  KXButton14 = ItemButton(this, "KXButton14", "Odstranit aktivní list"_cp);
  KXButton14->OnClick = [this](TKXWinControl*) { KXButton14Click(); };
  KXButton4 = ItemButton(this, "KXButton4", "Ok");
  KXButton4->OnClick = [this](TKXWinControl*) { KXButton4Click(); };
  MakeInsertionColumn();
  OnClose = [this](TKXForm*, TCloseAction&) { FormClose(); };
  resize(1120, 760);
  Loaded();
}

void TFPrilohyItem::MakeInsertionColumn() {
  insertionColumn_ = new QWidget(this);
  insertionColumn_->setObjectName("InsertionColumn");
  auto* photoLabel = new TKXLabel(insertionColumn_);
  photoLabel->SetText("Vložit list fotodokumentace:"_cp);
  photoLabel->setGeometry(0, 0, kItemColumnWidth, DefaultControlHeight);
  int y = DefaultControlHeight + 4;
  // These belong to tags 10 to 12, hence the index i - 9 below. The runs of blanks are there for
  // TwoLineCaption, which breaks at them.
  const char* const documentTexts[] = {"Naskenovaný     dokument"_cp, "Textový soubor"_cp, "Převést PDF  na obrázky"_cp};
  for (int i = 0; i < 12; ++i) {
    auto* image = new QToolButton(insertionColumn_);
    image->setObjectName(QString("Image%1").arg(i + 1));
    image->setAutoRaise(true);
    image->setIconSize(QSize(kItemPictureButton - 14, kItemPictureButton - 14));
    image->setIcon(QIcon(LayoutPicture(i + 1)));
    image->setProperty("Tag", i + 1);
    if (i < 9) {
      // The 7 centres a 70 pixel button in a column of 84. Tag 5, with i = 4, falls in the middle:
      // x = 7 + 86 = 93, and 74 below the first row.
      image->setGeometry(7 + (i % 3) * (kItemDocumentButton + 2), y + (i / 3) * (kItemPictureButton + 4), kItemPictureButton,
                         kItemPictureButton);
    } else {
      image->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
      image->setText(TwoLineCaption(AnsiToQString(documentTexts[i - 9])));
      image->setIconSize(QSize(36, 36));
      image->setGeometry((i - 9) * (kItemDocumentButton + 2), y + 3 * (kItemPictureButton + 4) + DefaultControlHeight + 8,
                         kItemDocumentButton, kItemPictureButton + 24);
    }
    Images[std::size_t(i)] = image;
  }
  auto* documentLabel = new TKXLabel(insertionColumn_);
  documentLabel->SetText("Vložit dokument:"_cp);
  documentLabel->setGeometry(0, y + 3 * (kItemPictureButton + 4) + 4, kItemColumnWidth, DefaultControlHeight);
  for (int i = 0; i < 9; ++i) {
    const std::uint8_t tag = std::uint8_t(i + 1);
    // Tag 4 is the bulk insertion and has its own handler; the others pass their tag on, captured
    // by value as the variable ends with each turn of the loop.
    if (tag == 4)
      connect(Images[3], &QToolButton::clicked, this, [this] { ImageWizardClick(); });
    else
      connect(Images[std::size_t(i)], &QToolButton::clicked, this, [this, tag] { ImageClick(tag); });
  }
  connect(Images[9], &QToolButton::clicked, this, [this] { TextImageClick(); });
  connect(Images[10], &QToolButton::clicked, this, [this] { Image11Click(); });
  connect(Images[11], &QToolButton::clicked, this, [this] { Image12Click(); });

  // The document buttons end 222 + 8 + 94 = 324 pixels plus one control height below y; this step
  // is 332 plus two control heights, so the next buttons start one control height and 8 pixels
  // lower.
  y += 4 * (kItemPictureButton + 4) + 2 * DefaultControlHeight + 36;
  const struct {
    TKXButton** button;
    const char* name;
    const char* caption;
    void (TFPrilohyItem::*click)();
  } buttons[] = {
      {&KXButton1, "KXButton1", "Vložit dokument MS Wordu"_cp, &TFPrilohyItem::KXButton1Click},
      {&KXButton2, "KXButton2", "Vložit dokument MS Excelu"_cp, &TFPrilohyItem::KXButton2Click},
      {&KXButton3, "KXButton3", "Vložit dokument PDF"_cp, &TFPrilohyItem::KXButton3Click},
      {&KMapaButton, "KMapaButton", "Načíst katastr. mapu"_cp, &TFPrilohyItem::KMapaButtonClick},
      {&OMapaButton, "OMapaButton", "Načíst mapu oblasti"_cp, &TFPrilohyItem::OMapaButtonClick},
      {&KXButton6, "KXButton6", "Vložit inzerát Valuo"_cp, &TFPrilohyItem::KXButton6Click},
      {&KXButton7, "KXButton7", "Vložit nemovitost z DPN"_cp, &TFPrilohyItem::KXButton7Click},
  };
  for (const auto& b : buttons) {
    TKXButton* button = *b.button = ItemButton(insertionColumn_, b.name, b.caption);
    button->setGeometry(0, y, kItemColumnWidth - 8, DefaultControlHeight + 8);
    // b refers into the local table, which is gone when the button is clicked, so the method
    // pointer is copied for the lambda.
    const auto click = b.click;
    button->OnClick = [this, click](TKXWinControl*) { (this->*click)(); };
    y += DefaultControlHeight + 14;
  }
  insertionColumn_->resize(kItemColumnWidth, y);
}

// No layout manages the scroll area inside a tab, so it is fitted to the tab at each resize. Tabs
// without a frame are ignored, and the event is passed on in either case.
bool TFPrilohyItem::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && frames_.contains(static_cast<QWidget*>(watched)))
    if (auto* scroll = static_cast<QWidget*>(watched)->findChild<QScrollArea*>("PageScroll", Qt::FindDirectChildrenOnly))
      scroll->setGeometry(static_cast<QWidget*>(watched)->rect());
  return TKXForm::eventFilter(watched, event);
}

void TFPrilohyItem::resizeEvent(QResizeEvent* event) {
  TKXForm::resizeEvent(event);
  LayOut();
}

void TFPrilohyItem::LayOut() {
  const int right = width() - kItemMargin;
  const int top = kItemMargin;
  const int rowHeight = DefaultControlHeight + 6;
  KXLabel1->setGeometry(kItemMargin, top + 3, kItemTitleWidth - 8, DefaultControlHeight);
  // The check boxes from the right; the name fills what is left before the title button.
  int x = right;
  for (TKXCheckBox* box : {KXCheckBox3, KXCheckBox2, KXCheckBox1}) {
    // isHidden asks for the box's own state; isVisible would be false for all of them until the
    // window itself is shown.
    if (box->isHidden()) continue;
    const int boxWidth = DefaultControlHeight + 10 + box->fontMetrics().horizontalAdvance(AnsiToQString(box->GetText()));
    x -= boxWidth;
    box->setGeometry(x, top + 2, boxWidth, rowHeight);
    x -= 10;
  }
  KXButton5->setGeometry(x - 30, top, 30, rowHeight);
  // At a width of 1120 with the boxes hidden x is 1112: the title button takes 1082 to 1112, and
  // the name starts at 68 and is 1004 wide, ending 10 pixels before the button.
  KXStringEdit1->setGeometry(kItemMargin + kItemTitleWidth, top + 1, x - 40 - kItemMargin - kItemTitleWidth,
                             DefaultControlHeight + 2);
  insertionColumn_->move(kItemMargin, kItemTopHeight + kItemMargin);
  const int pagesLeft = kItemMargin * 2 + kItemColumnWidth;
  KXPageControl1->setGeometry(pagesLeft, kItemTopHeight, right - pagesLeft,
                              height() - kItemTopHeight - kItemFootHeight - kItemMargin);
  const int footTop = height() - kItemFootHeight + (kItemFootHeight - rowHeight - 4) / 2;
  KXButton4->setGeometry(right - 110, footTop, 110, rowHeight + 4);
  KXButton14->setGeometry(right - 110 - 12 - 200, footTop, 200, rowHeight + 4);
}

TKXDataObject* TFPrilohyItem::TitleDeeds() const {
  return document_ ? RootRecord(*document_, "Listy vlastnictvi") : nullptr;
}

// Call it once per window, as each call appends a tab for every page again.
void TFPrilohyItem::Setup(std::uint16_t methodologyCode) {
  if (document_) RefreshAttachmentComparables(*document_);
  methodologyCode_ = methodologyCode;
  const TBankFiling* row = MethodologyFilingInfo(std::int16_t(methodologyCode));
  // These hides settle the boxes when there is no attachment, because KXCheckBox1ChangeData then
  // returns at once; otherwise it decides their visibility anew.
  if (row->caption && *row->caption)
    KXCheckBox2->SetText(row->caption);
  else
    KXCheckBox2->hide();
  if (!row->filing) KXCheckBox3->hide();
  KXCheckBox1ChangeData();
  LayOut();
  TKXDataObject* attachment = Attachment();
  TKXList* pages = attachment ? attachment->GetList("Soubory") : nullptr;
  for (std::uint16_t i = 0; pages && i < pages->GetCount(); ++i) {
    TKXDataObject* page = RecordAt(*pages, i);
    if (!page) continue;
    const char* caption = PageTabCaption(page->GetByte("Druh podkladu"));
    TKXTabSheet* tab = KXPageControl1->AddPage(caption ? caption : "");
    pages_.insert(tab, page);
    CreatePageFrame(tab, *page);
  }
  if (KXPageControl1->count() > 0) KXPageControl1->setCurrentIndex(0);
}

QWidget* TFPrilohyItem::CreatePageFrame(TKXTabSheet* tab, TKXDataObject& page, const char* name) {
  const std::uint8_t kind = page.GetByte("Druh podkladu");
  const bool land = page.GetBool("IsPozemek");
  // The frames' constructors are not given the page, so it is set here before one is made. It is
  // cleared below even when no frame was made, so that it does not stay set for frames made
  // elsewhere.
  SetFrameData(tab, &page, nullptr);
  QWidget* frame = nullptr;
  if (PagePictureCount(kind) > 0)
    frame = MakePhotoPage(kind, this);
  else if (kind == attachmentkind::kWord)
    frame = new TFWordFrame(this);
  else if (kind == attachmentkind::kPdf)
    frame = new TFPDFFrame(this);
  else if (kind == attachmentkind::kExcel)
    frame = new TFExcelFrame(this);
  else if (kind == attachmentkind::kText)
    frame = new TFAttachmentTextPage(this);
  else if (kind == attachmentkind::kValuo || kind == attachmentkind::kDpn)
    frame = AttachmentServices().MakeComparableCard(kind, land, this);
  SetFrameData(nullptr, nullptr, nullptr);
  if (!frame) return nullptr;
  const char* baseName = name ? name : PageFrameBaseName(kind, land);
  frame->setObjectName(QString(baseName) + QString::number(NextPageFrameNumber()));
  // Scaling comes before the frame goes into the scroll area, which then scrolls over the scaled
  // size; 100 and values of zero or less leave the frame alone.
  if (Globals && Globals->ScalePercentage != 100 && Globals->ScalePercentage > 0)
    ScaleControlBy(frame, Globals->ScalePercentage, 100);
  // A page larger than the tab scrolls; a text page fills it.
  auto* scroll = new QScrollArea(tab);
  scroll->setObjectName("PageScroll");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(kind == attachmentkind::kText);
  // The scroll area takes over ownership of the frame, so deleting the tab deletes both.
  scroll->setWidget(frame);
  scroll->setGeometry(tab->rect());
  tab->installEventFilter(this);
  scroll->show();
  frame->show();
  frames_.insert(tab, frame);
  return frame;
}

// An index without a tab, such as -1, gives null.
TKXDataObject* TFPrilohyItem::PageOf(int tabIndex) const { return pages_.value(KXPageControl1->widget(tabIndex)); }

QWidget* TFPrilohyItem::PageFrameOf(int tabIndex) const { return frames_.value(KXPageControl1->widget(tabIndex)); }

void TFPrilohyItem::MarkUsed() {
  TKXDataObject* attachment = Attachment();
  if (!attachment) return;
  attachment->SetBool("Příloha"_cp, true);
  attachment->SetBool("Podatelna", true);
  KXCheckBox1->GetData();
  KXCheckBox2->GetData();
  KXCheckBox1ChangeData();
}

void TFPrilohyItem::KXCheckBox1ChangeData() {
  TKXDataObject* attachment = Attachment();
  if (!attachment) return;
  const bool used = attachment->GetBool("Příloha"_cp);
  attachment->SetBool("IsPriloha", used);
  const TBankFiling* row = MethodologyFilingInfo(std::int16_t(methodologyCode_));
  KXCheckBox2->setVisible(used && row->caption && *row->caption);
  KXCheckBox3->setVisible(used && row->filing);
  // Hidden boxes give their room to the name, so a change of visibility needs a new layout.
  LayOut();
}

void TFPrilohyItem::KXButton5Click() {
  QMenu menu(this);
  QMenu* acquisition = nullptr;
  const auto titles = AttachmentTitles();
  for (std::size_t i = 0; i < titles.size(); ++i) {
    QMenu* target = &menu;
    if (titles[i].acquisition) {
      // The submenu is made at the first acquisition title and so stands at that title's place in
      // the menu. Later ones join it there, while index stays the position in the whole title
      // list, which MenuItemClick expects.
      if (!acquisition) acquisition = menu.addMenu(AnsiToQString("Nabývací titul..."_cp));
      target = acquisition;
    }
    const int index = int(i);
    target->addAction(AnsiToQString(titles[i].menuText), this, [this, index] { MenuItemClick(index); });
  }
  menu.exec(KXButton5->mapToGlobal(QPoint(KXButton5->width(), KXButton5->height())));
}

void TFPrilohyItem::MenuItemClick(int imageIndex) {
  const auto titles = AttachmentTitles();
  TKXDataObject* attachment = Attachment();
  if (!attachment || imageIndex < 0 || std::size_t(imageIndex) >= titles.size()) return;
  attachment->SetString("Text", titles[std::size_t(imageIndex)].title);
  KXStringEdit1->GetData();
  // Picking the energy certificate where the methodology has a filing also sets the fields of all
  // three boxes. KXCheckBox1ChangeData settles which are shown before they fetch their values.
  if (imageIndex == kEnergyCertificateTitle && MethodologyFilingInfo(std::int16_t(methodologyCode_))->filing) {
    attachment->SetBool("Příloha"_cp, true);
    attachment->SetBool("Podatelna", true);
    attachment->SetBool("IsPENB", true);
    KXCheckBox1ChangeData();
    for (TKXCheckBox* box : {KXCheckBox1, KXCheckBox2, KXCheckBox3}) box->GetData();
  }
}

void TFPrilohyItem::KXButton14Click() {
  const int index = KXPageControl1->currentIndex();
  if (index < 0) return;
  // The tab is only hidden, so its record and frame stay alive and the other tabs keep their
  // indexes until FormClose.
  KXPageControl1->setTabVisible(index, false);
}

// FormClose sets the same result, so closing the window by its frame counts as Ok too; the edits
// are not undone either way.
void TFPrilohyItem::KXButton4Click() {
  SetModalResult(1);
  close();
}

bool TFPrilohyItem::CanMovePageLeft() const { return KXPageControl1->currentIndex() > 0; }

bool TFPrilohyItem::CanMovePageRight() const {
  const int index = KXPageControl1->currentIndex();
  return index >= 0 && index < KXPageControl1->count() - 1;
}

void TFPrilohyItem::MovePageLeftMIClick() { MoveActivePage(-1); }

void TFPrilohyItem::MovePageRightMIClick() { MoveActivePage(1); }

void TFPrilohyItem::MoveActivePage(int step) {
  const int index = KXPageControl1->currentIndex();
  const int target = index + step;
  TKXDataObject* page = PageOf(index);
  if (index < 0 || target < 0 || target >= KXPageControl1->count() || !page || !Attachment()) return;
  // The record moves first, and the tab follows only if that worked, which keeps both orders
  // alike.
  if (!MovePage(*Attachment(), *page, target)) return;
  KXPageControl1->tabBar()->moveTab(index, target);
}

void TFPrilohyItem::FormClose() {
  // A further close event while or after this runs must not repeat the clean-up.
  if (closing_) return;
  closing_ = true;
  // The focused editor may belong to a tab about to be deleted, so its value is committed while it
  // still exists.
  CommitActiveEdit(this);
  std::vector<TKXDataObject*> removed;
  // Counting down keeps the remaining indexes valid: with tabs 1 and 3 hidden, removing 3 leaves 1
  // in place, while removing 1 first would turn 3 into 2.
  for (int i = KXPageControl1->count() - 1; i >= 0; --i) {
    if (KXPageControl1->isTabVisible(i)) continue;
    QWidget* tab = KXPageControl1->widget(i);
    if (TKXDataObject* page = pages_.value(tab)) removed.push_back(page);
    pages_.remove(tab);
    frames_.remove(tab);
    KXPageControl1->removeTab(i);
    // Taking a tab out of the control does not delete its widget. The maps forget it first so that
    // they hold no dangling key.
    delete tab;
  }
  // The removed records are passed on only now, when no frame bound to them is left.
  if (TKXDataObject* attachment = Attachment()) CloseAttachment(*attachment, removed);
  SetModalResult(1);
}
