#pragma once

#include "platform/rtl/text/Cp1250Literal.h"

// The hints of the recapitulation's boxes that the user cannot type into: where each kind of
// value comes from. They follow what the recapitulation computes, so that the user knows which
// page to change instead. The values of the overview and the investments name the pages of the
// appraisal itself (appraisal/sections/recap/RecapSourcePages.h).

// The usual prices' companions.
inline constexpr const char* kRecapUnitSumSource =
    "Sečtou se obvyklé ceny zadané u jednotek v přehledu jednotek nebo u částí v tabulce; zde jej nelze změnit."_cp;
inline constexpr const char* kRecapLandSumSource =
    "Vypočte se z ocenění zemědělských pozemků v posudku; zde jej nelze změnit."_cp;
inline constexpr const char* kRecapEuroSource =
    "Vypočte se ze stanovené ceny v Kč podle kurzu banky; zde ji nelze změnit."_cp;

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
