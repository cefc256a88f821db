/*
 * Tests the dialog's one switch, from the stored project settings through the check box and back
 * into memory and the project file. The tests press the dialog's real buttons without running
 * exec(), since click() acts at once and leaves the outcome in result(). Where saving matters, the
 * project file is deleted after the site is opened, so whatever is there later was written by the
 * dialog.
 */
#include "app/dialogs/extendedpropertiesdialog.h"

#include "model/resources/sitemapresource.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"
#include "support/openedsite.h"
#include "support/sitefiles.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/xmltestutils.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

namespace {

// The project file's general settings with the multi-domain switch.
QString multidomainSettings(bool multidomain)
{
    return SiteFiles::generalSettings(
        QStringLiteral("<multidomain_features val=\"%1\"/>")
            .arg(multidomain ? QStringLiteral("true") : QStringLiteral("false")));
}

// Reads the flag from the file, not from memory. A missing element gives an empty string, which
// equals neither "true" nor "false", so the comparison fails. The file name is appended directly,
// so root has to end with a separator.
QString savedFlag(const QString &root)
{
    return XmlTestUtils::parseRoot(TestFiles::readText(root + QStringLiteral("web_project.xml")))
        .firstChildElement(QStringLiteral("general_settings"))
        .firstChildElement(QStringLiteral("multidomain_features"))
        .attribute(QStringLiteral("val"));
}

// Found by object name, as is the button box below; renaming either in the dialog breaks these
// tests.
QCheckBox *checkBox(QDialog &dialog)
{
    return dialog.findChild<QCheckBox *>(QStringLiteral("cb_enable_multidomain_feature"));
}

void press(QDialog &dialog, QDialogButtonBox::StandardButton which)
{
    dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which)->click();
}

} // namespace

class tst_ExtendedPropertiesDialog : public QObject
{
    Q_OBJECT

private slots:
    void okStoresTouchesAndSaves_data();
    void okStoresTouchesAndSaves();
    void cancelWritesNothing();
    void writesIntoTheSiteItOpenedWith();
    void withoutSite();
};

// The four combinations of stored value and click, so that both results are reached with and
// without a change.
void tst_ExtendedPropertiesDialog::okStoresTouchesAndSaves_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("toggle");
    QTest::newRow("unchanged off") << false << false;
    QTest::newRow("unchanged on") << true << false;
    QTest::newRow("switched on") << false << true;
    QTest::newRow("switched off") << true << true;
}

void tst_ExtendedPropertiesDialog::okStoresTouchesAndSaves()
{
    QFETCH(bool, stored);
    QFETCH(bool, toggle);

    OpenedSite site(multidomainSettings(stored));
    QVERIFY(site.isOpen());
    WebProject &project = site.project();
    const QString root = site.root();
    QVERIFY(project.siteMap());
    // Taken before the dialog opens; a different id afterwards shows that the site map was
    // touched.
    const QString stamp = project.siteMap()->modificationId();
    QVERIFY(QFile::remove(root + QStringLiteral("web_project.xml")));

    ExtendedPropertiesDialog dialog;
    // The box has to start from the stored value, or the click below would toggle from the wrong
    // state.
    QCOMPARE(checkBox(dialog)->isChecked(), stored);
    if (toggle)
        checkBox(dialog)->click();
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // A click inverts the stored value: true and toggled gives false, true and untouched stays
    // true.
    const bool expected = stored != toggle;
    QCOMPARE(project.generalSettings()->multidomain_features, expected);
    // The site map is sent again even when the switch did not change.
    QVERIFY(project.siteMap()->modificationId() != stamp);
    QCOMPARE(savedFlag(root), expected ? QStringLiteral("true") : QStringLiteral("false"));
}

// The box is clicked first, so there is a change to discard. The setting, the site map's id and
// the absent file then each show that Cancel left them alone.
void tst_ExtendedPropertiesDialog::cancelWritesNothing()
{
    OpenedSite site(multidomainSettings(false));
    QVERIFY(site.isOpen());
    WebProject &project = site.project();
    const QString root = site.root();
    const QString stamp = project.siteMap()->modificationId();
    QVERIFY(QFile::remove(root + QStringLiteral("web_project.xml")));

    ExtendedPropertiesDialog dialog;
    checkBox(dialog)->click();
    press(dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    QVERIFY(!project.generalSettings()->multidomain_features);
    QCOMPARE(project.siteMap()->modificationId(), stamp);
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("web_project.xml")));
}

void tst_ExtendedPropertiesDialog::writesIntoTheSiteItOpenedWith()
{
    OpenedSite site(multidomainSettings(false));
    QVERIFY(site.isOpen());
    WebProject &project = site.project();
    const QString root = site.root();
    WebProject other;

    // The dialog has to be built while the opened site is current. Switching to other afterwards
    // shows that Ok writes to the project found at construction, not to the one current when the
    // button is pressed.
    ExtendedPropertiesDialog dialog;
    WebProject::setCurrent(&other);
    checkBox(dialog)->click();
    press(dialog, QDialogButtonBox::Ok);

    QVERIFY(project.generalSettings()->multidomain_features);
    QVERIFY(!other.generalSettings()->multidomain_features);
    QCOMPARE(savedFlag(root), QStringLiteral("true"));
    // other is a local object, so it must not stay current after this function ends.
    WebProject::setCurrent(nullptr);
}

// With no project current, the box starts unchecked, and Ok still closes the dialog as accepted
// although there is no site to write to.
void tst_ExtendedPropertiesDialog::withoutSite()
{
    QVERIFY(!WebProject::current());
    ExtendedPropertiesDialog dialog;
    QVERIFY(!checkBox(dialog)->isChecked());
    checkBox(dialog)->click();
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

QUILLORA_TEST_MAIN(tst_ExtendedPropertiesDialog)
#include "tst_extendedpropertiesdialog.moc"
