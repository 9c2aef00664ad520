/*
 * Searches and edits the document of a target editor through text cursors. SetTarget must name the
 * editor first; without one, searching and replacing do nothing. The editor's own selection
 * carries the state between clicks: FindNext selects a match, and ReplaceOne replaces the
 * selection only if it still matches, then calls FindNext. ReplaceAll ignores the selection and
 * runs through the document from its start.
 */
#include "FindReplaceDialog.h"

#include "program/mainwindow/window/QtText.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QAbstractUndoItem>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

TFFindReplace::TFFindReplace(QWidget* parent) : QDialog(parent) {
  setObjectName("FFindReplace");
  FindEdit = new QLineEdit(this);
  FindEdit->setObjectName("FindEdit");
  FindEdit->setMinimumWidth(260);
  ReplaceLabel = new QLabel(Text("Nahradit:"_cp), this);
  ReplaceEdit = new QLineEdit(this);
  ReplaceEdit->setObjectName("ReplaceEdit");
  for (QLineEdit* edit : {FindEdit, ReplaceEdit}) KeepWithin(edit);
  MatchCase = new QCheckBox(Text("Rozlišovat velká a malá písmena"_cp), this);
  FindButton = new QPushButton(Text("Najít další"_cp), this);
  FindButton->setDefault(true);
  ReplaceButton = new QPushButton(Text("Nahradit"_cp), this);
  ReplaceAllButton = new QPushButton(Text("Nahradit vše"_cp), this);
  CloseButton = new QPushButton(Text("Zavřít"_cp), this);

  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel(Text("Najít:"_cp), this), 0, 0);
  fields->addWidget(FindEdit, 0, 1);
  fields->addWidget(ReplaceLabel, 1, 0);
  fields->addWidget(ReplaceEdit, 1, 1);
  fields->addWidget(MatchCase, 2, 1);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {FindButton, ReplaceButton, ReplaceAllButton, CloseButton}) buttons->addWidget(button);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(fields, 1);
  layout->addLayout(buttons);
  // The dialog keeps to the layout's size hint, so it shrinks and grows when SetReplaceMode hides
  // or shows the replacement row.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(FindButton, &QPushButton::clicked, this, [this] { FindNext(); });
  connect(ReplaceButton, &QPushButton::clicked, this, &TFFindReplace::ReplaceOne);
  connect(ReplaceAllButton, &QPushButton::clicked, this, [this] { ReplaceAll(); });
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
  SetReplaceMode(false);
}

void TFFindReplace::SetTarget(QTextEdit* target) { target_ = target; }

void TFFindReplace::SetReplaceMode(bool replace) {
  setWindowTitle(Text(replace ? "Nahradit"_cp : "Najít"_cp));
  for (QWidget* part : std::initializer_list<QWidget*>{ReplaceLabel, ReplaceEdit, ReplaceButton, ReplaceAllButton})
    part->setVisible(replace);
}

QString TFFindReplace::SearchText() const { return FindEdit->text(); }

bool TFFindReplace::SelectionMatches() const {
  // Needs a target, which ReplaceOne checks first. The selection has to equal the search text as a
  // whole: with "house" sought, a selected "houses" does not match.
  const QString selected = target_->textCursor().selectedText();
  return !selected.isEmpty() &&
         selected.compare(SearchText(), MatchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

bool TFFindReplace::FindNext() {
  if (!target_ || SearchText().isEmpty()) return false;
  const QTextDocument::FindFlags flags =
      MatchCase->isChecked() ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
  // A forward search starts behind the cursor's selection, so repeated clicks move on: in "m2 m2"
  // with the first match selected it starts at 2 and finds 3 to 5. The next one finds nothing from
  // 5 on and wraps to 0.
  QTextCursor found = target_->document()->find(SearchText(), target_->textCursor(), flags);
  if (found.isNull()) found = target_->document()->find(SearchText(), 0, flags);
  if (found.isNull()) {
    ReportNotFound();
    return false;
  }
  target_->setTextCursor(found);
  return true;
}

namespace {

// The replacement is written in the format of the text it replaces: a cursor alone would take
// the format of the character before the found text (a raised "2" of "m2", say).
void ReplaceFoundText(QTextCursor& found, const QString& replacement) {
  // charFormat gives the format of the character before the cursor, so the cursor is put one past
  // the start of the match: for the "2" of "m2" the match starts at 1 and the format is read at 2.
  QTextCursor first(found.document());
  first.setPosition(found.selectionStart());
  first.movePosition(QTextCursor::NextCharacter);
  found.insertText(replacement, first.charFormat());
}

// Closes the replacements' undo step: typing right after them would otherwise join the last
// replacement and be taken back only together with all of them.
class ReplaceAllStepEnd : public QAbstractUndoItem {
 public:
  void undo() override {}
  void redo() override {}
};

}  // namespace

void TFFindReplace::ReplaceOne() {
  if (!target_) return;
  // The user may have moved the selection since the last search; then nothing is replaced and the
  // click only searches.
  if (SelectionMatches()) {
    QTextCursor found = target_->textCursor();
    ReplaceFoundText(found, ReplaceEdit->text());
    // insertText leaves the cursor behind the replacement; handing it to the editor makes FindNext
    // go on from there.
    target_->setTextCursor(found);
  }
  FindNext();
}

int TFFindReplace::ReplaceAll() {
  if (!target_ || SearchText().isEmpty()) return 0;
  const QTextDocument::FindFlags flags =
      MatchCase->isChecked() ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
  int replaced = 0;
  // All the replacements make one step of the editor's undo.
  QTextCursor edit(target_->document());
  edit.beginEditBlock();
  // Each search goes on behind the last replacement, so a replacement that contains the search
  // text does not loop: "a" to "aa" in "aba" gives "aabaa" after two rounds. The search does not
  // wrap here, which ends the loop.
  for (QTextCursor found = target_->document()->find(SearchText(), 0, flags); !found.isNull();
       found = target_->document()->find(SearchText(), found, flags)) {
    ReplaceFoundText(found, ReplaceEdit->text());
    ++replaced;
  }
  // Added before the edit block ends, so that it belongs to the same undo step.
  if (replaced > 0) target_->document()->appendUndoItem(new ReplaceAllStepEnd);
  edit.endEditBlock();
  if (replaced == 0) {
    ReportNotFound();
    return 0;
  }
  // "Zpět" right after reaches the text, not the dialog's boxes.
  target_->window()->activateWindow();
  target_->setFocus(Qt::OtherFocusReason);
  return replaced;
}

void TFFindReplace::ReportNotFound() {
  ShowMessageBox("Hledaný text nebyl nalezen."_cp, "Informace", MB_ICONINFORMATION);
}
