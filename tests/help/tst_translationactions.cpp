#include "help/messagetranslatordialog.h"
#include "help/translationactions.h"
#include "model/settings/applicationsettings.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"
#include "support/actionsetwindow.h"
#include "support/modaldialogwatcher.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "widgets/menus/windowmenugroups.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

// The translation commands in the main window's groups.
class tst_TranslationActions : public QObject
{
    Q_OBJECT

private slots:
    void fillsItsGroup();
    void siteMessagesShowTextsInTheSiteLanguages();
};

void tst_TranslationActions::fillsItsGroup()
{
    ActionSetWindow window;
    const TranslationActions translation(&window, window.groups);
    QCOMPARE(window.groupActions(WindowMenuGroups::ToolsTranslation),
             QStringList({"actionWeb_message_traductor", "aTraductor"}));
    QVERIFY(window.groupActions(WindowMenuGroups::ToolsProducts).isEmpty());
}

// The editor of the site's messages, over this build's installed texts,
// for a site in Swedish (which nothing translates them into) and English:
// it offers Swedish beside the shipped languages, and each text it lists
// shows in English as words, not as the key the pages look it up by.
void tst_TranslationActions::siteMessagesShowTextsInTheSiteLanguages()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    ApplicationSettings::instance().setCustomDataFolder(data.path());
    // Spanish beside English was the language pair used last.
    QVERIFY(TestFiles::writeText(MessageTranslatorDialog::workFolder()
                                     + "traductor_settings_web_message.xml",
                                 "<undefined><lang1 val=\"es\"/><lang2 val=\"en\"/></undefined>"));
    WebProject site;
    SiteLanguageSettings languages;
    languages.setMultilanguage(true);
    languages.setLanguages({QStringLiteral("sv"), QStringLiteral("en")});
    site.setLanguageSettings(languages);
    WebProject::setCurrent(&site);

    ActionSetWindow window;
    const TranslationActions translation(&window, window.groups);
    QStringList offered;
    QStringList keys;
    int rows = 0;
    QString logout;
    ModalDialogWatcher watcher;
    watcher.setHandler([&](QWidget *dialog, const QString &) {
        const auto *languageList = dialog->findChild<QComboBox *>(QStringLiteral("cb_lang_source"));
        const auto *table = dialog->findChild<QTableWidget *>();
        if (!languageList || !table)
            return false;
        for (int i = 0; i < languageList->count(); ++i)
            offered << languageList->itemData(i).toString();
        // What looks up a text rather than says it.
        static const QRegularExpression key(
            QStringLiteral("^[A-Za-z-]+:\\S|^[A-Z0-9_]+$|\\b\\w+_\\w+\\b|\\w-label-\\w"));
        rows = table->rowCount();
        for (int row = 0; row < rows; ++row) {
            const QString english = table->item(row, 1) ? table->item(row, 1)->text() : QString();
            if (english.isEmpty() || key.match(english).hasMatch())
                keys << english;
            if (english == QLatin1String("Log out") && table->item(row, 0))
                logout = table->item(row, 0)->text();
        }
        return false;
    });
    window.findChild<QAction *>(QStringLiteral("actionWeb_message_traductor"))->trigger();
    WebProject::setCurrent(nullptr);
    QDir::setCurrent(previousFolder);

    QCOMPARE(watcher.seen().size(), 1);
    for (const char *code : {"sv", "en", "fr", "es", "de", "it", "pt", "nl"})
        QVERIFY2(offered.contains(QLatin1String(code)), qPrintable(offered.join(' ')));
    QVERIFY(rows > 170);
    QVERIFY2(keys.isEmpty(), qPrintable(keys.join('\n')));
    // The members' page's button is among the texts, in the shipped Spanish.
    QCOMPARE(logout, QStringLiteral("Cerrar sesi\u00f3n"));
}

QUILLORA_TEST_MAIN(tst_TranslationActions)
#include "tst_translationactions.moc"
