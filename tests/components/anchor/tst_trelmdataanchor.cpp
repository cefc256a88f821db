/*
 * Checks the anchor's data class from its defaults to its HTML, its stored XML and the module made
 * for it. The markup is tested twice: alone through generateHtml(), and placed in a page through
 * generateElement() with a stacking order from the caller. Copies and stored forms are compared as
 * complete XML text, so a field lost on the way shows up without being named.
 */
#include "components/anchor/trelmdataanchor.h"
#include "components/anchor/trelmmoduleanchor.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "support/generationrun.h"
#include "support/testprogram.h"

#include "core/serialization/xmlmapping.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class tst_TrelmDataAnchor : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        TrelmDataAnchor anchor;
        QCOMPARE(anchor.geometry.size, QSize(100, 30));
        QVERIFY(anchor.anchorName().isEmpty());
        // A name is what counts as content: the same object reports true once it has one.
        QVERIFY(!anchor.hasContent());
        anchor.setAnchorName(QStringLiteral("form"));
        QVERIFY(anchor.hasContent());
    }

    void element_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("inside");
        QTest::newRow("named") << "intro" << "<a id=\"anchor-intro\">&nbsp;</a>";
        // Without a name the wrapper div is still written, but with nothing inside it.
        QTest::newRow("unnamed") << "" << "";
        // Names of older pages were never checked.
        QTest::newRow("older name") << "a\"b<c" << "<a id=\"anchor-a&quot;b&lt;c\">&nbsp;</a>";
    }

    void element()
    {
        QFETCH(QString, name);
        QFETCH(QString, inside);
        TrelmDataAnchor anchor;
        anchor.geometry.pos = QPoint(4, 8);
        anchor.setAnchorName(name);
        HTMLElementTemplateContext context;
        context.setInternalPreview(false);
        // The style is taken from sizeCss() itself, so this test pins the wrapper and what is
        // inside it. The literal style text is pinned in placedInPage().
        QCOMPARE(anchor.generateHtml(&context),
                 QStringLiteral("<div class=\"zu-comp\" style=\"")
                     + anchor.sizeCss(&context, anchor.geometry.z) + QStringLiteral("\">") + inside
                     + QStringLiteral("</div>"));
        // Without a context the result is empty, with not even the wrapper.
        QCOMPARE(anchor.generateHtml(nullptr), QString());
    }

    void placedInPage()
    {
        TrelmDataAnchor anchor;
        anchor.geometry.pos = QPoint(7, 9);
        anchor.setAnchorName(QStringLiteral("intro"));
        QTemporaryDir dir;
        GenerationRun run(nullptr, dir.path() + QStringLiteral("/out/"));
        HTMLGenerationContext context(&run.global, QStringLiteral("index.wpml"));
        // The 3 must come out as z-index:3, and the position 7, 9 as left and top.
        anchor.generateElement(&context, 3);
        QCOMPARE(context.output(),
                 QStringLiteral("<div class=\"zu-comp\" style=\"position:absolute;z-index:3;left:7px;"
                                "top:9px;width:100px;height:30px;\"><a id=\"anchor-intro\">&nbsp;</a>"
                                "</div>"));
        HTMLGenerationContext silent(&run.global, QStringLiteral("index.wpml"));
        // With output off the same call must leave the context empty.
        silent.setOutputEnabled(false);
        anchor.generateElement(&silent, 3);
        QVERIFY(silent.output().isEmpty());
    }

    void copyAndModule()
    {
        TrelmDataAnchor anchor;
        anchor.setAnchorName(QStringLiteral("top"));
        anchor.geometry.pos = QPoint(2, 3);
        anchor.hidden_langs = QStringList{QStringLiteral("de")};
        TrelmDataAnchor copy;
        // Null is accepted, and the call returns the object itself.
        QCOMPARE(copy.copyFrom(nullptr), &copy);
        copy.copyFrom(&anchor);
        QCOMPARE(copy.toXmlString(QStringLiteral("dump"), true),
                 anchor.toXmlString(QStringLiteral("dump"), true));

        // A new anchor takes the editor's size; a loaded one keeps its own.
        for (const bool isNew : {true, false}) {
            // The caller owns the module that createModule() returns.
            std::unique_ptr<WysiwygModuleGeneric> module(anchor.createModule());
            QVERIFY(qobject_cast<TrelmModuleAnchor *>(module.get()));
            // Handed to the module and not deleted here; below, module->data() shows the size this
            // object was given or kept.
            auto *data = new TrelmDataAnchor;
            data->geometry.size = QSize(60, 20);
            module->setData(data);
            // Must follow setData(), as it is the step that decides between the 140 × 35 of a new
            // anchor and the stored 60 × 20.
            module->initComponent(isNew);
            QCOMPARE(module->data()->geometry.size, isNew ? QSize(140, 35) : QSize(60, 20));
            QCOMPARE(module->inspectorSheetNames(),
                     (QStringList{"InspectorAnchor_general", "InspectorGeometry"}));
            QCOMPARE(module->inspectorTitle(), QStringLiteral("Anchor properties"));
            QVERIFY(!module->isRotatable());
            QVERIFY(!module->onPropertyChanged(nullptr, data, module->referenceData()));
        }
    }

    // Every element survives saving and reading; an anchor has no box style.
    void storedForm()
    {
        TrelmDataAnchor anchor;
        anchor.setAnchorName(QStringLiteral("contact form"));
        anchor.hidden_langs = QStringList{QStringLiteral("en")};
        const QString xml = anchor.toXmlString(QStringLiteral("dump"), true);

        QDomDocument document;
        QVERIFY(document.setContent(xml));
        QStringList names;
        // Visits direct children only, in document order, so the list below fixes both which
        // elements are written and their sequence. Adding a stored field means extending it.
        for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            names << child.tagName();
        }
        QCOMPARE(names, (QStringList{"geometry", "lang_datas", "anchor_name", "unid",
                                     "hidden_langs", "text_vector"}));
        QCOMPARE(document.documentElement().firstChildElement(QStringLiteral("anchor_name"))
                     .attribute(QStringLiteral("val")),
                 QStringLiteral("contact form"));

        // Goes by class name, as a reader does that knows the type only from text; a name that
        // can't be created gives no object to read into.
        const std::unique_ptr<XmlMapping> read =
            XmlMapping::createByClassName(QStringLiteral("TrelmDataAnchor"));
        QVERIFY(read);
        QVERIFY(read->fromXmlString(xml, QStringLiteral("dump")));
        const auto *copy = dynamic_cast<const TrelmDataAnchor *>(read.get());
        QVERIFY(copy);
        QCOMPARE(copy->anchorName(), QStringLiteral("contact form"));
        QCOMPARE(copy->hidden_langs, QStringList{QStringLiteral("en")});
        // Writing what was read must give the same text, unid included.
        QCOMPARE(copy->toXmlString(QStringLiteral("dump"), true), xml);
    }
};

QUILLORA_TEST_MAIN(tst_TrelmDataAnchor)
#include "tst_trelmdataanchor.moc"
