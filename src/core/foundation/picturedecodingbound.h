#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>

// The most any reader of the program decodes of one picture file, in
// pixels and in bytes of memory (the picture and what its decoder keeps
// beside it). A header may state any size up to 65500 × 65500 in a few
// hundred bytes: every reader checks the size the header states, before
// it allocates anything, and refuses a picture past the bound with a
// warning that names the file and that size.
class PictureDecodingBound
{
public:
    PictureDecodingBound() = delete;

    // A picture the editor would need whole in memory for a moment.
    static constexpr qint64 MaximumPixels = 200'000'000;
    // As many pixels of four bytes each.
    static constexpr qint64 MaximumBytes = MaximumPixels * 4;

    // Whether a decoding into decoded pixels of four bytes, while the
    // decoder holds decoderBytes of its own, stays within the bound.
    static bool fits(const QSize &decoded, qint64 decoderBytes = 0);
    // The warning for the file at path whose header states stated.
    static QString refusal(const QString &path, const QSize &stated);
    // fits(decoded, decoderBytes), with the warning given when not.
    static bool admits(const QString &path, const QSize &stated, const QSize &decoded,
                       qint64 decoderBytes = 0);

    // The picture bytes hold, read whole by the toolkit's reader after its
    // header was checked; null when the bytes hold no picture it reads,
    // when its header states no size and when the picture is past the
    // bound (a warning names it by name, and by the size it states).
    static QImage readData(const QByteArray &bytes, const QString &name);
    // The same of the file at path.
    static QImage readFile(const QString &path);
};
