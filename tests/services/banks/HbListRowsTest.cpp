/*
 * Checks the helpers that turn appraisal data into list rows for the mortgage XML: contact e-mails
 * split from one text, risk rows with their judgement, and attachments with their files. The
 * fixture holds one export record as the target and one risk record as a source. Most tests call a
 * helper and read the rows back; the others go on to ExportFragment and look at the XML and the
 * exporter's warnings. Several tests fill the same target list repeatedly, so they also depend on
 * whether a helper replaces the rows or adds to them.
 */
#include "HbExportXmlFixture.h"

#include "appraisal/review/recapitulation/RecapitulationRows.h"

#include "services/banks/csob/mortgage/xml/HbListRows.h"
#include "core/data/KXFile.h"
#include "core/text/RegexMatch.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

using hbxmltest::HbExportXmlTest;

// Keeps the order of the rows and includes blank addresses, which the split cases below rely on.
std::vector<std::string> HbEmailsOf(TKXList& list) {
  std::vector<std::string> emails;
  ForEachRow(&list, [&](TKXDataObject& row) { emails.emplace_back(row.GetString("Email").c_str()); });
  return emails;
}

class HbListRows : public HbExportXmlTest {
 protected:
  void SetUp() override {
    HbExportXmlTest::SetUp();
    exportRecord = std::make_unique<TKXDataClassObject>(&DC_XMLHBExport);
    risks = std::make_unique<TKXDataClassObject>(&DC_RIZIKA);
  }

  // Returns the export record's own list, so clearing it or adding to it here changes what is
  // exported later.
  TKXList& RiskRows() { return *exportRecord->GetList("Rizika.Rizika"); }

  // Joins code and judgement with a space, for example "01 ZHODNOCENO", so that one comparison
  // covers both the values and the order of the rows.
  std::vector<std::string> Judgements() {
    std::vector<std::string> found;
    ForEachRow(&RiskRows(), [&](TKXDataObject& row) {
      found.push_back(std::string(row.GetBookCode("Typ rizika").c_str()) + " " + row.GetString("Zhodnoceno").c_str());
    });
    return found;
  }

  // The slot number goes into the file name, the content and the description: slot 5 gives
  // foto5.jpg with "popis 5". A wrong slot in a result can thus be told from its text.
  void FillSlot(TKXDataObject& sheet, int slot) {
    const std::string n = std::to_string(slot);
    const std::string path = books.File("foto" + n + ".jpg");
    // The stream is a temporary, closed at the end of the statement, so the file is complete when
    // LoadFile reads it.
    std::ofstream(path, std::ios::binary) << "jpeg " << n;
    TKXFile*& file = sheet.GetFile(("Soubor" + n).c_str());
    if (!file) file = new TKXFile();
    file->LoadFile(path);
    sheet.SetString(("Popis" + n).c_str(), ("popis " + n).c_str());
  }

  TKXDataClassObject& AddAttachment(TKXList& list, const char* name, bool filed, bool attached) {
    auto attachment = std::make_unique<TKXDataClassObject>(&DC_PODKLAD);
    // The reference is taken before release() empties the unique_ptr. From the Insert on the list
    // holds the object, and the reference is good for as long as the row stays there.
    TKXDataClassObject& added = *attachment;
    list.Insert(attachment.release());
    added.SetString("Text", name);
    added.SetBool("Podatelna", filed);
    added.SetBool("Příloha"_cp, attached);
    added.SetDword("Počet stran"_cp, 2);
    return added;
  }

  // The files a sheet of the kind with the slots filled lists, as "name|description".
  std::vector<std::string> ListedFiles(std::uint8_t kind, std::initializer_list<int> filled) {
    TKXDataClassObject source(&DC_PODKLADY);
    TKXDataClassObject& attachment = AddAttachment(*source.GetList("Podklady"), "Fotky", true, true);
    TKXDataClassObject& sheet = banktest::AppendRecord(attachment, "Soubory");
    sheet.SetByte("Druh podkladu", kind);
    for (int slot : filled) FillSlot(sheet, slot);
    // Refills the same Prilohy list at each call. A test may call this function several times
    // because the copy replaces the earlier rows.
    CopyHbAttachments(source.GetList("Podklady"), *exportRecord->GetList("Prilohy"));
    std::vector<std::string> listed;
    // The copies nest three deep: attachment, sheet, file. The names are gathered in that order.
    ForEachRow(exportRecord->GetList("Prilohy"), [&](TKXDataObject& copy) {
      ForEachRow(copy.GetList("Soubory"), [&](TKXDataObject& copiedSheet) {
        ForEachRow(copiedSheet.GetList("Soubory"), [&](TKXDataObject& file) {
          listed.push_back(std::string(file.GetString("Nazev").c_str()) + "|" + file.GetString("Popis").c_str());
        });
      });
    });
    return listed;
  }

  std::unique_ptr<TKXDataClassObject> exportRecord;
  std::unique_ptr<TKXDataClassObject> risks;
};

// Spaces around an address are dropped, and two separators in a row or one at the end give an
// empty entry. A text that is blank altogether gives no entry at all. The cases share one list, so
// each split must also remove the rows of the case before.
TEST_F(HbListRows, EmailListsSplitAtEitherSeparator) {
  TKXList& emails = *exportRecord->GetList("Osobni udaje.Emaily");
  const struct {
    const char* text;
    std::vector<std::string> emails;
  } cases[] = {
      {"jan@banka.cz; eva@banka.cz", {"jan@banka.cz", "eva@banka.cz"}},
      {"jan@banka.cz,", {"jan@banka.cz", ""}},
      {"a@b.cz;c@d.cz,e@f.cz", {"a@b.cz", "c@d.cz", "e@f.cz"}},
      {"a@b.cz,,c@d.cz", {"a@b.cz", "", "c@d.cz"}},
      {"   ", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SplitHbEmailList(c.text, emails);
    EXPECT_EQ(HbEmailsOf(emails), c.emails) << c.text;
  }
}

// Text before or after an address makes it fail, as a schema pattern matches the whole value.
TEST_F(HbListRows, TheEmailPatternTakesOnlyAWholeAddress) {
  // The two lists fix the length of the last part of the domain: "cz" and "museum" pass, "c" and
  // "czechia" fail, so two and six letters are accepted and one and seven are not.
  for (const char* good : {"jan.novak@banka.cz", "j+x@mail.banka.museum", "o'neil@x.info", "a_b@c-d.com"})
    EXPECT_TRUE(RegexMatch(kHbEmailPattern, good)) << good;
  for (const char* bad : {"kontakt: jan@banka.cz", "jan@banka.cz x", "jan@banka", "jan@banka.c", "jan@banka.czechia",
                          ".jan@banka.cz", "jan..x@banka.cz", "jan@@banka.cz", "jan novák@banka.cz", ""})
    EXPECT_FALSE(RegexMatch(kHbEmailPattern, bad)) << bad;
}

// A row appears when the level is at least the threshold: in group 3, item 14, level 2 meets
// threshold 2 and level 1 does not. An empty level counts as reached even for 254, whereas a set
// level of 254 misses 255. In group 1 the judgement can differ: item 0 follows the flood value (1,
// 2 and 3 give three different results), item 13 turns irrelevant at level 1, and item 14 at level
// 3 is not judged.
TEST_F(HbListRows, ARiskRowIsAddedOnceWhenItsLevelReachesTheThreshold) {
  const struct {
    std::uint8_t group;
    std::uint16_t item;
    std::uint8_t level;
    std::uint32_t flood;
    std::uint8_t threshold;
    const char* row;  // null: none
  } cases[] = {
      {1, 0, 2, 1, 2, "01 NENI_RELEVANTNI"}, {1, 0, 4, 3, 1, "01 NEZHODNOCENO"},  {1, 0, 2, 2, 2, "01 ZHODNOCENO"},
      {1, 13, 1, 0, 0, "01 NENI_RELEVANTNI"}, {1, 13, 0, 0, 0, "01 ZHODNOCENO"},  {1, 14, 3, 0, 0, "01 NEZHODNOCENO"},
      {1, 12, 1, 0, 0, "01 ZHODNOCENO"},      {3, 14, 2, 0, 2, "01 ZHODNOCENO"},  {3, 14, 1, 0, 2, nullptr},
      {0, 3, 3, 0, 1, "01 ZHODNOCENO"},       {2, 3, kEmptyByte, 0, 1, "01 ZHODNOCENO"},
      {2, 3, kEmptyByte, 0, 0, "01 ZHODNOCENO"}, {0, 5, kEmptyByte, 0, 4, "01 ZHODNOCENO"},
      {3, 2, kEmptyByte, 0, 254, "01 ZHODNOCENO"}, {1, 13, kEmptyByte, 0, 2, "01 ZHODNOCENO"},
      {3, 2, 254, 0, 255, nullptr},
  };
  // The order matters, as the group number of a case is the index into this array and is also
  // passed to AddHbRisk.
  const char* const groups[] = {"Rizika pravo.%", "Rizika misto.%", "Rizika bremeno.%", "Rizika stav.%"};
  for (const auto& c : cases) {
    // The cases all use code "01", and a code already listed is not added again, so the list must
    // be emptied for each case.
    RiskRows().Clear(true);
    risks->SetByte(groups[c.group], c.level, c.item);
    risks->SetDword("RizikoPovodniZH", c.flood);
    AddHbRisk(*risks, RiskRows(), "01", c.group, c.item, c.threshold);
    EXPECT_EQ(Judgements(), c.row ? std::vector<std::string>{c.row} : std::vector<std::string>{})
        << int(c.group) << "/" << c.item << " level " << int(c.level);
    // Puts the level back to 0 so that it cannot influence a later case, as the risk record is
    // shared by the whole loop.
    risks->SetByte(groups[c.group], 0, c.item);
  }
  // A code already listed stays as it was, even for a higher level of a later item.
  RiskRows().Clear(true);
  risks->SetByte("Rizika stav.#2", 1);
  risks->SetByte("Rizika stav.#3", 4);
  // Items 2 and 3 both reach threshold 1. The second call adds nothing because "10" is listed, and
  // the third shows that item 3 does give a row under a new code.
  AddHbRisk(*risks, RiskRows(), "10", 3, 2, 1);
  AddHbRisk(*risks, RiskRows(), "10", 3, 3, 1);
  AddHbRisk(*risks, RiskRows(), "01", 3, 3, 1);
  EXPECT_EQ(Judgements(), (std::vector<std::string>{"10 ZHODNOCENO", "01 ZHODNOCENO"}));
}

// The sheet's kind decides which slots are looked at, and a file in another slot is passed over
// although it is loaded. Kind 7 lists slots 1 and 5 but not 6, kinds 4 and 20 list the first
// alone, and kind 9 reaches slot 8.
TEST_F(HbListRows, ASheetListsTheFilesOfTheSlotsItsKindShows) {
  EXPECT_EQ(ListedFiles(7, {1, 5, 6}), (std::vector<std::string>{"foto1.jpg|popis 1", "foto5.jpg|popis 5"}));
  EXPECT_EQ(ListedFiles(4, {1, 2}), (std::vector<std::string>{"foto1.jpg|popis 1"}));
  EXPECT_EQ(ListedFiles(20, {1, 2, 3}), (std::vector<std::string>{"foto1.jpg|popis 1"}));
  EXPECT_EQ(ListedFiles(9, {2, 4, 8}),
            (std::vector<std::string>{"foto2.jpg|popis 2", "foto4.jpg|popis 4", "foto8.jpg|popis 8"}));
  EXPECT_TRUE(ListedFiles(3, {}).empty());
}

// An attachment is copied when it is both filed and attached; the second and third entries each
// lack one of the two flags. The additional Podklad flag on the map does not keep it out.
TEST_F(HbListRows, OnlyFiledAttachmentsOfTheReportAreCopied) {
  TKXDataClassObject source(&DC_PODKLADY);
  TKXList& list = *source.GetList("Podklady");
  TKXDataClassObject& map = AddAttachment(list, "Mapa", true, true);
  map.SetBool("Podklad", true);
  TKXDataClassObject& mapSheet = banktest::AppendRecord(map, "Soubory");
  mapSheet.SetByte("Druh podkladu", 1);
  FillSlot(mapSheet, 1);
  AddAttachment(list, "Nepodává se"_cp, false, true);
  AddAttachment(list, "Jen podklad", true, false);
  TKXDataClassObject& photos = AddAttachment(list, "Fotky", true, true);
  TKXDataClassObject& sheet = banktest::AppendRecord(photos, "Soubory");
  sheet.SetString("Titulek", "Dům"_cp);
  sheet.SetByte("Druh podkladu", 2);
  sheet.SetDword("Počet stran"_cp, 1);
  FillSlot(sheet, 1);
  TKXList& target = *exportRecord->GetList("Prilohy");
  CopyHbAttachments(&list, target);
  // The second copy is deliberate: the count of 2 below, not 4, shows that the target is refilled
  // and not extended.
  CopyHbAttachments(&list, target);
  ASSERT_EQ(target.GetCount(), 2);
  std::vector<std::string> names;
  ForEachRow(&target, [&](TKXDataObject& copy) {
    names.emplace_back(copy.GetString("Text").c_str());
    EXPECT_EQ(copy.GetString("IsPrintable"), "A");
    // The 2 is the attachment's own page count from AddAttachment, not the 1 set on the photo
    // sheet.
    EXPECT_EQ(copy.GetDword("Počet stran"_cp), 2u);
  });
  EXPECT_EQ(names, (std::vector<std::string>{"Mapa", "Fotky"}));
  const std::string xml = ExportFragment(HbAttachmentsXsd(), *exportRecord);
  EXPECT_NE(xml.find("<od:Typ>2</od:Typ>"), std::string::npos) << xml << exporter.GetWarnings();
  // Exported XML is compared as UTF-8, so this literal has no _cp, unlike the strings read from
  // records.
  EXPECT_NE(xml.find("<od:Titulek>Dům</od:Titulek>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<od:Tisknutelna>A</od:Tisknutelna>"), std::string::npos) << xml;
}

// One bad entry costs the good one as well: the first address is valid, yet the search below finds
// it nowhere in the XML. The warning names the list by its label.
TEST_F(HbListRows, AFaultyAddressIsLeftOutWithAWarning) {
  SplitHbEmailList("jan@banka.cz; text jan@banka.cz", *exportRecord->GetList("Osobni udaje.Emaily"));
  TKXDataObject& personal = *exportRecord->GetDataObject("Osobni udaje");
  const std::string xml = ExportFragment(HbEmailsXsd(), personal);
  EXPECT_NE(exporter.GetWarnings().find("Kontaktní emaily"_cp), std::string::npos) << exporter.GetWarnings();
  EXPECT_EQ(xml.find("jan@banka.cz"), std::string::npos) << xml;
}

// Level 2 reaches threshold 2, and flood value 1 makes item 0 of group 1 not relevant. The code
// goes into the cis_p1 attribute, and as no note was set, no note element is written.
TEST_F(HbListRows, RiskRowsAreWrittenWithTheirCodeAndJudgement) {
  risks->SetByte("Rizika misto.#0", 2);
  risks->SetDword("RizikoPovodniZH", 1);
  AddHbRisk(*risks, RiskRows(), "01", 1, 0, 2);
  const std::string xml = ExportFragment(HbRiskRowsXsd(), *exportRecord->GetDataObject("Rizika"));
  EXPECT_NE(xml.find("<od:Zhodnoceni>NENI_RELEVANTNI</od:Zhodnoceni>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("cis_p1=\"01\""), std::string::npos) << xml;
  EXPECT_EQ(xml.find("od:Poznamka"), std::string::npos) << xml;
}

}  // namespace
