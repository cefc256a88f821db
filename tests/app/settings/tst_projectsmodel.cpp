/*
 * Checks the model that lists the web spaces of the data folder, one row for each folder with its
 * size and picture in column 0 and its name in column 1, and the delegate that draws these rows.
 * The model reads the folder when built and again in update(), which signals a layout change only
 * if the list differs. init() lays out the same folders before every test, and the row numbers
 * used throughout rest on them: 0 "alpha", 1 "no settings", 2 "Shop", 3 "shop". A folder added
 * there shifts them.
 */
#include "model/settings/applicationsettings.h"
#include "app/settings/projectsmodel.h"
#include "app/settings/projectsmodeldelegate.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include "support/testfiles.h"
#include "support/testprogram.h"

// createIndex reaches rows and columns that index() refuses.
class ProbeModel : public ProjectsModel
{
public:
    using ProjectsModel::createIndex;
};

class TestProjectsModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before every test and every row of a table, so none sees the folders another has
    // changed.
    void init();
    void listsWebSpacesInOrder();
    void dataRoles_data();
    void dataRoles();
    void updateWithoutChangeKeepsEntries();
    void persistentIndexesFollowTheirWebSpace();
    void followsTheDataFolder();
    void delegateLabelsTheFolderPicture();

private:
    QString dataPath(const QString &relative) const
    {
        return m_data->path() + QLatin1Char('/') + relative;
    }
    // A negative size writes no size record, which is not the same as a record of 0.
    void makeWebSpace(const QString &name, qint64 size = -1);

    QTemporaryDir m_dir;
    std::unique_ptr<QTemporaryDir> m_data;
};

void TestProjectsModel::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toLocal8Bit());
}

void TestProjectsModel::init()
{
    // The assignment also deletes the previous test's folder from the disk.
    m_data = std::make_unique<QTemporaryDir>();
    // Precedes the making of any model, since a model lists this folder as soon as it is built.
    ApplicationSettings::instance().setCustomDataFolder(m_data->path());
    // The one web space with a recorded size. It differs from "shop" by case alone, so the size
    // also tells which of the two a row shows.
    makeWebSpace("Shop", 2048);
    makeWebSpace("alpha");
    makeWebSpace("shop");
    QVERIFY(QDir().mkpath(dataPath("no settings")));
    // This folder and the next must not be listed: their first sign, "~" or "#", sets them apart.
    QVERIFY(QDir().mkpath(dataPath("~removed_Old_2026-01-02")));
    QVERIFY(QDir().mkpath(dataPath("#internal")));
}

void TestProjectsModel::makeWebSpace(const QString &name, qint64 size)
{
    QVERIFY(TestFiles::writeText(dataPath(name + "/user.xml"), "<user_settings/>"));
    if (size >= 0) {
        // The size is written in base 16: 2048 becomes "800".
        const QByteArray infos = "<WebProjectInfos><last_modified val=\"2026-03-04T05:06:07\"/>"
                                 "<size val=\"" + QByteArray::number(size, 16) + "\"/></WebProjectInfos>";
        QVERIFY(TestFiles::writeText(dataPath(name + "/lastModified.info"), infos));
        // Reads the record back, so that a mistake in the text above fails here and not as a wrong
        // size in the model.
        QCOMPARE(WebProjectInfos::readFromFolder(dataPath(name)).size(), size);
    }
}

void TestProjectsModel::listsWebSpacesInOrder()
{
    ProjectsModel model;
    // dataPath() of an empty name ends with "/", and so must the root folder.
    QCOMPARE(model.rootFolder(), dataPath(QString()));
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.data(model.index(row, 1)).toString();
    // Letter case aside, with the same upper-case-first order every time.
    QCOMPARE(names, QStringList({"alpha", "no settings", "Shop", "shop"}));

    // A folder without "user.xml" is listed; its entry names the missing file.
    const ProjectsModelEntry bare = model.entry(model.index(1, 0));
    QCOMPARE(bare.fileInfo.absoluteFilePath(), dataPath("no settings/user.xml"));
    QVERIFY(!bare.fileInfo.exists());

    // The entry is taken from column 1 and looked up for column 0: the entry gives the row, the
    // argument the column.
    QCOMPARE(model.indexOf(model.entry(model.index(3, 1)), 0), model.index(3, 0));
    // Neither an entry without a file nor one whose folder is not in the list may match a row.
    QVERIFY(!model.indexOf(ProjectsModelEntry(), 0).isValid());
    QVERIFY(!model.indexOf(ProjectsModelEntry(QFileInfo(dataPath("gone/user.xml"))), 0).isValid());

    // A second folder without "user.xml" is a web space of its own, not a
    // copy of the first.
    QVERIFY(QDir().mkpath(dataPath("other bare")));
    model.update();
    QCOMPARE(model.rowCount(), 5);
    // Sorted in between "no settings" and "Shop", not added at the end.
    QCOMPARE(model.data(model.index(2, 1)).toString(), QStringLiteral("other bare"));
}

void TestProjectsModel::dataRoles_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("recorded size") << 2 << 0 << int(Qt::DisplayRole) << QVariant(qlonglong(2048));
    // "alpha" has no record, and -1 tells this apart from an empty site.
    QTest::newRow("no record") << 0 << 0 << int(Qt::DisplayRole) << QVariant(qlonglong(-1));
    QTest::newRow("name") << 2 << 1 << int(Qt::DisplayRole) << QVariant("Shop");
    QTest::newRow("no picture for names") << 2 << 1 << int(Qt::DecorationRole) << QVariant();
    // Four rows end at row 3, so this one and the third column below check that data() guards its
    // own bounds.
    QTest::newRow("past the last row") << 4 << 1 << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("third column") << 0 << 2 << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("other role") << 0 << 1 << int(Qt::ToolTipRole) << QVariant();
}

void TestProjectsModel::dataRoles()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    ProbeModel model;
    const QModelIndex index = model.createIndex(row, column);
    QCOMPARE(model.data(index, role), expected);

    // Entries have no children. A tree view asks this of each row, and any other answer would show
    // the list again under every entry.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(model.columnCount(model.index(0, 0)), 0);
    QCOMPARE(model.columnCount(), 2);
    const QVariant picture = model.data(model.index(0, 0), Qt::DecorationRole);
    QCOMPARE(picture.userType(), int(QMetaType::QPixmap));
    QCOMPARE(picture.value<QPixmap>().size(), QSize(46, 32));
}

void TestProjectsModel::updateWithoutChangeKeepsEntries()
{
    ProjectsModel model;
    // The spies come after the model is built, so they count what update() emits and nothing else.
    QSignalSpy aboutToChange(&model, &QAbstractItemModel::layoutAboutToBeChanged);
    QSignalSpy changed(&model, &QAbstractItemModel::layoutChanged);
    // Only the content of the record changes, from 2048 to 999999; the set of folders stays the
    // same, and that is what update() compares.
    makeWebSpace("Shop", 999999);
    model.update();
    QCOMPARE(aboutToChange.size(), 0);
    QCOMPARE(changed.size(), 0);
    // The size read when the entry was built stays.
    QCOMPARE(model.data(model.index(2, 0)).toLongLong(), qlonglong(2048));
}

void TestProjectsModel::persistentIndexesFollowTheirWebSpace()
{
    ProjectsModel model;
    // The three cover a row before the change, one after it and the one that goes away.
    const QPersistentModelIndex alpha(model.index(0, 1));
    const QPersistentModelIndex shopLower(model.index(3, 0));
    const QPersistentModelIndex shopUpper(model.index(2, 1));
    QSignalSpy changed(&model, &QAbstractItemModel::layoutChanged);

    // One folder goes and one comes before a single update(), which must announce both with one
    // signal.
    QVERIFY(QDir(dataPath("Shop")).removeRecursively());
    makeWebSpace("Beta");
    model.update();

    QCOMPARE(changed.size(), 1);
    QVERIFY(!shopUpper.isValid());
    QCOMPARE(alpha.row(), 0);
    QCOMPARE(alpha.column(), 1);
    // Still 3, since "Shop" left and "Beta" came, both above it: the list is now "alpha", "Beta",
    // "no settings", "shop".
    QCOMPARE(shopLower.row(), 3);
    QCOMPARE(shopLower.column(), 0);
    QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("Beta"));
    // The size -1 confirms that the index followed "shop", as "Shop" would give 2048.
    QCOMPARE(shopLower.data(Qt::DisplayRole).toLongLong(), qlonglong(-1));
}

void TestProjectsModel::followsTheDataFolder()
{
    ProjectsModel model;
    QTemporaryDir other;
    QVERIFY(TestFiles::writeText(other.filePath("Elsewhere/user.xml"), "<user_settings/>"));
    // The model is already built on the old folder and must take up the new one in update(). This
    // folder is deleted at the end of the test; init() sets another before the next.
    ApplicationSettings::instance().setCustomDataFolder(other.path());
    QSignalSpy changed(&model, &QAbstractItemModel::layoutChanged);
    model.update();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model.rootFolder(), other.path() + "/");
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("Elsewhere"));
}

void TestProjectsModel::delegateLabelsTheFolderPicture()
{
    QTreeView view;
    ProjectsModel model;
    ProjectsModelDelegate delegate(&view);
    view.setModel(&model);

    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 300, 80);
    // The height comes from the delegate: the rectangle given is 80 high.
    QCOMPARE(delegate.sizeHint(option, model.index(0, 1)).height(), 57);

    // Emptied first, so that what is found below was put there by the two calls that follow.
    QPixmapCache::clear();
    const QPixmap folder = ProjectsModel::folderPixmap();
    const QPixmap bare = ProjectsModelDelegate::labelledPixmap(folder, QString());
    const QPixmap labelled = ProjectsModelDelegate::labelledPixmap(folder, "2.00 kB");
    // An empty size text leaves the picture as it is, though the result is cached like the others,
    // under a key that starts at the hyphen.
    QCOMPARE(bare.toImage(), folder.toImage());
    QVERIFY(labelled.toImage() != folder.toImage());
    // Drawn once per size text, then taken from the cache.
    QPixmap cached;
    QVERIFY(QPixmapCache::find("2.00 kB-ProjectsModelDelegatePixmap", &cached));
    // Equal cache keys mean the same pixmap, not merely one that looks alike.
    QCOMPARE(cached.cacheKey(), labelled.cacheKey());
    QVERIFY(QPixmapCache::find("-ProjectsModelDelegatePixmap", &cached));

    // A selected row is filled with the view's highlight colour.
    QPalette palette = view.palette();
    // A colour set here makes the result independent of the palette of the platform.
    palette.setColor(QPalette::Highlight, QColor("#625d5e"));
    option.palette = palette;
    option.state |= QStyle::State_Selected;
    QImage row(300, 80, QImage::Format_ARGB32);
    // Starts transparent, so the colour found below can only have been painted by the delegate.
    row.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&row);
        delegate.paint(&painter, option, model.index(2, 1));
    }
    // A point near the top right corner of the 300 by 80 rectangle, far from the start of the
    // short name "Shop": the fill must span the row, not just lie behind the text.
    QCOMPARE(row.pixelColor(290, 2), QColor("#625d5e"));
}

QUILLORA_TEST_MAIN(TestProjectsModel)
#include "tst_projectsmodel.moc"
