#pragma once

#include <QByteArray>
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
    static QString fileName();
    // The file's text for the blogs the pages among generatedFiles (names
    // below outputFolder, which ends with "/") link to, read by up to
    // threads threads at once; empty when no page links to a blog.
    static QByteArray text(const QString &outputFolder, const QStringList &generatedFiles,
                           int threads);
};
