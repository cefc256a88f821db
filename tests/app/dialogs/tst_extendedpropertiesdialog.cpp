#include "app/dialogs/extendedpropertiesdialog.h"

#include "model/resources/sitemapresource.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/xmltestutils.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

namespace {

QString makeSite(const QString &folder, bool multidomain)
{
    const QString root = folder + QStringLiteral("/site/");
    QDir().mkpath(root + QStringLiteral("web_pages"));
    TestFiles::writeText(root + QStringLiteral("web_pages/index.wpml"),
                         "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page/>\n");
    TestFiles::writeText(root + QStringLiteral("web_project.xml"),
                         QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_project>\n"
                                        "  <project_context><home_page><ref val=\"index.wpml\"/>"
                                        "</home_page></project_context>\n"
                                        "  <general_settings><multidomain_features val=\"%1\"/>"
                                        "</general_settings>\n"
                                        "</web_project>\n")
                             .arg(multidomain ? QStringLiteral("true") : QStringLiteral("false"))
                             .toUtf8());
    return root;
}

QString savedFlag(const QString &root)
{
    return XmlTestUtils::parseRoot(TestFiles::readText(root + QStringLiteral("web_project.xml")))
        .firstChildElement(QStringLiteral("general_settings"))
        .firstChildElement(QStringLiteral("multidomain_features"))
        .attribute(QStringLiteral("val"));
}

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

    QTemporaryDir folder;
    const QString root = makeSite(folder.path(), stored);
    WebProject project;
    QVERIFY(project.load(root, false));
    WebProject::setCurrent(&project);
    QVERIFY(project.siteMap());
    const QString stamp = project.siteMap()->modificationId();
    QVERIFY(QFile::remove(root + QStringLiteral("web_project.xml")));

    ExtendedPropertiesDialog dialog;
    QCOMPARE(checkBox(dialog)->isChecked(), stored);
    if (toggle)
        checkBox(dialog)->click();
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    const bool expected = stored != toggle;
    QCOMPARE(project.generalSettings()->multidomain_features, expected);
    // The site map is sent again even when the switch did not change.
    QVERIFY(project.siteMap()->modificationId() != stamp);
    QCOMPARE(savedFlag(root), expected ? QStringLiteral("true") : QStringLiteral("false"));
    WebProject::setCurrent(nullptr);
}

void tst_ExtendedPropertiesDialog::cancelWritesNothing()
{
    QTemporaryDir folder;
    const QString root = makeSite(folder.path(), false);
    WebProject project;
    QVERIFY(project.load(root, false));
    WebProject::setCurrent(&project);
    const QString stamp = project.siteMap()->modificationId();
    QVERIFY(QFile::remove(root + QStringLiteral("web_project.xml")));

    ExtendedPropertiesDialog dialog;
    checkBox(dialog)->click();
    press(dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    QVERIFY(!project.generalSettings()->multidomain_features);
    QCOMPARE(project.siteMap()->modificationId(), stamp);
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("web_project.xml")));
    WebProject::setCurrent(nullptr);
}

void tst_ExtendedPropertiesDialog::writesIntoTheSiteItOpenedWith()
{
    QTemporaryDir folder;
    const QString root = makeSite(folder.path(), false);
    WebProject project;
    QVERIFY(project.load(root, false));
    WebProject other;
    WebProject::setCurrent(&project);

    ExtendedPropertiesDialog dialog;
    WebProject::setCurrent(&other);
    checkBox(dialog)->click();
    press(dialog, QDialogButtonBox::Ok);

    QVERIFY(project.generalSettings()->multidomain_features);
    QVERIFY(!other.generalSettings()->multidomain_features);
    QCOMPARE(savedFlag(root), QStringLiteral("true"));
    WebProject::setCurrent(nullptr);
}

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
