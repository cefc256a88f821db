/*
 * Drives a modal dialog through its child widgets and compares what ends up in the album component
 * with numbers worked out by hand. Before each test function or data row, init() builds a site, an
 * editor and an album of three pictures, and cleanup() takes them down again. Most tests call
 * edit(), which makes a list row current, opens the dialog from the page and runs a lambda on it
 * from a ModalDialogWatcher handler. The lambda notes what is shown in local variables and closes
 * the dialog, and the checks mostly follow after edit() returns, against stored() and the undo
 * stack. Two tests construct the dialog themselves, one to fix the size of its view and one to run
 * it without a page.
 */
#include "albumsitefixture.h"

#include "components/photoalbum/cropzoneitem.h"
#include "components/photoalbum/inspectorphotoalbum_general.h"
#include "components/photoalbum/photoalbumimagesview.h"
#include "components/photoalbum/photoalbumimagesviewitem.h"
#include "components/photoalbum/photoalbumthumbnailpropertiesdlg.h"
#include "components/photoalbum/trelmlanguagedataphotoalbum.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "support/modaldialogwatcher.h"
#include "support/pageeditorstandin.h"
#include "support/testprogram.h"
#include "editor/links/trelmlinkdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Widgets are found by object name, so renaming one in the dialog's form breaks the tests at run
// time, not at compile time. The result is null when no child has both that name and type T, and
// callers here use it unchecked.
template<class T>
T *childOf(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

// CropZoneItem is told apart from the picture by dynamic_cast, as both lie in the same scene. Null
// means that the scene holds no zone.
CropZoneItem *zoneOf(QWidget *dialog)
{
    for (QGraphicsItem *item : childOf<QGraphicsView>(dialog, "graphicsView")->scene()->items()) {
        if (auto *zone = dynamic_cast<CropZoneItem *>(item))
            return zone;
    }
    return nullptr;
}

// Gives the size of the pixmap as scaled for display, not the size of the picture file. Without a
// pixmap item the result is QSize(), whose isEmpty() is true, just as for an item with a null
// pixmap; unreadablePictureKeepsItsCrop() relies on that.
QSize shownPicture(QWidget *dialog)
{
    for (QGraphicsItem *item : childOf<QGraphicsView>(dialog, "graphicsView")->scene()->items()) {
        if (auto *picture = dynamic_cast<QGraphicsPixmapItem *>(item))
            return picture->pixmap().size();
    }
    return QSize();
}

// The rotation buttons are found by tooltip, so the texts passed in must match the dialog's
// wording exactly. Without a match nothing is clicked and nothing fails here; the test notices
// later through its results.
void click(QWidget *dialog, const QString &toolTip)
{
    for (QToolButton *button : dialog->findChildren<QToolButton *>()) {
        if (button->toolTip() == toolTip)
            button->click();
    }
}

// Acts like a user's pick. QComboBox does not emit activated() when the index is set from code, so
// it is emitted by hand. This also covers picking the entry that is already current, where
// setCurrentIndex() alone would signal nothing.
void choose(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// The entries are looked up by their item data, the language code, so the visible names do not
// matter. An unknown code would give index -1, which clears the combo box.
void chooseLanguage(QWidget *dialog, const QString &code)
{
    auto *languages = childOf<QComboBox>(dialog, "cb_language");
    choose(languages, languages->findData(code));
}

// Closes the dialog through its own button box rather than by calling accept() or reject(), so the
// button connections are tested too.
void finish(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    childOf<QDialogButtonBox>(dialog, "buttonBox")->button(which)->click();
}

// Crops are percentages such as 31 * 100 / 240 = 12.91666..., so edges are compared with an
// absolute tolerance of 0.001. That is far below one pixel, which is about 0.42 percent of a width
// of 240.
bool fuzzyRect(const QRectF &actual, const QRectF &expected)
{
    const auto near = [](qreal a, qreal b) { return qAbs(a - b) < 0.001; };
    return near(actual.x(), expected.x()) && near(actual.y(), expected.y())
           && near(actual.width(), expected.width()) && near(actual.height(), expected.height());
}

// QVERIFY2 prints just the message it is given, so the actual rectangle is spelled out for it.
QString describe(const QRectF &rect)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The photo properties dialog opened from the album's general page, on an
// album of a French and English site: the thumbnail zone, the rotation,
// the texts per language, the link, stepping through the pictures, and
// what reaches the album when the dialog is accepted or cancelled.
class tst_PhotoAlbumThumbnailPropertiesDlg : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row too, so no row sees what an earlier
    // one changed.
    void init();
    void cleanup();

    void firstDisplayStoresTheWholeSquare_data();
    void firstDisplayStoresTheWholeSquare();
    void presetPlacesACentredSquare_data();
    void presetPlacesACentredSquare();
    void rotationEmptiesEveryCrop_data();
    void rotationEmptiesEveryCrop();
    void textsTravelAcrossLanguages();
    void customTooltipOffKeepsItsText();
    void stepsAreOneUndoStep();
    void cancelledEditsNeverReachTheAlbum();
    void navigationFollowsTheRow();
    void acceptedLinkIsShownAndStored();
    void unreadablePictureKeepsItsCrop();
    void turnedPictureFitsTheView();
    void opensOnTheCurrentOfSeveralSelected();
    void singleLanguageSite();

private:
    // Puts a new album holding these pictures into the scene and makes it the sole selection.
    // Returns null if the scene has no component under the new id.
    WysiwygComponent *select(const QStringList &pictures);
    // Reads the data of the component, that is, what has been committed. The records in list() can
    // differ from it, and some tests change those directly to set up a case.
    TrelmDataPhotoAlbum *stored() const;
    PhotoAlbumImagesView *list() const { return m_general->imagesView(); }
    // Opens the dialog from the page on row, runs act on it (which closes
    // it) and returns once the page has handled the result.
    void edit(int row, const std::function<void(PhotoAlbumThumbnailPropertiesDlg *)> &act);

    // Answers the dialogs the properties dialog opens; those it declines
    // are cancelled.
    ModalDialogWatcher::Handler m_nestedDialogs;

    // Declared before m_editor so that, by the reverse order of destruction, the editor goes first
    // even without cleanup().
    std::unique_ptr<AlbumSite> m_site;
    std::unique_ptr<PageEditorStandIn> m_editor;
    // This and the two pointers below are not owned here. They are obtained through m_editor, and
    // init() sets them anew for each test.
    InspectorPhotoAlbum_general *m_general = nullptr;
    WysiwygScene *m_scene = nullptr;
    WysiwygComponent *m_item = nullptr;
};

} // namespace

void tst_PhotoAlbumThumbnailPropertiesDlg::init()
{
    m_site = std::make_unique<AlbumSite>(QStringList{QStringLiteral("fr"), QStringLiteral("en")});
    // 4:3 pictures are shown at 240 x 180, 3:2 ones at 240 x 160.
    QVERIFY(m_site->addPicture(QStringLiteral("a.jpg"), QSize(800, 600)));
    // The one 3:2 picture, at row 1. Tests that need sides other than 4:3, or need to tell a
    // turned picture by its shape, use this row.
    QVERIFY(m_site->addPicture(QStringLiteral("b.jpg"), QSize(900, 600)));
    QVERIFY(m_site->addPicture(QStringLiteral("c.jpg"), QSize(400, 300)));
    // This one is on the site but not in the default album; turnedPictureFitsTheView() selects it
    // by itself.
    QVERIFY(m_site->addPicture(QStringLiteral("d.jpg"), QSize(1600, 1200)));
    m_site->project.buildVirtualFolders(false);
    // The album's general page, edited in French on a French and English site.
    m_editor = std::make_unique<PageEditorStandIn>(
        PageViewStandIn::sheetsOf<InspectorPhotoAlbum_general>(), QStringLiteral("fr"));
    m_scene = m_editor->scene();
    m_general = m_editor->sheet<InspectorPhotoAlbum_general>();
    QVERIFY(m_general);
    // The order fixes the rows used throughout: a.jpg is 0, b.jpg is 1 and c.jpg is 2. Creating
    // the album must leave the undo stack empty, since later tests compare its count with 0 and 1.
    QVERIFY(select({"a.jpg", "b.jpg", "c.jpg"}));
    QCOMPARE(list()->count(), 3);
}

void tst_PhotoAlbumThumbnailPropertiesDlg::cleanup()
{
    // The handler may capture local variables of the finished test by reference, so it must not
    // outlive that test.
    m_nestedDialogs = nullptr;
    // The editor is taken down before the site it was set up on.
    m_editor.reset();
    m_site.reset();
}

WysiwygComponent *tst_PhotoAlbumThumbnailPropertiesDlg::select(const QStringList &pictures)
{
    TrelmDataPhotoAlbum album;
    for (const QString &name : pictures)
        album.img_collection.addImage(name);
    // Texts are appended in the order of the pictures, so entry i of a language belongs to picture
    // i. Each text names its language and file, as in "fr:c.jpg", so a mix-up of either shows in a
    // failed comparison.
    for (const QString &language : {QStringLiteral("fr"), QStringLiteral("en")}) {
        TrelmLanguageDataPhotoAlbum *texts = album.languageData(language, true);
        for (const QString &name : pictures)
            texts->appendImageTexts(pictureTexts(language + QLatin1Char(':') + name));
    }
    // The album goes in as XML, the way the scene takes component data, so the local object can be
    // dropped afterwards.
    const QString id = m_scene->createComponent(QStringLiteral("TrelmDataPhotoAlbum"),
                                                album.toXmlString(QStringLiteral("dump"), true),
                                                true, QString(), false);
    m_item = m_scene->componentById(id);
    if (!m_item)
        return nullptr;
    // A test may call select() a second time, so the earlier album is deselected first; the page
    // and stored() then both refer to the new one.
    m_scene->clearSelection();
    m_item->setSelected(true);
    return m_item;
}

TrelmDataPhotoAlbum *tst_PhotoAlbumThumbnailPropertiesDlg::stored() const
{
    return m_item ? dynamic_cast<TrelmDataPhotoAlbum *>(m_item->componentData()) : nullptr;
}

void tst_PhotoAlbumThumbnailPropertiesDlg::edit(
    int row, const std::function<void(PhotoAlbumThumbnailPropertiesDlg *)> &act)
{
    // A selection left by an earlier step is dropped first, so that the page works on this row
    // alone.
    list()->clearSelection();
    list()->setCurrentRow(row);
    ModalDialogWatcher watcher;
    bool opened = false;
    // The handler runs while editCurrentPhotoProperties() is still inside the dialog's event loop.
    // Returning true tells the watcher that the dialog was dealt with, false has it cancelled.
    // With m_nestedDialogs empty, a dialog of another type therefore gets cancelled.
    watcher.setHandler([&](QWidget *dialog, const QString &description) {
        auto *properties = qobject_cast<PhotoAlbumThumbnailPropertiesDlg *>(dialog);
        if (!properties)
            return m_nestedDialogs && m_nestedDialogs(dialog, description);
        // Active again once a dialog it opened has closed.
        if (opened)
            return true;
        // Set before act runs, because act may itself open a nested dialog and bring this handler
        // back for the properties dialog. Set afterwards, act would be started a second time.
        opened = true;
        act(properties);
        return true;
    });
    m_general->editCurrentPhotoProperties();
    // Guards against a test that passes because no dialog came up and act never ran.
    QVERIFY(opened);
}

// The zone is the largest centred square less one pixel on each side: for 240 x 180 the side is
// 180 - 2 = 178, x is (240 - 178) / 2 = 31 and y is 1. The crop is the same rectangle in percent
// of the shown size, x and width over 240, y and height over 180. For 240 x 160 the side is 158
// and x is 41.
void tst_PhotoAlbumThumbnailPropertiesDlg::firstDisplayStoresTheWholeSquare_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<QRectF>("zone");
    QTest::addColumn<QRectF>("crop");
    QTest::newRow("4:3") << 0 << QSize(240, 180) << QRectF(31, 1, 178, 178)
                         << QRectF(31 * 100.0 / 240, 100.0 / 180, 178 * 100.0 / 240, 17800.0 / 180);
    QTest::newRow("3:2") << 1 << QSize(240, 160) << QRectF(41, 1, 158, 158)
                         << QRectF(41 * 100.0 / 240, 0.625, 158 * 100.0 / 240, 98.75);
}

void tst_PhotoAlbumThumbnailPropertiesDlg::firstDisplayStoresTheWholeSquare()
{
    QFETCH(int, row);
    QFETCH(QSize, shown);
    QFETCH(QRectF, zone);
    QFETCH(QRectF, crop);
    // The picture must start without a crop, otherwise the stored one would not prove that the
    // first display made it.
    QVERIFY(!list()->imageItem(row)->image().thumbnailCrop().isValid());
    QSize seenSize;
    QRectF seenZone;
    edit(row, [&](PhotoAlbumThumbnailPropertiesDlg *dialog) {
        seenSize = shownPicture(dialog);
        seenZone = zoneOf(dialog)->geometry();
        finish(dialog, QDialogButtonBox::Ok);
    });
    QCOMPARE(seenSize, shown);
    QVERIFY2(fuzzyRect(seenZone, zone), qPrintable(describe(seenZone)));
    const QRectF stored = this->stored()->img_collection.at(row).thumbnailCrop();
    QVERIFY2(fuzzyRect(stored, crop), qPrintable(describe(stored)));
    // Accepting counts as one step even though the user touched nothing, since the new crop is a
    // change to the album.
    QCOMPARE(m_scene->undoStack()->count(), 1);
}

// The preset is a share of the shorter shown side, less 2 pixels. Entry 2 is 40%: 180 * 0.4 - 2 =
// 70, placed at ((240 - 70) / 2, (180 - 70) / 2) = (85, 55). Entry 3 is 60%: 160 * 0.6 - 2 = 94,
// placed at (73, 33). A square in pixels has unequal width and height in percent, because the two
// are measured against different sides.
void tst_PhotoAlbumThumbnailPropertiesDlg::presetPlacesACentredSquare_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QRectF>("zone");
    QTest::addColumn<QRectF>("crop");
    QTest::newRow("40% of 240 x 180") << 0 << 2 << QRectF(85, 55, 70, 70)
                                      << QRectF(85 * 100.0 / 240, 5500.0 / 180, 7000.0 / 240, 7000.0 / 180);
    QTest::newRow("60% of 240 x 160") << 1 << 3 << QRectF(73, 33, 94, 94)
                                      << QRectF(7300.0 / 240, 20.625, 9400.0 / 240, 58.75);
}

void tst_PhotoAlbumThumbnailPropertiesDlg::presetPlacesACentredSquare()
{
    QFETCH(int, row);
    QFETCH(int, entry);
    QFETCH(QRectF, zone);
    QFETCH(QRectF, crop);
    QRectF seenZone;
    QRectF unchanged;
    QString shownText;
    edit(row, [&](PhotoAlbumThumbnailPropertiesDlg *dialog) {
        auto *presets = childOf<QComboBox>(dialog, "cb_crop_size");
        choose(presets, entry);
        seenZone = zoneOf(dialog)->geometry();
        // Read after the choice: the combo box has already gone back to entry 0, so the same
        // preset can be picked again.
        shownText = presets->currentText();
        // "Choose a new format" places nothing.
        choose(presets, 0);
        unchanged = zoneOf(dialog)->geometry();
        finish(dialog, QDialogButtonBox::Ok);
    });
    QVERIFY2(fuzzyRect(seenZone, zone), qPrintable(describe(seenZone)));
    QCOMPARE(shownText, QStringLiteral("Choose a new format"));
    QCOMPARE(unchanged, seenZone);
    const QRectF stored = this->stored()->img_collection.at(row).thumbnailCrop();
    QVERIFY2(fuzzyRect(stored, crop), qPrintable(describe(stored)));
}

// Rotations are clockwise degrees kept from 0 up to but not including 360. The list holds the
// angle after each turn, so "ac" from 180 gives 90 and then 180, "a" from 0 wraps to 270 and "c"
// from 270 wraps to 0.
void tst_PhotoAlbumThumbnailPropertiesDlg::rotationEmptiesEveryCrop_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("turns");
    QTest::addColumn<QList<int>>("rotations");
    QTest::newRow("anticlockwise from 180, then clockwise") << 180 << "ac" << QList<int>{90, 180};
    QTest::newRow("clockwise twice from 0") << 0 << "cc" << QList<int>{90, 180};
    QTest::newRow("anticlockwise from 0") << 0 << "a" << QList<int>{270};
    QTest::newRow("clockwise from 270") << 270 << "c" << QList<int>{0};
}

void tst_PhotoAlbumThumbnailPropertiesDlg::rotationEmptiesEveryCrop()
{
    QFETCH(int, start);
    QFETCH(QString, turns);
    QFETCH(QList<int>, rotations);
    PhotoAlbumImageRecord &record = list()->imageItem(1)->image();
    // rotate() counts the other way round from the stored angle: rotate(-270) on a new record
    // gives a rotation of 270, as the next line confirms.
    record.rotate(-start);
    QCOMPARE(record.thumbnailRotation(), start);
    // The two other published images get crops of their own, to show that a turn in the dialog
    // clears these as well as the thumbnail's. The settings are edited as a copy and so must be
    // set back.
    for (ImagePublicationRecord *image : {&record.big_img, &record.sl_img}) {
        ImageCropSettings settings = image->transformation();
        settings.setCrop(QRectF(10, 10, 50, 50));
        image->setTransformation(settings);
    }
    record.setThumbnailCrop(QRectF(20, 20, 30, 30));

    // The 3:2 picture is shown upright or on its side after each turn.
    QList<bool> upright;
    QRectF zone;
    QSize shown;
    edit(1, [&](PhotoAlbumThumbnailPropertiesDlg *dialog) {
        for (const QChar turn : turns) {
            click(dialog, turn == QLatin1Char('a') ? QStringLiteral("Rotate anticlockwise")
                                                   : QStringLiteral("Rotate clockwise"));
            upright << (shownPicture(dialog).width() > shownPicture(dialog).height());
        }
        zone = zoneOf(dialog)->geometry();
        shown = shownPicture(dialog);
        finish(dialog, QDialogButtonBox::Ok);
    });
    QList<bool> expectedUpright;
    // At 0 and 180 degrees the 3:2 picture is wider than high, at 90 and 270 it is higher than
    // wide.
    for (const int rotation : rotations)
        expectedUpright << (rotation % 180 == 0);
    QCOMPARE(upright, expectedUpright);
    const PhotoAlbumImageRecord &saved = stored()->img_collection.at(1);
    QCOMPARE(saved.thumbnailRotation(), rotations.last());
    QCOMPARE(saved.big_img.transformation().rotation(), rotations.last());
    QCOMPARE(saved.sl_img.transformation().rotation(), rotations.last());
    QVERIFY(!saved.big_img.transformation().crop().isValid());
    QVERIFY(!saved.sl_img.transformation().crop().isValid());
    // The thumbnail got the whole centred square of the turned picture.
    const qreal side = qMin(shown.width(), shown.height()) - 2;
    const QRectF square((shown.width() - side) / 2, (shown.height() - side) / 2, side, side);
    QVERIFY2(fuzzyRect(zone, square), qPrintable(describe(zone)));
    if (rotations.last() == 180 || rotations.last() == 0)
        QCOMPARE(zone, QRectF(41, 1, 158, 158));
    const QRectF crop = saved.thumbnailCrop();
    QVERIFY2(fuzzyRect(crop, QRectF(square.x() * 100 / shown.width(), square.y() * 100 / shown.height(),
                                    side * 100 / shown.width(), side * 100 / shown.height())),
             qPrintable(describe(crop)));
}

// Both languages are edited before a single accept, with French shown at the end. The English text
// must therefore be kept when the language is switched, not just read from the fields on accept.
void tst_PhotoAlbumThumbnailPropertiesDlg::textsTravelAcrossLanguages()
{
    QString shownBack;
    QString shownEnglish;
    edit(2, [&](PhotoAlbumThumbnailPropertiesDlg *dialog) {
        auto *description = childOf<QTextEdit>(dialog, "edit_description");
        auto *tooltip = childOf<QTextEdit>(dialog, "edit_tooltip");
        QCOMPARE(description->toPlainText(), QStringLiteral("fr:c.jpg"));
        description->setPlainText(QStringLiteral("Le port"));
        tooltip->setPlainText(QStringLiteral("Bulle"));
        chooseLanguage(dialog, QStringLiteral("en"));
        shownEnglish = description->toPlainText();
        description->setPlainText(QStringLiteral("The harbour"));
        chooseLanguage(dialog, QStringLiteral("fr"));
        shownBack = description->toPlainText() + QLatin1Char('|') + tooltip->toPlainText();
        finish(dialog, QDialogButtonBox::Ok);
    });
    QCOMPARE(shownEnglish, QStringLiteral("en:c.jpg"));
    QCOMPARE(shownBack, QStringLiteral("Le port|Bulle"));
    const auto texts = [this](const char *language) {
        QStringList result;
        for (const PhotoAlbumImageTexts &entry :
             stored()->languageData(QLatin1String(language), false)->imageTexts())
            result << entry.description();
        return result;
    };
    // The first two entries must keep their original texts, which shows that the edit went to row
    // 2 alone.
    QCOMPARE(texts("fr"), QStringList({"fr:a.jpg", "fr:b.jpg", "Le port"}));
    QCOMPARE(texts("en"), QStringList({"en:a.jpg", "en:b.jpg", "The harbour"}));
    QCOMPARE(stored()->languageData(QStringLiteral("fr"), false)->imageTexts().at(2).tooltip(),
             QStringLiteral("Bulle"));
}

// A checkable QGroupBox disables its children while unchecked, but setPlainText() still works on
// them. The text goes in while the box is off and has to survive on, off and on again. The last
// state is on, so the flag is stored as true.
void tst_PhotoAlbumThumbnailPropertiesDlg::customTooltipOffKeepsItsText()
{
    bool enabledWhileOff = true;
    edit(0, [&](PhotoAlbumThumbnailPropertiesDlg *dialog) {
        auto *custom = childOf<QGroupBox>(dialog, "cb_customize_img_tooltip");
        QVERIFY(!custom->isChecked());
        enabledWhileOff = childOf<QTextEdit>(dialog, "edit_tooltip")->isEnabled();
        childOf<QTextEdit>(dialog, "edit_tooltip")->setPlainText(QStringLiteral("Kept"));
        custom->setChecked(true);
        custom->setChecked(false);
        custom->setChecked(true);
        finish(dialog, QDialogButtonBox::Ok);
    });
    QVERIFY(!enabledWhileOff);
    QVERIFY(stored()->img_collection.at(0).has_custom_tooltip);
    QCOMPARE(stored()->languageData(QStringLiteral("fr"), false)->imageTexts().at(0).tooltip(),
             QStringLiteral("Kept"));
}

// Edits three pictures in one session: a text on the first, a text and a turn on the second, a
// text and a preset on the third. Stepping must keep the edits of the picture being left without
// committing them, so accepting gives one undo step and one undo takes the whole session back.
void tst_PhotoAlbumThumbnailPropertiesDlg::stepsAreOneUndoStep()
{
    edit(0, [&](PhotoAlbumThumbnailPropertiesDlg *dialog) {
        auto *description = childOf<QTextEdit>(dialog, "edit_description");
        description->setPlainText(QStringLiteral("first"));
        childOf<QPushButton>(dialog, "bt_next")->click();
        description->setPlainText(QStringLiteral("second"));
        click(dialog, QStringLiteral("Rotate clockwise"));
        childOf<QPushButton>(dialog, "bt_next")->click();
        description->setPlainText(QStringLiteral("third"));
        choose(childOf<QComboBox>(dialog, "cb_crop_size"), 1);
        finish(dialog, QDialogButtonBox::Ok);
    });
    QCOMPARE(m_scene->undoStack()->count(), 1);
    QStringList texts;
    for (const PhotoAlbumImageTexts &entry : stored()->languageData("fr", false)->imageTexts())
        texts << entry.description();
    QCOMPARE(texts, QStringList({"first", "second", "third"}));
    QCOMPARE(stored()->img_collection.at(1).thumbnailRotation(), 90);
    // 20% of 240 x 180 is a square of 34.
    QCOMPARE(qRound(stored()->img_collection.at(2).thumbnailCrop().width() * 240 / 100), 34);
    QCOMPARE(list()->currentRow(), 2);

    m_scene->undoStack()->undo();
    QCOMPARE(stored()->languageData("fr", false)->imageTexts().at(0).description(),
             QStringLiteral("fr:a.jpg"));
    QCOMPARE(stored()->img_collection.at(1).thumbnailRotation(), 0);
}

void tst_PhotoAlbumThumbnailPropertiesDlg::cancelledEditsNeverReachTheAlbum()
{
    edit(0, [&](PhotoAlbumThumbnailPropertiesDlg *dialog) {
        childOf<QTextEdit>(dialog, "edit_description")->setPlainText(QStringLiteral("first"));
        click(dialog, QStringLiteral("Rotate clockwise"));
        childOf<QPushButton>(dialog, "bt_next")->click();
        childOf<QTextEdit>(dialog, "edit_description")->setPlainText(QStringLiteral("second"));
        finish(dialog, QDialogButtonBox::Cancel);
    });
    QCOMPARE(m_scene->undoStack()->count(), 0);
    QCOMPARE(list()->imageItem(0)->image().thumbnailRotation(), 0);
    // Stepping moves the current row of the list itself, and cancelling does not move it back.
    QCOMPARE(list()->currentRow(), 1);

    // A later commit of the list writes no cancelled edit.
    list()->clearSelection();
    // The current row is still b.jpg, but c.jpg is the one selected, and c.jpg is what moves up.
    list()->item(2)->setSelected(true);
    // This makes the page write its list to the album. A cancelled edit left behind in a list
    // record would be stored now, though the undo count above was still 0.
    QMetaObject::invokeMethod(m_general, "upCurrentImage");
    QCOMPARE(stored()->img_collection.imageNames(), QStringList({"a.jpg", "c.jpg", "b.jpg"}));
    QStringList texts;
    for (const PhotoAlbumImageTexts &entry : stored()->languageData("fr", false)->imageTexts())
        texts << entry.description();
    QCOMPARE(texts, QStringList({"fr:a.jpg", "fr:c.jpg", "fr:b.jpg"}));
    QCOMPARE(stored()->img_collection.at(0).thumbnailRotation(), 0);
    // Not even the crop made on first display may remain after a cancel.
    QVERIFY(!stored()->img_collection.at(0).thumbnailCrop().isValid());
}

// Each note() adds two values, previous then next, so the eight expected states are four pairs:
// row 0 has no previous, row 1 has both, row 2 has no next, and row 1 has both again.
void tst_PhotoAlbumThumbnailPropertiesDlg::navigationFollowsTheRow()
{
    QList<bool> states;
    // Checked once the dialog is closed: a failure inside would leave it open.
    bool active = false;
    QList<bool> moved;
    edit(0, [&](PhotoAlbumThumbnailPropertiesDlg *dialog) {
        auto *previous = childOf<QPushButton>(dialog, "bt_previous");
        auto *next = childOf<QPushButton>(dialog, "bt_next");
        const auto note = [&] { states << previous->isEnabled() << next->isEnabled(); };
        // The keys reach the buttons' shortcuts from anywhere but the text
        // fields, which keep them for the cursor.
        dialog->activateWindow();
        active = QTest::qWaitForWindowActive(dialog);
        next->setFocus();
        // A shortcut clicks its button after a short animation.
        const auto press = [&](Qt::Key key, int row) {
            QTest::keyClick(dialog, key);
            // Waits up to two seconds for the row instead of checking at once, and records whether
            // it was reached. A later note() therefore sees the buttons as they are after the
            // move.
            moved << QTest::qWaitFor([&] { return list()->currentRow() == row; }, 2000);
        };
        note();
        press(Qt::Key_Right, 1);
        note();
        press(Qt::Key_Right, 2);
        note();
        // Past the last picture nothing moves.
        QMetaObject::invokeMethod(dialog, "onNext");
        press(Qt::Key_Left, 1);
        note();
        finish(dialog, QDialogButtonBox::Ok);
    });
    QVERIFY(active);
    QCOMPARE(moved, QList<bool>({true, true, true}));
    QCOMPARE(states, QList<bool>({false, true, true, true, true, false, true, true}));
    QCOMPARE(list()->currentRow(), 1);
}

void tst_PhotoAlbumThumbnailPropertiesDlg::acceptedLinkIsShownAndStored()
{
    HyperLink link;
    link.setWebUrl(QStringLiteral("https://example.org/harbour"));
    QString before;
    QString after;
    QString afterCancel;
    int linkDialogs = 0;
    // edit() passes this handler the dialogs that are not the properties dialog. The first link
    // dialog is given the link and accepted; returning false for the second has it cancelled.
    m_nestedDialogs = [&](QWidget *dialog, const QString &) {
        auto *linkDialog = qobject_cast<TrelmLinkDialog *>(dialog);
        if (!linkDialog)
            return false;
        ++linkDialogs;
        if (linkDialogs > 1)
            return false;
        linkDialog->link = link;
        linkDialog->accept();
        return true;
    };
    edit(1, [&](PhotoAlbumThumbnailPropertiesDlg *dialog) {
        auto *label = childOf<QLabel>(dialog, "lLink");
        before = label->text();
        childOf<QPushButton>(dialog, "pbLinkEdit")->click();
        after = label->text();
        // A cancelled link dialog changes nothing.
        childOf<QPushButton>(dialog, "pbLinkEdit")->click();
        afterCancel = label->text();
        finish(dialog, QDialogButtonBox::Ok);
    });
    QCOMPARE(linkDialogs, 2);
    // The label is compared with the link's own description, so the test does not depend on how an
    // empty link is worded.
    QCOMPARE(before, HyperLink().description(&m_site->project, false));
    QCOMPARE(after, link.description(&m_site->project, false));
    QVERIFY(after.contains(QLatin1String("example.org/harbour")));
    QCOMPARE(afterCancel, after);
    QCOMPARE(stored()->img_collection.at(1).img_link.description(&m_site->project, false), after);
}

void tst_PhotoAlbumThumbnailPropertiesDlg::unreadablePictureKeepsItsCrop()
{
    // The file is removed before the album is selected, so the picture is listed but cannot be
    // loaded when the dialog opens.
    QVERIFY(QFile::remove(m_site->imagesFolder() + QStringLiteral("c.jpg")));
    QVERIFY(select({"a.jpg", "c.jpg"}));
    bool nothingShown = false;
    edit(1, [&](PhotoAlbumThumbnailPropertiesDlg *dialog) {
        nothingShown = shownPicture(dialog).isEmpty();
        finish(dialog, QDialogButtonBox::Ok);
    });
    QVERIFY(nothingShown);
    // Nothing shown, nothing measured: no crop is made up.
    QVERIFY(!stored()->img_collection.at(1).thumbnailCrop().isValid());
    // The second round starts from a crop that is already there. Accepting must give back exactly
    // these values, neither cleared nor measured anew.
    list()->imageItem(1)->image().setThumbnailCrop(QRectF(5, 6, 7, 8));
    edit(1, [&](PhotoAlbumThumbnailPropertiesDlg *dialog) { finish(dialog, QDialogButtonBox::Ok); });
    QCOMPARE(stored()->img_collection.at(1).thumbnailCrop(), QRectF(5, 6, 7, 8));
}

// The 1600 x 1200 picture turned by 90 degrees is 3:4. Shown 189 high, 10 less than the view, it
// is 189 * 3 / 4 = 141.75 wide: the pixmap is 142 wide and the scene rectangle 141.
void tst_PhotoAlbumThumbnailPropertiesDlg::turnedPictureFitsTheView()
{
    QVERIFY(select({"d.jpg"}));
    list()->setCurrentRow(0);
    list()->imageItem(0)->image().rotate(-90);
    PhotoAlbumThumbnailPropertiesDlg dialog(m_editor->view(), QStringLiteral("fr"), list());
    auto *view = childOf<QGraphicsView>(&dialog, "graphicsView");
    view->setFixedSize(250, 199);
    view->resize(250, 199);
    // The dialog is never shown, so the picture is laid out for the new view size by an explicit
    // call.
    dialog.refreshCroppingZone();
    QCOMPARE(shownPicture(&dialog), QSize(142, 189));
    QCOMPARE(view->scene()->sceneRect(), QRectF(0, 0, 141, 189));
}

// Does not use edit(), which would clear the selection this test is about. Row 0 is selected as
// well, so showing the text of c.jpg proves that the current row decides and not the first
// selected one.
void tst_PhotoAlbumThumbnailPropertiesDlg::opensOnTheCurrentOfSeveralSelected()
{
    list()->setCurrentRow(2);
    list()->item(0)->setSelected(true);
    list()->item(2)->setSelected(true);
    QString shown;
    ModalDialogWatcher watcher;
    watcher.setHandler([&](QWidget *dialog, const QString &) {
        shown = childOf<QTextEdit>(dialog, "edit_description")->toPlainText();
        // The dialog is cancelled, hence the undo count of 0 below.
        return false;
    });
    m_general->editCurrentPhotoProperties();
    QCOMPARE(shown, QStringLiteral("fr:c.jpg"));
    QCOMPARE(m_scene->undoStack()->count(), 0);
}

void tst_PhotoAlbumThumbnailPropertiesDlg::singleLanguageSite()
{
    AlbumSite single;
    QVERIFY(single.addPicture(QStringLiteral("a.jpg"), QSize(800, 600)));
    QListWidget images;
    PhotoAlbumImageRecord record;
    record.setImageName(QStringLiteral("a.jpg"));
    record.setTexts(QString(), pictureTexts(QStringLiteral("seule")));
    // The item is created with the list as its parent, and the list deletes it.
    new PhotoAlbumImagesViewItem(&images, record);
    images.setCurrentRow(0);

    // Runs without a page, straight on a plain QListWidget. The dialog is declared after the list
    // it works on and is therefore destroyed before it.
    PhotoAlbumThumbnailPropertiesDlg dialog(nullptr, QString(), &images);
    // isVisibleTo() asks whether the combo box would appear if the dialog were shown. isVisible()
    // would be false here in either case, as the dialog is never shown.
    QVERIFY(!childOf<QComboBox>(&dialog, "cb_language")->isVisibleTo(&dialog));
    auto *description = childOf<QTextEdit>(&dialog, "edit_description");
    QCOMPARE(description->toPlainText(), QStringLiteral("seule"));
    // One picture: nowhere to step to.
    QVERIFY(!childOf<QPushButton>(&dialog, "bt_previous")->isEnabled());
    QVERIFY(!childOf<QPushButton>(&dialog, "bt_next")->isEnabled());
    description->setPlainText(QStringLiteral("unique"));
    // With no page to commit to, the result is read from the record in the list item, which
    // accept() updates itself.
    dialog.accept();
    const PhotoAlbumImageRecord &saved = static_cast<PhotoAlbumImagesViewItem *>(images.item(0))->image();
    QCOMPARE(saved.texts(QString()).description(), QStringLiteral("unique"));
    QVERIFY(saved.thumbnailCrop().isValid());
}

// The test class is declared in this .cpp file with Q_OBJECT, so its moc output has to be included
// here, after the class.
QUILLORA_TEST_MAIN(tst_PhotoAlbumThumbnailPropertiesDlg)
#include "tst_photoalbumthumbnailpropertiesdlg.moc"
