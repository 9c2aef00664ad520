// The parcel service's answer to ParcelaInfo, as it comes over the network.
#include "RuianAnswersFuzz.h"

namespace ruianparcelainfofuzz {

TAXARO_FUZZ_ENTRY(ruian_parcela_info) {
  try {
    CheckRuianParcel(ReadParcelaInfoAnswer(std::string(BytesOf(data, size))));
  } catch (const ERuianAnswer&) {
  } catch (const ERuianFault&) {
  }
  return 0;
}

}  // namespace ruianparcelainfofuzz
