/*
 * Checks the frame component as plain data, without an editor: its defaults, the name made from
 * its title, the iframe element it writes and its stored XML. The tests fill a TrelmDataFrame by
 * hand and compare the result with exact text, so a change of attribute order or spacing shows up
 * here. The element alone is generated with a template context, while its place on a page needs a
 * generation context that belongs to a run. Copying and storing are judged by comparing whole XML
 * dumps.
 */
#include "components/frame/trelmdataframe.h"
#include "components/frame/trelmmoduleframe.h"

#include "core/serialization/xmlmapping.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "support/generationrun.h"
#include "support/testprogram.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Lists the tags directly below the root in document order and does not go deeper. Text that is
// not XML gives a marker that no tag can be named, so the comparison fails and shows the reason.
QStringList childNames(const QString &xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        return {QStringLiteral("<not xml>")};
    QStringList names;
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        names << child.tagName();
    }
    return names;
}

} // namespace

class tst_TrelmDataFrame : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        TrelmDataFrame frame;
        QCOMPARE(frame.geometry.size, QSize(100, 100));
        QVERIFY(!frame.hasContent());
        // The switch is on from the start, but isPreviewEnabled() also wants a web link, so a new
        // frame has no live preview.
        QVERIFY(frame.enabled_preview);
        QVERIFY(frame.isEmbeddedObject());
        QCOMPARE(frame.className(), QStringLiteral("TrelmDataFrame"));
    }

    // Each blank or hash becomes an underscore of its own: "My frame #1" has a blank and a hash
    // side by side, hence the two underscores before the 1. Blanks and tabs at the ends are cut
    // off first and leave no underscore.
    void frameName_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks and hash") << "My frame #1" << "frm-My_frame__1";
        QTest::newRow("trimmed") << "  news \t" << "frm-news";
        QTest::newRow("latin-1 stays") << QStringLiteral("caf\u00e9") << QStringLiteral("frm-caf\u00e9");
        // Characters outside Latin-1 become one question mark each, so different titles can end in
        // the same name.
        QTest::newRow("beyond latin-1") << QStringLiteral("a\u20acb\u4e2d") << "frm-a?b?";
        // Quotes and slashes stay in the name itself. They are escaped only when the element is
        // written, as the "quote in title" row below shows.
        QTest::newRow("quotes pass") << "a\"b/c" << "frm-a\"b/c";
        QTest::newRow("accent stays, CJK is lost") << QStringLiteral("Zo\u00eb \u5317")
                                                   << QStringLiteral("frm-Zo\u00eb_?");
        // The NUL is added as a QChar so that the text really has five characters. Only the part
        // before it reaches the name.
        QTest::newRow("ends at NUL") << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")
                                     << "frm-ab";
    }

    void frameName()
    {
        QFETCH(QString, description);
        QFETCH(QString, expected);
        TrelmDataFrame frame;
        frame.comp_desc = description;
        QCOMPARE(frame.frameName(), expected);
    }

    void frameNameFromUnid()
    {
        // With no description set, the name is built from the unid, behind the same "frm-" prefix.
        TrelmDataFrame frame;
        frame.unid = QStringLiteral("k3x9");
        QCOMPARE(frame.frameName(), QStringLiteral("frm-k3x9"));
    }

    void previewOnlyForWebAddresses()
    {
        TrelmDataFrame frame;
        frame.frame_data.link.setWebUrl(QStringLiteral("http://example.org"));
        QVERIFY(frame.isPreviewEnabled());
        frame.enabled_preview = false;
        QVERIFY(!frame.isPreviewEnabled());
        frame.enabled_preview = true;
        // A page link still counts as a link, but it is no web address, so hasLink() stays true
        // while the preview is refused.
        frame.frame_data.link.setType(HyperLink::PageLink);
        QVERIFY(!frame.isPreviewEnabled());
        QVERIFY(frame.hasLink());
    }

    void element_data()
    {
        QTest::addColumn<int>("linkType");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        // The title names what the frame shows for those who do not see it.
        QTest::newRow("web link") << int(HyperLink::WebLink) << "http://example.org/a?b=1&c=2"
                                  << "News"
                                  << "  name=\"frm-News\" title=\"News\" frameborder=\"0\" "
                                     "width=\"300\" height=\"200\" "
                                     "src=\"http://example.org/a?b=1&amp;c=2\" "
                                     "scrolling=\"auto\"></iframe>";
        // Without a link the src attribute is left out altogether and not written empty.
        QTest::newRow("no link") << int(HyperLink::NoLink) << "" << "News"
                                 << "  name=\"frm-News\" title=\"News\" frameborder=\"0\" "
                                    "width=\"300\" height=\"200\" scrolling=\"auto\"></iframe>";
        // The quote is escaped in both name and title, since either one would otherwise end its
        // attribute too early.
        QTest::newRow("quote in title") << int(HyperLink::NoLink) << "" << "a\"b"
                                        << "  name=\"frm-a&quot;b\" title=\"a&quot;b\" "
                                           "frameborder=\"0\" width=\"300\" height=\"200\" "
                                           "scrolling=\"auto\"></iframe>";
        // A file link points into the zu_files folder, and its name is percent-encoded: the blank
        // becomes %20 and the brackets %28 and %29, so "plan (1).pdf" turns into
        // "plan%20%281%29.pdf".
        QTest::newRow("file link") << int(HyperLink::FileLink) << "plan (1).pdf" << "Plan"
                                   << "  name=\"frm-Plan\" title=\"Plan\" frameborder=\"0\" "
                                      "width=\"300\" height=\"200\" "
                                      "src=\"zu_files/plan%20%281%29.pdf\" "
                                      "scrolling=\"auto\"></iframe>";
    }

    // The element on one line: the size CSS, two blanks, then the name, the
    // size in pixels and, with a link only, the escaped address.
    void element()
    {
        QFETCH(int, linkType);
        QFETCH(QString, url);
        QFETCH(QString, title);
        QFETCH(QString, expected);
        TrelmDataFrame frame;
        frame.geometry.pos = QPoint(5, 6);
        frame.geometry.size = QSize(300, 200);
        frame.comp_desc = title;
        frame.frame_data.link.setTypeValue(linkType);
        frame.frame_data.link.setUrl(url);
        HTMLElementTemplateContext context;
        context.setInternalPreview(false);
        const QString html = frame.generateHtml(&context);
        // The style comes from the frame's own sizeCss, so this test does not depend on the
        // wording of the CSS. The fixed wording is checked in placedInPage.
        const QString head = QStringLiteral("<iframe class=\"zu-comp\" style=\"")
                             + frame.sizeCss(&context, frame.geometry.z) + QStringLiteral("\" ");
        // This has to hold before the rest is cut off by length. On failure the whole element is
        // printed.
        QVERIFY2(html.startsWith(head), qPrintable(html));
        // The cut starts one character early, at the blank that ends head, so that both blanks
        // before the name are part of the comparison.
        QCOMPARE(html.mid(head.size() - 1), expected);
        QVERIFY(!html.contains(QLatin1Char('\n')));
        QVERIFY(!html.contains(QLatin1String(" id=")));
    }

    // Without a title of its own a frame is named by what it shows.
    void untitledFrameNamedByItsAddress()
    {
        TrelmDataFrame frame;
        // A title of blanks counts as none. With no address to fall back on either, the title
        // attribute is missing; once there is an address, it becomes the title in escaped form.
        frame.comp_desc = QStringLiteral("  ");
        HTMLElementTemplateContext context;
        context.setInternalPreview(false);
        QVERIFY(!frame.generateHtml(&context).contains(QLatin1String(" title=")));
        frame.frame_data.link.setTypeValue(HyperLink::WebLink);
        frame.frame_data.link.setUrl(QStringLiteral("http://example.org/a?b=1&c=2"));
        QVERIFY(frame.generateHtml(&context).contains(
            QLatin1String(" title=\"http://example.org/a?b=1&amp;c=2\" ")));
    }

    void placedInPage()
    {
        TrelmDataFrame frame;
        frame.geometry.pos = QPoint(7, 9);
        frame.comp_desc = QStringLiteral("f");
        // The directory is declared before the run and so outlives it, and is removed together
        // with its contents at the end of the test.
        QTemporaryDir dir;
        GenerationRun run(nullptr, dir.path() + QStringLiteral("/out/"));
        HTMLGenerationContext context(&run.global, QStringLiteral("index.wpml"));
        // The number passed here becomes the z-index. The other values come from the frame:
        // position 7, 9 and the default size of 100 by 100.
        frame.generateElement(&context, 12);
        QVERIFY2(context.output().startsWith(QLatin1String(
                     "<iframe class=\"zu-comp\" style=\"position:absolute;z-index:12;left:7px;top:9px;"
                     "width:100px;height:100px;\"  name=\"frm-f\"")),
                 qPrintable(context.output()));

        HTMLGenerationContext silent(&run.global, QStringLiteral("index.wpml"));
        // With output switched off the same call must add nothing to the context.
        silent.setOutputEnabled(false);
        frame.generateElement(&silent, 12);
        QVERIFY(silent.output().isEmpty());
    }

    void copyAndModule()
    {
        TrelmDataFrame frame;
        frame.comp_desc = QStringLiteral("Map");
        frame.enabled_preview = false;
        frame.frame_data.link.setWebUrl(QStringLiteral("http://example.org/"));
        frame.geometry.pos = QPoint(3, 4);
        frame.hidden_langs = QStringList{QStringLiteral("de")};

        TrelmDataFrame copy;
        // Copying from null changes nothing and returns the object itself, like a normal copy.
        QCOMPARE(copy.copyFrom(nullptr), &copy);
        QCOMPARE(copy.comp_desc, QString());
        copy.copyFrom(&frame);
        // Equal dumps show that every stored element was copied, the link and the hidden languages
        // included.
        QCOMPARE(copy.toXmlString(QStringLiteral("dump"), true),
                 frame.toXmlString(QStringLiteral("dump"), true));

        // The caller owns the module that createModule() returns, so it goes straight into a
        // unique_ptr.
        const std::unique_ptr<WysiwygModuleGeneric> module(frame.createModule());
        QVERIFY(qobject_cast<TrelmModuleFrame *>(module.get()));
        // The order of the names counts in this comparison, not only which sheets are listed.
        QCOMPARE(module->inspectorSheetNames(),
                 (QStringList{"InspectorFrame_general", "InspectorGeometry"}));
        QCOMPARE(module->inspectorTitle(), QStringLiteral("Frame properties"));
    }

    // The framed page and file are found and renamed with the site's links.
    void operationsReachTheLink()
    {
        TrelmDataFrame frame;
        frame.frame_data.link.setTypeValue(HyperLink::FileLink);
        frame.frame_data.link.setUrl(QStringLiteral("plan.pdf"));
        ResourceReferenceOperation collect(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
        // The frame is asked, and its link has to answer: the file name is set nowhere else.
        frame.applyOperation(&collect);
        QCOMPARE(collect.results(), QStringList{QStringLiteral("plan.pdf")});
    }

    // A frame keeps every element through saving and reading, and writes no
    // box style of its own.
    void storedForm()
    {
        TrelmDataFrame frame;
        frame.comp_desc = QStringLiteral("Map");
        frame.enabled_preview = false;
        frame.frame_data.link.setWebUrl(QStringLiteral("http://example.org/map"));
        frame.frame_data.link.setOpening(1);
        frame.hidden_langs = QStringList{QStringLiteral("de")};
        frame.geometry.pos = QPoint(12, 34);

        const QString xml = frame.toXmlString(QStringLiteral("dump"), true);
        // Names and order of the elements are both fixed here. An additional element, such as a
        // box style, would make the lists differ.
        QCOMPARE(childNames(xml), (QStringList{"geometry", "lang_datas", "comp_desc", "frame_data",
                                               "enabled_preview", "unid", "hidden_langs",
                                               "text_vector"}));
        QVERIFY(xml.contains(QLatin1String("<link")));

        // Created by class name and then read, so the frame class must be registered with
        // XmlMapping. The root tag given to the reader has to be the one used for writing, "dump".
        const std::unique_ptr<XmlMapping> read =
            XmlMapping::createByClassName(QStringLiteral("TrelmDataFrame"));
        QVERIFY(read);
        QVERIFY(read->fromXmlString(xml, QStringLiteral("dump")));
        const auto *copy = dynamic_cast<const TrelmDataFrame *>(read.get());
        QVERIFY(copy);
        QCOMPARE(copy->comp_desc, QStringLiteral("Map"));
        QVERIFY(!copy->enabled_preview);
        QCOMPARE(copy->frame_data.link.trimmedUrl(), QStringLiteral("http://example.org/map"));
        QCOMPARE(copy->frame_data.link.opening(), 1);
        // The id has to come from the stored text, so a frame is still the same one after it has
        // been read back.
        QCOMPARE(copy->unid, frame.unid);
        QCOMPARE(copy->geometry.pos, QPoint(12, 34));
        // Writing the frame read back must give the same text again, which also covers the
        // elements not compared one by one above.
        QCOMPARE(copy->toXmlString(QStringLiteral("dump"), true), xml);
    }
};

QUILLORA_TEST_MAIN(tst_TrelmDataFrame)
#include "tst_trelmdataframe.moc"
