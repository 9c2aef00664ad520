#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;
class TMemoryStream;
struct TLVItemResult;

// The registry's public viewing application as the title-deed and map imports reach it: through
// the web automation library by default, through a stand-in in tests. The library drives its
// own browser window and login and reports its own failures to the user.

// The login to the viewing application from the options' "Browser" group.
struct TViewerLogin {
  std::int32_t type = 0;
  AnsiString user;
  AnsiString password;
};

// "WSDP typ" (99, not set, is 0), "KN Username" and "KN Password" of the browser options; an
// empty login without them.
TViewerLogin ViewerLoginFromOptions(TKXDataObject* browserOptions);

class TCadastreViewer {
 public:
  virtual ~TCadastreViewer() = default;
  // The whole title deed; 0 on success (a deed number 0 succeeds without a record), otherwise
  // the library has told the user why. A record handed out goes back through FreeLV.
  virtual int ResolveLV(TLVItemResult*& result, std::uint32_t areaCode, std::uint32_t deedNumber,
                        const TViewerLogin& login) = 0;
  virtual void FreeLV(TLVItemResult* result) = 0;
  // A copy of the cadastral map of a title deed (wholeDeed) or of a parcel into the stream, with
  // the name the library gave the picture; without a picture the stream stays empty.
  virtual int GetMapaKN(TMemoryStream& stream, AnsiString& fileName, const AnsiString& deedId,
                        const AnsiString& parcelId, bool orthophoto, bool wholeDeed, const TViewerLogin& login) = 0;
};

// Installs a viewer (null: the web automation library's again) and answers the one it replaces.
TCadastreViewer* InstallCadastreViewer(TCadastreViewer* viewer);
TCadastreViewer& CadastreViewer();
