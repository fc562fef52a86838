#pragma once
// DAVUREDAV_SANITIZED: defined when the build runs under AddressSanitizer
// (g++ says so with __SANITIZE_ADDRESS__, clang with __has_feature).

#if defined(__SANITIZE_ADDRESS__)
#define DAVUREDAV_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DAVUREDAV_SANITIZED 1
#endif
#endif
