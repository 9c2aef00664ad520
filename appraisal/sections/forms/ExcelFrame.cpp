/*
 * Takes a chosen XLS or XLSX file into the record's "Soubor1" and writes it out again as a copy
 * whenever it is to be opened or printed. ChooseFile fills the record, and EnableFileButtons then
 * lets the open and print buttons follow whether a non-empty file is held. Both buttons go through
 * WriteCopy and act on the path it returns, an empty path meaning that there is nothing to do. The
 * opener and the printer are process-wide functions that can be replaced; with none installed, the
 * desktop's own program serves both.
 */
#include "ExcelFrame.h"

#include "RecapFileDialog.h"

#include "appraisal/sections/attachments/CopyFolders.h"
#include "appraisal/sections/attachments/SpreadsheetAttachment.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXFile.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QDesktopServices>
#include <QUrl>

#include <utility>

namespace {

// A function-local static is made on first use, so an opener can be installed from another file's
// start-up code whatever the initialisation order. It is returned by reference so that
// SetSpreadsheetOpener can exchange it in place.
TSpreadsheetOpener& InstalledSpreadsheetOpener() {
  static TSpreadsheetOpener opener;
  return opener;
}

TSpreadsheetPrinter& InstalledSpreadsheetPrinter() {
  static TSpreadsheetPrinter printer;
  return printer;
}

bool OpenSpreadsheetOnDesktop(const AnsiString& path) {
  // An empty std::function tests false; calling it would throw, hence the test before the call.
  if (InstalledSpreadsheetOpener()) return InstalledSpreadsheetOpener()(path);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(NativePath(path))));
}

TKXFile* EmbeddedSpreadsheet(TKXDataObject* entry) { return entry ? entry->GetFile("Soubor1") : nullptr; }

bool HoldsSpreadsheet(TKXDataObject* entry) {
  const TKXFile* file = EmbeddedSpreadsheet(entry);
  return file && !file->IsEmpty();
}

// Loads the file into the entry's "Soubor1"; false (and the file emptied) when it cannot be read.
bool LoadSpreadsheet(TKXFile& file, const AnsiString& path) {
  try {
    file.LoadFile(path);
    // A load that ends without an exception but leaves no file name counts as failed too. Both
    // failures reach the Clear() below, so a half-read file does not stay in the record.
    if (!file.FileName().empty()) return true;
  } catch (const Exception&) {
  }
  file.Clear();
  return false;
}

TKXLabel* ExcelLabel(QWidget* parent, const char* name, const AnsiString& text, int x, int y, int width) {
  auto* label = new TKXLabel(parent);
  label->setObjectName(name);
  label->SetText(text);
  label->setGeometry(x, y, width, DefaultControlHeight);
  return label;
}

TKXButton* ExcelButton(QWidget* parent, const char* name, const AnsiString& caption, int x, int y) {
  auto* button = new TKXButton(parent);
  button->setObjectName(name);
  button->SetCaption(caption);
  button->setGeometry(x, y, 190, DefaultControlHeight + 6);
  return button;
}

}  // namespace

TSpreadsheetOpener SetSpreadsheetOpener(TSpreadsheetOpener opener) {
  return std::exchange(InstalledSpreadsheetOpener(), std::move(opener));
}

TSpreadsheetPrinter SetSpreadsheetPrinter(TSpreadsheetPrinter printer) {
  return std::exchange(InstalledSpreadsheetPrinter(), std::move(printer));
}

TFExcelFrame::TFExcelFrame(QWidget* owner) : TKXMainFrame(owner) {
  setObjectName("FExcelFrame");
  const int row = DefaultControlHeight + 10;
  const int buttons = 470;
  ExcelLabel(this, "SouborLabel", "Soubor MS Excel:", 8, 10, 110);
  fileName_ = new TKXStringEdit(this);
  fileName_->setObjectName("SouborEdit");
  fileName_->Reference = "Popis1";
  fileName_->setGeometry(120, 8, 340, DefaultControlHeight);
  // The path is shown but not typed: it changes through ChooseFile, which keeps it together with
  // the embedded file.
  fileName_->setEnabled(false);
  ExcelLabel(this, "PocetStranLabel", "Počet stran:"_cp, 8, 10 + row, 110);
  pageCount_ = new TKXIntEdit(this);
  pageCount_->setObjectName("PocetStranEdit");
  pageCount_->Reference = "Počet stran"_cp;
  pageCount_->IntType = itDWord;
  pageCount_->setGeometry(120, 8 + row, 60, DefaultControlHeight);
  ExcelLabel(this, "PoznamkaLabel1", "Příloha MS Excel není tisknuta zároveň s odhadem"_cp, 8, 10 + 2 * row, 450);
  ExcelLabel(this, "PoznamkaLabel2", "a není ani součástí výstupního PDF souboru !"_cp, 8,
             10 + 2 * row + DefaultControlHeight, 450);
  open_ = ExcelButton(this, "OtevritButton", "Otevřít externě (MS Excel)"_cp, buttons, 4);
  print_ = ExcelButton(this, "TiskButton", "Tisk přílohy (MS Excel)"_cp, buttons, 4 + row);
  // Level with the second note, so that the frame, sized by this button, shows the notes whole.
  change_ = ExcelButton(this, "ZmenitButton", "Změnit soubor"_cp, buttons, 4 + 2 * row + DefaultControlHeight);
  // In Qt right() and bottom() are the last pixels inside the rectangle, so 1 is added to get the
  // edge before the margin.
  resize(change_->geometry().right() + 1 + change_->height(),
         change_->geometry().bottom() + 1 + change_->height() / 2);

  open_->OnClick = [this](TKXWinControl* sender) { OpenClick(static_cast<TKXButton*>(sender)); };
  print_->OnClick = [this](TKXWinControl* sender) { PrintClick(static_cast<TKXButton*>(sender)); };
  change_->OnClick = [this](TKXWinControl*) { ChooseFile(this); };
  Loaded();
  // Follows Loaded(), since it looks into the record bound there.
  EnableFileButtons();
}

TFExcelFrame::~TFExcelFrame() = default;

void TFExcelFrame::EnableFileButtons() {
  const bool held = HoldsSpreadsheet(GetDataObject());
  open_->setEnabled(held);
  print_->setEnabled(held);
}

// Static and given its frame, so it uses that frame's record and controls instead of this.
void TFExcelFrame::ChooseFile(TFExcelFrame* frame) {
  TRecapFileRequest request;
  request.Filter = "Dokumenty MS Excel |*.XLS;*.XLSX|";
  const AnsiString path = RunRecapFileDialog(request);
  if (path.empty()) return;
  // The name is tested whatever the dialog's filter let through, and before the record is touched,
  // so a refused choice leaves the earlier attachment in place.
  if (!IsSpreadsheetName(path)) {
    ShowMessageBox("Vkládaná příloha musí být typu XLS nebo XLSX."_cp, "Upozornění"_cp, MB_OK);
    return;
  }
  TKXDataObject* entry = frame->GetDataObject();
  // Without a record the path is only shown; no file is loaded and the buttons keep their state.
  if (!entry) {
    frame->fileName_->SetText(path);
    return;
  }
  // A reference to the record's own slot, so a file created here becomes the record's. An existing
  // file object is reused and loaded over.
  TKXFile*& file = entry->GetFile("Soubor1");
  if (!file) file = new TKXFile();
  if (!LoadSpreadsheet(*file, path))
    ShowMessageBox("Soubor se nepodařilo nahrát."_cp, "Chyba", MB_OK | MB_ICONERROR);
  entry->SetString("Popis1", path);
  // The path was written to the record, so the edit has to read it again; the buttons then follow
  // whether the load left a file.
  frame->fileName_->GetData();
  frame->EnableFileButtons();
}

AnsiString TFExcelFrame::WriteCopy() {
  TKXFile* file = EmbeddedSpreadsheet(GetDataObject());
  if (!file || file->IsEmpty()) return {};
  // The copy's name comes from the name stored with the file, not from the path in "Popis1". An
  // empty result means that the name is not accepted as a spreadsheet.
  const AnsiString name = SpreadsheetCopyName(file->FileName());
  if (name.empty()) {
    ShowMessageBox("Vkládaná příloha musí být typu XLS nebo XLSX."_cp, "Upozornění"_cp, MB_OK);
    return {};
  }
  // Made at the first copy and then reused, so writing the same attachment again goes to the same
  // path. If no folder can be made, the caller gets the empty path.
  if (copyFolder_.empty()) copyFolder_ = MakeCopyFolder();
  if (copyFolder_.empty()) return {};
  const AnsiString path = copyFolder_ + "/" + name;
  file->SaveFile(path);
  return path;
}

void TFExcelFrame::OpenClick(TKXButton*) {
  const AnsiString path = WriteCopy();
  if (!path.empty()) OpenSpreadsheetOnDesktop(path);
}

void TFExcelFrame::PrintClick(TKXButton*) {
  const AnsiString path = WriteCopy();
  if (path.empty()) return;
  if (InstalledSpreadsheetPrinter()) {
    // The printer receives the opener as well, so it can fall back to showing the copy on the
    // desktop.
    InstalledSpreadsheetPrinter()(path, copyFolder_, OpenSpreadsheetOnDesktop);
    return;
  }
  // The request to print by hand appears only when the desktop accepted the file, as otherwise
  // there is no program to print from.
  if (OpenSpreadsheetOnDesktop(path))
    ShowMessageBox("Příloha je otevřena v přidruženém programu, vytiskněte ji prosím z něj."_cp,
                   "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
}
