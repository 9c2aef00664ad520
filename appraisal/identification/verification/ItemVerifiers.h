#pragma once

#include "core/text/KXString.h"

#include <functional>

class TKXDataObject;

// How the item dialogs ask the land registry about a building or a parcel: through the
// cadastre services (CadastreServices.h), which answer with the program's missing-feature text
// until the cadastre module installs them; a check installed here takes their place (the
// dialogs' tests give their own).
// Each check writes what the registry knows into the record and sets its "IsValidated" on
// success; on failure it leaves its reason in message. showProgress asks the check to open
// the verification window for this one item itself.
struct TItemVerifiers {
  std::function<bool(TKXDataObject& building, TKXString& message, bool showProgress)> verifyBuilding;
  // A building without a number, through the verified parcels that the identification links
  // to it.
  std::function<bool(TKXDataObject& identification, TKXDataObject& building, TKXString& message, bool showProgress)>
      checkBuildingParcels;
  // deed: the record whose "KU code" the search uses.
  std::function<bool(TKXDataObject& parcel, TKXDataObject* deed, TKXString& message, bool showProgress)> verifyParcel;
};

// Replaces the installed checks; an empty member asks the cadastre services.
void InstallItemVerifiers(TItemVerifiers verifiers);

bool VerifyBuildingItem(TKXDataObject& building, TKXString& message, bool showProgress);
bool CheckBuildingItemParcels(TKXDataObject& identification, TKXDataObject& building, TKXString& message,
                              bool showProgress);
bool VerifyParcelItem(TKXDataObject& parcel, TKXDataObject* deed, TKXString& message, bool showProgress);
