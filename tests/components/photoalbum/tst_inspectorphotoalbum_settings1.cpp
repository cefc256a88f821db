/*
 * Drives the album's settings page through its combo boxes and check boxes, then reads back the
 * album of the selected scene item to see what was stored. Each test starts from a fresh fixture,
 * places one or two prepared albums and selects them, which binds the page to them. Widgets are
 * found by object name, so renaming one in the form breaks the tests that look it up. Besides the
 * stored values, several tests watch the album's definition id, which has to change when an edit
 * is published, and the scene's undo stack, where an edit may leave just one command.
 */
#include "albumpagefixture.h"

#include "components/photoalbum/inspectorphotoalbum_settings1.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"

#include "support/testprogram.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSlider>
#include <QtTest>

using Settings1Fixture = AlbumPageFixture<InspectorPhotoAlbum_settings1>;

// The album's gallery page bound to albums of a page scene: what it shows
// for each gallery type, what its lists offer and store, and how an edit
// reaches every selected album and its published definition.
class tst_InspectorPhotoAlbum_settings1 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowsFollowTheGalleryType_data();
    void rowsFollowTheGalleryType();
    void choosingAnotherTypeDropsTheMargin_data();
    void choosingAnotherTypeDropsTheMargin();
    void compressionEntries_data();
    void compressionEntries();
    void thumbnailSizes_data();
    void thumbnailSizes();
    void spacingAndArrows();
    void fullscreenSizeNeedsActivation();
    void editReachesEverySelectedAlbum();
    void nonAlbumBindingIgnoresReports();

private:
    WysiwygComponent *placeSelected(const TrelmDataPhotoAlbum &base);

    std::unique_ptr<Settings1Fixture> f;
};

void tst_InspectorPhotoAlbum_settings1::init()
{
    // QtTest calls init() before each data row as well, so no row sees the albums, the selection
    // or the undo stack of the row before it.
    f = std::make_unique<Settings1Fixture>();
    // When a check fails in init(), QtTest does not run the test function, so the tests can use
    // f->page without testing it again.
    QVERIFY(f->page);
}

void tst_InspectorPhotoAlbum_settings1::cleanup()
{
    // Runs after a failed row too, so a half-finished test leaves nothing behind for the next one.
    f.reset();
}

// Returns null, with nothing selected, when the item could not be placed. QVERIFY cannot be used
// here because it returns without a value, so the caller has to check the result before using it.
WysiwygComponent *tst_InspectorPhotoAlbum_settings1::placeSelected(const TrelmDataPhotoAlbum &base)
{
    WysiwygComponent *item = f->place(base);
    if (item)
        f->select({item});
    return item;
}

void tst_InspectorPhotoAlbum_settings1::rowsFollowTheGalleryType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("popup");
    QTest::addColumn<bool>("normalShown");
    QTest::addColumn<bool>("fullscreenShown");
    QTest::addColumn<bool>("fullscreenEnabled");
    QTest::addColumn<bool>("slideRowsShown");
    QTest::addColumn<bool>("popupEnabled");
    // The type is also the index in cb_gallery_type. Only the scrolling gallery ties the
    // fullscreen group to the popup setting: classic keeps the group enabled with the popup off,
    // and the diaporama keeps the popup row disabled with it on.
    QTest::newRow("classic, no popup") << 0 << false << true << true << true << false << false;
    QTest::newRow("scrolling, popup") << 1 << true << false << true << true << true << true;
    QTest::newRow("scrolling, no popup") << 1 << false << false << true << false << true << true;
    QTest::newRow("diaporama") << 2 << true << false << false << true << true << false;
}

void tst_InspectorPhotoAlbum_settings1::rowsFollowTheGalleryType()
{
    QFETCH(int, type);
    QFETCH(bool, popup);
    QFETCH(bool, normalShown);
    QFETCH(bool, fullscreenShown);
    QFETCH(bool, fullscreenEnabled);
    QFETCH(bool, slideRowsShown);
    QFETCH(bool, popupEnabled);
    TrelmDataPhotoAlbum base;
    base.design.gallery_type = type;
    base.design.open_popup_when_clicking = popup;
    WysiwygComponent *item = placeSelected(base);
    QVERIFY(item);
    QWidget *page = f->page;
    // Binding must not write back: filling the combo box leaves the stored type as it was placed.
    QCOMPARE(Settings1Fixture::album(item)->design.gallery_type, type);
    QCOMPARE(f->child<QComboBox>("cb_gallery_type")->currentIndex(), type);
    // isVisibleTo(page) tells whether the widget would be visible if the page were shown, so these
    // checks do not need the page on screen.
    QCOMPARE(f->child<QWidget>("widget_thumbnail_geometry")->isVisibleTo(page), normalShown);
    auto *fullscreen = f->child<QWidget>("widget_thumbnail_fullscreen_mode");
    QCOMPARE(fullscreen->isVisibleTo(page), fullscreenShown);
    QCOMPARE(fullscreen->isEnabled(), fullscreenEnabled);
    QCOMPARE(f->child<QWidget>("widget_crop_slideshow_image")->isVisibleTo(page), slideRowsShown);
    auto *popupRow = f->child<QWidget>("widget_open_image_when_clicking");
    QCOMPARE(popupRow->isVisibleTo(page), slideRowsShown);
    QCOMPARE(popupRow->isEnabled(), popupEnabled);

    // For the scrolling gallery the popup box switches the fullscreen group.
    auto *popupBox = f->child<QCheckBox>("cb_dont_open_popup_when_clicking");
    QCOMPARE(popupBox->isChecked(), popup);
    // Other types are left out because their popup row is disabled, and click() does nothing on a
    // disabled button. The two scrolling rows cover both directions: with popup true the click
    // clears the box, disables the fullscreen group and stores false.
    if (type == 1) {
        popupBox->click();
        QCOMPARE(fullscreen->isEnabled(), !popup);
        QCOMPARE(Settings1Fixture::album(item)->design.open_popup_when_clicking, !popup);
    }
}

void tst_InspectorPhotoAlbum_settings1::choosingAnotherTypeDropsTheMargin_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("margin");
    // The margin column is the value expected afterwards; the album starts with 6 in every row. A
    // real change of type resets it to 0, while choosing type 1 on an album of type 1 keeps the 6.
    QTest::newRow("classic to scrolling") << 0 << 1 << 0;
    QTest::newRow("scrolling to diaporama") << 1 << 2 << 0;
    QTest::newRow("the same type") << 1 << 1 << 6;
}

void tst_InspectorPhotoAlbum_settings1::choosingAnotherTypeDropsTheMargin()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, margin);
    TrelmDataPhotoAlbum base;
    base.design.gallery_type = from;
    base.design.inner_slideshow_image_margin = 6;
    base.design.open_popup_when_clicking = false;
    WysiwygComponent *item = placeSelected(base);
    QVERIFY(item);
    auto *fullscreen = f->child<QWidget>("widget_thumbnail_fullscreen_mode");
    // Remembered because the choice below must not alter it. From classic to scrolling the group
    // starts enabled and stays so, although binding a scrolling album without popup would disable
    // it, as rowsFollowTheGalleryType() shows.
    const bool fullscreenEnabled = fullscreen->isEnabled();
    Settings1Fixture::choose(f->child<QComboBox>("cb_gallery_type"), to);
    const PhotoAlbumDesign &design = Settings1Fixture::album(item)->design;
    QCOMPARE(design.gallery_type, to);
    QCOMPARE(design.inner_slideshow_image_margin, margin);
    QWidget *page = f->page;
    // Visibility, unlike the enabled state, follows the choice at once.
    QCOMPARE(f->child<QWidget>("widget_thumbnail_geometry")->isVisibleTo(page), to == 0);
    QCOMPARE(fullscreen->isVisibleTo(page), to != 2);
    // The enabled state waits for the popup box or the next binding.
    QCOMPARE(fullscreen->isEnabled(), fullscreenEnabled);
}

void tst_InspectorPhotoAlbum_settings1::compressionEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("stored");
    // A percentage is stored as its number, the two named ends as 100 and 0, and the default as
    // -1, which keeps it apart from the lowest quality.
    QTest::newRow("90%") << "90%" << 90;
    QTest::newRow("lowest") << "Lowest quality" << 0;
    QTest::newRow("better") << "Better quality" << 100;
    QTest::newRow("default") << "Default compression (recommended)" << -1;
}

void tst_InspectorPhotoAlbum_settings1::compressionEntries()
{
    QFETCH(QString, entry);
    QFETCH(int, stored);
    TrelmDataPhotoAlbum base;
    // No row stores 50, so each choice is a real change and must give a new definition id and an
    // undo command.
    base.custom_image_compression = 50;
    WysiwygComponent *item = placeSelected(base);
    QVERIFY(item);
    auto *compression = f->child<QComboBox>("cb_image_compression");
    QCOMPARE(Settings1Fixture::entries(compression),
             QStringList({"Default compression (recommended)", "Better quality", "90%", "80%", "70%",
                          "60%", "50%", "40%", "30%", "20%", "10%", "Lowest quality"}));
    QCOMPARE(compression->currentText(), QStringLiteral("50%"));
    const QString before = Settings1Fixture::definitionId(item);
    Settings1Fixture::choose(compression, compression->findText(entry));
    QCOMPARE(Settings1Fixture::album(item)->custom_image_compression, stored);
    QVERIFY(Settings1Fixture::definitionId(item) != before);
    // The stack is not cleared beforehand in this test, so a count of 1 leaves room for the edit
    // alone and none for a command from placing or selecting the album.
    QCOMPARE(f->scene->undoStack()->count(), 1);
    // Bound again from the album: the entry stays.
    QCOMPARE(f->child<QComboBox>("cb_image_compression")->currentText(), entry);
}

void tst_InspectorPhotoAlbum_settings1::thumbnailSizes_data()
{
    QTest::addColumn<QString>("list");
    // The column holds the object name of the list under test. Its ending tells the test which of
    // the two configurations the list has to write.
    QTest::newRow("normal mode") << "thumbnail_size";
    QTest::newRow("fullscreen mode") << "thumbnail_size_2";
}

void tst_InspectorPhotoAlbum_settings1::thumbnailSizes()
{
    QFETCH(QString, list);
    const bool fullscreen = list.endsWith(QLatin1String("_2"));
    TrelmDataPhotoAlbum base;
    base.config.thumbn_size = 95;
    base.config_fullpage.thumbn_size = 95;
    // Without this mode the second list is disabled, as fullscreenSizeNeedsActivation() shows.
    base.has_fullscreen_thumbnail_mode = true;
    WysiwygComponent *item = placeSelected(base);
    QVERIFY(item);
    auto *sizes = f->page->findChild<QComboBox *>(list);
    QStringList expected;
    // Gives 15 entries, 30 to 170 in steps of 10, so the stored 95 falls between 90 and 100.
    for (int size = 30; size <= 170; size += 10)
        expected << QString::number(size);
    QCOMPARE(Settings1Fixture::entries(sizes), expected);
    // 95 matches no entry: the first is shown, the album keeps its value.
    QCOMPARE(sizes->currentIndex(), 0);
    QCOMPARE(Settings1Fixture::album(item)->config.thumbn_size, 95);
    const QString before = Settings1Fixture::definitionId(item);
    Settings1Fixture::choose(sizes, sizes->findText(QStringLiteral("140")));
    const TrelmDataPhotoAlbum *album = Settings1Fixture::album(item);
    QCOMPARE((fullscreen ? album->config_fullpage : album->config).thumbn_size, 140);
    // The lists must not write into each other's configuration: choosing 140 in thumbnail_size_2
    // changes config_fullpage and leaves config at 95.
    QCOMPARE((fullscreen ? album->config : album->config_fullpage).thumbn_size, 95);
    QVERIFY(Settings1Fixture::definitionId(item) != before);
    QCOMPARE(f->scene->undoStack()->count(), 1);
}

void tst_InspectorPhotoAlbum_settings1::spacingAndArrows()
{
    TrelmDataPhotoAlbum base;
    base.design.display_nav_arrows = false;
    WysiwygComponent *item = placeSelected(base);
    QVERIFY(item);
    auto *spacing = f->child<QComboBox>("selector_images_spacing");
    // The index is the percentage itself: 41 entries run from 0 to 40, so choosing index 25 stores
    // 25. The 10% shown at first is the value a new album carries, as the test does not set it.
    QCOMPARE(spacing->count(), 41);
    QCOMPARE(spacing->itemText(40), QStringLiteral("40%"));
    QCOMPARE(spacing->currentText(), QStringLiteral("10%"));
    Settings1Fixture::choose(spacing, 25);
    QCOMPARE(Settings1Fixture::album(item)->config.selector_images_spacing_percent, 25);

    auto *arrows = f->child<QCheckBox>("cb_display_nav_arrows");
    QVERIFY(!arrows->isVisibleTo(f->page));
    QVERIFY(!arrows->isChecked());
    // click() needs the button enabled but not visible, so the hidden box can still be toggled and
    // its value stored.
    arrows->click();
    QVERIFY(Settings1Fixture::album(item)->design.display_nav_arrows);
}

void tst_InspectorPhotoAlbum_settings1::fullscreenSizeNeedsActivation()
{
    WysiwygComponent *item = placeSelected(TrelmDataPhotoAlbum());
    QVERIFY(item);
    auto *activated = f->child<QCheckBox>("cb_thumbnail_fullscreen_mode");
    auto *sizes = f->child<QComboBox>("thumbnail_size_2");
    QVERIFY(!activated->isChecked());
    QVERIFY(!sizes->isEnabled());
    activated->click();
    QVERIFY(sizes->isEnabled());
    QVERIFY(Settings1Fixture::album(item)->has_fullscreen_thumbnail_mode);
    // The second click shows that the list follows the box both ways and does not simply stay
    // enabled after the first activation.
    activated->click();
    QVERIFY(!sizes->isEnabled());
}

void tst_InspectorPhotoAlbum_settings1::editReachesEverySelectedAlbum()
{
    TrelmDataPhotoAlbum base;
    WysiwygComponent *first = f->place(base);
    WysiwygComponent *second = f->place(base);
    QVERIFY(first && second);
    f->select({first, second});
    const QString firstId = Settings1Fixture::definitionId(first);
    const QString secondId = Settings1Fixture::definitionId(second);
    // Drops whatever placing the two albums may have recorded, so the count below covers the click
    // alone.
    f->scene->undoStack()->clear();

    f->child<QCheckBox>("cb_always_display_nav_elements")->click();
    QVERIFY(Settings1Fixture::album(first)->design.always_display_nav_elements);
    QVERIFY(Settings1Fixture::album(second)->design.always_display_nav_elements);
    QVERIFY(Settings1Fixture::definitionId(first) != firstId);
    QVERIFY(Settings1Fixture::definitionId(second) != secondId);
    // One command for two albums: with one command each, a single undo would restore only one of
    // them.
    QCOMPARE(f->scene->undoStack()->count(), 1);

    // Undone in one step: the settings and the definitions of both.
    f->scene->undoStack()->undo();
    QVERIFY(!Settings1Fixture::album(first)->design.always_display_nav_elements);
    // Undo has to bring back the former ids themselves. A newly made id would differ from the
    // remembered one and fail here.
    QCOMPARE(Settings1Fixture::definitionId(first), firstId);
    QCOMPARE(Settings1Fixture::definitionId(second), secondId);
}

void tst_InspectorPhotoAlbum_settings1::nonAlbumBindingIgnoresReports()
{
    WysiwygComponent *item = placeSelected(TrelmDataPhotoAlbum());
    QVERIFY(item);
    InspectorPhotoAlbum_settings1 *page = f->page;
    const QString before = Settings1Fixture::definitionId(item);
    // Binds the page with a null second argument in place of an item. The signal is then emitted
    // by hand, as a property change would do, and must not publish anything for the album still
    // selected in the scene.
    page->initMapProperties(Settings1Fixture::album(item), nullptr);
    emit page->propertiesManager()->propertiesChanged();
    QCOMPARE(Settings1Fixture::definitionId(item), before);

    // The item is still selected, so the selection is cleared first; selecting it again is then a
    // real change that binds the page to the album.
    f->scene->clearSelection();
    f->select({item});
    f->child<QCheckBox>("cb_crop_slideshow_image")->click();
    // Counter-check: the same page publishes again once it is bound through the selection, so the
    // unchanged id above was due to the binding and not to a page that never publishes.
    QVERIFY(Settings1Fixture::definitionId(item) != before);
}

// The include below brings in the moc output, which a Q_OBJECT class declared in a .cpp file needs
// in order to link.
QUILLORA_TEST_MAIN(tst_InspectorPhotoAlbum_settings1)
#include "tst_inspectorphotoalbum_settings1.moc"
