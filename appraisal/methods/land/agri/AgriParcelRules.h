#pragma once

#include "core/classes/KXBasic.h"
#include "core/text/KXString.h"
#include "appraisal/methods/land/agri/AgriLandMembers.h"

#include <cstdint>
#include <vector>

class TKXDataObject;
class TKXList;

// The rules of the valued parcels' sheet of the agricultural and forest land frames, without
// the sheet. identification is the appraisal's record "Listy vlastnictvi": its list of title
// deeds of the same name, "LV mode", "IsValidated" and the counter "Last LV ID".

// The title deed whose "Id" is the parcel's "IdxLV"; else the first deed of the list when
// fallBackToFirst, else null. Null without deeds.
TKXDataObject* ParcelTitleDeedOf(TKXDataObject& identification, TKXDataObject& parcel, bool fallBackToFirst);
// Whether the identification lists at least one title deed.
bool HasTitleDeeds(TKXDataObject& identification);

// Sets the deed's "IsValidated" to the flag (when a deed is given); a false flag also lowers
// the identification's own "IsValidated". The only way these frames lower it.
void MarkParcelValidated(TKXDataObject& identification, bool flag, TKXDataObject* deed);

// The choice table of the title-deed column: one row per deed ("LV: " + "Nazev" + ", k.ú. " +
// "KU TXT", the alternative text "Nazev"), only the first with "LV mode" 0, and the end row.
class TLvChoiceTable {
 public:
  void Build(TKXDataObject& identification);
  const SelItem* Rows() const { return rows_.data(); }
  // The text the parcel keeps in "LV txt" for the deed: the long text with "LV mode" 2, else
  // the deed's name; false when the table has no row of the id.
  bool TextFor(std::uint32_t deedId, bool longText, TKXString& text) const;

 private:
  std::vector<TKXString> texts_;
  std::vector<TKXString> names_;
  std::vector<SelItem> rows_{kSelItemEndRow};
};

// The title-deed column is shown when there is a deed and "LV mode" is not 0.
bool IsLvColumnShown(TKXDataObject& identification);

enum class AgriCellState : std::uint8_t { Editable = 0, ReadOnly = 1, Hidden = 2 };
AgriCellState AgriParcelCellState(AgriLandMember member, AgriColumnRole role, TKXDataObject& parcel);

// The text of the verify button: none on a parcel kept by hand, "Nahlížení do KN" on a
// verified one, else "Ověřit v KN".
const char* VerifyButtonText(TKXDataObject& parcel);

// What a click on the verify button does.
enum class VerifyClick : std::uint8_t { WarnNoTitleDeeds, Nothing, OpenViewer, Verify };
VerifyClick VerifyClickAction(TKXDataObject& identification, TKXDataObject& parcel);

// "Nejsou zadány žádné údaje o LV", the warning of every command that needs a title deed.
extern const char* const kNoTitleDeedsText;

// After the sheet inserted the copy of the parcel below it: the parcel becomes a split parcel
// (a part stays a part) and the copy a further part without parcel numbers.
void MarkSplitParts(TKXDataObject& parcel, TKXDataObject& copy);

// Whether the member's sheet lets lines be added and deleted (the JTC comparison's does not).
bool AgriSheetChangesLines(AgriLandMember member);

// The parcel changed in the column of the role; choices is the table last built for the
// title-deed column (null when none was). True when the sheet must be refreshed.
bool AgriParcelChanged(AgriLandMember member, AgriColumnRole role, TKXDataObject& identification,
                       TKXDataObject& parcel, const TLvChoiceTable* choices, TKXDataObject* options);

// The parcel's BPEJ unit price ("JC") by the official list, 0 for a code it lacks.
void PriceParcelByBpej(TKXDataObject& parcel);
// "HRRE" and "JCHRRE" of the parcel of the arable (grassland false) or grassland member, with
// the subsidy of the calculation options (null: none).
void PriceParcelByHrreOptions(TKXDataObject& parcel, bool grassland, TKXDataObject* options);

// The member's parcels that a shipped table prices at 0 for want of their row, one text each
// ("Pozemek 123/4 (BPEJ 50100): BPEJ nenalezena."); none for the members with prices of
// their own.
std::vector<AnsiString> AgriLandTableGaps(AgriLandMember member, TKXDataObject& data);

// The check of a typed parcel number: "PČ kmen" up to 99999, "PČ poddělení" up to 999, "PČ
// díl" up to 9; every other column is accepted.
bool ValidateAgriParcelField(AgriColumnRole role, const char* text, TKXString& message);

// A line the user added: it takes the next "Last LV ID" as its "Index".
void AgriParcelInserted(TKXDataObject& identification, TKXDataObject& parcel);
// A line the user deleted; parcels is the list without it. The parcel's links in the
// identification go only when no other line keeps its "Index" (a split part shares it).
void AgriParcelDeleted(TKXDataObject& identification, TKXList& parcels, TKXDataObject* removed);
