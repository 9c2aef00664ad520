/*
 * Checks the static element trees that describe the protocol XML, one for each schema version. The
 * trees are arrays of records that end with a null name, and a record's content points to the
 * array of its children. ProtocolRecordAt finds one record by its path, and
 * CollectProtocolSourceMismatches walks a whole tree next to the data classes it reads from. With
 * these the tests compare the versions with one another, with fixed element counts and with the
 * items of DC_XML_PROTOKOL.
 */
#include "core/data/KXDataClass.h"
#include "core/export/XSDElement.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "services/xmlexport/appraisal/AppraisalXsdTree.h"
#include "services/xmlexport/protocol/ProtocolExportClasses.h"
#include "services/xmlexport/protocol/ProtocolXsdVersions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The record of the path's elements ("Protokol/IdentifikaceNemovitosti/..."), null when the
// tree has none.
const XSD::Element* ProtocolRecordAt(const XSD::Element* array, const std::string& path) {
  // For Protokol/Objednatel the slash is at 8, so name is Protokol and the search goes on with
  // Objednatel in its content. Without a slash, substr(0, npos) takes the whole path as the last
  // name.
  const std::size_t slash = path.find('/');
  const std::string name = path.substr(0, slash);
  // The null test on record ends the search when the path goes on below an element without
  // content.
  for (const XSD::Element* record = array; record && record->name; ++record) {
    if (name != record->name) continue;
    if (slash == std::string::npos) return record;
    // The first record of the name decides; a later sibling of the same name is not tried.
    return ProtocolRecordAt(static_cast<const XSD::Element*>(record->content), path.substr(slash + 1));
  }
  return nullptr;
}

// Walks a content array with the class of its current object and lists every record whose
// source is no item of the type the record reads.
void CollectProtocolSourceMismatches(const XSD::Element* array, const TKXDataClass* dataClass, const std::string& path,
                                     std::vector<std::string>& mismatches) {
  // The array itself must not be null here, so the callers pass just content they have tested or
  // know to exist.
  for (const XSD::Element* record = array; record->name; ++record) {
    const std::string here = path + "/" + record->name;
    const auto* content = static_cast<const XSD::Element*>(record->content);
    // An element without a source groups others and reads nothing, so its children are still
    // looked up in the class of the current object.
    if (!record->source || !*record->source) {
      if (content) CollectProtocolSourceMismatches(content, dataClass, here, mismatches);
      continue;
    }
    // The source may be a dotted path such as Protokol.Typ protokolu, so the item found can lie in
    // a nested object.
    const DataItem* item = dataClass->GetItemEx(record->source, 0xFFFF);
    if (!item || item->type != record->dataType) {
      mismatches.push_back(here + " <- " + record->source);
      // The content is not walked after a mismatch, since there is no reliable class to hold the
      // children against. One wrong source thus gives one entry instead of a row of follow-up
      // entries.
      continue;
    }
    // The children of a record with a source read from the object or list record that the source
    // names, so the walk changes to that class. A content below an item without a class of its own
    // is not walked.
    if (content && item->sub.Class()) CollectProtocolSourceMismatches(content, item->sub.Class(), here, mismatches);
  }
}

const XSD::Element* ProtocolRoot(const char* version) { return FindProtocolXsdRoot(version); }

}  // namespace

TEST(ProtocolXsdTree, EachVersionHoldsItsElementsAndEveryRecordTheSharedNoRestriction) {
  // The counts stand in the order in which ProtocolXsdVersions lists the versions. A version added
  // there needs its count here, or the index runs past the array.
  const std::size_t expected[] = {221, 221, 260};
  std::size_t i = 0;
  for (const ProtocolXsdVersionInfo& info : ProtocolXsdVersions()) {
    const XSD::Element* root = ProtocolXsdRoot(info.version);
    // An ASSERT, because the lines below dereference root.
    ASSERT_NE(root, nullptr) << info.text;
    EXPECT_STREQ(root->name, "Protokol");
    // The root array holds one record, and the null name right after it ends the array.
    EXPECT_EQ(root[1].name, nullptr);
    EXPECT_EQ(CountExpandedElements(root), expected[i++]) << info.text;
    EXPECT_EQ(FindUnrestrictedRecord(root), nullptr) << info.text;
    // Compares the pointer, so an equal restriction held in another object would not pass.
    EXPECT_EQ(root->restriction, XSD::pnoRestr);
  }
}

TEST(ProtocolXsdTree, AVersionIsFoundByItsExactTextOnly) {
  EXPECT_EQ(FindProtocolXsdRoot("2.0.4"), ProtocolXsdRoot(ProtocolXsdVersion::v2_0_4));
  EXPECT_EQ(FindProtocolXsdRoot("2.0.5"), ProtocolXsdRoot(ProtocolXsdVersion::v2_0_5));
  EXPECT_EQ(FindProtocolXsdRoot("2.0.11"), ProtocolXsdRoot(ProtocolXsdVersion::v2_0_11));
  // Besides versions that have no tree, the list has known versions with a space before or after
  // them, which must not be trimmed away.
  for (const char* text : {"2.0.11 ", " 2.0.4", "2.0.6", "2.1.23", "2.0.1", ""})
    EXPECT_EQ(FindProtocolXsdRoot(text), nullptr) << '"' << text << '"';
  // No two versions share an array.
  EXPECT_NE(ProtocolRecordAt(ProtocolRoot("2.0.4"), "Protokol/Objednatel"),
            ProtocolRecordAt(ProtocolRoot("2.0.5"), "Protokol/Objednatel"));
}

TEST(ProtocolXsdTree, TheVersionsDifferWhereTheirSchemasDo) {
  struct Case {
    const char* path;
    const char* in2_0_4;  // source, or null when the version has no such element
    const char* in2_0_5;
    const char* in2_0_11;
  };
  // These prefixes shorten the paths of the table and the checks below; they end with a slash so
  // that a name can be appended.
  const std::string stavba = "Protokol/IdentifikaceNemovitosti/ListyVlastnictvi/ListVlastnictvi/Stavby/Stavba/";
  const std::string osoba = "Protokol/IdentifikaceNemovitosti/ListyVlastnictvi/ListVlastnictvi/Osoby/Osoba/";
  // The element name stays the same while the source changes: TypStavbyCode is read from
  // TypStavbyCode in 2.0.4 and from TypStavbyCodeEx in the two later versions.
  const Case cases[] = {
      {"TypStavbyCode", "TypStavbyCode", "TypStavbyCodeEx", "TypStavbyCodeEx"},
      {"ZpusobVyuzitiCode", "ZpusobVyuzitiCode", "ZpusobVyuzitiCodeEx", "ZpusobVyuzitiCodeEx"},
      {"IsUsed", nullptr, nullptr, "IsUsed"},
  };
  for (const Case& c : cases) {
    // The columns must follow the order of the versions in the loop below, since i counts through
    // both together.
    const char* expected[] = {c.in2_0_4, c.in2_0_5, c.in2_0_11};
    int i = 0;
    for (const char* version : {"2.0.4", "2.0.5", "2.0.11"}) {
      const XSD::Element* record = ProtocolRecordAt(ProtocolRoot(version), stavba + c.path);
      const char* source = expected[i++];
      if (!source) {
        // A null in the table demands that the element is absent, not merely that it lacks a
        // source.
        EXPECT_EQ(record, nullptr) << version << " " << c.path;
        continue;
      }
      ASSERT_NE(record, nullptr) << version << " " << c.path;
      EXPECT_STREQ(record->source, source) << version;
    }
  }
  // For these two numbers the kind differs between the versions, not the source, so they stand
  // outside the table above.
  for (const char* number : {"RCICO", "RC2"}) {
    EXPECT_EQ(ProtocolRecordAt(ProtocolRoot("2.0.4"), osoba + number)->kind, XSD::ekInteger);
    EXPECT_EQ(ProtocolRecordAt(ProtocolRoot("2.0.5"), osoba + number)->kind, XSD::ekInteger);
    EXPECT_EQ(ProtocolRecordAt(ProtocolRoot("2.0.11"), osoba + number)->kind, XSD::ekString);
  }
  for (const char* only2_0_11 : {"Protokol/PENB", "Protokol/ExtendedData", "Protokol/StavVystavby/PovoleniStavby",
                                 "Protokol/StavVystavby/SouhlasSUzivanimPozn", "Protokol/AktualizaceCeny/KupniCena"}) {
    // Checked in both directions: absence in 2.0.5 alone would also hold for a mistyped path.
    EXPECT_EQ(ProtocolRecordAt(ProtocolRoot("2.0.5"), only2_0_11), nullptr) << only2_0_11;
    EXPECT_NE(ProtocolRecordAt(ProtocolRoot("2.0.11"), only2_0_11), nullptr) << only2_0_11;
  }
  // After TerminDokonceniStavby, in the order of the schema.
  const XSD::Element* progress =
      static_cast<const XSD::Element*>(ProtocolRecordAt(ProtocolRoot("2.0.11"), "Protokol/StavVystavby")->content);
  // progress is the content array of the section, so index 1 is its second child. A record
  // inserted in front of it shifts both indexes.
  EXPECT_STREQ(progress[1].name, "TerminDokonceniStavby");
  EXPECT_STREQ(progress[2].name, "PovoleniStavby");
}

TEST(ProtocolXsdTree, TheSixSectionsAreLeftToTheProtocolTypeAndReadTheProtocolCopy) {
  for (const char* version : {"2.0.4", "2.0.5", "2.0.11"}) {
    for (const char* section : {"StavVystavby", "ZhodnoceniRozpoctu", "PrehledKonstrukci", "StavebniMonitoring",
                                "PojistnaUdalost", "AktualizaceCeny"}) {
      const XSD::Element* record = ProtocolRecordAt(ProtocolRoot(version), std::string("Protokol/") + section);
      ASSERT_NE(record, nullptr) << version << " " << section;
      // With occAskOwner the exporter asks its OnEditOccurance callback whether the section is
      // written, so a fixed occurrence here would take the decision away from the protocol's type.
      EXPECT_EQ(record->occurrence, XSD::occAskOwner) << version << " " << section;
      // Compares the eight characters of Protokol, so a longer path that starts with it passes
      // too.
      EXPECT_EQ(std::strncmp(record->source, "Protokol", 8), 0) << section;
    }
  }
  // Both parties carry one address content, labelled for the client.
  const XSD::Element* client = ProtocolRecordAt(ProtocolRoot("2.0.11"), "Protokol/Objednatel");
  const XSD::Element* contractor = ProtocolRecordAt(ProtocolRoot("2.0.11"), "Protokol/Zhotovitel");
  // The same array is meant, not an equal one, so a change to the address of one party changes the
  // other as well.
  EXPECT_EQ(client->content, contractor->content);
  EXPECT_STREQ(ProtocolRecordAt(ProtocolRoot("2.0.11"), "Protokol/Zhotovitel/Adresa")->label, "Adresa|Objednatel");
}

TEST(ProtocolXsdTree, EverySourceIsAnItemOfTheObjectItReads) {
  for (const char* version : {"2.0.4", "2.0.5", "2.0.11"}) {
    std::vector<std::string> mismatches;
    // The walk starts with the children of the root, which read from the export object itself.
    CollectProtocolSourceMismatches(static_cast<const XSD::Element*>(ProtocolRoot(version)->content),
                                    &DC_XML_PROTOKOL, "Protokol", mismatches);
    EXPECT_TRUE(mismatches.empty()) << version << ": " << testing::PrintToString(mismatches);
  }
}
