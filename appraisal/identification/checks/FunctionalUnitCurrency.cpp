/*
 * Walks the used items of each deed, asks the cadastre about them and compares its record with the
 * stored data. Each item check runs in the same order: announce the step, ask, let Settled sort
 * the outcome, fill in missing identifiers, compare. Identifiers are filled before the comparison,
 * so on a deed without "IdKN" a value just taken over does not count as a difference. State about
 * the deed starts afresh with each one, while the result and the stop after an unanswered question
 * hold for the whole walk.
 */
#include "appraisal/identification/checks/FunctionalUnitCurrency.h"

#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "core/time/KXDateTime.h"
#include "appraisal/identification/records/CadastreCodeLists.h"
#include "appraisal/identification/records/TitleDeedCodeLists.h"
#include "appraisal/identification/search/ItemSearch.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/identification/verification/CadastreServices.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdint>
#include <string>

namespace {

const char* const kCurrencyStepText = "Kontroluje se aktuálnost údajů vůči katastru nemovitostí. "_cp;
const char* const kCurrencyOutdated = " již nejsou aktuální podle současného stavu KN."_cp;

AnsiString CurrencyItemText(TKXDataObject& item, const char* key) { return item.GetString(key).c_str(); }

// The cadastre's number of the code, empty for a code the list does not hold.
AnsiString CurrencyCodeText(const KnCodeRow* table, std::uint32_t code) {
  // A code outside the table comes back negative and becomes empty text, which then matches only
  // an empty code in the cadastre's record.
  const std::int32_t value = KnCodeValue(table, code);
  return value < 0 ? AnsiString() : std::to_string(value);
}

// Reads the stored unsigned value as signed, so 0xFFFFFFFF becomes "-1" and not "4294967295".
AnsiString CurrencySignedCode(TKXDataObject& item, const char* key) { return std::to_string(std::int32_t(item.GetDword(key))); }

// "31.12.2099" of the cadastre's "2099-12-31".
AnsiString CurrencyDateText(const AnsiString& yearMonthDay) {
  TKXDateTime date;
  date.DateFromString(yearMonthDay.c_str(), edfYearMonthDay);
  return date.DateToString(edfDot).c_str();
}

// One deed's walk: its identifier, or the one its items are found on when it has none yet.
class CurrencyWalk {
 public:
  // Holds references and pointers to the caller's objects and owns none of them; lvs and progress
  // may be null.
  CurrencyWalk(TKXDataObject& identification, TKXList* lvs, TKXConsistList& consistList, TFcCheckProgress* progress)
      : identification_(identification), lvs_(lvs), consistList_(consistList), progress_(progress) {}

  bool Run() {
    // A null list counts as no deeds, and the result stays true.
    const std::uint16_t count = lvs_ ? lvs_->GetCount() : 0;
    for (std::uint16_t i = 0; i < count && !silenced_; ++i)
      if (TKXDataObject* deed = itemsearch::RecordAt(lvs_, i)) CheckDeed(*deed);
    return result_;
  }

 private:
  void CheckDeed(TKXDataObject& deed) {
    // Decided once, before any item is visited, so all items of the deed are treated alike even
    // after the first of them has supplied an identifier.
    noDeedId_ = deed.GetString("IdKN").IsEmpty();
    collectedId_.clear();
    severalDeeds_ = false;
    // The order matters on a deed without identifier: the first non-empty deed identifier met
    // becomes the deed's "IdKN", so buildings take precedence over units, parcels and rights.
    VisitUsed(deed, "Stavby", [&](TKXDataObject& item) { CheckBuilding(item); });
    VisitUsed(deed, "Jednotky", [&](TKXDataObject& item) { CheckUnit(item); });
    VisitUsed(deed, "Pozemky", [&](TKXDataObject& item) { CheckParcel(deed, item); });
    VisitUsed(deed, "Prava stavby", [&](TKXDataObject& item) { CheckRight(deed, item); });
    // After an unanswered question the deed's "IdKN" is not written, because only some items were
    // asked about. Items already settled keep the "IdLV" they were given.
    if (silenced_) return;
    if (noDeedId_) deed.SetString("IdKN", collectedId_);
    if (severalDeeds_)
      Warn("Nemovitosti evidované na LV č. "_cp + CurrencyItemText(deed, "Nazev") + "jsou v současnosti evidované na více LV ."_cp);
  }

  template <class Check>
  void VisitUsed(TKXDataObject& deed, const char* listName, Check check) {
    if (silenced_) return;
    // The search serves as a loop here: answering true ends it, which happens once the cadastre
    // has failed to answer, and the record it returns is not used.
    itemsearch::FirstInList(deed.GetList(listName), [&](TKXDataObject& item) {
      if (item.GetBool("IsUsed")) check(item);
      return silenced_;
    });
  }

  void CheckBuilding(TKXDataObject& building) {
    const AnsiString label = BuildingLabelFc(&identification_, lvs_, building, true, true, false, true);
    Step("Stavba "_cp + label);
    // Other kinds are not asked about. The step was announced before this test, so progress still
    // moves on by one for such a building.
    const std::uint32_t kind = building.GetDword("TypStavbyCode");
    if (kind != 0 && kind != 1) return;
    const auto answer = CadastreServices().VerifyBuildingInCadastre(building, message_, false);
    if (!Settled(answer, "Stavba "_cp + label + " označená jako součást funkčního celku již není v katastru nemovitostí evidována."_cp))
      return;
    const ISKNStavbaDef& record = answer.record;
    FillDeedId(building, record.lvId);
    // One warning covers the building however many fields differ. Kind and use are first turned
    // into the cadastre's own numbers through the code lists, since the stored codes are not
    // compared directly.
    if (record.idStavby != CurrencyItemText(building, "Id") ||
        record.stavbaTypKod != CurrencyCodeText(LvBuildingKinds, kind) ||
        record.zpuVyKod != CurrencyCodeText(KnBuildingUses, building.GetDword("ZpusobVyuzitiCode")) ||
        record.lvId != CurrencyItemText(building, "IdLV") || record.idParcely != CurrencyItemText(building, "IdParcela") ||
        record.idPravoStavby != CurrencyItemText(building, "IdPravoStavby"))
      Warn("Údaje o stavbě "_cp + label + kCurrencyOutdated);
  }

  void CheckUnit(TKXDataObject& unit) {
    const AnsiString label = UnitLabelFc(lvs_, unit, true, true);
    Step("Jednotka "_cp + label);
    const auto answer = CadastreServices().VerifyFcUnitInCadastre(unit, message_, false);
    if (!Settled(answer, "Jednotka "_cp + label + " již není v katastru nemovitostí evidována."_cp)) return;
    // Kind and use of a unit are compared as stored, without a code list between them and the
    // cadastre's numbers, unlike those of a building.
    const ISKNJednotkaDef& record = answer.record;
    FillDeedId(unit, record.lvId);
    if (record.idJednotky != CurrencyItemText(unit, "Id") || record.typJedKod != CurrencySignedCode(unit, "TypJednotkyCode") ||
        record.zpuVyKod != CurrencySignedCode(unit, "ZpusobVyuzitiCode") || record.idStavby != CurrencyItemText(unit, "IdStavba") ||
        record.lvId != CurrencyItemText(unit, "IdLV"))
      Warn("Údaje o jednotce "_cp + label + kCurrencyOutdated);
  }

  void CheckParcel(TKXDataObject& deed, TKXDataObject& parcel) {
    const AnsiString label = ParcelLabelFc(lvs_, parcel, true, true);
    Step("Pozemek "_cp + label);
    // Read before the cadastre is asked, as the call receives the parcel record itself. The
    // buildings' references back to the parcel are later matched against this value.
    const AnsiString formerId = CurrencyItemText(parcel, "Id");
    const auto answer =
        CadastreServices().VerifyParcelInCadastreEx(parcel, deed, message_, false, TParcelChoice::byCodes);
    if (!Settled(answer, "Parcela "_cp + label + " již není v katastru nemovitostí evidována."_cp)) return;
    const ISKNParcelaDef& record = answer.record;
    // Only a deed without identifier takes over the cadastre's values. On other deeds a different
    // building or deed is left in place and reported below.
    if (noDeedId_) FillParcelIds(parcel, record, formerId);
    if (record.vymera != std::int32_t(parcel.GetDword("Vymera")) || record.idParcely != CurrencyItemText(parcel, "Id") ||
        record.lvId != CurrencyItemText(parcel, "IdLV") || record.idStavby != CurrencyItemText(parcel, "IdStavba") ||
        record.idPravoStavby != CurrencyItemText(parcel, "IdPravoStavby"))
      Warn("Údaje o parcele "_cp + label + kCurrencyOutdated);
  }

  // The parcel's deed and building, and the identifiers of the buildings that are part of it
  // together with their references back to this parcel.
  void FillParcelIds(TKXDataObject& parcel, const ISKNParcelaDef& record, const AnsiString& formerId) {
    FillDeedId(parcel, record.lvId);
    parcel.SetString("IdStavba", record.idStavby);
    // When the building is not part of the parcel, the parcel's "IdStavba" is enough and the
    // building records stay untouched.
    if (!parcel.GetBool("StavbaJeSoucasti")) return;
    itemsearch::FirstInList(parcel.GetList("StavbySoucasti"), [&](TKXDataObject& building) {
      building.SetString("Id", record.idStavby);
      itemsearch::FirstInList(building.GetList("NaPozemcich"), [&](TKXDataObject& site) {
        // Only references to this parcel are renewed. With a former identifier "A", a building
        // standing on "A" and "B" gets its "A" replaced and keeps "B".
        if (CurrencyItemText(site, "Id") == formerId) site.SetString("Id", record.idParcely);
        return false;
      });
      return false;
    });
  }

  void CheckRight(TKXDataObject& deed, TKXDataObject& right) {
    const AnsiString label = BuildingRightLabel(right);
    Step("Právo stavby "_cp + label);
    const auto answer = CadastreServices().VerifyBuildingRightInCadastre(right, deed, message_, false);
    if (!Settled(answer, "Právo stavby "_cp + label + " již není v katastru nemovitostí evidována."_cp)) return;
    const ISKNPravoStavbyDef& record = answer.record;
    FillDeedId(right, record.lvId);
    // The record's end date is brought to the dotted form before comparing, because the two
    // notations of one day would differ as text.
    if (record.idPravoStavby != CurrencyItemText(right, "Id") ||
        CurrencyDateText(record.datumKoncePlatnosti) != CurrencyItemText(right, "Konec platnosti") ||
        record.idParcely != CurrencyItemText(right, "IdParcela") || record.lvId != CurrencyItemText(right, "IdLV"))
      Warn("Údaje o právu stavby "_cp + label + kCurrencyOutdated);
  }

  void Step(const AnsiString& what) {
    if (progress_) progress_->NextStep(kCurrencyStepText + what + ".");
  }

  // Whether the cadastre holds the item; an item it no longer records is warned of, and a
  // cadastre that gave no verdict is reported once with its reason and asked nothing more.
  template <class Answer>
  bool Settled(const Answer& answer, const AnsiString& goneText) {
    switch (answer.outcome) {
      case TKnOutcome::found:
        return true;
      case TKnOutcome::notFound:
        Warn(goneText);
        return false;
      case TKnOutcome::noAnswer:
        // The text comes from the service call just made, which was handed message_. Setting
        // silenced_ then ends the walks over items, lists and deeds.
        Warn(message_);
        silenced_ = true;
        return false;
    }
    return false;
  }

  // On a deed without identifier: the item's deed as the cadastre gives it, and the deed the
  // deed's items are found on.
  void FillDeedId(TKXDataObject& item, const AnsiString& lvId) {
    // Items with the deeds "A", "A" and "B" leave "A" collected and set severalDeeds_, so the deed
    // becomes "A" and one warning follows. A deed that has its identifier never gets this far.
    if (!noDeedId_) return;
    item.SetString("IdLV", lvId);
    if (collectedId_.empty())
      collectedId_ = lvId;
    else if (collectedId_ != lvId)
      severalDeeds_ = true;
  }

  // Every finding passes through here, so a single warning is enough to make the whole check
  // answer false.
  void Warn(const AnsiString& text) {
    consistList_.AddWarning(text.c_str(), "");
    result_ = false;
  }

  TKXDataObject& identification_;
  TKXList* lvs_;
  TKXConsistList& consistList_;
  TFcCheckProgress* progress_;
  AnsiString message_;
  AnsiString collectedId_;
  bool noDeedId_ = false;
  bool severalDeeds_ = false;
  bool silenced_ = false;
  bool result_ = true;
};

}  // namespace

bool CheckFunctionalUnitCurrency(TKXDataObject& identification, TKXList* currentLvs, TKXConsistList& consistList,
                                 TFcCheckProgress* progress) {
  return CurrencyWalk(identification, currentLvs, consistList, progress).Run();
}
