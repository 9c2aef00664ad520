#pragma once

#include "core/data/KXDataClass.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;
class TKXDateTime;
class TKXList;
class TPodatelna;
class TStream;

// The filings made with iPodatelna: one record per submission ("DC_HB_PODANI_ITEM") in the
// store "DC_HB_PODANI", whose "Podání" owns them, oldest first, and whose unsaved "FPodání"
// refers to those the list window shows. Kept in "Podatelna.dat" of the user's data folder,
// with the previous file as "Podatelna.bak" and the last one that failed to load as
// "Podatelna.err".
extern TKXDataClass DC_HB_PODANI_ITEM;
extern TKXDataClass DC_HB_PODANI;
void RegisterFilingStoreClasses();

// The picture of a state: 0 refused ("Odmitnuto"), 1 accepted ("Prevzato"), 2 any other.
std::uint32_t FilingStateIcon(const AnsiString& state);
// One more than the largest running number of the list; 1 for an empty one.
std::uint32_t NextFilingNumber(const TKXList& filings);

// The list window's filter ("Filtr"): every filing, or those of the last week or month.
enum class TFilingFilter : std::uint8_t { All = 0, LastWeek = 1, LastMonth = 2 };
// Makes "FPodání" refer to the filings of "Podání" that the filter lets through on the day: a
// filing is shown for its own day and the 6 (week) or 30 (month) days after; a date that does
// not parse counts as long past.
void ShowFilings(TKXDataObject& store, TFilingFilter filter, const TKXDateTime& today);

// Appends a filing of today and saves the store.
void AddFiling(TPodatelna& podatelna, std::uint32_t id, const AnsiString& appraisalNumber, const AnsiString& orderer,
               const AnsiString& state);
// Gives every filing of the submission the state and saves the store, even when none has it.
void SetFilingState(TPodatelna& podatelna, std::uint32_t id, const AnsiString& state);

// Writes the store, its previous file kept as the backup; a failure is shown to the user and
// leaves the store in memory as it was.
void SavePodatelnaData(TPodatelna& podatelna);
// Reads the store from the stream; raises when the stream holds no store of filings (a record
// of another class included) or a damaged one.
void ReadFilingStore(TKXDataObject& store, TStream& stream);
// Reads the store object from the file; on failure the text says why.
bool LoadPodatelnaFile(TPodatelna& podatelna, const AnsiString& path, AnsiString& error);
// Makes the store (or empties the one there, which stays the same object) and reads it at
// start-up, falling back on the backup and telling the user how that went; the program starts
// in any case.
void LoadPodatelnaData(TPodatelna& podatelna);
