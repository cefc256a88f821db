#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// The server side of the site's protected pages in a published run. A
// protected page's own file only asks for the password; the gate
// "zu_protected.php" checks it and then includes the page's document,
// kept in "zu_protected/" where it answers 403 to anyone but the gate.
// The gate keeps a password_hash() digest of the password, never the
// password, in a file of its folder ("zu_protected/gate-digest.php", behind
// the same guard as its files), and serves only the pages listed in it. A
// login is a session of a few hours kept in the site's private place (see
// zuPrivateData.php), its cookie signed with a key made and kept there, so
// that nothing published makes one; wrong passwords from one address meet
// growing delays and then a lock. Where the server gives the scripts no
// private place, the gate checks no password and answers with its closed
// page.
//
// The files that only protected pages name (pictures, media, attached
// files) are kept in "zu_protected/files/" too, each behind a PHP guard,
// and the gate hands them out to a logged-in visitor only: the documents
// it shows name them through the gate (wherever they name them in a form
// ProtectedFileRule knows), and a folder that holds only such
// files by the gate's address, "zu_protected.php?file=<folder>", after
// which a script adds "/<file>" as it would after the folder.
class ProtectedPagesGate
{
public:
    static QString gateFileName();
    // "zu_protected/<page file>.php".
    static QString contentFileName(const QString &pageFileName);
    // Where the gate keeps a file only protected pages name:
    // "zu_protected/files/" + a digest of the name + ".php".
    static QString storedFileName(const QString &publishedName);
    // The Apache rules of "zu_protected/": nothing in it is for a visitor
    // (published under the local name of an access file).
    static QString accessFileName();
    static QByteArray accessRules();
    // The index pages of the gate's folders, which a server that lists
    // folders ("Options Indexes") shows instead of their files' names, and
    // their bytes, which tell nothing.
    static QStringList listingStopFileNames();
    static QByteArray listingStop();
    // The document behind the guard that refuses any request not made
    // through the gate. In a page that is not PHP, "<?" is printed as text
    // so that nothing of the document runs as PHP code.
    static QByteArray guardedDocument(const QString &document, bool runsPhp);
    // A file's bytes behind a guard that answers 403 when the file is
    // asked for itself, and stops PHP from reading further.
    static QByteArray guardedFile(const QByteArray &bytes);
    // What the page's own file shows: a form posting the password to the
    // gate. A wrong password comes back to the page with "zu_refused=1" in
    // its query, too many of them with "zu_wait=<seconds>", which the
    // page's runtime shows as a refusal. Served by a web server, the page
    // first asks the gate whether the visitor is logged in, and then shows
    // the gate's page in place of the form. A link named homeText leads to
    // homeAddress, the site's home page in the page's language, when given.
    static QString passwordForm(const QString &pageFileName, const QString &prompt,
                                const QString &homeAddress = QString(),
                                const QString &homeText = QString());
    // The control every page the gate shows carries: it ends the visitor's
    // login and leads back to the page's form.
    static QString logoutControl(const QString &pageFileName, const QString &label);
    // A page in language, whose closed page is in that language.
    void addPage(const QString &pageFileName, const QString &language = QString());
    // The languages of the listed pages.
    QStringList pageLanguages() const;
    bool isEmpty() const { return m_pages.isEmpty(); }
    // The content files of the listed pages.
    QStringList contentFiles() const { return m_pages.values(); }
    // The listed pages' own files.
    QStringList pageFiles() const { return m_pages.keys(); }
    // A file only protected pages name, served by the gate.
    void addFile(const QString &publishedName);
    // A folder that holds only such files: a document that names it is
    // given the gate's address of it, which the files' names follow.
    void addFolder(const QString &folder);
    // The pages (see closedPage()) a visitor gets for a password where the
    // gate can keep no login, by why it cannot.
    struct ClosedPages
    {
        // The web server gives the site's scripts no private place.
        QString noPlace;
        // Every name of the place holds what is not the web server's own
        // folder: another account's, a link, a file, or one others may enter.
        QString placeTaken;
        // What the gate keeps could not be written (a full disk or quota).
        QString notWritten;
        // The web server cannot read the site's records key, which names
        // the place.
        QString noKey;
    };
    // The gate's PHP code for the listed pages and files, checking
    // passwords against the digest of digestFileName(), with the closed
    // pages for where it cannot: those of the page's language in
    // byLanguage, else closed. It holds no secret.
    QByteArray gateScript(const ClosedPages &closed,
                          const QMap<QString, ClosedPages> &byLanguage = {}) const;
    // The page a visitor gets for a password where the gate can keep no
    // login: text (plain, its lines kept) in language.
    static QString closedPage(const QString &language, const QString &text);
    // Where the gate keeps the digest (see PasswordDigest), and the file's
    // bytes for digest, a line, and the digest of the password's
    // decomposed form where that differs, a line after it.
    static QString digestFileName();
    static QByteArray digestFile(const QString &digest, const QString &decomposed = QString());
    // The digest a digest file holds, or a gate script of before that held
    // one itself; empty when it holds none.
    static QString digestOf(const QByteArray &text);
    // The digest of the decomposed form a digest file holds; empty when it
    // holds none.
    static QString decomposedDigestOf(const QByteArray &text);

private:
    QMap<QString, QString> m_pages;
    QMap<QString, QString> m_pageLanguages;
    QMap<QString, QString> m_files;
    QStringList m_folders;
};
