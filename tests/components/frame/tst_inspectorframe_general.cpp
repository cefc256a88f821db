/*
 * Places frames in a page editor and checks what the editor object paints and what the general
 * property page shows and changes. Every test function and data row starts with a new fixture
 * holding a single InspectorFrame_general. Frames are described as TrelmDataFrame values and
 * travel into the editor as XML dumps, so the placed component has data of its own. Painted
 * placeholders are compared as images with ones drawn by the module's own routine.
 */
#include "components/pageeditorfixture.h"

#include "model/settings/applicationsettings.h"
#include "components/frame/inspectorframe_general.h"
#include "components/frame/trelmdataframe.h"
#include "components/frame/trelmmoduleframe.h"
#include "editor/framework/trelmmodulegeneric.h"
#include "editor/links/trelmlinkwidget.h"

#include "support/testprogram.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

// The frame's editor object and general page in a page editor.
class tst_InspectorFrame_general : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. When a check fails in here,
    // the test function itself is not run.
    void init()
    {
        // The callback creates the page once it is given the inspector, and keeps the pointer in
        // m_page for the tests. Each call replaces both members, so a pointer from an earlier test
        // must not be reused.
        m_editor = std::make_unique<PageEditorFixture>(
            [this](WysiwygInspector *inspector) {
                m_page = new InspectorFrame_general(inspector);
                return QList<WysiwygInspectorSheet *>{m_page};
            },
            QStringList());
        QVERIFY(m_editor->loaded);
    }

    void cleanup()
    {
        // The settings object is shared by the whole process, and livePreview switches previews
        // off in it. Qt Test calls cleanup after a failed test too, so the value does not leak
        // into the next row.
        ApplicationSettings::instance().disableHtmlPreview = false;
        m_editor.reset();
    }

    void pageMembers()
    {
        QCOMPARE(m_page->minimumSheetHeight(), 0);
        QCOMPARE(m_page->iconName(), QStringLiteral("inspect_frame.png"));
        QVERIFY(m_page->acceptsMultipleSelection());
        QCOMPARE(m_page->objectName(), QStringLiteral("inspect_frame_generalClass"));
        // Untranslated, the title is the form's name.
        QCOMPARE(m_page->windowTitle(), QStringLiteral("inspect_frame_generalClass"));
        // Nothing is selected yet, so there is no frame whose ID could be shown.
        QVERIFY(m_page->findChild<QLabel *>("label_frame_id")->text().isEmpty());
    }

    // A new frame is a placeholder saying it has no link.
    void newFrame()
    {
        // With an empty text in place of a dump the frame keeps its defaults, among them the size
        // of 100 by 100 checked below.
        WysiwygComponent *item = m_editor->place(QStringLiteral("TrelmDataFrame"), QString(), true);
        QVERIFY(item);
        auto *module = qobject_cast<TrelmModuleFrame *>(item->module());
        QVERIFY(module);
        QCOMPARE(item->geometry().size, QSize(100, 100));
        QVERIFY(!module->isPreviewShown());
        QCOMPARE(item->minimumSize(), QSize(10, 10));
        QCOMPARE(item->toolTip(), QStringLiteral("No link defined"));
        QCOMPARE(PageEditorFixture::painted(item), placeholder(item, "No link defined"));
    }

    void emptyAddressSaysFrame()
    {
        TrelmDataFrame frame;
        // The link has a type but no address, so the text is no longer "No link defined". The
        // preview is switched off to make sure the placeholder is what gets painted.
        frame.frame_data.link.setTypeValue(HyperLink::WebLink);
        frame.enabled_preview = false;
        WysiwygComponent *item = placed(frame);
        QCOMPARE(PageEditorFixture::painted(item), placeholder(item, "FRAME"));
        frame.comp_desc = QStringLiteral("Weather");
        // The placed component holds its own data, so changing the local frame has no effect on
        // it. The frame has to be placed again to show its description instead of "FRAME".
        item = placed(frame);
        QCOMPARE(PageEditorFixture::painted(item), placeholder(item, "Weather"));
    }

    // The live preview needs three things at once: a web link, the frame's own switch, and no veto
    // from the application. Each row after the first breaks exactly one of them.
    void livePreview_data()
    {
        QTest::addColumn<int>("linkType");
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<bool>("disabledByApplication");
        QTest::addColumn<bool>("shown");
        QTest::newRow("web link") << int(HyperLink::WebLink) << true << false << true;
        QTest::newRow("switch off") << int(HyperLink::WebLink) << false << false << false;
        QTest::newRow("application says no") << int(HyperLink::WebLink) << true << true << false;
        QTest::newRow("page link") << int(HyperLink::PageLink) << true << false << false;
        QTest::newRow("file link") << int(HyperLink::FileLink) << true << false << false;
    }

    void livePreview()
    {
        QFETCH(int, linkType);
        QFETCH(bool, switchOn);
        QFETCH(bool, disabledByApplication);
        QFETCH(bool, shown);
        ApplicationSettings::instance().disableHtmlPreview = disabledByApplication;
        TrelmDataFrame frame;
        frame.frame_data.link.setTypeValue(linkType);
        // All rows use the same address, so only the link type can make the difference between
        // them.
        frame.frame_data.link.setUrl(QStringLiteral("index.wpml"));
        frame.enabled_preview = switchOn;
        WysiwygComponent *item = placed(frame);
        QCOMPARE(qobject_cast<TrelmModuleFrame *>(item->module())->isPreviewShown(), shown);
    }

    // A new address reloads the live rendering; a new title does not.
    void reloads()
    {
        TrelmDataFrame frame;
        frame.frame_data.link.setWebUrl(QStringLiteral("http://127.0.0.1:1/a.html"));
        WysiwygComponent *item = placed(frame);
        QSignalSpy loaded(qobject_cast<TrelmModuleGeneric *>(item->module()),
                          &TrelmModuleGeneric::webkitContentLoaded);
        QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0, 5000);
        // The pause lets late signals of the first load arrive before the spy is cleared. What it
        // counts afterwards belongs to the changes made below.
        QTest::qWait(400);
        loaded.clear();

        frame.comp_desc = QStringLiteral("Renamed");
        item->applyDataDump(frame.toXmlString(QStringLiteral("dump"), true));
        // wait() returns false when no signal came in time, so this check takes the full 600
        // milliseconds whenever it passes.
        QVERIFY(!loaded.wait(600));

        frame.frame_data.link.setWebUrl(QStringLiteral("http://127.0.0.1:1/b.html"));
        item->applyDataDump(frame.toXmlString(QStringLiteral("dump"), true));
        QVERIFY(loaded.wait(5000));
    }

    // The page edits title, switch and link; the ID follows the title.
    void editing()
    {
        TrelmDataFrame frame;
        frame.comp_desc = QStringLiteral("News");
        WysiwygComponent *item = placed(frame);
        m_editor->select({item});
        QCOMPARE(m_page->editedFrame() != nullptr, true);
        auto *label = m_page->findChild<QLabel *>("label_frame_id");
        auto *title = m_page->findChild<QLineEdit *>("component_description");
        QCOMPARE(label->text(), QStringLiteral("ID: <b>frm-News</b>"));
        QCOMPARE(title->text(), QStringLiteral("News"));

        title->selectAll();
        // Typing replaces the selected title. Each blank and the hash turn into one underscore and
        // are not merged, so " #" gives two of them: "My_frame__1".
        QTest::keyClicks(title, QStringLiteral("My frame #1"));
        QCOMPARE(label->text(), QStringLiteral("ID: <b>frm-My_frame__1</b>"));
        // This is the data held by the placed component. The local frame still has the title
        // "News".
        auto *stored = dynamic_cast<TrelmDataFrame *>(item->componentData());
        QCOMPARE(stored->comp_desc, QStringLiteral("My frame #1"));

        // The switch starts out on, as frames have it by default, so one click turns it off.
        m_page->findChild<QCheckBox *>("cb_enabled_preview")->click();
        QVERIFY(!stored->enabled_preview);

        // The link editor offers "No link" besides page, file and web links.
        auto *kinds = m_page->findChild<TrelmLinkWidget *>("link_widget")->ui.cb_type_link;
        QStringList offered;
        for (int i = 0; i < kinds->count(); ++i)
            offered << kinds->itemText(i);
        QCOMPARE(offered, (QStringList{"No link", "Internal page link", "Internal file link",
                                       "WWW link"}));
    }

    // Bound to another kind of component, the page binds nothing.
    void otherComponentBindsNothing()
    {
        TrelmDataFrame frame;
        WysiwygComponent *item = placed(frame);
        // The page is bound by hand, without a selection. With null as the second argument it must
        // end up with no edited frame, although the first comes from a real frame.
        m_page->initMapProperties(item->module()->referenceData(), nullptr);
        QCOMPARE(m_page->editedFrame(), nullptr);
    }

private:
    // Writes the frame as XML and places a component read from it. Later changes to the argument
    // reach the component only through another dump.
    WysiwygComponent *placed(const TrelmDataFrame &frame)
    {
        return m_editor->place(QStringLiteral("TrelmDataFrame"),
                               frame.toXmlString(QStringLiteral("dump"), true));
    }

    // The framework's placeholder of item with text and the icon.
    static QImage placeholder(WysiwygComponent *item, const char *text)
    {
        QImage image(item->geometry().size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so it must be filled before painting or the
        // comparison could fail at random.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        static_cast<TrelmModuleGeneric *>(item->module())
            ->drawPlaceholder(&painter, QRect(QPoint(0, 0), item->geometry().size),
                              QString::fromUtf8(text), true);
        return image;
    }

    std::unique_ptr<PageEditorFixture> m_editor;
    // Set by the callback in init() and valid for the current test only.
    InspectorFrame_general *m_page = nullptr;
};

QUILLORA_TEST_MAIN(tst_InspectorFrame_general)
#include "tst_inspectorframe_general.moc"
