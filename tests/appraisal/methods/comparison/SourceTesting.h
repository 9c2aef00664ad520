/*
 * Declares a small set of data classes forming one root record with five parts, and converts
 * between file items, byte strings and pictures. DeclareSourceTestRoot must run before a record of
 * the root class is made; the class then uses InitSourceTestRoot to fill a new root with its
 * parts. PutFile and FileBytes write and read the content of a file item, and JpegBytes and
 * JpegSize are the matching pair for pictures.
 */
#pragma once

// An appraisal with what the sources of comparables read of it (findings, title page,
// recapitulation, title deeds and attachments), the method's data, and JPEG pictures.

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXFile.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"
#include "appraisal/methods/comparison/sources/ComparableAppraisal.h"
#include "platform/image/PictureReader.h"
#include "platform/image/PictureWriter.h"
#include "platform/rtl/files/Stream.h"

#include <QImage>

#include <string>

namespace sourcetesting {

// Being inline, these classes and the item tables below exist once in a program even when several
// test sources include the header, so a single declaration serves them all.
inline TKXDataClass DC_SOURCE_TEST_FINDINGS;
inline TKXDataClass DC_SOURCE_TEST_TITLE;
inline TKXDataClass DC_SOURCE_TEST_RECAP;
inline TKXDataClass DC_SOURCE_TEST_ROOT;

inline DataItem findingItems[] = {
    kxrows::Saved("Technicky stav", dtByte),
    kxrows::Saved("Technicky stav J", dtByte),
    kxrows::Saved("Druh polohy", dtByte),
    kxrows::Saved("Poloha v obci", dtDword),
    kxrows::Saved("Druh dopravy", dtByte),
    kxrows::Saved("Druh pripojky", dtDword),
    kxrows::Saved("Rekonstrukce", dtDword),
    kxrows::Saved("Rekonstrukce J", dtDword),
    kxrows::Saved("Rok dilci rekonstrukce", dtWord),
    kxrows::Saved("Rok celkove rekonstrukce", dtWord),
    kxrows::Saved("Rok dilci rekonstrukce J", dtWord),
    kxrows::Saved("Rok celkove rekonstrukce J", dtWord),
    kxrows::Saved("Pocet PP", dtWord),
    kxrows::Saved("Pocet NP", dtWord),
    kxrows::Saved("Celkovy popis TXT", dtRichText),
    kxrows::Saved("Datum zmeny", dtString),
    kxrows::Saved("Datum rekonstrukce", dtString),
    kxrows::EndOfTable(),
};
inline DataItem titleItems[] = {
    kxrows::Saved("Typ nemovitosti", dtWord),
    kxrows::Saved("Datum zapocteni", dtString),
    kxrows::Saved("Titulni obrazek 1", dtFile),
    kxrows::EndOfTable(),
};
inline DataItem recapItems[] = {
    kxrows::Saved("Kupni cena", dtDouble),
    kxrows::Saved("Obvykla cena SS", dtDouble),
    kxrows::EndOfTable(),
};
// The first three parts use the reduced classes above, with only some items. The last two use
// classes defined outside this header, which DeclareSourceTestRoot does not declare.
inline DataItem rootItems[] = {
    kxrows::Saved("Nalez", dtDataObject, &DC_SOURCE_TEST_FINDINGS),
    kxrows::Saved("Titulni strana", dtDataObject, &DC_SOURCE_TEST_TITLE),
    kxrows::Saved("Rekapitulace", dtDataObject, &DC_SOURCE_TEST_RECAP),
    kxrows::Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    kxrows::Saved("Podklady", dtDataObject, &DC_PODKLADY),
    kxrows::EndOfTable(),
};

// Passed to Declare as the initialiser of the root class. The names must match the rows of
// rootItems, so a part added there has to be added here as well.
inline void InitSourceTestRoot(TKXDataObject* root) {
  for (const char* part : {"Nalez", "Titulni strana", "Rekapitulace", "Listy vlastnictvi", "Podklady"})
    root->CreateDataObject(part, TKXDataObject::kNoIndex);
}

inline void DeclareSourceTestRoot() {
  // The root class is declared last, so finding it means that the other three are declared too.
  // This lets each test suite call the function without knowing whether another one already has.
  if (TKXDataClass::FindDataClass("DC_SOURCE_TEST_ROOT")) return;
  DC_SOURCE_TEST_FINDINGS.Declare("DC_SOURCE_TEST_FINDINGS", 0, findingItems, 0, nullptr, nullptr, true);
  DC_SOURCE_TEST_TITLE.Declare("DC_SOURCE_TEST_TITLE", 0, titleItems, 0, nullptr, nullptr, true);
  DC_SOURCE_TEST_RECAP.Declare("DC_SOURCE_TEST_RECAP", 0, recapItems, 0, nullptr, nullptr, true);
  DC_SOURCE_TEST_ROOT.Declare("DC_SOURCE_TEST_ROOT", 0, rootItems, 0, InitSourceTestRoot, nullptr, true);
}

// JPEG bytes of a grey picture of the size.
inline std::string JpegBytes(int width, int height) {
  // A QImage made from a size has undefined pixels until it is filled.
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::gray);
  return WritePicture(TPicture{image, TPictureKind::pkJpeg});
}

// Replaces the content and then the name of the file item. Empty bytes skip the write, so the item
// receives an empty stream.
inline void PutFile(TKXFile& file, const std::string& name, const std::string& bytes) {
  TMemoryStream stream;
  if (!bytes.empty()) stream.WriteBuffer(bytes.data(), bytes.size());
  file.SetStream(&stream);
  file.ChangeName(name);
}

// A file item without a stream gives an empty string, so callers need no null check, but they
// cannot tell it from an item with empty content.
inline std::string FileBytes(TKXFile& file) {
  TMemoryStream* stream = file.GetFile();
  return stream ? stream->Bytes() : std::string();
}

// The pixel size of a JPEG file item; 0 x 0 when it does not decode.
inline QSize JpegSize(TKXFile& file) {
  TPicture picture;
  // On failure the default QSize is returned, which Qt treats as not valid: its width and height
  // are -1.
  if (!ReadPicture(FileBytes(file), TPictureKind::pkJpeg, picture)) return {};
  return picture.Image.size();
}

}  // namespace sourcetesting
