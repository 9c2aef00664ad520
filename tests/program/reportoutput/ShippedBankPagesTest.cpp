/*
 * Builds one family house appraisal and checks the pages that the shipped templates print for the
 * individual banks. Two tests go through the engine: one generates a whole report per bank
 * methodology, the other processes the protocol template with its data pushed by hand, and both
 * search the resulting plain text. The third test produces no report; it reads the template files,
 * walks their hidden commands and resolves each field against the record that the page's function
 * returns. All of them work on the review, engine and options that the fixture sets up.
 */
#include "program/reportoutput/ReportGeneration.h"
#include "program/reportoutput/TemplateSet.h"

#include "HiddenTemplateCommands.h"
#include "MessageSink.h"
#include "ReportOutputTesting.h"
#include "ShippedTemplateSet.h"
#include "TempDir.h"
#include "program/AllBankReview.h"
#include "services/banks/BankDataClasses.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "report/engine/reporter/KXReporter.h"
#include "report/engine/stack/DataStack.h"
#include "report/engine/stack/DataStackItem.h"
#include "report/engine/template/BookMarkItem.h"
#include "report/data/ReportDataFunctions.h"
#include "report/functions/ReportFunctionTable.h"
#include "appraisal/review/model/Posudek.h"
#include "tests/appraisal/review/TestMethodology.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Source literals are UTF-8 while the records hold Windows-1250 text, so Czech values pass through
// here before they are stored. The expected strings stay in UTF-8, because the report text is
// converted back before it is searched.
std::string BankPageCzech(const char* utf8) { return cp1250::FromUtf8(utf8); }

// A family house appraised under a bank's methodology, its report made from the program's own
// templates with every bank module installed.
class ShippedBankPagesTest : public testing::Test {
 protected:
  ShippedBankPagesTest() {
    LoadShippedTemplateSet(engine, dir);
    OptionGroup(ogUser)->SetString("Vypracoval", "Ing. Jan Novák"_cp);
    FillFamilyHouse();
  }

  // Options are reached through the free function OptionGroup and not through a fixture member, so
  // destroying the fixture's members would not release them.
  ~ShippedBankPagesTest() override { FreeOptions(); }

  TKXDataObject& Root() { return review.GetRootData(); }

  void FillFamilyHouse() {
    TKXDataObject& root = Root();
    root.SetString("Titulni strana.Cislo odhadu", "42/2026");
    root.SetByte("Titulni strana.Typ dokumentu", 3);
    // The tests expect type 11 to print as "Rodinný dům - bez nebytových prostor"; a change here
    // breaks the lines that look for that wording.
    root.SetWord("Titulni strana.Typ nemovitosti", 11);
    root.SetDword("Titulni strana.Typ stavby", 1);
    root.SetString("Titulni strana.Nemovitost.Ulice", BankPageCzech("Dlouhá"));
    root.SetString("Titulni strana.Nemovitost.CP", "12");
    root.SetString("Titulni strana.Nemovitost.Mesto", "Praha");
    root.SetString("Titulni strana.Objednatel.Spolecnost", BankPageCzech("Stavební družstvo Lípa"));
    TKXDataClassObject& deed = AppendShippedRecord(*root.GetDataObject("Listy vlastnictvi"), "Listy vlastnictvi");
    deed.SetString("Nazev", "1234");
    deed.SetString("KU TXT", "Vinohrady");
    deed.SetString("Obec TXT", "Praha");
    TKXDataClassObject& parcel = AppendShippedRecord(deed, "Pozemky");
    parcel.SetString("PCKmen", "815");
    parcel.SetString("PCPoddeleni", "2");
    parcel.SetDword("Vymera", 612);
    parcel.SetBool("IsUsed", true);
    TKXDataClassObject& owner = AppendShippedRecord(deed, "Vlastnici");
    owner.SetString("Vlastnik.Jmeno", "Jan");
    owner.SetString("Vlastnik.Prijmeni", BankPageCzech("Dvořák"));
    // The mortgage bank's title page is expected to show the owner in this form, surname first,
    // and not as the given name and surname set above.
    owner.SetString("Nazev", BankPageCzech("Dvořák Jan"));
    owner.SetString("Podil", "1/1");
    // 968 m3 at 6 500 Kč/m3 with 47 % wear.
    TKXObject* house = reviewtest::AddObject(review, review.GetMethodology()->FindSection("SG_OBJEKTY"), false,
                                             BankPageCzech("Rodinný dům č. p. 12").c_str());
    // The cost inputs go into the data of the house's first method. They give 968 × 6 500 = 6 292
    // 000, less 47 % wear = 3 334 760, which is the total the Raiffeisenbank case looks for.
    TKXDataClassObject& data = house->GetMethod(0)->GetData();
    data.SetByte("Jednotka typ", 2);
    AppendShippedRecord(data, "OP").SetExpression("OP", TKXExpression("968"));
    data.SetDouble("Jednotkova cena", 6500);
    data.SetDouble("Opotrebeni.Opotrebeni", 47);
    data.SetByte("Opotrebeni.Opotrebeni typ", 0);
    // This is the 3 300 000 that the mortgage bank's supervision page must show for the present
    // state; it is set by hand and not derived from the house's cost value of 3 334 760.
    root.SetDouble("Rekapitulace.Obvykla cena SS", 3300000);
    root.SetString("SupervizeHB.Cislo supervize", "S-17/2026");
    root.SetDouble("SupervizeHB.Zastavni hodnota stavajici", 2900000);
  }

  // Switches the shared review to the given methodology and generates the report anew. Only these
  // two fields change between calls, so differences between the texts come from the methodology.
  std::string ReportText(std::uint32_t methodology, std::uint32_t detail) {
    Root().SetDword("Titulni strana.Metodika", methodology);
    Root().SetDword("Titulni strana.MetodikaDetail", detail);
    // The signs decide how expected numbers are spelt: a decimal comma gives "47,00 %" and a space
    // between thousands gives "3 334 760".
    TReportGenerator generator(engine, [](TKXReporter& reporter) {
      reporter.GetSymbols().decimalSeparator = ',';
      reporter.GetSymbols().thousandsSeparator = ' ';
      reporter.GetSymbols().currency = ",-";
    });
    const TReportText report = generator.GenerateReviewReport(review);
    return report.Text ? PlainUtf8(*report.Text) : "<none>";
  }

  // Members are destroyed in reverse order: the review goes first, then the engine, and the folder
  // that was passed along when the templates were loaded goes last.
  TempDir dir;
  MessageSink messages;
  TKXReporter engine;
  TKXReview review{BuildAllBankReview()};
};

// Each bank methodology's report opens with that bank's title page, the values its report
// function pushed filled in; the mortgage bank's and Raiffeisenbank's reports carry their
// supervision page after the recapitulation. No command of a template is left in the text.
TEST_F(ShippedBankPagesTest, EachBankMethodologyPrintsItsOwnPagesFirst) {
  // Several codes may share one bank's page: 22 and 21 with detail 1 both open with the mortgage
  // bank's heading, 41 and 42 with Brandhof's. The lines are searched for anywhere in the text, so
  // their order in the table is not checked.
  const struct {
    std::uint32_t methodology;
    std::uint32_t detail;
    const char* heading;
    std::vector<const char*> lines;
  } cases[] = {
      {22, 0, "Titulní list pro Hypoteční banku",
       {"Předmět ocenění\t Rodinný dům - bez nebytových prostor", "Objednatel\t Stavební družstvo Lípa",
        "Vlastníci pozemků\n Vlastník pozemku:\t Dvořák Jan", "Supervize pro Hypoteční banku",
        "Číslo supervize\t S-17/2026", "Zástavní hodnota\nSoučasný stav\t 3 300 000"}},
      {21, 1, "Titulní list pro Hypoteční banku", {"Číslo odhadu\t 42/2026\n"}},
      {41, 0, "Titulní list pro Brandhof hypoteční banku",
       {"Předmět ocenění\t Rodinný dům - bez nebytových prostor", "Počet bytů\t 1\n"}},
      {42, 0, "Titulní list pro Brandhof hypoteční banku", {"Objednatel\t Stavební družstvo Lípa"}},
      {71, 0, "Titulní list pro MONETA Money Bank", {"List vlastnictví\t 1234"}},
      {25, 0, "Titulní list pro ČSOB stavební spořitelnu", {"Předmět ocenění\t Rodinný dům - bez nebytových prostor"}},
      {1071, 0, "Titulní list pro Artesa", {"Typ ocenění\t ocenění stávajícího stavu"}},
      {1061, 0, "Titulní list pro Investown", {"Objednatel\t Stavební družstvo Lípa"}},
      {61, 0, "Titulní list pro zEvid", {"List vlastnictví\t 1234"}},
      {31, 0, "Titulní list pro Raiffeisenbank",
       {"Supervize pro Raiffeisenbank", "Věcná hodnota celkem - současný stav\t 3 334 760",
        "Opotřebení první stavby - současný stav\t 47,00 %"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.methodology);
    const std::string text = ReportText(c.methodology, c.detail);
    // rfind with position 0 can match only at the very start, so this asks that the report begins
    // with the heading, not merely that it contains it.
    EXPECT_EQ(text.rfind(c.heading, 0), 0u) << text.substr(0, 200);
    for (const char* line : c.lines) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // Pieces of template syntax that would remain if a command were printed and not carried out.
    // Brackets count too, so no value in the test data may contain "[" or "]".
    for (const char* raw : {"func(", "endif", "include(", "endtemplate", "IsNAN(", "[", "]"})
      EXPECT_EQ(text.find(raw), std::string::npos) << raw << "\n" << text;
    // A count the function left unset prints no row.
    EXPECT_EQ(text.find("Počet obyvatel obce"), std::string::npos) << text;
    // The general title page follows the bank's.
    EXPECT_NE(text.find("\nODHAD TRŽNÍ HODNOTY\n"), std::string::npos) << text.substr(0, 2000);
  }
  // One engine served all the cases, so anything a report left on its data stack would add up and
  // show here.
  EXPECT_EQ(engine.GetDataStack().GetCount(), 0u);
}

// The mortgage bank's inspection protocol opens with the bank's protocol number and the
// identification of the property.
TEST_F(ShippedBankPagesTest, MortgageBankProtocolPrintsItsNumberAndIdentification) {
  Root().SetDword("Titulni strana.Metodika", 22);
  TKXDataObject& protocol = AppendShippedRecord(Root(), "Protokoly");
  protocol.SetString("Nazev protokolu", BankPageCzech("Zpráva o stavu výstavby"));
  protocol.SetString("Cislo protokolu", "2");
  // No TReportGenerator is used here, so the test builds the context record itself; it carries the
  // pointer to the review under "Posudek".
  TKXDataClassObject context(&DC_POSUDEK);
  context.SetPointer("Posudek", &review);
  // The context goes in first, then the review's root data and last the protocol, from the most
  // general record to the most specific.
  engine.InsertDataObj(&context);
  engine.InsertDataObj(&Root());
  engine.InsertDataObj(&protocol);
  engine.SetIdProfilu(OptionGroup(ogPrint)->GetInt32("Profil"));
  const std::unique_ptr<TMemoryStream> report = engine.ProcessTemplates("Protokol");
  ASSERT_NE(report, nullptr);
  TWPRichText text;
  // The engine returns RTF, which is loaded into a rich text object to get the plain text that the
  // checks below search.
  text.SetRtfText(report->Bytes());
  const std::string plain = PlainUtf8(text);
  // The printed number joins the appraisal number "42/2026" from the fixture with "-P" and the
  // protocol's own number "2".
  EXPECT_EQ(plain.rfind("Protokol Hypoteční banky č. 42/2026-P2\n", 0), 0u) << plain;
  EXPECT_NE(plain.find("Předmět ocenění\t Rodinný dům - bez nebytových prostor\n"), std::string::npos) << plain;
  EXPECT_NE(plain.find("Objednatel\t Stavební družstvo Lípa\n"), std::string::npos) << plain;
  EXPECT_NE(plain.find("Zpráva o stavu výstavby"), std::string::npos) << plain;
  for (const char* raw : {"func(", "endif", "[", "]"}) EXPECT_EQ(plain.find(raw), std::string::npos) << raw << plain;
}

// A bank's page names only functions the program has, each filling its record, and only
// values that record holds, each printed once: a misspelt function or value would print an
// empty page.
TEST_F(ShippedBankPagesTest, BankPagesNameOnlyWhatTheirFunctionsPush) {
  // Functions are listed in the order in which the page calls them, because the collected calls
  // are compared as a sequence.
  const struct {
    const char* file;
    std::vector<const char*> functions;
  } pages[] = {
      {"Titulní strana HB", {"TitulniHB"}},
      {"Titulní strana BH", {"TitulniBH"}},
      {"Titulní strana GE", {"TitulniGE"}},
      {"Titulní strana CMSS", {"TitulniCMSS"}},
      {"Titulní strana Artesa", {"TitulniArtesa"}},
      {"Titulní strana Investown", {"TitulniInvestown"}},
      {"Titulní strana zEvid", {"TitulniMB"}},
      {"Supervize HB", {"SupervizeHB"}},
      {"Supervize RB", {"SupervizeRB"}},
      {"Protokol HB", {"ProtokolHB", "ProtokolHBIdentFce"}},
  };
  TKXDataClassObject context(&DC_POSUDEK);
  context.SetPointer("Posudek", &review);
  for (const auto& page : pages) {
    SCOPED_TRACE(page.file);
    const std::string rtf =
        ShippedFileText(std::filesystem::path(TAXARO_SHIPPED_TEMPLATES_DIR) / (std::string(page.file) + ".rtf"));
    ASSERT_FALSE(rtf.empty());
    // Each page gets a new stack holding only the context, so its functions must reach the
    // appraisal through the "Posudek" pointer, and nothing is carried over from the page before.
    TDataStack stack;
    stack.Insert(new TDataStackItem(dsiDataObject, &context));
    std::vector<std::string> called;
    // The records the fields resolve in: the function's, then a loop's element.
    std::vector<std::unique_ptr<TKXDataClassObject>> elements;
    // Stays null until the page's first function command has run; a field placed before it
    // therefore fails to resolve.
    TKXDataObject* record = nullptr;
    std::map<std::string, int> printed;
    // Inside a loop only the innermost element is asked, with no fallback to the function's
    // record. A type of dtNone means that the record has no such value.
    const auto resolves = [&](const char* field) {
      if (!elements.empty()) return elements.back()->TestData(field) != dtNone;
      return record && record->TestData(field) != dtNone;
    };
    for (const HiddenTemplateCommand& hidden : HiddenTemplateCommands(rtf)) {
      const TBookMarkItem* command = hidden.item.get();
      // An unreadable command is reported and skipped, so the rest of the page is still checked.
      // The ASSERT checks below are stricter: they leave the whole test, because later fields
      // could not be resolved without a record.
      if (!command) {
        ADD_FAILURE() << "not a command: " << hidden.written;
        continue;
      }
      const char* text1 = TextOf(command->text1);
      switch (command->type) {
        case TPC_FUNC: {
          const TFuncFce function = engine.FindFuncFce(text1);
          ASSERT_NE(function, nullptr) << text1;
          // The function is really called, and the record it returns replaces the previous one, so
          // fields are checked against the latest function before them.
          record = function(stack);
          ASSERT_NE(record, nullptr) << text1 << " fills no record";
          called.push_back(text1);
          break;
        }
        case TPC_FIELD:
          EXPECT_TRUE(resolves(text1)) << "[" << text1 << "]";
          // Only fields outside loops are counted. The count covers the whole page, so a name
          // repeated after a second function call also fails.
          if (elements.empty()) EXPECT_EQ(++printed[text1], 1) << text1 << " printed twice";
          break;
        case TPC_IF:
          // The second text of a condition names its test function and may be absent; the first
          // names the value tested and must always resolve.
          if (command->text2) EXPECT_NE(engine.FindIfFce(TextOf(command->text2)), nullptr) << TextOf(command->text2);
          EXPECT_TRUE(resolves(text1)) << "if(" << text1 << ")";
          break;
        case TPC_FOR:
          ASSERT_TRUE(record && record->TestData(text1) == dtList) << "for " << text1;
          // The element is an empty record of the list's class, so the loop's fields can be
          // checked even when the list has no rows.
          elements.push_back(std::make_unique<TKXDataClassObject>(record->GetListClass(text1)));
          break;
        case TPC_ENDFOR: elements.pop_back(); break;
        default: break;
      }
    }
    EXPECT_EQ(called, std::vector<std::string>(page.functions.begin(), page.functions.end()));
    // Guards against a page that passes without showing anything: at least one field must stand
    // outside the loops, since those inside are not counted.
    EXPECT_GT(printed.size(), 0u);
  }
}

}  // namespace
