/*
 * Checks the dialog that names a new web space: the names accept() takes or refuses, and what the
 * field keeps and notes as keys are typed. Both are tables, one setting the name in one go and the
 * other sending it key by key, because the two ways do not filter alike. The tests share one data
 * folder, whose subfolders decide which names are taken, so the order in which they add to it
 * matters.
 */
#include "model/settings/applicationsettings.h"
#include "app/settings/newuserdlg.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "support/modaldialogwatcher.h"
#include "support/testprogram.h"

class TestNewUserDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void acceptance_data();
    void acceptance();
    void typedCharacters_data();
    void typedCharacters();
    // Stays after acceptance(): it creates the folder "my site", a name that one row there expects
    // to be free.
    void proposedNameWithSpaces();

private:
    QTemporaryDir m_dir;
};

void TestNewUserDlg::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set before the first call to ApplicationSettings::instance(), so that a configuration path
    // read from the environment already points to the temporary folder.
    qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toLocal8Bit());
    ApplicationSettings::instance().setCustomDataFolder(m_dir.filePath("data"));
    QVERIFY(QDir().mkpath(m_dir.filePath("data/Shop")));
    // Exists on disk, yet its name is refused as not valid rather than as taken: the form of the
    // name is judged first.
    QVERIFY(QDir().mkpath(m_dir.filePath("data/~removed_Old_2026-01-02")));
}

void TestNewUserDlg::acceptance_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal"); // empty: accepted

    const QString invalid = QStringLiteral("name is not valid");
    const QString taken = QStringLiteral("Connexion name already exists !");
    QTest::newRow("empty") << "" << invalid;
    QTest::newRow("dot dot") << ".." << invalid;
    QTest::newRow("hidden") << ".config" << invalid;
    // The list of web spaces leaves out folders that start with "~" or "#", as
    // tst_projectsmodel.cpp shows, so a web space of such a name would not appear in it.
    QTest::newRow("tilde") << "~x" << invalid;
    QTest::newRow("hash") << "#x" << invalid;
    QTest::newRow("slash") << "a/b" << invalid;
    QTest::newRow("existing folder") << "Shop" << taken;
    QTest::newRow("unlisted existing folder") << "~removed_Old_2026-01-02" << invalid;
    // The file system here tells letter case apart.
    QTest::newRow("other case") << "shop" << "";
    QTest::newRow("accented and marks") << QString::fromUtf8("Café-été.2@x|y") << "";
    // What the owner typed is the folder's name.
    QTest::newRow("spaces") << "my site" << "";
    QTest::newRow("apostrophe and dash")
        << QString::fromUtf8("Quinta d'Ouro – Vinhos") << "";
    QTest::newRow("separators of other systems") << "a\\b:c*d?" << "";
    QTest::newRow("control character") << "a\tb" << invalid;
    // A folder's name holds at most 255 bytes: 128 "é" take 256.
    QTest::newRow("too long") << QString(128, QChar(0xe9)) << invalid;
    // The limit itself: 127 "é" of two bytes and one "a" make 255.
    QTest::newRow("longest") << QString(127, QChar(0xe9)) + "a" << "";
}

void TestNewUserDlg::acceptance()
{
    QFETCH(QString, name);
    QFETCH(QString, refusal);

    NewUserDlg dialog;
    dialog.show();
    // Puts the text in the field unfiltered. Typed, the "/" of "a/b" would be dropped and accept()
    // would never get to refuse it.
    dialog.setUserName(name);
    // Both the watcher and the spy must exist before accept(), which opens its message box and
    // emits its signal during the call.
    ModalDialogWatcher watcher;
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.accept();

    if (refusal.isEmpty()) {
        QCOMPARE(watcher.seen(), QStringList());
        QCOMPARE(accepted.size(), 1);
        QVERIFY(!dialog.isVisible());
    } else {
        // The watcher's text is the kind of box followed by its message, so exactly one box with
        // exactly this message is expected.
        QCOMPARE(watcher.seen(), QStringList("StylizedMessageBox: " + refusal));
        QCOMPARE(accepted.size(), 0);
        QVERIFY(dialog.isVisible());
        // The entered text stays for the user to correct.
        QCOMPARE(dialog.findChild<QLineEdit *>("editName")->text(), name);
    }
}

void TestNewUserDlg::typedCharacters_data()
{
    QTest::addColumn<QString>("typed");
    // "kept" is the field's text, "name" what userName() makes of it. They differ for " Acme ":
    // the blanks stay in the field and are cut from the name.
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("note");
    const QString signs = QStringLiteral("A name holds any sign but \"/\".");
    QTest::newRow("allowed") << QString::fromUtf8("Zoé_1-a.b@c|d") << QString::fromUtf8("Zoé_1-a.b@c|d")
                             << QString::fromUtf8("Zoé_1-a.b@c|d") << QString();
    // The name as typed: blanks, an apostrophe and accents stay.
    QTest::newRow("blanks") << "Acme Bakery" << "Acme Bakery" << "Acme Bakery" << QString();
    QTest::newRow("apostrophe") << QString::fromUtf8("Quinta d'Ouro – Vinhos do Douro")
                                << QString::fromUtf8("Quinta d'Ouro – Vinhos do Douro")
                                << QString::fromUtf8("Quinta d'Ouro – Vinhos do Douro") << QString();
    QTest::newRow("blanks around") << " Acme " << " Acme " << "Acme" << QString();
    // Said under the name as it is typed.
    QTest::newRow("path separator refused") << "a/b\\c:d,ef" << "ab\\c:d,ef" << "ab\\c:d,ef"
                                            << signs;
    // Nothing is cut at the limit: all 128 letters remain, and only the note tells of the excess.
    QTest::newRow("too long") << QString(128, QChar(0xe9)) << QString(128, QChar(0xe9))
                              << QString(128, QChar(0xe9))
                              << "This name is too long for a folder: shorten it.";
}

void TestNewUserDlg::typedCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, name);
    QFETCH(QString, note);
    NewUserDlg dialog;
    // Needed for the last check: a label in a window that is not shown never counts as visible.
    dialog.show();
    auto *edit = dialog.findChild<QLineEdit *>("editName");
    QVERIFY(edit);
    // Key by key, as the user types, accented letters included.
    for (const QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(edit->text(), kept);
    QCOMPARE(dialog.userName(), name);
    QCOMPARE(dialog.nameNote(), note);
    if (!note.isEmpty())
        QVERIFY(dialog.findChild<QLabel *>("label_name_rule")->isVisible());
}

void TestNewUserDlg::proposedNameWithSpaces()
{
    NewUserDlg dialog;
    dialog.setUserName("my site");
    QCOMPARE(dialog.userName(), QStringLiteral("my site"));
    auto *edit = dialog.findChild<QLineEdit *>("editName");
    // The proposed name is selected whole, so the first key typed replaces it.
    QCOMPARE(edit->selectedText(), QStringLiteral("my site"));

    // The existence check looks for the folder of the name as typed.
    QVERIFY(QDir().mkpath(m_dir.filePath("data/my site")));
    // The folder was made after the name was set, so the refusal proves that accept() looks at the
    // disk itself.
    dialog.show();
    ModalDialogWatcher watcher;
    dialog.accept();
    QCOMPARE(watcher.seen(),
             QStringList("StylizedMessageBox: Connexion name already exists !"));
}

QUILLORA_TEST_MAIN(TestNewUserDlg)
#include "tst_newuserdlg.moc"
