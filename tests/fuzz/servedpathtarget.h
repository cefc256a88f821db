#pragma once

// Fuzz target over the paths a browser asks the preview server for. Shared
// with tst_fuzzcorpus, which replays its seeds.

#include "http_server/servedfolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace FuzzTargets {

// A site whose preview folder holds pages, a sub-folder, the server
// settings and the shop's print form that are never delivered, and links
// inward, outward and to a hidden file; beside it the site's own files
// (one hidden among them) and a secret.
struct ServedSite
{
    ServedSite()
    {
        const QString site = folder.path() + QStringLiteral("/site/");
        preview = site + ServedFolder::previewFolderName + QLatin1Char('/');
        files = site + QStringLiteral("resources/trelmatic_files/");
        secret = site + QStringLiteral("secret.txt");
        QDir().mkpath(preview + QStringLiteral("sub/deeper"));
        QDir().mkpath(files + QStringLiteral("pictures"));
        for (const QString &name :
             {QStringLiteral("index.html"), QStringLiteral("page é.html"),
              QStringLiteral("sub/index.htm"), QStringLiteral("sub/deeper/a b.css"),
              QStringLiteral(".htaccess"), QStringLiteral("sub/_.htpasswd"),
              QStringLiteral("_.config.php"), QStringLiteral("zu_market_print_form.php")})
            write(preview + name);
        for (const QString &name : {QStringLiteral("clip.mpg"), QStringLiteral("pictures/p.png"),
                                    QStringLiteral(".htpasswd")})
            write(files + name);
        write(secret);
        QFile::link(secret, preview + QStringLiteral("outward.html"));
        QFile::link(site, preview + QStringLiteral("site"));
        QFile::link(preview + QStringLiteral("index.html"),
                    preview + QStringLiteral("inward.html"));
        QFile::link(preview + QStringLiteral(".htaccess"), preview + QStringLiteral("hidden.html"));
        QFile::link(secret, files + QStringLiteral("secret.mpg"));
        served = std::make_unique<ServedFolder>(preview);
    }

    static void write(const QString &path)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(path.toUtf8());
    }

    QTemporaryDir folder;
    QString preview;
    QString files;
    QString secret;
    std::unique_ptr<ServedFolder> served;
};

// Resolves data as the path of a request. A file delivered is a regular
// file inside the preview folder or the site's files folder, through no
// link that leads elsewhere, and no part of its path is a hidden name.
inline QString resolveServedPath(const ServedSite &site, const QByteArray &data)
{
    const ServedFolder::Answer answer = site.served->resolve(data);
    if (answer.outcome != ServedFolder::Outcome::File)
        return answer.filePath.isEmpty() ? QString()
                                         : QStringLiteral("a path that is no file names one");
    const QString preview = QFileInfo(site.preview).canonicalFilePath() + QLatin1Char('/');
    const QString files = QFileInfo(site.files).canonicalFilePath() + QLatin1Char('/');
    const QFileInfo file(answer.filePath);
    if (!file.isFile() || file.isSymLink() || file.canonicalFilePath() != answer.filePath)
        return QStringLiteral("not a regular file by its real path: ") + answer.filePath;
    QString below;
    if (answer.filePath.startsWith(preview))
        below = answer.filePath.mid(preview.size());
    else if (answer.filePath.startsWith(files))
        below = answer.filePath.mid(files.size());
    else
        return QStringLiteral("a file outside the served folders: ") + answer.filePath;
    for (const QString &name : below.split(QLatin1Char('/'))) {
        if (ServedFolder::isHiddenName(name))
            return QStringLiteral("a hidden file is delivered: ") + answer.filePath;
    }
    return QString();
}

} // namespace FuzzTargets
