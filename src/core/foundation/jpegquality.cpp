#include "core/foundation/jpegquality.h"

#include "core/foundation/jpegerrorrecord.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct QualitySourceCloser
{
    void operator()(std::FILE *file) const { std::fclose(file); }
};

constexpr int TableSize = DCTSIZE2;

// The first component's table of the file, in natural order, into table;
// false when there is none. No object with a destructor is created
// between the recovery point and the last libjpeg call, so the jump back
// skips nothing.
bool readTable(std::FILE *file, unsigned (&table)[TableSize])
{
    jpeg_decompress_struct info;
    JpegErrorRecord error;
    info.err = error.attach();
    if (setjmp(error.recovery)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    const int number = info.num_components > 0 ? info.comp_info[0].quant_tbl_no : -1;
    const JQUANT_TBL *stored =
        number >= 0 && number < NUM_QUANT_TBLS ? info.quant_tbl_ptrs[number] : nullptr;
    if (stored) {
        for (int k = 0; k < TableSize; ++k)
            table[k] = stored->quantval[k];
    }
    jpeg_destroy_decompress(&info);
    return stored != nullptr;
}

// The quality of libjpeg's scale whose luminance table is nearest to
// table (the higher of two as near). libjpeg makes each table itself.
int nearestQuality(const unsigned (&table)[TableSize])
{
    jpeg_compress_struct scale;
    JpegErrorRecord error;
    scale.err = error.attach();
    volatile int nearest = 0;
    if (setjmp(error.recovery)) {
        jpeg_destroy_compress(&scale);
        return nearest;
    }
    jpeg_create_compress(&scale);
    long nearestDistance = -1;
    for (int quality = 1; quality <= 100; ++quality) {
        // Not held to baseline: a table of steps past 255 is told apart.
        jpeg_set_quality(&scale, quality, FALSE);
        const JQUANT_TBL *made = scale.quant_tbl_ptrs[0];
        long distance = 0;
        for (int k = 0; k < TableSize; ++k)
            distance += std::labs(long(made->quantval[k]) - long(table[k]));
        if (nearestDistance < 0 || distance <= nearestDistance) {
            nearestDistance = distance;
            nearest = quality;
        }
    }
    jpeg_destroy_compress(&scale);
    return nearest;
}

} // namespace

int JpegQuality::ofFile(const QString &path)
{
    const std::unique_ptr<std::FILE, QualitySourceCloser> file(
        std::fopen(QFile::encodeName(path).constData(), "rb"));
    unsigned table[TableSize] = {};
    if (!file || !readTable(file.get(), table))
        return 0;
    return nearestQuality(table);
}
