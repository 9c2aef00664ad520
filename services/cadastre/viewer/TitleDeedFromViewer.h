#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstddef>
#include <cstdint>
#include <functional>

class TCOMILexikonT;
class TKXDataObject;
struct TViewerLogin;

// One title deed read from the registry's public viewing application into the identification
// (DC_LISTY_VLASTNICTVI): its location from the lexicon and its owners, parcels, buildings, units
// and building rights. The deed is changed only after the viewer delivered it; a failed or empty
// load changes nothing and ends without the completion message.

// The most rows of one list of the viewer's record that are read.
inline constexpr std::size_t kViewerMaxRows = 10000;

// What the cadastre form asks for: its "KU" and "LV" (0xFFFFFFFF when empty), the text of its
// deed-number edit and whether the owners are read too.
struct TViewerDeedRequest {
  std::uint32_t areaCode = 0xFFFFFFFF;
  std::uint32_t deedNumber = 0xFFFFFFFF;
  AnsiString deedText;
  bool owners = false;
};

// How the form goes on: stays open for another try, or closes with modal result 1 or 2.
enum class TViewerLoadEnd { stayOpen, done, cancelled };

// What the form does around the load: hides its report panel before the viewer is asked, and
// tells at the end whether the user asked to stop.
struct TViewerLoadHooks {
  std::function<void()> beforeLoad;
  std::function<bool()> stopRequested;
};

// The input checks, the questions about the target deed, the load and the transfer, with every
// message of the way. A null lexicon leaves the location as it is.
TViewerLoadEnd LoadTitleDeedFromViewer(const TViewerDeedRequest& request, TKXDataObject* identification,
                                       TCOMILexikonT* lexikon, const TViewerLogin& login,
                                       const TViewerLoadHooks& hooks = {});

// With several deeds ("LV mode" not 0), the first whose "Nazev" is the text and "KU" the code.
TKXDataObject* FindLvInList(TKXDataObject& identification, std::uint32_t areaCode, const AnsiString& deedText);
