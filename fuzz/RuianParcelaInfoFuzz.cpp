// The parcel service's answer to ParcelaInfo, as it comes over the network.
#include "RuianAnswersFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    CheckRuianParcel(ReadParcelaInfoAnswer(std::string(BytesOf(data, size))));
  } catch (const ERuianAnswer&) {
  } catch (const ERuianFault&) {
  }
  return 0;
}
