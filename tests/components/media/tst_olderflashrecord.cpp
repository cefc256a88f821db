/*
 * Reads old Flash records from XML and checks what migrateComponent() makes of them. readFlash()
 * builds a record around a given piece of variables XML and convertFlashRecord() narrows the
 * converted object to TrelmDataFlash; both answer null on failure, so the tests check the pointer
 * before they go on. The last test does without a conversion and looks at the record itself as the
 * holder of a file reference.
 */
#include "components/media/trelmdataflash.h"
#include "components/media/webcompflashdata.h"
#include "model/site/resourcereferenceoperation.h"

#include "support/testprogram.h"

#include <QtTest>

#include <memory>

// The Flash record of pages written by the previous generation.
namespace {

std::unique_ptr<WebCompFlashData> readFlash(const QString &variables)
{
    auto record = std::make_unique<WebCompFlashData>();
    // The variables take the place of %1 as the last child; an empty string gives a record without
    // any flash_vars element.
    const QString item =
        QStringLiteral("<OBJECT><rect x=\"3\" y=\"4\" width=\"320\" height=\"240\"/>"
                       "<bg_properties><border_size val=\"1\"/></bg_properties>"
                       "<file><url val=\"intro.swf\"/><type val=\"4\"/></file>%1</OBJECT>")
            .arg(variables);
    if (!record->fromXmlString(item, QStringLiteral("OBJECT")))
        return nullptr;
    return record;
}

std::unique_ptr<TrelmDataFlash> convertFlashRecord(WebCompFlashData *record, double version)
{
    // The cast is tried while result still owns the object, so an object of another type is
    // destroyed on return, and a null result simply casts to null. Ownership moves by release()
    // only once the cast has succeeded.
    std::unique_ptr<XmlMapping> result = record->migrateComponent(version);
    auto *flash = dynamic_cast<TrelmDataFlash *>(result.get());
    if (!flash)
        return nullptr;
    result.release();
    return std::unique_ptr<TrelmDataFlash>(flash);
}

} // namespace

class TestOlderFlashRecord : public QObject
{
    Q_OBJECT

private slots:
    void variablesInOrder();
    void emptyVariableList();
    void otherVersion();
    void fileIsAReference();
};

void TestOlderFlashRecord::variablesInOrder()
{
    // Having b before a shows that the order of the file is kept and not sorted by name. The third
    // variable has no value element and must come out with an empty value.
    auto record = readFlash(QStringLiteral(
        "<flash_vars><OBJECT><name val=\"b\"/><value val=\"2\"/></OBJECT>"
        "<OBJECT><name val=\"a\"/><value val=\"1\"/></OBJECT>"
        "<OBJECT><name val=\"c\"/></OBJECT></flash_vars>"));
    QVERIFY(record);
    auto flash = convertFlashRecord(record.get(), WebCompData::MigrationVersion);
    QVERIFY(flash);
    QCOMPARE(flash->geometry.pos, QPoint(3, 4));
    QCOMPARE(flash->geometry.size_kp_ratio, QSize(320, 240));
    QVERIFY(!flash->geometry.kp_ratio);
    QCOMPARE(flash->file.trimmedUrl(), QStringLiteral("intro.swf"));
    QCOMPARE(flash->file.linkType(), int(HyperLink::FileLink));
    QCOMPARE(flash->flash_vars.size(), 3);
    QCOMPARE(flash->flash_vars.at(0).name(), QStringLiteral("b"));
    QCOMPARE(flash->flash_vars.at(0).value(), QStringLiteral("2"));
    QCOMPARE(flash->flash_vars.at(1).name(), QStringLiteral("a"));
    QCOMPARE(flash->flash_vars.at(2).name(), QStringLiteral("c"));
    QVERIFY(flash->flash_vars.at(2).value().isEmpty());
    QVERIFY(flash->comp_desc.isEmpty());
    QVERIFY(!flash->use_fullscreen);

    // Written and read back, the record keeps its variables.
    WebCompFlashData reread;
    // The record is written after its conversion, so this also shows that migrateComponent() took
    // no variables out of it.
    QVERIFY(reread.fromXmlString(record->toXmlString(QStringLiteral("OBJECT"), true),
                                 QStringLiteral("OBJECT")));
    QCOMPARE(reread.flash_vars.size(), 3);
    QCOMPARE(reread.flash_vars.at(1).value(), QStringLiteral("1"));
}

void TestOlderFlashRecord::emptyVariableList()
{
    auto record = readFlash(QStringLiteral("<flash_vars/>"));
    QVERIFY(record);
    auto flash = convertFlashRecord(record.get(), WebCompData::MigrationVersion);
    QVERIFY(flash);
    QVERIFY(flash->flash_vars.isEmpty());
}

void TestOlderFlashRecord::otherVersion()
{
    auto record = readFlash(QString());
    QVERIFY(record);
    // Unlike MigrationVersion, 2.4 yields no Flash component from the same kind of record.
    QVERIFY(!convertFlashRecord(record.get(), 2.4));
}

void TestOlderFlashRecord::fileIsAReference()
{
    auto record = readFlash(QString());
    QVERIFY(record);
    // The operation gathers names while it is applied, so results() is read afterwards.
    ResourceReferenceOperation files(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    static_cast<ResourceReferenceTarget *>(record.get())->applyOperation(&files);
    QCOMPARE(files.results(), QStringList{QStringLiteral("intro.swf")});

    const std::unique_ptr<XmlMapping> clone = record->clone();
    auto *copy = dynamic_cast<WebCompFlashData *>(clone.get());
    QVERIFY(copy);
    QCOMPARE(copy->file.trimmedUrl(), QStringLiteral("intro.swf"));
}

QUILLORA_TEST_MAIN(TestOlderFlashRecord)
#include "tst_olderflashrecord.moc"
