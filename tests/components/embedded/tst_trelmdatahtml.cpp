/*
 * Checks the block of custom HTML: html_data holds the code as typed, generatedCode turns it into
 * output, and generateHtml wraps that in a sized div between a start and an end comment. The
 * result depends on the context, which stands for publication, preview or the editor, so the same
 * file marker becomes a different path in each. A block whose code is off writes nothing, and the
 * editor shows a block once its preview is enabled. Most expectations are exact strings, line ends
 * included.
 */
#include "components/embedded/trelmdatahtml.h"
#include "components/embedded/trelmmodulehtml.h"

#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"
#include "support/generationrun.h"
#include "support/testprogram.h"

#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

// Passed through the data tables as an int, since a table column needs a type known to Qt's
// meta-type system.
enum Kind { Publication, Preview, Editor };

HTMLElementTemplateContext contextOf(Kind kind)
{
    HTMLElementTemplateContext context;
    // Publication is the case in which both flags are false; the other two each set one.
    context.setInternalPreview(kind == Editor);
    context.setPreview(kind == Preview);
    return context;
}

// These texts are compared to the character, so a change in the written comments has to be made
// here as well.
const QString StartComment = QStringLiteral("<!-- ********* CUSTOM HTML CODE (start) *******-->");
const QString EndComment = QStringLiteral("<!-- ********* CUSTOM HTML CODE (end) *******-->");

// The text between the block's opening div and its closing one.
QString blockBody(TrelmDataHtml &block, HTMLElementTemplateContext &context)
{
    const QString html = block.generateHtml(&context);
    // The opening tag is rebuilt from the block's own sizeCss, so the tests of the body need not
    // know the style text.
    const QString head = QStringLiteral("<div class=\"zu-comp\" style=\"")
                         + block.sizeCss(&context, block.geometry.z) + QStringLiteral("\">");
    // When the frame is not the expected one, the whole output comes back behind a prefix that no
    // test expects, so the comparison fails and shows what was written.
    if (!html.startsWith(head) || !html.endsWith(QLatin1String("</div>")))
        return QStringLiteral("not a block: ") + html;
    // The 6 is the length of the closing div tag.
    return html.mid(head.size(), html.size() - head.size() - 6);
}

// Rich text as Qt exports it, each part in its colour (invalid: none).
QString richText(const QList<QPair<QString, QColor>> &parts)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    for (const auto &part : parts) {
        // A new format for each part keeps the colour of one from running into the next.
        QTextCharFormat format;
        if (part.second.isValid())
            format.setForeground(QBrush(part.second, Qt::SolidPattern));
        cursor.insertText(part.first, format);
    }
    // The export is a full document with Qt's own meta tag, not just the inserted text.
    return document.toHtml();
}

} // namespace

// Each test builds its own block and context, so the tests can run in any order.
class tst_TrelmDataHtml : public QObject
{
    Q_OBJECT

private slots:
    void newBlock()
    {
        TrelmDataHtml block;
        QCOMPARE(block.geometry.size, QSize(100, 100));
        QVERIFY(block.html_data.isActive());
        // A new block has no code yet and still counts as having content, since being active is
        // what decides.
        QVERIFY(block.hasContent());
        QVERIFY(!block.enabled_preview);
        QVERIFY(block.isEmbeddedObject());
        HTMLElementTemplateContext context = contextOf(Publication);
        // Empty code leaves its two surrounding line ends, so two of them stand between the
        // comments.
        QCOMPARE(blockBody(block, context),
                 QStringLiteral("\n\n") + StartComment + "\n\n" + EndComment + "\n\n");
    }

    void publishedBlock()
    {
        TrelmDataHtml block;
        block.html_data.setCode(QStringLiteral("<b>hi</b>"));
        HTMLElementTemplateContext context = contextOf(Publication);
        QCOMPARE(blockBody(block, context),
                 QStringLiteral("\n\n") + StartComment + "\n<b>hi</b>\n" + EndComment + "\n\n");
        // The block's div carries no id of its own, unlike the box of a map.
        QVERIFY(!block.generateHtml(&context).contains(QLatin1String(" id=")));
    }

    void codeOffWritesNoBlock()
    {
        TrelmDataHtml block;
        block.html_data.setCode(QStringLiteral("<b>hi</b>"));
        block.html_data.setActive(false);
        // Turned on so that the empty result in the editor can come from nothing but the inactive
        // code.
        block.enabled_preview = true;
        QVERIFY(!block.hasContent());
        for (Kind kind : {Publication, Preview, Editor}) {
            HTMLElementTemplateContext context = contextOf(kind);
            QCOMPARE(block.generateHtml(&context), QString());
        }
    }

    void editorRenderingNeedsPreview()
    {
        TrelmDataHtml block;
        block.html_data.setCode(QStringLiteral("<i>x</i>"));
        HTMLElementTemplateContext context = contextOf(Editor);
        // The preview is off in a new block, which keeps the code out of the editor, although
        // publishing ignores that switch.
        QCOMPARE(block.generateHtml(&context), QString());
        block.enabled_preview = true;
        QVERIFY(block.generateHtml(&context).contains(QLatin1String("<i>x</i>")));
    }

    void fileReferences_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        // The marker names a file of the site, and the first three rows send the same one through
        // each target.
        const QString image = QStringLiteral("<img src=\"ZU_INTERN_URL[img/a.png]\">");
        QTest::newRow("publication") << image << int(Publication)
                                     << "<img src=\"zu_files/img/a.png\">";
        QTest::newRow("preview") << image << int(Preview)
                                 << "<img src=\"../resources/trelmatic_files/img/a.png\">";
        QTest::newRow("editor") << image << int(Editor) << "<img src=\"img/a.png\">";
        // The blank in the result is the one typed before the marker; the marker itself leaves
        // nothing behind.
        QTest::newRow("broken marker removed")
            << "a ZU_INTERN_URL[*invalid*]b" << int(Publication) << "a b";
        // The name ends at the square bracket, so round brackets may be part of it. They are
        // percent-encoded like the blank: ( gives %28 and ) gives %29.
        QTest::newRow("round brackets and blanks")
            << "ZU_INTERN_URL[photo (1).jpg]" << int(Publication) << "zu_files/photo%20%281%29.jpg";
        QTest::newRow("encoded in the editor too")
            << "ZU_INTERN_URL[my file.pdf]" << int(Editor) << "my%20file.pdf";
        // With no text between the markers, the match must stop at the first closing bracket, or
        // both would be taken as one long name.
        QTest::newRow("several") << "ZU_INTERN_URL[a]ZU_INTERN_URL[b]" << int(Preview)
                                 << "../resources/trelmatic_files/a../resources/trelmatic_files/b";
        QTest::newRow("empty name is no marker") << "ZU_INTERN_URL[]" << int(Publication)
                                                 << "ZU_INTERN_URL[]";
        QTest::newRow("other case is no marker") << "zu_intern_url[a]" << int(Publication)
                                                 << "zu_intern_url[a]";
    }

    void fileReferences()
    {
        QFETCH(QString, code);
        QFETCH(int, kind);
        QFETCH(QString, expected);
        TrelmDataHtml block;
        block.html_data.setCode(code);
        HTMLElementTemplateContext context = contextOf(Kind(kind));
        // Calls generatedCode directly, so the expected text has no div or comments around it.
        QCOMPARE(block.generatedCode(&context), expected);
    }

    void placeholdersReplaced()
    {
        TrelmDataHtml block;
        // Both prefixes give the language. The semicolons and the last dot are not part of a name
        // and stay, and the login has no value here, so the code becomes lang=de;de;. in the end.
        block.html_data.setCode(QStringLiteral("lang=$trelm.LANG;$zu_var.LANG;$trelm.FTP_LOGIN."));
        HTMLElementTemplateContext context = contextOf(Publication);
        context.setLanguage(QStringLiteral("de"), QStringLiteral("de"));
        QVERIFY2(block.generateHtml(&context).contains(QLatin1String("lang=de;de;.")),
                 qPrintable(block.generateHtml(&context)));
    }

    void debugMode_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("body");
        // The notice needs more than 80 pixels both ways: 81 x 81 shows it, while 80 on either
        // side leaves the body empty.
        QTest::newRow("81 x 81") << QSize(81, 81) << "DEBUG MODE<br />HTML code desactivated";
        QTest::newRow("80 x 300") << QSize(80, 300) << "";
        QTest::newRow("300 x 80") << QSize(300, 80) << "";
    }

    void debugMode()
    {
        QFETCH(QSize, size);
        QFETCH(QString, body);
        WebProject project;
        // The switch belongs to the project, so the context below is built with that project,
        // unlike those from contextOf.
        project.generalSettings()->debug_disable_html = true;
        TrelmDataHtml block;
        block.geometry.size = size;
        block.html_data.setCode(QStringLiteral("<script>alert(1)</script>"));
        HTMLElementTemplateContext context(&project);
        context.setInternalPreview(false);
        // The typed script must be gone at each size, and the comments around it stay.
        QCOMPARE(blockBody(block, context),
                 QStringLiteral("\n\n") + StartComment + "\n" + body + "\n" + EndComment + "\n\n");
    }

    void richTextCode()
    {
        const QColor green(Qt::darkGreen);
        const QColor red(Qt::darkRed);
        TrelmDataHtml block;
        block.html_data.setCode(richText({{QStringLiteral("var s = "), QColor()},
                                          {QStringLiteral("\""), green},
                                          {QStringLiteral("\u00e9a"), red},
                                          {QStringLiteral("\u00e9<b>"), QColor()}}));
        // Makes sure that the input really is Qt's rich text, as plain code goes through unchanged
        // and would not test the colours.
        QVERIFY(block.html_data.code().contains(QLatin1String("<meta name=\"qrichtext")));
        HTMLElementTemplateContext context = contextOf(Publication);
        // The colour decides how a part is written: the green quote becomes a script escape and
        // the red é the entity &#233;, while the uncoloured é and tag stay as they are.
        QCOMPARE(block.generatedCode(&context), QStringLiteral("var s = \\u0022&#233;a\u00e9<b>"));
    }

    void plainCodeKeptAsTyped()
    {
        TrelmDataHtml block;
        // A no-break space and a CRLF would both be altered by a pass through QTextDocument's
        // plain text, so their survival shows that plain code does not take that way.
        const QString code = QStringLiteral("a\u00a0b\r\n\tc");
        block.html_data.setCode(code);
        HTMLElementTemplateContext context = contextOf(Publication);
        QCOMPARE(block.generatedCode(&context), code);
    }

    void encodeNonAscii()
    {
        // The limit lies between 127, which stays, and 128, the first to be encoded. U+5317 is
        // 21271 in decimal.
        QCOMPARE(TrelmDataHtml::encodeNonAscii(QStringLiteral("a\u007f\u0080\u00e9\u5317")),
                 QStringLiteral("a\u007f&#128;&#233;&#21271;"));
        // This character takes two UTF-16 units, which must be joined into one number, 128512, and
        // not written as two entities.
        QCOMPARE(TrelmDataHtml::encodeNonAscii(QString::fromUcs4(U"\U0001F600")),
                 QStringLiteral("&#128512;"));
    }

    void placedInPage()
    {
        TrelmDataHtml block;
        block.geometry.pos = QPoint(7, 9);
        block.html_data.setCode(QStringLiteral("x"));
        QTemporaryDir dir;
        // The contexts below keep using run.global, so the run has to outlive them.
        GenerationRun run(nullptr, dir.path() + QStringLiteral("/out/"));
        HTMLGenerationContext context(&run.global, QStringLiteral("index.wpml"));
        block.generateElement(&context, 4);
        // The z-index is the 4 passed in, the position comes from the geometry, and 100 by 100 is
        // the size of a new block.
        QVERIFY2(context.output().startsWith(QLatin1String(
                     "<div class=\"zu-comp\" style=\"position:absolute;z-index:4;left:7px;top:9px;"
                     "width:100px;height:100px;\">")),
                 qPrintable(context.output()));
        HTMLGenerationContext silent(&run.global, QStringLiteral("index.wpml"));
        silent.setOutputEnabled(false);
        block.generateElement(&silent, 4);
        QVERIFY(silent.output().isEmpty());
    }

    void copyAndModule()
    {
        TrelmDataHtml block;
        block.html_data.setCode(QStringLiteral("ZU_INTERN_URL[a.pdf]"));
        // Called after the code is set, since the references are looked for in it.
        block.html_data.attachReferencedFiles();
        block.html_data.setActive(false);
        block.html_desc = QStringLiteral("Counter");
        block.enabled_preview = true;
        block.geometry.pos = QPoint(1, 2);
        TrelmDataHtml copy;
        // A null source leaves the copy as it is and returns it.
        QCOMPARE(copy.copyFrom(nullptr), &copy);
        copy.copyFrom(&block);
        // Comparing the whole XML covers each stored field at once. The values set above differ
        // from those of a new block, so a field left out of the copy shows up.
        QCOMPARE(copy.toXmlString(QStringLiteral("dump"), true),
                 block.toXmlString(QStringLiteral("dump"), true));

        // The caller owns the new module, and the cast pointer below is valid as long as it lives.
        const std::unique_ptr<WysiwygModuleGeneric> module(block.createModule());
        auto *html = qobject_cast<TrelmModuleHtml *>(module.get());
        QVERIFY(html);
        QVERIFY(html->isHtmlCodeComponent());
        QCOMPARE(module->inspectorSheetNames(),
                 (QStringList{"InspectorHtml_general", "InspectorGeometry"}));
        QCOMPARE(module->inspectorTitle(), QStringLiteral("Html properties"));
    }
};

QUILLORA_TEST_MAIN(tst_TrelmDataHtml)
#include "tst_trelmdatahtml.moc"
