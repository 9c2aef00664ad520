#pragma once

#include <cstdint>
#include <functional>

class TCOMILexikonT;
class TKXDataObject;
class TKXReview;

// What a change of the appraisal's methodology does to the rest of the appraisal's data. The
// title page runs them when its methodology choice loads its value too (userChange false);
// then nothing is emptied or reset, and a value already right is not written again. Each
// answers whether it changed a value, so that only a real change marks the appraisal changed.

// The kind of appraisal ("Druh odhadu") after the user chose a methodology of the group: an
// internal appraisal (0) stays one only where the group's bank names the settings' item that makes
// the user its internal appraiser (internalAppraiserOption) and that item is on; otherwise it
// becomes external (1). Other kinds stay.
std::uint8_t AppraisalKindForGroup(std::uint8_t kind, std::uint32_t group);

// Puts the title-deed identification ("Listy vlastnictvi") into the mode of the methodology.
// With title-deed lists per state an identification by title deeds (mode 1) must be emptied
// first, with a place that was the deeds' own as the lexicon tells (ClearLvListsWithTheirPlace):
// that happens only on the user's change and when confirmEmptying agrees; otherwise
// the identification stays as it is. An identification the user chose to keep (mode 3)
// stays. Without lists per state it becomes one by title deeds with at least one deed.
bool ApplyIdentificationModeForMethodology(TKXDataObject& identification, bool deedListsPerState, bool userChange,
                                           const std::function<bool()>& confirmEmptying, TCOMILexikonT* lexicon);

// Whether putting the identification into the mode of a methodology with title-deed lists per
// state empties its title-deed lists (an identification by title deeds, mode 1).
bool MethodologyChangeEmptiesDeedLists(TKXDataObject& identification, bool deedListsPerState);

// The question asked before the title-deed lists are emptied.
extern const char* const kEmptyDeedListsQuestion;

// Drops the climate-risk results imported for another bank ("Rizika.FyzickaRizikaHS" of the
// root record): only on the user's change towards a methodology group that imports no climate
// risks (one whose bank's risks page is not the HS group's), and only when results are loaded.
bool ResetClimateRisksForGroup(TKXDataObject& root, std::uint32_t group, bool userChange);

// Carries each building's heating ("Vytapeni" of the cost methods, current and future state) over
// from the heating list of methodology "from" to that of "to": the entry of the new list that
// heats the same way, or none where the new list has no such single entry (CarriedHeating).
// True when a heating changed.
bool CarryHeatingToMethodology(TKXReview& review, std::int16_t from, std::int16_t to);

// Writes only a value that differs; true when it wrote.
bool SetByteIfChanged(TKXDataObject& record, const char* path, std::uint8_t value);
bool SetStringIfChanged(TKXDataObject& record, const char* path, const char* value);
bool SetDwordIfChanged(TKXDataObject& record, const char* path, std::uint32_t value);
