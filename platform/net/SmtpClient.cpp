/*
 * Sends one message over SMTP with a libcurl easy handle that lives for a single call. The host
 * and envelope addresses are checked before they become part of a URL or a command, then the
 * handle is set up and performed. While it runs, libcurl calls back to fetch message bytes, to
 * report progress and to pass on its informational lines, from which the connection events are
 * read. The callbacks share small structs on the sender's stack, and the outcome is turned into an
 * exception after the connection has been closed.
 */
#include "SmtpClient.h"
#include "platform/net/CurlGlobal.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// The connection's steps as libcurl tells them in its informational lines; nothing else of what
// it tells (the dialogue with the credentials) is looked at.
struct SmtpEventWatch {
  const SmtpEventHandler* handler;
  // Set at the first connection line; it keeps Connected from being reported twice and later
  // decides whether Disconnected is due.
  bool connected = false;
};

// The text comes with a length and need not end in a zero byte, so the size is compared before the
// bytes are.
bool SmtpLineStarts(const char* text, std::size_t size, const char* prefix) {
  const std::size_t length = std::strlen(prefix);
  return size >= length && std::memcmp(text, prefix, length) == 0;
}

int WatchSmtpEvents(CURL*, curl_infotype type, char* text, std::size_t size, void* userData) {
  auto& watch = *static_cast<SmtpEventWatch*>(userData);
  if (type != CURLINFO_TEXT) return 0;
  if (!watch.connected && SmtpLineStarts(text, size, "Connected to ")) {
    watch.connected = true;
    (*watch.handler)(SmtpEvent::Connected);
  } else if (SmtpLineStarts(text, size, "SSL connection using ")) {
    (*watch.handler)(SmtpEvent::TlsEstablished);
  }
  return 0;
}

// State shared by the read and progress callbacks. The message and the progress handler are
// borrowed and must outlive the transfer.
struct Upload {
  const std::string* message;
  std::size_t offset = 0;
  const SmtpProgress* progress;
  bool stopped = false;
};

std::size_t Supply(char* buffer, std::size_t size, std::size_t count, void* userData) {
  auto& upload = *static_cast<Upload*>(userData);
  const std::size_t room = size * count;
  // At the end of the message this gives 0, which libcurl takes as the end of the upload. With
  // 100000 bytes and room for 65536, the calls supply 65536, 34464 and then 0.
  const std::size_t bytes = std::min(room, upload.message->size() - upload.offset);
  std::memcpy(buffer, upload.message->data() + upload.offset, bytes);
  upload.offset += bytes;
  return bytes;
}

int UploadProgress(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
  auto& upload = *static_cast<Upload*>(userData);
  if (!*upload.progress) return 0;
  if ((*upload.progress)(std::uint64_t(uploaded), upload.message->size())) return 0;
  // A nonzero return makes libcurl abort; the flag lets the sender report the stop in its own
  // words.
  upload.stopped = true;
  return 1;
}

// A host name or an address in brackets; anything else could change what the address means.
bool PlainHost(const std::string& host) {
  // A port, path or user part is refused because ':', '/' and '@' fail the test below. Colons pass
  // inside brackets, as in "[::1]".
  if (host.empty()) return false;
  if (host.front() == '[' && host.back() == ']')
    return std::all_of(host.begin() + 1, host.end() - 1, [](unsigned char c) { return std::isxdigit(c) || c == ':'; });
  return std::all_of(host.begin(), host.end(), [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; });
}

// An envelope address goes into the SMTP dialogue as it is: it must not end a line or close
// the angle brackets around it.
bool PlainMailbox(const std::string& address) {
  // The bytes are taken as unsigned, so those from 0x80 up are not mistaken for control
  // characters.
  return !address.empty() && std::none_of(address.begin(), address.end(), [](unsigned char c) {
    return c < 0x20 || c == 0x7f || c == '<' || c == '>' || c == ' ';
  });
}

void CheckRequest(const SmtpSettings& settings, const SmtpEnvelope& envelope) {
  if (!PlainHost(settings.host)) throw ENetError("SMTP: the server's address is not valid", CURLE_URL_MALFORMAT);
  if (!PlainMailbox(envelope.from)) throw ENetError("SMTP: the sender's address is not valid", CURLE_URL_MALFORMAT);
  if (envelope.recipients.empty()) throw ENetError("SMTP: the message has no recipient", CURLE_URL_MALFORMAT);
  for (const std::string& recipient : envelope.recipients)
    if (!PlainMailbox(recipient))
      throw ENetError("SMTP: the address \"" + recipient + "\" is not valid", CURLE_URL_MALFORMAT);
}

using Recipients = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

Recipients RecipientList(const SmtpEnvelope& envelope) {
  Recipients list(nullptr, curl_slist_free_all);
  for (const std::string& recipient : envelope.recipients) {
    // Append returns the head of the list, or null on failure with the old list still owned here
    // and freed by the exception. On success the old pointer is released before the reset;
    // otherwise the reset would free nodes that the grown list still uses.
    curl_slist* grown = curl_slist_append(list.get(), ("<" + recipient + ">").c_str());
    if (!grown) throw ENetError("SMTP: the transfer cannot be prepared");
    list.release();
    list.reset(grown);
  }
  return list;
}

}  // namespace

void SendSmtpMessage(const SmtpSettings& settings, const SmtpEnvelope& envelope, const std::string& message,
                     const SmtpProgress& progress, const SmtpEventHandler& events) {
  CheckRequest(settings, envelope);
  EnsureCurlGlobalInit();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) throw ENetError("SMTP: the transfer cannot be prepared");
  CURL* handle = curl.get();
  const bool implicitTls = settings.security == SmtpSecurity::Implicit;
  const std::string url =
      std::string(implicitTls ? "smtps://" : "smtp://") + settings.host + ":" + std::to_string(settings.port);
  const std::string from = "<" + envelope.from + ">";
  Recipients recipients = RecipientList(envelope);
  Upload upload{&message, 0, &progress};
  char error[CURL_ERROR_SIZE] = {};

  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, implicitTls ? "smtps" : "smtp");
  if (settings.security == SmtpSecurity::StartTls) curl_easy_setopt(handle, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  // This sets the lowest version accepted, not the one version used.
  curl_easy_setopt(handle, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
  if (!settings.caFile.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, settings.caFile.c_str());
  if (!settings.user.empty()) {
    curl_easy_setopt(handle, CURLOPT_USERNAME, settings.user.c_str());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, settings.password.c_str());
  }
  curl_easy_setopt(handle, CURLOPT_MAIL_FROM, from.c_str());
  curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients.get());
  curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));
  curl_easy_setopt(handle, CURLOPT_READFUNCTION, Supply);
  curl_easy_setopt(handle, CURLOPT_READDATA, &upload);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, UploadProgress);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &upload);
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, settings.connectTimeoutSeconds);
  // There is no limit on the whole transfer, so a large message may take long; less than 1 byte
  // per second for 60 seconds ends it as a timeout.
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, 60L);
  // Keeps libcurl from using signals for its timeouts, which would disturb a program with several
  // threads.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
  SmtpEventWatch watch{&events};
  if (events) {
    // The debug callback is installed only for a caller that wants events, so watch.connected
    // implies a handler that can be called.
    curl_easy_setopt(handle, CURLOPT_DEBUGFUNCTION, WatchSmtpEvents);
    curl_easy_setopt(handle, CURLOPT_DEBUGDATA, &watch);
    curl_easy_setopt(handle, CURLOPT_VERBOSE, 1L);
  }

  const CURLcode code = curl_easy_perform(handle);
  if (code == CURLE_OK && events) events(SmtpEvent::TransferEnded);
  // The connection is closed (QUIT) when the handle goes.
  curl.reset();
  if (watch.connected) events(SmtpEvent::Disconnected);
  // Tested before the general failure, as a stop also leaves code at CURLE_ABORTED_BY_CALLBACK and
  // would otherwise appear with libcurl's text.
  if (upload.stopped) throw ENetError("SMTP: the sending was interrupted", CURLE_ABORTED_BY_CALLBACK);
  // libcurl may leave the buffer empty; its standard text for the code then takes its place.
  if (code != CURLE_OK) throw ENetError(std::string("SMTP: ") + (error[0] ? error : curl_easy_strerror(code)), code);
}
