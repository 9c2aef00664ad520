/*
 * Checks the loops a report template can run over parts, sections, objects and methods. Each test
 * grows the fixture's appraisal, renders a small template of nested loops and compares the plain
 * text, where brackets and commas show which passes ran. The loops depend on each other: objects
 * are walked inside a section, methods inside an object, and an enclosing part loop narrows both
 * sections and objects. Report clears the engine each time but keeps the appraisal, so objects
 * added between two reports accumulate.
 */
#include "report/functions/ReportLoops.h"

#include "ReportFunctionsFixture.h"
#include "core/data/KXList.h"
#include "report/engine/stack/DataStack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string LoopCommand(const std::string& command) { return HiddenCommand(command); }

// A section loop printing each section's caption (or its state) and, inside it, each object.
std::string SectionsAndObjects(const char* sections, const char* objects, const char* shown = "SECTION_NAME") {
  // One section gives "<caption:object,object>". The comma stands in the else branch of IS_LAST,
  // so it appears only between objects: two buildings print "Dům,Garáž". A section with an empty
  // caption prints "<:".
  return LoopCommand(std::string("for(S,") + sections + ",x)") + "<" + LoopCommand(std::string("[") + shown + "]") + ":" +
         LoopCommand(std::string("for(O,") + objects + ",x)") + LoopCommand("[OBJECT_NAME]") + LoopCommand("if(IS_LAST)") + LoopCommand("else") + "," +
         LoopCommand("endif") + LoopCommand("endfor") + ">" + LoopCommand("endfor");
}

class ReportLoops : public ReportFunctionsFixture {};

// The present state's loops walk "Objects", the future state's "ObjectsF", each section
// once however many objects it holds, in the methodology's order.
TEST_F(ReportLoops, SectionsAndObjectsOfBothStatesInMethodologyOrder) {
  // Added first but expected last, since the order comes from the methodology's sections and not
  // from the order of adding.
  Add(yieldSection, "Nájemní dům");
  Add(methodology.buildings, "Dům");
  Add(methodology.buildings, "Garáž");
  Add(methodology.buildings, "Nový dům", true);
  EXPECT_EQ(Report(SectionsAndObjects("SECTION", "OBJECT")), "<:Dům,Garáž><Ocenění výnosovou metodou:Nájemní dům>");
  EXPECT_EQ(Report(SectionsAndObjects("SECTION", "OBJECT", "StavSB")), "<Současný stav:Dům,Garáž><Současný stav:Nájemní dům>");
  EXPECT_EQ(Report(SectionsAndObjects("SECTIONF", "OBJECTF", "StavSB")), "<Budoucí stav:Nový dům>");
  // The narrower section loops drop whole sections: this one leaves out the yield section, and the
  // next finds no land object and prints nothing.
  EXPECT_EQ(Report(SectionsAndObjects("SECTIONVECNA", "OBJECT")), "<:Dům,Garáž>");
  EXPECT_EQ(Report(SectionsAndObjects("SECTIONPOZEMKY", "OBJECT")), "");
}

// Sections without used and active objects are passed over; the counters count the passes.
TEST_F(ReportLoops, EmptySectionsArePassedOverAndTheCountersCountPasses) {
  // These two sections do hold an object, but one is unused and the other inactive, so neither
  // gets a pass.
  Add(methodology.land, "Pozemek")->GetData().SetBool("Is used", false);
  Add(methodology.comparison, "Srovnání")->GetData().SetBool("Is active", false);
  Add(methodology.buildings, "Dům");
  Add(yieldSection, "Byty");
  const std::string counters = LoopCommand("for(SECTION,SECTION,x)") + "[" + LoopCommand("[SECTION]") + "/" + LoopCommand("[INDEX]") + "/" +
                               LoopCommand("[COUNT]") + LoopCommand("if(IS_FIRST)") + "F" + LoopCommand("endif") + LoopCommand("if(IS_LAST)") + "L" +
                               LoopCommand("endif") + "]" + LoopCommand("endfor");
  // Four sections hold an object and two qualify. The loop variable counts from 1, INDEX from 0,
  // and COUNT is 2 on both passes because it leaves out the skipped sections.
  EXPECT_EQ(Report(counters), "[1/0/2F][2/1/2L]");

  // The future state's object loop does not ask whether an object is used.
  Add(methodology.buildings, "Plánovaný", true)->GetData().SetBool("Is used", false);
  Add(methodology.land, "Parcela", true);
  // The buildings' only future object is unused, so the section itself is passed over and its
  // object loop is never reached.
  EXPECT_EQ(Report(SectionsAndObjects("SECTIONF", "OBJECTF")), "<:Parcela>");
  Add(methodology.land, "Nepoužitá parcela", true)->GetData().SetBool("Is used", false);
  // The used "Parcela" lets the section in; after that the object loop prints the unused one too.
  EXPECT_EQ(Report(SectionsAndObjects("SECTIONF", "OBJECTF")), "<:Parcela,Nepoužitá parcela>");
}

// The program's loop functions leave "IS_MORE_THAN_ONE" to the engine, which answers it for
// every loop from the loop's count.
TEST_F(ReportLoops, TheProgramsLoopsLeaveIsMoreThanOneToTheEngine) {
  TDataStack stack;
  TForItem loop;
  // With a count of 2 the true answer would be yes, so a null result means the function declined
  // to answer, not that the answer was no.
  loop.count = 2;
  for (const auto function : {PartForFce, SectionForFce, ObjectForFce, MethodForFce, ObjectFForFce}) {
    std::uint8_t type = 0;
    EXPECT_EQ(function(fmLookup, loop, "IS_MORE_THAN_ONE", type, stack), nullptr);
    EXPECT_NE(function(fmLookup, loop, "IS_FIRST", type, stack), nullptr) << "the other specials they answer";
  }
  Add(methodology.buildings, "Dům");
  Add(methodology.buildings, "Garáž");
  const std::string asking = LoopCommand("for(S,SECTION,x)") + LoopCommand("for(O,OBJECT,x)") +
                             LoopCommand("if(IS_MORE_THAN_ONE)") + "A" + LoopCommand("else") + "N" + LoopCommand("endif") +
                             LoopCommand("endfor") + LoopCommand("endfor");
  // The inner loop has two objects while the section loop around it has one pass. An answer taken
  // from the outer loop would print "NN".
  EXPECT_EQ(Report(asking), "AA");
}

TEST_F(ReportLoops, AgriculturalSectionsAreTheirOwnLoop) {
  Add(methodology.arable, "Role");
  Add(methodology.land, "Zahrada");
  EXPECT_EQ(Report(SectionsAndObjects("SECTIONPUDA", "OBJECT")), "<:Role>");
  EXPECT_EQ(Report(SectionsAndObjects("SECTIONPOZEMKY", "OBJECT")), "<:Zahrada>");
  // The general section loop walks both sections, land first, so the condition prints "-" for land
  // and "P" for the arable section.
  EXPECT_EQ(Report(LoopCommand("for(S,SECTION,x)") + LoopCommand("if(IsPudaSection(x))") + "P" + LoopCommand("else") + "-" + LoopCommand("endif") +
                   LoopCommand("endfor")),
            "-P");
}

// The id is the value that objects refer to through "Part index". The new part is handed to the
// root record's list.
void AddPart(TKXDataObject& root, std::uint32_t id, const char* name) {
  auto* part = new TKXDataClassObject(&DC_CASTI);
  part->SetDword("Id casti", id);
  part->SetString("Nazev casti", cp1250::FromUtf8(name));
  root.GetList("Titulni strana.Casti")->Insert(part);
}

// Prints name, id and pass count, then one letter for each condition that holds: "[Dům/5/3P]" is a
// part with id 5, one of three passes and not the last.
const std::string kParts = LoopCommand("for(PART,PART,x)") + "[" + LoopCommand("[PART_NAME]") + "/" + LoopCommand("[Id casti]") + "/" +
                           LoopCommand("[COUNT]") + LoopCommand("if(IS_PARTS)") + "P" + LoopCommand("endif") + LoopCommand("if(NO_PARTS)") + "N" +
                           LoopCommand("endif") + LoopCommand("if(IS_LAST)") + "L" + LoopCommand("endif") + "]" + LoopCommand("endfor");

// Without parts one pass stands for the whole appraisal; with parts a last pass follows them.
TEST_F(ReportLoops, PartsEndWithThePassOfTheWholeAppraisal) {
  TKXDataObject& root = review.GetRootData();
  EXPECT_EQ(Report(kParts), "[Bez rozlišení části//1NL]");
  root.SetByte("Titulni strana.Druh casti", 1);
  // Setting the division alone, with no part listed yet, still gives a single pass, but now
  // IS_PARTS holds and the pass has an id.
  EXPECT_EQ(Report(kParts), "[Bez rozlišení části/43 981/1PL]");
  AddPart(root, 5, "Dům");
  AddPart(root, 6, "Zahrada");
  // Two parts and the closing pass make a count of 3, and only the closing pass is marked as last.
  EXPECT_EQ(Report(kParts), "[Dům/5/3P][Zahrada/6/3P][Bez rozlišení části/43 981/3PL]");
}

// Inside a part a section and its objects count only through the part's objects, unless the
// appraisal is not divided into parts.
TEST_F(ReportLoops, PartsFilterSectionsAndObjects) {
  TKXDataObject& root = review.GetRootData();
  AddPart(root, 5, "Dům");
  AddPart(root, 6, "Zahrada");
  Add(methodology.buildings, "Dům")->GetData().SetDword("Part index", 5);
  Add(methodology.land, "Zahrada")->GetData().SetDword("Part index", 6);
  // Belongs to the appraisal as a whole, so it must show up in the closing pass and in neither
  // part.
  Add(methodology.buildings, "Společné")->GetData().SetDword("Part index", kWholeAppraisalPart);
  const std::string body = LoopCommand("for(PART,PART,x)") + LoopCommand("[PART_NAME]") + "(" + SectionsAndObjects("SECTION", "OBJECT") +
                           ")" + LoopCommand("endfor");
  root.SetByte("Titulni strana.Druh casti", 1);
  EXPECT_EQ(Report(body), "Dům(<:Dům>)Zahrada(<:Zahrada>)Bez rozlišení části(<:Společné>)");
  // The two parts stay in the list and the objects keep their part indexes. The setting alone
  // brings back the single pass and switches the filter off, so all three objects print.
  root.SetByte("Titulni strana.Druh casti", 0);
  EXPECT_EQ(Report(body), "Bez rozlišení části(<:Dům,Společné><:Zahrada>)");
}

TEST_F(ReportLoops, MethodsOfTheCurrentObject) {
  TKXObject* house = Add(methodology.buildings, "Dům");
  const std::string body = LoopCommand("for(S,SECTION,x)") + LoopCommand("for(O,OBJECT,x)") + LoopCommand("[OBJECT_NAME]") + "(" +
                           LoopCommand("for(M,METHOD,x)") + LoopCommand("[M]") + LoopCommand("[METHOD_NAME]") + LoopCommand("if(IS_LAST)") + LoopCommand("else") + "," +
                           LoopCommand("endif") + LoopCommand("endfor") + ")" + LoopCommand("endfor") + LoopCommand("endfor");
  // The expected "1,2" counts methods through the loop variable, so it holds only if the object
  // starts with two of them.
  ASSERT_EQ(house->MethodCount(), 2);
  EXPECT_EQ(Report(body), "Dům(1,2)");
  house->Methods().Clear(true);
  // The object keeps its own pass; only the method loop inside it is empty.
  EXPECT_EQ(Report(body), "Dům()");
}

// A loop without what it walks runs no pass.
TEST_F(ReportLoops, LoopsWithoutTheirContextRunNoPass) {
  // With an object present, the loops below stay empty because no section or object loop surrounds
  // them, not because the appraisal has nothing to walk.
  Add(methodology.buildings, "Dům");
  for (const char* loop : {"OBJECT", "OBJECTF", "METHOD", "METHODF"}) {
    EXPECT_EQ(Report(std::string("a") + LoopCommand(std::string("for(X,") + loop + ",x)") + "b" + LoopCommand("endfor") + "c"), "ac")
        << loop;
  }
  // Comes after the first group, which needs the appraisal in place. Report still pushes the root
  // record, so these loops depend on the context's pointer.
  context.SetPointer("Posudek", nullptr);
  for (const char* loop : {"PART", "SECTION", "SECTIONF", "SECTIONVECNA"}) {
    EXPECT_EQ(Report(std::string("a") + LoopCommand(std::string("for(X,") + loop + ",x)") + "b" + LoopCommand("endfor") + "c"), "ac")
        << loop;
  }
}

}  // namespace
