#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

// How the title page lays itself out for a bank methodology: its logo, the bank's own group of
// fields, the client group, the "Banka" preset button, the document types offered and the main
// window's commands. Looked up by the exact methodology code; a code the table lacks takes the
// first row (that of methodology 11).

// The bank's own group of fields below the ordering client; at most one shows.
enum class TitleBankGroup : std::uint8_t {
  None,
  HsContact,
  MortgageBank,        // HB, with every row
  MortgageBankMailbox, // HB without the branch, INEX, identifier and "Použít v ocenění:" rows
  Ckom,
  ZEvid,
  Bh,
  MaxBank,
  Rb,
  Cmss,
  Oberbank,
  Equa,
  AirBank,
  UserDefined,
};

enum class TitleDocumentTypes : std::uint8_t {
  FirstPairMoved,  // 0/1; a stored 2 or 3 becomes 0
  FirstPairKept,   // 0/1; a stored value stays
  SecondPair,      // 2/3; a stored 0 or 1 becomes 3
};

// The main window's "SendReview" command.
enum class TitleSendReview : std::uint8_t {
  ByKind,     // shown unless "Druh odhadu" is 2 or 3
  Always,     // shown whatever "Druh odhadu" is
  Never,      // always hidden
  Unchanged,  // left as it was
};

// What a change of methodology does with "HB Email" (never while loading).
enum class TitleHbEmail : std::uint8_t { Kept, Emptied, BankMailbox };

struct TitleLayoutRow {
  std::int16_t code;
  // The logo file in "Graphics/Loga"; null where TitleLogoFile decides.
  const char* logo;
  TitleBankGroup bankGroup;
  bool clientGroup;
  bool bankButton;
  TitleDocumentTypes documentTypes;
  TitleSendReview sendReview;
  // The main window's "VstupdoXML1" is shown.
  bool xmlInput;
  // A stand-alone protocol ("Druh odhadu" 2 or 3) disables the main window's "MObject",
  // "MPreview", "MEdit", "MWord" and "MRTF".
  bool protocolDisablesOutput;
  TitleHbEmail hbEmail;
  // Captions of the ordering client, the HS contact and the client; null keeps the defaults.
  const char* orderingCaption;
  const char* contactCaption;
  const char* clientCaption;
};

const TitleLayoutRow& TitleLayoutFor(std::int16_t methodology);

// The logo file of the methodology ("HS.png"), empty for one without a shipped logo (the user
// methodology 9001 takes its logo from the options). Methodology 21 decides by "MetodikaDetail",
// 1001 by the current year.
AnsiString TitleLogoFile(std::int16_t methodology, std::uint32_t methodologyDetail);

// The default captions of the three address groups.
extern const char* const kTitleOrderingCaption;
extern const char* const kTitleContactCaption;
extern const char* const kTitleClientCaption;
