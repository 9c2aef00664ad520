/*
 * Puts an invented bank, described by tables, into the bank registry, starts the main window over
 * it and follows it through the lists, deliveries, check, options, services, records and XML
 * export. The registry has to be in place before the options, the record classes and the window
 * are set up, as these take their banks from it. The delivery routines note their names in one
 * shared list, which shows which of them ran and in what order. Settings and data folders lie in a
 * temporary directory during the run.
 */
#include "program/AllBankReview.h"
#include "program/mainwindow/window/MMainWindow.h"
#include "program/mainwindow/window/MainWindowAppStatus.h"
#include "program/mainwindow/window/ProgramInitialisation.h"
#include "program/options/OptionsForm.h"
#include "program/options/OptionsPages.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "appraisal/document/methodology/MethodologySelItems.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "appraisal/document/options/ProgramOptions.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/review/check/AppraisalCheck.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/sections/title/MethodologyChoiceItems.h"
#include "appraisal/sections/title/TitleLayout.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/reporter/KXReporter.h"
#include "report/functions/ReportFunctionTable.h"
#include "report/functions/ReportPrepClasses.h"
#include "report/functions/TemplateFlags.h"
#include "services/banks/Bank.h"
#include "services/banks/BankDataClasses.h"
#include "services/banks/common/BankDeliveryFolder.h"
#include "services/protocols/send/ProtocolSenders.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"
#include "services/xmlexport/appraisal/AppraisalExportContext.h"
#include "services/xmlexport/appraisal/ExportHeaderAndParties.h"
#include "tests/support/MessageSink.h"
#include "tests/support/ScopedBankRegistry.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ServicesFileForTests.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A bank like no real one, known to the program only through the registry that the test
// installs: every list that goes bank by bank must find it there.
constexpr std::uint32_t kTestBankCode = 5551;
// 5558 / 10 is 555, the group of 5551, but no methodology has this code. It tells rows for one
// code from rows for the whole group.
constexpr std::uint32_t kTestBankUnlistedCode = 5558;

// Global because the delivery rows hold plain function pointers, which cannot carry the fixture.
// SetUp and TearDown clear it.
std::vector<std::string> called;
void SendTestBankAppraisal(TKXReview&) { called.push_back("SendTestBankAppraisal"); }
void ExportTestBankXml(TKXReview&) { called.push_back("ExportTestBankXml"); }
void MailTestBankAppraisal(TKXReview&) { called.push_back("MailTestBankAppraisal"); }
void SendTestBankProtocol(TKXReview&, TKXDataObject&) { called.push_back("SendTestBankProtocol"); }
TKXDataObject* TestBankTitlePage(TDataStack&) { return nullptr; }

TKXDataClass DC_TITULNI_ZKUSEBNI_V;
DataItem testBankTitleItems[] = {kxrows::RunTime("Cislo odhadu txt", dtString), kxrows::EndOfTable()};
// Runs through registerClasses in the bank's description; before that the class is not declared
// and has no items.
void RegisterTestBankClasses() {
  DC_TITULNI_ZKUSEBNI_V.Declare("DC_TITULNI_ZKUSEBNI_V", 0, testBankTitleItems, 0, nullptr, nullptr, true);
}

// The three texts differ, so a check shows which one a list took: name for the plain list,
// offerName for the title page choice, groupCaption for its heading.
constexpr TBankMethodology kTestBankMethodologies[] = {
    {.code = kTestBankCode,
     .name = "Zkušební banka"_cp,
     .groupCaption = "Skupina zkušební banky"_cp,
     .offerName = "Zkušební banka pro titulní stranu"_cp,
     .title = {.logo = "ZkusebniBanka.png"},
     .templateFlags = {"IsZkusebniBanka"}},
};

// Code 0 makes a row serve the whole group: 5558 finds the XML row but not the SendReview row,
// which is bound to 5551. The last two columns are the routine for a review and the one for a
// protocol; the one not used is null.
constexpr TBankDelivery kTestBankDeliveries[] = {
    {TBankCommand::SendReview, kTestBankCode, "SendTestBankAppraisal", SendTestBankAppraisal, nullptr},
    {TBankCommand::XmlOutput, 0, "ExportTestBankXml", ExportTestBankXml, nullptr},
    {TBankCommand::UnsignedMail, 0, "MailTestBankAppraisal", MailTestBankAppraisal, nullptr},
    {TBankCommand::SendProtocol, 0, "SendTestBankProtocol", nullptr, SendTestBankProtocol},
};

constexpr TBankReportFunction kTestBankReportFunctions[] = {{"TitulniZkusebniBanka", TestBankTitlePage}};

// The key is the first part of the setting's path, as in ZkusebniBanka.Osobni cislo. The panel and
// edit names become object names, by which the test finds the controls.
constexpr TBankOptions kTestBankOptions{.key = "ZkusebniBanka",
                                        .panelName = "ZkusebniBankaPanel",
                                        .caption = "Zkušební banka"_cp,
                                        .numberEdit = "ZkusebniBankaNumber",
                                        .numberCaption = "Osobní číslo:"_cp};

// Must match the name SetUp prepares, or the file left there would not lie in a folder the start
// empties.
constexpr const char* kTestBankDeliveryFolders[] = {"testbank-delivery"};

// The key is both the name in the services file and the ending of the control names on the
// services page.
constexpr TBankMailbox kTestBankMailboxes[] = {{"ZkusebniBanka", "Zkušební banka – schránka pro odhady"_cp}};

void CheckTestBankAppraisal(const TAppraisalCheckInput&, TKXConsistList&) {}

// Integer division puts 5551 in group 555. The settings key has to equal the options key, since
// the number kept there is the one the export reads. serviceBank takes just the address of the
// object being initialised, which is valid at that point.
const TBank kTestBank{.description = {.id = "testbank",
                                      .group = kTestBankCode / 10,
                                      .methodologies = kTestBankMethodologies,
                                      .appraiser = {.settingsKey = "ZkusebniBanka",
                                                    .prefix = "ZK-",
                                                    .appraisalNumber = TBankAppraisalNumber::BankNumberYear},
                                      .check = CheckTestBankAppraisal,
                                      .serviceBank = &kTestBank,
                                      .reportFunctions = kTestBankReportFunctions,
                                      .options = kTestBankOptions,
                                      .registerClasses = RegisterTestBankClasses,
                                      .mailboxes = kTestBankMailboxes,
                                      .deliveryFolders = kTestBankDeliveryFolders},
                      .deliveries = kTestBankDeliveries};

// An appraisal whose own check passes, so that each command reaches its routine.
class PassingReview : public TKXReview {
 public:
  explicit PassingReview(std::uint32_t methodology) : TKXReview(BuildAllBankReview()) {
    GetRootData().SetDword("Titulni strana.Metodika", methodology);
  }
  // False is the passing answer: with it the commands go on to their delivery routines.
  bool IsConsistent(TKXConsistList&) override { return false; }
};

// Id and text have to match in the same row; a heading carries kSelItemGroupStart in place of a
// code, so its text tells it apart. The list must end with kSelItemEnd, which stops the walk when
// nothing matches.
bool ListsItem(const SelItem* items, std::uint32_t id, const char* text) {
  for (const SelItem* item = items; item->id != kSelItemEnd; ++item)
    if (item->id == id && std::string(item->text) == text) return true;
  return false;
}

class TestBankTest : public testing::Test {
 protected:
  void SetUp() override {
    called.clear();
    // The banks' settings were declared at the start-up, before the test's registry came in:
    // they take its bank while no settings are held.
    FreeOptions();
    AddRegisteredBankOptions();
    // So were the report's flags record and the banks' records: registered again, they take its
    // bank's flag and records.
    UnregisterReportPrepClasses();
    RegisterReportPrepClasses();
    RegisterBankDataClasses();
    // The first use of the settings after they were freed, so it comes after the bank's options
    // were added; earlier, the settings would be held without the bank.
    OptionGroup(ogProgram)->SetBool("Auto save", false);
    InitGlobalStyles();
    // What the test bank's last delivery left for the mail route, before the program starts.
    leftCopy = PrepareBankDeliveryFolder("testbank-delivery") + "posudek.pdf";
    QFile copy(QString::fromStdString(NativePath(leftCopy)));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly)) << leftCopy;
    ASSERT_EQ(copy.write("%PDF"), 4) << leftCopy;
    copy.close();
    // Else the check that the start emptied the folder would compare nothing.
    ASSERT_TRUE(QFileInfo::exists(copy.fileName())) << leftCopy;
    window = std::make_unique<TFMainWindow>();
    InitializeProgram("");
  }

  void TearDown() override {
    // The window goes while the settings and the registry still exist; the other members are
    // destroyed after TearDown.
    window.reset();
    FreeOptions();
    called.clear();
  }

  TMainWindowAppStatus& Status() const { return *window->TxrApplication(); }

  // The menu commands take no appraisal, so the new one has to be in the active window before they
  // are triggered. The test deletes neither object after handing both to InsertDocWnd.
  PassingReview* OpenAppraisal(std::uint32_t methodology) {
    auto* appraisal = new PassingReview(methodology);
    auto* documentWindow = new TKXForm();
    Status().InsertDocWnd(documentWindow, appraisal);
    Status().ShowWindow(documentWindow);
    Status().ChangeActiveWnd(documentWindow);
    return appraisal;
  }

  // Members are built in this order and destroyed in reverse: the variables below need the
  // directory's path, and it outlasts them.
  TempDir dir;
  ScopedEnv data{"XDG_DATA_HOME", dir.File("data")};
  ScopedEnv config{"XDG_CONFIG_HOME", dir.File("config")};
  ScopedEnv tmp{"TMPDIR", dir.Path()};
  ScopedEnv state{"XDG_STATE_HOME", dir.File("state")};
  ScopedEnv cache{"XDG_CACHE_HOME", dir.File("cache")};
  MessageSink messages;
  // Installed before the main window starts, which installs the banks' deliveries, and removed
  // after it goes.
  ScopedBankRegistry registry{&kTestBank.description};
  std::unique_ptr<TFMainWindow> window;
  AnsiString leftCopy;
};

TEST_F(TestBankTest, ReachesEveryPlaceARealBankAppearsIn) {
  {
    // Each block has its own trace, so a failure names the place it happened in. A failed ASSERT
    // ends the whole test, including the blocks after it.
    SCOPED_TRACE("the methodology lists");
    EXPECT_TRUE(ListsItem(MethodologySelItems(), kTestBankCode, "Zkušební banka"_cp));
    EXPECT_TRUE(ListsItem(MethodologyChoiceItems(), kTestBankCode, "Zkušební banka pro titulní stranu"_cp));
    EXPECT_TRUE(ListsItem(MethodologyChoiceItems(), kSelItemGroupStart, "Skupina zkušební banky"_cp));
  }
  {
    SCOPED_TRACE("the title page and its report function");
    EXPECT_EQ(TitleLogoFile(std::int16_t(kTestBankCode), 1), "ZkusebniBanka.png");
    TKXReporter engine;
    RegisterReportFunctions(&engine);
    EXPECT_EQ(engine.FindFuncFce("TitulniZkusebniBanka"), &TestBankTitlePage);
  }
  {
    SCOPED_TRACE("the deliveries");
    struct Case {
      TBankCommand command;
      std::uint32_t code;
      const char* routine;
    };
    const Case cases[] = {
        {TBankCommand::SendReview, kTestBankCode, "SendTestBankAppraisal"},
        {TBankCommand::SendReview, kTestBankUnlistedCode, nullptr},
        {TBankCommand::XmlOutput, kTestBankUnlistedCode, "ExportTestBankXml"},
        {TBankCommand::UnsignedMail, kTestBankCode, "MailTestBankAppraisal"},
        {TBankCommand::SendProtocol, kTestBankCode, "SendTestBankProtocol"},
    };
    for (const Case& c : cases) {
      const TBankDelivery* row = BankDeliveryOf(c.command, c.code);
      // EXPECT_STREQ takes two null pointers as equal, so null can stand for a code without a row.
      EXPECT_STREQ(row ? row->name : nullptr, c.routine) << int(c.command) << " " << c.code;
    }
  }
  {
    SCOPED_TRACE("the main window's commands");
    PassingReview* appraisal = OpenAppraisal(kTestBankCode);
    window->SendReview->trigger();
    window->VstupdoXML1->trigger();
    window->SendReviewObsolete->trigger();
    TKXDataClassObject protocol(&DC_PROTOKOLY_ITEM);
    SendProtocol(*appraisal, protocol, window.get());
    // Comparing the whole list also catches a routine called twice or out of turn.
    // SendReviewObsolete leads to the UnsignedMail row.
    EXPECT_EQ(called, (std::vector<std::string>{"SendTestBankAppraisal", "ExportTestBankXml", "MailTestBankAppraisal",
                                                "SendTestBankProtocol"}));
    // The text after << is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text;
  }
  {
    SCOPED_TRACE("the check");
    EXPECT_EQ(BankCheckOf(std::int16_t(kTestBankCode)), CheckTestBankAppraisal);
    // Unlike the SendReview row, the check holds for the whole group.
    EXPECT_EQ(BankCheckOf(std::int16_t(kTestBankUnlistedCode)), CheckTestBankAppraisal);
  }
  {
    SCOPED_TRACE("the options: its settings and its panel");
    EXPECT_NE(DC_BANKY_OPTION.GetItem("ZkusebniBanka"), nullptr);
    auto options = std::make_unique<TFOptions>();
    auto* panel = options->PageFrame(opBanky)->findChild<TKXPanel*>("ZkusebniBankaPanel");
    ASSERT_NE(panel, nullptr);
    auto* number = panel->findChild<TKXStringEdit*>("ZkusebniBankaNumber");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->Reference, "ZkusebniBanka.Osobni cislo");
  }
  {
    SCOPED_TRACE("the services: its mailbox in the services file and on their page");
    const AnsiString file = WriteServicesFileForTest(QString::fromStdString(dir.File("sluzby.ini")),
                                                     "ZkusebniBanka=odhady@zkusebni.example\n");
    const TServiceFiles previous = SetServiceFiles({file, ""});
    const std::vector<TServiceEntry> entries = ServiceEntries();
    const auto entry = std::find_if(entries.begin(), entries.end(), [](const TServiceEntry& e) {
      return std::string(e.key) == "ZkusebniBanka";
    });
    ASSERT_NE(entry, entries.end());
    EXPECT_EQ(entry->kind, TServiceKind::Mailbox);
    EXPECT_STREQ(entry->caption, "Zkušební banka – schránka pro odhady"_cp);
    EXPECT_EQ(RequiredServiceAddress("ZkusebniBanka"), "odhady@zkusebni.example");
    // Built while the test's file is set, so that the page shows the address from it.
    auto options = std::make_unique<TFOptions>();
    QWidget* page = options->PageFrame(opSluzby);
    auto* caption = page->findChild<TKXLabel*>("ServiceCaptionZkusebniBanka");
    auto* edit = page->findChild<QLineEdit*>("ServiceEditZkusebniBanka");
    // Put back before the two ASSERTs below, which leave the test at once on failure.
    SetServiceFiles(previous);
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(caption->GetText(), "Zkušební banka – schránka pro odhady"_cp);
    EXPECT_EQ(edit->text(), "odhady@zkusebni.example");
  }
  {
    SCOPED_TRACE("its delivery folder, emptied at start");
    // A bare file name would mean that no folder was returned, and the check below would look in
    // the working directory.
    ASSERT_NE(leftCopy, "posudek.pdf");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(NativePath(leftCopy))));
  }
  {
    SCOPED_TRACE("the report's flags and the bank's records");
    PassingReview appraisal(kTestBankCode);
    EXPECT_TRUE(SetTemplateFlags(appraisal)->GetBool("IsZkusebniBanka"));
    EXPECT_EQ(TKXDataClass::FindDataClass("DC_TITULNI_ZKUSEBNI_V"), &DC_TITULNI_ZKUSEBNI_V);
  }
  {
    SCOPED_TRACE("the XML export's appraiser number");
    PassingReview appraisal(kTestBankCode);
    appraisal.GetRootData().SetString("Titulni strana.Cislo odhadu", TKXString("12"));
    appraisal.GetRootData().SetString("Titulni strana.Datum vyhotoveni", TKXString("1.1.2025"));
    OptionGroup(ogBanky)->SetString("ZkusebniBanka.Osobni cislo", TKXString("77"));
    TKXDataClassObject target(&DC_XML_ODHAD);
    ExportHeaderAndParties(MakeAppraisalExportContext(&appraisal, &target));
    // Number 77 takes the prefix ZK-. BankNumberYear joins it with the appraisal number 12 and the
    // year of the date set above to 77/12/2025, without the prefix.
    EXPECT_EQ(AnsiString(target.GetString("ExterniOdhadceId")), "ZK-77");
    EXPECT_EQ(AnsiString(target.GetString("CisloOdhadu")), "77/12/2025");
  }
}

}  // namespace
