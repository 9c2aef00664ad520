#pragma once

#include "core/text/KXString.h"

#include <cstdint>

class TKXDataObject;
class TKXReview;

// What the flood-map window makes of a parcel and of the service's answer, in the window's
// record (DC_POVODNOVA_MAPA).

// The address of the appraised property, the one every page of the report prints
// (AppraisedPropertyAddress); empty while the appraisal has no title page.
TKXString FloodMapAddress(TKXReview& review);

// The place items ("Kraj" to "PC") and "Datum" (today as d.m.yyyy) from the parcel's deed, and
// "Adresa", the appraisal's address.
void FillFloodMapPlace(TKXDataObject& record, TKXReview& review, TKXDataObject& lv, TKXDataObject& parcel);

// One zone of the service: its flag, label, text and the colour of its panel.
struct FloodMapZone {
  const char* flag;
  const char* label;
  const char* text;
  int red;
  int green;
  int blue;
};
// Zones 1 to 4; null for any other.
const FloodMapZone* FloodMapZoneOf(std::uint32_t zone);
// "Zona" and its four flags: only the flag of a zone 1 to 4 is true.
void StoreFloodMapZone(TKXDataObject& record, std::uint32_t zone);
// The flood-zone mark of the risks ("Rizika misto.#0") from the zone of their "Povodnova mapa":
// 2, 4, 8 or 16 for zone 1 to 4; any other zone leaves the mark as it is.
void SetFloodZoneFromMap(TKXDataObject& risks);

// Whether the wallet labels turn red: unless the balance is above 200 and at least 14 whole
// days are left until validTo (date-times).
bool FloodMapWalletWarns(double balance, double validTo, double now);
// "Stav vaší Fluvio Report peněženky: " with the balance in Kč, and the validity label.
TKXString FloodMapWalletText(double balance);
TKXString FloodMapValidityText(double validTo);

// The first page of the report (RTF) as JPEG bytes: laid out by the paginator into
// "PovodnovaMapa.pdf" in a private temporary folder, rendered at dpi into "PovodnovaMapa.jpg"
// there and read back. Raises Exception when no page can be made.
AnsiString FloodMapReportPage(const AnsiString& rtf, int dpi);
// Appends the report page (JPEG bytes) as an attachment to "Podklady.Podklady" of the root.
void AppendFloodMapAttachment(TKXDataObject& root, const AnsiString& jpeg);
