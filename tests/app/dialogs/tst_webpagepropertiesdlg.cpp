/*
 * Runs the page properties dialog against a small multilingual site written to a temporary folder,
 * and compares its widgets, its result and the pages before and after OK. init() builds that site
 * anew before each test run and cleanup() takes it down. Tests open the dialog on a named page
 * through dialogFor(), find its controls by object name, and then either call accept() directly or
 * run exec() with timers that press OK and later Cancel. The timed way is for the runs where a
 * message box may show, since that box blocks until BoxCloser rejects it.
 */
#include "app/dialogs/webpagepropertiesdlg.h"
#include "model/site/projectcontext.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

// Closes every message box that shows, counting them and keeping the last
// title.
class BoxCloser : public QObject
{
public:
    BoxCloser()
    {
        m_timer.setInterval(10);
        // A modal box runs its own event loop, and this timer keeps firing inside it, so the box
        // can be closed although the code that opened it is still waiting. Without it a refused
        // name would leave the test hanging in the box.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<StylizedMessageBox *>(QApplication::activeModalWidget())) {
                ++count;
                title = box->title();
                box->reject();
            }
        });
        m_timer.start();
    }

    int count = 0;
    QString title;

private:
    QTimer m_timer;
};

// Object names are compared rather than the visible texts, which keeps the checks apart from
// wording and translation.
QStringList actionNames(const QToolBar *toolBar)
{
    QStringList names;
    const QList<QAction *> actions = toolBar->actions();
    for (const QAction *action : actions)
        names << action->objectName();
    return names;
}

} // namespace

// The page properties dialog: what it offers for pages and templates, the
// checks of the published page name, and what an accepted run hands back.
class tst_WebPagePropertiesDlg : public QObject
{
    Q_OBJECT

private:
    // Declared before the project so that it is destroyed after it: the project's folder outlives
    // the project.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<WebProject> project;

    WebPageData *page(const QString &name) { return project->loadPage(name, true); }

    // The dialog gets a reference to the page's own background properties, and pageName() reads
    // the edited ones back from pageProperties(). The page must exist in the project, as the
    // pointer is used at once. An empty tab leaves the choice of the first page to the dialog.
    std::unique_ptr<WebPagePropertiesDlg> dialogFor(const QString &name,
                                                    const QString &tab = QString())
    {
        WebPageData *edited = page(name);
        return std::make_unique<WebPagePropertiesDlg>(nullptr, tab, edited,
                                                      *edited->backgroundProperties(), true,
                                                      QStringLiteral("en"), edited->list());
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        // The trailing slash matters: subfolder names are appended to this root as they stand.
        const QString root = dir->path() + QStringLiteral("/site/");
        QVERIFY(QDir().mkpath(root + QStringLiteral("web_pages")));
        project = std::make_unique<WebProject>();
        project->projectContext().setRootFolder(root);
        project->projectFileName() = QStringLiteral("web_project.xml");
        project->projectContext().setHomePage(QStringLiteral("index.wpml"));
        SiteLanguageSettings languages;
        languages.setMultilanguage(true);
        languages.setLanguages({QStringLiteral("en"), QStringLiteral("fr")});
        project->setLanguageSettings(languages);
        // Writes three pages and one template to disk. b.wpml holds the name "taken" and t.wtml
        // the name "fromtemplate", which the pageName() rows collide with.
        for (const char *name : {"index.wpml", "a.wpml", "b.wpml", "t.wtml"}) {
            WebPageData written(project.get(), QLatin1String(name));
            if (QLatin1String(name) == QLatin1String("b.wpml"))
                written.backgroundProperties()->custom_page_name = QStringLiteral("taken");
            if (QLatin1String(name) == QLatin1String("t.wtml"))
                written.backgroundProperties()->custom_page_name = QStringLiteral("fromtemplate");
            QVERIFY(written.save());
        }
        WebProject::setCurrent(project.get());
    }

    void cleanup()
    {
        // The current project is a plain pointer to this object, so it is cleared before the
        // object goes.
        WebProject::setCurrent(nullptr);
        project.reset();
        dir.reset();
    }

    void pageName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // What pageProperties() holds after the run, also when the name was refused: "TAKEN" is
        // turned down, yet comes back as "taken".
        QTest::addColumn<QString>("stored");

        QTest::newRow("three characters") << "abc" << false << "abc";
        QTest::newRow("empty: default name") << "" << true << "";
        QTest::newRow("capitals stored lower-case") << "MyPage" << true << "mypage";
        QTest::newRow("taken by another page, other case") << "TAKEN" << false << "taken";
        QTest::newRow("a template's name is free") << "fromtemplate" << true << "fromtemplate";
    }

    void pageName()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, stored);

        std::unique_ptr<WebPagePropertiesDlg> dialog = dialogFor(QStringLiteral("a.wpml"));
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("edit_page_name_0"));
        QVERIFY(edit && edit->isEnabled());
        edit->setText(typed);
        BoxCloser boxes;
        // Both timers are set before exec(), which blocks. OK is pressed as soon as the loop runs;
        // a refused name leaves the dialog open, and the second timer then cancels it after 500
        // ms. If OK succeeds, exec() has already returned and the dialog is destroyed with its
        // pending timer.
        QTimer::singleShot(0, dialog.get(), &WebPagePropertiesDlg::accept);
        QTimer::singleShot(500, dialog.get(), &QDialog::reject);
        const int result = dialog->exec();
        QCOMPARE(result == QDialog::Accepted, accepted);
        QCOMPARE(boxes.count, accepted ? 0 : 1);
        QCOMPARE(dialog->pageProperties().custom_page_name, stored);
    }

    // Keys are sent one by one, as a user types them. The space, the dot and the plus are dropped,
    // leaving the 10 characters of "mypage_1-x"; of the 40 letters that follow, 22 fit before the
    // limit of 32.
    void typedNameKeepsToItsCharacters()
    {
        std::unique_ptr<WebPagePropertiesDlg> dialog = dialogFor(QStringLiteral("a.wpml"));
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("edit_page_name_0"));
        QTest::keyClicks(edit, QStringLiteral("my page._1-x+"));
        QCOMPARE(edit->text(), QStringLiteral("mypage_1-x"));
        QTest::keyClicks(edit, QString(40, QLatin1Char('z')));
        QCOMPARE(edit->text().size(), 32);
    }

    // init() made index.wpml the home page, so the field shows the file name without its suffix
    // and is locked.
    void homePageKeepsItsName()
    {
        std::unique_ptr<WebPagePropertiesDlg> dialog = dialogFor(QStringLiteral("index.wpml"));
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("edit_page_name_0"));
        QVERIFY(!edit->isEnabled());
        QCOMPARE(edit->text(), QStringLiteral("index"));
    }

    // With a single action left in the tool bar, the dialog must also open on that action's page
    // instead of its usual first one.
    void templateHasNoPublishedPageSettings()
    {
        std::unique_ptr<WebPagePropertiesDlg> dialog = dialogFor(QStringLiteral("t.wtml"));
        QCOMPARE(actionNames(dialog->findChild<QToolBar *>()), QStringList({"aMultilanguage"}));
        QCOMPARE(dialog->currentPage()->objectName(), QStringLiteral("wMultilanguage"));
    }

    void firstPage_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("page");
        QTest::newRow("default") << "" << "wReferencement";
        QTest::newRow("languages") << "tab_multilangage" << "wMultilanguage";
    }

    // The tab name changes which page is in front; the tool bar offers the same four actions
    // either way.
    void firstPage()
    {
        QFETCH(QString, tab);
        QFETCH(QString, page);
        std::unique_ptr<WebPagePropertiesDlg> dialog = dialogFor(QStringLiteral("a.wpml"), tab);
        QCOMPARE(dialog->currentPage()->objectName(), page);
        QCOMPARE(actionNames(dialog->findChild<QToolBar *>()),
                 QStringList({"aReferencement", "aProtection", "aMultilanguage", "aAdvanced"}));
    }

    // Some values change at once and others on OK, so the getters are read on both sides of
    // accept(). The page is fetched again for each check, to see what reached the project and not
    // just the dialog.
    void acceptedRunHandsBackTheEdits()
    {
        std::unique_ptr<WebPagePropertiesDlg> dialog = dialogFor(QStringLiteral("a.wpml"));
        QVERIFY(dialog->isMultilanguage());
        dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_multilangage"))->setChecked(false);
        dialog->findChild<QCheckBox *>(QStringLiteral("checkbox_page_is_protected"))->setChecked(true);
        dialog->findChild<QCheckBox *>(QStringLiteral("cbUnderConstruction"))->setChecked(true);
        // Protection is read when the user confirms.
        QVERIFY(!dialog->isProtectedPage());
        QVERIFY(!page(QStringLiteral("a.wpml"))->isUnderConstruction());
        dialog->accept();
        QVERIFY(!dialog->isMultilanguage());
        QVERIFY(dialog->isProtectedPage());
        QVERIFY(page(QStringLiteral("a.wpml"))->isUnderConstruction());
        // The dialog edits copies: the page keeps its own protection.
        QVERIFY(!page(QStringLiteral("a.wpml"))->isProtectedPage());
    }

    void refusedOkThenCancelChangesNothing()
    {
        std::unique_ptr<WebPagePropertiesDlg> dialog = dialogFor(QStringLiteral("a.wpml"));
        // Two characters are too short a name, so OK is refused with one box. The sitemap box
        // ticked beside it must not reach the page when Cancel follows.
        dialog->findChild<QLineEdit *>(QStringLiteral("edit_page_name_0"))->setText("ab");
        dialog->findChild<QCheckBox *>(QStringLiteral("cb_ignore_page_by_sitemap"))->setChecked(true);
        BoxCloser boxes;
        QTimer::singleShot(0, dialog.get(), &WebPagePropertiesDlg::accept);
        QTimer::singleShot(300, dialog.get(), &QDialog::reject);
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
        QCOMPARE(boxes.count, 1);
        QVERIFY(!page(QStringLiteral("a.wpml"))->isIgnoredBySitemap());
    }
};

QTEST_MAIN(tst_WebPagePropertiesDlg)

#include "tst_webpagepropertiesdlg.moc"
