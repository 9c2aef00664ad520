#pragma once

#include "framework/controls/KXCustomFrame.h"

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <functional>

class TKXButton;
class TKXIntEdit;
class TKXStringEdit;

// The page of a spreadsheet attachment: it embeds an XLS or XLSX file into the attachment's
// entry ("Soubor1", its source path in "Popis1"), keeps the page count the user types, and
// opens the embedded copy with the desktop's program. The copy is written into a folder of
// the frame's own, under the stored name reduced to a plain file name, and the folder goes
// with the frame. The desktop knows no "print" request: printing opens the copy and asks the
// user to print it from the program that shows it.
class TFExcelFrame : public TKXMainFrame {
  Q_OBJECT

 public:
  // The entry is the one handed to the owner form for its next frame.
  explicit TFExcelFrame(QWidget* owner);
  ~TFExcelFrame() override;

  void SetFormMode(std::uint8_t) override {}

  // Lets the user choose the spreadsheet and embeds it.
  static void ChooseFile(TFExcelFrame* frame);

  void OpenClick(TKXButton* sender);
  void PrintClick(TKXButton* sender);

  TKXStringEdit* FileNameEdit() const { return fileName_; }
  TKXIntEdit* PageCountEdit() const { return pageCount_; }
  TKXButton* OpenButton() const { return open_; }
  TKXButton* PrintButton() const { return print_; }
  TKXButton* ChangeButton() const { return change_; }

 private:
  void EnableFileButtons();
  // Writes the embedded copy out: its path, empty when there is nothing to write.
  AnsiString WriteCopy();

  TKXStringEdit* fileName_ = nullptr;
  TKXIntEdit* pageCount_ = nullptr;
  TKXButton* open_ = nullptr;
  TKXButton* print_ = nullptr;
  TKXButton* change_ = nullptr;
  // The frame's private folder for its copies (made on first use, kept until the program exits).
  AnsiString copyFolder_;
};

// Opens a file with the program the desktop associates with it; true when the desktop took it.
using TSpreadsheetOpener = std::function<bool(const AnsiString& path)>;
// Installs an opener (an empty one restores the desktop's) and answers the one it replaces.
TSpreadsheetOpener SetSpreadsheetOpener(TSpreadsheetOpener opener);

// Prints the copy of a spreadsheet written into the folder; open opens a file on the desktop.
using TSpreadsheetPrinter = std::function<void(const AnsiString& path, const AnsiString& folder,
                                               const std::function<bool(const AnsiString& path)>& open)>;
// Installs a printer (an empty one: open the copy to be printed there) and answers the one it replaces.
TSpreadsheetPrinter SetSpreadsheetPrinter(TSpreadsheetPrinter printer);
