/*
 * Checks how the album's slide-show page shows and writes the start button, delay and random order
 * settings of the albums selected in a page scene. Albums are placed and selected through the
 * fixture, then the delay list and check boxes are operated as a user would. An edit has to reach
 * the stored album and also renew its definition id, and the tests watch both. The properties
 * manager's reports and the undo stack show how often this happens for one click.
 */
#include "albumpagefixture.h"

#include "components/photoalbum/inspectorphotoalbum_diaporama.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"

#include "support/testprogram.h"

#include <QCheckBox>
#include <QtTest>

using DiaporamaFixture = AlbumPageFixture<InspectorPhotoAlbum_diaporama>;

// The album's slide-show page bound to albums of a page scene.
class tst_InspectorPhotoAlbum_diaporama : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newAlbumShowsItsDefaults();
    void delayEntries_data();
    void delayEntries();
    void delayOutsideTheListLeavesItAlone();
    void differentDelaysShowNoEntry();
    void oneClickOneRenewal();
    void nonAlbumBindingIgnoresReports();

private:
    std::unique_ptr<DiaporamaFixture> f;
};

void tst_InspectorPhotoAlbum_diaporama::init()
{
    f = std::make_unique<DiaporamaFixture>();
    // When this fails, QtTest skips the test function, so no test runs without its page.
    QVERIFY(f->page);
}

void tst_InspectorPhotoAlbum_diaporama::cleanup()
{
    f.reset();
}

void tst_InspectorPhotoAlbum_diaporama::newAlbumShowsItsDefaults()
{
    WysiwygComponent *item = f->place(TrelmDataPhotoAlbum());
    QVERIFY(item);
    f->select({item});
    QVERIFY(!f->child<QCheckBox>("cb_show_diaporama_button")->isChecked());
    // The delay is stored as a plain number of seconds and shown as an entry text such as "3 s".
    QCOMPARE(f->child<QComboBox>("cb_default_diaporama_time")->currentText(), QStringLiteral("3 s"));
    QVERIFY(!f->child<QCheckBox>("cb_random_diaporama")->isChecked());
    QCOMPARE(f->page->iconName(), QStringLiteral("inspect_photoalbum_diaporama.png"));
    QCOMPARE(f->page->minimumSheetHeight(), 0);
}

void tst_InspectorPhotoAlbum_diaporama::delayEntries_data()
{
    QTest::addColumn<int>("seconds");
    QTest::newRow("7 s") << 7;
    QTest::newRow("12 s") << 12;
}

void tst_InspectorPhotoAlbum_diaporama::delayEntries()
{
    QFETCH(int, seconds);
    WysiwygComponent *item = f->place(TrelmDataPhotoAlbum());
    QVERIFY(item);
    f->select({item});
    auto *delays = f->child<QComboBox>("cb_default_diaporama_time");
    QStringList expected;
    // Entries run from "1 s" at index 0 to "15 s" at index 14, so an index is the delay minus one.
    for (int i = 1; i <= 15; ++i)
        expected << QStringLiteral("%1 s").arg(i);
    QCOMPARE(DiaporamaFixture::entries(delays), expected);
    DiaporamaFixture::choose(delays, delays->findText(QStringLiteral("%1 s").arg(seconds)));
    // The number stored is the delay itself and not the index: "7 s" stands at index 6 and stores
    // 7.
    QCOMPARE(DiaporamaFixture::album(item)->default_diaporama_time, seconds);
}

void tst_InspectorPhotoAlbum_diaporama::delayOutsideTheListLeavesItAlone()
{
    TrelmDataPhotoAlbum shown;
    shown.default_diaporama_time = 5;
    TrelmDataPhotoAlbum odd;
    // Beyond the 15 entries of the list, so no entry can stand for it.
    odd.default_diaporama_time = 20;
    WysiwygComponent *first = f->place(shown);
    WysiwygComponent *second = f->place(odd);
    QVERIFY(first && second);
    f->select({first});
    auto *delays = f->child<QComboBox>("cb_default_diaporama_time");
    // Brings the list to an entry other than the default "3 s", so that the check after the next
    // selection can tell a list left alone from one that was reset.
    QCOMPARE(delays->currentText(), QStringLiteral("5 s"));
    f->select({second});
    QCOMPARE(delays->currentText(), QStringLiteral("5 s"));
    // Binding an album whose delay cannot be shown must not write the entry on display, 5, over
    // its 20.
    QCOMPARE(DiaporamaFixture::album(second)->default_diaporama_time, 20);
}

void tst_InspectorPhotoAlbum_diaporama::differentDelaysShowNoEntry()
{
    TrelmDataPhotoAlbum three;
    TrelmDataPhotoAlbum five;
    five.default_diaporama_time = 5;
    WysiwygComponent *first = f->place(three);
    WysiwygComponent *second = f->place(five);
    QVERIFY(first && second);
    f->select({first, second});
    auto *delays = f->child<QComboBox>("cb_default_diaporama_time");
    // With 3 and 5 seconds selected together no entry is true for both, and the list shows none.
    QCOMPARE(delays->currentIndex(), -1);
    const QString firstId = DiaporamaFixture::definitionId(first);
    const QString secondId = DiaporamaFixture::definitionId(second);
    // Index 9 is the entry "10 s", which both albums must then hold.
    DiaporamaFixture::choose(delays, 9);
    QCOMPARE(DiaporamaFixture::album(first)->default_diaporama_time, 10);
    QCOMPARE(DiaporamaFixture::album(second)->default_diaporama_time, 10);
    // Both galleries are published again, not only the one bound last.
    QVERIFY(DiaporamaFixture::definitionId(first) != firstId);
    QVERIFY(DiaporamaFixture::definitionId(second) != secondId);
}

void tst_InspectorPhotoAlbum_diaporama::oneClickOneRenewal()
{
    WysiwygComponent *item = f->place(TrelmDataPhotoAlbum());
    QVERIFY(item);
    f->select({item});
    // Leaves the click below as the one possible source of undo steps.
    f->scene->undoStack()->clear();
    const QString before = DiaporamaFixture::definitionId(item);
    // Every renewal records the album once more: counting the reports
    // counts the renewals.
    int reports = 0;
    connect(f->page->propertiesManager(), &WysiwygPropertiesManager::propertiesChanged,
            [&reports] { ++reports; });
    f->child<QCheckBox>("cb_random_diaporama")->click();
    QVERIFY(DiaporamaFixture::album(item)->design.random_diaporama_startup);
    QVERIFY(DiaporamaFixture::definitionId(item) != before);
    // One report comes from the click and one from the renewal it sets off. A renewal that set off
    // another would bring the count to 3 or more.
    QCOMPARE(reports, 2);
    // Both reports end up in a single step, so one undo takes back the flag together with the new
    // id.
    QCOMPARE(f->scene->undoStack()->count(), 1);
    f->scene->undoStack()->undo();
    QCOMPARE(DiaporamaFixture::definitionId(item), before);
    QVERIFY(!DiaporamaFixture::album(item)->design.random_diaporama_startup);
}

void tst_InspectorPhotoAlbum_diaporama::nonAlbumBindingIgnoresReports()
{
    WysiwygComponent *item = f->place(TrelmDataPhotoAlbum());
    QVERIFY(item);
    f->select({item});
    InspectorPhotoAlbum_diaporama *page = f->page;
    const QString before = DiaporamaFixture::definitionId(item);
    // Binds the page directly, with a null second argument, instead of through the scene's
    // selection. A report arriving in this state must leave the album's id alone.
    page->initMapProperties(DiaporamaFixture::album(item), nullptr);
    emit page->propertiesManager()->propertiesChanged();
    QCOMPARE(DiaporamaFixture::definitionId(item), before);

    // Selecting an item that is selected already is no change for a scene. Dropping the selection
    // first makes the next one a real change, which binds the page normally again.
    f->scene->clearSelection();
    f->select({item});
    f->child<QCheckBox>("cb_show_diaporama_button")->click();
    QVERIFY(DiaporamaFixture::album(item)->design.enabled_diaporama);
    // The earlier direct binding must not have switched renewals off for good.
    QVERIFY(DiaporamaFixture::definitionId(item) != before);
}

QUILLORA_TEST_MAIN(tst_InspectorPhotoAlbum_diaporama)
#include "tst_inspectorphotoalbum_diaporama.moc"
