#pragma once

#include "framework/editor/dialogs/ParagraphFormat.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class TDialogNumberBox;
class TKXSimpleComboBox;
class TParagraph;
class TRichTextPreview;
class TWPRichText;

// What the paragraph dialog remembers from one change of the line-spacing kind to the next,
// and from one run to the next.
struct TParDlgMemory {
  int LastSpacingKind = lsSingle;
  double Height = 0;    // centimetres, for "Nejméně" and "Přesně"
  double Multiple = 1;  // lines, for "Násobky"
  TSpecialIndent Special = siNone;
  double Amount = 0;  // centimetres
};

// The paragraph dialog ("Vlastnosti odstavce"): alignment, indents, spacing, line spacing,
// page-break flags and the vertical alignment in a table cell of the selected paragraphs. The
// preview shows the first paragraph between two sample paragraphs; OK writes to every selected
// paragraph only what the user touched.
class TFParPropDlg : public QDialog {
  Q_OBJECT

 public:
  TFParPropDlg(TParDlgMemory& memory, QWidget* parent = nullptr);

  // Fills the form from the selected paragraphs; false when there are none.
  bool Fill(TWPRichText& document);

  void AlignmentComboBoxChange();
  void SpecialIndentComboBoxChange();
  void IndentDoubleEditsChangeData();
  void SpacingComboBoxChange();
  void SpacingDoubleEditsChangeData();
  void VertAlComboBoxChange();
  void SetIndent();
  void SetSpacing();
  void KXButton1Click();

  // The dialog's values as they stand.
  TParagraphChoice Choice() const;
  const TParagraphTouched& Touched() const { return touched_; }
  TParagraph* PreviewParagraph() const { return middle_; }

  TKXSimpleComboBox* KXSimpleComboBox1;  // alignment
  TDialogNumberBox* KXDoubleEdit1;       // left indent
  TDialogNumberBox* KXDoubleEdit2;       // right indent
  TKXSimpleComboBox* KXSimpleComboBox3;  // special indent
  TDialogNumberBox* KXDoubleEdit3;       // its amount
  TKXSimpleComboBox* KXSimpleComboBox4;  // vertical alignment in a cell
  TDialogNumberBox* KXDoubleEdit4;       // space before
  TDialogNumberBox* KXDoubleEdit5;       // space after
  TKXSimpleComboBox* KXSimpleComboBox2;  // line spacing
  TDialogNumberBox* KXDoubleEdit6;       // its value
  QLabel* KXLabel14;                     // its unit
  QCheckBox* KXCheckBox1;                // page break before
  QCheckBox* KXCheckBox2;                // keep lines together
  QCheckBox* KXCheckBox3;                // keep with next
  TRichTextPreview* KXRichText1;
  QPushButton* KXButton1;
  QPushButton* KXButton2;

 private:
  void ShowValues(const TParAttr& attr, const TWPRichText& document);
  void AttachHandlers();
  void RefreshPreview();

  TParDlgMemory& memory_;
  TParagraphTouched touched_;
  std::vector<TParagraph*> paragraphs_;
  TWPRichText* document_ = nullptr;
  TParagraph* middle_ = nullptr;
};
