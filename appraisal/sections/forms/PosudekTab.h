#pragma once

#include "PosudekWindow.h"

#include <vector>

class QTabBar;
class TKXScrollBox;

// The appraisal window that lists the sections as a row of tabs over one scrolling area,
// which holds every section; it has no section header and no "Použít v ocenění" check box.
// Choosing a tab builds its section as the side bar does, including telling a section frame
// the appraisal's context and bringing the valued objects into line with the title deeds
// when the functional-unit identification is left.
class TFPosudekTab : public TFPosudek {
  Q_OBJECT

 public:
  static constexpr int kTabHeight = 18;

  explicit TFPosudekTab(QWidget* owner = nullptr);

  void RebuildNavigation(bool openFirst) override;
  // Opens the section of the selected tab; the sender is null for a change the window makes
  // without the user. Failures are shown, never passed on.
  void TabControl1Change(QObject* sender);

  QTabBar* TabControl() const { return TabControl1; }
  TKXScrollBox* ScrollBox() const { return scrollBox_; }
  const std::vector<TKXReviewInterfaceItem*>& ListedPages() const { return listed_; }

 private:
  void OpenSection(QObject* sender, TKXReviewInterfaceItem& page);
  // Marks the tab of the section on screen again, without opening anything.
  void SelectShownTab();

  QTabBar* TabControl1;
  TKXScrollBox* scrollBox_;
  std::vector<TKXReviewInterfaceItem*> listed_;
  TKXReviewInterfaceItem* shownPage_ = nullptr;
};
