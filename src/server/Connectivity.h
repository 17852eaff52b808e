#pragma once

#include <chrono>
#include <stop_token>
#include <string>

/// Finds out whether the device reaches the internet. The checks block their thread and never throw.
namespace nestvale::Connectivity {

inline constexpr std::chrono::milliseconds DEFAULT_TIMEOUT_FOR_INTERNET_CHECK{5000};

/// When set, it takes the place of every probe address. Set it before the first request.
inline std::string checkInternetUrl;

/// The probe address that suits the language of the operating system.
std::string CheckInternetUrl();

/// One probe, for a network thread: the status with which `url` answers, and 400 for any failure.
int CheckForInternetConnectionAsync(const std::string& url, std::stop_token stop = {});

/// Whether the probe address answers at all, without an error status.
bool CheckForInternetConnection(std::stop_token stop = {});

/// True for 200, 301 and 302.
bool IsStatusCodeOk(int status);

}  // namespace nestvale::Connectivity
