// A paste of several paragraphs is one edit of the text, whatever the paragraphs, their fonts
// and the way it is given: the text changes once (and is laid out once), "Zpět" takes the whole
// paste back in one step, and the pasted text keeps its tags and fonts by the paste rule.
#include "RichTextTesting.h"

#include "platform/speller/Speller.h"
#include "platform/wp/view/WPQtDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>

#include <QClipboard>
#include <QCursor>
#include <QMimeData>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

constexpr std::int32_t kTag = 5;
// The start of the second paragraph, "Druhý".
constexpr int kPasteAt = 6;

QMimeData* PlainLines() {
  auto* data = new QMimeData;
  data->setText(QString::fromUtf8("jedna\nčtyři m2\ntři"));
  return data;
}

QMimeData* CentredCourier() {
  auto* data = new QMimeData;
  QString html;
  for (const char* word : {"jedna", "dva", "tři"})
    html += QStringLiteral("<p align=center><span style=\"font-family:'Courier New'; font-size:20pt\">%1</span></p>")
                .arg(QString::fromUtf8(word));
  data->setHtml(html);
  return data;
}

QMimeData* OwnCentredCourier() {
  QMimeData* data = CentredCourier();
  data->setData(QStringLiteral("application/x-taxaro-richtext-owner"), QByteArray::number(QCoreApplication::applicationPid()));
  return data;
}

enum class Way { CtrlV, ShiftInsert, Menu };

struct PasteCase {
  const char* what;
  QMimeData* (*offer)();
  Way way;
  // The text after the paste, code page 1250.
  const char* after;
  // The font of the pasted characters and whether their paragraphs are centred (kept) or
  // justified (a paste from another program takes the default font and is justified).
  const char* font;
  int halfPoints;
  bool reset;
};

std::ostream& operator<<(std::ostream& out, const PasteCase& c) { return out << c.what; }

const PasteCase kPastes[] = {
    {"plain lines from another program by Ctrl+V", PlainLines, Way::CtrlV,
     "První\r\njedna\r\nčtyři m2\r\ntřiDruhý\r\nTřetí"_cp, "Arial", 18, true},
    {"centred Courier from another program by Shift+Insert", CentredCourier, Way::ShiftInsert,
     "První\r\njedna\r\ndva\r\ntřiDruhý\r\nTřetí"_cp, "Arial", 18, true},
    {"centred Courier copied in this program from the menu", OwnCentredCourier, Way::Menu,
     "První\r\njedna\r\ndva\r\ntřiDruhý\r\nTřetí"_cp, "Courier New", 40, false},
};

class RichTextPasteTest : public ::testing::TestWithParam<PasteCase> {
 protected:
  void SetUp() override {
    editor = f.Make("Text");
    f.Show();
    RichTextFixture::Focus(editor);
    editor->SetRtfText(RtfOf(kBefore));
    editor->Model().Document().Body.First()->Attr.Tag = kTag;
    editor->Refresh();
    editor->SetCPPosition(kPasteAt);
    QApplication::clipboard()->setMimeData(GetParam().offer());
    QApplication::processEvents();
  }

  void Paste() {
    switch (GetParam().way) {
      case Way::CtrlV: QTest::keyClick(editor->Internal(), Qt::Key_V, Qt::ControlModifier); break;
      case Way::ShiftInsert: QTest::keyClick(editor->Internal(), Qt::Key_Insert, Qt::ShiftModifier); break;
      case Way::Menu: editor->PasteFromClipboard(); break;
    }
  }

  QTextDocument* Document() const { return editor->Internal()->document(); }
  QTextBlock Block(int number) const { return Document()->findBlockByNumber(number); }
  std::int32_t TagOf(int block) const { return Block(block).blockFormat().property(wp::kTagProperty).toInt(); }
  Qt::Alignment AlignmentOf(int block) const { return Block(block).blockFormat().alignment(); }

  const AnsiString kBefore = "První\r\nDruhý\r\nTřetí"_cp;
  RichTextFixture f;
  TKXRichText* editor = nullptr;
};

TEST_P(RichTextPasteTest, IsOneChangeOfTheTextThatOneUndoTakesBack) {
  const QSignalSpy changes(Document(), &QTextDocument::contentsChange);
  const QSignalSpy steps(Document(), &QTextDocument::undoCommandAdded);
  Paste();
  ASSERT_EQ(editor->GetPlainText(), GetParam().after);
  EXPECT_EQ(changes.count(), 1) << "the text is laid out again after every change";
  EXPECT_EQ(steps.count(), 1);

  editor->UndoEdit();
  EXPECT_EQ(editor->GetPlainText(), kBefore);
  EXPECT_EQ(TagOf(0), kTag);
  EXPECT_FALSE(editor->CanUndoEdit()) << "nothing was done before the paste";
  editor->RedoEdit();
  EXPECT_EQ(editor->GetPlainText(), GetParam().after);
  EXPECT_FALSE(editor->CanRedoEdit());
}

TEST_P(RichTextPasteTest, PastedParagraphsLoseTheirTagsAndTakeTheirFontsByThePasteRule) {
  const PasteCase& c = GetParam();
  const TAttr druhyBefore = AttrAt(*editor, kPasteAt + 3);
  const AnsiString druhyFontBefore = editor->Model().GetFontName(druhyBefore.Font);
  Paste();
  ASSERT_EQ(editor->GetPlainText(), c.after);
  ASSERT_EQ(Document()->blockCount(), 5);
  EXPECT_EQ(TagOf(0), kTag) << "the paragraph the paste went into keeps its tag";
  EXPECT_FALSE(AlignmentOf(0) & (Qt::AlignJustify | Qt::AlignHCenter)) << "nor is it touched";
  for (int block = 1; block <= 3; ++block) {
    EXPECT_EQ(TagOf(block), 0) << block;
    EXPECT_EQ(bool(AlignmentOf(block) & Qt::AlignJustify), c.reset) << block;
    // The first pasted paragraph joins the one at the caret and takes its format.
    EXPECT_EQ(bool(AlignmentOf(block) & Qt::AlignHCenter), !c.reset && block > 1) << block;
  }
  EXPECT_FALSE(AlignmentOf(4) & Qt::AlignJustify) << "the paragraph after the paste stays as it was";
  TWPRichText& model = editor->Model();
  for (const int position : {kPasteAt, kPasteAt + 6, Document()->findBlockByNumber(3).position()}) {
    EXPECT_EQ(model.GetFontName(AttrAt(*editor, position).Font), c.font) << position;
    EXPECT_EQ(AttrAt(*editor, position).Size, c.halfPoints) << position;
  }
  const TAttr druhy = AttrAt(*editor, Document()->findBlockByNumber(3).position() + 3 + 3);
  EXPECT_EQ(model.GetFontName(druhy.Font), druhyFontBefore) << "the text after the paste keeps its font";
  EXPECT_EQ(druhy.Size, druhyBefore.Size);
  EXPECT_EQ(editor->GetMStatus(), stEdited);
  f.Leave();
  EXPECT_EQ(f.StoredPlain(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Pastes, RichTextPasteTest, ::testing::ValuesIn(kPastes));

// A paste long enough to take a moment shows the wait cursor while it runs, and only then.
TEST(RichTextLongPasteTest, ShowsTheWaitCursorWhileALongTextIsPasted) {
  RichTextFixture f;
  TKXRichText* editor = f.Make("Text");
  f.Show();
  RichTextFixture::Focus(editor);
  std::optional<Qt::CursorShape> during;
  editor->OnBeforePasteEvent = [&](TKXRichText*, bool&, TParagraph*) {
    const QCursor* cursor = QApplication::overrideCursor();
    during = cursor ? std::optional(cursor->shape()) : std::nullopt;
  };
  const QString line = QStringLiteral("Pozemek je zastavěn rodinným domem a přístupný z veřejné komunikace.\n");
  struct Case {
    const char* what;
    int lines;
    bool waits;
  } const cases[] = {{"a few lines", 3, false}, {"a long document", 2000, true}};
  for (const Case& c : cases) {
    editor->SetRtfText(RtfOf(""));
    auto* data = new QMimeData;
    data->setText(line.repeated(c.lines));
    QApplication::clipboard()->setMimeData(data);
    during.reset();
    QTest::keyClick(editor->Internal(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(editor->Internal()->document()->blockCount(), c.lines + 1) << c.what;
    EXPECT_EQ(during == Qt::WaitCursor, c.waits) << c.what;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.what << ": the cursor comes back";
  }
}

// A paste that needed the scroll bar laid every paragraph out once at the view's width and once
// more when the bar took its room; and the marks of misspelled words, set as layout formats,
// made the layout split every paragraph at each of them. The text is laid out once now, at the
// width it keeps, and its misspelled words are marked.
TEST(RichTextLongPasteTest, LaysThePastedTextOutOnceWithItsMisspelledWordsMarked) {
  RichTextFixture f;
  TKXRichText::DefaultSpellCheckWord = [](TKXRichText*, const AnsiString& word, TSpellCheckResult& result) {
    result.Exclude(TSpellCheckFlag::spIgnored);
    if (word == "chybou") result.Include(TSpellCheckFlag::spMisSpelled);
  };
  TKXRichText* editor = f.Make("Text");
  TKXRichText::DefaultSpellCheckWord = nullptr;
  f.Show();
  RichTextFixture::Focus(editor);
  editor->SetRtfText(RtfOf(""));
  QTextDocument* document = editor->Internal()->document();
  ASSERT_FALSE(editor->Internal()->verticalScrollBar()->isVisible());
  const QString line = QStringLiteral("Pozemek s chybou je zastavěn rodinným domem a přístupný z veřejné komunikace.\n");
  constexpr int kLines = 300;
  auto* data = new QMimeData;
  data->setText(line.repeated(kLines));
  QApplication::clipboard()->setMimeData(data);
  // Counted from the moment the pasted text is in the document.
  bool pasted = false;
  int layouts = 0;
  QObject::connect(document, &QTextDocument::contentsChange, editor, [&](int, int, int added) {
    if (added >= kLines * line.size()) pasted = true;
  });
  QObject::connect(document->documentLayout(), &QAbstractTextDocumentLayout::update, editor, [&] {
    if (pasted) ++layouts;
  });
  QTest::keyClick(editor->Internal(), Qt::Key_V, Qt::ControlModifier);
  QApplication::processEvents();
  document->idealWidth();
  ASSERT_TRUE(pasted);
  ASSERT_EQ(document->blockCount(), kLines + 1);
  EXPECT_TRUE(editor->Internal()->verticalScrollBar()->isVisible());
  EXPECT_EQ(layouts, 1);
  const int lastLine = document->findBlockByNumber(kLines - 1).position();
  for (const int word : {10, lastLine + 10}) EXPECT_TRUE(editor->IsMarkedMisspelled(word)) << word;
  for (const int other : {0, lastLine + 17}) EXPECT_FALSE(editor->IsMarkedMisspelled(other)) << other;
}

}  // namespace
