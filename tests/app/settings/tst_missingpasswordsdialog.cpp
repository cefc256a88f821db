/*
 * Drives the dialog that asks for missing passwords ahead of a publication, on web spaces and
 * sites written by hand with references to secrets that nothing here can give. prepare() writes
 * both XML files and loads the site; missingForPublication() then tells which passwords are
 * lacking, and askBeforePublishing() runs the dialog, which a ModalDialogWatcher answers in the
 * user's place. What was typed is checked in files read again and in the ApplicationSettings and
 * CurrentWebSpace singletons. Those live on from one test to the next, so the tests that write
 * settings use web space names of their own.
 */
#include "app/settings/missingpasswordsdialog.h"
#include "core/foundation/secretstore.h"
#include "model/market/marketoptions.h"
#include "model/resources/currentwebspace.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"

#include "support/modaldialogwatcher.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// user.xml written where a secret store ran: the passwords are the store's.
QByteArray webSpaceFile(int publicationType, bool database)
{
    // Each arg() fills the lowest marker left, so the type must come first and the database flag
    // second. Both passwords carry a "secret" reference instead of a "val" whatever the arguments
    // are: a publication that needs neither still has two unresolved ones in its file.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<user_settings>\n"
               "  <custom_connexion_settings>\n    <host_code val=\"custom\"/>\n"
               "    <type_publication val=\"%1\"/>\n"
               "    <ftp_settings>\n      <host val=\"ftp.example\"/>\n"
               "      <password secret=\"password/6c1d\"/>\n    </ftp_settings>\n"
               "    <sql_settings>\n      <enabled val=\"%2\"/>\n"
               "      <sql_password secret=\"sql_password/77e0\"/>\n    </sql_settings>\n"
               "  </custom_connexion_settings>\n</user_settings>\n")
        .arg(publicationType)
        .arg(database ? QStringLiteral("true") : QStringLiteral("false"))
        .toUtf8();
}

// A site whose protected pages' password is the store's when named so.
QString makeSite(const QString &root, bool storedAccessPassword)
{
    TestFiles::writeText(root + QStringLiteral("web_pages/index.wpml"),
                         "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page/>\n");
    // Without the flag the whole element is left out: the site then has no access password at all,
    // which differs from one that is named but cannot be read.
    const QByteArray general = storedAccessPassword
                                   ? "  <general_settings><access_password secret=\"access_password/1\"/>"
                                     "</general_settings>\n"
                                   : QByteArray();
    // The home page refers to the index.wpml written just above, relative to web_pages.
    TestFiles::writeText(root + QStringLiteral("web_project.xml"),
                         "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_project>\n"
                         "  <project_context><home_page><type val=\"2\"/><ref val=\"index.wpml\"/>"
                         "</home_page></project_context>\n"
                         + general + "</web_project>\n");
    return root;
}

// An entry also holds a function, which QCOMPARE cannot compare, so the tests look at the labels.
// Their order is kept and is part of what is checked.
QStringList labelsOf(const QList<MissingPasswordsDialog::Entry> &entries)
{
    QStringList labels;
    for (const MissingPasswordsDialog::Entry &entry : entries)
        labels << entry.label;
    return labels;
}

} // namespace

// Before a publication, the passwords the secret store did not give (here
// no store runs: the files come from a computer with one) are asked for
// again; none is published empty.
class tst_MissingPasswordsDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared here, initTestCase() once ahead of them
    // all. A slot ending in "_data" is not a test: it fills the table for the slot of the same
    // name.
    void initTestCase();
    void asksForWhatThePublicationNeeds_data();
    void asksForWhatThePublicationNeeds();
    void noPasswordStaysEmpty();
    void typedPasswordsAreKeptAndPublished();
    void cancelStopsThePublication();

private:
    // Writes the web space name with its site, and opens the site.
    void prepare(const QString &name, int publicationType, bool database, bool storedAccessPassword,
                 WebProject &site);

    // Holds the working directory and the data folder, and is removed with the test object.
    QTemporaryDir m_dir;
};

void tst_MissingPasswordsDialog::initTestCase()
{
    // All the tests rest on this: with a store at hand, the references might be resolved or the
    // typed passwords handed to it, and the checks below would mean something else. A failure here
    // skips every test.
    QVERIFY(!SecretStore::instance().isAvailable());
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir::setCurrent(m_dir.path()));
    // Must precede any call to UserSettings::settingsFilePath() or folderPath(), so that the files
    // land in the temporary folder.
    ApplicationSettings::instance().setCustomDataFolder(m_dir.filePath(QStringLiteral("data")));
}

void tst_MissingPasswordsDialog::prepare(const QString &name, int publicationType, bool database,
                                         bool storedAccessPassword, WebProject &site)
{
    QVERIFY(TestFiles::writeText(UserSettings::settingsFilePath(name),
                                 webSpaceFile(publicationType, database)));
    // Done after the file is written: a record of this name read earlier would not show the new
    // content.
    ApplicationSettings::instance().forgetUserSettings(name);
    // The closing slash is needed, since makeSite() appends file names to the root as it stands.
    const QString root = makeSite(UserSettings::folderPath(name) + QStringLiteral("web_sites/site_1/"),
                                  storedAccessPassword);
    QVERIFY(site.load(root, false));
}

void tst_MissingPasswordsDialog::asksForWhatThePublicationNeeds_data()
{
    QTest::addColumn<int>("publicationType");
    QTest::addColumn<bool>("database");
    QTest::addColumn<bool>("storedAccessPassword");
    // The labels expected, in the order server, database, protected pages; the dialog's fields
    // follow the same order.
    QTest::addColumn<QStringList>("asked");

    const QString server = QStringLiteral("Password of the connection to the server");
    const QString database = QStringLiteral("Password of the database");
    const QString pages = QStringLiteral("Password of the protected pages");
    // Type 0 asks for the server's password and type 1 does not, so the rows for the database and
    // for the pages use type 1 to have a single label each.
    QTest::newRow("to a server") << 0 << false << false << QStringList{server};
    // The file holds two unresolved passwords here too, yet neither is asked for: what counts is
    // what this publication uses, not what is missing.
    QTest::newRow("to a folder") << 1 << false << false << QStringList();
    QTest::newRow("with a database") << 1 << true << false << QStringList{database};
    QTest::newRow("protected pages") << 1 << false << true << QStringList{pages};
    QTest::newRow("all of them") << 0 << true << true << QStringList{server, database, pages};
}

void tst_MissingPasswordsDialog::asksForWhatThePublicationNeeds()
{
    QFETCH(int, publicationType);
    QFETCH(bool, database);
    QFETCH(bool, storedAccessPassword);
    QFETCH(QStringList, asked);

    // Gives each row its own folder: "all of them" becomes "needs-all-of-them".
    const QString name = QStringLiteral("needs-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
    WebProject site;
    prepare(name, publicationType, database, storedAccessPassword, site);
    QCOMPARE(labelsOf(MissingPasswordsDialog::missingForPublication(name, &site)), asked);

    // Nothing to ask: the publication goes on without a dialog.
    if (asked.isEmpty()) {
        // Records any modal dialog opened during the call, so an empty list proves that none was.
        ModalDialogWatcher watcher;
        QVERIFY(MissingPasswordsDialog::askBeforePublishing(nullptr, name, &site));
        QCOMPARE(watcher.seen(), QStringList());
    }
}

void tst_MissingPasswordsDialog::noPasswordStaysEmpty()
{
    QString first;
    QString second;
    // The functions write to the two strings by reference, so these are declared before the dialog
    // and outlive it.
    MissingPasswordsDialog dialog({{QStringLiteral("one"), [&first](const QString &text) { first = text; }},
                                   {QStringLiteral("two"), [&second](const QString &text) { second = text; }}});
    dialog.show();
    QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    // The fields are named by the position of their entry, from 0.
    auto *one = dialog.findChild<QLineEdit *>(QStringLiteral("password0"));
    auto *two = dialog.findChild<QLineEdit *>(QStringLiteral("password1"));
    QCOMPARE(one->echoMode(), QLineEdit::Password);
    QVERIFY(!ok->isEnabled());
    QTest::keyClicks(one, QStringLiteral("first"));
    // One field of two is filled, which is not enough: OK waits for the last one.
    QVERIFY(!ok->isEnabled());
    // Return in a field does not accept a form with an empty one.
    QTest::keyClick(one, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    // The text is in the field but has not been handed over: an entry's function must not run
    // before the form is accepted.
    QCOMPARE(first, QString());
    QTest::keyClicks(two, QStringLiteral("second"));
    QVERIFY(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(first, QStringLiteral("first"));
    QCOMPARE(second, QStringLiteral("second"));
}

void tst_MissingPasswordsDialog::typedPasswordsAreKeptAndPublished()
{
    const QString name = QStringLiteral("typed");
    WebProject site;
    // Server, database and protected pages together, hence three fields.
    prepare(name, 0, true, true, site);
    // Comes before the question: the web space in use must already be this one for the typed
    // password to reach it. The descriptor is empty, so the password found there later can only
    // come from the dialog.
    CurrentWebSpace::instance().assign(name, WebSpaceDescriptor());

    ModalDialogWatcher watcher;
    // askBeforePublishing() does not return until its dialog is closed, so the answer has to be
    // set up beforehand. Field 0 gets "typed-0", field 1 "typed-1" and field 2 "typed-2", which
    // tells a swapped pair apart.
    watcher.setHandler([](QWidget *dialog, const QString &) {
        const QList<QLineEdit *> fields = dialog->findChildren<QLineEdit *>();
        for (int index = 0; index < fields.size(); ++index)
            QTest::keyClicks(fields.at(index), QStringLiteral("typed-%1").arg(index));
        return ModalDialogWatcher::clickButton(dialog, QStringLiteral("OK"));
    });
    QVERIFY(MissingPasswordsDialog::askBeforePublishing(nullptr, name, &site));
    QCOMPARE(watcher.seen().size(), 1);

    // The records have them, the files keep them (here, without a store,
    // enciphered), and the web space in use publishes with them.
    UserSettings back(name);
    // A new record loaded from the file, so the values below were really saved and not just held
    // in memory.
    QVERIFY(back.load(name));
    QCOMPARE(back.publicationSettings().ftpSettings.password.text(), QStringLiteral("typed-0"));
    QCOMPARE(back.publicationSettings().sqlSettings.sqlPassword.text(), QStringLiteral("typed-1"));
    // The prefix is common to the three typed texts, so one search covers them all.
    QVERIFY(!TestFiles::readText(UserSettings::settingsFilePath(name)).contains("typed-"));
    QCOMPARE(CurrentWebSpace::instance().publication().ftpPassword(), QStringLiteral("typed-0"));
    WebProject reread;
    // Read from disk into a second project, as the first one may hold the password in memory
    // alone.
    QVERIFY(reread.load(site.projectContext().rootFolder(), false));
    QCOMPARE(reread.generalSettings()->accessPassword(), QStringLiteral("typed-2"));
    // With everything saved, the next publication has nothing left to ask.
    QVERIFY(MissingPasswordsDialog::missingForPublication(name, &reread).isEmpty());
}

void tst_MissingPasswordsDialog::cancelStopsThePublication()
{
    const QString name = QStringLiteral("cancelled");
    WebProject site;
    prepare(name, 0, false, true, site);
    // Taken before the dialog opens, for the comparison at the end.
    const QByteArray before = TestFiles::readText(UserSettings::settingsFilePath(name));

    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *dialog, const QString &) {
        // Two passwords are asked for here, server and pages. Text is left in the first field
        // alone, so that Cancel has something to throw away.
        QTest::keyClicks(dialog->findChildren<QLineEdit *>().first(), QStringLiteral("half"));
        return ModalDialogWatcher::clickButton(dialog, QStringLiteral("Cancel"));
    });
    QVERIFY(!MissingPasswordsDialog::askBeforePublishing(nullptr, name, &site));
    QCOMPARE(watcher.seen().size(), 1);
    // Both passwords must still count as missing, not as empty or "half", or the next attempt
    // would go on without asking.
    QVERIFY(site.generalSettings()->isAccessPasswordMissing());
    QVERIFY(ApplicationSettings::instance()
                .userSettings(name, false)
                ->publicationSettings()
                .ftpSettings.password.isMissing());
    // Byte for byte: a cancelled dialog does not even save the settings again unchanged.
    QCOMPARE(TestFiles::readText(UserSettings::settingsFilePath(name)), before);
}

// A class with Q_OBJECT defined in a .cpp file needs its moc output included, after the class.
QUILLORA_TEST_MAIN(tst_MissingPasswordsDialog)
#include "tst_missingpasswordsdialog.moc"
