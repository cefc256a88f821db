#include "core/foundation/jpeglosslessturn.h"

#include "core/foundation/filesystemutil.h"
#include "core/foundation/jpegerrorrecord.h"
#include "core/foundation/jpegmemorydestination.h"
#include "core/foundation/picturedecodingbound.h"
#include "core/foundation/storedfilewriter.h"

#include <QFile>

#include <cstring>
#include <memory>
#include <utility>

namespace {

struct TurnSourceCloser
{
    void operator()(std::FILE *file) const { std::fclose(file); }
};

// A turn as moves of the stored picture's axes: its columns become the
// turned one's rows when transposed, and an axis that is reversed runs from
// its far end.
struct TurnAxes
{
    bool transpose = false;
    bool reverseColumns = false;
    bool reverseRows = false;
};

TurnAxes axesOf(ImageOrientation::Transformations turn)
{
    // Shown as ImageOrientation shows it: mirrored or flipped, then turned
    // a quarter clockwise, which reverses the rows once more.
    TurnAxes axes;
    axes.transpose = ImageOrientation::swapsSides(turn);
    axes.reverseColumns = turn.testFlag(QImageIOHandler::TransformationMirror);
    axes.reverseRows = turn.testFlag(QImageIOHandler::TransformationFlip) != axes.transpose;
    return axes;
}

JDIMENSION roundedUp(JDIMENSION value, int multiple)
{
    const auto step = JDIMENSION(multiple);
    return (value + step - 1) / step * step;
}

// The coefficients of one turned block from the stored block: transposed,
// and the odd frequencies of a reversed axis with their sign changed.
void turnBlock(const JCOEF *stored, JCOEF *turned, const TurnAxes &axes)
{
    for (int v = 0; v < DCTSIZE; ++v) {
        for (int u = 0; u < DCTSIZE; ++u) {
            // u and v of the stored block that become (u, v) of the turned one.
            const int storedU = axes.transpose ? v : u;
            const int storedV = axes.transpose ? u : v;
            JCOEF value = stored[storedV * DCTSIZE + storedU];
            if ((axes.reverseColumns && (storedU & 1)) != (axes.reverseRows && (storedV & 1)))
                value = JCOEF(-value);
            turned[v * DCTSIZE + u] = value;
        }
    }
}

// Sets the orientation of a saved EXIF segment to 1, in place.
void clearSavedOrientation(jpeg_saved_marker_ptr marker)
{
    QByteArray payload(reinterpret_cast<const char *>(marker->data), int(marker->data_length));
    if (ImageOrientation::clearExifOrientation(payload))
        std::memcpy(marker->data, payload.constData(), size_t(payload.size()));
}

bool isLibraryWritten(const jpeg_saved_marker_ptr marker, const jpeg_compress_struct &turned)
{
    const auto startsWith = [marker](const char *text, unsigned length) {
        return marker->data_length >= length && std::memcmp(marker->data, text, length) == 0;
    };
    return (turned.write_JFIF_header && marker->marker == JPEG_APP0 && startsWith("JFIF\0", 5))
        || (turned.write_Adobe_marker && marker->marker == JPEG_APP0 + 14
            && startsWith("Adobe", 5));
}

bool sameTable(const JHUFF_TBL *stored, const JHUFF_TBL *standard)
{
    return standard && std::memcmp(stored->bits, standard->bits, sizeof(stored->bits)) == 0
        && std::memcmp(stored->huffval, standard->huffval, sizeof(stored->huffval)) == 0;
}

// Whether every Huffman table of the source is one of libjpeg's standard
// ones, which turned holds after its defaults were set.
bool usesStandardTables(const jpeg_decompress_struct &source, const jpeg_compress_struct &turned)
{
    if (source.progressive_mode || source.arith_code)
        return false;
    for (int n = 0; n < NUM_HUFF_TBLS; ++n) {
        if (source.dc_huff_tbl_ptrs[n] && !sameTable(source.dc_huff_tbl_ptrs[n], turned.dc_huff_tbl_ptrs[n]))
            return false;
        if (source.ac_huff_tbl_ptrs[n] && !sameTable(source.ac_huff_tbl_ptrs[n], turned.ac_huff_tbl_ptrs[n]))
            return false;
    }
    return true;
}

// Fills the turned picture's arrays of one component from the stored ones,
// of which the first storedWidth × storedHeight blocks are kept.
void turnComponent(j_decompress_ptr source, jvirt_barray_ptr stored, JDIMENSION storedWidth,
                   JDIMENSION storedHeight, jvirt_barray_ptr turned, JDIMENSION turnedWidth,
                   JDIMENSION turnedHeight, const TurnAxes &axes)
{
    const auto common = reinterpret_cast<j_common_ptr>(source);
    for (JDIMENSION row = 0; row < turnedHeight; ++row) {
        JBLOCKROW out = source->mem->access_virt_barray(common, turned, row, 1, TRUE)[0];
        for (JDIMENSION column = 0; column < turnedWidth; ++column) {
            // The stored block's column and row: a transposed row comes
            // from a stored column.
            JDIMENSION storedColumn = axes.transpose ? row : column;
            JDIMENSION storedRow = axes.transpose ? column : row;
            if (storedColumn >= storedWidth || storedRow >= storedHeight) {
                std::memset(out[column], 0, sizeof(JBLOCK));
                continue;
            }
            if (axes.reverseColumns)
                storedColumn = storedWidth - 1 - storedColumn;
            if (axes.reverseRows)
                storedRow = storedHeight - 1 - storedRow;
            const JBLOCKROW in =
                source->mem->access_virt_barray(common, stored, storedRow, 1, FALSE)[0];
            turnBlock(in[storedColumn], out[column], axes);
        }
    }
}

// The blocks of one component in the part of the picture that is kept,
// stored and turned.
struct ComponentBlocks
{
    JDIMENSION keptWidth = 0;
    JDIMENSION keptHeight = 0;
    // The turned arrays', whole sampling units.
    JDIMENSION turnedWidth = 0;
    JDIMENSION turnedHeight = 0;
    int turnedRowsPerUnit = 1;
};

// Of blocks stored across pixels, those across kept of them: kept is a
// whole number of the picture's sampling units where it is less.
JDIMENSION keptBlocks(JDIMENSION blocks, JDIMENSION pixels, int kept, int sampling,
                      int largestSampling)
{
    if (JDIMENSION(kept) == pixels)
        return blocks;
    return JDIMENSION(kept) * JDIMENSION(sampling) / JDIMENSION(largestSampling * DCTSIZE);
}

ComponentBlocks blocksOf(const jpeg_decompress_struct &source, const jpeg_component_info &component,
                         const QSize &kept, const TurnAxes &axes)
{
    ComponentBlocks blocks;
    blocks.keptWidth = keptBlocks(component.width_in_blocks, source.image_width, kept.width(),
                                  component.h_samp_factor, source.max_h_samp_factor);
    blocks.keptHeight = keptBlocks(component.height_in_blocks, source.image_height,
                                   kept.height(), component.v_samp_factor,
                                   source.max_v_samp_factor);
    const int horizontal = axes.transpose ? component.v_samp_factor : component.h_samp_factor;
    const int vertical = axes.transpose ? component.h_samp_factor : component.v_samp_factor;
    blocks.turnedWidth =
        roundedUp(axes.transpose ? blocks.keptHeight : blocks.keptWidth, horizontal);
    blocks.turnedHeight =
        roundedUp(axes.transpose ? blocks.keptWidth : blocks.keptHeight, vertical);
    blocks.turnedRowsPerUnit = vertical;
    return blocks;
}

// The turned file, written to destination, which keeps what the
// compression wrote whatever becomes of it; turnedSize gets the turned
// picture's size, lostData whether the source lacked blocks. No object with
// a destructor is created between the recovery point and the last libjpeg
// call, so the jump back skips nothing.
JpegLosslessTurn::Outcome turnFile(std::FILE *file, const QString &path,
                                   ImageOrientation::Transformations turn,
                                   JpegMemoryDestination &destination, QSize &turnedSize,
                                   bool &lostData)
{
    jpeg_decompress_struct source;
    jpeg_compress_struct turned;
    // One record for both: either's error jumps back to the one point.
    JpegErrorRecord error;
    source.err = error.attach();
    turned.err = source.err;
    // Volatile: read after a jump back.
    volatile bool turnedCreated = false;
    if (setjmp(error.recovery)) {
        if (turnedCreated)
            jpeg_destroy_compress(&turned);
        jpeg_destroy_decompress(&source);
        return JpegLosslessTurn::Outcome::Unreadable;
    }

    jpeg_create_decompress(&source);
    source.mem->max_memory_to_use = long(PictureDecodingBound::MaximumBytes);
    jpeg_stdio_src(&source, file);
    jpeg_save_markers(&source, JPEG_COM, 0xFFFF);
    for (int app = 0; app < 16; ++app)
        jpeg_save_markers(&source, JPEG_APP0 + app, 0xFFFF);
    jpeg_read_header(&source, TRUE);

    const QSize stored(int(source.image_width), int(source.image_height));
    const QSize sampledBlock(source.max_h_samp_factor * DCTSIZE,
                             source.max_v_samp_factor * DCTSIZE);
    const QSize kept = JpegLosslessTurn::trimmedSize(stored, sampledBlock, turn);
    if (kept.isEmpty()) {
        jpeg_destroy_decompress(&source);
        return JpegLosslessTurn::Outcome::NotExact;
    }
    const TurnAxes axes = axesOf(turn);
    // The stored coefficients and as many turned ones.
    qint64 coefficientBytes = 0;
    for (int c = 0; c < source.num_components; ++c) {
        const jpeg_component_info &component = source.comp_info[c];
        coefficientBytes += 2 * qint64(component.width_in_blocks) * component.height_in_blocks
            * qint64(sizeof(JBLOCK));
    }
    if (!PictureDecodingBound::admits(path, ImageOrientation::shownSize(stored, turn), QSize(0, 0),
                                      coefficientBytes)) {
        jpeg_destroy_decompress(&source);
        return JpegLosslessTurn::Outcome::Refused;
    }

    jvirt_barray_ptr *storedArrays = jpeg_read_coefficients(&source);
    lostData = error.lostData;
    const auto common = reinterpret_cast<j_common_ptr>(&source);
    auto *turnedArrays = static_cast<jvirt_barray_ptr *>(source.mem->alloc_small(
        common, JPOOL_IMAGE, sizeof(jvirt_barray_ptr) * size_t(source.num_components)));
    ComponentBlocks blocks[MAX_COMPONENTS];
    for (int c = 0; c < source.num_components; ++c) {
        blocks[c] = blocksOf(source, source.comp_info[c], kept, axes);
        turnedArrays[c] = source.mem->request_virt_barray(
            common, JPOOL_IMAGE, FALSE, blocks[c].turnedWidth, blocks[c].turnedHeight,
            JDIMENSION(blocks[c].turnedRowsPerUnit));
    }
    source.mem->realize_virt_arrays(common);
    for (int c = 0; c < source.num_components; ++c)
        turnComponent(&source, storedArrays[c], blocks[c].keptWidth, blocks[c].keptHeight,
                      turnedArrays[c], blocks[c].turnedWidth, blocks[c].turnedHeight, axes);

    jpeg_create_compress(&turned);
    turnedCreated = true;
    jpeg_copy_critical_parameters(&source, &turned);
    turned.image_width = JDIMENSION(kept.width());
    turned.image_height = JDIMENSION(kept.height());
    if (axes.transpose) {
        std::swap(turned.image_width, turned.image_height);
        std::swap(turned.X_density, turned.Y_density);
        for (int c = 0; c < turned.num_components; ++c)
            std::swap(turned.comp_info[c].h_samp_factor, turned.comp_info[c].v_samp_factor);
        // The coefficients are transposed: so is each table that
        // quantized them.
        for (JQUANT_TBL *table : turned.quant_tbl_ptrs) {
            if (!table)
                continue;
            for (int v = 0; v < DCTSIZE; ++v) {
                for (int u = v + 1; u < DCTSIZE; ++u)
                    std::swap(table->quantval[v * DCTSIZE + u], table->quantval[u * DCTSIZE + v]);
            }
        }
    }
    turnedSize = QSize(int(turned.image_width), int(turned.image_height));
    // The source's own segments are copied below: a JFIF one only where
    // the source had it.
    turned.write_JFIF_header = source.saw_JFIF_marker;
    // Coded as the source was: with the standard tables where it used
    // them (the turned file then has about its size), with tables made for
    // its own coefficients otherwise.
    turned.optimize_coding = usesStandardTables(source, turned) ? FALSE : TRUE;
    if (source.progressive_mode)
        jpeg_simple_progression(&turned);
    destination.attach(&turned);
    jpeg_write_coefficients(&turned, turnedArrays);
    for (jpeg_saved_marker_ptr marker = source.marker_list; marker; marker = marker->next) {
        if (isLibraryWritten(marker, turned))
            continue;
        if (marker->marker == JPEG_APP0 + 1)
            clearSavedOrientation(marker);
        jpeg_write_marker(&turned, marker->marker, marker->data, marker->data_length);
    }
    jpeg_finish_compress(&turned);
    jpeg_destroy_compress(&turned);
    jpeg_finish_decompress(&source);
    jpeg_destroy_decompress(&source);
    return JpegLosslessTurn::Outcome::Turned;
}

} // namespace

QSize JpegLosslessTurn::trimmedSize(const QSize &stored, const QSize &sampledBlock,
                                    ImageOrientation::Transformations turn)
{
    if (stored.isEmpty() || sampledBlock.width() < 1 || sampledBlock.height() < 1)
        return QSize();
    const TurnAxes axes = axesOf(turn);
    QSize kept = stored;
    if (axes.reverseColumns)
        kept.setWidth(stored.width() / sampledBlock.width() * sampledBlock.width());
    if (axes.reverseRows)
        kept.setHeight(stored.height() / sampledBlock.height() * sampledBlock.height());
    const auto tooMuch = [](int side, int keptSide) {
        const int left = side - keptSide;
        return left > LargestTrim || left * LargestTrimShare > side;
    };
    if (kept.isEmpty() || tooMuch(stored.width(), kept.width())
        || tooMuch(stored.height(), kept.height()))
        return QSize();
    return kept;
}

JpegLosslessTurn::Outcome JpegLosslessTurn::write(const QString &source,
                                                  const QString &destination,
                                                  ImageOrientation::Transformations turn,
                                                  QSize *turnedSize, bool *lostData,
                                                  const ContainedFile::Folder *siteFolder)
{
    // The one owner of the turned file's bytes, whatever libjpeg does.
    JpegMemoryDestination turned(PictureDecodingBound::MaximumBytes);
    QSize size;
    bool lost = false;
    Outcome outcome = Outcome::Unreadable;
    {
        const std::unique_ptr<std::FILE, TurnSourceCloser> file(
            std::fopen(QFile::encodeName(source).constData(), "rb"));
        if (!file)
            return Outcome::Unreadable;
        outcome = turnFile(file.get(), source, turn, turned, size, lost);
    }
    if (outcome != Outcome::Turned)
        return outcome;

    if (!siteFolder)
        FileSystemUtil::createPathForFile(destination);
    const std::unique_ptr<StoredFileWriter> writer = StoredFileWriter::make(destination, siteFolder);
    StoredFileWriter &file = *writer;
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char *>(turned.data()), turned.size())
            != turned.size()
        || !file.commit())
        return Outcome::NotWritten;
    if (turnedSize)
        *turnedSize = size;
    if (lostData)
        *lostData = lost;
    return Outcome::Turned;
}
