/*
 * Holds one embedded file as a name and its bytes, and moves it between disk, other copies and a
 * record stream. The other constructors delegate to the default one, which makes the memory
 * stream, so the methods use content_ without a null check. Write and Read share one layout:
 * 32-bit name length, name, 32-bit content size, content. A name length of zero ends the record at
 * once.
 */
#include "core/data/KXFile.h"

#include "core/codecs/SHA1.h"
#include "core/system/KXFiles.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// Refuses a length that the stream cannot hold before anything is allocated for it.
void CheckRemaining(TStream* stream, std::uint32_t length) {
  // Widened to 64 bits so that a length above INT32_MAX stays positive; with 10 bytes left, 10
  // passes and 11 throws.
  if (std::int64_t(length) > stream->Remaining())
    throw EReadError("Chyba čtení proudu: neplatná délka vloženého souboru"_cp);
}

}  // namespace

TKXFile::TKXFile() : content_(std::make_unique<TMemoryStream>()) {}

TKXFile::TKXFile(const AnsiString& path) : TKXFile() { LoadFile(path); }

TKXFile::TKXFile(const TKXFile& other) : TKXFile() { CopyFrom(other); }

TKXFile::~TKXFile() = default;

TKXFile& TKXFile::operator=(const TKXFile& other) {
  // Without this test, Clear would empty the source before it is copied.
  if (this != &other) {
    Clear();
    CopyFrom(other);
  }
  return *this;
}

void TKXFile::CopyFrom(const TKXFile& other) {
  name_ = other.name_;
  const std::int64_t size = other.content_->GetSize();
  content_->SetSize(size);
  if (size > 0) std::memcpy(content_->Memory(), other.content_->Memory(), std::size_t(size));
  content_->SetPosition(0);
}

void TKXFile::Clear() {
  name_.clear();
  content_->Clear();
}

void TKXFile::ClearContents() { content_->Clear(); }

void TKXFile::LoadFile(const AnsiString& path) {
  Clear();
  // A missing file leaves the object empty, since Clear has already run.
  if (!FileExist(path.c_str())) return;
  content_->LoadFromFile(path);
  name_ = AnsiString(GetName(path.c_str()));
}

void TKXFile::SaveFile(const AnsiString& path) const {
  // With no content, whatever already stands at the path is left untouched.
  if (IsEmpty()) return;
  SaveFileReplacing(path, content_->Memory(), std::size_t(content_->GetSize()));
}

TMemoryStream* TKXFile::GetFile() {
  // Rewinds the shared stream for the caller; this object keeps ownership.
  content_->SetPosition(0);
  return content_.get();
}

void TKXFile::SetStream(TMemoryStream* stream) {
  if (stream)
    content_->LoadFromStream(*stream);
  else
    content_->Clear();
}

bool TKXFile::IsEmpty() const { return content_->GetSize() == 0; }

TKXString TKXFile::GetSHA1Hash() const {
  return SHA1Report(content_->Memory(), std::uint64_t(content_->GetSize()), SHA1_REPORT_PLAIN);
}

void TKXFile::ChangeName(const AnsiString& name) { name_ = name; }

void TKXFile::Write(TStream* stream) const {
  const std::int64_t size = content_->GetSize();
  constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();
  // Checked before the first write, so an oversized file leaves no partial record behind.
  if (name_.size() > kMax || size > std::int64_t(kMax))
    throw EWriteError("Chyba zápisu do proudu: vložený soubor je příliš velký"_cp);
  const std::uint32_t nameLength = std::uint32_t(name_.size());
  stream->WriteBuffer(&nameLength, sizeof nameLength);
  // The name "a.txt" with 3 content bytes takes 4 + 5 + 4 + 3 = 16 bytes; an empty name takes 4.
  if (nameLength == 0) return;
  stream->WriteBuffer(name_.data(), nameLength);
  const std::uint32_t contentSize = std::uint32_t(size);
  stream->WriteBuffer(&contentSize, sizeof contentSize);
  content_->SaveToStream(*stream);
}

void TKXFile::Read(TStream* stream) {
  Clear();
  std::uint32_t nameLength = 0;
  stream->ReadBuffer(&nameLength, sizeof nameLength);
  if (nameLength == 0) return;
  CheckRemaining(stream, nameLength);
  AnsiString name(nameLength, '\0');
  stream->ReadBuffer(name.data(), nameLength);
  std::uint32_t contentSize = 0;
  stream->ReadBuffer(&contentSize, sizeof contentSize);
  if (contentSize != 0) {
    CheckRemaining(stream, contentSize);
    content_->SetSize(contentSize);
    try {
      stream->ReadBuffer(content_->Memory(), contentSize);
    } catch (...) {
      // The stream already has its full size here, so a failed read must not leave it half filled;
      // name_ is still empty too.
      content_->Clear();
      throw;
    }
    content_->SetPosition(0);
  }
  // A stored name carries no folder; one that does is reduced to its last part, so it can
  // never lead a later save outside the folder chosen for it.
  name_ = AnsiString(GetName(TKXString(name)));
}
