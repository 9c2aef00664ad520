/*
 * Feeds an OpenSSL SHA-256 context piece by piece; a failure sticks, so Finish then returns an
 * empty string, otherwise 32 raw bytes.
 */
#include "filerelay/SftpDigest.h"

#include <openssl/evp.h>

SftpDigest::SftpDigest() : context_(EVP_MD_CTX_new()) {
  failed_ = !context_ || EVP_DigestInit_ex(context_, EVP_sha256(), nullptr) != 1;
}

SftpDigest::~SftpDigest() { EVP_MD_CTX_free(context_); }

void SftpDigest::Add(const char* bytes, std::size_t size) {
  if (!failed_ && size > 0 && EVP_DigestUpdate(context_, bytes, size) != 1) failed_ = true;
}

std::string SftpDigest::Finish() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (failed_ || EVP_DigestFinal_ex(context_, digest, &length) != 1) return std::string();
  // The context is spent: a later Add is ignored and another Finish returns empty.
  failed_ = true;
  return std::string(reinterpret_cast<const char*>(digest), length);
}
