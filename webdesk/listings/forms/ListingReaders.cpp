/*
 * Keeps the installed readers in one table per form plus a single slot for portal A's gallery, and
 * hands out copies of them.
 */
#include "webdesk/listings/forms/ListingReaders.h"

#include <map>

namespace {

// Built on first use, so a reader can be set even while other files' globals are still being
// constructed.
std::map<std::int32_t, TListingReader>& RealEstateReaders() {
  static std::map<std::int32_t, TListingReader> readers;
  return readers;
}

std::map<std::int32_t, TListingReader>& CarReaders() {
  static std::map<std::int32_t, TListingReader> readers;
  return readers;
}

TListingReader& PortalAGallery() {
  static TListingReader reader;
  return reader;
}

// An unknown kind gives an empty function, which throws when called, so callers must test it
// first.
TListingReader ReaderOfKind(const std::map<std::int32_t, TListingReader>& readers, std::int32_t kind) {
  const auto found = readers.find(kind);
  return found == readers.end() ? TListingReader() : found->second;
}

}  // namespace

// Setting a kind again replaces its earlier reader.
void SetRealEstateReader(std::int32_t kind, TListingReader reader) { RealEstateReaders()[kind] = std::move(reader); }

TListingReader RealEstateReader(std::int32_t kind) { return ReaderOfKind(RealEstateReaders(), kind); }

void SetPortalAGalleryReader(TListingReader reader) { PortalAGallery() = std::move(reader); }

TListingReader PortalAGalleryReader() { return PortalAGallery(); }

void SetCarReader(std::int32_t kind, TListingReader reader) { CarReaders()[kind] = std::move(reader); }

TListingReader CarReader(std::int32_t kind) { return ReaderOfKind(CarReaders(), kind); }
