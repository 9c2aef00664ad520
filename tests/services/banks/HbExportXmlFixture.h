/*
 * Prepares a review whose root record is a small test class, loads a set of code books from a
 * temporary directory and exports single XML sub-trees from it. SetUp writes the books, loads them
 * and only then initialises the export module, because the element trees take their books at that
 * point. A test fills the root or a record of its own and calls ExportFragment, and Between cuts
 * out the part to compare. Books and module are shared by the process, so TearDown puts back the
 * state without books.
 */
#pragma once

// An appraisal with title deeds and the mortgage bank's code books, for the builders of the
// bank's filing XML, and the export of one sub-tree of that XML through a small test root.

#include "BankAppraisalFixture.h"
#include "MessageSink.h"
#include "TempDir.h"

#include "services/banks/BookCodeFile.h"
#include "services/banks/csob/mortgage/BookCodeText.h"
#include "services/banks/csob/mortgage/HbBookCodes.h"
#include "services/banks/csob/mortgage/xml/HbExportClasses.h"
#include "services/banks/csob/mortgage/xml/HbExportModule.h"
#include "services/banks/csob/mortgage/xml/HbXsdTrees.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "platform/rtl/files/Stream.h"

#include <fstream>
#include <string_view>
#include <string>
#include <vector>

namespace hbxmltest {

// The books the fragments use: a row number, the bank's code and a name.
inline const char* const kHbTestBooks[][2] = {
    {"BC_typ_budov.dat", "1\tCP\tčíslo popisné\n2\tCE\tčíslo evidenční\n"},
    {"BC_typ_parc1.dat", "1\tKN\tparcela KN\n2\tZE\tparcela ZE\n"},
    {"BC_typ_parc2.dat", "1\tEN\tEN\n2\tPK\tPK\n"},
    {"BC_lvdr_pozemku.dat", "1\t02\torná půda\n2\t13\tzastavěná plocha\n"},
    {"BC_lvzp_vyuziti.dat", "1\t35\tsilnice\n2\t84\tjiná stavba\n3\t58\tbyt\n4\t01\tbytový dům\n5\t02\trodinný dům\n"},
    {"BC_zp_urc_vymer.dat", "1\t0\tgraficky\n2\t1\tgeometricky\n"},
    {"BC_poz_veden.dat", "1\tDR_S\tstavební\n2\tDR_P\tpozemková\n"},
    {"BC_tech_stav_n.dat", "1\t01\tnovostavba\n2\t02\tvelmi dobrý\n"},
    {"BC_konstrukce_n.dat", "1\t01\tzděná\n2\t07\tjiná\n"},
    {"BC_vytapeni_nem.dat", "1\t01\tústřední\n2\t02\tdálkové\n3\t03\tplyn\n"},
    {"BC_zapoc_plochy.dat", "1\tOBYT\tobytná\n2\tNZK_NAD13\tnad\n3\tNZK_POD13\tpod\n4\tBALKON\tbalkon\n"},
    {"BC_typ_rekon2_n.dat", "1\t01\tstřecha\n2\t02\tfasáda\n3\t03\tokna\n"},
    {"BC_typ_rekon3_n.dat", "1\t01\tstřecha\n2\t04\tinteriér\n"},
    {"BC_typ_byt.dat", "1\tBYT_Z\tbyt\n2\tOBC_Z\tnebyt\n"},
    {"BC_orientace_b.dat", "1\tJ\tjih\n2\tJV\tjihovýchod\n"},
    {"BC_rizika_nem.dat", "1\t01\tpovodeň\n2\t10\tstav\n3\t06\thluk\n4\t12\tvoda\n5\t13\tpůda\n6\t14\tvzduch\n"},
    {"BC_typ_nemz_con.dat", "1\t01\trodinný dům\n2\t10\tbyt\n3\t13\tpozemek\n4\t02\tbytový dům\n"},
    {"BC_typ_nemd_con.dat", "1\t01\tsamostatný\n2\t25\tbyt\n3\t29\tstavební pozemek\n"},
    {"BC_poloha_nem.dat", "1\t01\tcentrum\n2\t10\tokraj\n"},
    {"BC_okoli_nem.dat", "1\t01\tobytná\n2\t04\tprůmyslová\n"},
    {"BC_site_nem.dat", "1\t01\tvoda\n2\t02\tplyn\n3\t03\telektřina\n4\t04\tkanalizace\n5\t05\tdálkové teplo\n6\t06\tjiné\n"},
    {"BC_dostup_nem_p.dat", "1\t01\tMHD\n2\t02\tvlak\n3\t03\tbus\n"},
    {"BC_dostup_nem_a.dat", "1\t01\tsilnice\n2\t02\tdálnice\n"},
};

// Turns each text table into rows and then into the bytes of a book file. Binary mode keeps the
// bytes free of line-end translation, and the temporary stream is closed at the end of its
// statement, so the file is complete when the books are loaded.
inline void WriteHbTestBooks(const TempDir& dir) {
  for (const auto& book : kHbTestBooks) {
    std::vector<BookCodeRow> rows;
    std::string error;
    EXPECT_TRUE(BookCodeRowsFromText(book[1], rows, error)) << error;
    std::ofstream(dir.File(book[0]), std::ios::binary) << BookCodeFileBytes(rows);
  }
}

// Inline, so all test sources that include this header share one class object, matching its single
// entry in the registry.
inline TKXDataClass hbXmlTestRoot;
// The items the export builders look up by name in an appraisal's root. The closing row ends the
// table and must stay last; a new nested record also needs its name in InitHbXmlTestRoot, or it is
// declared but not created.
inline DataItem hbXmlTestRootItems[] = {
    kxrows::Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
    kxrows::Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    kxrows::Saved("Nalez", dtDataObject, &DC_NALEZ),
    kxrows::Saved("Prehled jednotek", dtDataObject, &DC_PREHLED_JEDNOTEK),
    kxrows::Saved("Prehled jednotek BS", dtDataObject, &DC_PREHLED_JEDNOTEK),
    kxrows::Saved("Rizika", dtDataObject, &DC_RIZIKA),
    kxrows::Saved("Rekapitulace", dtDataObject, &DC_REKAPITULACE),
    kxrows::Saved("Podklady", dtDataObject, &DC_PODKLADY),
    kxrows::Saved("Posouzeni nakladu", dtDataObject, &DC_POSOUZENI_NAKLADU),
    kxrows::Saved("Druh odhadu", dtByte),
    kxrows::Saved("Objects", dtBundle, "TKXObject"),
    kxrows::Saved("ObjectsF", dtBundle, "TKXObject"),
    kxrows::Saved("Object UID", dtDword),
    kxrows::EndOfTable(),
};
// Creates all nine nested records of the table, so helpers such as TitleDeeds can dereference them
// at once. The plain items and the bundles are left as they are.
inline void InitHbXmlTestRoot(TKXDataObject* record) {
  for (const char* sub : {"Titulni strana", "Listy vlastnictvi", "Nalez", "Prehled jednotek", "Prehled jednotek BS",
                          "Rizika", "Rekapitulace", "Podklady", "Posouzeni nakladu"})
    record->CreateDataObject(sub, TKXDataObject::kNoIndex);
}

class HbExportXmlTest : public banktest::BankAppraisalTest {
 protected:
  void SetUp() override {
    // SetUp runs before every test but the class stays registered between them, so it is declared
    // only when the lookup by name finds nothing.
    if (!TKXDataClass::FindDataClass("DC_HB_XML_TEST_REVIEW"))
      hbXmlTestRoot.Declare("DC_HB_XML_TEST_REVIEW", 0, hbXmlTestRootItems, 0, InitHbXmlTestRoot, nullptr, true);
    BankAppraisalTest::SetUp();
    // The review from the base fixture was made with the former root class. It is released before
    // the methodology gets the new class, and the next one is then built on hbXmlTestRoot.
    review.reset();
    methodology->SetDataClasses(&hbXmlTestRoot, nullptr);
    review = std::make_unique<TKXReview>(methodology);
    SetType(11, 1);
    Root().SetDword("Titulni strana.Metodika", 31);
    // The order is fixed: write the files, load them, then initialise the module, which connects
    // the loaded books to the code elements.
    WriteHbTestBooks(books);
    BuildProductList(books.File("").c_str());
    InitHbExportModule();
    // Takes each element's occurrence from the tree as it stands, so a required element stays
    // required in the tests.
    exporter.OnEditOccurance = [](TKXXSDExporter*, const XSD::Element* element, TKXDataObject*) {
      return int(element->occurrence);
    };
    // As the main window does: territorial codes are six digits with their leading zeros.
    exporter.OnEditValue = [](TKXXSDExporter*, const XSD::Element* element, AnsiString& value, double&,
                              TKXDataObject*) {
      // A value of 9123 becomes 009123, while one with six or more digits is left alone. Names are
      // compared as text, since equal literals need not share an address.
      for (const char* name : {"od:KodCObce", "od:IdKatUzemi", "od:PuvodniKU"})
        if (std::string_view(element->name) == name && value.size() < 6) value.insert(0, 6 - value.size(), '0');
      return true;
    };
    // Accepts each code and leaves both output texts untouched.
    exporter.OnProcessBookCode = [](TKXXSDExporter*, const XSD::Element*, const BookCodeItem*, std::int32_t, TKXString&,
                                    TKXString&) { return true; };
  }

  void TearDown() override {
    // The next suites see no books, as the start-up left them.
    BuildProductList(empty.File("").c_str());
    // Loading empty books is not enough by itself; the module must be initialised again so that
    // the trees let go of this test's books.
    InitHbExportModule();
    BankAppraisalTest::TearDown();
  }

  TKXDataObject& TitleDeeds() { return *Root().GetDataObject("Listy vlastnictvi"); }
  TKXDataObject& Findings() { return *Root().GetDataObject("Nalez"); }

  // A title deed in use, numbered deedNumber in the export.
  TKXDataClassObject& AddDeed(std::uint32_t deedNumber, std::uint32_t cadastralArea = 663671) {
    // The deed's number goes into Idx, whereas the items added by AddItem are numbered in Index.
    // The default area code already has six digits, so the padding does not change it.
    TKXDataClassObject& deed = banktest::AppendRecord(TitleDeeds(), "Listy vlastnictvi");
    deed.SetDword("Idx", deedNumber);
    deed.SetDword("KU code", cadastralArea);
    return deed;
  }
  static TKXDataClassObject& AddItem(TKXDataObject& deed, const char* list, std::uint32_t index) {
    TKXDataClassObject& item = banktest::AppendRecord(deed, list);
    item.SetDword("Index", index);
    return item;
  }

  // The sub-tree exported alone: its elements inside a root element of no format.
  std::string ExportFragment(const XSD::Element* subtree, TKXDataObject& record, bool expectedValid = true) {
    // The sub-tree becomes the content of a required element named test. The array needs the end
    // record, because element arrays are walked until they reach it.
    const XSD::Element root[] = {
        {"test", XSD::ekComplex, XSD::pnoRestr, nullptr, dtNone, subtree, nullptr, XSD::occRequired, nullptr, nullptr},
        XSD::kEndRecord,
    };
    // The outcome is compared with the caller's expectation, so a test can also ask for a fragment
    // that must fail validation; the exporter's errors are printed on a mismatch.
    EXPECT_EQ(exporter.ExportToXml(root, &record, false), expectedValid) << exporter.GetErrors();
    TMemoryStream* stream = nullptr;
    // Gives a visible placeholder instead of an empty string, so a later search in the text fails
    // with a readable message.
    if (!exporter.GenerateMemoryStream(stream)) return "(none)";
    // The stream belongs to the caller once it is generated. Its bytes are copied by length,
    // without relying on a closing zero.
    std::unique_ptr<TMemoryStream> owned(stream);
    std::string text(stream->Memory(), std::size_t(stream->GetSize()));
    // Drops everything before the test root, so expectations need not include the XML header. If
    // the root is not found, the full text is returned to show what was written instead.
    const std::size_t body = text.find("<test>");
    return body == std::string::npos ? text : text.substr(body);
  }

  MessageSink boxes;
  TempDir books;
  // Never receives a file; loading from it is how the tests and TearDown clear the books.
  TempDir empty;
  TKXXSDExporter exporter;
};

// The text between the first open after nothing and the close after it.
inline std::string Between(const std::string& text, const std::string& open, const std::string& close) {
  // With text <a>x</a>, open <a> and close </a>, start is 0 and end is 4, so 4 - 0 - 3 leaves the
  // one character x. The search for the close begins after the open, so an earlier one is ignored.
  // A missing open gives a marker text, a missing close the whole remainder.
  const std::size_t start = text.find(open);
  if (start == std::string::npos) return "(missing " + open + ")";
  const std::size_t end = text.find(close, start + open.size());
  return text.substr(start + open.size(), end == std::string::npos ? std::string::npos : end - start - open.size());
}

}  // namespace hbxmltest
