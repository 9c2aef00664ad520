/*
 * Checks what happens to a finished protocol: how the methodology picks the bank's sender, how
 * attachments are prepared, and how the PDF and the document window are built from templates. The
 * fixtures build on each other: one adds a review whose root uses the test class, the next
 * replaces the document services with a fake that records its calls. Senders, services and option
 * groups are shared by the whole program, so the destructors unregister the sender, put the former
 * services back and reset the PDF quality.
 */
#include "services/protocols/document/ProtocolDocument.h"
#include "services/protocols/send/ProtocolSenders.h"

#include "services/banks/Bank.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "tests/services/protocols/ProtocolAppraisalFixture.h"
#include "tests/support/MessageSink.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace protocoldocumenttest {
namespace {

std::string Text(const AnsiString& text) { return text.c_str(); }

TEST(ProtocolSendersTest, EachMethodologyReachesItsBanksSenderOrNone) {
  // A null sender means that the methodology has no delivery. Codes cannot simply be grouped by
  // tens: 11 and 19 share a sender, but 21, 23 and 25 have three different ones, and 9001 has one
  // while 9002 has none.
  const struct {
    std::int16_t methodology;
    const char* sender;
  } cases[] = {
      {25, "SendProtocolToEPodatelna"}, {23, "SendCsobProtocol"},
      {21, "SendHbProtocol"},           {14, "SendWspkProtocol"},
      {11, "ExportProtocolForRev"},     {19, "ExportProtocolForRev"},
      {31, "SendRbProtocol"},           {41, "ExportXdeBhProtokol"},
      {51, "SendLbProtocol"},           {61, "SendMbProtocol"},
      {71, "ExportGeProtocol"},         {1001, "SendEqProtocol"},
      {1011, "SendPartnersProtocol"},   {1021, "SendObProtocol"},
      {1041, "SendAirProtocol"},        {1051, "SendCredProtocol"},
      {1061, "SendInvestownProtocol"},  {1071, "SendArtesaProtocol"},
      {9001, "SendUdProtocol"},         {81, nullptr},
      {1081, nullptr},                  {9002, nullptr},
      {9999, nullptr},                  {-25, nullptr},
      {0, nullptr},
  };
  for (const auto& row : cases) {
    const TBankDelivery* found = ProtocolSenderOf(row.methodology);
    // Compares presence first and stops on a difference, so the name is read just where a delivery
    // was found.
    ASSERT_EQ(found != nullptr, row.sender != nullptr) << row.methodology;
    if (found) EXPECT_STREQ(found->name, row.sender) << row.methodology;
  }
}

class ProtocolSendTest : public protocoltest::ProtocolAppraisalFixture {
 protected:
  // The review's root needs the test class for the path used by Methodology to exist. It is a
  // different record from the fixture's root, which Configure writes.
  ProtocolSendTest() { review.GetRootData().SetDataClass(&protocoltest::DC_TEST_PROTOCOL_ROOT); }
  // Registration outlasts the test, and the registered function refers to a local vector of the
  // test body, so it must not stay registered.
  ~ProtocolSendTest() override { SetProtocolSender("SendCredProtocol", nullptr); }
  void Methodology(std::uint32_t code) { review.GetRootData().SetDword("Titulni strana.Metodika", code); }

  TKXReview review;
  MessageSink messages;
};

TEST_F(ProtocolSendTest, ARegisteredSenderGetsTheProtocolAnUnregisteredBankIsToldAndGroup8SendsNothing) {
  std::vector<TKXDataObject*> sent;
  SetProtocolSender("SendCredProtocol",
                    [&sent](TKXReview&, TKXDataObject& record, TKXForm*) { sent.push_back(&record); });
  // 1052 reaches the sender that the table above lists for 1051.
  Methodology(1052);
  SendProtocol(review, protocol, nullptr);
  ASSERT_EQ(sent.size(), 1u);
  // Comparing addresses shows that the sender gets the protocol itself and not a copy.
  EXPECT_EQ(sent[0], &protocol);
  EXPECT_TRUE(messages.Shown().empty());

  // This methodology has a sender by name, but none is registered under it, so the user gets a
  // message.
  Methodology(23);
  SendProtocol(review, protocol, nullptr);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_STREQ(messages.Shown()[0].text.c_str(),
               "Odeslání protokolu pro tuto banku není v této verzi programu k dispozici."_cp);

  Methodology(81);
  SendProtocol(review, protocol, nullptr);
  // Both counts stay as they were: with no delivery for 81, nothing is sent and nothing is
  // reported.
  EXPECT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(sent.size(), 1u);
}

// The report engine, PDF writer and text window of the main window as the document sees them.
class FakeDocumentServices : public TProtocolDocumentServices {
 public:
  AnsiString RunProtocolTemplates(const std::vector<TKXDataObject*>& objects, std::int32_t profile) override {
    // Keeps the pointers, not the records. Later checks therefore use reviewOfContext and must not
    // follow the second pointer of a run.
    runs.push_back(objects);
    // The record through which the templates reach the appraisal lives for the call only.
    reviewOfContext.push_back(objects.size() > 1 && objects[1] ? objects[1]->GetPointer("Posudek") : nullptr);
    this->profile = profile;
    return rtf;
  }
  void WriteProtocolPdf(const AnsiString&, const ProtocolPageSetup& page, std::optional<int> jpegLevel,
                        const AnsiString& file) override {
    // Throws before anything is recorded, so a failed write leaves no page, level or file behind.
    if (!failure.empty()) throw std::runtime_error(failure);
    pages.push_back(page);
    levels.push_back(jpegLevel);
    files.push_back(file);
  }
  void OpenProtocolText(const AnsiString&, const ProtocolPageSetup& page, TKXReview&) override {
    pages.push_back(page);
    ++opened;
  }
  void ShowProgress(const AnsiString& text) override { progress.push_back(text); }
  // The dash stands for hiding, so one list shows the order of both calls.
  void HideProgress() override { progress.push_back("-"); }

  // Not empty by default, because an empty report stops both the PDF and the window. Tests clear
  // it to get that case.
  AnsiString rtf = "{\\rtf1 Protokol\\par}";
  std::string failure;
  std::vector<std::vector<TKXDataObject*>> runs;
  std::vector<void*> reviewOfContext;
  std::int32_t profile = -1;
  // PDF and window set-ups go into the same list, so the index gives the order of the calls.
  std::vector<ProtocolPageSetup> pages;
  std::vector<std::optional<int>> levels;
  std::vector<AnsiString> files;
  std::vector<AnsiString> progress;
  int opened = 0;
};

class ProtocolDocumentTest : public ProtocolSendTest {
 protected:
  ProtocolDocumentTest() {
    previous = InstallProtocolDocumentServices(&services);
    TKXDataObject& page = *OptionGroup(ogPage);
    // Margins are given in centimetres and reach the page set-up in twips, 1440 to the inch: 2.54
    // cm is 1440, 1.27 cm is 720, 2 cm is 1134 and 1.5 cm is 850.
    page.SetDouble("Stranka LO", 2.54);
    page.SetDouble("Stranka PO", 1.27);
    page.SetDouble("Stranka HO", 2.0);
    page.SetDouble("Stranka DO", 1.5);
  }
  ~ProtocolDocumentTest() override {
    // The former services come back before the fake, a member of this fixture, is destroyed.
    // Otherwise the program would keep a dangling pointer.
    InstallProtocolDocumentServices(previous);
    OptionGroup(ogProgram)->SetByte("Kvalita PDF", 0);
  }

  // Adds one entry to the protocol's attachments with one file for each kind given. An empty list
  // of kinds makes an entry without files.
  TKXDataObject& AddAttachment(bool attached, std::uint32_t pages, const char* text,
                               std::initializer_list<std::uint8_t> kinds) {
    TKXDataObject& entry = *AppendListRecord(protocol.GetDataObject("Prilohy"), "Podklady");
    entry.SetBool("Příloha"_cp, attached);
    entry.SetDword("Počet stran"_cp, pages);
    entry.SetString("Text", text);
    for (std::uint8_t kind : kinds) AppendListRecord(&entry, "Soubory")->SetByte("Druh podkladu", kind);
    return entry;
  }
  static TKXDataObject& File(TKXDataObject& entry, std::uint16_t index) {
    return *static_cast<TKXDataObject*>(entry.GetList("Soubory")->GetItem(index));
  }

  FakeDocumentServices services;
  TProtocolDocumentServices* previous = nullptr;
};

TEST_F(ProtocolDocumentTest, JpegLevelFollowsThePdfQualityOption) {
  // Up to option 4 the level is 5 minus the option, so 0 gives 5 and 4 gives 1. From 5 on there is
  // no level at all.
  const struct {
    std::uint8_t option;
    std::optional<int> level;
  } cases[] = {{0, 5}, {1, 4}, {2, 3}, {3, 2}, {4, 1}, {5, std::nullopt}, {7, std::nullopt}};
  for (const auto& row : cases) EXPECT_EQ(ProtocolPdfJpegLevel(row.option), row.level) << int(row.option);

  for (const auto& [option, level] : {std::pair{4, 1}, {0, 5}}) {
    OptionGroup(ogProgram)->SetByte("Kvalita PDF", std::uint8_t(option));
    ASSERT_TRUE(BuildProtocolPdf(protocol, review, true, "/home/u/protokol.pdf"));
    EXPECT_EQ(services.levels.back(), level) << option;
  }
  EXPECT_STREQ(services.files.back().c_str(), "/home/u/protokol.pdf");
}

TEST_F(ProtocolDocumentTest, PdfTakesTheOptionsMarginsAndTheDocumentWindowOfMethodology31ItsOwn) {
  Methodology(31);
  ASSERT_TRUE(BuildProtocolPdf(protocol, review, true, "/home/u/protokol.pdf"));
  OpenProtocolDocument(protocol, review);
  ASSERT_EQ(services.pages.size(), 2u);
  const ProtocolPageSetup& pdf = services.pages[0];
  // A4 in twips.
  EXPECT_EQ(pdf.width, 11906);
  EXPECT_EQ(pdf.height, 16838);
  EXPECT_EQ(pdf.left, 1440);
  EXPECT_EQ(pdf.right, 720);
  EXPECT_EQ(pdf.top, 1134);
  EXPECT_EQ(pdf.bottom, 850);
  const ProtocolPageSetup& window = services.pages[1];
  // Under methodology 31 the window ignores the margin options, while the PDF above still follows
  // them. Methodology 32 below uses the options again.
  EXPECT_EQ(window.left, 567);
  EXPECT_EQ(window.right, 567);
  EXPECT_EQ(window.top, 510);
  EXPECT_EQ(window.bottom, 454);
  EXPECT_EQ(services.opened, 1);

  Methodology(32);
  OpenProtocolDocument(protocol, review);
  EXPECT_EQ(services.pages.back().left, 1440);
}

TEST_F(ProtocolDocumentTest, TemplatesGetTheirObjectsInOrderAndNothingComesOfAnEmptyReport) {
  OptionGroup(ogPrint)->SetInt32("Profil", 3);
  ASSERT_TRUE(BuildProtocolPdf(protocol, review, true, "/home/u/protokol.pdf"));
  ASSERT_EQ(services.runs.size(), 1u);
  const std::vector<TKXDataObject*>& pdf = services.runs[0];
  // The PDF templates get five objects and the window eight, and the protocol moves from index 3
  // to index 4. Templates that address objects by position depend on this order.
  ASSERT_EQ(pdf.size(), 5u);
  EXPECT_EQ(pdf[0], OptionGroup(ogPrint));
  EXPECT_EQ(services.reviewOfContext[0], &review);
  EXPECT_EQ(pdf[2], &review.GetRootData());
  EXPECT_EQ(pdf[3], &protocol);
  EXPECT_EQ(services.profile, 3);

  OpenProtocolDocument(protocol, review);
  const std::vector<TKXDataObject*>& window = services.runs[1];
  ASSERT_EQ(window.size(), 8u);
  EXPECT_EQ(services.reviewOfContext[1], &review);
  EXPECT_EQ(window[2], &review.GetRootData());
  EXPECT_EQ(window[4], &protocol);
  EXPECT_EQ(window[5], OptionGroup(ogOptions));
  EXPECT_EQ(window[6], OptionGroup(ogBanky));
  EXPECT_EQ(window[7], OptionGroup(ogUserMetodiky));
  // A single pair after two builds: just one of the two calls reports progress.
  EXPECT_EQ(services.progress, (std::vector<AnsiString>{"Probíhá sestavení protokolu ..."_cp, "-"}));

  // An empty report makes the PDF fail without a message and opens no window, so the counts below
  // stay at the 1 reached before.
  services.rtf.clear();
  EXPECT_FALSE(BuildProtocolPdf(protocol, review, true, "/home/u/protokol.pdf"));
  OpenProtocolDocument(protocol, review);
  EXPECT_EQ(services.opened, 1);
  EXPECT_EQ(services.files.size(), 1u);
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ProtocolDocumentTest, AFileThatCannotBeWrittenIsReportedAndFails) {
  // The fake throws this text. The caller has to catch it, add it to the message and return false
  // instead of letting it through.
  services.failure = "disk full";
  EXPECT_FALSE(BuildProtocolPdf(protocol, review, true, "/ro/protokol.pdf"));
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(Text(messages.Shown()[0].text),
            Text("Do souboru /ro/protokol.pdf nelze zapsat. Pravděpodobně je soubor používán jiným programem.\r\n\r\n"
                 "Nastala chyba: disk full"_cp));
  EXPECT_STREQ(messages.Shown()[0].caption.c_str(), "Chyba");
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_ICONERROR));
}

TEST_F(ProtocolDocumentTest, AttachmentsGivePagesTextAndKindFlagsAndAnEmptyCountAddsNothing) {
  TKXDataObject& first = AddAttachment(true, 3, "Fotografie", {30, 4});
  TKXDataObject& second = AddAttachment(false, 2, "Smlouva", {50, 9});
  AddAttachment(true, kEmptyDword, "Bez souborů"_cp, {});
  AddAttachment(true, 4, "Plány"_cp, {});
  // 3 + 4 = 7: the second entry is not attached, so its 2 pages do not count, and the empty page
  // count of the third adds 0, not its raw value.
  EXPECT_EQ(PrepareProtocolAttachments(protocol), 7u);
  EXPECT_EQ(protocol.GetDword("Pocet stran priloh P"), 7u);
  // The last entry that has files gives the text.
  EXPECT_STREQ(protocol.GetString("Text").c_str(), "Smlouva");
  const char* flags[] = {"IsDruhFoto1", "IsDruhFoto2", "IsDruhFoto3", "IsDruhFoto33", "IsDruhFoto4",
                         "IsDruhFoto5", "IsDruhFoto6", "IsDruhFoto8", "IsDruhText"};
  // Collects the flags that are set, in the order of the array. An exact comparison thus also
  // shows that no second flag was set.
  auto setFlags = [&flags](TKXDataObject& file) {
    std::vector<std::string> set;
    for (const char* flag : flags)
      if (file.GetBool(flag)) set.push_back(flag);
    return set;
  };
  EXPECT_EQ(setFlags(File(first, 0)), std::vector<std::string>{"IsDruhFoto1"});
  // Kind 4 has no flag of its own, so none may be set.
  EXPECT_TRUE(setFlags(File(first, 1)).empty());
  EXPECT_EQ(setFlags(File(second, 0)), std::vector<std::string>{"IsDruhText"});
  EXPECT_EQ(setFlags(File(second, 1)), std::vector<std::string>{"IsDruhFoto8"});

  OptionGroup(ogUser)->GetDataObject("Znalec")->SetString("Jmeno", "Jan");
  OptionGroup(ogUser)->GetDataObject("Znalec")->SetString("Prijmeni", "Novák"_cp);
  // Opening the document fills in the author from the user options, with first name and surname
  // joined by one space.
  OpenProtocolDocument(protocol, review);
  EXPECT_STREQ(protocol.GetString("Zhotovitel SP").c_str(), "Jan Novák"_cp);
}

}  // namespace
}  // namespace protocoldocumenttest
