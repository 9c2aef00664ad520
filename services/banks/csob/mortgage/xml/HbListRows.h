#pragma once

#include <cstdint>

class TKXDataObject;
class TKXList;

// The rows of three small lists of the mortgage bank's filing document: the contact e-mails,
// the risks and the attachments.

// The bank's e-mail address: dotted atoms, "@", dotted atoms and a top-level domain of two to
// six letters; the whole text must match.
extern const char kHbEmailPattern[];

// Replaces the list (records of DC_XHBEmail) with the addresses of the text, split at every ","
// and ";" and trimmed; an empty part between separators stays as an empty address for the export to report.
void SplitHbEmailList(const char* text, TKXList& emails);

// Appends the risk row of the bank's code to the list (records of DC_XHBRizikaOdhadu) when the
// level of the item of the group (0 rights, 1 place, 2 burdens, 3 state) of the risk record
// reaches the threshold and the list has no row of that code yet. A level never answered holds
// the Byte's empty value (255) and reaches every threshold. The place's flood item and the
// noise and pollution items say whether the risk was judged at all.
void AddHbRisk(TKXDataObject& risks, TKXList& rows, const char* code, std::uint8_t group, std::uint16_t item,
               std::uint8_t threshold);

// Replaces the target list with copies of the attachments of the source list (DC_PODKLAD) that
// are filed and attached to the report, each sheet listing the files its kind shows.
void CopyHbAttachments(TKXList* source, TKXList& target);

// The file slots (1 to 8) that a sheet of the kind shows.
bool HbSheetShowsSlot(std::uint32_t kind, int slot);
