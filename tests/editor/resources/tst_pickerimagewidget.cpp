/*
 * Checks how the image picker writes a choice into its record, which signals it sends in which
 * order, and what it draws. The record is either one bound by the test or one the picker makes
 * from an XML value. initTestCase() writes real image files into a temporary site and makes it
 * current for all tests. Previews load in the background, so tests wait for image_loaded or
 * hasImage() before they judge the result. The chooser blocks the click that opens it, so its
 * answer is always arranged beforehand.
 */
#include "support/changereceiver.h"
#include "support/resourcechooseranswer.h"
#include "support/testprogram.h"
#include "editor/resources/pickerimagewidget.h"

#include "editor/resources/resourcesmanagerdialog.h"
#include "editor/resources/virtualtreeview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "core/foundation/asyncimage.h"
#include "model/resources/imageresource.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"
#include "model/resources/imagepublicationrecord.h"
#include "editor/resources/internalimagebutton.h"

#include <QDir>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Full red and blue without green: easy to tell from a grey drawing and from the dark blue of
// large.png.
const QColor Magenta(255, 0, 255);

// One root name for every record lets two of them be compared as text. The picker expects the same
// root in setXmlValue(); the row "other root" shows that another one is refused.
QString recordDump(const XmlMapping &record)
{
    return record.toXmlString(QStringLiteral("dump"), true);
}

// The rectangle covered by the magenta test images in a grab.
QRect magentaBounds(const QImage &image)
{
    // Starts null, and uniting a null rectangle with a pixel gives just that pixel. An image
    // without magenta therefore returns an empty rectangle, which the tests read as nothing drawn.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // A margin instead of an exact match, so small colour shifts from scaling still count,
            // while pixels clearly mixed with the background do not.
            if (pixel.red() > 240 && pixel.green() < 15 && pixel.blue() > 240)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QToolButton *removeButtonOf(PickerImageWidget &picker)
{
    const QList<QToolButton *> buttons
        = picker.findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
    // The remove button has no name to search for; it is the direct tool button child that is not
    // the image button. Null if there is none.
    for (QToolButton *button : buttons) {
        if (!qobject_cast<InternalImageButton *>(button))
            return button;
    }
    return nullptr;
}

// Once the chooser is up: checks that it shows current, picks the entry
// named pick and accepts it, or cancels when pick is empty.
void answerChooser(const QString &current, const QString &pick)
{
    // Only arranges the answer, so it must be called before the click that opens the chooser. The
    // names are captured by value because the function runs after this one has returned.
    ResourceChooserAnswer::next([current, pick](ResourcesManagerDialog *dialog) {
        auto *tree = dialog->findChild<VirtualTreeView *>(QStringLiteral("treeWidget_images"));
        QVERIFY(tree);
        QVERIFY(tree->currentItem());
        QCOMPARE(tree->currentItem()->virtualPath(), current);
        if (pick.isEmpty()) {
            dialog->reject();
            return;
        }
        VirtualTreeViewItem *found = tree->findFileItem(pick);
        QVERIFY(found);
        tree->setCurrentItem(found);
        // Goes through the real OK button, so the dialog accepts the choice the way it does for a
        // user.
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
}

// Records the picker's announcements in the order they arrive.
struct Announcements
{
    // The connections keep the address of this object, so it must stay where it was built and not
    // be copied or moved.
    explicit Announcements(PickerImageWidget *picker)
    {
        QObject::connect(picker, &PickerImageWidget::valueXmlChanged, picker,
                         [this](const QString &xml) {
                             order << QStringLiteral("xml");
                             lastXml = xml;
                         });
        QObject::connect(picker, &PickerImageWidget::valueChanged, picker,
                         [this] { order << QStringLiteral("value"); });
        QObject::connect(picker, &PickerImageWidget::new_image_has_been_loaded, picker,
                         [this] { order << QStringLiteral("new image"); });
        QObject::connect(picker, &PickerImageWidget::image_loaded, picker,
                         [this] { order << QStringLiteral("loaded"); });
    }

    QStringList order;
    QString lastXml;
};

// What a change by the user announces, in this order. image_loaded is not among them: it marks an
// image shown or removed silently.
const QStringList Announced{QStringLiteral("xml"), QStringLiteral("value"),
                            QStringLiteral("new image")};

} // namespace

// Each test has a picker of its own, while the site and its images are shared. A test that
// withdraws the current site must put it back before it can fail.
class tst_PickerImageWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void choiceReplacesTheImageRecord();
    void choiceReplacesThePublicationRecord();
    void removalIsAnnouncedAtOnce_data();
    void removalIsAnnouncedAtOnce();
    void xmlValueShowsSilently();
    void emptyXmlMakesThePickerInert();
    void unreadableXmlIsIgnored_data();
    void unreadableXmlIsIgnored();
    void reentrantXmlValueIsApplied();
    void hiddenRemoveButtonStaysHidden();
    void imageIsFittedIntoTheButton_data();
    void imageIsFittedIntoTheButton();
    void disabledPickerDrawsGrey();
    void supersededPreviewIsIgnored();
    void placeholderPulse();
    void withoutSiteTheNameIsStillWritten();

private:
    // Declared before the project, so that the folder outlasts it.
    QTemporaryDir mSite;
    std::unique_ptr<WebProject> mProject;
};

void tst_PickerImageWidget::initTestCase()
{
    QVERIFY(mSite.isValid());
    const QString images = mSite.path() + QStringLiteral("/resources/images/");
    QVERIFY(QDir().mkpath(images));
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Magenta);
    // Highest quality, to keep the JPEG close to the plain colour.
    QVERIFY(image.save(images + QStringLiteral("photo.jpg"), "JPEG", 100));
    QVERIFY(image.save(images + QStringLiteral("logo.png")));
    // scaled() ignores the proportions by default, so this really is 1000 x 2, an extreme shape
    // for the fitting test.
    QVERIFY(image.scaled(1000, 2).save(images + QStringLiteral("long.png")));
    QVERIFY(image.scaled(10, 10).save(images + QStringLiteral("small.png")));
    // Much larger than the others and not magenta: if its preview came late and replaced another,
    // magentaBounds() would show it.
    QImage large(1600, 1200, QImage::Format_RGB32);
    large.fill(Qt::darkBlue);
    QVERIFY(large.save(images + QStringLiteral("large.png")));

    mProject = std::make_unique<WebProject>();
    // The project is not loaded from a file; a root folder is enough for the picker to find
    // resources/images/. The slash at the end is part of the root.
    mProject->projectContext().setRootFolder(mSite.path() + QLatin1Char('/'));
    mProject->buildVirtualFolders(false);
    WebProject::setCurrent(mProject.get());
}

void tst_PickerImageWidget::cleanupTestCase()
{
    // Cleared before the project is deleted, so that the current project never points to a deleted
    // one.
    WebProject::setCurrent(nullptr);
    mProject.reset();
}

void tst_PickerImageWidget::choiceReplacesTheImageRecord()
{
    ImageResource field(QStringLiteral("logo.png"));
    // Gives the record a format, a size, a modification id and a published id that a new record
    // lacks, so that the comparison with a fresh one at the end shows each of them replaced.
    field.setPreferredFormat(QStringLiteral("JPEG"));
    ImageTransformation transformation = field.transformation();
    transformation.setSize(QSize(40, 30));
    field.setTransformation(transformation);
    field.setModified(true);
    field.commitModification();
    field.setPublishedId(QStringLiteral("logo_1.jpg"));
    const QString previousId = field.modificationId();

    PickerImageWidget picker;
    picker.resize(64, 64);
    // Created before bind(), so that the load it starts cannot be missed.
    QSignalSpy silentLoad(&picker, &PickerImageWidget::image_loaded);
    Announcements announcements(&picker);
    picker.bind(&field);
    QTRY_COMPARE(silentLoad.count(), 1);
    QVERIFY(picker.hasImage());
    QCOMPARE(announcements.order, QStringList{QStringLiteral("loaded")});
    // Forgets the silent load, so that what follows records only the two visits to the chooser.
    announcements.order.clear();

    // The user cancels the chooser: nothing changes.
    auto *button = picker.findChild<InternalImageButton *>();
    const QString unchanged = recordDump(field);
    // An empty pick cancels. click() returns after the chooser has closed, so the unchanged record
    // can be checked at once.
    answerChooser(QStringLiteral("logo.png"), QString());
    button->click();
    QCOMPARE(recordDump(field), unchanged);
    QVERIFY(announcements.order.isEmpty());

    answerChooser(QStringLiteral("logo.png"), QStringLiteral("photo.jpg"));
    button->click();
    QTRY_COMPARE(announcements.order, Announced);

    const ImageResource fresh(QStringLiteral("photo.jpg"));
    QCOMPARE(field.imageName(), QStringLiteral("photo.jpg"));
    QCOMPARE(field.preferredFormat(), fresh.preferredFormat());
    QVERIFY(field.transformation() == fresh.transformation());
    QVERIFY(!field.modificationId().isEmpty());
    // The choice counts as a modification of its own: the id is renewed and not just kept or
    // cleared.
    QVERIFY(field.modificationId() != previousId);
    QVERIFY(field.publishedId().isEmpty());
    // The announced XML matches the record as it now stands, so a listener needs no access to the
    // record.
    QCOMPARE(announcements.lastXml, recordDump(field));
}

void tst_PickerImageWidget::choiceReplacesThePublicationRecord()
{
    ImagePublicationRecord field(QStringLiteral("logo.png"));
    ImageCropSettings crop = field.transformation();
    crop.setCrop(QRectF(10, 10, 50, 50));
    field.setTransformation(crop);
    field.setPublishFormat(QStringLiteral("PNG"));
    field.setPublishedImage(QStringLiteral("logo_crop.png"));
    field.setModified(true);
    field.commitModification();
    field.setPublishedId(QStringLiteral("logo_crop.png"));

    PickerImageWidget picker;
    picker.resize(64, 64);
    ChangeReceiver receiver;
    QSignalSpy silentLoad(&picker, &PickerImageWidget::image_loaded);
    picker.bindPublicationRecord(&field, &receiver, &ChangeReceiver::onChanged);
    QTRY_COMPARE(silentLoad.count(), 1);
    // Created after the silent load has ended, so the list starts empty and needs no clearing.
    Announcements announcements(&picker);
    answerChooser(QStringLiteral("logo.png"), QStringLiteral("photo.jpg"));
    picker.findChild<InternalImageButton *>()->click();
    QTRY_COMPARE(announcements.order, Announced);
    // One call for the choice; showing the bound image at the start did not call the receiver.
    QCOMPARE(receiver.calls, 1);

    const ImagePublicationRecord fresh(QStringLiteral("photo.jpg"));
    QCOMPARE(field.reference(), QStringLiteral("photo.jpg"));
    QVERIFY(field.transformation() == fresh.transformation());
    QVERIFY(field.publishedImage().isEmpty());
    QVERIFY(field.publishedId().isEmpty());
    QCOMPARE(announcements.lastXml, recordDump(field));
}

void tst_PickerImageWidget::removalIsAnnouncedAtOnce_data()
{
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("by the user") << false << Announced;
    // A silent removal still sends image_loaded, although no image is left to show.
    QTest::newRow("silent") << true << QStringList{QStringLiteral("loaded")};
}

void tst_PickerImageWidget::removalIsAnnouncedAtOnce()
{
    QFETCH(bool, silent);
    QFETCH(QStringList, order);

    ImageResource field(QStringLiteral("logo.png"));
    PickerImageWidget picker;
    picker.resize(64, 64);
    QSignalSpy loaded(&picker, &PickerImageWidget::image_loaded);
    picker.bind(&field);
    QTRY_VERIFY(picker.hasImage());
    auto *remove = removeButtonOf(picker);
    QVERIFY(remove && !remove->isHidden());

    Announcements announcements(&picker);
    if (silent)
        picker.setImageName(QString(), true);
    else
        remove->click();
    // Compared without waiting: a removal has no file to load, so it is announced within the call.
    // Both ways clear the bound record and hide the button.
    QCOMPARE(announcements.order, order);
    QVERIFY(!picker.hasImage());
    QVERIFY(field.imageName().isEmpty());
    QVERIFY(remove->isHidden());
}

void tst_PickerImageWidget::xmlValueShowsSilently()
{
    PickerImageWidget picker;
    picker.resize(64, 64);
    QSignalSpy loaded(&picker, &PickerImageWidget::image_loaded);
    QSignalSpy valueChanged(&picker, &PickerImageWidget::valueChanged);
    ImageResource shown(QStringLiteral("photo.jpg"));
    // No record is bound here; the picker makes one of its own from the XML.
    picker.setXmlValue(recordDump(shown));
    QTRY_COMPARE(loaded.count(), 1);
    QVERIFY(picker.hasImage());
    QCOMPARE(valueChanged.count(), 0);

    // A later user choice is announced with the picker's own record.
    QSignalSpy xml(&picker, &PickerImageWidget::valueXmlChanged);
    // false means a choice by the user, which is announced once the new preview has loaded.
    picker.setImageName(QStringLiteral("logo.png"), false);
    QTRY_COMPARE(xml.count(), 1);
    ImageResource announced;
    QVERIFY(announced.fromXmlString(xml.at(0).at(0).toString(), QStringLiteral("dump")));
    QCOMPARE(announced.imageName(), QStringLiteral("logo.png"));

    // The kind in the XML decides which record the picker keeps. After a publication record, a
    // later choice must be announced as one too, which the kind below confirms.
    ImagePublicationRecord record(QStringLiteral("small.png"));
    picker.setXmlValue(recordDump(record));
    // The count goes from 1 to 2 although two images were shown since: the user's choice of
    // logo.png did not send image_loaded.
    QTRY_COMPARE(loaded.count(), 2);
    picker.setImageName(QStringLiteral("photo.jpg"), false);
    QTRY_COMPARE(xml.count(), 2);
    ImagePublicationRecord announcedRecord;
    QVERIFY(announcedRecord.fromXmlString(xml.at(1).at(0).toString(), QStringLiteral("dump")));
    QCOMPARE(announcedRecord.kind(), int(ResourceReference::ImagePublicationKind));
    QCOMPARE(announcedRecord.reference(), QStringLiteral("photo.jpg"));
}

void tst_PickerImageWidget::emptyXmlMakesThePickerInert()
{
    PickerImageWidget picker;
    picker.resize(64, 64);
    picker.setXmlValue(recordDump(ImageResource(QStringLiteral("logo.png"))));
    QTRY_VERIFY(picker.hasImage());
    auto *remove = removeButtonOf(picker);
    QVERIFY(!remove->isHidden());

    QSignalSpy xml(&picker, &PickerImageWidget::valueXmlChanged);
    // An empty value means there is nothing to edit: the picker is disabled and its remove button
    // hidden, but the last image stays on show.
    picker.setXmlValue(QString());
    QVERIFY(!picker.isEnabled());
    QVERIFY(remove->isHidden());
    // Called directly, since a disabled button would not react to a click. Neither may have any
    // effect; a chooser opened here would find no answer waiting.
    picker.onRemoveImage();
    picker.onSelectImage();
    QVERIFY(picker.hasImage());
    QCOMPARE(xml.count(), 0);

    // A readable value brings the picker back to use.
    picker.setXmlValue(recordDump(ImageResource(QStringLiteral("logo.png"))));
    QVERIFY(picker.isEnabled());
}

void tst_PickerImageWidget::unreadableXmlIsIgnored_data()
{
    QTest::addColumn<QString>("xml");

    // Only the first row is not XML at all. The others are well formed, but have the wrong root,
    // no kind, or a kind that is not an image.
    QTest::newRow("not XML") << "image.png";
    QTest::newRow("other root")
        << ImageResource(QStringLiteral("x.png")).toXmlString(QStringLiteral("image"), true);
    QTest::newRow("no kind") << "<?xml version=\"1.0\"?><dump><name val=\"x.png\"/></dump>";
    QTest::newRow("page kind") << "<?xml version=\"1.0\"?><dump><type val=\"2\"/></dump>";
}

void tst_PickerImageWidget::unreadableXmlIsIgnored()
{
    QFETCH(QString, xml);

    ImageResource field(QStringLiteral("logo.png"));
    const QString before = recordDump(field);
    PickerImageWidget picker;
    picker.resize(64, 64);
    picker.bind(&field);
    QTRY_VERIFY(picker.hasImage());
    QSignalSpy loaded(&picker, &PickerImageWidget::image_loaded);
    picker.setXmlValue(xml);
    // The value is refused as a whole: record, image and signals all stay as they were.
    QCOMPARE(recordDump(field), before);
    QVERIFY(picker.hasImage());
    QCOMPARE(loaded.count(), 0);

    // The picker still takes the user's choice for its record.
    QSignalSpy announced(&picker, &PickerImageWidget::new_image_has_been_loaded);
    // Proves that the picker is still bound to field after the refusal, since the removal reaches
    // it.
    picker.onRemoveImage();
    QCOMPARE(announced.count(), 1);
    QVERIFY(field.imageName().isEmpty());
}

void tst_PickerImageWidget::reentrantXmlValueIsApplied()
{
    ImageResource field(QStringLiteral("logo.png"));
    PickerImageWidget picker;
    picker.resize(64, 64);
    picker.bind(&field);
    const QString answer = recordDump(ImageResource(QStringLiteral("small.png")));
    // The listener answers from inside the announcement, so setXmlValue() runs while
    // onRemoveImage() has not yet returned. It must not announce anything itself, or the two would
    // call each other without end.
    connect(&picker, &PickerImageWidget::valueXmlChanged, &picker,
            [&picker, &answer] { picker.setXmlValue(answer); });
    QSignalSpy announced(&picker, &PickerImageWidget::new_image_has_been_loaded);

    // No message box stops the test: the answer is applied at once.
    picker.onRemoveImage();
    QCOMPARE(announced.count(), 1);
    // The answer wins over the removal: the bound record holds small.png and is not empty.
    QCOMPARE(field.imageName(), QStringLiteral("small.png"));
}

void tst_PickerImageWidget::hiddenRemoveButtonStaysHidden()
{
    ImageResource field(QStringLiteral("logo.png"));
    PickerImageWidget picker;
    // Called before an image is there, as showing one would normally bring the button up. It is
    // checked both before the preview has loaded and after.
    picker.hideRemoveButton();
    picker.bind(&field);
    picker.setImageName(QStringLiteral("photo.jpg"), false);
    auto *remove = removeButtonOf(picker);
    QVERIFY(remove->isHidden());
    QTRY_VERIFY(picker.hasImage());
    QVERIFY(remove->isHidden());
}

// Images are fitted in proportion and centred. 1000 x 2 would come out 54 wide and 0.1 high, yet
// is expected 5 high; (54 - 5) / 2 is 24 when cut, and with the border of 4 it starts at y = 28.
void tst_PickerImageWidget::imageIsFittedIntoTheButton_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("drawn");

    // Picker 64 x 64: button 62 x 62, inner area 54 x 54 from (4, 4).
    QTest::newRow("1000 x 2") << "long.png" << QRect(4, 28, 54, 5);
    // Small images are enlarged as well: 10 x 10 fills the whole inner area.
    QTest::newRow("10 x 10") << "small.png" << QRect(4, 4, 54, 54);
}

void tst_PickerImageWidget::imageIsFittedIntoTheButton()
{
    QFETCH(QString, name);
    QFETCH(QRect, drawn);

    PickerImageWidget picker;
    picker.resize(64, 64);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    auto *button = picker.findChild<InternalImageButton *>();
    QVERIFY(button);
    QCOMPARE(button->size(), QSize(62, 62));
    // Set into the lower right corner: 64 - 20 = 44 in both directions, partly over the image
    // button.
    QCOMPARE(removeButtonOf(picker)->geometry(), QRect(44, 44, 20, 20));
    picker.setImageName(name, true);
    QTRY_VERIFY(picker.hasImage());
    // Only the image button is grabbed. The remove button is a child of the picker and not of this
    // button, so it cannot cover part of the measured image.
    QCOMPARE(magentaBounds(button->grab().toImage()), drawn);
}

void tst_PickerImageWidget::disabledPickerDrawsGrey()
{
    PickerImageWidget picker;
    picker.resize(64, 64);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    picker.setImageName(QStringLiteral("logo.png"), true);
    QTRY_VERIFY(picker.hasImage());
    picker.setEnabled(false);
    const QImage grab = picker.findChild<InternalImageButton *>()->grab().toImage();
    QVERIFY(magentaBounds(grab).isEmpty());
    // The middle of the 62 x 62 button. The 120 x 80 logo is fitted to 54 x 36 around it, so this
    // pixel belongs to the image; equal red, green and blue make it grey.
    const QColor centre = grab.pixelColor(31, 31);
    QCOMPARE(centre.red(), centre.green());
    QCOMPARE(centre.green(), centre.blue());
}

void tst_PickerImageWidget::supersededPreviewIsIgnored()
{
    PickerImageWidget picker;
    picker.resize(64, 64);
    auto *button = picker.findChild<InternalImageButton *>();
    QSignalSpy loaded(&picker, &PickerImageWidget::image_loaded);
    // The second name follows before the event loop runs again, so the first load has had no
    // chance to deliver its result.
    picker.setImageName(QStringLiteral("large.png"), true);
    picker.setImageName(QStringLiteral("logo.png"), true);
    QTRY_VERIFY(picker.hasImage());
    // Both loads end and go; only the second one showed.
    QTRY_COMPARE(button->findChildren<AsyncImage *>().size(), 0);
    QCOMPARE(loaded.count(), 1);
    // Magenta shows that logo.png is on the button and not the dark blue large.png.
    QVERIFY(!magentaBounds(button->grab().toImage()).isEmpty());

    // A removal after a load started wins over the load's late result.
    picker.setImageName(QStringLiteral("large.png"), true);
    picker.setImageName(QString(), true);
    QTRY_COMPARE(button->findChildren<AsyncImage *>().size(), 0);
    QVERIFY(!picker.hasImage());
    // The count rises from 1 to 2 through the silent removal itself; the late result of large.png
    // adds nothing.
    QCOMPARE(loaded.count(), 2);
}

void tst_PickerImageWidget::placeholderPulse()
{
    PickerImageWidget picker;
    auto *button = picker.findChild<InternalImageButton *>();
    QCOMPARE(button->blinkLevel(), 0);
    QList<int> levels;
    for (int tick = 0; tick < 18; ++tick) {
        // Steps the pulse by hand, so the result does not depend on a timer.
        button->blinkElement();
        levels << button->blinkLevel();
    }
    // Eight steps up to 8 and eight down to 0 make a cycle of 16; the last two of the 18 ticks
    // show that it starts over.
    QCOMPARE(levels, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2}));
}

void tst_PickerImageWidget::withoutSiteTheNameIsStillWritten()
{
    ImageResource field(QStringLiteral("logo.png"));
    PickerImageWidget picker;
    picker.resize(64, 64);
    picker.bind(&field);
    QTRY_VERIFY(picker.hasImage());

    WebProject::setCurrent(nullptr);
    QSignalSpy announced(&picker, &PickerImageWidget::valueChanged);
    picker.setImageName(QStringLiteral("photo.jpg"), false);
    // Put back before the checks: a failing QCOMPARE leaves the function at once, and the tests
    // after it would run without a site.
    WebProject::setCurrent(mProject.get());
    QCOMPARE(field.imageName(), QStringLiteral("photo.jpg"));
    // Without a site there is no folder to load from. The name reaches the record, but the old
    // preview stays and nothing is announced, even though the choice was not silent.
    QVERIFY(picker.hasImage());
    QCOMPARE(announced.count(), 0);
}

QUILLORA_TEST_MAIN(tst_PickerImageWidget)
#include "tst_pickerimagewidget.moc"
