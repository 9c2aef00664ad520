/*
 * Builds a window with a list of pages on the left and the chosen page on the right, under a title
 * strip. The list is filled from the review's interface items, and each entry carries its page. A
 * click on an entry goes through one handler, which ends the edit in progress, frees the old
 * section, sets the header and the host panel, and then opens the new section. The page on screen
 * is remembered, so the list can be marked again after a refused click or a rebuild.
 */
#include "PosudekBar.h"

#include "SectionIcons.h"
#include "SectionSideBar.h"

#include "appraisal/sections/window/SectionNavigation.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/panels/KXScrollBox.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

constexpr int kSideBarWidth = 170;
constexpr int kHeaderHeight = 34;
constexpr int kHeaderHeightWithCheckBox = 40;

// Falls back to 100 percent when there are no globals or the stored zoom is zero or negative.
int SideBarZoom() { return Globals && Globals->ZoomPercentage > 0 ? Globals->ZoomPercentage : 100; }

}  // namespace

TFPosudekBar::TFPosudekBar(QWidget* owner) : TFPosudek(owner) {
  resize(900, 640);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  splitter_ = new QSplitter(Qt::Horizontal, this);
  layout->addWidget(splitter_);

  dxSideBar1 = new TKXSectionSideBar(splitter_, SideBarZoom());
  dxSideBar1->setMinimumWidth(90);
  auto* content = new QWidget(splitter_);
  splitter_->addWidget(dxSideBar1);
  splitter_->addWidget(content);
  splitter_->setStretchFactor(1, 1);
  // At the initial width of 900 this gives 170 to the bar and 730 to the content. The stretch
  // factor lets the content take the extra width when the window grows.
  splitter_->setSizes({kSideBarWidth, width() - kSideBarWidth});
  splitter_->setCollapsible(1, false);

  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  headerPanel_ = new QWidget(content);
  headerPanel_->setObjectName(QStringLiteral("SectionHeader"));
  headerPanel_->setAttribute(Qt::WA_StyledBackground);
  headerPanel_->setStyleSheet(QStringLiteral("#SectionHeader { background: #dde6f4; border-bottom: 1px solid #8fa6c9; }"));
  headerPanel_->setFixedHeight(kHeaderHeight);
  auto* header = new QHBoxLayout(headerPanel_);
  header->setContentsMargins(12, 2, 12, 2);
  headerTitle_ = new QLabel(headerPanel_);
  QFont titleFont = headerTitle_->font();
  titleFont.setBold(true);
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
  headerTitle_->setFont(titleFont);
  header->addWidget(headerTitle_, 1);
  useCheckBox_ = new TKXCheckBox(headerPanel_);
  useCheckBox_->SetText("Použít v ocenění"_cp);
  useCheckBox_->setFixedSize(140, 22);
  useCheckBox_->hide();
  header->addWidget(useCheckBox_, 0, Qt::AlignRight | Qt::AlignVCenter);
  column->addWidget(headerPanel_);

  scrollBox_ = new TKXScrollBox(content);
  scrollBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scrollBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  column->addWidget(scrollBox_, 1);
  plainPanel_ = new QWidget(content);
  // A page that does not scroll fills the panel from its first show, also while the panel's
  // own size is still the one it had hidden.
  auto* plainFill = new QVBoxLayout(plainPanel_);
  plainFill->setContentsMargins(0, 0, 0, 0);
  plainFill->setSpacing(0);
  plainPanel_->hide();
  column->addWidget(plainPanel_, 1);

  // itemClicked comes only from the mouse, so moving the current entry in code does not open a
  // section again.
  connect(dxSideBar1, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* entry) { dxSideBar1ItemClick(dxSideBar1, entry); });
}

// Refills the bar from the review. Clearing deletes the old entries, so no entry pointer may be
// kept across this call. Without a review the bar stays empty.
void TFPosudekBar::RebuildNavigation(bool openFirst) {
  QListWidgetItem* first = nullptr;
  KeepSectionsOfListedPages();
  try {
    dxSideBar1->clear();
    if (TKXReview* review = GetReview()) {
      for (TKXReviewInterfaceItem* page : ListedSections(review->InterfaceItems())) {
        QListWidgetItem* entry = dxSideBar1->AddEntry(AnsiToQString(AnsiString(SectionEntryText(page->caption).c_str())),
                                                      LoadSectionIcon(page->iconFile), page);
        if (!first) first = entry;
      }
    }
  } catch (...) {
    ShowNavigationFailure();
  }
  // The null sender marks an opening that no click caused; OpenSection then leaves the editor
  // commands attached. If filling failed part way, the first entry already added is still opened.
  if (openFirst && first)
    dxSideBar1ItemClick(nullptr, first);
  else
    SelectShownEntry();
}

void TFPosudekBar::dxSideBar1ItemClick(QObject* sender, QListWidgetItem* entry) {
  TKXReviewInterfaceItem* page = TKXSectionSideBar::PageOf(entry);
  // The click has already moved the mark in the list, so a refused click must put it back on the
  // section shown.
  if (IsBusy() || !page) {
    SelectShownEntry();
    return;
  }
  try {
    OpenSection(sender, entry);
  } catch (...) {
    ShowSectionFailure(AnsiString(page->caption.c_str()));
  }
}

// Replaces the section on screen. The entry must carry a page, which dxSideBar1ItemClick checks
// beforehand; exceptions are also left to that caller.
void TFPosudekBar::OpenSection(QObject* sender, QListWidgetItem* entry) {
  BuildingSection building(*this);
  TKXReviewInterfaceItem& page = *TKXSectionSideBar::PageOf(entry);
  // This must come before anything is freed: when the edit cannot be committed, the old section
  // stays open and marked.
  if (!CommitSectionEdit()) {
    SelectShownEntry();
    return;
  }
  if (sender) DetachEditorCommands();
  FreeCurrentSection();
  // Set before the section is created, so if creation throws, the bar still marks the page that
  // was chosen.
  shownPage_ = &page;
  dxSideBar1->setCurrentItem(entry);
  ShowHeader(page);
  QWidget* parent = SectionParent(page);
  OpenPageSection(page, parent);
  // The frame is preferred over the plain control. Only a direct child of the plain panel goes
  // into its layout; sections in the scroll box keep their own size and position.
  if (QWidget* section = CurrentSectionFrame() ? CurrentSectionFrame() : CurrentSectionControl();
      section && parent == plainPanel_ && section->parentWidget() == plainPanel_)
    plainPanel_->layout()->addWidget(section);
  building.RestoreCursor();
  PresentSection();
}

// The bar marks the entry of the section on screen, also after a click that opened nothing.
void TFPosudekBar::SelectShownEntry() {
  for (int i = 0; i < dxSideBar1->count(); ++i) {
    // Pages are compared by address, so the mark is found again among newly made entries. If no
    // entry matches, the mark is removed.
    if (TKXSectionSideBar::PageOf(dxSideBar1->item(i)) == shownPage_) {
      dxSideBar1->setCurrentRow(i);
      return;
    }
  }
  dxSideBar1->setCurrentItem(nullptr);
}

void TFPosudekBar::ShowHeader(const TKXReviewInterfaceItem& page) {
  // A page with a section code gets no header strip, and its title and check box are not updated.
  headerPanel_->setVisible(page.sectionCode.IsEmpty());
  if (!page.sectionCode.IsEmpty()) return;
  headerTitle_->setText(AnsiToQString(AnsiString(SectionHeaderTitle(page.caption).c_str())));
  if (page.hasCheckBox) {
    useCheckBox_->Reference = page.checkBoxPath.c_str();
    useCheckBox_->GetData();
    useCheckBox_->show();
    headerPanel_->setFixedHeight(kHeaderHeightWithCheckBox);
  } else {
    useCheckBox_->hide();
    // Drops the previous page's path, so the hidden check box no longer refers to it.
    useCheckBox_->Reference.clear();
    headerPanel_->setFixedHeight(kHeaderHeight);
  }
}

// Shows exactly one of the two hosts, which share the same place below the header, and returns the
// widget that the section is to be created in.
QWidget* TFPosudekBar::SectionParent(const TKXReviewInterfaceItem& page) {
  scrollBox_->setVisible(page.scrolling);
  plainPanel_->setVisible(!page.scrolling);
  return page.scrolling ? scrollBox_->Content() : plainPanel_;
}
