#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataClass;
class TKXDataClassObject;
class TKXDataObject;

// The records the HS bank's SPZ exports hand to the SPZ writer: DC_SPZ_EXTRA, whose one
// record SpzExtra carries every value the exports prepare for the keys, and DC_XMLPACK, the
// property-identification pack each export fills and writes as XML.
extern TKXDataClass DC_SPZ_EXTRA;
extern TKXDataClass DC_XMLPACK;

// The process-wide record of DC_SPZ_EXTRA; null before RegisterSpzDataClasses.
TKXDataClassObject* SpzExtra();

// Where the writer finds a development project's unit overview: its path in the appraisal and
// the usual-price and cost-value columns of its rows.
struct TSpzUnitOverview {
  AnsiString path = "Prehled jednotek";
  AnsiString usualPriceColumn = "OCB";
  AnsiString costValueColumn = "VHB";
};
TSpzUnitOverview& SpzUnitOverview();

// "SOUHRN_DUM_GARAZ" and "POCET_STRAN" 0; every other item is empty.
void SpzExtraDefaults(TKXDataObject* record);

// Every export starts from a fresh SpzExtra and the overview's start values, so that nothing of
// an earlier export (another client's) reaches its files.
void ResetSpzExportState();

// Registers both classes and makes SpzExtra; a further call does nothing.
void RegisterSpzDataClasses();
// Frees SpzExtra and takes the classes out of the registry.
void FreeSpzDataClasses();
