#include "KeptAttachmentFrameServices.h"

#include "program/mainwindow/window/AttachmentFrameServices.h"
#include "program/modules/ProgramComparableServices.h"
#include "framework/controls/KXForm.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/document/comparables/ComparableServices.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "services/market/DpnParcelLocation.h"
#include "services/market/forms/DpnCardPages.h"
#include "services/market/store/DataModuleDPN.h"
#include "services/market/valuo/DMValuo.h"
#include "services/market/valuo/forms/ValuoLayoutFrame.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/attachments/AttachmentPages.h"
#include "report/forms/attachments/AttachmentServices.h"
#include "tests/support/MessageSink.h"
#include "tests/support/ScopedHook.h"
#include "tests/support/ValuoTestServer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The program's comparable services and attachment pages as the start-up installs them, with
// Valuo's module pointed at the loopback service. What the start-up installed before (Valuo's
// module, the comparables database's module and services, the parcel locator, the attachment
// pages) is put back as it was, or the suites after this one would find services that their
// installation lacks.
class ProgramValuoServicesTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Running());
    InstallProgramComparableServices();
    InstallAttachmentFrameServices();
  }
  void TearDown() override {
    SetDataModuleDPN(previousDpnModule);
    SetDpnParcelLocator(previousDpnLocator);
  }

  void MakeModule(TValuoAccount account) {
    SetDMValuo(std::make_unique<TDMValuo>(TValuoSettings{server.ServerUrl(), server.CaFile()},
                                          [account] { return account; }));
  }

  ValuoTestServer server;
  // Each test makes the module it needs; the run's own comes back after it.
  ScopedHook<std::unique_ptr<TDMValuo>> keptValuo{SetDMValuo, nullptr};
  ScopedHook<TComparableServices*> keptComparables{InstallComparableServices};
  KeptAttachmentFrameServices keptAttachments;
  TDataModuleDPN* const previousDpnModule = DataModuleDPN();
  const TDpnParcelLocator previousDpnLocator = DpnParcelLocator();
};

TEST_F(ProgramValuoServicesTest, ValuoIsThereWithItsModuleAndWithoutALoginAsksNothing) {
  SetDMValuo(nullptr);
  EXPECT_FALSE(ComparableServices().Has(ComparableService::Valuo));
  EXPECT_TRUE(ComparableServices().Has(ComparableService::CadastreLocate));
  EXPECT_TRUE(ComparableServices().Has(ComparableService::DatabaseSearch)) << "the local store is always there";

  MakeModule({"taxaro", "", 2});
  ASSERT_TRUE(ComparableServices().Has(ComparableService::Valuo));
  TKXDataClassObject criteria(&DC_VALUO);
  MessageSink messages;
  EXPECT_FALSE(ComparableServices().SearchValuo(criteria));
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, kValuoNoLoginMessage);
  EXPECT_TRUE(server.Requests().empty());

  // A picture goes through the module; a parcel id that is no number never leaves the program.
  MakeModule({"taxaro", "taxaro", 2});
  TKXFile picture;
  EXPECT_TRUE(ComparableServices().DownloadImage(picture, server.Url("/photos/1.jpg")));
  AnsiString message;
  EXPECT_FALSE(ComparableServices().LocateParcelaGPS("12 34", message));
  EXPECT_EQ(message, "Definiční bod parcely se v nahlížení do katastru nepodařilo zjistit."_cp);
}

TEST_F(ProgramValuoServicesTest, AValuoPageOfTheAttachmentsShowsTheOffersCard) {
  TKXDataClassObject page(&DC_SOUBOR);
  page.SetByte("Druh podkladu", attachmentkind::kValuo);
  TKXForm owner;
  owner.SetFrameData(&owner, &page, nullptr);
  QWidget* card = AttachmentServices().MakeComparableCard(attachmentkind::kValuo, false, &owner);
  EXPECT_NE(dynamic_cast<TFValuoLayoutFrame*>(card), nullptr);
  owner.SetFrameData(&owner, &page, nullptr);
  EXPECT_NE(dynamic_cast<TFValuoLayoutFrame*>(AttachmentServices().MakeComparableCard(attachmentkind::kValuo, true, &owner)),
            nullptr);
  // A page of the comparables database shows its card of a building or a parcel.
  owner.SetFrameData(&owner, &page, nullptr);
  EXPECT_NE(dynamic_cast<TFDPNemLayoutFrame*>(AttachmentServices().MakeComparableCard(attachmentkind::kDpn, false, &owner)),
            nullptr);
  owner.SetFrameData(&owner, &page, nullptr);
  EXPECT_NE(dynamic_cast<TFDPNPozLayoutFrame*>(AttachmentServices().MakeComparableCard(attachmentkind::kDpn, true, &owner)),
            nullptr);
}

}  // namespace
