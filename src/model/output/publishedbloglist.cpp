#include "model/output/publishedbloglist.h"

#include "core/foundation/texttemplate.h"

#include <QFile>
#include <QFileInfo>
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

// The page's bytes are searched as they stand: UTF-8 keeps every byte of
// a character apart from the marks around an id, and only the ids are
// read as text.
void collectBlogs(const QByteArray &page, QSet<QString> &found)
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
                found.insert(id);
                at = nextMark(page, end + 1);
                continue;
            }
        }
        at = nextMark(page, at + 1);
    }
}

} // namespace

QStringList PublishedBlogList::blogsIn(const QByteArray &page)
{
    QSet<QString> found;
    if (page.size() <= LargestPage)
        collectBlogs(page, found);
    return QStringList(found.cbegin(), found.cend());
}

QByteArray PublishedBlogList::text(const QString &outputFolder, const QStringList &generatedFiles,
                                   int threads, const PageBlogs &written)
{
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
    QMutex idsMutex;
    std::atomic<int> next{0};
    const auto scan = [&] {
        QSet<QString> open;
        QSet<QString> behindGate;
        for (int index = next.fetch_add(1); index < paths.size(); index = next.fetch_add(1)) {
            const QString &path = paths.at(index);
            QSet<QString> &found = gated.at(index) ? behindGate : open;
            const auto known = written.constFind(path);
            if (known != written.cend()) {
                for (const QString &blog : known.value())
                    found.insert(blog);
                continue;
            }
            if (QFileInfo(path).size() > LargestPage)
                continue;
            QFile file(path);
            collectBlogs(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), found);
        }
        const QMutexLocker lock(&idsMutex);
        openIds.unite(open);
        gatedIds.unite(behindGate);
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
    for (const QString &id : qAsConst(sorted)) {
        QString quoted = id;
        quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        quoted.replace(QLatin1Char('\''), QLatin1String("\\'"));
        // A blog only protected pages link to answers their members only.
        entries += QStringLiteral("    '") + quoted + QStringLiteral("' => ")
                   + (openIds.contains(id) ? QStringLiteral("true") : QStringLiteral("'gate'"))
                   + QStringLiteral(",\n");
    }
    // Run for itself, the file answers as a missing file; included, it
    // gives the list.
    static const TextTemplate code(QStringLiteral(":/model_output/_.htZuBlogList.php"));
    return code.filled({{QStringLiteral("BLOGS"), entries}}).toUtf8();
}
