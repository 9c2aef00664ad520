/*
 * Checks what TMemo and TRichEdit take from the clipboard and from a drop, and how OfferedText
 * reduces offered data to its text formats. The box tests run the same steps on both widgets
 * through Boxes() and rely on the text being "abc" at the start of each round, so whatever a round
 * inserts must be undone or must never have got in.
 */
#include "platform/vcl/OfferedText.h"
#include "platform/vcl/TextBoxes.h"
#include "tests/support/NoTextOffers.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A box of each kind with the text "abc", the caret after it.
struct Box {
  const char* kind;
  // This common base is enough for focus, keys and the viewport; reading the text and pasting are
  // not part of it, hence the two functions below.
  QAbstractScrollArea* widget;
  std::function<QString()> text;
  std::function<void()> paste;
};

class TextBoxesTest : public testing::Test {
 protected:
  TextBoxesTest() {
    memo.setPlainText(QStringLiteral("abc"));
    memo.moveCursor(QTextCursor::End);
    rich.setPlainText(QStringLiteral("abc"));
    rich.moveCursor(QTextCursor::End);
    window.resize(400, 300);
    memo.setGeometry(0, 0, 400, 150);
    rich.setGeometry(0, 150, 400, 150);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
  }
  std::vector<Box> Boxes() {
    // The functions capture the fixture, so a Box must not outlive the test that asked for it.
    return {{"memo", &memo, [this] { return memo.toPlainText(); }, [this] { memo.paste(); }},
            {"rich text", &rich, [this] { return rich.toPlainText(); }, [this] { rich.paste(); }}};
  }

  // The window must stay declared before the boxes. Members are destroyed in reverse order, so the
  // boxes leave their parent first; otherwise the window would delete children that were not
  // allocated with new.
  QWidget window;
  TMemo memo{&window};
  TRichEdit rich{&window};
};

TEST_F(TextBoxesTest, AnOfferWithoutTextIsNeitherPastedNorDropped) {
  for (const Box& box : Boxes()) {
    box.widget->setFocus();
    for (const NoTextOffer& offer : NoTextOffers()) {
      OfferOnClipboard(offer);
      QTest::keyClick(box.widget, Qt::Key_V, Qt::ControlModifier);
      QTest::keyClick(box.widget, Qt::Key_Insert, Qt::ShiftModifier);
      // Ctrl+V, Shift+Insert and a direct call are three ways to the same paste, and each has to
      // refuse the offer.
      box.paste();
      // An offer may make no data at all, and then there is nothing to drop.
      if (const std::unique_ptr<QMimeData> dropped{offer.make()})
        EXPECT_FALSE(DropOn(box.widget->viewport(), *dropped)) << box.kind << ": " << offer.what;
      // The text is not reset between offers, so anything that slipped in would also fail the
      // later rounds.
      EXPECT_EQ(box.text(), QStringLiteral("abc")) << box.kind << ": " << offer.what;
    }
  }
}

TEST_F(TextBoxesTest, TextHtmlAndFilesArePastedAndDroppedAsBefore) {
  struct Case {
    const char* what;
    std::function<void(QMimeData&)> fill;
    const char* inserted;
  } const cases[] = {
      {"text", [](QMimeData& data) { data.setText(QStringLiteral("de")); }, "de"},
      {"HTML beside its text",
       [](QMimeData& data) {
         data.setHtml(QStringLiteral("<b>de</b>"));
         data.setText(QStringLiteral("de"));
       },
       "de"},
      {"a list of files",
       [](QMimeData& data) { data.setUrls({QUrl::fromLocalFile(QStringLiteral("/home/odhadce/x.pos"))}); },
       "file:///home/odhadce/x.pos"},
  };
  for (const Box& box : Boxes()) {
    box.widget->setFocus();
    for (const Case& c : cases) {
      // The clipboard takes ownership of this object, so it is not deleted here; the dropped data
      // below stays owned by the test.
      auto* offered = new QMimeData;
      c.fill(*offered);
      QGuiApplication::clipboard()->setMimeData(offered);
      QTest::keyClick(box.widget, Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(box.text(), QStringLiteral("abc") + c.inserted) << box.kind << ": " << c.what;
      // Undo brings "abcde" back to "abc" for the next case, which needs each paste to be a single
      // undo step.
      QTest::keyClick(box.widget, Qt::Key_Z, Qt::ControlModifier);
    }
    QMimeData dropped;
    dropped.setText(QStringLiteral("x"));
    EXPECT_TRUE(DropOn(box.widget->viewport(), dropped)) << box.kind;
    // Three characters plus the dropped "x" make four; only the length is checked, so the place of
    // the drop does not matter.
    EXPECT_EQ(box.text().size(), 4) << box.kind;
  }
}

TEST(OfferedTextTest, KeepsTheTextFormatsInTheirOrderAndNothingElse) {
  EXPECT_EQ(OfferedText(nullptr), nullptr);
  for (const NoTextOffer& offer : NoTextOffers()) {
    const std::unique_ptr<QMimeData> data{offer.make()};
    EXPECT_EQ(OfferedText(data.get()), nullptr) << offer.what;
  }
  QMimeData offered;
  offered.setData(QStringLiteral("text/markdown"), "**de**");
  offered.setData(QStringLiteral("CorvinaObject"), "record");
  offered.setText(QStringLiteral("de"));
  // Of the four kinds of data set here, the custom record and the image must not reach the copy.
  offered.setImageData(QImage(2, 2, QImage::Format_RGB32));
  const std::unique_ptr<QMimeData> copy = OfferedText(&offered);
  ASSERT_NE(copy, nullptr);
  // Markdown stays ahead of plain text because it was offered first.
  EXPECT_EQ(copy->formats(), (QStringList{QStringLiteral("text/markdown"), QStringLiteral("text/plain")}));
  EXPECT_EQ(copy->data(QStringLiteral("text/markdown")), "**de**");
  EXPECT_EQ(copy->text(), QStringLiteral("de"));
}

}  // namespace
