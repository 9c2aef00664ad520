#pragma once

#include "platform/net/HttpsClient.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Sending one prepared message over SMTP. With TLS (from the first byte or after STARTTLS)
// the server's certificate and host name are always verified; a server that offers no
// STARTTLS when it was asked for fails the transfer rather than going on in the clear.

enum class SmtpSecurity {
  None,      // plain SMTP, as the user chose
  Implicit,  // TLS from the first byte ("smtps")
  StartTls,  // plain connection that must switch to TLS before anything is sent
};

struct SmtpSettings {
  std::string host;
  std::uint16_t port = 25;
  SmtpSecurity security = SmtpSecurity::None;
  // Empty user: no authentication.
  std::string user;
  std::string password;
  // A bundle of trusted certificates in place of the system's; empty uses the system's.
  std::string caFile;
  long connectTimeoutSeconds = 30;
};

struct SmtpEnvelope {
  std::string from;                     // the bare address of the sender
  std::vector<std::string> recipients;  // bare addresses: To, Cc and Bcc together
};

// Called with the bytes of the message sent so far and its whole size; returning false stops
// the transfer, which then fails with ENetError.
using SmtpProgress = std::function<bool(std::uint64_t sent, std::uint64_t total)>;

// What the transfer tells on its way, in this order: the connection to the server made, the
// TLS handshake complete with the server's certificate and name verified (only with TLS), the
// message taken by the server, and the connection closed (also after a failure, once it was
// made).
enum class SmtpEvent { Connected, TlsEstablished, TransferEnded, Disconnected };
using SmtpEventHandler = std::function<void(SmtpEvent event)>;

// Sends the message (its headers and body as they go on the wire, lines ended by CR LF).
// Any failure (connection, TLS, authentication, a refused address, the server's rejection,
// a stop asked by the progress) raises ENetError with the reason; the password never
// appears in it.
void SendSmtpMessage(const SmtpSettings& settings, const SmtpEnvelope& envelope, const std::string& message,
                     const SmtpProgress& progress = {}, const SmtpEventHandler& events = {});
