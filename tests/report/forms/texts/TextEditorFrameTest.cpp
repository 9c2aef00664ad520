/*
 * Runs the chapter text frame and the document window as shown widgets, driven by typed keys, menu
 * items and closing, over a test record, text stack, speller and message sink. The fixture puts
 * the stack and the speller into process-wide slots and hands the record to the next form; a test
 * sets texts or options, calls Make, then Show, and compares the editor's text with what Stored
 * reads back from the record. The merge tests also call ChapterMergeFieldText directly with
 * sources of their own. The spelling hook, the host callbacks and the editor maker are
 * process-wide too, so the tests that set them clear them at the end.
 */
#include "framework/controls/KXCustomFrame.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/editor/ChapterEditor.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"
#include "framework/editor/WPRuler.h"
#include "framework/editor/documents/KXTextDocument.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/speller/Speller.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/model/WPTextHeader.h"
#include "platform/wp/text/WPRichText.h"
#include "report/forms/texts/ChapterMailMerge.h"
#include "report/forms/texts/TextEditor.h"
#include "report/forms/texts/TextEditorFrame.h"
#include "report/forms/texts/TextEditorFrames.h"
#include "report/texts/MemoryTextStack.h"
#include "report/texts/Spelling.h"
#include "tests/support/MessageSink.h"
#include "tests/support/NoTextOffers.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The sub class matters for dtDataObject rows, whose value is an object of that class; the other
// rows leave it empty.
DataItem ChapterRow(const char* name, std::uint8_t type, DataSub sub = {}) { return DataItem{name, type, sub, 0, 0, 1, nullptr}; }

DataItem chapterPersonRows[] = {ChapterRow("Spolecnost", dtString), ChapterRow("Jmeno", dtString),
                                ChapterRow("Prijmeni", dtString),   ChapterRow("Ulice", dtString),
                                ChapterRow("Mesto", dtString),      ChapterRow("CP", dtString),
                                ChapterRow("PSC", dtString),        ChapterRow("IČ"_cp, dtString),
                                ChapterRow("Titul pred", dtString), ChapterRow("Titul za", dtString),
                                ChapterRow("CO", dtString),         {}};
TKXDataClass chapterPersonClass{"DC_T_CHAPTER_PERSON", 1, chapterPersonRows, 0, nullptr, nullptr, false};

// The rows cover the kinds a merge field can meet: unsigned, byte, signed, double, string and
// nested object. The two rich texts are the chapters the frames edit, and the empty last row
// closes the table.
DataItem chapterRows[] = {ChapterRow("Metody oceneni", dtRichText),
                          ChapterRow("Analyza trhu", dtRichText),
                          ChapterRow("Cislo", dtDword),
                          ChapterRow("Maly", dtByte),
                          ChapterRow("Zaporny", dtInt32),
                          ChapterRow("Plocha", dtDouble),
                          ChapterRow("Nazev", dtString),
                          ChapterRow("Datum vyhotovení"_cp, dtString),
                          ChapterRow("Vlastník"_cp, dtDataObject, &chapterPersonClass),
                          ChapterRow("Objednatel", dtDataObject, &chapterPersonClass),
                          {}};
TKXDataClass chapterClass{"DC_T_CHAPTER", 1, chapterRows, 0, nullptr, nullptr, false};

// Goes through the real rich text model, so the stored chapters and stack texts are RTF as the
// editor itself writes it and ChapterPlain can undo it.
AnsiString ChapterRtf(const AnsiString& plain) {
  TWPRichText text;
  text.InputText(plain);
  return text.GetRtfText();
}

AnsiString ChapterPlain(const AnsiString& rtf) {
  TWPRichText text;
  text.SetRtfText(rtf);
  return text.GetPlainText();
}

// Knows every word but three, and suggests for "kocak".
class ChapterSpeller : public TSpeller {
 public:
  void Start() override { started = true; }
  bool IsStarted() const override { return started; }
  bool CheckMainWord(const AnsiString& word) const override { return Known(word); }
  bool CheckWord(const AnsiString& word) const override { return Known(word); }
  // Two suggestions for "kocak" and none for "zzz" give the menu test one word of each kind.
  std::vector<AnsiString> SimilarWords(const AnsiString& word) const override {
    return word == "kocak" ? std::vector<AnsiString>{"kocka", "kozak"} : std::vector<AnsiString>{};
  }
  // Records the word and nothing more: Known still calls it unknown afterwards, so a test reads
  // the learned list instead of checking the word again.
  void AddUserWord(TUserWordType, const AnsiString& word) override { learned.push_back(word); }

  bool Known(const AnsiString& word) const {
    // The comparison is exact, so "Chybne" is unknown while "chybne" passes.
    for (const char* unknown : {"kocak", "zzz", "Chybne"})
      if (word == unknown) return false;
    return true;
  }
  bool started = false;
  std::vector<AnsiString> learned;
};

// A context of 0 makes the item valid in every chapter, another value ties it to the chapters made
// with the same context. An empty shortcut means the item can't be typed.
TPolozkaZasobniku StackItem(const char* name, const char* shortcut, std::uint16_t context, const AnsiString& plain,
                            bool isDefault) {
  TPolozkaZasobniku item;
  item.Name = name;
  item.Shortcut = shortcut;
  item.Context = context;
  item.Default = isDefault;
  const AnsiString rtf = ChapterRtf(plain);
  item.Text = std::make_unique<TMemoryStream>();
  // Writing moves the stream's position past the RTF, so whoever reads the text has to set the
  // position first.
  item.Text->WriteBuffer(rtf.data(), rtf.size());
  return item;
}

// A shown form over a chapter record whose texts were never edited, a text stack with the
// default text of "Metody ocenění" (910), its shortcut "ab" and a global one "gl", and a
// speller of a few words.
class TextEditorFrameTest : public testing::Test {
 protected:
  // The order counts at the end: the record must be filled and passed to SetNextFormData before
  // the form is constructed, because the form picks its data up then. The texts are set through
  // SetRtf, which leaves the record's default flags standing, so both chapters still count as
  // never edited.
  TextEditorFrameTest() : record(&chapterClass) {
    previousSpeller = SetSpeller(&speller);
    stack.AddItem(StackItem("Metody", "", 910, "Metody text", true));
    stack.AddItem(StackItem("Zkratka", "ab", 910, "Vlozeny odstavec", false));
    stack.AddItem(StackItem("Globalni", "gl", 0, "Globalni text", false));
    stack.AddItem(StackItem("Jinde", "jn", 911, "Jinde", false));
    ZasobnikTextu = &stack;
    record.GetRichText("Metody oceneni")->GetRtfText()->SetRtf(ChapterRtf("Puvodni"));
    record.GetRichText("Analyza trhu")->GetRtfText()->SetRtf(ChapterRtf("Trh"));
    SetNextFormData(&record, nullptr);
    form = new TKXForm;
    form->resize(760, 520);
    guard = form;
  }
  // The form goes first, while the record, stack and speller its frames work with still exist; the
  // members are destroyed after this body. The guard is null if a test has already deleted the
  // form, and deleting null does nothing.
  ~TextEditorFrameTest() override {
    delete guard.data();
    ZasobnikTextu = nullptr;
    SetSpeller(previousSpeller);
  }

  // The form is both owner and parent, so the frame goes with it and no test deletes one.
  TFTextEditorFrame* Make(const char* path, std::uint16_t context) {
    TFTextEditorFrame* frame = MakeTextEditorFrame(form, form, path, context);
    frame->setGeometry(0, 0, 760, 520);
    return frame;
  }
  // The wait's result is dropped: a desktop that never activates the window is not a failure by
  // itself. Tests that type set the focus on the inner editor themselves.
  void Show() {
    form->show();
    form->activateWindow();
    (void)QTest::qWaitForWindowActive(form);
  }
  // Reads the record and not the editor, so typed text shows up here only once the frame has
  // written it back.
  AnsiString Stored(const char* path) { return ChapterPlain(record.GetRichText(path)->GetRtfText()->GetRtf()); }
  // Opening the popup is what rebuilds Menu().Items() for the present caret and selection. The
  // popup itself is dropped at once; the items stay for a following MenuItemClick, so call this
  // again after moving the caret.
  std::vector<int> MenuTags(TFTextEditorFrame& frame) {
    frame.KXPopupMenu1Popup();
    std::vector<int> tags;
    for (const TEditorMenuItem& item : frame.Menu().Items()) tags.push_back(item.separator ? 0 : item.tag);
    return tags;
  }
  // The widget is always rendered and the picture checked; the file is written only when the
  // environment variable is set.
  static void Grab(QWidget& widget, const char* name) {
    const QImage picture = widget.grab().toImage();
    EXPECT_FALSE(picture.isNull());
    if (qEnvironmentVariableIsSet("TAXARO_GRAB")) picture.save(name);
  }

  ChapterSpeller speller;
  TSpeller* previousSpeller = nullptr;
  TMemoryTextStack stack;
  TKXDataClassObject record;
  MessageSink messages;
  TKXForm* form = nullptr;
  QPointer<TKXForm> guard;
};

TEST_F(TextEditorFrameTest, AChapterNeverEditedTakesItsDefaultTextAndAnEditedOneKeepsItsOwn) {
  // Clearing the default flag marks the chapter as edited by the user. The other chapter keeps its
  // flag, which is the one difference between them that decides who gets the stack's text.
  std::uint8_t requested = dtRichText;
  *record.GetFlagData("Analyza trhu", requested, TKXDataObject::kNoIndex) &= std::uint8_t(~kItemFlagDefault);
  // With a default text for 911 in the stack as well, "Trh" can survive only because of the
  // cleared flag, not for lack of a replacement.
  stack.AddItem(StackItem("Trh", "", 911, "Vychozi trh", true));
  TFTextEditorFrame* methods = Make("Metody oceneni", 910);
  TFTextEditorFrame* market = Make("Analyza trhu", 911);
  Show();
  EXPECT_EQ(Stored("Metody oceneni"), "Metody text");
  // Taking the default text also takes the flag away: from then on the text counts as the
  // chapter's own.
  EXPECT_FALSE(record.IsDefault("Metody oceneni"));
  EXPECT_EQ(methods->KXRichText1->GetPlainText(), "Metody text");
  EXPECT_EQ(Stored("Analyza trhu"), "Trh");
  EXPECT_EQ(market->KXRichText1->GetPlainText(), "Trh");

  // "Obnovit defaultní text" replaces the user's text only after Yes.
  const TEditorMenuItem restore{false, emRestoreDefaultText, "Obnovit defaultní text"_cp, 9, true};
  // The answer is set before the click because the question is asked and answered inside
  // MenuItemClick.
  messages.Answer(IDNO);
  market->MenuItemClick(restore);
  EXPECT_EQ(Stored("Analyza trhu"), "Trh");
  messages.Answer(IDYES);
  market->MenuItemClick(restore);
  EXPECT_EQ(Stored("Analyza trhu"), "Vychozi trh");
  EXPECT_EQ(market->KXRichText1->GetPlainText(), "Vychozi trh");
  // Two messages for two clicks show that the refused attempt asked too. ASSERT stops here on a
  // wrong count, since the next lines index into the list.
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[0].text, "Chcete stávající text nahradit přednastaveným textem?"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Dotaz");
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION));
}

TEST_F(TextEditorFrameTest, BothPagesShowTheirTextOnAPageBetweenRulersWithMisspellingsUnderlined) {
  // The hook is a static of the editor class, so it reaches the editors made below without being
  // set on each, and has to be cleared again at the end.
  TKXRichText::DefaultSpellCheckWord = [](TKXRichText*, const AnsiString& word, TSpellCheckResult& result) {
    CheckWordSpelling(word, result);
  };
  // Item 0 is the default text of 910, and the untouched chapter takes it when its frame opens. A
  // fresh stream replaces the short "Metody text" whole.
  stack.GetItem(0).Text = std::make_unique<TMemoryStream>();
  const AnsiString methods = ChapterRtf(
      "Metody text: pro ocenění byla použita metoda porovnávací a výnosová. Nemovitost je pronajatá "
      "a trh v lokalitě je aktivní.\r\nVýsledná hodnota vychází z porovnání s prodeji obdobných bytů."_cp);
  stack.GetItem(0).Text->WriteBuffer(methods.data(), methods.size());
  // The stack has no default text for 911 in this test, so this chapter keeps its own text
  // although its flag still says default.
  record.GetRichText("Analyza trhu")->GetRtfText()->SetRtf(
      ChapterRtf("Trh s byty v obci je stabilní, nabídka odpovídá poptávce. Chybne slovo kocak."_cp));
  // Format 2 is the full page layout, the one in which the vertical ruler is shown.
  OptionGroup(ogProgram)->SetByte("Format stranky", 2);
  struct Page {
    const char* path;
    std::uint16_t context;
    const char* picture;
  } pages[] = {{"Metody oceneni", 910, "chapter-metody.png"}, {"Analyza trhu", 911, "chapter-trh.png"}};
  for (const Page& p : pages) {
    // Each form made here gets the record by a call of its own, right before it is constructed;
    // the fixture's call served the fixture's form.
    SetNextFormData(&record, nullptr);
    TKXForm page;
    page.resize(900, 560);
    TFTextEditorFrame* frame = MakeTextEditorFrame(&page, &page, p.path, p.context);
    frame->setGeometry(0, 0, 900, 560);
    page.show();
    (void)QTest::qWaitForWindowExposed(&page);
    QApplication::processEvents();
    EXPECT_TRUE(frame->WPVertRuler1->isVisible()) << p.path;
    // More than 40 characters means the long text arrived: the fixture's "Metody text" has 11 and
    // "Trh" has 3.
    EXPECT_GT(frame->KXRichText1->GetPlainText().size(), 40u) << p.path;
    // The text starts below the page's top margin, where the vertical ruler puts it.
    const QRect first = frame->KXRichText1->Internal()->cursorRect(QTextCursor(frame->KXRichText1->Internal()->document()));
    EXPECT_GE(first.top(), 90) << p.path;
    Grab(page, p.picture);
  }
  TKXRichText::DefaultSpellCheckWord = nullptr;
}

TEST_F(TextEditorFrameTest, TheMenuOffersTheDefaultTextTheClipboardAndTheSpellingBlock) {
  // "kocak" takes up positions 4 to 9 and "zzz" 10 to 13, so carets 5 and 11 in the cases below
  // fall inside a misspelt word with suggestions and one without.
  record.GetRichText("Analyza trhu")->GetRtfText()->SetRtf(ChapterRtf("Trh kocak zzz"));
  TFTextEditorFrame* methods = Make("Metody oceneni", 910);
  TFTextEditorFrame* market = Make("Analyza trhu", 911);
  Show();
  // Tag 30 leads the menu of the chapter whose context has a default text, here 910 alone. Tags 10
  // and 11 need a selection and 12 does not. On "kocak" there are two entries with tag 2, one for
  // each suggestion; on "zzz" a single disabled entry with tag 1 stands in their place. An empty
  // enabled list skips that comparison.
  struct Case {
    TFTextEditorFrame* frame;
    int caret;
    int selection;
    std::vector<int> tags;  // 0 for a separator
    std::vector<bool> enabled;
  } cases[] = {
      {methods, 1, 0, {30, 0, 10, 11, 12, 0}, {true, true, false, false, true, true}},
      {methods, 1, 3, {30, 0, 10, 11, 12, 0}, {true, true, true, true, true, true}},
      {market, 5, 0, {10, 11, 12, 0, 0, 2, 2, 0, 3, 4, 0, 5}, {}},
      {market, 11, 0, {10, 11, 12, 0, 0, 1, 0, 3, 4, 0, 5}, {false, false, true, true, true, false, true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    c.frame->KXRichText1->SetSelection(c.caret, c.selection);
    EXPECT_EQ(MenuTags(*c.frame), c.tags) << c.caret;
    if (c.enabled.empty()) continue;
    std::vector<bool> enabled;
    for (const TEditorMenuItem& item : c.frame->Menu().Items()) enabled.push_back(item.enabled);
    EXPECT_EQ(enabled, c.enabled) << c.caret;
  }
  // The suggestions as the popup shows them, and a suggestion taken.
  market->KXRichText1->SetCPPosition(5);
  // This call also refreshes the items for caret 5, which the click on item 5 below relies on.
  const std::unique_ptr<TKXPopupMenu> popup = market->KXPopupMenu1Popup();
  QStringList captions;
  for (QAction* action : popup->actions())
    if (!action->isSeparator()) captions.append(action->text());
  EXPECT_TRUE(captions.contains("Vyjmout") || captions.contains("&Vyjmout")) << captions.join('|').toStdString();
  // Item 5 is the first entry after the two separators, so the first suggestion, "kocka". It is as
  // long as the word it replaces, which keeps position 11 inside "zzz" for the next step.
  market->MenuItemClick(market->Menu().Items()[5]);
  EXPECT_EQ(market->KXRichText1->GetPlainText(), "Trh kocka zzz");
  // "Přidat do slovníku" learns the word at the caret.
  market->KXRichText1->SetCPPosition(11);
  // The items still describe "kocak" until the menu is opened again at the new caret.
  const std::vector<int> tags = MenuTags(*market);
  const auto learn = std::find(tags.begin(), tags.end(), int(emAddToDictionary));
  ASSERT_NE(learn, tags.end());
  market->MenuItemClick(market->Menu().Items()[std::size_t(learn - tags.begin())]);
  EXPECT_EQ(speller.learned, std::vector<AnsiString>{"zzz"});
}

// "Vložit" of the menu and Ctrl+V with nothing to paste leave the chapter as it was typed.
TEST_F(TextEditorFrameTest, PastingAnOfferWithoutTextLeavesTheTypedChapter) {
  TFTextEditorFrame* methods = Make("Metody oceneni", 910);
  Show();
  QTextEdit* inner = methods->KXRichText1->Internal();
  inner->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  methods->KXRichText1->SetCPPosition(0);
  QTest::keyClicks(inner, "Popis ");
  const AnsiString typed = methods->KXRichText1->GetPlainText();
  // Proves that the keys reached the editor. Without it the comparisons with typed below would
  // also pass if nothing had been typed.
  ASSERT_EQ(typed.substr(0, 6), "Popis ");
  const std::vector<int> tags = MenuTags(*methods);
  const auto paste = std::find(tags.begin(), tags.end(), int(emPaste));
  ASSERT_NE(paste, tags.end());
  // Each offer is pasted twice, by the menu item and by the keyboard, since the two may take
  // different ways into the editor. The items list isn't rebuilt in the loop, so the index found
  // above stays right.
  for (const NoTextOffer& offer : NoTextOffers()) {
    OfferOnClipboard(offer);
    methods->MenuItemClick(methods->Menu().Items()[std::size_t(paste - tags.begin())]);
    QTest::keyClick(inner, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(methods->KXRichText1->GetPlainText(), typed) << offer.what;
  }
  // Leaving the editor is what brings the typed text into the record, where Stored looks for it.
  inner->clearFocus();
  QApplication::processEvents();
  EXPECT_EQ(Stored("Metody oceneni"), typed);
}

TEST_F(TextEditorFrameTest, AShortcutAndPlusExpandIntoTheStacksTextAndAnyOtherWordKeepsThePlus) {
  // The chapter must count as edited, or the empty text set next would be replaced by the default
  // "Metody text" on opening.
  std::uint8_t requested = dtRichText;
  *record.GetFlagData("Metody oceneni", requested, TKXDataObject::kNoIndex) &= std::uint8_t(~kItemFlagDefault);
  record.GetRichText("Metody oceneni")->GetRtfText()->SetRtf(ChapterRtf(""));
  TFTextEditorFrame* frame = Make("Metody oceneni", 910);
  Show();
  frame->KXRichText1->Internal()->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  // The four words cover the lookup: "ab" belongs to this context, 910, "xy" is no shortcut, "gl"
  // has context 0 and works everywhere, "jn" belongs to 911. A match loses both the shortcut and
  // its plus.
  QTest::keyClicks(frame->KXRichText1->Internal(), "ab+ xy+ gl+ jn+");
  const AnsiString text = frame->KXRichText1->GetPlainText();
  // Neither inserted text contains "ab", so finding it would mean the typed shortcut was left
  // standing.
  EXPECT_EQ(text.find("ab"), AnsiString::npos) << text;
  EXPECT_NE(text.find("Vlozeny odstavec"), AnsiString::npos) << text;
  EXPECT_NE(text.find("xy+"), AnsiString::npos) << text;
  EXPECT_NE(text.find("Globalni text"), AnsiString::npos) << text;
  EXPECT_NE(text.find("jn+"), AnsiString::npos) << "a shortcut of another context is no shortcut here: " << text;
  // The expansion leaves the item's stream at its start, so the same shortcut can be read whole
  // again.
  EXPECT_EQ(stack.GetItem(1).Text->GetPosition(), 0);
}

TEST_F(TextEditorFrameTest, ThePageFormatComesFromTheOptions) {
  TKXDataObject* page = OptionGroup(ogPage);
  page->SetDouble("Stranka LO", 2.5);
  page->SetDouble("Stranka PO", 1.0);
  page->SetDouble("Stranka HO", 2.0);
  page->SetDouble("Stranka DO", 3.0);
  TFTextEditorFrame* frame = Make("Metody oceneni", 910);
  Show();
  // Formats 0, 1 and 2 each have a layout; 7 stands for a value outside them and falls back to the
  // page gap layout. The vertical ruler is shown and tied to the text in full layout alone, while
  // the horizontal one stays in each case.
  struct Case {
    std::uint8_t format;
    TWPLayoutMode layout;
  } cases[] = {{0, wplayNormal}, {1, wplayPageGap}, {2, wplayFullLayout}, {7, wplayPageGap}};
  for (const Case& c : cases) {
    OptionGroup(ogProgram)->SetByte("Format stranky", c.format);
    // A changed option doesn't reach an open frame by itself here; this call reads the options
    // again.
    frame->ApplyPageFormat();
    EXPECT_EQ(frame->KXRichText1->LayoutMode(), c.layout) << int(c.format);
    EXPECT_EQ(frame->WPVertRuler1->isVisible(), c.layout == wplayFullLayout) << int(c.format);
    EXPECT_EQ(frame->WPVertRuler1->RichText() != nullptr, c.layout == wplayFullLayout) << int(c.format);
    EXPECT_TRUE(frame->WPRuler1->isVisible());
  }
  const TWPPageSetup& setup = frame->KXRichText1->PageSetup();
  // The options hold centimetres and the page setup twips, 1440 to an inch of 2.54 cm, rounded to
  // the nearest: 2.5 cm is 1417.3 and gives 1417, 1 cm is 566.9 and gives 567, 2 cm gives 1134 and
  // 3 cm 1701.
  EXPECT_EQ(setup.LeftMargin, 1417);
  EXPECT_EQ(setup.RightMargin, 567);
  EXPECT_EQ(setup.TopMargin, 1134);
  EXPECT_EQ(setup.BottomMargin, 1701);
  OptionGroup(ogProgram)->SetByte("Format stranky", 2);
}

TEST_F(TextEditorFrameTest, PreviewMakesTheTextReadOnlyWithoutGridlinesAndHiddenText) {
  TFTextEditorFrame* frame = Make("Metody oceneni", 910);
  Show();
  const TWPViewOptions editing = ViewBit(wpShowGridlines) | ViewBit(wpShowInvisibleText);
  // The marks for spaces and paragraph ends are switched on first, so that finding them off in
  // preview proves preview removed them.
  frame->KXRichText1->SetViewOptions(frame->KXRichText1->ViewOptions() | ViewBit(wpShowSPC) | ViewBit(wpShowCR));
  frame->SetPreviewMode(true);
  EXPECT_TRUE(frame->KXRichText1->GetReadOnly());
  EXPECT_EQ(frame->KXRichText1->ViewOptions() & (editing | ViewBit(wpShowSPC) | ViewBit(wpShowCR)), 0u);
  frame->SetPreviewMode(false);
  EXPECT_FALSE(frame->KXRichText1->GetReadOnly());
  // Leaving preview has to bring gridlines and hidden text back; the other two marks are not
  // checked here.
  EXPECT_EQ(frame->KXRichText1->ViewOptions() & editing, editing);
}

TEST_F(TextEditorFrameTest, MergeFieldsComeFromTheDataTheOptionsAndTheTemplates) {
  // 3000000000 doesn't fit a signed 32-bit number and would print as -1294967296 if read as one;
  // in the same way a byte of 200 would turn into -56.
  record.SetDword("Cislo", 3000000000u);
  record.SetByte("Maly", 200);
  record.SetInt32("Zaporny", -12);
  record.SetDouble("Plocha", 12.5);
  record.SetString("Nazev", "Dum");
  record.SetString("Datum vyhotovení"_cp, "1.2.2026");
  // A nested object has to be created before GetDataObject can hand it out to be filled.
  record.CreateDataObject("Vlastník"_cp, TKXDataObject::kNoIndex);
  TKXDataObject* owner = record.GetDataObject("Vlastník"_cp);
  owner->SetString("Jmeno", "Jan");
  owner->SetString("Prijmeni", "Novak");
  record.CreateDataObject("Objednatel", TKXDataObject::kNoIndex);
  TKXDataObject* client = record.GetDataObject("Objednatel");
  client->SetString("Spolecnost", "Banka a.s.");
  client->SetString("Ulice", "Dlouha");
  client->SetString("CP", "5");
  client->SetString("PSC", "11000");
  client->SetString("Mesto", "Praha");
  // The appraiser's data is the shared option group, not a part of the record; fields starting
  // with "Znalec." read from it, and "Město a Datum" joins its town with the record's date.
  TKXDataObject* appraiser = OptionGroup(ogUser);
  appraiser->SetString("Město v 6 pádě"_cp, "Brně"_cp);
  appraiser->SetString("Telefon", "123 456");
  appraiser->SetString("e-mail", "znalec@example.cz");
  std::vector<std::string> ran;
  TChapterMergeSources sources;
  sources.data = &record;
  sources.appraiser = appraiser;
  // The list of names shows which templates ran and how often, so a nested run would show as an
  // extra entry.
  sources.processTemplate = [&](const char* name) {
    ran.push_back(name);
    // A template that merges the same field again must not run itself.
    TWPMMInsertTextContents inner;
    // The inner field is "Obsah" while "Informace o nemovitosti" runs too, and it comes back empty
    // then as well: the block holds across the two templates, not just for a template inside
    // itself. The old text is cleared rather than kept.
    inner.Text = "stale";
    ChapterMergeFieldText(sources, "Obsah", inner);
    EXPECT_EQ(inner.Text, "");
    EXPECT_EQ(inner.Paragraphs, nullptr);
    return ChapterRtf("Zprava " + AnsiString(name));
  };
  // A number of type double and a name with no row both give the field's own name. A person gives
  // the company if there is one, else first name and surname. "kraj" and "obec" give an empty
  // text.
  struct Case {
    const char* field;
    AnsiString text;
  } cases[] = {
      {"Cislo", "3000000000"},
      {"Maly", "200"},
      {"Zaporny", "-12"},
      {"Plocha", "Plocha"},
      {"Nazev", "Dum"},
      {"Neni", "Neni"},
      {"Vlastník"_cp, "Jan Novak"},
      {"Objednatel.Jméno"_cp, "Banka a.s."},
      {"Objednatel.Adresa", "Dlouha 5, 11000 Praha"},
      {"Znalec.Telefon", "123 456"},
      {"Znalec.e-mail", "znalec@example.cz"},
      {"Město a Datum"_cp, "Brně, 1.2.2026"_cp},
      {"kraj", ""},
      {"obec", ""},
      {"Obsah", "Zprava Obsah"},
      {"Informace o nemovitosti", "Zprava Informace o nemovitosti"},
  };
  // The templates' reports come as paragraphs of their own, not as text.
  for (const Case& c : cases) {
    TWPMMInsertTextContents contents;
    // The old text makes a field that writes nothing visible, above all those that must come out
    // empty.
    contents.Text = "stale";
    ChapterMergeFieldText(sources, c.field, contents);
    const AnsiString paragraphs = contents.Paragraphs ? contents.Paragraphs->GetPlainText() : AnsiString();
    // One of the two parts is empty in each case, so their sum fits one expected text; the next
    // check tells which part carried it.
    EXPECT_EQ(contents.Text + paragraphs, c.text) << c.field;
    EXPECT_EQ(contents.Paragraphs != nullptr, std::string_view(c.field) == "Obsah" ||
                                                  std::string_view(c.field) == "Informace o nemovitosti") << c.field;
  }
  EXPECT_EQ(ran, (std::vector<std::string>{"Obsah", "Informace o nemovitosti"}));

  // The no-value marker of a number gives an empty text; an owner with an address and a number
  // gets both.
  record.SetDword("Cislo", 0xFFFFFFFFu);
  owner->SetString("Ulice", "Kratka");
  owner->SetString("CP", "7");
  owner->SetString("Mesto", "Brno");
  owner->SetString("IČ"_cp, "12345678");
  // The owner has no PSC, and the address closes up without it: "Kratka 7, Brno". Earlier, with
  // neither address nor number, the same field gave the bare name without any comma.
  const Case later[] = {{"Cislo", ""}, {"Vlastník"_cp, "Jan Novak, Kratka 7, Brno, IČ/RČ: 12345678"_cp}};
  for (const Case& c : later) {
    TWPMMInsertTextContents contents;
    ChapterMergeFieldText(sources, c.field, contents);
    EXPECT_EQ(contents.Text, c.text) << c.field;
  }
  // Without a data object a field that names a path keeps its content.
  TWPMMInsertTextContents kept;
  kept.Text = "kept";
  // Unlike "Neni" above, which is looked up in a record and replaced by its name, a field with no
  // record to look in is left untouched.
  ChapterMergeFieldText(TChapterMergeSources{}, "Cislo", kept);
  EXPECT_EQ(kept.Text, "kept");

  // The frame's own merge reads its data.
  TFTextEditorFrame* frame = Make("Metody oceneni", 910);
  // The frame already exists and the field held the no-value marker when it was made, so the
  // number can only come from a read at merge time.
  record.SetDword("Cislo", 3000000000u);
  TWPMMInsertTextContents merged;
  frame->MailMergeGetText(frame->KXRichText1, "Cislo", merged);
  EXPECT_EQ(merged.Text, "3000000000");
}

// "Obsah" and "Informace o nemovitosti" bring the template's paragraphs with their own look
// into the chapter, and the chapter read back from its RTF has them still.
TEST(ChapterTemplateMergeTest, TheTemplatesParagraphsKeepTheirAttributesInTheChapterReadBack) {
  // No data object is needed: the two template fields go to processTemplate alone.
  TChapterMergeSources sources;
  sources.processTemplate = [](const char* name) {
    // The first paragraph is centred (\qc) and bold (\b), the second starts afresh with \pard and
    // is indented by 567 twips (\li567). Each mark is checked again after the merge.
    return AnsiString(R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0 Arial;}}\pard\qc\plain\f0\b )") + name +
           R"(\par\pard\li567\plain\f0 1. Úvod\par})"_cp;
  };
  for (const char* field : {"Obsah", "Informace o nemovitosti"}) {
    SCOPED_TRACE(field);
    TWPRichText chapter;
    chapter.InputField('[', AnsiString(field) + "]", field);
    chapter.FastMergeText([&](const AnsiString& name, TWPMMInsertTextContents& contents) {
      ChapterMergeFieldText(sources, name, contents);
    });
    TWPRichText readBack;
    // A second object loads the written RTF, so attributes that live in memory but don't get
    // written would be missing here.
    readBack.SetRtfText(chapter.GetRtfText());
    // An exact match also rules out an empty paragraph left before, between or after the
    // template's two.
    EXPECT_EQ(readBack.GetPlainText(), AnsiString(field) + "\r\n1. Úvod"_cp);
    const TParagraph* heading = readBack.Document().Body.First();
    ASSERT_NE(heading->Next(), nullptr);
    EXPECT_EQ(heading->Attr.Alignment, paCenter);
    EXPECT_EQ(heading->Next()->Attr.IndentLeft, 567);
    EXPECT_TRUE(heading->FirstLine()->AttrAt(1).Has(afsBold));
  }
}

TEST_F(TextEditorFrameTest, TheDocumentWindowAsksBeforeClosingAnUnsavedDocument) {
  // Read-only and already written documents close without asking, so their answer is never used.
  // Otherwise Cancel keeps the window open, No closes it without saving, and Yes saves once and
  // closes.
  struct Case {
    bool readOnly;
    bool written;
    int answer;
    bool asked;
    bool closes;
    int saves;
  } cases[] = {
      {false, false, IDCANCEL, true, false, 0}, {false, false, IDNO, true, true, 0},
      {false, false, IDYES, true, true, 1},     {true, false, IDYES, false, true, 0},
      {false, true, IDYES, false, true, 0},
  };
  for (const Case& c : cases) {
    TKXTextDocument document;
    document.SetReadOnly(c.readOnly);
    document.SetWritten(c.written);
    int saves = 0;
    int commits = 0;
    // The callback reports success by returning true after counting the call.
    TFTextEditor::Host.SaveDocument = [&](TKXDocument&) { return ++saves, true; };
    // Must be called as often as SaveDocument: the edit in progress is committed when the answer
    // is Yes, and not when the user cancels or discards.
    TFTextEditor::Host.CommitActiveEdit = [&] { ++commits; };
    auto* window = new TFTextEditor(&document);
    // Otherwise close() would delete the window, which is still used below and deleted by hand.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    // The text is needed: a new document with an empty editor closes without the question.
    window->EditorRichText()->SetRtfText(ChapterRtf("Volny dokument: zapis z prohlidky nemovitosti."));
    window->show();
    // This sink, made inside the loop, takes the window's message instead of the fixture's, so
    // each case counts from zero.
    MessageSink sink;
    sink.Answer(c.answer);
    EXPECT_EQ(window->close(), c.closes);
    EXPECT_EQ(sink.Shown().size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(sink.Shown()[0].text, "Dokument není uložen,\r\nchcete jej před zavřením okna uložit.\r\n"_cp);
      EXPECT_EQ(sink.Shown()[0].caption, "Upozornění"_cp);
      EXPECT_EQ(sink.Shown()[0].flags, unsigned(MB_YESNOCANCEL | MB_ICONQUESTION));
    }
    EXPECT_EQ(saves, c.saves);
    EXPECT_EQ(commits, c.saves);
    if (c.answer == IDCANCEL) Grab(*window, "text-editor.png");
    // With the handler gone, taking the window down can't raise the question again, even after
    // Cancel left it open. The window is deleted while its document, a local of this round, still
    // exists.
    window->OnCloseQuery = nullptr;
    delete window;
  }
  TFTextEditor::Host = {};
}

// A new document left empty holds nothing to lose: its window closes without the question. Text
// in it, or a document with a file of its own, is asked about.
TEST_F(TextEditorFrameTest, ANewDocumentLeftEmptyClosesWithoutTheQuestion) {
  // No case marks the document as written, so the file name and the text alone decide whether it
  // asks.
  struct Case {
    const char* name;
    const char* fileName;
    const char* text;
    bool asked;
  } cases[] = {
      {"new and empty", "", nullptr, false},
      {"new with text", "", "Zapis z prohlidky.", true},
      {"its own file, emptied", "zapis.rtf", nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKXTextDocument document;
    document.SetFileName(c.fileName);
    auto* window = new TFTextEditor(&document);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    if (c.text) window->EditorRichText()->SetRtfText(ChapterRtf(c.text));
    window->show();
    MessageSink sink;
    // No lets the window close whether or not the question comes, so close() is true in each case
    // and the number of messages is what tells them apart.
    sink.Answer(IDNO);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(sink.Shown().size(), c.asked ? 1u : 0u);
    window->OnCloseQuery = nullptr;
    delete window;
  }
}

}  // namespace

namespace {

// A section frame that makes its description editor before it takes its data, as the method
// frames do.
class TEditorFirstFrame : public TKXMainFrame {
 public:
  // The order is the point: the editor is made while built is still false, so a Loaded call set
  // off by making it is caught. The frame's own Loaded call comes last, when it is complete.
  explicit TEditorFirstFrame(QWidget* owner) : TKXMainFrame(owner) {
    MakeChapterEditor(this, this, "Metody oceneni", 910);
    built = true;
    Loaded();
  }
  void SetFormMode(std::uint8_t) override {}
  void Loaded() override {
    // The flag sticks: one early call keeps it true even after the proper call at the end of the
    // constructor. Calls during the base class's constructor don't arrive here, as C++ runs the
    // base version then.
    loadedUnbuilt = loadedUnbuilt || !built;
    TKXMainFrame::Loaded();
  }

  bool built = false;
  bool loadedUnbuilt = false;
};

TEST_F(TextEditorFrameTest, AFrameMakingItsEditorBeforeItsDataIsNotLoadedHalfBuilt) {
  // MakeChapterEditor builds through the installed maker, so this has to come before the frame is
  // constructed.
  InstallChapterEditorFrames();
  TKXForm host;
  auto* frame = new TEditorFirstFrame(&host);
  EXPECT_FALSE(frame->loadedUnbuilt);
  QApplication::processEvents();
  // Makes the check above count: had no editor been made, nothing could have loaded the frame
  // early.
  EXPECT_NE(frame->findChild<TFTextEditorFrame*>(), nullptr);
  InstallChapterEditorMaker(nullptr);
}

}  // namespace
