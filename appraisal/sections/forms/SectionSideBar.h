#pragma once

#include <QListWidget>

class TKXReviewInterfaceItem;

// The side bar of the appraisal window: one group of entries ("Posudek") whose header is not
// shown, each entry a large picture over its caption, in white Calibri on a gradient from navy
// to blue. Each entry carries its page (not owned).
class TKXSectionSideBar : public QListWidget {
  Q_OBJECT

 public:
  static constexpr int kIconSize = 32;
  static constexpr double kFontPointSize = 9.0;

  // The font size follows the zoom percentage.
  TKXSectionSideBar(QWidget* parent, int zoomPercentage);

  // The caption of the one group.
  const QString& GroupCaption() const { return groupCaption_; }
  // The caption may hold line breaks; longer lines are broken to the bar's width.
  QListWidgetItem* AddEntry(const QString& caption, const QIcon& icon, TKXReviewInterfaceItem* page);
  static TKXReviewInterfaceItem* PageOf(const QListWidgetItem* entry);
  // The caption the entry was added with, before it was broken to the bar's width.
  static QString CaptionOf(const QListWidgetItem* entry);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int EntryWidth() const;
  void FitEntry(QListWidgetItem& entry) const;

  QString groupCaption_;
};
