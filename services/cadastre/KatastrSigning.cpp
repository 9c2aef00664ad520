/*
 * Signs a stream's bytes with the personal certificate chosen by thumbprint and returns the
 * signature in a new stream owned by the caller. Null stands for every failure caught here: no
 * content, no signature or a standard exception.
 */
#include "services/cadastre/Katastr.h"

#include "platform/crypto/PersonalCertificates.h"
#include "platform/rtl/files/Stream.h"

std::unique_ptr<TMemoryStream> TFKatastr::SignStreamByCertificate(TMemoryStream* content, AnsiString thumbprint) {
  if (!content) return nullptr;
  try {
    const std::string bytes(content->Memory(), std::size_t(content->GetSize()));
    const std::optional<std::string> signature =
        SignDetachedWithPersonalCertificate(PersonalCertificateFolder(), thumbprint, bytes);
    if (!signature || signature->empty()) return nullptr;
    auto stream = std::make_unique<TMemoryStream>();
    stream->Write(signature->data(), signature->size());
    // Writing leaves the position at the end, so it is set back for the reader.
    stream->SetPosition(0);
    return stream;
  } catch (const std::exception&) {
    return nullptr;
  }
}
