/*
 * Checks the hyperlink page of the inspector in a page editor opened on a site. Each test adds
 * components, selects them so that the inspector binds the page, then types into the link widget
 * embedded in it and reads the link back from the component's data. Edits of a link belong to the
 * component and make undo steps, whereas the e-mail flag belongs to the settings of the whole site
 * and makes none.
 */
#include "editor/inspector/inspectorhyperlink.h"

#include "components/button/trelmdatabutton.h"
#include "components/image/trelmdataimage.h"
#include "editor/links/trelmlinkwidget.h"
#include "model/resources/siteglobalsettingsresource.h"
#include "model/site/webproject.h"
#include "editor/inspector/inspectorpagekinds.h"

#include "support/openedsite.h"
#include "support/testprogram.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

// The link page bound through the inspector to images, buttons and colour
// zones on a page scene.
class tst_InspectorHyperlink : public QObject
{
    Q_OBJECT

private:
    // Created first and destroyed last: the editor works on the pages of this site.
    std::unique_ptr<OpenedSite> site;
    std::unique_ptr<PagesEditor> editor;

    // Asked of the editor at each call, so no test keeps a page from an earlier editor.
    InspectorHyperlink *page() const { return editor->sheet<InspectorHyperlink>(); }

private slots:
    void init()
    {
        site = std::make_unique<OpenedSite>();
        QVERIFY(site->isOpen());
        // The inspector gets this one sheet only, created with the inspector window as its parent.
        editor = std::make_unique<PagesEditor>([](WysiwygInspector *window) {
            return QList<WysiwygInspectorSheet *>{new InspectorHyperlink(window)};
        });
    }
    void cleanup()
    {
        editor.reset();
        site.reset();
    }

    void formAndHost()
    {
        InspectorHyperlink *p = page();
        QVERIFY(p);
        QCOMPARE(p->objectName(), QStringLiteral("inspect_hyperlinkClass"));
        QCOMPARE(p->windowTitle(), QStringLiteral("Hyperlink properties"));
        QCOMPARE(p->iconName(), QStringLiteral("link.png"));
        QVERIFY(!p->acceptsMultipleSelection());
        QCOMPARE(p->lwLink->options(), 111);
        QCOMPARE(p->lwLink->hostInspector(), editor->view()->inspector());
        // Without an inspector the link editor has no host.
        InspectorHyperlink alone;
        QVERIFY(!alone.lwLink->hostInspector());
    }

    void imageLinkIsEditedAsOneStep()
    {
        TrelmDataImage image;
        image.link.setWebUrl(QStringLiteral("http://a.example/"));
        WysiwygComponent *item = editor->add(QStringLiteral("TrelmDataImage"), image, QPoint(10, 10));
        QVERIFY(item);
        editor->select({item});
        // Runs the event loop until the inspector offers the page, since that need not have
        // happened when select returns.
        QTRY_VERIFY(page()->mShown);
        QCOMPARE(page()->lwLink->value().trimmedUrl(), QStringLiteral("http://a.example/"));

        // The cursor stands at the end of a text set by code, so the letter is appended to the
        // address.
        QTest::keyClicks(page()->lwLink->ui.edit_internet_url, QStringLiteral("x"));
        auto *stored = dynamic_cast<TrelmDataImage *>(item->componentData());
        QCOMPARE(stored->link.trimmedUrl(), QStringLiteral("http://a.example/x"));
        QCOMPARE(editor->scene()->undoStack()->count(), 1);
    }

    void buttonShowsItsNoteAndId()
    {
        TrelmDataButton button;
        // A button keeps its link inside its graphic properties, an image directly in its data:
        // the page has to find both.
        button.graphic_props.link.setWebUrl(QStringLiteral("http://b.example/"));
        WysiwygComponent *item = editor->add(QStringLiteral("TrelmDataButton"), button, QPoint(10, 10));
        QVERIFY(item);
        editor->select({item});
        QTRY_VERIFY(page()->mShown);
        auto *stored = dynamic_cast<TrelmDataButton *>(item->componentData());
        QCOMPARE(page()->lwLink->value().trimmedUrl(), QStringLiteral("http://b.example/"));
        QVERIFY(!page()->lwLink->ui.label_link_to_market_card_about_special_char->isHidden());
        // The link widget is handed the button's own id as the default blog id.
        QCOMPARE(page()->lwLink->defaultBlogId(), stored->unid);

        QTest::keyClicks(page()->lwLink->ui.edit_internet_url, QStringLiteral("y"));
        QCOMPARE(stored->graphic_props.link.trimmedUrl(), QStringLiteral("http://b.example/y"));
    }

    void colourZoneOffersMarketCardsFromThenOn()
    {
        PageColorZoneData zone;
        PageBoxData box;
        TrelmDataImage image;
        WysiwygComponent *zoneItem = editor->add(QStringLiteral("PageColorZoneData"), zone, QPoint(10, 10));
        WysiwygComponent *boxItem = editor->add(QStringLiteral("PageBoxData"), box, QPoint(200, 10));
        WysiwygComponent *imageItem = editor->add(QStringLiteral("TrelmDataImage"), image, QPoint(400, 10));

        // The order of the three selections matters. The box comes first to show that it leaves
        // the options as they were; the zone then changes them, and the image selected last still
        // has the changed ones, because binding does not set them back.
        editor->select({boxItem});
        QTRY_VERIFY(page()->mShown);
        QCOMPARE(page()->lwLink->options(), 111);

        editor->select({zoneItem});
        QCOMPARE(page()->lwLink->options(), 239);
        editor->select({imageItem});
        QCOMPARE(page()->lwLink->options(), 239);
        // The entry for pages of the site must still be in the list after the options have
        // changed.
        QVERIFY(page()->lwLink->ui.cb_type_link->findText(QStringLiteral("Internal page link")) >= 0);
    }

    void emailFlagIsSiteWide()
    {
        SiteGlobalSettingsResource *settings = site->globalSettings();
        QVERIFY(settings);
        QVERIFY(settings->blogSettings().hasMail);
        // Switched off in the settings themselves, before the page is bound, so that the page has
        // a value to show that differs from the initial one. The id is read after this, as the
        // mark against which later changes are measured.
        settings->blogSettings().hasMail = false;
        const QString id = settings->modificationId();

        TrelmDataImage image;
        WysiwygComponent *item = editor->add(QStringLiteral("TrelmDataImage"), image, QPoint(10, 10));
        editor->select({item});
        QTRY_VERIFY(page()->mShown);
        QCheckBox *flag = page()->lwLink->ui.cb_has_email;
        // Showing the flag stores nothing.
        QVERIFY(!flag->isChecked());
        QCOMPARE(settings->modificationId(), id);

        // Has to be announced before the toggle. QtTest also fails the test if the message never
        // comes, so this line proves that the handler ran.
        QTest::ignoreMessage(QtWarningMsg, "onHasEmailChanged");
        flag->setChecked(true);
        QVERIFY(settings->blogSettings().hasMail);
        QVERIFY(settings->modificationId() != id);
        // A setting of the site is no edit of the page, so the page's undo stack stays empty.
        QCOMPARE(editor->scene()->undoStack()->count(), 0);
    }

    void emailFlagWithoutSiteChangesNothing()
    {
        InspectorHyperlink alone;
        // The page is built while the site is open and outlives it. The flag is then changed both
        // through the check box and by calling the handler directly, so the handler runs whatever
        // the connection does.
        site.reset();
        alone.lwLink->ui.cb_has_email->toggle();
        alone.onHasEmailChanged(true);
        QVERIFY(!WebProject::current());
    }
};

} // namespace

QUILLORA_TEST_MAIN(tst_InspectorHyperlink)
#include "tst_inspectorhyperlink.moc"
// The kinds' header is shared by several sources that may be compiled as one
// translation unit: its meta-object code goes in once.
#ifndef QUILLORA_INSPECTORPAGEKINDS_MOC
#define QUILLORA_INSPECTORPAGEKINDS_MOC
#include "moc_inspectorpagekinds.cpp"
#endif
