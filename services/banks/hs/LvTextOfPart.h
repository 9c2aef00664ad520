#pragma once

class TKXDataObject;
class TKXReview;

// Writes the title-deed text of a parcel of a land method's "Pozemky" list ("LV txt"): "LV: "
// and the name of the title deed whose "Id" is the parcel's "IdxLV", followed by ", k.ú. " and
// the deed's cadastral area when the identification's "LV mode" is 2. When several deeds carry
// the Id the last one's text stays; with none, and for a further part of a split parcel
// ("KindOfPart" 2), the text is empty.
void LvTextOfPart(TKXDataObject& parcel, TKXReview& review);

// Installs LvTextOfPart as the land methods' writer of a parcel's title-deed text.
void InstallLvTextOfPart();
