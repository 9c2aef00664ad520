#pragma once

#include "core/data/KXDataClass.h"

// The records of the general bank methodology: the imported owner with its address and the
// imported parcel, the holder of values taken over from files of older generations, the space
// types with their catalogue, the root record of every appraisal (DC_REVIEW_DATA) and the
// methodology's static record of run-time flags.
extern TKXDataClass DC_ADR_XML_BW;
extern TKXDataClass DC_VLASTNIK_BW;
extern TKXDataClass DC_POZEMEK_BW;
extern TKXDataClass DC_OBSOLETE;
extern TKXDataClass DC_TYP_PROSTORU;
extern TKXDataClass DC_TYPY_PROSTOR;
extern TKXDataClass DC_REVIEW_DATA;
extern TKXDataClass DC_STATIC_DATA_ALL_BANK;

// Declares and registers the eight classes in the order above.
//
// The root record holds records of classes that higher libraries declare (the identification,
// the cost assessment, the rent roll, the banks' supervisions, the land valuation held by
// DC_OBSOLETE). Their rows name them, and they are taken from the class registry by name when
// this runs, so it runs after every other registration; a further call declares nothing again
// but takes up classes registered since.
void RegisterAllBankDataClasses();
