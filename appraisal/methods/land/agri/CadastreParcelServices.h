#pragma once

#include "core/text/KXString.h"

#include <functional>
#include <vector>

class TKXDataObject;
class TKXList;

// The title-deed parcel dialog, the check of a parcel in the cadastre and the window that
// shows the checks belong to the identification's windows and the cadastre services; they
// install themselves here. Without them the land frames' commands show the missing-feature
// notice.
struct TCadastreParcelServices {
  // Shows the parcel's dialog, modal, bound to the identification, with the parcel's deed.
  std::function<void(TKXDataObject& parcel, TKXDataObject& identification, TKXDataObject* deed)> showParcelDetail;
  // Checks the parcel against the cadastre (showing the verification window while it searches);
  // false with the reason on failure.
  std::function<bool(TKXDataObject& parcel, TKXDataObject* deed, TKXString& message)> verifyParcel;
  // The verification window of a run over many parcels.
  std::function<void(int count)> beginItems;
  std::function<void(const std::vector<TKXString>& problems)> showProblems;
  std::function<void()> endItems;
};

void InstallCadastreParcelServices(TCadastreParcelServices services);
// Null when none are installed.
const TCadastreParcelServices* CadastreParcelServices();

// "Ověřit v katastru nemovitostí": checks every parcel not kept by hand (each with its deed,
// else the first one) and lowers the identification's flag when one fails; does nothing when
// the identification is verified already. The caller has made sure there are deeds.
void VerifyAllParcels(const TCadastreParcelServices& services, TKXDataObject& identification, TKXList& parcels);
