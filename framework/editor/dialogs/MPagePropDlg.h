#pragma once

#include "framework/editor/dialogs/PageFormat.h"

#include <QDialog>

class QPushButton;
class TDialogNumberBox;
class TKXSimpleComboBox;
class TRichTextPreview;
class TWPRichText;
struct TWPPageSetup;

// The page dialog ("Vlastnosti stránky"): paper, size, orientation and the six margins of the
// document, with a live preview of its current page. Everything is changed on the preview's
// copy of the page settings; OK copies them all to the document at once.
class TFPagePropDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TFPagePropDlg(QWidget* parent = nullptr);

  // Fills the form from the document and attaches the change handlers.
  void Fill(TWPRichText& document);

  void PageComboBoxChange();
  void PageOrientationChange();
  void PagePropChange();
  void PagePropChangeLM() { MarginChange(msLeft); }
  void PagePropChangeRM() { MarginChange(msRight); }
  void PagePropChangeTM() { MarginChange(msTop); }
  void PagePropChangeBM() { MarginChange(msBottom); }
  void CheckMargins();
  void FitPreviewToPage();
  void KXButton2Click();

  TKXSimpleComboBox* KXSimpleComboBox1;  // paper
  TDialogNumberBox* KXDoubleEdit1;       // width
  TDialogNumberBox* KXDoubleEdit2;       // height
  TKXSimpleComboBox* KXSimpleComboBox2;  // orientation
  TDialogNumberBox* KXDoubleEdit3;       // left
  TDialogNumberBox* KXDoubleEdit4;       // right
  TDialogNumberBox* KXDoubleEdit5;       // top
  TDialogNumberBox* KXDoubleEdit6;       // bottom
  TDialogNumberBox* KXDoubleEdit7;       // header
  TDialogNumberBox* KXDoubleEdit8;       // footer
  TRichTextPreview* KXRichText1;
  QPushButton* KXButton2;
  QPushButton* KXButton3;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  TWPPageSetup& PreviewPage();
  TDialogNumberBox* MarginEdit(TMarginSide side) const;
  void MarginChange(TMarginSide side);
  void SetSizeEnabled(bool enabled);

  // The document's page settings, which OK overwrites.
  TWPPageSetup* target_ = nullptr;
};
