#pragma once

#include "platform/wp/styles/KXStyleCollection.h"

#include <QDialog>

#include <functional>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class TFStylePropDlg;
class TKXSimpleComboBox;
class TParagraph;
class TRichTextPreview;
class TWPRichText;

// The styles dialog ("Styly"): the styles of a collection, or those the editor's text uses,
// with a sample paragraph, a font sample and a description of the selected one; new, changed
// and deleted styles are kept in a working copy that OK writes back to the collection.
class TFStylesDlg : public QDialog {
  Q_OBJECT

 public:
  // Shows the style properties modally and answers their result.
  using ShowPropertiesHook = std::function<int(TFStylePropDlg& form)>;

  explicit TFStylesDlg(QWidget* parent = nullptr);

  void Fill(TKXStyleCollection& target, TWPRichText* richText, bool systemMode);

  void KXSimpleComboBox1Change();
  void KXListBox1Select();
  void KXListBox1Clear();
  void KXButton4Click();  // "Nový"
  void KXButton3Click();  // "Upravit"
  void KXButton5Click();  // "Odstranit"
  void KXButton1Click();  // OK

  const TKXStyleCollection& Working() const { return working_; }
  static void SetShowProperties(ShowPropertiesHook hook);

  TKXSimpleComboBox* KXSimpleComboBox1;
  QListWidget* KXListBox1;
  TRichTextPreview* KXRichText1;
  QLabel* KXLabel2;
  QPlainTextEdit* KXMemo1;
  QLabel* Label1;
  QPushButton* KXButton4;
  QPushButton* KXButton3;
  QPushButton* KXButton5;
  QPushButton* KXButton1;
  QPushButton* KXButton2;

 private:
  int OpenProperties(const char* caption, bool newStyle, TWPParStyle* source);
  void SelectRow(int row);
  void SelectCurrentStyle();

  TKXStyleCollection working_;
  TKXStyleCollection* target_ = nullptr;
  TWPRichText* richText_ = nullptr;
  bool systemMode_ = false;
  TParagraph* sample_ = nullptr;
};
