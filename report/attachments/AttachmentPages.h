#pragma once

#include <cstdint>
#include <span>
#include <vector>

class TKXDataObject;
class TKXList;

// The pages of one attachment (DC_PODKLAD): their kinds ("Druh podkladu"), how a page of each
// kind is captioned and named, and the counts the attachment keeps of them.
namespace attachmentkind {
inline constexpr std::uint8_t kPhotoOne = 1;
inline constexpr std::uint8_t kPhotoTwo = 2;
inline constexpr std::uint8_t kPhotoThree = 3;
inline constexpr std::uint8_t kPhotoThreeSecond = 5;
inline constexpr std::uint8_t kPhotoFour = 6;
inline constexpr std::uint8_t kPhotoFive = 7;
inline constexpr std::uint8_t kPhotoSix = 8;
inline constexpr std::uint8_t kPhotoEight = 9;
inline constexpr std::uint8_t kWord = 20;
inline constexpr std::uint8_t kExcel = 21;
inline constexpr std::uint8_t kPdf = 22;
inline constexpr std::uint8_t kScanned = 30;
inline constexpr std::uint8_t kText = 50;
inline constexpr std::uint8_t kValuo = 60;
inline constexpr std::uint8_t kDpn = 61;
}  // namespace attachmentkind

// The number of pictures a photo page of the kind holds (the scanned document one); 0 for the
// other kinds.
int PagePictureCount(std::uint8_t kind);
// Word, Excel and PDF pages: not printed with the report, not counted by the size indicator.
bool IsDocumentPageKind(std::uint8_t kind);
// The tab caption of a page of the kind; null for a kind without a page frame.
const char* PageTabCaption(std::uint8_t kind);
// The component name of the kind's page frame, before its number; land decides between the two
// frames of the local database's comparables. Null for a kind without a page frame.
const char* PageFrameBaseName(std::uint8_t kind, bool land);

// The record held at the position of a list of records; null for none.
TKXDataObject* RecordAt(const TKXList& list, std::uint16_t position);

// A new page of the kind appended to the attachment's "Soubory".
TKXDataObject& AppendPage(TKXDataObject& attachment, std::uint8_t kind);

// The number of non-empty embedded files the page counts: "Soubor1" always, the others only
// for the kinds whose layout holds that many pictures.
std::uint32_t CountedPageFiles(TKXDataObject& page);

// Takes the page out of the attachment's "Soubory" and frees it; nothing when it is not there.
void RemovePage(TKXDataObject& attachment, const TKXDataObject& page);

// What closing the attachment window writes: the pages taken out of "Soubory" (and freed), then
// "Počet stran" as the sum of the pages' counts and "Počet souboru" as the counted files.
void CloseAttachment(TKXDataObject& attachment, std::span<TKXDataObject* const> removedPages);

// Moves the page to the position in the attachment's "Soubory"; false (nothing moved) when the
// page is not there or the position is outside the list.
bool MovePage(TKXDataObject& attachment, TKXDataObject& page, int position);

// Marks the attachment as used with the report and sent with the electronic submission.
void MarkAsAttachment(TKXDataObject& attachment);

// One page of pictures inserted in bulk: its kind and the pictures it takes, from the first of
// them in the order they were chosen.
struct TPicturePagePlan {
  std::uint8_t kind;
  int first;
  int count;
};
// Grouped: pages of up to eight pictures, each of the layout that fits the pictures left
// (seven left take the eight-picture page). Otherwise one one-picture page per picture.
std::vector<TPicturePagePlan> PlanPicturePages(int pictures, bool grouped);
