/*
 * Builds a page's published name in three steps: plainWords reduces the text to lower-case words,
 * forName collects the names other pages hold, and cut shortens the result, with a number added
 * until it is free.
 */
#include "editor/panels/readablepagename.h"

#include "model/site/projectcontext.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include <QSet>
#include <QStringList>

namespace {

constexpr int ShortestName = 4;
constexpr int LongestName = 32;

// Letters without their accents, digits, and one "-" for any run of
// other characters.
QString plainWords(const QString &name)
{
    // KD splits an accented letter into letter and mark: "â" becomes "a" plus a non-spacing mark,
    // which the loop drops without opening a gap.
    const QString decomposed = name.normalized(QString::NormalizationForm_KD).toLower();
    QString words;
    bool gap = false;
    for (const QChar c : decomposed) {
        const ushort code = c.unicode();
        if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9')) {
            // The "-" is written only when a further letter or digit follows, so the result
            // neither starts nor ends with one.
            if (gap && !words.isEmpty())
                words += QLatin1Char('-');
            words += c;
            gap = false;
        } else if (c.category() != QChar::Mark_NonSpacing) {
            gap = true;
        }
    }
    return words;
}

// Cut to length at the last "-" within it when there is one.
QString cut(const QString &words, int length)
{
    if (words.size() <= length)
        return words;
    // The search starts at index length itself, so a word ending exactly at the limit stays whole:
    // "une-tres-longue-page-de-recettes-maison" has a "-" at index 32 and keeps its first 32
    // characters. A "-" before index 4 is ignored, as it would leave too short a name.
    const int dash = words.lastIndexOf(QLatin1Char('-'), length);
    return words.left(dash >= ShortestName ? dash : length);
}

} // namespace

QString ReadablePageName::forName(const WebProject &project, const QString &name,
                                  const QString &pageFileName)
{
    QString base = plainWords(name);
    if (base.isEmpty())
        return QString();
    // "Été" gives "ete", three characters, and becomes "ete-page".
    if (base.size() < ShortestName)
        base += QStringLiteral("-page");

    // The published names of the other pages, the home page's among them.
    auto &site = const_cast<WebProject &>(project);
    QSet<QString> taken{QStringLiteral("index")};
    const QStringList pages = site.pageFileNames(WebProject::Pages);
    for (const QString &page : pages) {
        // The page's own present name must not count as taken, or it would be given a number for
        // nothing.
        if (page == pageFileName)
            continue;
        if (WebPageData *other = site.loadPage(page, true)) {
            QString published = site.pageHtmlFileName(other, QString(), false);
            // chop drops five characters unchecked, so it relies on the file name ending in
            // ".html".
            published.chop(QStringLiteral(".html").size());
            taken.insert(published);
            if (!other->customPageName().isEmpty())
                taken.insert(other->customPageName());
        }
    }
    QString candidate = cut(base, LongestName);
    // The base is cut again to make room for the suffix: the example in cut, if taken, is cut to
    // 30 and gives "une-tres-longue-page-de-2". The loop ends because taken is finite and each n
    // gives a new name.
    for (int n = 2; taken.contains(candidate); ++n) {
        const QString suffix = QLatin1Char('-') + QString::number(n);
        candidate = cut(base, LongestName - suffix.size()) + suffix;
    }
    return candidate;
}
