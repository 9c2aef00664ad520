#pragma once

#include <memory>

class TKXDataClassObject;
class TKXDataObject;

// A title deed brought into the identification from the cadastre: from an extract file, an
// extract ordered from the remote-access service or the cadastre viewer.

// True when the deed holds nothing an import would replace: no number ("Nazev", nor the
// building's or the land's deed number of a unit), no owners, buildings, units, parcels,
// building rights, unregistered properties, rights or titles. Owners typed by hand count.
bool IsLvEmpty(TKXDataObject& lv);

// Drops from the deed's owners, buildings, parcels, units and building rights, in this order,
// every item the user did not mark as used ("IsUsed"); the rest keep their order.
void KeepUsedLvItems(TKXDataObject& lv);

// The deed an import reads into: always a new one, so that a read that fails leaves the
// identification as it was. With "LV mode" 0 it replaces the content of the first deed (made
// when there is none) once it is read, and carries that deed's number; otherwise it is appended
// as the next deed and takes its number now, so the number stays used even when nothing is read
// into it.
struct ReceivingLv {
  std::unique_ptr<TKXDataClassObject> fresh;
  bool replacesFirst = false;
};
ReceivingLv TakeReceivingLv(TKXDataObject& identification);

// Puts the deed read into the identification: the first deed takes its whole content
// (TakeOverFirstLv), or it is appended. The receiving deed is empty afterwards.
void PlaceReceivedLv(TKXDataObject& identification, ReceivingLv& receiving);

// A new deed numbered from the identification's "Last LV Index".
std::unique_ptr<TKXDataClassObject> NewNumberedLv(TKXDataObject& identification);

// With "LV mode" 0 the first deed takes the content of the fresh one. The deed keeps its own "Id"
// (its items name it by "IdxLV", the valued objects by their data), and the parcel-building links
// ("Vazby") of its former buildings, building rights and parcels that the fresh content does not
// hold go. Nothing happens without a first deed.
void TakeOverFirstLv(TKXDataObject& identification, TKXDataObject& fresh);

// Whether the user's login to the remote-access service ("WSDP Username" and "WSDP Password" of
// the options) is given; the values are only tested for being empty.
bool WsdpLoginEntered();
