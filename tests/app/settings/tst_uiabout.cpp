/*
 * Builds the about dialog under different conditions and inspects its labels, size, painted pixels
 * and close button through the children's object names. The current directory is a temporary one,
 * in which a test may place a version file before it creates the dialog. The file is removed again
 * after each test, so the dialogs that follow start without one. Translators are installed before
 * the dialog is built, and its texts are read before they are removed.
 */
#include "app/settings/uiabout.h"
#include "support/interfacetexts.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "testpaths.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// The path is relative, which is why initTestCase() changes the current directory.
const char VersionFile[] = "datas/products/version_changes/trelmatic4-version.xml";

// Gives a list with a single entry, in which only the version number varies.
QByteArray versionList(const QByteArray &number)
{
    return "<?xml version=\"1.0\"?>\n<trelmatic_version><version_list><OBJECT><os val=\"\"/>"
           "<number val=\"" + number + "\"/><auto_notification val=\"false\"/>"
           "<url val=\"https://example.org/setup\"/></OBJECT></version_list></trelmatic_version>\n";
}

// Translates every text into a marked form, as a foreign language would.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        // arg() replaces markers in one pass, so a %1 within the source text survives and can
        // still be filled in by the caller.
        return QStringLiteral("<<%1>>").arg(QString::fromUtf8(sourceText));
    }
    // A QTranslator without a loaded file counts as empty, and installTranslator() then returns
    // false and sends no language change.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestUIAbout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void version_data();
    void version();
    void buildIsNeverTranslated();
    void sizeIsFixed();
    void backgroundAndShadow();
    void closeButtonRejects();
    void textsAreTranslated();

private:
    QTemporaryDir m_dir;
};

void TestUIAbout::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void TestUIAbout::cleanup()
{
    // Runs after each test and each data row. If there is no file, remove() just returns false.
    QFile::remove(m_dir.filePath(VersionFile));
}

void TestUIAbout::version_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no version file
    QTest::addColumn<QString>("shown");
    QTest::newRow("installed") << versionList("4.2.7") << "Version : 4.2.7";
    QTest::newRow("no version file") << QByteArray() << "Version : ";
    // A number with two parts instead of three shows the same empty version as a missing file.
    QTest::newRow("unusable version") << versionList("4.2") << "Version : ";
}

void TestUIAbout::version()
{
    QFETCH(QByteArray, file);
    if (!file.isEmpty())
        QVERIFY(TestFiles::writeText(m_dir.filePath(VersionFile), file));
    UIAbout about(nullptr);
    // QTEST compares with the "shown" column of the current row.
    QTEST(about.findChild<QLabel *>(QStringLiteral("lVersion"))->text(), "shown");
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lBuild"))->text(),
             QStringLiteral(" (build: 1729:1732M)"));
}

void TestUIAbout::buildIsNeverTranslated()
{
    MarkingTranslator foreign;
    QCoreApplication::installTranslator(&foreign);
    UIAbout about(nullptr);
    const QString build = about.findChild<QLabel *>(QStringLiteral("lBuild"))->text();
    const QString version = about.findChild<QLabel *>(QStringLiteral("lVersion"))->text();
    // Both texts were copied while the translator was active, so removing it cannot change what is
    // compared.
    QCoreApplication::removeTranslator(&foreign);
    QCOMPARE(build, QStringLiteral(" (build: 1729:1732M)"));
    // The translated version text still receives the version.
    QCOMPARE(version, QStringLiteral("<<Version : >>"));
}

void TestUIAbout::sizeIsFixed()
{
    UIAbout about(nullptr);
    QCOMPARE(about.size(), QSize(497, 441));
    // Equal minimum and maximum sizes are what keeps the window from being resized.
    QCOMPARE(about.minimumSize(), about.size());
    QCOMPARE(about.maximumSize(), about.size());
}

void TestUIAbout::backgroundAndShadow()
{
    UIAbout about(nullptr);
    // grab() paints the dialog into a pixmap without showing it on screen.
    const QImage image = about.grab().toImage();
    const int bottom = about.height();
    // Left of every child below the banner: the white area, the shadow
    // under it, then the dialog's own background behind the buttons.
    QCOMPARE(QColor(image.pixel(2, bottom - 51)), QColor(Qt::white));
    // With a height of 441 the white area reaches row 390, the shadow is sampled at rows 391 and
    // 398, and the strip at row 431.
    const QColor shadowTop(image.pixel(2, bottom - 50));
    const QColor shadowBottom(image.pixel(2, bottom - 43));
    const QColor strip(image.pixel(2, bottom - 10));
    QVERIFY2(shadowTop.red() < 200, qPrintable(shadowTop.name()));
    // The shadow has to get lighter downwards. The second condition accepts one that has already
    // faded into the window colour at its last row.
    QVERIFY(shadowTop.red() < shadowBottom.red() || shadowBottom == strip);
    QCOMPARE(strip, about.palette().color(QPalette::Window));
}

void TestUIAbout::closeButtonRejects()
{
    UIAbout about(nullptr);
    auto *buttons = about.findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"));
    // Close has to be the only button in the box.
    QCOMPARE(buttons->buttons().size(), 1);
    about.show();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Close), Qt::LeftButton);
    QCOMPARE(about.result(), int(QDialog::Rejected));
    QVERIFY(!about.isVisible());
}

void TestUIAbout::textsAreTranslated()
{
    QTranslator english;
    QVERIFY(english.load(QString::fromLatin1(TestPaths::DatasDir) + "/languages/app_en.qm"));
    QCoreApplication::installTranslator(&english);
    // Built after the translator is installed, so that texts set in the constructor are looked up
    // in it.
    UIAbout about(nullptr);
    const QStringList wrong = InterfaceTexts::untranslated(&about);
    QCoreApplication::removeTranslator(&english);
    // On failure the message lists each text that was found untranslated, one to a line.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

QUILLORA_TEST_MAIN(TestUIAbout)
#include "tst_uiabout.moc"
