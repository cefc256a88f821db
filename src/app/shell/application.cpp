#include "app/shell/application.h"

#include "model/settings/applicationsettings.h"
#include "core/language/languagesupport.h"
#include "core/foundation/systemutil.h"
#include "core/foundation/applicationlinks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QWidget>

namespace {

QStringList withoutDuplicates(const QStringList &codes)
{
    QStringList unique;
    for (const QString &code : codes) {
        if (!unique.contains(code))
            unique.append(code);
    }
    return unique;
}

// The codes of the files prefix + code + ".qm" of the installation's
// languages folder, then of the data folder's translations folder.
QStringList translationLanguages(const QString &prefix)
{
    const ApplicationSettings &settings = ApplicationSettings::instance();
    return withoutDuplicates(
        LanguageSupport::findTranslationLanguages(ApplicationSettings::languagesFolder(), prefix)
        + LanguageSupport::findTranslationLanguages(settings.translationsFolder(), prefix));
}

} // namespace

Application::Application(const QString &id, int &argc, char **argv)
    : SingleApplication(id, argc, argv, true)
{
}

Application::~Application() = default;

QString Application::singleInstanceId()
{
    return QStringLiteral("/application.") + QCoreApplication::applicationName()
           + QStringLiteral("v4");
}

void Application::_q_focusChanged(QWidget *old, QWidget *now)
{
    Q_UNUSED(old)
    if (!now || !now->inherits("PlainTextHighlighter"))
        return;
    if (now->window() != activeWindow())
        now->window()->activateWindow();
}

void Application::messageQuit()
{
}

void Application::messageAboutToQuit()
{
}

void loadApplicationSettings()
{
    ApplicationSettings &settings = ApplicationSettings::instance();
    const QString settingsPath = settings.settingsFilePath();
    if (!QFileInfo::exists(settingsPath)) {
        const QString documentsCopy =
            SystemUtil::standardFolder(SystemUtil::DocumentsFolder) + QStringLiteral("settings.xml");
        if (QFileInfo::exists(documentsCopy)) {
            QDir().mkpath(QFileInfo(settingsPath).absolutePath());
            QFile::copy(documentsCopy, settingsPath);
        }
    }
    settings.load();
}

void setApplicationLibraryPath()
{
    QDir::setCurrent(QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
    QString folder = QDir::currentPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    QCoreApplication::addLibraryPath(folder + QStringLiteral("bin"));
}

void initApplicationLanguages()
{
    ApplicationSettings &settings = ApplicationSettings::instance();
    // The toolkit's own "qt_" and "qt_help_" files come from the system's Qt
    // translations; a "qt_xx.qm" there only names the catalogues lying
    // beside it, so it is loaded where it lies.
    const QStringList folders = {settings.translationsFolder(),
                                 ApplicationSettings::languagesFolder(),
                                 QLibraryInfo::location(QLibraryInfo::TranslationsPath)
                                     + QLatin1Char('/')};

    QStringList languages = translationLanguages(QStringLiteral("app_"));
    LanguageSupport::setAvailableLanguages(languages);

    QString language = settings.applicationLanguage();
    if (language.isEmpty())
        language = LanguageSupport::systemLanguage();

    {
        // Set by an installer for the first start only.
        QSettings store(QSettings::UserScope, QCoreApplication::organizationName(),
                        QCoreApplication::applicationName());
        const QString initialLanguage = store.value(QStringLiteral("InitialLanguage")).toString();
        store.remove(QStringLiteral("InitialLanguage"));
        if (!initialLanguage.isEmpty())
            language = initialLanguage;
    }

    if (!LanguageSupport::availableLanguages().contains(language))
        language = QStringLiteral("en");
    settings.setApplicationLanguage(language);

    if (languages.contains(language)) {
        languages.removeAll(language);
        languages.prepend(language);
    }
    LanguageSupport::setAvailableLanguages(languages);

    fillApplicationLinks(language);
    LanguageSupport::setDefaultLanguage(QStringLiteral("en"));
    LanguageSupport::reloadTranslators({QStringLiteral("app_"), QStringLiteral("qt_"),
                                        QStringLiteral("qt_help_"), QStringLiteral("brennmark_")},
                                       folders);
    LanguageSupport::loadTranslators(QStringLiteral("web_"), translationLanguages(QStringLiteral("web_")),
                                     folders);
    LanguageSupport::setCurrentLanguage(language);
}
