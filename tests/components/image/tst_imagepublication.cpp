#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "support/generationrun.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include "components/image/trelmdataimage.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>
#include <QtTest>

// A published page with an image component that has no picture yet.
class TestImagePublication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyReferenceOfThePageIsPublished_data();
    void everyReferenceOfThePageIsPublished();

private:
    QString m_previousFolder;
};

void TestImagePublication::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    // The installation data of this build.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
}

void TestImagePublication::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestImagePublication::everyReferenceOfThePageIsPublished_data()
{
    QTest::addColumn<bool>("preview");
    QTest::newRow("preview") << true;
    QTest::newRow("publication") << false;
}

void TestImagePublication::everyReferenceOfThePageIsPublished()
{
    QFETCH(bool, preview);
    SiteFolder site;
    WebProject::setCurrent(&site.project);
    site.project.staticFiles()->rebuild();
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    SiteFolder::addComponent<TrelmDataImage>(home, QRect(10, 10, 120, 80));

    const QString output = preview ? site.preview() : site.root() + QStringLiteral("$distant/");
    PublisherInformations info = GenerationRun::makeInfo(&site.project, output, preview);
    ProjectGeneration run(nullptr, &info, nullptr);
    run.generate_1();
    const bool generated = run.generate_2();
    WebProject::setCurrent(nullptr);
    QVERIFY(generated);

    QFile page(output + QStringLiteral("index.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    QVERIFY2(html.contains(QStringLiteral("src=\"zu_transparent.gif\"")), qPrintable(html));

    // Every address of the page that stays on the site names a file of the
    // output.
    QStringList missing;
    const QRegularExpression reference(QStringLiteral("\\b(?:src|href)=\"([^\"]*)\""));
    for (auto match = reference.globalMatch(html); match.hasNext();) {
        QString address = match.next().captured(1);
        if (address.isEmpty() || address.startsWith(QLatin1Char('#'))
            || address.startsWith(QLatin1Char('/')) || address.contains(QLatin1Char(':')))
            continue;
        address = address.section(QLatin1Char('#'), 0, 0).section(QLatin1Char('?'), 0, 0);
        if (!QFileInfo(output + QUrl::fromPercentEncoding(address.toUtf8())).isFile())
            missing << address;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
    QVERIFY(run.generatedFiles().contains(QStringLiteral("zu_transparent.gif")));

    // One clear pixel, so the empty frame shows nothing.
    const QImage placeholder(output + QStringLiteral("zu_transparent.gif"));
    QCOMPARE(placeholder.size(), QSize(1, 1));
    QCOMPARE(qAlpha(placeholder.pixel(0, 0)), 0);
}

QUILLORA_TEST_MAIN(TestImagePublication)
#include "tst_imagepublication.moc"
