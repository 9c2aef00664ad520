/*
 * Replaces the services that comparison code reaches through TComparableServices with ones a test
 * controls. A call that has a log writes to it first, then runs its optional hook, and then
 * answers from the public fields, so those must be set before the code under test runs.
 * ScopedComparableServices installs such an object and uninstalls it on leaving the block, so the
 * services object must outlive the scope.
 */
#pragma once

// Services of comparables that answer from tables the test fills, and remember what they were
// asked.

#include "core/data/KXDataObject.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "appraisal/document/comparables/ComparableServices.h"
#include "platform/rtl/files/Stream.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class FakeComparableServices : public TComparableServices {
 public:
  FakeComparableServices() {
    // These six services are present by default; a test that needs one missing erases it from the
    // set before the call.
    for (ComparableService service : {ComparableService::DatabaseSearch, ComparableService::DatabaseCard,
                                      ComparableService::Valuo, ComparableService::ParcelInfo,
                                      ComparableService::Krovak, ComparableService::CadastreLocate})
      present.insert(service);
  }

  bool Has(ComparableService service) const override { return present.count(service) != 0; }

  void SearchDatabase(TKXDataObject& criteria) override {
    // The counter is shared with SearchValuo, so a test that triggers both kinds sees their sum.
    ++searches;
    if (onDatabaseSearch) onDatabaseSearch(criteria);
  }
  TKXDataObject* LoadDetail(std::uint32_t propertyId) override {
    loadedIds.push_back(propertyId);
    return makeDetail ? makeDetail(propertyId) : nullptr;
  }
  bool EditCard(TKXDataObject& card, int mode) override {
    cardModes.push_back(mode);
    // The hook can change the card even when confirmCard is false, which lets a test play an
    // edited but cancelled dialog.
    if (onCard) onCard(card);
    return confirmCard;
  }
  bool SearchValuo(TKXDataObject& criteria) override {
    ++searches;
    if (onValuoSearch) onValuoSearch(criteria);
    return confirmValuo;
  }
  bool DownloadImage(TKXFile& file, const AnsiString& url) override {
    downloads.push_back(url);
    // Runs after the address is logged and before the lookup, so a failed download is logged too
    // and the hook can still change the pictures.
    if (onDownload) onDownload();
    const auto found = pictures.find(url);
    if (found == pictures.end()) return false;
    TMemoryStream stream;
    stream.WriteBuffer(found->second.data(), found->second.size());
    file.SetStream(&stream);
    return true;
  }
  std::optional<ParcelJtsk> GetParcelaInfo(const AnsiString& parcelId) override {
    parcelsAsked.push_back(parcelId);
    return jtsk;
  }
  GeoPosition KrovakTransform(double y, double x) override {
    krovak.push_back({y, x});
    return {50.1, 14.4};
  }
  std::optional<GeoPosition> LocateParcelaGPS(const AnsiString& parcelId, AnsiString& message) override {
    located.push_back(parcelId);
    // The message is written only when no position is set; on success the caller's text stays
    // untouched.
    if (cadastre) return cadastre;
    message = cadastreMessage;
    return std::nullopt;
  }

  std::set<ComparableService> present;
  int searches = 0;
  std::function<void(TKXDataObject&)> onDatabaseSearch;
  std::function<TKXDataObject*(std::uint32_t)> makeDetail;
  std::vector<std::uint32_t> loadedIds;
  std::function<void(TKXDataObject&)> onCard;
  bool confirmCard = true;
  std::vector<int> cardModes;
  std::function<void(TKXDataObject&)> onValuoSearch;
  bool confirmValuo = true;
  std::map<AnsiString, std::string> pictures;
  std::vector<AnsiString> downloads;
  std::function<void()> onDownload;
  std::optional<ParcelJtsk> jtsk;
  std::vector<AnsiString> parcelsAsked;
  std::vector<std::pair<double, double>> krovak;
  std::optional<GeoPosition> cadastre;
  AnsiString cadastreMessage;
  std::vector<AnsiString> located;
};

// Installs the services for as long as it lives.
class ScopedComparableServices {
 public:
  explicit ScopedComparableServices(TComparableServices& services) { InstallComparableServices(&services); }
  // Leaves nothing installed rather than the previous services, so an inner scope would also end
  // an outer one.
  ~ScopedComparableServices() { InstallComparableServices(nullptr); }
  ScopedComparableServices(const ScopedComparableServices&) = delete;
  ScopedComparableServices& operator=(const ScopedComparableServices&) = delete;
};
