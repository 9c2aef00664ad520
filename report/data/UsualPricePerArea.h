#pragma once

#include <cstdint>

class TKXDataObject;

// The usual price per square metre of floor area that the HS edition's report prints
// (DC_HS_PREPARE_JOC records).

// Which usual price is divided: the present state's, the future state's, or the one the
// building class calls for (the present state's for a finished building only).
enum class UsualPriceState { present, future, byBuildingClass };

// The item of the usual price: "Obvykla cena SS" or "Obvykla cena BS".
const char* UsualPriceItem(UsualPriceState state, std::uint8_t buildingClass);

// "JOC" = price / area to whole crowns, the area "PPZ" first to hundredths; nothing when the
// area is not positive, and for the state chosen by building class nothing for an empty price.
void FillUsualPricePerArea(double area, double price, UsualPriceState state, TKXDataObject& record);
