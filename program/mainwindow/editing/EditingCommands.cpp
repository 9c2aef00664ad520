#include "EditingCommands.h"

#include "IEditingCommandHost.h"

#include "program/mainwindow/commands/PictureFit.h"
#include "program/mainwindow/dialogs/FindReplaceDialog.h"
#include "program/mainwindow/dialogs/SymbolDialog.h"
#include "program/mainwindow/window/FileDialogs.h"
#include "program/mainwindow/window/ProgramInitialisation.h"
#include "framework/controls/KXForm.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"
#include "framework/editor/dialogs/KXBorderDlg.h"
#include "framework/editor/dialogs/KXPageDlg.h"
#include "framework/editor/dialogs/KXParDlg.h"
#include "framework/editor/dialogs/KXStylesDlg.h"
#include "framework/editor/dialogs/KXTableDlg.h"
#include "framework/editor/dialogs/KXTabsDlg.h"
#include "framework/editor/dialogs/WPBulletDlg.h"
#include "core/system/ProgramFolders.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/model/WPObject.h"
#include "platform/wp/text/WPRichText.h"
#include "report/forms/texts/TextStackTarget.h"
#include "report/forms/texts/Zasobnik.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QTextCursor>

#include <memory>

namespace {

// A widget that takes the clipboard's cut, copy and paste: the control itself, the part of
// it that has the focus, or the first of its parts that can.
QWidget* ClipboardWidget(QObject* control) {
  auto* widget = qobject_cast<QWidget*>(control);
  if (!widget) return nullptr;
  const auto takesClipboard = [](QWidget* candidate) {
    return candidate && candidate->metaObject()->indexOfMethod("paste()") >= 0;
  };
  for (QWidget* candidate : {widget, widget->focusWidget(), widget->focusProxy()})
    if (takesClipboard(candidate)) return candidate;
  for (QWidget* part : widget->findChildren<QWidget*>())
    if (takesClipboard(part)) return part;
  return nullptr;
}

// The rich-text control pastes by its paste rule; the library's controls take the command
// themselves; any other widget through its own slot.
void SendClipboardCommand(QObject* control, eTextCommand command) {
  if (auto* richText = qobject_cast<TKXRichText*>(control)) {
    if (command == tcCut) richText->CutToClipboard();
    if (command == tcCopy) richText->CopyToClipboard();
    if (command == tcPaste) richText->PasteFromClipboard();
  } else if (auto* libraryControl = qobject_cast<TKXWinControl*>(control)) {
    libraryControl->TextCommand(command);
  } else if (QWidget* widget = ClipboardWidget(control)) {
    QMetaObject::invokeMethod(widget, command == tcCut ? "cut" : command == tcCopy ? "copy" : "paste");
  }
}

// A format dialog changes the control's text as if the user had typed, so the control is
// edited before the dialog opens: the undo history keeps the text as it was, and the focus
// that comes back as the dialog closes finds nothing to start (starting takes the text from
// the screen, which does not show the change yet). Afterwards the control shows the change
// and stores it when it is left.
void BeginFormatChange(TKXRichText& richText) {
  if (richText.GetMStatus() != stEdited) richText.SetEdited();
}

void RunFormatDialog(TKXRichText* richText, TKXCustomDlg&& dialog) {
  if (!richText) return;
  BeginFormatChange(*richText);
  dialog.RichText = &richText->Model();
  if (dialog.Execute()) richText->RefreshAsEdit();
}

// The picture object of the rich-text kit that the extension (in upper case) names; empty for
// an extension it has none for.
AnsiString PictureKind(const QString& extension) {
  if (extension == "BMP" || extension == "WMF") return "bmp";
  if (extension == "JPG" || extension == "JPEG") return "jpeg";
  if (extension == "GIF") return "gif";
  return AnsiString();
}

}  // namespace

// ---- clipboard and text stack

void TEditingCommands::BCutClick() { SendClipboardCommand(host_.FocusedLibraryControl(), tcCut); }

void TEditingCommands::BCopyClick() { SendClipboardCommand(host_.FocusedLibraryControl(), tcCopy); }

void TEditingCommands::BPasteClick() { SendClipboardCommand(host_.FocusedLibraryControl(), tcPaste); }

TFZasobnik* TEditingCommands::OpenTextStackPicker(int mode, bool cut) {
  TKXRichText* richText = host_.EditedRichText();
  if (!richText) return nullptr;
  auto* picker = new TFZasobnik(host_.CommandWindow());
  picker->setAttribute(Qt::WA_DeleteOnClose);
  // The picker goes with the editor it works on.
  auto* target = new TRichTextStackTarget(*richText);
  connect(picker, &QObject::destroyed, [target] { delete target; });
  connect(richText, &QObject::destroyed, picker, &QObject::deleteLater);
  // An item the picker added may be the first the editor can take.
  connect(picker, &QDialog::finished, this, [this] { host_.OfferStackInsertCommand(); });
  picker->CutSelection = cut;
  picker->SetMode(mode);
  picker->Bind(target);
  return picker;
}

void TEditingCommands::BCutzClick() {
  if (TFZasobnik* picker = OpenTextStackPicker(TFZasobnik::kAddMode, true)) picker->show();
}

void TEditingCommands::BCopyzClick() {
  if (TFZasobnik* picker = OpenTextStackPicker(TFZasobnik::kAddMode, false)) picker->exec();
}

void TEditingCommands::BPastezClick() {
  if (TFZasobnik* picker = OpenTextStackPicker(TFZasobnik::kPickMode, false)) picker->exec();
}

// ---- undo, find and replace

void TEditingCommands::UndoClick() {
  TKXRichText* richText = host_.EditedRichText();
  if (richText) richText->UndoEdit();
}

void TEditingCommands::RedoClick() {
  TKXRichText* richText = host_.EditedRichText();
  if (richText) richText->RedoEdit();
}

TFFindReplace* TEditingCommands::FindDialog() const { return findDialog_; }

void TEditingCommands::OpenFindDialog(bool replace) {
  TKXRichText* richText = host_.EditedRichText();
  if (!richText) return;
  if (!findDialog_) findDialog_ = new TFFindReplace(host_.CommandWindow());
  findDialog_->SetTarget(richText->Internal());
  findDialog_->SetReplaceMode(replace);
  findDialog_->show();
  findDialog_->raise();
  findDialog_->activateWindow();
}

void TEditingCommands::MFindClick() { OpenFindDialog(false); }

void TEditingCommands::MReplaceClick() { OpenFindDialog(true); }

void TEditingCommands::MFindNextClick() {
  TKXRichText* richText = host_.EditedRichText();
  if (!richText) return;
  if (!findDialog_ || findDialog_->SearchText().isEmpty()) return OpenFindDialog(false);
  findDialog_->SetTarget(richText->Internal());
  findDialog_->FindNext();
}

// ---- spelling

// The words are checked where they are written: in the editor the user works in. Pressed
// again, the command goes on to the next word the user has not put right.
void TEditingCommands::SpellCheck() {
  TKXRichText* richText = host_.EditedRichText();
  if (!richText) {
    ShowMessageBox("Kontrola pravopisu prochází text v textovém editoru. Klepněte do textu, "
                   "který chcete zkontrolovat, a spusťte ji znovu."_cp,
                   "Kontrola pravopisu"_cp, MB_ICONINFORMATION);
    return;
  }
  if (richText->SelectNextMisspelled()) {
    richText->SetFocus();
    return;
  }
  ShowMessageBox("Kontrola pravopisu je dokončena. V textu nejsou žádná chybně napsaná slova."_cp,
                 "Kontrola pravopisu"_cp, MB_ICONINFORMATION);
}

// ---- insert

void TEditingCommands::InsertPicClick() {
  TKXRichText* richText = host_.EditedRichText();
  if (!richText) return;
  FileDialogRequest dialog;
  dialog.Title = AnsiToQString("Vložit obrázek"_cp);
  dialog.Folder = AnsiToQString(AnsiString(DocumentsDir().c_str()));
  dialog.DefaultSuffix = "BMP";
  dialog.Filter = AnsiToQString("Obrázky|*.bmp;*.wmf;*.jpg;*.jpeg;*.gif|Všechny soubory|*.*"_cp);
  if (!RunFileDialog(dialog)) return;
  const QFileInfo chosen(dialog.Chosen);
  const AnsiString kind = PictureKind(chosen.suffix().toUpper());
  if (kind.empty()) return;
  QFile file(dialog.Chosen);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = file.readAll();
  auto picture = std::make_unique<TWPObject>();
  if (!picture->LoadFromData(kind, AnsiString(bytes.constData(), std::size_t(bytes.size())))) return;
  picture->WriteRTFMode = 2;
  TWPRichText& model = richText->Model();
  // A photo's own size is mostly wider than the page: it comes within the margins.
  const TPictureExtent extent =
      FitPictureToTextWidth(picture->ContentWidth, picture->ContentHeight, model.Document().Header.Page);
  picture->Width = extent.Width;
  picture->Height = extent.Height;
  BeginFormatChange(*richText);
  const int caret = richText->GetCPPosition();
  model.InsertObjectAtCP(std::move(picture), model.AttrAtCP());
  richText->RefreshAsEdit();
  richText->SetCPPosition(caret + 1);
}

void TEditingCommands::Insert() {
  TKXRichText* richText = host_.EditedRichText();
  if (!richText) return;
  TFSymbol dialog(host_.CommandWindow());
  if (dialog.exec() != QDialog::Accepted || !dialog.Chosen()) return;
  richText->InsertTextAtCP(std::string(1, dialog.Chosen()));
  if (richText->GetMStatus() != stEdited) richText->SetEdited();
}

// ---- format

void TEditingCommands::FontClick() {
  TKXRichText* richText = host_.EditedRichText();
  if (!richText) return;
  bool chosen = false;
  const QFont font = QFontDialog::getFont(&chosen, richText->Internal()->currentFont(), host_.CommandWindow(),
                                          AnsiToQString("Písmo"_cp));
  if (!chosen) return;
  QTextCharFormat format;
  format.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
  richText->Internal()->mergeCurrentCharFormat(format);
  if (richText->GetMStatus() != stEdited) richText->SetEdited();
}

void TEditingCommands::StrankaClick() { RunFormatDialog(host_.EditedRichText(), TKXPageDlg()); }

void TEditingCommands::ParagraphClick() { RunFormatDialog(host_.EditedRichText(), TKXParDlg()); }

void TEditingCommands::NumberingClick() { RunFormatDialog(host_.EditedRichText(), TWPBulletDlg()); }

void TEditingCommands::BordersClick() { RunFormatDialog(host_.EditedRichText(), TKXBorderDlg()); }

void TEditingCommands::TabelatorsClick() { RunFormatDialog(host_.EditedRichText(), TKXTabsDlg()); }

void TEditingCommands::TablesClick() { RunFormatDialog(host_.EditedRichText(), TKXTableDlg()); }

void TEditingCommands::EditStyleClick() {
  TKXStylesDlg dialog;
  dialog.StyleCollection = GlobalStyleCollection();
  dialog.SystemStyles = true;
  TKXRichText* richText = host_.EditedRichText();
  if (richText) {
    BeginFormatChange(*richText);
    dialog.RichText = &richText->Model();
  }
  if (dialog.Execute() && richText) richText->RefreshAsEdit();
}
