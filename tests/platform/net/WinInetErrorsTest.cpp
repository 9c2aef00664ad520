/*
 * Checks two lookups that work as a chain: a curl result becomes a WinInet error code, and that
 * code becomes an English text for the user. Codes without a text give an empty string, so a
 * caller can use the pointer without a null check.
 */
#include "platform/net/WinInetErrors.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(WinInetErrorTextTest, GivesThePublishedTextOfEachKnownCode) {
  const struct {
    std::uint32_t code;
    const char* text;
  } cases[] = {
      {12002, "The request has timed out."},
      {12005, "The URL is invalid."},
      {12007, "The server name could not be resolved."},
      {12029, "The attempt to connect to the server failed."},
      {12030, "The connection with the server has been terminated."},
      {12037, "SSL certificate date that was received from the server is bad. The certificate is expired."},
      {12044, "The server is requesting client authentication."},
      {12152, "The server response could not be parsed."},
      {12163, "The Internet connection has been lost."},
      // The first row and the last of the table are reached too.
      {12111, "The FTP operation was not completed because the session was aborted."},
      {12006, "The URL scheme could not be recognized, or is not supported."},
  };
  for (const auto& [code, text] : cases) EXPECT_STREQ(WinInetErrorText(code), text) << code;
}

// The list mixes codes inside the table's range with ones beyond it, including zero and the
// largest 32-bit value, so a lookup that indexes without checking its bounds would show here.
TEST(WinInetErrorTextTest, IsEmptyForTheBlankRowsAndForUnknownCodes) {
  for (std::uint32_t code : {12056u, 12057u, 0u, 12175u, 12035u, 12051u, 0xFFFFFFFFu}) {
    // Stops at a null pointer, which the comparison below would report less clearly.
    ASSERT_NE(WinInetErrorText(code), nullptr) << code;
    EXPECT_STREQ(WinInetErrorText(code), "") << code;
  }
}

TEST(WinInetErrorFromCurlTest, MapsTransferFailuresOntoTheirWinInetCodes) {
  const struct {
    CURLcode curl;
    std::uint32_t code;
  } cases[] = {
      {CURLE_OK, 0},
      {CURLE_COULDNT_RESOLVE_HOST, 12007},
      {CURLE_COULDNT_CONNECT, 12029},
      {CURLE_OPERATION_TIMEDOUT, 12002},
      {CURLE_URL_MALFORMAT, 12005},
      {CURLE_UNSUPPORTED_PROTOCOL, 12006},
      {CURLE_PEER_FAILED_VERIFICATION, 12169},
      {CURLE_SSL_CLIENTCERT, 12044},
      {CURLE_TOO_MANY_REDIRECTS, 12156},
      {CURLE_RECV_ERROR, 12031},
      {CURLE_ABORTED_BY_CALLBACK, 12017},
      // A failure without a nearer code is an internal error, never success.
      {CURLE_OUT_OF_MEMORY, 12004},
      {CURLE_BAD_FUNCTION_ARGUMENT, 12004},
  };
  for (const auto& [curl, code] : cases) {
    EXPECT_EQ(WinInetErrorFromCurl(curl), code) << curl;
    if (curl != CURLE_OK) {
      // Joins both lookups: codes absent from the first test's list, such as 12169 or 12004, need
      // a text too, or the user would get a failure with no explanation.
      EXPECT_STRNE(WinInetErrorText(WinInetErrorFromCurl(curl)), "") << curl;
    }
  }
}

}  // namespace
