/*
 * Checks how the album's comments page shows and writes the comment and tooltip settings of the
 * albums selected in a page scene. The tests place albums through the fixture, select them so that
 * the page is bound to them, and then operate the page's widgets by object name. Results are read
 * from the placed album, from its definition id, which changes when an edit renews the album, and
 * from the undo stack.
 */
#include "albumpagefixture.h"

#include "components/photoalbum/inspectorphotoalbum_comments.h"

#include "support/testprogram.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

using Fixture = AlbumPageFixture<InspectorPhotoAlbum_comments>;

// The album's comments page bound to albums of a page scene.
class tst_InspectorPhotoAlbum_comments : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newAlbumShowsItsDefaults();
    void commentZoneSwitchesTheNumber();
    void tooltipGroupOnlySwitchesItsContents();
    void differingAlbums();

private:
    // Rebuilt for each test, so albums, selection and undo steps do not carry over.
    std::unique_ptr<Fixture> f;
};

void tst_InspectorPhotoAlbum_comments::init()
{
    f = std::make_unique<Fixture>();
    // A failed check in init() makes QtTest skip the test function, so the tests can use the page
    // without checking it again.
    QVERIFY(f->page);
}

void tst_InspectorPhotoAlbum_comments::cleanup()
{
    f.reset();
}

void tst_InspectorPhotoAlbum_comments::newAlbumShowsItsDefaults()
{
    WysiwygComponent *item = f->place(TrelmDataPhotoAlbum());
    QVERIFY(item);
    f->select({item});
    QVERIFY(f->child<QGroupBox>("cb_enabled_comment_zone")->isChecked());
    QVERIFY(!f->child<QCheckBox>("cb_display_comment_number_img")->isChecked());
    QVERIFY(f->child<QGroupBox>("cb_display_tooltip_on_selector")->isChecked());
    QVERIFY(!f->child<QCheckBox>("cb_fill_comment_in_tooltip_by_default")->isChecked());
    QCOMPARE(f->page->iconName(), QStringLiteral("inspect_photoalbum_comments.png"));
}

void tst_InspectorPhotoAlbum_comments::commentZoneSwitchesTheNumber()
{
    TrelmDataPhotoAlbum base;
    // Differs from the default, which is off, so the checks below can tell a kept value from a
    // reset one.
    base.design.comment_display_ImageNumber = true;
    WysiwygComponent *item = f->place(base);
    QVERIFY(item);
    f->select({item});
    const QString before = Fixture::definitionId(item);
    auto *zone = f->child<QGroupBox>("cb_enabled_comment_zone");
    auto *number = f->child<QCheckBox>("cb_display_comment_number_img");
    zone->setChecked(false);
    QVERIFY(!number->isEnabled());
    // Unchecking a group box disables its children but leaves their check state, and the stored
    // flag has to survive in the same way.
    QVERIFY(number->isChecked());
    const PhotoAlbumDesign &design = Fixture::album(item)->design;
    QVERIFY(!design.display_comment_zone);
    QVERIFY(design.comment_display_ImageNumber);
    QVERIFY(Fixture::definitionId(item) != before);
    // Nothing cleared the stack after the album was placed, so 1 also means that placing and
    // selecting recorded no step.
    QCOMPARE(f->scene->undoStack()->count(), 1);
}

void tst_InspectorPhotoAlbum_comments::tooltipGroupOnlySwitchesItsContents()
{
    WysiwygComponent *item = f->place(TrelmDataPhotoAlbum());
    QVERIFY(item);
    f->select({item});
    // From here on the stack can hold nothing but steps caused by the two toggles.
    f->scene->undoStack()->clear();
    const QString before = Fixture::album(item)->toXmlString(QStringLiteral("dump"), true);
    const QString id = Fixture::definitionId(item);
    auto *tooltip = f->child<QGroupBox>("cb_display_tooltip_on_selector");
    tooltip->setChecked(false);
    QVERIFY(!f->child<QCheckBox>("cb_fill_comment_in_tooltip_by_default")->isEnabled());
    QVERIFY(!f->child<QLabel>("label_13")->isEnabled());
    tooltip->setChecked(true);
    QVERIFY(f->child<QCheckBox>("cb_fill_comment_in_tooltip_by_default")->isEnabled());
    QCOMPARE(Fixture::album(item)->toXmlString(QStringLiteral("dump"), true), before);
    // The texts are compared after the group is back on, when an off and on again would have
    // cancelled out. The id and the empty undo stack show that nothing was written in between
    // either.
    QCOMPARE(Fixture::definitionId(item), id);
    QCOMPARE(f->scene->undoStack()->count(), 0);
}

void tst_InspectorPhotoAlbum_comments::differingAlbums()
{
    TrelmDataPhotoAlbum plain;
    TrelmDataPhotoAlbum other;
    other.design.tooltip_display_comment_by_default = true;
    other.design.display_comment_zone = false;
    WysiwygComponent *first = f->place(plain);
    WysiwygComponent *second = f->place(other);
    QVERIFY(first && second);
    f->select({first, second});
    auto *comment = f->child<QCheckBox>("cb_fill_comment_in_tooltip_by_default");
    QCOMPARE(comment->checkState(), Qt::PartiallyChecked);
    // A group box has no partial state, so albums that differ on the comment zone show it
    // unchecked.
    QVERIFY(!f->child<QGroupBox>("cb_enabled_comment_zone")->isChecked());
    const QString firstId = Fixture::definitionId(first);
    const QString secondId = Fixture::definitionId(second);
    // Settles the partial state for both albums at once. The first one changes from off to on,
    // while the second one was on already and is still renewed.
    comment->setCheckState(Qt::Checked);
    QVERIFY(Fixture::album(first)->design.tooltip_display_comment_by_default);
    QVERIFY(Fixture::album(second)->design.tooltip_display_comment_by_default);
    QVERIFY(Fixture::definitionId(first) != firstId);
    QVERIFY(Fixture::definitionId(second) != secondId);
}

QUILLORA_TEST_MAIN(tst_InspectorPhotoAlbum_comments)
#include "tst_inspectorphotoalbum_comments.moc"
