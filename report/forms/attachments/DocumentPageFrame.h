#pragma once

#include "framework/controls/KXCustomFrame.h"
#include "report/attachments/DocumentCopy.h"

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXButton;
class TKXIntEdit;
class TKXLabel;
class TKXStringEdit;

// The page of an embedded PDF or Word document (one design in two frames): the document in the
// page's "Soubor1", the path it was taken from in "Popis1", the page count the user enters, and
// the document opened or printed by another program. What is handed over is a copy in a folder
// of the frame's own, under a bare name of the page's type; the folder goes with the frame.
class TFDocumentPageFrame : public TKXMainFrame {
  Q_OBJECT

 public:
  ~TFDocumentPageFrame() override;

  void SetFormMode(std::uint8_t) override {}

  // Lets the user choose the document and embeds it.
  void ChooseFile();
  // Embeds the file; reports a file that cannot be read, ignores one that does not exist.
  void LoadFile(const AnsiString& path);
  // Opens the copy with the desktop's program.
  void KXButton1Click();
  // Prints the copy.
  void KXButton2Click();

  TDocumentPageType PageType() const { return type_; }

  TKXLabel* KXLabel1 = nullptr;
  TKXStringEdit* KXStringEdit1 = nullptr;
  TKXButton* KXButton3 = nullptr;
  TKXButton* KXButton1 = nullptr;
  TKXLabel* KXLabel2 = nullptr;
  TKXIntEdit* KXIntEdit1 = nullptr;
  TKXButton* KXButton2 = nullptr;
  TKXLabel* KXLabel3 = nullptr;
  TKXLabel* KXLabel4 = nullptr;

 protected:
  TFDocumentPageFrame(QWidget* owner, TDocumentPageType type);

 private:
  // Writes the embedded document into the private folder; empty when there is nothing to write.
  AnsiString WriteCopy();
  void PrintWordCopy(const AnsiString& path);
  void EnableFileButtons();

  TDocumentPageType type_;
  // The page's private folder for its copies (made on first use, kept until the program exits).
  AnsiString copyFolder_;
};

class TFPDFFrame : public TFDocumentPageFrame {
  Q_OBJECT

 public:
  explicit TFPDFFrame(QWidget* owner);
};

class TFWordFrame : public TFDocumentPageFrame {
  Q_OBJECT

 public:
  explicit TFWordFrame(QWidget* owner);
};
