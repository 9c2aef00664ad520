/*
 * Translates libcurl results into Windows Internet error codes, and those codes into English
 * texts. The two steps are separate lookups in constant tables: a caller with a libcurl result
 * first gets the code and then asks for its text. For example, CURLE_OPERATION_TIMEDOUT gives
 * 12002, whose text is "The request has timed out." Neither lookup fails: an unknown libcurl
 * result becomes the internal error, and an unknown code has an empty text. Nothing here changes
 * at run time, so the lookups share no mutable state.
 */
#include "platform/net/WinInetErrors.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <curl/curl.h>

namespace {

// One line of the text table. The text is in the program's single-byte encoding, which is why the
// one row with a dash outside ASCII has the _cp mark; a new text with such characters needs it
// too.
struct WinInetErrorRow {
  // Also the end mark: a row with code 0 stops the search, so a new row must stand before that
  // last one or it is not found.
  std::uint32_t code;
  // Null in the end row alone, which the search does not return. Rows 12056 and 12057 have an
  // empty text instead, so a known code can still come out without words.
  const char* text;
};

// In the order the clients have always searched it; not sorted, ended by code 0.
constexpr WinInetErrorRow kWinInetErrorRows[] = {
    {12111, "The FTP operation was not completed because the session was aborted."},
    {12112, "Passive mode is not available on the server."},
    {12110, "The requested operation cannot be made on the FTP session handle because an operation is already in "
            "progress."},
    {12137, "The requested attribute could not be located."},
    {12132, "An error was detected while receiving data from the Gopher server."},
    {12133, "The end of the data has been reached."},
    {12135, "The type of the locator is not correct for this operation."},
    {12134, "The supplied locator is not valid."},
    {12131, "The request must be made for a file locator."},
    {12136, "The requested operation can be made only against a Gopher+ server, or with a locator that specifies a "
            "Gopher+ operation."},
    {12130, "An error was detected while parsing data returned from the Gopher server."},
    {12138, "The locator type is unknown."},
    {12162, "The HTTP cookie was declined by the server."},
    {12161, "The HTTP cookie requires confirmation."},
    {12151, "The server did not return any headers."},
    {12155, "The header could not be added because it already exists."},
    {12150, "The requested header could not be located."},
    {12153, "The supplied header is invalid."},
    {12154, "The request made to HttpQueryInfo is invalid."},
    {12152, "The server response could not be parsed."},
    {12160, "The HTTP request was not redirected."},
    {12156, "The redirection failed because either the scheme changed (for example, HTTP to FTP) or all attempts made "
            "to redirect failed (default is five attempts)."},
    {12168, "The redirection requires user confirmation."},
    {12047, "The application could not start an asynchronous thread."},
    {12166, "There was an error in the automatic proxy configuration script."},
    {12010, "The length of an option supplied to InternetQueryOption or InternetSetOption is incorrect for the type of "
            "option specified."},
    {12022, "A required registry value was located but is an incorrect type or has an invalid value."},
    {12029, "The attempt to connect to the server failed."},
    {12042, "The application is posting and attempting to change multiple lines of text on a server that is not "
            "secure."},
    {12044, "The server is requesting client authentication."},
    {12046, "Client authorization is not set up on this computer."},
    {12030, "The connection with the server has been terminated."},
    {12031, "The connection with the server has been reset."},
    {12049, "Another thread has a password dialog box in progress."},
    {12163, "The Internet connection has been lost."},
    {12003, "An extended error was returned from the server. This is typically a string or buffer containing a verbose "
            "error message. Call InternetGetLastResponseInfo to retrieve the error text."},
    {12171, "The function failed due to a security check."},
    {12032, "Calls for the Win32 Internet function to redo the request."},
    {12054, "The requested resource requires Fortezza authentication."},
    {12036, "The request failed because the handle already exists."},
    {12039, "The application is moving from a non-SSL to an SSL connection because of a redirect."},
    {12052, "The data being submitted to an SSL connection is being redirected to a non-SSL connection."},
    {12040, "The application is moving from an SSL to an non-SSL connection because of a redirect."},
    {12027, "The format of the request is invalid."},
    {12019, "The requested operation cannot be carried out because the handle supplied is not in the correct state."},
    {12018, "The type of handle supplied is incorrect for this operation."},
    {12014, "The request to connect and log on to an FTP server could not be completed because the supplied password "
            "is incorrect."},
    {12013, "The request to connect and log on to an FTP server could not be completed because the supplied user name "
            "is incorrect."},
    {12053, "The request requires a CD-ROM to be inserted in the CD-ROM drive to locate the resource requested."},
    {12004, "An internal error has occurred."},
    {12045, "The function is unfamiliar with the Certificate Authority that generated the server's certificate."},
    {12016, "The requested operation is invalid."},
    {12009, "A request to InternetQueryOption or InternetSetOption specified an invalid option value."},
    {12033, "The request to the proxy was invalid."},
    {12005, "The URL is invalid."},
    {12028, "The requested item could not be located."},
    {12015, "The request to connect to and log on to an FTP server failed."},
    {12174, "The MS-Logoff digest header has been returned from the Web site. This header specifically instructs the "
            "digest package to purge credentials for the associated realm. This error will only be returned if "
            "INTERNET_ERROR_MASK_LOGIN_FAILURE_DISPLAY_ENTITY_BODY flag has been set."},
    {12041, "The content is not entirely secure. Some of the content being viewed may have come from unsecured "
            "servers."},
    {12007, "The server name could not be resolved."},
    {12173, "Not currently implemented."},
    {12034, "A user interface or other blocking operation has been requested."},
    {12025, "An asynchronous request could not be made because a callback function has not been set."},
    {12024, "An asynchronous request could not be made because a zero context value was supplied."},
    {12023, "Direct network access cannot be made at this time."},
    {12172, "Initialization of the WinINet API has not occurred. Indicates that a higher-level function, such as "
            "InternetOpen, has not been called yet."},
    {12020, "The request cannot be made via a proxy."},
    {12017, "The operation was canceled, usually because the handle on which the request was operating was closed "
            "before the operation completed."},
    {12011, "The request option cannot be set, only queried."},
    {12001, "No more handles could be generated at this time."},
    {12043, "The application is posting data to a server that is not secure."},
    {12008, "The requested protocol could not be located."},
    {12165, "The designated proxy server cannot be reached."},
    {12048, "The function could not handle the redirection, because the scheme changed (for example, HTTP to FTP)."},
    {12021, "A required registry value could not be located."},
    {12026, "The required operation could not be completed because one or more requests are pending."},
    {12050, "The dialog box should be retried."},
    {12038, "SSL certificate common name (host name field) is incorrect—for example, if you entered www.server.com "_cp
            "and the common name on the certificate says www.different.com."},
    {12037, "SSL certificate date that was received from the server is bad. The certificate is expired."},
    {12055, "The SSL certificate contains errors."},
    {12056, ""},
    {12057, ""},
    {12170, "SSL certificate was revoked."},
    {12169, "SSL certificate is invalid."},
    {12157, "The application experienced an internal error loading the SSL libraries."},
    {12164, "The Web site or server indicated is unreachable."},
    {12012, "The Win32 Internet function support is being shut down or unloaded."},
    {12159, "The required protocol stack is not loaded and the application cannot start WinSock."},
    {12002, "The request has timed out."},
    {12158, "The function was unable to cache the file."},
    {12167, "The automatic proxy configuration script could not be downloaded. The INTERNET_FLAG_MUST_CACHE_REQUEST "
            "flag was set."},
    {12006, "The URL scheme could not be recognized, or is not supported."},
    {0, nullptr},
};

// The answer for a libcurl result that the mapping below lacks. It has a row of its own in the
// text table, so such a failure still reads "An internal error has occurred."
constexpr std::uint32_t kWinInetInternalError = 12004;

// One pair of the mapping. Several libcurl results may lead to the same code, so it cannot be read
// backwards: 12015 may stand for CURLE_REMOTE_ACCESS_DENIED or for CURLE_LOGIN_DENIED.
struct CurlToWinInet {
  CURLcode curl;
  // A code chosen here should have a row in the text table, or the user gets an empty text. Both
  // certificate status results, CURLE_SSL_INVALIDCERTSTATUS and CURLE_SSL_CRL_BADFILE, lead to
  // 12057, whose row is empty, so a caller that shows the text should show the code as well.
  std::uint32_t code;
};

// Success has to be listed: without its row CURLE_OK would fall through to the internal error.
// Being an array walked to its end, this table needs no end mark, and its 0 is an ordinary result.
// When a result is listed twice the first row wins, so a changed mapping must replace the old row
// and not be added after it.
constexpr CurlToWinInet kCurlToWinInet[] = {
    {CURLE_OK, 0},
    {CURLE_UNSUPPORTED_PROTOCOL, 12006},
    {CURLE_URL_MALFORMAT, 12005},
    {CURLE_COULDNT_RESOLVE_PROXY, 12165},
    {CURLE_COULDNT_RESOLVE_HOST, 12007},
    {CURLE_COULDNT_CONNECT, 12029},
    {CURLE_WEIRD_SERVER_REPLY, 12152},
    {CURLE_REMOTE_ACCESS_DENIED, 12015},
    {CURLE_LOGIN_DENIED, 12015},
    {CURLE_PARTIAL_FILE, 12030},
    {CURLE_OPERATION_TIMEDOUT, 12002},
    {CURLE_SSL_CONNECT_ERROR, 12157},
    {CURLE_TOO_MANY_REDIRECTS, 12156},
    {CURLE_GOT_NOTHING, 12151},
    {CURLE_SEND_ERROR, 12030},
    {CURLE_RECV_ERROR, 12031},
    {CURLE_ABORTED_BY_CALLBACK, 12017},
    {CURLE_PEER_FAILED_VERIFICATION, 12169},
    {CURLE_SSL_ISSUER_ERROR, 12045},
    {CURLE_SSL_PINNEDPUBKEYNOTMATCH, 12169},
    {CURLE_SSL_INVALIDCERTSTATUS, 12057},
    {CURLE_SSL_CRL_BADFILE, 12057},
    {CURLE_SSL_CERTPROBLEM, 12046},
    {CURLE_SSL_CLIENTCERT, 12044},
    {CURLE_SSL_CACERT_BADFILE, 12157},
    {CURLE_SSL_ENGINE_NOTFOUND, 12157},
    {CURLE_SSL_ENGINE_SETFAILED, 12157},
    {CURLE_SSL_ENGINE_INITFAILED, 12157},
    {CURLE_SSL_CIPHER, 12157},
    {CURLE_USE_SSL_FAILED, 12157},
};

}  // namespace

// The search is linear because the rows are not sorted; a binary search would miss codes, as the
// table starts 12111, 12112, 12110.
const char* WinInetErrorText(std::uint32_t code) {
  // Code 0 matches nothing, since the loop ends at the row that carries it. The success code
  // therefore gets the empty text below and not the null pointer of the end row.
  for (const WinInetErrorRow* row = kWinInetErrorRows; row->code != 0; ++row)
    if (row->code == code) return row->text;
  // An empty string and not null, so that the result can be put into a message without a test. It
  // does not tell an unknown code from a row whose text is empty.
  return "";
}

// Takes a plain int, the form in which the network errors carry their result, so a number outside
// the CURLcode values is allowed too.
std::uint32_t WinInetErrorFromCurl(int curlResult) {
  // The enum is compared as a number, without casting curlResult to CURLcode first.
  for (const CurlToWinInet& row : kCurlToWinInet)
    if (row.curl == curlResult) return row.code;
  // Reached, for instance, by CURLE_OUT_OF_MEMORY and by CURLE_PROXY, a refusal by the proxy; a
  // proxy whose name cannot be resolved has its own row and gives 12165.
  return kWinInetInternalError;
}
