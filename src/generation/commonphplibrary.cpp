#include "generation/commonphplibrary.h"

#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "core/foundation/filesystemutil.h"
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

// The address inside "<...>" when there is one, else the whole text.
const char AddressOf[] = "(preg_match('/<([^<>]*)>\\s*$/',$zu_address,$zu_match) ? $zu_match[1] : "
                         "$zu_address)";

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

int CommonPhpLibrary::contentVersion() const
{
    return 2;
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
    QStringList lines{
        QStringLiteral("<?php"),
        QStringLiteral("include_once('zuStaticFunction.php');"),
        QStringLiteral("include_once('zuErrorFunction.php');"),
        QStringLiteral("$zuErrorPhpMailReporting=%1;").arg(quiet ? 1 : 0),
        // The site's own address: where its mails go when they name none,
        // and what a mail to an outside address comes from.
        QStringLiteral("function zuSiteMailAddress() { return ")
            + GlobalFunctionFile::phpStringLiteral(settings.defaultEmail())
            + QStringLiteral("; }"),
        // "[mail]" of the web space's header lines and mail parameters
        // stands for $from when given, else for the recipient.
        QStringLiteral("function zuSendMail($to,$title,$mess,$reply_to=\"\",$from=\"\") "),
        QStringLiteral("{"),
        // What a visitor typed never reaches mail() with a NUL or another
        // control character (which mail() refuses, or which would end the
        // subject's header line); the message keeps its tabs and line breaks.
        QStringLiteral("$title=preg_replace('/[\\x00-\\x1F\\x7F]/','',(string)$title);"),
        QStringLiteral("$mess=preg_replace('/[\\x00-\\x08\\x0B\\x0C\\x0E-\\x1F\\x7F]/','',"
                       "(string)$mess);"),
        QStringLiteral("$to=(string)$to;"),
        QStringLiteral("$reply_to=(string)$reply_to;"),
        QStringLiteral("$from=(string)$from;"),
        QStringLiteral("if (strlen($to)==0) $to = zuSiteMailAddress();"),
        QStringLiteral("if (strlen($to)==0) {"),
        QStringLiteral("zuSetError('No email');"),
        QStringLiteral("return false;"),
        QStringLiteral("}"),
        // Both addresses end up in header lines and in the sendmail command
        // line: a line break, a NUL or anything but an address would let a
        // visitor add headers or recipients, or stop mail() altogether.
        QStringLiteral("foreach (array($to,$reply_to,$from) as $zu_address) {"),
        QStringLiteral("if ((strlen($zu_address)>0) && ((strpbrk($zu_address,\"\\r\\n\\0\")!==false)"
                       " || (filter_var(")
            + QLatin1String(AddressOf) + QStringLiteral(",FILTER_VALIDATE_EMAIL)===false))) {"),
        QStringLiteral("zuSetError('Invalid email');"),
        QStringLiteral("return false;"),
        QStringLiteral("}"),
        QStringLiteral("}"),
        QStringLiteral("$zu_sender=(strlen($from)>0) ? $from : $to;"),
        QStringLiteral("$zu_address=$zu_sender;"),
        QStringLiteral("$zu_sender_address=") + QLatin1String(AddressOf) + QLatin1Char(';'),
        QStringLiteral("$headers= \"\";")};

    static const QStringList standardHeaders{QStringLiteral("From"),
                                             QStringLiteral("Return-Path"),
                                             QStringLiteral("Reply-To")};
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
                         + GlobalFunctionFile::phpStringLiteral(name) + QLatin1Char(',')
                         + GlobalFunctionFile::phpStringLiteral(value)
                         + QStringLiteral(",$reply_to);");
        } else {
            lines << QStringLiteral("$headers.= ")
                         + GlobalFunctionFile::phpStringLiteral(name + QLatin1Char(':') + value)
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

    lines << QStringLiteral("if (strlen($to)>0){")
          << QStringLiteral("$headers=str_replace(\"[mail]\",$zu_sender,$headers);")
          << QStringLiteral("}")
          << QStringLiteral("$add_headers= ")
                 + GlobalFunctionFile::phpStringLiteral(settings.additionalMailHeader())
                 + QLatin1Char(';')
          << QStringLiteral("if (strlen($zu_sender_address)>0){")
          << QStringLiteral("$add_headers=str_replace(\"[mail]\",$zu_sender_address,$add_headers);")
          << QStringLiteral("}")
          // Whatever mail() throws becomes this function's error: the
          // calling script still gives the visitor its own answer.
          << QStringLiteral("try {")
          << QStringLiteral("if ((strlen($add_headers)>0) && "
                            "mail($to,$title,$mess,$headers,$add_headers)) return true;");
    if (quiet)
        lines << QStringLiteral("$old_error_reporting =  error_reporting(0);")
              << QStringLiteral("ini_set('display_errors', '0');")
              << QStringLiteral("ini_set('display_startup_errors', '0');");
    lines << QStringLiteral("$res= mail($to,$title,$mess,$headers);");
    if (quiet)
        lines << QStringLiteral("zuSetError('');")
              << QStringLiteral("error_reporting($old_error_reporting);");
    lines << QStringLiteral("} catch (\\Throwable $zu_failure) {");
    if (quiet)
        lines << QStringLiteral("if (isset($old_error_reporting)) error_reporting($old_error_reporting);");
    lines << QStringLiteral("zuSetError('Mail not sent');") << QStringLiteral("return false;")
          << QStringLiteral("}");
    lines << QStringLiteral("return $res;") << QStringLiteral("}") << QStringLiteral("?>");
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
