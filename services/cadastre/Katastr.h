#pragma once

#include "services/cadastre/WsdpEnvelope.h"
#include "services/cadastre/WsdpReply.h"
#include "services/cadastre/WsdpSettings.h"
#include "core/text/KXString.h"
#include "appraisal/identification/listing/DeedOutputService.h"
#include "appraisal/identification/verification/CadastreRecords.h"
#include "platform/net/HttpsClient.h"
#include "platform/rtl/text/AnsiString.h"

#include <memory>
#include <string>
#include <vector>

class TMemoryStream;

// The cadastre office's remote-access service (WSDP 3.1): the searches with the shared login,
// the reports with the user's own login, and the signing of a stream. The program makes one
// module at start-up; every caller reaches it through FKatastr().
//
// Each operation blocks until its exchange is over (at most 120 s) while the caller's events go
// on; a second exchange started meanwhile (from a timer, say) fails at once rather than
// overlapping the first.
class TFKatastr : public TDeedOutputService {
 public:
  // A null transport: the process's, or one trusting settings.caFile when that is set.
  explicit TFKatastr(TWsdpSettings settings, std::shared_ptr<HttpsTransport> transport = nullptr);

  // The service's message codes already shown in this run; "206" is never shown.
  std::vector<AnsiString> ShownServiceCodes{"206"};

  // The shared login of the searches: fetched from the credential address at the first search
  // of the run (a final line break dropped), else the user's own login from the options;
  // forgotten when the service refuses it, so that the next search fetches it anew. Raises ENetError only when a
  // download is due while another exchange of the module waits.
  TWsdpLogin BuildWsdpSecurityHeader();
  // The user's own login of the reports: the options "WSDP Username" and "WSDP Password".
  TWsdpLogin BuildWsdpReportSecurityHeader() const;

  // Whether the reply's "vysledek" at that path reports success: a "zprava" with "kod" "0"
  // before any with "392" (which sets message to its text). Messages with other codes are shown
  // once per run in a box "Informace služby dálkového přístupu do KN". Raises EWsdpReply when
  // the element is missing.
  bool CheckResult(const TWsdpReply& reply, const std::string& path, AnsiString& message);

  // Sends a search request (POST to "/ws/wsdp/3.1/vyhledat") and reads the reply; raises what
  // the exchange or the reading raises, and ENetError for an answer outside 2xx.
  std::unique_ptr<TWsdpReply> PostWsdpSearchRequest(const TWsdpRequest& request);

  // The searches. Each sends one request and returns true with the records of the objects found
  // (count: how many the reply listed); otherwise false with no records and the Czech reason in
  // message (set or appended to, as the case has it). Texts are code page 1250; arguments are
  // trimmed where the service needs it.
  bool FindParcel(const AnsiString& areaCode, const AnsiString& stem, const AnsiString& subdivision,
                  std::vector<ISKNParcelaDef>& records, int& count, AnsiString& message);
  bool FindParcelById(const AnsiString& parcelId, std::vector<ISKNParcelaDef>& records, int& count,
                      AnsiString& message);
  // Every building of the reply, also when it lists several.
  bool FindBuildingById(const AnsiString& buildingId, std::vector<ISKNStavbaDef>& records, int& count,
                        AnsiString& message);
  bool FindBuilding(const AnsiString& partOfTownCode, const AnsiString& buildingTypeCode, const AnsiString& houseNumber,
                    std::vector<ISKNStavbaDef>& records, int& count, AnsiString& message);
  bool FindUnit(const AnsiString& buildingId, const AnsiString& entranceNumber, const AnsiString& unitNumber,
                std::vector<ISKNJednotkaDef>& records, int& count, AnsiString& message);
  bool FindUnitByBuildingAddress(const AnsiString& partOfTownCode, const AnsiString& buildingTypeCode,
                                 const AnsiString& houseNumber, const AnsiString& unitNumber,
                                 std::vector<ISKNJednotkaDef>& records, int& count, AnsiString& message);
  bool FindBuildingRight(const AnsiString& areaCode, const AnsiString& stem, const AnsiString& subdivision,
                         std::vector<ISKNPravoStavbyDef>& records, int& count, AnsiString& message);
  bool FindSubjectByName(const AnsiString& name, std::vector<ISKNSubjektDef>& records, int& count,
                         AnsiString& message);
  // kind 1: a company number; any other: a birth number.
  bool FindPerson(const AnsiString& number, int kind, std::vector<ISKNSubjektDef>& records, int& count,
                  AnsiString& message);
  // The inner step of FindSubjectByName: 0 records filled, -1 the call failed, -2 nothing found,
  // -3 the reply check failed, -4 the reply was unreadable.
  int FindSubjects(const TWsdpRequest& request, std::vector<ISKNSubjektDef>& records, int& count,
                   AnsiString& message);

  // The registry's REST record of a unit: a GET of "/api/v1/Jednotky/" and the identifier with the
  // program's stored key. Raises ENetError (a Czech text) when the identifier is no number, the
  // key is not stored, the exchange fails or the answer lies outside 2xx.
  std::string GetUnitFromRestApi(const AnsiString& unitId);

  // The report service, with the user's own login. Each operation empties message first and
  // leaves the Czech reason there after a failure; a SOAP fault of the service is quoted.
  //
  // Orders a simplified title-deed extract: format 0 XML, 1 PDF, 2 PDF with the XML attached,
  // 3 HTML. Returns the id of the PDF or HTML report, else of the (last) XML report; xmlReportId,
  // when given, receives the XML report's id. Empty on failure.
  TKXString OrderLvReport(int areaCode, int lvNumber, char format, AnsiString& message, TKXString* xmlReportId);
  // Orders a copy of a deed of the collection of deeds; the report id, empty on failure.
  TKXString OrderDeedOutput(AnsiString& message, TKXString deedId) override;
  // 0 waiting, 1 being created, 2 being signed, 3 processed, 4 creation failed, 5 processing
  // failed, 6 charged, 7 cancelled; 8 for any other state or a failure.
  char ReportState(AnsiString& message, TKXString reportId) override;
  // The report's price; NaN when there is none or the call failed.
  double ReportPrice(AnsiString& message, TKXString reportId) override;
  // Replaces target's content with the report's file and leaves it at its end.
  bool FetchReport(TMemoryStream* target, AnsiString& message, TKXString reportId) override;

  // A detached DER-encoded CMS signature of the stream's whole content with the user's personal
  // certificate of that SHA-1 thumbprint (hexadecimal), positioned at 0; null on any failure
  // (no such certificate, an expired one, no usable key). The content's position is kept; the
  // user is never asked.
  std::unique_ptr<TMemoryStream> SignStreamByCertificate(TMemoryStream* content, AnsiString thumbprint);

 protected:
  // One POST of an envelope to the path with the service's header lines.
  HttpsAnswer PostWsdp(const std::string& path, const std::string& soapAction, const std::string& envelope);

 private:
  void FetchSharedLogin();
  // Builds, sends and parses a report request; null with the failure told in message.
  std::unique_ptr<TWsdpReply> PostWsdpReportRequest(const TWsdpRequest& request, const std::string& path,
                                                    AnsiString& message);

  TWsdpSettings settings_;
  std::shared_ptr<HttpsTransport> transport_;
  TWsdpLogin sharedLogin_;
  bool sharedLoginFetched_ = false;
  bool exchanging_ = false;
};

// The module of the run; null before CreateKatastrModule and after FreeKatastrModule.
TFKatastr* FKatastr();
// Makes the module from the shipped settings (once; a further call keeps the first).
void CreateKatastrModule();
// Installs a module made elsewhere (tests), returning the one it replaces.
std::unique_ptr<TFKatastr> InstallKatastrModule(std::unique_ptr<TFKatastr> module);
void FreeKatastrModule();
