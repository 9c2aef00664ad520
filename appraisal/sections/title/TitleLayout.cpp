#include "appraisal/sections/title/TitleLayout.h"

#include "core/time/KXDateTime.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <array>

const char* const kTitleOrderingCaption = "Objednatel";
const char* const kTitleContactCaption = "Vystavitel kontaktního listu"_cp;
const char* const kTitleClientCaption = "Klient";

namespace {

using G = TitleBankGroup;
using D = TitleDocumentTypes;
using S = TitleSendReview;
using M = TitleHbEmail;

constexpr TitleLayoutRow TitleRow(std::int16_t code, const char* logo, G group, bool client, bool bank,
                                  D documents = D::SecondPair, S send = S::ByKind) {
  return {code, logo, group, client, bank, documents, send, false, false, M::Kept, nullptr, nullptr, nullptr};
}

constexpr TitleLayoutRow WithXmlInput(TitleLayoutRow row) {
  row.xmlInput = true;
  return row;
}

constexpr TitleLayoutRow WithHbEmail(TitleLayoutRow row, M email) {
  row.hbEmail = email;
  return row;
}

// The logos of methodologies 13 and 14 are ours to name.
const std::array kTitleLayouts = {
    [] {
      TitleLayoutRow row = TitleRow(11, "HS.png", G::HsContact, false, true, D::FirstPairMoved);
      row.protocolDisablesOutput = true;
      return row;
    }(),
    TitleRow(12, "SHS.png", G::HsContact, false, true, D::FirstPairKept),
    TitleRow(13, "HS13.png", G::HsContact, false, false, D::FirstPairMoved),
    [] {
      TitleLayoutRow row = TitleRow(14, "HS14.bmp", G::HsContact, true, true, D::FirstPairMoved);
      row.orderingCaption = "Objednatel (pověřený klientem)"_cp;
      row.contactCaption = "Bankovní poradce"_cp;
      row.clientCaption = "Klient (plátce)"_cp;
      return row;
    }(),
    WithHbEmail(TitleRow(21, nullptr, G::MortgageBank, false, true), M::Emptied),
    WithHbEmail(TitleRow(22, "HB.bmp", G::MortgageBankMailbox, false, true), M::BankMailbox),
    WithHbEmail(TitleRow(23, "ČSOB.bmp"_cp, G::MortgageBankMailbox, false, true), M::BankMailbox),
    WithHbEmail(TitleRow(24, "ČSOB.bmp"_cp, G::MortgageBankMailbox, false, true), M::BankMailbox),
    WithHbEmail(TitleRow(25, "CSOBS.bmp", G::Cmss, false, true, D::SecondPair, S::Always), M::Emptied),
    WithXmlInput(TitleRow(31, "RB-TRANS.png", G::Rb, false, true)),
    WithXmlInput(TitleRow(32, "RSTS-TRANS.png", G::Rb, false, true)),
    TitleRow(41, "BH.bmp", G::Bh, false, false),
    TitleRow(42, "Moneta SS.png", G::Bh, false, false),
    TitleRow(51, "Max banka.bmp", G::MaxBank, false, false),
    TitleRow(61, "zEvid.jpg", G::ZEvid, false, true),
    TitleRow(71, "Moneta.png", G::ZEvid, false, true),
    TitleRow(81, "CKOM.bmp", G::Ckom, false, false, D::SecondPair, S::Never),
    TitleRow(1001, nullptr, G::Equa, false, false),
    TitleRow(1011, "PartnersX.png", G::None, false, true, D::SecondPair, S::Unchanged),
    TitleRow(1021, "OberBank.bmp", G::Oberbank, false, true),
    TitleRow(1041, "AirBank.png", G::AirBank, true, true),
    TitleRow(1051, "Creditas.bmp", G::ZEvid, false, false),
    TitleRow(1061, "Investown.png", G::ZEvid, false, true),
    TitleRow(1071, "Artesa.png", G::ZEvid, false, true),
    TitleRow(1081, "Soon.jpg", G::ZEvid, false, true),
    TitleRow(9001, nullptr, G::UserDefined, false, false),
    TitleRow(9999, "logo.bmp", G::HsContact, false, false),
};

}  // namespace

const TitleLayoutRow& TitleLayoutFor(std::int16_t methodology) {
  for (const TitleLayoutRow& row : kTitleLayouts)
    if (row.code == methodology) return row;
  return kTitleLayouts.front();
}

AnsiString TitleLogoFile(std::int16_t methodology, std::uint32_t methodologyDetail) {
  if (methodology == 21) return methodologyDetail == 1 ? "HB.bmp" : "CSOBS.bmp";
  if (methodology == 1001) return Today().DecodeDate().year < 2022 ? "EquaBank.png" : "EquaBankRB.bmp";
  const TitleLayoutRow& row = TitleLayoutFor(methodology);
  return row.logo ? row.logo : "";
}
