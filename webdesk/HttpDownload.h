#pragma once

#include "platform/rtl/files/Stream.h"

#include <cstdint>

// The largest body a download takes; a bigger answer fails, so that a server cannot fill the
// memory.
inline constexpr std::uint64_t kHttpDownloadLimit = 64ull * 1024 * 1024;

// Appends the body of the "https" address to the stream (its position then at its end) and
// answers true. Fails, leaving the stream as it was, for any other scheme, a certificate that
// does not verify for the host (also after a redirect), an answer outside 2xx or one larger
// than the limit; the error code (when given) then gets the Windows Internet code of the
// failure.
bool HttpGetToStream(const AnsiString& address, TMemoryStream& stream, std::uint32_t* errorCode);
