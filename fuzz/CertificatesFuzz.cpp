// Certificate files the appraiser adds and signatures that come with data packages are outside
// input: the first byte chooses a PKCS#12 file read from the store folder, a DER certificate
// with its names, or a detached signature over the rest of the input.
#include "FuzzInput.h"

#include "platform/crypto/CertificateData.h"
#include "platform/crypto/CertificateStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace certificatesfuzz {

void ReadPkcs12(std::string_view bytes) {
  static QTemporaryDir folder;
  QFile file(folder.filePath("soubor.p12"));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  file.write(bytes.data(), qint64(bytes.size()));
  file.close();
  ReadStoreCertificates(folder.path().toStdString());
}

TAXARO_FUZZ_ENTRY(certificates) {
  std::string_view bytes = BytesOf(data, size);
  switch (TakeSelector(bytes) % 3) {
    case 0:
      ReadPkcs12(bytes);
      break;
    case 1:
      ReadCertificateData(std::string(bytes));
      break;
    default: {
      // The signature's length in the next two bytes, the signed content after it.
      if (bytes.size() < 2) break;
      const std::size_t length = std::min<std::size_t>(std::uint8_t(bytes[0]) * 256u + std::uint8_t(bytes[1]),
                                                       bytes.size() - 2);
      VerifyDetachedSignature(std::string(bytes.substr(2, length)), std::string(bytes.substr(2 + length)));
    }
  }
  return 0;
}

}  // namespace certificatesfuzz
