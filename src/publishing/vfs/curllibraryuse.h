#pragma once

// One user of libcurl's process-wide set-up, for as long as it lives: the
// first user sets the library up and the last one gives it back, and the
// library requires that these calls never overlap, from whatever thread.
class CurlLibraryUse
{
public:
    CurlLibraryUse();
    ~CurlLibraryUse();
    CurlLibraryUse(const CurlLibraryUse &) = delete;
    CurlLibraryUse &operator=(const CurlLibraryUse &) = delete;
};
