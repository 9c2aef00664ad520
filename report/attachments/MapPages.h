#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataClass;
class TKXDataObject;
class TKXDateTime;
class TMemoryStream;

// The map pages of attachments: the request for the area maps and the pages that the cadastre
// browser's and the map form's pictures become.

// The map request (items "KU", "PCKmen", "PCPoddeleni", "Druh TM", "Zoom1", "Zoom2", "Layer1",
// "Layer2", "Popisek1", "Popisek2"), declared with the attachments until the maps own it.
extern TKXDataClass DC_GETMAP_DATA;
// Declares and registers it; a further call does nothing.
void RegisterMapRequestClass();

// The number a parcel number text starts with: from the first digit or blank, the longest run
// of digits and blanks read as an integer. Blanks may lead; a blank after the digits or a run
// without digits gives -1.
int LeadingNumber(const AnsiString& text);

// The parcel numbers sent with the request.
struct TMapParcel {
  AnsiString number;
  AnsiString subdivision;
};
// The parcel of the title-deed data ("Listy vlastnictvi": its title deeds, all of them when
// "LV mode" is not 0, otherwise the first): the first parcel with a number, unless a parcel
// under a building (its "StavbaIdx" holds a value) comes, of which the last one wins.
TMapParcel ChooseMapParcel(TKXDataObject& titleDeeds);

// Fills the request from the title-deed data (none: no area and parcel) and the map options
// (option group 14).
void FillMapRequest(TKXDataObject& request, TKXDataObject* titleDeeds, TKXDataObject& mapOptions);

// The page of a cadastral map copy; null (nothing added) when the picture is missing or empty.
TKXDataObject* AddCadastralMapCopyPage(TKXDataObject& attachment, const AnsiString& description,
                                       TMemoryStream* picture, const TKXDateTime& today);
// The page of one or two area maps; null (nothing added) when the first picture is missing or
// empty.
TKXDataObject* AddAreaMapPage(TKXDataObject& attachment, const AnsiString& firstDescription,
                              const AnsiString& secondDescription, TMemoryStream* firstPicture,
                              TMemoryStream* secondPicture);
