#include "platform/zip/ZipReader.h"

#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <zip.h>

namespace {

[[noreturn]] void ZipReaderDamaged() { throw EZipError("Archiv ZIP je poškozený."_cp); }

// Raises the failure that libzip's error code names.
[[noreturn]] void ZipReaderRaise(int code) {
  switch (code) {
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
      throw EZipError("Heslo archivu ZIP není správné."_cp, TZipFailure::WrongPassword);
    case ZIP_ER_CRC:
      throw EZipError("Kontrolní součet souboru v archivu ZIP nesouhlasí."_cp, TZipFailure::CrcMismatch);
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_ENCRNOTSUPP:
      throw EZipError("Soubor v archivu ZIP je uložen nepodporovanou metodou."_cp, TZipFailure::UnsupportedMethod);
    default:
      ZipReaderDamaged();
  }
}

// Traditional ZIP encryption checks a password by one byte of the entry's header, so one wrong
// password in 256 gets past the check and only garbles what is read. A read of an encrypted
// entry that fails is therefore taken for a wrong password, not for a damaged archive.
bool ZipReaderEntryEncrypted(zip_t* archive, zip_uint64_t index) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  return zip_stat_index(archive, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) &&
         stat.encryption_method != ZIP_EM_NONE;
}

// Whether libzip knows the entry's compression and encryption. Asked before the entry is
// opened: libzip leaks the reading layers it has made when it finds out only while opening.
bool ZipReaderMethodsSupported(zip_t* archive, zip_uint64_t index) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive, index, 0, &stat) != 0) return true;
  if ((stat.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(stat.comp_method, 0)) return false;
  return !(stat.valid & ZIP_STAT_ENCRYPTION_METHOD) || stat.encryption_method == ZIP_EM_NONE ||
         zip_encryption_method_supported(stat.encryption_method, 0);
}

struct ZipReaderFileClose {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

struct TZipReader::Archive {
  zip_t* handle = nullptr;
  ~Archive() {
    if (handle) zip_discard(handle);
  }
};

TZipReader::TZipReader(std::string bytes, const std::string& password) : bytes_(std::move(bytes)), archive_(std::make_unique<Archive>()) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &error);
  if (!source) {
    zip_error_fini(&error);
    throw EZipError("Archiv ZIP nelze otevřít."_cp);
  }
  archive_->handle = zip_open_from_source(source, ZIP_RDONLY, &error);
  zip_error_fini(&error);
  if (!archive_->handle) {
    zip_source_free(source);
    throw EZipError("Soubor není platný archiv ZIP."_cp);
  }
  if (!password.empty() && zip_set_default_password(archive_->handle, cp1250::ToUtf8(password).c_str()) < 0)
    throw EZipError("Archiv ZIP nelze otevřít."_cp);
}

TZipReader::~TZipReader() = default;

int TZipReader::EntryCount() const {
  const zip_int64_t count = zip_get_num_entries(archive_->handle, 0);
  return count < 0 ? 0 : int(count);
}

std::string TZipReader::EntryName(int index) const {
  const char* name = zip_get_name(archive_->handle, zip_uint64_t(index), ZIP_FL_ENC_RAW);
  if (!name) ZipReaderDamaged();
  return name;
}

std::string TZipReader::Extract(int index, std::uint64_t limit) const {
  if (!ZipReaderMethodsSupported(archive_->handle, zip_uint64_t(index))) ZipReaderRaise(ZIP_ER_COMPNOTSUPP);
  std::unique_ptr<zip_file_t, ZipReaderFileClose> file(zip_fopen_index(archive_->handle, zip_uint64_t(index), 0));
  if (!file) ZipReaderRaise(zip_error_code_zip(zip_get_error(archive_->handle)));
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const zip_int64_t read = zip_fread(file.get(), buffer, sizeof buffer);
    if (read < 0) {
      if (ZipReaderEntryEncrypted(archive_->handle, zip_uint64_t(index))) ZipReaderRaise(ZIP_ER_WRONGPASSWD);
      ZipReaderRaise(zip_error_code_zip(zip_file_get_error(file.get())));
    }
    if (read == 0) break;
    if (bytes.size() + std::uint64_t(read) > limit)
      throw EZipError("Soubor v archivu ZIP je příliš velký."_cp, TZipFailure::TooLarge);
    bytes.append(buffer, std::size_t(read));
  }
  return bytes;
}
