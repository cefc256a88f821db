#include "core/serialization/xmlmapping.h"
#include "model/site/siteattachment.h"
#include "model/site/webproject.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QtTest>

namespace {

// Counts what the site tells it and keeps one record in the site file.
class ProbeAttachment : public SiteAttachment
{
    Q_OBJECT

public:
    explicit ProbeAttachment(WebProject *site)
        : SiteAttachment(site)
    {
    }

    void siteOpened() override
    {
        ++opened;
        valueWhenOpened = value;
    }
    void siteClosing() override
    {
        ++closing;
        value = QStringLiteral("left at closing");
    }
    void mapStoredRecords(XmlMappingContext *ctx) override
    {
        XmlMapping::mapString(ctx, QStringLiteral("probe_record"), &value);
    }
    void resetStoredRecords() override { value = QStringLiteral("default"); }

    QString value = QStringLiteral("default");
    QString valueWhenOpened;
    int opened = 0;
    int closing = 0;
};

ProbeAttachment *probeOf(const WebProject &site)
{
    for (SiteAttachment *attachment : site.attachments()) {
        if (auto *probe = qobject_cast<ProbeAttachment *>(attachment))
            return probe;
    }
    return nullptr;
}

QString makeAttachedSite(const QString &folder, const QString &record)
{
    const QString root = folder + QLatin1Char('/');
    const QString page = QStringLiteral("<?xml version=\"1.0\"?>\n<web_page><virtual_name "
                                        "val=\"Home\"/></web_page>\n");
    QString project = QStringLiteral("<?xml version=\"1.0\"?>\n<web_project>\n");
    if (!record.isNull())
        project += QStringLiteral("  <probe_record val=\"%1\"/>\n").arg(record);
    project += QStringLiteral("</web_project>\n");
    if (!QDir().mkpath(root + QStringLiteral("web_pages"))
        || !TestFiles::writeText(root + QStringLiteral("web_pages/index.wpml"), page.toUtf8())
        || !TestFiles::writeText(root + QStringLiteral("web_project.xml"), project.toUtf8()))
        return QString();
    return root;
}

} // namespace

// What a floor above attaches to every site: made with the site, told when
// it opens and closes, its records read, reset and written with the site's.
class tst_SiteAttachment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusals_data();
    void refusals();
    void everySiteMadeAfterRegistrationCarriesOne();
    void opensReadsResetsAndWritesWithTheSite();
};

void tst_SiteAttachment::initTestCase()
{
    // Registered here, not at start-up: the other classes of this program
    // keep the site file they expect.
    QString error;
    QVERIFY2(SiteAttachment::registerKind(QStringLiteral("ProbeAttachment"),
                                          &SiteAttachment::create<ProbeAttachment>, &error),
             qPrintable(error));
}

void tst_SiteAttachment::refusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withFactory");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("name given twice")
        << "ProbeAttachment" << true
        << "The site attachment \"ProbeAttachment\" is registered twice.";
    QTest::newRow("no name") << "" << true
                             << "A kind of site attachment needs a name and a factory (\"\").";
    QTest::newRow("no factory")
        << "Other" << false << "A kind of site attachment needs a name and a factory (\"Other\").";
}

void tst_SiteAttachment::refusals()
{
    QFETCH(QString, name);
    QFETCH(bool, withFactory);
    QFETCH(QString, refusal);
    const QStringList before = SiteAttachment::registeredKindNames();
    QString error;
    QVERIFY(!SiteAttachment::registerKind(
        name, withFactory ? &SiteAttachment::create<ProbeAttachment> : nullptr, &error));
    QCOMPARE(error, refusal);
    // A refused kind reaches no site.
    QCOMPARE(SiteAttachment::registeredKindNames(), before);
    WebProject site;
    QCOMPARE(site.attachments().size(), before.size());
}

void tst_SiteAttachment::everySiteMadeAfterRegistrationCarriesOne()
{
    WebProject first;
    WebProject second;
    ProbeAttachment *probe = probeOf(first);
    QVERIFY(probe);
    QCOMPARE(probe->site(), &first);
    QCOMPARE(probe->parent(), &first);
    QVERIFY(probeOf(second) && probeOf(second) != probe);
    // Made once per site, the registered kinds in their order.
    int probes = 0;
    for (SiteAttachment *attachment : first.attachments())
        probes += qobject_cast<ProbeAttachment *>(attachment) ? 1 : 0;
    QCOMPARE(probes, 1);
    QCOMPARE(first.attachments().last(), probe);
}

void tst_SiteAttachment::opensReadsResetsAndWritesWithTheSite()
{
    QTemporaryDir dir;
    const QString stored = makeAttachedSite(dir.filePath("stored"), QStringLiteral("kept"));
    const QString without = makeAttachedSite(dir.filePath("without"), QString());
    QVERIFY(!stored.isEmpty() && !without.isEmpty());

    WebProject site;
    ProbeAttachment *probe = probeOf(site);
    QVERIFY(probe);
    QVERIFY(site.load(stored, false));
    // Told once the site file was read, its record already in place.
    QCOMPARE(probe->opened, 1);
    QCOMPARE(probe->valueWhenOpened, QStringLiteral("kept"));

    // The next site has no record: the one of the site before does not leak.
    QVERIFY(site.load(without, false));
    QCOMPARE(probe->closing, 1);
    QCOMPARE(probe->opened, 2);
    QCOMPARE(probe->valueWhenOpened, QStringLiteral("default"));

    // Told before the closing site saves: what it holds then is written,
    // after the site's own records.
    probe->value = QStringLiteral("changed");
    QVERIFY(site.close(1));
    QCOMPARE(probe->closing, 2);
    QFile file(without + QStringLiteral("web_project.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    QVERIFY2(written.contains(QStringLiteral("<probe_record val=\"left at closing\"/>")),
             qPrintable(written));
    QVERIFY(written.indexOf(QStringLiteral("<probe_record"))
            > written.indexOf(QStringLiteral("<version_application_used")));
}

QUILLORA_TEST_GUILESS_MAIN(tst_SiteAttachment)
#include "tst_siteattachment.moc"
