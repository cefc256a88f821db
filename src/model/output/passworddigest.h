#pragma once

#include <QString>

// The digest a published site keeps of a password, in the form PHP's
// password_hash() writes with its default algorithm (bcrypt, "$2y$" and
// cost 10), which password_verify() checks on the server. Each digest has
// a salt of its own drawn from the system's random source. The password is
// taken in one normal form: composed (NFC), in which the site's prompt
// sends what the visitor types, or decomposed (NFD), in which a browser
// without the prompt's script may post it to a PHP that cannot compose it.
// bcrypt reads 72 bytes of a password: one whose UTF-8 form is longer is
// digested by the Base64 of its SHA-256 (zuGateDigestInput() on the
// server), so that every character of it counts.
class PasswordDigest
{
public:
    // A new digest of password in form; empty when the system's crypt
    // library cannot make one.
    static QString make(const QString &password,
                        QString::NormalizationForm form = QString::NormalizationForm_C);
    // Whether digest, a bcrypt digest, is one of password in form.
    static bool matches(const QString &password, const QString &digest,
                        QString::NormalizationForm form = QString::NormalizationForm_C);
    // Whether text has the form of a bcrypt digest.
    static bool isDigest(const QString &text);
};
