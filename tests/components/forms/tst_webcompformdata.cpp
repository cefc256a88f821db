#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmlanguagedatacontactform.h"
#include "components/forms/webcompformdata.h"
#include "model/site/resourcereferenceoperation.h"

#include "support/testprogram.h"

#include <QtTest>

#include <cmath>
#include <memory>

// Contact forms as pages of the previous generation stored them, and what
// they become when their page is read.
namespace {

const QString BaseFields = QStringLiteral(
    "<rect x=\"0\" y=\"0\" width=\"300\" height=\"200\"/>\n<z_index val=\"4\"/>\n"
    "<bg_properties>\n<border_size val=\"2\"/>\n</bg_properties>\n");

std::unique_ptr<WebCompFormData> readForm(const QString &fields)
{
    auto record = std::make_unique<WebCompFormData>();
    if (!record->fromXmlString(QStringLiteral("<OBJECT type=\"WebCompFormData\">") + fields
                                   + QStringLiteral("</OBJECT>"),
                               QStringLiteral("OBJECT")))
        return nullptr;
    return record;
}

std::unique_ptr<TrelmDataContactForm> convert(WebCompFormData &record)
{
    std::unique_ptr<XmlMapping> converted = record.migrateComponent(2.5);
    auto *form = dynamic_cast<TrelmDataContactForm *>(converted.get());
    if (!form)
        return nullptr;
    converted.release();
    return std::unique_ptr<TrelmDataContactForm>(form);
}

} // namespace

class TestWebCompFormData : public QObject
{
    Q_OBJECT

private slots:
    void baseFieldsOnly();
    void fieldsColoursAndTexts();
    void labelsPerLanguageInOrder();
    void otherVersionsConvertIntoNothing_data();
    void otherVersionsConvertIntoNothing();
    void copyAndStoredForm();
    void operationsReachThePostFile();
};

void TestWebCompFormData::baseFieldsOnly()
{
    const auto record = readForm(BaseFields);
    QVERIFY(record);
    const auto form = convert(*record);
    QVERIFY(form);
    QCOMPARE(form->geometry.pos, QPoint(0, 0));
    QCOMPARE(form->geometry.size, QSize(300, 200));
    QCOMPARE(form->geometry.size_kp_ratio, QSize(296, 196));
    QVERIFY(!form->geometry.kp_ratio);
    QCOMPARE(form->geometry.z, 4);
    QCOMPARE(form->background.border_size, 2);
    QCOMPARE(form->nb_form_fields, 0);
    QVERIFY(form->form_items.isEmpty());
    QVERIFY(form->has_reset_field);
    QVERIFY(!form->field_bg_color.isThemeColor());
    QCOMPARE(form->field_bg_color.color(), QColor(100, 100, 100, 150));
    QCOMPARE(form->field_border_color.color(), QColor(100, 100, 100, 255));
    // What the old form has no counterpart for keeps the new form's value.
    const TrelmDataContactForm fresh;
    QCOMPARE(form->reply_to_user_email, fresh.reply_to_user_email);
    QCOMPARE(form->buttons_alignment, fresh.buttons_alignment);
}

void TestWebCompFormData::fieldsColoursAndTexts()
{
    const auto record = readForm(
        BaseFields
        + QStringLiteral("<nb_form_fields val=\"2\"/>\n<form_items>\n"
                         "<OBJECT><type val=\"3\"/></OBJECT>\n"
                         "<OBJECT><type val=\"4\"/><is_mandatory val=\"true\"/>"
                         "<max_char val=\"80\"/></OBJECT>\n"
                         "<OBJECT><type val=\"0\"/><align val=\"1\"/></OBJECT>\n"
                         "</form_items>\n"
                         "<file_form_post><ref val=\"post.php\"/></file_form_post>\n"
                         "<field_bg_color val=\"ff0000\" alpha=\"128\"/>\n"
                         "<field_border_color val=\"00ff00\"/>\n"
                         "<form_email_title val=\"Hello\"/>\n<form_email val=\"me@example.org\"/>\n"
                         "<has_reset_field val=\"false\"/>\n"));
    QVERIFY(record);
    const auto form = convert(*record);
    QVERIFY(form);
    QCOMPARE(form->nb_form_fields, 2);
    QCOMPARE(form->form_items.count(), 3);
    const ContactFormFieldRecord &area = form->form_items.at(0);
    QCOMPARE(area.type(), 3);
    QVERIFY(!area.isMandatory());
    QCOMPARE(area.maxChar(), 512);
    QCOMPARE(area.align(), 4);
    QCOMPARE(area.height(), -1);
    QVERIFY(form->form_items.at(1).isMandatory());
    QCOMPARE(form->form_items.at(1).maxChar(), 80);
    QCOMPARE(form->form_items.at(2).align(), 1);

    QVERIFY(!form->field_bg_color.isThemeColor());
    QCOMPARE(form->field_bg_color.color(), QColor(255, 0, 0, 128));
    QCOMPARE(form->field_border_color.color(), QColor(0, 255, 0));
    QCOMPARE(form->form_email_title, QStringLiteral("Hello"));
    QCOMPARE(form->form_email, QStringLiteral("me@example.org"));
    QVERIFY(!form->has_reset_field);
}

void TestWebCompFormData::labelsPerLanguageInOrder()
{
    const auto record = readForm(
        BaseFields
        + QStringLiteral("<data_depend_lang>\n"
                         "<OBJECT type=\"LanguageDependantDataForm\"><lang val=\"fr\"/>"
                         "<labels val=\"Nom;;Message\"/></OBJECT>\n"
                         "<OBJECT type=\"LanguageDependantDataForm\"><lang val=\"en\"/>"
                         "<labels val=\"Name;Mail;Message\"/></OBJECT>\n"
                         "</data_depend_lang>\n"));
    QVERIFY(record);
    const auto form = convert(*record);
    QVERIFY(form);
    QCOMPARE(form->languageData(QStringLiteral("fr"))->labels(),
             (QStringList{QStringLiteral("Nom"), QString(), QStringLiteral("Message")}));
    QCOMPARE(form->languageData(QStringLiteral("en"))->labels(),
             (QStringList{QStringLiteral("Name"), QStringLiteral("Mail"),
                          QStringLiteral("Message")}));
    // The visitor's values are the new record's own.
    QCOMPARE(form->languageData(QStringLiteral("en"))->vals(), TrelmLanguageDataContactForm().vals());
    QCOMPARE(form->languageData(QStringLiteral("en"))->defaultVals(),
             TrelmLanguageDataContactForm().defaultVals());
}

void TestWebCompFormData::otherVersionsConvertIntoNothing_data()
{
    QTest::addColumn<double>("version");
    QTest::addColumn<bool>("converts");
    QTest::newRow("2.5") << 2.5 << true;
    QTest::newRow("2.4") << 2.4 << false;
    QTest::newRow("3.0") << 3.0 << false;
    QTest::newRow("not a number") << std::nan("") << false;
}

void TestWebCompFormData::otherVersionsConvertIntoNothing()
{
    QFETCH(double, version);
    QFETCH(bool, converts);
    WebCompFormData record;
    QCOMPARE(bool(record.migrateComponent(version)), converts);
}

void TestWebCompFormData::copyAndStoredForm()
{
    const auto record = readForm(
        BaseFields
        + QStringLiteral("<nb_form_fields val=\"1\"/>\n<form_items>\n"
                         "<OBJECT><type val=\"5\"/><height val=\"40\"/></OBJECT>\n</form_items>\n"
                         "<field_bg_color val=\"0000ff\" alpha=\"10\"/>\n"
                         "<form_email val=\"a@b.c\"/>\n"));
    QVERIFY(record);
    const QString stored = record->toXmlString(QStringLiteral("OBJECT"), false);
    record->copyFrom(nullptr);
    QCOMPARE(record->toXmlString(QStringLiteral("OBJECT"), false), stored);

    WebCompFormData copy;
    copy.copyFrom(record.get());
    QCOMPARE(copy.toXmlString(QStringLiteral("OBJECT"), false), stored);

    const auto again = readForm(stored.section(QLatin1Char('>'), 1).section(
        QStringLiteral("</OBJECT>"), 0, -2));
    QVERIFY(again);
    QCOMPARE(again->form_items.count(), 1);
    QCOMPARE(again->form_items.at(0).height(), 40);
    QCOMPARE(again->field_bg_color, QColor(0, 0, 255, 10));
    QCOMPARE(again->form_email, QStringLiteral("a@b.c"));
}

void TestWebCompFormData::operationsReachThePostFile()
{
    const auto record = readForm(BaseFields
                                 + QStringLiteral("<file_form_post><ref val=\"post.php\"/></file_form_post>"));
    QVERIFY(record);
    QCOMPARE(record->file_form_post.name(), QStringLiteral("post.php"));
    FileReference target(QStringLiteral("post.php"));
    FileReference replacement(QStringLiteral("send.php"));
    ResourceReferenceOperation replace(ResourceReferenceOperation::REPLACE_RESOURCE_REFERENCE);
    replace.setTarget(&target);
    replace.setReplacement(&replacement);
    static_cast<ResourceReferenceTarget *>(record.get())->applyOperation(&replace);
    QCOMPARE(record->file_form_post.name(), QStringLiteral("send.php"));
}

QUILLORA_TEST_MAIN(TestWebCompFormData)
#include "tst_webcompformdata.moc"
