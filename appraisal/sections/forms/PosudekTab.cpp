/*
 * Fills the tab row from the appraisal's listed sections and turns a change of tab into the
 * opening of a section. Tab number i stands for listed_[i], so both are emptied and filled
 * together. A change of tab runs through TabControl1Change to OpenSection, which takes the base
 * window's steps in their order. When a request is turned down, SelectShownTab moves the mark back
 * to shownPage_.
 */
#include "PosudekTab.h"

#include "appraisal/sections/window/SectionNavigation.h"
#include "framework/controls/panels/KXScrollBox.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

TFPosudekTab::TFPosudekTab(QWidget* owner) : TFPosudek(owner) {
  resize(900, 640);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 2, 0, 0);
  layout->setSpacing(0);
  TabControl1 = new QTabBar(this);
  TabControl1->setExpanding(false);
  TabControl1->setUsesScrollButtons(true);
  TabControl1->setDrawBase(true);
  TabControl1->setStyleSheet(
      QStringLiteral("QTabBar::tab { height: %1px; padding: 0 8px; margin-right: 1px; border: 1px solid #9aa7bd;"
                     " border-bottom: none; border-top-left-radius: 3px; border-top-right-radius: 3px;"
                     " background: #e3e8f0; }"
                     "QTabBar::tab:selected { background: white; }"
                     "QTabBar::tab:!selected { margin-top: 2px; }")
          .arg(kTabHeight));
  layout->addWidget(TabControl1);
  scrollBox_ = new TKXScrollBox(this);
  layout->addWidget(scrollBox_, 1);
  connect(TabControl1, &QTabBar::currentChanged, this, [this] { TabControl1Change(TabControl1); });
}

void TFPosudekTab::RebuildNavigation(bool openFirst) {
  KeepSectionsOfListedPages();
  {
    // Removing tabs moves the current index; unblocked, each such move would open a section in the
    // middle of the clearing.
    const QSignalBlocker quiet(TabControl1);
    listed_.clear();
    while (TabControl1->count() > 0) TabControl1->removeTab(TabControl1->count() - 1);
  }
  TKXReview* review = GetReview();
  if (!review) return;
  for (TKXReviewInterfaceItem* page : ListedSections(review->InterfaceItems())) {
    listed_.push_back(page);
    {
      const QSignalBlocker quiet(TabControl1);
      // A tab shows its caption on one line, with single blanks.
      TabControl1->addTab(AnsiToQString(AnsiString(page->caption.c_str())).simplified());
    }
    // The first tab added becomes current by itself but silently, so its section is opened by this
    // call, while it is the only tab and the index is 0.
    if (openFirst) {
      TabControl1Change(this);
      openFirst = false;
    }
  }
  SelectShownTab();
}

void TFPosudekTab::TabControl1Change(QObject* sender) {
  const int index = TabControl1->currentIndex();
  if (IsBusy() || index < 0 || std::size_t(index) >= listed_.size()) {
    SelectShownTab();
    return;
  }
  TKXReviewInterfaceItem& page = *listed_[std::size_t(index)];
  try {
    OpenSection(sender, page);
  } catch (...) {
    // The guard in OpenSection is already gone here, so the message appears with the normal cursor
    // and the busy flag cleared.
    ShowSectionFailure(AnsiString(page.caption.c_str()));
  }
}

void TFPosudekTab::OpenSection(QObject* sender, TKXReviewInterfaceItem& page) {
  BuildingSection building(*this);
  // Asked before anything is freed: a refused value leaves the section and its edit in place.
  if (!CommitSectionEdit()) {
    SelectShownTab();
    return;
  }
  if (sender) DetachEditorCommands();
  FreeCurrentSection();
  shownPage_ = &page;
  OpenPageSection(page, scrollBox_->Content());
  building.RestoreCursor();
  PresentSection();
}

void TFPosudekTab::SelectShownTab() {
  const QSignalBlocker quiet(TabControl1);
  for (std::size_t i = 0; i < listed_.size(); ++i) {
    // The page is only compared by address here, never read.
    if (listed_[i] == shownPage_) {
      TabControl1->setCurrentIndex(int(i));
      return;
    }
  }
}
