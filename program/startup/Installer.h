#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <atomic>
#include <cstdint>
#include <functional>

// The installer of a newer version: downloaded into the private download folder under a
// unique name and started only when its SHA-256 digest is the one the update information
// gives.

// Downloads the installer and checks it; returns its path. Raises Exception when the download
// fails or the digest is missing or wrong (the file is then deleted).
AnsiString DownloadInstaller(const AnsiString& address, const AnsiString& sha256Hex,
                             const std::function<void(std::uint64_t received, std::uint64_t total)>& onProgress,
                             const std::atomic<bool>* cancel = nullptr);

// Whether the file's SHA-256 digest equals the hexadecimal text (either letter case).
bool InstallerMatches(const AnsiString& path, const AnsiString& sha256Hex);

// Starts the installer with "-aktualizace" and "/SILENT" after checking its digest once more;
// false when the check fails or it cannot be started.
bool StartInstaller(const AnsiString& path, const AnsiString& sha256Hex);
