#include "program/mail/MailDispatch.h"
#include "program/mainwindow/send/BankOutputs.h"
#include "program/mainwindow/window/DesktopOpen.h"
#include "program/mainwindow/window/FileDialogs.h"
#include "program/mainwindow/window/MMainWindow.h"
#include "program/mainwindow/window/MainWindowAppStatus.h"
#include "program/mainwindow/window/MainWindowServices.h"
#include "program/mainwindow/window/ProgramInitialisation.h"
#include "program/reportoutput/TemplateSet.h"
#include "services/banks/Bank.h"
#include "services/banks/common/BankServices.h"
#include "services/banks/forms/BHSupervize.h"
#include "services/banks/forms/CSOBMessage.h"
#include "services/banks/supervision/SupervisionReport.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfPlainText.h"
#include "services/protocols/editor/ProtocolFieldChecks.h"
#include "services/protocols/send/ProtocolSenders.h"
#include "report/engine/reporter/KXReporter.h"
#include "appraisal/review/model/Posudek.h"
#include "tests/support/MessageSink.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScopedHook.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string BankTemplateText(const std::string& name) {
  std::ifstream file(std::string(TAXARO_SHIPPED_TEMPLATES_DIR) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The running program's side of the banks' deliveries: the main window as the program starts
// it, its report engine reading the shipped "Protokol" and "Supervize BH", its mail going to the program's own
// composer and the desktop's requests noted.
class BankDeliveryServicesTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.File("odhady"));
    OptionGroup(ogProgram)->SetBool("Auto save", false);
    previousRunner = SetFileDialogRunner([](FileDialogRequest&) { return false; });
    InitGlobalStyles();
    window = std::make_unique<TFMainWindow>();
    InitializeProgram("");
    WriteTemplateSet(dir.File("sysprof.dat"), dir.File("sysvar.rtf"),
                     {{"Protokol", BankTemplateText("Protokol.rtf")}, {"Supervize BH", BankTemplateText("Supervize BH.rtf")}});
    TKXReporter& engine = window->KXReporter1();
    engine.Profiles().ProfileFileName = dir.File("sysprof.dat").c_str();
    engine.Profiles().VariantFileName = dir.File("sysvar.rtf").c_str();
    engine.InitProfiles(true, false);
    OptionGroup(ogKomunikace)->SetDword("EmailOptions", kMailRouteOwnClient);
    previousComposer = SetMailComposer([this](const TMailRequest& request) {
      mails.push_back(request);
      return 1;
    });
    previousOpener = SetDesktopOpener([this](const DesktopRequest& request) {
      desktop.push_back(request.Target);
      return true;
    });
  }

  // The report engine reads every template the program ships, as the deliveries' reports need.
  void LoadEveryShippedTemplate() {
    std::vector<TTemplateSource> shipped;
    for (const auto& entry : std::filesystem::directory_iterator(TAXARO_SHIPPED_TEMPLATES_DIR))
      shipped.push_back({cp1250::FromUtf8(entry.path().stem().string()), BankTemplateText(entry.path().filename())});
    WriteTemplateSet(dir.File("sysprof.dat"), dir.File("sysvar.rtf"), shipped);
    window->KXReporter1().Clear();
    window->KXReporter1().InitProfiles(true, false);
  }

  void TearDown() override {
    SetDesktopOpener(previousOpener);
    SetMailComposer(previousComposer);
    window.reset();
    SetFileDialogRunner(previousRunner);
    FreeOptions();
  }

  TKXReview& SavedAppraisal(std::uint32_t methodology, const char* file) {
    window->Documents().New();
    auto* review = dynamic_cast<TKXReview*>(window->TxrApplication()->GetActiveDocument());
    if (!review) throw std::logic_error("no appraisal");
    TKXDataObject& root = review->GetRootData();
    root.SetDword("Titulni strana.Metodika", methodology);
    root.SetString("Titulni strana.Cislo odhadu", "8/2023");
    root.SetString("Titulni strana.Objednatel.Prijmeni", "Dvořák"_cp);
    root.SetWord("Titulni strana.Typ nemovitosti", 21);
    review->SetFileName(TKXString(dir.File(std::string("odhady/") + file).c_str()));
    return *review;
  }

  TempDir dir;
  ScopedEnv data{"XDG_DATA_HOME", dir.File("data")};
  ScopedEnv config{"XDG_CONFIG_HOME", dir.File("config")};
  // The main window's temporary files, and its recovery folder in the user's state folder.
  ScopedEnv tmp{"TMPDIR", dir.Path()};
  ScopedEnv state{"XDG_STATE_HOME", dir.File("state")};
  MessageSink messages;
  FileDialogRunner previousRunner;
  MailComposer previousComposer;
  DesktopOpener previousOpener;
  std::unique_ptr<TFMainWindow> window;
  std::vector<TMailRequest> mails;
  std::vector<std::string> desktop;
};

// Every routine the banks' deliveries name, whether the bank's folder holds it or the program's
// windows provide it.
bool HasRoutine(const TBankDelivery& delivery) {
  if (delivery.command != TBankCommand::SendProtocol) return bool(BankOutputRoutine(delivery.name));
  const TProtocolSendRoutine previous = SetProtocolSender(delivery.name, nullptr);
  SetProtocolSender(delivery.name, previous);
  return bool(previous);
}

TEST_F(BankDeliveryServicesTest, TheWindowRegistersTheDeliveriesAndTakesThemAway) {
  EXPECT_NE(BankServices(), nullptr);
  for (const TBank* bank : Banks())
    for (const TBankDelivery& delivery : bank->deliveries) EXPECT_TRUE(HasRoutine(delivery)) << delivery.name;
  // The protocol editor's client number is the mortgage bank's.
  TKXString refusal;
  EXPECT_FALSE(CheckClientNumberField("1234/1", refusal));
  RemoveMainWindowServices();
  EXPECT_EQ(BankServices(), nullptr);
  for (const TBank* bank : Banks())
    for (const TBankDelivery& delivery : bank->deliveries) EXPECT_FALSE(HasRoutine(delivery)) << delivery.name;
  EXPECT_TRUE(CheckClientNumberField("1234/1", refusal));
}

// ČSOB's sender is the program's for methodology 23: its window comes up, and without a
// certificate in the store it stops before anything is written.
TEST_F(BankDeliveryServicesTest, TheCsobAppraisalWithoutACertificateStopsInItsWindow) {
  TKXReview& review = SavedAppraisal(23, "csob.pos");
  OptionGroup(ogBanky)->SetString("HB.Osobni cislo", "55");
  OptionGroup(ogBanky)->SetString("HB.Nazev certifikatu", "CN=Odhadce");
  std::vector<std::string> told;
  {
    const ScopedHook handler(SetMessageBoxHandler, [this, &told](const MessageBoxRequest& request) {
      const auto* sending = window->findChild<TFCSOBMessage*>();
      told.push_back((sending ? sending->windowTitle().toStdString() : std::string("-")) + " | " +
                     cp1250::ToUtf8(request.text));
      return IDOK;
    });
    BankOutputRoutine("SendCsobAppraisal")(review, *window);
  }
  EXPECT_EQ(told, (std::vector<std::string>{
                      "Odesílání odhadu do ČSOB | Nepodařilo se nalézt digitální certifikát pro podpis odhadu."}));
  EXPECT_EQ(window->findChild<TFCSOBMessage*>(), nullptr);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("odhady")), {}), 0);
}

// The protocol window's send command reaches the bank's sender, whose PDF is made by the
// window's engine and writer and handed to the composer.
TEST_F(BankDeliveryServicesTest, TheRbProtocolGoesThroughTheComposerWithItsPdf) {
  TKXReview& review = SavedAppraisal(31, "byt.pos");
  TKXDataObject& protocol = *AppendListRecord(&review.GetRootData(), "Protokoly");
  protocol.SetString("Cislo protokolu", "2");
  SendProtocol(review, protocol, nullptr);
  ASSERT_EQ(mails.size(), 1u) << (messages.Shown().empty() ? "" : messages.Shown()[0].text);
  const std::string pdf = dir.File("odhady/" + cp1250::FromUtf8("8_2023_Dvořák_BJ protokol č. 2.pdf"));
  EXPECT_EQ(mails[0].attachments, pdf + ";");
  EXPECT_EQ(mails[0].subject, "8/2023_Dvořák-BJ protokol č. 2"_cp);
  EXPECT_EQ(mails[0].body, "Automatický e-mail z programu Taxaro"_cp);
  // The desktop's names are UTF-8.
  std::ifstream written(dir.File("odhady/8_2023_Dvořák_BJ protokol č. 2.pdf"), std::ios::binary);
  std::string head(5, '\0');
  written.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
}

// The BH bank's, Creditas's and zEvid's protocol senders are the protocol window's for their
// methodologies: BH's checks the contract first, Creditas's and zEvid's look for their
// certificate.
TEST_F(BankDeliveryServicesTest, TheSignedProtocolsReachTheirSenders) {
  const struct {
    std::uint32_t methodology;
    const char* message;
  } rows[] = {{41, "Protokol nelze na iPodatelnu odeslat. "},
              {1051, "Nepodařilo se nalézt digitální certifikát"},
              {61, "Nepodařilo se nalézt digitální certifikát"}};
  for (const auto& row : rows) {
    TKXReview& review = SavedAppraisal(row.methodology, "dohlidka.pos");
    TKXDataObject& protocol = *AppendListRecord(&review.GetRootData(), "Protokoly");
    const std::size_t before = messages.Shown().size();
    SendProtocol(review, protocol, nullptr);
    ASSERT_GT(messages.Shown().size(), before) << row.methodology;
    EXPECT_EQ(cp1250::ToUtf8(messages.Shown().back().text).rfind(row.message, 0), 0u)
        << cp1250::ToUtf8(messages.Shown().back().text);
  }
  EXPECT_TRUE(mails.empty());
}

// Artesa's and Investown's protocols: the protocol's own document beside the appraisal, under
// the bank's personal number, the appraisal number, the year and "AKT" with the protocol's.
TEST_F(BankDeliveryServicesTest, TheArtesaAndInvestownProtocolsGoThroughTheComposerWithTheirDocument) {
  const struct {
    std::uint32_t methodology;
    const char* personalNumber;
    const char* pdf;
    const char* mailbox;
  } rows[] = {{1071, "Artesa.Osobni cislo", "odhady/7-8_2023-2021AKT3_.pdf", "Artesa@banka.example"},
              {1061, "Investown.Osobni cislo", "odhady/7-8_2023-2021AKT3_.pdf", "Investown@banka.example"}};
  for (const auto& row : rows) {
    mails.clear();
    TKXReview& review = SavedAppraisal(row.methodology, "dum.pos");
    OptionGroup(ogBanky)->SetString(row.personalNumber, "7");
    review.GetRootData().SetString("Titulni strana.Datum vyhotoveni", "5.3.2021");
    TKXDataObject& protocol = *AppendListRecord(&review.GetRootData(), "Protokoly");
    protocol.SetString("Cislo protokolu", "3");
    SendProtocol(review, protocol, nullptr);
    ASSERT_EQ(mails.size(), 1u) << (messages.Shown().empty() ? "" : messages.Shown().back().text);
    EXPECT_EQ(mails[0].attachments, dir.File(row.pdf));
    // The client has no first name: the blank before the surname stays.
    EXPECT_EQ(cp1250::ToUtf8(mails[0].subject), " Dvořák - Dohlídka - PDF soubor");
    EXPECT_EQ(mails[0].recipient, row.mailbox) << "the services file's mailbox";
    std::ifstream written(dir.File(row.pdf), std::ios::binary);
    std::string head(5, '\0');
    written.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
  }
}

// Max banka's protocol: the protocol's own document beside the appraisal, under the
// appraiser's number, year and protocol number, handed to the composer alone.
TEST_F(BankDeliveryServicesTest, TheLbProtocolGoesThroughTheComposerWithItsDocument) {
  TKXReview& review = SavedAppraisal(51, "dum.pos");
  OptionGroup(ogBanky)->SetString("ZAZI.Osobni cislo", "1234");
  review.GetRootData().SetString("Titulni strana.Datum vyhotoveni", "5.3.2021");
  TKXDataObject& protocol = *AppendListRecord(&review.GetRootData(), "Protokoly");
  protocol.SetString("Cislo protokolu", "7");
  SendProtocol(review, protocol, nullptr);
  ASSERT_EQ(mails.size(), 1u) << (messages.Shown().empty() ? "" : messages.Shown()[0].text);
  const std::string pdf = dir.File("odhady/ZAZI_1234@2021_AKT7.pdf");
  EXPECT_EQ(mails[0].attachments, pdf);
  EXPECT_EQ(cp1250::ToUtf8(mails[0].subject), " Dvořák - Dohlídka - PDF soubor");
  std::ifstream written(pdf, std::ios::binary);
  std::string head(5, '\0');
  written.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
}

// Max banka's appraisal from the running program: the report is made by the window's writer in
// the private folder under the user's cache; the ZAZI document the main window's exporter
// refuses (the new appraisal lacks what the bank requires) ends the delivery at its errors.
TEST_F(BankDeliveryServicesTest, TheLbAppraisalStopsAtTheExportersErrorsWithItsReportInThePrivateFolder) {
  const ScopedEnv cache{"XDG_CACHE_HOME", dir.File("cache")};
  LoadEveryShippedTemplate();
  TKXReview& review = SavedAppraisal(51, "dum.pos");
  OptionGroup(ogBanky)->SetString("ZAZI.Osobni cislo", "9");
  BankOutputRoutine("SendLbAppraisal")(review, *window);
  EXPECT_TRUE(mails.empty());
  ASSERT_FALSE(messages.Shown().empty());
  EXPECT_EQ(messages.Shown().back().caption, "Chyba");
  EXPECT_NE(messages.Shown().back().text, "Nelze vytvořit výstup do XML souboru."_cp);
  std::string report;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.File("cache")))
    if (entry.path().extension() == ".pdf") report = entry.path().string();
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(std::filesystem::path(report).filename().string(), "9 BYT Dvořák.pdf");
  EXPECT_EQ(std::filesystem::status(std::filesystem::path(report).parent_path()).permissions(),
            std::filesystem::perms::owner_all);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(report).replace_extension(".xml")));
}

TEST_F(BankDeliveryServicesTest, MonetasProtocolIsWrittenBesideTheAppraisalAndItsFolderOpened) {
  TKXReview& review = SavedAppraisal(71, "a-b.pos");
  TKXDataObject& protocol = *AppendListRecord(&review.GetRootData(), "Protokoly");
  protocol.SetString("Cislo protokolu", "3");
  messages.Answer(IDYES);
  SendProtocol(review, protocol, nullptr);
  EXPECT_TRUE(std::filesystem::exists(dir.File("odhady/a_b protokol č. 3.pdf")));
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].caption, "Informace");
  EXPECT_EQ(desktop, std::vector<std::string>{dir.File("odhady/")});
  EXPECT_TRUE(mails.empty());
}

TEST_F(BankDeliveryServicesTest, OnlyAnHttpsAddressGoesToTheBrowser) {
  for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", ""})
    EXPECT_FALSE(BankServices()->OpenWebPage(address)) << address;
  EXPECT_TRUE(BankServices()->OpenWebPage("https://example.cz/sklad"));
  EXPECT_EQ(desktop, std::vector<std::string>{"https://example.cz/sklad"});
}

}  // namespace

namespace {

// The send command's route for methodology 31: the report from the program's templates beside
// the appraisal under the delivery name; an appraisal XML that the writer refuses (a new
// appraisal lacks what the bank requires) ends the delivery after the writer's message, so no
// mail leaves with a missing or an earlier XML.
TEST_F(BankDeliveryServicesTest, TheRbAppraisalStopsAtTheWritersMessageWhenItsXmlIsRefused) {
  LoadEveryShippedTemplate();
  TKXReview& review = SavedAppraisal(31, "byt.pos");
  review.GetRootData().SetDword("Listy vlastnictvi.KU code", 600);
  // An earlier delivery's XML lies beside the appraisal.
  std::ofstream(dir.File("odhady/8-2023_N_B_600.xml")) << "<Odhad/>";
  BankOutputRoutine("SendRbAppraisal")(review, *window);
  EXPECT_TRUE(mails.empty());
  EXPECT_TRUE(std::filesystem::exists(dir.File("odhady/8-2023_N_B_600.pdf")));
  ASSERT_FALSE(messages.Shown().empty());
  EXPECT_NE(messages.Shown().back().text.find("Chyb"), std::string::npos) << messages.Shown().back().text;
}

// The XML output of methodology 31 and MONETA's output from the running program: a refused XML
// leaves the writer's message alone, or, for MONETA, the report PDF written and the warning
// about the XML after it; neither offers the folder or the web page.
TEST_F(BankDeliveryServicesTest, ARefusedXmlEndsTheXmlOutputsAfterTheWritersMessage) {
  LoadEveryShippedTemplate();

  TKXReview& rb = SavedAppraisal(31, "rb.pos");
  BankOutputRoutine("ExportRbXml")(rb, *window);
  ASSERT_FALSE(messages.Shown().empty());
  EXPECT_NE(messages.Shown().back().caption, "Export souboru XML");
  EXPECT_FALSE(std::filesystem::exists(dir.File("odhady/rb.xml")));

  TKXReview& ge = SavedAppraisal(71, "ge.pos");
  BankOutputRoutine("ExportGeAppraisal")(ge, *window);
  EXPECT_TRUE(std::filesystem::exists(dir.File("odhady/ge.pdf")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("odhady/ge.xml")));
  ASSERT_FALSE(messages.Shown().empty());
  EXPECT_EQ(messages.Shown().back().text, "Nelze vytvořit výstup do XML souboru"_cp);
  EXPECT_TRUE(desktop.empty());
}

TEST_F(BankDeliveryServicesTest, TheShippedSupervisionTemplatePrintsTheSupervisionAndItsPdfIsWritten) {
  TKXReview& review = SavedAppraisal(41, "supervize.pos");
  TKXDataObject& supervision = *review.GetRootData().GetDataObject("SupervizeBH");
  supervision.SetByte("Ucel posouzeni", 2);
  supervision.SetDouble("Zastava SS", 3000000.0);
  supervision.SetString("Cislo smlouvy TXT", "778899");
  const BHSupervizeServices services = SetBHSupervizeServices({});
  SetBHSupervizeServices(services);
  ASSERT_TRUE(services.runTemplate && services.writePdf && services.openText);
  SupervisionReportSources report = PrepareSupervisionReport(review, supervision, nullptr);
  const AnsiString rtf = services.runTemplate(report.sources);
  const std::string text = cp1250::ToUtf8(rtf::ToPlainText(rtf));
  EXPECT_NE(text.find("SUPERVIZE ODHADU"), std::string::npos) << text;
  EXPECT_NE(text.find("Číslo úvěrové smlouvy / žádosti: 778899"), std::string::npos) << text;
  EXPECT_NE(text.find("Zástavní hodnota - současný stav: 3"), std::string::npos) << text;
  const std::string pdf = dir.File("supervize.pdf");
  ASSERT_TRUE(services.writePdf(rtf, pdf));
  std::ifstream written(pdf, std::ios::binary);
  std::string head(4, '\0');
  written.read(head.data(), 4);
  EXPECT_EQ(head, "%PDF");
}

}  // namespace
