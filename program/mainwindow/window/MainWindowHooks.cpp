#include "MMainWindow.h"

#include "MainWindowAppStatus.h"
#include "MainWindowEditor.h"
#include "RichTextEditor.h"

#include "program/mainwindow/status/AppraisalSummary.h"
#include "program/mainwindow/status/LinkedMethods.h"
#include "program/mainwindow/status/StatusPanels.h"
#include "program/reportoutput/ObjectSummary.h"
#include "program/reportoutput/StatusSummary.h"
#include "SummaryStatusBar.h"
#include "framework/controls/KXValuedObjectWindow.h"
#include "core/data/KXDataObject.h"
#include "framework/document/KXConfig.h"
#include "framework/document/KXDocument.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "report/texts/TextStack.h"
#include "appraisal/review/model/Posudek.h"
#include "program/startup/forms/ControlServices.h"

#include <QComboBox>
#include <QMenu>

namespace {

TKXValuedObjectWindow* ObjectWindowOf(QObject* window) { return dynamic_cast<TKXValuedObjectWindow*>(window); }

// An object's valuation window belongs to an appraisal too, but is not the appraisal's window.
TKXReviewWindow* AppraisalWindowOf(QObject* window) {
  return ObjectWindowOf(window) ? nullptr : dynamic_cast<TKXReviewWindow*>(window);
}

}  // namespace

void TFMainWindow::InstallControlHooks() {
  Globals->OnControlActive = [this](QObject* control) { OnControlActivated(control); };
  Globals->OnControlEdited = [this](QObject* control) { OnControlEdited(control); };
  Globals->OnControlInactive = [this](QObject*) { OnControlDeactivated(); };
  Globals->OnControlSelect = [this](QObject*) { OnSelectionPresent(); };
  Globals->OnControlUnselect = [this](QObject*) { OnSelectionAbsent(); };
  // A form reports its activation as a change of data, so that the status bar follows the
  // window brought forward; the document shown in it has not changed and keeps its saved mark.
  Globals->OnDataChanged = [this](QObject* sender) {
    if (qobject_cast<TKXForm*>(sender))
      SummariseActiveWindow();
    else
      OnDataChanged(sender);
  };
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
  TMainWindowEditor* editor = MainWindowEditorOf(control);
  // A rich text entered with its text already selected can be cut and copied at once.
  EnableCutCopyCommands(editor && editor->HasSelection());
  EnablePasteCommand(true);
  if (editor) {
    EnableEditorCommands(editor);
    RefreshStatusFields();
    EnableStackStoreCommands(true);
    OfferStackInsertCommand();
  } else if (EditorRichText) {
    DisableEditorCommands(EditorRichText);
  }
}

void TFMainWindow::OfferStackInsertCommand() {
  if (!EditorRichText) return;
  const std::uint16_t context = std::uint16_t(EditorRichText->GetContext());
  EnableStackInsertCommand(ZasobnikTextu &&
                           (ZasobnikTextu->CountForContext(context) > 0 || ZasobnikTextu->CountForContext(0) > 0));
}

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
  EditorRichText = editor;
  BindRichTextToolBars(editor->RichText());
  for (int member : {kPageLayoutMember, kFieldViewMember, kPageMember}) StatusSummary.Request(member);
  RefreshStatusFields();
}

void TFMainWindow::DisableEditorCommands(TMainWindowEditor* editor) {
  // The editor is used only while it is the attached one, which is known to be alive; a
  // caller's pointer to an editor that has gone is never followed.
  if (editor && editor == EditorRichText.get()) editor->OnCaretMoved = nullptr;
  EditorRichText = nullptr;
  BindRichTextToolBars(nullptr);
  SetEditorControlsEnabled(false);
  // The text stack stores from and inserts into the attached editor only: without one its
  // commands would do nothing.
  EnableStackStoreCommands(false);
  EnableStackInsertCommand(false);
  // "Styl ..." stays available without an editor.
  EditStyle->setEnabled(true);
  for (int member : {kPageLayoutMember, kFieldViewMember, kPageMember}) StatusSummary.Withdraw(member);
  RefreshStatusFields();
}

void TFMainWindow::ShowParagraphStyle() {
  if (!EditorRichText) return;
  const QString name = AnsiToQString(EditorRichText->CurrentStyleName());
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
  if (editor->HasSelection())
    editor->ApplyStyleAttrToCurSel(style);
  else
    editor->ApplyStyleToCurPar(style);
  if (QWidget* widget = editor->EditorWidget()) widget->setFocus();
}

void TFMainWindow::OnDataChanged(QObject* control) {
  if (TKXDocument* document = control ? DocumentChangedBy(control) : appStatus_->GetActiveDocument())
    document->SetWritten(false);
  SummariseActiveWindow();
}

// A control stores into the document of its window even when that window is not the current
// one (its entry is stored as it closes); a dialog over a window changes the active document.
TKXDocument* TFMainWindow::DocumentChangedBy(QObject* control) const {
  for (QObject* current = control; current; current = current->parent()) {
    auto* form = dynamic_cast<TKXForm*>(current);
    if (!form) continue;
    if (TKXDocument* document = appStatus_->DocumentOfWindow(form)) return document;
    if (form->EditsProgramWideData) return nullptr;
  }
  return appStatus_->GetActiveDocument();
}

void TFMainWindow::SummariseActiveWindow() {
  QObject* active = appStatus_->GetActiveWindow();
  if (TKXValuedObjectWindow* objectWindow = ObjectWindowOf(active)) {
    if (TKXMethod* method = objectWindow->GetMethod()) SummariseObjectWindow(*method);
    return;
  }
  TKXReviewWindow* window = AppraisalWindowOf(active);
  if (!window || !window->GetReview()) return;
  try {
    SummariseAppraisal(StatusSummary, *window->GetReview());
  } catch (const std::exception&) {
    // An appraisal that cannot be summarised keeps the last summary on the bar.
    return;
  }
  RefreshStatusFields();
}

void TFMainWindow::SummariseObjectWindow(TKXMethod& method) {
  try {
    SummariseObjectMethod(StatusSummary, method);
  } catch (const std::exception&) {
    // An object that cannot be computed keeps the last summary on the bar.
    return;
  }
  RefreshStatusFields();
  ShareValuesWithLinkedMethods(method);
}

// The formatting tools work on the editor of the document the user works in: when another
// document's window (or none) becomes the active one, the editor of the one left behind is let
// go, so that a style chosen now never changes a text out of sight nor brings it forward. A
// dialog opened over the editor leaves it attached.
void TFMainWindow::ReleaseEditorOfOtherDocument(QObject* active) {
  TMainWindowEditor* editor = EditorRichText;
  if (!editor) return;
  auto* window = qobject_cast<QWidget*>(active);
  if (window && !IsDocumentWindow(window)) return;
  QWidget* shown = editor->EditorWidget();
  if (window && shown && window->isAncestorOf(shown)) return;
  DisableEditorCommands(editor);
}

bool TFMainWindow::IsDocumentWindow(QWidget* window) const {
  for (int i = 0; i < appStatus_->DocumentCount(); ++i)
    if (appStatus_->GetDocument(i)->GetWindow() == window) return true;
  return false;
}

void TFMainWindow::OnFormActivated() {
  QObject* active = appStatus_->GetActiveWindow();
  ReleaseEditorOfOtherDocument(active);
  const bool appraisal = AppraisalWindowOf(active) != nullptr;
  for (QAction* command : {BPreview, BEdit, BWord, MRTF, MPreview, MEdit, MWord}) command->setEnabled(appraisal);
  MPDF->setEnabled(true);
  const bool objectWindow = ObjectWindowOf(active) != nullptr;
  BObject->setEnabled(objectWindow);
  MObject->setEnabled(objectWindow);
  if (!appraisal && !dynamic_cast<TKXReview*>(appStatus_->GetActiveDocument())) {
    KXStatusBar1->Panels.clear();
    KXStatusBar1->update();
  }
  // The last window took its controls along without their leaving the focus: nothing is left
  // to cut, copy or paste into.
  if (appStatus_->DocWindowCount() == 0 && appStatus_->ChildWindowCount() == 0) DisableClipboardCommands();
}
