/*
 * Checks TKXXMLExport, which turns a data object into an XML document and its class into an XSD
 * schema or a DTD. The fixture builds small classes from item rows, fills records and compares the
 * output byte for byte, by fragments or through xmllint. Exports go to a stream or to a file
 * depending on XMLOutput, and the exporter keeps its settings between calls, so the order of
 * assignments within a test matters. The last tests cover failing and killed exports, which must
 * leave the previous file intact.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/classes/KXBasic.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/export/KXXMLExport.h"
#include "core/numbers/KXExpression.h"
#include "DataItemRows.h"
#include "KillDuringSave.h"
#include "platform/rtl/files/SaveTemporary.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/wp/RtfStorage.h"
#include "TempDir.h"

namespace {

// Ends every line with CR LF, the last one included, as the exporter does.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A directory iterator promises no order, so callers compare a list of one name or just the size.
// Listing the folder reveals temporary files that an export left behind.
std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}

// The shell's own lookup returns 0 when the tool is on the path; the redirections keep the test
// output quiet.
bool HasXmllint() { return std::system("command -v xmllint >/dev/null 2>&1") == 0; }

// xmllint's verdict and what it said.
std::pair<int, std::string> Xmllint(const std::string& arguments) {
  std::string output;
  // xmllint reports on stderr, while popen captures stdout, hence 2>&1. With --noout the document
  // itself is not echoed into the result.
  FILE* pipe = ::popen(("xmllint --noout " + arguments + " 2>&1").c_str(), "r");
  if (!pipe) return {-1, "popen failed"};
  std::array<char, 512> buffer;
  while (std::fgets(buffer.data(), int(buffer.size()), pipe)) output += buffer.data();
  // pclose gives the wait status, in which 0 means that xmllint exited with 0; callers test for
  // nothing finer.
  return {::pclose(pipe), output};
}

// Only 7 and 8 are choices that reach the schema; the two entries above 0xFFFF0000 in value or
// equal to it are left out. The longer third text documents a choice where there is one, otherwise
// the second does. kSelItemEnd closes the list.
const SelItem kByteChoices[] = {
    {7, "Sedm", "Sedm kusů"_cp, 0},    {0xFFFF0000, "skupina", nullptr, 0}, {8, "Osm & víc"_cp, nullptr, 0},
    {0xFFFF0001, nullptr, nullptr, 0}, {kSelItemEnd, nullptr, nullptr, 0},
};

class KXXMLExport : public testing::Test {
 protected:
  // A decimal comma is set on purpose: the documents must still say 1234.50 with a point, whatever
  // the user's settings are.
  void SetUp() override { FormatSettings = TFormatSettings::Czech(); }
  void TearDown() override { FormatSettings = saved_; }

  // Every item type, a list of three, a sub-object, a row that is not stored and names
  // with a blank and with diacritics.
  void Fill(TKXDataClassObject& record) {
    record.SetBool("Bool", true);
    record.SetByte("Byte", 7);
    // kEmptyWord and the largest Dword, among others, are empty values. They are written as
    // numbers all the same, with is_NaN set to true.
    record.SetWord("Word", kEmptyWord);
    record.SetDword("Dword", 0xFFFFFFFFu);
    record.SetQword("Qword", kEmptyQword);
    record.SetInt8("Int8", kEmptyInt8);
    record.SetInt16("Int16", -300);
    record.SetInt32("Int32", -5);
    record.SetInt64("Int64", 9000000000);
    record.SetDouble("Double", 1234.5);
    // Holds each of the five characters that XML escapes, a control character that must vanish and
    // a letter outside ASCII.
    record.SetString("Typ nemovitosti", TKXString("a<b & \"c\" 'd'\x01 č"_cp));
    record.GetRichString("Popis")->GetRtfText()->SetRtf("{\\rtf1\\ansi Jeden}");
    record.GetRichText("Text")->GetRtfText()->SetRtf("{\\rtf1\\ansi Prvni\\par Druhy}");
    record.SetExpression("Vzorec", TKXExpression("1+2"));
    TMemoryStream content;
    content.Write("abc", 3);
    record.GetFile("Soubor")->SetStream(&content);
    record.GetFile("Soubor")->ChangeName("mapa & plan.pdf");
    record.SetString("Skryta", TKXString("nevidet"));
    record.SetDword("Výměra plochy"_cp, 1250);
    for (const char* name : {"prvni", "druhy", "treti"}) {
      auto* element = new TKXDataClassObject(&element_);
      element->SetString("Nazev", TKXString(name));
      // An explicit NaN, in contrast to the sub-object's Cena, which is not set at all and comes
      // out as 0.00 with is_NaN false.
      element->SetDouble("Cena", KX_NaN);
      record.GetList("Seznam")->Insert(element);
    }
    // The sub-object is created first; the dotted path in the next line then reaches a field
    // inside it.
    record.CreateDataObject("Objekt", TKXDataObject::kNoIndex);
    record.SetString("Objekt.Nazev", TKXString("pod"));
  }

  std::string ExportToStream(TKXDataClassObject& record) {
    // The setting stays after the call, so a test that wants a file afterwards has to set
    // XMLOutput back.
    exporter_.XMLOutput = xmlOutputStream;
    EXPECT_TRUE(exporter_.ExportToXML(&record)) << exporter_.LastError;
    // Returns a copy of the bytes, so a result stays valid when a later export produces a new one.
    return exporter_.OutputStream ? exporter_.OutputStream->Bytes() : std::string();
  }

  // Initialized when the fixture is constructed, which is before SetUp replaces the global, so
  // TearDown restores the real previous settings.
  TFormatSettings saved_ = FormatSettings;
  TKXXMLExport exporter_;
  TempDir dir_;

  // The empty last row ends the table, so the array has one element more than the class has items.
  // The rows are declared before the class that points to them.
  DataItem bonitaRows_[3] = {ItemRow("BPEJ", dtString), ItemRow("Vymera", dtDword), {}};
  TKXDataClass bonita_{"DC_LV_BONITA", 1, bonitaRows_, 0, nullptr, nullptr, false};

  DataItem elementRows_[3] = {ItemRow("Nazev", dtString), ItemRow("Cena", dtDouble), {}};
  TKXDataClass element_{"DC_T_XML_E", 1, elementRows_, 0, nullptr, nullptr, false};

  // Twenty rows and the closing empty one. A new row needs a larger size here, a value in Fill if
  // it is to be seen, and an entry in the expected fragments and the DTD line.
  DataItem allRows_[21] = {ItemRow("Bool", dtBool),
                           ItemRow("Byte", dtByte),
                           ItemRow("Word", dtWord),
                           ItemRow("Dword", dtDword),
                           ItemRow("Qword", dtQword),
                           ItemRow("Int8", dtInt8),
                           ItemRow("Int16", dtInt16),
                           ItemRow("Int32", dtInt32),
                           ItemRow("Int64", dtInt64),
                           ItemRow("Double", dtDouble),
                           ItemRow("Typ nemovitosti", dtString),
                           ItemRow("Popis", dtRichString),
                           ItemRow("Text", dtRichText),
                           ItemRow("Vzorec", dtExpression),
                           ItemRow("Soubor", dtFile),
                           ItemRow("Seznam", dtList, &element_),
                           ItemRow("Objekt", dtDataObject, &element_),
                           ItemRow("Balik", dtBundle, "TKXDataClassObject"),
                           ItemRow("Skryta", dtString, {}, 0, 0),
                           ItemRow("Výměra plochy"_cp, dtDword),
                           {}};
  TKXDataClass all_{"DC_T_XML_ALL", 1, allRows_, 0, nullptr, nullptr, false};

  // A class that holds itself.
  DataItem nodeRows_[3] = {ItemRow("Nazev", dtString), ItemRow("Dite", dtDataObject, &node_), {}};
  // The rows above already hold the address of this member. Taking it before construction is
  // allowed, but nothing may look through it until the constructor has run.
  TKXDataClass node_{"DC_T_XML_NODE", 1, nodeRows_, 0, nullptr, nullptr, false};
};

TEST_F(KXXMLExport, TitleDeedDocumentIsByteExact) {
  TKXDataClassObject record(&bonita_);
  record.SetString("BPEJ", TKXString("51100"));
  record.SetDword("Vymera", 1250);
  exporter_.RootElement = "DC_LV_BONITA";
  EXPECT_EQ(ExportToStream(record), Lines({
                                        "<?xml version=\"1.0\" encoding=\"windows-1250\"?>",
                                        "<DC_LV_BONITA type=\"DT_DATA_OBJECT\" class=\"DC_LV_BONITA\">",
                                        " <BPEJ type=\"DT_STRING\">51100</BPEJ>",
                                        " <Vymera type=\"DT_DWORD\" is_NaN=\"false\">1250</Vymera>",
                                        "</DC_LV_BONITA>",
                                    }));
  // The stream is left at its end, so whoever reads it on from its position has to rewind it
  // first.
  EXPECT_EQ(exporter_.OutputStream->GetPosition(), exporter_.OutputStream->GetSize());
}

TEST_F(KXXMLExport, TitleDeedSchemaIsByteExact) {
  exporter_.RootElement = "DC_LV_BONITA";
  exporter_.XSDFileName = dir_.File("bonita.xsd");
  ASSERT_TRUE(exporter_.ExportToXSD(&bonita_)) << exporter_.LastError;
  std::string expected = Lines({"<?xml version=\"1.0\" encoding=\"windows-1250\"?>",
                                "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">", "",
                                " <xs:simpleType name=\"DCTypes\">", "  <xs:restriction base=\"xs:string\">"});
  // The order is part of the expected bytes: DT_INT64 and DT_QWORD stand at the end, apart from
  // the other integer types.
  for (const char* type : {"DT_BOOL", "DT_BYTE", "DT_WORD", "DT_DWORD", "DT_INT8", "DT_INT16", "DT_INT32", "DT_DOUBLE",
                           "DT_STRING", "DT_TEXT", "DT_RICH_STRING", "DT_RICH_TEXT", "DT_EXPRESSION", "DT_FILE",
                           "DT_LIST", "DT_DATA_OBJECT", "DT_BINARY", "DT_INT64", "DT_QWORD"})
    expected += "   <xs:enumeration value=\"" + std::string(type) + "\"/>\r\n";
  expected += Lines({
      "  </xs:restriction>",
      " </xs:simpleType>",
      "",
      " <xs:element name=\"DC_LV_BONITA\">",
      "  <xs:complexType>",
      "   <xs:sequence>",
      "    <xs:element name=\"BPEJ\">",
      "     <xs:complexType>",
      "      <xs:simpleContent>",
      "       <xs:extension base=\"xs:string\">",
      "        <xs:attribute name=\"type\" use=\"required\" type=\"DCTypes\"/>",
      "       </xs:extension>",
      "      </xs:simpleContent>",
      "     </xs:complexType>",
      "    </xs:element>",
      "    <xs:element name=\"Vymera\">",
      "     <xs:complexType>",
      "      <xs:simpleContent>",
      "       <xs:extension base=\"xs:unsignedInt\">",
      "        <xs:attribute name=\"type\" use=\"required\" type=\"DCTypes\"/>",
      "        <xs:attribute name=\"is_NaN\" use=\"required\" type=\"xs:boolean\"/>",
      "       </xs:extension>",
      "      </xs:simpleContent>",
      "     </xs:complexType>",
      "    </xs:element>",
      "   </xs:sequence>",
      "   <xs:attribute name=\"type\" use=\"required\" type=\"DCTypes\"/>",
      "   <xs:attribute name=\"class\" use=\"required\" type=\"xs:string\"/>",
      "  </xs:complexType>",
      " </xs:element>",
      "</xs:schema>",
  });
  EXPECT_EQ(ReadFileBytes(exporter_.XSDFileName), expected);
}

TEST_F(KXXMLExport, TitleDeedDTDIsByteExact) {
  exporter_.RootElement = "DC_LV_BONITA";
  ASSERT_TRUE(exporter_.CreateDTD(TKXString(dir_.File("bonita.dtd").c_str()), &bonita_)) << exporter_.LastError;
  // The root is declared with its children, followed by each child, and every element is paired
  // with its attribute list. BPEJ, a string, has no is_NaN; the number Vymera has.
  EXPECT_EQ(ReadFileBytes(dir_.File("bonita.dtd")),
            Lines({
                "<!ELEMENT DC_LV_BONITA (BPEJ, Vymera)>",
                "<!ATTLIST DC_LV_BONITA type CDATA #IMPLIED class CDATA #IMPLIED>",
                "<!ELEMENT BPEJ (#PCDATA)>",
                "<!ATTLIST BPEJ type CDATA #IMPLIED>",
                "<!ELEMENT Vymera (#PCDATA)>",
                "<!ATTLIST Vymera type CDATA #IMPLIED is_NaN CDATA #IMPLIED>",
            }));
}

TEST_F(KXXMLExport, EveryItemTypeHasItsElement) {
  TKXDataClassObject record(&all_);
  Fill(record);
  const std::string xml = ExportToStream(record);
  // A leading line break and the blanks after it tie a fragment to its depth: one blank for a
  // child of the root, three for a field of a list element. The sha1 belongs to the file's
  // content, "abc", while the element's text is the file name. Popis is a rich string but is
  // written as plain DT_STRING.
  const char* expected[] = {
      "<DC_T_XML_ALL type=\"DT_DATA_OBJECT\" class=\"DC_T_XML_ALL\">\r\n",
      "\r\n <Bool type=\"DT_BOOL\">1</Bool>\r\n",
      "\r\n <Byte type=\"DT_BYTE\" is_NaN=\"false\">7</Byte>\r\n",
      "\r\n <Word type=\"DT_WORD\" is_NaN=\"true\">65535</Word>\r\n",
      "\r\n <Dword type=\"DT_DWORD\" is_NaN=\"true\">4294967295</Dword>\r\n",
      "\r\n <Qword type=\"DT_QWORD\" is_NaN=\"true\">18446744073709551615</Qword>\r\n",
      "\r\n <Int8 type=\"DT_INT8\" is_NaN=\"true\">-128</Int8>\r\n",
      "\r\n <Int16 type=\"DT_INT16\" is_NaN=\"false\">-300</Int16>\r\n",
      "\r\n <Int32 type=\"DT_INT32\" is_NaN=\"false\">-5</Int32>\r\n",
      "\r\n <Int64 type=\"DT_INT64\" is_NaN=\"false\">9000000000</Int64>\r\n",
      "\r\n <Double type=\"DT_DOUBLE\" dec_places=\"2\" is_NaN=\"false\">1234.50</Double>\r\n",
      "\r\n <Typ_nemovitosti type=\"DT_STRING\">a&lt;b &amp; &quot;c&quot; &apos;d&apos; \xE8</Typ_nemovitosti>\r\n",
      "\r\n <Popis type=\"DT_STRING\">Jeden</Popis>\r\n",
      "\r\n <Text type=\"DT_TEXT\">\r\nPrvni\r\nDruhy </Text>\r\n",
      "\r\n <Vzorec type=\"DT_EXPRESSION\" value=\"3.00\">1+2</Vzorec>\r\n",
      "\r\n <Soubor type=\"DT_FILE\" sha1=\"A9993E36 4706816A BA3E2571 7850C26C 9CD0D89D\" "
      "encode=\"Base64\">mapa &amp; plan.pdf</Soubor>\r\n",
      "\r\n <Seznam type=\"DT_LIST\" class=\"DC_T_XML_E\">\r\n"
      "  <DC_T_XML_E>\r\n"
      "   <Nazev type=\"DT_STRING\">prvni</Nazev>\r\n"
      "   <Cena type=\"DT_DOUBLE\" dec_places=\"2\" is_NaN=\"true\">NaN</Cena>\r\n"
      "  </DC_T_XML_E>\r\n"
      "  <DC_T_XML_E>\r\n",
      "  </DC_T_XML_E>\r\n </Seznam>\r\n",
      "\r\n <Objekt type=\"DT_DATA_OBJECT\" class=\"DC_T_XML_E\">\r\n"
      "  <Nazev type=\"DT_STRING\">pod</Nazev>\r\n"
      "  <Cena type=\"DT_DOUBLE\" dec_places=\"2\" is_NaN=\"false\">0.00</Cena>\r\n"
      " </Objekt>\r\n",
      "\r\n <Balik type=\"\"></Balik>\r\n",
      "\r\n <V\xFDm\xECra_plochy type=\"DT_DWORD\" is_NaN=\"false\">1250</V\xFDm\xECra_plochy>\r\n",
  };
  for (const char* part : expected) EXPECT_TRUE(Contains(xml, part)) << part << "\nin\n" << xml;
  // The row holds a value, so it is missing because it is not stored and not because it is empty.
  EXPECT_FALSE(Contains(xml, "Skryta"));
  EXPECT_TRUE(xml.ends_with("</DC_T_XML_ALL>\r\n"));
}

TEST_F(KXXMLExport, TextsAreEscapedAndEncoded) {
  struct Case {
    eXMLFormat format;
    std::string text;
    std::string expected;
  };
  // The text with control characters is given its length, 8, because its zero byte would end it
  // early, and it is split so that the b is not read as part of \x1F. Tab, CR and LF stay, being
  // the control characters that XML 1.0 allows below the blank. Bytes without a character in the
  // code page are dropped.
  const Case cases[] = {
      {xmlFormatPilsCom, "a<b>c", "a&lt;b&gt;c"},
      {xmlFormatPilsCom, "R&D \"x\" 'y'", "R&amp;D &quot;x&quot; &apos;y&apos;"},
      {xmlFormatPilsCom, "tab\tcr\rlf\n", "tab\tcr\rlf\n"},
      {xmlFormatPilsCom,
       std::string("a\x00\x01\x08\x0B\x0C\x1F"
                   "b",
                   8),
       "ab"},
      {xmlFormatPilsCom, "x\x81\x83\x88\x90\x98y", "xy"},
      {xmlFormatPilsCom, "č€"_cp, "\xE8\x80"},
      {xmlFormatNoChange1250, "č"_cp, "\xE8"},
      {xmlFormatNoChangeUTF8, "č"_cp, "\xC4\x8D"},
      {xmlFormatOlin, "Kč & €"_cp, "K\xC4\x8D &amp; \xE2\x82\xAC"},
  };
  for (const Case& c : cases) {
    exporter_.XMLFormat = c.format;
    EXPECT_EQ(std::string(exporter_.XMLString(TKXString(c.text)).c_str()), c.expected) << c.text;
  }
}

TEST_F(KXXMLExport, NamesBecomeValidXMLNames) {
  struct Case {
    eXMLFormat format;
    const char* name;
    std::string expected;
  };
  // Characters that a name cannot hold become underscores one for one, so "Cena/m2 (Kč)" gets two
  // in a row for the blank and the bracket. A digit or hyphen is fine inside a name but not at its
  // start, so an underscore goes in front. The colon is replaced as well, since XML reads it as a
  // namespace prefix. xmlFormatOlin instead drops blanks, capitalizes the next letter and folds
  // accents.
  const Case cases[] = {
      {xmlFormatPilsCom, "Typ nemovitosti", "Typ_nemovitosti"},
      {xmlFormatNoChange1250, "Typ nemovitosti", "Typ_nemovitosti"},
      {xmlFormatNoChangeUTF8, "Typ nemovitosti", "Typ_nemovitosti"},
      {xmlFormatOlin, "Typ nemovitosti", "TypNemovitosti"},
      {xmlFormatOlin, " cena  za m2 ", "CenaZaM2"},
      {xmlFormatOlin, "Výměra plochy"_cp, "VymeraPlochy"},
      {xmlFormatPilsCom, "Výměra plochy"_cp, "V\xFDm\xECra_plochy"},
      {xmlFormatNoChangeUTF8, "Výměra plochy"_cp, "Výměra_plochy"},
      {xmlFormatPilsCom, "a<b>&\"'c", "a_b____c"},
      {xmlFormatPilsCom, "1. patro", "_1._patro"},
      {xmlFormatPilsCom, "-x", "_-x"},
      {xmlFormatPilsCom, "ns:jmeno", "ns_jmeno"},
      {xmlFormatPilsCom, "Cena/m2 (Kč)"_cp, "Cena_m2__K\xE8_"},
      {xmlFormatPilsCom, "§ 5"_cp, "__5"},
      {xmlFormatPilsCom, "x\x01y", "x_y"},
      {xmlFormatPilsCom, "", "_"},
  };
  for (const Case& c : cases) {
    exporter_.XMLFormat = c.format;
    EXPECT_EQ(std::string(exporter_.XMLElement(c.name).c_str()), c.expected) << c.name;
  }
}

TEST_F(KXXMLExport, UTF8FormatsDeclareAndEncodeUTF8) {
  TKXDataClassObject record(&all_);
  Fill(record);
  exporter_.XMLFormat = xmlFormatNoChangeUTF8;
  const std::string xml = ExportToStream(record);
  // The declaration and the bytes must change together; a parser trusts the declared encoding when
  // it decodes the rest.
  EXPECT_TRUE(xml.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"));
  EXPECT_TRUE(Contains(xml, "&apos;d&apos; \xC4\x8D</Typ_nemovitosti>"));
  EXPECT_TRUE(Contains(xml, " <Výměra_plochy type=\"DT_DWORD\""));
  exporter_.XMLFormat = xmlFormatOlin;
  EXPECT_TRUE(
      Contains(ExportToStream(record), " <VymeraPlochy type=\"DT_DWORD\" is_NaN=\"false\">1250</VymeraPlochy>"));
}

TEST_F(KXXMLExport, AttributeValuesAreEscaped) {
  TKXDataClassObject record(&bonita_);
  exporter_.XMLFormat = xmlFormatNoChangeUTF8;
  exporter_.OnExportItem = [](TKXXMLExport*, XMLItem& item, TKXDataObject*, bool&) {
    if (item.Name != "BPEJ") return;
    // Index 0 already holds the type attribute. The name and value are code page bytes and are
    // converted to UTF-8 on output. Tab, LF and CR become numeric references because a parser
    // turns raw ones in an attribute into blanks.
    item.Attributes[1] = {"pozn\xE1mka", "a\"b<&\t\n\r\x01\xE8"};
    // Count covers more entries than were filled; the expected line shows that those without a
    // name are not written.
    item.Count = 7;
  };
  EXPECT_TRUE(
      Contains(ExportToStream(record),
               " <BPEJ type=\"DT_STRING\" pozn\xC3\xA1mka=\"a&quot;b&lt;&amp;&#9;&#10;&#13;\xC4\x8D\"></BPEJ>\r\n"));
}

TEST_F(KXXMLExport, StoredFlagAndSaveAllChooseTheRows) {
  TKXDataClassObject record(&all_);
  Fill(record);
  exporter_.XSDFileName = dir_.File("all.xsd");
  const TKXString dtd(dir_.File("all.dtd").c_str());
  // SaveAll has to act alike on the document, the schema and the DTD; if one of them kept a row
  // that the others drop, the document would no longer validate.
  for (bool saveAll : {false, true}) {
    exporter_.SaveAll = saveAll;
    ASSERT_TRUE(exporter_.ExportToXSD(&all_));
    ASSERT_TRUE(exporter_.CreateDTD(dtd, &all_));
    EXPECT_EQ(Contains(ExportToStream(record), " <Skryta type=\"DT_STRING\">nevidet</Skryta>"), saveAll);
    EXPECT_EQ(Contains(ReadFileBytes(exporter_.XSDFileName), "<xs:element name=\"Skryta\">"), saveAll);
    EXPECT_EQ(Contains(ReadFileBytes(dtd.c_str()), "Skryta"), saveAll);
  }
}

TEST_F(KXXMLExport, HandlersDropAndRenameElements) {
  TKXDataClassObject record(&all_);
  Fill(record);
  std::vector<std::string> seen;
  exporter_.OnExportItem = [&](TKXXMLExport* sender, XMLItem& item, TKXDataObject* data, bool& saved) {
    EXPECT_EQ(sender, &exporter_);
    // A list is reported without a data object, so a handler must check the pointer before using
    // it.
    seen.push_back(std::string(item.Name.c_str()) + (data ? "" : " (list)"));
    // Clearing saved drops the element with everything below it, which is why the nested text
    // "pod" must be missing too.
    if (item.Name == "Objekt") saved = false;
    // Name identifies the row in the class, Element is what gets written; changing Element renames
    // both tags and leaves the data alone.
    if (item.Name == "Int32") item.Element = "Cislo";
  };
  const std::string xml = ExportToStream(record);
  EXPECT_FALSE(Contains(xml, "Objekt"));
  EXPECT_FALSE(Contains(xml, ">pod<"));
  EXPECT_TRUE(Contains(xml, " <Cislo type=\"DT_INT32\" is_NaN=\"false\">-5</Cislo>\r\n"));
  EXPECT_TRUE(Contains(xml, " <Balik "));
  EXPECT_NE(std::find(seen.begin(), seen.end(), "Seznam (list)"), seen.end());
}

TEST_F(KXXMLExport, ListsAndSubObjectsInTheDTD) {
  const TKXString dtd(dir_.File("all.dtd").c_str());
  ASSERT_TRUE(exporter_.CreateDTD(dtd, &all_));
  const std::string text = ReadFileBytes(dtd.c_str());
  // The DTD has no encoding declaration, and a parser then assumes UTF-8, so its names are UTF-8
  // even though the document in this format uses windows-1250. Objekt is optional because a record
  // may have no sub-object.
  EXPECT_TRUE(text.starts_with(
      "<!ELEMENT DC_T_XML_ALL (Bool, Byte, Word, Dword, Qword, Int8, Int16, Int32, Int64, Double, Typ_nemovitosti, "
      "Popis, Text, Vzorec, Soubor, Seznam, Objekt?, Balik, V\xC3\xBDm\xC4\x9Bra_plochy)>\r\n"))
      << text;
  for (const char* line : {"<!ELEMENT Seznam (DC_T_XML_E*)>\r\n", "<!ELEMENT DC_T_XML_E (Nazev, Cena)>\r\n",
                           "<!ELEMENT Objekt (Nazev, Cena)>\r\n",
                           "<!ATTLIST Soubor type CDATA #IMPLIED sha1 CDATA #IMPLIED encode CDATA #IMPLIED>\r\n",
                           "<!ATTLIST Seznam type CDATA #IMPLIED class CDATA #IMPLIED>\r\n"})
    EXPECT_TRUE(Contains(text, line)) << line;
  // Elements inside a list are written without attributes; the class name stands on the list
  // itself.
  EXPECT_FALSE(Contains(text, "<!ATTLIST DC_T_XML_E"));
}

TEST_F(KXXMLExport, ChoiceTypesAreAddedOnceAndWritten) {
  EXPECT_EQ(exporter_.AddXSDTypeAlt("Kusy", "xs:unsignedByte", kByteChoices), "DT_Kusy");
  // The name is already taken, so the call returns it and ignores the new base and choices. A
  // handler can therefore ask for the same type on every export without piling up duplicates.
  EXPECT_EQ(exporter_.AddXSDTypeAlt("Kusy", "xs:int", nullptr), "DT_Kusy");
  ASSERT_EQ(exporter_.Types.size(), 1u);
  EXPECT_EQ(exporter_.Types[0].Base, "xs:unsignedByte");
  TMemoryStream stream;
  // WriteTypes runs here outside an export, so the test supplies the target stream and the level
  // itself. Level 1 gives the one blank before xs:simpleType.
  exporter_.Stream = &stream;
  exporter_.Level = 1;
  exporter_.WriteTypes();
  EXPECT_EQ(stream.Bytes(), Lines({
                                " <xs:simpleType name=\"DT_Kusy\">",
                                "  <xs:restriction base=\"xs:unsignedByte\">",
                                "   <xs:enumeration value=\"7\">",
                                "    <xs:annotation><xs:documentation>Sedm kus\xF9</xs:documentation></xs:annotation>",
                                "   </xs:enumeration>",
                                "   <xs:enumeration value=\"8\">",
                                "    <xs:annotation><xs:documentation>Osm &amp; v\xED"
                                "c</xs:documentation></xs:annotation>",
                                "   </xs:enumeration>",
                                "  </xs:restriction>",
                                " </xs:simpleType>",
                                "",
                            }));
}

// Every format, with and without the sub-object: the document validates against the schema
// and the DTD written for its class, and against the DTD its own DOCTYPE names.
TEST_F(KXXMLExport, DocumentsValidateAgainstTheirSchemaAndDTD) {
  if (!HasXmllint()) GTEST_SKIP() << "xmllint is not installed";
  // A root name with a blank and accents also has to come out the same in the document, the schema
  // and the DTD, in every format.
  exporter_.RootElement = "Ocenění stavby"_cp;
  // A relative name in the DOCTYPE is resolved against the document's own folder, where doc.dtd is
  // written below.
  exporter_.ExternalDTD = "doc.dtd";
  exporter_.XMLFileName = dir_.File("doc.xml");
  exporter_.XSDFileName = dir_.File("doc.xsd");
  exporter_.OnExportXSDElement = [](TKXXMLExport* sender, XSDItem& item, bool&) {
    // Narrows Byte to the values 7 and 8; Fill stores 7, so the document still fits the schema.
    if (item.Element == "Byte") item.Type = sender->AddXSDTypeAlt("Kusy", "xs:unsignedByte", kByteChoices);
  };
  for (eXMLFormat format : {xmlFormatPilsCom, xmlFormatOlin, xmlFormatNoChange1250, xmlFormatNoChangeUTF8}) {
    for (bool withSubObject : {true, false}) {
      SCOPED_TRACE(testing::Message() << "format " << int(format) << ", sub-object " << withSubObject);
      exporter_.XMLFormat = format;
      TKXDataClassObject record(&all_);
      Fill(record);
      // Takes over the sub-object and frees it at the end of the pass. This relies on
      // SetDataObject letting go of the old pointer without deleting it; otherwise the object
      // would be freed twice.
      std::unique_ptr<TKXDataObject> dropped(withSubObject ? nullptr : record.GetDataObject("Objekt"));
      if (dropped) record.SetDataObject("Objekt", nullptr);
      ASSERT_TRUE(exporter_.ExportToXML(&record)) << exporter_.LastError;
      ASSERT_TRUE(exporter_.ExportToXSD(&all_)) << exporter_.LastError;
      // The DTD has to exist before the --valid run, which loads it through the DOCTYPE.
      ASSERT_TRUE(exporter_.CreateDTD(TKXString(dir_.File("doc.dtd").c_str()), &all_)) << exporter_.LastError;
      EXPECT_EQ(Contains(ReadFileBytes(exporter_.XMLFileName), "<Objekt "), withSubObject);
      const std::string xml = " " + exporter_.XMLFileName;
      const auto schema = Xmllint("--schema " + exporter_.XSDFileName + xml);
      EXPECT_EQ(schema.first, 0) << schema.second << ReadFileBytes(exporter_.XSDFileName);
      const auto dtd = Xmllint("--dtdvalid " + dir_.File("doc.dtd") + xml);
      EXPECT_EQ(dtd.first, 0) << dtd.second << ReadFileBytes(dir_.File("doc.dtd"));
      const auto doctype = Xmllint("--valid" + xml);
      EXPECT_EQ(doctype.first, 0) << doctype.second;
    }
  }
  exporter_.XSDFileName = dir_.File("bonita.xsd");
  ASSERT_TRUE(exporter_.ExportToXSD(&bonita_));
  // The counter-check: doc.xml still holds a record of the large class. Without it, a schema or a
  // tool that accepts everything would pass unnoticed.
  EXPECT_NE(Xmllint("--schema " + exporter_.XSDFileName + " " + exporter_.XMLFileName).first, 0)
      << "a document of another class must not pass";
}

TEST_F(KXXMLExport, AFailedWriteLeavesNoFileAndSaysWhy) {
  TKXDataClassObject record(&bonita_);
  // A directory occupies the name of the second target, so the finished file cannot be put there.
  // The first target fails earlier, because its folder does not exist.
  std::filesystem::create_directory(dir_.File("doc.xml"));
  for (const std::string& target : {dir_.File("chybi/doc.xml"), dir_.File("doc.xml")}) {
    SCOPED_TRACE(target);
    exporter_.XMLFileName = target;
    exporter_.XSDFileName = target;
    EXPECT_FALSE(exporter_.ExportToXML(&record));
    EXPECT_TRUE(Contains(exporter_.LastError, target)) << exporter_.LastError;
    EXPECT_FALSE(exporter_.ExportToXSD(&bonita_));
    EXPECT_TRUE(Contains(exporter_.LastError, target)) << exporter_.LastError;
    EXPECT_FALSE(exporter_.CreateDTD(TKXString(target.c_str()), &bonita_));
    EXPECT_TRUE(Contains(exporter_.LastError, target)) << exporter_.LastError;
  }
  // No temporary file remains, and the missing folder was not created either.
  EXPECT_EQ(FolderEntries(dir_.Path()), std::vector<std::string>{"doc.xml"});
  EXPECT_TRUE(std::filesystem::is_empty(dir_.File("doc.xml")));
}

TEST_F(KXXMLExport, AFailedExportKeepsThePreviousFile) {
  exporter_.XSDFileName = dir_.Write("node.xsd", "old");
  // The schema nests the definition of a sub-object inside its parent, so a class that holds
  // itself would never end. The export must fail and name the class.
  EXPECT_FALSE(exporter_.ExportToXSD(&node_));
  EXPECT_TRUE(Contains(exporter_.LastError, "DC_T_XML_NODE")) << exporter_.LastError;
  EXPECT_EQ(ReadFileBytes(exporter_.XSDFileName), "old");

  TKXDataClassObject record(&node_);
  record.SetDataObject("Dite", &record);
  // The record becomes its own child, which makes the document endless too. The flag marks the
  // link as not owned, since a record owning itself would be deleted again from its own
  // destructor.
  std::uint8_t type = dtDataObject;
  *record.GetFlagData("Dite", type, TKXDataObject::kNoIndex) |= kItemFlagNotOwned;
  exporter_.XMLFileName = dir_.Write("node.xml", "old");
  EXPECT_FALSE(exporter_.ExportToXML(&record));
  EXPECT_FALSE(exporter_.LastError.empty());
  EXPECT_EQ(ReadFileBytes(exporter_.XMLFileName), "old");
  // node.xsd and node.xml, with no temporary file beside them.
  EXPECT_EQ(FolderEntries(dir_.Path()).size(), 2u);

  // A DTD can describe the recursion, because an element refers to its children by name: Dite is
  // declared once and lists itself as optional.
  ASSERT_TRUE(exporter_.CreateDTD(TKXString(dir_.File("node.dtd").c_str()), &node_));
  EXPECT_EQ(ReadFileBytes(dir_.File("node.dtd")),
            Lines({
                "<!ELEMENT DC_T_XML_NODE (Nazev, Dite?)>",
                "<!ATTLIST DC_T_XML_NODE type CDATA #IMPLIED class CDATA #IMPLIED>",
                "<!ELEMENT Nazev (#PCDATA)>",
                "<!ATTLIST Nazev type CDATA #IMPLIED>",
                "<!ELEMENT Dite (Nazev, Dite?)>",
                "<!ATTLIST Dite type CDATA #IMPLIED class CDATA #IMPLIED>",
            }));
}

TEST_F(KXXMLExport, AKilledExportLeavesTheOldOrTheNewFileAndTheNextStartRemovesItsTemporary) {
  TKXDataClassObject first(&bonita_);
  TKXDataClassObject second(&bonita_);
  // Different letters and lengths make a truncated or mixed file unequal to both complete
  // documents.
  first.SetString("BPEJ", TKXString(std::string(30000, 'a').c_str()));
  second.SetString("BPEJ", TKXString(std::string(20000, 'b').c_str()));
  const std::string firstXML = ExportToStream(first);
  const std::string secondXML = ExportToStream(second);
  // The two exports above left the exporter in stream mode. Their bytes serve as the exact
  // contents that a finished file may have.
  exporter_.XMLOutput = xmlOutputFile;
  exporter_.XMLFileName = dir_.Write("bonita.xml", "old");
  const int landed = KillDuringSaves(
      30, dir_.Path(),
      [&](unsigned n) {
        // Odd and even rounds write different records, so successive saves replace one content by
        // another. Throwing keeps a failed export from passing as a finished one.
        if (!exporter_.ExportToXML(n % 2 ? &second : &first)) throw std::runtime_error(exporter_.LastError);
      },
      [&] {
        const std::string found = ReadFileBytes(exporter_.XMLFileName);
        EXPECT_TRUE(found == "old" || found == firstXML || found == secondXML) << found.size() << " bytes";
      });
  // If every kill missed, the checks above would have proved nothing about interrupted saves.
  EXPECT_GT(landed, 0) << "no kill landed inside an export";
  // A killed process cannot clean up after itself, so its temporary files wait for the next start;
  // after that, just the document may remain.
  RunAsNextStart([&] { filesys::RemoveStaleSaveTemporaries(dir_.Path()); });
  EXPECT_EQ(FolderEntries(dir_.Path()), std::vector<std::string>{"bonita.xml"});
}

TEST_F(KXXMLExport, FileModeWithoutNameWritesNothing) {
  TKXDataClassObject record(&bonita_);
  // The exporter is still in its initial mode, with a file as target and no name set. That counts
  // as success but creates neither a file nor a stream, whereas a null object below is an error.
  EXPECT_TRUE(exporter_.ExportToXML(&record));
  EXPECT_EQ(exporter_.OutputStream, nullptr);
  EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));
  EXPECT_FALSE(exporter_.ExportToXML(nullptr));
}

}  // namespace
