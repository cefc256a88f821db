#pragma once

#include <QDomDocument>
#include <QHash>
#include <QPair>
#include <QRegExp>
#include <QString>
#include <QStringList>

// One parsed element of the help markup: attribute name to value, and the
// element's content under the key "ContentData".
using MarkupAttributes = QHash<QString, QString>;

// Compiles one language's help sources: the pages written in an HTML editor
// with the help's own markup (topics, keywords, images and links named by
// alias, author's comments) become generated pages, a table of contents, a
// keyword index and a help project, from which the toolkit's help generator
// writes the language's help file. Also holds the naming rules that the help
// window shares: the address of a topic's page and the name under which the
// help is filed.
//
// The markup patterns are shared and keep their last match: compilations run
// one at a time, in the GUI thread.
class HelpSourceCompiler
{
public:
    // sourcePath: the language's folder of help sources (its name is the
    // locale); collectionPath: the work folder that receives the generated
    // pages; generatorPath: the help generator program; outputPath: unused
    // by the compile run, kept for callers that name one.
    HelpSourceCompiler(const QString &sourcePath, const QString &collectionPath,
                       const QString &generatorPath, const QString &outputPath);

    // Compiles the language into "../generated/<locale>.qch" beside the work
    // folder. True when written, and when the folder names no known language
    // (skipped); false after a warning on any failure.
    bool generateHelpFile();

    // Writes the page of one topic block (a rubrique element and the text up
    // to the next one), copies its images and records its title, keywords
    // and files.
    bool generatePage(const QString &block);
    // Reads the table of contents, keeps the language's sections, generates
    // the pages of the headings and stores the tree's text.
    bool buildSections();
    // Gives every section without a page of its own under node a generated
    // page that links to its children, children first.
    bool generateVirtualNodes(QDomNode node);
    // Adds the entries of the language's title file; false only when that
    // file exists but cannot be read.
    bool loadTitles();
    // The table of contents text as a tree of "section" elements.
    QDomDocument readTableOfContents(const QString &text) const;

    QString sourcePath() const { return mSourcePath; }
    QString tocFile() const { return mTocFile; }
    QString content() const { return mContent; }
    QString sections() const { return mSections; }
    QHash<QString, QString> titles() const { return mTitles; }
    QHash<QString, QString> images() const { return mImages; }
    QStringList keywords() const { return mKeywords; }
    QStringList files() const { return mFiles; }

    // Turns what the HTML editor wrote (escaped markup, img and a elements,
    // the whole document) into the markup the compiler works on.
    static QString normalizeSourcePage(const QString &page);
    static MarkupAttributes parseElement(const QString &element);
    static QString removeHtmlExtension(const QString &text);
    // Removes the closing tags that close nothing and the opening tags left
    // open (img, br and hr excepted).
    static QString balanceTags(const QString &html);
    // Removes the sections meant only for other languages.
    static void filterByLocale(QDomNode node, const QString &locale);

    // The relative address of the page named by alias: "intro" is
    // "intro.html", "intro#setup" is "intro.html#setup"; an empty alias and
    // an outside address (starting with "http") stay unchanged.
    static QString aliasToUrl(const QString &alias);
    // The application's name and version, trimmed and lower case; the
    // version is "1.0" when the application name carries none.
    static QPair<QString, QString> applicationInfo();
    // The document every generated page is: "$$title", "$$charset" and
    // "$$body" stand for what it shows.
    static const QString &pageTemplate();

    static const QString sManualName;
    static const QStringList sHtmlFilter;
    static QRegExp sRubriqueRx;
    static QRegExp sKeywordRx;
    static QRegExp sImageRx;
    static QRegExp sSrcRx;
    static QRegExp sLinkRx;
    static QRegExp sCommentRx;
    static QRegExp sAliasRx;
    static QRegExp sBreakRx;

private:
    bool emptyWorkFolder() const;
    bool copyRequiredFiles();
    bool writeProject(const QString &projectPath);
    bool runGenerator(const QString &outputPath) const;

    QString mSourcePath;
    QString mCollectionPath;
    QString mTocFile;
    QString mGeneratorPath;
    QString mOutputPath;
    QString mContent;
    QString mSections;
    QHash<QString, QString> mTitles;
    QHash<QString, QString> mImages;
    QStringList mKeywords;
    QStringList mFiles;
};
