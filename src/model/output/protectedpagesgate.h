#pragma once

#include <QMap>
#include <QString>

// The server side of the site's protected pages in a published run. A
// protected page's own file only asks for the password; the gate
// "zu_protected.php" checks it and then includes the page's document,
// kept in "zu_protected/" where it answers 403 to anyone but the gate.
// The gate holds a salted SHA-256 of the password, never the password,
// and serves only the pages listed in it.
class ProtectedPagesGate
{
public:
    static QString gateFileName();
    // "zu_protected/<page file>.php".
    static QString contentFileName(const QString &pageFileName);
    // The document behind the guard that refuses any request not made
    // through the gate. In a page that is not PHP, "<?" is printed as text
    // so that nothing of the document runs as PHP code.
    static QByteArray guardedDocument(const QString &document, bool runsPhp);
    // What the page's own file shows: a form posting the password to the
    // gate. A wrong password comes back to the page with "zu_refused=1" in
    // its query, which the page's runtime shows as a refusal.
    static QString passwordForm(const QString &pageFileName, const QString &prompt);

    void addPage(const QString &pageFileName);
    bool isEmpty() const { return m_pages.isEmpty(); }
    // The gate's PHP code for the listed pages; salt distinguishes one
    // site's digest from another's.
    QByteArray gateScript(const QString &password, const QString &salt) const;

private:
    QMap<QString, QString> m_pages;
};
