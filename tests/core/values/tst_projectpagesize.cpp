#include "core/values/projectpagesize.h"

#include "support/testprogram.h"

#include <QtTest>

namespace {

// Page settings keep the size under "workspace".
class PageFixture : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *ctx) override { mapObject(ctx, QStringLiteral("workspace"), &workspace); }

    ProjectPageSize workspace;
};

} // namespace

class tst_ProjectPageSize : public QObject
{
    Q_OBJECT

private slots:
    void storedForm_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("centered");
        QTest::addColumn<QString>("xml");

        QTest::newRow("new") << QSize(800, 1300) << true
                             << QStringLiteral("<dump>\n  <workspace>\n    <size width=\"800\" height=\"1300\"/>\n"
                                               "    <centered val=\"true\"/>\n  </workspace>\n</dump>\n");
        QTest::newRow("wide, left") << QSize(1200, 640) << false
                                    << QStringLiteral("<dump>\n  <workspace>\n    <size width=\"1200\" height=\"640\"/>\n"
                                                      "    <centered val=\"false\"/>\n  </workspace>\n</dump>\n");
    }

    void storedForm()
    {
        QFETCH(QSize, size);
        QFETCH(bool, centered);
        QFETCH(QString, xml);

        PageFixture page;
        if (size != QSize(800, 1300) || !centered) {
            page.workspace.setSize(size);
            page.workspace.setCentered(centered);
        }
        QCOMPARE(page.toXmlString(QStringLiteral("dump"), false), xml);

        PageFixture read;
        read.workspace.setSize(QSize(1, 1));
        read.workspace.setCentered(!centered);
        QVERIFY(read.fromXmlString(xml, QStringLiteral("dump")));
        QCOMPARE(read.workspace.size(), size);
        QCOMPARE(read.workspace.isCentered(), centered);
    }

    void missingElementsKeepTheValues()
    {
        PageFixture page;
        page.workspace.setSize(QSize(640, 480));
        QVERIFY(page.fromXmlString(QStringLiteral("<dump><workspace><centered val=\"0\"/></workspace></dump>"),
                                   QStringLiteral("dump")));
        QCOMPARE(page.workspace.size(), QSize(640, 480));
        QVERIFY(!page.workspace.isCentered());
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_ProjectPageSize)
#include "tst_projectpagesize.moc"
