#include "publishing/hosting/uiwebsiteproperties.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

class TestUIWebSiteProperties : public QObject
{
    Q_OBJECT

private slots:
    void opensAtItsDesignedSize();
    void everyTabSaysWhatIsMissing();
    void initialPage_data();
    void initialPage();
    void acceptedDialogGivesBackTheRecord();

private:
    static CustomConnexionSettings record()
    {
        CustomConnexionSettings settings;
        settings.setHostCode(QStringLiteral("custom"));
        settings.setDefaultEmail(QStringLiteral("owner@example.org"));
        return settings;
    }
};

void TestUIWebSiteProperties::opensAtItsDesignedSize()
{
    UIWebSiteProperties dialog(nullptr, QStringLiteral("Space"), record(), 1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(850, 660));
    QCOMPARE(dialog.minimumSize(), QSize(750, 640));
    // It cannot be shrunk to a strip either.
    dialog.resize(200, 100);
    QCOMPARE(dialog.size(), QSize(750, 640));
}

void TestUIWebSiteProperties::everyTabSaysWhatIsMissing()
{
    UIWebSiteProperties dialog(nullptr, QStringLiteral("Space"), record(), 1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("twProperties"));
    QVERIFY(tabs);
    const QStringList pages{QStringLiteral("wGeneral"), QStringLiteral("wFolder"),
                            QStringLiteral("wDB"), QStringLiteral("wMail"),
                            QStringLiteral("wPrestaShop")};
    QCOMPARE(tabs->count(), pages.size());
    QStringList texts;
    for (int index = 0; index < tabs->count(); ++index) {
        tabs->setCurrentIndex(index);
        QWidget *page = tabs->widget(index);
        QCOMPARE(page->objectName(), pages.at(index));
        auto *missing = page->findChild<QLabel *>(QStringLiteral("lMissingSettings"));
        QVERIFY(missing);
        QTRY_VERIFY(missing->isVisible());
        QVERIFY(missing->text().endsWith(QLatin1Char('.')));
        // Readable on the page, not cut to a line.
        QVERIFY(missing->width() > 300);
        texts << missing->text();
    }
    texts.removeDuplicates();
    QCOMPARE(texts.size(), pages.size());
    QVERIFY(texts.first().contains(QStringLiteral("previewed")));
}

void TestUIWebSiteProperties::initialPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("shown");
    QTest::newRow("shop") << "wPrestaShop" << 4;
    QTest::newRow("mail") << "wMail" << 3;
    QTest::newRow("none") << "" << 0;
    QTest::newRow("unknown") << "wNothing" << 0;
}

void TestUIWebSiteProperties::initialPage()
{
    QFETCH(QString, page);
    QFETCH(int, shown);
    UIWebSiteProperties dialog(nullptr, QStringLiteral("Space"), record(), 1);
    dialog.setInitialPage(page);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("twProperties"));
    QCOMPARE(tabs->currentIndex(), shown);
}

void TestUIWebSiteProperties::acceptedDialogGivesBackTheRecord()
{
    UIWebSiteProperties dialog(nullptr, QStringLiteral("Space"), record(), 1);
    QTimer::singleShot(0, &dialog, [&dialog] {
        auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"));
        QVERIFY(buttons);
        buttons->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.publicationSettings().hostCode(), QStringLiteral("custom"));
    QCOMPARE(dialog.publicationSettings().defaultEmail(), QStringLiteral("owner@example.org"));
}

QTEST_MAIN(TestUIWebSiteProperties)
#include "tst_uiwebsiteproperties.moc"
