/*
 * Checks the controls that show something without editing it: labels, memos, hyperlinks and image
 * lists. Labels and image lists read a record item named by their reference, so the tests fill the
 * record and set the reference before they ask for the value. Memos and links stand alone and are
 * driven through their setters. The link tests swap the routine that opens addresses for one that
 * records them, so nothing is really opened.
 */
#include "EditTesting.h"

#include "framework/controls/labels/KXHyperLink.h"
#include "framework/controls/labels/KXImageList.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/labels/KXMemo.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QFontMetrics>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct LabelCase {
  const char* reference;
  int decimals;
  const char* shown;
};

// Byte, Word, Dword, Double and text items replace the caption; signed integers and references
// that give no usable value leave "návrh" in place. RefDoubleDecPlaces sets the rounding, not the
// number of digits shown: 1234.56 with 0 places becomes 1235.00 and with 1 place 1234.60.
TEST(KXLabelTest, ShowsUnsignedNumbersRealsAndTextsAndKeepsItsTextForOtherItems) {
  EditFixture fixture;
  fixture.record.SetByte("Byte", 200);
  fixture.record.SetWord("Word", 65000);
  fixture.record.SetDword("Dword", 4000000000u);
  fixture.record.SetInt32("Int32", -5);
  fixture.record.SetInt8("Int8", 5);
  fixture.record.SetDouble("Double", 1234.56);
  fixture.record.SetString("Text", TKXString("Brno-město"_cp));
  const LabelCase cases[] = {
      {"Byte", 2, "200"},
      {"Word", 2, "65000"},
      {"Dword", 2, "4000000000"},
      {"Double", 2, "1234.56"},
      {"Double", 0, "1235.00"},
      {"Double", 1, "1234.60"},
      {"Text", 2, "Brno-město"_cp},
      {"Int32", 2, "návrh"_cp},
      {"Int8", 2, "návrh"_cp},
      {"Vyraz", 2, "návrh"_cp},
      {"Chybi", 2, "návrh"_cp},
  };
  for (const LabelCase& c : cases) {
    auto* label = new TKXLabel(fixture.form, "návrh"_cp);
    label->Reference = c.reference;
    label->RefDoubleDecPlaces = std::uint16_t(c.decimals);
    // Loaded() reads the item, so the reference and the decimal places must be set before it.
    label->Loaded();
    EXPECT_EQ(label->GetText(), AnsiString(c.shown)) << c.reference << " " << c.decimals;
  }
}

TEST(KXLabelTest, AnAutoWidthLabelTakesItsTextsWidthAndReportsIt) {
  EditFixture fixture;
  auto* label = new TKXLabel(fixture.form);
  label->SetText("Celková plocha pozemku"_cp);
  label->AutoWidth = true;
  std::uint32_t reported = 0;
  label->OnAutoWidth = [&reported](TKXLabel*, std::uint32_t width) { reported = width; };
  fixture.Show();
  // Rendering the label here ensures that it has been painted before its width is checked.
  label->grab();
  // The expected width is measured with the label's own font, plus 6 pixels, so the test does not
  // depend on which fonts are installed.
  const int expected = QFontMetrics(label->font()).horizontalAdvance(QString::fromUtf8("Celková plocha pozemku")) + 6;
  EXPECT_EQ(label->width(), expected);
  EXPECT_EQ(reported, std::uint32_t(expected));
}

// The height is the number of shown lines times the font height, so three lines give three
// heights. JoinedLines() puts nothing between the lines; a space wanted at a line break must be
// part of the line, as in "slovo ".
TEST(KXMemoTest, AutoHeightFollowsTheLinesAndAWrappedMemoJoinsThemWithoutASeparator) {
  TKXMemo memo;
  memo.resize(200, 10);
  memo.SetAutoHeight(true);
  memo.SetLines({"první", "druhý", "třetí"});
  EXPECT_EQ(memo.height(), 3 * QFontMetrics(memo.font()).height());
  EXPECT_EQ(memo.JoinedLines(), "prvnídruhýtřetí");

  memo.SetAutoWrap(true);
  memo.SetLines({"slovo ", "slovo slovo slovo slovo slovo slovo slovo slovo slovo slovo slovo slovo"});
  EXPECT_GT(memo.height(), QFontMetrics(memo.font()).height()) << "the long text wraps onto more lines";

  const int height = memo.height();
  // SetText replaces all lines with a single one but leaves the height alone, unlike SetLines.
  memo.SetText("jediný řádek"_cp);
  EXPECT_EQ(memo.GetLines().size(), 1u);
  EXPECT_EQ(memo.height(), height) << "the window text does not change the height";
  EXPECT_EQ(memo.Tag, tagMemo);
}

// An empty `opened` means that the address is refused.
struct LinkCase {
  const char* url;
  TKXHyperLinkProtocol protocol;
  const char* opened;
};

TEST(KXHyperLinkTest, AddsTheProtocolOnlyToAnAddressWithoutOneAndOpensOnlyKnownSchemes) {
  const LinkCase cases[] = {
      {"www.taxaro.cz", lpHttp, "http://www.taxaro.cz"},
      {"  www.taxaro.cz  ", lpHttp, "http://www.taxaro.cz"},
      {"https://www.taxaro.cz/a?b=1", lpHttp, "https://www.taxaro.cz/a?b=1"},
      {"HTTP://www.taxaro.cz", lpHttp, "HTTP://www.taxaro.cz"},
      {"www.taxaro.cz:8080/x", lpHttp, "http://www.taxaro.cz:8080/x"},
      {"posta@taxaro.cz", lpMailto, "mailto:posta@taxaro.cz"},
      {"mailto:posta@taxaro.cz", lpMailto, "mailto:posta@taxaro.cz"},
      {"mailto:posta@taxaro.cz", lpHttp, "mailto:posta@taxaro.cz"},
      {"file:///etc/passwd", lpHttp, ""},
      {"javascript:alert(1)", lpHttp, ""},
      {"smb://server/share", lpHttp, ""},
      {"", lpHttp, ""},
  };
  for (const LinkCase& c : cases) EXPECT_EQ(HyperLinkAddress(c.url, c.protocol), AnsiString(c.opened)) << c.url;
}

TEST(KXHyperLinkTest, AClickOpensTheAddressAfterOnBeforeLinkAndAnEmptyUrlOpensNothing) {
  std::vector<QString> opened;
  // The opener is shared by all links, so the former one is kept and put back at the end.
  const auto previous = TKXHyperLink::SetOpener([&opened](const QUrl& url) {
    opened.push_back(url.toString());
    return true;
  });
  TKXHyperLink link;
  link.SetCaption("Napište nám"_cp);
  link.resize(100, 20);
  int before = 0;
  int clicks = 0;
  link.OnBeforeLink = [&](TKXHyperLink*) {
    ++before;
    // Nothing may have been opened yet at this point, which proves that the handler runs before
    // the opener.
    EXPECT_TRUE(opened.empty());
  };
  link.OnClick = [&clicks](TKXHyperLink*) { ++clicks; };
  link.Protocol = lpMailto;
  link.SetUrl(" posta@taxaro.cz ");
  EXPECT_EQ(link.GetUrl(), "posta@taxaro.cz");
  QTest::mouseClick(&link, Qt::LeftButton);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "mailto:posta@taxaro.cz");
  EXPECT_EQ(before, 1);

  link.SetUrl("");
  // With an empty address neither OnBeforeLink nor the opener runs, but OnClick still does, so the
  // clicks reach 2 while the other counts stay at 1.
  QTest::mouseClick(&link, Qt::LeftButton);
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(before, 1);
  EXPECT_EQ(clicks, 2) << "the label's own click handling goes on";
  TKXHyperLink::SetOpener(previous);
}

// An empty reference gives -1, and a text, real or missing item gives 0. One control serves all
// the cases in turn, so the 0 after Dword's 12 shows that the old index is not kept.
TEST(KXImageListTest, TheImageNumberComesFromAnIntegerItem) {
  EditFixture fixture;
  fixture.record.SetByte("Byte", 7);
  fixture.record.SetInt16("Int16", -3);
  fixture.record.SetDword("Dword", 12);
  auto* images = new TKXImageList(fixture.form);
  EXPECT_EQ(images->Tag, 0x20100);
  const struct {
    const char* reference;
    int index;
  } cases[] = {{"", -1}, {"Byte", 7}, {"Int16", -3}, {"Dword", 12}, {"Text", 0}, {"Double", 0}, {"Chybi", 0}};
  for (const auto& c : cases) {
    images->SetReference(c.reference);
    images->GetData();
    EXPECT_EQ(images->GetImageIndex(), c.index) << c.reference;
  }
}

}  // namespace
