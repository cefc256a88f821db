/*
 * Checks the layer tree's data types: their XML text, the hidden lookup through parent folders,
 * the id list carried by a drag, and the dialog that edits one entry. Two helpers build entries
 * and lists, and the test slots compare what comes back with what went in. A slot ending in _data
 * supplies rows to the slot of the same name, which fetches them by column name. The slots share
 * no state, so they do not depend on the order in which they run.
 */
#include "editor/panels/layerdragdata.h"
#include "model/site/layeritemdata.h"
#include "model/site/layerlistdata.h"
#include "editor/panels/layerproprertydialog.h"

#include "layeritemdatametatype.h"
#include "support/testprogram.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Fields without a parameter here, such as title and opened, keep the defaults of LayerItemData; a
// test that needs other values sets them afterwards.
LayerItemData treeEntry(int id, int parent, bool hidden = false, bool folder = false)
{
    LayerItemData data;
    data.id = id;
    data.id_parent = parent;
    data.hidden = hidden;
    data.folder = folder;
    return data;
}

// Entries keep the given order, so tests can address them by their index in items.
LayerListData tree(const QList<LayerItemData> &entries)
{
    LayerListData layers;
    for (const LayerItemData &item : entries)
        layers.items.append(item);
    return layers;
}

} // namespace


class tst_LayerTreeData : public QObject
{
    Q_OBJECT

private slots:
    void titleRoundTrips_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("quotes") << QStringLiteral("say \"hi\" and 'bye'");
        QTest::newRow("ampersand") << QStringLiteral("Bread & butter");
        QTest::newRow("less than") << QStringLiteral("a < b > c");
        QTest::newRow("all at once") << QStringLiteral("\"<&>\"");
    }

    void titleRoundTrips()
    {
        QFETCH(QString, title);
        LayerListData layers = tree({treeEntry(0, -1, false, true), treeEntry(1, 0, true)});
        layers.items[1].title = title;
        layers.items[1].associated_layer = 4;
        layers.items[0].blocked = true;
        // An absent opened element reads as true, so false is the value that would reveal a lost
        // field.
        layers.items[0].opened = false;
        const QString text = layers.toXmlString(QStringLiteral("layer_container"), true);

        // Three entries are already present, so the count of 2 below proves that reading replaces
        // the list; appending would give 5.
        LayerListData read = tree({treeEntry(9, -1), treeEntry(8, -1), treeEntry(7, -1)});
        QVERIFY(read.fromXmlString(text, QStringLiteral("layer_container")));
        QCOMPARE(read.items.size(), 2);
        QCOMPARE(read.items.at(1).title, title);
        QVERIFY(read.items.at(0) == layers.items.at(0));
        QVERIFY(read.items.at(1) == layers.items.at(1));
    }

    void storedOrderOfAnEntry()
    {
        LayerItemData item = treeEntry(1, 0, true);
        item.title = QStringLiteral("t");
        const QString text = item.toXmlString(QStringLiteral("dump"), true);
        const QStringList names{"id_parent", "id", "opened", "folder", "title",
                                "blocked", "hidden", "associated_layer"};
        // indexOf returns -1 for a name that is not found, so starting at -1 makes the strict
        // comparison fail for an absent first element too, not just for a wrong order.
        int last = -1;
        for (const QString &name : names) {
            // Without the trailing space the search for id would stop at id_parent, which is
            // stored earlier and begins with the same letters.
            const int at = text.indexOf(QLatin1Char('<') + name + QLatin1Char(' '));
            QVERIFY2(at > last, qPrintable(name));
            last = at;
        }
        QVERIFY(text.contains(QStringLiteral("<hidden val=\"true\"")));
    }

    void missingElementsKeepTheirDefaults()
    {
        LayerListData read;
        // The entry has just an id, so id_parent has to stay at -1 and opened at true.
        QVERIFY(read.fromXmlString(
            QStringLiteral("<layer_container><items><OBJECT><id val=\"3\"/></OBJECT>"
                           "</items></layer_container>"),
            QStringLiteral("layer_container")));
        QCOMPARE(read.items.size(), 1);
        QCOMPARE(read.items.at(0).id, 3);
        QCOMPARE(read.items.at(0).id_parent, -1);
        QVERIFY(read.items.at(0).opened);
    }

    void isHidden_data()
    {
        QTest::addColumn<QList<LayerItemData>>("entries");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("hidden");

        // Entry 2 is not hidden itself, but its chain of parents runs 2, 1, 0 and ends at the
        // hidden folder 0. Entry 3 lies at the top level, so its chain does not meet that folder.
        const QList<LayerItemData> nested{treeEntry(0, -1, true, true), treeEntry(1, 0, false, true),
                                          treeEntry(2, 1), treeEntry(3, -1)};
        QTest::newRow("empty tree") << QList<LayerItemData>() << 2 << false;
        QTest::newRow("two folders below a hidden one") << nested << 2 << true;
        QTest::newRow("beside the hidden folder") << nested << 3 << false;
        QTest::newRow("no entry with that id") << nested << 42 << false;
        QTest::newRow("no layer") << nested << -1 << false;
        // An entry read without an id stands for no layer: it must not hide
        // every component that lies on no layer.
        QTest::newRow("hidden entry without id") << QList<LayerItemData>{treeEntry(-1, -1, true)} << -1
                                                 << false;
        // 5 and 6 name each other as parent, so walking up never arrives at -1; the lookup must
        // still end and report false.
        QTest::newRow("parents in a loop") << QList<LayerItemData>{treeEntry(5, 6), treeEntry(6, 5)} << 5
                                           << false;
        // The walk from 5 passes 6 and reaches 7, whose hidden flag must count before the chain
        // closes at 5 again.
        QTest::newRow("loop with a hidden member")
            << QList<LayerItemData>{treeEntry(5, 6), treeEntry(6, 7), treeEntry(7, 5, true)} << 5 << true;
        QTest::newRow("entry is its own parent") << QList<LayerItemData>{treeEntry(5, 5)} << 5 << false;
    }

    void isHidden()
    {
        QFETCH(QList<LayerItemData>, entries);
        QFETCH(int, id);
        QFETCH(bool, hidden);
        QCOMPARE(tree(entries).isHidden(id), hidden);
    }

    void dragDataCarriesTheIds()
    {
        LayerDragData drag;
        drag.list_layers = QStringList{"3", "12", "0"};
        const QString text = drag.toXmlString(QStringLiteral("dump"), true);
        QVERIFY(text.startsWith(QStringLiteral("<?xml")));
        // The ids are joined with semicolons in list order, not sorted.
        QVERIFY(text.contains(QStringLiteral("<list_layers val=\"3;12;0\"")));
        LayerDragData read;
        QVERIFY(read.fromXmlString(text, QStringLiteral("dump")));
        QCOMPARE(read.list_layers, drag.list_layers);
    }

    void propertyDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("OK with a new title") << QStringLiteral("Renamed") << int(QDialogButtonBox::Ok)
                                             << true;
        // Empty text is a valid title: OK accepts it and it replaces "Old".
        QTest::newRow("OK with no text") << QString() << int(QDialogButtonBox::Ok) << true;
        QTest::newRow("Cancel") << QStringLiteral("Renamed") << int(QDialogButtonBox::Cancel)
                                << false;
    }

    void propertyDialog()
    {
        QFETCH(QString, typed);
        QFETCH(int, button);
        QFETCH(bool, accepted);

        LayerItemData item = treeEntry(4, 2, true, true);
        item.title = QStringLiteral("Old");
        item.blocked = true;
        item.opened = false;
        item.associated_layer = 6;
        LayerProprertyDialog dialog(nullptr, item);
        QCOMPARE(dialog.size(), QSize(400, 102));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        QVERIFY(edit);
        QCOMPARE(edit->text(), QStringLiteral("Old"));
        // exec() blocks in its own event loop, so the typing and the click are queued first and
        // run once that loop starts. Capturing by reference works because the locals outlive the
        // exec() call.
        QTimer::singleShot(0, &dialog, [&] {
            edit->setText(typed);
            dialog.findChild<QDialogButtonBox *>()
                ->button(QDialogButtonBox::StandardButton(button))
                ->click();
        });
        QCOMPARE(dialog.exec() == QDialog::Accepted, accepted);
        if (!accepted)
            return;
        // The whole entry is compared, so a dialog that lost the id, parent, flags or associated
        // layer while changing the title would fail here.
        LayerItemData expected = item;
        expected.title = typed;
        QVERIFY(dialog.itemData() == expected);
    }
};

// Q_OBJECT is used in a source file here, so the generated moc code has to be included after the
// class definition.
QUILLORA_TEST_MAIN(tst_LayerTreeData)
#include "tst_layertreedata.moc"
