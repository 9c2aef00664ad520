#pragma once

#include "core/data/KXDataClass.h"

// The records of the appraisal document's own objects: the context record that report
// templates walk objects and methods with, a part's yield figures (run time only), a part of
// the appraisal with its place and title-deed items, and a valued object.
extern TKXDataClass DC_OBJ_TMP;
extern TKXDataClass DC_VA_T3K;
extern TKXDataClass DC_PART;
extern TKXDataClass DC_OBJECT;

// Declares and registers DC_OBJ_TMP, DC_VA_T3K, DC_PART and DC_OBJECT in this order. (The
// methodology registry needs no registration: it is made on first use.)
//
// Start-up order: RegisterCoreClasses, RegisterCommonDataClasses (the address record that a
// part's "Nemovitost" holds), RegisterIdentificationClasses, then this. A part's lists
// "Vlastnici", "Stavby", "Pozemky" and "Jednotky" hold records of the identification's
// title-deed classes, which sit in a higher library: they are taken from the class registry
// by name when this runs. A further call declares nothing again but takes up title-deed
// classes registered since.
void RegisterReviewDataClasses();
