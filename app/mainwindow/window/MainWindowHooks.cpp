/*
 * Keeps the commands, tool bars and status bar of the main window in step with the control, editor
 * and document in use. InstallControlHooks places callbacks in Globals, and these reach the
 * handlers below. The handlers share FocusedControl and EditorRichText; the latter is the attached
 * rich text editor, set by EnableEditorCommands and cleared by DisableEditorCommands. Style box
 * and caret handling rely on that pointer and do nothing while it is null.
 */
#include "MMainWindow.h"

#include "MainWindowAppStatus.h"
#include "MainWindowEditor.h"
#include "RichTextEditor.h"

#include "app/mainwindow/status/AppraisalSummary.h"
#include "app/mainwindow/status/StatusPanels.h"
#include "app/mainwindow/status/StatusSummary.h"
#include "SummaryStatusBar.h"
#include "core/data/KXDataObject.h"
#include "framework/KXConfig.h"
#include "framework/KXDocument.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "reporting/texts/TextStack.h"
#include "review/model/Posudek.h"
#include "review/valuation/UserEditRecompute.h"
#include "shell/forms/ControlServices.h"

#include <QComboBox>
#include <QMenu>

namespace {

// Gives null for a null window as well as for a window of another type, so one test by the caller
// covers both.
TKXReviewWindow* AppraisalWindowOf(QObject* window) { return dynamic_cast<TKXReviewWindow*>(window); }

}  // namespace

// The callbacks capture this window by pointer, so they must not be called after it is destroyed.
void TFMainWindow::InstallControlHooks() {
  Globals->OnControlActive = [this](QObject* control) { OnControlActivated(control); };
  Globals->OnControlEdited = [this](QObject* control) { OnControlEdited(control); };
  Globals->OnControlInactive = [this](QObject*) { OnControlDeactivated(); };
  Globals->OnControlSelect = [this](QObject*) { OnSelectionPresent(); };
  Globals->OnControlUnselect = [this](QObject*) { OnSelectionAbsent(); };
  Globals->OnDataChanged = [this](QObject*) { OnDataChanged(); };
  Globals->OnWindowChanged = [this](QObject*) { OnFormActivated(); };
}

void TFMainWindow::OnControlActivated(QObject* control) {
  FocusedControl = control;
  EnableCutCopyCommands(true);
  EnablePasteCommand(true);
  if (EditorRichText) DisableEditorCommands(EditorRichText);
}

void TFMainWindow::OnControlEdited(QObject* control) {
  FocusedControl = control;
  // Cut and copy stay off until OnSelectionPresent reports a selection; paste needs none.
  EnableCutCopyCommands(false);
  EnablePasteCommand(true);
  if (TMainWindowEditor* editor = MainWindowEditorOf(control)) {
    EnableEditorCommands(editor);
    RefreshStatusFields();
    EnableStackStoreCommands(true);
    const std::uint16_t context = std::uint16_t(editor->GetContext());
    // Entries under context 0 count for an editor of whatever context. With context 5 holding none
    // and context 0 holding two, the command is enabled; without a text stack it is disabled.
    EnableStackInsertCommand(ZasobnikTextu && (ZasobnikTextu->CountForContext(context) > 0 ||
                                               ZasobnikTextu->CountForContext(0) > 0));
  } else if (EditorRichText) {
    DisableEditorCommands(EditorRichText);
  }
}

// The attached editor is left in place here, so StyleBoxChanged can still find it after the focus
// has gone.
void TFMainWindow::OnControlDeactivated() {
  FocusedControl = nullptr;
  EnableCutCopyCommands(false);
}

void TFMainWindow::OnSelectionPresent() { EnableCutCopyCommands(true); }

void TFMainWindow::OnSelectionAbsent() { EnableCutCopyCommands(false); }

void TFMainWindow::SetEditorControlsEnabled(bool on) {
  for (QAction* control : ColorButtons) control->setEnabled(on);
  for (QAction* control : {BUndo, BRedo, MUndo, MRedo, MFind, MReplace, MFindNext, InsertPic, Symbol1, Font, Paragraph,
                           Page, Numbering, Borders, Tabelators, EditStyle})
    control->setEnabled(on);
  Tables->setEnabled(on);
  ComboBox1->setEnabled(on);
  KXSimpleComboBox1->setEnabled(on);
}

void TFMainWindow::EnableEditorCommands(TMainWindowEditor* editor) {
  // An editor attached before stops reporting its caret here.
  if (TMainWindowEditor* previous = EditorRichText; previous && previous != editor) previous->OnCaretMoved = nullptr;
  SetEditorControlsEnabled(true);
  editor->OnCaretMoved = [this] { ShowParagraphStyle(); };
  // Set before the status refresh below, and replaced without a detour through
  // DisableEditorCommands when the user moves from one editor to another.
  EditorRichText = editor;
  BindRichTextToolBars(editor->RichText());
  // DisableEditorCommands withdraws the same three members, so a change to this list belongs in
  // both places.
  for (int member : {kPageLayoutMember, kFieldViewMember, kPageMember}) StatusSummary.Request(member);
  RefreshStatusFields();
}

void TFMainWindow::DisableEditorCommands(TMainWindowEditor* editor) {
  // The editor is used only while it is the attached one, which is known to be alive; a
  // caller's pointer to an editor that has gone is never followed.
  if (editor && editor == EditorRichText.get()) editor->OnCaretMoved = nullptr;
  // Cleared only after the callback is cut, because the comparison above needs the old value.
  EditorRichText = nullptr;
  BindRichTextToolBars(nullptr);
  SetEditorControlsEnabled(false);
  // "Styl ..." stays available without an editor.
  EditStyle->setEnabled(true);
  for (int member : {kPageLayoutMember, kFieldViewMember, kPageMember}) StatusSummary.Withdraw(member);
  RefreshStatusFields();
}

void TFMainWindow::ShowParagraphStyle() {
  if (!EditorRichText) return;
  const QString name = AnsiToQString(EditorRichText->CurrentStyleName());
  // The box is emptied first, so a style name that is missing from the list leaves it blank
  // instead of showing the style of the previous paragraph. MatchFixedString ignores case:
  // "nadpis" finds "Nadpis".
  KXSimpleComboBox1->setCurrentIndex(-1);
  KXSimpleComboBox1->setEditText(QString());
  if (!name.isEmpty()) {
    const int index = KXSimpleComboBox1->findText(name, Qt::MatchFixedString);
    if (index >= 0) KXSimpleComboBox1->setCurrentIndex(index);
  }
}

void TFMainWindow::StyleBoxChanged() {
  TMainWindowEditor* editor = EditorRichText;
  if (!editor || !editor->HasActiveParagraph()) return;
  const AnsiString style = QStringToAnsi(KXSimpleComboBox1->currentText());
  // With a selection the style goes to the selected text as attributes; without one it goes to the
  // whole current paragraph.
  if (editor->HasSelection())
    editor->ApplyStyleAttrToCurSel(style);
  else
    editor->ApplyStyleToCurPar(style);
  // The focus returns to the text, so the user can type on after choosing a style.
  if (QWidget* widget = editor->EditorWidget()) widget->setFocus();
}

void TFMainWindow::OnDataChanged() {
  // The document is marked as unsaved before the early returns, so this also holds for windows
  // that are no appraisal.
  if (TKXDocument* document = appStatus_->GetActiveDocument()) document->SetWritten(false);
  TKXReviewWindow* window = AppraisalWindowOf(appStatus_->GetActiveWindow());
  if (!window || !window->GetReview()) return;
  try {
    // The recomputation follows the user's edit, so a method may ask what it needs.
    const UserEditRecompute afterEdit;
    // Must run while afterEdit is alive; that object ends with the try block, also when this call
    // throws.
    SummariseAppraisal(StatusSummary, *window->GetReview());
  } catch (const std::exception&) {
    // An appraisal that cannot be summarised keeps the last summary on the bar.
    return;
  }
  RefreshStatusFields();
}

void TFMainWindow::OnFormActivated() {
  QObject* active = appStatus_->GetActiveWindow();
  const bool appraisal = AppraisalWindowOf(active) != nullptr;
  for (QAction* command : {BPreview, BEdit, BWord, MRTF, MPreview, MEdit, MWord}) command->setEnabled(appraisal);
  MPDF->setEnabled(true);
  BObject->setEnabled(false);
  MObject->setEnabled(false);
  // The panels go only when neither the window nor the document is an appraisal; another kind of
  // window over an appraisal document keeps them.
  if (!appraisal && !dynamic_cast<TKXReview*>(appStatus_->GetActiveDocument())) {
    KXStatusBar1->Panels.clear();
    KXStatusBar1->update();
  }
}
