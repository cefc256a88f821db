/*
 * Checks the dialog that offers languages to add: its form, the entries with their labels and
 * order, and the answer after each way of closing it. Entries are identified by the language code
 * in their Qt::UserRole data, because labels change with the interface language. A German
 * translation built once at the start serves all tests, and every test function begins in English.
 * The labels and their order belong to the language that was current when a dialog was
 * constructed.
 */
#include "widgets/editors/langagechooserdlg.h"

#include "core/language/languagesupport.h"
#include "support/testprogram.h"
#include "support/translationfixture.h"
#include "testpaths.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Finds the list by object name, so renaming it in the form breaks these tests; the result is null
// when there is none.
QListWidget *listOf(const LangageChooserDlg &dialog)
{
    return dialog.findChild<QListWidget *>(QStringLiteral("list_langages"));
}

// The codes come in row order, so the result serves to compare sorting as well as content.
QStringList chooserCodesOf(const LangageChooserDlg &dialog)
{
    QStringList codes;
    const QListWidget *list = listOf(dialog);
    for (int row = 0; row < list->count(); ++row)
        codes << list->item(row)->data(Qt::UserRole).toString();
    return codes;
}

// Returns null when no row carries the code. Most callers use the result unchecked, so they must
// ask for a code known to be listed.
QListWidgetItem *entryOf(const LangageChooserDlg &dialog, const QString &code)
{
    const QListWidget *list = listOf(dialog);
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(Qt::UserRole).toString() == code)
            return list->item(row);
    }
    return nullptr;
}

// Clicks the real button, so the path from the button box to the dialog's slots is tested too.
void press(const LangageChooserDlg &dialog, QDialogButtonBox::StandardButton which)
{
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QTest::mouseClick(buttons->button(which), Qt::LeftButton);
}

} // namespace

// The chooser of a language to add: every language of the locale database
// once, Tahitian too, named and sorted in the interface language; it answers
// only the code taken.
class tst_LangageChooserDlg : public QObject
{
    Q_OBJECT

    // The class's own signals and slots, in declaration order.
    static QStringList ownMethods(const QMetaObject &meta)
    {
        QStringList methods;
        // Starting at methodOffset() leaves out everything inherited from QDialog and its bases.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            methods << QString::fromLatin1(method.methodSignature())
                           + (method.access() == QMetaMethod::Private     ? " private"
                              : method.access() == QMetaMethod::Protected ? " protected"
                                                                          : " public");
        }
        return methods;
    }

private slots:
    // The order matters: the .qm file must exist before the translators are loaded, and English is
    // set last so that the first test starts from it.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString fixture = QLatin1String(TestPaths::SourceDir)
                                + QStringLiteral("/tests/app/data/languagenames/app_de.ts");
        QVERIFY(TranslationFixture::build(fixture, m_folder.filePath(QStringLiteral("app_de.qm"))));
        QVERIFY(LanguageSupport::loadTranslators(QStringLiteral("app_"), {QStringLiteral("de")},
                                                 {m_folder.path() + QLatin1Char('/')}));
        QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("en")));
    }

    // Runs after each test function and data row, even a failed one, so a switch to German cannot
    // leak into the next.
    void cleanup() { LanguageSupport::setCurrentLanguage(QStringLiteral("en")); }

    void form()
    {
        LangageChooserDlg dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("LangageChooserDlgClass"));
        QCOMPARE(dialog.windowTitle(), QString());
        QVERIFY(listOf(dialog));
        auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        // Nothing is preselected.
        QVERIFY(!listOf(dialog)->currentItem());
        QVERIFY(listOf(dialog)->selectedItems().isEmpty());
        QCOMPARE(dialog.selectedLanguage(), QString());
    }

    void ownSlots()
    {
        // Both the names and the access are pinned, so adding, renaming or exposing a slot makes
        // this fail.
        QCOMPARE(ownMethods(LangageChooserDlg::staticMetaObject),
                 (QStringList{"accept() protected", "validItem(QListWidgetItem*) protected"}));
    }

    void everyLanguageOnce()
    {
        LangageChooserDlg dialog;
        const QStringList codes = chooserCodesOf(dialog);
        // A set drops duplicates, so equal sizes mean that no code occurs twice.
        QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), codes.size());
        QVERIFY(codes.contains(QStringLiteral("ty")));
        // "C" is the name of Qt's neutral locale, which is no language to offer.
        QVERIFY(!codes.contains(QStringLiteral("C")));
        QVERIFY(!codes.contains(QString()));
        // Languages spoken in several countries, and some of the database's
        // three-letter codes.
        for (const char *code : {"en", "fr", "de", "es", "pt", "ar", "zh", "sw", "haw", "yue"})
            QVERIFY2(codes.contains(QLatin1String(code)), code);
        for (const QString &code : codes)
            QCOMPARE(code, code.toLower().trimmed());
        // A loose lower bound: the exact number depends on the locale data of the Qt in use.
        QVERIFY(codes.size() > 200);
    }

    void labelsAreNamesThenCodes()
    {
        LangageChooserDlg dialog;
        const QListWidget *list = listOf(dialog);
        QStringList labels;
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem *entry = list->item(row);
            const QString code = entry->data(Qt::UserRole).toString();
            // The expected label is built from the same name lookup the rest of the program can
            // use, with the code in brackets.
            QCOMPARE(entry->text(),
                     LanguageSupport::languageName(code, QString()) + " (" + code + ")");
            QVERIFY(entry->icon().isNull());
            labels << entry->text();
        }
        QCOMPARE(entryOf(dialog, "de")->text(), QStringLiteral("German (de)"));
        // The English interface has no name for this code, so the label falls back to the code in
        // capitals. With the German translation the name is "Tahitisch".
        QCOMPARE(entryOf(dialog, "ty")->text(), QStringLiteral("TY (ty)"));
        // Sorted by label, "ty" in the place of its label.
        for (int row = 1; row < list->count(); ++row)
            QVERIFY2(!(*list->item(row) < *list->item(row - 1)), qPrintable(labels.at(row)));
    }

    void interfaceLanguageChangesLabelsAndOrder()
    {
        // Built before the switch and kept alive across it: its labels must stay English while the
        // second dialog comes up in German.
        const LangageChooserDlg english;
        QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("de")));
        const LangageChooserDlg german;

        QCOMPARE(entryOf(english, "de")->text(), QStringLiteral("German (de)"));
        QCOMPARE(entryOf(german, "de")->text(), QStringLiteral("Deutsch (de)"));
        QCOMPARE(entryOf(german, "ty")->text(), QStringLiteral("Tahitisch (ty)"));

        const QStringList englishCodes = chooserCodesOf(english);
        const QStringList germanCodes = chooserCodesOf(german);
        QVERIFY(englishCodes != germanCodes);
        // Compared as sets, since only the order may differ between the languages, not the choice
        // of entries.
        QCOMPARE(QSet<QString>(germanCodes.begin(), germanCodes.end()),
                 QSet<QString>(englishCodes.begin(), englishCodes.end()));
        // "Deutsch" now sorts before "Englisch"; "German" came after "English".
        QVERIFY(englishCodes.indexOf("en") < englishCodes.indexOf("de"));
        QVERIFY(germanCodes.indexOf("de") < germanCodes.indexOf("en"));
    }

    // OK without an entry still accepts the dialog but gives an empty code, so a caller has to
    // look at the code as well as the result. Cancel and Escape give an empty code even though
    // "fr" was clicked before.
    void answers_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("selected");

        QTest::newRow("OK without an entry") << "" << "ok" << int(QDialog::Accepted) << "";
        QTest::newRow("OK on an entry") << "fr" << "ok" << int(QDialog::Accepted) << "fr";
        QTest::newRow("OK on Tahitian") << "ty" << "ok" << int(QDialog::Accepted) << "ty";
        QTest::newRow("double click") << "pt" << "double click" << int(QDialog::Accepted) << "pt";
        QTest::newRow("Cancel") << "fr" << "cancel" << int(QDialog::Rejected) << "";
        QTest::newRow("Escape") << "fr" << "escape" << int(QDialog::Rejected) << "";
    }

    void answers()
    {
        QFETCH(QString, code);
        QFETCH(QString, how);
        QFETCH(int, result);
        QFETCH(QString, selected);

        LangageChooserDlg dialog;
        dialog.show();
        // The list must be laid out on screen before item rectangles and mouse positions mean
        // anything.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QListWidget *list = listOf(dialog);
        if (code.isEmpty()) {
            // The list view makes its first row current when it takes the
            // focus; here no entry is.
            list->setCurrentItem(nullptr);
            QVERIFY(!list->currentItem());
        } else {
            QListWidgetItem *entry = entryOf(dialog, code);
            // With more than 200 entries the wanted row is usually outside the visible part, where
            // a click would not reach it.
            list->scrollToItem(entry);
            const QPoint at = list->visualItemRect(entry).center();
            // visualItemRect() is in viewport coordinates, so the click goes to the viewport and
            // not to the list itself.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QCOMPARE(list->currentItem(), entry);
            if (how == QLatin1String("double click"))
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        }
        // A double click has no branch here: it must have closed the dialog by itself, or the wait
        // below fails.
        if (how == QLatin1String("ok"))
            press(dialog, QDialogButtonBox::Ok);
        else if (how == QLatin1String("cancel"))
            press(dialog, QDialogButtonBox::Cancel);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(list, Qt::Key_Escape);
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
        QCOMPARE(dialog.selectedLanguage(), selected);
    }

    void languageTheCallerHasIsOffered()
    {
        // Nothing is left out: the caller tells duplicates apart.
        LangageChooserDlg dialog;
        QVERIFY(entryOf(dialog, "en"));
        listOf(dialog)->setCurrentItem(entryOf(dialog, "en"));
        // Called by name because accept() is protected in this class. The dialog lives in the same
        // thread, so the slot has run when the call returns.
        QMetaObject::invokeMethod(&dialog, "accept");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedLanguage(), QStringLiteral("en"));
    }

private:
    // A member, so the folder with the built translation stays until the test object is destroyed.
    QTemporaryDir m_folder;
};

QUILLORA_TEST_MAIN(tst_LangageChooserDlg)
#include "tst_langagechooserdlg.moc"
