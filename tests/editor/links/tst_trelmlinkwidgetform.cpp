/*
 * Runs the set-up code of the link form on bare widgets and checks what it leaves behind: names,
 * sizes, page order, empty controls, an input limit and the translated texts. Each test slot
 * builds its own top widget and form, so no state passes from one test to the next. The last test
 * joins the two helpers: it takes the form's texts with textsOf(), retranslates the form under a
 * MarkingTranslator, takes them again and compares the two maps. The order matters there, since
 * the first map must hold the unmarked texts.
 */
#include "editor/links/trelmlinkwidgetform.h"

#include "widgets/editors/comboboxlanguages.h"
#include "editor/resources/resourcesfilestreeview.h"
#include "editor/resources/resourcespagestreeview.h"

#include "support/testprogram.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

namespace {

// Answers every lookup of the form's context with a marked text, so that a
// second retranslateUi() shows which controls took a text.
class MarkingTranslator : public QTranslator
{
public:
    // The null string returned for a foreign context means "no translation here", so Qt falls back
    // to the source text and texts from other classes stay unmarked.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "trelm_link_widgetClass") != 0)
            return QString();
        // The source "Email" would come back as "T:Email", so a marked text still shows what it
        // was made from.
        return QStringLiteral("T:") + QString::fromUtf8(sourceText);
    }
};

// Every visible text of the labels, buttons and group boxes below top.
QMap<QString, QString> textsOf(QWidget *top)
{
    // Keyed by object name, so widgets sharing a name, or having none, overwrite one another and
    // the last one found stays. findChildren() searches recursively, which also brings in the
    // controls on stack pages that are not current.
    QMap<QString, QString> texts;
    for (QLabel *label : top->findChildren<QLabel *>())
        texts.insert(label->objectName(), label->text());
    for (QAbstractButton *button : top->findChildren<QAbstractButton *>())
        texts.insert(button->objectName(), button->text());
    for (QGroupBox *box : top->findChildren<QGroupBox *>())
        texts.insert(box->objectName(), box->title());
    // Unnamed line edits are left out, so they cannot take over the entry under the empty key.
    for (QLineEdit *edit : top->findChildren<QLineEdit *>()) {
        if (!edit->objectName().isEmpty())
            texts.insert(edit->objectName(), edit->text());
    }
    return texts;
}

} // namespace

class tst_TrelmLinkWidgetForm : public QObject
{
    Q_OBJECT

private slots:
    void topWidgetName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // The null name leaves the widget unnamed, the case in which setupUi() has to supply a
        // name itself.
        QTest::newRow("unnamed") << QString() << QStringLiteral("trelm_link_widgetClass");
        QTest::newRow("named") << QStringLiteral("mine") << QStringLiteral("mine");
    }

    void topWidgetName()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QWidget top;
        // The name has to be set before setupUi(), because the test is whether set-up keeps a name
        // that is already there.
        top.setObjectName(name);
        Ui_trelm_link_widgetClass ui;
        ui.setupUi(&top);
        QCOMPARE(top.objectName(), expected);
        QCOMPARE(top.size(), QSize(214, 475));
        QCOMPARE(top.styleSheet(), QStringLiteral("*{font-size:11px;}"));
    }

    void pagesInOrder()
    {
        QWidget top;
        Ui_trelm_link_widgetClass ui;
        ui.setupUi(&top);
        QStringList names;
        for (int i = 0; i < ui.stackedWidget->count(); ++i)
            names << ui.stackedWidget->widget(i)->objectName();
        QCOMPARE(names, (QStringList{"page_link_to_card", "page_link_to_blog", "page_no_link",
                                     "page_internal_link", "page_filelink", "page_external_link",
                                     "page_email_link", "page_switch_lang"}));
        // The page shown first is the second in the stack, index 1, not index 0.
        QCOMPARE(ui.stackedWidget->currentWidget(), ui.page_link_to_blog);
        QVERIFY(ui.page_no_link->children().isEmpty());
        QVERIFY(!ui.page_no_link->layout());
        QCOMPARE(ui.stackedWidget->maximumSize(), QSize(16777215, 1600000));
    }

    // Right after set-up nothing is filled: the link editor does that.
    void controlsStartEmpty()
    {
        QWidget top;
        Ui_trelm_link_widgetClass ui;
        ui.setupUi(&top);
        QCOMPARE(ui.cb_type_link->count(), 0);
        QCOMPARE(ui.cb_link_target->count(), 0);
        QCOMPARE(ui.cb_link_target_location->count(), 0);
        QVERIFY(ui.edit_internet_url->text().isEmpty());
        QVERIFY(ui.edit_email->text().isEmpty());
        QVERIFY(ui.edit_blog_id->text().isEmpty());
        QVERIFY(ui.label_selected_link->text().isEmpty());
        QVERIFY(!ui.cb_has_email->isChecked());
        QVERIFY(!ui.page_view->templateMode());
        // From here on the checks are about placement: these three widgets must sit directly on
        // their page, not inside a further container.
        QCOMPARE(ui.files_view->parentWidget(), ui.page_filelink);
        QCOMPARE(ui.LangContext->parentWidget(), ui.page_internal_link);
        QCOMPARE(ui.w_switch_languages->parentWidget(), ui.page_switch_lang);
        QCOMPARE(ui.fl_switch_languages->rowCount(), 0);
    }

    void limits()
    {
        QWidget top;
        Ui_trelm_link_widgetClass ui;
        ui.setupUi(&top);
        top.show();
        // Thirty typed characters must leave twenty: the field drops the surplus and keeps the
        // start of the input.
        QTest::keyClicks(ui.edit_blog_id, QString(30, QLatin1Char('b')));
        QCOMPARE(ui.edit_blog_id->text(), QString(20, QLatin1Char('b')));
        QVERIFY(ui.gb_link_destination->isFlat());
        QCOMPARE(ui.lInformations->alignment(), Qt::AlignCenter);
        QVERIFY(ui.lInformations->wordWrap());
    }

    // retranslateUi() sets exactly the fifteen texts, and nothing else.
    void retranslateSetsFifteenTexts()
    {
        QWidget top;
        Ui_trelm_link_widgetClass ui;
        ui.setupUi(&top);
        QCOMPARE(ui.lInformations->text(),
                 QStringLiteral("Choose a link type\n(by default no link is applyied)"));
        // Page 5 differs from the page set-up selects, and the combo box gets an entry it did not
        // have, so a retranslation that reset either one would show in the last two checks.
        ui.stackedWidget->setCurrentIndex(5);
        ui.cb_type_link->addItem(QStringLiteral("entry"));
        // Taken while the translator is not yet installed, so these are the plain source texts.
        const QMap<QString, QString> before = textsOf(&top);

        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // The form object is no widget and gets no language change event, so the call is made by
        // hand while the translator is installed.
        ui.retranslateUi(&top);
        QCoreApplication::removeTranslator(&translator);

        const QMap<QString, QString> after = textsOf(&top);
        QStringList changed;
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            // A control with an empty text reads the same in both maps and is not listed. One that
            // changed must be exactly its old text behind the mark; a failed QCOMPARE ends the
            // test there.
            if (before.value(it.key()) != it.value()) {
                QCOMPARE(it.value(), QStringLiteral("T:") + before.value(it.key()));
                changed << it.key();
            }
        }
        // Sorting goes by character code, and the expected list has to follow it: "lInformations"
        // comes before "label" because capitals precede small letters, and "label_10" before
        // "label_2".
        changed.sort();
        QCOMPARE(changed, (QStringList{"bt_manage_messages", "cb_has_email", "gb_link_destination",
                                       "groupBox_2", "groupBox_4", "lInformations", "label",
                                       "label_10", "label_2", "label_3", "label_4", "label_5",
                                       "label_6", "label_7",
                                       "label_link_to_market_card_about_special_char"}));
        QCOMPARE(ui.stackedWidget->currentIndex(), 5);
        QCOMPARE(ui.cb_type_link->count(), 1);
    }
};

// The class has Q_OBJECT in a source file, so the .moc include has to follow it; through that
// meta-object Qt Test finds the private slots.
QUILLORA_TEST_MAIN(tst_TrelmLinkWidgetForm)
#include "tst_trelmlinkwidgetform.moc"
