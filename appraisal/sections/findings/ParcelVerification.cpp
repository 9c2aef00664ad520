/*
 * Checks one access-parcel line against the cadastre and then fills in the owners from the web
 * viewer. VerifyAccessParcel drives both steps through two replaceable services, each falling back
 * to a built-in object when nothing is installed. The parcel returned by the first step, not the
 * text typed in the line, forms the question for the second. The installed services are kept in
 * file-wide pointers, so a replacement affects all later calls.
 */
#include "appraisal/sections/findings/ParcelVerification.h"

#include "appraisal/sections/findings/AccessParcels.h"
#include "core/data/KXDataObject.h"
#include "appraisal/identification/verification/CadastreServices.h"
#include "platform/webdesk/WebDesk.h"

#include <charconv>
#include <cstring>

namespace {

// The line's parcel through the identification's cadastre services, which tell the user the
// feature is missing until the cadastre module installs itself.
class TCadastreParcelVerifier : public TStandaloneParcelVerifier {
 public:
  bool VerifyStandaloneParcel(TKXDataObject& line, AnsiString& error, bool showProgress,
                              TVerifiedParcel& parcel) override {
    const TKnAnswer<ISKNParcelaDef> answer = CadastreServices().VerifyStandaloneParcel(line, error, showProgress);
    // On failure the parcel is left as it was; the explanation is whatever the service put into
    // error.
    if (!answer) return false;
    parcel = {answer.record.katuzeKod, answer.record.kmenoveCislo, answer.record.poddeleniCisla};
    return true;
  }
};

// The owner records of the cadastre viewer start with the owner's text.
AnsiString ParcelOwnerRecordText(const TVlastnikItem* owner) {
  const char* text = nullptr;
  // The record is opaque here, so its leading bytes are copied out as the text pointer; a null
  // pointer yields an empty owner text.
  std::memcpy(&text, owner, sizeof text);
  return text ? OwnerTextFromWeb(text) : AnsiString();
}

class TWebDeskOwnerLookup : public TParcelOwnerLookup {
 public:
  std::vector<AnsiString> ParcelOwners(const TParcelOwnerQuery& query) override {
    TPozemekItem* parcel = nullptr;
    TVlastnikItem** owners = nullptr;
    const int result = EdgeGetPozemekKN(parcel, owners, query.areaCode, query.number.c_str(), query.subdivision.c_str(),
                                        query.loginType, query.user.c_str(), query.password.c_str());
    std::vector<AnsiString> texts;
    // The owner array ends with a null pointer and is read only when the call reports 0.
    if (result == 0 && owners)
      for (TVlastnikItem** owner = owners; *owner; ++owner) texts.push_back(ParcelOwnerRecordText(*owner));
    // Freeing does not depend on the result, so records handed out by a failed call are released
    // too. It must come after the loop, which still reads from them.
    if (parcel || owners) EdgeFreePozemekKN(parcel, owners);
    return texts;
  }
};

TCadastreParcelVerifier cadastreVerifier;
TWebDeskOwnerLookup webDeskLookup;
// Null means the built-in object above is used. The pointers do not own their targets, so whoever
// installs a service must keep it alive while it is installed.
TStandaloneParcelVerifier* installedVerifier = nullptr;
TParcelOwnerLookup* installedLookup = nullptr;

std::int32_t ParcelAreaCode(const AnsiString& text) {
  std::int32_t code = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
  // The whole text must be a number: "", "12a" and a value too large for 32 bits all give 0.
  return error == std::errc() && end == text.data() + text.size() ? code : 0;
}

// The password's copy is overwritten before its memory goes back.
void ForgetParcelPassword(AnsiString& password) {
  // Writing through volatile keeps the compiler from dropping the loop as useless just before the
  // text is cleared.
  volatile char* bytes = password.data();
  for (std::size_t i = 0; i < password.size(); ++i) bytes[i] = 0;
  password.clear();
}

}  // namespace

TStandaloneParcelVerifier* InstallStandaloneParcelVerifier(TStandaloneParcelVerifier* verifier) {
  // Returning the former pointer lets a caller put it back later; null then restores the built-in
  // service.
  TStandaloneParcelVerifier* previous = installedVerifier;
  installedVerifier = verifier;
  return previous;
}

TParcelOwnerLookup* InstallParcelOwnerLookup(TParcelOwnerLookup* lookup) {
  TParcelOwnerLookup* previous = installedLookup;
  installedLookup = lookup;
  return previous;
}

TStandaloneParcelVerifier& StandaloneParcelVerifier() { return installedVerifier ? *installedVerifier : cadastreVerifier; }
TParcelOwnerLookup& ParcelOwnerLookup() { return installedLookup ? *installedLookup : webDeskLookup; }

bool VerifyAccessParcel(TKXDataObject& line, TKXDataObject& browserOptions, AnsiString& error) {
  error.clear();
  TVerifiedParcel parcel;
  // A failed verification ends here, before the login options are read or the owners touched.
  if (!StandaloneParcelVerifier().VerifyStandaloneParcel(line, error, true, parcel)) return false;
  const std::uint32_t loginType = browserOptions.GetDword("WSDP typ");
  // With this login type the parcel counts as verified and the owners already in the line stay.
  if (loginType == kNoOwnerLookup) return true;
  TParcelOwnerQuery query;
  query.areaCode = ParcelAreaCode(parcel.areaCode);
  query.number = parcel.number;
  query.subdivision = parcel.subdivision;
  query.loginType = std::int32_t(loginType);
  query.user = browserOptions.GetString("KN Username").c_str();
  query.password = browserOptions.GetString("KN Password").c_str();
  const std::vector<AnsiString> owners = ParcelOwnerLookup().ParcelOwners(query);
  // The copy is wiped as soon as the lookup returns, before anything else is done with the result.
  ForgetParcelPassword(query.password);
  // The owners are overwritten even when the lookup found none, and the verification still
  // succeeds.
  line.SetString("Vlastnik", JoinOwnerNames(owners));
  return true;
}
