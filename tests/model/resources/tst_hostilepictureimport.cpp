#include "model/resources/asyncimageinsertion.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/imagesettings.h"

#include "support/testprogram.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

// The photos fuzzing made of the lossless turn and the import's decoding,
// those that once brought the program down among them, imported through
// the program's own import with every kind of limit, each in a process of
// its own: every import ends, the picture refused with a warning that names
// it, or stored where every reader decodes it whole; one whose data breaks
// off is never stored without a warning that names it.
class tst_HostilePictureImport : public QObject
{
    Q_OBJECT

private slots:
    void importEnds_data();
    void importEnds();
};

namespace {

const char HostileImportArgument[] = "--child-import";

// The photos no reader decodes, which the import must refuse.
const QSet<QString> &refusedPhotos()
{
    static const QSet<QString> refused{QStringLiteral("fractional_sampling_6")};
    return refused;
}

// The photos whose data breaks off, or breaks, before their end: what is
// missing would show grey.
const QSet<QString> &damagedPhotos()
{
    static const QSet<QString> damaged{
        QStringLiteral("claims_65000_square_6"),
        QStringLiteral("progressive_ac_out_of_range_6"),
    };
    return damaged;
}

QDir hostileCorpus()
{
    return QDir(QString::fromUtf8(TestPaths::SourceDir) + QStringLiteral("/tests/fuzz/corpus/jpegturn"));
}

// The child: imports the file and prints "stored W H" and the stored
// file's path on a line of its own, or "failed".
int importInChild(const QString &source, const QString &folder, int limit)
{
    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(limit);
    AsyncImageInsertion insertion(nullptr, {}, nullptr);
    InfoInsertion info;
    info.sourcePath = source;
    info.virtualPath = QStringLiteral("Imports");
    info.targetFolder = folder + QLatin1Char('/');
    insertion.importImage(info);
    if (info.loadFailed)
        std::printf("failed\n");
    else
        std::printf("stored %d %d\n%s\n", info.width, info.height,
                    QFile::encodeName(info.destinationPath).constData());
    return 0;
}

struct DecodedFileCloser
{
    void operator()(std::FILE *file) const { std::fclose(file); }
};

struct DecodeErrors
{
    jpeg_error_mgr manager;
    std::jmp_buf recovery;
};

[[noreturn]] void jumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<DecodeErrors *>(info->err)->recovery, 1);
}

void noMessage(j_common_ptr, int) {}

// Whether libjpeg decodes the whole file, reduced, without a warning, at
// size (as stored). Nothing with a destructor lives between the recovery
// point and the last libjpeg call.
bool decodesWhole(std::FILE *file, const QSize &size, std::vector<JSAMPLE> &row)
{
    jpeg_decompress_struct info;
    DecodeErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = &jumpBack;
    errors.manager.emit_message = &noMessage;
    if (setjmp(errors.recovery)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    const bool sized = int(info.image_width) == size.width() && int(info.image_height) == size.height();
    info.scale_num = 1;
    info.scale_denom = 8;
    jpeg_start_decompress(&info);
    row.resize(size_t(info.output_width) * size_t(info.output_components));
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows = row.data();
        jpeg_read_scanlines(&info, &rows, 1);
    }
    jpeg_finish_decompress(&info);
    const bool warned = errors.manager.num_warnings > 0;
    jpeg_destroy_decompress(&info);
    return sized && !warned;
}

bool decodesWhole(const QString &path, const QSize &size)
{
    const std::unique_ptr<std::FILE, DecodedFileCloser> file(
        std::fopen(QFile::encodeName(path).constData(), "rb"));
    std::vector<JSAMPLE> row;
    return file && decodesWhole(file.get(), size, row);
}

} // namespace

void tst_HostilePictureImport::importEnds_data()
{
    QTest::addColumn<QString>("photo");
    QTest::addColumn<int>("limit");

    const QStringList photos = hostileCorpus().entryList(QDir::Files, QDir::Name);
    QVERIFY(photos.size() > refusedPhotos().size() + damagedPhotos().size());
    for (const QString &name : photos) {
        QTest::addRow("%s, no limit", qPrintable(name)) << name << 0;
        QTest::addRow("%s, limit 1024", qPrintable(name)) << name << 1024;
        QTest::addRow("%s, bytes kept", qPrintable(name)) << name << -1;
    }
}

void tst_HostilePictureImport::importEnds()
{
    QFETCH(QString, photo);
    QFETCH(int, limit);

    // Under the name a camera gives, as a photo is dropped on a page.
    QTemporaryDir sources;
    QTemporaryDir site;
    const QString source = sources.filePath(QStringLiteral("IMG_%1.JPG").arg(photo));
    QVERIFY(QFile::copy(hostileCorpus().filePath(photo), source));

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                TestProgram::childArguments({QString::fromLatin1(HostileImportArgument), source,
                                             site.path(), QString::number(limit)}));
    QVERIFY(child.waitForFinished(240000));
    const QString errors = QString::fromUtf8(child.readAllStandardError());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, qPrintable(errors));
    QVERIFY2(child.exitCode() == 0, qPrintable(errors));

    const QStringList outcome =
        QString::fromLocal8Bit(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    if (refusedPhotos().contains(photo)) {
        QCOMPARE(outcome.first(), QStringLiteral("failed"));
        QVERIFY2(errors.contains(source), qPrintable(errors));
        return;
    }
    if (damagedPhotos().contains(photo)) {
        // Refused or stored, the owner is told.
        QVERIFY2(errors.contains(source), qPrintable(errors));
        if (outcome.first() == QLatin1String("failed"))
            return;
    }
    // Stored in a file of its own making, or copied whole: it decodes whole.
    const QStringList stored = outcome.first().split(QLatin1Char(' '));
    QVERIFY2(stored.size() == 3 && stored.first() == QLatin1String("stored") && outcome.size() > 1,
             qPrintable(outcome.join(QLatin1Char('|')) + errors));
    const QSize size(stored.at(1).toInt(), stored.at(2).toInt());
    QVERIFY2(decodesWhole(outcome.at(1), size), qPrintable(outcome.at(1)));
}

static int run_tst_hostilepictureimport(int argc, char *argv[])
{
    if (argc == 5 && qstrcmp(argv[1], HostileImportArgument) == 0) {
        QCoreApplication app(argc, argv);
        return importInChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                             QString::fromLocal8Bit(argv[4]).toInt());
    }
    QCoreApplication app(argc, argv);
    tst_HostilePictureImport test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_hostilepictureimport)

#include "tst_hostilepictureimport.moc"
