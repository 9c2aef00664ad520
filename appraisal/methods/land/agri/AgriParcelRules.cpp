/*
 * Applies the rules of one parcel row: what each cell shows and allows, what a changed cell does
 * to the rest of the row, and what adding, splitting or deleting a row does to the identification
 * record. The functions keep nothing between calls; they read and write the data objects they are
 * given. The one lasting state is the title-deed choice table, which has to be built before a
 * changed deed can fill the parcel's text. Edits that undo a check end in MarkParcelValidated, and
 * prices come from the official list or the HRRE calculation.
 */
#include "appraisal/methods/land/agri/AgriParcelRules.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "core/text/Validators.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/identification/deeds/ParcelBuildingLinks.h"
#include "appraisal/methods/comparison/agricultural/AgriculturalLandContext.h"
#include "appraisal/methods/comparison/agricultural/LandTableGaps.h"
#include "appraisal/methods/comparison/agricultural/SoilPriceHook.h"
#include "appraisal/methods/comparison/agricultural/SoilQualityPricing.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// "KindOfPart" of a parcel line.
constexpr std::uint8_t kAgriWholeParcel = 0;
constexpr std::uint8_t kAgriSplitParcel = 1;
constexpr std::uint8_t kAgriParcelPart = 2;

// "LV mode" with which only the first deed is offered, and with which the long text is kept.
constexpr std::uint8_t kAgriFirstDeedOnly = 0;
constexpr std::uint8_t kAgriLongDeedText = 2;

TKXList* AgriTitleDeeds(TKXDataObject& identification) { return identification.GetList("Listy vlastnictvi"); }

bool IsPartRow(TKXDataObject& parcel) { return parcel.GetByte("KindOfPart") == kAgriParcelPart; }

// The columns that a part of a split parcel does not show: it has no deed and no check of its own.
bool HiddenOnPart(AgriColumnRole role) {
  return role == AgriColumnRole::TitleDeed || role == AgriColumnRole::Validated || role == AgriColumnRole::Detail ||
         role == AgriColumnRole::Verify;
}

// Expects hidden cells to be sorted out by AgriParcelCellState. Roles without a case of their own,
// such as Bpej or UnitPrice, end up editable, so a new role that must be locked needs its own
// case.
AgriCellState StateBeforeParts(AgriLandMember member, AgriColumnRole role, TKXDataObject& parcel) {
  using Role = AgriColumnRole;
  const bool manual = parcel.GetBool("IsManual");
  switch (role) {
    case Role::TitleDeed: return IsPartRow(parcel) ? AgriCellState::ReadOnly : AgriCellState::Editable;
    case Role::Stem:
    case Role::Subdivision:
      return manual || IsPartRow(parcel) ? AgriCellState::ReadOnly : AgriCellState::Editable;
    case Role::Area:
      // The area opens only once the parcel is split, for the split parcel (1) as well as for its
      // parts (2); a whole parcel (0) keeps it locked.
      return parcel.GetByte("KindOfPart") != kAgriWholeParcel ? AgriCellState::Editable : AgriCellState::ReadOnly;
    case Role::Verify:
      // The BPEJ comparison keeps the cell active; its click does nothing on such a row.
      return manual && member != AgriLandMember::BpejComparison ? AgriCellState::ReadOnly : AgriCellState::Editable;
    case Role::Slash:
    case Role::PartNumber:
    case Role::Origin:
    case Role::Validated:
    case Role::BpejPrice:
    case Role::HrrePrice: return AgriCellState::ReadOnly;
    default: return AgriCellState::Editable;
  }
}

}  // namespace

const char* const kNoTitleDeedsText = "Nejsou zadány žádné údaje o LV"_cp;

TKXDataObject* ParcelTitleDeedOf(TKXDataObject& identification, TKXDataObject& parcel, bool fallBackToFirst) {
  const std::uint32_t id = parcel.GetDword("IdxLV");
  TKXDataObject* first = nullptr;
  TKXDataObject* own = nullptr;
  // The walk cannot stop early, so the tests on first and own make the earliest record win. With
  // "IdxLV" 3 and deeds 1, 3, 3 the second deed is returned.
  ForEachRecord(AgriTitleDeeds(identification), [&](TKXDataObject* deed) {
    if (!first) first = deed;
    if (!own && deed->GetDword("Id") == id) own = deed;
  });
  if (own) return own;
  return fallBackToFirst ? first : nullptr;
}

bool HasTitleDeeds(TKXDataObject& identification) {
  bool any = false;
  ForEachRecord(AgriTitleDeeds(identification), [&any](TKXDataObject*) { any = true; });
  return any;
}

// The two flags are not symmetrical: true reaches only the deed, because one good result says
// nothing about the other parcels. With true and a null deed nothing changes.
void MarkParcelValidated(TKXDataObject& identification, bool flag, TKXDataObject* deed) {
  if (deed) deed->SetBool("IsValidated", flag);
  if (!flag) identification.SetBool("IsValidated", false);
}

void TLvChoiceTable::Build(TKXDataObject& identification) {
  const bool firstOnly = identification.GetByte("LV mode") == kAgriFirstDeedOnly;
  std::vector<TKXDataObject*> deeds;
  // The deeds are collected first so that their final number is known before any text is stored.
  ForEachRecord(AgriTitleDeeds(identification), [&](TKXDataObject* deed) {
    if (!firstOnly || deeds.empty()) deeds.push_back(deed);
  });
  texts_.clear();
  names_.clear();
  // The rows keep bare pointers into texts_ and names_. Reserving the full size stops push_back
  // from moving the strings, which could leave earlier rows pointing at freed text. For the same
  // reason rows obtained before a new Build must not be used after it.
  texts_.reserve(deeds.size());
  names_.reserve(deeds.size());
  rows_.clear();
  for (TKXDataObject* deed : deeds) {
    const TKXString name = deed->GetString("Nazev");
    texts_.push_back(TKXString("LV: ") + name.c_str() + ", k.ú. "_cp + deed->GetString("KU TXT").c_str());
    names_.push_back(name);
    rows_.push_back({deed->GetDword("Id"), texts_.back().c_str(), names_.back().c_str(), kSelItemNoImage});
  }
  rows_.push_back(kSelItemEndRow);
}

// On false the caller's text is left untouched. This also happens for an existing deed when only
// the first one is offered.
bool TLvChoiceTable::TextFor(std::uint32_t deedId, bool longText, TKXString& text) const {
  const SelItem* row = FindSelItem(deedId, rows_.data());
  if (!row) return false;
  text = longText ? row->text : row->alt_text;
  return true;
}

bool IsLvColumnShown(TKXDataObject& identification) {
  return HasTitleDeeds(identification) && identification.GetByte("LV mode") != kAgriFirstDeedOnly;
}

AgriCellState AgriParcelCellState(AgriLandMember member, AgriColumnRole role, TKXDataObject& parcel) {
  // Tested first, so a part hides these cells whatever state the role alone would give.
  if (IsPartRow(parcel) && HiddenOnPart(role)) return AgriCellState::Hidden;
  return StateBeforeParts(member, role, parcel);
}

const char* VerifyButtonText(TKXDataObject& parcel) {
  if (parcel.GetBool("IsManual")) return "";
  return parcel.GetBool("IsValidated") ? "Nahlížení do KN"_cp : "Ověřit v KN"_cp;
}

VerifyClick VerifyClickAction(TKXDataObject& identification, TKXDataObject& parcel) {
  // The order matters: without deeds even a parcel kept by hand gives the warning, and only then
  // does a manual row ignore the click.
  if (!HasTitleDeeds(identification)) return VerifyClick::WarnNoTitleDeeds;
  if (parcel.GetBool("IsManual")) return VerifyClick::Nothing;
  return parcel.GetBool("IsValidated") ? VerifyClick::OpenViewer : VerifyClick::Verify;
}

// Only a whole parcel changes its kind, so splitting a part again leaves it at 2 and the copy also
// becomes 2. "Index" is not touched here; AgriParcelDeleted relies on rows of one parcel sharing
// it.
void MarkSplitParts(TKXDataObject& parcel, TKXDataObject& copy) {
  if (parcel.GetByte("KindOfPart") == kAgriWholeParcel) parcel.SetByte("KindOfPart", kAgriSplitParcel);
  copy.SetByte("KindOfPart", kAgriParcelPart);
  copy.SetString("PCKmen", "");
  copy.SetString("PCPoddeleni", "");
  copy.SetString("PCDil", "");
}

bool AgriSheetChangesLines(AgriLandMember member) { return member != AgriLandMember::JtcComparison; }

void PriceParcelByBpej(TKXDataObject& parcel) {
  double price = 0;
  OfficialBpejPrice(std::int32_t(parcel.GetDword("BPEJ")), price);
  parcel.SetDouble("JC", price);
}

void PriceParcelByHrreOptions(TKXDataObject& parcel, bool grassland, TKXDataObject* options) {
  // The context is built anew on each call, so changed options take effect at the next pricing.
  // Both the options and the official price lookup are set before the pricing runs.
  AgriculturalLandContext context;
  context.options = ReadAgriculturalLandOptions(options);
  context.officialPrice = OfficialBpejPrice;
  PriceParcelByHrre(context, parcel, grassland);
}

std::vector<AnsiString> AgriLandTableGaps(AgriLandMember member, TKXDataObject& data) {
  LandTableUse use = LandTableUse::None;
  switch (member) {
    case AgriLandMember::JtcComparison:
    case AgriLandMember::BpejComparison: use = LandTableUse::SoilPrice; break;
    case AgriLandMember::Hrre:
    case AgriLandMember::Grassland: use = LandTableUse::SoilHrre; break;
    case AgriLandMember::Forest: use = LandTableUse::Forest; break;
    // Hop field, orchard, vineyard and other land keep None, as they use no shipped table.
    default: break;
  }
  AgriculturalLandContext context;
  context.officialPrice = OfficialBpejPrice;
  return MissingLandTableRows(context, data, use);
}

// Expects the new value to be in the parcel already, since the deed and the BPEJ code are read
// back from it. The result is true when other cells of the row may have changed too.
bool AgriParcelChanged(AgriLandMember member, AgriColumnRole role, TKXDataObject& identification,
                       TKXDataObject& parcel, const TLvChoiceTable* choices, TKXDataObject* options) {
  using Role = AgriColumnRole;
  switch (role) {
    case Role::TitleDeed: {
      TKXString text;
      const bool longText = identification.GetByte("LV mode") == kAgriLongDeedText;
      // Without a table, or without a row for the deed, the old "LV txt" stays.
      if (choices && choices->TextFor(parcel.GetDword("IdxLV"), longText, text)) parcel.SetString("LV txt", text);
      return false;
    }
    case Role::Stem:
    case Role::Subdivision:
      // An edited number denotes another parcel, so the identifiers and the check made for the old
      // number no longer apply.
      parcel.SetString("Id", "");
      parcel.SetString("IdLV", "");
      parcel.SetString("IdStavba", "");
      parcel.SetBool("IsValidated", false);
      // No fallback to the first deed here: a parcel whose deed is not found must not lower the
      // flag of an unrelated deed. The identification's flag falls in either case.
      MarkParcelValidated(identification, false, ParcelTitleDeedOf(identification, parcel, false));
      return true;
    case Role::Bpej:
      // The same code leads to different prices: the arable and grassland members compute
      // "JCHRRE", the two comparisons look up "JC", and the others, such as the forest, leave the
      // price alone.
      if (member == AgriLandMember::Hrre || member == AgriLandMember::Grassland) {
        PriceParcelByHrreOptions(parcel, member == AgriLandMember::Grassland, options);
        return true;
      }
      if (member == AgriLandMember::JtcComparison || member == AgriLandMember::BpejComparison) {
        PriceParcelByBpej(parcel);
        return true;
      }
      return false;
    case Role::Region:
      if (member != AgriLandMember::Grassland) return false;
      PriceParcelByHrreOptions(parcel, true, options);
      return true;
    default: return false;
  }
}

bool ValidateAgriParcelField(AgriColumnRole role, const char* text, TKXString& message) {
  switch (role) {
    case AgriColumnRole::Stem: return ValidateStringPNUM5(text, message);
    case AgriColumnRole::Subdivision: return ValidateStringPNUM3(text, message);
    case AgriColumnRole::PartNumber: return ValidateStringPNUM1(text, message);
    default: return true;
  }
}

void AgriParcelInserted(TKXDataObject& identification, TKXDataObject& parcel) {
  // With "Last LV ID" 7 the new row gets 8 and the counter is stored as 8. Deleting a row does not
  // lower the counter, so a later row does not take over the number of a deleted one.
  const std::uint32_t index = identification.GetDword("Last LV ID") + 1;
  identification.SetDword("Last LV ID", index);
  parcel.SetDword("Index", index);
  MarkParcelValidated(identification, false, nullptr);
}

void AgriParcelDeleted(TKXDataObject& identification, TKXList& parcels, TKXDataObject* removed) {
  MarkParcelValidated(identification, false, nullptr);
  // Without the removed record its "Index" is unknown, so only the flag is lowered and the links
  // stay. Otherwise the record must still be alive here, although it has left the list.
  if (!removed) return;
  const std::uint32_t index = removed->GetDword("Index");
  bool kept = false;
  // If two rows share index 8, deleting one keeps the links because the other still matches;
  // deleting the second finds no match and unlinks 8.
  ForEachRecord(&parcels, [&](TKXDataObject* parcel) { kept = kept || (parcel != removed && parcel->GetDword("Index") == index); });
  if (!kept) UnlinkParcel(identification, index);
}
