#pragma once

#include <QString>

// The SQLite database in which an earlier version of a published site kept
// its blogs' comments ("blog.sqlite" in the site's records' folder), which
// the blog's script takes in on its next request: the way to fill a blog
// with many comments at once.
namespace EarlierBlogDatabase {

// Writes at path (made with the table where missing) the comments from to
// to - 1 of blogId, each "<text> N" by "Ann", visible, dated 1,700,000,000
// + N seconds: short comments, each a second after the one before. False,
// with the reason in error, when sqlite3 failed.
bool write(const QString &path, const QString &blogId, int from, int to, const QString &text,
           QString *error);

} // namespace EarlierBlogDatabase
