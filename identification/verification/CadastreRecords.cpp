/*
 * Turns the registry's person records into one-line names and addresses. Both are built by
 * CadastreAppendWord, which sets a separator only between two texts that are not empty, so missing
 * fields leave no stray spaces or commas.
 */
#include "identification/verification/CadastreRecords.h"

namespace {

void CadastreAppendWord(AnsiString& text, const AnsiString& word, const char* separator) {
  if (word.empty()) return;
  if (!text.empty()) text += separator;
  text += word;
}

}  // namespace

AnsiString FormatSubjectName(const ISKNSubjektDef& subject, int kind) {
  // Either sign of a legal person is enough, the caller's kind or the record's own type.
  if (kind == kSubjectLegalPerson || subject.subjectType == "OPO") return subject.name;
  AnsiString name;
  CadastreAppendWord(name, subject.titleBefore, " ");
  CadastreAppendWord(name, subject.firstName, " ");
  CadastreAppendWord(name, subject.surname, " ");
  CadastreAppendWord(name, subject.titleAfter, " ");
  return name;
}

AnsiString FormatPartnerAddress(const ISKNOsobaDef& partner) {
  AnsiString numbers = partner.houseNumber;
  CadastreAppendWord(numbers, partner.orientationNumber, "/");
  // An address without a street starts with the town: town "Lhota", house 12 and postcode 11000
  // give "Lhota 12, 11000 Lhota".
  AnsiString street = partner.street.empty() ? partner.town : partner.street;
  CadastreAppendWord(street, numbers, " ");
  AnsiString place = partner.postcode;
  CadastreAppendWord(place, partner.town, " ");
  CadastreAppendWord(street, place, ", ");
  return street;
}

AnsiString FormatSubjectAddress(const ISKNSubjektDef& subject) { return FormatPartnerAddress(subject); }
