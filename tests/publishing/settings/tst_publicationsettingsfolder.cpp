/*
 * Covers the link between the number of sites and the sub folder name: with more than one site the
 * name must contain the marker (x), and with one site choosing the count takes it out. Tests load
 * a record into the dialog, change the count, the name or the multisite box, and validate against
 * a copy of the dialog's record. Keys typed into the name are filtered one by one, but a name
 * loaded from a record is not, so validation has to check it again.
 */
#include "publishing/settings/publicationsettingsfolder.h"

#include "publishing/hosting/uiwebsiteproperties.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include "support/messageboxanswerer.h"
#include "support/testprogram.h"

namespace {

// The count goes in unchecked, so tests can also store numbers that the page does not offer, such
// as 0 or 11. Multisite is off unless asked for, and then the name is not checked.
CustomConnexionSettings folderRecord(int count, const QString &name, bool multisite = false)
{
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.setNbSites(count);
    settings.setExtendedSitePath(name);
    settings.setEnabledMultisite(multisite);
    return settings;
}

// The page inside its dialog, loaded from the record.
class LoadedFolderPage
{
public:
    explicit LoadedFolderPage(const CustomConnexionSettings &settings)
        : dialog(nullptr, QStringLiteral("Space"), settings, 1)
    {
        dialog.show();
        QCoreApplication::processEvents();
        page = dialog.findChild<PublicationSettingsFolder *>(QStringLiteral("wFolder"));
        count = page->findChild<QComboBox *>(QStringLiteral("cbMultisiteCount"));
        path = page->findChild<QLineEdit *>(QStringLiteral("leMultisitePath"));
        enabled = page->findChild<QGroupBox *>(QStringLiteral("gbMultisiteEnabled"));
        explanation =
            page->findChild<QLabel *>(QStringLiteral("label_multisite_more_than_one_site"));
    }
    // The user picks a count.
    void choose(const QString &text)
    {
        // The text has to be one of the listed counts; otherwise findText gives -1 and nothing is
        // selected.
        const int index = count->findText(text);
        count->setCurrentIndex(index);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
        // sent by hand to set off what a real choice would.
        emit count->activated(index);
    }
    // Validates into a copy of the dialog's record, which leaves the dialog's own one available
    // for comparison. The copy is returned even after a refusal, so tests can see what was written
    // in spite of it.
    CustomConnexionSettings validated(bool *accepted = nullptr, bool silent = true)
    {
        CustomConnexionSettings target = dialog.publicationSettings();
        const bool result = page->validateSettings(&target, silent);
        if (accepted)
            *accepted = result;
        return target;
    }

    UIWebSiteProperties dialog;
    PublicationSettingsFolder *page = nullptr;
    QComboBox *count = nullptr;
    QLineEdit *path = nullptr;
    QGroupBox *enabled = nullptr;
    QLabel *explanation = nullptr;
};

} // namespace

class TestPublicationSettingsFolder : public QObject
{
    Q_OBJECT

private slots:
    void loading_data();
    void loading();
    void countChoice_data();
    void countChoice();
    void emptyName_data();
    void emptyName();
    void typing_data();
    void typing();
    void storedNameLeadingOutsideIsRefused();
    void pageValues();
    void languageChangeKeepsTheName();
    void publicAddressAsked();
};

// Loading shows the stored name as it is, and validation brings it into line: with three sites
// "shop" is shown but "shop(x)" is stored, and outer blanks go only when storing.
void TestPublicationSettingsFolder::loading_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("explained");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("storedCount");
    QTest::addColumn<QString>("storedName");

    QTest::newRow("new record") << 1 << "quillora_app" << "1" << false << "quillora_app" << 1
                                << "quillora_app";
    QTest::newRow("three sites") << 3 << "shop" << "3" << true << "shop" << 3 << "shop(x)";
    // Eleven is more than the ten entries of the list, so the page falls back to one site and
    // stores 1.
    QTest::newRow("eleven sites") << 11 << "shop" << "1" << false << "shop" << 1 << "shop";
    // Zero matches no entry: the list shows nothing as current, and validation writes 0 again.
    QTest::newRow("no site") << 0 << "shop" << "" << false << "shop" << 0 << "shop";
    // An empty name is replaced while loading, and with two sites the replacement already carries
    // the marker.
    QTest::newRow("empty name") << 2 << "" << "2" << true << "trelmatic(x)" << 2 << "trelmatic(x)";
    QTest::newRow("blanks around") << 1 << " shop " << "1" << false << " shop " << 1 << "shop";
}

void TestPublicationSettingsFolder::loading()
{
    QFETCH(int, stored);
    QFETCH(QString, name);
    QFETCH(QString, current);
    QFETCH(bool, explained);
    QFETCH(QString, shown);
    QFETCH(int, storedCount);
    QFETCH(QString, storedName);

    LoadedFolderPage loaded(folderRecord(stored, name));
    QCOMPARE(loaded.count->count(), 10);
    QCOMPARE(loaded.count->currentText(), current);
    QCOMPARE(!loaded.explanation->isHidden(), explained);
    QCOMPARE(loaded.path->text(), shown);
    QVERIFY(!loaded.enabled->isChecked());
    // Starts as false, so the check below passes only if validation really reported success.
    bool accepted = false;
    const CustomConnexionSettings target = loaded.validated(&accepted);
    QVERIFY(accepted);
    QCOMPARE(target.nbSites(), storedCount);
    QCOMPARE(target.extendedSitePath(), storedName);
    QVERIFY(!target.enabledMultisite());
}

// Several sites add the marker at the end unless the name already has it somewhere. One site
// removes each occurrence, so "site(x)_(x)" becomes "site_". The marker is matched by case: "(X)"
// is ordinary text.
void TestPublicationSettingsFolder::countChoice_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("explained");
    QTest::newRow("several sites") << "blog" << "4" << "blog(x)" << true;
    QTest::newRow("already there") << "a(x)b" << "4" << "a(x)b" << true;
    QTest::newRow("one site") << "site(x)_(x)" << "1" << "site_" << false;
    QTest::newRow("capital X untouched") << "site(X)" << "1" << "site(X)" << false;
    // The field holds 40 characters. After 39 letters there is room for one more, so only the
    // opening bracket of the marker gets in.
    QTest::newRow("the limit") << QString(39, 'a') << "2" << QString(39, 'a') + "(" << true;
}

// The name changes as soon as the count is chosen; no validation is involved.
void TestPublicationSettingsFolder::countChoice()
{
    QFETCH(QString, before);
    QFETCH(QString, chosen);
    QFETCH(QString, after);
    QFETCH(bool, explained);
    LoadedFolderPage loaded(folderRecord(1, before, true));
    loaded.choose(chosen);
    QCOMPARE(loaded.path->text(), after);
    QCOMPARE(!loaded.explanation->isHidden(), explained);
}

// A blank name matters only while multisite is ticked. Unticked, it is accepted and stored as the
// bare marker, because there are two sites. Ticked, it is refused and stored empty, and silent
// mode only suppresses the message.
void TestPublicationSettingsFolder::emptyName_data()
{
    QTest::addColumn<bool>("multisite");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("storedName");
    const QStringList empty{"Modify publishing information|This field can't be empty.|"};
    QTest::newRow("unticked") << false << false << true << QStringList() << "(x)";
    QTest::newRow("ticked") << true << false << false << empty << "";
    QTest::newRow("ticked, silent") << true << true << false << QStringList() << "";
}

void TestPublicationSettingsFolder::emptyName()
{
    QFETCH(bool, multisite);
    QFETCH(bool, silent);
    QFETCH(bool, accepted);
    QFETCH(QStringList, boxes);
    QFETCH(QString, storedName);
    LoadedFolderPage loaded(folderRecord(1, "shop", multisite));
    loaded.choose("2");
    // Choosing two sites has just turned the name into "shop(x)"; this wipes the marker as well
    // and leaves the count at 2.
    loaded.path->setText("  ");
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    // Set to the opposite of what is expected, so the comparison fails if validation never reports
    // back.
    bool result = !accepted;
    const CustomConnexionSettings target = loaded.validated(&result, silent);
    QCOMPARE(result, accepted);
    QCOMPARE(answerer.boxes().size(), boxes.size());
    // A refusal on this page still fills the target: the name, the count and the multisite flag
    // are written in the refused rows too. A caller has to go by the returned value.
    QCOMPARE(target.extendedSitePath(), storedName);
    QCOMPARE(target.nbSites(), 2);
    QCOMPARE(target.enabledMultisite(), multisite);
}

// A key that would make the name unacceptable is dropped and typing goes on. In "a/./b" the second
// slash would complete a "." folder, so it is left out and the result is "a/.b". For the same
// reason "../x" loses its slash, while a slash between two real folder names stays.
void TestPublicationSettingsFolder::typing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("parent folder") << "../x" << "..x";
    QTest::newRow("leading slash") << "/x" << "x";
    QTest::newRow("vertical bar") << "a|b" << "ab";
    QTest::newRow("blank, backslash, colon") << "a b\\c:d" << "abcd";
    QTest::newRow("nested with the number") << "site(x)/shop" << "site(x)/shop";
    QTest::newRow("current folder inside") << "a/./b" << "a/.b";
}

void TestPublicationSettingsFolder::typing()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    LoadedFolderPage loaded(folderRecord(1, "shop", true));
    // Without this the keys would be added to the loaded name.
    loaded.path->clear();
    // Sends the characters one at a time, so the filter judges each intermediate text and not just
    // the final one.
    QTest::keyClicks(loaded.path, typed);
    QCOMPARE(loaded.path->text(), shown);
    bool accepted = false;
    // What the filter lets through is stored unchanged.
    QCOMPARE(loaded.validated(&accepted).extendedSitePath(), shown);
    QVERIFY(accepted);
}

// A name from a record bypasses the key filter and appears in the field untouched, so validation
// is what stops a path that climbs out of the site folder.
void TestPublicationSettingsFolder::storedNameLeadingOutsideIsRefused()
{
    LoadedFolderPage loaded(folderRecord(1, "../../other", true));
    QCOMPARE(loaded.path->text(), QStringLiteral("../../other"));
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    bool accepted = true;
    loaded.validated(&accepted, false);
    QVERIFY(!accepted);
    QCOMPARE(answerer.boxes().size(), 1);
    QVERIFY(answerer.boxes().first().contains("This sub folder name is not valid."));
    // Not in use while multisite is off.
    loaded.enabled->setChecked(false);
    // accepted is still false from the refusal above, so a true value now comes from this second
    // call.
    loaded.validated(&accepted, false);
    QVERIFY(accepted);
}

// Setting the text after choosing three sites removes the marker, so the expected "shop(x)" shows
// that pageValues trims the name and adds the marker itself.
void TestPublicationSettingsFolder::pageValues()
{
    LoadedFolderPage loaded(folderRecord(1, "shop", true));
    loaded.choose("3");
    loaded.path->setText(" shop ");
    const QVariantMap values = loaded.page->pageValues(true);
    QCOMPARE(values.size(), 3);
    QCOMPARE(values.value("enabled").toBool(), true);
    QCOMPARE(values.value("count").toInt(), 3);
    QCOMPARE(values.value("path").toString(), QStringLiteral("shop(x)"));
    // The dialog's record is left alone.
    QCOMPARE(loaded.dialog.publicationSettings().nbSites(), 1);

    // With multisite on, an empty name would be refused. The map then simply carries an empty
    // path, and no message box opens.
    loaded.path->clear();
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    const QVariantMap empty = loaded.page->pageValues(true);
    QCOMPARE(empty.value("path").toString(), QString());
    QVERIFY(answerer.boxes().isEmpty());
}

// Translating the page again may touch the captions only. The name and the chosen count have to
// come through unchanged, here with two sites and the marker already in place.
void TestPublicationSettingsFolder::languageChangeKeepsTheName()
{
    LoadedFolderPage loaded(folderRecord(2, "shop(x)", true));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(loaded.page, &change);
    QCOMPARE(loaded.path->text(), QStringLiteral("shop(x)"));
    QCOMPARE(loaded.page->findChild<QLabel *>("lMultisiteCount")->text(),
             QStringLiteral("Web site count :"));
    QCOMPARE(loaded.count->currentText(), QStringLiteral("2"));
}

// Ticking the box, changing the name and choosing a count each ask once for a new public address.
// The last step also rewrites "blog" to "blog(x)", yet the total of three shows that this does not
// cause a second request.
void TestPublicationSettingsFolder::publicAddressAsked()
{
    LoadedFolderPage loaded(folderRecord(1, "shop"));
    // Created after loading, so requests sent while the page was being filled are not counted.
    QSignalSpy spy(loaded.page, &PublicationSettingsPage::updatePublicUrlRequested);
    loaded.enabled->setChecked(true);
    loaded.path->setText("blog");
    loaded.choose("2");
    QCOMPARE(spy.count(), 3);
}

QUILLORA_TEST_MAIN(TestPublicationSettingsFolder)
#include "tst_publicationsettingsfolder.moc"
