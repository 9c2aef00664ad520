#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

// A plain number that holds no value carries the extreme value of its type; a real holds NaN.
// Controls, reports and exports treat these as "not filled in".

// The one NaN the library hands out for an absent real value.
inline constexpr double KX_NaN = std::bit_cast<double>(std::uint64_t(0x7FF8000000000000ull));

inline constexpr std::int8_t kEmptyInt8 = INT8_MIN;
inline constexpr std::int16_t kEmptyInt16 = INT16_MIN;
inline constexpr std::int32_t kEmptyInt32 = INT32_MIN;
inline constexpr std::int64_t kEmptyInt64 = INT64_MIN;
inline constexpr std::uint8_t kEmptyByte = UINT8_MAX;
inline constexpr std::uint16_t kEmptyWord = UINT16_MAX;
inline constexpr std::uint32_t kEmptyDword = UINT32_MAX;
inline constexpr std::uint64_t kEmptyQword = UINT64_MAX;

constexpr bool is_NaN(std::int8_t v) { return v == kEmptyInt8; }
constexpr bool is_NaN(std::int16_t v) { return v == kEmptyInt16; }
constexpr bool is_NaN(std::int32_t v) { return v == kEmptyInt32; }
constexpr bool is_NaN(std::int64_t v) { return v == kEmptyInt64; }
constexpr bool is_NaN(std::uint8_t v) { return v == kEmptyByte; }
constexpr bool is_NaN(std::uint16_t v) { return v == kEmptyWord; }
constexpr bool is_NaN(std::uint32_t v) { return v == kEmptyDword; }
constexpr bool is_NaN(std::uint64_t v) { return v == kEmptyQword; }
inline bool is_NaN(double v) { return std::isnan(v); }
inline bool is_NaN(long double v) { return std::isnan(v); }
