#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// Which files of a generation run only protected pages show, so that the
// gate keeps them. The run lists what each page names as it writes it: its
// pictures, the site's files its components link to (the older video
// player's and the custom code's among them, whatever the code writes
// around them), its albums' folders and files, what a template frame
// shows. A file only protected pages list is theirs; one an open page or
// the site itself lists is public. A picture or linked file listed for no
// page is theirs when one of their documents mentions it anywhere, in any
// of its forms: when in doubt, the gate keeps it. Either way it stays
// public when another page, style sheet or script names it.
//
// A text names a published file in any form a page or a browser writes
// it: its letters and digits as they are, each other character as it is or
// as the escapes of its UTF-8 bytes (in either case), a blank also as "+",
// "&" and "'" also as the character references HTML has for them, a "%"
// as it is only where no two hexadecimal digits follow (those make an
// escape of another character); after a quote or backquote, "(", "=", a
// blank, a comma, "./" or "../", and before a quote or backquote, "?", "#",
// ")", a blank, a comma, ">" or the end. The gate rewrites exactly these
// names in the documents it shows (see linkPatterns()).
class ProtectedFileRule
{
public:
    // Whether text names the published file.
    static bool names(const QString &text, const QString &publishedName);
    // Whether text holds one of the published file's forms, whatever
    // stands around it.
    static bool mentions(const QString &text, const QString &publishedName);
    // Patterns of the names given, longest first, written so that PHP's
    // preg functions (without the "u" modifier, over UTF-8 text) and
    // QRegularExpression read them alike: each matches where the text names
    // one of a group of them, the name's own capture group (the n-th of its
    // group for the n-th name) holding the form the text has. Each group is
    // small enough for any PCRE build.
    struct LinkPattern
    {
        QString pattern;
        QStringList names;
    };
    static QList<LinkPattern> linkPatterns(QStringList publishedNames);

    // outputFolder ends with "/".
    explicit ProtectedFileRule(const QString &outputFolder);

    // The protected pages: their documents behind the gate and their own
    // files (which show the password form).
    void setProtectedPages(const QStringList &contentFiles, const QStringList &pageFiles);
    // What the run recorded while it wrote protected pages, and while it
    // wrote anything else.
    void setRecordedFiles(const QSet<QString> &protectedPageFiles, const QSet<QString> &otherFiles);
    // The images offered to the run, by published name.
    void setImages(const QSet<QString> &images);

    // Of the generated files (in the order of the list), those only
    // protected pages show. A template's own rendering, which is never
    // sent, names none and is none.
    QStringList protectedFiles(const QStringList &generatedFiles) const;

private:
    QString text(const QString &name) const;
    // Every form of the name, without what stands around it.
    static QString formsOf(const QString &publishedName);
    // A part of the name that every form holds, for a quick look first.
    static QString fixedPart(const QString &publishedName);

    QString m_outputFolder;
    QStringList m_contentFiles;
    QSet<QString> m_pageFiles;
    QSet<QString> m_protectedPageFiles;
    QSet<QString> m_otherFiles;
    QSet<QString> m_images;
};
