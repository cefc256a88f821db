#pragma once

#include <QString>

// The digest a published site keeps of a password, in the form PHP's
// password_hash() writes with its default algorithm (bcrypt, "$2y$" and
// cost 10), which password_verify() checks on the server. Each digest has
// a salt of its own drawn from the system's random source. The password is
// taken in its composed normal form (NFC), in which the site's prompt sends
// what the visitor types.
class PasswordDigest
{
public:
    // A new digest of password; empty when the system's crypt library
    // cannot make one.
    static QString make(const QString &password);
    // Whether digest, a bcrypt digest, is one of password.
    static bool matches(const QString &password, const QString &digest);
    // Whether text has the form of a bcrypt digest.
    static bool isDigest(const QString &text);
};
