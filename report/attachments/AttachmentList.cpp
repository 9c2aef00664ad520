/*
 * Works out what the attachment list displays, reading the records afresh on each call and keeping
 * no state. The size total walks attachments, then their pages, then the numbered files of a page,
 * while a line's texts come from a single attachment record. The one function that writes is to
 * run after an edit and before the line is built again, so that the line shows the corrected
 * count.
 */
#include "report/attachments/AttachmentList.h"

#include "report/attachments/AttachmentPages.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <string>

namespace {

// Tries all eight names whatever the page's kind, so pictures beyond those its layout shows still
// count towards the size. A missing or empty file adds nothing.
std::uint64_t EmbeddedPageBytes(TKXDataObject& page) {
  std::uint64_t bytes = 0;
  for (int i = 1; i <= 8; ++i) {
    TKXFile* file = page.GetFile(("Soubor" + std::to_string(i)).c_str());
    if (file && !file->IsEmpty()) bytes += std::uint64_t(file->GetFile()->GetSize());
  }
  return bytes;
}

// The position of a row is its index for callers: kEnergyCertificateTitle is 13 and must keep
// hitting the "Průkaz energetické náročnosti budovy" row, so a row added or removed above it
// shifts that constant too.
const TAttachmentTitle kAttachmentTitles[] = {
    {"Výpis z KN"_cp, "Výpis z katastru nemovitostí pro LV č.  ze dne  ."_cp, false},
    {"Kopie katastrální mapy"_cp, "Kopie katastrální mapy ze dne  ."_cp, false},
    {"Fotodokumentace", "Fotodokumentace nemovité věci."_cp, false},
    {"Mapa oblasti", "Mapa oblasti", false},
    {"Kupní smlouva"_cp, "Kupní smlouva"_cp, true},
    {"Darovací smlouva"_cp, "Darovací smlouva"_cp, true},
    {"Usnesení o dědické dohodě"_cp, "Usnesení o dědické dohodě"_cp, true},
    {"Vypořádání SJM"_cp, "Vypořádání SJM"_cp, true},
    {"Smlouva o smlouvě budoucí"_cp, "Smlouva o smlouvě budoucí"_cp, true},
    {"Projektová dokumentace"_cp, "Projektová dokumentace"_cp, false},
    {"Rozpočet"_cp, "Rozpočet"_cp, false},
    {"Územní plán"_cp, "Územní plán"_cp, false},
    {"Územně plánovací informace"_cp, "Územně plánovací informace ze dne"_cp, false},
    {"Průkaz energetické náročnosti budovy"_cp, "Průkaz energetické náročnosti budovy"_cp, false},
    {"Smlouva o výstavbě"_cp, "Smlouva o výstavbě ze dne"_cp, false},
    {"Souhlas s provedením ohlášené stavby"_cp, "Souhlas s provedením ohlášené stavby č.j. ze dne"_cp, false},
    {"Stavební povolení"_cp, "Stavební povolení č.j. ze dne"_cp, false},
    {"Geometrický plán"_cp, "Geometrický plán č. ze dne"_cp, false},
    {"Souhlas s užíváním stavby"_cp, "Souhlas s užíváním stavby ze dne"_cp, false},
    {"Kolaudační souhlas"_cp, "Kolaudační souhlas ze dne"_cp, false},
    {"Rozhodnutí o přidělení"_cp, "Rozhodnutí o přidělení č.p. ze dne"_cp, false},
    {"Prohlášení vlastníka budovy"_cp, "Prohlášení vlastníka budovy"_cp, false},
    {"Informace o povodních"_cp, "Informace o povodních"_cp, false},
};

}  // namespace

std::uint64_t AttachmentsSize(const TKXList& attachments) {
  std::uint64_t bytes = 0;
  for (std::uint16_t a = 0; a < attachments.GetCount(); ++a) {
    TKXDataObject* attachment = RecordAt(attachments, a);
    // An attachment without a record or without a list leaves pages null, which ends the inner
    // loop before its first step.
    TKXList* pages = attachment ? attachment->GetList("Soubory") : nullptr;
    for (std::uint16_t p = 0; pages && p < pages->GetCount(); ++p) {
      TKXDataObject* page = RecordAt(*pages, p);
      if (page && !IsDocumentPageKind(page->GetByte("Druh podkladu"))) bytes += EmbeddedPageBytes(*page);
    }
  }
  return bytes;
}

TAttachmentLine AttachmentLine(TKXDataObject& attachment, int position, bool edited) {
  TAttachmentLine line;
  line.caption = std::to_string(position + 1) + ".";
  const bool used = attachment.GetBool("Příloha"_cp);
  line.image = attachment.GetBool("Podklad") ? 3 : -1;
  line.stateImage = used ? 4 : -1;
  line.name = attachment.GetString("Text").c_str();
  const std::uint32_t pages = attachment.GetDword("Počet stran"_cp);
  // An empty stored count is left blank. A stored 0 shows as "0" on a line not yet edited and as
  // blank once edited; a stored 3 shows as "3" in both cases.
  if (used && !is_NaN(pages) && !(edited && pages == 0)) line.pages = std::to_string(pages);
  const TKXList* files = attachment.GetList("Soubory");
  line.electronic = files && files->GetCount() > 0 ? "ano" : "ne";
  return line;
}

void ForgetPagesOfUnusedAttachment(TKXDataObject& attachment) {
  // Writes a real 0, not an empty value, so the line stays blank after the edit even if the
  // attachment is later marked for the report.
  if (!attachment.GetBool("Příloha"_cp)) attachment.SetDword("Počet stran"_cp, 0);
}

std::span<const TAttachmentTitle> AttachmentTitles() { return kAttachmentTitles; }
