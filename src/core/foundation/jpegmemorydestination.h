#pragma once

#include <QtGlobal>

#include <cstdio>
#include <vector>

#include <jpeglib.h>

// Where a libjpeg compression writes its file: bytes of its own, grown as
// the output comes, kept whatever becomes of the compression. libjpeg only
// asks for room and reports the end; it never frees or replaces what is
// written here, so an error that jumps back out of the compression leaves
// the bytes with their one owner, which frees them once. Output past the
// limit, or room the system refuses, is libjpeg's out-of-memory error.
class JpegMemoryDestination
{
public:
    explicit JpegMemoryDestination(qint64 limit);
    JpegMemoryDestination(const JpegMemoryDestination &) = delete;
    JpegMemoryDestination &operator=(const JpegMemoryDestination &) = delete;

    // Makes info write here; this outlives info's use of it.
    void attach(j_compress_ptr info);

    // What the compression wrote, once it has finished.
    const JOCTET *data() const { return m_bytes.data(); }
    qint64 size() const { return m_written; }

private:
    // libjpeg's manager, and the destination it belongs to.
    struct Manager : jpeg_destination_mgr
    {
        JpegMemoryDestination *owner = nullptr;
    };

    static JpegMemoryDestination &of(j_compress_ptr info);
    static void start(j_compress_ptr info);
    static boolean grow(j_compress_ptr info);
    static void finish(j_compress_ptr info);

    Manager m_manager;
    std::vector<JOCTET> m_bytes;
    qint64 m_limit = 0;
    qint64 m_written = 0;
};
