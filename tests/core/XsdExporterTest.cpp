/*
 * Runs TKXXSDExporter over small element trees and compares the resulting XML, error texts and
 * message boxes. A test puts values into the fixture's data object, builds the tree from local
 * arrays and calls ExportToXml; Document then fetches the output from memory. The exporter calls
 * back through its On... handlers, which tests replace to steer choices and values. Records point
 * to one another and to their restrictions, so the arrays must live until the last export that
 * uses them. Each array ends with an end record, as nothing else carries its length.
 */
#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/XSDElement.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "core/export/xsd/SchemaOfTree.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"
#include "tests/support/XmlSchemaCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace XSD;

namespace {

// Element records name these items in their fourth field. The four types give the tests a whole
// number, a code, a text and a real number, and the last row ends the table.
DataItem exportSourceItems[] = {
    kxrows::Saved("Cislo", dtDword), kxrows::Saved("Kod", dtBookCode), kxrows::Saved("Text", dtString),
    kxrows::Saved("Realne", dtDouble), kxrows::EndOfTable(),
};
TKXDataClass DC_XSD_EXPORT_SOURCE;

// The fixture calls this for every test, so the same static class is declared repeatedly with the
// same table.
TKXDataClass& ExportSourceClass() {
  DC_XSD_EXPORT_SOURCE.Declare("DC_XSD_EXPORT_SOURCE", 0, exportSourceItems, 0, nullptr, nullptr, false);
  return DC_XSD_EXPORT_SOURCE;
}

// Builds a required element whose text comes from the record itself: the item name is null and
// value holds the text. The label has the form "item|section", and both halves appear in error
// reports.
Element Fixed(const char* name, std::uint8_t kind, const char* value, const Element* attributes = nullptr,
              const char* label = nullptr) {
  return Element{name, kind, &noRestr, nullptr, 0, nullptr, attributes, occRequired, value, label};
}

// Builds a required element that only holds other elements, with neither a value nor a label of
// its own.
Element Complex(const char* name, const Element* content, const Element* attributes = nullptr) {
  return Element{name, ekComplex, &noRestr, nullptr, 0, content, attributes, occRequired, nullptr, nullptr};
}

// Fetches the last exported document as bytes. It must follow a successful ExportToXml, and the
// text "(none)" stands for a document that could not be generated, so a comparison fails readably.
std::string Document(TKXXSDExporter& exporter) {
  TMemoryStream* stream = nullptr;
  if (!exporter.GenerateMemoryStream(stream)) return "(none)";
  // The caller owns the stream it receives, and the unique_ptr frees it after the bytes have been
  // copied.
  std::unique_ptr<TMemoryStream> owned(stream);
  // The stream is left positioned at its end, so the text is taken from its memory and not by
  // reading on.
  EXPECT_EQ(stream->GetPosition(), stream->GetSize());
  return std::string(stream->Memory(), std::size_t(stream->GetSize()));
}

class XsdExporter : public testing::Test {
 protected:
  XsdExporter() : data(&ExportSourceClass()) {
    // An exporter without this handler stops with a message box, as the wiring test shows, so the
    // fixture supplies one for every test.
    exporter.OnEditOccurance = [](TKXXSDExporter*, const Element*, TKXDataObject*) { return int(occRequired); };
  }

  TKXXSDExporter exporter;
  TKXDataClassObject data;
  MessageSink boxes;
};

}  // namespace

TEST_F(XsdExporter, WritesTheExampleDocumentAfterItsDeclaration) {
  const Element xAttribute[] = {Fixed("x", ekInteger, "1"), kEndRecord};
  const Element yAttribute[] = {Fixed("y", ekString, "2"), kEndRecord};
  const Element dContent[] = {Fixed("E", ekInteger, "5"), kEndRecord};
  // The three children cover the forms an element can take: text that needs escaping, an empty
  // element with an attribute, and a nested element that adds one level of indentation.
  const Element aContent[] = {Fixed("B", ekString, "a<b"), Fixed("C", ekEmptyElement, nullptr, yAttribute),
                              Complex("D", dContent), kEndRecord};
  const Element root[] = {Complex("A", aContent, xAttribute), kEndRecord};
  ASSERT_TRUE(exporter.ExportToXml(root, &data, false));
  const std::string document = Document(exporter);
  // The schema is generated from the same tree, so the document and the schema have to agree on
  // structure and types.
  EXPECT_TRUE(ValidatesAgainstSchema(document, WriteSchemaOfTree(root)));
  EXPECT_EQ(document, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                "<A x=\"1\">\r\n"
                                "  <B>a&lt;b</B>\r\n"
                                "  <C y=\"2\" />\r\n"
                                "  <D>\r\n"
                                "    <E>5</E>\r\n"
                                "  </D>\r\n"
                                "</A>\r\n");
  EXPECT_TRUE(boxes.Shown().empty());
  // The format takes effect in the header at once, while the document has to be exported again.
  // The comparison below covers 47 characters, the exact length of the declaration with its line
  // end.
  exporter.XMLFormat = WCP1250;
  EXPECT_EQ(exporter.GetXmlHeader(), "<?xml version=\"1.0\" encoding=\"Windows-1250\"?>\r\n");
  ASSERT_TRUE(exporter.ExportToXml(root, &data, false));
  EXPECT_EQ(Document(exporter).substr(0, 47), "<?xml version=\"1.0\" encoding=\"Windows-1250\"?>\r\n");
}

TEST_F(XsdExporter, ConvertsYearsDatesAndWalksBitsAndCodeLists) {
  // 0x12 is binary 10010, so bits 1 and 4 are set and the bit set writes its content twice, with 1
  // and 4.
  data.SetDword("Cislo", 0x12);
  // The stored text is looked up among the code texts below; it matches the second row, whose key
  // 20 becomes the key attribute.
  data.SetBookCode("Kod", TKXString("druhý"_cp));
  const BookCodeItem codes[] = {{10, "první"_cp, nullptr, {}}, {20, "druhý"_cp, nullptr, {}},
                                {30, "třetí"_cp, nullptr, {}}, {0, nullptr, nullptr, {}}};
  // Within a bit set the content is not read from the exported object but from a small record
  // whose "Value" is the current bit number.
  const Element bitContent[] = {{"Bit", ekInteger, &noRestr, "Value", dtDword, nullptr, nullptr, occRequired, nullptr, nullptr},
                                kEndRecord};
  // A year is padded to four digits, so 985 becomes 0985, and a date typed as day.month.year is
  // written as year-month-day.
  const Element content[] = {
      Fixed("Rok", ekYear, "985"),
      Fixed("Datum", ekDate, "5.3.2024"),
      {"Bity", ekBitSet, &noRestr, "Cislo", dtDword, bitContent, nullptr, occRequired, nullptr, nullptr},
      {"Kod", ekCodeList, &noRestr, "Kod", dtBookCode, nullptr, codes, occRequired, nullptr, nullptr},
      kEndRecord};
  const Element root[] = {Complex("R", content), kEndRecord};
  // The handler records the index of every call. A single entry of -1 is expected at the end, so
  // it runs once for the matched code and not once for each row of the list.
  std::vector<int> indexes;
  exporter.OnProcessBookCode = [&](TKXXSDExporter*, const Element*, const BookCodeItem*, std::int32_t index,
                                   TKXString&, TKXString&) {
    indexes.push_back(index);
    return true;
  };
  ASSERT_TRUE(exporter.ExportToXml(root, &data, false));
  // This global setting governs the bytes of the output but not the declaration, which still says
  // UTF-8. It is switched for the comparison because the expected text uses _cp literals.
  OutputEncoding = WCP1250;
  EXPECT_EQ(Document(exporter), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                "<R>\r\n"
                                "  <Rok>0985</Rok>\r\n"
                                "  <Datum>2024-03-05</Datum>\r\n"
                                "  <Bity>\r\n"
                                "    <Bit>1</Bit>\r\n"
                                "    <Bit>4</Bit>\r\n"
                                "  </Bity>\r\n"
                                "  <Kod key=\"20\" cis_p1=\"druhý\" />\r\n"_cp
                                "</R>\r\n");
  // Restores the shared setting for the tests that follow. The comparison above is an EXPECT,
  // which carries on after a mismatch, so this line is still reached.
  OutputEncoding = UTF8;
  EXPECT_EQ(indexes, std::vector<int>{-1});
}

TEST_F(XsdExporter, YearAndDateFaults) {
  // Three different date faults: a day that doesn't exist, the first day after the allowed range
  // and the last day before it.
  const struct {
    std::uint8_t kind;
    const char* value;
    const char* message;
  } cases[] = {
      {ekYear, "0", "Rok nesmí být 0"_cp},
      {ekDate, "32.1.2020", "- Chybně zadaný formát datumu. formát = den.mesíc.rok"_cp},
      {ekDate, "1.1.2100", "- Datum není zadán v povoleném rozsahu: 1.1.1900 - 31.12.2099"_cp},
      {ekDate, "31.12.1899", "- Datum není zadán v povoleném rozsahu: 1.1.1900 - 31.12.2099"_cp},
  };
  for (const auto& c : cases) {
    const Element content[] = {Fixed("V", c.kind, c.value, nullptr, "Hodnota|Strana"), kEndRecord};
    const Element root[] = {Complex("R", content), kEndRecord};
    EXPECT_FALSE(exporter.ExportToXml(root, &data, false)) << c.value;
    // In the report the part of the label after the bar becomes the section heading and the part
    // before it names the item.
    EXPECT_EQ(exporter.GetErrors(), "***Strana***\n  #Hodnota - " + std::string(c.message) + "\n") << c.value;
  }
  // The accepted edges: the minus sign doesn't count towards the four digits of a year, giving
  // -0012, and 31.12.2099 is the last date in range.
  const Element content[] = {Fixed("Y", ekYear, "-12"), Fixed("D", ekDate, "31.12.2099"), kEndRecord};
  const Element root[] = {Complex("R", content), kEndRecord};
  ASSERT_TRUE(exporter.ExportToXml(root, &data, false));
  EXPECT_NE(Document(exporter).find("<Y>-0012</Y>\r\n  <D>2099-12-31</D>"), std::string::npos);
}

TEST_F(XsdExporter, AFacetCorrectionIsOfferedToTheUser) {
  // A lower limit can be met by raising the value, so breaking it leads to a question and not
  // straight to an error.
  Restriction& atLeastOne = minIncl(1);
  const Element content[] = {
      {"Podlazi", ekInteger, &atLeastOne, nullptr, 0, nullptr, nullptr, occRequired, "0", "Počet podlaží|Věcná hodnota"_cp},
      kEndRecord};
  const Element root[] = {Complex("R", content), kEndRecord};
  // The answer has to be set before the export, because the box is opened and answered while
  // ExportToXml runs.
  boxes.Answer(IDYES);
  ASSERT_TRUE(exporter.ExportToXml(root, &data, false));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "Věcná hodnota->Počet podlaží : zadaná hodnota neodpovídá její specifikaci podle banky.\n"
                                   "Hodnota musí být pro odeslání upravena minimálně na 1. Hodnota=0\n"
                                   "Chcete do výstupu zařadit takto upravenou hodnotu?"_cp);
  EXPECT_EQ(boxes.Shown()[0].caption, "Chybné data"_cp);
  // After Yes the document holds the corrected 1, not the 0 given in the record.
  EXPECT_NE(Document(exporter).find("<Podlazi>1</Podlazi>"), std::string::npos);

  // After No the export fails, and the correction that was offered becomes the text of the error.
  boxes.Answer(IDNO);
  EXPECT_FALSE(exporter.ExportToXml(root, &data, false));
  EXPECT_EQ(exporter.GetErrors(), "***Věcná hodnota***\n  #Počet podlaží - Hodnota musí být pro odeslání upravena "
                                  "minimálně na 1. Hodnota=0\n"_cp);

  // A terminating facet refuses without asking.
  Restriction& atMostFive = maxIncl(5);
  const Element capped[] = {
      {"Podlazi", ekInteger, &atMostFive, nullptr, 0, nullptr, nullptr, occRequired, "9", "Počet podlaží|Věcná hodnota"_cp},
      kEndRecord};
  const Element cappedRoot[] = {Complex("R", capped), kEndRecord};
  EXPECT_FALSE(exporter.ExportToXml(cappedRoot, &data, false));
  // The two boxes are those answered with Yes and No above; the upper limit added none.
  EXPECT_EQ(boxes.Shown().size(), 2u);
}

TEST_F(XsdExporter, NumbersFromTextsRefuseFractionsOnIntegersAndInfinity) {
  // The comma is read as a decimal separator, so the text is a valid number and fails only because
  // its element must be whole.
  data.SetString("Text", TKXString("12,5"));
  data.SetDouble("Realne", INFINITY);
  const Element content[] = {
      {"I", ekInteger, &noRestr, "Text", dtString, nullptr, nullptr, occRequired, nullptr, "Cele|S"},
      {"N", ekDecimal, &noRestr, "Realne", dtDouble, nullptr, nullptr, occRequired, nullptr, "Nekonecno|S"},
      kEndRecord};
  const Element root[] = {Complex("R", content), kEndRecord};
  // The first fault doesn't end the walk: both elements are reported, under a single heading as
  // they share the section S.
  EXPECT_FALSE(exporter.ExportToXml(root, &data, false));
  EXPECT_EQ(exporter.GetErrors(), "***S***\n  #Cele - Chybně zadané číslo. Hodnota=12,5\n"_cp
                                  "  #Nekonecno - Chybně zadané číslo. Hodnota=INF\n"_cp);
  // A decimal element takes the fraction, written with two decimals.
  const Element decimal[] = {{"D", ekDecimal, &noRestr, "Text", dtString, nullptr, nullptr, occRequired, nullptr, nullptr},
                             kEndRecord};
  const Element decimalRoot[] = {Complex("R", decimal), kEndRecord};
  ASSERT_TRUE(exporter.ExportToXml(decimalRoot, &data, false));
  EXPECT_NE(Document(exporter).find("<D>12.50</D>"), std::string::npos);
}

TEST_F(XsdExporter, AHandlerThatAcceptsEveryValueNeverWritesATextThatIsNoWholeNumber) {
  // The main window's handler accepts every value.
  exporter.OnEditValue = [](TKXXSDExporter*, const Element*, AnsiString&, double&, TKXDataObject*) { return true; };
  // The optional element has a neighbour that is always written, so the document still has content
  // when the number is left out.
  const Element optional[] = {{"I", ekInteger, &noRestr, "Text", dtString, nullptr, nullptr, occOptional, nullptr, "Cele|S"},
                              Fixed("V", ekString, "x"), kEndRecord};
  const Element required[] = {{"I", ekInteger, &noRestr, "Text", dtString, nullptr, nullptr, occRequired, nullptr, "Cele|S"},
                              kEndRecord};
  const Element optionalRoot[] = {Complex("R", optional), kEndRecord};
  const Element requiredRoot[] = {Complex("R", required), kEndRecord};
  // Besides plain rubbish and fractions, the list holds texts that general number parsers may
  // accept: "inf", "nan", and "1e400", which is beyond the range of a double.
  for (const char* typed : {"12a", "1.5", "1,5", "inf", "nan", "1e400"}) {
    SCOPED_TRACE(typed);
    data.SetString("Text", TKXString(typed));
    const std::string message = std::string("Chybně zadané číslo. Hodnota="_cp) + typed;
    // The same bad text has two outcomes. In an optional element it is left out and reported as a
    // warning, and the export succeeds; in a required one it is an error and the export fails.
    ASSERT_TRUE(exporter.ExportToXml(optionalRoot, &data, false));
    const std::string document = Document(exporter);
    EXPECT_EQ(document.find("<I>"), std::string::npos) << document;
    EXPECT_TRUE(ValidatesAgainstSchema(document, WriteSchemaOfTree(optionalRoot))) << document;
    EXPECT_NE(exporter.GetWarnings().find(message), std::string::npos) << "[" << exporter.GetWarnings() << "]";
    EXPECT_FALSE(exporter.ExportToXml(requiredRoot, &data, false));
    EXPECT_EQ(exporter.GetErrors(), "***S***\n  #Cele - "_cp + message + "\n");
  }
  // An empty text is no value: left out without a word when optional, missing when required.
  data.SetString("Text", TKXString(""));
  ASSERT_TRUE(exporter.ExportToXml(optionalRoot, &data, false));
  EXPECT_EQ(exporter.GetWarnings(), "");
  EXPECT_FALSE(exporter.ExportToXml(requiredRoot, &data, false));
  EXPECT_NE(exporter.GetErrors().find("Chybí vyplněna povinná položka"_cp), std::string::npos);
  // A whole number with blanks is still one.
  data.SetString("Text", TKXString(" 1 234 "));
  ASSERT_TRUE(exporter.ExportToXml(requiredRoot, &data, false));
  EXPECT_NE(Document(exporter).find("<I>1234</I>"), std::string::npos);
}

TEST_F(XsdExporter, AYesNoElementReadsAWiderItemByItsOwnType) {
  // The record asks for a yes/no value, while the item "Cislo" is stored as a 32-bit number, so
  // the two types differ on purpose.
  const Element content[] = {{"B", ekInteger, &noRestr, "Cislo", dtBool, nullptr, nullptr, occOptional, nullptr, nullptr},
                             Fixed("V", ekString, "x"), kEndRecord};
  const Element root[] = {Complex("R", content), kEndRecord};
  const struct {
    std::uint32_t value;
    const char* written;
  } cases[] = {{1, "<B>1</B>"}, {0, "<B>0</B>"}, {2, "<B>0</B>"}, {256, "<B>0</B>"}, {4294967295u, nullptr}};
  // Of these values just 1 is written as yes; 2 and 256 give 0 although they are not zero. For
  // 4294967295, with all 32 bits set, the optional element is missing altogether, which the null
  // entry stands for.
  for (const auto& example : cases) {
    data.SetDword("Cislo", example.value);
    ASSERT_TRUE(exporter.ExportToXml(root, &data, false));
    const std::string document = Document(exporter);
    if (example.written)
      EXPECT_NE(document.find(example.written), std::string::npos) << example.value << document;
    else
      EXPECT_EQ(document.find("<B"), std::string::npos) << document;
  }
}

TEST_F(XsdExporter, WiringFaultsEndTheWalkWithAMessageBox) {
  // Made without the fixture's handler, to show what happens when the occurrence callback is not
  // set.
  TKXXSDExporter bare;
  const Element content[] = {Fixed("V", ekString, "x"), kEndRecord};
  const Element root[] = {Complex("R", content), kEndRecord};
  EXPECT_FALSE(bare.ExportToXml(root, &data, false));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "OnEditOccurance neni definovan");
  EXPECT_EQ(boxes.Shown()[0].caption, "Chyba!!");

  // The third field is null here. Even an element without limits has to point to noRestr, and the
  // message starts with the name of the faulty element.
  const Element noRestriction[] = {{"V", ekString, nullptr, nullptr, 0, nullptr, nullptr, occRequired, "x", nullptr}, kEndRecord};
  EXPECT_FALSE(exporter.ExportToXml(noRestriction, &data, false));
  EXPECT_EQ(boxes.Shown().back().text, "V:TKXXSDExporter::ProcessSimpleType Error:Neni definovana restrikce");

  // Nothing has been exported with this object, so there is no tree to write and the file step
  // refuses.
  TKXXSDExporter fresh;
  EXPECT_FALSE(fresh.GenerateFile());
  EXPECT_EQ(boxes.Shown().back().text, "m_root == NULL");
  EXPECT_EQ(boxes.Shown().back().caption, "Chyba při ukládání do souboru!!"_cp);
}

TEST_F(XsdExporter, FileModeWritesOnlyACompleteDocument) {
  TempDir folder;
  exporter.XMLFileName = folder.File("vystup.xml");
  // The target already exists with known content, so a failed export that touched it would be
  // noticed.
  const std::string previous = folder.Write("vystup.xml", "previous");
  const Element content[] = {Fixed("V", ekString, "x"), kEndRecord};
  const Element root[] = {Complex("R", content), kEndRecord};
  // A complex element without content can't be walked, which makes this export fail before a
  // document is complete.
  const Element broken[] = {{"R", ekComplex, &noRestr, nullptr, 0, nullptr, nullptr, occRequired, nullptr, nullptr}, kEndRecord};
  // The last argument selects output to XMLFileName, which therefore has to be set beforehand.
  EXPECT_FALSE(exporter.ExportToXml(broken, &data, true));
  EXPECT_EQ(ReadFileBytes(exporter.XMLFileName), "previous");
  EXPECT_TRUE(exporter.ExportToXml(root, &data, true));
  EXPECT_TRUE(ValidatesAgainstSchema(ReadFileBytes(exporter.XMLFileName), WriteSchemaOfTree(root)));
  EXPECT_EQ(ReadFileBytes(exporter.XMLFileName), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<R>\r\n  <V>x</V>\r\n</R>\r\n");
}

TEST_F(XsdExporter, ChoicesPickTheirAlternatives) {
  data.SetDword("Cislo", 7);
  const Element first[] = {Fixed("Prvni", ekString, "1"), kEndRecord};
  const Element second[] = {{"Druhy", ekString, &noRestr, nullptr, 0, nullptr, nullptr, occRequired, "2", nullptr}, kEndRecord};
  // The value 7 selects the second row. The row with key -1 closes the table.
  const ElementArrayDefs byValue[] = {{3, first}, {7, second}, {-1, nullptr}};
  // The alternatives are unnamed wrappers: the handler's index picks one, and its content goes
  // straight into the parent.
  const Element alternatives[] = {Complex("", first), Complex("", second), kEndRecord};
  // Three forms of choice: a named one writes its own element around the content, the handler's
  // choice adds none, and the last one reads a number that was never set, so being optional it
  // writes nothing.
  const Element content[] = {
      {"Volba", ekChoiceByValue, &noRestr, "Cislo", dtDword, byValue, nullptr, occRequired, nullptr, nullptr},
      {"v", ekChoiceByHandler, &noRestr, nullptr, 0, alternatives, nullptr, occOptional, nullptr, nullptr},
      {"", ekChoiceByValue, &noRestr, "Realne", dtDouble, byValue, nullptr, occOptional, nullptr, nullptr},
      kEndRecord};
  const Element root[] = {Complex("R", content), kEndRecord};
  // The handler receives a character that identifies the choice, here matching the element name
  // "v", and returns an index counted from 0. Index 1 is the second alternative.
  exporter.OnProcessChoices = [](TKXXSDExporter*, char choice, const Element*, TKXDataObject*) {
    return choice == 'v' ? 1 : -1;
  };
  ASSERT_TRUE(exporter.ExportToXml(root, &data, false));
  EXPECT_EQ(Document(exporter), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<R>\r\n  <Volba>\r\n    <Druhy>2</Druhy>\r\n"
                                "  </Volba>\r\n  <Druhy>2</Druhy>\r\n</R>\r\n");
  // The choice's occurrence went to this export's item only: the schema is unchanged.
  EXPECT_EQ(second[0].occurrence, occRequired);
  // An index past the alternatives stops the export with the element's name.
  for (const int past : {2, 1000}) {
    exporter.OnProcessChoices = [past](TKXXSDExporter*, char, const Element*, TKXDataObject*) { return past; };
    EXPECT_FALSE(exporter.ExportToXml(root, &data, false));
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown().back().text,
              "v- ComplexType Error: vybraná možnost "_cp + std::to_string(past) + " neexistuje"_cp);
  }
}

TEST_F(XsdExporter, AnUnmatchedChoiceOrAnEmptySourceSelectsNothing) {
  // 5 is binary 101, so the bit set writes 0 and 2; bit numbers start at 0.
  data.SetDword("Cislo", 5);
  // NaN marks a number that has not been filled in.
  data.SetDouble("Realne", NAN);
  // The table has a row for key 0, so an empty number mistaken for zero would show up as the
  // element "Nula".
  const Element zero[] = {Fixed("Nula", ekString, "0"), kEndRecord};
  const ElementArrayDefs byValue[] = {{0, zero}, {-1, nullptr}};
  const Element bitContent[] = {{"Bit", ekInteger, &noRestr, "Value", dtDword, nullptr, nullptr, occRequired, nullptr, nullptr},
                                kEndRecord};
  const Element content[] = {
      {"Bity", ekBitSet, &noRestr, "Cislo", dtDword, bitContent, nullptr, occRequired, nullptr, nullptr},
      // An empty number selects no key, not the key 0.
      {"Prazdna", ekChoiceByValue, &noRestr, "Realne", dtDouble, byValue, nullptr, occOptional, nullptr, nullptr},
      {"Bez", ekBitSet, &noRestr, "Realne", dtDouble, bitContent, nullptr, occOptional, nullptr, nullptr},
      kEndRecord};
  const Element root[] = {Complex("R", content), kEndRecord};
  ASSERT_TRUE(exporter.ExportToXml(root, &data, false));
  EXPECT_EQ(Document(exporter), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<R>\r\n  <Bity>\r\n    <Bit>0</Bit>\r\n"
                                "    <Bit>2</Bit>\r\n  </Bity>\r\n</R>\r\n");

  // An unnamed required choice without a match fails the export.
  data.SetDword("Cislo", 9);
  // The label matters here, because an unnamed element could otherwise not be identified in the
  // error report.
  const Element unnamed[] = {
      Fixed("X", ekString, "x"),
      {"", ekChoiceByValue, &noRestr, "Cislo", dtDword, byValue, nullptr, occRequired, nullptr, "Volba|Strana"}, kEndRecord};
  const Element failing[] = {Complex("R", unnamed), kEndRecord};
  EXPECT_FALSE(exporter.ExportToXml(failing, &data, false));
  EXPECT_EQ(exporter.GetErrors(), "***Strana***\n  #Volba -  neni vybrana hodnota hodnota\n");
}
