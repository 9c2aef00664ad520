/*
 * Checks the data files that ship with the program against the code that reads them. One test
 * loads the style file into a collection, looks up each style that the RTF templates define, and
 * then turns a heading style into binary attributes. The other reads the RTF of an empty text.
 */
#include "platform/wp/styles/KXStyleCollection.h"

#include "platform/wp/model/WPDocument.h"
#include "platform/wp/rtf/RtfReader.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString kShipped = QStringLiteral(TAXARO_FIXTURES_DIR "/../../data/");

// A file that cannot be opened comes back as an empty array, the same as an empty file.
QByteArray ShippedFile(const QString& name) {
  QFile file(kShipped + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A fresh program has the styles its own templates use in the style box.
TEST(ShippedStyles, TheStyleFileHoldsTheProgramsStylesAndThoseOfTheTemplates) {
  TKXStyleCollection styles;
  styles.LoadSystemStyles(AnsiString(QString(kShipped + "program/kxstyles.ini").toStdString()));
  for (const AnsiString& name : {AnsiString("Normální"_cp), AnsiString("Nadpis 1"), AnsiString("Nadpis 2")})
    EXPECT_NE(styles.Find(name), nullptr) << name;
  for (const QString& name : QDir(kShipped + "sablony").entryList({"*.rtf"})) {
    TWPDocument document;
    const QByteArray rtf = ShippedFile("sablony/" + name);
    // The view only borrows the bytes, so the array has to be a named variable that outlives the
    // read.
    rtf::ReadDocument(std::string_view(rtf.constData(), std::size_t(rtf.size())), document);
    for (const TWPRTFStyle& style : document.Styles)
      EXPECT_NE(styles.Find(style.Name), nullptr) << name.toStdString() << ": " << style.Name;
  }
  const TWPParStyle* heading = styles.Find("Nadpis 1");
  ASSERT_NE(heading, nullptr);
  TParAttr par;
  TAttr chr;
  TTextHeader header;
  heading->TranslateToBinary(par, chr, header);
  EXPECT_TRUE(chr.Has(afsBold));
  EXPECT_EQ(chr.Size, 32);
  // The pointers are compared, so the base style must be the collection's own entry and not an
  // equal copy.
  EXPECT_EQ(styles.BasedOnStyle(*heading), styles.Find("Normální"_cp));
}

TEST(ShippedStyles, TheTextOfANewVariantIsAnEmptyText) {
  const QByteArray rtf = ShippedFile("program/emptyvar.rtf");
  // ShippedFile reports failure as no data, so this keeps a missing file from being judged as an
  // empty text.
  ASSERT_FALSE(rtf.isEmpty());
  TWPDocument document;
  rtf::ReadDocument(std::string_view(rtf.constData(), std::size_t(rtf.size())), document);
  ASSERT_EQ(document.Body.Count(), 1);
  EXPECT_EQ(document.Body.First()->Length(), 0);
}

}  // namespace
