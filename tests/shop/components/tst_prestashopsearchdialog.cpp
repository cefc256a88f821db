/*
 * Drives the product search dialog against a local stub shop and checks what it sends, what it
 * shows and what it adds to the target model. One project stays current for nearly the whole run;
 * the network manager of its synchroniser reports each finished search, and mSearches collects
 * them. A typical test builds a target model and a dialog, waits for the search the dialog starts
 * by itself, then acts on the widgets through Form. Searches are counted from the start of each
 * test, so every wait names the total so far. The last test paints the item delegate alone,
 * without dialog or shop.
 */
#include "model/site/webproject.h"
#include "shop/components/prestashopnetworkmanager.h"
#include "shop/components/prestashopproductdelegate.h"
#include "shop/components/prestashopsearchdialog.h"
#include "shop/components/prestashopsynchronizer.h"
#include "support/shopstubserver.h"
#include "support/testprogram.h"
#include "widgets/styled/searchedit.h"
#include "widgets/styled/stylizedbuttonv2.h"

#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QNetworkReply>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

using Product = PrestaShopProductModel::Product;

// The product search dialog against the stand-in shop, whose language
// "big" has 25 products, ids 101 to 125, named "Item 1" to "Item 25".
class tst_PrestaShopSearchDialog : public QObject
{
    Q_OBJECT

private:
    // Started once and shared by all tests; init() resets its failure switch and its log.
    ShopStubServer mShop;
    QTemporaryDir mSite;
    WebProject *mProject = nullptr;
    // The products searches the application's manager finished, in order.
    QList<QUrlQuery> mSearches;

    // Finds the widgets by object name, so renaming one in the dialog breaks the lookup. The
    // pointers belong to the dialog, and a Form must not be used after it is gone.
    struct Form
    {
        explicit Form(PrestaShopSearchDialog *dialog)
            : search(dialog->findChild<SearchEdit *>("leSearch"))
            , edit(search ? search->findChild<QLineEdit *>() : nullptr)
            , list(dialog->findChild<QListView *>("lvProducts"))
            , previous(dialog->findChild<StylizedButtonV2 *>("sbPrevious"))
            , next(dialog->findChild<StylizedButtonV2 *>("sbNext"))
            , page(dialog->findChild<QLabel *>("lPage"))
            , count(dialog->findChild<QLabel *>("lCount"))
            , message(dialog->findChild<QLabel *>("lMessage"))
            , ok(dialog->findChild<QDialogButtonBox *>("dbbButtons")->button(QDialogButtonBox::Ok))
        {
        }
        // Goes through the view's own model and UserRole, so it needs no knowledge of the model
        // class behind the list.
        QList<int> shownIds() const
        {
            QList<int> ids;
            for (int row = 0; row < list->model()->rowCount(); ++row)
                ids.append(list->model()->index(row, 0).data(Qt::UserRole).toInt());
            return ids;
        }
        // Covers the page on display only; products chosen on other pages appear in the count
        // label, not here. Sorted, because the selection has no fixed order.
        QList<int> selectedIds() const
        {
            QList<int> ids;
            for (const QModelIndex &index : list->selectionModel()->selectedIndexes())
                ids.append(index.data(Qt::UserRole).toInt());
            std::sort(ids.begin(), ids.end());
            return ids;
        }
        void select(int row) const
        {
            // Select without Clear adds the row to what is selected, so two calls select two
            // products.
            list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::Select);
        }
        // Members are initialised in the order of declaration, and edit is looked up inside
        // search: search has to stay in front of it.
        SearchEdit *search;
        QLineEdit *edit;
        QListView *list;
        StylizedButtonV2 *previous;
        StylizedButtonV2 *next;
        QLabel *page;
        QLabel *count;
        QLabel *message;
        QPushButton *ok;
    };

    static QString counted(int n) { return QStringLiteral("%1 product(s) to import.").arg(n); }

    // Waits for the next search to come back and its reply to be shown.
    bool waitForSearch(int searches)
    {
        // The wait runs the event loop, which the dialog's delay and the replies both need. After
        // ten seconds it gives up and the size check fails.
        QDeadlineTimer deadline(10000);
        while (mSearches.size() < searches && !deadline.hasExpired())
            QTest::qWait(10);
        // The reply reaches the dialog right after the manager's signal.
        QTest::qWait(20);
        // Compares for equality, so one search too many fails just like a missing one. The
        // argument is the total since init(): a test that has waited for 1 waits for 2 next.
        return mSearches.size() == searches;
    }

    static void type(const Form &form, const QString &text)
    {
        // Clearing and typing follow each other without a pause, so together they lead to a single
        // search.
        form.edit->clear();
        QTest::keyClicks(form.edit, text);
    }

private slots:
    void initTestCase()
    {
        // The stub comes first, since its address is needed for the synchroniser below.
        QVERIFY2(mShop.start(), qPrintable(mShop.errorString()));
        mProject = new WebProject(this);
        QVERIFY(mProject->load(mSite.path(), true));
        // PrestaShopSynchronizer::current() depends on the current project, so the project is set
        // before it is asked for.
        WebProject::setCurrent(mProject);
        PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
        QVERIFY(synchronizer);
        synchronizer->setShopUrl(mShop.shopUrl());
        connect(synchronizer->networkManager(), &QNetworkAccessManager::finished, this,
                [this](QNetworkReply *reply) {
                    const QUrlQuery query(reply->url());
                    // Other replies passing through the same manager are left out. A search the
                    // shop refuses is still recorded, because finished is emitted for failed
                    // replies too; the error test counts on that.
                    if (query.queryItemValue("q") == QLatin1String("products"))
                        mSearches.append(query);
                });
    }

    // The project is a child of this object and must not stay current once it is destroyed.
    void cleanupTestCase() { WebProject::setCurrent(nullptr); }

    void init()
    {
        // Reset here and not at the end of a test, because a failing check returns early and would
        // leave the shop refusing the searches of the next test.
        mShop.setFailing(false);
        mShop.clearRequests();
        mSearches.clear();
    }

    void formAndFirstSearch()
    {
        PrestaShopProductModel target;
        target.setLanguage(QStringLiteral("big"));
        target.setSynchronizer(PrestaShopSynchronizer::current());
        PrestaShopSearchDialog dialog(&target);
        const Form form(&dialog);
        QVERIFY(form.edit && form.list && form.previous && form.next);
        QCOMPARE(dialog.objectName(), QStringLiteral("PrestaShopSearchDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("PrestaShop products search"));
        QCOMPARE(dialog.size(), QSize(640, 480));
        QCOMPARE(form.list->iconSize(), QSize(45, 45));
        QCOMPARE(form.list->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(form.list->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(form.list->uniformItemSizes());
        QVERIFY(qobject_cast<PrestaShopProductDelegate *>(form.list->itemDelegate()));
        QCOMPARE(form.ok->text(), QStringLiteral("Add selection and close"));
        QCOMPARE(form.previous->themePath(), QStringLiteral(":/button-themes/gray"));
        QVERIFY(form.next->useIconSize());
        // Checked before the event loop runs: this is the form as built, with nothing chosen and
        // therefore no way to accept.
        QVERIFY(form.message->text().isEmpty());
        QVERIFY(form.page->text().isEmpty());
        QCOMPARE(form.count->text(), counted(0));
        QVERIFY(!form.ok->isEnabled());

        // Nothing before the delay; then one search for everything.
        QTest::qWait(300);
        // 300 ms is shorter than the dialog's delay, so a search sent from the constructor would
        // show up here.
        QCOMPARE(mSearches.size(), 0);
        QVERIFY(waitForSearch(1));
        const QUrlQuery &sent = mSearches.first();
        // An empty field is sent as the expression for all products, not as an empty text.
        QCOMPARE(sent.queryItemValue("exp", QUrl::FullyDecoded), QStringLiteral("$all$"));
        QCOMPARE(sent.queryItemValue("pn"), QStringLiteral("1"));
        QCOMPARE(sent.queryItemValue("ps"), QStringLiteral("10"));
        QCOMPARE(sent.queryItemValue("lang"), QStringLiteral("big"));
        // Ten of the 25 products make a full first page, so there is a next page and no previous
        // one.
        QTRY_COMPARE(form.list->model()->rowCount(), 10);
        QCOMPARE(form.list->model()->index(0, 0).data().toString(), QStringLiteral("Item 1"));
        QVERIFY(!form.previous->isEnabled());
        QVERIFY(form.next->isEnabled());
        QCOMPARE(form.page->text(), QStringLiteral("Page #1"));
    }

    // A change of interface language sets the form's texts again.
    void languageChangeRetranslates()
    {
        PrestaShopProductModel target;
        PrestaShopSearchDialog dialog(&target);
        const Form form(&dialog);
        // Overwritten first, so that the texts found afterwards can only come from the language
        // change.
        dialog.setWindowTitle(QStringLiteral("x"));
        form.next->setToolTip(QString());
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers at once, so the texts can be checked without running the event
        // loop.
        QCoreApplication::sendEvent(&dialog, &change);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("PrestaShop products search"));
        QCOMPARE(form.next->toolTip(), QStringLiteral("Go to next page"));
        // The message label carries results, not form text, and must stay empty when the texts are
        // set again.
        QVERIFY(form.message->text().isEmpty());
    }

    // Typing within the delay sends one search, of the trimmed text.
    void typingSendsOneSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<int>("shown");
        // Trimmed to "Item 2", which matches Item 2 and Items 20 to 25: seven products.
        QTest::newRow("blanks around") << "  Item 2 " << "Item 2" << 7;
        // Nothing is left after trimming, so it counts as an empty field and shows the first ten
        // of all products.
        QTest::newRow("blanks only") << "   " << "$all$" << 10;
        // Each of & # + % and the blank has a meaning in an address; any of them left unencoded
        // would change or cut the text on its way.
        QTest::newRow("query characters") << "a&b #c+d%" << "a&b #c+d%" << 0;
    }

    void typingSendsOneSearch()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QFETCH(int, shown);
        PrestaShopProductModel target;
        target.setLanguage(QStringLiteral("big"));
        PrestaShopSearchDialog dialog(&target);
        const Form form(&dialog);
        // The dialog's own first search has to be over, so that the second one is surely caused by
        // the typing.
        QVERIFY(waitForSearch(1));
        for (const QChar character : typed) {
            QTest::keyClicks(form.edit, QString(character));
            // The keys come 60 ms apart, far less than the delay, so no gap between them is long
            // enough for a search to go out.
            QTest::qWait(60);
        }
        QVERIFY(waitForSearch(2));
        // Gives a superfluous third search the time to appear before the count is checked.
        QTest::qWait(600);
        QCOMPARE(mSearches.size(), 2);
        QCOMPARE(mSearches.last().queryItemValue("exp", QUrl::FullyDecoded), sent);
        QCOMPARE(mSearches.last().queryItemValue("pn"), QStringLiteral("1"));
        QTRY_COMPARE(form.list->model()->rowCount(), shown);
        // What the shop received, item by item, is the text as typed.
        QCOMPARE(mShop.requests().last().value("get").toObject().value("exp").toString(), sent);
        // An empty result has no page number and nothing to turn to.
        if (shown == 0) {
            QVERIFY(!form.next->isEnabled());
            QVERIFY(form.page->text().isEmpty());
        }
    }

    void pagingWithTheTextInTheField()
    {
        PrestaShopProductModel target;
        target.setLanguage(QStringLiteral("big"));
        PrestaShopSearchDialog dialog(&target);
        const Form form(&dialog);
        QVERIFY(waitForSearch(1));
        type(form, QStringLiteral("Item 1")); // 1 and 10 to 19: a full page and one
        QVERIFY(waitForSearch(2));
        // Eleven products match and ten fit on a page, so one is left for page 2.
        QVERIFY(form.next->isEnabled());
        QTest::mouseClick(form.next, Qt::LeftButton);
        QVERIFY(waitForSearch(3));
        QCOMPARE(mSearches.last().queryItemValue("exp", QUrl::FullyDecoded), QStringLiteral("Item 1"));
        QCOMPARE(mSearches.last().queryItemValue("pn"), QStringLiteral("2"));
        QCOMPARE(mSearches.last().queryItemValue("ps"), QStringLiteral("10"));
        // The matches are 101 and 110 to 119; the first ten end at 118, which leaves 119 for the
        // second page.
        QCOMPARE(form.shownIds(), QList<int>{119});
        // One product does not fill the page, so it is the last one.
        QVERIFY(!form.next->isEnabled());
        QVERIFY(form.previous->isEnabled());
        QCOMPARE(form.page->text(), QStringLiteral("Page #2"));
        QTest::mouseClick(form.previous, Qt::LeftButton);
        QVERIFY(waitForSearch(4));
        QCOMPARE(mSearches.last().queryItemValue("pn"), QStringLiteral("1"));
        QCOMPARE(form.shownIds().size(), 10);
        QVERIFY(!form.previous->isEnabled());
    }

    // The selection outlives pages and searches; acceptance adds it to the
    // component, skipping what the component lists already.
    void selectionAcrossPagesAndSearches()
    {
        PrestaShopProductModel target;
        target.setLanguage(QStringLiteral("big"));
        // 111 will be chosen again in the dialog, 7 never is: both must stay in front, and 111
        // must not appear twice.
        target.setProducts({Product(111), Product(7)});
        PrestaShopSearchDialog dialog(&target);
        const Form form(&dialog);
        QVERIFY(waitForSearch(1));
        form.select(0);
        form.select(1);
        QCOMPARE(form.count->text(), counted(2));
        QVERIFY(form.ok->isEnabled());

        QTest::mouseClick(form.next, Qt::LeftButton);
        QVERIFY(waitForSearch(2));
        // Page 2 shows 111 to 120, none of them chosen yet. The count still includes 101 and 102
        // from page 1, so it must not be taken from the view's selection.
        QVERIFY(form.selectedIds().isEmpty());
        QCOMPARE(form.count->text(), counted(2));
        // The first row of page 2 is 111, which the target holds already. It counts as chosen; the
        // duplicate is dropped only on acceptance.
        form.select(0);
        QCOMPARE(form.count->text(), counted(3));

        QTest::mouseClick(form.previous, Qt::LeftButton);
        QVERIFY(waitForSearch(3));
        // The view gets a new set of rows with every reply, so the selection has to be put back by
        // id when a page returns.
        QCOMPARE(form.selectedIds(), (QList<int>{101, 102}));
        QCOMPARE(form.count->text(), counted(3));

        type(form, QStringLiteral("Item 2")); // 2 and 20 to 25
        QVERIFY(waitForSearch(4));
        QCOMPARE(form.selectedIds(), QList<int>{102});
        // Matches 109 only, which was not chosen. The view's selection is empty while three
        // products remain chosen.
        type(form, QStringLiteral("Item 9"));
        QVERIFY(waitForSearch(5));
        QVERIFY(form.selectedIds().isEmpty());
        QCOMPARE(form.count->text(), counted(3));

        QTest::mouseClick(form.ok, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const Product::List added = target.products();
        // Three were chosen and 111 is skipped: two held plus two new make four.
        QCOMPARE(added.size(), 4);
        QCOMPARE(added.mid(0, 2), (Product::List{Product(111), Product(7)}));
        // Tested by presence, since the order in which chosen products are added is left open.
        QVERIFY(added.contains(Product(101)) && added.contains(Product(102)));
    }

    void emptySelectionDisablesOk()
    {
        PrestaShopProductModel target;
        target.setLanguage(QStringLiteral("big"));
        PrestaShopSearchDialog dialog(&target);
        const Form form(&dialog);
        QVERIFY(waitForSearch(1));
        form.select(3);
        QVERIFY(form.ok->isEnabled());
        // Deselecting a product on display takes it out of the choice, unlike its disappearance
        // when the page changes.
        form.list->selectionModel()->clearSelection();
        QVERIFY(!form.ok->isEnabled());
        QCOMPARE(form.count->text(), counted(0));
        dialog.reject();
        QCOMPARE(target.rowCount(), 0);
    }

    void doubleClickSelectsAndAccepts()
    {
        PrestaShopProductModel target;
        target.setLanguage(QStringLiteral("big"));
        PrestaShopSearchDialog dialog(&target);
        // The mouse positions below come from the laid out items, which needs a visible window.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const Form form(&dialog);
        QVERIFY(waitForSearch(1));
        const QModelIndex third = form.list->model()->index(2, 0);
        QTRY_VERIFY(!form.list->visualRect(third).isEmpty());
        const QRect item = form.list->visualRect(third);
        // A double click starts with a click, which selects the product.
        QTest::mouseClick(form.list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
        QCOMPARE(form.count->text(), counted(1));
        // The product is selected by now. The double click must neither deselect it nor add it a
        // second time, so the target ends up with 103 once.
        QTest::mouseDClick(form.list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(target.products(), Product::List{Product(103)});
    }

    void cancelAddsNothing()
    {
        PrestaShopProductModel target;
        target.setLanguage(QStringLiteral("big"));
        PrestaShopSearchDialog dialog(&target);
        const Form form(&dialog);
        QVERIFY(waitForSearch(1));
        form.select(0);
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(target.rowCount(), 0);
    }

    void shopErrorKeepsTheSelection()
    {
        PrestaShopProductModel target;
        target.setLanguage(QStringLiteral("big"));
        PrestaShopSearchDialog dialog(&target);
        const Form form(&dialog);
        QVERIFY(waitForSearch(1));
        // Rows 0 and 4 are the products 101 and 105.
        form.select(0);
        form.select(4);
        mShop.setFailing(true);
        type(form, QStringLiteral("Item"));
        QVERIFY(waitForSearch(2));
        QTRY_COMPARE(form.message->text(), QStringLiteral("The shop is closed"));
        // The refusal empties the list, and with it the view's selection, but the two chosen
        // products must still be counted.
        QCOMPARE(form.list->model()->rowCount(), 0);
        QVERIFY(!form.previous->isEnabled());
        QVERIFY(!form.next->isEnabled());
        QVERIFY(form.page->text().isEmpty());
        QCOMPARE(form.count->text(), counted(2));
        // A new text clears the message.
        mShop.setFailing(false);
        // Typed behind the "Item" already in the field, which makes the text "Item 1".
        QTest::keyClicks(form.edit, QStringLiteral(" 1"));
        // Checked before the new search has gone out: the message goes with the change of text,
        // not with the next reply.
        QVERIFY(form.message->text().isEmpty());
        QVERIFY(waitForSearch(3));
        // 105 is still chosen but does not match "Item 1", so only 101 is selected on display.
        QCOMPARE(form.selectedIds(), QList<int>{101});
    }

    void withoutSynchronizerNothingIsSent()
    {
        // The target has no synchroniser of its own either, so the dialog finds none at all.
        WebProject::setCurrent(nullptr);
        PrestaShopProductModel target;
        // Has to be registered before the dialog is built, as the warning comes from the
        // constructor. The test also fails if the message never arrives.
        QTest::ignoreMessage(QtWarningMsg,
                             "PrestaShopSearchDialog::PrestaShopSearchDialog(PrestaShopProductModel*, "
                             "QWidget*): No PrestaShopSynchronizer available.");
        PrestaShopSearchDialog dialog(&target);
        QTest::qWait(700);
        // Put back before the checks: a failing check leaves the function, and later tests need
        // the current project.
        WebProject::setCurrent(mProject);
        QCOMPARE(mSearches.size(), 0);
        dialog.accept();
        QCOMPARE(target.rowCount(), 0);
    }

    // The standard item with a line under it, from 55 pixels in to 5
    // pixels short of the right edge, in the text colour.
    void delegateDrawsTheSeparator()
    {
        PrestaShopProductModel model;
        model.append(Product(5));
        PrestaShopProductDelegate delegate;
        QImage image(200, 50, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 200, 50);
        // A colour that neither the white background nor default black text contains, so a match
        // can only be the separator.
        option.palette.setColor(QPalette::Text, QColor(0, 128, 0));
        option.state = QStyle::State_Enabled;
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 0));
        // Painting has to be finished before the pixels are read.
        painter.end();
        // The item is 200 by 50, so its bottom row is y = 49 and the line runs from x = 55 to 194.
        // Both ends are checked together with the pixel just outside each.
        QCOMPARE(QColor(image.pixel(55, 49)), QColor(0, 128, 0));
        QCOMPARE(QColor(image.pixel(194, 49)), QColor(0, 128, 0));
        QVERIFY(QColor(image.pixel(54, 49)) != QColor(0, 128, 0));
        QVERIFY(QColor(image.pixel(195, 49)) != QColor(0, 128, 0));
    }
};

QUILLORA_TEST_MAIN(tst_PrestaShopSearchDialog)
#include "tst_prestashopsearchdialog.moc"
