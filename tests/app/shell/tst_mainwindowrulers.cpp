/*
 * Opens a generated site in a real main window, double-clicks both ruler strips, saves, and opens
 * the same folder in a second window to find the guides again. The result is checked in three
 * places: the view's modified flag, the page file on disk, and the cursors rebuilt on loading.
 * Settings, data and site share one temporary directory, prepared before the test slot runs.
 */
#include "app/shell/sitesession.h"
#include "model/settings/applicationsettings.h"
#include "app/shell/mainwindow.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "editor/panels/layoutrulecontentwidget.h"
#include "editor/panels/layoutrulecursorwidget.h"
#include "editor/panels/layoutruleproxy.h"
#include "editor/panels/layoutrulewidget.h"
#include "model/site/webproject.h"
#include "support/sitefiles.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QTemporaryDir>
#include <QtTest>

// The rulers in a real main window: guides added by the user are saved
// with the page and come back when the site is opened again.
class tst_MainWindowRulers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_installation.isValid());
        // Set before the settings are first asked for below, so that a configuration path taken
        // from the environment lies in the temporary directory.
        qputenv("XDG_CONFIG_HOME", m_installation.filePath("config").toLocal8Bit());
        QVERIFY(QDir::setCurrent(m_installation.path()));
        ApplicationSettings::instance().setCustomDataFolder(m_installation.path() + "/data/");
        QCoreApplication::setApplicationName("Maker");
    }

    void guidesAreSavedAndReopened()
    {
        const QString root = m_installation.filePath(QStringLiteral("site/"));
        QVERIFY(!SiteFiles::writeCurrentSite(root).isEmpty());

        {
            // The inner scope destroys this window before the second one opens the folder, so the
            // guides found there cannot be this window's own.
            MainWindow window;
            QVERIFY(window.sites().open(root, false, false));
            auto *view = qobject_cast<WysiwygTrelmaticView *>(window.view());
            QVERIFY(view);
            QTRY_VERIFY(view->page());
            LayoutRuleProxy *rules = view->ruleProxy();
            QVERIFY(rules);
            QVERIFY(rules->pageSize().width() > 0);
            LayoutRuleWidget *horizontal = rules->horizontalRule();
            LayoutRuleWidget *vertical = rules->verticalRule();
            QVERIFY(horizontal && vertical);

            // A double click on each strip, as the user adds guides.
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            rules->setRuleVisibility(true);
            // Unmodified before the clicks, so the flag checked after them comes from the new
            // guides.
            QVERIFY(!view->isModified());
            QTest::mouseDClick(horizontal->strip(), Qt::LeftButton, {}, QPoint(120, 5));
            QTest::mouseDClick(vertical->strip(), Qt::LeftButton, {}, QPoint(5, 80));
            QVERIFY(view->isModified());
            window.sites().save();
            QVERIFY(!view->isModified());
        }

        QVERIFY(TestFiles::readText(root + "web_pages/index.wpml").contains("<indexes val=\"126\"/>"));

        MainWindow window;
        QVERIFY(window.sites().open(root, false, false));
        auto *view = qobject_cast<WysiwygTrelmaticView *>(window.view());
        QTRY_VERIFY(view->page());
        LayoutRuleProxy *rules = view->ruleProxy();
        QCOMPARE(rules->horizontalRule()->cursors().size(), 1);
        // The click is in widget pixels, the position in unzoomed units cut to an integer: at a
        // zoom of 0.5, 120 would give 240.
        QCOMPARE(rules->horizontalRule()->cursors().first()->position(),
                 int(120 / rules->zoom()));
        QCOMPARE(rules->verticalRule()->cursors().size(), 1);
        QCOMPARE(rules->verticalRule()->cursors().first()->position(), int(80 / rules->zoom()));
        // Restoring guides while loading must not count as an edit.
        QVERIFY(!view->isModified());
    }

private:
    QTemporaryDir m_installation;
};

QUILLORA_TEST_MAIN(tst_MainWindowRulers)
#include "tst_mainwindowrulers.moc"
