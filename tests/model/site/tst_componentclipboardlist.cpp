/*
 * Checks copying page components to the clipboard and pasting them back through
 * ComponentClipboardList. Before each slot init() builds two components; dataOf() collects their
 * data for writeToClipboard(), and paste() reads the clipboard on behalf of a given site and page.
 * The paste offset lives in ComponentClipboardList and outlasts a slot, so slots that check
 * positions or the offset start with a copy, which sets it back to zero. From there the order of
 * the pastes matters, since each one into the page of the copy moves the offset on by 10 in both
 * directions.
 */
#include "model/site/componentclipboardlist.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "support/testcomponentdata.h"
#include "support/testprogram.h"

#include <QClipboard>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QMimeData>
#include <QtTest>

namespace {

const QString SiteA = QStringLiteral("/sites/a/web_project.xml");
const QString ResourcesA = QStringLiteral("/sites/a/resources/");
const QString SiteB = QStringLiteral("/sites/b/web_project.xml");
const QString ResourcesB = QStringLiteral("/sites/b/resources/");
// Both sites are given a page of this name, so a paste into SiteB shows that the site counts and
// not just the page name.
const QString Home = QStringLiteral("index.wpml");
const QString Contact = QStringLiteral("contact.wpml");

using Pasted = std::vector<std::unique_ptr<WysiwygDataGeneric>>;

// The clipboard owns the returned object and may replace it when its content changes, so it is
// fetched anew for each use and not kept.
const QMimeData *clipboardData()
{
    return QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
}

// Not a plain read: a paste into the site and page of the copy advances the shared offset, even
// when the caller drops the result.
Pasted paste(const QString &site, const QString &resources, const QString &page)
{
    return ComponentClipboardList::readFromClipboard(clipboardData(), site, resources, page);
}

// Keeps the order of the paste, so comparing the result checks the sorting as well as the shift.
QList<QPoint> positions(const Pasted &pasted)
{
    QList<QPoint> result;
    for (const auto &data : pasted)
        result << data->geometry.pos;
    return result;
}

// Gives null for data of another class. The pointer is borrowed and ends with the Pasted list that
// owns the object.
const TestComponentData *asTest(const std::unique_ptr<WysiwygDataGeneric> &data)
{
    return dynamic_cast<const TestComponentData *>(data.get());
}

// An editor object that only holds its component's data.
class HoldingModule : public WysiwygModuleGeneric
{
public:
    void paintComponent(QPainter *) override {}
    QStringList inspectorSheetNames() const override { return {}; }
    QString inspectorTitle() const override { return {}; }
};

} // namespace


// The stored data of the components, as the scene hands it to the clipboard.
static QList<const WysiwygDataGeneric *> dataOf(const QList<WysiwygComponent *> &components)
{
    // Borrowed pointers in the order of the components; use the list only while those components
    // exist.
    QList<const WysiwygDataGeneric *> data;
    for (WysiwygComponent *component : components)
        data.append(component->componentData());
    return data;
}

class tst_ComponentClipboardList : public QObject
{
    Q_OBJECT

private:
    WysiwygComponent *addComponent(const QString &caption, QPoint pos, int z)
    {
        auto *data = new TestComponentData;
        data->caption = caption;
        // Identity and layer get recognisable values: a paste has to turn "first-id" into one
        // starting with "renewed-", and layer 4 into -1.
        data->unid = caption + QStringLiteral("-id");
        data->geometry.pos = pos;
        data->geometry.size = QSize(50, 20);
        data->geometry.z = z;
        data->geometry.layer = 4;
        auto *module = new HoldingModule;
        module->setData(data);
        auto *item = new WysiwygComponent(&m_scene);
        item->attachModule(module, true, false);
        return item;
    }

    QGraphicsScene m_scene;
    // Does not own the components. Refilled by init() before each slot.
    QList<WysiwygComponent *> m_two;

private slots:
    void init()
    {
        // clear() deletes the scene's items, so m_two is refilled right away and not read in
        // between.
        m_scene.clear();
        // The z values run against the list order: "first" has 2 and "second" has 1. A paste that
        // forgot to sort would come out the wrong way round.
        m_two = {addComponent(QStringLiteral("first"), QPoint(100, 50), 2),
                 addComponent(QStringLiteral("second"), QPoint(10, 300), 1)};
    }

    void clipboardContent()
    {
        QVERIFY(ComponentClipboardList::writeToClipboard(dataOf(m_two), SiteA, ResourcesA, Home));
        QVERIFY(ComponentClipboardList::hasComponents(clipboardData()));
        // The program's own type is the only format offered, so there is no plain text for others
        // to paste.
        QCOMPARE(clipboardData()->formats(), QStringList{ComponentClipboardList::mimeType});

        const QString text = QString::fromUtf8(clipboardData()->data(ComponentClipboardList::mimeType));
        const QString start = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
            "<dump>\n"
            "  <context>\n"
            "    <key val=\"/sites/a/web_project.xml\"/>\n"
            "    <path_resources val=\"/sites/a/resources/\"/>\n"
            "    <key_page val=\"index.wpml\"/>\n"
            "  </context>\n"
            "  <list_components>\n"
            "    <OBJECT type=\"TestComponentData\">\n"
            "      <geometry>\n"
            "        <pos x=\"100\" y=\"50\"/>\n");
        // Only the beginning and the end are fixed here; the rest of each object's stored form may
        // change without breaking this slot.
        QVERIFY2(text.startsWith(start), qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral("    </OBJECT>\n  </list_components>\n</dump>\n")));
        // Items in the order given, not sorted yet.
        QVERIFY(text.indexOf(QStringLiteral("first")) < text.indexOf(QStringLiteral("second")));
        QCOMPARE(text.count(QStringLiteral("<OBJECT type=\"TestComponentData\">")), 2);
    }

    void repeatedPastesIntoThePageOfTheCopy()
    {
        QVERIFY(ComponentClipboardList::writeToClipboard(dataOf(m_two), SiteA, ResourcesA, Home));
        QCOMPARE(ComponentClipboardList::pasteOffset(), QPoint(0, 0));
        // Ascending z: "second" (z 1) comes first.
        for (int n = 1; n <= 3; ++n) {
            // The shift is added to the stored position, not to the previous paste. For n = 2,
            // "second" lands at (10, 300) + (20, 20) = (30, 320) and "first" at (120, 70).
            const Pasted pasted = paste(SiteA, ResourcesA, Home);
            QCOMPARE(positions(pasted),
                     (QList<QPoint>{QPoint(10, 300) + QPoint(10, 10) * n,
                                    QPoint(100, 50) + QPoint(10, 10) * n}));
        }
        // Reports the shift of the last paste, not the one the next paste will get.
        QCOMPARE(ComponentClipboardList::pasteOffset(), QPoint(30, 30));
    }

    void anotherPageOfTheSameSiteDoesNotShift()
    {
        QVERIFY(ComponentClipboardList::writeToClipboard(dataOf(m_two), SiteA, ResourcesA, Home));
        // A paste into another page of the site keeps the stored positions and leaves the count
        // alone. The two pastes into Home therefore get 10 and 20, although one into Contact lies
        // between them.
        QCOMPARE(positions(paste(SiteA, ResourcesA, Contact)),
                 (QList<QPoint>{QPoint(10, 300), QPoint(100, 50)}));
        QCOMPARE(positions(paste(SiteA, ResourcesA, Home)),
                 (QList<QPoint>{QPoint(20, 310), QPoint(110, 60)}));
        QCOMPARE(positions(paste(SiteA, ResourcesA, Contact)),
                 (QList<QPoint>{QPoint(10, 300), QPoint(100, 50)}));
        QCOMPARE(positions(paste(SiteA, ResourcesA, Home)),
                 (QList<QPoint>{QPoint(30, 320), QPoint(120, 70)}));
    }

    void anotherSiteResetsTheCount()
    {
        QVERIFY(ComponentClipboardList::writeToClipboard(dataOf(m_two), SiteA, ResourcesA, Home));
        paste(SiteA, ResourcesA, Home);
        QCOMPARE(ComponentClipboardList::pasteOffset(), QPoint(10, 10));

        // Pasting into another site puts the count back to zero, so the later paste into SiteA
        // shifts by 10 again and not by 20.
        const Pasted elsewhere = paste(SiteB, ResourcesB, Home);
        QCOMPARE(positions(elsewhere), (QList<QPoint>{QPoint(10, 300), QPoint(100, 50)}));
        QCOMPARE(ComponentClipboardList::pasteOffset(), QPoint(0, 0));
        for (const auto &data : elsewhere) {
            // The source site comes from the clipboard's context, the page from the caller's
            // arguments.
            QCOMPARE(asTest(data)->pastedFromSite, SiteA);
            QCOMPARE(asTest(data)->pastedIntoPage, Home);
        }

        QCOMPARE(positions(paste(SiteA, ResourcesA, Home)),
                 (QList<QPoint>{QPoint(20, 310), QPoint(110, 60)}));
    }

    void emptyCopyResetsTheCountAndKeepsTheClipboard()
    {
        QVERIFY(ComponentClipboardList::writeToClipboard(dataOf(m_two), SiteA, ResourcesA, Home));
        paste(SiteA, ResourcesA, Home);
        paste(SiteA, ResourcesA, Home);
        // An empty list returns false and still resets the offset, but the earlier content stays
        // on the clipboard. The next paste shifts by 10; without the reset it would be the third,
        // at 30.
        QVERIFY(!ComponentClipboardList::writeToClipboard({}, SiteA, ResourcesA, Home));
        QCOMPARE(ComponentClipboardList::pasteOffset(), QPoint(0, 0));
        QVERIFY(ComponentClipboardList::hasComponents(clipboardData()));
        QCOMPARE(positions(paste(SiteA, ResourcesA, Home)),
                 (QList<QPoint>{QPoint(20, 310), QPoint(110, 60)}));
    }

    void pastesAreNewObjectsWithNewIdentities()
    {
        QVERIFY(ComponentClipboardList::writeToClipboard(dataOf(m_two), SiteA, ResourcesA, Home));
        // Both results are held until the end of the slot. If the first were freed before the
        // second paste, a new object could reuse its address and the count of distinct objects
        // would mean nothing.
        const Pasted once = paste(SiteA, ResourcesA, Contact);
        const Pasted twice = paste(SiteA, ResourcesA, Contact);
        QCOMPARE(once.size(), size_t(2));
        QCOMPARE(twice.size(), size_t(2));

        QSet<QString> identities;
        QSet<const void *> objects;
        for (const Pasted *set : {&once, &twice}) {
            for (const auto &data : *set) {
                const TestComponentData *copy = asTest(data);
                QVERIFY(copy);
                QVERIFY(copy->unid.startsWith(QStringLiteral("renewed-")));
                QCOMPARE(copy->geometry.layer, -1);
                QCOMPARE(copy->pastedFromSite, SiteA);
                QCOMPARE(copy->pastedIntoPage, Contact);
                identities.insert(copy->unid);
                objects.insert(copy);
            }
        }
        // Two pastes of two components: four different identities, so neither the original ones
        // nor those of the first paste are reused.
        QCOMPARE(identities.size(), 4);
        QCOMPARE(objects.size(), 4);
        QCOMPARE(asTest(once.front())->caption, QStringLiteral("second"));

        // The originals are untouched.
        auto *original = static_cast<TestComponentData *>(m_two.first()->componentData());
        // Renewing the identity and clearing the layer must happen on the copies only.
        QCOMPARE(original->unid, QStringLiteral("first-id"));
        QCOMPARE(original->geometry.layer, 4);
    }

    void sortedByStackingValue()
    {
        // The three share one position and are listed as 5, 1, 3, which is neither ascending nor
        // descending, so only sorting by z gives the expected order.
        const QList<WysiwygComponent *> three = {addComponent(QStringLiteral("z5"), QPoint(), 5),
                                                 addComponent(QStringLiteral("z1"), QPoint(), 1),
                                                 addComponent(QStringLiteral("z3"), QPoint(), 3)};
        QVERIFY(ComponentClipboardList::writeToClipboard(dataOf(three), SiteA, ResourcesA, Home));
        QStringList captions;
        // The loop keeps the returned list alive until it ends, so the borrowed pointers from
        // asTest() stay valid inside it.
        for (const auto &data : paste(SiteB, ResourcesB, Home))
            captions << asTest(data)->caption;
        QCOMPARE(captions, (QStringList{QStringLiteral("z1"), QStringLiteral("z3"), QStringLiteral("z5")}));
    }

    void noComponentsOnTheClipboard()
    {
        // The text looks like a dump, but it is offered as plain text: the format decides, not the
        // wording.
        QGuiApplication::clipboard()->setText(QStringLiteral("<dump/>"));
        QVERIFY(!ComponentClipboardList::hasComponents(clipboardData()));
        QVERIFY(paste(SiteA, ResourcesA, Home).empty());
        // Null data counts as a clipboard without components.
        QVERIFY(!ComponentClipboardList::hasComponents(nullptr));
        QVERIFY(ComponentClipboardList::readFromClipboard(nullptr, SiteA, ResourcesA, Home).empty());
    }

    void unreadableContent_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not XML") << QByteArray("<dump><list_components>");
        // Carries the key of SiteA under the wrong root. If that key were still read, the paste
        // would count as one from the same site and the offset would not go back to zero.
        QTest::newRow("other root") << QByteArray("<other><context><key val=\"/sites/a/web_project.xml\"/>"
                                                  "</context></other>");
    }

    void unreadableContent()
    {
        QFETCH(QByteArray, content);
        QVERIFY(ComponentClipboardList::writeToClipboard(dataOf(m_two), SiteA, ResourcesA, Home));
        // Moves the offset to (10, 10) first, as otherwise the reset checked below could not be
        // seen.
        paste(SiteA, ResourcesA, Home);

        // Handed straight to readFromClipboard(), so the copy on the real clipboard stays as it
        // is.
        QMimeData foreign;
        foreign.setData(ComponentClipboardList::mimeType, content);
        QVERIFY(ComponentClipboardList::readFromClipboard(&foreign, SiteA, ResourcesA, Home).empty());
        // The empty source context counts as another site.
        QCOMPARE(ComponentClipboardList::pasteOffset(), QPoint(0, 0));
    }

    void onlyComponentsAreTakenFromForeignContent()
    {
        const QByteArray content =
            "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
            "<dump>\n"
            "  <context><key val=\"/elsewhere/web_project.xml\"/></context>\n"
            "  <list_components>\n"
            "    <OBJECT type=\"TestNotAComponent\"><caption val=\"intruder\"/></OBJECT>\n"
            "    <OBJECT type=\"TestTextRecord\"><lang val=\"en\"/></OBJECT>\n"
            "    <OBJECT type=\"NoSuchClass\"><caption val=\"unknown\"/></OBJECT>\n"
            "    <OBJECT type=\"TestComponentData\"><caption val=\"genuine\"/></OBJECT>\n"
            "  </list_components>\n"
            "</dump>\n";
        QMimeData foreign;
        // Reading has to stop at the zero byte. Were the tail parsed too, the text after the
        // closing root tag would make the document invalid and nothing would be pasted.
        foreign.setData(ComponentClipboardList::mimeType, content + QByteArray(1, '\0') + "trailing");

        // Each entry that is turned down must be reported by its type name: an announced message
        // that never arrives fails the slot. The bad entries come before the good one, so they
        // must not end the reading either.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("TestNotAComponent")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("TestTextRecord")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("NoSuchClass")));
        const Pasted pasted =
            ComponentClipboardList::readFromClipboard(&foreign, SiteA, ResourcesA, Home);
        QCOMPARE(pasted.size(), size_t(1));
        QCOMPARE(asTest(pasted.front())->caption, QStringLiteral("genuine"));
        // The context holds only the key, without a resources path or page, and that is enough to
        // name the source.
        QCOMPARE(asTest(pasted.front())->pastedFromSite, QStringLiteral("/elsewhere/web_project.xml"));
    }
};

QUILLORA_TEST_MAIN(tst_ComponentClipboardList)
#include "tst_componentclipboardlist.moc"
