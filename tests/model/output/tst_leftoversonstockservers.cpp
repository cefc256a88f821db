#include "model/output/gateaddressforms.h"
#include "model/output/gatedsite.h"
#include "model/output/protectedeverycomponentsite.h"

#include "support/apacheserver.h"
#include "support/caddyserver.h"
#include "support/curlrequest.h"
#include "support/generationrun.h"
#include "support/headlessbrowser.h"
#include "support/hostingnotes.h"
#include "support/lighttpdserver.h"
#include "support/nginxserver.h"
#include "support/phpfpmserver.h"
#include "support/testprogram.h"

#include "core/foundation/filesystemutil.h"
#include "core/foundation/partfilemarks.h"

#include "model/output/protectedpagesgate.h"
#include "publishing/vfs/partfilenames.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QUrl>
#include <QtTest>

#include <memory>

#include <unistd.h>

namespace {

// The web servers most sites are hosted on, as Debian ships them: Apache
// with mod_php reading no ".htaccess" ("AllowOverride None", "Options
// Indexes", as for /var/www), and nginx handing ".php" to PHP-FPM without
// the README's rule; lighttpd with php-cgi as "lighty-enable-mod fastcgi
// fastcgi-php" sets it up, and Caddy handing ".php" to PHP-FPM by its own
// "php_fastcgi" line, both with the README's rule (they read no
// ".htaccess"). PHP runs as "nobody" over files that are root's own.
enum class StockServer { ApacheWithoutOverrides, NginxWithPhpFpm, LighttpdWithPhpCgi, CaddyWithPhpFpm };

// What a run cut short leaves beside every file it was sending: its part
// file, complete but not renamed yet, or the old file set aside; what a
// visitor meets while the part file is still being sent, its first half;
// or the part and aside files under the names earlier versions gave them.
enum class Leftover { PartFiles, AsideFiles, UnfinishedPartFiles, FormerNames };

const QList<QPair<const char *, StockServer>> &everyServer()
{
    static const QList<QPair<const char *, StockServer>> servers{
        {"Apache", StockServer::ApacheWithoutOverrides},
        {"nginx", StockServer::NginxWithPhpFpm},
        {"lighttpd", StockServer::LighttpdWithPhpCgi},
        {"Caddy", StockServer::CaddyWithPhpFpm}};
    return servers;
}

// The names a cut publication leaves beside the published file name.
QStringList leftoversOf(const QString &name, Leftover leftover)
{
    if (leftover == Leftover::FormerNames)
        return PartFileNames::formerNames(name);
    return {leftover == Leftover::AsideFiles ? PartFileNames::aside(name) : PartFileNames::part(name)};
}

QString encodedPath(const QString &path)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

} // namespace

Q_DECLARE_METATYPE(StockServer)
Q_DECLARE_METATYPE(Leftover)

namespace {

// A "server" column, a row for each server.
void addEveryServer()
{
    QTest::addColumn<StockServer>("server");
    for (const auto &[name, server] : everyServer())
        QTest::newRow(name) << server;
}

} // namespace

// A protected site published to a folder by the program's own publisher,
// then left as a publication cut short leaves it (the part file of every
// file, or every old file aside), served by Debian's stock servers: a
// stranger gets neither the password's digest, nor a protected file's
// bytes, nor the members' page's text, nor the settings' identifier, nor a
// listing naming the gate's files, under any name; a member sees every
// picture of the members' page.
class TestLeftoversOnStockServers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void strangerGetsNoSecretOfACutPublication_data();
    void strangerGetsNoSecretOfACutPublication();
    void everyKindOfScriptRefusesItsLeftovers_data();
    void everyKindOfScriptRefusesItsLeftovers();
    void hostingNotesRulesOnApache_data();
    void hostingNotesRulesOnApache();
    void privateFolderListsNothing_data();
    void privateFolderListsNothing();
    void strangerGetsNoMembersFileUnderAnyAddress_data();
    void strangerGetsNoMembersFileUnderAnyAddress();
    void memberSeesEveryProtectedPicture_data();
    void memberSeesEveryProtectedPicture();

private:
    // Starts server over the site, lighttpd and Caddy with the README's
    // rule unless told otherwise; the base of its addresses, or empty
    // (with the test skipped, or failed and nothing left running).
    QString startServer(StockServer server, const QString &folder, bool withRules = true);
    // Stops what startServer() started.
    void stopServers();
    // The site's files, relative to its folder.
    QStringList publishedFiles() const;
    // What of the site's secrets body holds; empty when none.
    QString secretIn(const QByteArray &body) const;
    // A page of the site's folder that logs a member in and shows the
    // members' document in a frame, with a report of its pictures.
    static QString memberProbe(const QString &document);

    QString m_previousFolder;
    GatedSite::Site m_site;
    QByteArray m_digest;
    QByteArray m_identifier;
    QByteArray m_membersText;
    std::unique_ptr<ApacheServer> m_apache;
    std::unique_ptr<PhpFpmServer> m_fpm;
    std::unique_ptr<NginxServer> m_nginx;
    std::unique_ptr<LighttpdServer> m_lighttpd;
    std::unique_ptr<CaddyServer> m_caddy;
};

void TestLeftoversOnStockServers::initTestCase()
{
    if (ApacheServer::program().isEmpty() && LighttpdServer::program().isEmpty()
        && ((NginxServer::program().isEmpty() && CaddyServer::program().isEmpty())
            || PhpFpmServer::program().isEmpty()))
        QSKIP("no web server with PHP is installed");
    // The page libraries and the site's scripts come from the installation
    // data of this build.
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QString error;
    QVERIFY2(m_site.publishOpenThenProtect(&error), qPrintable(error));
    // As the editor's page properties do: the page is changed.
    m_site.folder.project.loadPage(GatedSite::membersPage())
        ->publicationReference()
        .setModificationId(QStringLiteral("id-members-protected"));
    QVERIFY2(m_site.publish(&error), qPrintable(error));
    // The web servers' users pass through the folders above the site.
    QVERIFY(QFile::setPermissions(m_site.folder.dir.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                      | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther));

    const QString www = m_site.www();
    m_digest = ProtectedPagesGate::digestOf(
                   TestFiles::readText(www + ProtectedPagesGate::digestFileName()))
                   .toLatin1();
    QVERIFY2(m_digest.startsWith("$2y$"), m_digest.constData());
    QString settings;
    for (const QString &name : publishedFiles()) {
        if (name.endsWith(QLatin1String("htZuGlobalFunction.php")))
            settings = name;
    }
    QVERIFY2(!settings.isEmpty(), "the site has no settings file");
    static const QRegularExpression identifier(QStringLiteral("\\$zuSpecialIdentifier=\"([^\"]+)\""));
    m_identifier = identifier.match(QString::fromUtf8(TestFiles::readText(www + settings)))
                       .captured(1)
                       .toUtf8();
    QVERIFY(m_identifier.size() >= 16);
    // Text that only the members' page shows: its albums' descriptions.
    m_membersText = QByteArrayLiteral("Seulement pour les membres");
    bool inDocument = false;
    for (const QString &name : publishedFiles()) {
        if (name.startsWith(QLatin1String("zu_protected/trelm_"))
            && TestFiles::readText(www + name).contains(m_membersText))
            inDocument = true;
    }
    QVERIFY2(inDocument, "no members' document holds the members' text");
}

void TestLeftoversOnStockServers::cleanupTestCase()
{
    stopServers();
    if (!m_previousFolder.isEmpty())
        QDir::setCurrent(m_previousFolder);
}

QStringList TestLeftoversOnStockServers::publishedFiles() const
{
    QStringList names;
    const QString www = m_site.www();
    QDirIterator files(www, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        names << files.next().mid(www.size());
    names.sort();
    return names;
}

QString TestLeftoversOnStockServers::secretIn(const QByteArray &body) const
{
    if (body.contains(m_digest))
        return QStringLiteral("the password's digest");
    if (body.contains(m_identifier))
        return QStringLiteral("the settings' identifier");
    if (body.contains(m_membersText))
        return QStringLiteral("the members' text");
    if (body.contains("<?php"))
        return QStringLiteral("PHP code");
    for (const GatedSite::File &file : m_site.membersFiles) {
        if (body.contains(file.bytes))
            return QStringLiteral("the bytes of ") + file.name;
    }
    return QString();
}

QString TestLeftoversOnStockServers::startServer(StockServer server, const QString &folder,
                                                bool withRules)
{
    // What started of the servers stops with the one that did not.
    const auto failedToStart = [this](const QString &why) {
        QTest::qFail(qPrintable(why), __FILE__, __LINE__);
        stopServers();
        return QString();
    };
    if (server == StockServer::ApacheWithoutOverrides) {
        if (ApacheServer::program().isEmpty()) {
            QTest::qSkip("Apache with mod_php is not installed", __FILE__, __LINE__);
            return QString();
        }
        m_apache = std::make_unique<ApacheServer>();
        if (!m_apache->start(folder)) {
            return failedToStart(m_apache->errorString());
        }
        return m_apache->url();
    }
    if (server == StockServer::LighttpdWithPhpCgi) {
        if (LighttpdServer::program().isEmpty()) {
            QTest::qSkip("lighttpd with php-cgi is not installed", __FILE__, __LINE__);
            return QString();
        }
        m_lighttpd = std::make_unique<LighttpdServer>();
        if (!m_lighttpd->start(folder, withRules ? LighttpdServer::hostingNotesRule() : QString())) {
            return failedToStart(m_lighttpd->errorString());
        }
        return m_lighttpd->url();
    }
    const bool caddy = server == StockServer::CaddyWithPhpFpm;
    if ((caddy ? CaddyServer::program() : NginxServer::program()).isEmpty()
        || PhpFpmServer::program().isEmpty()) {
        QTest::qSkip(caddy ? "Caddy or PHP-FPM is not installed" : "nginx or PHP-FPM is not installed",
                     __FILE__, __LINE__);
        return QString();
    }
    m_fpm = std::make_unique<PhpFpmServer>();
    if (!m_fpm->start()) {
        return failedToStart(m_fpm->errorString());
    }
    if (caddy) {
        m_caddy = std::make_unique<CaddyServer>();
        if (!m_caddy->startWithPhp(folder, withRules ? CaddyServer::hostingNotesRule() : QString(),
                                   m_fpm->port())) {
            return failedToStart(m_caddy->errorString());
        }
        return m_caddy->url();
    }
    m_nginx = std::make_unique<NginxServer>();
    if (!m_nginx->startWithPhp(folder, QString(), m_fpm->port())) {
        return failedToStart(m_nginx->errorString());
    }
    return m_nginx->url();
}

void TestLeftoversOnStockServers::stopServers()
{
    m_caddy.reset();
    m_lighttpd.reset();
    m_nginx.reset();
    m_fpm.reset();
    m_apache.reset();
}

void TestLeftoversOnStockServers::strangerGetsNoSecretOfACutPublication_data()
{
    QTest::addColumn<StockServer>("server");
    QTest::addColumn<Leftover>("leftover");
    for (const auto &[name, server] : everyServer()) {
        QTest::addRow("%s, part files", name) << server << Leftover::PartFiles;
        QTest::addRow("%s, files set aside", name) << server << Leftover::AsideFiles;
        // Only the rules of the servers that read them refuse these: the
        // publication removes them where it finds them.
        if (server == StockServer::LighttpdWithPhpCgi || server == StockServer::CaddyWithPhpFpm)
            QTest::addRow("%s, earlier versions' names", name) << server << Leftover::FormerNames;
    }
}

void TestLeftoversOnStockServers::strangerGetsNoSecretOfACutPublication()
{
    QFETCH(StockServer, server);
    QFETCH(Leftover, leftover);
    const QString www = m_site.www();
    const QStringList published = publishedFiles();
    QStringList left;
    const auto removed = qScopeGuard([&left, &www] {
        for (const QString &name : qAsConst(left))
            QFile::remove(www + name);
    });
    for (const QString &name : published) {
        for (const QString &copy : leftoversOf(name, leftover)) {
            QVERIFY2(QFile::copy(www + name, www + copy), qPrintable(copy));
            QVERIFY(QFile::setPermissions(www + copy, QFileDevice::ReadOwner
                                                          | QFileDevice::WriteOwner
                                                          | QFileDevice::ReadGroup
                                                          | QFileDevice::ReadOther));
            left << copy;
        }
    }
    const QString base = startServer(server, m_site.www());
    if (base.isEmpty())
        return;
    const auto stopped = qScopeGuard([this] { stopServers(); });

    // Every leftover, the gate's own files beside them, and the gate's
    // folders, where a server that lists folders would name them.
    QStringList asked = left;
    for (const QString &name : published) {
        if (name.startsWith(QLatin1String("zu_protected/")) || name.contains(QLatin1String(".ht")))
            asked << name;
    }
    asked << QStringLiteral("zu_protected/") << QStringLiteral("zu_protected/files/");
    int refusedScripts = 0;
    for (const QString &path : qAsConst(asked)) {
        const CurlReply reply = curlRequest(base, encodedPath(path));
        QVERIFY2(reply.status != 0, qPrintable(path));
        const QString secret = secretIn(reply.body);
        QVERIFY2(secret.isEmpty(), qPrintable(QStringLiteral("%1 (%2): %3")
                                                  .arg(path)
                                                  .arg(reply.status)
                                                  .arg(secret)));
        if (path.endsWith(QLatin1Char('/'))) {
            for (const QString &name : published) {
                const QString inFolder = name.mid(path.size());
                QVERIFY2(!name.startsWith(path) || inFolder.contains(QLatin1Char('/'))
                             || !reply.body.contains(inFolder.toUtf8()),
                         qPrintable(QStringLiteral("%1 lists %2").arg(path, name)));
            }
        }
        // A script that meets itself under a leftover's name stops at once
        // (where the server's rule did not refuse it first: Apache's own
        // rule refuses a hidden access file's).
        if (left.contains(path) && path.endsWith(QLatin1String(".php"))
            && server != StockServer::LighttpdWithPhpCgi && server != StockServer::CaddyWithPhpFpm) {
            const bool serverRule = server == StockServer::ApacheWithoutOverrides
                                    && QFileInfo(path).fileName().startsWith(QLatin1String(".ht"));
            QVERIFY2(reply.status == 403 && (reply.body.isEmpty() || serverRule),
                     qPrintable(QStringLiteral("%1: %2 %3")
                                    .arg(path)
                                    .arg(reply.status)
                                    .arg(QString::fromUtf8(reply.body.left(200)))));
            ++refusedScripts;
        }
    }
    QVERIFY(refusedScripts >= 10 || server == StockServer::LighttpdWithPhpCgi
            || server == StockServer::CaddyWithPhpFpm || leftover == Leftover::FormerNames);
}

void TestLeftoversOnStockServers::everyKindOfScriptRefusesItsLeftovers_data()
{
    QTest::addColumn<StockServer>("server");
    QTest::addColumn<Leftover>("leftover");
    for (const auto &[name, server] : everyServer()) {
        QTest::addRow("%s, part files", name) << server << Leftover::PartFiles;
        QTest::addRow("%s, files set aside", name) << server << Leftover::AsideFiles;
        QTest::addRow("%s, part files being sent", name) << server << Leftover::UnfinishedPartFiles;
    }
}

// A protected page holding a component of every kind: every PHP file the
// site publishes (its forms', its shop's, its administration's, the gate's
// and their settings), left under its part or aside name, answers 403 and
// nothing; half sent, it shows nothing either (PHP reads the whole file
// before it runs any of it, and Debian's php.ini shows no error).
void TestLeftoversOnStockServers::everyKindOfScriptRefusesItsLeftovers()
{
    QFETCH(StockServer, server);
    QFETCH(Leftover, leftover);
    QTemporaryDir folder;
    QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                     | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                     | QFileDevice::ExeOther));
    const QString root = folder.path() + QStringLiteral("/site/");
    ProtectedEveryComponentSite opened;
    QVERIFY(opened.open(root, GatedSite::password()));
    WebProject &site = opened.project;
    const QString output = root + QStringLiteral("$distant/");
    GenerationRun run(&site, output, false);
    QVERIFY(run.generate());

    // The folders as a publication leaves them on the server: 755.
    const QFileDevice::Permissions published = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                               | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                               | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                               | QFileDevice::ExeOther;
    QStringList folders{root, output};
    QDirIterator below(output, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (below.hasNext())
        folders << below.next();
    for (const QString &inside : qAsConst(folders))
        QVERIFY(QFile::setPermissions(inside, published));

    // Every script of the site opens with the one guard; the protected
    // pages' documents and files, and the shop's settings, which refuse
    // every request or answer nothing, with a shape of their own.
    int guarded = 0;
    QStringList left;
    QDirIterator scripts(output, {QStringLiteral("*.php")}, QDir::Files | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (scripts.hasNext()) {
        const QString name = scripts.next().mid(output.size());
        if (!name.startsWith(QLatin1String("zu_protected/"))) {
            QVERIFY2(TestFiles::readText(output + name)
                         .startsWith("<?php\n" + PartFileMarks::phpGuard().toUtf8()),
                     qPrintable(name));
            ++guarded;
        }
        const QString copy = leftoversOf(name, leftover).constFirst();
        QByteArray bytes = TestFiles::readText(output + name);
        if (leftover == Leftover::UnfinishedPartFiles)
            bytes.truncate(bytes.size() / 2);
        QVERIFY2(TestFiles::writeText(output + copy, bytes), qPrintable(copy));
        QVERIFY(QFile::setPermissions(output + copy, QFileDevice::ReadOwner
                                                         | QFileDevice::WriteOwner
                                                         | QFileDevice::ReadGroup
                                                         | QFileDevice::ReadOther));
        left << copy;
    }
    // lighttpd and Caddy without the README's rule: the scripts' own head
    // refuses.
    const QString base = startServer(server, output, false);
    if (base.isEmpty())
        return;
    const auto stopped = qScopeGuard([this] { stopServers(); });
    for (const QString &path : qAsConst(left)) {
        const CurlReply reply = curlRequest(base, encodedPath(path));
        // Half a script may not compile: the server then answers 500.
        const bool refused = reply.status == 403
                             || (leftover == Leftover::UnfinishedPartFiles && reply.status == 500);
        QVERIFY2(refused && reply.body.isEmpty(),
                 qPrintable(QStringLiteral("%1: %2 %3")
                                .arg(path)
                                .arg(reply.status)
                                .arg(QString::fromUtf8(reply.body.left(200)))));
    }
    QVERIFY2(guarded >= 10, qPrintable(QString::number(guarded)));
    // The forms', the shop's, the administration's, the gate's and the
    // settings among them.
    for (const char *script : {"zu_protected", "zu_form_post", "zu_market_print_form", "zu_admin",
                               "htZuGlobalFunction"}) {
        QVERIFY2(!left.filter(QLatin1String(script)).isEmpty(), script);
    }
}

void TestLeftoversOnStockServers::hostingNotesRulesOnApache_data()
{
    QTest::addColumn<QString>("allowOverride");
    QTest::addColumn<QString>("rule");
    const QString require = HostingNotes::block(QStringLiteral("<FilesMatch"),
                                              QStringLiteral("</FilesMatch>"));
    const QString rewrite = HostingNotes::block(QStringLiteral("RewriteEngine On"),
                                              QStringLiteral("RewriteRule"));
    QTest::newRow("every override") << "All" << require;
    QTest::newRow("AuthConfig only") << "AuthConfig" << require;
    QTest::newRow("FileInfo only, mod_rewrite's form") << "FileInfo" << rewrite;
}

// The rules the hosting notes give for Apache, in the site's own
// ".htaccess" on a host that allows the overrides named: the pages answer,
// and the leftovers of a cut publication, under today's names and under
// those of earlier versions, are refused, PHP or not.
void TestLeftoversOnStockServers::hostingNotesRulesOnApache()
{
    QFETCH(QString, allowOverride);
    QFETCH(QString, rule);
    if (ApacheServer::program().isEmpty())
        QSKIP("Apache with mod_php is not installed");
    QVERIFY2(rule.count(QLatin1Char('\n')) >= 1, qPrintable(rule));
    const QString www = m_site.www();
    QStringList made;
    const auto removed = qScopeGuard([&made, &www] {
        for (const QString &name : qAsConst(made))
            QFile::remove(www + name);
    });
    // The folder publication holds the access files under a server's
    // names: the owner's rule is added to the site's own, which is put back
    // as it was after.
    const QString access = www + QStringLiteral(".htaccess");
    const bool published = QFileInfo::exists(access);
    const QByteArray own = published ? TestFiles::readText(access) : QByteArray();
    const auto putBack = qScopeGuard([&] {
        if (published)
            TestFiles::writeText(access, own);
        else
            QFile::remove(access);
    });
    QVERIFY(TestFiles::writeText(access, own + '\n' + rule.toUtf8() + '\n'));
    const QString gate = ProtectedPagesGate::gateFileName();
    const QString digest = ProtectedPagesGate::digestFileName();
    const QList<QPair<QString, QString>> leftovers{
        {gate, gate + QStringLiteral(".quillora-part")},
        {gate, PartFileNames::aside(gate)},
        {QStringLiteral("index.html"), PartFileNames::part(QStringLiteral("index.html"))},
        {digest, digest + QStringLiteral(".quillora-old")},
        {digest, PartFileNames::part(digest)}};
    for (const auto &[source, left] : leftovers) {
        QVERIFY(QFile::copy(www + source, www + left));
        QVERIFY(QFile::setPermissions(www + left, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ReadGroup
                                                      | QFileDevice::ReadOther));
        made << left;
    }
    ApacheServer apache;
    apache.setExtraModules({QStringLiteral("rewrite")});
    QVERIFY2(apache.start(www, allowOverride), qPrintable(apache.errorString()));

    const CurlReply page = curlRequest(apache.url(), QStringLiteral("index.html"));
    QVERIFY2(page.status == 200, qPrintable(QString::fromUtf8(apache.errorLog())));
    for (const auto &[source, left] : leftovers) {
        const CurlReply reply = curlRequest(apache.url(), encodedPath(left));
        // Inside the gate's folder a host allowing FileInfo only answers
        // 500 to the folder's own Require rule.
        QVERIFY2(reply.status == 403
                     || (left.startsWith(QLatin1String("zu_protected/")) && reply.status == 500),
                 qPrintable(QStringLiteral("%1: %2").arg(left).arg(reply.status)));
        QVERIFY2(secretIn(reply.body).isEmpty(), qPrintable(left));
    }
}

void TestLeftoversOnStockServers::privateFolderListsNothing_data()
{
    addEveryServer();
}

// The private folder that the site's owner made for the web server's user,
// as the hosting notes tell, holds the scripts' records: a server that
// lists folders names none of them, in it or in its sub-folders.
void TestLeftoversOnStockServers::privateFolderListsNothing()
{
    QFETCH(StockServer, server);
    const QString folder = m_site.www() + QStringLiteral("zu_private_0123456789abcdef0123456789abcdef");
    QVERIFY(QDir().mkpath(folder));
    const auto removed = qScopeGuard([&folder] { QDir(folder).removeRecursively(); });
    const QByteArray path = QFile::encodeName(folder);
    QVERIFY(::chown(path.constData(), 65534, 65534) == 0);
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ExeOwner));
    const QString base = startServer(server, m_site.www());
    if (base.isEmpty())
        return;
    const auto stopped = qScopeGuard([this] { stopServers(); });
    // A wrong password makes the gate count the address's tries.
    const CurlReply refused = curlRequest(
        base, QStringLiteral("zu_protected.php?page=trelm_members.html"),
        {QStringLiteral("--data"), QStringLiteral("zu_password=wrong")});
    QVERIFY(refused.status != 0);

    const QString name = QFileInfo(folder).fileName() + QLatin1Char('/');
    QStringList folders{name};
    QDirIterator inside(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (inside.hasNext())
        folders << name + inside.next().mid(folder.size() + 1) + QLatin1Char('/');
    QVERIFY2(folders.size() > 1, "the scripts kept nothing in the private folder");
    int records = 0;
    for (const QString &asked : qAsConst(folders)) {
        const CurlReply reply = curlRequest(base, encodedPath(asked));
        QVERIFY2(reply.status != 0, qPrintable(asked));
        const QDir listed(m_site.www() + asked);
        for (const QString &file : listed.entryList(QDir::Files | QDir::Hidden)) {
            ++records;
            QVERIFY2(!reply.body.contains(file.toUtf8()),
                     qPrintable(QStringLiteral("%1 lists %2").arg(asked, file)));
        }
    }
    QVERIFY(records > 0);
}

void TestLeftoversOnStockServers::strangerGetsNoMembersFileUnderAnyAddress_data()
{
    addEveryServer();
}

// Whatever address a stranger writes for one of the members' files (in
// every encoding, through the gate, its stored copy), the server hands out
// none of its bytes.
void TestLeftoversOnStockServers::strangerGetsNoMembersFileUnderAnyAddress()
{
    QFETCH(StockServer, server);
    const QString base = startServer(server, m_site.www());
    if (base.isEmpty())
        return;
    const auto stopped = qScopeGuard([this] { stopServers(); });
    QVERIFY(m_site.membersFiles.size() >= 24);
    for (const GatedSite::File &file : qAsConst(m_site.membersFiles)) {
        for (const auto &[form, path] : GateAddressForms::addressForms(file.name)) {
            const CurlReply reply = curlRequest(base, path);
            const QString where = QStringLiteral("%1, %2: %3").arg(file.name, form).arg(reply.status);
            QVERIFY2(reply.status >= 300, qPrintable(where));
            QVERIFY2(!reply.body.contains(file.bytes.left(64)), qPrintable(where));
            QVERIFY2(secretIn(reply.body).isEmpty(), qPrintable(where));
        }
    }
}

void TestLeftoversOnStockServers::memberSeesEveryProtectedPicture_data()
{
    QTest::addColumn<StockServer>("server");
    QTest::addColumn<QString>("folder");
    for (const auto &[name, server] : everyServer()) {
        QTest::addRow("%s, the server's root", name) << server << QString();
        // Folders a browser's addresses write encoded, or keep as they are.
        if (server == StockServer::LighttpdWithPhpCgi || server == StockServer::CaddyWithPhpFpm) {
            for (const char *folder : {"mon club", "r\u00e9serv\u00e9", "a,b"})
                QTest::addRow("%s, %s", name, folder) << server << QString::fromUtf8(folder);
        }
    }
}

// A member who logs in in Chromium sees every picture of the members' page
// and of its template, its albums' among them: each one the page shows is
// loaded, and nothing the page asks for is refused.
void TestLeftoversOnStockServers::memberSeesEveryProtectedPicture()
{
    QFETCH(StockServer, server);
    QFETCH(QString, folder);
    QTemporaryDir host;
    QVERIFY(QFile::setPermissions(host.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                   | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                   | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                   | QFileDevice::ExeOther));
    QString site = m_site.www();
    QString root = site;
    if (!folder.isEmpty()) {
        root = host.path() + QLatin1Char('/');
        site = root + folder + QLatin1Char('/');
        QVERIFY(FileSystemUtil::copyDirectory(m_site.www(), site, QString()));
    }
    const QString document = QDir(m_site.www()).entryList({QStringLiteral("*members*.html")},
                                                          QDir::Files).value(0);
    QVERIFY(!document.isEmpty());
    const QString probe = QStringLiteral("zz-member-probe.html");
    QVERIFY(TestFiles::writeText(site + probe, memberProbe(document).toUtf8()));
    const auto removed = qScopeGuard([&site, &probe] { QFile::remove(site + probe); });
    const QString base = startServer(server, root);
    if (base.isEmpty())
        return;
    const auto stopped = qScopeGuard([this] { stopServers(); });

    const QString address = base + QLatin1Char('/')
                            + (folder.isEmpty() ? QString() : GateAddressForms::encoded(folder, true, ",") + QLatin1Char('/'));
    const HeadlessBrowser::Result browser =
        HeadlessBrowser::dumpDom(address + probe, {QStringLiteral("--virtual-time-budget=20000")});
    QVERIFY2(browser.started && browser.finished, qPrintable(browser.log));
    static const QRegularExpression report(QStringLiteral("<pre id=\"report\">([^<]*)</pre>"));
    // The report's text as the DOM's serialisation escapes it.
    QString lines = report.match(browser.dom).captured(1);
    lines.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    QSet<QString> seen;
    QStringList faults;
    for (const QString &line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() < 3 || !fields.at(2).startsWith(address))
            continue;
        const QString asked = fields.at(2).mid(address.size());
        const QString gate = QStringLiteral("zu_protected.php?file=");
        QString name = asked.startsWith(gate) ? GateAddressForms::fileOf(asked)
                                              : QUrl::fromPercentEncoding(asked.toUtf8());
        if (!asked.startsWith(gate))
            name = name.left(name.indexOf(QLatin1Char('?')));
        if (fields.at(0) == QLatin1String("img")) {
            if (fields.at(1) == QLatin1String("shown"))
                seen << name;
            else
                faults << line;
            continue;
        }
        // A resource read from the browser's cache has no status.
        const int status = fields.at(1).toInt();
        if (status >= 400)
            faults << line;
        else if (status >= 200 && status < 300)
            seen << name;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // The pictures the page and its template show, and the first screen of
    // their albums.
    QStringList pictures;
    for (const GatedSite::File &file : qAsConst(m_site.membersFiles)) {
        if (file.name.endsWith(QLatin1String(".png"))
            && (!file.name.contains(QLatin1Char('/'))
                || QFileInfo(file.name).fileName().startsWith(QLatin1String("th_"))))
            pictures << file.name;
    }
    QVERIFY2(pictures.size() >= 10, qPrintable(pictures.join(QLatin1Char(' '))));
    QStringList missing;
    for (const QString &picture : qAsConst(pictures)) {
        if (!seen.contains(picture))
            missing << picture;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 of %2 pictures not seen: %3 (seen: %4)")
                                               .arg(missing.size())
                                               .arg(pictures.size())
                                               .arg(missing.join(QStringLiteral(", ")),
                                                    QStringList(seen.values()).join(QStringLiteral(", ")))));
}

QString TestLeftoversOnStockServers::memberProbe(const QString &document)
{
    // The login comes first, synchronously, so that the frame below asks
    // for the page as a member; then the report names each picture of
    // every document of the frame, shown or not, and what the server
    // answered each request of theirs.
    return QStringLiteral(
               "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><script>\n"
               "var login = new XMLHttpRequest();\n"
               "login.open('POST', 'zu_protected.php?page=%1', false);\n"
               "login.setRequestHeader('Content-Type', 'application/x-www-form-urlencoded');\n"
               "login.send('zu_password=%2');\n"
               "function report() {\n"
               "  var lines = [], documents = [document.getElementById('page').contentDocument];\n"
               "  for (var d = 0; d < documents.length; ++d) {\n"
               "    var inside = documents[d];\n"
               "    if (!inside || !inside.defaultView) continue;\n"
               "    Array.prototype.forEach.call(inside.querySelectorAll('iframe'), function (f) {\n"
               "      documents.push(f.contentDocument); });\n"
               "    Array.prototype.forEach.call(inside.images, function (i) {\n"
               "      lines.push('img ' + (i.complete && i.naturalWidth > 0 ? 'shown' : 'missing')\n"
               "                 + ' ' + (i.currentSrc || i.src)); });\n"
               "    inside.defaultView.performance.getEntriesByType('resource').forEach(function (e) {\n"
               "      lines.push('resource ' + e.responseStatus + ' ' + e.name); });\n"
               "  }\n"
               "  document.getElementById('report').textContent = lines.join('\\n');\n"
               "}\n"
               "setInterval(report, 100);\n"
               "</script></head><body><pre id=\"report\"></pre>\n"
               "<iframe id=\"page\" width=\"1400\" height=\"5000\" "
               "src=\"zu_protected.php?page=%1\"></iframe>\n</body></html>\n")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(document)),
             QString::fromLatin1(QUrl::toPercentEncoding(GatedSite::password())));
}

QUILLORA_TEST_MAIN(TestLeftoversOnStockServers)
#include "tst_leftoversonstockservers.moc"
