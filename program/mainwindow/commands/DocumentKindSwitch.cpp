/*
 * Works out the kind an appraisal would get from a switch, together with the texts to show.
 * Nothing is stored here: the caller asks the question and writes OnYes itself.
 */
#include "DocumentKindSwitch.h"

#include "platform/rtl/text/Cp1250Literal.h"

namespace {

constexpr std::uint8_t kExternalBit = 1;
constexpr std::uint8_t kProtocolBit = 2;

}  // namespace

std::optional<KindSwitch> ProtocolSwitchOf(std::uint8_t kind) {
  if (kind > 3) return std::nullopt;
  // Only the protocol bit changes, so external stays external: kind 3 becomes 1, and kind 0
  // becomes 2.
  if (kind & kProtocolBit)
    return KindSwitch{"Přejete si přepnout samostatný protokol na odhad?"_cp, std::uint8_t(kind & ~kProtocolBit),
                      "Samostatný protokol je přepnut na odhad. Nyní zavřete odhad a znovu otevřete."_cp};
  return KindSwitch{"Přejete si přepnout odhad na samostatný protokol?"_cp, std::uint8_t(kind | kProtocolBit),
                    "Odhad je přepnut na samostatný protkol. Nyní zavřete odhad a znovu otevřete."_cp};
}

// Unlike the protocol switch this has no range check. Kind 2 gives 3, still a protocol.
VersionSwitch InternalExternalSwitchOf(std::uint8_t kind) {
  if (kind & kExternalBit)
    return {"Aktuální odhad je ve stavu [externí odhad]. Přejete si jej přepnout do stavu [interní odhad]?"_cp,
            std::uint8_t(kind & ~kExternalBit), true};
  return {"Aktuální odhad je ve stavu [interní odhad]. Přejete si jej přepnout do stavu [externí odhad]?"_cp,
          std::uint8_t(kind | kExternalBit), false};
}

// Names the state of the kind it is given, so after a switch it needs the new kind.
const char* VersionConfirmationOf(std::uint8_t kind) {
  if (kind & kExternalBit)
    return "Odhad je přepnut do stavu [externí odhad]. Doporučujeme jej nyní ukončit a znovu otevřít."_cp;
  return "Odhad je přepnut do stavu [interní odhad]. Doporučujeme jej nyní ukončit a znovu otevřít."_cp;
}
