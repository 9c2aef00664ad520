/*
 * Tests the functions that prepare data for the mortgage bank's printed protocol and supervision
 * pages. Report functions find the appraisal through a data stack, which the fixture fills the way
 * a running report would; the fill functions take the appraisal directly. Tests change the
 * appraisal, the options or the code books, ask for a new record and compare its texts, flags and
 * codes. Since a record is worked out at the time of the call, each change needs another call, and
 * the stack must hold the context again before the next report function runs.
 */
#include "services/banks/BookCodeFile.h"
#include "services/banks/csob/mortgage/HbBookCodes.h"
#include "services/banks/csob/mortgage/HbReportClasses.h"
#include "services/banks/csob/mortgage/HbReportFunctions.h"

#include "MessageSink.h"
#include "TempDir.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/ContactFormatting.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/stack/DataStack.h"
#include "report/engine/stack/DataStackItem.h"
#include "tests/services/banks/BankAppraisalFixture.h"

#include <cmath>
#include <fstream>
#include <string>

namespace {

using banktest::BankAppraisalTest;

// The protocol being printed, as a report loop puts its number on the stack.
TKXDataClass hbTestProtocolEntry;
// One string item is enough for the protocol number; the last row tells the declaration where the
// table ends.
DataItem hbTestProtocolEntryItems[] = {
    kxrows::RunTime("Cislo protokolu", dtString),
    kxrows::EndOfTable(),
};

class HbReportFunctionsTest : public BankAppraisalTest {
 protected:
  static void SetUpTestSuite() {
    BankAppraisalTest::SetUpTestSuite();
    // The class object is global, so it is looked up first: a suite run again in the same process
    // must not declare it twice.
    if (!TKXDataClass::FindDataClass("DC_HB_TEST_PROTOCOL_ENTRY"))
      hbTestProtocolEntry.Declare("DC_HB_TEST_PROTOCOL_ENTRY", 0, hbTestProtocolEntryItems, 0, nullptr, nullptr, true);
  }

  void SetUp() override {
    BankAppraisalTest::SetUp();
    // The context lends the appraisal's address under the name the report functions look for; the
    // fixture remains the owner.
    context.SetPointer("Posudek", review.get());
    stack.Insert(new TDataStackItem(dsiDataObject, &context));
  }
  void TearDown() override {
    // Emptied before the base class ends the appraisal, so that no stack item outlives what it
    // leads to.
    stack.ClearDataStack();
    BankAppraisalTest::TearDown();
  }

  // Places the appraisal's context below and, unless protocol is null, an entry with its number
  // above, as a report would within its loop over protocols.
  std::string ProtocolNumber(const char* appraisalNumber, const char* protocol) {
    Title().SetString("Cislo odhadu", appraisalNumber);
    TKXDataClassObject entry(&hbTestProtocolEntry);
    if (protocol) {
      entry.SetString("Cislo protokolu", protocol);
      // The stack now refers to a local record, so it has to be cleared before this function
      // returns.
      stack.Insert(new TDataStackItem(dsiDataObject, &entry));
    }
    TKXDataObject* record = HbProtocolNumberReportData(stack);
    // The text is copied while the stack is still intact. A missing record gives a word that no
    // expected number equals.
    std::string number = record ? record->GetString("Cislo protokolu HB").c_str() : "(none)";
    stack.ClearDataStack();
    // The context is put back so that the helper can be called several times in one test.
    stack.Insert(new TDataStackItem(dsiDataObject, &context));
    return number;
  }

  // Each call fills a new record from the present state of the appraisal; a record obtained
  // earlier does not follow later changes.
  TKXDataClassObject Supervision() {
    TKXDataClassObject record(&DC_SUPERVIZE_HB_V);
    FillHbSupervision(*review, record);
    return record;
  }
  TKXDataObject& Hb() { return *Root().GetDataObject("SupervizeHB"); }
  TKXDataObject& Risks() { return *Root().GetDataObject("Rizika"); }

  TKXDataClassObject context{&DC_POSUDEK};
  TDataStack stack;
};

TEST_F(HbReportFunctionsTest, TheProtocolNumberIsTheAppraisalsUpToItsDashWithP) {
  // With no protocol on the stack the number ends in a bare -P. An empty appraisal number still
  // gets its ending, so 5 gives -P5.
  EXPECT_EQ(ProtocolNumber("7/22/15-X", "12"), "7/22/15-P12");
  EXPECT_EQ(ProtocolNumber("123/24/0042-A", nullptr), "123/24/0042-P");
  EXPECT_EQ(ProtocolNumber("123/24/0042", "3"), "123/24/0042-P3");
  EXPECT_EQ(ProtocolNumber("", "5"), "-P5");
  TDataStack empty;
  EXPECT_EQ(HbProtocolNumberReportData(empty), nullptr) << "no appraisal on the stack";
}

TEST_F(HbReportFunctionsTest, LoanPurposesFloodAndRiskFlags) {
  struct Case {
    std::uint32_t purposes;
    const char* text;
  };
  // The purposes are bits, and each known bit adds its text after a comma: 2052 is 2048 + 4 and
  // gives two texts. The bits 16, 32, 64 and 32768 have no text, so together they give an empty
  // string.
  for (const Case& c : {Case{2052, "výstavba nemovitosti, vypořádání SJM na nemovitosti"_cp},
                        Case{2 | 1024, "nákup nemovitosti, jiné"_cp}, Case{0, ""}, Case{16 | 32 | 64 | 32768, ""}}) {
    Hb().SetDword("Ucel uveru code", c.purposes);
    EXPECT_EQ(std::string(Supervision().GetString("Ucel uveru txt").c_str()), c.text) << c.purposes;
  }

  struct Zone {
    std::uint8_t value;
    const char* text;
  };
  // Here the value is compared as a whole and not by bits: 1 and 8 have a text while 3 has none.
  for (const Zone& z : {Zone{1, "nehodnoceno"}, Zone{8, "zóna 3"_cp}, Zone{3, ""}}) {
    Risks().SetByte("Rizika misto.#0", z.value);
    EXPECT_EQ(std::string(Supervision().GetString("RPZ txt").c_str()), z.text) << int(z.value);
  }
  Risks().SetByte("Pojisteni povoden", 1);
  Risks().SetByte("Povoden", 2);
  Risks().SetByte("Rizika misto.#0", 2);
  Risks().SetByte("Rizika bremeno.#1", 2);
  Risks().SetByte("Rizika pravo.#5", 1);
  // Bit 16 alone decides about the unresolved access; the 1 beside it does not disturb the result.
  Root().SetDword("Nalez.Druh pristupu", 16 | 1);
  TKXDataClassObject record = Supervision();
  EXPECT_EQ(record.GetString("Pojisteni proti povodni txt"), "doporučuji"_cp);
  EXPECT_EQ(record.GetString("Poznamka povodne a zaplavy"), "Nemovitost nebyla v minulosti zaplavena");
  EXPECT_EQ(record.GetByte("Zaplavova oblast"), 1);
  EXPECT_EQ(record.GetByte("Predkupni pravo"), 1);
  EXPECT_EQ(record.GetByte("Vecne bremeno"), kEmptyByte) << "nobody answered it";
  EXPECT_EQ(record.GetByte("Zanik stavby"), 0) << "only 2 marks a risk";
  EXPECT_EQ(record.GetByte("Nedoreseny pristup"), 1);
  // The appraisal's supervision data is also reachable under S. The value compared is the one left
  // by the last turn of the first loop, 32880.
  EXPECT_EQ(record.GetDataObject("S")->GetDword("Ucel uveru code"), Hb().GetDword("Ucel uveru code"));
}

// A risk question nobody answered is printed as unanswered: its flag stays empty, which the
// supervision's page prints as an empty cell, and only an answer prints "ano" or "ne".
TEST_F(HbReportFunctionsTest, AnUnansweredRiskIsNeitherYesNorNo) {
  struct Case {
    std::uint8_t mark;
    std::uint8_t flag;
  };
  // The four sources get the same mark, so the four flags must agree. 0 and the empty byte both
  // count as unanswered, and any other mark than 2, such as 4, is a no.
  for (const Case& c : {Case{0, kEmptyByte}, Case{kEmptyByte, kEmptyByte}, Case{1, 0}, Case{2, 1}, Case{4, 0}}) {
    for (const char* source : {"Rizika misto.#2", "Rizika misto.#1", "Rizika bremeno.#0", "Rizika pravo.#6"})
      Risks().SetByte(source, c.mark);
    TKXDataClassObject record = Supervision();
    for (const char* flag : {"Riziko hluk", "Riziko znecisteni", "Vecne bremeno", "Cizi pozemek"})
      EXPECT_EQ(int(record.GetByte(flag)), int(c.flag)) << flag << " for the mark " << int(c.mark);
  }
  EXPECT_EQ(Supervision().GetByte("Ostatni rizika"), kEmptyByte) << "no page asks it";
  // A flood zone not assessed ("nehodnoceno"), which the appraisal's check does not take for an
  // answer, says nothing of a flood area; a zone does.
  for (const Case& c : {Case{1, kEmptyByte}, Case{0, kEmptyByte}, Case{2, 1}, Case{8, 0}}) {
    // The flood mark follows its own rule: 1 means unanswered here, although it is a no for the
    // other risks, and 8 gives 0 although it prints a zone.
    Risks().SetByte("Rizika misto.#0", c.mark);
    EXPECT_EQ(int(Supervision().GetByte("Zaplavova oblast")), int(c.flag)) << "the flood mark " << int(c.mark);
  }

  struct Access {
    std::uint32_t kinds;
    std::uint8_t flag;
  };
  // Both 0 and the empty value mean that no access was entered. Otherwise bit 16 decides: 18 is 16
  // + 2 and gives 1, while 1 gives 0.
  for (const Access& a : {Access{0, kEmptyByte}, Access{kEmptyDword, kEmptyByte}, Access{1, 0}, Access{16 | 2, 1}}) {
    Root().SetDword("Nalez.Druh pristupu", a.kinds);
    EXPECT_EQ(int(Supervision().GetByte("Nedoreseny pristup")), int(a.flag)) << a.kinds;
  }
}

// The client's line joins its name and address with a comma only when it has both: a client
// never typed prints nothing, not a lone comma.
TEST_F(HbReportFunctionsTest, TheClientLineHasACommaOnlyBetweenNameAndAddress) {
  const struct {
    const char* surname;
    const char* town;
    const char* line;
  } cases[] = {
      {"", "", ""},
      {"Svoboda", "", "Petr Svoboda"},
      {"", "Praha", "Praha"},
      {"Svoboda", "Praha", "Petr Svoboda, Praha"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // The first name is given only along with a surname, so the cases without one really have no
    // name at all.
    Hb().SetString("Klient.Jmeno", *c.surname ? "Petr" : "");
    Hb().SetString("Klient.Prijmeni", c.surname);
    Hb().SetString("Klient.Mesto", c.town);
    EXPECT_EQ(std::string(Supervision().GetString("Klient txt").c_str()), c.line);
  }
}

// Class 2 takes the client's costs, class 3 the client's budget; class 1 no assessment at all.
TEST_F(HbReportFunctionsTest, TheCostAssessmentMapsItsWayAndRelevance) {
  TKXDataObject& costs = *Root().GetDataObject("Posouzeni nakladu");
  // Both amounts are present and different in every case, so taking the wrong one would show.
  costs.SetDouble("CN klienta", 2500000);
  costs.SetDouble("NR klienta", 3100000);
  struct Case {
    std::uint32_t buildingType;
    std::uint32_t way, relevance;
    bool assessed;
    double amount;
    std::uint32_t wayCode, realness;
  };
  // Way and relevance are renumbered for the page: ways 0, 3 and 2 become 3, 1 and 2, and
  // relevances 4, 2 and 1 become 3, 1 and 2. Building type 2 reads the costs and type 4 the
  // budget, while type 1 leaves both codes at 0xFFFFFFFF whatever was entered.
  const Case cases[] = {{2, 0, 4, true, 2500000, 3, 3},
                        {4, 3, 2, true, 3100000, 1, 1},
                        {2, 2, 1, true, 2500000, 2, 2},
                        {1, 0, 4, false, 0, 0xFFFFFFFFu, 0xFFFFFFFFu}};
  for (const Case& c : cases) {
    Root().SetDword("Titulni strana.Typ stavby", c.buildingType);
    costs.SetDword("ZpusobProvedeni", c.way);
    costs.SetDword("RelevantnostRozpoctu", c.relevance);
    TKXDataClassObject record = Supervision();
    EXPECT_EQ(record.GetBool("Is posouzeni nakladu"), c.assessed) << c.buildingType;
    if (c.assessed)
      EXPECT_EQ(record.GetDouble("Doklad ve vysi"), c.amount);
    else
      EXPECT_EQ(record.GetDouble("Doklad ve vysi"), TKXDataClassObject(&DC_SUPERVIZE_HB_V).GetDouble("Doklad ve vysi"));
    EXPECT_EQ(record.GetDword("Typ provadeni stavby"), c.wayCode) << c.buildingType << " " << c.way;
    EXPECT_EQ(record.GetDword("Realnost nakladu"), c.realness) << c.buildingType << " " << c.relevance;
  }
}

// The technician is the user's row of the appraisers' book; another approver is named by his
// row, an unknown one leaves the approver empty.
TEST_F(HbReportFunctionsTest, TechnicianApproverLoanTypeAndUnitKind) {
  TempDir dir;
  MessageSink messages;
  // Writes the two code books into the temporary directory. Each stream closes at the end of its
  // turn, so both files are complete before they are loaded.
  for (const auto& [file, rows] :
       {std::pair{"BC_odhadce.dat", std::vector<BookCodeRow>{{1, "501", "Cyril Technik", "i", ""},
                                                            {2, "502", "Dana Schvalující"_cp, "c", ""}}},
        std::pair{"BC_typ_uver_sup.dat", std::vector<BookCodeRow>{{1, "H1", "hypoteční úvěr"_cp, "", ""}}}}) {
    std::ofstream out(dir.File(file), std::ios::binary);
    out << BookCodeFileBytes(rows);
  }
  BuildProductList(dir.File("").c_str());
  // Matches the first row of the book, and that row's name is expected as the technician.
  OptionGroup(ogBanky)->SetString("HB.Osobni cislo", "501");
  Hb().SetBookCode("Typ uveru", "H1");
  TKXDataClassObject own = Supervision();
  EXPECT_EQ(own.GetString("Technik"), "Cyril Technik");
  // Until another approver is chosen, the technician is named as approver too.
  EXPECT_EQ(own.GetString("Schvalovatel"), "Cyril Technik");
  EXPECT_EQ(own.GetString("Typ uveru txt"), "hypoteční úvěr"_cp);
  Hb().SetDword("Supervizi schvali", 1);
  Hb().SetBookCode("Supervizi schvali ID", "502");
  EXPECT_EQ(Supervision().GetString("Schvalovatel"), "Dana Schvalující"_cp);
  // A code that is not in the book does not fall back to the technician's name.
  Hb().SetBookCode("Supervizi schvali ID", "999");
  EXPECT_EQ(Supervision().GetString("Schvalovatel"), "");
  // Loads from a directory that does not exist, so that the rows above do not stay behind for
  // other tests.
  BuildProductList(dir.File("none/").c_str());

  struct Kind {
    std::uint16_t type;
    const char* text;
  };
  // Types 21 and 83 have a text of their own; the family house, 11, prints nothing.
  for (const Kind& k : {Kind{21, "byt"}, Kind{11, ""}, Kind{83, "soubor jednotek"}}) {
    Root().SetWord("Titulni strana.Typ nemovitosti", k.type);
    EXPECT_EQ(std::string(Supervision().GetString("Typ jednotky txt").c_str()), k.text) << k.type;
  }
}

// Without a protocol only the property type is named; the accommodation unit is not in the
// protocols' list.
TEST_F(HbReportFunctionsTest, TheProtocolIdentificationNeedsAProtocol) {
  TKXDataObject* orderer = Title().GetDataObject("Objednatel");
  ASSERT_NE(orderer, nullptr);
  // Given before the first call, so the empty name there comes from the missing protocol and not
  // from missing data.
  orderer->SetString("Spolecnost", "Stavby s.r.o.");
  TKXDataClassObject bare(&DC_TITULNI_HB_V);
  FillHbProtocolIdentification(*review, bare);
  EXPECT_EQ(bare.GetString("Typ nemovitosti txt"), "Rodinný dům - bez nebytových prostor"_cp);
  EXPECT_EQ(bare.GetString("Objednatel jmeno"), "");

  // An empty protocol is enough: its presence counts here, not its content.
  banktest::AppendRecord(Root(), "Protokoly");
  TKXDataClassObject record(&DC_TITULNI_HB_V);
  FillHbProtocolIdentification(*review, record);
  EXPECT_EQ(record.GetString("Objednatel jmeno"), FormatClientName(orderer));
  // Guards the comparison above, which would also hold if both names were empty.
  EXPECT_FALSE(AnsiString(record.GetString("Objednatel jmeno")).empty());

  // The protocol is still present, so the empty text is due to type 37 itself.
  Root().SetWord("Titulni strana.Typ nemovitosti", 37);
  TKXDataClassObject unit(&DC_TITULNI_HB_V);
  FillHbProtocolIdentification(*review, unit);
  EXPECT_EQ(unit.GetString("Typ nemovitosti txt"), "");
  stack.ClearDataStack();
  // With no context on the stack there is no appraisal to describe, and the caller gets null
  // instead of an empty record.
  EXPECT_EQ(HbProtocolIdentificationReportData(stack), nullptr);
  stack.Insert(new TDataStackItem(dsiDataObject, &context));
}

}  // namespace
