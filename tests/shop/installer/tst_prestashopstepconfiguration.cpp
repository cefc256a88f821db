/*
 * Tests the form of PrestaShopStepConfiguration and the MySqlNameValidator that cleans table
 * prefixes. Values go in through setValue() or simulated typing and are read back with value(),
 * while fieldWidget() gives access to the widget behind a field. Choosing a language selects a
 * country, and choosing a country selects a time zone; the tests check that this chain runs in one
 * direction. Each slot builds its own page or validator, so the slots share no state and their
 * order does not matter.
 */
#include "shop/installer/mysqlnamevalidator.h"
#include "shop/installer/prestashopstepconfiguration.h"

#include "support/testprogram.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using Page = PrestaShopStepConfiguration;

class tst_PrestaShopStepConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void languageSelectsCountryAndZone_data();
    void languageSelectsCountryAndZone();
    void countryWithoutZone();
    void setValue_data();
    void setValue();
    void textsTrimmedPasswordKept();
    void nameFields_data();
    void nameFields();
    void prefixValidator_data();
    void prefixValidator();
    void prefixFieldRewritesInput();
    void summary();
    void fieldWidget();
};

void tst_PrestaShopStepConfiguration::form()
{
    Page page;
    QCOMPARE(page.objectName(), QString("PrestaShopStepConfiguration"));
    QCOMPARE(page.value(Page::FieldDbTablePrefix), QString("zu_ps_"));
    QVERIFY(Page::fieldWidget<QLineEdit *>(&page, Page::FieldDbTablePrefix)->isReadOnly());
    QCOMPARE(Page::fieldWidget<QLineEdit *>(&page, Page::FieldAdminPassword)->echoMode(),
             QLineEdit::PasswordEchoOnEdit);
    auto *engines = Page::fieldWidget<QComboBox *>(&page, Page::FieldDbEngine);
    QCOMPARE(engines->count(), 2);
    // The first engine is also the preset one: summary() below expects MyISAM without having
    // chosen it.
    QCOMPARE(engines->itemText(0), QString("MyISAM"));
    auto *languages = Page::fieldWidget<QComboBox *>(&page, Page::FieldLanguage);
    QStringList codes;
    for (int row = 0; row < languages->count(); ++row)
        codes << languages->itemData(row, Qt::UserRole).toString();
    QCOMPARE(codes, QStringList({"de", "en", "es", "fr", "it"}));
    QCOMPARE(page.languageIndex("fr"), 3);
    // Codes are matched with their case, and -1 means that there is no such language.
    QCOMPARE(page.languageIndex("FR"), -1);
    // The lists come from the compiled-in reference files.
    QVERIFY(Page::fieldWidget<QComboBox *>(&page, Page::FieldCountry)->count() > 200);
    QVERIFY(Page::fieldWidget<QComboBox *>(&page, Page::FieldTimeZone)->count() > 300);
    QCOMPARE(page.value(Page::Field(11)), QString());
    // A number that names no field gives a null text, so callers may pass a value cast to Field
    // without a check of their own.
    QVERIFY(page.value(Page::Field(-1)).isNull());
}

void tst_PrestaShopStepConfiguration::languageSelectsCountryAndZone_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("zone");
    QTest::newRow("fr") << "fr" << "FR" << "Europe_Paris";
    QTest::newRow("en") << "en" << "US" << "America_New_York";
    QTest::newRow("de") << "de" << "DE" << "Europe_Berlin";
}

void tst_PrestaShopStepConfiguration::languageSelectsCountryAndZone()
{
    QFETCH(QString, language);
    QFETCH(QString, country);
    QFETCH(QString, zone);
    Page page;
    auto *languages = Page::fieldWidget<QComboBox *>(&page, Page::FieldLanguage);
    // A change of the current item, as a choice in the list makes it.
    languages->setCurrentIndex(-1);
    // A combo box reports a change only if the index really differs. Without the step to -1, a
    // language that is already current would emit nothing, and the country would not be selected
    // by this line.
    languages->setCurrentIndex(page.languageIndex(language));
    QCOMPARE(page.value(Page::FieldLanguage), language);
    QCOMPARE(page.value(Page::FieldCountry), country);
    QCOMPARE(page.value(Page::FieldTimeZone), zone);
    // Another zone may then be chosen; nothing else follows it.
    page.setValue(Page::FieldTimeZone, "Asia_Tokyo");
    QCOMPARE(page.value(Page::FieldTimeZone), QString("Asia_Tokyo"));
    QCOMPARE(page.value(Page::FieldCountry), country);
}

void tst_PrestaShopStepConfiguration::countryWithoutZone()
{
    Page page;
    page.setValue(Page::FieldCountry, "FR");
    // Setting a zone first matters for the check below: it shows that the old zone is cleared, not
    // just that none was ever chosen.
    QCOMPARE(page.value(Page::FieldTimeZone), QString("Europe_Paris"));
    // Uninhabited islands such as Bouvet Island have no zone in the table.
    auto *countries = Page::fieldWidget<QComboBox *>(&page, Page::FieldCountry);
    int withoutZone = -1;
    // Takes the first of the two codes that the country list contains; findData() gives -1 for one
    // that is missing.
    for (const char *code : {"BV", "HM"}) {
        withoutZone = countries->findData(code, Qt::UserRole);
        if (withoutZone >= 0)
            break;
    }
    QVERIFY(withoutZone >= 0);
    countries->setCurrentIndex(withoutZone);
    QCOMPARE(Page::fieldWidget<QComboBox *>(&page, Page::FieldTimeZone)->currentIndex(), -1);
    QCOMPARE(page.value(Page::FieldTimeZone), QString());
}

void tst_PrestaShopStepConfiguration::setValue_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("index");
    QTest::newRow("engine InnoDB") << int(Page::FieldDbEngine) << "InnoDB" << 1;
    QTest::newRow("engine MyISAM") << int(Page::FieldDbEngine) << "MyISAM" << 0;
    // Matching is exact, so "innodb" does not find "InnoDB". An unknown value leaves no item
    // selected instead of keeping the former choice.
    QTest::newRow("unknown engine") << int(Page::FieldDbEngine) << "innodb" << -1;
    QTest::newRow("country in lower case") << int(Page::FieldCountry) << "fr" << -1;
    // Position 4 is the last of de, en, es, fr, it, counted from 0.
    QTest::newRow("language") << int(Page::FieldLanguage) << "it" << 4;
    QTest::newRow("unknown language") << int(Page::FieldLanguage) << "pt" << -1;
}

void tst_PrestaShopStepConfiguration::setValue()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(int, index);
    Page page;
    auto *combo = Page::fieldWidget<QComboBox *>(&page, Page::Field(field));
    QVERIFY(combo);
    page.setValue(Page::Field(field), value);
    QCOMPARE(combo->currentIndex(), index);
    // With index -1 the field reads as an empty text, so a rejected value does not come back from
    // value().
    QCOMPARE(page.value(Page::Field(field)), index < 0 ? QString() : value);
}

void tst_PrestaShopStepConfiguration::textsTrimmedPasswordKept()
{
    Page page;
    page.setValue(Page::FieldShopName, "  My shop ");
    // The widget keeps the blanks as given; they are cut off when value() reads the field, not
    // when it is set.
    QCOMPARE(Page::fieldWidget<QLineEdit *>(&page, Page::FieldShopName)->text(),
             QString("  My shop "));
    QCOMPARE(page.value(Page::FieldShopName), QString("My shop"));
    page.setValue(Page::FieldEmail, " admin@example.com\t");
    QCOMPARE(page.value(Page::FieldEmail), QString("admin@example.com"));
    // Blanks can be part of a password, so this field is exempt from the trimming.
    page.setValue(Page::FieldAdminPassword, " pass word ");
    QCOMPARE(page.value(Page::FieldAdminPassword), QString(" pass word "));
    // No check follows: a number without a field must simply be ignored and not crash.
    page.setValue(Page::Field(42), "nothing");
}

void tst_PrestaShopStepConfiguration::nameFields_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("compound first name") << int(Page::FieldFirstName) << "Jean-Éric de la Tour"
                                         << "Jean-Éric de la Tour";
    QTest::newRow("percent in the first name") << int(Page::FieldFirstName) << "50%" << "50";
    QTest::newRow("percent in the last name") << int(Page::FieldLastName) << "Dupont%<>"
                                              << "Dupont";
}

void tst_PrestaShopStepConfiguration::nameFields()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Page page;
    auto *edit = Page::fieldWidget<QLineEdit *>(&page, Page::Field(field));
    // Typed key by key, because setText() does not validate. The validator refuses single
    // characters and the others stay: of "50%" the 5 and the 0 are kept and the percent sign is
    // dropped.
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), kept);
    QVERIFY(edit->hasAcceptableInput());
    edit->clear();
    // An empty name is not acceptable, which lets the form tell that the field still has to be
    // filled in.
    QVERIFY(!edit->hasAcceptableInput());
}

void tst_PrestaShopStepConfiguration::prefixValidator_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("newPos");
    QTest::addColumn<int>("state");
    const int acceptable = QValidator::Acceptable;
    QTest::newRow("plain") << "zu_ps_" << 6 << "zu_ps_" << 6 << acceptable;
    // Of the 11 characters, the accented letter becomes a plain e, and the hyphen, the sharp s and
    // the space go, which leaves 8. The cursor moves back from 11 to 8 with them.
    QTest::newRow("accents, sharp s, hyphen and space") << "Préfixe-ß 2" << 11 << "Prefixe2" << 8
                                                        << acceptable;
    // One character becomes two here, so the text grows and the cursor moves on from 1 to 2.
    QTest::newRow("ligature") << QString::fromUtf8("\xef\xac\x81") << 1 << "fi" << 2 << acceptable;
    QTest::newRow("cut to 29") << QString(40, 'a') << 40 << QString(29, 'a') << 29 << acceptable;
    // Intermediate and not Invalid, since a line edit refuses input that is Invalid and could then
    // not be emptied.
    QTest::newRow("empty") << "" << 0 << "" << 0 << int(QValidator::Intermediate);
    QTest::newRow("nothing left") << "%$ -" << 4 << "" << 0 << int(QValidator::Intermediate);
}

void tst_PrestaShopStepConfiguration::prefixValidator()
{
    QFETCH(QString, input);
    QFETCH(int, pos);
    QFETCH(QString, output);
    QFETCH(int, newPos);
    QFETCH(int, state);
    MySqlNameValidator validator;
    QString text = input;
    // Both arguments are passed by reference: validate() rewrites the text and moves the cursor
    // position along with it, so pos holds the new value afterwards.
    QCOMPARE(int(validator.validate(text, pos)), state);
    QCOMPARE(text, output);
    QCOMPARE(pos, newPos);
    text = input;
    // Starts again from the raw input, as fixup() has to arrive at the same text as validate() by
    // itself.
    validator.fixup(text);
    QCOMPARE(text, output);
}

void tst_PrestaShopStepConfiguration::prefixFieldRewritesInput()
{
    Page page;
    auto *prefix = Page::fieldWidget<QLineEdit *>(&page, Page::FieldDbTablePrefix);
    // Removes the preset "zu_ps_" first, as insert() adds at the cursor. Unlike setText(),
    // insert() validates its result, and it works from code although the field is read-only for
    // the user.
    prefix->setText(QString());
    prefix->insert(QString::fromUtf8("shop\xef\xac\x81-"));
    QCOMPARE(prefix->text(), QString("shopfi"));
    // Four letters of "shop" plus the two from the ligature; the hyphen is gone and must not be
    // counted.
    QCOMPARE(prefix->cursorPosition(), 6);
}

void tst_PrestaShopStepConfiguration::summary()
{
    Page page;
    page.setValue(Page::FieldShopName, "Corner shop");
    page.setValue(Page::FieldAdminPassword, "secret-password");
    page.setValue(Page::FieldCountry, "FR");
    const QStringList lines = page.summary().split('\n');
    // One line for each entry, in a fixed order that the indexes below rely on.
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines.at(0), QString("* Engine: MyISAM"));
    QCOMPARE(lines.at(3), QString("* Shop name: Corner shop"));
    QVERIFY(lines.at(7).startsWith("* Admin password: *"));
    QVERIFY(!page.summary().contains("secret"));
    page.setValue(Page::FieldAdminPassword, "x");
    // A password of one character gives the same line as the long one before, so the number of
    // asterisks does not reveal its length.
    QCOMPARE(page.summary().split('\n').at(7), lines.at(7));
    QCOMPARE(lines.at(9), QString("* Country: FR"));
    QCOMPARE(lines.at(10), QString("* Timezone: Europe_Paris"));
}

void tst_PrestaShopStepConfiguration::fieldWidget()
{
    Page page;
    QCOMPARE(Page::fieldWidget<QLineEdit *>(&page, Page::FieldShopName),
             page.findChild<QLineEdit *>("lePrestaShopName"));
    // Needed besides the comparison above, which would also hold if both sides were null.
    QVERIFY(Page::fieldWidget<QLineEdit *>(&page, Page::FieldShopName));
    // The result is null if the widget is not of the type asked for, or if there is no page, so a
    // caller has to test it before use.
    QCOMPARE(Page::fieldWidget<QLineEdit *>(&page, Page::FieldCountry), nullptr);
    QVERIFY(Page::fieldWidget<QComboBox *>(&page, Page::FieldCountry));
    QCOMPARE(Page::fieldWidget<QLineEdit *>(nullptr, Page::FieldShopName), nullptr);
}

QUILLORA_TEST_MAIN(tst_PrestaShopStepConfiguration)
#include "tst_prestashopstepconfiguration.moc"
