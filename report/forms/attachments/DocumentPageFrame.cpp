/*
 * Shows an embedded PDF or Word document in one design whose texts depend on the page type. The
 * document is a TKXFile in the data object's "Soubor1": ChooseFile checks the picked path and
 * LoadFile reads the file into that item. Opening and printing both start from WriteCopy, which
 * saves the embedded document into a private folder and answers the path to hand on. The two
 * buttons for this are enabled only while a document is held, so EnableFileButtons has to run
 * after whatever changes the item.
 */
#include "report/forms/attachments/DocumentPageFrame.h"

#include "report/forms/attachments/DocumentPrinting.h"

#include "appraisal/sections/attachments/CopyFolders.h"
#include "appraisal/sections/forms/RecapFileDialog.h"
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

#include <QFile>

namespace {

// The tables below fill these fields by position, so a new field needs its value at the same place
// in both; one forgotten at the end would be a null pointer.
struct DocumentPageTexts {
  const char* objectName;
  const char* fileLabel;
  const char* openCaption;
  const char* printCaption;
  const char* note;
  const char* wrongType;
  const char* filter;
};

const DocumentPageTexts& DocumentTextsOf(TDocumentPageType type) {
  static const DocumentPageTexts kPdf = {"FPDFFrame",
                                         "Soubor PDF:",
                                         "Otevřít externě (Adobe)"_cp,
                                         "Tisk přílohy (Adobe)"_cp,
                                         "Příloha PDF není tisknuta zároveň s odhadem"_cp,
                                         "Vkládaná příloha musí být typu PDF."_cp,
                                         "Dokument ve formátu PDF|*.pdf"_cp};
  static const DocumentPageTexts kWord = {"FWordFrame",
                                          "Soubor MS Word:",
                                          "Otevřít externě (MS Word)"_cp,
                                          "Tisk přílohy (MS Word)"_cp,
                                          "Příloha MS Word není tisknuta zároveň s odhadem"_cp,
                                          "Vkládaná příloha musí být typu DOC nebo DOCX."_cp,
                                          "Dokumenty MS Word|*.doc"};
  return type == TDocumentPageType::Pdf ? kPdf : kWord;
}

TKXLabel* DocumentLabel(QWidget* parent, const char* name, const AnsiString& text, int x, int y, int width) {
  auto* label = new TKXLabel(parent);
  label->setObjectName(name);
  label->SetText(text);
  label->setGeometry(x, y, width, DefaultControlHeight);
  return label;
}

TKXButton* DocumentButton(QWidget* parent, const char* name, const AnsiString& caption, int x, int y) {
  auto* button = new TKXButton(parent);
  button->setObjectName(name);
  button->SetCaption(caption);
  button->setGeometry(x, y, 190, DefaultControlHeight + 6);
  return button;
}

// Null stands both for a frame without a data object and for a page whose file item has not been
// made yet, so callers need one test for the two.
TKXFile* EmbeddedDocument(TKXDataObject* page) { return page ? page->GetFile("Soubor1") : nullptr; }

}  // namespace

TFDocumentPageFrame::TFDocumentPageFrame(QWidget* owner, TDocumentPageType type) : TKXMainFrame(owner), type_(type) {
  const DocumentPageTexts& texts = DocumentTextsOf(type);
  setObjectName(texts.objectName);
  const int row = DefaultControlHeight + 10;
  const int buttons = 470;
  KXLabel1 = DocumentLabel(this, "KXLabel1", texts.fileLabel, 8, 10, 122);
  KXStringEdit1 = new TKXStringEdit(this);
  KXStringEdit1->setObjectName("KXStringEdit1");
  KXStringEdit1->Reference = "Popis1";
  KXStringEdit1->setGeometry(132, 8, 328, DefaultControlHeight);
  // The path cannot be typed in; it changes through ChooseFile, which sets it together with the
  // document.
  KXStringEdit1->setEnabled(false);
  KXLabel2 = DocumentLabel(this, "KXLabel2", "Počet stran:"_cp, 8, 10 + row, 122);
  KXIntEdit1 = new TKXIntEdit(this);
  KXIntEdit1->setObjectName("KXIntEdit1");
  KXIntEdit1->Reference = "Počet stran"_cp;
  KXIntEdit1->IntType = itDWord;
  KXIntEdit1->setGeometry(132, 8 + row, 60, DefaultControlHeight);
  KXLabel3 = DocumentLabel(this, "KXLabel3", texts.note, 8, 10 + 2 * row, 450);
  KXLabel4 = DocumentLabel(this, "KXLabel4", "a není ani součástí výstupního PDF souboru !"_cp, 8,
                           10 + 2 * row + DefaultControlHeight, 450);
  KXButton1 = DocumentButton(this, "KXButton1", texts.openCaption, buttons, 4);
  KXButton2 = DocumentButton(this, "KXButton2", texts.printCaption, buttons, 4 + row);
  // Level with the second note, so that the frame, sized by this button, shows the notes whole.
  KXButton3 = DocumentButton(this, "KXButton3", "Změnit soubor"_cp, buttons, 4 + 2 * row + DefaultControlHeight);
  // QRect::right() is the last column inside the button, hence the + 1. The frame ends one button
  // height to the right of the button and half a button height below it.
  resize(KXButton3->geometry().right() + 1 + KXButton3->height(),
         KXButton3->geometry().top() + KXButton3->height() * 3 / 2);

  KXButton1->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  KXButton2->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
  KXButton3->OnClick = [this](TKXWinControl*) { ChooseFile(); };
  Loaded();
  // Brings the buttons in line with the page at once, as they would otherwise stay enabled on a
  // page without a document.
  EnableFileButtons();
}

TFDocumentPageFrame::~TFDocumentPageFrame() = default;

void TFDocumentPageFrame::EnableFileButtons() {
  const TKXFile* file = EmbeddedDocument(GetDataObject());
  // An item that exists but is empty counts as no document, which is the state LoadFile leaves
  // after a failure.
  const bool held = file && !file->IsEmpty();
  KXButton1->setEnabled(held);
  KXButton2->setEnabled(held);
}

// A cancelled dialog answers an empty path and changes nothing. The type is tested before LoadFile
// clears the item, so a file of the wrong type leaves the embedded document as it was.
void TFDocumentPageFrame::ChooseFile() {
  const DocumentPageTexts& texts = DocumentTextsOf(type_);
  TRecapFileRequest request;
  request.Filter = texts.filter;
  const AnsiString path = RunRecapFileDialog(request);
  if (path.empty()) return;
  if (!AcceptsDocumentFile(type_, path)) {
    ShowMessageBox(texts.wrongType, "Upozornění"_cp, MB_OK);
    return;
  }
  LoadFile(path);
  if (TKXDataObject* page = GetDataObject()) {
    // The edit is bound to this item through its Reference, so the item is set first and the edit
    // then takes its text from it. Without a data object the text goes to the edit directly.
    page->SetString("Popis1", path);
    KXStringEdit1->GetData();
  } else {
    KXStringEdit1->SetText(path);
  }
  EnableFileButtons();
}

void TFDocumentPageFrame::LoadFile(const AnsiString& path) {
  TKXDataObject* page = GetDataObject();
  if (!page) return;
  // A reference to the page's own slot, not a copy of the pointer: the object created on the next
  // line is thereby stored in the page.
  TKXFile*& file = page->GetFile("Soubor1");
  if (!file) file = new TKXFile();
  // The old document goes before the new path is looked at, so a path that does not exist leaves
  // the page empty, without a message.
  file->Clear();
  if (!QFile::exists(QString::fromStdString(NativePath(path)))) return;
  try {
    file->LoadFile(path);
    // A load that raises nothing but leaves no file name is treated like one that raised: both
    // reach the clearing and the message below.
    if (!file->FileName().empty()) return;
  } catch (const Exception&) {
  }
  // Drops whatever a broken load may have left, so that IsEmpty() holds and the open and print
  // buttons go off.
  file->Clear();
  ShowMessageBox("Soubor se nepodařilo nahrát."_cp, "Chyba", MB_OK | MB_ICONERROR);
}

// The folder is made on the first call and reused later, while the document is saved anew each
// time, so a copy handed over after another file was chosen holds the new content. An empty path
// means no document or no folder, and both click handlers then stop.
AnsiString TFDocumentPageFrame::WriteCopy() {
  TKXFile* file = EmbeddedDocument(GetDataObject());
  if (!file || file->IsEmpty()) return {};
  if (copyFolder_.empty()) copyFolder_ = MakeCopyFolder();
  if (copyFolder_.empty()) return {};
  const AnsiString path = copyFolder_ + "/" + DocumentCopyName(type_, file->FileName());
  file->SaveFile(path);
  return path;
}

void TFDocumentPageFrame::KXButton1Click() {
  const AnsiString path = WriteCopy();
  if (!path.empty()) OpenAttachmentCopy(path);
}

void TFDocumentPageFrame::KXButton2Click() {
  const AnsiString path = WriteCopy();
  if (path.empty()) return;
  // A PDF goes to the printer as it is. A Word copy has to become a PDF first, and that PDF is
  // written into the same copyFolder_, which is known to be set because WriteCopy answered a path.
  if (type_ == TDocumentPageType::Pdf)
    PrintAttachmentPdf(path);
  else
    PrintWordCopy(path);
}

// The desktop knows no "print" request: a Word document is printed as the PDF the office
// program makes of it, or, without that program, opened for the user to print it there.
void TFDocumentPageFrame::PrintWordCopy(const AnsiString& path) { PrintOfficeDocument(path, copyFolder_, OpenAttachmentCopy); }

TFPDFFrame::TFPDFFrame(QWidget* owner) : TFDocumentPageFrame(owner, TDocumentPageType::Pdf) {}

TFWordFrame::TFWordFrame(QWidget* owner) : TFDocumentPageFrame(owner, TDocumentPageType::Word) {}
