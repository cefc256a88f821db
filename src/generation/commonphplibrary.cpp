#include "generation/commonphplibrary.h"

#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "core/foundation/filesystemutil.h"
#include "core/foundation/phpstringliteral.h"
#include "core/foundation/texttemplate.h"
#include "model/output/generatedfile.h"
#include "generation/globalfunctionfile.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/publication/customconnexionsettings.h"

#include <QStringList>


namespace {

QString headerText(QString text)
{
    return text.replace(QLatin1Char('"'), QLatin1Char('\'')).simplified();
}

} // namespace

CommonPhpLibrary::CommonPhpLibrary()
{
    setFileName(libraryFileName());
}

const QString &CommonPhpLibrary::libraryFileName()
{
    static const QString name = QStringLiteral("zuCommonFunction.php");
    return name;
}

bool CommonPhpLibrary::mustGenerate(const GlobalHTMLGenerationContext *context) const
{
    return isContentValid()
           && (!context || context->hasLibraryGroup(QStringLiteral("COMMON_PHP")));
}

bool CommonPhpLibrary::buildFile(const GlobalHTMLGenerationContext *context, const QString &path)
{
    return writeFile(context ? context->project() : nullptr, context, path);
}

bool CommonPhpLibrary::writeFile(WebProject *project, const GlobalHTMLGenerationContext *context,
                                 const QString &path)
{
    Q_UNUSED(project)
    Q_UNUSED(context)
    const UserSettings *user = ApplicationSettings::instance().currentUserSettings();
    const CustomConnexionSettings settings = user ? user->publicationSettings()
                                                  : CustomConnexionSettings();
    FileSystemUtil::createPathForFile(path);
    GeneratedFile file(path);
    if (!file.open())
        return false;
    const QByteArray bytes = content(settings).toUtf8();
    if (!file.write(bytes)) {
        file.cancel();
        return false;
    }
    return file.commit();
}

QString CommonPhpLibrary::content(const CustomConnexionSettings &settings)
{
    const bool quiet = settings.disablePhpMailWarning();
    // "[mail]" of the web space's header lines and mail parameters stands
    // for the sender when given, else for the recipient.
    static const QStringList standardHeaders{QStringLiteral("From"),
                                             QStringLiteral("Return-Path"),
                                             QStringLiteral("Reply-To")};
    QStringList lines;
    QStringList handled;
    const auto variables = settings.emailVariableList();
    for (const auto &variable : variables) {
        const QString name = headerText(variable.first);
        const QString value = headerText(variable.second);
        if (name.isEmpty() || value.isEmpty())
            continue;
        if (standardHeaders.contains(name, Qt::CaseInsensitive)) {
            handled << name.toLower();
            lines << QStringLiteral("$headers .= zuAddToMailHeader(")
                         + PhpStringLiteral::quoted(name) + QLatin1Char(',')
                         + PhpStringLiteral::quoted(value)
                         + QStringLiteral(",$reply_to);");
        } else {
            lines << QStringLiteral("$headers.= ")
                         + PhpStringLiteral::quoted(name + QLatin1Char(':') + value)
                         + QStringLiteral(".\"\\r\\n\";");
        }
    }
    QStringList missing;
    for (const QString &name : standardHeaders) {
        if (!handled.contains(name, Qt::CaseInsensitive))
            missing << name;
    }
    if (!missing.isEmpty()) {
        lines << QStringLiteral("if (strlen($reply_to)>0){");
        for (const QString &name : qAsConst(missing))
            lines << QStringLiteral("$headers.= \"") + name
                         + QStringLiteral(":\".$reply_to.\"\\r\\n\";");
        lines << QStringLiteral("}");
    }

    // What a visitor typed never reaches mail() with a NUL or another
    // control character (which mail() refuses, or which would end the
    // subject's header line); the message keeps its tabs and line breaks.
    // The addresses end up in header lines and in the sendmail command
    // line: one holding a line break, a NUL or anything but an address
    // (the one inside "<...>" when there is one) stops the mail, as it
    // would let a visitor add headers or recipients. Whatever mail()
    // throws becomes the function's error: the calling script still gives
    // the visitor its own answer.
    const auto joined = [](const QStringList &part) {
        return part.isEmpty() ? QString() : part.join(QLatin1Char('\n')) + QLatin1Char('\n');
    };
    static const TextTemplate library(QStringLiteral(":/generation/zuCommonFunction.php"));
    return library.filled(
        {{QStringLiteral("MAIL_REPORTING"),
          QStringLiteral("$zuErrorPhpMailReporting=%1;\n").arg(quiet ? 1 : 0)},
         {QStringLiteral("SITE_ADDRESS"),
          PhpStringLiteral::content(settings.defaultEmail())},
         {QStringLiteral("HEADERS"), joined(lines)},
         {QStringLiteral("MAIL_PARAMETERS"),
          PhpStringLiteral::content(settings.additionalMailHeader())},
         {QStringLiteral("QUIET_START"),
          quiet ? joined({QStringLiteral("$old_error_reporting =  error_reporting(0);"),
                          QStringLiteral("ini_set('display_errors', '0');"),
                          QStringLiteral("ini_set('display_startup_errors', '0');")})
                : QString()},
         {QStringLiteral("QUIET_END"),
          quiet ? joined({QStringLiteral("zuSetError('');"),
                          QStringLiteral("error_reporting($old_error_reporting);")})
                : QString()},
         {QStringLiteral("QUIET_FAILURE"),
          quiet ? QStringLiteral("if (isset($old_error_reporting)) "
                                 "error_reporting($old_error_reporting);\n")
                : QString()}});
}
