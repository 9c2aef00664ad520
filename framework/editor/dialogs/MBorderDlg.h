#pragma once

#include "framework/editor/dialogs/BorderFormat.h"

#include <QDialog>
#include <QImage>

#include <vector>

class QCheckBox;
class QPushButton;
class QToolButton;
class TBorderPreviewBox;
class TDialogNumberBox;
class TKXColorPick;
class TParagraph;
class TWPRichText;

// The border and shading dialog ("Ohraničení a stínování") of the selected paragraphs: which
// lines are drawn, their style, width, spacing and colour, and the shading, with a preview
// whose sides are switched by clicking them. Only what the user touched is written.
class TFBorderDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TFBorderDlg(QWidget* parent = nullptr);

  // Fills the form from the paragraphs of the selection; false when there are none.
  bool Fill(TWPRichText& document);

  void SpeedButtonClick(int index);  // 1 box, 2 bottom, 3 top, 4 left, 5 right, 6 between
  void PaintBox1MouseDown(int x, int y);
  void KXButton1Click();

  // The values the controls show.
  TBorderState State() const;
  const TBorderTouched& Touched() const { return touched_; }
  const std::vector<TParagraph*>& Range() const { return range_; }
  // The preview's picture as painted.
  QImage PreviewImage() const;

  TKXColorPick* KXColorPick1;
  TDialogNumberBox* KXIntEdit1;
  QToolButton* SpeedButton1;
  QToolButton* SpeedButton2;
  QToolButton* SpeedButton3;
  QToolButton* SpeedButton4;
  QToolButton* SpeedButton5;
  QToolButton* SpeedButton6;
  TBorderPreviewBox* PaintBox1;
  QCheckBox* KXCheckBox1;
  QCheckBox* KXCheckBox2;
  QCheckBox* KXCheckBox3;
  TDialogNumberBox* KXIntEdit2;
  TDialogNumberBox* KXIntEdit3;
  TKXColorPick* KXColorPick2;
  QPushButton* KXButton1;
  QPushButton* KXButton2;

 private:
  QToolButton* SideButton(TBorderToggle side) const;
  void SyncToggles();
  void AttachHandlers();
  void Repaint();

  TBorderTouched touched_;
  std::vector<TParagraph*> range_;
  TWPRichText* document_ = nullptr;
};
