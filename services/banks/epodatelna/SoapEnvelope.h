#pragma once

#include <string>
#include <vector>

#include "services/banks/epodatelna/SoapTexts.h"

// The request texts of the ePodatelna: the Body of an operation in the form that is sent and in
// its exclusive canonical form, the signed SignedInfo in both forms and the envelope around them.
// The namespace and action URIs of the service start with "http://" and its namespace host.

// The values every Body carries, in code page 1250 as the user or the program has them; the
// Body escapes and converts each one itself.
struct TSoapRequestValues {
  AnsiString namespaceHost;
  AnsiString messageId;
  AnsiString timestamp;
  AnsiString userId;
  AnsiString appraisalId;
  AnsiString protocolId;  // sent only for a progress report
  bool isProgressReport = false;
};

// One line of an operation's own part of the Body: the indent, the text before the value, the
// value (escaped per form unless it is Base64 already) and the text after it.
struct TSoapBodyLine {
  int indent = 0;
  std::string before;
  std::string value;
  std::string after;
  bool escaped = true;
};

// The sent Body (CR LF between lines) and the canonical Body (LF), no break after the last line.
struct TSoapBodies {
  std::string sent;
  std::string canonical;
};

// "AppraisalEntryRequest" and so on: the request element and the operation's lines.
TSoapBodies BuildSoapBodies(const TSoapRequestValues& values, const char* request,
                            const std::vector<TSoapBodyLine>& lines);

// The block naming the appraisal (and the protocol of a progress report), which the entry and
// the attachments carry.
std::vector<TSoapBodyLine> AppraisalInfoLines(const TSoapRequestValues& values);

// The SOAP action of the operation's input ("appraisalEntryInput" and so on).
std::string SoapAction(const AnsiString& namespaceHost, const char* input);

// SignedInfo with the digest text: as it stands in the envelope (CR LF), and as it is signed
// (its exclusive canonical form, LF).
std::string SentSignedInfo(const std::string& digest);
std::string CanonicalSignedInfo(const std::string& digest);

// The posted text: the certificate (DER) as the security token named by the identifiers, the
// signed SignedInfo, the signature's bytes (most significant first) and the sent Body.
std::string SoapEnvelope(const std::string& certificateDer, const TSecurityTokenIds& ids, const std::string& digest,
                         const std::string& signature, const std::string& sentBody);
