/*
 * Checks the texts shown in the listing of a deed: related properties and persons, deeds with
 * their dates, priorities, acquirers, shares, areas and owner identifiers. Most functions turn a
 * record into text and leave it alone, whereas SortOwnersBySurname reorders the owners in the deed
 * itself. Lists of lines carry their separators as entries of their own, so the expected line
 * counts include them. The records are built by hand with the helpers from lvtest.
 */
#include "appraisal/identification/listing/ListingTexts.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/identification/texts/FcRowTexts.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lvtest::Add;

// Adds a person of ownership type 0, for which a single name and surname are filled in. The same
// id may be given twice to build a duplicate.
TKXDataObject& Person(TKXDataObject& reference, const char* id, const char* name, const char* surname) {
  TKXDataObject& person =
      Add(reference, "Osoby", {{"Id", id}, {"TypVlastnictviCode", 0u}, {"Vlastnik.Jmeno", name}, {"Vlastnik.Prijmeni", surname}});
  return person;
}

TEST(ListingTextsTest, AReferenceNamesEachKindOnItsOwnLineSeparatedByALineFeed) {
  TKXDataClassObject reference(&DC_LV_OPRAVNENY);
  std::vector<AnsiString> lines;
  // An empty reference gives no line at all, not even a separator.
  RelatedItemsText(&reference, lines);
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(RelationHasItems(&reference, nullptr));

  Add(reference, "Pozemky", {{"PCKmen", "120"}, {"PCPoddeleni", "3"}, {"CislovaniCode", 1u}});
  // Three buildings of the same part of the municipality share one line under a plural label.
  for (const char* number : {"12", "13", "14"})
    Add(reference, "Stavby", {{"CastObce", "Lhota"}, {"TypStavbyCode", 0u}, {"CPAll", number}});
  RelatedItemsText(&reference, lines);
  // Parcel line, separator and building line make three entries; there is no separator after the
  // last.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Parcela: 120/3");
  EXPECT_EQ(lines[1], "\n");
  // rfind with position 0 can match at the very start only, so this tests the beginning of the
  // line.
  EXPECT_EQ(lines[2].rfind("Stavby: ", 0), 0u) << lines[2];
  // Either reference may be null; one item in the other is enough.
  EXPECT_TRUE(RelationHasItems(nullptr, &reference));

  // Persons repeated by "Id" are named once; the person reference comes first.
  TKXDataClassObject persons(&DC_LV_OPRAVNENY);
  Person(persons, "7", "Jan", "Novák"_cp);
  Person(persons, "7", "Jan", "Novák"_cp);
  Person(persons, "8", "Eva", "Malá"_cp);
  // Old content shows that FillRelationLines replaces the lines and does not append to them.
  lines.assign(3, "stale");
  FillRelationLines(&persons, &reference, lines);
  // One line of persons, one of parcels and one of buildings with two separators between them make
  // five.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_NE(lines[0].find("Jan"), std::string::npos);
  EXPECT_NE(lines[0].find("Eva"), std::string::npos);
  // Looks for a second "Jan" behind the first; finding none shows that the repeated id was
  // dropped.
  EXPECT_EQ(lines[0].find("Jan", lines[0].find("Jan") + 1), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1], "\n");
}

TEST(ListingTextsTest, DeedsPrioritiesAndAcquirersAreJoinedAsTheExtractPrintsThem) {
  TKXDataClassObject deed(&DC_LV_LISTINA);
  lvtest::Apply(deed, {{"Nazev", "Smlouva kupní "_cp}, {"PravniMoc", "ze dne 01.02.2020. "}, {"Podani", "Právní účinky zápisu ke dni 03.02.2020. "_cp},
                       {"Zplatneni", "V-1/2020"}});
  // The parts bring their own trailing blanks here, so joining must not add another.
  EXPECT_EQ(DeedText(&deed), "Smlouva kupní ze dne 01.02.2020. Právní účinky zápisu ke dni 03.02.2020. V-1/2020"_cp);
  EXPECT_EQ(DeedText(nullptr), "");
  // The layout 3.0 gives the days alone, and the phrases made of them carry no leading blank.
  TKXDataClassObject bare(&DC_LV_LISTINA);
  lvtest::Apply(bare, {{"Nazev", "Smlouva o zřízení zástavního práva podle obč.z."_cp},
                       {"PravniMoc", "Právní účinky zápisu ke dni 09.02.2021."_cp},
                       {"Vykonavatelnost", " Vykonatelnost ke dni 10.02.2021."}});
  // Here the name has no trailing blank and the second phrase no leading one, so a blank has to be
  // put in, while the third phrase already brings its own. The result has exactly one blank at
  // each joint.
  EXPECT_EQ(DeedText(&bare),
            "Smlouva o zřízení zástavního práva podle obč.z. Právní účinky zápisu ke dni 09.02.2021. Vykonatelnost ke "
            "dni 10.02.2021."_cp);

  TKXDataClassObject entry(&DC_LV_JINA_PRAVA);
  lvtest::Apply(entry, {{"PoradiKDatu", "Pořadí k 03.02.2020 09:00"_cp}, {"TextPrednostnihoPoradi", " s přednostním pořadím"_cp}});
  // Both parts are joined as they are, because the second already starts with a blank.
  EXPECT_EQ(PriorityText(entry), "Pořadí k 03.02.2020 09:00 s přednostním pořadím"_cp);

  TKXDataClassObject title(&DC_LV_NABYVACI_TITUL);
  Add(title, "Opravneni", {{"TypVlastnictviCode", 0u}, {"Vlastnik.Jmeno", "Jan"}, {"Vlastnik.ICO", "700101/1234"}});
  Add(title, "Opravneni", {{"TypVlastnictviCode", 2u}, {"NazevSJM", "Malý Petr a Malá Eva"_cp}, {"Vlastnik.ICO", "650101/1111"},
                           {"Vlastnik 2.ICO", "665101/2222"}});
  const TitleBeneficiaries acquirers = TitleBeneficiariesText(title);
  // A couple contributes both numbers, in the order of the spouses, and blanks separate all of
  // them.
  EXPECT_EQ(acquirers.identifiers, "700101/1234 650101/1111 665101/2222");
  // The couple is introduced by "SJ" and follows the first acquirer after a comma.
  EXPECT_NE(acquirers.names.find(", SJ "), std::string::npos) << acquirers.names;
}

TEST(ListingTextsTest, CellsOfOwnersAndUnits) {
  TKXDataClassObject spouses(&DC_LV_VLASTNIK);
  lvtest::Apply(spouses, {{"TypVlastnictviCode", 2u}, {"Vlastnik.ICO", "1"}, {"Vlastnik 2.ICO", "2"}});
  // The numbers of a couple stand on lines of their own, with a line holding a blank between them.
  EXPECT_EQ(OwnerIdentifierLines(spouses), (std::vector<AnsiString>{"1", " ", "2"}));
  // Same record with the type changed: the second number is still filled in but must no longer be
  // shown.
  spouses.SetDword("TypVlastnictviCode", 0);
  EXPECT_EQ(OwnerIdentifierLines(spouses), (std::vector<AnsiString>{"1"}));
  // Shares are shown as entered and not reduced, so 2/4 does not become 1/2.
  EXPECT_EQ(ListingShareText(2, 4), "2/4");
  // Both numbers exceed 4294967295, the largest 32-bit value, so the parameters have to be 64 bits
  // wide.
  EXPECT_EQ(ListingShareText(12345678901ull, 100000000000ull), "12345678901/100000000000");
  // The unit's type column is the overview's kind text.
  EXPECT_EQ(FcUnitKindText(3), "byt.z.");
  EXPECT_EQ(FcUnitKindText(4), "obč.z."_cp);
  EXPECT_EQ(FcUnitKindText(5), "");
  EXPECT_EQ(ListingAreaText(12500), "12500");
  // The value with all bits set means no area and gives an empty text, not 4294967295.
  EXPECT_EQ(ListingAreaText(0xFFFFFFFFu), "");
}

TEST(ListingTextsTest, OwnersAreSortedBySurnameInTheDeedItself) {
  TKXDataClassObject lv(&DC_LV);
  for (const char* surname : {"Čermák"_cp, "Adámek"_cp, "Cibulka", "Adámek"_cp})
    Add(lv, "Vlastnici", {{"Vlastnik.Prijmeni", surname}});
  SortOwnersBySurname(lv);
  // Czech collation puts "Č" after "C".
  std::vector<std::string> surnames;
  // Reads the owners back by position from the deed, as the sort returns nothing that is used
  // here. Both owners named Adámek have to survive it.
  for (std::uint16_t i = 0; i < 4; ++i) surnames.emplace_back(Element(lv, "Vlastnici", i).GetString("Vlastnik.Prijmeni").c_str());
  EXPECT_EQ(surnames, (std::vector<std::string>{"Adámek"_cp, "Adámek"_cp, "Cibulka", "Čermák"_cp}));
}

}  // namespace
