#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// The blogs the published pages link to, in the one small file the blog's
// script reads them from ("_.htZuBlogList.php", refused to visitors like
// the other access files): it need not read every page for each comment.
// Each blog is listed as open ("true"), or as one only protected pages'
// documents link to ("'gate'"), whose comments the gate's members alone
// read, count and write.
class PublishedBlogList
{
public:
    // The blogs pages link to, by the paths of the pages' files.
    using PageBlogs = QHash<QString, QStringList>;

    static QString fileName();
    // The file's text for the blogs the pages among generatedFiles (names
    // below outputFolder, which ends with "/") link to, read by up to
    // threads threads at once; empty when no page links to a blog. A page
    // whose path written holds is not read again: it links to those.
    static QByteArray text(const QString &outputFolder, const QStringList &generatedFiles,
                           int threads, const PageBlogs &written = PageBlogs());
    // The blogs a page's bytes link to.
    static QStringList blogsIn(const QByteArray &page);
};
