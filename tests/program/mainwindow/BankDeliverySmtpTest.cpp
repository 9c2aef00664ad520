#include "program/mail/MailDispatch.h"
#include "program/mail/forms/MailForm.h"
#include "program/mail/forms/MailStatusForm.h"
#include "program/mainwindow/send/BankOutputs.h"
#include "services/banks/common/BankServices.h"
#include "program/mainwindow/window/FileDialogs.h"
#include "program/mainwindow/window/MMainWindow.h"
#include "program/mainwindow/window/MainWindowAppStatus.h"
#include "program/mainwindow/window/ProgramInitialisation.h"
#include "program/reportoutput/TemplateSet.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/mail/DesktopMail.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/RtfStorage.h"
#include "platform/zip/ZipReader.h"
#include "platform/zip/ZipWriter.h"
#include "services/protocols/send/ProtocolSenders.h"
#include "report/engine/reporter/KXReporter.h"
#include "appraisal/review/model/Posudek.h"
#include "program/startup/forms/QtTranslations.h"
#include "tests/services/banks/SigningCertificates.h"
#include "tests/support/MessageSink.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SmtpSink.h"
#include "tests/support/ScopedHook.h"
#include "tests/support/TempDir.h"
#include "tests/support/XSDEvalAnswers.h"
#include "Shots.h"

#include <QApplication>
#include <QByteArray>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string SmtpFileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The base64 body of the message's attachment.
std::string BankMailAttachedBytes(const std::string& message) {
  const std::size_t at = message.find("Content-Disposition: attachment");
  if (at == std::string::npos) return "<no attachment>";
  const std::size_t start = message.find("\r\n\r\n", at) + 4;
  const std::size_t end = message.find("--", start);
  return QByteArray::fromBase64(QByteArray::fromStdString(message.substr(start, end - start))).toStdString();
}

// The base64 bodies of all the message's attachments, in order.
std::vector<std::string> BankMailAttachments(const std::string& message) {
  std::vector<std::string> attachments;
  for (std::size_t at = message.find("Content-Disposition: attachment"); at != std::string::npos;
       at = message.find("Content-Disposition: attachment", at + 1)) {
    const std::size_t start = message.find("\r\n\r\n", at) + 4;
    const std::size_t end = message.find("--", start);
    attachments.push_back(QByteArray::fromBase64(QByteArray::fromStdString(message.substr(start, end - start))).toStdString());
  }
  return attachments;
}

// Runs the step while the modal windows wait, as the user's hand would.
void WhenBankMailShown(std::function<bool()> step) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, step] {
    timer->stop();
    if (step())
      timer->deleteLater();
    else
      timer->start();
  });
  timer->start();
}

template <class Form>
Form* ShownBankMailForm() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* form = dynamic_cast<Form*>(window); form && form->isVisible()) return form;
  return nullptr;
}

// The running program with its composer sending to the test's SMTP server, its report engine
// reading the shipped "Protokol".
class BankDeliverySmtpTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!sink.Running()) GTEST_SKIP() << "python3 cannot run the test's SMTP server here";
    std::filesystem::create_directories(dir.File("odhady"));
    OptionGroup(ogProgram)->SetBool("Auto save", false);
    previousRunner = SetFileDialogRunner([](FileDialogRequest&) { return false; });
    InitGlobalStyles();
    window = std::make_unique<TFMainWindow>();
    InitializeProgram("");
    WriteTemplateSet(dir.File("sysprof.dat"), dir.File("sysvar.rtf"),
                     {{"Protokol", SmtpFileBytes(std::string(TAXARO_SHIPPED_TEMPLATES_DIR) + "/Protokol.rtf")}});
    window->KXReporter1().Profiles().ProfileFileName = dir.File("sysprof.dat").c_str();
    window->KXReporter1().Profiles().VariantFileName = dir.File("sysvar.rtf").c_str();
    window->KXReporter1().InitProfiles(true, false);
    TKXDataObject& komunikace = *OptionGroup(ogKomunikace);
    komunikace.SetDword("EmailOptions", kMailRouteOwnClient);
    komunikace.SetString("Odesilatel email", "znalec@posta.cz");
    komunikace.SetString("SMTP server", "127.0.0.1");
    komunikace.SetWord("SMTP port", sink.Port());
  }

  // The report engine reads every template the program ships, as the sendings' reports need.
  void LoadEveryShippedTemplate() {
    std::vector<TTemplateSource> shipped;
    for (const auto& entry : std::filesystem::directory_iterator(TAXARO_SHIPPED_TEMPLATES_DIR))
      shipped.push_back({cp1250::FromUtf8(entry.path().stem().string()), SmtpFileBytes(entry.path().string())});
    WriteTemplateSet(dir.File("sysprof.dat"), dir.File("sysvar.rtf"), shipped);
    window->KXReporter1().Clear();
    window->KXReporter1().InitProfiles(true, false);
  }

  void TearDown() override {
    if (!window) return;
    window.reset();
    SetFileDialogRunner(previousRunner);
    FreeOptions();
  }

  TKXReview& SavedAppraisal(std::uint32_t methodology) {
    window->Documents().New();
    auto* review = dynamic_cast<TKXReview*>(window->TxrApplication()->GetActiveDocument());
    if (!review) throw std::logic_error("no appraisal");
    review->GetRootData().SetDword("Titulni strana.Metodika", methodology);
    review->GetRootData().SetString("Titulni strana.Cislo odhadu", "8/2023");
    review->GetRootData().SetString("Titulni strana.Objednatel.Prijmeni", "Dvořák"_cp);
    review->GetRootData().SetWord("Titulni strana.Typ nemovitosti", 21);
    review->SetFileName(TKXString(dir.File("odhady/byt.pos").c_str()));
    return *review;
  }

  // Sends while the composer, given the bank's mailbox as the appraiser would give
  // it (the build names none; null keeps the recipient the delivery gave), and then the status
  // window are answered; false when they never showed.
  bool SendThroughComposer(const std::function<void()>& send, const char* picture,
                           const char* recipient = "odhady@banka.cz") {
    bool looked = false;
    WhenBankMailShown([&] {
      TFMail* composer = ShownBankMailForm<TFMail>();
      if (!composer) return false;
      if (recipient) composer->KXStringEdit2->setText(recipient);
      SaveShot(composer->grab(), QString::fromUtf8(picture));
      WhenBankMailShown([&, composer] {
        TFMailStatus* status = ShownBankMailForm<TFMailStatus>();
        if (!status || !status->KXButton1->isEnabled()) return false;
        looked = true;
        status->KXButton1->click();
        if (composer->State() == TFMail::msFailed) composer->close();
        return true;
      });
      composer->SendEmail->click();
      return true;
    });
    send();
    return looked;
  }

  SmtpSink sink;
  TempDir dir;
  ScopedEnv data{"XDG_DATA_HOME", dir.File("data")};
  ScopedEnv config{"XDG_CONFIG_HOME", dir.File("config")};
  // The main window's temporary files, and its recovery folder in the user's state folder.
  ScopedEnv tmp{"TMPDIR", dir.Path()};
  ScopedEnv state{"XDG_STATE_HOME", dir.File("state")};
  MessageSink messages;
  // What an export leaves out is kept, as the appraiser who sends it anyway answers.
  XSDEvalAnswers xmlWarnings;
  FileDialogRunner previousRunner;
  std::unique_ptr<TFMainWindow> window;
};

// The RB protocol sent as the running program sends it: the window's engine fills the shipped
// "Protokol", the PDF goes beside the appraisal and the program's composer takes it to the
// test's SMTP server, where the attachment arrives as it was written.
TEST_F(BankDeliverySmtpTest, TheRbProtocolArrivesWithItsPdfByteForByte) {
  TKXReview& review = SavedAppraisal(31);
  TKXDataObject& protocol = *AppendListRecord(&review.GetRootData(), "Protokoly");
  protocol.SetString("Cislo protokolu", "2");
  EXPECT_TRUE(SendThroughComposer([&] { SendProtocol(review, protocol, nullptr); }, "taxaro-rb-protocol-mail.png"));
  const auto received = sink.Messages();
  ASSERT_EQ(received.size(), 1u);
  const std::string pdf = SmtpFileBytes(dir.File("odhady/8_2023_Dvořák_BJ protokol č. 2.pdf"));
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_EQ(BankMailAttachedBytes(received[0].data), pdf);
  EXPECT_EQ(received[0].recipients, std::vector<std::string>{"<odhady@banka.cz>"});
}

// The RB appraisal: the report and the appraisal XML beside it, both under the delivery name,
// arrive as they were written.
TEST_F(BankDeliverySmtpTest, TheRbAppraisalArrivesWithItsPdfAndXmlByteForByte) {
  const ScopedEnv cache{"XDG_CACHE_HOME", dir.File("cache")};
  LoadEveryShippedTemplate();
  TKXReview& review = SavedAppraisal(31);
  TKXDataObject& root = review.GetRootData();
  root.SetWord("Titulni strana.Typ nemovitosti", 11);
  root.SetDword("Listy vlastnictvi.KU code", 601527);
  root.SetString("Listy vlastnictvi.Ulice", "Údolní"_cp);
  TKXDataObject& title = *root.GetDataObject("Titulni strana");
  for (const char* date : {"Datum vyhotoveni", "Datum zapocteni", "Datum prohlidky"}) title.SetString(date, "1.12.2026");
  title.SetString("Objednatel.CP", "12");
  title.SetString("Objednatel.Mesto", "Brno");
  title.SetString("Objednatel.PSC", "602 00");
  root.SetDword("Nalez.Poloha v obci", 1);
  root.SetDword("Nalez.Kriterium taxonomie", 3);
  TKXDataObject& rek = *root.GetDataObject("Rekapitulace");
  rek.SetDouble("Obvykla cena SS", 3500000);
  rek.SetDword("Prodejnost", 1);
  rek.GetRichText("Zduvodneni ceny")->GetRtfText()->SetRtf("Podle srovnání"_cp);
  TKXList& deeds = *root.GetList("Listy vlastnictvi.Listy vlastnictvi");
  TKXDataObject& deed = deeds.GetCount() ? dynamic_cast<TKXDataObject&>(*deeds.GetItem(0))
                                         : *AppendListRecord(root.GetDataObject("Listy vlastnictvi"), "Listy vlastnictvi");
  deed.SetString("Nazev", "501");
  deed.SetString("Obec TXT", "Brno");
  deed.SetString("Ulice", "Údolní"_cp);
  TKXDataObject& owner = *AppendListRecord(&deed, "Vlastnici");
  owner.SetString("Vlastnik.Jmeno", "Eva");
  owner.SetString("Vlastnik.Prijmeni", "Malá"_cp);
  owner.SetBool("IsUsed", true);
  TKXDataObject& user = *OptionGroup(ogUser);
  user.SetString("Znalec.Jmeno", "Petr");
  user.SetString("Znalec.Prijmeni", "Odhadce");
  user.SetString("Znalec.CP", "5");
  user.SetString("Znalec.Mesto", "Brno");
  user.SetString("Znalec.PSC", "60200");
  OptionGroup(ogBanky)->SetString("RB.Osobni cislo", "1234");
  EXPECT_TRUE(SendThroughComposer([&] { BankOutputRoutine("SendRbAppraisal")(review, *window); },
                                  "taxaro-rb-appraisal-mail.png"))
      << (messages.Shown().empty() ? "" : cp1250::ToUtf8(messages.Shown().back().text));
  const auto received = sink.Messages();
  ASSERT_EQ(received.size(), 1u);
  const std::string pdf = SmtpFileBytes(dir.File("odhady/8-2023_N_RD_601527.pdf"));
  const std::string xml = SmtpFileBytes(dir.File("odhady/8-2023_N_RD_601527.xml"));
  // The fixture leaves items of the bank's schema empty: the appraiser was asked and kept it.
  ASSERT_FALSE(xmlWarnings.Dialogs().empty());
  EXPECT_EQ(xmlWarnings.Dialogs().back().caption, QString::fromUtf8("Varování"));
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  ASSERT_NE(xml.find("<Odhad"), std::string::npos);
  EXPECT_EQ(BankMailAttachments(received[0].data), (std::vector<std::string>{pdf, xml}));
}

// Max banka's protocol: its own document beside the appraisal arrives as it was written.
TEST_F(BankDeliverySmtpTest, TheLbProtocolArrivesWithItsDocumentByteForByte) {
  TKXReview& review = SavedAppraisal(51);
  OptionGroup(ogBanky)->SetString("ZAZI.Osobni cislo", "1234");
  review.GetRootData().SetString("Titulni strana.Datum vyhotoveni", "5.3.2021");
  TKXDataObject& protocol = *AppendListRecord(&review.GetRootData(), "Protokoly");
  protocol.SetString("Cislo protokolu", "7");
  EXPECT_TRUE(SendThroughComposer([&] { SendProtocol(review, protocol, nullptr); }, "taxaro-lb-protocol-mail.png"));
  const auto received = sink.Messages();
  ASSERT_EQ(received.size(), 1u);
  const std::string pdf = SmtpFileBytes(dir.File("odhady/ZAZI_1234@2021_AKT7.pdf"));
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_EQ(BankMailAttachedBytes(received[0].data), pdf);
  EXPECT_EQ(received[0].recipients, std::vector<std::string>{"<odhady@banka.cz>"});
}

// Max banka's appraisal: the window's report, the ZAZI document of the window's exporter and the
// appraisal's document of a kind the bank takes arrive as they lie in the private folder; a
// document of another kind stays at home.
TEST_F(BankDeliverySmtpTest, TheLbAppraisalArrivesWithReportZaziDocumentAndAttachmentByteForByte) {
  const ScopedEnv cache{"XDG_CACHE_HOME", dir.File("cache")};
  LoadEveryShippedTemplate();
  TKXReview& review = SavedAppraisal(51);
  TKXDataObject& root = review.GetRootData();
  OptionGroup(ogBanky)->SetString("ZAZI.Osobni cislo", "9");
  root.SetString("Titulni strana.Datum vyhotoveni", "5.3.2021");
  root.SetDword("Nalez.Poloha v obci", 2);
  root.SetByte("Nalez.Druh polohy", 0x0C);
  root.SetDouble("Rekapitulace.Obvykla cena SS", 2500000.0);
  TKXDataObject& deeds = *root.GetDataObject("Listy vlastnictvi");
  deeds.SetDword("Pocet obyvatel", 11000);
  TKXDataObject& deed = *AppendListRecord(&deeds, "Listy vlastnictvi");
  // The numbered deed's place is the property's.
  deed.SetDword("Pocet obyvatel", 11000);
  deed.SetString("Nazev", "123");
  deed.SetString("Ulice", "Luční"_cp);
  deed.SetString("PSC", "664 34");
  deed.SetString("Obec TXT", "Kuřim"_cp);
  AppendListRecord(&deed, "Pozemky")->SetDword("Index", 6);
  TKXDataObject& owner = *AppendListRecord(&deed, "Vlastnici");
  owner.SetString("Vlastnik.Jmeno", "Eva");
  owner.SetString("Vlastnik.Prijmeni", "Malá"_cp);
  owner.SetString("Vlastnik.ICO", "855101/1234");
  owner.SetDword("TypVlastnictviCode", 0);
  for (const auto& [kind, bytes] : {std::pair<std::uint8_t, std::string>{21, "plan"}, {24, "jine"}}) {
    TKXDataObject& document = *AppendListRecord(root.GetDataObject("Podklady"), "Podklady");
    TKXDataObject& entry = *AppendListRecord(&document, "Soubory");
    entry.SetByte("Druh podkladu", kind);
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), bytes.size());
    entry.GetFile("Soubor1")->SetStream(&stream);
    entry.GetFile("Soubor1")->ChangeName("plan.pdf");
  }
  EXPECT_TRUE(SendThroughComposer([&] { BankOutputRoutine("SendLbAppraisal")(review, *window); },
                                  "taxaro-lb-appraisal-mail.png"))
      << (messages.Shown().empty() ? "" : cp1250::ToUtf8(messages.Shown().back().text));
  const auto received = sink.Messages();
  ASSERT_EQ(received.size(), 1u);
  const std::string folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString() +
                             "/lb-delivery/";
  const std::string pdf = SmtpFileBytes(folder + "9 BYT Dvořák.pdf");
  const std::string xml = SmtpFileBytes(folder + "9 BYT Dvořák.xml");
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  ASSERT_NE(xml.find("<XSDVersion>1.0.6</XSDVersion>"), std::string::npos);
  EXPECT_EQ(BankMailAttachments(received[0].data), (std::vector<std::string>{pdf, xml, "plan"}));
}

}  // namespace

namespace {

// Creditas's protocol as the running program delivers it: the protocol's own document, signed
// with the appraiser's certificate of the personal store, packed beside the appraisal in a
// plain archive that arrives as it was written.
TEST_F(BankDeliverySmtpTest, TheCredProtocolArrivesAsItsSignedArchive) {
  banktest::SigningCertificates certificates;
  if (!certificates.Add("Znalec", "20200101000000Z", "20991231000000Z"))
    GTEST_SKIP() << "openssl cannot make the certificate here";
  TKXReview& review = SavedAppraisal(1051);
  OptionGroup(ogBanky)->SetString("zEvid.Nazev certifikatu", "CN=Znalec");
  OptionGroup(ogBanky)->SetString("zEvid.Osobni cislo", "77");
  review.GetRootData().SetString("Titulni strana.Datum vyhotoveni", "5.3.2024");
  review.GetRootData().SetString("Titulni strana.Cislo objednavky", "9");
  TKXDataObject& protocol = *AppendListRecord(&review.GetRootData(), "Protokoly");
  protocol.SetString("Cislo protokolu", "2");
  EXPECT_TRUE(SendThroughComposer([&] { SendProtocol(review, protocol, nullptr); }, "taxaro-cred-protocol-mail.png"))
      << (messages.Shown().empty() ? "" : cp1250::ToUtf8(messages.Shown().back().text));
  const auto received = sink.Messages();
  ASSERT_EQ(received.size(), 1u);
  const std::string archive = SmtpFileBytes(dir.File("odhady/77-8_2023-2024AKT2_9.zip"));
  ASSERT_FALSE(archive.empty());
  EXPECT_EQ(BankMailAttachedBytes(received[0].data), archive);
  const std::string pdf = SmtpFileBytes(dir.File("odhady/77-8_2023-2024AKT2_9.pdf"));
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  TZipReader entries(archive);
  ASSERT_EQ(entries.EntryCount(), 2);
  EXPECT_EQ(entries.EntryName(0), "77-8_2023-2024AKT2_9.pdf");
  EXPECT_EQ(entries.Extract(0, 1 << 26), pdf) << "the PDF stored as it lies beside the appraisal";
  EXPECT_EQ(entries.EntryName(1), "77-8_2023-2024AKT2_9.pdf.p7s");
}

// The program's services for the banks with the appraisal XML written as a small file of its
// own; everything else is the window's.
class TArtesaXmlStandIn : public TBankServices {
 public:
  explicit TArtesaXmlStandIn(TBankServices& window) : window_(window) { InstallBankServices(this); }
  ~TArtesaXmlStandIn() override { InstallBankServices(&window_); }

  void ShowProgress(const AnsiString& text, const AnsiString& extended) override {
    window_.ShowProgress(text, extended);
  }
  void ExtendedProgress(const AnsiString& text) override { window_.ExtendedProgress(text); }
  void HideProgress() override { window_.HideProgress(); }
  void ProgressBarShow() override { window_.ProgressBarShow(); }
  void ProgressBarHide() override { window_.ProgressBarHide(); }
  void ProgressBarPosition(unsigned percent) override { window_.ProgressBarPosition(percent); }
  bool CreateAppraisalPdf(TKXReview& appraisal, const AnsiString& path) override {
    return window_.CreateAppraisalPdf(appraisal, path);
  }
  bool ExportAppraisalXml(TKXReview&, const AnsiString& path, const char* version) override {
    std::ofstream(path, std::ios::binary) << "<?xml version=\"1.0\"?><Odhad verze=\"" << version << "\"/>";
    return true;
  }
  std::unique_ptr<TKXDataObject> PrepareReviewData(TKXReview& appraisal) override {
    return window_.PrepareReviewData(appraisal);
  }
  TTemplatePdfResult WriteTemplatePdf(const std::vector<TKXDataObject*>& sources, const AnsiString& path) override {
    return window_.WriteTemplatePdf(sources, path);
  }
  bool BuildProtocolPdf(TKXDataObject& protocol, TKXReview& appraisal, const AnsiString& path) override {
    return window_.BuildProtocolPdf(protocol, appraisal, path);
  }
  int SendMail(const TBankMail& mail, AnsiString& error) override { return window_.SendMail(mail, error); }
  bool OpenFolder(const AnsiString& folder) override { return window_.OpenFolder(folder); }
  bool OpenWebPage(const AnsiString& address) override { return window_.OpenWebPage(address); }
  bool ChooseSaveFile(const AnsiString& title, const AnsiString& extension, const AnsiString& filter,
                      AnsiString& fileName) override {
    return window_.ChooseSaveFile(title, extension, filter, fileName);
  }
  TKXXSDExporter* Exporter() override { return window_.Exporter(); }
  void ShowXmlErrors(const AnsiString& errors) override { window_.ShowXmlErrors(errors); }
  TXmlWarningsAnswer AskXmlWarnings(const AnsiString& warnings) override { return window_.AskXmlWarnings(warnings); }

 private:
  TBankServices& window_;
};

// Artesa's appraisal as the running program sends it: the window's report and the XML beside
// the appraisal arrive as they were written, under the subject as one ISO 8859-2 word.
TEST_F(BankDeliverySmtpTest, TheArtesaAppraisalArrivesWithItsReportAndXml) {
  LoadEveryShippedTemplate();
  TKXReview& review = SavedAppraisal(1071);
  OptionGroup(ogBanky)->SetString("Artesa.Osobni cislo", "7");
  review.GetRootData().SetString("Titulni strana.Datum vyhotoveni", "5.3.2024");
  review.GetRootData().SetString("Titulni strana.Cislo objednavky", "9");
  // The new appraisal lacks most of what the common XML requires: its writer is stood in for.
  TArtesaXmlStandIn services(*BankServices());
  EXPECT_TRUE(SendThroughComposer([&] { BankOutputRoutine("SendArtesaAppraisal")(review, *window); },
                                  "taxaro-artesa-appraisal-mail.png"))
      << (messages.Shown().empty() ? "" : cp1250::ToUtf8(messages.Shown().back().text));
  const auto received = sink.Messages();
  ASSERT_EQ(received.size(), 1u);
  const std::string pdf = SmtpFileBytes(dir.File("odhady/7-8_2023-2024_9.pdf"));
  const std::string xml = SmtpFileBytes(dir.File("odhady/7-8_2023-2024_9.xml"));
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  ASSERT_EQ(xml, "<?xml version=\"1.0\"?><Odhad verze=\"2.0.29\"/>");
  EXPECT_EQ(BankMailAttachments(received[0].data), (std::vector<std::string>{pdf, xml}));
  const std::string subject =
      "Subject: =?iso-8859-2?B?" + QByteArray("Dvo\xF8\xE1k - Odhad").toBase64().toStdString() + "?=\r\n";
  EXPECT_NE(received[0].data.find(subject), std::string::npos) << received[0].data.substr(0, 600);
}

// Partners banka's appraisal as the running program sends it: the window's full and simplified
// reports and the XML, beside the appraisal under the base of the month and the address, arrive
// in that order under the property type and the orderer.
TEST_F(BankDeliverySmtpTest, ThePartnersAppraisalArrivesWithItsReportsAndXml) {
  LoadEveryShippedTemplate();
  TKXReview& review = SavedAppraisal(1011);
  TKXDataObject& root = review.GetRootData();
  root.SetWord("Titulni strana.Typ nemovitosti", 11);
  root.SetString("Titulni strana.Objednatel.Jmeno", "Jan");
  root.SetString("Titulni strana.Objednatel.Prijmeni", "Novák"_cp);
  // The new appraisal lacks most of what the common XML requires: its writer is stood in for.
  TArtesaXmlStandIn services(*BankServices());
  EXPECT_TRUE(SendThroughComposer([&] { BankOutputRoutine("SendPartnersAppraisal")(review, *window); },
                                  "taxaro-partners-appraisal-mail.png"))
      << (messages.Shown().empty() ? "" : cp1250::ToUtf8(messages.Shown().back().text));
  const auto received = sink.Messages();
  ASSERT_EQ(received.size(), 1u);
  const TKXDate today = Today().DecodeDate();
  const std::string base =
      dir.File("odhady/Jine_" + std::to_string(today.year) + "_" + std::to_string(today.month) + "__ _byt");
  const std::string pdf = SmtpFileBytes(base + ".pdf");
  const std::string simplified = SmtpFileBytes(base + "_ZJ.pdf");
  const std::string xml = SmtpFileBytes(base + ".xml");
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  ASSERT_EQ(simplified.substr(0, 5), "%PDF-");
  ASSERT_EQ(xml, "<?xml version=\"1.0\"?><Odhad verze=\"2.0.24\"/>");
  EXPECT_EQ(BankMailAttachments(received[0].data), (std::vector<std::string>{pdf, simplified, xml}));
  const std::string subject =
      "Subject: =?iso-8859-2?B?" +
      QByteArray("bez nebytov\xFD" "ch prostor, Jan Nov\xE1k").toBase64().toStdString() + "?=\r\n";
  EXPECT_NE(received[0].data.find(subject), std::string::npos) << received[0].data.substr(0, 600);
  EXPECT_FALSE(root.GetBool("Zjednoduseny odhad"));
}

// The user methodology's appraisal goes to the address of its options page with its report
// named by the property type and the orderer.
TEST_F(BankDeliverySmtpTest, TheUserMethodologyAppraisalGoesToTheAddressOfItsPage) {
  const ScopedEnv cache{"XDG_CACHE_HOME", dir.File("cache")};
  LoadEveryShippedTemplate();
  OptionGroup(ogUserMetodiky)->SetString("Metodiky.#0.Email", "odhady@metodika.cz");
  TKXReview& review = SavedAppraisal(9001);
  review.GetRootData().SetString("Titulni strana.Objednatel.Prijmeni", "Novák"_cp);
  EXPECT_TRUE(SendThroughComposer([&] { BankOutputRoutine("SendUdAppraisal")(review, *window); },
                                  "taxaro-user-methodology-mail.png", nullptr))
      << (messages.Shown().empty() ? "" : cp1250::ToUtf8(messages.Shown().back().text));
  const auto received = sink.Messages();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].recipients, std::vector<std::string>{"<odhady@metodika.cz>"});
  const std::string pdf = SmtpFileBytes(QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString() +
                                        "/ud-delivery/BYT Novák.pdf");
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_EQ(BankMailAttachments(received[0].data), std::vector<std::string>{pdf});
}

// The BH bank's appraisal as the running program delivers it: the window's report and the
// appraisal as it stands, each signed with the certificate the MONETA settings name, in the
// XDE package that arrives as it was written.
TEST_F(BankDeliverySmtpTest, TheBhAppraisalArrivesAsItsXdePackage) {
  banktest::SigningCertificates certificates;
  if (!certificates.Add("Znalec", "20200101000000Z", "20991231000000Z"))
    GTEST_SKIP() << "openssl cannot make the certificate here";
  LoadEveryShippedTemplate();
  TKXReview& review = SavedAppraisal(41);
  OptionGroup(ogBanky)->SetString("GE.Nazev certifikatu", "CN=Znalec");
  review.GetRootData().SetString("Titulni strana.BH Cislo smlouvy", "15/2022-X");
  EXPECT_TRUE(SendThroughComposer([&] { BankOutputRoutine("ExportXdeBhOdhad")(review, *window); },
                                  "taxaro-bh-appraisal-mail.png"))
      << (messages.Shown().empty() ? "" : cp1250::ToUtf8(messages.Shown().back().text));
  const auto received = sink.Messages();
  ASSERT_EQ(received.size(), 1u);
  std::vector<std::string> written;
  for (const auto& entry : std::filesystem::directory_iterator(dir.File("odhady")))
    written.push_back(entry.path().filename().string());
  std::sort(written.begin(), written.end());
  ASSERT_EQ(written.size(), 2u) << "the package and the report beside the appraisal, which was never written";
  EXPECT_EQ(written[1], written[0].substr(0, written[0].size() - 4) + ".xde");
  EXPECT_EQ(written[0].rfind("BH2-", 0), 0u) << written[0];
  EXPECT_NE(written[0].find("-Dvorak-15_2022_X-byt.pdf"), std::string::npos) << written[0];
  const std::string package = SmtpFileBytes(dir.File("odhady/" + written[1]));
  ASSERT_GT(package.size(), 31u);
  EXPECT_EQ(BankMailAttachedBytes(received[0].data), package);
  EXPECT_EQ(SmtpFileBytes(dir.File("odhady/" + written[0])).substr(0, 5), "%PDF-");
}

}  // namespace

namespace {

// WSPK's appraisal as the running program mails it: the window's report, the XML and the
// copy of a plan out of the private folder, under the subject of the property type and the
// client's company.
TEST_F(BankDeliverySmtpTest, TheWspkAppraisalArrivesWithReportXmlAndPlan) {
  const ScopedEnv cache{"XDG_CACHE_HOME", dir.File("cache")};
  LoadEveryShippedTemplate();
  TKXReview& review = SavedAppraisal(14);
  TKXDataObject& root = review.GetRootData();
  root.SetWord("Titulni strana.Typ nemovitosti", 11);
  root.SetString("Titulni strana.Klient.Spolecnost", "ABC s.r.o.");
  TKXDataObject& entry = *AppendListRecord(AppendListRecord(root.GetDataObject("Podklady"), "Podklady"), "Soubory");
  entry.SetByte("Druh podkladu", 21);
  TMemoryStream plan;
  plan.WriteBuffer("plan", 4);
  entry.GetFile("Soubor1")->SetStream(&plan);
  entry.GetFile("Soubor1")->ChangeName("plan.pdf");
  // The new appraisal lacks most of what the common XML requires: its writer is stood in for.
  TArtesaXmlStandIn services(*BankServices());
  EXPECT_TRUE(SendThroughComposer([&] { BankOutputRoutine("SendWspkAppraisal")(review, *window); },
                                  "taxaro-wspk-appraisal-mail.png"))
      << (messages.Shown().empty() ? "" : cp1250::ToUtf8(messages.Shown().back().text));
  const auto received = sink.Messages();
  ASSERT_EQ(received.size(), 1u);
  const std::string folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString() +
                             "/wspk-delivery/";
  const std::string pdf = SmtpFileBytes(folder + "byt_1.pdf");
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_EQ(BankMailAttachments(received[0].data),
            (std::vector<std::string>{pdf, "<?xml version=\"1.0\"?><Odhad verze=\"2.0.26\"/>", "plan"}));
  const std::string subject = "Subject: =?iso-8859-2?B?" +
                              QByteArray::fromStdString(cp1250::FromUtf8("Rodinný dům - bez nebytových prostor, ABC s.r.o."))
                                  .toBase64()
                                  .toStdString() +
                              "?=\r\n";
  EXPECT_NE(received[0].data.find(subject), std::string::npos) << received[0].data.substr(0, 600);
}

// The program's services for the REV export with the appraisal XML, the SPZ file and the desktop
// stood in for; the report and the save dialog are the window's.
class TRevStandIn : public TArtesaXmlStandIn {
 public:
  explicit TRevStandIn(TBankServices& window) : TArtesaXmlStandIn(window), window_(window) {}

  bool ChooseSaveFileIn(const AnsiString& title, const AnsiString& folder, const AnsiString& extension,
                        const AnsiString& filter, AnsiString& fileName) override {
    return window_.ChooseSaveFileIn(title, folder, extension, filter, fileName);
  }
  bool ExportSpzAppraisal(TKXReview&, AnsiString& fileName, TZipWriter& archive) override {
    fileName = "odhad.spz";
    archive.Add(fileName, "SPZ");
    return true;
  }
  bool ExportSpzProtocol(TKXReview&, TKXDataObject&, AnsiString& fileName, TZipWriter& archive) override {
    fileName = "protokol.spz";
    archive.Add(fileName, "SPZ");
    return true;
  }
  bool ExportProtocolXml(TKXReview&, TKXDataObject&, const AnsiString& path, const char* version) override {
    std::ofstream(path, std::ios::binary) << "<?xml version=\"1.0\"?><Protokol verze=\"" << version << "\"/>";
    return true;
  }
  // The folder the user asked to see, which the test's desktop does not open.
  bool OpenFolder(const AnsiString& folder) override {
    openedFolder = folder;
    return true;
  }

  std::string openedFolder;

 private:
  TBankServices& window_;
};

// The REV export of the running program: the save dialog in Czech, preset with the archive's
// name, whose choice (the archive's suffix added) receives the archive with the window's report
// and the appraisal file last.
TEST_F(BankDeliverySmtpTest, TheRevExportsSaveDialogChoosesWhereTheArchiveGoes) {
  LoadEveryShippedTemplate();
  TKXReview& review = SavedAppraisal(11);
  review.GetRootData().SetString("Titulni strana.Datum vyhotoveni", "5.3.2024");
  OptionGroup(ogBanky)->SetString("HS.Osobni cislo", "55");
  OptionGroup(ogAdresar)->SetString("Adresar", dir.File("odhady").c_str());
  review.WriteToFile(TKXString());
  SetFileDialogRunner({});
  const TQtTranslations qtTexts;
  TRevStandIn services(*BankServices());
  const std::string chosen = dir.File("odhady/pro REV.zip");
  const std::string typed = dir.File("odhady/pro REV");
  QString title;
  QString preset;
  WhenBankMailShown([&] {
    auto* dialog = ShownBankMailForm<QFileDialog>();
    if (!dialog) return false;
    title = dialog->windowTitle();
    preset = dialog->findChild<QLineEdit*>("fileNameEdit") ? dialog->findChild<QLineEdit*>("fileNameEdit")->text()
                                                            : QString();
    SaveShot(dialog->grab(), "taxaro-rev-save-dialog.png");
    // The name is typed where the user types it: selecting a file of a folder the dialog is still
    // reading may lose the selection to the reading.
    if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit")) name->setText(QString::fromStdString(typed));
    // The dialog's own accepting checks the name as the user's Enter would.
    QMetaObject::invokeMethod(dialog, "accept");
    return true;
  });
  // The appraisal's check before each report and the closing question are answered Yes.
  BankOutputRoutine("ExportForRev")(review, *window);
  EXPECT_EQ(title, "Export odhadu pro systém REV");
  EXPECT_EQ(preset, "ZP_55@2024_8_2023");
  std::string shown;
  for (const auto& box : messages.Shown()) shown += cp1250::ToUtf8(box.text) + "\n";
  ASSERT_TRUE(std::filesystem::exists(chosen)) << shown;
  TZipReader archive(SmtpFileBytes(chosen));
  ASSERT_EQ(archive.EntryCount(), 5);
  EXPECT_EQ(archive.EntryName(2), "ZP_55@2024_8_2023.pdf");
  EXPECT_EQ(archive.Extract(2, 1 << 26).substr(0, 5), "%PDF-");
  EXPECT_EQ(archive.Extract(4, 1 << 26), SmtpFileBytes(dir.File("odhady/byt.pos")));
  EXPECT_NE(review.GetFileStream(), nullptr);
  EXPECT_EQ(services.openedFolder, dir.File("odhady/"));
}

}  // namespace

namespace {

// WSPK's protocol as the running program sends it from the protocol window: the protocol's own
// document and its XML beside the appraisal arrive as they were written, under the client's
// subject.
TEST_F(BankDeliverySmtpTest, TheWspkProtocolArrivesWithItsPdfAndXml) {
  TKXReview& review = SavedAppraisal(14);
  OptionGroup(ogBanky)->SetString("HS.Osobni cislo", "55");
  review.GetRootData().SetString("Titulni strana.Datum vyhotoveni", "5.3.2024");
  review.GetRootData().SetString("Titulni strana.Klient.Spolecnost", "ABC s.r.o.");
  TKXDataObject& protocol = *AppendListRecord(&review.GetRootData(), "Protokoly");
  protocol.SetByte("Typ protokolu", 2);
  protocol.SetString("Cislo protokolu", "3");
  TRevStandIn services(*BankServices());
  EXPECT_TRUE(SendThroughComposer([&] { SendProtocol(review, protocol, nullptr); }, "taxaro-wspk-protocol-mail.png"))
      << (messages.Shown().empty() ? "" : cp1250::ToUtf8(messages.Shown().back().text));
  const auto received = sink.Messages();
  ASSERT_EQ(received.size(), 1u);
  const std::string pdf = SmtpFileBytes(dir.File("odhady/PROT_55@2024_8_2023AKT3.pdf"));
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_EQ(BankMailAttachments(received[0].data),
            (std::vector<std::string>{pdf, "<?xml version=\"1.0\"?><Protokol verze=\"2.0.5\"/>"}));
  const std::string subject = "Subject: =?iso-8859-2?B?" +
                              QByteArray::fromStdString(cp1250::FromUtf8("ABC s.r.o. - Dohlídka - PDF a XML soubor"))
                                  .toBase64()
                                  .toStdString() +
                              "?=\r\n";
  EXPECT_NE(received[0].data.find(subject), std::string::npos) << received[0].data.substr(0, 600);
}

// The protocol of another appraisal of the group goes to the REV system: the window's protocol
// document completes the archive after the XML and the SPZ file.
TEST_F(BankDeliverySmtpTest, TheRevProtocolArchiveEndsWithTheProtocolDocument) {
  TKXReview& review = SavedAppraisal(11);
  OptionGroup(ogBanky)->SetString("HS.Osobni cislo", "55");
  review.GetRootData().SetString("Titulni strana.Datum vyhotoveni", "5.3.2024");
  TKXDataObject& protocol = *AppendListRecord(&review.GetRootData(), "Protokoly");
  protocol.SetByte("Typ protokolu", 4);
  protocol.SetString("Cislo protokolu", "1");
  const std::string chosen = dir.File("odhady/protokol REV.zip");
  SetFileDialogRunner([&](FileDialogRequest& request) {
    request.Chosen = QString::fromStdString(chosen);
    return true;
  });
  TRevStandIn services(*BankServices());
  SendProtocol(review, protocol, nullptr);
  ASSERT_TRUE(std::filesystem::exists(chosen))
      << (messages.Shown().empty() ? "" : cp1250::ToUtf8(messages.Shown().back().text));
  TZipReader archive(SmtpFileBytes(chosen));
  ASSERT_EQ(archive.EntryCount(), 3);
  EXPECT_EQ(archive.EntryName(0), "POJ_55@2024_8_2023AKT1.xml");
  EXPECT_EQ(archive.EntryName(1), "protokol.spz");
  EXPECT_EQ(archive.EntryName(2), "POJ_55@2024_8_2023AKT1.pdf");
  const std::string pdf = SmtpFileBytes(dir.File("odhady/POJ_55@2024_8_2023AKT1.pdf"));
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_EQ(archive.Extract(2, 1 << 26), pdf);
}

}  // namespace

namespace {

// The user's own mail program refusing WSPK's appraisal is told once, with the program's
// reason; the report and the XML were handed to it from the private folder.
TEST_F(BankDeliverySmtpTest, TheDesktopMailProgramsRefusalOfTheWspkAppraisalIsTold) {
  const ScopedEnv cache{"XDG_CACHE_HOME", dir.File("cache")};
  LoadEveryShippedTemplate();
  TKXReview& review = SavedAppraisal(14);
  OptionGroup(ogKomunikace)->SetDword("EmailOptions", kMailRouteDesktopClient);
  QStringList handedOver;
  {
    const ScopedHook mailProgram(SetDesktopMailRunner, [&](const QStringList& arguments) {
      handedOver = arguments;
      return 2;
    });
    TArtesaXmlStandIn services(*BankServices());
    BankOutputRoutine("SendWspkAppraisal")(review, *window);
  }
  const std::string folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString() +
                             "/wspk-delivery/";
  EXPECT_TRUE(handedOver.contains(QString::fromStdString(folder + "byt_1.pdf"))) << handedOver.join(' ').toStdString();
  EXPECT_TRUE(handedOver.contains(QString::fromStdString(folder + "byt_1.xml")));
  std::vector<std::string> told;
  for (const auto& box : messages.Shown())
    if (box.text.rfind("Odeslání"_cp, 0) == 0) told.push_back(cp1250::ToUtf8(box.text));
  EXPECT_EQ(told, std::vector<std::string>{"Odeslání e-mailu se nezdařilo. Příloha nenalezena."});
  EXPECT_TRUE(sink.Messages().empty());
}

}  // namespace
