#pragma once

#include "platform/wp/styles/KXStyleCollection.h"

#include <QDialog>

#include <functional>

class QFont;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class TKXCustomDlg;
class TKXSimpleComboBox;
class TParagraph;
class TRichTextPreview;

// The style properties ("Nový styl", "Úprava stylu"): the style's name, the style it is based
// on, the style of the following paragraph, and its font, paragraph, tab-stop and border
// formatting set through the format dialogs on a sample paragraph. The form edits its own copy
// of the styles; OK writes the style into the target collection.
class TFStylePropDlg : public QDialog {
  Q_OBJECT

 public:
  // Runs a format dialog on the sample; true when the user confirmed it.
  using RunFormatDialogHook = std::function<bool(TKXCustomDlg& dialog)>;
  // Asks for a font; true when the user confirmed it.
  using ChooseFontHook = std::function<bool(QFont& font, QColor& color, QWidget* parent)>;

  explicit TFStylePropDlg(QWidget* parent = nullptr);

  // The styles dialog's working copy, which OK writes to, and its styles copied into the form.
  void SetTarget(TKXStyleCollection& target);
  void SetNewStyle(bool newStyle) { newStyle_ = newStyle; }
  void SetSystemMode(bool systemMode) { systemMode_ = systemMode; }
  void PrepareStyle(TWPParStyle* source);
  void ShowStyle();
  void ShowStyleSample();

  void KXStringEdit1Change();
  void KXSimpleComboBox1Change();
  void Psmo1Click();
  void Odstavec1Click();
  void Tabultory1Click();
  void Ohranien1Click();
  void KXButton1Click();

  TWPParStyle* EditedStyle() const { return edited_; }

  static void SetRunFormatDialog(RunFormatDialogHook hook);
  static void SetChooseFont(ChooseFontHook hook);

  QLineEdit* KXStringEdit1;
  TKXSimpleComboBox* KXSimpleComboBox1;  // based on
  TKXSimpleComboBox* KXSimpleComboBox2;  // next style
  TRichTextPreview* KXRichText1;
  QLabel* KXLabel4;
  QPlainTextEdit* KXMemo1;
  QPushButton* KXButton3;
  QMenu* KXPopupMenu1;
  QPushButton* KXButton1;
  QPushButton* KXButton2;

 private:
  void ApplyStyleToSample();
  // Runs a format dialog on the sample; when confirmed the style takes the given elements.
  void RunOnSample(TKXCustomDlg& dialog, std::uint32_t elements);
  void ReadSample(std::uint32_t elements);

  TKXStyleCollection own_;
  TKXStyleCollection* target_ = nullptr;
  TWPParStyle* edited_ = nullptr;
  TWPParStyle* source_ = nullptr;
  bool newStyle_ = false;
  bool systemMode_ = false;
  TParagraph* sample_ = nullptr;
};
