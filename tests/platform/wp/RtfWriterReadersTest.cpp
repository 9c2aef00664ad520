/*
 * Checks that the written RTF can be understood by readers other than our own. Documents are
 * loaded or typed in, written, and searched for the exact control words that such readers rely on,
 * then read back to show that nothing was lost for us either. The last test hands a file to
 * pandoc, if it is installed, and compares the plain text it returns.
 */
#include "WPTestText.h"

#include "platform/wp/model/WPDocument.h"
#include "platform/wp/rtf/RtfReader.h"
#include "platform/wp/rtf/RtfWriter.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

std::vector<std::string> ListTexts(const TWPParagraphList& list) {
  std::vector<std::string> texts;
  for (const TParagraph* p = list.First(); p; p = p->Next()) texts.push_back(p->Text());
  return texts;
}

// What the writer writes for other readers: each letter outside ASCII as its Unicode number
// with the code page byte as the fallback, font names as bytes of their character set.
TEST(RtfWriterForOtherReaders, LettersOutsideAsciiGoAsUnicodeWithTheByteAsFallback) {
  TWPRichText text;
  wptest::Load(text, R"(\pard\f0 cen\'ec \'8elu\'9dou\'e8k\'fd \'80 {\field{\*\fldinst{MERGEFIELD Obec\'e8}}{\fldrslt{x}}}\par)",
               R"({\fonttbl{\f0\fcharset238 P\'edsmo;}})");
  const AnsiString rtf = text.GetRtfText();
  EXPECT_NE(rtf.find("\\uc1"), AnsiString::npos);
  EXPECT_NE(rtf.find("cen\\u283\\'ec "), AnsiString::npos) << rtf;
  EXPECT_NE(rtf.find("\\u381\\'8elu\\u357\\'9dou\\u269\\'e8k\\u253\\'fd \\u8364\\'80"), AnsiString::npos) << rtf;
  EXPECT_NE(rtf.find("P\\'edsmo;"), AnsiString::npos) << "font names stay bytes: " << rtf;
  TWPRichText back;
  back.SetRtfText(rtf);
  EXPECT_EQ(wptest::Paragraphs(back), wptest::Paragraphs(text));
  EXPECT_EQ(back.GetRtfText(), rtf);
  EXPECT_EQ(back.Document().Header.Font(0).Name, "Písmo"_cp);
  // Every byte of the code page comes back as it went.
  std::string all;
  // Some of these bytes have no character in code page 1250 and must come back all the same.
  for (int byte = 0x80; byte < 0x100; ++byte) all += char(byte);
  TWPRichText every;
  every.InputText(all);
  TWPRichText everyBack;
  everyBack.SetRtfText(every.GetRtfText());
  EXPECT_EQ(wptest::Paragraphs(everyBack), std::vector<std::string>{all});
}

TEST(RtfWriterForOtherReaders, TheFirstPagesHeaderAndFooterAreATitlePage) {
  TWPDocument document;
  rtf::ReadDocument(R"({\rtf1\ansi\ansicpg1250{\header\pard Ka\'9ed\'e1 strana\par}{\headerf\pard Tituln\'ed strana\par})"
                    R"({\footerf\pard Prvn\'ed pati\'e8ka\par}\pard Text\par})",
                    document);
  EXPECT_EQ(ListTexts(document.PageHeader), std::vector<std::string>{"Každá strana"_cp});
  EXPECT_EQ(ListTexts(document.FirstPageHeader), std::vector<std::string>{"Titulní strana"_cp});
  EXPECT_EQ(ListTexts(document.FirstPageFooter), std::vector<std::string>{"První patička"_cp});
  // \footerf fills the first page's footer and must not spill into the footer of the other pages.
  EXPECT_TRUE(document.PageFooter.IsEmpty());
  const AnsiString written = rtf::WriteDocument(document);
  EXPECT_NE(written.find("\\titlepg"), AnsiString::npos);
  EXPECT_NE(written.find("{\\headerf\\pard"), AnsiString::npos);
  EXPECT_NE(written.find("{\\footerf\\pard"), AnsiString::npos);
  TWPDocument again;
  rtf::ReadDocument(written, again);
  EXPECT_EQ(rtf::WriteDocument(again), written);

  TWPDocument plain;
  rtf::ReadDocument(R"({\rtf1{\header\pard H\par}\pard Text\par})", plain);
  EXPECT_EQ(rtf::WriteDocument(plain).find("\\titlepg"), AnsiString::npos) << "no title page without a first-page text";
}

// pandoc ignores the code page: without the Unicode numbers it read "cenì" for "ceně".
TEST(RtfWriterForOtherReaders, PandocReadsTheCzechLetters) {
  const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
  if (pandoc.isEmpty()) GTEST_SKIP() << "pandoc is not installed";
  TWPRichText text;
  text.InputText("Cena: ceně, žluťoučký kůň úpěl ďábelské ódy."_cp);
  QTemporaryDir dir;
  const std::string path = dir.filePath(QStringLiteral("text.rtf")).toStdString();
  // The stream is a temporary and closes here, so pandoc finds the whole file.
  std::ofstream(path, std::ios::binary) << text.GetRtfText();
  QProcess process;
  process.start(pandoc, {QStringLiteral("-f"), QStringLiteral("rtf"), QStringLiteral("-t"), QStringLiteral("plain"),
                         QString::fromStdString(path)});
  ASSERT_TRUE(process.waitForFinished(60000));
  // pandoc ends its output with a line break, which trimmed() takes off.
  EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
            QStringLiteral("Cena: ceně, žluťoučký kůň úpěl ďábelské ódy."));
}

}  // namespace
