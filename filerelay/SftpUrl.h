#pragma once

#include <cstdint>
#include <string>

// The address of a remote file: "sftp://host:port/" and the path, percent-encoded; port 0
// means SSH's 22, a path without a leading "/" lies under the user's home ("/~/").
std::string SftpFileUrl(const std::string& host, int32_t port, const std::string& remotePath);
