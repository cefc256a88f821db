/*
 * Runs a table of web-space set-ups through WebSpaceNewSite and compares what it proposes with the
 * row. Each row fills connection settings, loads a descriptor from them, assigns it to a current
 * web space and opens its first site; only then is the new site worked out from that web space and
 * the same settings. The shared application settings point at a temporary data folder throughout.
 */
#include "app/settings/webspacenewsite.h"

#include "model/publication/customconnexionsettings.h"
#include "model/resources/currentwebspace.h"
#include "model/resources/webspacedescriptor.h"
#include "model/settings/applicationsettings.h"
#include "support/testprogram.h"

#include <QTemporaryDir>
#include <QtTest>

// The site a web space gets when a backup is restored beside its open
// site: its number and folder, the settings that hold it, and whether the
// open site's address moves.
class tst_WebSpaceNewSite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        ApplicationSettings::instance().setCustomDataFolder(m_data.path() + "/");
    }

    void newSite_data()
    {
        QTest::addColumn<bool>("multisite");
        QTest::addColumn<int>("sites");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("possible");
        QTest::addColumn<QString>("newPattern");
        QTest::addColumn<QString>("movedTo");

        // The single folder becomes a numbered pattern, and the open site takes number 1:
        // "quillora_app" turns into "quillora_app(x)", and its address ends in quillora_app1/.
        QTest::newRow("one site at the address")
            << false << 1 << "quillora_app" << true << "quillora_app(x)"
            << "http://bakery.example/quillora_app1/";
        // The pattern already carries "(x)", so it stays as it is and site 1 keeps shop1/.
        QTest::newRow("several sites in numbered folders: nothing moves")
            << true << 2 << "shop(x)" << true << "shop(x)" << "http://bakery.example/shop1/";
        QTest::newRow("sites sharing one folder get numbered ones")
            << true << 1 << "shop" << true << "shop(x)" << "http://bakery.example/shop1/";
        QTest::newRow("no folder named: the default one")
            << false << 1 << "" << true << "quillora_app(x)"
            << "http://bakery.example/quillora_app1/";
        // At the limit isPossible() is false, yet the index, the raised site count, the pattern
        // and the addresses are still worked out and compared.
        QTest::newRow("as many sites as a web space holds")
            << true << CustomConnexionSettings::MaximumSiteCount << "shop(x)" << false << "shop(x)"
            << "http://bakery.example/shop1/";
    }

    void newSite()
    {
        QFETCH(bool, multisite);
        QFETCH(int, sites);
        QFETCH(QString, pattern);
        QFETCH(bool, possible);
        QFETCH(QString, newPattern);
        QFETCH(QString, movedTo);

        CustomConnexionSettings settings;
        settings.setHostCode("custom");
        settings.setInternetAdress("http://bakery.example");
        settings.setEnabledMultisite(multisite);
        settings.setNbSites(sites);
        settings.setExtendedSitePath(pattern);
        WebSpaceDescriptor descriptor;
        QVERIFY(descriptor.load("Bakery", settings));
        CurrentWebSpace webSpace;
        webSpace.assign("Bakery", descriptor);
        // The open site has to be selected before WebSpaceNewSite is built, since the address
        // checks below compare with its entry().
        QVERIFY(webSpace.selectSite(0));

        const WebSpaceNewSite newSite(webSpace, settings);
        QCOMPARE(newSite.isPossible(), possible);
        // Indexes count from zero and names from one: with 2 sites the new one has index 2, is
        // called "Site 3" and lies in web_sites/site_3/.
        QCOMPARE(newSite.index(), sites);
        QCOMPARE(newSite.settings().nbSites(), sites + 1);
        // Holds for each row, including those that start with multisite off: a second site always
        // needs it.
        QVERIFY(newSite.settings().enabledMultisite());
        QCOMPARE(newSite.settings().extendedSitePath(), newPattern);
        if (possible) {
            QCOMPARE(newSite.displayName(), QStringLiteral("Site %1").arg(sites + 1));
            QCOMPARE(newSite.folder(),
                     webSpace.folder() + QStringLiteral("web_sites/site_%1/").arg(sites + 1));
        }
        QCOMPARE(newSite.openSiteAddress(), webSpace.entry().siteUrlWithSlash());
        QCOMPARE(newSite.openSiteNewAddress(), movedTo);
        // The expected flag is derived from the two addresses, so it can't drift from the movedTo
        // column.
        QCOMPARE(newSite.movesOpenSite(), movedTo != webSpace.entry().siteUrlWithSlash());
    }

private:
    QTemporaryDir m_data;
};

QUILLORA_TEST_MAIN(tst_WebSpaceNewSite)
#include "tst_webspacenewsite.moc"
