/*
 * Finds the local addresses a published folder names without holding the file, by running regular
 * expressions over its text and looking each match up on disk. Both functions resolve a name
 * against a base folder, clean the path and report it as "page: name" when it leaves root or is no
 * plain file. missingAddresses() starts from the list of missingNamedFiles() and appends its own
 * finds. Both cut root off a path by its length and append names straight to it, so root must be a
 * clean path that ends with a slash.
 */
#include "support/publishedsitenames.h"

#include "support/testfiles.h"

#include "model/output/protectedpagesgate.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace PublishedSiteNames {

// Works in two passes: the pages come first, and the style sheets found on the way are gathered
// for the second, which looks for url() in them.
QStringList missingNamedFiles(const QString &root)
{
    static const QRegularExpression attribute(
        QStringLiteral("\\b(?:src|href|data)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"));
    static const QRegularExpression cssUrl(
        QStringLiteral("url\\(\\s*[\"']?([^\"')]+)[\"']?\\s*\\)"));
    // Values with spaces, quotes, brackets, braces, a plus, a backslash or a dollar are taken for
    // pieces of script or PHP and passed over, as in src="'+picture+'".
    static const QRegularExpression notAName(QStringLiteral("[\\s'\"<>{}+\\\\$]"));

    QStringList missing;
    // A set, so that a sheet named by many pages is kept once.
    QSet<QString> styleSheets;
    // A protected document names its own files as they stand; the gate
    // serves them from behind it.
    const auto check = [&](const QString &from, const QString &base, QString name, bool gated) {
        name = name.trimmed();
        // The "//" covers full addresses and those that only leave out the scheme; the colon
        // covers mailto:, data: and javascript:. None of them names a file of the site.
        if (name.isEmpty() || name.startsWith(QLatin1Char('#'))
            || name.contains(QLatin1String("//")) || name.contains(QLatin1Char(':'))
            || notAName.match(name).hasMatch())
            return;
        // Query and fragment go before the decoding, so that an encoded %3F or %23 stays part of
        // the name: "my%20page.html?v=2#top" becomes "my page.html".
        name = QUrl::fromPercentEncoding(name.section(QLatin1Char('?'), 0, 0)
                                             .section(QLatin1Char('#'), 0, 0)
                                             .toUtf8());
        // Only a query was there, which leads to the page itself.
        if (name.isEmpty())
            return;
        const QString path = QDir::cleanPath(base + name);
        if (gated && QFileInfo::exists(root + ProtectedPagesGate::storedFileName(name)))
            return;
        // A path that climbs out of root with "../" counts as missing even when a file lies there,
        // and so does the name of a folder.
        if (!path.startsWith(root) || !QFileInfo(path).isFile()) {
            missing << from + QStringLiteral(": ") + name;
            return;
        }
        if (path.endsWith(QLatin1String(".css")))
            styleSheets.insert(path);
    };

    QDirIterator pages(root, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (pages.hasNext()) {
        const QString path = pages.next();
        const QString name = path.mid(root.size());
        const bool gated = name.startsWith(QLatin1String("zu_protected/"))
                           && name.endsWith(QLatin1String(".html.php"));
        // A gated document ends with ".html.php" and would fail the first test, so it is let
        // through by its own flag.
        if (!name.endsWith(QLatin1String(".html")) && !gated)
            continue;
        // The gate shows a protected document at the site's root.
        const QString base = gated ? root : QFileInfo(path).path() + QLatin1Char('/');
        const QString text = QString::fromUtf8(TestFiles::readText(path));
        auto matches = attribute.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            // Only one of the two groups takes part in a match, for double or single quotes; the
            // other is empty, so the sum is the value.
            check(name, base, match.captured(1) + match.captured(2), gated);
        }
        auto urls = cssUrl.globalMatch(text);
        while (urls.hasNext())
            check(name, base, urls.next().captured(1), gated);
    }
    // Addresses in a sheet are relative to the sheet's folder, not the page's: "../img/b.png" in
    // css/a.css means img/b.png.
    for (const QString &sheet : qAsConst(styleSheets)) {
        const QString text = QString::fromUtf8(TestFiles::readText(sheet));
        auto urls = cssUrl.globalMatch(text);
        while (urls.hasNext())
            check(sheet.mid(root.size()), QFileInfo(sheet).path() + QLatin1Char('/'),
                  urls.next().captured(1), false);
    }
    return missing;
}

// The count in read, which must not be null, lets a test tell "nothing is missing" from "no entry
// was recognised".
QStringList missingAddresses(const QString &root, const QString &siteUrl, int *read)
{
    *read = 0;
    static const QRegularExpression srcset(
        QStringLiteral("\\bsrcset\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"));
    // A menu entry's array: ['label','address','target',width...
    static const QRegularExpression menuEntry(
        QStringLiteral("\\['(?:[^'\\\\]|\\\\.)*','((?:[^'\\\\]|\\\\.)*)','"
                       "(?:[^'\\\\]|\\\\.)*',\\d+"));
    // What a menu entry's click opens.
    static const QRegularExpression onClick(QStringLiteral("\\bzuOnClick\\('([^']*)'"));
    static const QRegularExpression location(QStringLiteral("<loc>([^<]*)</loc>"));

    QStringList missing = missingNamedFiles(root);
    const auto check = [&](const QString &from, const QString &base, QString name) {
        // Scripts may write a slash as "\/". It is restored before the tests below, so that an
        // escaped full address is still known by its "//".
        name = name.trimmed().replace(QLatin1String("\\/"), QLatin1String("/"));
        if (name.isEmpty() || name.startsWith(QLatin1Char('#')) || name.contains(QLatin1String("//"))
            || name.contains(QLatin1Char(':')))
            return;
        name = QUrl::fromPercentEncoding(name.section(QLatin1Char('?'), 0, 0)
                                             .section(QLatin1Char('#'), 0, 0)
                                             .toUtf8());
        const QString path = QDir::cleanPath(base + name);
        if (!name.isEmpty() && (!path.startsWith(root) || !QFileInfo(path).isFile()))
            missing << from + QStringLiteral(": ") + name;
    };
    QDirIterator files(root, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString name = path.mid(root.size());
        const bool page = name.endsWith(QLatin1String(".html"));
        if (!page && !name.endsWith(QLatin1String(".js")))
            continue;
        const QString base = QFileInfo(path).path() + QLatin1Char('/');
        const QString text = QString::fromUtf8(TestFiles::readText(path));
        if (page) {
            auto sets = srcset.globalMatch(text);
            while (sets.hasNext()) {
                const QRegularExpressionMatch match = sets.next();
                const QStringList candidates =
                    (match.captured(1) + match.captured(2)).split(QLatin1Char(','));
                // A candidate is an address and a width or density: "a.png 1x, b.png 2x" gives
                // a.png and b.png.
                for (const QString &candidate : candidates)
                    check(name, base, candidate.trimmed().section(QLatin1Char(' '), 0, 0));
            }
        }
        for (const QRegularExpression *expression : {&menuEntry, &onClick}) {
            auto entries = expression->globalMatch(text);
            // Entries are counted even where check() passes them over, such as an empty address.
            // Those in a page are relative to its folder, those in a script file to root.
            for (; entries.hasNext(); ++*read)
                check(name + QStringLiteral(" (script)"), page ? base : root,
                      entries.next().captured(1));
        }
    }
    const QString map = QString::fromUtf8(TestFiles::readText(root + QStringLiteral("sitemap.xml")));
    auto locations = location.globalMatch(map);
    for (; locations.hasNext(); ++*read) {
        const QString address = locations.next().captured(1);
        // An address outside siteUrl is reported whole. One equal to siteUrl leaves an empty name,
        // which check() accepts.
        if (!address.startsWith(siteUrl))
            missing << QStringLiteral("sitemap.xml: ") + address;
        else
            check(QStringLiteral("sitemap.xml"), root, address.mid(siteUrl.size()));
    }
    return missing;
}

} // namespace PublishedSiteNames
