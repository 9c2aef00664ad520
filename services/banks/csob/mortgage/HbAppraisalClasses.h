#pragma once

#include "services/banks/csob/mortgage/HbClassDeclaration.h"
#include "core/data/KXDataClass.h"

// The appraisal record that earlier versions kept under the mortgage bank's own methodology
// (DC_HB_ODHAD) with its parts: findings and risks, the valuation of a building or unit, the
// land, the buildings of a complex, the yield method, the table of units, the recapitulation
// with comparables and acquisition documents, and the report records of that record. Nothing
// makes them any more; they are registered so that stored appraisals holding them load and
// can be converted.
extern TKXDataClass DC_HB_KONSTRUKCE_TISK;
extern TKXDataClass DC_HB_POZEMEK;
extern TKXDataClass DC_HB_OCENENI;
extern TKXDataClass DC_HB_OCENENI_BS;
extern TKXDataClass DC_HB_PRISLUSENSTVI_ITEM;
extern TKXDataClass DC_HB_OCENENI_POZEMEK;
extern TKXDataClass DC_HB_VYNOS_ITEM;
extern TKXDataClass DC_HB_VYNOS;
extern TKXDataClass DC_HB_JEDNOTKY_ITEM;
extern TKXDataClass DC_HB_JEDNOTKY;
extern TKXDataClass DC_HB_NALEZ;
extern TKXDataClass DC_HB_NAKLAD_ITEM;
extern TKXDataClass DC_HB_SN;
extern TKXDataClass DC_HB_REKAPITULACE;
extern TKXDataClass DC_HB_AREAL_ITEM;
extern TKXDataClass DC_HB_ODHAD;
extern TKXDataClass DC_HB_ODHAD_V;
extern TKXDataClass DC_HB_PROTOKOL_V;

// The municipality and cadastral area a fresh appraisal record starts with.
constexpr std::uint32_t kHbDefaultMunicipality = 554782;
constexpr std::uint32_t kHbDefaultCadastralArea = 727121;

// The classes as RegisterHbDataClasses declares them.
HbClassDeclarations HbAppraisalDeclarations();
