#pragma once

#include "core/data/KXDataClass.h"

// The data classes of a property's identification by title deeds: the identification record
// held by the appraisal ("Listy vlastnictvi"), its title deeds, their items and sections, and
// the reference records that copy an item's identifying data.
extern TKXDataClass DC_LV_CAST_STAVBY;
extern TKXDataClass DC_KN_REF;
extern TKXDataClass DC_LV_BONITA;
extern TKXDataClass DC_LV_UCEL_PRAVA;
extern TKXDataClass DC_LV_PS_POZEMEK;
extern TKXDataClass DC_LV_POZEMEK_TYPE;
extern TKXDataClass DC_LV_STAVBA_TYPE;
extern TKXDataClass DC_LV_JEDNOTKA_TYPE;
extern TKXDataClass DC_LV_POZEMEK_TYPE_EX;
extern TKXDataClass DC_LV_PRAVO_STAVBY_TYPE;
extern TKXDataClass DC_LV_STAVBA;
extern TKXDataClass DC_LV_POZEMEK;
extern TKXDataClass DC_LV_JEDNOTKA;
extern TKXDataClass DC_LV_PRAVO_STAVBY;
extern TKXDataClass DC_LV_NEREGISTROVANA_NEMOVITOST;
extern TKXDataClass DC_LV_VLASTNIK;
extern TKXDataClass DC_LV_OPRAVNENY;
extern TKXDataClass DC_LV_LISTINA;
extern TKXDataClass DC_LV_JINA_PRAVA;
extern TKXDataClass DC_LV_RIZENI;
extern TKXDataClass DC_LV_UPOZORNENI;
extern TKXDataClass DC_LV_NABYVACI_TITUL;
extern TKXDataClass DC_LV;
extern TKXDataClass DC_LV_VAZBA;
extern TKXDataClass DC_LISTY_VLASTNICTVI;

// Declares and registers the 25 classes, each after the classes its lists and sub-objects
// hold. The owner's persons are records of the common class DC_ADRESA, which must be
// registered before (RegisterCommonDataClasses).
void RegisterLvDataClasses();

// The identification subsystem's part of the program's start-up; a further call does nothing.
void RegisterIdentificationClasses();
