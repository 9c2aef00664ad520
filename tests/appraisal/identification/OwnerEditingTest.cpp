/*
 * Checks the functions that edit one owner of a title deed: changing the kind, composing names and
 * addresses, validating input and taking over the previous owner. Every test works on
 * DC_LV_VLASTNIK records of its own, with no deed or document around them. Items are filled by key
 * through Apply, except the shares, whose 64-bit values a Field cannot hold and which go in by
 * SetQword. The code in "TypVlastnictviCode" decides most results: 0 is named as a person, 1 as a
 * company and 2 covers spouses, while 3 has neither a composed name while typing nor a required
 * number.
 */
#include "appraisal/identification/deeds/OwnerEditing.h"

#include "core/data/KXEmptyValues.h"
#include "core/text/KXString.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

namespace {

using lvtest::Apply;

TEST(OwnerEditingTest, ANewKindEmptiesNumbersNamesAndAddressesAndResetsTheShare) {
  TKXDataClassObject owner(&DC_LV_VLASTNIK);
  Apply(owner, {{"Vlastnik.ICO", "1"}, {"Vlastnik 2.ICO", "2"}, {"Vlastnik.Spolecnost", "ABC"}, {"Nazev", "ABC"},
                {"Adresa", "x"}, {"Id", "9"}, {"Vlastnik.Jmeno", "Jan"}, {"Vlastnik.Titul za", "CSc."},
                {"IsValidated", true}});
  owner.SetQword("Podil 1", 1);
  owner.SetQword("Podil 2", 3);
  // The kind handed in is not the code found afterwards: 7 ends up as 2 in "TypVlastnictviCode".
  StoreOwnerKind(owner, 7);
  ResetOwnerForNewKind(owner);
  EXPECT_EQ(owner.GetDword("TypVlastnictviCode"), 2u);
  for (const char* item : {"Vlastnik.ICO", "Vlastnik 2.ICO", "Vlastnik.Spolecnost", "Nazev", "Adresa", "Id",
                           "Vlastnik.Jmeno"})
    EXPECT_STREQ(owner.GetString(item).c_str(), "") << item;
  // The title after the name outlasts the change of kind, although the first name is emptied.
  EXPECT_STREQ(owner.GetString("Vlastnik.Titul za").c_str(), "CSc.");
  // The share goes from 1/3 back to the whole, 1/1, and not to empty values.
  EXPECT_EQ(owner.GetQword("Podil 1"), 1u);
  EXPECT_EQ(owner.GetQword("Podil 2"), 1u);
  EXPECT_FALSE(owner.GetBool("IsValidated"));
}

TEST(OwnerEditingTest, AManualOwnerKeepsWhatWasTypedAndTheIdentifiersAreForgottenApart) {
  TKXDataClassObject owner(&DC_LV_VLASTNIK);
  Apply(owner, {{"Vlastnik.Jmeno", "Jan"}, {"IsManual", true}, {"IsValidated", true}, {"Id", "1"},
                {"Id Vlastnik 2", "2"}, {"IdSJM", "3"}, {"Idx", 4u}});
  // For an owner marked "IsManual" the reset returns false and leaves both the typed name and
  // "IsValidated" as they were.
  EXPECT_FALSE(ResetOwnerVerification(owner));
  EXPECT_STREQ(owner.GetString("Vlastnik.Jmeno").c_str(), "Jan");
  EXPECT_TRUE(owner.GetBool("IsValidated"));
  // This works on a manual owner as well. Identifiers held as text become empty strings, while the
  // indexes become kEmptyDword and not 0.
  ClearOwnerCadastreIds(owner);
  for (const char* item : {"Id", "Id Vlastnik 1", "Id Vlastnik 2", "IdSJM"})
    EXPECT_STREQ(owner.GetString(item).c_str(), "") << item;
  for (const char* item : {"Idx", "SJMIdx1", "SJMIdx2"}) EXPECT_EQ(owner.GetDword(item), kEmptyDword) << item;
}

TEST(OwnerEditingTest, TheNameFollowsTheTypingByKind) {
  struct NameCase {
    std::uint32_t kind;
    const char* title;
    const char* first;
    const char* surname;
    const char* name;
  };
  // A title followed by an empty first name keeps both separators, so "Ing." and the surname stand
  // two spaces apart; with neither title nor first name nothing precedes the surname. Kind 2 is
  // named here from the first spouse alone, kind 1 takes the company and ignores the person's
  // names, and kind 3 gives an empty name.
  for (const NameCase& c : {NameCase{0, "Ing.", "", "Nová"_cp, "Ing.  Nová"_cp}, NameCase{2, "", "Jan", "Novák"_cp, "Jan Novák"_cp},
                            NameCase{0, "", "", "Novák"_cp, "Novák"_cp}, NameCase{1, "Ing.", "Jan", "X", "ABC s.r.o."},
                            NameCase{3, "Ing.", "Jan", "X", ""}}) {
    SCOPED_TRACE(c.name);
    TKXDataClassObject owner(&DC_LV_VLASTNIK);
    Apply(owner, {{"TypVlastnictviCode", c.kind}, {"Vlastnik.Titul pred", c.title}, {"Vlastnik.Jmeno", c.first},
                  {"Vlastnik.Prijmeni", c.surname}, {"Vlastnik.Spolecnost", "ABC s.r.o."}, {"Adresa", "x"}});
    OwnerNameWhileTyping(owner);
    EXPECT_STREQ(owner.GetString("Nazev").c_str(), c.name);
    // Typing also empties the composed address; the "x" set above makes sure that an untouched
    // address would fail.
    EXPECT_STREQ(owner.GetString("Adresa").c_str(), "");
  }
}

TEST(OwnerEditingTest, OkComposesNameAndAddress) {
  struct ComposeCase {
    std::uint32_t kind;
    // An initializer_list only refers to its values. They live as long as the array below because
    // its members are initialised directly from braces; a ComposeCase copied out of the array
    // would not keep them alive.
    lvtest::Fields fields;
    const char* name;
    const char* address;
  };
  // The cases fix what happens to missing parts. Without a street the town stands in front of the
  // house number, and two numbers are joined as 5/7. Without a postcode its separator remains,
  // giving two spaces after the comma, as in "Praha,  Praha". With no address part at all the
  // address is empty, while a person with neither first name nor surname is named by a single
  // space.
  const ComposeCase cases[] = {
      {1,
       {{"Vlastnik.Spolecnost", "ABC s.r.o."}, {"Vlastnik.CP", "15"}, {"Vlastnik.PSC", "25101"},
        {"Vlastnik.Mesto", "Říčany"_cp}},
       "ABC s.r.o.", "Říčany 15, 25101 Říčany"_cp},
      {0,
       {{"Vlastnik.Titul pred", "Ing."}, {"Vlastnik.Jmeno", "Jan"}, {"Vlastnik.Prijmeni", "Novák"_cp},
        {"Vlastnik.Titul za", "Ph.D."}, {"Vlastnik.Ulice", "Dlouhá"_cp}, {"Vlastnik.CP", "5"}, {"Vlastnik.CO", "7"},
        {"Vlastnik.PSC", "10000"}, {"Vlastnik.Mesto", "Praha"}},
       "Ing. Jan Novák, Ph.D."_cp, "Dlouhá 5/7, 10000 Praha"_cp},
      {0, {{"Vlastnik.Jmeno", "Jan"}, {"Vlastnik.Prijmeni", "Novák"_cp}, {"Vlastnik.Mesto", "Praha"}}, "Jan Novák"_cp,
       "Praha,  Praha"},
      {0, {{"Vlastnik.Ulice", "Dlouhá"_cp}, {"Vlastnik.CO", "7"}, {"Vlastnik.Mesto", "Praha"}}, " ",
       "Dlouhá 7,  Praha"_cp},
      {0, {{"Vlastnik.Jmeno", "Jan"}, {"Vlastnik.Prijmeni", "Novák"_cp}}, "Jan Novák"_cp, ""},
  };
  for (const ComposeCase& c : cases) {
    // Names the failing case by its expected address, as the checks themselves do not show which
    // element of the array they belong to.
    SCOPED_TRACE(c.address);
    TKXDataClassObject owner(&DC_LV_VLASTNIK);
    owner.SetDword("TypVlastnictviCode", c.kind);
    Apply(owner, c.fields);
    ComposeOwnerTexts(owner);
    EXPECT_STREQ(owner.GetString("Nazev").c_str(), c.name);
    EXPECT_STREQ(owner.GetString("Adresa").c_str(), c.address);
  }
}

TEST(OwnerEditingTest, SpousesTakeTheirJointNameAndAnAddressEach) {
  TKXDataClassObject owner(&DC_LV_VLASTNIK);
  Apply(owner, {{"TypVlastnictviCode", 2u}, {"NazevSJM", "SJM Novák Jan a Nováková Jana"_cp}, {"Adresa", "x"},
                {"Vlastnik.Ulice", "Dlouhá"_cp}, {"Vlastnik.CP", "5"}, {"Vlastnik.PSC", "10000"},
                {"Vlastnik.Mesto", "Praha"}, {"Vlastnik 2.Mesto", "Brno"}});
  // The joint name is taken as it stands and the common "Adresa" is emptied, as each spouse has an
  // address item. A spouse with only a town gets just "Brno", whereas a single owner with only a
  // town gets it twice.
  ComposeOwnerTexts(owner);
  EXPECT_STREQ(owner.GetString("Nazev").c_str(), "SJM Novák Jan a Nováková Jana"_cp);
  EXPECT_STREQ(owner.GetString("Adresa").c_str(), "");
  EXPECT_STREQ(owner.GetString("Adresa 1").c_str(), "Dlouhá 5, 10000 Praha"_cp);
  EXPECT_STREQ(owner.GetString("Adresa 2").c_str(), "Brno");
}

// Spouses typed by hand without a joint name get the name the cadastre's extract would give
// them, shown on the owners' sheet; the joint name field keeps what was typed (nothing).
TEST(OwnerEditingTest, SpousesTypedByHandAreNamedFromTheirNames) {
  TKXDataClassObject owner(&DC_LV_VLASTNIK);
  Apply(owner, {{"TypVlastnictviCode", 2u}, {"IsManual", true}, {"Vlastnik.Jmeno", "Jan"},
                {"Vlastnik.Prijmeni", "Novák"_cp}, {"Vlastnik 2.Jmeno", "Jana"}, {"Vlastnik 2.Prijmeni", "Nováková"_cp}});
  // The composed name puts each surname before the first name and joins the two with "a", unlike a
  // single owner, whose first name comes first.
  ComposeOwnerTexts(owner);
  EXPECT_STREQ(owner.GetString("Nazev").c_str(), "SJM Novák Jan a Nováková Jana"_cp);
  EXPECT_STREQ(owner.GetString("NazevSJM").c_str(), "");
}

TEST(OwnerEditingTest, RequiredNumbersByKind) {
  struct NumberCase {
    std::uint32_t kind;
    const char* first;
    const char* second;
    const char* message;
  };
  // A null message means that no required number is missing. Spouses need both numbers, and the
  // text tells which of the two is absent; kind 3 needs none.
  for (const NumberCase& c :
       {NumberCase{0, "", "", "Musí být vyplněné rodné číslo."_cp}, NumberCase{0, "1", "", nullptr},
        NumberCase{1, "", "", "Musí být vyplněné IČO."_cp},
        NumberCase{2, "", "2", "Musí být vyplněné rodné číslo prvního z manželů."_cp},
        NumberCase{2, "1", "", "Musí být vyplněné rodné číslo druhého z manželů."_cp}, NumberCase{2, "1", "2", nullptr},
        NumberCase{3, "", "", nullptr}}) {
    TKXDataClassObject owner(&DC_LV_VLASTNIK);
    Apply(owner, {{"TypVlastnictviCode", c.kind}, {"Vlastnik.ICO", c.first}, {"Vlastnik 2.ICO", c.second}});
    const char* message = MissingOwnerNumber(owner);
    if (c.message)
      EXPECT_STREQ(message, c.message);
    else
      EXPECT_EQ(message, nullptr);
  }
}

TEST(OwnerEditingTest, ChecksOfShareNamesAndClose) {
  TKXDataClassObject owner(&DC_LV_VLASTNIK);
  // The limit compares the value of the fraction and includes the whole: 5/4 is refused, while 4/4
  // passes without being reduced to 1/1.
  owner.SetQword("Podil 1", 5);
  owner.SetQword("Podil 2", 4);
  EXPECT_STREQ(OwnerCloseRefusal(owner), "Hodnota vlastnického podílu musí být nejvýše 1/1"_cp);
  owner.SetQword("Podil 1", 4);
  EXPECT_EQ(OwnerCloseRefusal(owner), nullptr);

  TKXString message;
  EXPECT_FALSE(ValidateOwnerShare(0, message));
  EXPECT_STREQ(message.c_str(), "Zadaná hodnota musí být větší než 1."_cp);
  EXPECT_FALSE(ValidateOwnerShare(-1, message));
  EXPECT_TRUE(ValidateOwnerShare(1, message));

  // Three words are still accepted and the fourth is refused. The flag selects the wording of the
  // message: false speaks of the first name, true of the surname.
  EXPECT_TRUE(ValidateOwnerNameWords("Jan Maria Josef", false, message));
  EXPECT_FALSE(ValidateOwnerNameWords("Jan Maria Josef Karel", false, message));
  EXPECT_STREQ(message.c_str(),
               "Jméno mohou tvořit maximálně 3 slova. Pokud je typ vlastnictví SJ nastavte položku typ vlastníka."_cp);
  EXPECT_FALSE(ValidateOwnerNameWords("a b c d", true, message));
  EXPECT_STREQ(message.c_str(),
               "Příjmení mohou tvořit maximálně 3 slova. Pokud je typ vlastnictví SJ nastavte položku typ vlastníka."_cp);
}

TEST(OwnerEditingTest, ThePreviousOwnersDataComeOverWithoutItsIndexAndIdentifiers) {
  TKXDataClassObject previous(&DC_LV_VLASTNIK);
  Apply(previous, {{"Index", 4u}, {"Idx", 11u}, {"SJMIdx1", 12u}, {"SJMIdx2", 13u}, {"Id", "a"},
                   {"Id Vlastnik 1", "b"}, {"Id Vlastnik 2", "c"}, {"IdSJM", "d"}, {"IsValidated", true},
                   {"TypVlastnictviCodeEx", 2u}, {"Vlastnik.Jmeno", "Jan"}, {"Vlastnik.Mesto", "Praha"}});
  previous.SetQword("Podil 1", 1);
  previous.SetQword("Podil 2", 2);
  TKXDataClassObject owner(&DC_LV_VLASTNIK);
  // The new owner has its own index before the copy, so the test can tell 9 being kept from 4
  // being carried over.
  owner.SetDword("Index", 9);

  // The target comes first and the source second. Kind, names, address parts and share come over,
  // whereas the target's index stays and the validation mark is not taken along.
  CopyPreviousOwner(owner, previous);

  EXPECT_EQ(owner.GetDword("Index"), 9u);
  EXPECT_EQ(owner.GetDword("TypVlastnictviCodeEx"), 2u);
  EXPECT_STREQ(owner.GetString("Vlastnik.Jmeno").c_str(), "Jan");
  EXPECT_STREQ(owner.GetString("Vlastnik.Mesto").c_str(), "Praha");
  EXPECT_EQ(owner.GetQword("Podil 2"), 2u);
  EXPECT_FALSE(owner.GetBool("IsValidated"));
  // The source had a value in each of these items, so finding them empty shows that the copy
  // leaves out or clears all seven identifiers.
  for (const char* item : {"Id", "Id Vlastnik 1", "Id Vlastnik 2", "IdSJM"})
    EXPECT_STREQ(owner.GetString(item).c_str(), "") << item;
  for (const char* item : {"Idx", "SJMIdx1", "SJMIdx2"}) EXPECT_EQ(owner.GetDword(item), kEmptyDword) << item;
  // The source keeps its own index and identifier, so the clearing affects the copy alone.
  EXPECT_EQ(previous.GetDword("Index"), 4u);
  EXPECT_STREQ(previous.GetString("Id").c_str(), "a");
}

}  // namespace
