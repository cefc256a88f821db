/*
 * Gives the tests of protected pages their curl requests and a folder to work in. Entering the
 * installation fills m_installation and makes it the current folder of the process; leaving it
 * goes back to the folder remembered in m_previousFolder, so the two calls belong in pairs, in
 * that order.
 */
#include "support/protectedpagesfixture.h"

#include "support/phpwebserver.h"
#include "support/testfiles.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QtTest>

ProtectedPagesFixture::Reply ProtectedPagesFixture::get(const PhpWebServer &server,
                                                        const QString &path,
                                                        const QStringList &extra)
{
    return curlRequest(server.url(), path, extra);
}

void ProtectedPagesFixture::enterInstallation()
{
    const QString libraries =
        m_installation.path() + QStringLiteral("/datas/resources_project/file_resources/");
    QVERIFY(TestFiles::writeText(libraries + QStringLiteral("jquery.js"), "var jQuery;"));
    QVERIFY(TestFiles::writeText(libraries + QStringLiteral("quillora_core.js"), "var core;"));
    // The gate keeps its sessions and counts its tries through the site's
    // records helpers.
    const QString shipped = QLatin1String(TestPaths::SourceDir)
                            + QStringLiteral("/resources/datas/resources_project/file_resources/");
    // QFile::copy() creates no folder and overwrites nothing: the writes above have to come first,
    // and entering twice with the same object fails here.
    for (const char *helper : {"zuPrivateData.php", "zuPrivateUpkeep.php", "zuVisitorLimit.php"})
        QVERIFY(QFile::copy(shipped + QLatin1String(helper), libraries + QLatin1String(helper)));
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_installation.path()));
}

void ProtectedPagesFixture::leaveInstallation()
{
    QDir::setCurrent(m_previousFolder);
}
