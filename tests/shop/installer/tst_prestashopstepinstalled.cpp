/*
 * Checks the page shown for an installed shop: the list of installations it offers, the signal
 * sent when the user picks another one, and the text with its versions and link. Each test builds
 * its own page, feeds it through setInstallations() or start(), and reads the result from the
 * child widgets, which it finds by object name.
 */
#include "shop/installer/prestashopstepinstalled.h"

#include "support/testprogram.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>

class tst_PrestaShopStepInstalled : public QObject
{
    Q_OBJECT

private slots:
    void installations_data();
    void installations();
    void choosingEmitsTheInstallation();
    void versionsInTheText();
};

void tst_PrestaShopStepInstalled::installations_data()
{
    QTest::addColumn<QStringList>("installs");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("shown");
    QTest::newRow("nothing") << QStringList() << QString() << QStringList() << QString() << false;
    QTest::newRow("only the current one")
        << QStringList{"prestashop_1.5.2.0"} << "prestashop_1.5.2.0"
        << QStringList{"prestashop_1.5.2.0"} << "prestashop_1.5.2.0" << false;
    // A current installation missing from the list is appended and selected, and the chooser
    // appears once there are two entries. The comparison is case-sensitive, so the next row also
    // ends up with two.
    QTest::newRow("another one")
        << QStringList{"prestashop_1.5.2.0"} << "prestashop_1.4"
        << QStringList{"prestashop_1.5.2.0", "prestashop_1.4"} << "prestashop_1.4" << true;
    QTest::newRow("differing only in case")
        << QStringList{"PrestaShop_1.5.2.0"} << "prestashop_1.5.2.0"
        << QStringList{"PrestaShop_1.5.2.0", "prestashop_1.5.2.0"} << "prestashop_1.5.2.0" << true;
    // Without a current installation nothing is selected, although the list has entries.
    QTest::newRow("two, no current")
        << QStringList{"prestashop_a", "prestashop_b"} << QString()
        << QStringList{"prestashop_a", "prestashop_b"} << QString() << true;
}

void tst_PrestaShopStepInstalled::installations()
{
    QFETCH(QStringList, installs);
    QFETCH(QString, current);
    QFETCH(QStringList, listed);
    QFETCH(QString, selected);
    QFETCH(bool, shown);
    PrestaShopStepInstalled page;
    // isVisible() is false for a child of a hidden window, so the page has to be shown for the
    // last check to mean anything.
    page.show();
    // A previous list goes.
    page.setInstallations({"prestashop_old", "prestashop_older"}, "prestashop_old");
    page.setInstallations(installs, current);
    QCOMPARE(page.installations(), listed);
    auto *combo = page.findChild<QComboBox *>("cbInstalls");
    QCOMPARE(combo->currentText(), selected);
    QCOMPARE(combo->currentIndex() >= 0, !selected.isEmpty());
    QCOMPARE(page.findChild<QWidget *>("wInstalls")->isVisible(), shown);
}

void tst_PrestaShopStepInstalled::choosingEmitsTheInstallation()
{
    PrestaShopStepInstalled page;
    page.show();
    page.setInstallations({"prestashop_a", "prestashop_b"}, "prestashop_a");
    // Created after the list is filled, so only signals caused by the key press are counted.
    QSignalSpy changed(&page, &PrestaShopStepPage::currentInstallationChanged);
    auto *combo = page.findChild<QComboBox *>("cbInstalls");
    combo->setFocus();
    // A real key press stands for the user's choice and moves the selection from the first entry
    // to the second.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).toInt(), int(PrestaShopStepPage::PageInstalled));
    QCOMPARE(changed.first().at(1).toString(), QString("prestashop_b"));
}

void tst_PrestaShopStepInstalled::versionsInTheText()
{
    PrestaShopStepInstalled page;
    // The first argument is the shop version, the second the API version.
    page.start(QStringList{"1.5.2.0", "1.0.4"});
    const QString text = page.findChild<QLabel *>("lLoadingInformation")->text();
    QVERIFY2(text.startsWith("Your shop (1.5.2.0) with api (1.0.4) is already installed"), qPrintable(text));
    QVERIFY(text.endsWith("<a href=\"backoffice\">You can open the backoffice page by clicking here.</a>"));
    // Any other link is ignored; "backoffice" needs the main window.
    page.on_lLoadingInformation_linkActivated("http://example.org");
}

QUILLORA_TEST_MAIN(tst_PrestaShopStepInstalled)
#include "tst_prestashopstepinstalled.moc"
