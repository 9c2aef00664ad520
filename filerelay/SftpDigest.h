#pragma once

#include <cstddef>
#include <string>

struct evp_md_ctx_st;

// The SHA-256 of bytes handed over piece by piece: what an upload sent, or what a name on the
// server holds as it is read back, so that the two can be compared without touching the file.
class SftpDigest {
 public:
  SftpDigest();
  ~SftpDigest();
  SftpDigest(const SftpDigest&) = delete;
  SftpDigest& operator=(const SftpDigest&) = delete;

  void Add(const char* bytes, std::size_t size);
  // The digest of everything added; empty when it could not be computed.
  std::string Finish();

 private:
  evp_md_ctx_st* context_;
  bool failed_ = false;
};
