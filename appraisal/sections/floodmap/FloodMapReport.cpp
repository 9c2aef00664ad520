/*
 * Turns a parcel, the flood zone and the wallet figures into record items, label texts and an
 * attachment. The place items and the zone go into the window's record; SetFloodZoneFromMap then
 * reads the zone back through the risks record, so the zone has to be stored first. The report
 * takes a separate path: RTF is laid out, printed to PDF, rendered to a JPEG and returned as
 * bytes, which AppendFloodMapAttachment can hang into the appraisal. Nothing is kept between calls
 * apart from the constant zone table.
 */
#include "appraisal/sections/floodmap/FloodMapReport.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/review/model/Posudek.h"
#include "platform/image/PdfPages.h"
#include "platform/image/PictureWriter.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "platform/wp/model/WPDocument.h"
#include "platform/wp/print/WPHeaderFooters.h"
#include "platform/wp/print/WPPaginator.h"
#include "platform/wp/print/WPPrintPages.h"
#include "platform/wp/rtf/RtfReader.h"

#include <QPdfWriter>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// The order matters: FloodMapZoneOf takes zone n from index n - 1. Each flag is also the name of a
// record item that StoreFloodMapZone writes.
constexpr FloodMapZone kFloodMapZones[] = {
    {"Zona1", "Zóna 1"_cp, "zóna se zanedbatelným nebezpečím"_cp, 251, 251, 251},
    {"Zona2", "Zóna 2"_cp, "zóna s nízkým nebezpečím"_cp, 126, 254, 255},
    {"Zona3", "Zóna 3"_cp, "zóna se středním nebezpečím"_cp, 254, 254, 127},
    {"Zona4", "Zóna 4"_cp, "zóna s vysokým nebezpečím"_cp, 254, 126, 127},
};

constexpr const char* kFloodMapAttachmentTitle = "Povodňová mapa ze serveru Intermap"_cp;

// Name "Obec" with code 12 becomes "Obec [12]".
TKXString FloodMapNameWithCode(const TKXString& name, std::uint32_t code) {
  return name + " [" + TKXString(std::to_string(code)) + "]";
}

// A new record of the class appended to the list, which owns it.
TKXDataObject& AppendFloodMapRecord(TKXList& list, TKXDataClass& dataClass) {
  // The unique_ptr frees the record if Insert throws; after a successful insert it gives up
  // ownership, because the list now holds the record.
  auto record = std::make_unique<TKXDataClassObject>(&dataClass);
  list.Insert(record.get());
  return *record.release();
}

}  // namespace

TKXString FloodMapAddress(TKXReview& review) {
  TKXDataObject& root = review.GetRootData();
  TKXDataObject* titlePage = root.GetDataObject("Titulni strana");
  if (!titlePage) return TKXString();
  return AppraisedPropertyAddress(root.GetDataObject("Listy vlastnictvi"), *titlePage,
                                  review.FindMethodData("SG_OBJEKTY", false));
}

void FillFloodMapPlace(TKXDataObject& record, TKXReview& review, TKXDataObject& lv, TKXDataObject& parcel) {
  record.SetString("Kraj", lv.GetString("Kraj TXT"));
  record.SetString("Okres", lv.GetString("Okres TXT"));
  // Municipality and cadastral area carry their code in brackets; region and district are stored
  // as plain names.
  record.SetString("Obec", FloodMapNameWithCode(lv.GetString("Obec TXT"), lv.GetDword("Obec code")));
  record.SetString("KU", FloodMapNameWithCode(lv.GetString("KU TXT"), lv.GetDword("KU code")));
  record.SetString("PC", ParcelNumberText(parcel));
  record.SetString("Adresa", FloodMapAddress(review));
  record.SetString("Datum", Today().DateToString(edfDot));
}

const FloodMapZone* FloodMapZoneOf(std::uint32_t zone) {
  // The parameter is unsigned, so a -1 passed in arrives as 4294967295 and yields null like any
  // other number out of range.
  return zone >= 1 && zone <= 4 ? &kFloodMapZones[zone - 1] : nullptr;
}

void StoreFloodMapZone(TKXDataObject& record, std::uint32_t zone) {
  record.SetDword("Zona", zone);
  // All flags are cleared first, so a change from zone 2 to zone 4 leaves no old flag behind. A
  // zone out of range keeps its number in "Zona" with all four flags false.
  for (const FloodMapZone& each : kFloodMapZones) record.SetBool(each.flag, false);
  if (const FloodMapZone* found = FloodMapZoneOf(zone)) record.SetBool(found->flag, true);
}

void SetFloodZoneFromMap(TKXDataObject& risks) {
  const std::uint32_t zone = risks.GetDword("Povodnova mapa.Zona");
  // The shift is by the zone itself, not by zone - 1: zone 1 gives 2, zone 3 gives 8, and bit 0 is
  // not set here.
  if (zone >= 1 && zone <= 4) risks.SetByte("Rizika misto.#0", std::uint8_t(1u << zone));
}

bool FloodMapWalletWarns(double balance, double validTo, double now) {
  // Written as a negation so that a NaN balance, which fails every comparison, also warns. Both
  // times are cut to whole days: from 100.9 to 114.1 counts as 14 days and is enough, while a
  // balance of exactly 200 warns.
  return !(balance > 200 && std::trunc(validTo) - std::trunc(now) >= 14);
}

TKXString FloodMapWalletText(double balance) {
  return TKXString("Stav vaší Fluvio Report peněženky: "_cp) + TKXString(FloatToStrF(balance, ffNumber, 18, 2)) +
         " Kč"_cp;
}

TKXString FloodMapValidityText(double validTo) {
  TKXDateTime date;
  date.SetVCLDateTime(validTo);
  const TKXString dmy = date.DateToString(edfDot);
  int day = 0, month = 0, year = 0;
  // The dotted date comes without leading zeros, so it is taken apart and printed again with fixed
  // widths: day 5 and month 3 become "05.03.". A part that cannot be read stays 0.
  std::sscanf(dmy.c_str(), "%d.%d.%d", &day, &month, &year);
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", day, month, year);
  return TKXString("Platnost kreditu peněženky do: "_cp) + text;
}

AnsiString FloodMapReportPage(const AnsiString& rtf, int dpi) {
  TWPDocument report;
  rtf::ReadDocument(rtf, report);
  // The folder and both files in it are removed when this object goes out of scope, on return as
  // well as on an exception.
  const QTemporaryDir folder;
  if (!folder.isValid()) throw Exception("Dočasnou složku nelze vytvořit."_cp);
  const AnsiString pdfPath = folder.filePath("PovodnovaMapa.pdf").toStdString();
  const AnsiString jpegPath = folder.filePath("PovodnovaMapa.jpg").toStdString();
  {
    // The inner block ends the PDF writer's life before the file is read below; until then the PDF
    // may be incomplete on disk. Only page index 0 is printed.
    const TWPPaginator paginator(report, TWPHeaderFooters());
    QPdfWriter writer(QString::fromStdString(pdfPath));
    if (!PrintPages(paginator, writer, {0})) throw Exception("PDF nelze vytvořit."_cp);
  }
  TPicture page;
  if (!RenderPdfFirstPage(pdfPath, dpi, page)) throw Exception("Stránku PDF nelze převést na obrázek."_cp);
  SaveFileReplacing(jpegPath, WritePicture(ToJpegPicture(page)));
  TKXFile jpeg;
  jpeg.LoadFile(jpegPath);
  // Stops an empty picture from being returned as if it were a page. The bytes are returned by
  // value and so outlive the folder.
  if (jpeg.IsEmpty()) throw Exception("Obrázek stránky chybí."_cp);
  return jpeg.GetFile()->Bytes();
}

void AppendFloodMapAttachment(TKXDataObject& root, const AnsiString& jpeg) {
  TKXList* attachments = root.GetList("Podklady.Podklady");
  if (!attachments) throw Exception("Seznam podkladů chybí."_cp);
  // The record is filled completely before it joins the list. An exception on the way frees it and
  // leaves the list of attachments unchanged.
  auto podklad = std::make_unique<TKXDataClassObject>(&DC_PODKLAD);
  podklad->SetBool("Podklad", true);
  podklad->SetBool("Příloha"_cp, true);
  podklad->SetBool("Podatelna", true);
  podklad->SetString("Text", kFloodMapAttachmentTitle);
  TKXDataObject& soubor = AppendFloodMapRecord(*podklad->GetList("Soubory"), DC_SOUBOR);
  soubor.SetString("Titulek", kFloodMapAttachmentTitle);
  soubor.SetByte("Druh podkladu", 1);
  soubor.SetDword("Počet stran"_cp, 1);
  soubor.SetDword("Počet souboru"_cp, 1);
  TMemoryStream stream;
  stream.WriteBuffer(jpeg.data(), jpeg.size());
  TKXFile* file = soubor.GetFile("Soubor1");
  file->ChangeName("mapa.jpg");
  file->SetStream(&stream);
  // Ownership passes to the list at Insert; release must follow it, or the record would be deleted
  // while still listed.
  attachments->Insert(podklad.get());
  podklad.release();
}
