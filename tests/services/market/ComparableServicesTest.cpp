/*
 * Checks how the program finds its services for comparables: what answers when nothing is
 * installed, and how a request for one service is resolved. InstallComparableServices takes a bare
 * pointer and ComparableServices then refers to that very object, so each test keeps the object on
 * its own stack and installs nullptr before it goes out of scope. ComparableServicesWith returns
 * the installed object for a service it offers, or nullptr together with one message to the user.
 */
#include "appraisal/document/comparables/ComparableServices.h"

#include "MessageSink.h"
#include "core/data/KXFile.h"
#include "platform/rtl/system/MissingFeature.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

namespace {

class OnlyValuo final : public TComparableServices {
 public:
  bool Has(ComparableService service) const override { return service == ComparableService::Valuo; }
  void SearchDatabase(TKXDataObject&) override {}
  TKXDataObject* LoadDetail(std::uint32_t) override { return nullptr; }
  bool EditCard(TKXDataObject&, int) override { return false; }
  bool SearchValuo(TKXDataObject&) override { return true; }
  bool DownloadImage(TKXFile&, const AnsiString&) override { return false; }
  std::optional<ParcelJtsk> GetParcelaInfo(const AnsiString&) override { return std::nullopt; }
  GeoPosition KrovakTransform(double, double) override { return {}; }
  std::optional<GeoPosition> LocateParcelaGPS(const AnsiString&, AnsiString&) override { return std::nullopt; }
};

TEST(ComparableServicesTest, TheStandInHasNoneUntilServicesAreInstalled) {
  const ComparableService all[] = {ComparableService::DatabaseSearch, ComparableService::DatabaseCard,
                                   ComparableService::Valuo,          ComparableService::ParcelInfo,
                                   ComparableService::Krovak,         ComparableService::CadastreLocate};
  for (ComparableService service : all) EXPECT_FALSE(ComparableServices().Has(service));
  // A refused download has to leave the file it was given empty as well as return false.
  TKXFile file;
  EXPECT_FALSE(ComparableServices().DownloadImage(file, "https://example.test/a.jpg"));
  EXPECT_TRUE(file.IsEmpty());

  OnlyValuo installed;
  InstallComparableServices(&installed);
  EXPECT_EQ(&ComparableServices(), &installed);
  EXPECT_TRUE(ComparableServices().Has(ComparableService::Valuo));
  // Installing nullptr brings back the default object, which again offers nothing.
  InstallComparableServices(nullptr);
  EXPECT_FALSE(ComparableServices().Has(ComparableService::Valuo));
}

TEST(ComparableServicesTest, AMissingServiceIsNamedToTheUser) {
  OnlyValuo installed;
  InstallComparableServices(&installed);
  MessageSink messages;
  EXPECT_EQ(ComparableServicesWith(ComparableService::Valuo), &installed);
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_EQ(ComparableServicesWith(ComparableService::DatabaseCard), nullptr);
  InstallComparableServices(nullptr);
  // Both requests are done by now, so a count of one means that only the second was reported.
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_STREQ(messages.Shown()[0].text.c_str(), kMissingFeatureText);
  EXPECT_STREQ(messages.Shown()[0].text.c_str(), "Tato funkce není v této instalaci programu k dispozici."_cp);
  EXPECT_STREQ(messages.Shown()[0].caption.c_str(), "Upozornění"_cp);
}

}  // namespace
