/*
 * Makes one 2048-bit RSA key per process, on first use, and hands out the same unencrypted PEM
 * text afterwards.
 */
#include "SharedRsaKey.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>

namespace {

std::string MakeRsaKeyPem() {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), EVP_PKEY_free);
  std::unique_ptr<BIO, decltype(&BIO_free)> output(BIO_new(BIO_s_mem()), BIO_free);
  if (!key || !output ||
      !PEM_write_bio_PrivateKey(output.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr))
    return {};
  char* bytes = nullptr;
  // The bytes belong to the BIO, so they are copied before it is freed.
  const long length = BIO_get_mem_data(output.get(), &bytes);
  return length > 0 ? std::string(bytes, std::size_t(length)) : std::string();
}

}  // namespace

const std::string& SharedRsaKeyPem() {
  // A failed generation is kept too, as an empty text.
  static const std::string pem = MakeRsaKeyPem();
  return pem;
}
