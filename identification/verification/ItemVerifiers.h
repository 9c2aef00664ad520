#pragma once

#include "core/text/KXString.h"

#include <functional>

class TKXDataObject;

// How the item dialogs ask the land registry about a building or a parcel. The cadastre
// services install the real checks at start-up; until then each check fails with the
// program's missing-feature text, so that a dialog tells the user instead of doing nothing.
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

// Replaces the installed checks; an empty member keeps failing with the missing-feature text.
void InstallItemVerifiers(TItemVerifiers verifiers);

bool VerifyBuildingItem(TKXDataObject& building, TKXString& message, bool showProgress);
bool CheckBuildingItemParcels(TKXDataObject& identification, TKXDataObject& building, TKXString& message,
                              bool showProgress);
bool VerifyParcelItem(TKXDataObject& parcel, TKXDataObject* deed, TKXString& message, bool showProgress);
