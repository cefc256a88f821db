#include "model/output/publishedbloglist.h"

#include "core/foundation/phpstringliteral.h"
#include "core/foundation/texttemplate.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QThreadPool>
#include <QVector>

#include <algorithm>
#include <atomic>

#include <string.h>

QString PublishedBlogList::fileName()
{
    return QStringLiteral("_.htZuBlogList.php");
}

QString PublishedBlogList::titlesFileName()
{
    return QStringLiteral("_.htZuBlogTitles.php");
}

namespace {

// A page of more is no page this program wrote.
constexpr qint64 LargestPage = 16 * 1024 * 1024;
// A blog link carries "blog_id(<id>)" in its class: an id of 1 to 400
// characters, neither a control nor ")".
constexpr int LongestBlogId = 400;

const char BlogMark[] = "blog_id(";
constexpr int BlogMarkSize = int(sizeof(BlogMark)) - 1;
// Where the mark's '_' stands in it.
constexpr int MarkUnderscore = 4;

// Where the next mark starts from position from; -1 when none does. Every
// page the run writes is searched, and most hold no mark: the search goes
// from one '_' to the next, the mark's rarest byte in a page, each found
// at once by memchr().
int nextMark(const QByteArray &page, int from)
{
    const char *const data = page.constData();
    // The '_' of a mark that ends the page.
    const int lastUnderscore = page.size() - (BlogMarkSize - MarkUnderscore);
    for (int at = from + MarkUnderscore; at <= lastUnderscore;) {
        const void *found = memchr(data + at, '_', size_t(lastUnderscore - at + 1));
        if (!found)
            return -1;
        const int underscore = int(static_cast<const char *>(found) - data);
        if (memcmp(data + underscore - MarkUnderscore, BlogMark, size_t(BlogMarkSize)) == 0)
            return underscore - MarkUnderscore;
        at = underscore + 1;
    }
    return -1;
}

// A label as the page shows it: its character references read.
QString shownText(const QString &html)
{
    static const QRegularExpression reference(
        QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6}|amp|lt|gt|quot|apos|nbsp);"));
    QString text;
    int from = 0;
    for (QRegularExpressionMatchIterator it = reference.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        text += html.mid(from, match.capturedStart() - from);
        const QString name = match.captured(1);
        if (name.startsWith(QLatin1Char('#'))) {
            const bool hex = name.size() > 1 && (name.at(1) == QLatin1Char('x')
                                                 || name.at(1) == QLatin1Char('X'));
            const uint code = name.mid(hex ? 2 : 1).toUInt(nullptr, hex ? 16 : 10);
            if (code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF))
                text += QString::fromUcs4(&code, 1);
        } else {
            static const QHash<QString, QString> named{
                {QStringLiteral("amp"), QStringLiteral("&")}, {QStringLiteral("lt"), QStringLiteral("<")},
                {QStringLiteral("gt"), QStringLiteral(">")}, {QStringLiteral("quot"), QStringLiteral("\"")},
                {QStringLiteral("apos"), QStringLiteral("'")}, {QStringLiteral("nbsp"), QStringLiteral(" ")}};
            text += named.value(name);
        }
        from = match.capturedEnd();
    }
    return text + html.mid(from);
}

// The label of the blog button whose mark ends at position end: the text
// of its first label before the button's element ends, without the "%"
// its count takes; empty for a button without a label.
QString blogLabel(const QByteArray &page, int end)
{
    // A button's element is small: its label follows within a few kB.
    constexpr int Reach = 16 * 1024;
    const int limit = qMin(page.size(), end + Reach);
    int close = page.indexOf("\n</div>", end);
    if (close < 0 || close > limit)
        close = limit;
    const int label = page.indexOf("class=\"zu-but-txt", end);
    if (label < 0 || label >= close)
        return QString();
    const int start = page.indexOf('>', label);
    const int stop = start < 0 ? -1 : page.indexOf("</span>", start);
    if (start < 0 || stop < 0 || stop > close)
        return QString();
    QString text = shownText(QString::fromUtf8(page.constData() + start + 1, stop - start - 1));
    text.remove(QLatin1Char('%'));
    text.remove(QStringLiteral("()"));
    text.remove(QStringLiteral("[]"));
    return text.simplified();
}

// The page's bytes are searched as they stand: UTF-8 keeps every byte of
// a character apart from the marks around an id, and only the ids and the
// labels are read as text. Each blog gets the first label found for it.
void collectBlogs(const QByteArray &page, PublishedBlogList::Blogs &found)
{
    // A UTF-8 character takes at most three bytes for each of its UTF-16
    // units.
    constexpr int LongestIdBytes = 3 * LongestBlogId;
    for (int at = nextMark(page, 0); at >= 0;) {
        const int start = at + BlogMarkSize;
        int end = start;
        while (end < page.size() && end - start <= LongestIdBytes && page.at(end) != ')'
               && uchar(page.at(end)) >= 0x20)
            ++end;
        if (end < page.size() && page.at(end) == ')' && end > start) {
            const QString id = QString::fromUtf8(page.constData() + start, end - start);
            if (id.size() <= LongestBlogId) {
                QString &title = found[id];
                if (title.isEmpty())
                    title = blogLabel(page, end + 1);
                at = nextMark(page, end + 1);
                continue;
            }
        }
        at = nextMark(page, at + 1);
    }
}

// Whether the page's file is a copy in one of languages, named
// "<name>_<language>.<suffix>".
bool isLanguageCopy(const QString &path, const QStringList &languages)
{
    const QString base = QFileInfo(path).completeBaseName();
    for (const QString &language : languages) {
        if (!language.isEmpty() && base.endsWith(QLatin1Char('_') + language))
            return true;
    }
    return false;
}

} // namespace

QStringList PublishedBlogList::blogsIn(const QByteArray &page)
{
    return blogTitlesIn(page).keys();
}

PublishedBlogList::Blogs PublishedBlogList::blogTitlesIn(const QByteArray &page)
{
    Blogs found;
    if (page.size() <= LargestPage)
        collectBlogs(page, found);
    return found;
}

QByteArray PublishedBlogList::text(const QString &outputFolder, const QStringList &generatedFiles,
                                   int threads, const PageBlogs &written,
                                   const QStringList &otherLanguages, QByteArray *titlesText)
{
    if (titlesText)
        titlesText->clear();
    // The pages lie in the output's root, a protected page's document in
    // the gate's folder.
    static const QStringList pageSuffixes{"html", "htm", "php"};
    const QString gateFolder = QStringLiteral("zu_protected/");
    // A template's own rendering is never sent: no visitor sees its links.
    static const QRegularExpression templateRendering(
        QRegularExpression::anchoredPattern(QStringLiteral(".*\\.wtml.*\\.html")));
    QStringList paths;
    QVector<bool> gated;
    for (const QString &name : generatedFiles) {
        const bool inGate = name.startsWith(gateFolder) && name.indexOf(QLatin1Char('/'), gateFolder.size()) < 0;
        if ((!inGate && name.contains(QLatin1Char('/')))
            || !pageSuffixes.contains(QFileInfo(name).suffix().toLower())
            || templateRendering.match(name).hasMatch())
            continue;
        paths.append(outputFolder + name);
        gated.append(inGate);
    }
    // Every page the run did not write is read again: the page threads read
    // them, or the run would wait here for one thread alone. The list is
    // sorted, so the order the ids are found in does not matter.
    QSet<QString> openIds;
    QSet<QString> gatedIds;
    // The titles the pages of the first language give, then the others'.
    Blogs titles;
    Blogs copyTitles;
    QMutex idsMutex;
    std::atomic<int> next{0};
    const auto scan = [&] {
        QSet<QString> open;
        QSet<QString> behindGate;
        Blogs own;
        Blogs copies;
        for (int index = next.fetch_add(1); index < paths.size(); index = next.fetch_add(1)) {
            const QString &path = paths.at(index);
            QSet<QString> &found = gated.at(index) ? behindGate : open;
            Blogs blogs;
            const auto known = written.constFind(path);
            if (known != written.cend()) {
                blogs = known.value();
            } else if (QFileInfo(path).size() <= LargestPage) {
                QFile file(path);
                collectBlogs(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), blogs);
            }
            Blogs &named = isLanguageCopy(path, otherLanguages) ? copies : own;
            for (auto it = blogs.cbegin(); it != blogs.cend(); ++it) {
                found.insert(it.key());
                // Of a blog's titles on several pages the first in text
                // order stands, whatever order the pages are read in.
                const auto kept = named.constFind(it.key());
                if (!it.value().isEmpty() && (kept == named.cend() || it.value() < kept.value()))
                    named.insert(it.key(), it.value());
            }
        }
        const QMutexLocker lock(&idsMutex);
        openIds.unite(open);
        gatedIds.unite(behindGate);
        // The threads take the pages in no set order: of a blog's titles,
        // the first in text order stands, the same at every run.
        for (auto it = own.cbegin(); it != own.cend(); ++it)
            titles.insert(it.key(), qMin(titles.value(it.key(), it.value()), it.value()));
        for (auto it = copies.cbegin(); it != copies.cend(); ++it)
            copyTitles.insert(it.key(), qMin(copyTitles.value(it.key(), it.value()), it.value()));
    };
    const int scanners = qMin(threads, paths.size());
    if (scanners <= 1) {
        scan();
    } else {
        QThreadPool pool;
        pool.setMaxThreadCount(scanners);
        for (int i = 0; i < scanners; ++i)
            pool.start(QRunnable::create(scan));
        pool.waitForDone();
    }
    QSet<QString> ids = openIds;
    ids.unite(gatedIds);
    if (ids.isEmpty())
        return QByteArray();
    QStringList sorted(ids.cbegin(), ids.cend());
    std::sort(sorted.begin(), sorted.end());
    QString entries;
    QString named;
    for (const QString &id : qAsConst(sorted)) {
        // A blog only protected pages link to answers their members only.
        entries += QStringLiteral("    ") + PhpStringLiteral::quoted(id) + QStringLiteral(" => ")
                   + (openIds.contains(id) ? QStringLiteral("true") : QStringLiteral("'gate'"))
                   + QStringLiteral(",\n");
        const QString title = titles.value(id, copyTitles.value(id));
        if (!title.isEmpty())
            named += QStringLiteral("    ") + PhpStringLiteral::quoted(id) + QStringLiteral(" => ")
                     + PhpStringLiteral::quoted(title) + QStringLiteral(",\n");
    }
    if (titlesText) {
        static const TextTemplate titlesCode(QStringLiteral(":/model_output/_.htZuBlogTitles.php"));
        *titlesText = titlesCode.filled({{QStringLiteral("TITLES"), named}}).toUtf8();
    }
    // Run for itself, the file answers as a missing file; included, it
    // gives the list.
    static const TextTemplate code(QStringLiteral(":/model_output/_.htZuBlogList.php"));
    return code.filled({{QStringLiteral("BLOGS"), entries}}).toUtf8();
}
