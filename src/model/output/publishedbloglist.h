#pragma once

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

// The blogs the published pages link to, in the one small file the blog's
// script reads them from ("_.htZuBlogList.php", refused to visitors like
// the other access files): it need not read every page for each comment.
// Each blog is listed as open ("true"), or as one only protected pages'
// documents link to ("'gate'"), whose comments the gate's members alone
// read, count and write. Beside it, "_.htZuBlogTitles.php" gives the
// title each blog's button gives it on the pages of the site's first
// language (else on another's), which the owner's mails name it by.
class PublishedBlogList
{
public:
    // Blog ids with the label of the first button leading to each (empty
    // for a button without a label).
    using Blogs = QMap<QString, QString>;
    // The blogs pages link to, by the paths of the pages' files.
    using PageBlogs = QHash<QString, Blogs>;

    static QString fileName();
    static QString titlesFileName();
    // The file's text for the blogs the pages among generatedFiles (names
    // below outputFolder, which ends with "/") link to, read by up to
    // threads threads at once; empty when no page links to a blog. A page
    // whose path written holds is not read again: it links to those. A
    // page named as a copy in one of otherLanguages ("<name>_<code>.html")
    // names a blog only where the first language's pages do not; titles,
    // when given, receives the text of the titles' file (empty with the
    // list's).
    static QByteArray text(const QString &outputFolder, const QStringList &generatedFiles,
                           int threads, const PageBlogs &written = PageBlogs(),
                           const QStringList &otherLanguages = QStringList(),
                           QByteArray *titles = nullptr);
    // The blogs a page's bytes link to.
    static QStringList blogsIn(const QByteArray &page);
    // The same, each with its button's label.
    static Blogs blogTitlesIn(const QByteArray &page);
};
