/*
 * Decodes one DER certificate with OpenSSL into plain values, so the OpenSSL object lives only
 * inside ReadCertificateData. Bytes that do not parse, a failed digest or a date that does not
 * convert give no result at all, while a serial number that cannot be converted is just left
 * empty. The validity check needs nothing but the copied times.
 */
#include "platform/crypto/CertificateData.h"

#include "platform/crypto/CertificateNameText.h"

#include <openssl/asn1.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

namespace {

// ASN.1 time as a point of UTC time; nothing for a time that does not convert.
std::optional<rtl_clock::TimePoint> TimeOf(const ASN1_TIME* time) {
  struct tm parts {};
  if (!ASN1_TIME_to_tm(time, &parts)) return std::nullopt;
  // timegm reads the parts as UTC; mktime would shift them by the local time zone.
  return std::chrono::system_clock::from_time_t(timegm(&parts));
}

AnsiString SerialText(const X509* certificate) {
  std::unique_ptr<BIGNUM, decltype(&BN_free)> number(ASN1_INTEGER_to_BN(X509_get0_serialNumber(certificate), nullptr),
                                                     BN_free);
  if (!number) return {};
  // Whole bytes are written, so a serial number of 10 reads "0A". OpenSSL allocates the text,
  // which has to be freed with OPENSSL_free once copied.
  char* hex = BN_bn2hex(number.get());
  if (!hex) return {};
  AnsiString text(hex);
  OPENSSL_free(hex);
  return text;
}

}  // namespace

AnsiString CertificateThumbprintHex(const unsigned char* bytes, std::size_t count) {
  static const char digits[] = "0123456789ABCDEF";
  AnsiString hex;
  hex.reserve(2 * count);
  for (std::size_t i = 0; i < count; ++i) {
    // A byte 0x3F gives "3" from its high half and then "F" from its low half.
    hex += digits[bytes[i] >> 4];
    hex += digits[bytes[i] & 0xF];
  }
  return hex;
}

std::optional<TCertificateData> ReadCertificateData(const std::string& der) {
  const unsigned char* data = reinterpret_cast<const unsigned char*>(der.data());
  std::unique_ptr<X509, decltype(&X509_free)> certificate(d2i_X509(nullptr, &data, long(der.size())), X509_free);
  if (!certificate) return std::nullopt;
  TCertificateData read;
  // d2i_X509 has moved data past the certificate, so bytes that follow it are not kept: of 1010
  // bytes holding a certificate of 1000, the first 1000 are stored.
  read.der.assign(der.data(), std::size_t(reinterpret_cast<const char*>(data) - der.data()));
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!X509_digest(certificate.get(), EVP_sha1(), digest, &length)) return std::nullopt;
  read.thumbprint = CertificateThumbprintHex(digest, length);
  read.serial = SerialText(certificate.get());
  read.subject = CertificateNameText(X509_get_subject_name(certificate.get()));
  read.issuer = CertificateNameText(X509_get_issuer_name(certificate.get()));
  read.displayName = CertificateSimpleName(X509_get_subject_name(certificate.get()));
  read.issuerDisplayName = CertificateSimpleName(X509_get_issuer_name(certificate.get()));
  const auto notBefore = TimeOf(X509_get0_notBefore(certificate.get()));
  const auto notAfter = TimeOf(X509_get0_notAfter(certificate.get()));
  if (!notBefore || !notAfter) return std::nullopt;
  read.notBefore = *notBefore;
  read.notAfter = *notAfter;
  return read;
}

bool CertificateValidAt(const TCertificateData& certificate, rtl_clock::TimePoint time) {
  return certificate.notBefore < time && time < certificate.notAfter;
}
