/*
 * Checks the two-level item model that shows groups of shop style properties as rows with a name
 * column and a value column. A test fills a model through setContent(), usually from one of the
 * built-in default lists, then reads it back through indexes, roles, signals and content(). The
 * group lists are values: a test changes its own copy, and the model sees the change only through
 * setContent() or setData(). Swatches pass through the process-wide QPixmapCache, which is why
 * init() empties it between tests. The last test drives the same model through a real QTreeView.
 */
#include "shop/look/opensitefixture.h"

#include "shop/look/psexposablepropertygrouplistmodel.h"

#include "support/testprogram.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QTreeView>
#include <QWidget>
#include <QtTest>

namespace {

using GroupList = PSExposablePropertyGroupList;
using Model = PSExposablePropertyGroupListModel;

} // namespace

class tst_PSExposablePropertyGroupListModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rowsOfTheProductDefaults();
    void headers();
    void cellData_data();
    void cellData();
    void setValue_data();
    void setValue();
    void swatches();
    void flags();
    void contentSignals();
    void groupFoundAgainAfterItsAddressChanged();
    void imageIcon();
    void editInATreeView();

private:
    // Parent widget for the models, except the one in editInATreeView(). Its font is also the
    // reference that flags() compares the value cells with.
    QWidget m_host;
};

// Qt Test runs this before every test function and every data row. Without it, a swatch drawn by
// an earlier test could satisfy the cache lookups in swatches().
void tst_PSExposablePropertyGroupListModel::init()
{
    QPixmapCache::clear();
}

void tst_PSExposablePropertyGroupListModel::rowsOfTheProductDefaults()
{
    Model model(&m_host);
    model.setContent(GroupList::productDefaults());
    QCOMPARE(model.rowCount(), 3);
    // Expected property counts by group row, in step with names: row 0 is "general" with 5
    // properties, row 1 "seeLink" with 2, row 2 "buyButton" with 3.
    const QList<int> children{5, 2, 3};
    const QStringList names{"general", "seeLink", "buyButton"};
    for (int row = 0; row < 3; ++row) {
        const QModelIndex group = model.index(row, 0);
        QCOMPARE(group.data().toString(), names.at(row));
        QCOMPARE(model.rowCount(group), children.at(row));
        // Both cells of a group row report the children, so asking through the value column gives
        // the same count as asking through the name column.
        QCOMPARE(model.rowCount(model.index(row, 1)), children.at(row));
        QCOMPARE(model.columnCount(group), 2);
        const QModelIndex property = model.index(0, 1, group);
        // The property index lies in column 1, yet its parent must be the group's column 0 index.
        // QModelIndex equality includes the column, so a parent in column 1 would fail here.
        QCOMPARE(model.parent(property), group);
        QCOMPARE(model.rowCount(property), 0);
        QCOMPARE(model.indexGroup(group)->name(), names.at(row));
    }
    QCOMPARE(model.columnCount(), 2);
    QVERIFY(!model.index(3, 0).isValid());
    QVERIFY(!model.index(0, 2).isValid());
    QVERIFY(!model.index(-1, 0).isValid());
    QCOMPARE(model.indexProperty(model.index(4, 1, model.index(0, 0)))->name(),
             QStringLiteral("priceFontColor"));
    // Outside the group: no property, no data.
    const QModelIndex beyond = model.index(9, 1, model.index(0, 0));
    QVERIFY(!model.indexProperty(beyond));
    QVERIFY(model.data(beyond).isNull());
}

void tst_PSExposablePropertyGroupListModel::headers()
{
    Model model(&m_host);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Property"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
    // The base class numbers the rows from 1.
    QCOMPARE(model.headerData(0, Qt::Vertical), QVariant(1));
    QVERIFY(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isNull());
}

// Rows hold plain numbers instead of indexes, because a QModelIndex belongs to one model and
// cellData() builds a new model for each row. All of them refer to group 1 of the cart defaults,
// "buyButton".
void tst_PSExposablePropertyGroupListModel::cellData_data()
{
    QTest::addColumn<int>("propertyRow"); // -1: the group row
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    const QVariant none;
    QTest::newRow("group name") << -1 << 0 << int(Qt::DisplayRole) << QVariant("buyButton");
    QTest::newRow("group tool tip") << -1 << 0 << int(Qt::ToolTipRole) << QVariant("buyButton");
    QTest::newRow("group value") << -1 << 1 << int(Qt::DisplayRole) << none;
    QTest::newRow("group band") << -1 << 1 << int(Qt::BackgroundRole)
                                << QVariant(QColor("#bfbfbf"));
    QTest::newRow("group text") << -1 << 0 << int(Qt::ForegroundRole)
                                << QVariant(QColor("#ffffff"));
    QTest::newRow("group edit") << -1 << 1 << int(Qt::EditRole) << none;
    QTest::newRow("property name") << 2 << 0 << int(Qt::DisplayRole) << QVariant("fontColor");
    QTest::newRow("property value") << 2 << 1 << int(Qt::DisplayRole) << QVariant("#000000");
    // The edit role hands out the colour as the same text as the display role, so an editor starts
    // from "#000000" and not from a QColor.
    QTest::newRow("property edit") << 2 << 1 << int(Qt::EditRole) << QVariant("#000000");
    QTest::newRow("property name edit") << 2 << 0 << int(Qt::EditRole) << none;
    // An empty string is not the same as no data: QVariant("") holds a QString, while the null
    // variant used in other rows holds nothing, and QCOMPARE tells them apart.
    QTest::newRow("colour without value") << 1 << 1 << int(Qt::DisplayRole) << QVariant("");
    QTest::newRow("property band") << 2 << 1 << int(Qt::BackgroundRole) << none;
    QTest::newRow("property name icon") << 2 << 0 << int(Qt::DecorationRole) << none;
    QTest::newRow("other role") << 2 << 1 << int(Qt::StatusTipRole) << none;
}

void tst_PSExposablePropertyGroupListModel::cellData()
{
    QFETCH(int, propertyRow);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    Model model(&m_host);
    model.setContent(GroupList::cartDefaults());
    const QModelIndex group = model.index(1, 0);
    const QModelIndex index =
        propertyRow < 0 ? model.index(1, column) : model.index(propertyRow, column, group);
    QCOMPARE(model.data(index, role), expected);
}

// Only one combination is accepted: a property row, the value column and the edit role. Each of
// the other rows breaks exactly one of these three conditions.
void tst_PSExposablePropertyGroupListModel::setValue_data()
{
    QTest::addColumn<bool>("onGroup");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("edit role on the value") << false << 1 << int(Qt::EditRole) << true;
    QTest::newRow("display role") << false << 1 << int(Qt::DisplayRole) << false;
    QTest::newRow("name column") << false << 0 << int(Qt::EditRole) << false;
    QTest::newRow("group row") << true << 1 << int(Qt::EditRole) << false;
}

void tst_PSExposablePropertyGroupListModel::setValue()
{
    QFETCH(bool, onGroup);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(bool, accepted);

    Model model(&m_host);
    model.setContent(GroupList::productDefaults());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QModelIndex general = model.index(0, 0);
    const QModelIndex index = onGroup ? model.index(0, column) : model.index(0, column, general);
    QCOMPARE(model.setData(index, QColor(Qt::red), role), accepted);
    // Read from content() and not through the index, so the check covers the stored value itself.
    // It is the first property of "general", whose default is white.
    const QVariant value = model.content().value(0).value(0).value();
    // A refused edit must leave no trace: no dataChanged and the old white value. The checks after
    // this block hold for an accepted edit only.
    if (!accepted) {
        QCOMPARE(changed.count(), 0);
        QCOMPARE(value, QVariant(QColor(Qt::white)));
        return;
    }
    QCOMPARE(changed.count(), 1);
    // Both corners of the reported range are the edited cell, so a view repaints that one cell and
    // nothing around it.
    QCOMPARE(changed.at(0).at(0).toModelIndex(), index);
    QCOMPARE(changed.at(0).at(1).toModelIndex(), index);
    QCOMPARE(value, QVariant(QColor(Qt::red)));
    QCOMPARE(index.data().toString(), QStringLiteral("#ff0000"));
    const QImage swatch =
        qvariant_cast<QIcon>(index.data(Qt::DecorationRole)).pixmap(14, 14).toImage();
    // Pixel (7, 7) is in the middle of the 14 by 14 swatch, away from its edges.
    QCOMPARE(swatch.pixelColor(7, 7), QColor(Qt::red));
}

void tst_PSExposablePropertyGroupListModel::swatches()
{
    Model model(&m_host);
    const QImage invalid = model.pixmap(QColor()).toImage();
    QCOMPARE(invalid.size(), QSize(14, 14));
    QCOMPARE(invalid.pixelColor(3, 3).alpha(), 0);
    QPixmap cached;
    QVERIFY(QPixmapCache::find(QStringLiteral("invalid-PSExposablePropertyGroupListModel::pixmap"),
                               &cached));

    // Alpha is no part of the key: the first swatch drawn serves both.
    const QImage opaque = model.pixmap(QColor(0, 0, 255)).toImage();
    const QImage faint = model.pixmap(QColor(0, 0, 255, 10)).toImage();
    QCOMPARE(faint, opaque);
    QVERIFY(QPixmapCache::find(QStringLiteral("#0000ff-PSExposablePropertyGroupListModel::pixmap"),
                               &cached));

    // A colour property without a value shows the invalid swatch.
    model.setContent(GroupList::cartDefaults());
    const QModelIndex noColour = model.index(1, 1, model.index(1, 0));
    const QImage shown =
        qvariant_cast<QIcon>(noColour.data(Qt::DecorationRole)).pixmap(14, 14).toImage();
    QCOMPARE(shown.pixelColor(3, 3).alpha(), 0);
}

void tst_PSExposablePropertyGroupListModel::flags()
{
    Model model(&m_host);
    model.setContent(GroupList::cartDefaults());
    const QModelIndex group = model.index(0, 0);
    QVERIFY(model.flags(model.index(0, 1, group)) & Qt::ItemIsEditable);
    QVERIFY(!(model.flags(model.index(0, 0, group)) & Qt::ItemIsEditable));
    QVERIFY(!(model.flags(group) & Qt::ItemIsEditable));
    QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsEditable));
    QVERIFY(model.flags(group) & Qt::ItemIsSelectable);

    // The three kinds of cell differ by font: group rows are bold, property names italic, and
    // property values keep the host widget's font unchanged.
    QFont base = m_host.font();
    QVERIFY(qvariant_cast<QFont>(model.index(0, 1).data(Qt::FontRole)).bold());
    QVERIFY(qvariant_cast<QFont>(model.index(0, 0, group).data(Qt::FontRole)).italic());
    QCOMPARE(qvariant_cast<QFont>(model.index(0, 1, group).data(Qt::FontRole)), base);
}

void tst_PSExposablePropertyGroupListModel::contentSignals()
{
    Model model(&m_host);
    QSignalSpy cleared(&model, &Model::contentCleared);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    // Clearing a model that is already empty is silent, so listeners are not told of a change that
    // did not happen.
    model.clear();
    QCOMPARE(cleared.count(), 0);
    QCOMPARE(removed.count(), 0);

    model.setContent(GroupList::cartDefaults());
    QCOMPARE(cleared.count(), 0);
    // The cart list has more than one group, yet a single rowsInserted covers them all.
    QCOMPARE(inserted.count(), 1);

    // Cleared before the new rows come.
    QStringList order;
    connect(&model, &Model::contentCleared, this, [&] { order << "cleared"; });
    connect(&model, &QAbstractItemModel::rowsInserted, this, [&] { order << "inserted"; });
    model.setContent(GroupList::productDefaults());
    QCOMPARE(order, (QStringList{"cleared", "inserted"}));
    QCOMPARE(model.rowCount(), 3);

    // An empty list clears the old rows but inserts none. The totals are therefore two clears,
    // from this call and the one before, and still two inserts.
    model.setContent(GroupList());
    QCOMPARE(cleared.count(), 2);
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(model.rowCount(), 0);
}

void tst_PSExposablePropertyGroupListModel::groupFoundAgainAfterItsAddressChanged()
{
    Model model(&m_host);
    model.setContent(GroupList::productDefaults());
    const QModelIndex seeLink = model.index(1, 0);
    const QModelIndex arrow = model.index(1, 1, seeLink);
    // The edited content read back is the caller's own.
    GroupList read = model.content();
    // Writes through the copy returned by content(). The model must keep its own (0, 136, 204) for
    // this property, and the index taken earlier must still lead to its parent group.
    read.at(1)->at(0)->setValue(QColor(Qt::green));
    QCOMPARE(model.parent(arrow), seeLink);
    QCOMPARE(model.indexProperty(model.index(0, 1, seeLink))->value(),
             QVariant(QColor(0, 136, 204)));
}

void tst_PSExposablePropertyGroupListModel::imageIcon()
{
    OpenSite site;
    QVERIFY(site.opened);
    // QImage::save() does not create folders, so the images folder has to exist before the picture
    // is written.
    QVERIFY(QDir().mkpath(site.images()));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(site.images() + QStringLiteral("cart.png")));

    Model model(&m_host);
    GroupList cart = GroupList::cartDefaults();
    // The value is a bare file name. The icon can only turn red if the model looks for it in the
    // open site's images folder.
    cart.at(0)->find(QStringLiteral("cartImage"))->setValue(QStringLiteral("cart.png"));
    model.setContent(cart);
    const QModelIndex general = model.index(0, 0);
    const QIcon icon = qvariant_cast<QIcon>(model.index(2, 1, general).data(Qt::DecorationRole));
    QCOMPARE(icon.pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::red));
    // An image without a value shows no picture.
    const QModelIndex empty = model.index(0, 1, model.index(1, 0));
    QVERIFY(qvariant_cast<QIcon>(empty.data(Qt::DecorationRole)).pixmap(8, 8).isNull());
}

void tst_PSExposablePropertyGroupListModel::editInATreeView()
{
    // The real view, edited the way a user does: the value cell takes the
    // typed text.
    QTreeView view;
    // Declared after the view so that it is destroyed first and leaves the view's list of
    // children. Otherwise the view would delete a child that lives on the stack.
    Model model(&view);
    model.setContent(GroupList::accountDefaults());
    view.setModel(&model);
    view.expandAll();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QModelIndex login = model.index(1, 1, model.index(0, 0));
    view.setCurrentIndex(login);
    view.edit(login);
    // The editor exists as soon as edit() returns. It is a descendant of the view, so it can be
    // found by type.
    auto *editor = view.findChild<QLineEdit *>();
    QVERIFY(editor);
    // Selects whatever text the editor starts with, so that the typed name replaces it instead of
    // being added to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("login.png"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits on its next turn of the event loop.
    QTRY_COMPARE(model.content().value(0).value(QStringLiteral("loginImage")).value().toString(),
             QStringLiteral("login.png"));
}

QUILLORA_TEST_MAIN(tst_PSExposablePropertyGroupListModel)
#include "tst_psexposablepropertygrouplistmodel.moc"
