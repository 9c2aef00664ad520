#include "appraisal/review/model/Posudek.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/data/KXStreamIO.h"
#include "core/errors/KXException.h"
#include "core/TaxaroVersion.h"
#include "appraisal/document/cost/CostCatalogueServices.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/file/LegacyConversion.h"
#include "appraisal/review/file/PosudekUpgrade.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/PosudekPart.h"
#include "appraisal/review/records/ReviewIdentification.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr std::uint8_t kGeneration = 4;
constexpr char kMaker[] = "Corvina-Ard";
constexpr std::uint32_t kMakerLength = sizeof kMaker - 1;
constexpr std::uint32_t kMagic = 0x14141414;
constexpr std::uint32_t kOlderSeriesMagic = 0x55555555;
constexpr std::uint32_t kFormatVersion = 1;
// The generation byte 80 is the "P" of the older product generation's text header.
constexpr std::uint8_t kTxr3000Generation = 80;
constexpr std::uint32_t kShortestStream = 18;

void Refuse(const char* message) { throw EKXException(message); }

void RefuseForeign() { Refuse("načítaný soubor není odhadem nebo posudkem programu Taxaro."_cp); }

// The XOR of the complete little-endian 32-bit words of the first size bytes.
std::int32_t XorWords(const char* bytes, std::int64_t size) {
  std::uint32_t sum = 0;
  for (std::int64_t at = 0; at + 4 <= size; at += 4) {
    std::uint32_t word;
    std::memcpy(&word, bytes + at, 4);
    sum ^= word;
  }
  return std::int32_t(sum);
}

// The checksum of size bytes of the stream from start; the position is kept. Another stream
// than one in memory is read a block at a time, each block a whole number of words.
std::int32_t StreamChecksum(TStream* stream, std::int64_t start, std::int64_t size) {
  if (auto* memory = dynamic_cast<TMemoryStream*>(stream)) return XorWords(memory->Memory() + start, size);
  const std::int64_t position = stream->GetPosition();
  constexpr std::int64_t kBlock = 1 << 18;
  std::vector<char> block(static_cast<std::size_t>(std::min(size, kBlock)));
  stream->SetPosition(start);
  std::int32_t sum = 0;
  for (std::int64_t done = 0; done < size; done += kBlock) {
    const std::int64_t length = std::min(kBlock, size - done);
    stream->ReadBuffer(block.data(), static_cast<std::size_t>(length));
    sum ^= XorWords(block.data(), length);
  }
  stream->SetPosition(position);
  return sum;
}

// Whether the checksum stored in the last four bytes of the stream is right for the bytes from
// start on; the position is kept.
bool HasRightChecksum(TStream* stream, std::int64_t start) {
  const std::int64_t size = stream->GetSize();
  const std::int64_t position = stream->GetPosition();
  std::int32_t stored = 0;
  stream->SetPosition(size - 4);
  ::Read(stream, stored);
  stream->SetPosition(position);
  return StreamChecksum(stream, start, size - 4 - start) == stored;
}

// What the header says of the rest of the stream.
enum class StreamKind { Appraisal, OlderSeries };

StreamKind ReadGenerationTwoHeader(TStream* stream, std::int64_t start, std::uint8_t generation) {
  std::uint32_t length = 0;
  ::Read(stream, length);
  if (length != kMakerLength) RefuseForeign();
  char maker[kMakerLength];
  ReadBuffer(stream, maker, kMakerLength);
  if (std::memcmp(maker, kMaker, kMakerLength) != 0) RefuseForeign();
  std::uint32_t magic = 0;
  ::Read(stream, magic);
  if (magic == kOlderSeriesMagic) {
    std::int32_t olderSize = 0;
    std::uint32_t olderVersion = 0;
    ::Read(stream, olderSize);
    ::Read(stream, olderVersion);
    return StreamKind::OlderSeries;
  }
  if (magic != kMagic) Refuse("otevíráte soubor vytvořený pro jiný program firmy Corvina-Ard."_cp);
  if (generation == kGeneration) {
    std::int32_t storedSize = 0;
    ::Read(stream, storedSize);
    if (storedSize != stream->GetSize() - start)
      Refuse("načítaný soubor je poškozen - chybná velikost uloženého souboru."_cp);
    if (!HasRightChecksum(stream, start)) Refuse("načítaný soubor je poškozen - chybný kontrolní součet."_cp);
  }
  std::uint32_t version = 0;
  ::Read(stream, version);
  if (version > kFormatVersion) Refuse("načítaný soubor je vytvořen v novější verzi programu Taxaro."_cp);
  return StreamKind::Appraisal;
}

StreamKind ReadHeader(TStream* stream) {
  const std::int64_t start = stream->GetPosition();
  if (stream->Remaining() < kShortestStream) RefuseForeign();
  std::uint8_t generation = 0;
  ::Read(stream, generation);
  if (generation == kTxr3000Generation) {
    char text[25];
    ReadBuffer(stream, text, sizeof text);
    if (std::memcmp(text, "osudek o ceně nemovitosti"_cp, sizeof text) == 0)
      Refuse("načítaný soubor je určen pro program TXR3000."_cp);
    RefuseForeign();
  }
  if (generation > kGeneration) RefuseForeign();
  if (generation == 0) return StreamKind::OlderSeries;
  if (generation >= 2) return ReadGenerationTwoHeader(stream, start, generation);
  return StreamKind::Appraisal;
}

void RefuseElement(const char* what, TKXBasic& element) {
  throw EKXException(TKXString(what) + " obsahuje objekt třídy ["_cp + element.GetName() + "]");
}

// Every element of a list read from a file must be of the class the document expects there.
template <class T>
void RequireElements(TKXList* list, const char* what) {
  for (std::uint16_t i = 0; list && i < list->GetCount(); ++i)
    if (!dynamic_cast<T*>(list->GetItem(i))) RefuseElement(what, *list->GetItem(i));
}

}  // namespace

bool TKXReview::HeadsAnAppraisal(std::string_view head) {
  if (head.empty()) return false;
  const auto generation = static_cast<std::uint8_t>(head.front());
  if (generation == kTxr3000Generation) return head.substr(1).starts_with("osudek o ceně nemovitosti"_cp);
  // The first two generations carry no maker's header.
  if (generation < 2) return true;
  if (generation > kGeneration || head.size() < 1 + 4 + kMakerLength) return false;
  std::uint32_t length = 0;
  std::memcpy(&length, head.data() + 1, 4);
  return length == kMakerLength && head.substr(5, kMakerLength) == kMaker;
}

// The stored size and the checksum cover the stream form from its first byte, which is the
// stream's start for an appraisal file and follows the header of a recovery file.
void TKXReview::Write(TStream* stream) {
  const std::int64_t start = stream->GetPosition();
  ::Write(stream, kGeneration);
  ::Write(stream, kMaker, kMakerLength);
  ::Write(stream, kMagic);
  const std::int64_t sizeAt = stream->GetPosition();
  ::Write(stream, std::int32_t(0));
  ::Write(stream, kFormatVersion);
  ::Write(stream, methodology_ ? methodology_->code : nullptr, 0xFFFFFFFF);
  rootData_.Write(stream);
  staticData_.Write(stream);
  ::Write(stream, nextPartId_);
  parts_.Write(stream);
  if (auto* memory = dynamic_cast<TMemoryStream*>(stream)) memory->SetSize(memory->GetPosition());
  const std::int64_t size = stream->GetSize() - start;
  stream->SetPosition(sizeAt);
  ::Write(stream, std::int32_t(size + 4));
  const std::int32_t checksum = StreamChecksum(stream, start, size);
  stream->Seek(0, soEnd);
  ::Write(stream, checksum);
}

// A stream is read into a document made by the default constructor. A file is read into
// memory at once, into a buffer of its size: the reading asks for a few bytes at a time, and
// the checksum needs them all.
void TKXReview::Read(TStream* stream) {
  if (dynamic_cast<TMemoryStream*>(stream)) {
    ReadFromMemory(stream);
    return;
  }
  const std::int64_t start = stream->GetPosition();
  TMemoryStream memory;
  memory.LoadRestOf(*stream);
  ReadFromMemory(&memory);
  stream->SetPosition(start + memory.GetPosition());
}

// Every cost-method record made while the appraisal is read starts at the same catalogue
// position, which is looked up once.
void TKXReview::ReadFromMemory(TStream* stream) {
  const RtsStartingPositionAskedOnce startingPosition;
  if (ReadHeader(stream) == StreamKind::OlderSeries) {
    ConvertOlderSeries(stream);
    return;
  }
  TKXString code;
  ::Read(stream, code);
  SetMethodology(TKXRegReviewHierarchy::FindMethodology(code.c_str()));
  if (!methodology_) throw EKXException(TKXString("neexistuje identifikátor metodiky ["_cp) + code + "].");
  rootData_.Read(stream);
  staticData_.Read(stream);
  ::Read(stream, nextPartId_);
  parts_.Read(stream);
  RequireElements<TKXPart>(&parts_, "seznam částí posudku"_cp);
  for (std::uint16_t i = 0; i < parts_.GetCount(); ++i) static_cast<TKXPart*>(parts_.GetItem(i))->SetDocument(this);
  for (bool future : {false, true}) {
    TKXList* objects = Objects(future);
    RequireElements<TKXObject>(objects, "seznam objektů posudku"_cp);
    for (std::uint16_t i = 0; objects && i < objects->GetCount(); ++i)
      static_cast<TKXObject*>(objects->GetItem(i))->SetReview(this);
  }
  TTaxaroVersion savedBy;
  savedBy.FromString(rootData_.GetString("TXA version"));
  BringUpToDate();
  if (NeedsDimensionUpgrade(savedBy)) UpgradeDimensionEntries(*this);
  AskToRenewIdentification(*this);
}

// The converted document is a new one: it keeps no file name, so that saving it never
// overwrites the older series' file.
void TKXReview::ConvertOlderSeries(TStream* stream) {
  const TKXString fileName = TKXDocument::GetFileName();
  SetFileName("");
  ConvertLegacyAppraisal(*this, stream, fileName);
  ForgetUnknownPopulations(*this);
}

// What every opened appraisal needs before it is shown: a population nobody knew is empty, in
// methodology group 2 the identification is verified anew, the derived records are prepared, the
// future state's title-deed mode follows the present one, and for the banks that need it an
// identification without a position counts as not verified.
void TKXReview::BringUpToDate() {
  ForgetUnknownPopulations(*this);
  const auto code = std::int16_t(rootData_.GetDword("Titulni strana.Metodika") & 0xFFFF);
  const std::uint32_t group = MethodologyGroup(code);
  if (GroupHasTrait(TBankTrait::IdentificationVerifiedOnOpening, group)) ResetIdentificationValidation(*this, false);
  delete PrepareReportData();
  rootData_.SetByte("Listy vlastnictvi.LV mode FOM", rootData_.GetByte("Listy vlastnictvi.LV mode"));
  if (GroupHasTrait(TBankTrait::IdentificationNeedsPosition, group) &&
      (std::isnan(rootData_.GetDouble("Listy vlastnictvi.GPS lat")) ||
       std::isnan(rootData_.GetDouble("Listy vlastnictvi.GPS lon"))))
    rootData_.SetBool("Listy vlastnictvi.IsValidated", false);
}

// An estimate for sizing memory streams, not the exact length.
std::uint32_t TKXReview::WriteGetSize() {
  std::uint32_t size = 1 + 4 + kMakerLength + 12;
  size += 4 + std::uint32_t(methodology_ && methodology_->code ? std::strlen(methodology_->code) : 0);
  size += rootData_.WriteGetSize() + staticData_.WriteGetSize() + 8;
  for (std::uint16_t i = 0; i < parts_.GetCount(); ++i) size += parts_.GetItem(i)->WriteGetSize();
  return size + 4;
}

bool TKXReview::CheckCRC() {
  TFileStream* file = GetFileStream();
  if (!file) return true;
  return file->GetSize() >= 4 && HasRightChecksum(file, 0);
}
