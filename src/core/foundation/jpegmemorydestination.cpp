/*
 * Lets libjpeg write into a vector that doubles up to a limit. libjpeg calls start() first, grow()
 * whenever the room is full and finish() at the end, and each finds its object through of(). The
 * vector's size is the room, not the output: m_written holds that, and stays 0 until finish().
 */
#include "core/foundation/jpegmemorydestination.h"

#include <jerror.h>

#include <algorithm>
#include <new>

namespace {

constexpr size_t FirstRoom = 64 * 1024;

} // namespace

JpegMemoryDestination::JpegMemoryDestination(qint64 limit)
    : m_limit(limit)
{
    m_manager.init_destination = &JpegMemoryDestination::start;
    m_manager.empty_output_buffer = &JpegMemoryDestination::grow;
    m_manager.term_destination = &JpegMemoryDestination::finish;
    m_manager.next_output_byte = nullptr;
    m_manager.free_in_buffer = 0;
    m_manager.owner = this;
}

void JpegMemoryDestination::attach(j_compress_ptr info)
{
    info->dest = &m_manager;
}

JpegMemoryDestination &JpegMemoryDestination::of(j_compress_ptr info)
{
    // The downcast holds only because attach() made dest point to a Manager.
    return *static_cast<Manager *>(info->dest)->owner;
}

void JpegMemoryDestination::start(j_compress_ptr info)
{
    JpegMemoryDestination &destination = of(info);
    destination.m_written = 0;
    // Nothing that owns memory lives across the jump of ERREXIT.
    bool refused = false;
    try {
        // A limit below 1 still gives one byte, so libjpeg never starts with an empty buffer.
        destination.m_bytes.resize(std::min(FirstRoom, size_t(std::max<qint64>(destination.m_limit, 1))));
    } catch (const std::bad_alloc &) {
        refused = true;
    }
    if (refused)
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
    destination.m_manager.next_output_byte = destination.m_bytes.data();
    destination.m_manager.free_in_buffer = destination.m_bytes.size();
}

// libjpeg calls this with the whole room filled.
boolean JpegMemoryDestination::grow(j_compress_ptr info)
{
    JpegMemoryDestination &destination = of(info);
    const size_t filled = destination.m_bytes.size();
    // With a limit of 100 KiB, 64 KiB grows to 100, and the next call finds no more room and
    // refuses.
    const size_t room = size_t(std::min<qint64>(qint64(filled) * 2, destination.m_limit));
    bool refused = room <= filled;
    if (!refused) {
        try {
            destination.m_bytes.resize(room);
        } catch (const std::bad_alloc &) {
            refused = true;
        }
    }
    if (refused)
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 1);
    // Resizing may move the bytes, so the pointer is taken anew, just past those already filled.
    destination.m_manager.next_output_byte = destination.m_bytes.data() + filled;
    destination.m_manager.free_in_buffer = room - filled;
    return TRUE;
}

void JpegMemoryDestination::finish(j_compress_ptr info)
{
    JpegMemoryDestination &destination = of(info);
    destination.m_written =
        qint64(destination.m_bytes.size() - destination.m_manager.free_in_buffer);
}
