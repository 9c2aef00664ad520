// Replies of the cadastre's search service. The selector byte chooses the search: parcels (0),
// buildings by id (1), building rights (2), persons (3), subjects by name (4); the rest of the
// input is the service's reply body.
#include "FuzzInput.h"

#include "services/cadastre/Katastr.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/secrets/MemorySecretStore.h"

namespace wsdpsearchfuzz {

// Stands in for the network: Exchange answers whatever request the module sends with status 200
// and the same fuzzed body, so a search that asks twice reads one reply twice. Only a view of the
// input is kept, so the input must outlive the transport; each answer gets its own copy of the
// bytes.
class WsdpSearchFuzzTransport : public HttpsTransport {
 public:
  explicit WsdpSearchFuzzTransport(std::string_view reply) : reply_(reply) {}
  std::string Get(const HttpsRequest&) override { return {}; }
  HttpsAnswer Exchange(const HttpsRequest&) override { return {200, std::string(reply_)}; }

 private:
  std::string_view reply_;
};

// The rule for every kind of search here: success means a positive count equal to the number of
// records, failure means no records. A found search with count 2 and three records is broken. The
// sign is tested first, so a negative count is never cast to a huge size_t.
template <class Record>
void CheckSearchResult(bool found, const std::vector<Record>& records, int count) {
  if (found && (count <= 0 || records.size() != std::size_t(count))) Broken("a found search whose count differs");
  if (!found && !records.empty()) Broken("a failed search with records");
}

TAXARO_FUZZ_ENTRY(wsdp_search) {
  std::string_view bytes = BytesOf(data, size);
  // The remainder gives every byte a search: byte 7 chooses 2, and a remainder of 4 goes to the
  // default branch.
  const std::uint8_t selector = TakeSelector(bytes) % 5;
  // Static, because its address is registered outside this function; the registration is taken
  // back before the entry returns.
  static MemorySecretStore secrets;
  SetSecretStore(&secrets);
  // Without a credential address the searches take the user's own login.
  OptionGroup(ogBrowser)->SetString("WSDP Username", "uzivatel");
  OptionGroup(ogBrowser)->SetString("WSDP Password", "heslo");
  TFKatastr module(TWsdpSettings{"https://wsdp.test", "", "", ""}, std::make_shared<WsdpSearchFuzzTransport>(bytes));
  int count = 0;
  AnsiString message;
  switch (selector) {
    case 0: {
      std::vector<ISKNParcelaDef> parcels;
      const bool found = module.FindParcel("600016", "45", "2", parcels, count, message);
      CheckSearchResult(found, parcels, count);
      break;
    }
    case 1: {
      std::vector<ISKNStavbaDef> buildings;
      const bool found = module.FindBuildingById("1", buildings, count, message);
      CheckSearchResult(found, buildings, count);
      break;
    }
    case 2: {
      std::vector<ISKNPravoStavbyDef> rights;
      const bool found = module.FindBuildingRight("600016", "45", "", rights, count, message);
      CheckSearchResult(found, rights, count);
      // Codes and names are separate lists, so each right must hold as many of one as of the
      // other.
      for (const ISKNPravoStavbyDef& right : rights)
        if (right.ucelKody.size() != right.ucelNazvy.size()) Broken("purpose codes and names of different counts");
      break;
    }
    case 3: {
      std::vector<ISKNSubjektDef> subjects;
      const bool found = module.FindPerson("7001011234", 0, subjects, count, message);
      CheckSearchResult(found, subjects, count);
      break;
    }
    default: {
      std::vector<ISKNSubjektDef> subjects;
      const bool found = module.FindSubjectByName("Novak", subjects, count, message);
      CheckSearchResult(found, subjects, count);
      break;
    }
  }
  SetSecretStore(nullptr);
  return 0;
}

}  // namespace wsdpsearchfuzz
