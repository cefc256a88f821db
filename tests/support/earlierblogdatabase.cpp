/*
 * Runs the sqlite3 command line program once with one SQL text, which makes the table if needed
 * and inserts the rows through a recursive query.
 */
#include "support/earlierblogdatabase.h"

#include <QProcess>

namespace EarlierBlogDatabase {

// to must be greater than from: the query yields from before it tests the bound. From 0 to 3 it
// yields n = 0, 1 and 2.
bool write(const QString &path, const QString &blogId, int from, int to, const QString &text,
           QString *error)
{
    // The values are the test's own: plain names and numbers.
    QProcess sqlite;
    // blogId and text are filled in by one arg() call, so a "%4" inside blogId is not replaced in
    // turn.
    sqlite.start(QStringLiteral("sqlite3"),
                 {path,
                  QStringLiteral("CREATE TABLE IF NOT EXISTS zu_blog_comments (id INTEGER PRIMARY KEY"
                                 " AUTOINCREMENT, blog_id VARCHAR(100) NOT NULL, author VARCHAR(100)"
                                 " NOT NULL, url VARCHAR(200) NOT NULL, message TEXT NOT NULL,"
                                 " created INTEGER NOT NULL, visible INTEGER NOT NULL DEFAULT 1);"
                                 " WITH RECURSIVE k(n) AS (SELECT %1 UNION ALL SELECT n + 1 FROM k"
                                 " WHERE n + 1 < %2) INSERT INTO zu_blog_comments (blog_id, author,"
                                 " url, message, created) SELECT '%3', 'Ann', '', '%4 ' || n,"
                                 " 1700000000 + n FROM k;")
                      .arg(from)
                      .arg(to)
                      .arg(blogId, text)});
    // waitForFinished() is also false when sqlite3 could not be started or took longer than two
    // minutes.
    if (!sqlite.waitForFinished(120000) || sqlite.exitStatus() != QProcess::NormalExit
        || sqlite.exitCode() != 0) {
        *error = QStringLiteral("sqlite3 failed: ") + QString::fromUtf8(sqlite.readAllStandardError());
        return false;
    }
    return true;
}

} // namespace EarlierBlogDatabase
