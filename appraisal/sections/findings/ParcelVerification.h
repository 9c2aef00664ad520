#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

class TKXDataObject;

// "Ověřit v KN" of a line of the verified access-parcel sheet: the parcel is looked up in the
// cadastre, then its owners in the cadastre viewer. Both run behind interfaces, so that the
// cadastre services can join when they exist and tests can stand in for them.

// The parcel as the cadastre knows it: cadastral-area code, parcel number and subdivision.
struct TVerifiedParcel {
  AnsiString areaCode;
  AnsiString number;
  AnsiString subdivision;
};

class TStandaloneParcelVerifier {
 public:
  virtual ~TStandaloneParcelVerifier() = default;
  // Looks up the line's parcel ("PCKmen", "PCPoddeleni", "KU code"); on success fills the
  // line's cadastral items, sets "IsValidated" and answers true with the parcel, else answers
  // false with the reason in error (empty when the user gave up).
  virtual bool VerifyStandaloneParcel(TKXDataObject& line, AnsiString& error, bool showProgress,
                                      TVerifiedParcel& parcel) = 0;
};

// The lookup's question; the password is the user's secret and lives only as long as the call.
struct TParcelOwnerQuery {
  std::int32_t areaCode = 0;
  AnsiString number;
  AnsiString subdivision;
  std::int32_t loginType = 0;
  AnsiString user;
  AnsiString password;
};

class TParcelOwnerLookup {
 public:
  virtual ~TParcelOwnerLookup() = default;
  // The owners' texts in list order, code page 1250; none when the lookup fails.
  virtual std::vector<AnsiString> ParcelOwners(const TParcelOwnerQuery& query) = 0;
};

// The installed services (null: the built-in ones) and the ones they replace. The built-in
// verifier asks the identification's cadastre services (which tell the user the feature is
// missing until the cadastre module installs them); the built-in lookup asks the web automation
// library.
TStandaloneParcelVerifier* InstallStandaloneParcelVerifier(TStandaloneParcelVerifier* verifier);
TParcelOwnerLookup* InstallParcelOwnerLookup(TParcelOwnerLookup* lookup);
TStandaloneParcelVerifier& StandaloneParcelVerifier();
TParcelOwnerLookup& ParcelOwnerLookup();

// The login type "WSDP typ" that skips the owner lookup.
inline constexpr std::uint32_t kNoOwnerLookup = 99;

// Verifies the line and fills its owners ("Vlastnik") with the browser options' login
// ("WSDP typ", "KN Username", "KN Password"). False with the text to show when the parcel
// could not be verified (an empty text: nothing to show).
bool VerifyAccessParcel(TKXDataObject& line, TKXDataObject& browserOptions, AnsiString& error);
