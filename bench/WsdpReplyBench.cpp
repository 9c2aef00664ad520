// Reading a large reply of the cadastre's search service: 5,000 parcels, each with every field,
// from the reply body to the records.
#include "services/cadastre/Katastr.h"
#include "core/classes/KXRegistration.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/CommonRecords.h"
#include "platform/secrets/MemorySecretStore.h"

#include <benchmark/benchmark.h>

namespace {

// Runs parcel searches through the real cadastre module while a transport class stands in for the
// network and hands back a reply prepared in advance. ParcelReply composes that SOAP envelope
// once, before the timed loop, so a pass measures the module's request and its reading of the
// reply. The secret store, the login options and the option classes registered in main must all be
// in place before the module searches.
class WsdpBenchTransport : public HttpsTransport {
 public:
  explicit WsdpBenchTransport(std::string reply) : reply_(std::move(reply)) {}
  std::string Get(const HttpsRequest&) override { return {}; }
  HttpsAnswer Exchange(const HttpsRequest&) override { return {200, reply_}; }

 private:
  std::string reply_;
};

// Wraps a value in an element with the ns2 prefix. The value goes in as it stands, without XML
// escaping, so it must not contain characters such as < or &.
std::string BenchText(const char* name, const std::string& value) {
  return std::string("<ns2:") + name + ">" + value + "</ns2:" + name + ">";
}

std::string ParcelReply(int parcels) {
  std::string list;
  for (int i = 0; i < parcels; ++i) {
    // One number feeds all the identifiers of a parcel: parcel 7 gets P7, LV7, S7 and PS7 and the
    // area 107, so a record can be traced back to its place in the reply.
    const std::string n = std::to_string(i);
    list += "<ns2:parcela>" + BenchText("vymera", std::to_string(100 + i)) + BenchText("idParcely", "P" + n) +
            BenchText("parcelaType", "PKN") + BenchText("katuzeKod", "600016") + BenchText("katuzePuv", "600001") +
            BenchText("kmenoveCislo", n) + BenchText("poddeleniCisla", "2") + BenchText("dil", "") +
            BenchText("zpUrVyKod", "2") + BenchText("drupozKod", "13") + BenchText("zpuvypaKod", "12") +
            BenchText("typ", "T") + BenchText("druhCislovaniPar", "1") + BenchText("typZE", "") +
            BenchText("lvId", "LV" + n) + "<ns2:stavba>" + BenchText("idStavby", "S" + n) + "</ns2:stavba>" +
            BenchText("stavbaSoucastiParcely", "a") + "<ns2:pravoStavby>" + BenchText("idPravoStavby", "PS" + n) +
            "</ns2:pravoStavby></ns2:parcela>";
  }
  // The ns2 prefix used by BenchText is bound here, on the response element that encloses the
  // list. Without this declaration the parcels would not be well-formed namespaced XML.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope "
         "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body><ns2:NajdiParceluResponse "
         "xmlns:ns2=\"urn:cz:gov:cuzk:iskn:types:wsdp:vyhledat:3.1\"><ns2:vysledek><ns2:zprava kod=\"0\" "
         "uroven=\"INFORMACE\">OK</ns2:zprava></ns2:vysledek><ns2:ParcelaList>" +
         list + "</ns2:ParcelaList></ns2:NajdiParceluResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

void BM_ReadParcelReply(benchmark::State& state) {
  MemorySecretStore secrets;
  // SetSecretStore is given the address of a local object, so it is set before the login is
  // written and must be taken back before this function returns.
  SetSecretStore(&secrets);
  // Without a credential address the searches take the user's own login.
  OptionGroup(ogBrowser)->SetString("WSDP Username", "uzivatel");
  OptionGroup(ogBrowser)->SetString("WSDP Password", "heslo");
  TFKatastr module(TWsdpSettings{"https://wsdp.test", "", "", ""},
                   std::make_shared<WsdpBenchTransport>(ParcelReply(int(state.range(0)))));
  for (auto _ : state) {
    // The results are declared inside the loop, so each search starts with an empty vector and
    // bears the cost of growing it.
    std::vector<ISKNParcelaDef> parcels;
    int count = 0;
    AnsiString message;
    // The transport ignores the request, so the number asked for doesn't narrow the result: the
    // same parcels come back for any search.
    if (!module.FindParcel("600016", "45", "", parcels, count, message)) state.SkipWithError("the search failed");
    benchmark::DoNotOptimize(parcels.data());
  }
  // Takes the pointer back while the store still exists, so nothing later can reach a destroyed
  // object.
  SetSecretStore(nullptr);
}
BENCHMARK(BM_ReadParcelReply)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

// A main of its own is needed here because the benchmark writes to an option group, which has to
// exist before RunSpecifiedBenchmarks starts.
int main(int argc, char** argv) {
  // The options record has its groups only once their classes are registered, as the program's
  // start registers them.
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterOptionClasses();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
