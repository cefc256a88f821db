/*
 * Checks that the older anchor record, read from XML, turns into a TrelmDataAnchor with its
 * position, size, stacking order and name, and that records copy correctly. Migration is asked for
 * by version number and gives null for one the record doesn't handle.
 */
#include "components/anchor/trelmdataanchor.h"
#include "components/anchor/webcompanchordata.h"

#include "support/testprogram.h"

#include <QtTest>

#include <memory>

// The anchor record of pages written by the previous generation.
class TestOlderAnchorRecord : public QObject
{
    Q_OBJECT

private slots:
    void converts_data();
    void converts();
    void otherVersion();
    void copies();
};

void TestOlderAnchorRecord::converts_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("named") << "top";
    // An unnamed anchor must still convert, with its name left empty.
    QTest::newRow("empty name") << "";
}

void TestOlderAnchorRecord::converts()
{
    QFETCH(QString, name);
    WebCompAnchorData record;
    QVERIFY(record.fromXmlString(
        QStringLiteral("<OBJECT><rect x=\"10\" y=\"20\" width=\"50\" height=\"30\"/><z_index val=\"4\"/>"
                       "<bg_properties><border_size val=\"3\"/></bg_properties>"
                       "<anchor_name val=\"%1\"/></OBJECT>")
            .arg(name),
        QStringLiteral("OBJECT")));
    QVERIFY(!record.languageDataClassName());
    // The result belongs to the caller, hence the unique_ptr; the anchor pointer below merely
    // looks into it.
    std::unique_ptr<XmlMapping> result = record.migrateComponent(WebCompData::MigrationVersion);
    auto *anchor = dynamic_cast<TrelmDataAnchor *>(result.get());
    QVERIFY(anchor);
    QCOMPARE(anchor->geometry.pos, QPoint(10, 20));
    QCOMPARE(anchor->geometry.size, QSize(50, 30));
    // The ratio size is filled from the rectangle as well, although keeping the ratio stays off.
    QCOMPARE(anchor->geometry.size_kp_ratio, QSize(50, 30));
    QCOMPARE(anchor->geometry.z, 4);
    QVERIFY(!anchor->geometry.kp_ratio);
    QCOMPARE(anchor->anchor_name, name);
    // The anchor draws no box.
    QVERIFY(!anchor->toXmlString(QStringLiteral("OBJECT"), true).contains(QLatin1String("border_size")));
}

void TestOlderAnchorRecord::otherVersion()
{
    WebCompAnchorData record;
    record.anchor_name = QStringLiteral("top");
    QVERIFY(!record.migrateComponent(2.4));
}

void TestOlderAnchorRecord::copies()
{
    WebCompAnchorData source;
    source.anchor_name = QStringLiteral("top");
    source.rect = QRect(1, 2, 3, 4);
    WebCompAnchorData copy;
    copy.copyFrom(&source);
    QCOMPARE(copy.anchor_name, QStringLiteral("top"));
    QCOMPARE(copy.rect, QRect(1, 2, 3, 4));
    // The copy takes over the source's unid too and doesn't keep one of its own.
    QCOMPARE(copy.unid, source.unid);
    // Copying from null must leave the record as it was, so the name from the first copy is still
    // there.
    copy.copyFrom(nullptr);
    QCOMPARE(copy.anchor_name, QStringLiteral("top"));
}

QUILLORA_TEST_MAIN(TestOlderAnchorRecord)
#include "tst_olderanchorrecord.moc"
