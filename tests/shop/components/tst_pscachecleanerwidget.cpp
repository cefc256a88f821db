#include "model/site/webproject.h"
#include "shop/components/prestashopnetworkmanager.h"
#include "shop/components/prestashopsynchronizer.h"
#include "shop/components/pscachecleanerwidget.h"
#include "support/shopstubserver.h"
#include "support/testprogram.h"

#include <QGridLayout>
#include <QLabel>
#include <QNetworkReply>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

// The refresh box of the shop components' general pages.
class tst_PSCacheCleanerWidget : public QObject
{
    Q_OBJECT

private slots:
    void form()
    {
        PSCacheCleanerWidget box;
        QCOMPARE(box.objectName(), QStringLiteral("PSCacheCleanerWidget"));
        QCOMPARE(box.size(), QSize(241, 180));
        QVERIFY(box.isFlat());
        QCOMPARE(box.title(), QStringLiteral("Reload"));
        auto *grid = qobject_cast<QGridLayout *>(box.layout());
        QVERIFY(grid);
        QCOMPARE(grid->horizontalSpacing(), 0);
        QCOMPARE(grid->verticalSpacing(), 10);
        QCOMPARE(grid->contentsMargins(), QMargins(10, 10, 10, 0));
        auto *label = box.findChild<QLabel *>("lReload");
        QVERIFY(label && label->wordWrap());
        QCOMPARE(label->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
        auto *button = box.findChild<QPushButton *>("pbUpdateCache");
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Reload"));
        QVERIFY(!button->icon().isNull());
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(button), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QPoint(row, column), QPoint(1, 1));
        grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(columnSpan, 2);

        // Renamed by an embedding form: the rest stays.
        box.setObjectName(QStringLiteral("groupBox"));
        QCOMPARE(box.title(), QStringLiteral("Reload"));
    }

    void clickWithoutSiteOnlyWarns()
    {
        WebProject::setCurrent(nullptr);
        PSCacheCleanerWidget box;
        QTest::ignoreMessage(QtWarningMsg,
                             "void PSCacheCleanerWidget::on_pbUpdateCache_clicked(): No "
                             "PrestaShopSynchronizer available.");
        box.findChild<QPushButton *>("pbUpdateCache")->click();
    }

    // Each click is a refresh of its own; the button never waits.
    void eachClickRefreshesOnce()
    {
        ShopStubServer shop;
        QVERIFY2(shop.start(), qPrintable(shop.errorString()));
        QTemporaryDir site;
        WebProject project;
        QVERIFY(project.load(site.path(), true));
        WebProject::setCurrent(&project);
        PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
        QVERIFY(synchronizer);
        synchronizer->setShopUrl(shop.shopUrl());
        int categories = 0;
        connect(synchronizer->networkManager(), &QNetworkAccessManager::finished, this,
                [&categories](QNetworkReply *reply) {
                    categories += QUrlQuery(reply->url()).queryItemValue("q") == "categories";
                });
        // A refresh asks again for what is held: one language here.
        synchronizer->requestCategories(QStringLiteral("de"));
        QTRY_COMPARE_WITH_TIMEOUT(categories, 1, 10000);

        PSCacheCleanerWidget box;
        auto *button = box.findChild<QPushButton *>("pbUpdateCache");
        button->click();
        QVERIFY(button->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(categories, 2, 10000);
        button->click();
        QTRY_COMPARE_WITH_TIMEOUT(categories, 3, 10000);
        QTest::qWait(100);
        QCOMPARE(categories, 3);
        WebProject::setCurrent(nullptr);
    }
};

QUILLORA_TEST_MAIN(tst_PSCacheCleanerWidget)
#include "tst_pscachecleanerwidget.moc"
