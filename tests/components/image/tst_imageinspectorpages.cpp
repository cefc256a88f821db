/*
 * Drives the property pages of the image component against a live page scene and checks what the
 * widgets show, what reaches the component's record and how many undo steps appear. Before a test,
 * init() builds a site with one picture and an editor holding three pages; cleanup() takes them
 * down again. A test typically fills a TrelmDataImage, hands it to select(), works a widget found
 * by object name and reads the outcome through stored(). The cropping page is not among the
 * editor's pages, so croppingPage() creates and binds one for the tests that need it.
 */
#include "components/image/inspectorimage_cropping.h"
#include "components/image/inspectorimage_fancybox.h"
#include "components/image/inspectorimage_general.h"
#include "components/image/trelmdataimage.h"
#include "components/image/trelmlanguagedataimage.h"
#include "components/image/trelmmoduleimage.h"
#include "widgets/colors/transparencyslider.h"
#include "editor/links/trelmlinkwidget.h"
#include "editor/panels/editcsscornerdialog.h"
#include "editor/inspector/inspectorhyperlink.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "model/resources/generationresource.h"
#include "model/site/projectcontext.h"
#include "support/openedsite.h"
#include "support/pageeditorstandin.h"
#include "support/testprogram.h"
#include "widgets/editors/fancyboxsettingsdialog.h"
#include "editor/resources/pickerimagewidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Answers the next modal dialog once it shows.
void answerNextDialog(const std::function<void(QDialog *)> &answer)
{
    // Has to be called before the action that opens the dialog: a modal dialog runs its own event
    // loop and blocks the caller, so only a timer already running can reach it from inside that
    // loop.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // The dialog may not be up at the first tick, so the timer keeps polling every 10 ms.
        if (!dialog)
            return;
        // Stopped before the answer runs, so that a further tick cannot answer a second time. The
        // timer is deleted later and not at once because this code runs inside its own timeout
        // signal.
        timer->stop();
        timer->deleteLater();
        answer(dialog);
    });
    timer->start(10);
}

// The image component's inspector pages, bound to real image components of
// a page scene: what they show, what they write and what they record.
class tst_ImageInspectorPages : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this pair around each test function, and for a data-driven test around each row,
    // so no row sees the selection or undo steps of another.
    void init();
    void cleanup();

    void borderWidths();
    void cornerEntryFollowsTheRecord();
    void reflectionDisablesDecoration();
    void tooltipIsSimplifiedForTheEditedLanguage();
    void bindingRecordsNothing();
    void linkPageOffersImageLinks();
    void opacityAndCornersAreStored();
    void chosenPictureRefitsTheBox();

    void lightboxGroups();
    // QTest finds the rows of a data-driven test by name: the slot ending in _data fills the table
    // for the slot without that ending.
    void storedGroupShown_data();
    void storedGroupShown();
    void orderField();
    void lightboxSwitchesContentsAndRolloverPicture();
    void defaultSettingsDialog_data();
    void defaultSettingsDialog();

    void cropSliderFromStoredCrop_data();
    void cropSliderFromStoredCrop();
    void cropSliderWritesTheCrop_data();
    void cropSliderWritesTheCrop();
    void cropWithoutPictureWritesNothing();

private:
    // Places an image component over data and selects it alone.
    WysiwygComponent *select(const TrelmDataImage &data);
    // Gives null when item is null or its data is not image data. The record still belongs to the
    // component, so it must not be deleted; the tests ask for it anew at each check.
    TrelmDataImage *stored(WysiwygComponent *item) const;
    // A cropping page bound to item as the inspector binds a page.
    std::unique_ptr<InspectorImage_cropping> croppingPage(WysiwygComponent *item);
    template<class T>
    static T *child(QWidget *page, const char *name)
    {
        // The search goes through nested children too and needs both the object name and the type
        // to match; otherwise the result is null.
        return page->findChild<T *>(QLatin1String(name));
    }

    // Declared before the editor, so that even without cleanup() the editor would be destroyed
    // first.
    std::unique_ptr<OpenedSite> m_site;
    std::unique_ptr<PageEditorStandIn> m_editor;
    // Borrowed from m_editor, like the pointers below. They are set anew in init() and must not be
    // used once cleanup() has reset the editor.
    InspectorImage_general *m_general = nullptr;
    InspectorImage_fancybox *m_fancybox = nullptr;
    InspectorHyperlink *m_hyperlink = nullptr;
    WysiwygScene *m_scene = nullptr;
};

} // namespace

void tst_ImageInspectorPages::init()
{
    // The site comes first because the images folder is taken from its project.
    m_site = std::make_unique<OpenedSite>();
    QVERIFY(m_site->isOpen());
    const QString images = m_site->project().projectContext().imagesFolder();
    // QImage::save() does not create missing folders, so the path is made beforehand.
    QDir().mkpath(images);
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // The file name is appended without a separator, so imagesFolder() has to end with one.
    QVERIFY(picture.save(images + QStringLiteral("sea.png")));

    // The image pages, edited in French.
    m_editor = std::make_unique<PageEditorStandIn>(
        PageViewStandIn::sheetsOf<InspectorImage_general, InspectorImage_fancybox,
                                  InspectorHyperlink>(),
        QStringLiteral("fr"));
    // These pointers are fetched again for each test because the editor they come from is new each
    // time.
    m_scene = m_editor->scene();
    m_general = m_editor->sheet<InspectorImage_general>();
    m_fancybox = m_editor->sheet<InspectorImage_fancybox>();
    m_hyperlink = m_editor->sheet<InspectorHyperlink>();
}

void tst_ImageInspectorPages::cleanup()
{
    // Reverse order of init(): the editor goes while the site is still there.
    m_editor.reset();
    m_site.reset();
}

WysiwygComponent *tst_ImageInspectorPages::select(const TrelmDataImage &data)
{
    // The record travels as XML, so the component gets a record of its own. Changing data
    // afterwards has no effect until select() is called again, which adds another component. The
    // tests rely on this leaving no undo step: bindingRecordsNothing() expects a count of 0 after
    // it.
    const QString id = m_scene->createComponent(QStringLiteral("TrelmDataImage"),
                                                data.toXmlString(QStringLiteral("dump"), true),
                                                true, QString(), false);
    WysiwygComponent *item = m_scene->componentById(id);
    if (!item)
        return nullptr;
    // Components from earlier calls stay in the scene. Without clearing, a second call in the same
    // test would leave two of them selected.
    m_scene->clearSelection();
    item->setSelected(true);
    return item;
}

TrelmDataImage *tst_ImageInspectorPages::stored(WysiwygComponent *item) const
{
    return item ? dynamic_cast<TrelmDataImage *>(item->componentData()) : nullptr;
}

std::unique_ptr<InspectorImage_cropping> tst_ImageInspectorPages::croppingPage(WysiwygComponent *item)
{
    // The caller owns the page and has to keep it for as long as it uses the slider. A null result
    // means the window was not exposed in time.
    auto page = std::make_unique<InspectorImage_cropping>();
    page->resize(280, 642);
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    // Dereferenced without a test, so callers verify item first.
    WysiwygModuleGeneric *module = item->module();
    // Scene, module and record are all set before initMapProperties(), the call that fills the
    // widgets from the record.
    page->setScene(m_scene);
    page->clearProperties();
    page->setModules(module);
    page->mSingleData = module->referenceData();
    page->initMapProperties(module->referenceData(), module);
    return page;
}

// General page

void tst_ImageInspectorPages::borderWidths()
{
    // Each entry carries its width twice, as text and as item data. Widths go up by 1 to 10 and
    // then by 5 to 45, which makes 18 entries.
    auto *combo = child<QComboBox>(m_general, "cb_border_size");
    QVERIFY(combo);
    QStringList texts;
    QList<int> values;
    for (int index = 0; index < combo->count(); ++index) {
        texts << combo->itemText(index);
        values << combo->itemData(index).toInt();
    }
    const QList<int> expected{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 35, 40, 45};
    QCOMPARE(values, expected);
    QCOMPARE(texts.join(QLatin1Char(',')),
             QStringLiteral("0,1,2,3,4,5,6,7,8,9,10,15,20,25,30,35,40,45"));

    // Choosing a width stores it and refits the box around the picture.
    TrelmDataImage data;
    data.roll_over.setImage(QStringLiteral("sea.png"));
    data.geometry.pos = QPoint(50, 40);
    data.geometry.size = QSize(100, 80);
    WysiwygComponent *item = select(data);
    QVERIFY(item);
    // Qt emits activated() for a user's choice and not for setCurrentIndex(), so the test emits it
    // itself. findData() turns the width into the index that the signal carries.
    combo->activated(combo->findData(5));
    QCOMPARE(stored(item)->background.border_size, 5);
    // The border is added on both sides: 100 + 2 * 5 = 110 and 80 + 2 * 5 = 90. Width and box
    // together make a single undo step.
    QCOMPARE(stored(item)->geometry.size, QSize(110, 90));
    QCOMPARE(m_scene->undoStack()->count(), 1);
}

void tst_ImageInspectorPages::cornerEntryFollowsTheRecord()
{
    auto *combo = child<QComboBox>(m_general, "cb_corner");
    QVERIFY(combo);
    const int presets = combo->count();
    QCOMPARE(presets, 33);

    TrelmDataImage data;
    // Four values that are not all equal match no preset, so the page appends one entry for them.
    // The presets take the indexes 0 to 32, which puts it at 33, the former count.
    data.background.setCornerSizes(5, 0, 5, 0);
    select(data);
    QCOMPARE(combo->count(), presets + 1);
    QCOMPARE(combo->currentIndex(), presets);
    QCOMPARE(combo->currentText(), QStringLiteral("5, 0, 5, 0"));
    QCOMPARE(combo->currentData().toString(), QStringLiteral("5;0;5;0"));

    // With a uniform size the appended entry has to disappear again, otherwise the list would grow
    // with each selection.
    data.background.setCornerSize(8);
    select(data);
    QCOMPARE(combo->count(), presets);
    QCOMPARE(combo->currentText(), QStringLiteral("8"));

    // Not a preset: the selection stays where it was.
    data.background.setCornerSize(12);
    // The 8 comes from the component bound just before, so this check depends on the order of the
    // two select() calls.
    select(data);
    QCOMPARE(combo->count(), presets);
    QCOMPARE(combo->currentText(), QStringLiteral("8"));
    QCOMPARE(m_scene->undoStack()->count(), 0);
}

void tst_ImageInspectorPages::reflectionDisablesDecoration()
{
    InspectorImage_general *page = m_general;
    // Widgets that reflection switches off; those in the next list stay usable.
    const QStringList excluded{"lBorder",        "cb_border_size", "bt_edit_corner",
                               "cb_corner",      "bt_color_border", "widget_drop_shadow",
                               "bt_image_1"};
    const QStringList kept{"label", "slider_opacity", "bt_image_0", "edit_tooltip"};
    // Each state is joined to its widget name, so a failed comparison tells which widget is wrong.
    // A missing widget counts as "off"; the later check that expects "on" for the same names would
    // reveal it.
    const auto enabled = [page](const QStringList &names) {
        QStringList states;
        for (const QString &name : names) {
            QWidget *widget = page->findChild<QWidget *>(name);
            states << name + (widget && widget->isEnabled() ? QStringLiteral(" on")
                                                            : QStringLiteral(" off"));
        }
        return states;
    };
    // Builds the expected list in the same "name state" form that enabled() returns.
    const auto all = [](const QStringList &names, const QString &state) {
        QStringList states;
        for (const QString &name : names)
            states << name + QLatin1Char(' ') + state;
        return states;
    };

    TrelmDataImage data;
    data.roll_over.setImage(QStringLiteral("sea.png"));
    data.has_reflexion = true;
    WysiwygComponent *item = select(data);
    QVERIFY(item);
    QCOMPARE(enabled(excluded), all(excluded, QStringLiteral("off")));
    QCOMPARE(enabled(kept), all(kept, QStringLiteral("on")));

    auto *reflection = child<QCheckBox>(page, "cb_reflexion");
    QVERIFY(reflection->isChecked());
    // Clicked 5 pixels from the left edge, at half height, to hit the box itself: the middle of a
    // wide check box can lie beyond its label, where a click does nothing.
    QTest::mouseClick(reflection, Qt::LeftButton, {}, QPoint(5, reflection->height() / 2));
    QVERIFY(!reflection->isChecked());
    QVERIFY(!stored(item)->has_reflexion);
    QCOMPARE(m_scene->undoStack()->count(), 1);
    // One click has to bring back the whole group, without a new selection.
    QCOMPARE(enabled(excluded), all(excluded, QStringLiteral("on")));
}

void tst_ImageInspectorPages::tooltipIsSimplifiedForTheEditedLanguage()
{
    TrelmDataImage data;
    // Two languages are filled although the editor works in French, so that a write to the wrong
    // one would show.
    data.languageData(QStringLiteral("en"))->tooltip = QStringLiteral("English");
    data.languageData(QStringLiteral("fr"))->tooltip = QStringLiteral("Ancien");
    WysiwygComponent *item = select(data);
    QVERIFY(item);
    auto *edit = child<QLineEdit>(m_general, "edit_tooltip");
    QCOMPARE(edit->text(), QStringLiteral("Ancien"));
    QVERIFY(edit->isEnabled());

    // Outer spaces go and inner runs shrink to one, so "  a   b " is stored as "a b". Setting the
    // text is enough to store it; no Return key or change of focus is involved.
    edit->setText(QStringLiteral("  a   b "));
    QCOMPARE(stored(item)->languageData(QStringLiteral("fr"))->tooltip, QStringLiteral("a b"));
    QCOMPARE(stored(item)->languageData(QStringLiteral("en"))->tooltip, QStringLiteral("English"));
    QCOMPARE(m_scene->undoStack()->count(), 1);
    QVERIFY2(m_scene->undoStack()->undoText().startsWith(QLatin1String("Property changed on '")),
             qPrintable(m_scene->undoStack()->undoText()));

    m_scene->undoStack()->undo();
    QCOMPARE(stored(item)->languageData(QStringLiteral("fr"))->tooltip, QStringLiteral("Ancien"));

    // Only white space: no tooltip.
    select(*stored(item));
    // select() has just made a second component from a copy of the record, so the result is read
    // from the current selection and no longer through item.
    edit->setText(QStringLiteral("   "));
    QCOMPARE(stored(m_scene->selectedComponents().value(0))->languageData(QStringLiteral("fr"))->tooltip,
             QString());
}

void tst_ImageInspectorPages::bindingRecordsNothing()
{
    TrelmDataImage data;
    // Nearly every value differs from its default, so that binding really moves the widgets. A
    // page that took those movements for user input would leave undo steps behind.
    data.roll_over.setImage(QStringLiteral("sea.png"));
    data.roll_over.setOpacity(40);
    data.background.border_size = 3;
    data.background.setCornerSizes(5, 0, 5, 0);
    data.has_reflexion = true;
    data.use_fancybox = true;
    data.fancybox_grouped = true;
    data.fancybox_group_id = QStringLiteral("4");
    data.languageData(QStringLiteral("fr"))->tooltip = QStringLiteral("T");
    WysiwygComponent *item = select(data);
    QVERIFY(item);
    // Compares pointers: the page has to edit the module's own reference record, not a copy of it.
    QCOMPARE(m_general->editedImage(), item->module()->referenceData());
    QCOMPARE(m_general->editedLanguage(), QStringLiteral("fr"));
    QCOMPARE(child<QComboBox>(m_general, "cb_border_size")->currentText(), QStringLiteral("3"));
    // The default group has index 0, so group "4" is found at index 4.
    QCOMPARE(child<QComboBox>(m_fancybox, "cb_group")->currentIndex(), 4);
    // The picture chooser loads its preview; its answer changes nothing.
    QTest::qWait(100);
    QCOMPARE(m_scene->undoStack()->count(), 0);
}

void tst_ImageInspectorPages::linkPageOffersImageLinks()
{
    // Starts from a value without the bit 128. Binding an image adds that bit and keeps the
    // others: 111 + 128 = 239.
    m_hyperlink->lwLink->setOptions(111);
    TrelmDataImage data;
    QVERIFY(select(data));
    QCOMPARE(m_hyperlink->lwLink->options(), 239);
}

void tst_ImageInspectorPages::opacityAndCornersAreStored()
{
    TrelmDataImage data;
    data.roll_over.setImage(QStringLiteral("sea.png"));
    WysiwygComponent *item = select(data);
    QVERIFY(item);
    auto *opacity = child<TransparencySlider>(m_general, "slider_opacity");
    QVERIFY(opacity);
    QCOMPARE(opacity->labelMode(), int(TransparencySlider::NoLabel));
    // Moving the inner slider from code emits valueChanged() just as dragging it does.
    opacity->slider()->setValue(60);
    QCOMPARE(stored(item)->roll_over.opacity(), 60);

    auto *corners = child<QComboBox>(m_general, "cb_corner");
    corners->activated(corners->findData(QStringLiteral("15")));
    QCOMPARE(stored(item)->background.cornerSizes(), QList<int>{15});
    // Opacity and corners changed without a return to the event loop in between, so they share one
    // step and a single undo() brings both back. lightboxGroups() shows the opposite case.
    QCOMPARE(m_scene->undoStack()->count(), 1);
    m_scene->undoStack()->undo();
    QCOMPARE(stored(item)->roll_over.opacity(), 100);
    QCOMPARE(stored(item)->background.cornerSizes(), QList<int>{0});

    // The corner editor opens at its button.
    QTest::mouseClick(child<QWidget>(m_general, "bt_edit_corner"), Qt::LeftButton);
    // Retries while events are processed, as the dialog need not exist right after the click. It
    // is looked up as a child of the page and is therefore destroyed along with it.
    QTRY_VERIFY(m_general->findChild<EditCssCornerDialog *>());
}

void tst_ImageInspectorPages::chosenPictureRefitsTheBox()
{
    // The 4:3 shape differs from both the 2:1 picture of init() and the 3:2 box below, so a box
    // that was not refitted would be noticed.
    QImage picture(1600, 1200, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QVERIFY(picture.save(m_site->project().projectContext().imagesFolder()
                         + QStringLiteral("large.png")));
    TrelmDataImage data;
    data.roll_over.setImage(QStringLiteral("sea.png"));
    data.geometry.pos = QPoint(100, 100);
    data.geometry.size = QSize(150, 100);
    WysiwygComponent *item = select(data);
    QVERIFY(item);

    auto *chooser = child<PickerImageWidget>(m_general, "bt_image_0");
    QVERIFY(chooser);
    // The chooser announces the new picture once it has read it.
    QSignalSpy announced(chooser, &PickerImageWidget::valueXmlChanged);
    chooser->setImageName(QStringLiteral("large.png"), false);
    // wait() counts only signals emitted after it has started. The test therefore depends on the
    // announcement coming from the event loop and not from within setImageName().
    QVERIFY(announced.wait());
    QCOMPARE(stored(item)->roll_over.image().imageName(), QStringLiteral("large.png"));
    // The box takes the 4:3 ratio of the picture and keeps its centre: 100 + 150 / 2 and 75 + 200
    // / 2 are both 175, while 100 + 100 / 2 and 75 + 150 / 2 are both 150.
    QCOMPARE(QRect(stored(item)->geometry.pos, stored(item)->geometry.size),
             QRect(75, 75, 200, 150));
    // Holds the pixel size of the picture, not the size of the box.
    QCOMPARE(stored(item)->geometry.size_kp_ratio, QSize(1600, 1200));
    QCOMPARE(m_scene->undoStack()->count(), 1);
}

// Lightbox page

void tst_ImageInspectorPages::lightboxGroups()
{
    auto *groups = child<QComboBox>(m_fancybox, "cb_group");
    QVERIFY(groups);
    // The default group plus ten numbered ones, so the index of a numbered group equals its
    // number.
    QCOMPARE(groups->count(), 11);
    QCOMPARE(groups->itemText(0), QStringLiteral("Default Fancy Group"));
    QCOMPARE(groups->itemText(10), QStringLiteral("Fancy Group n 10"));

    TrelmDataImage data;
    data.use_fancybox = true;
    data.fancybox_grouped = true;
    data.fancybox_group_id = QStringLiteral("7");
    WysiwygComponent *item = select(data);
    QVERIFY(item);
    // Two choices, each in an event of its own: each is an undo step.
    QCoreApplication::processEvents();
    groups->activated(3);
    QCOMPARE(stored(item)->fancybox_group_id, QStringLiteral("3"));
    QCoreApplication::processEvents();
    groups->activated(0);
    // The default group is stored as an empty id, not as "0".
    QCOMPARE(stored(item)->fancybox_group_id, QString());
    QCOMPARE(m_scene->undoStack()->count(), 2);
    // The steps come back one at a time, from the default group to 3 and then to the initial 7.
    m_scene->undoStack()->undo();
    QCOMPARE(stored(item)->fancybox_group_id, QStringLiteral("3"));
    m_scene->undoStack()->undo();
    QCOMPARE(stored(item)->fancybox_group_id, QStringLiteral("7"));
}

void tst_ImageInspectorPages::storedGroupShown_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("index");
    // Ids are matched as exact text: "03" does not count as 3, and "11" lies past the last group.
    // An id without an entry leaves the combo box with no selection, index -1.
    QTest::newRow("default") << QString() << 0;
    QTest::newRow("3") << "3" << 3;
    QTest::newRow("10") << "10" << 10;
    QTest::newRow("03") << "03" << -1;
    QTest::newRow("11") << "11" << -1;
    QTest::newRow("x") << "x" << -1;
}

void tst_ImageInspectorPages::storedGroupShown()
{
    QFETCH(QString, group);
    QFETCH(int, index);
    TrelmDataImage data;
    // The lightbox itself is not switched on here; the stored group has to be shown all the same.
    data.fancybox_grouped = true;
    data.fancybox_group_id = group;
    QVERIFY(select(data));
    QCOMPARE(child<QComboBox>(m_fancybox, "cb_group")->currentIndex(), index);
}

void tst_ImageInspectorPages::orderField()
{
    InspectorImage_fancybox *page = m_fancybox;
    auto *order = child<QSpinBox>(page, "edit_fancybox_order");
    auto *grouped = child<QGroupBox>(page, "gb_grouped_fancybox");
    QCOMPARE(order->minimum(), 0);
    QCOMPARE(order->maximum(), 10000);
    QCOMPARE(order->singleStep(), 10);

    TrelmDataImage data;
    data.use_fancybox = true;
    data.fancybox_index = 30;
    WysiwygComponent *item = select(data);
    QVERIFY(item);
    // isHidden() looks at the widget's own flag. isVisible() would also be false when merely a
    // parent is not shown, and so would prove nothing about the field.
    QVERIFY(order->isHidden());
    QVERIFY(!child<QComboBox>(page, "cb_group")->isEnabled());

    // Checking the group box emits toggled() as a click would, and the field appears without a new
    // selection.
    grouped->setChecked(true);
    QVERIFY(stored(item)->fancybox_grouped);
    QVERIFY(!order->isHidden());
    QVERIFY(order->isEnabled());
    order->setFocus();
    // One key press adds the single step of 10 to the stored 30, which gives 40.
    QTest::keyClick(order, Qt::Key_Up);
    QCOMPARE(stored(item)->fancybox_index, 40);
    grouped->setChecked(false);
    QVERIFY(order->isHidden());
    QVERIFY(!stored(item)->fancybox_grouped);
    // Checking, stepping and unchecking all happen without a return to the event loop, so they
    // count as one step.
    QCOMPARE(m_scene->undoStack()->count(), 1);
}

void tst_ImageInspectorPages::lightboxSwitchesContentsAndRolloverPicture()
{
    InspectorImage_fancybox *page = m_fancybox;
    auto *lightbox = child<QGroupBox>(page, "cb_fancy_box");
    auto *rollover = child<QWidget>(m_general, "bt_image_1");

    TrelmDataImage data;
    data.roll_over.setImage(QStringLiteral("sea.png"));
    // Grouping is already on in the record, so whatever is disabled at first is disabled because
    // of the lightbox switch alone.
    data.fancybox_grouped = true;
    WysiwygComponent *item = select(data);
    QVERIFY(item);
    QVERIFY(!lightbox->isChecked());
    for (const char *name : {"bt_fancybox_default_settings", "gb_grouped_fancybox", "cb_group",
                             "edit_fancybox_order"})
        QVERIFY2(!child<QWidget>(page, name)->isEnabled(), name);
    QVERIFY(rollover->isEnabled());

    lightbox->setChecked(true);
    QVERIFY(stored(item)->use_fancybox);
    // A picture opened in the lightbox cannot have a roll-over picture, so a switch on this page
    // disables a widget on the general page.
    QVERIFY(!rollover->isEnabled());
    for (const char *name : {"bt_fancybox_default_settings", "cb_group", "edit_fancybox_order"})
        QVERIFY2(child<QWidget>(page, name)->isEnabled(), name);

    // Each switch sets the roll-over picture by itself; binding again
    // gives the state of the record.
    child<QCheckBox>(m_general, "cb_reflexion")->setChecked(true);
    // Switching reflection off enables the roll-over picture although the lightbox is still on.
    child<QCheckBox>(m_general, "cb_reflexion")->setChecked(false);
    QVERIFY(rollover->isEnabled());
    // The copy has the lightbox on and reflection off, so the lightbox alone accounts for the
    // disabled widget.
    select(*stored(item));
    QVERIFY(!rollover->isEnabled());
}

void tst_ImageInspectorPages::defaultSettingsDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void tst_ImageInspectorPages::defaultSettingsDialog()
{
    QFETCH(bool, accept);
    TrelmDataImage data;
    data.use_fancybox = true;
    QVERIFY(select(data));
    // These settings belong to the project, not to the image, so the outcome is read from their
    // modification id and not from the component's record.
    GenerationResource *settings = m_site->project().globalSettingsContainer();
    QVERIFY(settings);
    const QString before = settings->modificationId();

    QString title;
    // Set up before the click, because click() returns only after the dialog has closed. The
    // captured locals are still alive then, which makes capturing by reference possible.
    answerNextDialog([&](QDialog *dialog) {
        QVERIFY(qobject_cast<FancyBoxSettingsDialog *>(dialog));
        title = dialog->windowTitle();
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    auto *button = child<QPushButton>(m_fancybox, "bt_fancybox_default_settings");
    button->click();
    QCOMPARE(title, button->text());
    // Accepting alone gives a new id and one undo step, even though nothing in the dialog was
    // altered; rejecting gives neither.
    QCOMPARE(settings->modificationId() != before, accept);
    QCOMPARE(m_scene->undoStack()->count(), accept ? 1 : 0);
}

// Crop page

void tst_ImageInspectorPages::cropSliderFromStoredCrop_data()
{
    QTest::addColumn<QRectF>("crop");
    QTest::addColumn<int>("slider");
    // The crop is given in percent of the picture. An empty one means that none was chosen yet,
    // and the slider then stands at 50. Otherwise it shows the whole part of the size, so 33.3
    // gives 33.
    QTest::newRow("never cropped") << QRectF(0, 0, 0, 0) << 50;
    QTest::newRow("33.3 is truncated") << QRectF(10, 10, 33.3, 33.3) << 33;
    QTest::newRow("whole picture") << QRectF(0, 0, 100, 100) << 100;
}

void tst_ImageInspectorPages::cropSliderFromStoredCrop()
{
    QFETCH(QRectF, crop);
    QFETCH(int, slider);
    TrelmDataImage data;
    data.roll_over.setImage(QStringLiteral("sea.png"));
    // This is a local copy, so the changed crop counts only once setTransformation() puts it back.
    ImageTransformation transformation = data.roll_over.image().transformation();
    transformation.setCrop(crop);
    data.roll_over.image().setTransformation(transformation);
    WysiwygComponent *item = select(data);
    QVERIFY(item);
    const auto page = croppingPage(item);
    auto *sliderWidget = child<QSlider>(page.get(), "slider_cropping");
    // The spy starts after croppingPage() has bound the page once, so it watches only the second
    // binding below, which must not emit anything.
    QSignalSpy moved(sliderWidget, &QSlider::valueChanged);
    page->initMapProperties(item->module()->referenceData(), item->module());
    QCOMPARE(sliderWidget->value(), slider);
    QCOMPARE(moved.count(), 0);
    // The slider shows 33 for a stored 33.3, but the record has to keep 33.3: showing a value must
    // not round it.
    QCOMPARE(stored(item)->roll_over.image().transformation().crop(), crop);
    QCOMPARE(m_scene->undoStack()->count(), 0);
}

void tst_ImageInspectorPages::cropSliderWritesTheCrop_data()
{
    QTest::addColumn<QRectF>("crop");
    QTest::addColumn<int>("slider");
    QTest::addColumn<QRectF>("written");
    // The size becomes 80 percent. From x = 40 it would reach 120, so x moves back to 100 - 80 =
    // 20; from y = 10 it ends at 90 and y stays. With size 0 nothing sticks out and the position
    // is kept.
    QTest::newRow("moved back inside") << QRectF(40, 10, 50, 50) << 80 << QRectF(20, 10, 80, 80);
    QTest::newRow("nothing left") << QRectF(40, 10, 50, 50) << 0 << QRectF(40, 10, 0, 0);
}

void tst_ImageInspectorPages::cropSliderWritesTheCrop()
{
    QFETCH(QRectF, crop);
    QFETCH(int, slider);
    QFETCH(QRectF, written);
    TrelmDataImage data;
    data.roll_over.setImage(QStringLiteral("sea.png"));
    ImageTransformation transformation = data.roll_over.image().transformation();
    transformation.setCrop(crop);
    data.roll_over.image().setTransformation(transformation);
    WysiwygComponent *item = select(data);
    QVERIFY(item);
    // Taken before the slider moves, for comparison with the id after the write.
    const QString modification = stored(item)->roll_over.image().modificationId();
    const auto page = croppingPage(item);

    child<QSlider>(page.get(), "slider_cropping")->setValue(slider);
    // What the page wrote into the edited record.
    auto *edited = dynamic_cast<TrelmDataImage *>(item->module()->referenceData());
    const QRectF result = edited->roll_over.image().transformation().crop();
    // The crop is the result of floating-point arithmetic, so it is compared with a small
    // tolerance and not for equality.
    const auto near = [](double a, double b) { return qAbs(a - b) < 0.01; };
    QVERIFY2(near(result.x(), written.x()) && near(result.y(), written.y())
                 && near(result.width(), written.width()) && near(result.height(), written.height()),
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(result.x()).arg(result.y())
                            .arg(result.width()).arg(result.height())));
    // Published again: a new modification id.
    QVERIFY(edited->roll_over.image().modificationId() != modification);
    QCOMPARE(m_scene->undoStack()->count(), 1);
    // An empty crop is checked in the edited record only; the component's record is compared when
    // some of the picture is left.
    if (written.width() > 0)
        QCOMPARE(stored(item)->roll_over.image().transformation().crop(), result);
    m_scene->undoStack()->undo();
    QCOMPARE(stored(item)->roll_over.image().transformation().crop(), crop);
}

void tst_ImageInspectorPages::cropWithoutPictureWritesNothing()
{
    TrelmDataImage data;
    // init() saves no file of this name, so the record names a picture that cannot be read.
    data.roll_over.setImage(QStringLiteral("missing.png"));
    WysiwygComponent *item = select(data);
    QVERIFY(item);
    const auto page = croppingPage(item);
    child<QSlider>(page.get(), "slider_cropping")->setValue(70);
    QCOMPARE(stored(item)->roll_over.image().transformation().crop(), QRectF(0, 0, 0, 0));
    QCOMPARE(m_scene->undoStack()->count(), 0);

    // A page bound to another kind of component writes nothing either.
    page->initMapProperties(item->module()->referenceData(), nullptr);
    // The record passed in is still that of an image; the null module alone makes the page let go
    // of it.
    QVERIFY(!page->editedImage());
    child<QSlider>(page.get(), "slider_cropping")->setValue(20);
    QCOMPARE(m_scene->undoStack()->count(), 0);
}

// The class uses Q_OBJECT inside a .cpp, so its moc output has to be included here, after the full
// class definition.
QUILLORA_TEST_MAIN(tst_ImageInspectorPages)
#include "tst_imageinspectorpages.moc"
