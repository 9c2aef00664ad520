// The parcel service's answer to NajdiParcelu, as it comes over the network.
#include "RuianAnswersFuzz.h"

namespace ruiannajdiparcelufuzz {

TAXARO_FUZZ_ENTRY(ruian_najdi_parcelu) {
  try {
    if (const std::optional<TParcelaInfo> found = ReadNajdiParceluAnswer(std::string(BytesOf(data, size))))
      CheckRuianParcel(*found);
  } catch (const ERuianAnswer&) {
  } catch (const ERuianFault&) {
  }
  return 0;
}

}  // namespace ruiannajdiparcelufuzz
