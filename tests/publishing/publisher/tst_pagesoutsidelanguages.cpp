#include "support/editorsite.h"

#include "support/generationrun.h"
#include "support/pageeditorwindow.h"
#include "support/testfiles.h"
#include "support/scenecomponents.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include "components/menu/dynmenutreeitem.h"
#include "components/menu/dynmenutreeview.h"
#include "components/menu/inspectordynmenu_general.h"
#include "components/menu/trelmdatadynmenu.h"
#include "core/language/languagesupport.h"
#include "editor/framework/trelmmodulegeneric.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/sceneeditactions.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "model/publication/customconnexionsettings.h"
#include "model/publication/publisherinformations.h"
#include "model/resources/librariesresource.h"
#include "model/settings/applicationsettings.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/publisherthread.h"
#include "publishing/publisher/uipublisher.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

namespace {

const QStringList Labels{"Camere", "Prezzi", "Giardino"};

QList<WysiwygComponent *> menusOf(WysiwygScene *scene)
{
    return sceneComponentsOf<TrelmDataDynMenu>(scene);
}

} // namespace

// A site in Italian and German whose page "plain" takes part in neither
// (each copy of it is the same Italian page), a menu pasted onto it, as a
// newcomer's site is before he looks at the page properties: the end of its
// publication names the page and lets it take part; the editor's German
// view then shows what the German copy publishes, the Italian labels where
// the German ones are missing.
class tst_PagesOutsideLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void publicationNamesThemAndLetsThemTakePart();

private:
    InspectorDynMenu_general *general() const
    {
        return qobject_cast<InspectorDynMenu_general *>(
            m_view->inspector()->sheetByClassName(QStringLiteral("InspectorDynMenu_general")));
    }
    // The text the menu's editor object shows, once its rendering came.
    QString shownText(WysiwygComponent *menu) const;
    // Publishes the site through the publication dialog into folder; the
    // dialog stays open at its end (null when the run did not end).
    std::unique_ptr<UIPublisher> publish(const QString &folder);

    QString m_workingFolder;
    std::unique_ptr<EditorSite> m_site;
    std::unique_ptr<PageEditorWindow> m_window;
    WysiwygTrelmaticView *m_view = nullptr;
    PublisherInformations m_info;
};

void tst_PagesOutsideLanguages::initTestCase()
{
    m_workingFolder = QDir::currentPath();
    // The program's installation, its translations loaded as it loads them.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "quillora_menu.js"));
    QGuiApplication::clipboard()->clear();
    m_site = std::make_unique<EditorSite>(QStringList{"it", "de"});
    QVERIFY(m_site->opened);
    m_site->project.staticFiles()->rebuild();
    m_window = std::make_unique<PageEditorWindow>(m_site->project);
    m_window->setLanguage(QStringLiteral("it"));
    m_view = m_window->view();
    QVERIFY(m_window->show());
}

void tst_PagesOutsideLanguages::cleanupTestCase()
{
    m_window.reset();
    m_site.reset();
    QDir::setCurrent(m_workingFolder);
}

QString tst_PagesOutsideLanguages::shownText(WysiwygComponent *menu) const
{
    auto *module = qobject_cast<TrelmModuleGeneric *>(menu->module());
    if (!module)
        return QString();
    QString text;
    // The rendering is asked for as the view shows the item; it comes from
    // a web page of the editor.
    const bool shown = QTest::qWaitFor(
        [&] {
            QWebPage *page = module->rendererPage();
            text = page && !module->isRenderingPending() ? page->mainFrame()->toPlainText()
                                                          : QString();
            return !text.trimmed().isEmpty();
        },
        20000);
    return shown ? text : QString();
}

std::unique_ptr<UIPublisher> tst_PagesOutsideLanguages::publish(const QString &folder)
{
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.setTypePublication(1);
    settings.setLocalPath(folder);
    m_info = PublisherInformations();
    m_info.mWebSpace.load(QStringLiteral("space"), settings);
    m_info.mWebSpace.siteAt(0, m_info.mWebSpaceEntry);
    m_info.User = QStringLiteral("space");
    m_info.WorkPath = m_site->project.projectContext().distantFolder();
    m_info.WebSiteUrl = QStringLiteral("http://example.test/");
    m_info.mProject = &m_site->project;
    auto dialog = std::make_unique<UIPublisher>(nullptr, &m_info);
    dialog->show();
    QPushButton *close =
        dialog->findChild<QDialogButtonBox *>("dbbButtons")->button(QDialogButtonBox::Close);
    if (!QTest::qWaitFor([close] { return close->isEnabled(); }, 120000))
        dialog.reset();
    return dialog;
}

void tst_PagesOutsideLanguages::publicationNamesThemAndLetsThemTakePart()
{
    WebProject &project = m_site->project;
    // The menu, made and named on the page, copied and pasted as the user
    // brings one from another page.
    QVERIFY(project.openPage(QStringLiteral("plain.wpml"), true));
    WysiwygScene *scene = m_view->scene();
    QVERIFY(m_view->insertComponent(QStringLiteral("TrelmDataDynMenu"), QString()));
    auto *tree = general() ? general()->findChild<DynMenuTreeView *>("treeWidget_menu") : nullptr;
    QLineEdit *label = general() ? general()->findChild<QLineEdit *>("editLabelMenu") : nullptr;
    QVERIFY(tree && label && tree->rootItem()->childCount() == Labels.size());
    for (int i = 0; i < Labels.size(); ++i) {
        tree->setCurrentItem(tree->rootItem()->child(i));
        label->setText(Labels.at(i));
    }
    scene->selectComponents(menusOf(scene));
    scene->editActions()->action(QStringLiteral("copy"))->trigger();
    scene->editActions()->action(QStringLiteral("delete"))->trigger();
    QVERIFY(menusOf(scene).isEmpty());
    scene->editActions()->action(QStringLiteral("paste"))->trigger();
    QCOMPARE(menusOf(scene).size(), 1);
    QString saved = QStringLiteral("plain.wpml");
    QVERIFY(project.savePage(saved));

    // The end of the publication names the page, in its first lines.
    const QString folder = QDir(m_site->dir.path()).filePath(QStringLiteral("www")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(folder));
    std::unique_ptr<UIPublisher> dialog = publish(folder);
    QVERIFY(dialog);
    QCOMPARE(dialog->publisherThread()->publisherStatus(), int(Publisher::Published));
    auto *informations = dialog->findChild<QLabel *>("lInformations");
    const QString italian = LanguageSupport::languageName(QStringLiteral("it"));
    const QString notice = QStringLiteral("These pages take part only in %1, every language's "
                                          "copy of them showing the same page in %1: plain.wpml.")
                               .arg(italian);
    QVERIFY2(informations->text().startsWith(QStringLiteral("<center>") + notice.toHtmlEscaped()
                                             + QStringLiteral("<br><a href=\"take_part\">")),
             qPrintable(informations->text()));
    QVERIFY(dialog->findChild<QTextEdit *>("teConsole")->toPlainText().contains(notice));
    // Every copy is the Italian page.
    const QString germanCopy = project.pageHtmlFileName(
        project.loadPage(QStringLiteral("plain.wpml"), true), QStringLiteral("de"), false);
    QVERIFY2(TestFiles::readText(folder + germanCopy).contains("<html lang=\"it\""),
             qPrintable(germanCopy));

    // Its link lets the page take part, shown again in the editor.
    QMetaObject::invokeMethod(informations, "linkActivated", Q_ARG(QString, "take_part"));
    QVERIFY(project.loadPage(QStringLiteral("plain.wpml"), true)->isMultilanguage());
    QVERIFY2(!informations->text().contains(QLatin1String("take_part"))
                 && informations->text().contains(QStringLiteral("publish again")),
             qPrintable(informations->text()));
    dialog.reset();

    // The German view shows what the German copy publishes: the Italian
    // labels, which the page's texts were given, in place of German ones.
    QList<WysiwygComponent *> menus = menusOf(m_view->scene());
    QCOMPARE(menus.size(), 1);
    for (const QString &language : {QStringLiteral("it"), QStringLiteral("de")}) {
        m_window->setLanguage(language);
        m_view->onSelectorLangChanged(language);
        menus = menusOf(m_view->scene());
        QCOMPARE(menus.size(), 1);
        const QString shown = shownText(menus.first());
        for (const QString &text : Labels)
            QVERIFY2(shown.contains(text), qPrintable(language + ": " + shown));
    }

    // Published again: the German copy is German, with the same labels.
    dialog = publish(folder);
    QVERIFY(dialog);
    QCOMPARE(dialog->publisherThread()->publisherStatus(), int(Publisher::Published));
    QVERIFY2(!dialog->findChild<QLabel *>("lInformations")->text().contains(QLatin1String("take_part")),
             qPrintable(dialog->findChild<QLabel *>("lInformations")->text()));
    const QString german = QString::fromUtf8(TestFiles::readText(folder + germanCopy));
    QVERIFY(german.contains("<html lang=\"de\""));
    for (const QString &text : Labels)
        QVERIFY2(german.contains(QLatin1Char('>') + text + QLatin1Char('<')), qPrintable(text));
}

QUILLORA_TEST_MAIN(tst_PagesOutsideLanguages)
#include "tst_pagesoutsidelanguages.moc"
