/*
 * Looks up owners, by company name, company number or birth number, and reads each hit with up to
 * two partners. The public searches build a request of the same element and differ in its
 * parameter; RunSubjectSearch sends it and reads the list. FindSubjects reports the outcome as a
 * number for callers that word their own messages, as FindSubjectByName does, while FindPerson
 * works on the outcome directly.
 */
#include "services/cadastre/KatastrSearchRun.h"

#include "platform/rtl/text/Cp1250Literal.h"

using namespace wsdpsearch;

namespace {

// Serves the subject itself and its partners alike; only the prefix differs, and it must end with
// a slash.
ISKNOsDef ReadSubjectBlock(const TWsdpReply& reply, const std::string& at) {
  ISKNOsDef block;
  block.idOS = reply.Text(at + "idOS");
  block.nazev = reply.Text(at + "nazev");
  block.ico = reply.Text(at + "ico");
  block.doplnekIco = reply.Text(at + "doplnekIco");
  block.prijmeni = reply.Text(at + "prijmeni");
  block.jmeno = reply.Text(at + "jmeno");
  block.titulPred = reply.Text(at + "titulPred");
  block.titulZa = reply.Text(at + "titulZa");
  block.ulice = reply.Text(at + "ulice");
  block.cisloDomovni = reply.Text(at + "cisloDomovni");
  block.cisloOrientacni = reply.Text(at + "cisloOrientacni");
  block.castObceNazev = reply.Text(at + "castObceNazev");
  block.obecNazev = reply.Text(at + "obecNazev");
  block.mestskaCastNazev = reply.Text(at + "mestskaCastNazev");
  block.mestskyObvodNazev = reply.Text(at + "mestskyObvodNazev");
  block.psc = reply.Text(at + "psc");
  block.vlastnikTyp = reply.Text(at + "vlastnikTyp");
  block.typCpCe = reply.Text(at + "typCpCe");
  block.statNazev = reply.Text(at + "statNazev");
  block.okresNazev = reply.Text(at + "okresNazev");
  block.rcZkracene = reply.Text(at + "rcZkracene");
  return block;
}

// A partner that is absent, or present without children, comes back with its fields empty.
// Otherwise the data lie one level deeper, so "partner1" is read under "partner1/OS/".
ISKNOsDef ReadPartnerBlock(const TWsdpReply& reply, const std::string& at, const char* partner) {
  const std::string element = at + partner;
  if (!reply.Has(element) || reply.ChildCount(element) == 0) return {};
  return ReadSubjectBlock(reply, element + "/OS/");
}

ISKNSubjektDef ReadSubjectRecord(const TWsdpReply& reply, const std::string& at) {
  ISKNSubjektDef subject;
  subject.subjekt = ReadSubjectBlock(reply, at);
  // An address without a street gets the name of its part of the town in its place. This is done
  // for the subject only; the partners keep an empty street.
  if (subject.subjekt.ulice.empty()) subject.subjekt.ulice = subject.subjekt.castObceNazev;
  subject.partner1 = ReadPartnerBlock(reply, at, "partner1");
  subject.partner2 = ReadPartnerBlock(reply, at, "partner2");
  return subject;
}

// With one block an error of the program's kind while reading counts as a failed call, as in the
// parcel searches.
TSearchOutcome RunSubjectSearch(TFKatastr& module, const TWsdpRequest& request, std::vector<ISKNSubjektDef>& records,
                                int& count, TSearchTexts& texts) {
  return RunSearch<ISKNSubjektDef>(module, request, "NajdiOSResponse", "OSList", TSearchGuard::oneBlock,
                                   ReadSubjectRecord, records, count, texts);
}

}  // namespace

// Returns 0 for found, -1 for a failed call, -2 for no hit, -3 for a failed check and -4 for an
// unreadable reply. Text is added to message only for -1 and -3, so the caller must supply the
// words for the other two.
int TFKatastr::FindSubjects(const TWsdpRequest& request, std::vector<ISKNSubjektDef>& records, int& count,
                            AnsiString& message) {
  TSearchTexts texts;
  switch (RunSubjectSearch(*this, request, records, count, texts)) {
    case TSearchOutcome::found: return 0;
    case TSearchOutcome::checkFailed: message += texts.check; return -3;
    case TSearchOutcome::nothingFound: return -2;
    // A failed call is no missing birth number: the service or the connection is to blame.
    case TSearchOutcome::callFailed: message += texts.callFailed + kH1; return -1;
    case TSearchOutcome::unreadable: return -4;
  }
  return -4;
}

bool TFKatastr::FindSubjectByName(const AnsiString& name, std::vector<ISKNSubjektDef>& records, int& count,
                                  AnsiString& message) {
  TWsdpRequest request = SearchRequest("NajdiOSRequest");
  request.parameters = {{"m:nazev", Trimmed(name)}};
  const AnsiString subject = "Subjekt s názvem "_cp + name;
  switch (FindSubjects(request, records, count, message)) {
    case 0: return true;
    // FindSubjects has already put the check's text into message, so the subject and lead are set
    // in front of it.
    case -3: message = subject + kT1 + message; break;
    case -2: message = subject + kT1 + kN; break;
    // Nothing to add: message already ends with the call's error and the hint about the
    // connection.
    case -1: break;
    default: message = subject + " se nepodařilo v katastru nemovitostí ověřit."_cp; break;
  }
  records.clear();
  return false;
}

// Kind 1 searches by company number; any other value is taken as a birth number.
bool TFKatastr::FindPerson(const AnsiString& number, int kind, std::vector<ISKNSubjektDef>& records, int& count,
                           AnsiString& message) {
  TWsdpRequest request = SearchRequest("NajdiOSRequest");
  AnsiString subject;
  if (kind == 1) {
    request.parameters = {{"m:ico", Trimmed(number)}};
    subject = "Společnost s IČO "_cp + number;
  } else {
    AnsiString birthNumber = Trimmed(number);
    // The service is sent the number without its slash, so "123456/7890" goes out as "1234567890".
    // The message keeps the number as it was entered.
    if (const std::size_t slash = birthNumber.find('/'); slash != AnsiString::npos) birthNumber.erase(slash, 1);
    request.parameters = {{"m:rc", birthNumber}};
    subject = "Oprávněnou osobu s rodným číslem "_cp + number;
  }
  TSearchTexts texts;
  switch (RunSubjectSearch(*this, request, records, count, texts)) {
    case TSearchOutcome::found: return true;
    case TSearchOutcome::checkFailed: message = subject + kT1 + texts.check; break;
    case TSearchOutcome::nothingFound: message = subject + kT1 + kN; break;
    case TSearchOutcome::callFailed: message += texts.callFailed + kH1; break;
    case TSearchOutcome::unreadable: message = subject + kT3; break;
  }
  return false;
}
