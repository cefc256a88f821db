#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/testprogram.h"

#include "model/resources/siteglobalsettingsresource.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// A site whose blogs mail the owner each new comment, published with
// publication settings that give no address for the site's mails: the
// comments would be kept and their mails go nowhere. The end of the run
// says so, as it tells what else the owner must look at, on every run,
// the one that has nothing to send too; never for a site whose mails have
// an address, whose blogs do not mail, or that has no blog.
class TestCommentMailNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void blogMailsWithoutAddressAreTold_data();
    void blogMailsWithoutAddressAreTold();

private:
    QTemporaryDir m_dir;
    QString m_previousFolder;
};

void TestCommentMailNotice::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder =
        enterPublishingInstallation(m_dir.path(), QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY(QDir().mkpath(UserSettings::folderPath("space")));
    QVERIFY(ApplicationSettings::instance().userSettings(QStringLiteral("space"), true));
    ApplicationSettings::instance().setRecentUser(QStringLiteral("space"));
}

void TestCommentMailNotice::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestCommentMailNotice::blogMailsWithoutAddressAreTold_data()
{
    QTest::addColumn<bool>("blog");
    QTest::addColumn<bool>("mailed");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("told");
    QTest::newRow("a blog, mailed, no address") << true << true << QString() << true;
    QTest::newRow("a blog, mailed, blanks") << true << true << QStringLiteral("  ") << true;
    QTest::newRow("a blog, mailed, an address")
        << true << true << QStringLiteral("owner@example.test") << false;
    QTest::newRow("a blog, not mailed") << true << false << QString() << false;
    QTest::newRow("no blog") << false << true << QString() << false;
}

void TestCommentMailNotice::blogMailsWithoutAddressAreTold()
{
    QFETCH(bool, blog);
    QFETCH(bool, mailed);
    QFETCH(QString, address);
    QFETCH(bool, told);
    UserSettings *user = ApplicationSettings::instance().currentUserSettings();
    QVERIFY(user);
    user->publicationSettings().setDefaultEmail(address);
    PublishSite site;
    if (blog) {
        // A page with a button of the blog "news".
        WebPageData *page = site.site.project.pageCache()->object(QStringLiteral("a.wpml"));
        PublishSite::setCaption(static_cast<TestPageComponent *>(page->components().at(0)),
                                QStringLiteral("<span class=\"param[blog_id(news)]\"></span>"));
    }
    auto *settings =
        dynamic_cast<SiteGlobalSettingsResource *>(site.site.project.globalSettingsContainer());
    QVERIFY(settings);
    settings->blogSettings().hasMail = mailed;
    const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).remove(' '));
    PublisherInformations info = site.informations(PublishSite::Target::Folder, folder + '/');

    QString error;
    const QStringList notices = endNoticesOfTwoRuns(info, &error);
    QVERIFY2(notices.size() == 2, qPrintable(error));
    QCOMPARE(QFileInfo::exists(folder + QStringLiteral("/.htZuBlogList.php")), blog);
    for (const QString &end : notices) {
        QVERIFY2(end.contains(QLatin1String("no address to mail them to")) == told, qPrintable(end));
        if (told)
            QVERIFY2(end.contains(QLatin1String("default e-mail address on the Mail page")),
                     qPrintable(end));
    }
}

QUILLORA_TEST_MAIN(TestCommentMailNotice)
#include "tst_commentmailnotice.moc"
