/*
 * Checks the XML form of ComponentClipboardContext, a key, a resource path and a page that travel
 * together as text. Each row is written from one object and compared character by character, then
 * read into a second object whose three values must match. A last test reads an incomplete element
 * into a filled object.
 */
#include "core/serialization/componentclipboardcontext.h"

#include "support/testprogram.h"

#include <QtTest>

class tst_ComponentClipboardContext : public QObject
{
    Q_OBJECT

private slots:
    void writtenForm_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("resources");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("xml");

        // Empty values are not skipped: each of the three elements is written, with an empty val.
        QTest::newRow("default") << QString() << QString() << QString()
                                 << QStringLiteral("<context>\n"
                                                   "  <key val=\"\"/>\n"
                                                   "  <path_resources val=\"\"/>\n"
                                                   "  <key_page val=\"\"/>\n"
                                                   "</context>\n");
        // The ampersand in the page name is the one character here that needs escaping, and
        // reading has to turn "&amp;" back into it.
        QTest::newRow("filled") << QStringLiteral("/sites/a/web_project.xml")
                                << QStringLiteral("/sites/a/resources/")
                                << QStringLiteral("index & more.wpml")
                                << QStringLiteral("<context>\n"
                                                  "  <key val=\"/sites/a/web_project.xml\"/>\n"
                                                  "  <path_resources val=\"/sites/a/resources/\"/>\n"
                                                  "  <key_page val=\"index &amp; more.wpml\"/>\n"
                                                  "</context>\n");
    }

    void writtenForm()
    {
        QFETCH(QString, key);
        QFETCH(QString, resources);
        QFETCH(QString, page);
        QFETCH(QString, xml);

        ComponentClipboardContext context;
        context.setContext(key, resources, page);
        QCOMPARE(context.toXmlString(QStringLiteral("context"), false), xml);

        // Reading into a new object matters: in the one just written, a field that was not read
        // would still hold the right value.
        ComponentClipboardContext back;
        QVERIFY(back.fromXmlString(xml, QStringLiteral("context")));
        // In the default row the expected strings are null and the ones read may be merely empty;
        // QString's comparison treats the two as equal.
        QCOMPARE(back.key, key);
        QCOMPARE(back.resourcePath(), resources);
        QCOMPARE(back.page(), page);
    }

    void missingFieldKeepsValue()
    {
        ComponentClipboardContext context;
        context.setContext(QStringLiteral("k"), QStringLiteral("r"), QStringLiteral("p"));
        // The element lacks path_resources, so "r" stays while the other two values are replaced.
        // Reading does not clear the object first, so one that is reused keeps old values wherever
        // the text is silent.
        QVERIFY(context.fromXmlString(QStringLiteral("<c><key val=\"k2\"/><key_page val=\"p2\"/></c>"),
                                      QStringLiteral("c")));
        QCOMPARE(context.key, QStringLiteral("k2"));
        QCOMPARE(context.resourcePath(), QStringLiteral("r"));
        QCOMPARE(context.page(), QStringLiteral("p2"));
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_ComponentClipboardContext)
#include "tst_componentclipboardcontext.moc"
