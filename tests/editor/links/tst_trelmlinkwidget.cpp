/*
 * Exercises the link editor widget against a small site on disk, checking the link it holds, the
 * pages and lists it shows and the signals it sends. makeWidget() builds the site, makes it
 * current and then shows a widget with the given option bits; cleanup() takes them down in reverse
 * order. Choices in lists and trees are made by keys and mouse, as a user makes them, and
 * LinkAnnouncements records the signals that follow. The rule behind many checks is that showing a
 * link, or choosing a kind that still lacks its page or file, is silent, while a finished choice
 * is announced once, as XML and then as value.
 */
#include "editor/links/trelmlinkwidget.h"

#include "widgets/editors/comboboxlanguages.h"
#include "app/shell/mainwindow.h"
#include "editor/resources/resourcesmanagerdialog.h"
#include "editor/resources/resourcesfilestreeview.h"
#include "editor/resources/resourcespagestreeview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "components/anchor/trelmdataanchor.h"
#include "components/frame/trelmdataframe.h"
#include "core/serialization/xmlmappinglist.h"
#include "editor/inspector/wysiwyginspector.h"
#include "model/resources/currentwebspace.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "model/resources/webspacedescriptor.h"
#include "model/publication/customconnexionsettings.h"
#include "editor/links/customsettings.h"
#include "editor/links/editlinkjavascriptdialog.h"
#include "widgets/styled/stylizedbuttonv2.h"
#include "widgets/styled/stylizedgroupbutton.h"

#include "support/pageviewstandin.h"
#include "support/resourcechooseranswer.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The two looks of the script button. Invalid stands for a link with an empty script, not for a
// faulty one, since a faulty script is refused before it reaches the link.
const QString Valid = QStringLiteral(":/link-dialog/js-button-valid");
const QString Invalid = QStringLiteral(":/link-dialog/js-button-invalid");

// A site on disk: "index.wpml" holds the frame "x" and the anchor "top1";
// "contact.wpml" holds the anchor "form" and uses the template "tpl.wtml",
// which holds the anchor "tplanchor"; the resource files hold "plan.pdf".
// The page open in the editor is "index.wpml".
struct LinkSite
{
    // More than one language switches the multilanguage setting on. The language settings are in
    // place before createGlobalResources(), and pages and files are on disk before
    // buildVirtualFolders(), so both work on finished data. The project becomes current last.
    explicit LinkSite(const QStringList &languages)
    {
        const QString root = dir.path() + QLatin1Char('/');
        project.projectContext().setRootFolder(root);
        SiteLanguageSettings settings;
        settings.setMultilanguage(languages.size() > 1);
        settings.setLanguages(languages);
        project.setLanguageSettings(settings);
        project.createGlobalResources();
        QDir().mkpath(project.projectContext().pagesFolder());

        savePage(QStringLiteral("index.wpml"), [](WebPageData &page) {
            auto frame = std::make_unique<TrelmDataFrame>();
            // The window list shows this frame as "#frm-x" and the link stores "frm-x": the prefix
            // is added to the description, and the "#" is for display only.
            frame->comp_desc = QStringLiteral("x");
            page.components().append(std::move(frame));
            addAnchor(page, QStringLiteral("top1"));
        });
        savePage(QStringLiteral("contact.wpml"), [](WebPageData &page) {
            addAnchor(page, QStringLiteral("form"));
            // Gives contact.wpml the template's anchors as well, so its anchor list is "#form" and
            // then "#tplanchor". The name is enough at this point; the template itself is saved
            // afterwards.
            page.backgroundProperties()->setTemplateName(QStringLiteral("tpl.wtml"));
        });
        savePage(QStringLiteral("tpl.wtml"),
                 [](WebPageData &page) { addAnchor(page, QStringLiteral("tplanchor")); });
        TestFiles::writeText(project.projectContext().trelmaticFilesFolder()
                                 + QStringLiteral("plan.pdf"),
                             "%PDF");

        project.buildVirtualFolders(false);
        project.setCurrentPageName(QStringLiteral("index.wpml"));
        WebProject::setCurrent(&project);
    }

    // Clears the current project before it is destroyed. The widget works with the current
    // project, so it has to be gone by then; makeWidget() and cleanup() both reset it first.
    ~LinkSite() { WebProject::setCurrent(nullptr); }

    // The page object lives for this call only: fill() adds the components and save() puts them on
    // disk, from where the project reads them later.
    void savePage(const QString &name, const std::function<void(WebPageData &)> &fill)
    {
        WebPageData page(&project, name);
        fill(page);
        QVERIFY(page.save());
    }

    static void addAnchor(WebPageData &page, const QString &name)
    {
        auto anchor = std::make_unique<TrelmDataAnchor>();
        anchor->setAnchorName(name);
        page.components().append(std::move(anchor));
    }

    // Declared before project, so the temporary folder is removed only after the project has been
    // destroyed.
    QTemporaryDir dir;
    WebProject project;
};

QStringList entryTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// toInt() gives 0 for an entry without data, the same number as "No link". The texts compared
// beside this list tell the two apart.
QList<int> entryData(const QComboBox *combo)
{
    QList<int> data;
    for (int i = 0; i < combo->count(); ++i)
        data << combo->itemData(i).toInt();
    return data;
}

// Picks an entry the way a user does: opens the list, moves to the entry and
// presses Return. The combo box then emits activated().
void chooseItem(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    // The popup opens with the event loop, so the key waits until the list is visible and can take
    // it.
    QTRY_VERIFY(view->isVisible());
    view->setCurrentIndex(view->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
}

// visualItemRect() gives viewport coordinates, so the click goes to the viewport and not to the
// tree. The point lies 8 pixels inside the left edge of the item's rectangle, at half its height.
void clickItem(VirtualTreeView *tree, const QString &path)
{
    VirtualTreeViewItem *item = tree->findFileItem(path);
    QVERIFY2(item, qPrintable(path));
    const QRect rect = tree->visualItemRect(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      QPoint(rect.left() + 8, rect.center().y()));
}

// Runs action on the script dialog once its modal loop shows it.
void whenScriptDialogShown(const std::function<void(EditLinkJavascriptDialog *)> &action)
{
    // Call this before the click that opens the dialog: the modal loop holds up the test until the
    // dialog closes. The timer keeps ticking inside that loop, every 10 ms, and does nothing until
    // the active modal widget is a visible script dialog.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto *dialog = qobject_cast<EditLinkJavascriptDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before action runs, because action may run the event loop and a further tick
        // would answer the dialog twice. deleteLater() is needed as the timer is still emitting:
        // deleting it here would destroy the lambda being executed.
        timer->stop();
        timer->deleteLater();
        action(dialog);
    });
    timer->start();
}

// Once the resource chooser is up: picks the entry named pick and accepts,
// or cancels when pick is empty.
void answerLinkChooser(const QString &pick)
{
    // Registered ahead of the click that opens the chooser, for the same reason as the script
    // dialog's timer: the test is held up while the chooser is open.
    ResourceChooserAnswer::next([pick](ResourcesManagerDialog *dialog) {
        if (pick.isEmpty()) {
            dialog->reject();
            return;
        }
        auto *tree = dialog->findChild<VirtualTreeView *>(QStringLiteral("treeWidget_files"));
        // A name that the tree does not hold leaves the selection alone and OK is pressed all the
        // same, so the test fails on its comparisons rather than waiting for an answer.
        if (VirtualTreeViewItem *found = tree ? tree->findFileItem(pick) : nullptr)
            tree->setCurrentItem(found);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
}

// QDesktopServices calls its handler by slot name, so this must be a QObject with a slot named
// "open" that takes a QUrl. While it is set, the addresses of its scheme are collected here and no
// browser starts.
class UrlCatcher : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &url) { urls.append(url); }

public:
    QList<QUrl> urls;
};

// The signals of one widget in the order they came.
struct LinkAnnouncements
{
    // The lambdas capture this and have no context object, so they stay connected as long as the
    // widget lives. A recorder must therefore not be copied or moved, and the widget must not
    // announce anything once the recorder has gone out of scope.
    explicit LinkAnnouncements(TrelmLinkWidget *widget)
    {
        QObject::connect(widget, &TrelmLinkWidget::valueXmlChanged, [this](const QString &xml) {
            order << QStringLiteral("xml");
            xmls << xml;
        });
        QObject::connect(widget, &TrelmLinkWidget::valueChanged, [this](const HyperLink &link) {
            order << QStringLiteral("value");
            links << link;
        });
    }

    void clear()
    {
        order.clear();
        xmls.clear();
        links.clear();
    }

    QStringList order;
    QStringList xmls;
    QList<HyperLink> links;
};

// The default opening of -1 is shown as a new window, like 1, while 0 is the current window;
// shownTarget() checks these cases.
HyperLink pageLink(const QString &page, int opening = -1, const QString &frame = QString())
{
    HyperLink link;
    link.setType(HyperLink::PageLink);
    link.setUrl(page);
    link.setOpening(opening);
    link.setFrameTarget(frame);
    return link;
}

class tst_TrelmLinkWidget : public QObject
{
    Q_OBJECT

private:
    // Declared before widget, so that even without cleanup() the widget would be destroyed first
    // and the site after it.
    std::unique_ptr<LinkSite> site;
    std::unique_ptr<TrelmLinkWidget> widget;

    // Relies on cleanup() having emptied site. Assigning over a living site would build the new
    // one first and then run the old destructor, which clears the current project again. The site
    // has to exist before the widget, which takes pages, frames and languages from the current
    // project.
    TrelmLinkWidget *makeWidget(int options, const QStringList &languages = {"en"})
    {
        widget.reset();
        site = std::make_unique<LinkSite>(languages);
        widget = std::make_unique<TrelmLinkWidget>(nullptr, options);
        widget->resize(300, 600);
        widget->show();
        // QVERIFY cannot be used in a function that returns a value, so a window that does not
        // appear is reported as null and the tests check the pointer.
        if (!QTest::qWaitForWindowExposed(widget.get()))
            return nullptr;
        return widget.get();
    }

private slots:
    // Qt Test runs this after each test function and each data row, also after a failed check, so
    // the next one starts without a current project.
    void cleanup()
    {
        widget.reset();
        site.reset();
    }

    // The rows differ from 0x6f by single bits: 0x80 adds the market card, 0x100 the blog, and
    // 0x10 takes "No link" away. 0x1ef therefore has both extra entries, as 0x6f + 0x80 + 0x100.
    // The language entry comes from the site having two languages, with the options unchanged.
    void typeList_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("data");

        const QStringList base{"No link", "Internal page link", "Internal file link", "WWW link",
                               "email link"};
        // The numbers carried by the entries, in list order and not in numeric order: the file
        // link has 4 and stands before the web link with 2.
        const QList<int> baseData{0, 1, 4, 2, 5};
        QTest::newRow("0x6f, one language") << 0x6f << QStringList{"en"} << base << baseData;
        QTest::newRow("0x6f, two languages")
            << 0x6f << QStringList{"fr", "en"} << QStringList(base + QStringList{"Switch language link"})
            << baseData + QList<int>{3};
        QTest::newRow("0xef") << 0xef << QStringList{"en"}
                              << QStringList(base + QStringList{"Link to market card"})
                              << baseData + QList<int>{6};
        QTest::newRow("0x1ef") << 0x1ef << QStringList{"en"}
                               << QStringList(base + QStringList{"Link to market card", "Link to blog"})
                               << baseData + QList<int>{6, 7};
        // mid(1) drops the first element of both lists, "No link" and its 0, and keeps the rest in
        // order.
        QTest::newRow("0x7f: a link is required")
            << 0x7f << QStringList{"en"} << QStringList(base.mid(1)) << baseData.mid(1);
        QTest::newRow("9: file and web") << 9 << QStringList{"en"}
                                         << QStringList{"No link", "Internal file link", "WWW link"}
                                         << QList<int>{0, 4, 2};
    }

    void typeList()
    {
        QFETCH(int, options);
        QFETCH(QStringList, languages);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, data);
        TrelmLinkWidget *editor = makeWidget(options, languages);
        QVERIFY(editor);
        // The constructor leaves the list empty; setValue() fills it. Code that chooses a type
        // must therefore give the widget a value first.
        QCOMPARE(editor->ui.cb_type_link->count(), 0);
        editor->setValue(HyperLink());
        QCOMPARE(entryTexts(editor->ui.cb_type_link), texts);
        QCOMPARE(entryData(editor->ui.cb_type_link), data);
        QCOMPARE(editor->ui.LangContext->isVisible(), false);
        QCOMPARE(editor->ui.stackedWidget->currentWidget(), editor->ui.page_no_link);
    }

    // A required link that leads nowhere becomes a page link a second after
    // it is shown, and stays unannounced until a page is picked.
    void requiredLinkTurnsIntoPageLinkSilently()
    {
        TrelmLinkWidget *editor = makeWidget(0x7f);
        QVERIFY(editor);
        LinkAnnouncements heard(editor);
        editor->setValue(HyperLink());
        QCOMPARE(editor->ui.cb_type_link->findText(QStringLiteral("No link")), -1);
        // The list has no entry for this value, yet the value is not changed at once: it stays
        // NoLink until the delay has passed.
        QCOMPARE(editor->value().linkType(), int(HyperLink::NoLink));
        // The change is due after about one second; 3000 ms leaves room for a slow machine, and
        // the wait ends as soon as the type changes.
        QTRY_COMPARE_WITH_TIMEOUT(editor->value().linkType(), int(HyperLink::PageLink), 3000);
        QVERIFY(editor->value().trimmedUrl().isEmpty());
        QCOMPARE(editor->ui.stackedWidget->currentWidget(), editor->ui.page_internal_link);
        QVERIFY(heard.order.isEmpty());
    }

    void requiredLinkTimerDiesWithWidget()
    {
        TrelmLinkWidget *editor = makeWidget(0x7f);
        QVERIFY(editor);
        editor->setValue(HyperLink());
        // The pending change is still a second away when the widget goes. The wait of 1200 ms
        // passes that moment, so a timer that outlived the widget would touch a deleted object
        // here. There is no value to compare: the test passes by not crashing.
        widget.reset();
        QTest::qWait(1200);
    }

    void typedAddressComesBack()
    {
        TrelmLinkWidget *editor = makeWidget(0x6f);
        QVERIFY(editor);
        editor->setValue(HyperLink());
        chooseItem(editor->ui.cb_type_link, QStringLiteral("WWW link"));
        // Choosing the web kind fills in a proposed address, which has to go before the test types
        // its own.
        editor->ui.edit_internet_url->clear();
        QTest::keyClicks(editor->ui.edit_internet_url, QStringLiteral("http://a"));
        QCOMPARE(editor->value().trimmedUrl(), QStringLiteral("http://a"));

        chooseItem(editor->ui.cb_type_link, QStringLiteral("email link"));
        QCOMPARE(editor->ui.stackedWidget->currentWidget(), editor->ui.page_email_link);
        // Another kind starts with its own proposal; the typed web address is not carried over to
        // it.
        QCOMPARE(editor->ui.edit_email->text(), CustomSettings::instance().sampleEmailAddress());

        chooseItem(editor->ui.cb_type_link, QStringLiteral("WWW link"));
        QCOMPARE(editor->ui.edit_internet_url->text(), QStringLiteral("http://a"));
        QCOMPARE(editor->value().trimmedUrl(), QStringLiteral("http://a"));
        QCOMPARE(editor->value().linkType(), int(HyperLink::WebLink));
    }

    void proposedAddress_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("expected");
        // The expected texts are read from the settings, so the rows hold for whatever addresses
        // these supply.
        const CustomSettings &settings = CustomSettings::instance();
        QTest::newRow("web") << 0x6f << "WWW link" << settings.defaultWebAddress();
        // With options 9 the web entry stands beside files only, and the address proposed is that
        // of a sample file instead of a site.
        QTest::newRow("web among file and web only") << 9 << "WWW link"
                                                     << settings.sampleFileAddress();
        QTest::newRow("e-mail") << 0x6f << "email link" << settings.sampleEmailAddress();
        QTest::newRow("blog") << 0x1ef << "Link to blog" << QStringLiteral("button7");
    }

    void proposedAddress()
    {
        QFETCH(int, options);
        QFETCH(QString, entry);
        QFETCH(QString, expected);
        // An empty expectation would let the comparison below pass when nothing is proposed.
        QVERIFY(!expected.isEmpty());
        TrelmLinkWidget *editor = makeWidget(options);
        QVERIFY(editor);
        editor->setDefaultBlogId(QStringLiteral("button7"));
        editor->setValue(HyperLink());
        LinkAnnouncements heard(editor);
        chooseItem(editor->ui.cb_type_link, entry);
        QCOMPARE(editor->value().trimmedUrl(), expected);
        // A proposal makes the link complete, so choosing the kind is announced at once, without
        // any typing.
        QCOMPARE(heard.links.size(), 1);
        QCOMPARE(heard.links.first().trimmedUrl(), expected);
    }

    void commitAnnouncesXmlThenValue()
    {
        TrelmLinkWidget *editor = makeWidget(0x6f);
        QVERIFY(editor);
        editor->setValue(HyperLink());
        LinkAnnouncements heard(editor);

        chooseItem(editor->ui.cb_type_link, QStringLiteral("Internal page link"));
        // A page link without a page leads nowhere yet, so choosing this kind is not announced.
        QVERIFY(heard.order.isEmpty());

        chooseItem(editor->ui.cb_type_link, QStringLiteral("WWW link"));
        QCOMPARE(heard.order, (QStringList{"xml", "value"}));
        const QString xml = heard.xmls.first();
        QVERIFY(xml.startsWith(QLatin1String("<?xml")));
        QDomDocument document;
        QVERIFY(document.setContent(xml));
        QCOMPARE(document.documentElement().tagName(), QStringLiteral("dump"));
        HyperLink read;
        // The root element's name must be given to read the text back; xmlValue() shows what
        // another name does.
        QVERIFY(read.fromXmlString(xml, QStringLiteral("dump")));
        // Both signals carry the same link: the XML read back equals the link of the second signal
        // and the value the widget holds.
        QVERIFY(read == heard.links.first());
        QVERIFY(read == editor->value());
        QCOMPARE(read.linkType(), int(HyperLink::WebLink));
    }

    // Showing a link is no change of it: nothing is announced, even when
    // the address shown differs from the stored one by blanks.
    void showingAnnouncesNothing()
    {
        TrelmLinkWidget *editor = makeWidget(0x1ef);
        QVERIFY(editor);
        LinkAnnouncements heard(editor);
        HyperLink web;
        web.setWebUrl(QStringLiteral("  http://example.org/a  "));
        editor->setValue(web);
        QCOMPARE(editor->ui.edit_internet_url->text(), QStringLiteral("http://example.org/a"));
        HyperLink blog;
        blog.setType(HyperLink::BlogLink);
        blog.setUrl(QStringLiteral("b1"));
        editor->setValue(blog);
        QCOMPARE(editor->ui.edit_blog_id->text(), QStringLiteral("b1"));
        QVERIFY(heard.order.isEmpty());
    }

    void windowFrameAndAnchor()
    {
        TrelmLinkWidget *editor = makeWidget(0x6f);
        QVERIFY(editor);
        editor->setValue(pageLink(QStringLiteral("contact.wpml")));
        QVERIFY(editor->ui.gb_link_destination->isVisible());
        // The frames come from the page open in the editor, index.wpml, because a frame there can
        // receive the target. The anchors below come from contact.wpml, the page the link leads
        // to.
        QCOMPARE(entryTexts(editor->ui.cb_link_target),
                 (QStringList{"New window", "current window", "#frm-x"}));
        QCOMPARE(editor->ui.cb_link_target->currentIndex(), 0);
        QCOMPARE(entryTexts(editor->ui.cb_link_target_location),
                 (QStringList{"Top", "#form", "#tplanchor", "Bottom"}));

        LinkAnnouncements heard(editor);
        chooseItem(editor->ui.cb_link_target, QStringLiteral("current window"));
        QCOMPARE(editor->value().opening(), 0);
        QCOMPARE(editor->value().frameTarget(), QString());

        chooseItem(editor->ui.cb_link_target, QStringLiteral("#frm-x"));
        QCOMPARE(editor->value().frameTarget(), QStringLiteral("frm-x"));
        // The choice before had set opening to 0. A frame counts only while opening is 1, so
        // choosing one has to set both fields.
        QCOMPARE(editor->value().opening(), 1);

        chooseItem(editor->ui.cb_link_target_location, QStringLiteral("Top"));
        // The two fixed places are stored differently: "Top" as an empty anchor, "Bottom" as the
        // anchor "bottom". Named anchors lose their "#".
        QCOMPARE(editor->value().anchor(), QString());
        chooseItem(editor->ui.cb_link_target_location, QStringLiteral("#tplanchor"));
        QCOMPARE(editor->value().anchor(), QStringLiteral("tplanchor"));
        chooseItem(editor->ui.cb_link_target_location, QStringLiteral("Bottom"));
        QCOMPARE(editor->value().anchor(), QStringLiteral("bottom"));
        // Five choices since the recorder was attached: current window, "#frm-x", "Top",
        // "#tplanchor" and "Bottom". "Top" counts too, although no anchor had been set before it.
        QCOMPARE(heard.links.size(), 5);

        chooseItem(editor->ui.cb_link_target, QStringLiteral("New window"));
        // The frame chosen earlier must be cleared, or opening 1 would still send the link into
        // "frm-x".
        QCOMPARE(editor->value().frameTarget(), QString());
        QCOMPARE(editor->value().opening(), 1);
    }

    // Opening is looked at before the frame: 0 shows the current window even when a frame is
    // stored. With 1 the frame is shown if the edited page has it; "frm-gone" is not there, so the
    // list falls back to "New window".
    void shownTarget_data()
    {
        QTest::addColumn<int>("opening");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("shown");
        QTest::newRow("frame of the edited page") << 1 << "frm-x" << "#frm-x";
        QTest::newRow("frame no longer there") << 1 << "frm-gone" << "New window";
        QTest::newRow("same window") << 0 << "frm-x" << "current window";
        QTest::newRow("default opening") << -1 << QString() << "New window";
    }

    void shownTarget()
    {
        QFETCH(int, opening);
        QFETCH(QString, frame);
        QFETCH(QString, shown);
        TrelmLinkWidget *editor = makeWidget(0x6f);
        QVERIFY(editor);
        editor->setValue(pageLink(QStringLiteral("index.wpml"), opening, frame));
        QCOMPARE(editor->ui.cb_link_target->currentText(), shown);
    }

    void pickingPagesAndFiles()
    {
        TrelmLinkWidget *editor = makeWidget(0x6f);
        QVERIFY(editor);
        editor->setValue(HyperLink());
        LinkAnnouncements heard(editor);

        chooseItem(editor->ui.cb_type_link, QStringLiteral("Internal page link"));
        QCOMPARE(editor->ui.label_selected_link->text(), QStringLiteral("*None link*"));
        clickItem(editor->ui.page_view, QStringLiteral("index.wpml"));
        QCOMPARE(heard.links.size(), 1);
        QCOMPARE(heard.links.last().trimmedUrl(), QStringLiteral("index.wpml"));
        QVERIFY(editor->ui.label_selected_link->text() != QStringLiteral("*None link*"));
        // index.wpml uses no template, so its own anchor is the only one between the two fixed
        // places.
        QCOMPARE(entryTexts(editor->ui.cb_link_target_location),
                 (QStringList{"Top", "#top1", "Bottom"}));
        // Window and anchor are set here so that the checks after the change of kind have
        // something to find again.
        chooseItem(editor->ui.cb_link_target_location, QStringLiteral("Bottom"));
        chooseItem(editor->ui.cb_link_target, QStringLiteral("New window"));

        // Back to a page link after another kind: the page must be picked
        // again; window and anchor stay.
        chooseItem(editor->ui.cb_type_link, QStringLiteral("WWW link"));
        // Drops what the web link's proposal announced, so the next check sees only the return to
        // the page link.
        heard.clear();
        chooseItem(editor->ui.cb_type_link, QStringLiteral("Internal page link"));
        QVERIFY(heard.order.isEmpty());
        QVERIFY(editor->value().trimmedUrl().isEmpty());
        QCOMPARE(editor->value().anchor(), QStringLiteral("bottom"));
        QCOMPARE(editor->value().opening(), 1);
        // The tree must not go on marking a page that the link no longer has.
        QVERIFY(!editor->ui.page_view->currentItem());

        chooseItem(editor->ui.cb_type_link, QStringLiteral("Internal file link"));
        QVERIFY(heard.order.isEmpty());
        QVERIFY(editor->ui.files_view->dragEnabled());
        QVERIFY(!editor->ui.files_view->isRemoveAllowed());
        clickItem(editor->ui.files_view, QStringLiteral("plan.pdf"));
        QCOMPARE(heard.links.size(), 1);
        QCOMPARE(heard.links.last().linkType(), int(HyperLink::FileLink));
        QCOMPARE(heard.links.last().trimmedUrl(), QStringLiteral("plan.pdf"));

        // The plain click before the double click is needed for the tree to accept it, and must
        // not send the signal itself: one double click gives one signal.
        QSignalSpy doubleClicks(editor, &TrelmLinkWidget::sig_keyDoubleClic);
        VirtualTreeViewItem *file = editor->ui.files_view->findFileItem(QStringLiteral("plan.pdf"));
        const QRect rect = editor->ui.files_view->visualItemRect(file);
        const QPoint name(rect.left() + 8, rect.center().y());
        QTest::mouseClick(editor->ui.files_view->viewport(), Qt::LeftButton, {}, name);
        QTest::mouseDClick(editor->ui.files_view->viewport(), Qt::LeftButton, {}, name);
        QCOMPARE(doubleClicks.count(), 1);
    }

    void languageLinks()
    {
        TrelmLinkWidget *editor = makeWidget(0x6f, {"fr", "en"});
        QVERIFY(editor);
        editor->setValue(pageLink(QString()));
        QVERIFY(editor->ui.LangContext->isVisible());
        LinkAnnouncements heard(editor);
        // No page yet: the language is kept, nothing announced.
        chooseItem(editor->ui.LangContext, editor->ui.LangContext->itemText(2));
        // Entry 2 is the one for "en". The value holds the choice although it is not announced, so
        // it is not lost when a page is picked later.
        QCOMPARE(editor->value().targetLanguage(nullptr), QStringLiteral("en"));
        QVERIFY(heard.order.isEmpty());

        chooseItem(editor->ui.cb_type_link, QStringLiteral("Switch language link"));
        QCOMPARE(heard.links.size(), 1);
        // The new language link starts with "fr" and does not take over the "en" kept for the page
        // link.
        QCOMPARE(heard.links.last().targetLanguage(nullptr), QStringLiteral("fr"));
        // A new language link leads from each copy to the other language.
        WebProject *site = WebProject::current();
        QCOMPARE(heard.links.last().targetLanguageFrom(site, QStringLiteral("fr")), QStringLiteral("en"));
        QCOMPARE(heard.links.last().targetLanguageFrom(site, QStringLiteral("en")), QStringLiteral("fr"));
    }

    // A row per language of the site: from the copy in that language, the
    // language the link leads to, among the others.
    void languageLinksPerCopy()
    {
        TrelmLinkWidget *editor = makeWidget(0x6f, {"fr", "en", "de"});
        QVERIFY(editor);
        // As older sites store it: one target for every copy.
        HyperLink older;
        older.setTypeValue(HyperLink::LanguageLink);
        older.setTargetLanguage(QStringLiteral("de"));
        LinkAnnouncements heard(editor);
        editor->setValue(older);
        // The German row shows a language the stored link does not name, and even that adjustment
        // must stay silent while the link is only being shown.
        QVERIFY(heard.order.isEmpty());
        QCOMPARE(editor->ui.fl_switch_languages->rowCount(), 3);
        QComboBox *fromFrench = editor->findChild<QComboBox *>(QStringLiteral("cb_language_fr"));
        QComboBox *fromEnglish = editor->findChild<QComboBox *>(QStringLiteral("cb_language_en"));
        QComboBox *fromGerman = editor->findChild<QComboBox *>(QStringLiteral("cb_language_de"));
        QVERIFY(fromFrench && fromEnglish && fromGerman);
        QVERIFY(fromGerman->isVisible());
        // The site has three languages and a copy cannot lead to itself, so two choices remain in
        // a row: for German, "fr" and "en".
        QCOMPARE(fromGerman->count(), 2);
        QCOMPARE(fromGerman->findData(QStringLiteral("de")), -1);
        // The German copy, which led back to German, shows the first other.
        QCOMPARE(fromFrench->currentData().toString(), QStringLiteral("de"));
        QCOMPARE(fromEnglish->currentData().toString(), QStringLiteral("de"));
        QCOMPARE(fromGerman->currentData().toString(), QStringLiteral("fr"));

        // The entry is looked up by its language code, since the name displayed for a language is
        // not fixed here.
        chooseItem(fromGerman, fromGerman->itemText(fromGerman->findData(QStringLiteral("en"))));
        QCOMPARE(heard.links.size(), 1);
        const HyperLink chosen = heard.links.last();
        QCOMPARE(chosen.linkType(), int(HyperLink::LanguageLink));
        WebProject *site = WebProject::current();
        // Only the German copy changes, from "fr" to "en". The French and English copies keep
        // "de", which came from the single target of the older link and is now held per copy.
        QCOMPARE(chosen.targetLanguageFrom(site, QStringLiteral("de")), QStringLiteral("en"));
        QCOMPARE(chosen.targetLanguageFrom(site, QStringLiteral("fr")), QStringLiteral("de"));
        QCOMPARE(chosen.targetLanguageFrom(site, QStringLiteral("en")), QStringLiteral("de"));
        QCOMPARE(editor->value(), chosen);
    }

    void scriptKeptAndThemed()
    {
        TrelmLinkWidget *editor = makeWidget(0x6f);
        QVERIFY(editor);
        HyperLink web;
        web.setWebUrl(QStringLiteral("http://example.org"));
        web.js_onclick = QStringLiteral("f();");
        editor->setValue(web);
        QCOMPARE(editor->ui.bt_edit_js->themePath(), Valid);

        chooseItem(editor->ui.cb_type_link, QStringLiteral("email link"));
        // The script belongs to the link as a whole: it follows from kind to kind, while the
        // address is kept for its own kind.
        QCOMPARE(editor->value().js_onclick, QStringLiteral("f();"));
        QCOMPARE(editor->ui.bt_edit_js->themePath(), Valid);

        // A refused script, then Cancel: the link stays as it was.
        LinkAnnouncements heard(editor);
        bool refused = false;
        // Capturing refused by reference works because mouseClick() below returns only after the
        // dialog has closed, so the variable is alive when the action runs.
        whenScriptDialogShown([&refused](EditLinkJavascriptDialog *dialog) {
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("edit_js"));
            edit->setText(QStringLiteral("a("));
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            // Read between the two clicks: the dialog must still be open after OK. Cancel then
            // ends the modal loop, without which the test would hang.
            refused = dialog->isVisible();
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        });
        QTest::mouseClick(editor->ui.bt_edit_js, Qt::LeftButton);
        QVERIFY(refused);
        QCOMPARE(editor->value().js_onclick, QStringLiteral("f();"));
        QVERIFY(heard.order.isEmpty());

        // An emptied script is accepted: the button shows it.
        whenScriptDialogShown([](EditLinkJavascriptDialog *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("edit_js"))->clear();
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        QTest::mouseClick(editor->ui.bt_edit_js, Qt::LeftButton);
        QCOMPARE(editor->value().js_onclick, QString());
        QCOMPARE(editor->ui.bt_edit_js->themePath(), Invalid);
        QCOMPARE(heard.order, (QStringList{"xml", "value"}));
        // The accepted script is announced with the whole link, which is still the e-mail link
        // chosen above.
        QCOMPARE(heard.links.first().linkType(), int(HyperLink::EmailLink));
    }

    void addingAFile_data()
    {
        QTest::addColumn<QString>("pick");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("url");
        QTest::newRow("chosen") << "plan.pdf" << int(HyperLink::FileLink) << "plan.pdf";
        QTest::newRow("cancelled: shown and announced as it was")
            << QString() << int(HyperLink::WebLink) << "http://example.org";
    }

    void addingAFile()
    {
        QFETCH(QString, pick);
        QFETCH(int, type);
        QFETCH(QString, url);
        TrelmLinkWidget *editor = makeWidget(0x6f);
        QVERIFY(editor);
        HyperLink web;
        web.setWebUrl(QStringLiteral("http://example.org"));
        // The current window differs from the 1 expected of the file link further down, which
        // tells whose window was used.
        web.setOpening(0);
        editor->setValue(web);
        // Turns to the file page directly, leaving the value a web link. Choosing the kind in the
        // list would replace the link, and the cancelled row could not show that the web link
        // survives.
        editor->ui.stackedWidget->setCurrentWidget(editor->ui.page_filelink);
        auto *add = editor->findChild<QToolButton *>(QStringLiteral("bt_add_files"));
        QVERIFY(add);
        QCOMPARE(add->parentWidget(), editor->ui.gb_button_internal_file);
        LinkAnnouncements heard(editor);
        answerLinkChooser(pick);
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(editor->value().linkType(), type);
        QCOMPARE(editor->value().trimmedUrl(), url);
        // One announcement in both rows: cancelling announces the unchanged link again.
        QCOMPARE(heard.links.size(), 1);
        QCOMPARE(heard.links.first().trimmedUrl(), url);
        if (type == HyperLink::FileLink) {
            // The remembered file link's window, not the web link's.
            QCOMPARE(editor->value().opening(), 1);
            QCOMPARE(editor->ui.files_view->currentItem(),
                     editor->ui.files_view->findFileItem(QStringLiteral("plan.pdf")));
        }
    }

    // The file tree learns from the main window whether the page is saved.
    void fileTreeFollowsSavedState()
    {
        TrelmLinkWidget *editor = makeWidget(0x6f);
        QVERIFY(editor);
        editor->fillLinkTypes();
        // Without a main window to ask, the tree takes the page as not saved.
        QVERIFY(!editor->ui.files_view->isProjectSaved());

        MainWindow window;
        // No parent is needed: setCentralWidget() hands the view over to the window, which deletes
        // it.
        auto *view = new PageViewStandIn;
        window.setCentralWidget(view);
        window.setView(view);
        view->setModified(true);
        // The state is taken over when fillLinkTypes() runs, so the test calls it again after each
        // change of the modified flag.
        editor->fillLinkTypes();
        QVERIFY(!editor->ui.files_view->isProjectSaved());
        view->setModified(false);
        editor->fillLinkTypes();
        QVERIFY(editor->ui.files_view->isProjectSaved());
    }

    // Files are dragged out of the tree only where no inspector hosts the
    // editor; the inspector may go away before it.
    void hostInspectorStopsFileDrags()
    {
        TrelmLinkWidget *editor = makeWidget(0x6f);
        QVERIFY(editor);
        QVERIFY(editor->ui.files_view->dragEnabled());
        auto inspector = std::make_unique<WysiwygInspector>(nullptr, nullptr);
        editor->setHostInspector(inspector.get());
        QVERIFY(!editor->ui.files_view->dragEnabled());
        QCOMPARE(editor->hostInspector(), inspector.get());
        inspector.reset();
        // The editor does not own the inspector and must notice its end: hostInspector() gives
        // null here, not a pointer to the deleted object.
        QCOMPARE(editor->hostInspector(), nullptr);
        editor->setHostInspector(nullptr);
        QVERIFY(editor->ui.files_view->dragEnabled());
    }

    void blogMessagesPage()
    {
        TrelmLinkWidget *editor = makeWidget(0x1ef);
        QVERIFY(editor);
        UrlCatcher catcher;
        // Set before the click on the button, so the address opened by it reaches the catcher
        // instead of a browser.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
        CustomConnexionSettings settings;
        settings.setHostCode(QStringLiteral("custom"));
        settings.setInternetAdress(QStringLiteral("http://blog.example.org/"));
        WebSpaceDescriptor descriptor;
        descriptor.load(QStringLiteral("alice"), settings);
        CurrentWebSpace &webSpace = CurrentWebSpace::instance();
        // The web space has to be assigned and its site selected before the button is used, since
        // the address to open is built from the current web space.
        webSpace.assign(QStringLiteral("alice"), descriptor);
        webSpace.selectSite(0);

        HyperLink blog;
        blog.setType(HyperLink::BlogLink);
        blog.setUrl(QStringLiteral(" b1 "));
        editor->setValue(blog);
        QCOMPARE(editor->ui.stackedWidget->currentWidget(), editor->ui.page_link_to_blog);
        QTest::mouseClick(editor->ui.bt_manage_messages, Qt::LeftButton);
        // The handler and the web space are shared by the whole process, and the catcher is local.
        // Both are reset before the comparisons, because a failed one returns at once and would
        // leave them behind for later tests.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        webSpace.clear();

        QCOMPARE(catcher.urls.size(), 1);
        // The blog id was set as " b1 " and must arrive without its blanks. Only the end is
        // compared, so the rest of the address may change.
        QVERIFY2(catcher.urls.first().toString().endsWith(QLatin1String("&list_id=b1")),
                 qPrintable(catcher.urls.first().toString()));
    }

    void xmlValue()
    {
        TrelmLinkWidget *editor = makeWidget(0x6f);
        QVERIFY(editor);
        HyperLink web;
        web.setWebUrl(QStringLiteral("http://example.org"));
        editor->setXmlValue(web.toXmlString(QStringLiteral("dump"), true));
        QCOMPARE(editor->value().trimmedUrl(), QStringLiteral("http://example.org"));
        QCOMPARE(editor->ui.cb_type_link->currentText(), QStringLiteral("WWW link"));

        // An empty text is ignored: the web link set before stays.
        editor->setXmlValue(QString());
        QCOMPARE(editor->value().linkType(), int(HyperLink::WebLink));

        // A text with another root element is not ignored like an empty one: it resets the editor
        // to no link.
        editor->setXmlValue(web.toXmlString(QStringLiteral("other"), true));
        QCOMPARE(editor->value().linkType(), int(HyperLink::NoLink));
        QCOMPARE(editor->ui.stackedWidget->currentWidget(), editor->ui.page_no_link);
    }
};

} // namespace

QUILLORA_TEST_MAIN(tst_TrelmLinkWidget)
#include "tst_trelmlinkwidget.moc"
