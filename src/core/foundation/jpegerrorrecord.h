#pragma once

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

// libjpeg's error manager followed by the recovery point of its caller:
// libjpeg's errors jump back to the recovery point instead of ending the
// program. The caller sets the point with setjmp(record.recovery) and
// creates no object with a destructor between it and its last libjpeg
// call, so the jump back skips nothing.
struct JpegErrorRecord
{
    jpeg_error_mgr manager;
    std::jmp_buf recovery;

    // Makes info report to this record.
    jpeg_error_mgr *attach()
    {
        jpeg_error_mgr *attached = jpeg_std_error(&manager);
        manager.error_exit = &JpegErrorRecord::exitToRecovery;
        return attached;
    }

    [[noreturn]] static void exitToRecovery(j_common_ptr info)
    {
        (*info->err->output_message)(info);
        std::longjmp(reinterpret_cast<JpegErrorRecord *>(info->err)->recovery, 1);
    }
};
