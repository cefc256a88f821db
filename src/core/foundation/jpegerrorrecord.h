#pragma once

#include <QtGlobal>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

// libjpeg's error manager followed by the recovery point of its caller:
// libjpeg's errors jump back to the recovery point instead of ending the
// program. The caller sets the point with setjmp(record.recovery) and
// creates no object with a destructor between it and its last libjpeg
// call, so the jump back skips nothing.
//
// libjpeg's messages go to the program's log, as every other warning does.
// It also notes the warnings by which libjpeg says it went on without
// some of the picture's data: its data broke off, or could not be decoded,
// before its last block, and libjpeg shows the blocks it lacks in grey.
// A file that only ends before its last marker loses nothing.
struct JpegErrorRecord
{
    jpeg_error_mgr manager;
    std::jmp_buf recovery;
    // libjpeg's own handler of messages: the record passes each on to it.
    void (*libraryMessage)(j_common_ptr, int) = nullptr;
    // Set by a warning that blocks of the picture were lost.
    bool lostData = false;

    // Makes info report to this record.
    jpeg_error_mgr *attach()
    {
        jpeg_error_mgr *attached = jpeg_std_error(&manager);
        manager.error_exit = &JpegErrorRecord::exitToRecovery;
        libraryMessage = manager.emit_message;
        manager.emit_message = &JpegErrorRecord::noteMessage;
        manager.output_message = &JpegErrorRecord::logMessage;
        lostData = false;
        return attached;
    }

    [[noreturn]] static void exitToRecovery(j_common_ptr info)
    {
        (*info->err->output_message)(info);
        std::longjmp(of(info).recovery, 1);
    }

private:
    static JpegErrorRecord &of(j_common_ptr info)
    {
        return *reinterpret_cast<JpegErrorRecord *>(info->err);
    }

    static void logMessage(j_common_ptr info)
    {
        char text[JMSG_LENGTH_MAX];
        (*info->err->format_message)(info, text);
        qWarning("libjpeg: %s", text);
    }

    // A level below 0 is a warning, whose code libjpeg has set.
    static void noteMessage(j_common_ptr info, int level)
    {
        JpegErrorRecord &record = of(info);
        if (level < 0) {
            switch (info->err->msg_code) {
            case JWRN_HIT_MARKER:
            case JWRN_HUFF_BAD_CODE:
            case JWRN_ARITH_BAD_CODE:
            case JWRN_MUST_RESYNC:
            // Scans out of their order: what a later one refines was
            // never there.
            case JWRN_BOGUS_PROGRESSION:
                record.lostData = true;
                break;
            default:
                break;
            }
        }
        (*record.libraryMessage)(info, level);
    }
};
