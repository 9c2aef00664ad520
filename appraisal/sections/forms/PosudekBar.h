#pragma once

#include "PosudekWindow.h"

class QLabel;
class QListWidgetItem;
class QSplitter;
class TKXCheckBox;
class TKXScrollBox;
class TKXSectionSideBar;

// The appraisal window that lists the sections in a side bar. Beside the bar (behind a
// splitter) lie the section header with its title and the check box "Použít v ocenění", and
// two places for a section: a scrolling area and a plain panel; a page says which one its
// section takes. A click on an entry builds its section; a click that arrives while a section
// is being built (a factory may let events through) is ignored.
class TFPosudekBar : public TFPosudek {
  Q_OBJECT

 public:
  explicit TFPosudekBar(QWidget* owner = nullptr);

  void RebuildNavigation(bool openFirst) override;
  // Opens the entry's section; the sender is null when the window itself opens it. Failures
  // are shown, never passed on.
  void dxSideBar1ItemClick(QObject* sender, QListWidgetItem* entry);

  TKXSectionSideBar* SideBar() const { return dxSideBar1; }
  QWidget* HeaderPanel() const { return headerPanel_; }
  QLabel* HeaderTitle() const { return headerTitle_; }
  TKXCheckBox* UseCheckBox() const { return useCheckBox_; }
  TKXScrollBox* ScrollBox() const { return scrollBox_; }
  QWidget* PlainPanel() const { return plainPanel_; }

 private:
  // Steps 2 to 12 of the click, once the click is taken.
  void OpenSection(QObject* sender, QListWidgetItem* entry);
  // Shows the header for the page, or hides it for a method page that carries its own.
  void ShowHeader(const TKXReviewInterfaceItem& page);
  // The place the page's section takes, shown, with the other one hidden.
  QWidget* SectionParent(const TKXReviewInterfaceItem& page);
  void SelectShownEntry();

  TKXSectionSideBar* dxSideBar1;
  QSplitter* splitter_;
  QWidget* headerPanel_;
  QLabel* headerTitle_;
  TKXCheckBox* useCheckBox_;
  TKXScrollBox* scrollBox_;
  QWidget* plainPanel_;
  // The page whose section is on screen (not owned); null before the first.
  TKXReviewInterfaceItem* shownPage_ = nullptr;
};
