/*
 * Checks the album's general inspector page: the picture list with its buttons, the thumbnail
 * slider, the maximum resolution and the gallery source. init() sets up a French and English site
 * with five real pictures and an editor around the page. A test then calls select(), which places
 * a captioned album in the scene and selects it, and works the page's widgets. Results are read
 * from the album the scene holds, through stored(), names() and captions(). Pictures and captions
 * sit in parallel lists, one caption list per language, so many tests check that both change
 * together.
 */
#include "albumsitefixture.h"

#include "components/photoalbum/inspectorphotoalbum_general.h"
#include "components/photoalbum/photoalbumimagesview.h"
#include "components/photoalbum/photoalbumimagesviewitem.h"
#include "components/photoalbum/trelmlanguagedataphotoalbum.h"
#include "components/photoalbum/trelmmodulephotoalbum.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include "testpaths.h"

#include "support/pageeditorstandin.h"
#include "support/testprogram.h"

#include <memory>

namespace {

// A null album gives an empty list, so a comparison fails with readable output instead of
// crashing.
QStringList names(const TrelmDataPhotoAlbum *album)
{
    return album ? album->img_collection.imageNames() : QStringList();
}

QStringList captions(TrelmDataPhotoAlbum *album, const QString &language)
{
    QStringList result;
    // Asks for the record without creating it, so reading captions does not change the album. A
    // language without a record and one with an empty list both come back empty.
    const TrelmLanguageDataPhotoAlbum *record = album->languageData(language, false);
    if (!record)
        return result;
    for (const PhotoAlbumImageTexts &texts : record->imageTexts())
        result << texts.description();
    return result;
}

// The album's general inspector page bound to a real album of a page
// scene: what it shows, and what its buttons and lists write and record.
class tst_InspectorPhotoAlbum_general : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newAlbumShowsDefaults();
    void sliderSizesTheThumbnails_data();
    void sliderSizesTheThumbnails();
    void removedPicturesTakeTheirCaptions();
    void movedPicturesKeepTheirCaptions();
    void moveAtTheEdgeMovesNothing();
    void buttonsFollowTheSelection();
    void resolutionStoredInOneStep();
    void sourceAndIdsStored();
    void otherSourceShowsTheIdsPage();
    void addedPicturesOnce();
    void cancelledChooserChangesNothing();
    void shortCaptionListsFilledAndOtherLanguagesLeftAlone();
    void selectAllAndDeleteFromTheKeyboard();
    void englishTextsAndPictures();

private:
    // Places an album of the given pictures, captioned "<lang>:<name>" in
    // French and English, and selects it alone.
    WysiwygComponent *select(const QStringList &pictures, const TrelmDataPhotoAlbum *base = nullptr);
    TrelmDataPhotoAlbum *stored() const;
    PhotoAlbumImagesView *list() const { return m_general->imagesView(); }
    template<class T>
    T *child(const char *name) const
    {
        // Finds a widget by the object name it has in the form and gives null when none matches
        // both name and type.
        return m_general->findChild<T *>(QLatin1String(name));
    }
    QToolButton *button(const QString &toolTip) const;
    void selectRows(const QList<int> &rows);

    std::unique_ptr<AlbumSite> m_site;
    // Declared after the site, so it is also destroyed before it should cleanup() not run.
    std::unique_ptr<PageEditorStandIn> m_editor;
    InspectorPhotoAlbum_general *m_general = nullptr;
    WysiwygScene *m_scene = nullptr;
    // Belongs to the scene. It is the album placed last, and stored() reads from it.
    WysiwygComponent *m_item = nullptr;
};

} // namespace

void tst_InspectorPhotoAlbum_general::init()
{
    // Two languages make the fixture turn on the site's multilanguage setting.
    m_site = std::make_unique<AlbumSite>(QStringList{QStringLiteral("fr"), QStringLiteral("en")});
    // Real files are needed: the slider test waits until a thumbnail has been made from one of
    // them.
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"})
        QVERIFY(m_site->addPicture(QLatin1String(name), QSize(90, 60)));
    m_site->project.buildVirtualFolders(false);
    // The album's general page, edited in French on a French and English site.
    m_editor = std::make_unique<PageEditorStandIn>(
        PageViewStandIn::sheetsOf<InspectorPhotoAlbum_general>(), QStringLiteral("fr"));
    m_scene = m_editor->scene();
    m_general = m_editor->sheet<InspectorPhotoAlbum_general>();
    QVERIFY(m_general);
}

void tst_InspectorPhotoAlbum_general::cleanup()
{
    // The editor goes first, with its scene and page, while the project is still the current one.
    // Destroying the site then unsets the current project.
    m_editor.reset();
    m_site.reset();
}

WysiwygComponent *tst_InspectorPhotoAlbum_general::select(const QStringList &pictures,
                                                          const TrelmDataPhotoAlbum *base)
{
    TrelmDataPhotoAlbum album;
    // The base is copied before the new names are added, so its pictures and captions come first.
    // With no names given, the base is placed as it stands, apart from empty French and English
    // records where it had none.
    if (base)
        album.copyFrom(base);
    for (const QString &name : pictures)
        album.img_collection.addImage(name);
    for (const QString &language : {QStringLiteral("fr"), QStringLiteral("en")}) {
        // Creates the record where the album has none yet. Captions are appended in the order of
        // the pictures, which keeps the lists parallel.
        TrelmLanguageDataPhotoAlbum *texts = album.languageData(language, true);
        for (const QString &name : pictures)
            texts->appendImageTexts(pictureTexts(language + QLatin1Char(':') + name));
    }
    // The component is made from the album's XML, not from the local object. Changes to the local
    // album after this point do not reach the scene.
    const QString id = m_scene->createComponent(QStringLiteral("TrelmDataPhotoAlbum"),
                                                album.toXmlString(QStringLiteral("dump"), true),
                                                true, QString(), false);
    m_item = m_scene->componentById(id);
    if (!m_item)
        return nullptr;
    // Earlier albums of the same test stay in the scene. Clearing the selection first leaves the
    // new one selected alone, as this page does not accept several.
    m_scene->clearSelection();
    m_item->setSelected(true);
    return m_item;
}

TrelmDataPhotoAlbum *tst_InspectorPhotoAlbum_general::stored() const
{
    // Gives null when nothing was placed or when the component's data is not an album.
    return m_item ? dynamic_cast<TrelmDataPhotoAlbum *>(m_item->componentData()) : nullptr;
}

QToolButton *tst_InspectorPhotoAlbum_general::button(const QString &toolTip) const
{
    // The tooltips serve as keys in their untranslated form, such as "Remove photo(s)". A text
    // that no button carries gives null.
    for (QToolButton *candidate : m_general->findChildren<QToolButton *>()) {
        if (candidate->toolTip() == toolTip)
            return candidate;
    }
    return nullptr;
}

void tst_InspectorPhotoAlbum_general::selectRows(const QList<int> &rows)
{
    // Starts from nothing selected, so the result is exactly the given rows. The rows must exist
    // in the list, as the items are used without a check.
    list()->clearSelection();
    for (const int row : rows)
        list()->item(row)->setSelected(true);
}

void tst_InspectorPhotoAlbum_general::newAlbumShowsDefaults()
{
    QVERIFY(select({}));
    // Compares addresses: the page edits the album held by the component's module, not a copy of
    // it.
    QCOMPARE(m_general->editedAlbum(),
             dynamic_cast<TrelmDataPhotoAlbum *>(m_item->module()->referenceData()));
    QCOMPARE(child<QStackedWidget>("stackedWidget_gallery_source")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>("cb_gallery_source")->currentText(), QStringLiteral("Quillora"));
    auto *resolution = child<QComboBox>("cb_images_maximum_resolution");
    QCOMPARE(resolution->currentText(), QStringLiteral("800x800"));
    QStringList entries;
    for (int i = 0; i < resolution->count(); ++i)
        entries << resolution->itemText(i);
    QCOMPARE(entries, QStringList({"320x320", "600x600", "800x800", "1024x1024", "1240x1240",
                                   "1600x1600", "Original size"}));
    // "Original size" has no side length, so its entry carries -1, the value that ends up in the
    // album when it is chosen.
    QCOMPARE(resolution->itemData(6).toInt(), -1);
    QCOMPARE(child<QSlider>("slider_thumbnail")->value(), 0);
    QCOMPARE(list()->iconSize(), QSize(30, 28));
    QCOMPARE(list()->count(), 0);
    QVERIFY(!child<QCheckBox>("cb_optimize_with_jpeg")->isChecked());
    // No translation loaded: the form's own name.
    QCOMPARE(m_general->windowTitle(), QStringLiteral("inspect_photoalbum_generalClass"));
    QCOMPARE(m_general->iconName(), QStringLiteral("inspect_photoalbum_general.png"));
    QVERIFY(!m_general->acceptsMultipleSelection());
    // Placing and selecting an album records nothing. Other tests rely on this when they expect
    // one step after one action.
    QCOMPARE(m_scene->undoStack()->count(), 0);
}

void tst_InspectorPhotoAlbum_general::sliderSizesTheThumbnails_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("side");
    // The sides follow 30 + 1.3 times the position: 20 gives 30 + 26 = 56 and 100 gives 30 + 130 =
    // 160.
    QTest::newRow("0") << 0 << 30;
    QTest::newRow("20") << 20 << 56;
    QTest::newRow("50") << 50 << 95;
    QTest::newRow("100") << 100 << 160;
}

void tst_InspectorPhotoAlbum_general::sliderSizesTheThumbnails()
{
    QFETCH(int, position);
    QFETCH(int, side);
    QVERIFY(select({"a.jpg", "b.jpg"}));
    auto *slider = child<QSlider>("slider_thumbnail");
    // A slider sends valueChanged only when its value changes, and a new album starts at 0. Going
    // through 1 first makes the row for position 0 a real change too.
    slider->setValue(1);
    slider->setValue(position);
    QCOMPARE(list()->iconSize(), QSize(side, side - 2));
    // The cell is a square of the full side, two pixels higher than the icon in it.
    QCOMPARE(list()->item(1)->data(Qt::SizeHintRole).toSize(), QSize(side, side));
    // The album keeps the slider's position, not the side in pixels.
    QCOMPARE(stored()->UI_ThumbnailSize, position);
    // The icon may arrive after the slider has moved, so the test keeps the event loop running for
    // up to five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!list()->item(1)->icon().isNull(), 5000);
    // The source pictures are 90x60, yet the icon has the full icon size, so its shape does not
    // follow the picture's.
    QCOMPARE(list()->item(1)->icon().availableSizes().value(0), QSize(side, side - 2));
}

void tst_InspectorPhotoAlbum_general::removedPicturesTakeTheirCaptions()
{
    QVERIFY(select({"a.jpg", "b.jpg", "c.jpg", "d.jpg"}));
    // Two rows with a gap between them. Taking out row 0 and then row 2 of what remains would
    // remove "d.jpg" instead of "c.jpg".
    selectRows({0, 2});
    button(QStringLiteral("Remove photo(s)"))->click();
    QCOMPARE(names(stored()), QStringList({"b.jpg", "d.jpg"}));
    QCOMPARE(captions(stored(), "fr"), QStringList({"fr:b.jpg", "fr:d.jpg"}));
    QCOMPARE(captions(stored(), "en"), QStringList({"en:b.jpg", "en:d.jpg"}));
    // Two pictures and their captions in two languages go in a single undo step.
    QCOMPARE(m_scene->undoStack()->count(), 1);

    // The last ones: nothing left in any language.
    list()->selectAll();
    button(QStringLiteral("Remove photo(s)"))->click();
    QCOMPARE(stored()->img_collection.count(), 0);
    QCOMPARE(captions(stored(), "fr"), QStringList());
    QCOMPARE(captions(stored(), "en"), QStringList());
}

void tst_InspectorPhotoAlbum_general::movedPicturesKeepTheirCaptions()
{
    QVERIFY(select({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}));
    selectRows({1, 3});
    button(QStringLiteral("Move photo(s) down"))->click();
    // The two selected pictures each change places with the one below: b with c, and d with e.
    QCOMPARE(names(stored()), QStringList({"a.jpg", "c.jpg", "b.jpg", "e.jpg", "d.jpg"}));
    QCOMPARE(captions(stored(), "en"),
             QStringList({"en:a.jpg", "en:c.jpg", "en:b.jpg", "en:e.jpg", "en:d.jpg"}));
    QCOMPARE(list()->selectedImageNames().size(), 2);
    // The selection follows the pictures to their new rows, 2 and 4, so a further click moves the
    // same ones again.
    QVERIFY(list()->imageItem(2)->isSelected());
    QVERIFY(list()->imageItem(4)->isSelected());
    QCOMPARE(list()->currentRow(), 4);

    // Neighbouring rows have to be moved from the top: c passes a, then b passes a, giving c, b,
    // a. Starting with the lower row would swap the two selected pictures with each other first.
    selectRows({1, 2});
    button(QStringLiteral("Move photo(s) up"))->click();
    QCOMPARE(names(stored()), QStringList({"c.jpg", "b.jpg", "a.jpg", "e.jpg", "d.jpg"}));
    QCOMPARE(captions(stored(), "fr").first(), QStringLiteral("fr:c.jpg"));
}

void tst_InspectorPhotoAlbum_general::moveAtTheEdgeMovesNothing()
{
    QVERIFY(select({"a.jpg", "b.jpg", "c.jpg", "d.jpg"}));
    selectRows({0, 1, 2});
    // Called directly, since the button is off when the first row is part of the selection and a
    // click on it would do nothing. The first picture has no place to go, so the whole block
    // stays. Moving the others alone would change their order.
    m_general->upCurrentImage();
    QCOMPARE(names(stored()), QStringList({"a.jpg", "b.jpg", "c.jpg", "d.jpg"}));
    QCOMPARE(list()->selectedItems().size(), 3);
}

void tst_InspectorPhotoAlbum_general::buttonsFollowTheSelection()
{
    QVERIFY(select({"a.jpg", "b.jpg", "c.jpg"}));
    const QStringList tips{"Add photo(s)", "Remove photo(s)", "Photo properties",
                           "Move photo(s) up", "Move photo(s) down"};
    // The states come in the order of the tips above: add, remove, properties, up, down.
    const auto enabled = [this, &tips] {
        QList<bool> states;
        for (const QString &tip : tips)
            states << button(tip)->isEnabled();
        return states;
    };
    QCOMPARE(enabled(), QList<bool>({true, false, false, false, false}));
    selectRows({2});
    // Row 2 is the last of three, so it can go up but not down.
    QCOMPARE(enabled(), QList<bool>({true, true, true, true, false}));
    list()->selectAll();
    // With all rows selected the block touches both ends and can move neither way. Removing and
    // the properties still work on several pictures.
    QCOMPARE(enabled(), QList<bool>({true, true, true, false, false}));
}

void tst_InspectorPhotoAlbum_general::resolutionStoredInOneStep()
{
    QVERIFY(select({"a.jpg", "b.jpg", "c.jpg"}));
    list()->setCurrentRow(1);
    auto *resolution = child<QComboBox>("cb_images_maximum_resolution");
    const int index = resolution->findText(QStringLiteral("1600x1600"));
    resolution->setCurrentIndex(index);
    // Setting the index from code does not send activated, which a combo box keeps for choices
    // made by the user. The test sends it to stand for such a choice.
    emit resolution->activated(index);
    QCOMPARE(stored()->images_max_resolution, 1600);
    QCOMPARE(m_scene->undoStack()->count(), 1);
    // Storing the resolution must not lose the user's place in the picture list.
    QCOMPARE(list()->currentRow(), 1);
    // The published large images follow at the next set-up.
    QCOMPARE(names(stored()), QStringList({"a.jpg", "b.jpg", "c.jpg"}));

    const int original = resolution->findText(QStringLiteral("Original size"));
    resolution->setCurrentIndex(original);
    emit resolution->activated(original);
    // This is the entry's data, -1, and not a number read from its text.
    QCOMPARE(stored()->images_max_resolution, -1);
}

void tst_InspectorPhotoAlbum_general::sourceAndIdsStored()
{
    QVERIFY(select({"a.jpg"}));
    auto *source = child<QComboBox>("cb_gallery_source");
    auto *pages = child<QStackedWidget>("stackedWidget_gallery_source");
    // The same two steps as a user's choice: the new index, then the activated signal that setting
    // it from code does not send.
    source->setCurrentIndex(1);
    emit source->activated(1);
    QCOMPARE(stored()->gallery_source_key, QStringLiteral("flickr"));
    QCOMPARE(pages->currentIndex(), 1);
    // Setting the text is enough for the id to be stored, with no return key or loss of focus
    // needed.
    child<QLineEdit>("edit_user_gallery_id")->setText(QStringLiteral("user-7"));
    child<QLineEdit>("edit_album_gallery_id")->setText(QStringLiteral("album-9"));
    QCOMPARE(stored()->gallery_third_party_user_id, QStringLiteral("user-7"));
    QCOMPARE(stored()->gallery_third_party_album_id, QStringLiteral("album-9"));

    source->setCurrentIndex(0);
    emit source->activated(0);
    QCOMPARE(stored()->gallery_source_key, QString());
    QCOMPARE(pages->currentIndex(), 0);
    // Going back to the first source keeps the ids, so a user who switches again does not have to
    // type them a second time.
    QCOMPARE(stored()->gallery_third_party_user_id, QStringLiteral("user-7"));
}

void tst_InspectorPhotoAlbum_general::otherSourceShowsTheIdsPage()
{
    TrelmDataPhotoAlbum album;
    // A key other than the "flickr" one that the previous test stores, to show that the ids page
    // is not tied to that single source.
    album.gallery_source_key = QStringLiteral("picasa");
    QVERIFY(select({}, &album));
    QCOMPARE(child<QStackedWidget>("stackedWidget_gallery_source")->currentIndex(), 1);
}

void tst_InspectorPhotoAlbum_general::addedPicturesOnce()
{
    QVERIFY(select({"a.jpg"}));
    int asked = 0;
    // Takes the place of the file dialog, which would block the test, and counts how often the
    // page asks for pictures.
    m_general->setImageChooser([&asked](QWidget *) {
        ++asked;
        return QStringList{"b.jpg", "c.jpg", "b.jpg", "A.jpg"};
    });
    const QString before = stored()->xml_definition.reference().modificationId();
    button(QStringLiteral("Add photo(s)"))->click();
    QCOMPARE(asked, 1);
    // The second "b.jpg" is dropped, while "A.jpg" is added beside "a.jpg": names are compared
    // with their case.
    QCOMPARE(names(stored()), QStringList({"a.jpg", "b.jpg", "c.jpg", "A.jpg"}));
    // Ready for publication in the album's folder.
    QCOMPARE(stored()->img_collection.at(1).th_img.publishedImage(),
             stored()->imageFolder() + QStringLiteral("th_b.jpg"));
    QVERIFY(stored()->xml_definition.reference().modificationId() != before);
    QCOMPARE(list()->count(), 4);
    QCOMPARE(list()->imageItem(3)->imageName(), QStringLiteral("A.jpg"));
    QCOMPARE(m_scene->undoStack()->count(), 1);

    m_scene->undoStack()->undo();
    // One undo takes back all three added pictures.
    QCOMPARE(names(stored()), QStringList({"a.jpg"}));

    // Every name held already: nothing added, still recorded.
    select({"a.jpg"});
    m_general->setImageChooser([](QWidget *) { return QStringList{"a.jpg"}; });
    // Uses the index and not the count. The undone step above is still on the stack, and a new
    // step replaces it, so the count would stay at 1 while the index goes from 0 to 1.
    const int steps = m_scene->undoStack()->index();
    const QString held = stored()->xml_definition.reference().modificationId();
    button(QStringLiteral("Add photo(s)"))->click();
    QCOMPARE(names(stored()), QStringList({"a.jpg"}));
    QVERIFY(stored()->xml_definition.reference().modificationId() != held);
    QCOMPARE(m_scene->undoStack()->index(), steps + 1);
}

void tst_InspectorPhotoAlbum_general::cancelledChooserChangesNothing()
{
    QVERIFY(select({"a.jpg"}));
    // An empty list is what the page gets when the user cancels, and it must leave without
    // recording anything. A list of names already held is treated differently and is recorded.
    m_general->setImageChooser([](QWidget *) { return QStringList(); });
    const QString before = stored()->toXmlString(QStringLiteral("dump"), true);
    button(QStringLiteral("Add photo(s)"))->click();
    QCOMPARE(stored()->toXmlString(QStringLiteral("dump"), true), before);
    QCOMPARE(m_scene->undoStack()->count(), 0);
}

void tst_InspectorPhotoAlbum_general::shortCaptionListsFilledAndOtherLanguagesLeftAlone()
{
    TrelmDataPhotoAlbum album;
    // A language the site does not edit keeps its list as it is.
    TrelmLanguageDataPhotoAlbum *german = album.languageData(QStringLiteral("de"), true);
    // One caption for what will be three pictures, in a language outside the site's French and
    // English.
    german->appendImageTexts(pictureTexts(QStringLiteral("de:a")));
    QVERIFY(select({"a.jpg", "b.jpg", "c.jpg"}, &album));
    // Shorten the English list of the live album and bind again.
    TrelmDataPhotoAlbum shortened;
    shortened.copyFrom(stored());
    TrelmLanguageDataPhotoAlbum *english = shortened.languageData(QStringLiteral("en"), true);
    // Leaves one English caption for three pictures, while the French list keeps its three.
    english->clearImageTexts();
    english->appendImageTexts(pictureTexts(QStringLiteral("en:a.jpg")));
    // No names are passed, so select() adds neither pictures nor captions that would fill up the
    // short list.
    QVERIFY(select({}, &shortened));
    // Binding alone does not fill the list. The missing captions are shown as empty until an edit
    // writes the lists back.
    QCOMPARE(captions(stored(), "en"), QStringList({"en:a.jpg"}));
    QCOMPARE(list()->imageItem(2)->image().texts(QStringLiteral("en")).description(), QString());

    selectRows({1});
    button(QStringLiteral("Move photo(s) up"))->click();
    // The edit first brings English to three entries, "en:a.jpg" and two empty ones, then swaps
    // the first two along with the pictures. German keeps its single entry and its order.
    QCOMPARE(captions(stored(), "en"), QStringList({"", "en:a.jpg", ""}));
    QCOMPARE(captions(stored(), "fr"), QStringList({"fr:b.jpg", "fr:a.jpg", "fr:c.jpg"}));
    QCOMPARE(captions(stored(), "de"), QStringList({"de:a"}));
}

void tst_InspectorPhotoAlbum_general::selectAllAndDeleteFromTheKeyboard()
{
    QVERIFY(select({"a.jpg", "b.jpg"}));
    // The list does not have the focus yet, so the page declines the shortcut by returning false.
    QVERIFY(!m_general->processShortcut(QKeySequence(QKeySequence::SelectAll)));
    QWidget *window = list()->window();
    window->show();
    // A widget gets the focus only in an active window, so the window has to be shown and
    // activated before setFocus() can take effect.
    QApplication::setActiveWindow(window);
    list()->setFocus();
    // Activation may need a few rounds of the event loop, so this waits instead of checking once.
    QTRY_VERIFY(list()->hasFocus());
    QVERIFY(m_general->processShortcut(QKeySequence(QKeySequence::SelectAll)));
    QCOMPARE(list()->selectedItems().size(), 2);
    // Delete acts on the two pictures selected by the shortcut before it, so the order of the two
    // matters.
    QVERIFY(m_general->processShortcut(QKeySequence(QKeySequence::Delete)));
    QCOMPARE(stored()->img_collection.count(), 0);
}

void tst_InspectorPhotoAlbum_general::englishTextsAndPictures()
{
    QTranslator english;
    QVERIFY(english.load(QString::fromUtf8(TestPaths::DatasDir)
                         + QStringLiteral("/languages/app_en.qm")));
    QCoreApplication::installTranslator(&english);
    // A second page is needed, as the one from init() was built before the translator was
    // installed. The title is also asked for while it is active.
    InspectorPhotoAlbum_general page;
    const QString title = TrelmModulePhotoAlbum().inspectorTitle();
    // The page and the title already hold their English texts, so the translator is no longer
    // needed for the checks.
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(page.windowTitle(), QStringLiteral("Photo album"));
    QCOMPARE(title, QStringLiteral("Photo album properties"));
    QStringList tips;
    for (QToolButton *button : page.findChildren<QToolButton *>())
        tips << button->toolTip();
    // In the bar's order.
    QCOMPARE(tips, QStringList({"Add photos", "Remove photos", "Photo properties", "Move photos up",
                                "Move photos down"}));
    QCOMPARE(page.findChild<QCheckBox *>(QStringLiteral("cb_optimize_with_jpeg"))->text(),
             QStringLiteral("Optimize images with JPEG"));

    for (const char *name : {"add", "minus", "up", "down", "edit"}) {
        const QImage icon(QStringLiteral(":/normal_mac_icones/%1.png").arg(QLatin1String(name)));
        // An image that fails to load has a size of 0x0, so this also catches a missing resource.
        QCOMPARE(icon.size(), QSize(16, 16));
    }
    const QString skin = QString::fromUtf8(TestPaths::DatasDir) + QStringLiteral("/skins/default/images/");
    // The skin's pictures are read from the data folder on disk, unlike the button icons above,
    // which are built-in resources.
    QCOMPARE(QImage(skin + QStringLiteral("wysiwyg/inspect_photoalbum_general.png")).size(), QSize(24, 24));
    QVERIFY(!QImage(skin + QStringLiteral("components/gallery/flickr-yahoo-logo.png.v3.png")).isNull());
}

QUILLORA_TEST_MAIN(tst_InspectorPhotoAlbum_general)
#include "tst_inspectorphotoalbum_general.moc"
