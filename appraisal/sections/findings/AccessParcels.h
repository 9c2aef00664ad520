#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <string_view>
#include <vector>

class TKXDataObject;

// The parcels over which the access to the plot leads: the elements (DC_PRISTUP_POZ) of the
// findings' list "Pristupove pozemky", and the access kinds ("Druh pristupu").

// The columns of the verified sheet.
enum TAccessParcelColumn : int {
  apcStem = 0,
  apcSlash = 1,
  apcSubdivision = 2,
  apcAreaCode = 3,
  apcLandKind = 4,
  apcLandUse = 5,
  apcOwners = 6,
  apcValidated = 7,
  apcVerify = 8,
  apcManual = 9,
};

// The access kinds that call for a comment and the access condition: over own parcels, by an
// easement, by other means, legally unsecured.
inline constexpr std::uint32_t kSecuredAccessMask = 0x1E;
bool AccessCommentShown(std::uint32_t accessKinds);

// A parcel number as older appraisals wrote it ("st. 123/4"): the first run of digits is the
// stem, the run after a "/" (blanks around it allowed) the subdivision; the rest is ignored.
struct TParcelNumberParts {
  AnsiString stem;
  AnsiString subdivision;
};
TParcelNumberParts SplitParcelNumber(std::string_view text);

// Gives every access parcel of the findings without a stem ("PCKmen") the stem and subdivision
// of its "Parcelni cislo" and the title deeds' cadastral-area code.
void SplitOldAccessParcels(TKXDataObject& findings, std::uint32_t areaCode);

// A new line of the verified sheet takes the title deeds' cadastral-area code.
void StartAccessParcel(TKXDataObject& line, std::uint32_t areaCode);

// What a changed cell of the verified sheet changes in its line: the shown parcel number, the
// shown land kind, or the verified mark with the manual switch.
void AccessParcelCellChanged(TKXDataObject& line, int column);

// Whether the cell can be used: the land kind and use are typed only in a manual line, whose
// verify button is then off.
bool AccessParcelCellEnabled(TKXDataObject& line, int column);

// The parcel's owners as the cadastre viewer lists them, each cut before its first comma (which
// starts the address), joined with ", ".
AnsiString JoinOwnerNames(const std::vector<AnsiString>& owners);

// An owner's text as a web page gave it, bounded and in code page 1250: UTF-8 is converted
// (characters the code page lacks become "?"), anything else is taken as code page 1250.
inline constexpr std::size_t kOwnerTextLimit = 255;
AnsiString OwnerTextFromWeb(std::string_view raw);
