/*
 * Exports a sample document from a small tree of element records and checks it against the XML
 * schema that WriteSchemaOfTree writes from the same tree. The fixture declares two data classes,
 * builds the source object from them and sets up the exporter; the tests fill that object, call
 * Exported and compare the text with the schema. Valid documents must pass, and one with swapped
 * siblings must fail. The last test builds trees of its own, which the schema writer must refuse
 * with an exception.
 */
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/XSDElement.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "core/export/xsd/SchemaOfTree.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/MessageSink.h"
#include "tests/support/XmlSchemaCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace XSD;

namespace {

DataItem schemaRowItems[] = {kxrows::Saved("Nazev", dtString), kxrows::Saved("Plocha", dtDouble), kxrows::EndOfTable()};
TKXDataClass DC_XSD_SCHEMA_ROW;
DataItem schemaSourceItems[] = {kxrows::Saved("Radky", dtList, &DC_XSD_SCHEMA_ROW), kxrows::Saved("Datum", dtString),
                                kxrows::Saved("Kod", dtBookCode), kxrows::EndOfTable()};
TKXDataClass DC_XSD_SCHEMA_SOURCE;

// The fixture's constructor calls this, and gtest builds a new fixture for each test, so the same
// two global classes are declared again before every test. Both must be declared before an object
// of either is created.
void DeclareSchemaClasses() {
  DC_XSD_SCHEMA_ROW.Declare("DC_XSD_SCHEMA_ROW", 0, schemaRowItems, 0, nullptr, nullptr, false);
  DC_XSD_SCHEMA_SOURCE.Declare("DC_XSD_SCHEMA_SOURCE", 0, schemaSourceItems, 0, nullptr, nullptr, false);
}

const BookCodeItem schemaCodes[] = {{1, "jedna", nullptr, {}}, {2, "dva", nullptr, {}}, {0, nullptr, nullptr, {}}};

// The fields run: name, kind, restriction, source item, source type, content, attributes (or the
// code table for a code list), occurrence and fixed value. Each array must end with kEndRecord,
// since no length is passed along with it.
const Element rowAttributes[] = {{"m2", ekDecimal, &noRestr, "Plocha", dtDouble, nullptr, nullptr, occOptional, nullptr, nullptr},
                                 kEndRecord};
const Element rowContent[] = {{"Nazev", ekString, &noRestr, "Nazev", dtString, nullptr, nullptr, occRequired, nullptr, nullptr},
                              kEndRecord};
// Records without a source item carry a fixed value or none at all. Cislo, Castka, Rok and Text
// thus come out the same whatever the data holds, while Datum and Kod follow the source object.
// Vynechany has a value although it is omitted: the schema allows it zero times, so a document
// that wrote it would not validate.
const Element headContent[] = {
    {"Cislo", ekInteger, &noRestr, nullptr, 0, nullptr, nullptr, occRequired, "12", nullptr},
    {"Castka", ekDecimal, &noRestr, nullptr, 0, nullptr, nullptr, occRequired, "12.5", nullptr},
    {"Rok", ekYear, &noRestr, nullptr, 0, nullptr, nullptr, occRequired, "985", nullptr},
    {"Datum", ekDate, &noRestr, "Datum", dtString, nullptr, nullptr, occOptional, nullptr, nullptr},
    {"Soubor", ekFile, &noRestr, nullptr, 0, nullptr, nullptr, occOptional, nullptr, nullptr},
    {"Kod", ekCodeList, &noRestr, "Kod", dtBookCode, nullptr, schemaCodes, occRequired, nullptr, nullptr},
    {"Prazdny", ekEmptyElement, &noRestr, nullptr, 0, nullptr, nullptr, occOptional, nullptr, nullptr},
    {"Vynechany", ekString, &noRestr, nullptr, 0, nullptr, nullptr, occOmitted, "x", nullptr},
    {"Text", ekString, &noRestr, nullptr, 0, nullptr, nullptr, occRequired, "Žluťoučký kůň"_cp, nullptr},
    kEndRecord};
const Element listContent[] = {{"Radek", ekComplex, &noRestr, nullptr, 0, rowContent, rowAttributes, occRequired, nullptr, nullptr},
                               kEndRecord};
// The list Radky is bound twice: under Seznam each row is wrapped in a Radek element with its m2
// attribute, while the record with the empty name takes rowContent directly. One added row
// therefore exercises both forms.
const Element rootContent[] = {
    {"Hlavicka", ekComplex, &noRestr, nullptr, 0, headContent, nullptr, occRequired, nullptr, nullptr},
    {"Seznam", ekList, &noRestr, "Radky", dtList, listContent, nullptr, occOptional, nullptr, nullptr},
    {"", ekList, &noRestr, "Radky", dtList, rowContent, nullptr, occOptional, nullptr, nullptr},
    kEndRecord};
const Element documentRoot[] = {{"Dokument", ekComplex, &noRestr, nullptr, 0, rootContent, nullptr, occRequired, nullptr, nullptr},
                                kEndRecord};

class XsdSchemaOfTree : public testing::Test {
 protected:
  // The classes come first because the source object is built from one of them. The callbacks give
  // the same answer for any element: the occurrence is required, and a book code is accepted with
  // both strings left as they were.
  XsdSchemaOfTree() {
    DeclareSchemaClasses();
    data = std::make_unique<TKXDataClassObject>(&DC_XSD_SCHEMA_SOURCE);
    exporter.OnEditOccurance = [](TKXXSDExporter*, const Element*, TKXDataObject*) { return int(occRequired); };
    exporter.OnProcessBookCode = [](TKXXSDExporter*, const Element*, const BookCodeItem*, std::int32_t, TKXString&,
                                    TKXString&) { return true; };
  }

  void AddRow(const char* name, double area) {
    auto* row = new TKXDataClassObject(&DC_XSD_SCHEMA_ROW);
    row->SetString("Nazev", TKXString(name));
    row->SetDouble("Plocha", area);
    data->GetList("Radky")->Insert(row);
  }

  // GenerateMemoryStream hands over a stream that the caller must delete, hence the unique_ptr.
  // The bytes are copied with their explicit size before the stream goes. A failed export only
  // records a test failure; if no stream comes back, the result is an empty string, which no
  // schema check accepts.
  std::string Exported() {
    EXPECT_TRUE(exporter.ExportToXml(documentRoot, data.get(), false));
    TMemoryStream* stream = nullptr;
    if (!exporter.GenerateMemoryStream(stream)) return std::string();
    std::unique_ptr<TMemoryStream> owned(stream);
    return std::string(stream->Memory(), std::size_t(stream->GetSize()));
  }

  TKXXSDExporter exporter;
  std::unique_ptr<TKXDataClassObject> data;
  MessageSink boxes;
};

}  // namespace

TEST_F(XsdSchemaOfTree, EveryDocumentOfTheTreeValidatesInBothEncodings) {
  const std::string schema = WriteSchemaOfTree(documentRoot);
  std::string problems;
  // Without rows, without the optional date.
  data->SetBookCode("Kod", TKXString("dva"));
  EXPECT_TRUE(ValidatesAgainstSchema(Exported(), schema, &problems)) << problems;

  AddRow("Kuchyně"_cp, 12.25);
  // The name needs escaping to stay well-formed. NaN is not a valid xs:decimal, so writing it as
  // m2 would fail the check; the attribute is optional and may be missing.
  AddRow("Pokoj & <koupelna>", NAN);
  // xs:date wants year, month and day joined by hyphens, so the document validates only if the
  // export converts this dotted form.
  data->SetString("Datum", TKXString("5.3.2024"));
  const std::string document = Exported();
  // xs:gYear needs at least four digits, so the fixed value 985 must be padded to 0985.
  EXPECT_NE(document.find("<Rok>0985</Rok>"), std::string::npos);
  EXPECT_NE(document.find("<Radek m2=\"12.25\">"), std::string::npos);
  EXPECT_TRUE(ValidatesAgainstSchema(document, schema, &problems)) << problems << document;

  exporter.XMLFormat = WCP1250;
  const std::string cp1250 = Exported();
  // These are the code page 1250 bytes of the first word of Text. Each escape is followed by a
  // letter that is no hex digit, so it ends after two digits.
  EXPECT_NE(cp1250.find("\x8Elu\x9Dou\xE8k\xFD"), std::string::npos);
  EXPECT_TRUE(ValidatesAgainstSchema(cp1250, schema, &problems)) << problems;
  EXPECT_TRUE(boxes.Shown().empty());
}

// The two slices adjoin: the first runs from Cislo up to Castka, the second through the line break
// after Castka. Exchanging them keeps the text well-formed, so the failed validation can only come
// from the order of the elements.
TEST_F(XsdSchemaOfTree, SwappedSiblingsBreakTheSchema) {
  const std::string schema = WriteSchemaOfTree(documentRoot);
  data->SetBookCode("Kod", TKXString("jedna"));
  std::string document = Exported();
  const std::size_t number = document.find("<Cislo>");
  const std::size_t amount = document.find("<Castka>");
  const std::size_t amountEnd = document.find("\r\n", amount) + 2;
  ASSERT_NE(number, std::string::npos);
  const std::string numberLine = document.substr(number, amount - number);
  const std::string amountLine = document.substr(amount, amountEnd - amount);
  document.replace(number, amountEnd - number, amountLine + numberLine);
  EXPECT_TRUE(ParsesAsXml(document));
  EXPECT_FALSE(ValidatesAgainstSchema(document, schema));
}

TEST_F(XsdSchemaOfTree, TypesFollowTheKinds) {
  const std::string schema = WriteSchemaOfTree(documentRoot);
  // The occurrence decides the bounds: required gives 1 and 1, optional 0 and 1, omitted 0 and 0.
  // No record of the tree is named key, so the schema writer adds that attribute itself.
  for (const char* declaration :
       {"<xs:element name=\"Cislo\" minOccurs=\"1\" maxOccurs=\"1\" type=\"xs:integer\"/>",
        "<xs:element name=\"Castka\" minOccurs=\"1\" maxOccurs=\"1\" type=\"xs:decimal\"/>",
        "<xs:element name=\"Rok\" minOccurs=\"1\" maxOccurs=\"1\" type=\"xs:gYear\"/>",
        "<xs:element name=\"Datum\" minOccurs=\"0\" maxOccurs=\"1\" type=\"xs:date\"/>",
        "<xs:element name=\"Soubor\" minOccurs=\"0\" maxOccurs=\"1\" type=\"xs:base64Binary\"/>",
        "<xs:element name=\"Vynechany\" minOccurs=\"0\" maxOccurs=\"0\" type=\"NonEmptyText\"/>",
        "<xs:attribute name=\"key\" type=\"xs:integer\" use=\"required\"/>", "maxOccurs=\"unbounded\""})
    EXPECT_NE(schema.find(declaration), std::string::npos) << declaration;
}

TEST_F(XsdSchemaOfTree, TreesWithoutAFixedStructureAreRefusedByName) {
  const ElementArrayDefs alternatives[] = {{1, rowContent}, {-1, nullptr}};
  const Element choice[] = {{"Volba", ekChoiceByValue, &noRestr, nullptr, 0, alternatives, nullptr, occRequired, nullptr, nullptr},
                            kEndRecord};
  const Element bits[] = {{"Bity", ekBitSet, &noRestr, nullptr, 0, rowContent, nullptr, occRequired, nullptr, nullptr}, kEndRecord};
  const Element special[] = {{"Zvlastni", ekSpecialType, &noRestr, nullptr, 0, nullptr, nullptr, occRequired, nullptr, nullptr},
                             kEndRecord};
  // Each tree is nested in a plain complex element R. The message must begin with the name of the
  // inner record, such as Volba, and not with R; rfind with position 0 matches only at the start.
  for (const Element* tree : {choice, bits, special}) {
    const Element root[] = {{"R", ekComplex, &noRestr, nullptr, 0, tree, nullptr, occRequired, nullptr, nullptr}, kEndRecord};
    try {
      WriteSchemaOfTree(root);
      ADD_FAILURE() << tree->name;
    } catch (const Exception& refused) {
      EXPECT_EQ(refused.Message().rfind(tree->name, 0), 0u) << refused.Message();
    }
  }
}
