#pragma once

class TKXDataObject;

// The price of an apartment-building unit ("DC VECNA THU" record of the unit list): its floor
// area from the rooms' area expressions, its countable area from the rooms' counted areas, and
// "Cena celkem" from the countable area and "Jednotkova cena", with the front garden and the
// garage added when they and the unit price are filled.
void RecomputeApartmentUnitPrice(TKXDataObject& unit);
