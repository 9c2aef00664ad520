#pragma once

// The web error numbers that a failed navigation reports, as the browser control numbers them
// (docs/platform.md has the table from the engine's network errors).
enum TWebErrorStatus : int {
  wesCertificateCommonNameIsIncorrect = 1,
  wesCertificateExpired = 2,
  wesClientCertificateContainsErrors = 3,
  wesCertificateRevoked = 4,
  wesCertificateIsInvalid = 5,
  wesTimeout = 7,
  wesConnectionAborted = 9,
  wesCannotConnect = 12,
  wesHostNameNotResolved = 13,
  wesUnexpectedError = 16,
};

// The web error number of one of the engine's network error codes (negative numbers).
int WebErrorStatusOfNetError(int netError);
