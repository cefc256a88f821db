/*
 * Drives MessageTranslatorDialog through its widgets and checks the table, the saved files and the
 * settings it leaves behind. initTestCase points the settings, home, data and current folders into
 * a temporary folder and writes the reference files; init then empties the work folder, so that
 * each test starts without user files. openFrench writes the language settings before it builds
 * the dialog, because the dialog takes its two languages from them. The tests then type, click or
 * invoke slots, and read results from the table cells or from the compiled files through
 * QTranslator. Modal dialogs are handled by watchers that must be in place before the click that
 * opens them.
 */
#include "model/settings/applicationsettings.h"
#include "help/messagemodel.h"
#include "help/messagetranslatordialog.h"
#include "help/searchtraductordialog.h"
#include "support/interfacetexts.h"
#include "support/messageboxanswerer.h"
#include "support/modaldialogwatcher.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "testpaths.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDomDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Both arguments go in as they are, without escaping, so the texts have to be valid XML in UTF-8
// already.
QByteArray tsFile(const QByteArray &language, const QByteArray &contexts)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\""
           + language + "\">\n" + contexts + "</TS>\n";
}

// Builds one context element. An empty translation becomes an unfinished message; a nonempty
// obsolete text adds one more message, marked obsolete, with that text as both source and
// translation.
QByteArray context(const QByteArray &name, const QList<QPair<QByteArray, QByteArray>> &messages,
                   const QByteArray &obsolete = QByteArray())
{
    QByteArray text = "<context><name>" + name + "</name>\n";
    for (const auto &message : messages) {
        text += "<message><source>" + message.first + "</source>";
        text += message.second.isEmpty() ? QByteArray("<translation type=\"unfinished\"></translation>")
                                         : "<translation>" + message.second + "</translation>";
        text += "</message>\n";
    }
    if (!obsolete.isEmpty())
        text += "<message><source>" + obsolete + "</source><translation type=\"obsolete\">"
                + obsolete + "</translation></message>\n";
    return text + "</context>\n";
}

} // namespace

// The installed references hold English, French and German for the
// prefixes "app_" and "brennmark_"; the user's own files go to a temporary
// data folder.
class TestMessageTranslatorDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void languagesInFolder_data();
    void languagesInFolder();
    void settingsFile_data();
    void settingsFile();
    void rowsOfTheEnglishList();
    void selectingIsNoEdit();
    void findNextUntranslated();
    void searchLooksInTheReferenceToo();
    void editSaveAndCompile();
    void cancelKeepsOnlyTheLanguages();
    void changingTheMainLanguageSavesFirst();
    void clearingEveryTranslationRemovesTheFiles();
    void failedSaveKeepsTheEdits();
    void addingALanguageSavesFirst();
    void textsAreTranslated();

private:
    // Files of the test's own setup, below the temporary folder.
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    // Files in the dialog's work folder. The name is added directly, so workFolder() has to end in
    // a separator.
    QString own(const QString &name) const { return MessageTranslatorDialog::workFolder() + name; }
    void writeSettings(const QByteArray &lang1, const QByteArray &lang2, const QString &suffix = "app");
    // A dialog on French beside German, shown.
    std::unique_ptr<MessageTranslatorDialog> openFrench();
    // Finds the first table below the dialog, which is enough as long as the dialog has a single
    // one. Column 0 holds the main language and column 1 the reference.
    static QTableWidget *table(QDialog *dialog) { return dialog->findChild<QTableWidget *>(); }
    static QPlainTextEdit *editor(QDialog *dialog, const char *name)
    {
        return dialog->findChild<QPlainTextEdit *>(QString::fromLatin1(name));
    }
    static void clickBoxButton(QDialog *dialog, QDialogButtonBox::StandardButton which)
    {
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(which), Qt::LeftButton);
    }
    // Enters a translation as a user would, so that the dialog's own change handling runs. The row
    // is selected first, because the editor works on the selected row.
    static void typeTranslation(QDialog *dialog, int row, const QString &text)
    {
        table(dialog)->selectRow(row);
        QPlainTextEdit *edit = editor(dialog, "edit_source1");
        edit->selectAll();
        // keyClicks with an empty text would send no key and leave the old translation, so
        // clearing needs the Delete key on the selected text.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
    }
    static QString translated(const QString &qm, const char *context, const char *source)
    {
        QTranslator translator;
        return translator.load(qm) ? translator.translate(context, source) : QStringLiteral("<none>");
    }

    // Holds the references for the whole run, while init clears the work folder inside it between
    // tests.
    QTemporaryDir m_dir;
};

void TestMessageTranslatorDialog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The redirections come before the first use of ApplicationSettings here, so that the settings
    // it reads and writes lie in the temporary folder and not in the user's profile.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path("config"));
    qputenv("HOME", path("home").toLocal8Bit());
    ApplicationSettings::instance().setCustomDataFolder(path("data"));
    QVERIFY(QDir().mkpath(path("work")));
    // The current folder is moved before referencesFolder() is asked for, so a result relative to
    // it also falls inside the temporary folder.
    QVERIFY(QDir::setCurrent(path("work")));
    const QString references = MessageTranslatorDialog::referencesFolder();
    // The English file sets the rows of the table. It has one context that openFrench excludes
    // (Hidden) and one obsolete message (Old), neither of which may show up.
    QVERIFY(TestFiles::writeText(
        references + "app_en.ts",
        tsFile("en", context("Ctx", {{"Hello", "Hello"}, {"Bye", "Bye"}, {"Only here", "Only here"},
                                     {"Blank there", "Blank there"}},
                             "Old")
                         + context("Hidden", {{"Secret", "Secret"}}))));
    QVERIFY(TestFiles::writeText(
        references + "app_fr.ts",
        tsFile("fr", context("Ctx", {{"Hello", "Bonjour"}, {"Bye", ""}, {"Only here", "Seulement ici"},
                                     {"Blank there", ""}})
                         + context("Hidden", {{"Secret", "Caché"}}))));
    // "Only here" is absent in German while "Blank there" is present but empty: the dialog treats
    // these two cases differently, and rowsOfTheEnglishList checks both.
    QVERIFY(TestFiles::writeText(
        references + "app_de.ts",
        tsFile("de", context("Ctx", {{"Hello", "Hallo"}, {"Bye", "Tschüss"}, {"Blank there", ""}}))));
    QVERIFY(TestFiles::writeText(references + "brennmark_en.ts",
                                 tsFile("en", context("Brand", {{"Logo", "Logo"}}))));
    QVERIFY(TestFiles::writeText(references + "brennmark_fr.ts",
                                 tsFile("fr", context("Brand", {{"Logo", "Logotype"}}))));
    QVERIFY(TestFiles::writeText(references + "brennmark_de.ts",
                                 tsFile("de", context("Brand", {{"Logo", "Marke"}}))));
}

void TestMessageTranslatorDialog::init()
{
    // Runs before each test function and each data row, so files saved by one cannot serve as
    // input to the next.
    QDir(MessageTranslatorDialog::workFolder()).removeRecursively();
    // failedSaveKeepsTheEdits puts a plain file at this path; if that test stops early, the file
    // would block the work folder in the tests after it.
    QFile::remove(path("data/~internal/translations"));
}

void TestMessageTranslatorDialog::writeSettings(const QByteArray &lang1, const QByteArray &lang2,
                                                const QString &suffix)
{
    // init has removed the work folder, so writeText has to create it again. A failing check here
    // returns from this helper only; the calling test goes on, though it is marked as failed.
    QVERIFY(TestFiles::writeText(own("traductor_settings_" + suffix + ".xml"),
                                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<undefined>\n"
                                 "  <lang1 val=\"" + lang1 + "\"/>\n  <lang2 val=\"" + lang2
                                     + "\"/>\n</undefined>\n"));
}

std::unique_ptr<MessageTranslatorDialog> TestMessageTranslatorDialog::openFrench()
{
    writeSettings("fr", "de");
    // No parent is given, so the returned pointer is the owner. The arguments after it are the
    // file prefixes, the suffix of the settings file, which matches the default of writeSettings,
    // and the contexts to leave out.
    auto dialog = std::make_unique<MessageTranslatorDialog>(
        nullptr, QStringList{"app_", "brennmark_"}, QStringLiteral("app"), QStringList{"Hidden"});
    // Shown so that the clicks and keys reach visible widgets and the tests can tell by
    // isVisible() whether a button closed the dialog.
    dialog->show();
    return dialog;
}

void TestMessageTranslatorDialog::languagesInFolder_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("codes");
    // A language found under two prefixes is listed once, the codes come back sorted, and
    // app_it.qm is passed over because its extension is not the one asked for.
    QTest::newRow("two prefixes") << QStringList{"app_fr.ts", "brennmark_fr.ts", "app_de.ts", "app_it.qm"}
                                  << QStringList{"de", "fr"};
    QTest::newRow("prefix case counts") << QStringList{"App_fr.ts"} << QStringList{};
    QTest::newRow("region") << QStringList{"app_pt_BR.ts"} << QStringList{"pt_BR"};
    // The code is the text between the prefix and the last dot: app_fr.old.ts gives "fr.old".
    QTest::newRow("last dot ends the code") << QStringList{"app_fr.old.ts"} << QStringList{"fr.old"};
    QTest::newRow("empty code") << QStringList{"app_.ts"} << QStringList{""};
}

void TestMessageTranslatorDialog::languagesInFolder()
{
    QFETCH(QStringList, files);
    QTemporaryDir folder;
    for (const QString &file : files)
        QVERIFY(TestFiles::writeText(folder.filePath(file), "x"));
    MessageTranslatorDialog dialog(nullptr, {"app_", "brennmark_"}, QString(), {});
    // QTEST compares the result with the "codes" column of the current data row.
    QTEST(dialog.languagesInFolder(folder.path(), QStringLiteral("ts")), "codes");
    // A folder that does not exist gives an empty list, not an error.
    QVERIFY(dialog.languagesInFolder(folder.filePath("missing"), QStringLiteral("ts")).isEmpty());
}

void TestMessageTranslatorDialog::settingsFile_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("application") << "app" << "traductor_settings_app.xml";
    QTest::newRow("web messages") << "web_message" << "traductor_settings_web_message.xml";
    QTest::newRow("no suffix") << "" << "traductor_settings.xml";
}

void TestMessageTranslatorDialog::settingsFile()
{
    QFETCH(QString, suffix);
    QFETCH(QString, fileName);
    {
        // The inner block destroys this dialog before the file it wrote is read.
        MessageTranslatorDialog dialog(nullptr, {"app_"}, suffix, {});
        // Without settings: no main language, English as reference.
        QCOMPARE(dialog.findChild<QComboBox *>("cb_lang_source")->currentIndex(), 0);
        QCOMPARE(dialog.findChild<QComboBox *>("cb_lang_reference")->currentData().toString(),
                 QStringLiteral("en"));
        // The box is set first and the slot is then invoked by name with the same index, so the
        // two have to agree. Index 0 is the entry for no language; index 2 is English, as the
        // lang1 value checked below shows.
        dialog.findChild<QComboBox *>("cb_lang_source")->setCurrentIndex(2);
        QVERIFY(QMetaObject::invokeMethod(&dialog, "onChangeMainLang", Q_ARG(int, 2)));
        // Rejecting the dialog still writes the language choice; the rest of the test reads that
        // file.
        dialog.reject();
    }
    QDomDocument document;
    QFile file(own(fileName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(document.setContent(&file));
    const QDomElement root = document.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("undefined"));
    // The order of the elements is checked as well: lang1 comes first and lang2 last under the
    // root.
    QCOMPARE(root.firstChildElement().tagName(), QStringLiteral("lang1"));
    QCOMPARE(root.firstChildElement().attribute("val"), QStringLiteral("en"));
    QCOMPARE(root.lastChildElement().tagName(), QStringLiteral("lang2"));
    QCOMPARE(root.lastChildElement().attribute("val"), QStringLiteral("en"));

    // An empty reference language reads back as English.
    writeSettings("fr", "", suffix);
    // writeSettings puts an underscore before the suffix even when it is empty, while the dialog
    // then uses traductor_settings.xml. The file written above would not be read in that case, so
    // this part needs a suffix.
    if (!suffix.isEmpty()) {
        MessageTranslatorDialog again(nullptr, {"app_"}, suffix, {});
        QCOMPARE(again.findChild<QComboBox *>("cb_lang_reference")->currentData().toString(),
                 QStringLiteral("en"));
        QCOMPARE(table(&again)->horizontalHeaderItem(1)->text(), QStringLiteral("English"));
    }
}

void TestMessageTranslatorDialog::rowsOfTheEnglishList()
{
    auto dialog = openFrench();
    QTableWidget *rows = table(dialog.get());
    // The English list's messages, less the excluded context and the obsolete one.
    QCOMPARE(rows->rowCount(), 5);
    // Rows 1 and 3 are unfinished in French and stay blank in the main column.
    const QStringList main = {"Bonjour", "", "Seulement ici", "", "Logotype"};
    // Row 2 is missing from the German file and stays blank. Row 3 is there without a translation,
    // so the English text stands in for it.
    const QStringList reference = {"Hallo", "Tschüss", "", "Blank there", "Marke"};
    for (int row = 0; row < rows->rowCount(); ++row) {
        QCOMPARE(rows->item(row, 0)->text(), main.at(row));
        QCOMPARE(rows->item(row, 1)->text(), reference.at(row));
    }
    // The tool tip names the context a message belongs to.
    QCOMPARE(rows->item(0, 0)->toolTip(), QStringLiteral("Ctx"));
    // An untranslated row gets a translucent red: 0.3 * 255 is 76.5, which qRound turns into an
    // alpha of 77. Translated rows are plain white.
    QCOMPARE(rows->item(1, 0)->background().color().alpha(), qRound(0.3 * 255));
    QCOMPARE(rows->item(1, 0)->background().color().red(), 255);
    QCOMPARE(rows->item(0, 0)->background().color(), QColor(Qt::white));
    // A blank reference shows the English text on a paler green.
    QCOMPARE(rows->item(3, 1)->background().color().alpha(), qRound(0.4 * 255));
    QCOMPARE(rows->item(0, 1)->background().color(), QColor(216, 234, 216));
    QCOMPARE(rows->horizontalHeaderItem(0)->text(), QStringLiteral("French"));
    QCOMPARE(rows->horizontalHeaderItem(1)->text(), QStringLiteral("German"));

    // The first row is selected and shown; a row the reference lacks
    // clears the reference editor.
    QCOMPARE(editor(dialog.get(), "edit_source1")->toPlainText(), QStringLiteral("Bonjour"));
    QCOMPARE(editor(dialog.get(), "edit_source2")->toPlainText(), QStringLiteral("Hallo"));
    rows->selectRow(2);
    QCOMPARE(editor(dialog.get(), "edit_source1")->toPlainText(), QStringLiteral("Seulement ici"));
    QCOMPARE(editor(dialog.get(), "edit_source2")->toPlainText(), QString());
}

void TestMessageTranslatorDialog::selectingIsNoEdit()
{
    auto dialog = openFrench();
    // Selecting a row fills the editors from code, and that also changes their text. None of these
    // changes may count as an edit, or Ok would write files for a user who just looked around.
    for (int row = 0; row < 5; ++row)
        table(dialog.get())->selectRow(row);
    clickBoxButton(dialog.get(), QDialogButtonBox::Ok);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!dialog->translationsSaved());
    QVERIFY(!QFile::exists(own("app_fr.ts")));
}

void TestMessageTranslatorDialog::findNextUntranslated()
{
    auto dialog = openFrench();
    QTableWidget *rows = table(dialog.get());
    // Rows 1 and 3 lack a French text. The search starts after the current row, 0 at first, and
    // wraps at the end, so the third call comes back to row 1.
    const QList<int> expected = {1, 3, 1};
    for (const int row : expected) {
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "onFindNext"));
        QCOMPARE(rows->currentRow(), row);
    }
}

void TestMessageTranslatorDialog::searchLooksInTheReferenceToo()
{
    auto dialog = openFrench();
    ModalDialogWatcher watcher;
    QString title;
    // Installed before the click, because the click does not return while the modal dialog is
    // open. The title is carried out through a variable: QCOMPARE contains a plain return, which a
    // lambda returning bool cannot have.
    watcher.setHandler([&title](QWidget *widget, const QString &) {
        auto *search = qobject_cast<SearchTraductorDialog *>(widget);
        if (!search)
            return false;
        title = search->windowTitle();
        // The padding and the odd case are deliberate: the match has to trim the text and ignore
        // case, also for the umlaut. "Tschüss" stands in the German column only, so landing on row
        // 1 shows that the reference is searched.
        search->findChild<QLineEdit *>("edit_text")->setText(QStringLiteral("  tschÜSS \t"));
        QTest::mouseClick(search->findChild<QPushButton *>("bt_find_next"), Qt::LeftButton);
        return true;
    });
    QTest::mouseClick(dialog->findChild<QPushButton *>("bt_search"), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Find a message"));
    QCOMPARE(table(dialog.get())->currentRow(), 1);
}

void TestMessageTranslatorDialog::editSaveAndCompile()
{
    auto dialog = openFrench();
    typeTranslation(dialog.get(), 1, QStringLiteral("Au revoir"));
    QTableWidget *rows = table(dialog.get());
    QCOMPARE(rows->item(1, 0)->text(), QStringLiteral("Au revoir"));
    // Red and green both at 255 rule out the red of an untranslated row: the colour follows the
    // typing, before anything is saved.
    QCOMPARE(rows->item(1, 0)->background().color().red(), 255);
    QCOMPARE(rows->item(1, 0)->background().color().green(), 255);

    clickBoxButton(dialog.get(), QDialogButtonBox::Save);
    // Save, unlike Ok, leaves the dialog open.
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->translationsSaved());
    QCOMPARE(translated(own("app_fr.qm"), "Ctx", "Bye"), QStringLiteral("Au revoir"));
    // The compiled file holds the whole set: texts taken over from the reference as well as the
    // edited one, and the files of the second prefix although nothing in them was edited.
    QCOMPARE(translated(own("app_fr.qm"), "Ctx", "Hello"), QStringLiteral("Bonjour"));
    QCOMPARE(translated(own("brennmark_fr.qm"), "Brand", "Logo"), QStringLiteral("Logotype"));

    // The written file is the English one with the edits: the excluded
    // context keeps its English text, the obsolete message stays obsolete.
    MessageModel written;
    QVERIFY(written.load(own("app_fr.ts")));
    QCOMPARE(written.findMessage("Hidden", "Secret")->translation(), QStringLiteral("Secret"));
    QCOMPARE(written.findMessage("Ctx", "Old")->type, TranslatorMessage::Obsolete);
    QCOMPARE(written.findMessage("Ctx", "Bye")->type, TranslatorMessage::Finished);

    // Reset puts back the text as loaded: now the user's own.
    typeTranslation(dialog.get(), 0, QStringLiteral("Salut"));
    // Reset acts on the selected row, which typeTranslation has just set to 0.
    QTest::mouseClick(dialog->findChild<QPushButton *>("bt_reset"), Qt::LeftButton);
    QCOMPARE(rows->item(0, 0)->text(), QStringLiteral("Bonjour"));
}

void TestMessageTranslatorDialog::cancelKeepsOnlyTheLanguages()
{
    auto dialog = openFrench();
    typeTranslation(dialog.get(), 0, QStringLiteral("Salut"));
    // openFrench wrote this file itself. Removing it first makes its presence afterwards proof
    // that Cancel wrote it.
    QFile::remove(own("traductor_settings_app.xml"));
    clickBoxButton(dialog.get(), QDialogButtonBox::Cancel);
    QVERIFY(!dialog->translationsSaved());
    QVERIFY(!QFile::exists(own("app_fr.ts")));
    QVERIFY(QFile::exists(own("traductor_settings_app.xml")));
}

void TestMessageTranslatorDialog::changingTheMainLanguageSavesFirst()
{
    auto dialog = openFrench();
    typeTranslation(dialog.get(), 0, QStringLiteral("Salut"));
    auto *languages = dialog->findChild<QComboBox *>("cb_lang_source");
    const int german = languages->findData(QStringLiteral("de"));
    // findData gives -1 for an unknown language, and 0 is the entry for no language, so a usable
    // index is above 0.
    QVERIFY(german > 0);
    languages->setCurrentIndex(german);
    QVERIFY(QMetaObject::invokeMethod(dialog.get(), "onChangeMainLang", Q_ARG(int, german)));
    // The pending French edit was written and compiled by the switch itself, without a click on
    // Save.
    QCOMPARE(translated(own("app_fr.qm"), "Ctx", "Hello"), QStringLiteral("Salut"));
    QCOMPARE(table(dialog.get())->item(0, 0)->text(), QStringLiteral("Hallo"));
    // Loading German for editing does not create a German user file; that takes an edit and a
    // save.
    QVERIFY(!QFile::exists(own("app_de.ts")));
}

void TestMessageTranslatorDialog::clearingEveryTranslationRemovesTheFiles()
{
    auto dialog = openFrench();
    // Row 4 is the one message of the "brennmark_" files, so clearing it later leaves that file
    // without a translation. It is saved with a text first, so that there are files to remove.
    typeTranslation(dialog.get(), 4, QStringLiteral("Marque"));
    clickBoxButton(dialog.get(), QDialogButtonBox::Save);
    QVERIFY(QFile::exists(own("brennmark_fr.ts")));
    QVERIFY(QFile::exists(own("brennmark_fr.qm")));

    typeTranslation(dialog.get(), 4, QString());
    clickBoxButton(dialog.get(), QDialogButtonBox::Save);
    QVERIFY(!QFile::exists(own("brennmark_fr.ts")));
    QVERIFY(!QFile::exists(own("brennmark_fr.qm")));
    // The removal goes file by file: the "app_" file still has translations and stays.
    QVERIFY(QFile::exists(own("app_fr.ts")));
}

void TestMessageTranslatorDialog::failedSaveKeepsTheEdits()
{
    auto dialog = openFrench();
    typeTranslation(dialog.get(), 1, QStringLiteral("Au revoir"));
    // A file where the work folder should be: nothing can be written.
    QDir(MessageTranslatorDialog::workFolder()).removeRecursively();
    QVERIFY(TestFiles::writeText(path("data/~internal/translations"), "in the way"));
    {
        // The message box is modal and would stop the test, so the answerer has to exist before
        // the click. Its block ends before the second save, which should bring up no box.
        MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
        clickBoxButton(dialog.get(), QDialogButtonBox::Save);
        QCOMPARE(answerer.boxes().size(), 1);
    }
    // The failed save must not report success, and it must keep the edit pending for the next
    // attempt.
    QVERIFY(!dialog->translationsSaved());

    // Once the way is clear, the same edits are saved.
    QVERIFY(QFile::remove(path("data/~internal/translations")));
    // Nothing is typed again, so "Au revoir" can come only from what the dialog kept. The save
    // also has to create the missing work folder.
    clickBoxButton(dialog.get(), QDialogButtonBox::Save);
    QVERIFY(dialog->translationsSaved());
    QCOMPARE(translated(own("app_fr.qm"), "Ctx", "Bye"), QStringLiteral("Au revoir"));
}

void TestMessageTranslatorDialog::addingALanguageSavesFirst()
{
    auto dialog = openFrench();
    typeTranslation(dialog.get(), 1, QStringLiteral("Au revoir"));
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *widget, const QString &) {
        auto *list = widget->findChild<QListWidget *>("list_langages");
        // Returning false passes over a dialog that has no language list.
        if (!list)
            return false;
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->data(Qt::UserRole).toString() == QLatin1String("it")) {
                list->setCurrentRow(i);
                // Queued, so that the dialog closes from its event loop after this handler has
                // returned, not in the middle of it.
                QMetaObject::invokeMethod(widget, "accept", Qt::QueuedConnection);
                return true;
            }
        }
        return false;
    });
    QTest::mouseClick(dialog->findChild<QPushButton *>("bt_add_new_lang"), Qt::LeftButton);
    auto *languages = dialog->findChild<QComboBox *>("cb_lang_source");
    // The new language may become current a little after the click returns, so the check is
    // retried for a while.
    QTRY_COMPARE(languages->currentData().toString(), QStringLiteral("it"));
    QCOMPARE(translated(own("app_fr.qm"), "Ctx", "Bye"), QStringLiteral("Au revoir"));
    // A language without files starts from the English texts.
    QCOMPARE(table(dialog.get())->item(0, 0)->text(), QStringLiteral("Hello"));
}

void TestMessageTranslatorDialog::textsAreTranslated()
{
    QTranslator english;
    QVERIFY(english.load(QString::fromLatin1(TestPaths::DatasDir) + "/languages/app_en.qm"));
    // Installed before the dialogs are built, because texts set during construction are looked up
    // at that moment.
    QCoreApplication::installTranslator(&english);
    auto dialog = openFrench();
    SearchTraductorDialog search(dialog.get(), QStringLiteral("previous"));
    QStringList wrong = InterfaceTexts::untranslated(dialog.get());
    wrong += InterfaceTexts::untranslated(&search);
    // Taken out before the checks, since a failing check returns at once and would skip it.
    QCoreApplication::removeTranslator(&english);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    // The earlier search text is filled in and selected, so typing replaces it.
    QCOMPARE(search.findChild<QLineEdit *>("edit_text")->selectedText(), QStringLiteral("previous"));
    QCOMPARE(search.size(), QSize(450, 107));
    // Equal minimum and maximum sizes mean that the search dialog cannot be resized.
    QCOMPARE(search.minimumSize(), search.maximumSize());
}

QUILLORA_TEST_MAIN(TestMessageTranslatorDialog)
#include "tst_messagetranslatordialog.moc"
