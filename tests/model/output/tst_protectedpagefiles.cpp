#include "support/crowdrecord.h"
#include "support/curlrequest.h"
#include "support/everycomponentsite.h"
#include "support/phpwebserver.h"
#include "support/testcomponentdata.h"
#include "support/protectedpagesfixture.h"
#include "generation/sitefolderfixture.h"
#include "model/output/protectedeverycomponentsite.h"

#include "support/generationrun.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include "components/photoalbum/photoalbumimagetexts.h"
#include "core/foundation/htmlcsshelpers.h"
#include "components/photoalbum/trelmdataphotoalbum.h"
#include "components/photoalbum/trelmlanguagedataphotoalbum.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "model/output/projectgeneration.h"
#include "model/publication/websitesynchronizationstatus.h"
#include "publishing/vfs/vfslocal.h"
#include "model/output/protectedpagesgate.h"
#include "model/resources/imageresource.h"
#include "model/resources/librariesresource.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/trelmdatageneric.h"
#include "model/site/webproject.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>
#include <QtTest>

// The files of the components of a protected page, served by php's own
// server: the gate alone hands them out, to a visitor who logged in. The
// site's router and the site folder's copy keep what no visitor gets.
class TestProtectedPageFiles : public QObject, public ProtectedPagesFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void albumOfAProtectedPageOnlyThroughTheGate_data();
    void albumOfAProtectedPageOnlyThroughTheGate();
    void shopThumbnailCopiesOnlyThroughTheGate();
    void everyKindKeepsItsOwnFilesBehindTheGate_data();
    void everyKindKeepsItsOwnFilesBehindTheGate();
    void routerRefusesItself_data();
    void routerRefusesItself();
    void secretsAreTheOwnersInTheSiteFolder();
};

void TestProtectedPageFiles::initTestCase()
{
    enterInstallation();
}

void TestProtectedPageFiles::cleanupTestCase()
{
    leaveInstallation();
}

void TestProtectedPageFiles::albumOfAProtectedPageOnlyThroughTheGate_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("pages one after the other") << 1;
    QTest::newRow("pages at once") << 3;
}

// An album on a page published open, then protected: its pictures,
// thumbnails and captions leave their public names, and the gate hands
// them out, under the names the page's script asks for, to a logged-in
// visitor only.
void TestProtectedPageFiles::albumOfAProtectedPageOnlyThroughTheGate()
{
    QFETCH(int, threads);
    SiteFolder site;
    // The album finds its pictures in the current site.
    WebProject::setCurrent(&site.project);
    const auto noLongerCurrent = qScopeGuard([] { WebProject::setCurrent(nullptr); });
    site.project.staticFiles()->rebuild();
    site.project.generalSettings()->setAccessPassword(QString::fromLatin1(Password));
    QDir().mkpath(site.project.projectContext().imagesFolder());
    site.addPage(QStringLiteral("index.wpml"));
    WebPageData *page = site.addPage(QStringLiteral("members.wpml"));
    site.addPage(QStringLiteral("other.wpml"));
    auto *album = SiteFolder::addComponent<TrelmDataPhotoAlbum>(page, QRect(0, 0, 300, 200));
    album->unid = QStringLiteral("k2x9f0q1");
    album->setPageFileName(page);
    // A "+" and a blank: names a script puts after the folder unencoded.
    for (const char *name : {"harbour.png", "sun+set 2.png"}) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        QVERIFY(picture.save(site.project.projectContext().imagesFolder() + QLatin1String(name)));
        QVERIFY(album->img_collection.addImage(QLatin1String(name)));
    }
    PhotoAlbumImageTexts caption;
    caption.setDescription(QString::fromLatin1(Secret));
    for (const QString &language : {QString(), QStringLiteral("fr")})
        album->languageData(language, true)->appendImageTexts(caption);
    const QString folder = QStringLiteral("zu_members_p/pa_") + album->unid;
    // As a save of the page does: every picture sets up its images.
    ResourceReferenceOperation prepared(static_cast<ResourceReferential *>(nullptr),
                                        ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL);
    prepared.setOwnerName(QStringLiteral("members.wpml"));
    album->applyOperation(&prepared);

    const QString output = site.root() + QStringLiteral("$distant/");
    // What the publications before left on the server, as a publisher keeps it.
    WebSiteSynchronizationStatus status;
    const auto publish = [&] {
        GenerationRun run(&site.project, output, false, &status);
        run.generation.setPageThreadCount(threads);
        run.generation.generate_1();
        const bool done = run.generation.generate_2();
        return done;
    };
    QVERIFY(publish());
    QMap<QString, QByteArray> published;
    QDirIterator open(output + folder, QDir::Files);
    while (open.hasNext()) {
        const QString path = open.next();
        published.insert(folder + QLatin1Char('/') + QFileInfo(path).fileName(),
                         TestFiles::readText(path));
    }
    // A picture, its thumbnail and its slide for each, and the definition.
    QVERIFY2(published.size() >= 5, qPrintable(published.keys().join(QLatin1Char(' '))));

    page->setProtectedPage(true);
    QVERIFY(publish());
    PhpWebServer server;
    const QString router = QLatin1String(TestPaths::SourceDir)
                           + QStringLiteral("/resources/datas/resources_project/file_resources/"
                                            "zu_router.php");
    QVERIFY(QFile::copy(router, output + QStringLiteral("zu_router.php")));
    QVERIFY2(server.start(output, output + QStringLiteral("zu_router.php")),
             qPrintable(server.errorString()));

    // Nothing of the album stands at a public name, nor under a name that
    // tells what it is.
    QDirIterator all(output, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QString name = all.next().mid(output.size());
        QVERIFY2(!name.contains(album->unid), qPrintable(name));
        // Beside the copies, the index page that stops a listing of the folder.
        if (name.startsWith(QLatin1String("zu_protected/files/"))
            && !ProtectedPagesGate::listingStopFileNames().contains(name))
            QVERIFY2(QRegularExpression(QStringLiteral("^zu_protected/files/[0-9a-f]{40}\\.php$"))
                         .match(name).hasMatch(),
                     qPrintable(name));
    }
    const QString jar = site.dir.path() + QStringLiteral("/album.txt");
    const Reply shown = get(server, QStringLiteral("zu_protected.php?page=trelm_members.html"),
                            {QStringLiteral("--data-urlencode"),
                             QStringLiteral("zu_password=") + QLatin1String(Password),
                             QStringLiteral("-c"), jar});
    QCOMPARE(shown.status, 200);
    // The page's script takes the album's folder from here.
    const QString key = QStringLiteral("zu_protected.php?file=")
                        + QString::fromLatin1(QUrl::toPercentEncoding(folder));
    QVERIFY2(shown.body.contains(("config_key(" + key + ")").toUtf8()), shown.body.constData());
    // The thumbnails the page shows before its script has run come through
    // the gate as well, names with a "+" and a blank included.
    static const QRegularExpression thumbnail(
        QStringLiteral("<img class=\"zu-gallery-thumb\" src=\"([^\"]+)\""));
    QStringList thumbnails;
    auto shownThumbnails = thumbnail.globalMatch(QString::fromUtf8(shown.body));
    while (shownThumbnails.hasNext())
        thumbnails << HtmlCssHelpers::decodeHtmlEntities(shownThumbnails.next().captured(1));
    QCOMPARE(thumbnails.size(), 2);
    for (const QString &address : qAsConst(thumbnails)) {
        QVERIFY2(address.startsWith(QLatin1String("zu_protected.php?file=")), qPrintable(address));
        QCOMPARE(get(server, address).status, 403);
        QVERIFY2(get(server, address, {QStringLiteral("-b"), jar}).status == 200,
                 qPrintable(address));
    }

    for (auto it = published.cbegin(); it != published.cend(); ++it) {
        const QString name = it.key();
        // As the script names it: after the folder's address, unencoded.
        QString asked = key + name.mid(folder.size());
        asked.replace(QLatin1Char(' '), QLatin1String("%20"));
        const QString encoded = QStringLiteral("zu_protected.php?file=")
                                + QString::fromLatin1(QUrl::toPercentEncoding(name));
        QCOMPARE(get(server, QString(name).replace(QLatin1Char(' '), QLatin1String("%20"))).status,
                 404);
        QCOMPARE(get(server, ProtectedPagesGate::storedFileName(name)).status, 403);
        // The publication takes the server's copy at that name away too.
        SynchroElement record;
        QVERIFY2(!status.lookupElement(name, record), qPrintable(name));
        QVERIFY(status.lookupElement(ProtectedPagesGate::storedFileName(name), record));
        for (const QString &path : {asked, asked + QStringLiteral("?v=1"), encoded}) {
            const Reply stranger = get(server, path);
            QCOMPARE(stranger.status, 403);
            QVERIFY(stranger.body.isEmpty());
            const Reply member = get(server, path, {QStringLiteral("-b"), jar});
            QVERIFY2(member.status == 200, qPrintable(path));
            if (name.endsWith(QLatin1String(".js")))
                QVERIFY(member.body.contains(Secret));
            else
                QCOMPARE(member.body, it.value());
        }
    }

    // Published again unchanged: the gate still has every file. The
    // server keeps what the site's scripts keep there (the logins).
    const QStringList kept = QDir(output).entryList({QStringLiteral("zu_private_*")}, QDir::Dirs);
    QCOMPARE(kept.size(), 1);
    const QString aside = site.dir.path() + QStringLiteral("/kept_private");
    QVERIFY(QDir().rename(output + kept.first(), aside));
    QVERIFY(publish());
    QVERIFY(QDir().rename(aside, output + kept.first()));
    // This installation ships no router: the run took the one put there.
    QVERIFY(QFile::copy(router, output + QStringLiteral("zu_router.php")));
    for (auto it = published.cbegin(); it != published.cend(); ++it) {
        const Reply member = get(server,
                                 QStringLiteral("zu_protected.php?file=")
                                     + QString::fromLatin1(QUrl::toPercentEncoding(it.key())),
                                 {QStringLiteral("-b"), jar});
        QVERIFY2(member.status == 200, qPrintable(it.key()));
        if (!it.key().endsWith(QLatin1String(".js")))
            QCOMPARE(member.body, it.value());
    }
    server.stop();
}

// A shop on a protected page: the sharper copies of its thumbnail, which
// its <img> names in a srcset, are kept behind the gate with the
// thumbnail, and handed out to a logged-in visitor only.
void TestProtectedPageFiles::shopThumbnailCopiesOnlyThroughTheGate()
{
    SiteFolder site;
    // The shop finds its pictures in the current site.
    WebProject::setCurrent(&site.project);
    const auto noLongerCurrent = qScopeGuard([] { WebProject::setCurrent(nullptr); });
    site.project.staticFiles()->rebuild();
    site.project.generalSettings()->setAccessPassword(QString::fromLatin1(Password));
    QDir().mkpath(site.project.projectContext().imagesFolder());
    site.addPage(QStringLiteral("index.wpml"));
    WebPageData *page = site.addPage(QStringLiteral("members.wpml"));
    page->setProtectedPage(true);
    auto *market = SiteFolder::addComponent<TrelmDataMarketPlace>(page, QRect(0, 0, 400, 300));
    market->unid = QStringLiteral("s7q2m4v8");
    market->setPageFileName(page);
    market->crit_id_modif = QStringLiteral("c1");
    QImage picture(600, 500, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(site.project.projectContext().imagesFolder() + "pot.png"));
    MarketItem pot;
    pot.price = 12;
    pot.th_img.setReference(QStringLiteral("pot.png"));
    pot.renewId();
    market->market_items.append(pot);
    for (const QString &language : {QString(), QStringLiteral("fr")})
        market->languageData(language)->items.append(MarketProductTexts());
    // As a save of the page does: the product's images are named and sized.
    ResourceReferenceOperation prepared(static_cast<ResourceReferential *>(nullptr),
                                        ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL);
    prepared.setOwnerName(QStringLiteral("members.wpml"));
    market->applyOperation(&prepared);
    const QString folder = market->marketFolder();
    const QSize box = market->market_items.items.at(0).th_img.transformation().size();
    QVERIFY2(box.width() * 3 <= picture.width() && box.height() * 3 <= picture.height(),
             qPrintable(QStringLiteral("%1x%2").arg(box.width()).arg(box.height())));

    const QString output = site.root() + QStringLiteral("$distant/");
    WebSiteSynchronizationStatus status;
    GenerationRun run(&site.project, output, false, &status);
    run.generation.generate_1();
    QVERIFY(run.generation.generate_2());
    PhpWebServer server;
    const QString router = QLatin1String(TestPaths::SourceDir)
                           + QStringLiteral("/resources/datas/resources_project/file_resources/"
                                            "zu_router.php");
    QVERIFY(QFile::copy(router, output + QStringLiteral("zu_router.php")));
    QVERIFY2(server.start(output, output + QStringLiteral("zu_router.php")),
             qPrintable(server.errorString()));

    const QString jar = site.dir.path() + QStringLiteral("/shop.txt");
    const Reply shown = get(server, QStringLiteral("zu_protected.php?page=trelm_members.html"),
                            {QStringLiteral("--data-urlencode"),
                             QStringLiteral("zu_password=") + QLatin1String(Password),
                             QStringLiteral("-c"), jar});
    QCOMPARE(shown.status, 200);
    const QRegularExpressionMatch set =
        QRegularExpression(QStringLiteral(" srcset=\"([^\"]*)\"")).match(QString::fromUtf8(shown.body));
    QVERIFY2(set.hasMatch(), shown.body.constData());
    const QStringList candidates = set.captured(1).split(QStringLiteral(", "));
    QCOMPARE(candidates.size(), 3);
    for (int density = 1; density <= 3; ++density) {
        const QString name = folder + (density > 1 ? QStringLiteral("%1x_").arg(density) : QString())
                             + QStringLiteral("th_0_pot.png");
        // Nowhere under its own name, on disk or for the publication.
        QVERIFY2(!QFileInfo::exists(output + name), qPrintable(name));
        QCOMPARE(get(server, name).status, 404);
        SynchroElement record;
        QVERIFY2(!status.lookupElement(name, record), qPrintable(name));
        QVERIFY2(status.lookupElement(ProtectedPagesGate::storedFileName(name), record),
                 qPrintable(name));
        QCOMPARE(get(server, ProtectedPagesGate::storedFileName(name)).status, 403);

        const QString candidate = candidates.at(density - 1);
        QVERIFY2(candidate.endsWith(QStringLiteral(" %1x").arg(density)), qPrintable(candidate));
        const QString address = candidate.left(candidate.lastIndexOf(QLatin1Char(' ')));
        QVERIFY2(address.startsWith(QLatin1String("zu_protected.php?file=")), qPrintable(address));
        const Reply stranger = get(server, address);
        QCOMPARE(stranger.status, 403);
        QVERIFY(stranger.body.isEmpty());
        const Reply member = get(server, address, {QStringLiteral("-b"), jar});
        QVERIFY2(member.status == 200, qPrintable(address));
        QCOMPARE(QImage::fromData(member.body).size(), box * density);
    }
}

void TestProtectedPageFiles::everyKindKeepsItsOwnFilesBehindTheGate_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString &kind : EveryComponentSite::componentClasses())
        QTest::newRow(qPrintable(kind)) << kind;
}

// Each kind of component a page can hold, on a page published open, then
// protected: what the run wrote for it alone (the files its id names) is
// then published behind the gate only.
void TestProtectedPageFiles::everyKindKeepsItsOwnFilesBehindTheGate()
{
    QFETCH(QString, kind);
    // One site for every row: the files of each kind, published open and
    // then protected.
    struct Published
    {
        QMap<QString, QString> ids;
        QStringList open;
        QStringList gated;
        QStringList files;
        QByteArray gate;
        QString error;
    };
    static const Published published = [] {
        Published result;
        QTemporaryDir folder;
        const QString root = folder.path() + QStringLiteral("/site/");
        if (!EveryComponentSite::write(root, 1)) {
            result.error = QStringLiteral("the site was not written");
            return result;
        }
        WebProject site;
        if (!site.load(root, false)) {
            result.error = QStringLiteral("the site does not open");
            return result;
        }
        WebProject::setCurrent(&site);
        site.staticFiles()->rebuild();
        site.generalSettings()->setAccessPassword(QString::fromLatin1(Password));
        WebPageData *page = site.loadPage(QStringLiteral("index.wpml"), true);
        for (int i = 0; page && i < page->components().size(); ++i) {
            if (auto *component = dynamic_cast<TrelmDataGeneric *>(page->components().at(i)))
                result.ids.insert(component->className(), component->unid);
        }
        const QString output = root + QStringLiteral("$distant/");
        const auto publish = [&site, &output] {
            GenerationRun run(&site, output, false);
            run.generation.generate_1();
            run.generation.generate_2();
            QStringList files;
            QDirIterator all(output, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (all.hasNext())
                files << all.next().mid(output.size());
            return files;
        };
        result.open = publish();
        if (page)
            page->setProtectedPage(true);
        result.files = publish();
        result.gate = TestFiles::readText(output + ProtectedPagesGate::gateFileName());
        WebProject::setCurrent(nullptr);
        return result;
    }();
    QVERIFY2(published.error.isEmpty(), qPrintable(published.error));
    QVERIFY(!published.gate.isEmpty());
    const QString id = published.ids.value(kind);
    QVERIFY2(id.size() >= 4, qPrintable(id));

    QStringList own;
    for (const QString &name : published.open) {
        if (name.contains(id))
            own << name;
    }
    // A script the server runs (a form's) keeps its place: it answers
    // there, and its code is never served.
    const auto runs = [](const QString &name) { return name.endsWith(QLatin1String(".php")); };
    for (const QString &name : published.files) {
        if (!name.startsWith(QLatin1String("zu_protected/")) && !runs(name))
            QVERIFY2(!name.contains(id), qPrintable(name));
    }
    for (const QString &name : qAsConst(own)) {
        if (runs(name)) {
            QVERIFY2(published.files.contains(name), qPrintable(name));
            continue;
        }
        QVERIFY2(published.gate.contains(("'" + name + "' => ").toUtf8()), qPrintable(name));
        QVERIFY2(published.files.contains(ProtectedPagesGate::storedFileName(name)), qPrintable(name));
    }
}

void TestProtectedPageFiles::routerRefusesItself_data()
{
    QTest::addColumn<QString>("errors");
    QTest::newRow("errors shown") << QStringLiteral("display_errors=1");
    QTest::newRow("errors not shown") << QStringLiteral("display_errors=0");
}

// Asked for itself, the published site's router for php's own server
// answers as for any other file no visitor gets: no error, no path of the
// server's.
void TestProtectedPageFiles::routerRefusesItself()
{
    QFETCH(QString, errors);
    const QString router = QLatin1String(TestPaths::SourceDir)
                           + QStringLiteral("/resources/datas/resources_project/file_resources/"
                                            "zu_router.php");
    QTemporaryDir folder;
    const QString root = folder.path() + QLatin1Char('/');
    QVERIFY(QFile::copy(router, root + QStringLiteral("zu_router.php")));
    QVERIFY(TestFiles::writeText(root + QStringLiteral("index.html"), "<p>open</p>"));
    PhpWebServer server;
    QVERIFY2(server.start(root, root + QStringLiteral("zu_router.php"),
                          {errors, QStringLiteral("error_reporting=-1")}),
             qPrintable(server.errorString()));
    for (const char *path : {"zu_router.php", "zu_router.php/index.html", "zu_router.php?x=1",
                             "./zu_router.php", "zu_router.php.", "ZU_ROUTER.PHP",
                             "zu_router%2Ephp"}) {
        const Reply reply = get(server, QLatin1String(path));
        QVERIFY2(reply.status == 403 || reply.status == 404,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(path)).arg(reply.status)));
        QVERIFY2(!reply.body.contains("rror") && !reply.body.contains(root.toUtf8()),
                 reply.body.constData());
    }
    // What visitors may have, they get.
    const Reply open = get(server, QStringLiteral("index.html"));
    QCOMPARE(open.status, 200);
    QCOMPARE(open.body, QByteArray("<p>open</p>"));
    server.stop();
}

// The site folder's copy of the published site: what holds a secret or a
// digest is its owner's alone, written so or left so by an earlier run;
// the rest keeps the mode any new file gets.
void TestProtectedPageFiles::secretsAreTheOwnersInTheSiteFolder()
{
    QTemporaryDir folder;
    const QString root = folder.path() + QStringLiteral("/site/");
    ProtectedEveryComponentSite opened;
    QVERIFY(opened.open(root, QString::fromLatin1(Password)));
    WebProject &site = opened.project;
    const QString output = root + QStringLiteral("$distant/");
    const auto publish = [&site, &output] {
        GenerationRun run(&site, output, false);
        return run.generate();
    };
    const QStringList secrets{QStringLiteral("_.htZuGlobalFunction.php"),
                              QStringLiteral("_.htZuPrivateKey.php"),
                              ProtectedPagesGate::gateFileName()};
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions visible = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                             | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const auto mode = [&output](const QString &name) {
        // The owner's bits and those of everybody else, not the user's.
        return QFileInfo(output + name).permissions()
               & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    };
    QVERIFY(publish());
    for (const QString &name : secrets)
        QVERIFY2(mode(name) == ownerOnly, qPrintable(name + QString::number(mode(name), 16)));
    // What the server hands out keeps the mode of a new file.
    QFile plain(output + QStringLiteral("plain.txt"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QFileDevice::Permissions fresh = mode(QStringLiteral("plain.txt"));
    QVERIFY(QFile::remove(output + QStringLiteral("plain.txt")));
    QCOMPARE(mode(QStringLiteral("index.html")), fresh);

    // Left readable by a run of before, they are not republished (nothing
    // changed) but are made the owner's.
    for (const QString &name : secrets)
        QVERIFY(QFile::setPermissions(output + name, visible));
    QVERIFY(publish());
    for (const QString &name : secrets)
        QVERIFY2(mode(name) == ownerOnly, qPrintable(name));

    // Published to a folder, they are read by the web server's own user.
    const QString server = folder.path() + QStringLiteral("/server/");
    QVERIFY(QDir().mkpath(server));
    VFSLocal target;
    for (const QString &name : secrets) {
        QVERIFY2(target.putFile(output + name, server + name, true), qPrintable(name));
        const QFileDevice::Permissions copied = QFileInfo(server + name).permissions();
        QVERIFY2(copied & QFileDevice::ReadOther, qPrintable(name));
        QVERIFY(!(copied & (QFileDevice::WriteGroup | QFileDevice::WriteOther)));
    }
}

QUILLORA_TEST_GUILESS_MAIN(TestProtectedPageFiles)
#include "tst_protectedpagefiles.moc"
