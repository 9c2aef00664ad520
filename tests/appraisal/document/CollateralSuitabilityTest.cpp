/*
 * Exercises the functions that add, fill and remove suitability conditions in the recapitulation
 * record's list. A context bundles the recapitulation, the risks and the folder path; it goes to
 * AddSuitabilityCondition or FillSuitabilityCondition, and the result is read back from the list
 * or the condition. Standard kinds copy their wording from an RTF file, so their templates must be
 * written first, while an own wording needs none. Removal asks through a message box, which a sink
 * records and answers.
 */
#include "appraisal/document/overview/CollateralSuitability.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "tests/support/DataClassTesting.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

// GoogleTest builds a fresh fixture for each test, so the condition list starts empty and the
// folder without templates; only the class registrations are shared by the suite.
class CollateralSuitabilityTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterSuitabilityClasses();
    RegisterAppraisalDataClasses();
  }

  // A template folder holding every standard template, each RTF naming its file.
  void WriteTemplates() {
    // Six files serve five standard kinds, because insurance has two and the risks record decides
    // between them. The subfolder name is part of what the code under test expects below the
    // context's folder.
    for (const char* file :
         {"Zajisteni.rtf", "Legalizace.rtf", "Pravni.rtf", "PojisteniA.rtf", "PojisteniB.rtf", "Site.rtf"})
      folder.Write(std::string("Podminky vhodnosti/") + file, Rtf(file));
  }

  // Used both for writing a template and for the expected wording, so an exact comparison shows
  // which file was copied: Site.rtf gives {\rtf1 Site.rtf}.
  static std::string Rtf(const std::string& file) { return "{\\rtf1 " + file + "}"; }

  // The risks go in by address because they may be absent, as the null in the flood zone test
  // shows. The folder path is handed over with its closing slash.
  TSuitabilityContext Context() { return {recapitulation, &risks, TKXString(AnsiString(folder.Path() + "/"))}; }

  // Refers to the record's own list, so counts read through it follow additions and removals.
  TKXList& Conditions() { return *recapitulation.GetList("Vhodnost zastavy"); }

  // Reads the proposed wording, Navrh zneni, which is where the template ends up; Finalni zneni is
  // a separate item.
  static AnsiString Wording(TKXDataObject& condition) {
    return condition.GetRichText("Navrh zneni")->GetRtfText()->GetRtf();
  }

  // Conditions are appended in the order given, so a kind's place in the braces is its index in
  // the list. With a standard kind, call WriteTemplates first, or the missing file raises
  // EFOpenError.
  void AddOfKinds(std::initializer_list<std::uint8_t> kinds) {
    for (std::uint8_t kind : kinds) AddSuitabilityCondition(Context(), kind);
  }

  TempDir folder;
  // Made after the suite's registrations, which declare the classes.
  TKXDataClassObject recapitulation{&DC_REKAPITULACE};
  TKXDataClassObject risks{&DC_RIZIKA};
};

TEST_F(CollateralSuitabilityTest, DeclaresTheConditionItemsInOrder) {
  EXPECT_EQ(ItemNames(DC_VHODNOST_ITEM),
            "Zastava|Druh podminky|Pristupove pozemky|Katastralni uzemi|Specifikace budovy|Specifikace rozporu|"
            "Specifikace nemovitosti 6|Specifikace nemovitosti 7|Specifikace osoby|Specifikace osoby nasledne|"
            "Datum smlouvy|Inzenyrske site|Nazev podminky|Navrh zneni|Finalni zneni|Vyse pojistne castky|"
            "Vyse pojistne castky nasledne|IsOk");
  // The names above also number 18, so no item of the class is left out of the stream.
  EXPECT_EQ(StoredCount(DC_VHODNOST_ITEM), 18u);
  EXPECT_EQ(DC_VHODNOST_ITEM.GetVersion(), 0);
  ExpectNewRecordWritesOnlyStoredItems(DC_VHODNOST_ITEM);
  ExpectNewRecordWrittenAgainByteForByte(DC_VHODNOST_ITEM);
}

TEST_F(CollateralSuitabilityTest, ANewConditionIsUnnumberedOfNoKind) {
  TKXDataClassObject condition(&DC_VHODNOST_ITEM);
  // 255 marks a condition that has no number yet; adding it to the list replaces this with its
  // position counted from 1.
  EXPECT_EQ(condition.GetByte("Zastava"), 255);
  EXPECT_EQ(condition.GetDword("Druh podminky"), kEmptyDword);
  // NaN stands for an amount not entered and compares unequal even to itself, hence isnan instead
  // of EXPECT_EQ.
  EXPECT_TRUE(std::isnan(condition.GetDouble("Vyse pojistne castky")));
  EXPECT_TRUE(std::isnan(condition.GetDouble("Vyse pojistne castky nasledne")));
  EXPECT_FALSE(condition.GetBool("IsOk"));
  EXPECT_TRUE(condition.GetString("Nazev podminky").IsEmpty());
}

TEST_F(CollateralSuitabilityTest, TheRecapitulationHoldsConditionsOfThisClass) {
  EXPECT_EQ(recapitulation.GetListClass("Vhodnost zastavy"), &DC_VHODNOST_ITEM);
}

// What adding one standard kind must produce. The insurance row expects the A file because an
// untouched risks record leads there; the flood zone test covers the B file.
struct StandardKind {
  std::uint8_t kind;
  const char* name;
  const char* file;
};

// GoogleTest finds this function by argument-dependent lookup when it prints a parameter; without
// it the struct would appear as raw bytes. The cast keeps the kind from being printed as a
// character.
void PrintTo(const StandardKind& kind, std::ostream* out) { *out << "kind " << int(kind.kind); }

class StandardKindTest : public CollateralSuitabilityTest, public ::testing::WithParamInterface<StandardKind> {};

TEST_P(StandardKindTest, AddingNamesTheConditionAndCopiesItsTemplate) {
  WriteTemplates();
  // The own wording goes first so that the kind under test becomes the second condition: index 1
  // in the list, but number 2 in Zastava.
  AddOfKinds({skOwnWording, GetParam().kind});
  ASSERT_EQ(Conditions().GetCount(), 2);
  TKXDataClassObject& added = Element(recapitulation, "Vhodnost zastavy", 1);
  EXPECT_EQ(added.GetByte("Zastava"), 2);
  EXPECT_EQ(added.GetDword("Druh podminky"), GetParam().kind);
  EXPECT_STREQ(added.GetString("Nazev podminky").c_str(), GetParam().name);
  EXPECT_EQ(Wording(added), Rtf(GetParam().file));
  EXPECT_FALSE(added.GetBool("IsOk"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, StandardKindTest,
                         ::testing::Values(StandardKind{skAccess, "Zajištění přístupu"_cp, "Zajisteni.rtf"},
                                           StandardKind{skLegalisation, "Legalizace stavby"_cp, "Legalizace.rtf"},
                                           StandardKind{skLegalState, "Narovnání právního stavu"_cp, "Pravni.rtf"},
                                           StandardKind{skInsurance, "Pojištění"_cp, "PojisteniA.rtf"},
                                           StandardKind{skUtilities, "Vedení sítí"_cp, "Site.rtf"}),
                         [](const ::testing::TestParamInfo<StandardKind>& info) {
                           // GoogleTest needs unique test names made of letters, digits and
                           // underscores; the kind's number gives that as long as no kind is
                           // listed twice.
                           return "Kind" + std::to_string(info.param.kind);
                         });

TEST_F(CollateralSuitabilityTest, InsuranceInAFloodZoneTakesItsOwnTemplate) {
  WriteTemplates();
  // Answers 1 and 2 select PojisteniA, 0 and 3 select PojisteniB. Each round fills a new
  // condition, so no wording is left over from the round before.
  for (std::uint8_t answer : {0, 1, 2, 3}) {
    risks.SetByte("Rizika misto.#0", answer);
    TKXDataClassObject condition(&DC_VHODNOST_ITEM);
    FillSuitabilityCondition(Context(), condition, skInsurance);
    EXPECT_EQ(Wording(condition), Rtf(answer == 1 || answer == 2 ? "PojisteniA.rtf" : "PojisteniB.rtf"))
        << int(answer);
  }
  TKXDataClassObject condition(&DC_VHODNOST_ITEM);
  // Without a risks record the choice falls to PojisteniB, the same file as for answer 0.
  FillSuitabilityCondition({recapitulation, nullptr, TKXString(AnsiString(folder.Path() + "/"))}, condition,
                           skInsurance);
  EXPECT_EQ(Wording(condition), Rtf("PojisteniB.rtf"));
}

TEST_F(CollateralSuitabilityTest, AnOwnWordingNeedsNoTemplate) {
  // No template has been written here, so an attempt to open one would throw and fail the test.
  AddOfKinds({skOwnWording, skOwnWording});
  ASSERT_EQ(Conditions().GetCount(), 2);
  TKXDataClassObject& second = Element(recapitulation, "Vhodnost zastavy", 1);
  EXPECT_EQ(second.GetByte("Zastava"), 2);
  EXPECT_EQ(second.GetDword("Druh podminky"), skOwnWording);
  EXPECT_TRUE(second.GetString("Nazev podminky").IsEmpty());
  EXPECT_TRUE(Wording(second).empty());
}

TEST_F(CollateralSuitabilityTest, AMissingTemplateRaisesAndAddsNothing) {
  // The first call meets an empty folder, the second a template folder that holds only another
  // kind's file. Both must throw before the list grows.
  EXPECT_THROW(AddSuitabilityCondition(Context(), skAccess), EFOpenError);
  folder.Write("Podminky vhodnosti/Site.rtf", Rtf("Site.rtf"));
  EXPECT_THROW(AddSuitabilityCondition(Context(), skLegalisation), EFOpenError);
  EXPECT_EQ(Conditions().GetCount(), 0);

  TKXDataClassObject condition(&DC_VHODNOST_ITEM);
  EXPECT_THROW(FillSuitabilityCondition(Context(), condition, skLegalState), EFOpenError);
  // The name is set before the template is opened, so a caller that catches the exception is left
  // with a partly filled condition.
  EXPECT_STREQ(condition.GetString("Nazev podminky").c_str(), "Narovnání právního stavu"_cp);
}

TEST_F(CollateralSuitabilityTest, RemovingAKindWithoutConditionsAsksNothing) {
  WriteTemplates();
  AddOfKinds({skAccess});
  MessageSink sink;
  RemoveSuitabilityConditions(recapitulation, skUtilities, "\"Vedení sítí\""_cp);
  EXPECT_TRUE(sink.Shown().empty());
  EXPECT_EQ(Conditions().GetCount(), 1);
}

TEST_F(CollateralSuitabilityTest, RemovingTheOneConditionOfAKindAsksInTheSingular) {
  WriteTemplates();
  AddOfKinds({skAccess, skUtilities});
  MessageSink sink;
  // Answers are used up in this order: the first call gets No and must leave both conditions, the
  // second gets Yes and removes one.
  sink.Answer(IDNO);
  sink.Answer(IDYES);
  // The caller supplies the quotation marks; the question inserts the name as given.
  const AnsiString name = "\"Zajištění přístupu\""_cp;
  RemoveSuitabilityConditions(recapitulation, skAccess, name);
  EXPECT_EQ(Conditions().GetCount(), 2);
  RemoveSuitabilityConditions(recapitulation, skAccess, name);
  ASSERT_EQ(sink.Shown().size(), 2u);
  EXPECT_EQ(sink.Shown()[0].text,
            "Chcete smazat existující podmínku vhodnost zástavy \"Zajištění přístupu\" z karty Rekapitulace?"_cp);
  EXPECT_EQ(sink.Shown()[0].caption, "Dotaz");
  EXPECT_EQ(sink.Shown()[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION));
  ASSERT_EQ(Conditions().GetCount(), 1);
  EXPECT_EQ(Element(recapitulation, "Vhodnost zastavy", 0).GetDword("Druh podminky"), skUtilities);
}

TEST_F(CollateralSuitabilityTest, RemovingSeveralConditionsOfAKindAsksInThePluralAndTakesThemAll) {
  WriteTemplates();
  // The own wordings sit at indexes 0, 2 and 3. The neighbours 2 and 3 would expose a forward walk
  // that skips the element moving into a removed one's place.
  AddOfKinds({skOwnWording, skAccess, skOwnWording, skOwnWording});
  MessageSink sink;
  // One answer is enough, since a single question covers all three conditions.
  sink.Answer(IDYES);
  RemoveSuitabilityConditions(recapitulation, skOwnWording, "\"Vlastní\""_cp);
  ASSERT_EQ(sink.Shown().size(), 1u);
  EXPECT_EQ(sink.Shown()[0].text,
            "Chcete smazat existující podmínky vhodnosti zástavy \"Vlastní\" z karty Rekapitulace?"_cp);
  ASSERT_EQ(Conditions().GetCount(), 1);
  EXPECT_EQ(Element(recapitulation, "Vhodnost zastavy", 0).GetDword("Druh podminky"), skAccess);
}

}  // namespace
