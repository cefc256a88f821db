/*
 * Tests the robots.txt resource from its defaults in a new site to the bytes written in the
 * preview folder. The expected texts show two modes: a managed file starts with a general record,
 * followed by a block of excluded pages if there are any, while an unmanaged one holds just the
 * text given. The tests also follow the modification stamp, which is computed from the text and
 * decides whether an existing file is written again. After setEnabled(), refresh() has to be
 * called before generate(), since it is what makes the content valid or not.
 */
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "support/generationrun.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "generation/robotstxtfile.h"
#include "model/site/siteglobalsettings.h"
#include "model/publication/websitesynchronizationstatus.h"

#include <QtTest>

class TestRobotsTxtFile : public QObject
{
    Q_OBJECT

private slots:
    void newSiteHasNoFile();
    void content_data();
    void content();
    void excludedPages_data();
    void excludedPages();
    void stampIsTheChecksum_data();
    void stampIsTheChecksum();
    void generatedAgainOnlyWhenTheTextChanges();
    void storedWithTheSite();
    void unwritableFileIsAFailure();
};

void TestRobotsTxtFile::newSiteHasNoFile()
{
    SiteFolder site;
    // The cast gives null if the resource is absent or of another type, so the pointer is checked
    // before its first use.
    auto *file = dynamic_cast<RobotsTxtFile *>(
        site.project.globalResource(QStringLiteral("robots.txt")));
    QVERIFY(file);
    QVERIFY(!file->isEnabled());
    QVERIFY(file->autoManage());
    QVERIFY(!file->isContentValid());
    GenerationRun run(&site.project, site.preview());
    // A disabled file is not a failure: generate() answers true, yet writes nothing and leaves the
    // name out of the generated files.
    QVERIFY(file->generate(&run.global, &run.generation));
    QVERIFY(!QFile::exists(site.preview() + QStringLiteral("robots.txt")));
    QVERIFY(!run.generation.generatedFiles().contains(QStringLiteral("robots.txt")));
}

void TestRobotsTxtFile::content_data()
{
    QTest::addColumn<bool>("autoManage");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("expected");

    // The managed text ends with an empty line, and the extra text follows it directly. Unmanaged
    // text must come out byte for byte, including \r\n and angle brackets, and an empty text still
    // gives a file, with no bytes in it.
    QTest::newRow("managed, nothing else")
        << true << QString() << "User-agent: *\nDisallow:\n\n";
    QTest::newRow("managed, extra text right after")
        << true << "Sitemap: /x.xml" << "User-agent: *\nDisallow:\n\nSitemap: /x.xml";
    QTest::newRow("not managed") << false << "A\r\nB <c>" << "A\r\nB <c>";
    QTest::newRow("not managed, no text") << false << QString() << QString();
}

void TestRobotsTxtFile::content()
{
    QFETCH(bool, autoManage);
    QFETCH(QString, extra);
    QFETCH(QString, expected);

    SiteFolder site;
    site.project.generalSettings()->setAccessPassword(QStringLiteral("secret"));
    site.addPage(QStringLiteral("index.wpml"));
    // Excluded, yet listed only when the file is managed.
    site.addPage(QStringLiteral("hidden.wpml"))->setProtectedPage(!autoManage);
    RobotsTxtFile file;
    file.setEnabled(true);
    file.refresh();
    // Both settings are changed after refresh() and still count, because the text is built from
    // the values present at generation.
    file.setAutoManage(autoManage);
    file.setContent(extra);

    GenerationRun run(&site.project, site.preview());
    QVERIFY(file.generate(&run.global, &run.generation));
    QCOMPARE(TestFiles::readText(site.preview() + QStringLiteral("robots.txt")),
             expected.toUtf8());
}

void TestRobotsTxtFile::excludedPages_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("expected");

    // Pages are listed by the order of their source names, not by the order they are added or by
    // their addresses: index.wpml is added first but comes between ignored and protected, although
    // its address is /index.html.
    QTest::newRow("one language")
        << QStringList{"fr"}
        << "User-agent: *\nDisallow:\n\n\nUser-agent: *\n"
           "Disallow: /trelm_both.html\nDisallow: /trelm_building.html\n"
           "Disallow: /trelm_ignored.html\nDisallow: /index.html\nDisallow: /trelm_protected.html\n";
    // Every language's home page is the index of its own domain: listed once.
    QTest::newRow("two languages, shared names once")
        << QStringList{"fr", "en"}
        << "User-agent: *\nDisallow:\n\n\nUser-agent: *\n"
           "Disallow: /trelm_both.html\nDisallow: /trelm_building.html\n"
           "Disallow: /trelm_ignored.html\nDisallow: /index.html\nDisallow: /trelm_protected.html\n"
           "Disallow: /trelm_both_en.html\nDisallow: /trelm_building_en.html\n"
           "Disallow: /trelm_ignored_en.html\nDisallow: /trelm_protected_en.html\n";
}

void TestRobotsTxtFile::excludedPages()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, expected);

    SiteFolder site(languages);
    site.project.generalSettings()->setAccessPassword(QStringLiteral("secret"));
    // Two languages give 5 excluded pages twice, so 10 addresses. Both home pages are /index.html,
    // which is written once, and 9 lines remain.
    site.project.generalSettings()->multidomain_features = languages.size() > 1;
    site.addPage(QStringLiteral("index.wpml"))->setIgnoredBySitemap(true);
    site.addPage(QStringLiteral("listed.wpml"));
    site.addPage(QStringLiteral("protected.wpml"))->setProtectedPage(true);
    site.addPage(QStringLiteral("ignored.wpml"))->setIgnoredBySitemap(true);
    site.addPage(QStringLiteral("building.wpml"))->setUnderConstruction(true);
    // This page is excluded for two reasons and must still be listed once per language. The page
    // named listed has no such reason and must not appear at all.
    WebPageData *both = site.addPage(QStringLiteral("both.wpml"));
    both->setProtectedPage(true);
    both->setIgnoredBySitemap(true);
    // A template is never listed.
    site.addPage(QStringLiteral("layout.wtml"))->setIgnoredBySitemap(true);

    RobotsTxtFile file;
    // Comparing lists of lines makes a failure report the first line that differs instead of two
    // long texts.
    QCOMPARE(file.buildContent(&site.project).split(QLatin1Char('\n')),
             expected.split(QLatin1Char('\n')));
}

void TestRobotsTxtFile::stampIsTheChecksum_data()
{
    QTest::addColumn<bool>("autoManage");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("id");

    // Texts chosen for their CRC-16.
    QTest::newRow("0x1234") << false << "Deny bknh" << "1234";
    // The 16-bit checksum is taken as signed and widened to 64 bits before it is written in
    // hexadecimal. 0x1234 is positive and stays 1234, while 0x8000 is negative and gains leading f
    // digits. Stored stamps depend on this form.
    QTest::newRow("0x8000") << false << "Deny lKA" << "ffffffffffff8000";
    QTest::newRow("0xffff") << false << "Deny klH" << "ffffffffffffffff";
}

void TestRobotsTxtFile::stampIsTheChecksum()
{
    QFETCH(bool, autoManage);
    QFETCH(QString, extra);
    QFETCH(QString, id);

    SiteFolder site;
    RobotsTxtFile file;
    file.setAutoManage(autoManage);
    file.setContent(extra);
    // Gives the record some other id first, so that the comparison below proves updateStamp()
    // replaced it.
    file.touch();
    file.updateStamp(&site.project, nullptr);
    QCOMPARE(file.modificationId(), id);
    // The extra text is the same, but managing the file puts the general record in front of it, so
    // the checksum must change.
    file.setAutoManage(true);
    file.updateStamp(&site.project, nullptr);
    QVERIFY(file.modificationId() != id);
}

void TestRobotsTxtFile::generatedAgainOnlyWhenTheTextChanges()
{
    SiteFolder site;
    site.addPage(QStringLiteral("index.wpml"));
    // One status object serves all the runs below, while each run is built anew. It is declared
    // outside the lambda to outlive them.
    WebSiteSynchronizationStatus status;
    RobotsTxtFile file;
    file.setEnabled(true);
    file.refresh();
    const QString path = site.preview() + QStringLiteral("robots.txt");
    const auto generate = [&] {
        GenerationRun run(&site.project, site.preview(), false, &status);
        return file.generate(&run.global, &run.generation)
               && run.generation.generatedFiles().contains(QStringLiteral("robots.txt"));
    };
    QVERIFY(generate());
    // Alters the output behind the generator's back, so the next read shows whether the file was
    // written again. After touch() alone the text is unchanged and "kept" survives, though the
    // file is still reported as generated. A new content then overwrites it.
    QVERIFY(TestFiles::writeText(path, "kept"));
    file.touch();
    QVERIFY(generate());
    QCOMPARE(TestFiles::readText(path), QByteArray("kept"));
    file.setContent(QStringLiteral("#"));
    QVERIFY(generate());
    QCOMPARE(TestFiles::readText(path), QByteArray("User-agent: *\nDisallow:\n\n#"));

    file.setEnabled(false);
    file.refresh();
    // The lambda also needs the name among the generated files, so it answers false for a disabled
    // file even though generate() itself succeeds.
    QVERIFY(!generate());
}

void TestRobotsTxtFile::storedWithTheSite()
{
    RobotsTxtFile file;
    file.setEnabled(true);
    file.setAutoManage(false);
    file.setContent(QStringLiteral("Disallow: /a&b\n<x>"));
    file.refresh();
    const QString xml = file.toXmlString(QStringLiteral("robots.txt"), false);
    RobotsTxtFile read;
    // No refresh() is called on the object read, so its valid state below must come from the XML.
    QVERIFY(read.fromXmlString(xml, QStringLiteral("robots.txt")));
    QVERIFY(read.isEnabled());
    QVERIFY(!read.autoManage());
    QVERIFY(read.isContentValid());
    QCOMPARE(read.content(), file.content());
}

void TestRobotsTxtFile::unwritableFileIsAFailure()
{
    SiteFolder site;
    // A plain file takes the place of the folder, so opening a path beneath it fails whatever
    // rights the user running the test has.
    QVERIFY(TestFiles::writeText(site.root() + QStringLiteral("out"), "not a folder"));
    RobotsTxtFile file;
    QVERIFY(!file.writeFile(&site.project, nullptr, site.root() + QStringLiteral("out/robots.txt")));
}

QUILLORA_TEST_GUILESS_MAIN(TestRobotsTxtFile)
#include "tst_robotstxtfile.moc"
