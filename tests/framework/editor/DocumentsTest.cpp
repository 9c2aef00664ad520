/*
 * Tests the text and picture documents together with their editor windows. The fixture installs
 * factories that hand out small test windows and remembers the last of each kind, so a test can
 * look behind the document. A text document keeps its own rich text while the window's editor
 * holds a working copy: SyncFromEditor brings edits back, and SetText replaces both. A picture
 * document holds a bitmap, and when opened without a name it gets its file from AskPictureFile.
 */
#include "RichTextTesting.h"

#include "TempDir.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "core/system/KXFiles.h"
#include "appraisal/document/options/OptionGroups.h"
#include "core/system/ProgramFolders.h"
#include "framework/editor/documents/DocumentWindows.h"
#include "framework/editor/documents/KXFotoDocument.h"
#include "framework/editor/documents/KXTextDocument.h"
#include "platform/rtl/files/Stream.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>

namespace {

// A text-editor window: a form with the editor that shows the document.
class TextEditorWindow : public TKXForm, public TTextEditorWindow {
 public:
  // The editor is a child of the form, so Qt deletes it together with the window.
  TextEditorWindow() : editor(new TKXRichText(this)) {}
  TKXRichText* EditorRichText() override { return editor; }
  TKXRichText* editor;
};

// Loads no picture and only notes the path, so a test can see which file reached the window.
class PhotoEditorWindow : public TKXForm, public TPhotoEditorWindow {
 public:
  void LoadImageFile(const TKXString& path) override { loaded = AnsiString(path); }
  AnsiString loaded;
};

class DocumentsTest : public ::testing::Test {
 protected:
  DocumentsTest() {
    // The factories are shared by the whole program, so the previous ones are kept and put back in
    // the destructor. The pointer remembers only the last window made; a test that needs a second
    // one has to delete the first.
    previousText_ = SetTextEditorWindowFactory([this](TKXTextDocument*) {
      textWindow = new TextEditorWindow;
      return textWindow;
    });
    previousPhoto_ = SetPhotoEditorWindowFactory([this](TKXFotoDocument*) {
      photoWindow = new PhotoEditorWindow;
      return photoWindow;
    });
  }
  ~DocumentsTest() override {
    SetTextEditorWindowFactory(previousText_);
    SetPhotoEditorWindowFactory(previousPhoto_);
    // The fixture owns the windows. The test's documents are locals and already gone by now, so a
    // window has to outlast its document.
    delete textWindow;
    delete photoWindow;
    TKXFotoDocument::AskPictureFile = nullptr;
  }

  // Gives the document its window, as the framework does when it opens one.
  void Open(TKXDocument& document) { document.SetWindow(document.CreateDocumentWindow()); }

  TempDir dir;
  TextEditorWindow* textWindow = nullptr;
  PhotoEditorWindow* photoWindow = nullptr;

 private:
  TTextEditorWindowFactory previousText_;
  TPhotoEditorWindowFactory previousPhoto_;
};

TEST_F(DocumentsTest, ATextDocumentSavesLoadsAndShowsItsText) {
  const std::string path = dir.File("zprava.rtf");
  {
    // The block ends this document, and with it its hold on the file, before the second one opens
    // the same path.
    TKXTextDocument document;
    document.RichText()->SetRtfText(RtfOf("Zpráva o stavu"_cp));
    document.WriteToFile(TKXString(path));
    EXPECT_FALSE(document.GetKeepBackup());
  }
  EXPECT_NE(ReadFileBytes(path).find("{\\rtf1"), std::string::npos);
  EXPECT_FALSE(FileExist(TKXString(dir.File("zprava.bak"))));

  auto document = std::make_unique<TKXTextDocument>(TKXString(path));
  // An empty name reads the file named in the constructor. Reading also creates the window, so
  // Open is not needed here.
  ASSERT_TRUE(document->ReadFromFile(TKXString()));
  EXPECT_EQ(document->RichText()->GetPlainText(), "Zpráva o stavu"_cp);
  ASSERT_NE(textWindow, nullptr);
  EXPECT_EQ(document->EditorRichText(), textWindow->editor);
  EXPECT_EQ(textWindow->editor->GetPlainText(), "Zpráva o stavu"_cp);
  EXPECT_EQ(textWindow->editor->GetCPPosition(), 0);

  textWindow->editor->SetCPPosition(0);
  textWindow->editor->InsertTextAtCP("Nová "_cp);
  EXPECT_EQ(document->RichText()->GetPlainText(), "Zpráva o stavu"_cp) << "the editor holds the working copy";
  // Until this call, the inserted word exists only in the window's editor.
  document->SyncFromEditor();
  EXPECT_EQ(document->RichText()->GetPlainText(), "Nová Zpráva o stavu"_cp);

  TKXRichText report;
  report.SetRtfText(RtfOf("Výsledek"_cp));
  // Both texts have to change. If the editor kept the old one, the next SyncFromEditor would write
  // it back over the new.
  document->SetText(&report);
  EXPECT_EQ(document->RichText()->GetPlainText(), "Výsledek"_cp);
  EXPECT_EQ(textWindow->editor->GetPlainText(), "Výsledek"_cp);
  document->CloseStream();
}

TEST_F(DocumentsTest, ACopyOfADocumentOwnsItsContent) {
  TKXTextDocument text;
  text.RichText()->SetRtfText(RtfOf("Originál"_cp));
  // Copies through the function registered with the class, which returns a base pointer that the
  // caller has to delete.
  std::unique_ptr<TKXBasic> textCopy(TKXClass("TKXTextDocument").GetDescription()->copy(&text));
  auto* copiedText = dynamic_cast<TKXTextDocument*>(textCopy.get());
  ASSERT_NE(copiedText, nullptr);
  EXPECT_NE(copiedText->RichText(), text.RichText());
  EXPECT_EQ(copiedText->RichText()->GetPlainText(), "Originál"_cp);
  // If the two shared one text, this change would show up in the copy.
  text.RichText()->SetRtfText(RtfOf("Změněný"_cp));
  EXPECT_EQ(copiedText->RichText()->GetPlainText(), "Originál"_cp);

  TKXFotoDocument photo;
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::red);
  photo.SetBitmap(image);
  std::unique_ptr<TKXBasic> photoCopy(TKXClass("TKXFotoDocument").GetDescription()->copy(&photo));
  auto* copiedPhoto = dynamic_cast<TKXFotoDocument*>(photoCopy.get());
  ASSERT_NE(copiedPhoto, nullptr);
  // QImage shares its pixels until one side writes, so fill detaches here and the copy has to stay
  // red.
  image.fill(Qt::blue);
  photo.SetBitmap(image);
  EXPECT_EQ(copiedPhoto->Bitmap().pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(DocumentsTest, AnUnnamedTextDocumentProposesTheFirstTwoWordsOfItsFirstLine) {
  struct Case {
    const char* firstLine;
    const char* proposed;
  };
  // A line that starts with a blank or a tab proposes nothing, not the word that follows. From
  // "Čj: 5/2024 a dál" the first two words are taken, and the colon and the slash each become a
  // hyphen.
  const Case cases[] = {
      {"Znalecký posudek číslo 5"_cp, "Znalecký posudek"_cp},
      {"Posudek"_cp, "Posudek"_cp},
      {" Posudek bytu"_cp, ""},
      {"", ""},
      {"Čj: 5/2024 a dál"_cp, "Čj- 5-2024"_cp},
      {"Úvod k posudku"_cp, "Úvod k"_cp},
      {"\tTab"_cp, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(AnsiString(ProposedDocumentName(c.firstLine)), c.proposed) << c.firstLine;

  TKXTextDocument document;
  EXPECT_EQ(AnsiString(document.GetFileName()), "") << "without a window there is no text to name it by";
  Open(document);
  textWindow->editor->SetRtfText(RtfOf("Ústí nad Labem\r\ndruhý"_cp));
  // The name comes from the text in the window: the second line is ignored and "Ústí nad Labem" is
  // cut after two words.
  EXPECT_EQ(AnsiString(document.GetFileName()), "Ústí nad"_cp);
}

TEST_F(DocumentsTest, CaptionsTitlesAndFilters) {
  TKXTextDocument first;
  TKXTextDocument second;
  const AnsiString one = AnsiString(first.GetWindowCaption());
  const AnsiString two = AnsiString(second.GetWindowCaption());
  const AnsiString prefix = "Textový dokument - Nepojmenovaný "_cp;
  ASSERT_EQ(one.substr(0, prefix.size()), prefix);
  // The number goes on counting through the whole run, so only the step of one between the two can
  // be relied on.
  EXPECT_EQ(std::stoi(two.substr(prefix.size())), std::stoi(one.substr(prefix.size())) + 1);
  // The file lies under the documents folder, so the caption shows just the part of the path below
  // it.
  TKXTextDocument named(DocumentsDir() + "Zprávy/a.rtf"_cp);
  EXPECT_EQ(AnsiString(named.GetWindowCaption()), "Textový dokument - Zprávy/a.rtf"_cp);
  EXPECT_EQ(AnsiString(named.GetExtension()), "*.rtf");
  EXPECT_EQ(AnsiString(named.GetTitle()), "textový dokument"_cp);
  EXPECT_EQ(AnsiString(named.GetFilter()), "Textový dokument (*.rtf)|*.rtf|Všechny soubory (*.*)|*.*"_cp);

  TKXFotoDocument photo;
  EXPECT_EQ(AnsiString(photo.GetWindowCaption()), "Obrázek, fotografie"_cp);
  EXPECT_EQ(AnsiString(photo.GetExtension()), "");
  photo.SetFileName(DocumentsDir() + "dum.JPG");
  // Taken from the file name with its case kept, where a text document answers with a fixed mask.
  EXPECT_EQ(AnsiString(photo.GetExtension()), "JPG");
  EXPECT_EQ(AnsiString(photo.GetWindowCaption()), "Obrázek, fotografie - dum.JPG"_cp);
  EXPECT_EQ(AnsiString(photo.GetTitle()), "obrázek, fotografie"_cp);
  const AnsiString filter(photo.GetFilter());
  EXPECT_EQ(filter.rfind("Všechny obrázky (*.eps;*"_cp, 0), 0u);
  // Each entry is a description and a mask, all joined by '|': 21 entries make 42 fields and so 41
  // separators.
  EXPECT_EQ(std::count(filter.begin(), filter.end(), '|'), 2 * 21 - 1) << "all pictures and 20 types";
  // Any of these words would mean that a type's description was left untranslated.
  for (const char* english : {"All", "Image", "File", "Bitmaps", "Icons", "Metafiles", "Portable", "Encapsulated"})
    EXPECT_EQ(filter.find(english), AnsiString::npos) << english;
}

TEST_F(DocumentsTest, ANewTextDocumentTakesItsMarginsAndFontAsMade) {
  TKXDataObject& page = *OptionGroup(ogPage);
  // The option group is shared with other tests, so its values are put back at the end. The checks
  // below are EXPECTs so that a failed one still reaches that step.
  const double saved[] = {page.GetDouble("Stranka LO"), page.GetDouble("Stranka PO"), page.GetDouble("Stranka HO"),
                          page.GetDouble("Stranka DO")};
  page.SetDouble("Stranka LO", 2.54);
  page.SetDouble("Stranka PO", 1.0);
  page.SetDouble("Stranka HO", 2.5);
  page.SetDouble("Stranka DO", 0.0);
  TKXTextDocument document;
  // Changed after the document was made, so it must have no effect on the left margin below.
  page.SetDouble("Stranka LO", 5.0);
  const TWPPageSetup& setup = document.RichText()->Model().Header().Page;
  EXPECT_EQ(setup.PageSize, wp_DinA4);
  // The options are in centimetres and the page in twips, 1440 to an inch of 2.54 cm. So 2.54
  // gives 1440, 1.0 gives 566.9 rounded to 567, and 2.5 gives 1417.3 rounded to 1417.
  EXPECT_EQ(setup.LeftMargin, 1440);
  EXPECT_EQ(setup.RightMargin, 567);
  EXPECT_EQ(setup.TopMargin, 1417);
  EXPECT_EQ(setup.BottomMargin, 0);
  EXPECT_EQ(document.RichText()->DefaultFontName(), "Times New Roman");
  EXPECT_EQ(document.RichText()->DefaultFontSize(), 12);
  // A document given a file name starts with a different default font from that of a new, unnamed
  // one.
  TKXTextDocument named(TKXString("a.rtf"));
  EXPECT_EQ(named.RichText()->DefaultFontName(), "Arial");
  EXPECT_EQ(named.RichText()->DefaultFontSize(), 9);
  const char* keys[] = {"Stranka LO", "Stranka PO", "Stranka HO", "Stranka DO"};
  for (int i = 0; i < 4; ++i) page.SetDouble(keys[i], saved[i]);
}

TEST_F(DocumentsTest, APictureDocumentSavesLoadsAndAsksForAFileWhenUnnamed) {
  QImage image(5, 4, QImage::Format_RGB32);
  image.fill(QColor(10, 200, 30));
  TKXFotoDocument photo;
  photo.SetBitmap(image);
  TMemoryStream stream;
  photo.Write(&stream);
  EXPECT_EQ(stream.Bytes().substr(0, 2), "BM");
  // Writing leaves the position at the end, so the stream has to be rewound or the read would find
  // nothing.
  stream.SetPosition(0);
  TKXFotoDocument read;
  read.Read(&stream);
  EXPECT_EQ(read.Bitmap().size(), QSize(5, 4));
  EXPECT_EQ(read.Bitmap().pixelColor(2, 2), QColor(10, 200, 30));

  TMemoryStream garbage;
  // Thirteen is the text without its closing zero.
  garbage.WriteBuffer("not a picture", 13);
  garbage.SetPosition(0);
  EXPECT_THROW(read.Read(&garbage), EReadError);
  // A class Qt could decode but the program does not take is refused too.
  QByteArray xpm;
  QBuffer xpmBuffer(&xpm);
  xpmBuffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(image.save(&xpmBuffer, "XPM"));
  TMemoryStream foreign;
  foreign.WriteBuffer(xpm.constData(), std::size_t(xpm.size()));
  foreign.SetPosition(0);
  EXPECT_THROW(read.Read(&foreign), EReadError);
  EXPECT_EQ(read.Bitmap().size(), QSize(5, 4)) << "the picture read before stays";

  const std::string file = dir.File("dum.bmp");
  image.save(QString::fromStdString(file), "BMP");
  TKXString asked;
  // The function captures locals of this test by reference, so it must not stay installed; the
  // fixture's destructor clears it.
  TKXFotoDocument::AskPictureFile = [&](const TKXString&, const TKXString& title, const TKXString&, const TKXString&) {
    asked = title;
    return TKXString(file);
  };
  TKXFotoDocument unnamed;
  // Opening asks for a file, takes the answer as the document's name and passes it on to the
  // window.
  Open(unnamed);
  EXPECT_EQ(AnsiString(asked), "Vložit obrázek"_cp);
  EXPECT_EQ(AnsiString(unnamed.GetFileName()), file);
  EXPECT_EQ(photoWindow->loaded, file);

  // An empty path stands for a cancelled dialog.
  TKXFotoDocument::AskPictureFile = [](const TKXString&, const TKXString&, const TKXString&, const TKXString&) {
    return TKXString();
  };
  // Clearing the pointer makes the check below prove that a new window was made, and the factory
  // would otherwise overwrite the only pointer to the old one.
  delete photoWindow;
  photoWindow = nullptr;
  TKXFotoDocument cancelled;
  Open(cancelled);
  ASSERT_NE(photoWindow, nullptr) << "a cancelled dialog still gives a window";
  EXPECT_EQ(photoWindow->loaded, "");
}

}  // namespace
