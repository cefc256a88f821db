/*
 * Writes the sources of a small help collection and compiles them with qhelpgenerator in two
 * steps. For each language it writes a folder of pages and beside it a project file, which becomes
 * one compiled help file; a collection project that registers those files is compiled last. The
 * page texts, the table of contents, the keywords and the file list refer to each other by name,
 * so a page that is renamed or added has to change in both writePages and project. Each step
 * reports failure as false, and the first one ends the build.
 */
#include "helpcollectionfixture.h"

#include "testfiles.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>

namespace HelpCollectionFixture {

namespace {

// Runs in folder because the arguments are bare file names relative to it. A generator that does
// not start, takes longer than a minute, crashes or returns a code other than 0 counts as a
// failure.
bool runGenerator(const QString &folder, const QStringList &arguments)
{
    QString program = QLibraryInfo::location(QLibraryInfo::BinariesPath)
                      + QStringLiteral("/qhelpgenerator");
    // Without a generator in Qt's own binaries folder, the bare name leaves the search to the
    // PATH.
    if (!QFileInfo(program).isExecutable())
        program = QStringLiteral("qhelpgenerator");
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// Every page carries the parent-topic button of the generated help: shown
// only when the window says the topic has a parent, and going there on a
// click.
QByteArray page(const QByteArray &title, const QByteArray &body)
{
    // Title and body go in as they are, without escaping, so callers pass ready HTML. The style
    // sheet and the button picture are relative names, so every page must lie in the same folder
    // as they do.
    return "<html><head><title>" + title
           + "</title><link rel=\"stylesheet\" href=\"style.css\"/></head>\n"
             "<body onload=\"document.getElementById('up').style.display = "
             "helpWindow.hasParentNode() ? 'block' : 'none';\">\n"
             "<div id=\"up\" style=\"display: none\"><img id=\"upButton\" src=\"up.png\" "
             "width=\"32\" height=\"32\" onclick=\"helpWindow.goToParentNode();\"/></div>\n"
           + body + "\n</body></html>\n";
}

// Encodes in memory, so that a picture can be written with the same helper as the texts. One plain
// colour per picture lets a test tell them apart by a pixel.
QByteArray png(const QColor &colour)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// Gives the Qt help project of one language. The namespace ends with the language because a
// collection accepts each namespace only once. For the product "P" and the language "en" the
// filter is named "P en" and asks for the attributes "P" and "en", which the filter section
// carries too.
QByteArray project(const QString &product, const QString &language)
{
    const QString filter = product + QLatin1Char(' ') + language;
    // The paths start with the language since the project file lies beside that folder, not in it.
    // The three values are put in by a single arg call, so a percent sign inside one of them is
    // not taken for a placeholder. The keyword "shared" is there twice on purpose, to give one
    // keyword two topics.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<QtHelpProject version=\"1.0\">\n"
               "<namespace>org.quillora.help.%2</namespace>\n"
               "<virtualFolder>doc</virtualFolder>\n"
               "<customFilter name=\"%3\"><filterAttribute>%1</filterAttribute>"
               "<filterAttribute>%2</filterAttribute></customFilter>\n"
               "<filterSection><filterAttribute>%1</filterAttribute>"
               "<filterAttribute>%2</filterAttribute>\n"
               "<toc><section title=\"Start\" ref=\"%2/index.html\">"
               "<section title=\"A\" ref=\"%2/a.html\">"
               "<section title=\"Deep\" ref=\"%2/deep.html\"/></section>"
               "<section title=\"B\" ref=\"%2/b.html\"/></section>"
               "<section title=\"Second\" ref=\"%2/second.html\"/></toc>\n"
               "<keywords><keyword name=\"alpha\" ref=\"%2/a.html\"/>"
               "<keyword name=\"shared\" ref=\"%2/a.html\"/>"
               "<keyword name=\"shared\" ref=\"%2/b.html\"/></keywords>\n"
               "<files><file>%2/index.html</file><file>%2/a.html</file><file>%2/b.html</file>"
               "<file>%2/deep.html</file><file>%2/second.html</file><file>%2/style.css</file>"
               "<file>%2/pic.png</file><file>%2/up.png</file><file>%2/doc.pdf</file>"
               "<file>%2/archive.zip</file></files>\n"
               "</filterSection>\n"
               "</QtHelpProject>\n")
        .arg(product, language, filter)
        .toUtf8();
}

// Writes the ten files that the project's file list names, stopping at the first that fails. Only
// the start page shows the language, so its text tells which help file was opened.
bool writePages(const QString &base, const QString &language)
{
    const QByteArray code = language.toUtf8();
    const QByteArray links =
        "<p><a id=\"web\" href=\"http://example.invalid/page\">web</a> "
        "<a id=\"mail\" href=\"mailto:someone@example.invalid\">mail</a> "
        "<a id=\"zip\" href=\"archive.zip\">zip</a> "
        "<a id=\"pdf\" href=\"doc.pdf\">pdf</a></p>";
    // Eight paragraphs put distance between the top of the page and the anchor "b", so that a jump
    // to the anchor or a search for the last word has somewhere to scroll.
    const QByteArray filler = QByteArray("<p>filler</p>\n").repeated(8);
    // The empty archive: only its end-of-directory record.
    const QByteArray zip = QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
    return TestFiles::writeText(base + QStringLiteral("/index.html"),
                                page("Start", "<p>Home " + code + "</p>"))
           && TestFiles::writeText(base + QStringLiteral("/a.html"),
                                   page("A page", "<p>Top wrapword</p><img id=\"pic\" src=\"pic.png\"/>"
                                                      + links + filler
                                                      + "<a name=\"b\">B</a><p>bottomword</p>"))
           && TestFiles::writeText(base + QStringLiteral("/b.html"), page("B page", "<p>Bee</p>"))
           && TestFiles::writeText(base + QStringLiteral("/deep.html"),
                                   page("Deep", "<p>Deep</p>"))
           && TestFiles::writeText(base + QStringLiteral("/second.html"),
                                   page("Second", "<p>Second</p>"))
           && TestFiles::writeText(base + QStringLiteral("/style.css"), "p { color: #102030; }\n")
           && TestFiles::writeText(base + QStringLiteral("/pic.png"), png(Qt::blue))
           && TestFiles::writeText(base + QStringLiteral("/up.png"), png(Qt::green))
           && TestFiles::writeText(base + QStringLiteral("/doc.pdf"), "%PDF-1.4\n%%EOF\n")
           && TestFiles::writeText(base + QStringLiteral("/archive.zip"), zip);
}

} // namespace

// Files written before a failure stay in folder. With no languages the register is empty and only
// the collection is generated.
bool build(const QString &folder, const QString &product, const QStringList &languages)
{
    if (!QDir().mkpath(folder))
        return false;
    QByteArray register_;
    for (const QString &language : languages) {
        const QString base = folder + QLatin1Char('/') + language;
        // The order matters: the generator reads the pages through the project file, so both must
        // exist before it runs.
        if (!writePages(base, language)
            || !TestFiles::writeText(base + QStringLiteral(".qhp"), project(product, language))
            || !runGenerator(folder, {language + QStringLiteral(".qhp"), QStringLiteral("-o"),
                                      language + QStringLiteral(".qch")})) {
            return false;
        }
        // Names are relative to the collection project, which lies in the same folder; "en" and
        // "fr" register en.qch and fr.qch in that order.
        register_ += "<file>" + language.toUtf8() + ".qch</file>";
    }
    const QByteArray collection =
        "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
        "<QHelpCollectionProject version=\"1.0\"><docFiles><register>"
        + register_ + "</register></docFiles></QHelpCollectionProject>\n";
    // Comes after the loop because the generator registers help files that must already be
    // compiled.
    return TestFiles::writeText(folder + QStringLiteral("/manual.qhcp"), collection)
           && runGenerator(folder, {QStringLiteral("manual.qhcp"), QStringLiteral("-o"),
                                    QStringLiteral("manual.qhc")});
}

} // namespace HelpCollectionFixture
