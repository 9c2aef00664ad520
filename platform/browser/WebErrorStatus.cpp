#include "platform/browser/WebErrorStatus.h"

int WebErrorStatusOfNetError(int netError) {
  switch (netError) {
    case -7:     // timed out
    case -118:   // connection timed out
      return wesTimeout;
    case -103:   // connection aborted
      return wesConnectionAborted;
    case -102:   // connection refused
    case -104:   // connection failed
    case -109:   // address unreachable
      return wesCannotConnect;
    case -105:   // name not resolved
    case -137:   // name resolution failed
      return wesHostNameNotResolved;
    case -200:   // certificate's name differs from the host
      return wesCertificateCommonNameIsIncorrect;
    case -201:   // certificate outside its dates
      return wesCertificateExpired;
    case -110:   // client certificate needed
    case -117:   // bad client certificate
      return wesClientCertificateContainsErrors;
    case -206:   // certificate revoked
      return wesCertificateRevoked;
    case -202:   // unknown authority
    case -203:   // contains errors
    case -204:   // no revocation mechanism
    case -205:   // revocation unknown
    case -207:   // invalid
    case -208:   // weak signature
    case -210:   // name constraint violated
    case -211:   // weak key
    case -213:   // validity too long
      return wesCertificateIsInvalid;
    default:
      return wesUnexpectedError;
  }
}
