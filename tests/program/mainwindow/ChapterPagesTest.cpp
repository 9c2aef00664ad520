/*
 * Checks that two appraisal tabs each show a text editor filled with the default text registered
 * for them. Default texts are put on an in-memory stack, which becomes the global one before the
 * appraisal and its window are created. The test then selects each tab by its caption, lets Qt
 * process the switch, and inspects the one editor frame on view before saving a picture.
 */
#include "KeptAppraisalWindowHooks.h"

#include "program/AllBankReview.h"
#include "program/mainwindow/window/AppraisalWindowHookup.h"
#include "appraisal/sections/forms/PosudekTab.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/WPRuler.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/text/WPRichText.h"
#include "report/forms/texts/TextEditorFrame.h"
#include "report/texts/MemoryTextStack.h"
#include "appraisal/review/model/Posudek.h"
#include "Shots.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Plain text goes through a rich text object first, so the item's stream holds RTF bytes rather
// than the characters passed in.
TPolozkaZasobniku ChapterPageDefault(std::uint16_t context, const AnsiString& plain) {
  TWPRichText text;
  text.InputText(plain);
  const AnsiString rtf = text.GetRtfText();
  TPolozkaZasobniku item;
  item.Name = "Vychozi";
  item.Context = context;
  item.Default = true;
  item.Text = std::make_unique<TMemoryStream>();
  item.Text->WriteBuffer(rtf.data(), rtf.size());
  return item;
}

class ChapterPagesTest : public ProgramAppraisalWindowTest {};

// The program's own appraisal opened on its pages "Metody ocenění" and "Analýza trhu", with the
// window and frames the program installs at start-up and a text stack holding both pages'
// default texts.
TEST_F(ChapterPagesTest, BothChapterPagesShowTheChapterEditorWithTheirDefaultTexts) {
  TMemoryTextStack stack;
  stack.AddItem(ChapterPageDefault(910, "Pro ocenění byla zvolena metoda porovnávací a výnosová."_cp));
  stack.AddItem(ChapterPageDefault(911, "Trh s rodinnými domy je v obci aktivní, nabídka odpovídá poptávce."_cp));
  // The global pointer borrows the local stack. Being declared after it, the rollback is destroyed
  // first and restores the old pointer while the stack still exists, even when an ASSERT leaves
  // the test early.
  const QScopedValueRollback<TZasobnikTextu*> installedStack(ZasobnikTextu, &stack);
  OptionGroup(ogProgram)->SetByte("Vzhled", 1);
  OptionGroup(ogProgram)->SetByte("Format stranky", 2);
  InstallAppraisalWindow();
  TKXReview review(BuildAllBankReview());
  TKXDataObject& title = *review.GetRootData().GetDataObject("Titulni strana");
  title.SetWord("Typ nemovitosti", 11);
  // The chapter pages belong to the methodology 81.
  title.SetDword("Metodika", 81);
  // The 11 and 81 repeat the property type and methodology stored in the title data above; change
  // them together.
  review.SetInterfaceContext(11, 0, 81);
  // Declared after the review, so the window is destroyed before the review that created it.
  std::unique_ptr<TKXForm> window(review.CreateDocumentWindow());
  auto* tabs = dynamic_cast<TFPosudekTab*>(window.get());
  ASSERT_NE(tabs, nullptr);
  window->resize(1100, 800);
  window->show();
  struct Page {
    // Captions are UTF-8 and compared as QString, while the expected text is a Cp1250 literal,
    // matched against the editor's AnsiString.
    const char* caption;
    const char* path;
    const char* text;
    const char* picture;
  } pages[] = {
      {"Metody ocenění", "Metody oceneni", "Pro ocenění byla zvolena"_cp, "chapter_page_metody.png"},
      {"Analýza trhu", "Analyza trhu", "Trh s rodinnými domy"_cp, "chapter_page_trh.png"},
  };
  for (const Page& page : pages) {
    // Stays -1 when no tab has the caption; the assertion then lists the captions found.
    int index = -1;
    QStringList captions;
    for (int i = 0; i < tabs->TabControl()->count(); ++i) {
      captions.append(tabs->TabControl()->tabText(i));
      if (tabs->TabControl()->tabText(i) == QString::fromUtf8(page.caption)) index = i;
    }
    ASSERT_GE(index, 0) << page.caption << ": " << captions.join('|').toStdString();
    tabs->TabControl()->setCurrentIndex(index);
    QApplication::processEvents();
    TFTextEditorFrame* frame = nullptr;
    // Frames of unselected tabs may exist too, so visibility picks the current one.
    for (TFTextEditorFrame* shown : window->findChildren<TFTextEditorFrame*>())
      if (shown->isVisible()) frame = shown;
    ASSERT_NE(frame, nullptr) << page.caption;
    EXPECT_TRUE(frame->WPVertRuler1->isVisible());
    EXPECT_EQ(frame->KXRichText1->Reference, page.path);
    // A substring is enough, as the expected text is only the beginning of the default sentence.
    EXPECT_NE(frame->KXRichText1->GetPlainText().find(page.text), AnsiString::npos) << page.caption;
    SaveShot(window->grab(), page.picture);
  }
}

}  // namespace
