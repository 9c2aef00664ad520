/*
 * Writes an appraisal as one SPZ text, a fixed sequence of keyed entries from "HD" to "FT", and
 * offers lookups of objects and recapitulation parts. WriteSpzFile builds one TSpzWriteState, from
 * which the section functions take the stream, the appraisal, the extra record and the property's
 * derived kind. A section that does not apply still writes its keys, with 0, an empty text or
 * KX_NaN, so outside the price list the keys do not depend on the property type. Values from the
 * extra record have to be prepared before the call; the others are read from the appraisal during
 * the writing.
 */
#include "services/banks/hs/spz/SpzWriter.h"

#include "services/banks/hs/spz/SpzCodes.h"
#include "services/banks/hs/spz/SpzEntries.h"
#include "services/banks/hs/spz/SpzObjects.h"
#include "services/banks/hs/spz/SpzWriteState.h"
#include "core/TaxaroVersion.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/ContactFormatting.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <cstring>

namespace {

// "Surname / Company", either alone when the other is empty.
AnsiString SpzNameWithCompany(const AnsiString& surname, const AnsiString& company) {
  // With either part empty, plain joining returns the other without a stray separator; with both
  // empty the result is empty.
  return !surname.empty() && !company.empty() ? surname + " / " + company : surname + company;
}

void WriteSpzHeaderAndLocation(TSpzWriteState& s) {
  WriteSpzLiteral(s.stream, "HD", "Znalecký Posudok - verze 15.01.02"_cp);
  // Both counts come from the extra record, where they are empty after a reset until an export or
  // a unit function sets them.
  WriteSpzWord(s.stream, "ctr_pocet_bj", s.extra.GetWord("POCET_BJ"));
  WriteSpzWord(s.stream, "ctr_pocet_nbj", s.extra.GetWord("POCET_NBJ"));
  WriteSpzText(s.stream, "fd_zp_cislo", s.ExtraText("CISLO_ODHADU"));
  // In a single unit's file this can be the type 21 or 36 that the unit functions put in place,
  // not the type of the whole property.
  WriteSpzLiteral(s.stream, "fd_nem_typ", SpzPropertyTypeCode(s.propertyType));
  WriteSpzText(s.stream, "fd_nem_kraj", s.ExtraText("KRAJ_TXT"));
  WriteSpzText(s.stream, "fd_nem_obec", s.ExtraText("OBEC_TXT"));
  WriteSpzText(s.stream, "fd_nem_ulica", s.ExtraText("ULICE_TXT"));
  WriteSpzText(s.stream, "fd_nem_psc", s.ExtraText("PSC_TXT"));
  WriteSpzLiteral(s.stream, "fd_nem_stat", "CZ");
  WriteSpzText(s.stream, "fd_kat_okres", s.ExtraText("OKRES_TXT"));
  // The municipality of the address serves the cadastre keys too; the record has no separate item
  // for it.
  WriteSpzText(s.stream, "fd_kat_obec", s.ExtraText("OBEC_TXT"));
  WriteSpzText(s.stream, "fd_kat_ku", s.ExtraText("KU_TXT"));
  WriteSpzText(s.stream, "fd_kat_cast_obce", s.ExtraText("CAST_OBCE"));
  WriteSpzDword(s.stream, "fd_kat_csu", s.extra.GetDword("KOD_KU"));
  WriteSpzText(s.stream, "fd_kat_lv", s.ExtraText("LV_ALL"));
  WriteSpzText(s.stream, "fd_kat_pzm", s.ExtraText("PARCELY"));
  WriteSpzText(s.stream, "fd_kat_bezcp", s.ExtraText("STAVBY"));
  WriteSpzText(s.stream, "fd_kat_scp", s.ExtraText("ZASTAVENO"));
}

void WriteSpzOwners(TSpzWriteState& s) {
  // An appraisal without an owner list passes null on, and the ten slots are written all the same.
  TKXList* owners = s.appraisal.TestData("Vlastnici") == dtList ? s.appraisal.GetList("Vlastnici") : nullptr;
  // Ten slots are written whatever the number of owners: with two owners, slots 3 to 10 still get
  // their keys, and an eleventh owner does not appear.
  for (int slot = 1; slot <= 10; ++slot) {
    // Keys count from 1 and the list from 0. The result is used without a test, so
    // BuildSpzOwnerRecord has to return a record for slots past the end of the list and for a null
    // list.
    auto owner = BuildSpzOwnerRecord(owners, std::uint16_t(slot - 1));
    WriteSpzText(s.stream, "fd_vl_priezvisko", owner->GetString("Prijmeni"), slot);
    WriteSpzText(s.stream, "fd_vl_meno", owner->GetString("Jmeno"), slot);
    WriteSpzText(s.stream, "fd_vl_ic", owner->GetString("ICO"), slot);
    WriteSpzByte(s.stream, "fd_vl_druh", owner->GetByte("Vlastnictvi"), slot);
    WriteSpzText(s.stream, "fd_vl_adresa", FormatAddressLine(owner.get()), slot);
  }
}

void WriteSpzClient(TSpzWriteState& s) {
  WriteSpzByte(s.stream, "fd_ucel_ocen", 1);
  // The low 8 bits of the stored purpose select the code: 0x0203 is looked up as 3.
  WriteSpzByte(s.stream, "grp_ucel_uveru",
               SpzLoanPurposeCode(s.appraisal.GetDword("Titulni strana.Ucel uveru") & 0xFF));
  WriteSpzText(s.stream, "fd_ob_titul", s.Text("Titulni strana.Objednatel.Titul pred"));
  WriteSpzText(s.stream, "fd_ob_meno", s.Text("Titulni strana.Objednatel.Jmeno"));
  // The company has no key of its own in this section, so it shares the surname's.
  WriteSpzText(
      s.stream, "fd_ob_priezvisko",
      SpzNameWithCompany(s.Text("Titulni strana.Objednatel.Prijmeni"), s.Text("Titulni strana.Objednatel.Spolecnost")));
  WriteSpzText(s.stream, "fd_ob_cislo", s.Text("Titulni strana.Cislo objednavky"));
  WriteSpzText(s.stream, "fd_ob_datum", s.Text("Titulni strana.Datum objednavky"));
  WriteSpzText(s.stream, "fd_ob_cp", s.Text("Titulni strana.Objednatel.CP"));
  WriteSpzText(s.stream, "fd_ob_miesto", s.Text("Titulni strana.Objednatel.Mesto"));
  WriteSpzText(s.stream, "fd_ob_psc", RemoveSpaces(s.Text("Titulni strana.Objednatel.PSC")));
  WriteSpzText(s.stream, "fd_ob_ulica", s.Text("Titulni strana.Objednatel.Ulice"));
  WriteSpzText(s.stream, "fd_ob_ic", RemoveSlashes(s.Text("Titulni strana.Objednatel.ICO")));
  WriteSpzText(s.stream, "fd_ob_dic", RemoveSlashes(s.Text("Titulni strana.Objednatel.DIC")));
  WriteSpzText(s.stream, "fd_ob_telefon", s.Text("Titulni strana.Objednatel.Telefon"));
  WriteSpzText(s.stream, "fd_ob_fax", s.Text("Titulni strana.Objednatel.Fax"));
  WriteSpzText(s.stream, "fd_ob_email", s.Text("Titulni strana.Objednatel.Email"));
}

// The appraiser's details come from the extra record, so the export has to fill them in
// beforehand; the two dates further down are read from the appraisal itself.
void WriteSpzAppraiser(TSpzWriteState& s) {
  WriteSpzText(s.stream, "fd_hot_titul", s.ExtraText("TITUL_PRED"));
  WriteSpzText(s.stream, "fd_hot_meno", s.ExtraText("JMENO"));
  WriteSpzText(s.stream, "fd_hot_priezvisko", SpzNameWithCompany(s.ExtraText("PRIJMENI"), s.ExtraText("SPOLECNOST")));
  WriteSpzText(s.stream, "fd_hot_znalec", s.ExtraText("OS_CISLO"));
  WriteSpzText(s.stream, "fd_hot_miesto", s.ExtraText("MESTO"));
  WriteSpzText(s.stream, "fd_hot_psc", RemoveSpaces(s.ExtraText("PSC")));
  WriteSpzText(s.stream, "fd_hot_ulica", s.ExtraText("ULICE"));
  WriteSpzText(s.stream, "fd_hot_ic", RemoveSlashes(s.ExtraText("IC")));
  WriteSpzText(s.stream, "fd_hot_dic", RemoveSlashes(s.ExtraText("DIC")));
  WriteSpzText(s.stream, "fd_hot_telefon", s.ExtraText("TELEFON"));
  WriteSpzText(s.stream, "fd_hot_fax", s.ExtraText("FAX"));
  WriteSpzText(s.stream, "fd_hot_email", s.ExtraText("EMAIL"));
  WriteSpzText(s.stream, "fd_suhrn_dtm1", s.Text("Titulni strana.Datum zapocteni"));
  WriteSpzText(s.stream, "fd_suhrn_dtm2", s.Text("Titulni strana.Datum vyhotoveni"));
  // SpzExtraDefaults starts the page count at 0, so an export that does not set it writes 0 and
  // not an empty value.
  WriteSpzWord(s.stream, "fd_suhrn_stran", s.extra.GetWord("POCET_STRAN"));
  WriteSpzByte(s.stream, "fd_suhrn_priloh", 1);
  WriteSpzByte(s.stream, "fd_suhrn_vyhot", 1);
  WriteSpzLiteral(s.stream, "fd_suhrn_vyhpr", "1");
}

// An empty word is a reserved number, not 0, and would distort a sum it took part in.
std::uint16_t SpzCountOrZero(std::uint16_t count) { return is_NaN(count) ? 0 : count; }

void WriteSpzFloors(TSpzWriteState& s) {
  // These groups and the sets of units have their floor and unit counts in the appraisal's
  // "Nalez"; the remaining buildings use the counts in the extra record.
  if (s.group == 2 || s.group == 3 || s.group == 7 || s.group == 9 || s.IsSetOfUnits()) {
    const std::uint16_t under = s.appraisal.GetWord("Nalez.Pocet PP");
    const std::uint16_t above = s.appraisal.GetWord("Nalez.Pocet NP");
    // A count that is not filled in adds nothing: 4 floors above ground and an empty count below
    // give 4.
    WriteSpzWord(s.stream, "fd_podl_poc", std::uint16_t(SpzCountOrZero(under) + SpzCountOrZero(above)));
    WriteSpzByte(s.stream, "fd_nadz_poc", std::uint8_t(above));
    WriteSpzByte(s.stream, "fd_podz_poc", std::uint8_t(under));
    WriteSpzWord(s.stream, "fd_byt_poc", s.appraisal.GetWord("Nalez.Pocet bytu"));
    WriteSpzWord(s.stream, "fd_byt_tot", s.appraisal.GetWord("Nalez.Pocet nebytu"));
    // All five keys are written by now; going on would write them a second time.
    return;
  }
  // Land gets 0 floors without a look at either source.
  if (s.land) {
    WriteSpzWord(s.stream, "fd_podl_poc", 0);
    WriteSpzByte(s.stream, "fd_nadz_poc", 0);
    WriteSpzByte(s.stream, "fd_podz_poc", 0);
  } else {
    const std::uint16_t under = s.extra.GetWord("POCET_PP");
    const std::uint16_t above = s.extra.GetWord("POCET_NP");
    WriteSpzWord(s.stream, "fd_podl_poc", std::uint16_t(under + above));
    WriteSpzByte(s.stream, "fd_nadz_poc", std::uint8_t(above));
    WriteSpzByte(s.stream, "fd_podz_poc", std::uint8_t(under));
  }
  // Outside the types handled above, the numbers of flats and non-residential units are empty, not
  // 0, but their keys are still present.
  WriteSpzLiteral(s.stream, "fd_byt_poc", "");
  WriteSpzLiteral(s.stream, "fd_byt_tot", "");
}

void WriteSpzBuilding(TSpzWriteState& s) {
  // For land the three years and the condition are blanked even if the appraisal holds values for
  // them. The year is looked for at the start of the first two dates and at the end of the
  // reconstruction date.
  WriteSpzText(s.stream, "fd_stavba_dok", s.land ? AnsiString() : LeadingYear(s.Text("Nalez.Datum dokonceni")));
  WriteSpzText(s.stream, "fd_stavba_zmena", s.land ? AnsiString() : LeadingYear(s.Text("Nalez.Datum zmeny")));
  WriteSpzText(s.stream, "fd_stavba_rekon", s.land ? AnsiString() : TrailingYear(s.Text("Nalez.Datum rekonstrukce")));
  WriteSpzByte(s.stream, "grp_stav_stavby",
               s.land ? 0 : SpzBuildingConditionCode(s.appraisal.GetByte("Nalez.Technicky stav")));
  WriteSpzFloors(s);
  WriteSpzByte(s.stream, "grp_konstrukcia", std::uint8_t(s.extra.GetDword("KONSTRUKCE")));
  WriteSpzByte(s.stream, "grp_vyuziti", SpzUsageCode(s.appraisal.GetByte("Nalez.Druh vyuziti")));
  WriteSpzByte(s.stream, "grp_poloha", SpzLocationCode(s.appraisal.GetByte("Nalez.Druh polohy")));
  // One dword of bits. The first four connections have two bits apiece, ten places apart, and
  // either one sets the box: 1024, which is bit 10 alone, sets "chk_voda". Telephone and access
  // have a single bit.
  const std::uint32_t connections = s.appraisal.GetDword("Nalez.Druh pripojky");
  const auto connected = [connections](unsigned mask) { return (connections & mask) != 0; };
  WriteSpzBool(s.stream, "chk_voda", connected(1u << 0 | 1u << 10));
  WriteSpzBool(s.stream, "chk_kanal", connected(1u << 1 | 1u << 11));
  WriteSpzBool(s.stream, "chk_plyn", connected(1u << 2 | 1u << 12));
  WriteSpzBool(s.stream, "chk_elektro", connected(1u << 3 | 1u << 13));
  WriteSpzBool(s.stream, "chk_telefon", connected(1u << 4));
  WriteSpzBool(s.stream, "chk_prijezd", connected(1u << 5));
  // No item of the appraisal is read for these six, so they go out as false.
  for (const char* key :
       {"chk_nv_cesta", "chk_nv_vlak", "chk_nv_vyroba", "chk_nv_letisko", "chk_nv_zaplava", "chk_nv_ine"})
    WriteSpzBool(s.stream, key, false);
  const std::uint8_t transport = s.appraisal.GetByte("Nalez.Druh dopravy");
  const char* transportKeys[] = {"chk_vsc_mhd", "chk_vsc_vlak", "chk_vsc_bus", "chk_vsc_dialnica", "chk_vsc_dial2"};
  // Bit n belongs to transportKeys[n], so the order of the array must follow the stored bits. A
  // value of 5, bits 0 and 2, sets "chk_vsc_mhd" and "chk_vsc_bus".
  for (int bit = 0; bit < 5; ++bit) WriteSpzBool(s.stream, transportKeys[bit], (transport >> bit) & 1u);
  WriteSpzText(s.stream, "fd_poz_obj", "verze " + RunningVersion().ToString());
  TKXDataObject* risks = s.appraisal.GetDataObject("Rizika");
  WriteSpzText(s.stream, "fd_rizika_nem", risks ? SpzRiskText(*risks) : AnsiString());
}

// A flat or non-residential summary: prefix "fd_bj_"/"fd_nbj_", items "SOUHRN_BYT_"/"SOUHRN_NEBYT_".
void WriteSpzUnitSummary(TSpzWriteState& s, const AnsiString& key, const AnsiString& item, bool applies) {
  // Pairs a key suffix with an item suffix, as the two differ in language and case; a summary that
  // does not apply gives an empty text, and the number variant below gives 0.
  const auto text = [&](const char* keySuffix, const char* itemSuffix) {
    WriteSpzText(s.stream, (key + keySuffix).c_str(),
                 applies ? s.ExtraText((item + itemSuffix).c_str()) : AnsiString());
  };
  const auto number = [&](const char* keySuffix, const char* itemSuffix) {
    WriteSpzNumber(s.stream, (key + keySuffix).c_str(), applies ? s.extra.GetDouble((item + itemSuffix).c_str()) : 0.0);
  };
  text("dom", "DUM");
  text("cislo", "CISLO");
  text("typ", "TYP");
  number("pp", "PP");
  number("balkon", "BALKON");
  number("terasa", "TERASA");
  number("sklad", "SKLAD");
  // The key takes the number of garages, a word item, and not the double item "GARAZ" of the same
  // summary. When the summary does not apply, it is 0 like the numbers around it.
  if (applies)
    WriteSpzWord(s.stream, (key + "garaz").c_str(), s.extra.GetWord((item + "POCET_GAR").c_str()));
  else
    WriteSpzNumber(s.stream, (key + "garaz").c_str(), 0.0);
  number("zahrada", "ZAHRADA");
  number("ploch_tot", "PPCELKEM");
  // Read from the appraisal, not from the extra record, so a unit's file has 0 here after
  // ClearSpzLandValues. Unlike its neighbours it is empty, not 0, when the summary does not apply.
  WriteSpzNumber(s.stream, (key + "spl_pod").c_str(),
                 applies ? s.appraisal.GetDouble("Rekapitulace.Vecna poz SS") : KX_NaN);
  number("cena", "OC");
}

// Works as the unit summary does: when the property is not a house, the keys are written with an
// empty type and zeros.
void WriteSpzHouseSummary(TSpzWriteState& s, bool applies) {
  const auto number = [&](const char* key, const char* item) {
    WriteSpzNumber(s.stream, key, applies ? s.extra.GetDouble(item) : 0.0);
  };
  WriteSpzText(s.stream, "fd_rd_typ", applies ? s.ExtraText("SOUHRN_DUM_TYP") : AnsiString());
  number("fd_rd_pp", "SOUHRN_DUM_PP");
  WriteSpzWord(s.stream, "fd_rd_garaz", applies ? s.extra.GetWord("SOUHRN_DUM_GARAZ") : 0);
  number("fd_rd_zahrada", "SOUHRN_DUM_ZAHRADA");
  number("fd_rd_plocha", "SOUHRN_DUM_OP");
  number("fd_rd_zastplocha", "SOUHRN_DUM_ZP");
}

void WriteSpzValuesAndSummaries(TSpzWriteState& s) {
  const double budget = s.extra.GetDouble("Rozpocet");
  // The budget goes under exactly one of two keys: "fd_vklad_min" for state class 1,
  // "fd_vklad_dokon" for the other classes. The key not chosen is left empty.
  WriteSpzNumber(s.stream, "fd_vklad_min", s.stateClass == 1 ? budget : KX_NaN);
  WriteSpzNumber(s.stream, "fd_vklad_dokon", s.stateClass == 1 ? KX_NaN : budget);
  WriteSpzNumber(s.stream, "fd_vklad_do2", KX_NaN);
  WriteSpzNumber(s.stream, "fd_vklad_do5", KX_NaN);
  WriteSpzNumber(s.stream, "fd_kupna_cena", s.appraisal.GetDouble("Rekapitulace.Kupni cena"));
  WriteSpzByte(s.stream, "grp_predajnost", 1);
  WriteSpzByte(s.stream, "grp_pred_doba", 1);
  // Groups 7 and 9 and the sets of units fill both unit summaries, group 2 the flats alone and
  // group 3 the non-residential one alone. A group named in none of these conditions leaves all
  // three summaries without values.
  const bool units = s.group == 7 || s.group == 9 || s.IsSetOfUnits();
  const bool flats = units || s.group == 2;
  const bool nonResidential = units || s.group == 3;
  const bool house = s.group == 1 || s.group == 4 || s.group == 5;
  // Written as 1 for all properties; the two counters further down follow their own flags.
  WriteSpzByte(s.stream, "ctr_fd_bj_zad", 1);
  WriteSpzUnitSummary(s, "fd_bj_", "SOUHRN_BYT_", flats);
  WriteSpzByte(s.stream, "ctr_fd_nbj_zad", nonResidential ? 1 : 0);
  WriteSpzUnitSummary(s, "fd_nbj_", "SOUHRN_NEBYT_", nonResidential);
  WriteSpzByte(s.stream, "ctr_fd_rd_zad", house ? 1 : 0);
  WriteSpzHouseSummary(s, house);
}

// A value or, when it is empty or 0, the literal "0,1" the bank takes for "not stated".
void WriteSpzNumberOrTenth(TStream& stream, const char* key, double value) {
  if (is_NaN(value) || value == 0.0)
    WriteSpzLiteral(stream, key, "0,1");
  else
    WriteSpzNumber(stream, key, value);
}

void WriteSpzResults(TSpzWriteState& s) {
  // Reads an item of the "Rekapitulace" branch, which holds the unit's values while a TSpzUnitView
  // is in place.
  const auto recap = [&s](const char* item) {
    return s.appraisal.GetDouble((AnsiString("Rekapitulace.") + item).c_str());
  };
  if (s.land) {
    // Land has its own value written as the comparative one, and its usual price goes under both
    // "hodzais" keys. The cost value is the fixed "0,1" in the current state and 0 in the future
    // state.
    WriteSpzNumber(s.stream, "fd_ss_porhod", recap("Vecna poz SS"));
    WriteSpzNumber(s.stream, "fd_ss_vynhod", 0.0);
    WriteSpzLiteral(s.stream, "fd_ss_vechod", "0,1");
    WriteSpzNumber(s.stream, "fd_ss_cena", KX_NaN);
    WriteSpzNumberOrTenth(s.stream, "fd_ss_hodzais", recap("Obvykla cena SS"));
    WriteSpzNumberOrTenth(s.stream, "fd_ss_hodzais1", recap("Obvykla cena SS"));
    WriteSpzNumber(s.stream, "fd_bs_porhod", recap("Vecna poz BS"));
    WriteSpzNumber(s.stream, "fd_bs_vynhod", 0.0);
    WriteSpzNumber(s.stream, "fd_bs_vechod", 0.0);
    WriteSpzNumber(s.stream, "fd_bs_cena", KX_NaN);
    WriteSpzNumber(s.stream, "fd_bs_hodzais", recap("Obvykla cena BS"));
    WriteSpzNumber(s.stream, "fd_bs_hodzais1", recap("Obvykla cena BS"));
  } else {
    WriteSpzNumber(s.stream, "fd_ss_porhod", recap("Porovnavaci SS"));
    WriteSpzNumber(s.stream, "fd_ss_vynhod", recap("Vynosova SS"));
    WriteSpzNumberOrTenth(s.stream, "fd_ss_vechod", recap("Vecna celkem SS"));
    WriteSpzNumber(s.stream, "fd_ss_cena", KX_NaN);
    // For buildings, the current state's usual price comes from the extra record, so a change of
    // "Rekapitulace.Obvykla cena SS" does not reach this key. The future state's usual price below
    // does come from the recapitulation.
    WriteSpzNumberOrTenth(s.stream, "fd_ss_hodzais", s.extra.GetDouble("OC SS"));
    // This key carries the land's value for buildings, whereas for land it repeats the usual
    // price.
    WriteSpzNumber(s.stream, "fd_ss_hodzais1", s.extra.GetDouble("VECNA POZ SS"));
    WriteSpzNumber(s.stream, "fd_bs_porhod", recap("Porovnavaci BS"));
    WriteSpzNumber(s.stream, "fd_bs_vynhod", recap("Vynosova BS"));
    WriteSpzNumber(s.stream, "fd_bs_vechod", recap("Vecna celkem BS"));
    WriteSpzNumber(s.stream, "fd_bs_cena", KX_NaN);
    WriteSpzNumber(s.stream, "fd_bs_hodzais", recap("Obvykla cena BS"));
    WriteSpzNumber(s.stream, "fd_bs_hodzais1", s.extra.GetDouble("VECNA POZ BS"));
  }
  // Common to land and buildings; ClearSpzLandValues makes it 0 in a unit's file.
  WriteSpzNumber(s.stream, "fd_min_rek", recap("Obvykla cena min"));
  WriteSpzLiteral(s.stream, "fd_kom_ohod", "");
  WriteSpzText(s.stream, "fd_zh_miesto", s.ExtraText("MESTO_V_6P"));
  WriteSpzText(s.stream, "fd_zh_datum", s.ExtraText("DATUM VYHOTOVENI"));
}

}  // namespace

bool WriteSpzFile(TStream& stream, TKXDataObject& appraisal, TKXDataObject& spzExtra) {
  // The kind of property is derived here once, so the property and building types must have their
  // final values before the call.
  TSpzWriteState state(stream, appraisal, spzExtra);
  // The order of these calls is the order of the entries in the text, which nothing sorts later.
  WriteSpzHeaderAndLocation(state);
  WriteSpzOwners(state);
  WriteSpzClient(state);
  WriteSpzAppraiser(state);
  WriteSpzBuilding(state);
  WriteSpzValuesAndSummaries(state);
  WriteSpzResults(state);
  WriteSpzPriceList(state);
  WriteSpzLiteral(stream, "FT", "This is THE END!");
  // Reached once all sections have run; none of them returns a status that could turn this into
  // false.
  return true;
}

// The method still belongs to the document. A null document, a missing bundle or no object of the
// section gives null.
TKXMethod* FindFirstMethodOfObject(TKXReview* document, const char* bundle, const char* sectionCode) {
  if (!document) return nullptr;
  TKXDataClassObject& root = document->GetRootData();
  TKXList* objects = root.TestData(bundle) == dtBundle ? root.GetBundle(bundle) : nullptr;
  for (std::uint16_t i = 0; objects && i < objects->GetCount(); ++i) {
    auto* object = dynamic_cast<TKXObject*>(objects->GetItem(i));
    if (!object || !HasSpzSectionCode(*object, sectionCode)) continue;
    // The first object of the section decides: if it has no method, the result is null even when a
    // later object of that section has one.
    return SpzFirstMethod(*object);
  }
  return nullptr;
}

// Returns the part itself, not a copy, so a caller can read its other values too; null when there
// is no "SS" list or no match.
TKXDataObject* FindSsPartByName(TKXDataObject& recapitulation, const char* name) {
  TKXList* parts = recapitulation.TestData("SS") == dtList ? recapitulation.GetList("SS") : nullptr;
  for (std::uint16_t i = 0; parts && i < parts->GetCount(); ++i) {
    auto* part = dynamic_cast<TKXDataObject*>(parts->GetItem(i));
    // The names have to agree exactly, including case, and the first of several equal names wins.
    if (part && std::strcmp(part->GetString("Nazev casti").c_str(), name) == 0) return part;
  }
  return nullptr;
}

double SsPartUsualPrice(TKXDataObject& recapitulation, const char* name) {
  TKXDataObject* part = FindSsPartByName(recapitulation, name);
  // A missing part gives 0, while a part whose price is not filled in passes on its empty value.
  return part ? part->GetDouble("Obvykla cena") : 0.0;
}
