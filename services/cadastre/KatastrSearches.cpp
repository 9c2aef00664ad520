/*
 * Looks up parcels, buildings, units and building rights in the cadastre's search service. Each
 * search fills a request, lets RunSearch send it and read the records with the matching reader,
 * then turns the outcome into true or into false with a message. RunSearch writes count only once
 * the reply has passed its check, so after a failed call or check the caller's own starting value
 * is still there, while an empty list gives 0. The searches differ in the error guard they choose
 * and in whether a failure replaces the message or is added to it.
 */
#include "services/cadastre/KatastrSearchRun.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

using namespace wsdpsearch;

namespace {

// Whether a search found its records; otherwise message says why, in the words of the search's
// row of the message table: the subject with the lead of a failed check or of no hit, and after
// a failed call the call's own text with the common tail.
bool TellSearchOutcome(TSearchOutcome outcome, const AnsiString& subject, const char* checkLead,
                       const char* nothingLead, const TSearchTexts& texts, AnsiString& message) {
  // A failed check, no hit and an unreadable reply replace the message, while a failed call is
  // added to what the caller passed in. The subject is left out there, since the text is about the
  // connection and not about the item.
  switch (outcome) {
    case TSearchOutcome::found: return true;
    case TSearchOutcome::checkFailed: message = subject + checkLead + texts.check; break;
    case TSearchOutcome::nothingFound: message = subject + nothingLead + kN; break;
    case TSearchOutcome::callFailed: message += texts.callFailed + kH1; break;
    case TSearchOutcome::unreadable: message = subject + kT3; break;
  }
  return false;
}

// The prefix must already end with its separator, because the element names are joined straight to
// it. RunSearch calls this once for each child of the list.
ISKNParcelaDef ReadParcelRecord(const TWsdpReply& reply, const std::string& at) {
  ISKNParcelaDef parcel;
  parcel.idParcely = reply.Text(at + "idParcely");
  parcel.parcelaType = reply.Text(at + "parcelaType");
  parcel.katuzeKod = reply.Text(at + "katuzeKod");
  parcel.kmenoveCislo = reply.Text(at + "kmenoveCislo");
  parcel.poddeleniCisla = reply.Text(at + "poddeleniCisla");
  parcel.dil = reply.Text(at + "dil");
  parcel.zpUrVyKod = reply.Text(at + "zpUrVyKod");
  parcel.drupozKod = reply.Text(at + "drupozKod");
  parcel.zpuvypaKod = reply.Text(at + "zpuvypaKod");
  parcel.typ = reply.Text(at + "typ");
  parcel.druhCislovaniPar = reply.Text(at + "druhCislovaniPar");
  parcel.typZE = reply.Text(at + "typZE");
  parcel.lvId = reply.Text(at + "lvId");
  parcel.idStavby = reply.Text(at + "stavba/idStavby");
  parcel.stavbaSoucastiParcely = reply.Text(at + "stavbaSoucastiParcely");
  parcel.idPravoStavby = reply.Text(at + "pravoStavby/idPravoStavby");
  int former = -1;
  // Unlike the area below, a missing or unreadable number is accepted here and stored as -1, so
  // the record stays usable. The separate variable keeps a failed conversion from leaving its own
  // value in the field.
  parcel.katuzePuv = TryStrToInt(reply.Text(at + "katuzePuv"), former) ? former : -1;
  // An area that is no number makes the reply unusable (EConvertError).
  parcel.vymera = StrToInt(reply.Text(at + "vymera"));
  return parcel;
}

// The part of the town, the parcel and the building right sit in nested elements, so their paths
// have a second step; the other values are direct children of the record.
ISKNStavbaDef ReadBuildingRecord(const TWsdpReply& reply, const std::string& at) {
  ISKNStavbaDef building;
  building.idStavby = reply.Text(at + "idStavby");
  building.stavbaTypKod = reply.Text(at + "stavbaTypKod");
  building.castObceKod = reply.Text(at + "castObce/kod");
  building.cisloDomovni = reply.Text(at + "cisloDomovni");
  building.zpuVyKod = reply.Text(at + "zpuVyKod");
  building.idParcely = reply.Text(at + "parcelaIdentifikacni/idParcely");
  building.lvId = reply.Text(at + "lvId");
  building.castObceNazev = reply.Text(at + "castObce/nazev");
  building.jeSoucasti = reply.Text(at + "jeSoucasti");
  building.idPravoStavby = reply.Text(at + "pravoStavby/idPravoStavby");
  building.docasnaStavba = reply.Text(at + "docasnaStavba");
  return building;
}

// Used by both unit searches, whose replies have the same response and list elements.
ISKNJednotkaDef ReadUnitRecord(const TWsdpReply& reply, const std::string& at) {
  ISKNJednotkaDef unit;
  unit.idJednotky = reply.Text(at + "idJednotky");
  unit.typJedKod = reply.Text(at + "typJedKod");
  unit.cislo = reply.Text(at + "cislo");
  unit.zpuVyKod = reply.Text(at + "zpuVyKod");
  unit.idStavby = reply.Text(at + "stavba/idStavby");
  unit.lvId = reply.Text(at + "lvId");
  return unit;
}

// The purposes form a list of their own inside the record. Their codes and names go into two
// vectors filled in step, so the same index in ucelKody and ucelNazvy belongs to one purpose.
ISKNPravoStavbyDef ReadBuildingRightRecord(const TWsdpReply& reply, const std::string& at) {
  ISKNPravoStavbyDef right;
  right.idPravoStavby = reply.Text(at + "idPravoStavby");
  right.datumKoncePlatnosti = reply.Text(at + "datumKoncePlatnosti");
  right.idParcely = reply.Text(at + "parcely/parcela/idParcely");
  right.lvId = reply.Text(at + "lvId");
  const std::string purposes = at + "ucelPravaStavbyList";
  // The list is optional: its presence is asked first, and a right without it gets two empty
  // vectors instead of a failed read.
  const int count = reply.Has(purposes) ? reply.ChildCount(purposes) : 0;
  for (int j = 1; j <= count; ++j) {
    // Positions in the path count from 1, as in RunSearch, so the second purpose is read under
    // "ucelPravaStavbyList/[2]/".
    const std::string purpose = purposes + "/[" + std::to_string(j) + "]/";
    right.ucelKody.push_back(reply.Text(purpose + "kod"));
    right.ucelNazvy.push_back(reply.Text(purpose + "nazev"));
  }
  return right;
}

// The prefix, then zeros that make a unit number of one to three characters four long, then the
// unit number.
AnsiString UnitKey(const AnsiString& prefix, const AnsiString& unitNumber) {
  // Indexed by the length of the unit number: "7" takes "000" and "12" takes "00", so prefix "123"
  // gives "1230007" and "1230012". An empty number, or one of four characters or more, gets no
  // zeros, and the length test also keeps the index inside the array.
  static const char* const zeros[] = {"", "000", "00", "0"};
  const std::size_t length = unitNumber.size();
  return Trimmed(prefix) + (length >= 1 && length <= 3 ? zeros[length] : "") + Trimmed(unitNumber);
}

// The subject of FindBuilding's messages by the building type code; none for other codes.
AnsiString BuildingSubject(const AnsiString& typeCode, const AnsiString& houseNumber) {
  // Codes 1 and 2 name the building by its number, code 3 stands for a building without one and so
  // leaves houseNumber out.
  if (typeCode == "1") return "Stavbu s číslem popisným "_cp + houseNumber;
  if (typeCode == "2") return "Stavbu s číslem evidenčním "_cp + houseNumber;
  if (typeCode == "3") return "Stavbu bez čísla popisného/evidenčního"_cp;
  return {};
}

}  // namespace

// Searches by cadastral area and parcel number and may bring several records; choosing among them
// is left to the caller. On false the records are empty and message says why.
bool TFKatastr::FindParcel(const AnsiString& areaCode, const AnsiString& stem, const AnsiString& subdivision,
                           std::vector<ISKNParcelaDef>& records, int& count, AnsiString& message) {
  TWsdpRequest request = SearchRequest("NajdiParceluRequest");
  request.parameters = {{"m:katastrUzemiKod", Trimmed(areaCode)}, {"m:kmenoveCislo", Trimmed(stem)}};
  // A blank subdivision is left out of the request altogether instead of being sent as an empty
  // element.
  if (!Trimmed(subdivision).empty()) request.parameters.push_back({"m:poddeleni", Trimmed(subdivision)});
  TSearchTexts texts;
  const AnsiString subject = "Parcelu číslo "_cp + stem + "/" + subdivision;
  // With one block an error of the program's kind raised while a record is read, such as an area
  // that is no number, is told as a failed call. Other standard exceptions make the outcome
  // unreadable.
  const TSearchOutcome outcome =
      RunSearch<ISKNParcelaDef>(*this, request, "NajdiParceluResponse", "ParcelaList", TSearchGuard::oneBlock,
          ReadParcelRecord, records, count, texts);
  return TellSearchOutcome(outcome, subject, kT2, kT1, texts, message);
}

// Sends the same request element as FindParcel but with the registry's identifier as its only
// parameter, so reader, guard and message leads are the same too.
bool TFKatastr::FindParcelById(const AnsiString& parcelId, std::vector<ISKNParcelaDef>& records, int& count,
                               AnsiString& message) {
  TWsdpRequest request = SearchRequest("NajdiParceluRequest");
  request.parameters = {{"m:parcelaId", Trimmed(parcelId)}};
  TSearchTexts texts;
  const AnsiString subject = "Parcelu";
  const TSearchOutcome outcome =
      RunSearch<ISKNParcelaDef>(*this, request, "NajdiParceluResponse", "ParcelaList", TSearchGuard::oneBlock,
          ReadParcelRecord, records, count, texts);
  return TellSearchOutcome(outcome, subject, kT2, kT1, texts, message);
}

// Words its messages itself instead of using TellSearchOutcome. A failed check, a failed call and
// an unreadable reply are added to the caller's message, so earlier text stays in front; only the
// case of no hit replaces it.
bool TFKatastr::FindBuildingById(const AnsiString& buildingId, std::vector<ISKNStavbaDef>& records, int& count,
                                 AnsiString& message) {
  TWsdpRequest request = SearchRequest("NajdiStavbuRequest");
  request.parameters = {{"m:stavbaId", Trimmed(buildingId)}};
  TSearchTexts texts;
  // Two blocks keep a call that never brought a reply apart from a reply that could not be read;
  // the first carries the error's text, the second only a general sentence.
  switch (RunSearch<ISKNStavbaDef>(*this, request, "NajdiStavbuResponse", "StavbaList", TSearchGuard::twoBlocks,
                                   ReadBuildingRecord, records, count, texts)) {
    case TSearchOutcome::found: return true;
    case TSearchOutcome::checkFailed: message += "Stavbu" + AnsiString(kT1) + texts.check; break;
    case TSearchOutcome::nothingFound:
      message = "Stavbu se nepodařilo ověřit v katastru nemovitostí. Nepodařilo se najít odpovídající záznam."_cp;
      break;
    case TSearchOutcome::callFailed: message += texts.callFailed + kH2; break;
    case TSearchOutcome::unreadable:
      message += "Stavbu se nepodařilo ověřit v katastru nemovitostí.\r\nDošlo k neočekávané chybě.\r\n"_cp;
      break;
  }
  return false;
}

// Finds a building by its address: part of the town, kind of building and house number. The type
// code also decides the wording of the messages, through BuildingSubject and again for an
// unreadable reply.
bool TFKatastr::FindBuilding(const AnsiString& partOfTownCode, const AnsiString& buildingTypeCode,
                             const AnsiString& houseNumber, std::vector<ISKNStavbaDef>& records, int& count,
                             AnsiString& message) {
  TWsdpRequest request = SearchRequest("NajdiStavbuRequest");
  request.parameters = {{"m:castObceKod", Trimmed(partOfTownCode)},
                        {"m:typStavbyKod", Trimmed(buildingTypeCode)},
                        {"m:cisloDomovni", Trimmed(houseNumber)}};
  TSearchTexts texts;
  // Every failure replaces the message, also for a type code without a subject of its own.
  const AnsiString subject = BuildingSubject(buildingTypeCode, houseNumber);
  switch (RunSearch<ISKNStavbaDef>(*this, request, "NajdiStavbuResponse", "StavbaList", TSearchGuard::twoBlocks,
                                   ReadBuildingRecord, records, count, texts)) {
    case TSearchOutcome::found: return true;
    case TSearchOutcome::checkFailed: message = subject + kT1 + texts.check; break;
    case TSearchOutcome::nothingFound:
      message = subject + " se nepodařilo ověřit v katastru nemovitostí. Nepodařilo se najít odpovídající záznam."_cp;
      break;
    // The hint differs from the one in FindBuildingById: here the part of the town was entered by
    // hand, so it is named as a possible cause.
    case TSearchOutcome::callFailed: message += texts.callFailed + kH3; break;
    case TSearchOutcome::unreadable:
      // Code 3 has no house number to name, so this case has a whole sentence of its own, which
      // sends the user to manual entry.
      message = buildingTypeCode == "3"
                    ? "Stavbu bez čísla popisného nebo evidenčního nelze ověřit v katastru nemovitostí."
                      "Tuto stavbu musíte zadat v manuálním režimu."_cp
                    : "Stavbu číslo "_cp + houseNumber + kT3;
      break;
  }
  return false;
}

// Finds a unit within a building whose registry identifier is already known. The service takes the
// entrance and unit numbers as one key, so entrance "1234" and unit "5" are sent as "12340005",
// while the messages show "1234/5".
bool TFKatastr::FindUnit(const AnsiString& buildingId, const AnsiString& entranceNumber, const AnsiString& unitNumber,
                         std::vector<ISKNJednotkaDef>& records, int& count, AnsiString& message) {
  TWsdpRequest request = SearchRequest("NajdiJednotkuRequest");
  request.parameters = {{"m:stavbaId", buildingId}, {"m:cisloJednotky", UnitKey(entranceNumber, unitNumber)}};
  TSearchTexts texts;
  const AnsiString subject = "Jednotku " + entranceNumber + "/" + unitNumber;
  // If a record can't be read, count already holds the length of the list although records is
  // empty, so callers must not use count as an index limit for records.
  const TSearchOutcome outcome =
      RunSearch<ISKNJednotkaDef>(*this, request, "NajdiJednotkuResponse", "JednotkaList", TSearchGuard::twoBlocks,
          ReadUnitRecord, records, count, texts);
  return TellSearchOutcome(outcome, subject, kT1, kT1, texts, message);
}

// Finds a unit without the building's identifier. The house number is sent twice, once as a
// parameter that picks the building and once as the prefix of the unit key.
bool TFKatastr::FindUnitByBuildingAddress(const AnsiString& partOfTownCode, const AnsiString& buildingTypeCode,
                                          const AnsiString& houseNumber, const AnsiString& unitNumber,
                                          std::vector<ISKNJednotkaDef>& records, int& count, AnsiString& message) {
  TWsdpRequest request = SearchRequest("NajdiJednotkuRequest");
  request.parameters = {{"m:castObceKod", Trimmed(partOfTownCode)},
                        {"m:typStavbyKod", Trimmed(buildingTypeCode)},
                        {"m:cisloDomovni", Trimmed(houseNumber)},
                        {"m:cisloJednotky", UnitKey(houseNumber, unitNumber)}};
  TSearchTexts texts;
  const AnsiString subject = "Jednotku " + houseNumber + "/" + unitNumber;
  const TSearchOutcome outcome =
      RunSearch<ISKNJednotkaDef>(*this, request, "NajdiJednotkuResponse", "JednotkaList", TSearchGuard::twoBlocks,
          ReadUnitRecord, records, count, texts);
  return TellSearchOutcome(outcome, subject, kT1, kT1, texts, message);
}

// Takes the same parcel numbers as FindParcel, since the right is looked up through its parcel and
// not by an identifier of its own.
bool TFKatastr::FindBuildingRight(const AnsiString& areaCode, const AnsiString& stem, const AnsiString& subdivision,
                                  std::vector<ISKNPravoStavbyDef>& records, int& count, AnsiString& message) {
  TWsdpRequest request = SearchRequest("NajdiPravoStavbyRequest");
  request.parameters = {{"m:katastrUzemiKod", areaCode}, {"m:kmenoveCislo", stem}};
  if (!Trimmed(subdivision).empty()) request.parameters.push_back({"m:poddeleni", Trimmed(subdivision)});
  TSearchTexts texts;
  const AnsiString subject = "Právo stavby"_cp;
  const TSearchOutcome outcome =
      RunSearch<ISKNPravoStavbyDef>(*this, request, "NajdiPravoStavbyResponse", "PravoStavbyList",
          TSearchGuard::twoBlocks, ReadBuildingRightRecord, records, count, texts);
  // The leads are the other way round than in the parcel searches: kT1 for a failed check and kT2
  // for no hit.
  return TellSearchOutcome(outcome, subject, kT1, kT2, texts, message);
}
