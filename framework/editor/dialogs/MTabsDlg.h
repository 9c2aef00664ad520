#pragma once

#include "framework/editor/dialogs/TabStopList.h"

#include <QDialog>

class QListWidget;
class QPushButton;
class QRadioButton;
class TDialogNumberBox;
class TParagraph;
class TTextHeader;
class TWPRichText;

// The tab-stop dialog ("Tabulátory"): the current paragraph's stops, to add, change and
// delete, and the default tab step. OK applies only the net difference to the paragraph.
class TFTabsDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TFTabsDlg(QWidget* parent = nullptr);

  void Fill(TWPRichText& document);

  void KXListBox1Select();
  void KXButton1Click();  // "Přidat"
  void KXButton2Click();  // "Upravit"
  void KXButton3Click();  // "Vymazat"
  void KXButton4Click();  // "Vymazat vše"
  void KXButton5Click();  // OK

  // The kind chosen by the radio buttons (0 to 3), and choosing one.
  int GetCurSel() const;
  void SetCurSel(int kind);
  const TTabStopList& Stops() const { return stops_; }

  QListWidget* KXListBox1;
  TDialogNumberBox* KXDoubleEdit1;
  QRadioButton* KXRadioButton1;
  QRadioButton* KXRadioButton2;
  QRadioButton* KXRadioButton3;
  QRadioButton* KXRadioButton4;
  QPushButton* KXButton1;
  QPushButton* KXButton2;
  QPushButton* KXButton3;
  TDialogNumberBox* KXDoubleEdit2;
  QPushButton* KXButton4;
  QPushButton* KXButton5;
  QPushButton* KXButton6;

 private:
  // The edited position and kind as an entry, or -1.
  int FindOrAddTabStop();
  void AddLine(int entry);
  void ShowLine(int row, int entry);
  void ShowEmpty();
  int EntryOfRow(int row) const;

  TTabStopList stops_;
  TWPRichText* document_ = nullptr;
};
