/*
 * Drives the General page of the publication settings dialog through its real widgets and checks
 * what it shows, what it refuses and what it writes into a connection record. A test opens the
 * whole dialog on a prepared record, finds fields by object name, edits them, and validates into a
 * copy, so that the dialog's own record can be compared afterwards. Data tables supply the rows
 * for checks with many cases. The provider presets are put into a temporary directory that becomes
 * the current one before the first page is built. Helpers deal with the message boxes and dialogs
 * that would otherwise wait for a user.
 */
#include "publishing/settings/publicationsettingsgeneral.h"

#include "publishing/hosting/uiwebsiteproperties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QAbstractItemView>
#include <QtTest>

#include "support/messageboxanswerer.h"
#include "support/modaldialogwatcher.h"
#include "support/testprogram.h"
#include "support/translationfixture.h"
#include "testpaths.h"

namespace {

// Gives a record that validates as it stands, so that a refusal in a test comes from the one field
// it changes. Only "alpha" gets an address, because that provider refuses an empty typed part; the
// other hosts used here validate without one.
CustomConnexionSettings generalRecord(const QString &hostCode)
{
    CustomConnexionSettings settings;
    settings.setHostCode(hostCode);
    settings.ftpSettings.login = QStringLiteral("joe");
    settings.ftpSettings.host = QStringLiteral("ftp.example");
    if (hostCode == QLatin1String("alpha"))
        settings.setInternetAdress(QStringLiteral("shop"));
    return settings;
}

// A General page inside its dialog, loaded from the record.
class LoadedGeneralPage
{
public:
    // The dialog is shown before any test looks at it, because isVisible() is true only when the
    // widget and all its ancestors are shown. Without this, the checks on which rows a provider or
    // transport displays would all see hidden fields.
    explicit LoadedGeneralPage(const CustomConnexionSettings &settings)
        : dialog(nullptr, QStringLiteral("Space"), settings, 1)
    {
        dialog.show();
        QCoreApplication::processEvents();
        page = dialog.findChild<PublicationSettingsGeneral *>(QStringLiteral("wGeneral"));
    }

    // The name has to be the exact object name and T the widget's type or a base of it:
    // findChild() returns null for anything else, and callers use the result directly.
    template<typename T>
    T *child(const QString &name)
    {
        return page->findChild<T *>(name);
    }
    // setText() goes round the validator and does not send textEdited. It can therefore place
    // texts that the keyboard would not, such as "-5" for a port, but it does not count as typing;
    // tests that need a typed value send key clicks.
    void type(const QString &edit, const QString &text) { child<QLineEdit>(edit)->setText(text); }
    // What the page writes into a copy of the working record.
    bool validate(CustomConnexionSettings *target, bool silent = true)
    {
        *target = dialog.publicationSettings();
        // The target has just been overwritten with the dialog's record, so nothing the caller put
        // into it survives, and the page's changes stay out of the dialog. Silent is the default
        // because a refusal told in a modal box would hold up a test that has nothing to answer
        // it.
        return page->validateSettings(target, silent);
    }

    // The dialog owns the page as one of its descendants, so the pointer below is valid just as
    // long as the dialog and must not be deleted on its own.
    UIWebSiteProperties dialog;
    PublicationSettingsGeneral *page = nullptr;
};

} // namespace

// QtTest runs initTestCase() first and then the private slots in the order declared. A slot ending
// in _data is not a test: it fills the table for the slot of the same name, which then runs once
// per row.
class TestPublicationSettingsGeneral : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void newPage();
    void protocolChoice_data();
    void protocolChoice();
    void protocolsAsTheUserMeetsThem();
    void portFollowsTheTransportChosen_data();
    void portFollowsTheTransportChosen();
    void layoutKeptWhileMessagesCome();
    void port_data();
    void port();
    void typedPortStopsAtTheHighestPort();
    void host_data();
    void host();
    void remoteFolder_data();
    void remoteFolder();
    void passwordKeptAsTyped();
    void login_data();
    void login();
    void refusedLoginIsToldUnlessSilent();
    void address_data();
    void address();
    void providerRows();
    void valuesAfterARefusedLogin();
    void testResult_data();
    void testResult();
    void testButtonValidatesFirst();
    void folderSearchAndAdvancedKeepTheValues();
    void languageChange();

private:
    // Serves as the current directory for the whole run, so it has to live as long as the test
    // object. It also takes the translation files that languageChange() writes.
    QTemporaryDir m_dir;
};

void TestPublicationSettingsGeneral::initTestCase()
{
    // The order matters: QFile::copy() does not create missing folders, so mkpath() comes before
    // it, and the directory is changed last so that the search for the test data is not affected
    // by it.
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("datas/products")));
    QVERIFY(QFile::copy(QFINDTESTDATA("../data/hostpresets.xml"),
                        m_dir.filePath(QStringLiteral("datas/products/host_config.xml"))));
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void TestPublicationSettingsGeneral::newPage()
{
    // A record with nothing set, not even a host code: the page has to treat it as one filled in
    // by hand and start on plain FTP.
    LoadedGeneralPage loaded(CustomConnexionSettings{});
    QVERIFY(loaded.page->isManualPage());
    QCOMPARE(loaded.child<QComboBox>("cbGeneralManualProtocol")->currentText(), QStringLiteral("FTP"));
    QCOMPARE(loaded.page->protocolCode(), TransferProtocol::Ftp);
    QVERIFY(loaded.child<QLineEdit>("leGeneralManualHost")->text().isEmpty());
    QVERIFY(loaded.child<QLabel>("lGeneralManualConnectionTest")->text().contains("Test Connection"));
    // An image that failed to load would give a null pixmap of size 0 x 0, so comparing the size
    // also proves that the logo was found.
    QCOMPARE(loaded.child<QLabel>("lGeneralLogo")->pixmap(Qt::ReturnByValue).size(),
             QSize(37, 34));
}

void TestPublicationSettingsGeneral::protocolChoice_data()
{
    // The code is the data stored with a list entry, not its row. The codes start at -1 and skip
    // 1, so the test looks the row up with findData() instead of using the code as an index.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("defaultPort");
    QTest::newRow("FTP") << -1 << "21";
    QTest::newRow("FTP through libcurl") << 0 << "21";
    QTest::newRow("explicit FTPS") << 2 << "21";
    QTest::newRow("implicit FTPS") << 3 << "990";
    QTest::newRow("SFTP") << 4 << "22";
}

void TestPublicationSettingsGeneral::protocolChoice()
{
    QFETCH(int, code);
    LoadedGeneralPage loaded(generalRecord("custom"));
    auto *protocols = loaded.child<QComboBox>("cbGeneralManualProtocol");
    auto *port = loaded.child<QLineEdit>("leGeneralManualHostPort");
    QCOMPARE(port->text(), QStringLiteral("21"));
    const int index = protocols->findData(code);
    QVERIFY(index >= 0);
    // The former protocol's default gives way to the new one's, shown as a
    // value rather than as a grey hint.
    protocols->setCurrentIndex(index);
    // setCurrentIndex() changes the entry but does not send activated(), which Qt keeps for
    // choices made by the user. Sending it by hand imitates such a choice.
    emit protocols->activated(index);
    QTEST(port->text(), "defaultPort");
    QCOMPARE(loaded.page->portNumber(), port->text().toInt());
    // A port the user typed stays whatever the protocol.
    port->selectAll();
    // Key clicks, unlike setText(), count as the user's editing, which is what makes the page keep
    // this port. The old text is selected first so that the keys replace it instead of adding to
    // it.
    QTest::keyClicks(port, QStringLiteral("2121"));
    // Picks a transport that differs from the one under test, so that both switches are real
    // changes. With code 3 the list goes from implicit FTPS to SFTP and back, and the port must
    // stay 2121 instead of turning into 22 or 990.
    const int other = protocols->findData(code == 4 ? -1 : 4);
    protocols->setCurrentIndex(other);
    emit protocols->activated(other);
    QCOMPARE(port->text(), QStringLiteral("2121"));
    protocols->setCurrentIndex(index);
    emit protocols->activated(index);
    QCOMPARE(loaded.page->portNumber(), 2121);
    // Loading sets the entry without the user's choice: the port stays.
    CustomConnexionSettings stored = generalRecord("custom");
    stored.ftpSettings.vfsProtocol = TransferProtocol(code);
    stored.ftpSettings.port = 2121;
    loaded.page->loadSettings(&stored);
    QCOMPARE(protocols->currentIndex(), index);
    QCOMPARE(port->text(), QStringLiteral("2121"));
}

// Walked through with the keyboard: no transport the suite tests against
// real servers reads "(experimental)", the passive mode belongs to FTP and
// FTPS, the key file to SFTP.
void TestPublicationSettingsGeneral::protocolsAsTheUserMeetsThem()
{
    LoadedGeneralPage loaded(generalRecord("custom"));
    auto *protocols = loaded.child<QComboBox>("cbGeneralManualProtocol");
    auto *passive = loaded.child<QCheckBox>("cbGeneralManualHostPassive");
    auto *keyFile = loaded.child<QLineEdit>("leGeneralManualSshKeyFile");
    protocols->setFocus();
    QCOMPARE(protocols->currentIndex(), 0);
    QStringList shown;
    // The first entry is checked as loaded and each later one after a single Down key, so every
    // entry is visited once and the key must move exactly one row.
    for (int step = 0; step < protocols->count(); ++step) {
        if (step > 0)
            QTest::keyClick(protocols, Qt::Key_Down);
        QCOMPARE(protocols->currentIndex(), step);
        const bool sftp = loaded.page->protocolCode() == TransferProtocol::Sftp;
        shown << protocols->currentText();
        QCOMPARE(passive->isVisible(), !sftp);
        QCOMPARE(keyFile->isVisible(), sftp);
    }
    QCOMPARE(shown, (QStringList{"FTP", "FTP Optimized", "FTPS Explicit (TLS)",
                                 "FTPS Implicit (TLS)", "SFTP"}));
    // The manual's row of this page names them as the list shows them.
    QFile manual(QString::fromUtf8(TestPaths::SourceDir)
                 + QStringLiteral("/resources/help/en/general_manuelle.html"));
    QVERIFY(manual.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(manual.readAll());
    const int row = page.indexOf(QStringLiteral("<span class=\"ui\">Protocol:</span>"));
    QVERIFY(row >= 0);
    // Cuts out the text from the "Protocol:" label to the end of its table row, so that names
    // marked up in other rows of the manual are not picked up.
    const QString protocolRow = page.mid(row, page.indexOf(QStringLiteral("</tr>"), row) - row);
    QStringList named;
    QRegularExpressionMatchIterator names =
        QRegularExpression(QStringLiteral("<span class=\"ui\">([^<]+)</span>"))
            .globalMatch(protocolRow);
    while (names.hasNext())
        named << names.next().captured(1);
    // The label "Protocol:" carries the same markup as the names and is the first match; mid(1)
    // drops it. What remains must agree with the list in wording and in order.
    QCOMPARE(named.mid(1), shown);
    // A record of SFTP loads without the passive mode too.
    CustomConnexionSettings sftp = generalRecord("custom");
    // Here the transport comes from loading and not from a switch in the list, so the rows have to
    // be shown and hidden on that path as well.
    sftp.ftpSettings.vfsProtocol = TransferProtocol::Sftp;
    LoadedGeneralPage loadedSftp(sftp);
    QVERIFY(!loadedSftp.child<QCheckBox>("cbGeneralManualHostPassive")->isVisible());
    QVERIFY(loadedSftp.child<QLineEdit>("leGeneralManualSshKeyFile")->isVisible());
}

void TestPublicationSettingsGeneral::portFollowsTheTransportChosen_data()
{
    // The record's transport and port, the port typed before the switches
    // (none: nothing typed), how the list is switched ("keys": the arrow
    // keys; "list": its items clicked; "set": set as an accessibility
    // client sets it), the transports chosen in turn, and the port shown
    // then.
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("storedPort");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<QString>("shown");
    const int ftp = int(TransferProtocol::Ftp);
    const int explicitFtps = int(TransferProtocol::ExplicitFtps);
    const int implicitFtps = int(TransferProtocol::ImplicitFtps);
    const int sftp = int(TransferProtocol::Sftp);
    // The three ways reach the page through different signals: keys and clicks send activated(), a
    // plain setCurrentIndex() sends only the change of index. Running the same four cases for each
    // shows that the port does not depend on the way taken.
    for (const char *how : {"keys", "list", "set"}) {
        QTest::addRow("SFTP to FTPS explicit, %s", how)
            << sftp << 22 << QString() << how << QList<int>{explicitFtps} << "21";
        QTest::addRow("SFTP to FTPS implicit, %s", how)
            << sftp << 22 << QString() << how << QList<int>{implicitFtps} << "990";
        QTest::addRow("FTP to SFTP, %s", how) << ftp << 21 << QString() << how << QList<int>{sftp}
                                              << "22";
        // Two switches in turn: 2222 has to survive the second one too, so the page must not
        // forget after the first that the port was typed.
        QTest::addRow("typed port, %s", how)
            << sftp << 22 << "2222" << how << QList<int>{explicitFtps, ftp} << "2222";
    }
    // The owner's port stays though it is another transport's default.
    QTest::newRow("typed port of another transport's default")
        << ftp << 21 << "22" << "set" << QList<int>{sftp, explicitFtps} << "22";
    // 2121 is not FTP's default 21, so it counts as the owner's although nothing was typed in this
    // session. The next row does the same with 22, which SFTP would also propose; the later step
    // to explicit FTPS shows that it was kept and not merely matched.
    QTest::newRow("stored port of the owner's")
        << ftp << 2121 << QString() << "set" << QList<int>{sftp, implicitFtps} << "2121";
    QTest::newRow("stored port of another transport's default")
        << ftp << 22 << QString() << "set" << QList<int>{sftp, explicitFtps} << "22";
    // The transport's own default typed, as a host's help gives it, is no
    // port of the owner's: it follows the transport.
    QTest::newRow("typed the transport's own default")
        << sftp << 22 << "22" << "set" << QList<int>{explicitFtps} << "21";
    // A port typed away is none.
    QTest::newRow("port emptied") << sftp << 2222 << "" << "set" << QList<int>{explicitFtps}
                                  << "21";
}

// Whatever way the transport is chosen, the port entry shows its default,
// unless the owner typed a port, or stored one that is not the stored
// transport's default.
void TestPublicationSettingsGeneral::portFollowsTheTransportChosen()
{
    QFETCH(int, stored);
    QFETCH(int, storedPort);
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QList<int>, chosen);
    CustomConnexionSettings record = generalRecord("custom");
    record.ftpSettings.vfsProtocol = TransferProtocol(stored);
    record.ftpSettings.port = storedPort;
    LoadedGeneralPage loaded(record);
    auto *protocols = loaded.child<QComboBox>("cbGeneralManualProtocol");
    auto *port = loaded.child<QLineEdit>("leGeneralManualHostPort");
    QCOMPARE(port->text(), QString::number(storedPort));
    // A null text means that the port is left alone, an empty one that it is to be cleared. The
    // row's name is asked as well, so the clearing takes place even if the empty text arrives as
    // null.
    if (!typed.isNull() || QTest::currentDataTag() == QByteArray("port emptied")) {
        port->setFocus();
        port->selectAll();
        // keyClicks() with an empty text sends no key at all, so the selected port is removed with
        // Backspace.
        if (typed.isEmpty())
            QTest::keyClick(port, Qt::Key_Backspace);
        else
            QTest::keyClicks(port, typed);
    }
    for (const int code : chosen) {
        const int index = protocols->findData(code);
        QVERIFY(index >= 0);
        if (how == QLatin1String("keys")) {
            protocols->setFocus();
            // The arrow keys go one row at a time and really choose the transports in between.
            // From SFTP in row 4 to explicit FTPS in row 2 the list passes implicit FTPS, so the
            // final 21 has to replace whatever that step put into the port field.
            while (protocols->currentIndex() != index)
                QTest::keyClick(protocols, protocols->currentIndex() < index ? Qt::Key_Down
                                                                             : Qt::Key_Up);
        } else if (how == QLatin1String("list")) {
            // The popup is a window of its own. Its items have usable positions only once it is on
            // screen, so the click waits for that and aims at the middle of the wanted row.
            protocols->showPopup();
            QAbstractItemView *list = protocols->view();
            QVERIFY(QTest::qWaitForWindowExposed(list->window()));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(list->model()->index(index, 0)).center());
        } else {
            protocols->setCurrentIndex(index);
        }
        QCOMPARE(protocols->currentIndex(), index);
        // The key file row belongs to SFTP.
        QCOMPARE(loaded.child<QLineEdit>("leGeneralManualSshKeyFile")->isVisible(),
                 code == int(TransferProtocol::Sftp));
    }
    QTEST(port->text(), "shown");
    // What is shown must also be what is stored: the port is validated into a record and compared
    // with the text of the field.
    CustomConnexionSettings target;
    QVERIFY(loaded.validate(&target));
    QCOMPARE(QString::number(target.ftpSettings.port), port->text());
}

// The test's messages, short or long, take the room set aside for them:
// the dialog and the page's fields stay where they are.
void TestPublicationSettingsGeneral::layoutKeptWhileMessagesCome()
{
    LoadedGeneralPage loaded(generalRecord("custom"));
    auto *host = loaded.child<QLineEdit>("leGeneralManualHost");
    auto *button = loaded.child<QPushButton>("pbGeneralManualConnectionTest");
    auto *folder = loaded.child<QLineEdit>("leGeneralManualRemoteFolder");
    QVERIFY(QTest::qWaitForWindowExposed(&loaded.dialog));
    // As small as the user may make it, as first drawn with the short text
    // the page opens with.
    loaded.dialog.resize(loaded.dialog.minimumSizeHint());
    // grab() draws the dialog and so carries out any layout still pending. Without it the places
    // noted below could be those from before the resize, and the comparisons would fail or pass by
    // chance.
    loaded.dialog.grab();
    const QSize dialogSize = loaded.dialog.size();
    const QRect hostPlace = host->geometry();
    const QRect buttonPlace = button->geometry();
    const QRect folderPlace = folder->geometry();
    // Repeated to be far longer than a real message, so that a label growing with its text would
    // be bound to move the fields.
    const QString longMessage =
        QStringLiteral("127.0.0.1 refused to store /home/a-rather-long-login-name/public_html/"
                       "a/folder/deep/below/the/root/of/the/web/space/trelmatic.connect.test "
                       "(\"553 Could not create file.\"): check that the remote folder in the "
                       "publication settings is right and that your login may write in it.")
            .repeated(2);
    for (const bool connected : {true, false}) {
        // The slot is called by name through the meta-object, so it need not be public.
        // invokeMethod() returns false if no slot has this name and these argument types, and
        // QVERIFY turns that into a failure. The call is direct, so the label is already changed
        // on return.
        QVERIFY(QMetaObject::invokeMethod(loaded.page, "onConnexionTestFinished",
                                          Q_ARG(bool, connected), Q_ARG(bool, false),
                                          Q_ARG(QString, longMessage)));
        loaded.dialog.grab();
        QCOMPARE(loaded.dialog.size(), dialogSize);
        QCOMPARE(host->geometry(), hostPlace);
        QCOMPARE(button->geometry(), buttonPlace);
        QCOMPARE(folder->geometry(), folderPlace);
    }
}

// port() loads a record of implicit FTPS, so an entry that is no port falls back to 990. The
// limits are 1 and 65535: "0" and "65536" fall back, "65535" is stored as typed.
void TestPublicationSettingsGeneral::port_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("nothing") << "" << 990;
    QTest::newRow("zero") << "0" << 990;
    QTest::newRow("negative") << "-5" << 990;
    QTest::newRow("letters") << "ab" << 990;
    QTest::newRow("typed") << "2121" << 2121;
    QTest::newRow("highest") << "65535" << 65535;
    QTest::newRow("beyond the highest") << "65536" << 990;
}

void TestPublicationSettingsGeneral::port()
{
    QFETCH(QString, typed);
    CustomConnexionSettings stored = generalRecord("custom");
    stored.ftpSettings.vfsProtocol = TransferProtocol::ImplicitFtps;
    LoadedGeneralPage loaded(stored);
    loaded.type("leGeneralManualHostPort", typed);
    CustomConnexionSettings target;
    QVERIFY(loaded.validate(&target));
    QTEST(target.ftpSettings.port, "stored");
}

void TestPublicationSettingsGeneral::typedPortStopsAtTheHighestPort()
{
    LoadedGeneralPage loaded(generalRecord("custom"));
    auto *port = loaded.child<QLineEdit>("leGeneralManualHostPort");
    port->clear();
    // If the last key were refused, the field would hold 6553, a valid port that nobody meant. The
    // whole number stays in the field instead, is not acceptable input, and the transport's
    // default 21 is stored.
    QTest::keyClicks(port, "65536");
    QVERIFY(!port->hasAcceptableInput());
    CustomConnexionSettings target;
    QVERIFY(loaded.validate(&target));
    QCOMPARE(target.ftpSettings.port, 21);
}

void TestPublicationSettingsGeneral::host_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("host");
    QTest::newRow("address in capitals") << " FTP://MyHost/ " << "myhost";
    QTest::newRow("address with a folder") << "ftp://myhost/web/" << "myhost";
    QTest::newRow("address with one slash") << "ftp:/myhost" << "myhost";
    // Shows the steps together: the scheme goes even with a single slash, the folder after the
    // name is cut off, and the rest is put into small letters, which leaves "shell.example".
    QTest::newRow("address with one slash and a folder") << "sftp:/Shell.Example/web" << "shell.example";
    QTest::newRow("FTPS address") << "ftps://secure.example/x" << "secure.example";
    QTest::newRow("SFTP address") << "sftp://Shell.Example" << "shell.example";
    QTest::newRow("name only") << "files.example" << "files.example";
    QTest::newRow("scheme further in is the name's") << "myftp://x" << "myftp:";
}

void TestPublicationSettingsGeneral::host()
{
    QFETCH(QString, typed);
    LoadedGeneralPage loaded(generalRecord("custom"));
    loaded.type("leGeneralManualHost", typed);
    CustomConnexionSettings target;
    QVERIFY(loaded.validate(&target));
    QTEST(target.ftpSettings.host, "host");

    // Under a provider the host is the provider's, whatever the field says.
    LoadedGeneralPage preset(generalRecord("alpha"));
    preset.type("leGeneralManualHost", typed);
    QVERIFY(preset.page->hostName(false).isEmpty());
}

void TestPublicationSettingsGeneral::remoteFolder_data()
{
    // A relative folder stays relative (below the login's folder), an
    // absolute one absolute (from the server's root); the page says which.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("meaning");
    const QString login = "The site goes into the folder your login opens in.";
    QTest::newRow("empty") << "" << "" << login;
    // Once the spaces are gone, a lone slash is stored as an empty folder. It therefore means the
    // login's folder and not the server's root, unlike "/www", which keeps its leading slash.
    QTest::newRow("slash") << " / " << "" << login;
    QTest::newRow("bare") << " www " << "www/"
                          << "\"www/\" lies below the folder your login opens in.";
    QTest::newRow("leading slash") << "/www" << "/www/"
                                   << "\"/www/\" starts with \"/\": it is read from the "
                                      "server's root.";
    QTest::newRow("trailing slash") << "www/" << "www/"
                                    << "\"www/\" lies below the folder your login opens in.";
    QTest::newRow("deeper") << "a/b" << "a/b/"
                            << "\"a/b/\" lies below the folder your login opens in.";
}

void TestPublicationSettingsGeneral::remoteFolder()
{
    QFETCH(QString, typed);
    LoadedGeneralPage loaded(generalRecord("custom"));
    loaded.type("leGeneralManualRemoteFolder", typed);
    QTEST(loaded.page->remoteFolder(), "folder");
    auto *meaning = loaded.page->findChild<QLabel *>("lGeneralManualRemoteFolderMeaning");
    QVERIFY(meaning);
    // No validation has run: the explanation has to follow the text as soon as it is set in the
    // field.
    QTEST(meaning->text(), "meaning");
}

void TestPublicationSettingsGeneral::passwordKeptAsTyped()
{
    LoadedGeneralPage loaded(generalRecord("custom"));
    // Spaces can be part of a password and must reach the record untouched, while those around a
    // login are dropped. Both fields are filled the same way to show the difference.
    loaded.type("leGeneralManualPassword", " p w ");
    loaded.type("leGeneralManualLogin", " joe ");
    CustomConnexionSettings target;
    QVERIFY(loaded.validate(&target));
    QCOMPARE(target.ftpSettings.password.text(), QStringLiteral(" p w "));
    QCOMPARE(target.ftpSettings.login, QStringLiteral("joe"));
}

void TestPublicationSettingsGeneral::login_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("login");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("suffixes: other ending") << "beta" << "joe" << true;
    QTest::newRow("suffixes: first item") << "beta" << "joa" << false;
    // Any text ends with the empty text, so an empty item must refuse nothing, or "joe" could not
    // pass. This row shows the other side: the list is still read on after that item.
    QTest::newRow("suffixes: item after the empty one") << "beta" << "job" << false;
    QTest::newRow("pattern broken") << "beta" << "joe2" << false;
    QTest::newRow("arroba") << "beta" << "jo@e" << false;
    QTest::newRow("wanadoo connection name") << "wanadoo" << "FTI/x" << false;
    QTest::newRow("wanadoo address") << "wanadoo" << "x@wanadoo.fr" << true;
    // The same login is refused for another provider above. The rule belongs to the preset and
    // must not leak to other hosts, nor to a host filled in by hand, which accepts even both forms
    // at once.
    QTest::newRow("connection name elsewhere") << "alpha" << "FTI/x" << true;
    QTest::newRow("free mail address") << "free_adsl" << "Me@Free.fr" << false;
    QTest::newRow("free mail name") << "free_adsl" << "me" << true;
    QTest::newRow("by hand") << "custom" << "FTI/x@free.fr" << true;
    QTest::newRow("empty") << "custom" << "  " << false;
}

void TestPublicationSettingsGeneral::login()
{
    QFETCH(QString, host);
    QFETCH(QString, login);
    QFETCH(bool, accepted);
    LoadedGeneralPage loaded(generalRecord(host));
    loaded.type("leGeneralManualLogin", login);
    // validatedLogin() has one return value for both outcomes: the trimmed login, or an empty
    // string for a refusal. Since an empty login is itself refused, the two cannot be confused.
    QCOMPARE(loaded.page->validatedLogin(true), accepted ? login.trimmed() : QString());
    CustomConnexionSettings target;
    QCOMPARE(loaded.validate(&target), accepted);
}

void TestPublicationSettingsGeneral::refusedLoginIsToldUnlessSilent()
{
    LoadedGeneralPage loaded(generalRecord("beta"));
    loaded.type("leGeneralManualLogin", "joa");
    // Has to exist before the first call that is not silent, as the box raised there waits for an
    // answer. The silent call before it must leave the list of boxes empty.
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    QVERIFY(loaded.page->validatedLogin(true).isEmpty());
    QVERIFY(answerer.boxes().isEmpty());
    QVERIFY(loaded.page->validatedLogin(false).isEmpty());
    QCOMPARE(answerer.boxes().size(), 1);
    QVERIFY(answerer.boxes().first().contains("login is not valid, can't be terminated by a"));

    // An empty field is pointed out, with the focus on it.
    answerer.clear();
    loaded.type("leGeneralManualLogin", " \t ");
    QVERIFY(loaded.page->validatedLogin(false).isEmpty());
    QCOMPARE(answerer.boxes().size(), 1);
    // The dialog is asked for its focus widget because hasFocus() would also need the window to be
    // active, which is not certain on a test machine.
    QCOMPARE(loaded.dialog.focusWidget(), loaded.child<QLineEdit>("leGeneralManualLogin"));
}

void TestPublicationSettingsGeneral::address_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored");

    // Under this provider the field holds only the owner's part of the address, and only that part
    // is stored. For "custom" below the field holds the whole address.
    QTest::newRow("typed part") << "alpha" << " shop " << true << "shop";
    QTest::newRow("typed part with a forbidden text") << "alpha" << "myadmin" << false << "";
    QTest::newRow("forbidden text in capitals") << "alpha" << "WWW2" << false << "";
    QTest::newRow("typed part missing") << "alpha" << "" << false << "";
    QTest::newRow("address by hand") << "custom" << "http://a.example/" << true
                                     << "http://a.example";
    QTest::newRow("two slashes keep one") << "custom" << "http://a//" << true << "http://a/";
    // The slashes of a bare scheme are no trailing slash and stay. The text is accepted, so a page
    // opened without an address, which shows just this, can still be validated.
    QTest::newRow("scheme only") << "custom" << "http://" << true << "http://";
    QTest::newRow("no address by hand") << "custom" << " " << false << "";
}

void TestPublicationSettingsGeneral::address()
{
    QFETCH(QString, host);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    LoadedGeneralPage loaded(generalRecord(host));
    auto *edit = loaded.child<QLineEdit>("leGeneralManualImposedUrl");
    edit->setText(typed);
    CustomConnexionSettings target;
    QCOMPARE(loaded.validate(&target), accepted);
    // For a refused address only the refusal counts; the empty "stored" value in those rows is a
    // filler and is not compared.
    if (accepted)
        QTEST(target.internetAdress(), "stored");
}

void TestPublicationSettingsGeneral::providerRows()
{
    LoadedGeneralPage custom(generalRecord("custom"));
    custom.dialog.publicationSettings().setInternetAdress(QString());
    custom.page->loadSettings(&custom.dialog.publicationSettings());
    QCOMPARE(custom.child<QLineEdit>("leGeneralManualImposedUrl")->text(), QStringLiteral("http://"));
    QVERIFY(custom.child<QLineEdit>("leGeneralManualHost")->isVisible());
    QVERIFY(custom.child<QPushButton>("pbGeneralManualSearchRemoteFolder")->isVisible());

    // A provider without a password field still keeps the stored password.
    CustomConnexionSettings stored = generalRecord("beta");
    stored.ftpSettings.password.setText("secret");
    LoadedGeneralPage beta(stored);
    QVERIFY(!beta.child<QLineEdit>("leGeneralManualPassword")->isVisible());
    QVERIFY(!beta.child<QLineEdit>("leGeneralManualHost")->isVisible());
    QVERIFY(!beta.child<QLineEdit>("leGeneralManualImposedUrl")->isVisible());
    CustomConnexionSettings target;
    // The fields for host, password and address are hidden here, so validation must neither ask
    // for them nor write their empty texts over the stored values.
    QVERIFY(beta.validate(&target));
    QCOMPARE(target.ftpSettings.password.text(), QStringLiteral("secret"));

    LoadedGeneralPage alpha(generalRecord("alpha"));
    auto *typedPart = alpha.child<QLineEdit>("leGeneralManualImposedUrl");
    QVERIFY(typedPart->isVisible());
    typedPart->clear();
    // Typed key by key, because setText() would go round any check made on input. The space is
    // dropped while the letters around it are kept.
    QTest::keyClicks(typedPart, "my shop");
    QCOMPARE(typedPart->text(), QStringLiteral("myshop"));
    const QVariantMap values = alpha.page->pageValues(true);
    QCOMPARE(values.value("url_prefix").toString(), QStringLiteral("http://"));
    QCOMPARE(values.value("url_suffix").toString(), QStringLiteral(".alpha.example/"));
    QCOMPARE(values.value("url").toString(), QStringLiteral("myshop"));
}

void TestPublicationSettingsGeneral::valuesAfterARefusedLogin()
{
    CustomConnexionSettings stored = generalRecord("custom");
    stored.setInternetAdress("http://stored.example");
    LoadedGeneralPage loaded(stored);
    loaded.type("leGeneralManualLogin", "");
    loaded.type("leGeneralManualHost", "typed.example");
    loaded.type("leGeneralManualImposedUrl", "http://typed.example");
    // The refused login ends the reading of the fields: host and address are those of the stored
    // record although both fields hold something newer, and only the login comes back empty.
    const QVariantMap values = loaded.page->pageValues(true);
    QVERIFY(values.value("protocol_login").toString().isEmpty());
    QCOMPARE(values.value("protocol_host").toString(), QStringLiteral("ftp.example"));
    QCOMPARE(values.value("url").toString(), QStringLiteral("http://stored.example"));
    // The working record is never touched by reading the values.
    QCOMPARE(loaded.dialog.publicationSettings().ftpSettings.login, QStringLiteral("joe"));
}

void TestPublicationSettingsGeneral::testResult_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("shown");

    const QString failed = "<img src=\":/mod_backup/failed.png\" width=\"16\" height=\"16\">";
    QTest::newRow("success") << true << true
                             << "<img src=\":/mod_backup/ok.png\" width=\"16\" height=\"16\">"
                                "test Connection/publication success";
    // The server's answer goes into a label that shows rich text, so its angle brackets have to be
    // escaped. Unescaped, "<denied>" would be taken for a tag and vanish from the message.
    QTest::newRow("folder not writable")
        << true << false
        << failed + "The connection to your host works, but the test file could not be "
                    "written into the remote folder:<br>550 &lt;denied&gt;";
    // Without a connection the second flag does not matter: this row and the next expect the same
    // message.
    QTest::newRow("no connection, written")
        << false << true << failed + "The connection to your host failed:<br>550 &lt;denied&gt;";
    QTest::newRow("no connection")
        << false << false << failed + "The connection to your host failed:<br>550 &lt;denied&gt;";
}

void TestPublicationSettingsGeneral::testResult()
{
    QFETCH(bool, connected);
    QFETCH(bool, written);
    LoadedGeneralPage loaded(generalRecord("custom"));
    const QString details = connected && written ? QString() : QStringLiteral("550 <denied>");
    QVERIFY(QMetaObject::invokeMethod(loaded.page, "onConnexionTestFinished", Q_ARG(bool, connected),
                                      Q_ARG(bool, written), Q_ARG(QString, details)));
    QTEST(loaded.child<QLabel>("lGeneralManualConnectionTest")->text(), "shown");
}

void TestPublicationSettingsGeneral::testButtonValidatesFirst()
{
    LoadedGeneralPage loaded(generalRecord("custom"));
    auto *button = loaded.child<QPushButton>("pbGeneralManualConnectionTest");
    auto *label = loaded.child<QLabel>("lGeneralManualConnectionTest");
    auto *tabs = loaded.dialog.findChild<QTabWidget *>("twProperties");

    // Refused entries: the page's own message, its tab, and no test.
    loaded.type("leGeneralManualLogin", "");
    // Another tab is brought to the front first, so that the check below proves that a refusal
    // switches back to this page.
    tabs->setCurrentIndex(1);
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    const QString before = label->text();
    button->click();
    QCOMPARE(answerer.boxes().size(), 1);
    // QCOMPARE needs both sides to have the same type, hence the cast to the base class.
    QCOMPARE(tabs->currentWidget(), static_cast<QWidget *>(loaded.page));
    QVERIFY(!button->isChecked());
    QCOMPARE(label->text(), before);

    // Accepted: the entries reach the dialog's record before the test.
    loaded.type("leGeneralManualLogin", "ann");
    // The box count checked next stays at 1, the one from the refusal, so the accepted entries
    // raised no further message.
    button->click();
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(loaded.dialog.publicationSettings().ftpSettings.login, QStringLiteral("ann"));
    // The host of the record does not exist: the test ends on its own and
    // gives the button back.
    QTRY_VERIFY_WITH_TIMEOUT(!button->isChecked(), 20000);
    QTRY_COMPARE(button->text(), QStringLiteral("Test Connection"));
    QVERIFY(label->text() != before);
}

void TestPublicationSettingsGeneral::folderSearchAndAdvancedKeepTheValues()
{
    CustomConnexionSettings stored = generalRecord("custom");
    // Type 1 is the local publication, as isLocalPublication() confirms at the end. Type and local
    // path are set to values that both dialogs must leave alone.
    stored.setTypePublication(1);
    stored.setLocalPath("/srv/site");
    stored.ftpSettings.path = "/www/";
    LoadedGeneralPage loaded(stored);
    QSignalSpy addressRequests(loaded.page, &PublicationSettingsPage::updatePublicUrlRequested);
    // The chooser's own message may come up before the watcher has seen
    // the chooser: its showing is noted as it happens.
    struct ShownNoter : QObject
    {
        bool chooserShown = false;
        // Installed on the application, the filter sees the events of all its objects. It looks
        // for the class by name, so the chooser's header is not needed, and returns false so that
        // each event still reaches its receiver.
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show && watched->inherits("UIChooseVFSFolder"))
                chooserShown = true;
            return false;
        }
    } noter;
    qApp->installEventFilter(&noter);
    // Has to be in place before the clicks: a button that opens a modal dialog does not return
    // from click() until that dialog is closed.
    ModalDialogWatcher watcher;
    loaded.child<QPushButton>("pbGeneralManualSearchRemoteFolder")->click();
    loaded.child<QPushButton>("pbAdvanced")->click();
    qApp->removeEventFilter(&noter);
    // The chooser cannot reach the record's host: it says so and is closed.
    QVERIFY(noter.chooserShown);
    const QStringList seen = watcher.seen();
    // Just the last dialog is compared, since how many messages come before it depends on how the
    // attempt to reach the host goes.
    QCOMPARE(seen.last(), QStringLiteral("UIWebSiteAdvancedProperties: Advanced"));
    QCOMPARE(loaded.child<QLineEdit>("leGeneralManualRemoteFolder")->text(), QStringLiteral("/www/"));
    QVERIFY(loaded.page->isLocalPublication());
    QCOMPARE(loaded.page->pageValues(true).value("local_path").toString(), QStringLiteral("/srv/site"));
    // Neither dialog changed anything, so the page must not ask for the public address to be
    // worked out again.
    QCOMPARE(addressRequests.count(), 0);
}

void TestPublicationSettingsGeneral::languageChange()
{
    const QString tsFile = m_dir.filePath("general_de.ts");
    QFile source(tsFile);
    QVERIFY(source.open(QIODevice::WriteOnly));
    // Two texts are translated on purpose, a label that must change with the language and a list
    // entry that must not. The context has to be the page's class name, because tr() looks texts
    // up under it.
    source.write("<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" "
                 "language=\"de\"><context><name>PublicationSettingsGeneral</name>"
                 "<message><source>Login :</source><translation>Anmeldung:</translation></message>"
                 "<message><source>FTP Optimized</source><translation>FTP optimiert"
                 "</translation></message></context></TS>");
    source.close();
    QVERIFY(TranslationFixture::build(tsFile, m_dir.filePath("general_de.qm")));

    LoadedGeneralPage loaded(generalRecord("custom"));
    loaded.type("leGeneralManualLogin", "kept");
    QTranslator german;
    QVERIFY(german.load(m_dir.filePath("general_de.qm")));
    QCoreApplication::installTranslator(&german);
    // Lets the language change reach the page, which sets its texts anew on that event, before
    // they are read.
    QCoreApplication::processEvents();
    // Both texts are copied while the translator is installed and compared after it is removed.
    // Removing it switches the labels back, and a failed comparison leaves the function at once,
    // which would skip the removal.
    const QString login = loaded.child<QLabel>("lGeneralManualLogin")->text();
    const QString protocol = loaded.child<QComboBox>("cbGeneralManualProtocol")->itemText(1);
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(login, QStringLiteral("Anmeldung:"));
    // The protocol list is made once, in the language of that moment.
    QCOMPARE(protocol, QStringLiteral("FTP Optimized"));
    // Setting the texts anew must not load the record again, as that would replace the unsaved
    // entry with "joe".
    QCOMPARE(loaded.child<QLineEdit>("leGeneralManualLogin")->text(), QStringLiteral("kept"));
}

// The test class is declared in a source file and not in a header, so the meta-object code made
// from it has to be included below.
QUILLORA_TEST_MAIN(TestPublicationSettingsGeneral)
#include "tst_publicationsettingsgeneral.moc"
