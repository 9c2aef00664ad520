/*
 * Gives access to the viewing application through one replaceable object. Callers take
 * CadastreViewer(), which answers the installed viewer or else the built-in one that forwards to
 * the web automation library. ViewerLoginFromOptions makes the login that they pass with each
 * request.
 */
#include "services/cadastre/viewer/CadastreViewer.h"

#include "core/data/KXDataObject.h"
#include "platform/rtl/files/Stream.h"
#include "platform/webdesk/WebDesk.h"

namespace {

// "WSDP typ" holds 99 until the user chooses a login.
constexpr std::uint32_t kViewerLoginNotSet = 99;

class TWebDeskCadastreViewer final : public TCadastreViewer {
 public:
  int ResolveLV(TLVItemResult*& result, std::uint32_t areaCode, std::uint32_t deedNumber,
                const TViewerLogin& login) override {
    return EdgeResolveLV(result, std::int32_t(areaCode), std::int32_t(deedNumber), false, login.type,
                         login.user.c_str(), login.password.c_str(), false);
  }
  void FreeLV(TLVItemResult* result) override { EdgeFreeLV(result); }
  int GetMapaKN(TMemoryStream& stream, AnsiString& fileName, const AnsiString& deedId, const AnsiString& parcelId,
                bool orthophoto, bool wholeDeed, const TViewerLogin& login) override {
    return EdgeGetMapaKN(stream, fileName, deedId.c_str(), parcelId.c_str(), orthophoto, wholeDeed, login.type,
                         login.user.c_str(), login.password.c_str(), false);
  }
};

// Not owned: whoever installs a viewer keeps it alive until it is replaced.
TCadastreViewer* installedCadastreViewer = nullptr;

}  // namespace

TViewerLogin ViewerLoginFromOptions(TKXDataObject* browserOptions) {
  TViewerLogin login;
  if (!browserOptions) return login;
  const std::uint32_t type = browserOptions->GetDword("WSDP typ");
  // The mark 99 must not reach the library as a login type, so it becomes 0; other values pass
  // unchanged.
  login.type = type == kViewerLoginNotSet ? 0 : std::int32_t(type);
  login.user = browserOptions->GetString("KN Username").c_str();
  login.password = browserOptions->GetString("KN Password").c_str();
  return login;
}

// Handing the answer back to a second call restores the earlier state, including null for the
// built-in viewer.
TCadastreViewer* InstallCadastreViewer(TCadastreViewer* viewer) {
  TCadastreViewer* previous = installedCadastreViewer;
  installedCadastreViewer = viewer;
  return previous;
}

// The built-in viewer is created on the first call and kept for the rest of the program; an
// installed one takes precedence on each call.
TCadastreViewer& CadastreViewer() {
  static TWebDeskCadastreViewer webDesk;
  return installedCadastreViewer ? *installedCadastreViewer : webDesk;
}
