// The parcel service's answer to NajdiParcelu, as it comes over the network.
#include "RuianAnswersFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    if (const std::optional<TParcelaInfo> found = ReadNajdiParceluAnswer(std::string(BytesOf(data, size))))
      CheckRuianParcel(*found);
  } catch (const ERuianAnswer&) {
  } catch (const ERuianFault&) {
  }
  return 0;
}
