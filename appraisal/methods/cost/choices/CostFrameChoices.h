#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct SelItem;

// Choice lists and derived codes of the cost-method frame that depend on no widget.

// The price sources ("Zdroj cen"): manual entry first, then RTS and ÚRS when their catalogue
// loads; ended by the end row.
std::vector<SelItem> PriceSourceItems(bool rtsLoaded, bool ursLoaded);

// The construction characteristic ("Konstrukcni charakteristika", 1 to 6) of a construction
// type ("Konstrukce"), and back.
std::uint32_t CharacteristicOfConstruction(std::uint8_t construction);
std::uint8_t ConstructionOfCharacteristic(std::uint32_t characteristic);

// The heating lists ("Vytapeni"), grouped, each entry with its report text.
enum class HeatingList : std::uint8_t { A, B, C, D, E };
const SelItem* HeatingItems(HeatingList list);
// The building's list by methodology group (0 when no methodology is chosen: no list), property
// group and property type; null for no list.
std::optional<HeatingList> BuildingHeatingList(std::uint8_t methodologyGroup, std::uint32_t propertyGroup,
                                               std::int32_t propertyType);
const SelItem* BuildingHeatingItems(std::uint8_t methodologyGroup, std::uint32_t propertyGroup,
                                    std::int32_t propertyType);
// The unit's list; a group of 0 gets the list of the other groups.
HeatingList UnitHeatingList(std::uint8_t methodologyGroup, std::uint32_t propertyGroup, std::int32_t propertyType);
const SelItem* UnitHeatingItems(std::uint8_t methodologyGroup, std::uint32_t propertyGroup, std::int32_t propertyType);

// The unit price a picked cost indicator's price text gives: cut at the first ",", spaces and
// non-breaking spaces dropped, read as a whole number; 0 when the rest is no number or too long
// to be a price.
std::int64_t IndicatorUnitPrice(std::string_view priceText);
