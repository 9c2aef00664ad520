/*
 * Exercises the appraisal document TKXReview against the methodologies that TestMethodology
 * supplies, from its construction to its duplication and report data. A test usually fills the
 * fixture's review with objects through AddObject and parts through AddPart, calls one operation,
 * and reads the result back through the document's finders and records. Many checks compare
 * addresses, because they ask whether the document holds its own copy or which of several similar
 * objects a search picked. The document is new for each test, but the lexicon factory and the
 * numbering of unsaved documents belong to the whole run and outlast it.
 */
#include "TestMethodology.h"

#include "core/data/KXList.h"
#include "core/errors/KXException.h"
#include "core/system/KXFiles.h"
#include "core/text/IntToAnsi.h"
#include "core/time/KXDateTime.h"
#include "MessageSink.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/PosudekPart.h"
#include "appraisal/review/model/ReviewObjects.h"

#include <gtest/gtest.h>

using reviewtest::AddObject;
using reviewtest::DC_TEST_REVIEW;
using reviewtest::DC_TEST_REVIEW_2;
using reviewtest::DC_TEST_STATIC;
using reviewtest::TestMethodology;

namespace {

// The order of the members matters: review is built from m.methodology, so m must be constructed
// first, and it is destroyed after the review that refers to it.
class PosudekTest : public ::testing::Test {
 protected:
  TestMethodology m;
  TKXReview review{m.methodology};
};

// Writes the id straight into the part's data, so the document's own counter does not move. Tests
// that depend on the counter call TakeNextPartId themselves. The returned pointer is for later
// checks and is not deleted by the caller.
TKXPart* AddPart(TKXReview& review, std::uint32_t id) {
  auto* part = new TKXPart;
  part->SetDocument(&review);
  part->GetData().SetDword("Id", id);
  review.GetParts().Insert(part);
  return part;
}

TEST_F(PosudekTest, ANewAppraisalStartsFromTheMethodologysPrototypes) {
  // The fixture's review already exists at this point, so only a document made after this line can
  // show the changed prototype.
  m.methodology->rootPrototype->SetString("Poznamka", "výchozí"_cp);
  TKXReview fresh(m.methodology);
  EXPECT_EQ(fresh.GetMethodology(), m.methodology);
  EXPECT_EQ(fresh.GetRootData().GetDataClass(), &DC_TEST_REVIEW);
  EXPECT_EQ(fresh.GetRootData().GetString("Poznamka"), "výchozí"_cp);
  EXPECT_EQ(fresh.GetStaticData().GetDword("Stav"), 7u);
  EXPECT_EQ(fresh.GetNextPartId(), 0u);
  ASSERT_EQ(fresh.InterfaceItems().size(), 2u);
  // Different addresses show that the document has its own interface items, so hiding one there
  // cannot change the methodology.
  EXPECT_NE(fresh.InterfaceItems()[0].get(), m.methodology->interfaceItems[0].get());
  EXPECT_EQ(fresh.InterfaceItems()[1]->id, 2);
  EXPECT_TRUE(fresh.Lexikon().IsBound());
  EXPECT_EQ(fresh.Objects(false)->GetCount(), 0);

  // A document without a methodology gives a null object list, not an empty one, so callers have
  // to check the pointer before they count.
  TKXReview empty;
  EXPECT_EQ(empty.GetMethodology(), nullptr);
  EXPECT_TRUE(empty.GetRootData().IsEmpty());
  EXPECT_EQ(empty.Objects(false), nullptr);
}

TEST_F(PosudekTest, WithoutALexiconNoDocumentIsMade) {
  MessageSink sink;
  // The factory is shared by all documents of the run. The previous one is kept and put back after
  // the try block, otherwise every later test would fail to build its review.
  const TKXLexikonFactory previous = TKXReview::SetLexikonFactory([]() { return std::shared_ptr<ILexikon>(); });
  try {
    TKXReview failed(m.methodology);
    // ADD_FAILURE lets the function go on, whereas FAIL would return here and leave the null
    // factory in place for the following tests.
    ADD_FAILURE() << "made";
  } catch (const EKXException& error) {
    EXPECT_EQ(error.Message(), "");
  }
  TKXReview::SetLexikonFactory(previous);
  ASSERT_EQ(sink.Shown().size(), 1u);
  EXPECT_EQ(sink.Shown()[0].text, "Nelze nalézt lexikon měst a obcí. Program nebyl asi správně nainstalován."_cp);
  EXPECT_EQ(sink.Shown()[0].caption, "Chyba");
  EXPECT_EQ(sink.Shown()[0].flags, unsigned(MB_ICONWARNING));
}

TEST_F(PosudekTest, SwitchingTheMethodologyRetypesTheRecordsAndRebuildsTheCurrentObjects) {
  // Values that must survive the switch are mixed with values that must not. The UID 41 is carried
  // over to the new root class, while Stav falls back from 1 to 7, the value a new document starts
  // with.
  review.GetRootData().SetDword("Object UID", 41);
  review.GetRootData().SetString("Poznamka", "pryč"_cp);
  review.GetStaticData().SetDword("Stav", 1);
  TKXObject* now = AddObject(review, m.buildings);
  now->GetMethod(0)->GetData().SetDouble("Cena", 900.0);
  TKXObject* future = AddObject(review, m.buildings, true);
  review.DisableVariant(m.vecnaC, nullptr);

  review.SetMethodology(m.other);
  EXPECT_EQ(review.GetMethodology(), m.other);
  EXPECT_EQ(review.GetRootData().GetDataClass(), &DC_TEST_REVIEW_2);
  EXPECT_EQ(review.GetRootData().GetDword("Object UID"), 41u);
  EXPECT_EQ(review.GetStaticData().GetDword("Stav"), 7u);
  EXPECT_FALSE(review.IsVariantDisabled(m.vecnaC, nullptr));
  ASSERT_EQ(review.InterfaceItems().size(), 1u);
  EXPECT_EQ(review.InterfaceItems()[0]->id, 9);
  // The objects survived the re-typing of the root record.
  now = static_cast<TKXObject*>(review.Objects(false)->GetItem(0));
  // Both objects are fetched again from the lists, so the checks hold whether the switch kept the
  // old instances or replaced them.
  future = static_cast<TKXObject*>(review.Objects(true)->GetItem(0));
  EXPECT_EQ(now->GetSection(), m.otherBuildings);
  EXPECT_EQ(now->GetData().GetString("Section id"), "ObjektyDruhe");
  ASSERT_EQ(now->MethodCount(), 2);
  // The price was typed into method 0 and is now found in method 1. Method data therefore follows
  // its method and not its position in the object.
  EXPECT_EQ(now->GetMethod(0)->GetDescriptor(), m.yield);
  EXPECT_DOUBLE_EQ(now->GetMethod(1)->GetData().GetDouble("Cena"), 900.0);
  // Only the current state follows the switch.
  EXPECT_EQ(future->GetSection(), m.buildings);
}

// A real switch drops the disabled variants and replaces the interface items, so their survival
// here shows that setting the same methodology again does no rebuilding.
TEST_F(PosudekTest, SwitchingToThePresentMethodologyChangesNothing) {
  review.DisableVariant(m.vecnaC, nullptr);
  review.SetInterfaceItemShown(1, false);
  review.SetMethodology(m.methodology);
  EXPECT_TRUE(review.IsVariantDisabled(m.vecnaC, m.costEntry));
  EXPECT_FALSE(review.FindInterfaceItem(1)->shown);
}

// The methodology's only section does not match the code SG_OBJEKTY of the object in the document.
// It also has another root class, so a switch broken off halfway would show in the data class
// checked at the end.
TEST_F(PosudekTest, AMethodologyWithoutAnObjectsSectionIsRefusedBeforeAnythingChanges) {
  auto* narrow = new TKXMReview(1, "REV_UZKA", "Úzká"_cp, "", nullptr);
  narrow->SetDataClasses(&DC_TEST_REVIEW_2, &DC_TEST_STATIC);
  narrow->sections = {m.otherLand};
  AddObject(review, m.buildings, false, "Dům"_cp);
  try {
    review.SetMethodology(narrow);
    FAIL() << "switched";
  } catch (const EKXException& error) {
    EXPECT_EQ(error.Message(), "metodika [REV_UZKA] nemá sekci [SG_OBJEKTY], do které patří objekt \"Dům\"."_cp);
  }
  EXPECT_EQ(review.GetMethodology(), m.methodology);
  EXPECT_EQ(review.GetRootData().GetDataClass(), &DC_TEST_REVIEW);
}

TEST_F(PosudekTest, DisabledVariantsApplyToTheirEntryOrToEveryEntry) {
  review.DisableVariant(m.vecnaA, m.costEntry);
  review.DisableVariant(m.vecnaB, nullptr);
  // An entry without a variant has no effect, which the last case below confirms.
  review.DisableVariant(nullptr, m.costEntry);
  struct Case {
    TKXMVariant* variant;
    TKXMMethod* entry;
    bool disabled;
  };
  // A stored pair matches when the variant is the same and either side leaves the entry open. The
  // pair of vecnaA and costEntry thus answers a query with costEntry or null, but not one with
  // yieldEntry.
  const Case cases[] = {
      {m.vecnaA, m.costEntry, true}, {m.vecnaA, m.yieldEntry, false}, {m.vecnaA, nullptr, true},
      {m.vecnaB, m.yieldEntry, true}, {m.vecnaC, nullptr, false},     {nullptr, m.costEntry, false},
  };
  for (const Case& c : cases) EXPECT_EQ(review.IsVariantDisabled(c.variant, c.entry), c.disabled);

  // Enabling for an entry removes that entry's and the general entries of the variant.
  review.DisableVariant(m.vecnaB, m.yieldEntry);
  // At this point vecnaB is disabled generally and for yieldEntry. Enabling it for costEntry
  // removes the general pair, so costEntry becomes free while yieldEntry stays disabled by its own
  // pair.
  review.EnableVariant(m.vecnaB, m.costEntry);
  EXPECT_TRUE(review.IsVariantDisabled(m.vecnaB, m.yieldEntry));
  EXPECT_FALSE(review.IsVariantDisabled(m.vecnaB, m.costEntry));
  // Without an entry the call clears what is left of the variant, here the pair with yieldEntry.
  review.EnableVariant(m.vecnaB, nullptr);
  EXPECT_FALSE(review.IsVariantDisabled(m.vecnaB, nullptr));

  // The list replaces the earlier pairs and ends at the null pair. The pair behind it is there to
  // show that it is not read: vecnaA ends up enabled.
  const TKXDisabledVariant list[] = {{m.vecnaC, m.costEntry}, {nullptr, nullptr}, {m.vecnaA, nullptr}};
  review.SetDisabledVariants(list);
  EXPECT_TRUE(review.IsVariantDisabled(m.vecnaC, nullptr));
  EXPECT_FALSE(review.IsVariantDisabled(m.vecnaA, m.costEntry));
}

TEST_F(PosudekTest, PagesTakeTheContextAndAreFoundById) {
  review.SetInterfaceContext(4, 2, 25);
  for (const auto& item : review.InterfaceItems()) {
    EXPECT_EQ(item->propertyType, 4);
    EXPECT_EQ(item->buildingType, 2);
    EXPECT_EQ(item->methodologyCode, 25);
  }
  // The methodology's own item still has 11, so the context went only into the document's copies.
  EXPECT_EQ(m.methodology->interfaceItems[0]->propertyType, 11);
  EXPECT_TRUE(review.SetInterfaceItemShown(2, false));
  EXPECT_FALSE(review.FindInterfaceItem(2)->shown);
  // The return value tells whether the id was found; an unknown id changes nothing and is no
  // error.
  EXPECT_FALSE(review.SetInterfaceItemShown(77, false));
  EXPECT_EQ(review.FindInterfaceItem(77), nullptr);
}

TEST_F(PosudekTest, FindersLookUpObjectsByTheirSectionsCode) {
  // Placed first on purpose: FindObject returns it although it is inactive, while
  // FindActiveMethodData has to pass over it.
  TKXObject* inactive = AddObject(review, m.land, false, "neaktivní"_cp);
  inactive->GetData().SetBool("Is active", false);
  TKXObject* partSeven = AddObject(review, m.land, false, "část 7"_cp);
  partSeven->GetData().SetDword("Part index", 7);
  TKXObject* future = AddObject(review, m.land, true, "budoucí"_cp);

  EXPECT_EQ(review.FindObject("SG_POZEMKY", false), inactive);
  EXPECT_EQ(review.FindObject("SG_POZEMKY", true), future);
  // Section codes are compared with regard to case.
  EXPECT_EQ(review.FindObject("sg_pozemky", false), nullptr);
  EXPECT_EQ(review.FindObject("SG_OBJEKTY", false), nullptr);
  EXPECT_EQ(review.FindMethodData("SG_POZEMKY", false), &inactive->GetMethod(0)->GetData());
  EXPECT_EQ(review.FindMethodResults("SG_POZEMKY", true), &future->GetMethod(0)->GetResultData());
  EXPECT_EQ(review.FindMethodData("SG_OBJEKTY", false), nullptr);

  struct Case {
    std::uint32_t part;
    TKXObject* found;
  };
  // kNoPart and kAllParts do not filter by part, so both reach the first active object. A concrete
  // number must equal the object's "Part index", which is why 7 finds it and 8 does not.
  const Case cases[] = {{kNoPart, partSeven}, {kAllParts, partSeven}, {7, partSeven}, {8, nullptr}};
  for (const Case& c : cases)
    EXPECT_EQ(review.FindActiveMethodData("SG_POZEMKY", c.part, false),
              c.found ? &c.found->GetMethod(0)->GetData() : nullptr);
}

TEST_F(PosudekTest, TheSectionsFirstObjectGivesItsFirstMethodWhetherUsedOrNot) {
  AddObject(review, m.land, true, "budoucí"_cp);
  EXPECT_EQ(FindObjectBySection(review, "SG_POZEMKY"), nullptr) << "the future state is not searched";
  TKXObject* unused = AddObject(review, m.land, false, "nepoužitý"_cp);
  unused->GetData().SetBool("Is used", false);
  // This second object is the wrong answer in both checks that follow: the first object counts
  // even when unused, and also when it has no method left to give.
  AddObject(review, m.land);
  EXPECT_EQ(FindObjectBySection(review, "SG_POZEMKY"), &unused->GetMethod(0)->GetData());
  EXPECT_EQ(FindObjectBySection(review, "sg_pozemky"), nullptr);
  unused->Methods().Clear(true);
  EXPECT_EQ(FindObjectBySection(review, "SG_POZEMKY"), nullptr) << "a later object of the section does not count";
}

TEST_F(PosudekTest, TheActiveSearchStopsAtTheFirstQualifyingObjectEvenWithoutMethods) {
  // The first object qualifies but has lost its methods. The second could supply data, so null
  // shows that the search did not move on to it.
  AddObject(review, m.land)->Methods().Clear(true);
  AddObject(review, m.land);
  EXPECT_EQ(review.FindActiveMethodData("SG_POZEMKY", kNoPart, false), nullptr);
}

TEST_F(PosudekTest, PartsAreFoundByIdAndNamedByTheTitlePage) {
  AddPart(review, 3);
  TKXPart* five = AddPart(review, 5);
  EXPECT_EQ(review.FindPart(5), five);
  EXPECT_EQ(review.FindPart(4), nullptr);

  EXPECT_EQ(review.PartName(kAllParts), "pro všechny části"_cp);
  // Part 5 is in the document, but names come from the title page, which has no row for it yet, so
  // the fallback text appears.
  EXPECT_EQ(review.PartName(5), "nezařazeno"_cp);
  TKXList* names = review.GetRootData().GetList("Titulni strana.Casti");
  auto* entry = new TKXDataClassObject(&DC_CASTI);
  entry->SetDword("Id casti", 5);
  entry->SetString("Nazev casti", "Dvůr"_cp);
  names->Insert(entry);
  EXPECT_EQ(review.PartName(5), "Dvůr"_cp);
  EXPECT_EQ(review.PartName(3), "nezařazeno"_cp);

  // Two parts already exist, yet there is no division: the answer depends on "Druh casti" and not
  // on the number of parts.
  EXPECT_FALSE(review.HasPartDivision());
  review.GetRootData().SetByte("Titulni strana.Druh casti", 2);
  EXPECT_TRUE(review.HasPartDivision());
}

TEST_F(PosudekTest, ACopiedPartTakesTheNextIdOfItsDocument) {
  TKXPart* original = AddPart(review, 1);
  // Moves the counter from 0 to 1. The first copy then takes 1 and the second 2, which leaves 3 as
  // the next id. The first copy shares the id of the original because AddPart did not draw on the
  // counter.
  review.TakeNextPartId();
  std::unique_ptr<TKXBasic> first(original->Duplicate());
  std::unique_ptr<TKXBasic> second(original->Duplicate());
  EXPECT_EQ(static_cast<TKXPart*>(first.get())->GetId(), 1u);
  EXPECT_EQ(static_cast<TKXPart*>(second.get())->GetId(), 2u);
  EXPECT_EQ(review.GetNextPartId(), 3u);
  EXPECT_EQ(original->GetId(), 1u);
}

TEST_F(PosudekTest, AnUnsavedDocumentProposesANameFromItsNumberAndYear) {
  TKXDataClassObject& root = review.GetRootData();
  root.SetString("Titulni strana.Cislo odhadu", "12/2021");
  root.SetString("Titulni strana.Datum vyhotoveni", "3.5.2021");
  // The slash of the number becomes a dash, since it would separate directories in a file name;
  // the year comes from the date of completion.
  EXPECT_EQ(review.GetFileName(), "Pos_12-2021_2021");
  // Text that is not a date makes the proposal fall back to the current year.
  root.SetString("Titulni strana.Datum vyhotoveni", "není datum"_cp);
  EXPECT_EQ(review.GetFileName(), TKXString("Pos_12-2021_") + TKXString(IntToAnsi(Today().DecodeDate().year)));
}

TEST_F(PosudekTest, UnsavedDocumentsAreNumberedThroughTheRun) {
  TKXReview second(m.methodology);
  const TKXString first = review.GetWindowCaption();
  const std::string text(first.c_str());
  // Earlier tests may have used up numbers, so the first one is read from the caption. Each call
  // on an unsaved document draws a new number, even for the same document: review gets n and later
  // n + 2. The order of these calls must therefore stay as it is.
  const int n = std::stoi(text.substr(text.rfind(' ') + 1));
  EXPECT_EQ(first, TKXString("Posudek - Nepojmenovaný "_cp) + IntToAnsi(n).c_str());
  EXPECT_EQ(second.GetWindowCaption(), TKXString("Posudek - Nepojmenovaný "_cp) + IntToAnsi(n + 1).c_str());
  EXPECT_EQ(review.GetWindowCaption(), TKXString("Posudek - Nepojmenovaný "_cp) + IntToAnsi(n + 2).c_str());
}

TEST_F(PosudekTest, ASavedDocumentsCaptionShowsItsFileName) {
  // A path below the program's directory is shown relative to it, while GetFileName keeps the full
  // path.
  const TKXString programFile = GetExeDir() + "Odhady/x.pos";
  review.SetFileName(programFile);
  EXPECT_EQ(review.GetWindowCaption(), "Posudek - Odhady/x.pos");
  EXPECT_EQ(review.GetFileName(), programFile);
  review.SetFileName("/jinde/x.pos");
  EXPECT_EQ(review.GetWindowCaption(), "Posudek - /jinde/x.pos");
  // A path of 133 characters is too long for the caption, which then shows the bare file name; the
  // 12 characters of the path before it still fit.
  const std::string deep = "/" + std::string(120, 'a') + "/posudek.pos";
  review.SetFileName(deep.c_str());
  EXPECT_EQ(review.GetWindowCaption(), "Posudek - posudek.pos");
}

TEST_F(PosudekTest, TheFileTextsAreTheAppraisals) {
  EXPECT_EQ(review.GetExtension(), "*.pos");
  EXPECT_EQ(review.GetFilter(), "Posudky a odhady programu Taxaro (*.pos)|*.pos|Všechny soubory (*.*)|*.*"_cp);
  EXPECT_EQ(review.GetTitle(), "posudek");
}

TEST_F(PosudekTest, ACopiedDocumentOwnsCopiesBoundToIt) {
  AddObject(review, m.buildings)->GetMethod(0)->GetData().SetDouble("Cena", 5.0);
  AddPart(review, 1);
  review.TakeNextPartId();
  review.DisableVariant(m.vecnaC, nullptr);
  std::unique_ptr<TKXBasic> duplicate(review.Duplicate());
  auto& copy = static_cast<TKXReview&>(*duplicate);
  EXPECT_EQ(copy.GetMethodology(), m.methodology);
  EXPECT_TRUE(copy.IsVariantDisabled(m.vecnaC, nullptr));
  auto* object = static_cast<TKXObject*>(copy.Objects(false)->GetItem(0));
  EXPECT_NE(object, review.Objects(false)->GetItem(0));
  // The children must point to the copy. If they kept the original as their document, their later
  // lookups would go to the wrong one.
  EXPECT_EQ(object->GetDocument(), &copy);
  EXPECT_EQ(object->GetMethod(0)->GetDocument(), &copy);
  EXPECT_DOUBLE_EQ(object->GetMethod(0)->GetData().GetDouble("Cena"), 5.0);
  auto* part = static_cast<TKXPart*>(copy.GetParts().GetItem(0));
  EXPECT_EQ(part->GetDocument(), &copy);
  // The parts keep their ids and the original's counter stays.
  EXPECT_EQ(part->GetId(), 1u);
  // The part's id alone proves little, because a newly drawn id would also be 1. Both counters
  // still standing at 1 show that none was drawn.
  EXPECT_EQ(copy.GetNextPartId(), 1u);
  EXPECT_EQ(review.GetNextPartId(), 1u);
  EXPECT_NE(copy.InterfaceItems()[0].get(), review.InterfaceItems()[0].get());
}

TEST_F(PosudekTest, PreparingReportDataRunsTheMethodologysRoutine) {
  // The caller owns the returned data. The UID is read from the review's own root record, so the
  // preparation can also write to the document. For m.other the result is null, which callers must
  // allow for.
  std::unique_ptr<TKXBasic> data(review.PrepareReportData());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(review.GetRootData().GetDword("Object UID"), 100u);
  TKXReview plain(m.other);
  EXPECT_EQ(plain.PrepareReportData(), nullptr);
}

}  // namespace
