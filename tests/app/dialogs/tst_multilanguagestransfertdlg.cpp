/*
 * Opens the language choice dialog without a parent window and reads its list, preview label and
 * answer directly. Most tests pass no view, since they look only at the list and the result. The
 * preview test first has a view read a page, then hands that view to the dialog, which gets the
 * words to show through it.
 */
#include "app/dialogs/multilanguagestransfertdlg.h"
#include "core/values/languagedependantdatapage.h"
#include "editor/inspector/wysiwygtrelmaticview.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include <memory>

namespace {

// Reads the codes stored in the items, not the labels shown, so the expected lists do not depend
// on how a language is named on screen.
QStringList codesOf(const QListWidget *list)
{
    QStringList codes;
    for (int row = 0; row < list->count(); ++row)
        codes << list->item(row)->data(MultiLanguagesTransfertDlg::language_code_role).toString();
    return codes;
}

} // namespace

// The choice of the language whose texts the edited page takes over: the
// sources offered, the preview of their words and the answer.
class tst_MultiLanguagesTransfertDlg : public QObject
{
    Q_OBJECT

private slots:
    void sourcesOffered_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("codes");

        QTest::newRow("no current language") << QString() << QStringList({"fr", "en", "de"});
        // The edited language is not offered as its own source, and an entry with an empty code
        // leads the list: "fr" out of fr, en, de gives "", en, de.
        QTest::newRow("french edited") << "fr" << QStringList({"", "en", "de"});
    }

    void sourcesOffered()
    {
        QFETCH(QString, current);
        QFETCH(QStringList, codes);
        MultiLanguagesTransfertDlg dialog(nullptr, current, {"fr", "en", "de"}, nullptr);
        QCOMPARE(codesOf(dialog.languageList()), codes);
        QVERIFY(!dialog.languageList()->currentItem());
    }

    void okWithoutChoiceAnswersNoLanguage()
    {
        MultiLanguagesTransfertDlg dialog(nullptr, "fr", {"fr", "en"}, nullptr);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // An empty code is already a valid entry of the list, so a missing choice needs the
        // distinct answer "-1".
        QCOMPARE(dialog.selectedLanguage(), QStringLiteral("-1"));
    }

    void doubleClickAcceptsThatEntry()
    {
        MultiLanguagesTransfertDlg dialog(nullptr, "fr", {"fr", "en", "de"}, nullptr);
        dialog.show();
        QListWidget *list = dialog.languageList();
        // Row 2 is "de", after the empty code in row 0 and "en" in row 1.
        const QPoint at = list->visualItemRect(list->item(2)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // The dialog is still open right after the double click and closes later from the event
        // loop, hence the waiting check that follows.
        QVERIFY(dialog.isVisible());
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedLanguage(), QStringLiteral("de"));
    }

    void previewListsTheWordsOfTheEntry()
    {
        WebProject project;
        WebPageData page(&project, QStringLiteral("a.wpml"));
        auto *english = static_cast<LanguageDependantDataPage *>(page.languageData("en", true));
        english->setWebTitle(QStringLiteral("Zebra apple 2024 apple"));
        english->setWebDescription(QStringLiteral("bold, Apple"));
        QWidget window;
        WysiwygTrelmaticView view(&window);
        view.attachToMainWindow(&window);
        view.onWebProject_reading_page(&page);

        MultiLanguagesTransfertDlg dialog(nullptr, "fr", {"fr", "en", "de"}, &view);
        QListWidget *list = dialog.languageList();
        // Row 1 is "en". Its title and description are counted together and case is folded, so
        // "apple", "apple" and "Apple" make one word.
        list->setCurrentRow(1);
        // Each word once, numbers left out, in plain text order.
        QCOMPARE(dialog.textInformation()->text(), QStringLiteral("3 words:<br>apple bold zebra"));
        // Row 2 is "de", for which the page has no texts.
        list->setCurrentRow(2);
        QCOMPARE(dialog.textInformation()->text(), QStringLiteral("0 words:<br>"));
    }
};

QTEST_MAIN(tst_MultiLanguagesTransfertDlg)

#include "tst_multilanguagestransfertdlg.moc"
