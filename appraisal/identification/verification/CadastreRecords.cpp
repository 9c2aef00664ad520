/*
 * Turns registry records into the texts shown for owners, addresses and parcels, and copies
 * subjects between records. The functions work on plain records and share no state; the longer
 * name builds on the short one, and the subject's address on the partner's.
 */
#include "appraisal/identification/verification/CadastreRecords.h"

AnsiString FormatSubjectName(const ISKNOsDef& subject, int kind) {
  if (kind == kSubjectLegalPerson) return subject.nazev;
  AnsiString name = subject.titulPred;
  if (!subject.titulPred.empty()) name += " ";
  name += subject.jmeno + " " + subject.prijmeni;
  if (!subject.titulZa.empty()) name += ", " + subject.titulZa;
  return name;
}

AnsiString FormatSubjectNameWithBirthNumber(const ISKNOsDef& subject, int kind) {
  AnsiString name = FormatSubjectName(subject, kind);
  if (kind != kSubjectLegalPerson && !subject.rcZkracene.empty()) name += ", " + subject.rcZkracene;
  return name;
}

AnsiString FormatPartnerAddress(const ISKNOsDef& partner) {
  // Without a street the municipality stands before the house number, so number 12 in Lhota gives
  // "Lhota 12, " and then the postcode and "Lhota" again.
  AnsiString address = partner.ulice.empty() ? partner.obecNazev : partner.ulice;
  if (!partner.cisloDomovni.empty() || !partner.cisloOrientacni.empty()) address += " ";
  address += partner.cisloDomovni;
  if (!partner.cisloDomovni.empty() && !partner.cisloOrientacni.empty()) address += "/";
  address += partner.cisloOrientacni;
  return address + ", " + partner.psc + " " + partner.obecNazev;
}

AnsiString FormatSubjectAddress(const ISKNOsDef& subject) { return FormatPartnerAddress(subject); }

AnsiString FormatParcelNumber(const ISKNParcelaDef& parcel) {
  const bool simplified = parcel.parcelaType == "PZE";
  AnsiString number;
  // The origin prefix comes before "St. ", so origin "4", a building parcel, stem 45, subdivision
  // 2 and part 1 give "(PK St. 45/2.1)".
  if (simplified) {
    if (parcel.typZE == "3") number += "(EN ";
    else if (parcel.typZE == "4") number += "(PK ";
    else if (parcel.typZE == "6") number += "(GP ";
  }
  if (parcel.druhCislovaniPar == "1") number += "St. ";
  number += parcel.kmenoveCislo;
  if (!parcel.poddeleniCisla.empty()) number += "/" + parcel.poddeleniCisla;
  if (!parcel.dil.empty()) number += "." + parcel.dil;
  if (simplified) number += ")";
  return number;
}

void CopySubjectBlock(const ISKNOsDef& source, ISKNOsDef& target) {
  // The whole-record assignment overwrites these two fields, so they are saved first and put back
  // afterwards. A field added to the record is copied without a change here.
  const AnsiString district = target.mestskaCastNazev;
  const AnsiString ward = target.mestskyObvodNazev;
  target = source;
  target.mestskaCastNazev = district;
  target.mestskyObvodNazev = ward;
}

void CopySubject(const ISKNSubjektDef& source, ISKNSubjektDef& target) {
  CopySubjectBlock(source.subjekt, target.subjekt);
  CopySubjectBlock(source.partner1, target.partner1);
  CopySubjectBlock(source.partner2, target.partner2);
}
