#pragma once

#include <cstdint>

class TKXDataObject;
class TKXReview;

// What the title page's three choices (methodology, subject and type of valuation) decide of
// the rest of the appraisal: which sections its window lists, how the state-dependent ones are
// captioned, which method variants may be used, and which "Použít v ocenění:" boxes show. They
// read the appraisal's "Titulni strana" and "Druh odhadu" and the bank options of group 9.

// "Druh odhadu" 2 or 3: a stand-alone inspection protocol.
bool IsStandAloneProtocol(std::uint8_t appraisalKind);

// Stores the context into every page and shows or hides the pages (ids of the general
// methodology's navigation) by the methodology, the property and building types and the
// kind of appraisal; then captions the state-dependent pages.
void UpdateSections(TKXReview& review);

// Captions the pages of both states for the building state class (3: current and future
// state on their own pages, two lines each); pages the methodology lacks are skipped.
void SetSectionCaptionsForState(TKXReview& review, std::uint8_t stateClass);

// Switches the method variants (every method entry) by the methodology and the property type.
void UpdateMethodVariants(TKXReview& review);

// Which of the "Použít v ocenění:" boxes show, by the title page's property and building type.
struct TitleUsageBoxes {
  bool unitsCurrent;
  bool unitsFuture;
  bool methodsFuture;
};
TitleUsageBoxes UsageBoxesShown(TKXDataObject& titlePage);

// A bank option of group 9 ("HB.IsInterni"); false when it is not there.
bool BankOptionSet(const char* path);
// The user is the internal appraiser of the group's bank: the bank names the settings' item
// (internalAppraiserOption) and it is on.
bool InternalAppraiserOfGroup(std::uint32_t group);
