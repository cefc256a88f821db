/*
 * Checks the geometry page of the inspector against components on a page scene. For each test,
 * init builds a temporary site, a view, a scene and a page; the test then adds components, binds
 * the page to them, works its fields and compares three things: the component's geometry, the
 * numbers shown and the undo stack. Components added by the helpers leave no undo step, so the
 * steps are counted from zero. The select all test builds an editor of its own, because it needs
 * the inspector's real selection handling.
 */
#include "core/language/languagesupport.h"
#include "components/image/trelmdataimage.h"
#include "editor/inspector/inspectorgeometry.h"
#include "editor/scene/wysiwygscene.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"
#include "editor/scenetestkinds.h"
#include "widgets/styled/wheelspinbox.h"

#include "support/pageeditorstandin.h"
#include "support/pageviewstandin.h"
#include "support/testprogram.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Counts what changes a widget shows: it shown or hidden, its text set.
class ChangeCounter : public QObject
{
public:
    // A spin box shows its number in a child line edit, so its text changes are caught there; for
    // other widgets only showing and hiding count. The counter doesn't own the widget, and both
    // the filter and the connection end with the counter.
    explicit ChangeCounter(QWidget *widget)
    {
        widget->installEventFilter(this);
        if (auto *spinBox = qobject_cast<QSpinBox *>(widget)) {
            connect(spinBox->findChild<QLineEdit *>(), &QLineEdit::textChanged, this,
                    [this] { ++changes; });
        }
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // These two events reach a widget when it is shown or hidden itself, even while its parent
        // is not on screen. Plain show events would not come for a page that is never displayed.
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            ++changes;
        // The base class lets the event through, so that watching does not change how the widget
        // behaves.
        return QObject::eventFilter(watched, event);
    }
    int changes = 0;
};

// The geometry page bound to components of a page scene, as the inspector
// binds it on every selection change.
class tst_InspectorGeometry : public QObject
{
    Q_OBJECT

private:
    // The reference size is what the proportion is taken from, apart from the present size. Tests
    // pass two different proportions to see which one the page uses.
    WysiwygComponent *addButton(const QSize &size, const QSize &reference, bool keepRatio,
                                int rotation = 0)
    {
        TestsDataButton data;
        data.caption = QStringLiteral("button");
        data.geometry.pos = QPoint(40, 30);
        data.geometry.size = size;
        data.geometry.size_kp_ratio = reference;
        data.geometry.kp_ratio = keepRatio;
        data.geometry.rot = rotation;
        return add(QStringLiteral("TestsDataButton"), data.toXmlString(QStringLiteral("dump"), true));
    }
    // The picture is only a name here: the file need not exist unless a test asks for its original
    // size.
    WysiwygComponent *addImage(const QString &picture, const QSize &size, const QSize &reference,
                               int border, bool keepRatio)
    {
        TrelmDataImage data;
        data.geometry.pos = QPoint(40, 30);
        data.geometry.size = size;
        data.geometry.size_kp_ratio = reference;
        data.geometry.kp_ratio = keepRatio;
        data.background.border_size = border;
        data.roll_over.setImage(picture);
        return add(QStringLiteral("TrelmDataImage"), data.toXmlString(QStringLiteral("dump"), true));
    }
    // Goes through the serialized form, then looks up the component by the id that createComponent
    // returns.
    WysiwygComponent *add(const QString &type, const QString &dump)
    {
        return m_scene->componentById(m_scene->createComponent(type, dump, true, QString(), false));
    }
    // What the inspector does when the selection becomes items.
    void bind(const QList<WysiwygComponent *> &items)
    {
        // Clearing comes first, so that nothing of the previous selection is left when the
        // components are added one by one. The geometry is editable for exactly one component:
        // two, or none, lock it.
        m_page->clearProperties();
        for (WysiwygComponent *item : items) {
            m_page->setModules(item->module());
            m_page->initMapProperties(item->module()->referenceData(), item->module());
        }
        m_page->setGeometryEditable(items.size() == 1);
    }
    const InspectorGeometry::Form &form() const { return m_page->form(); }
    static void type(QSpinBox *spinBox, int value)
    {
        // Stands for a finished entry. With keyboard tracking off, a spin box reports a typed
        // number once it is committed, not at each digit, and setValue likewise reports it once.
        spinBox->setValue(value);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WebProject> m_project;
    std::unique_ptr<PageViewStandIn> m_view;
    std::unique_ptr<WysiwygScene> m_scene;
    std::unique_ptr<InspectorGeometry> m_page;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_project = std::make_unique<WebProject>();
        m_project->projectContext().setRootFolder(m_dir->path() + QLatin1Char('/'));
        QVERIFY(QDir().mkpath(m_project->projectContext().imagesFolder()));
        // The page finds the pictures' folder through the current project, so this has to be set
        // before a test asks for an original size.
        WebProject::setCurrent(m_project.get());
        m_view = std::make_unique<PageViewStandIn>();
        m_scene = std::make_unique<WysiwygScene>();
        m_view->attachScene(m_scene.get());
        m_scene->setSceneRect(-10, 0, 1020, 800);
        m_page = std::make_unique<InspectorGeometry>();
        m_page->setScene(m_scene.get());
    }

    void cleanup()
    {
        // The page goes before the scene it was given, and the view before the scene attached to
        // it. The project stops being current before it is deleted, and the folder goes last
        // because the project lies in it.
        m_page.reset();
        m_view.reset();
        m_scene.reset();
        WebProject::setCurrent(nullptr);
        m_project.reset();
        m_dir.reset();
    }

    void pageDescribesItself()
    {
        QCOMPARE(m_page->objectName(), QStringLiteral("inspect_geometryClass"));
        QCOMPARE(m_page->iconName(), QStringLiteral("geometry.png"));
        QVERIFY(m_page->acceptsMultipleSelection());
        QCOMPARE(m_page->minimumSheetHeight(), 0);
        QCOMPARE(m_page->maximumWidth(), 250);
        QCOMPARE(form().geo_posx->maximum(), 30000);
        QCOMPARE(form().geo_width->maximum(), 10000);
        // Without this, typing 300 would resize the component to 3 and 30 on the way, each a
        // change of its own.
        QVERIFY(!form().geo_width->keyboardTracking());
    }

    void typedSizeKeepsTheProportion_data()
    {
        QTest::addColumn<bool>("image");
        QTest::addColumn<int>("border");
        QTest::addColumn<bool>("keepRatio");
        QTest::addColumn<bool>("width");
        QTest::addColumn<int>("value");
        QTest::addColumn<QSize>("size");
        // The reference of 200 x 100 is 2:1, so a width of 300 gives a height of 150. The present
        // size of 120 x 80 would have given 200, which tells the two apart.
        QTest::newRow("width") << false << 0 << true << true << 300 << QSize(300, 150);
        QTest::newRow("height") << false << 0 << true << false << 50 << QSize(100, 50);
        // Without the proportion only the typed side changes: the height stays at 80.
        QTest::newRow("free width") << false << 0 << false << true << 300 << QSize(300, 80);
        // The proportion holds for the picture inside the border, 5 on each side: 310 - 10 = 300
        // wide, hence 150 high, and 150 + 10 = 160 with the border.
        QTest::newRow("image border width") << true << 5 << true << true << 310 << QSize(310, 160);
        // The same sum the other way: 160 - 10 = 150 high, 300 wide, 310 with the border.
        QTest::newRow("image border height") << true << 5 << true << false << 160 << QSize(310, 160);
        QTest::newRow("image free height") << true << 5 << false << false << 160 << QSize(120, 160);
    }

    void typedSizeKeepsTheProportion()
    {
        QFETCH(bool, image);
        QFETCH(int, border);
        QFETCH(bool, keepRatio);
        QFETCH(bool, width);
        QFETCH(int, value);
        QFETCH(QSize, size);
        WysiwygComponent *item = image
            ? addImage(QStringLiteral("photo.png"), QSize(120, 80), QSize(200, 100), border, keepRatio)
            : addButton(QSize(120, 80), QSize(200, 100), keepRatio);
        bind({item});

        type(width ? form().geo_width : form().geo_height, value);

        QCOMPARE(item->geometry().size, size);
        QCOMPARE(form().geo_width->value(), size.width());
        QCOMPARE(form().geo_height->value(), size.height());
        QCOMPARE(item->geometry().pos, QPoint(40, 30));
        // One typed number may change both sides, yet it is a single step, and its undo restores
        // both.
        QCOMPARE(m_scene->undoStack()->count(), 1);
        m_scene->undoStack()->undo();
        QCOMPARE(item->geometry().size, QSize(120, 80));
    }

    void quarterTurnsRoundFirst_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<bool>("clockwise");
        QTest::addColumn<int>("turned");
        QTest::newRow("clockwise from 0") << 0 << true << 90;
        QTest::newRow("clockwise from 270") << 270 << true << 0;
        // The angle first goes to the nearest quarter, then turns: 44 becomes 0 and then 90, while
        // 46 becomes 90 and then 180.
        QTest::newRow("clockwise from 44") << 44 << true << 90;
        QTest::newRow("clockwise from 46") << 46 << true << 180;
        // Results stay from 0 up to 359: 0 - 90 wraps to 270, just as 270 + 90 wraps to 0 above.
        QTest::newRow("anticlockwise from 0") << 0 << false << 270;
        QTest::newRow("anticlockwise from 46") << 46 << false << 0;
    }

    void quarterTurnsRoundFirst()
    {
        QFETCH(int, angle);
        QFETCH(bool, clockwise);
        QFETCH(int, turned);
        WysiwygComponent *item = addButton(QSize(100, 100), QSize(100, 100), false, angle);
        // Set before binding, because the page decides while binding whether to offer the rotation
        // group.
        testsModule(item)->rotatable = true;
        bind({item});
        // The page is never put on screen, so isVisible would be false for every widget; isHidden
        // tells whether the page hid this one itself.
        QVERIFY(!form().groupbox_rotation->isHidden());
        QCOMPARE(form().geo_rotation->value(), angle);

        if (clockwise)
            m_page->onRotateClockwise();
        else
            m_page->onRotateAnticlockwise();

        QCOMPARE(form().geo_rotation->value(), turned);
        QCOMPARE(item->geometry().rot, turned);
        QCOMPARE(m_scene->undoStack()->count(), 1);
    }

    void severalComponentsEditOnlyShared()
    {
        WysiwygComponent *first = addImage(QStringLiteral("a.png"), {50, 50}, {50, 50}, 0, false);
        WysiwygComponent *second = addImage(QStringLiteral("b.png"), {60, 40}, {60, 40}, 0, false);
        bind({first, second});

        for (QSpinBox *spinBox : {form().geo_posx, form().geo_posy, form().geo_width, form().geo_height}) {
            QVERIFY2(!spinBox->isEnabled(), qPrintable(spinBox->objectName()));
            // An empty text means that no number is shown at all, rather than the 50 or 60 of one
            // of the two components.
            QVERIFY2(spinBox->cleanText().isEmpty(), qPrintable(spinBox->objectName()));
        }
        QVERIFY(!form().geo_cb_keep_size_ratio->isEnabled());
        QVERIFY(!form().groupbox_rotation->isEnabled());
        QVERIFY(!form().bt_original_redim->isEnabled());

        // Going back to one component has to lift every lock that the double selection set, and
        // show its numbers again.
        bind({first});
        QVERIFY(form().geo_width->isEnabled());
        QCOMPARE(form().geo_width->value(), 50);
        QVERIFY(form().geo_cb_keep_size_ratio->isEnabled());
        QVERIFY(form().groupbox_rotation->isEnabled());
        QVERIFY(form().bt_original_redim->isEnabled());
    }

    void originalSizeOnlyForImages()
    {
        WysiwygComponent *button = addButton(QSize(100, 50), QSize(100, 50), false);
        bind({button});
        QVERIFY(form().bt_original_redim->isHidden());
        // The test component does not turn: no rotation either.
        QVERIFY(form().groupbox_rotation->isHidden());

        // The same page is bound again: a button hidden for the previous component must come back.
        WysiwygComponent *image = addImage(QStringLiteral("a.png"), {50, 50}, {50, 50}, 0, false);
        bind({image});
        QVERIFY(!form().bt_original_redim->isHidden());
    }

    void originalSizeComesFromThePicture_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("border");
        QTest::addColumn<QSize>("size");
        // Both sides shrink by the same factor, 0.72, so the picture keeps its 4:3 shape.
        QTest::newRow("too large") << QSize(4000, 3000) << 0 << QSize(2880, 2160);
        // The border is added on both sides: 1000 + 2 * 2 = 1004 and 500 + 2 * 2 = 504.
        QTest::newRow("with border") << QSize(1000, 500) << 2 << QSize(1004, 504);
    }

    void originalSizeComesFromThePicture()
    {
        QFETCH(QSize, picture);
        QFETCH(int, border);
        QFETCH(QSize, size);
        QImage file(picture, QImage::Format_RGB32);
        file.fill(Qt::gray);
        // The file is saved under the name the component stores, in the folder of the current
        // project, before the click that reads its size.
        QVERIFY(file.save(m_project->projectContext().imagesFolder() + QStringLiteral("photo.png")));
        WysiwygComponent *item = addImage(QStringLiteral("photo.png"), {100, 100}, {300, 300}, border, false);
        bind({item});

        form().bt_original_redim->click();

        QCOMPARE(item->geometry().size, size);
        // The component was created with the proportion free: the command switches it on, yet
        // leaves the stored reference of 300 x 300 alone.
        QVERIFY(item->geometry().kp_ratio);
        // The position holds even for the 2880 wide result, which reaches far beyond the scene
        // rectangle.
        QCOMPARE(item->geometry().pos, QPoint(40, 30));
        QCOMPARE(item->geometry().size_kp_ratio, QSize(300, 300));
        QCOMPARE(m_scene->undoStack()->count(), 1);
    }

    void originalSizeWithoutPictureDoesNothing()
    {
        WysiwygComponent *item = addImage(QStringLiteral("missing.png"), {100, 100}, {300, 300}, 0, false);
        bind({item});
        form().bt_original_redim->click();
        QCOMPARE(item->geometry().size, QSize(100, 100));
        // A picture that can't be read pushes no step, not even one without effect.
        QCOMPARE(m_scene->undoStack()->count(), 0);

        // With no current project there is no images folder to look in: the click must cope with
        // that and change nothing.
        WebProject::setCurrent(nullptr);
        form().bt_original_redim->click();
        QCOMPARE(m_scene->undoStack()->count(), 0);
    }

    void shownGeometryWritesNothing()
    {
        WysiwygComponent *item = addButton(QSize(100, 50), QSize(100, 50), false);
        bind({item});
        // A copy of the component's geometry: changing it does not touch the component. All three
        // values differ from the stored ones, so the page can't pass by still showing those.
        WysiwygComponentGeometricData elsewhere = item->geometry();
        elsewhere.pos = QPoint(300, 200);
        elsewhere.size = QSize(70, 20);
        elsewhere.rot = 30;
        m_page->showGeometry(elsewhere);
        QCOMPARE(form().geo_posx->value(), 300);
        QCOMPARE(form().geo_height->value(), 20);
        QCOMPARE(form().geo_rotation->value(), 30);
        QCOMPARE(item->geometry().pos, QPoint(40, 30));
        QCOMPARE(m_scene->undoStack()->count(), 0);
    }

    // A select all binds the page once for the whole selection: each of its
    // widgets shows the selection's state once or twice (the selection
    // before, cleared), however many components it holds.
    void selectAllBindsThePageOnce()
    {
        PageEditorStandIn editor(PageViewStandIn::sheetsOf<InspectorGeometry>());
        auto *page = editor.sheet<InspectorGeometry>();
        QVERIFY(page);
        QList<WysiwygComponent *> images;
        for (int i = 0; i < 60; ++i) {
            TrelmDataImage data;
            // The pictures start 12 apart and are 50 wide, so they overlap; the last one starts at
            // 10 + 12 * 59 = 718.
            data.geometry.pos = QPoint(10 + 12 * i, 30);
            data.geometry.size = QSize(50, 40);
            data.roll_over.setImage(QStringLiteral("a.png"));
            images.append(editor.place(QStringLiteral("TrelmDataImage"),
                                       data.toXmlString(QStringLiteral("dump"), true)));
            QVERIFY(images.last());
        }
        // The page starts out bound to one picture, and the counters are installed only
        // afterwards, so they see nothing but the changes made by select all.
        editor.select({images.first()});
        const InspectorGeometry::Form &shown = page->form();
        // Held by shared pointers because a QObject can't be copied into a list.
        QList<std::shared_ptr<ChangeCounter>> counters;
        const QList<QWidget *> watched{shown.geo_posx, shown.geo_posy, shown.geo_width,
                                       shown.geo_height, shown.bt_original_redim,
                                       shown.groupbox_rotation};
        for (QWidget *widget : watched)
            counters.append(std::make_shared<ChangeCounter>(widget));

        editor.scene()->action_selectAllComponents();
        QCOMPARE(editor.scene()->selectedComponentCount(), 60);
        // Binding once per component would show here as a count growing with the 60 pictures.
        for (int i = 0; i < watched.size(); ++i)
            QVERIFY2(counters.at(i)->changes <= 2, qPrintable(QStringLiteral("%1: %2 changes")
                                                              .arg(watched.at(i)->objectName())
                                                              .arg(counters.at(i)->changes)));
        QVERIFY(shown.geo_posx->cleanText().isEmpty());
        QVERIFY(!shown.bt_original_redim->isEnabled());
        // All the components are pictures, so the button stays in place; it is only disabled, as
        // several are selected.
        QVERIFY(!shown.bt_original_redim->isHidden());
    }

    void widthLabelFollowsTheInterfaceLanguage()
    {
        const QString before = LanguageSupport::currentLanguage();
        LanguageSupport::setCurrentLanguage(QStringLiteral("fr"));
        InspectorGeometry french;
        // Restored right after the page is built and before any check, since a failing check
        // leaves the test at once and the later ones would run in French.
        LanguageSupport::setCurrentLanguage(before);
        QCOMPARE(french.form().label_width->text(), QStringLiteral("L:"));
        // This page was built in init, before the switch: a page takes its label when it is
        // created and keeps it.
        QCOMPARE(form().label_width->text(), QStringLiteral("W:"));
    }
};

} // namespace

QUILLORA_TEST_MAIN(tst_InspectorGeometry)
#include "tst_inspectorgeometry.moc"
