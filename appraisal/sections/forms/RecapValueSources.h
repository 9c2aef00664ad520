#pragma once

#include "platform/rtl/text/Cp1250Literal.h"

// The hints of the recapitulation's boxes that the user cannot type into: where each kind of
// value comes from. They follow what the recapitulation computes, so that the user knows which
// page to change instead.

// The overview, summed over the parts of the property from their valuations.
inline constexpr const char* kRecapCostSource =
    "Sečte se z věcných hodnot staveb a pozemků oceněných na stránkách Věcná hodnota a Pozemky; zde ji nelze změnit."_cp;
inline constexpr const char* kRecapBuildingsSource =
    "Sečte se z věcných hodnot staveb oceněných na stránce Věcná hodnota; zde ji nelze změnit."_cp;
inline constexpr const char* kRecapOtherBuildingsSource =
    "Sečte se z věcných hodnot ostatních staveb oceněných v posudku; zde ji nelze změnit."_cp;
inline constexpr const char* kRecapReproductionSource =
    "Sečte se z reprodukčních hodnot staveb oceněných na stránce Věcná hodnota; zde ji nelze změnit."_cp;
inline constexpr const char* kRecapLandSource =
    "Sečte se z hodnot pozemků oceněných na stránce Pozemky; zde ji nelze změnit."_cp;
inline constexpr const char* kRecapComparisonSource =
    "Přebírá se z ocenění na stránce Porovnávací metoda; zde ji nelze změnit."_cp;
inline constexpr const char* kRecapYieldSource = "Přebírá se z ocenění na stránce Výnosová metoda; zde ji nelze změnit."_cp;

// The usual prices' companions.
inline constexpr const char* kRecapUnitSumSource =
    "Sečtou se obvyklé ceny zadané u jednotek v přehledu jednotek nebo u částí v tabulce; zde jej nelze změnit."_cp;
inline constexpr const char* kRecapLandSumSource =
    "Vypočte se z ocenění zemědělských pozemků v posudku; zde jej nelze změnit."_cp;
inline constexpr const char* kRecapEuroSource =
    "Vypočte se ze stanovené ceny v Kč podle kurzu banky; zde ji nelze změnit."_cp;
inline constexpr const char* kRecapInvestmentsSource =
    "Přebírá se z nákladů na stránce Posouzení nákladů; zde je nelze změnit."_cp;

// Agricultural land.
inline constexpr const char* kRecapAreaSource = "Sečte se z výměr oceněných pozemků; zde ji nelze změnit."_cp;
inline constexpr const char* kRecapUnitPurchasePriceSource =
    "Vypočte se z kupní ceny a výměry celkem; zde ji nelze změnit."_cp;
inline constexpr const char* kRecapAcceptedPriceSource =
    "Vypočte se ze stanovené obvyklé ceny a výměry celkem; zde ji nelze změnit."_cp;
inline constexpr const char* kRecapLandUnitPriceSource =
    "Vypočte se z cen a výměr oceněných pozemků tohoto druhu; zde ji nelze změnit."_cp;

// The development project's totals.
inline constexpr const char* kRecapUnitAreaSource = "Sečte se z ploch jednotek v tabulce; zde ji nelze změnit."_cp;
inline constexpr const char* kRecapUnitColumnSource =
    "Sečte se z cen jednotek ve sloupci tabulky nad ním; zde jej nelze změnit."_cp;
inline constexpr const char* kRecapHouseTotalSource =
    "Sečte se z řádků přehledu rodinných domů; zde jej nelze změnit."_cp;
inline constexpr const char* kRecapProjectSumSource =
    "Sečte se z cen jednotek na kartách Bytové prostory, Nebytové prostory a Garážová stání a z přehledu "
    "rodinných domů; zde jej nelze změnit."_cp;
inline constexpr const char* kRecapProjectNetSumSource =
    "Sečte se z cen bez DPH jednotek na kartách Bytové prostory, Nebytové prostory a Garážová stání; zde jej "
    "nelze změnit."_cp;
