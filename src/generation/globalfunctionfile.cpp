#include "generation/globalfunctionfile.h"

#include "core/foundation/filesystemutil.h"
#include "core/foundation/phpstringliteral.h"
#include "core/foundation/texttemplate.h"
#include "model/output/generatedfile.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/projectgeneration.h"
#include "model/resources/currentwebspace.h"
#include "model/resources/sqlconfig.h"
#include "model/resources/webspacedescriptor.h"

#include <QRandomGenerator>


namespace {

// The include file's id the file gives the site's scripts.
constexpr int IncludeFileId = 13;
constexpr int IdentifierLength = 16;

QString newSpecialIdentifier()
{
    static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString identifier;
    identifier.reserve(IdentifierLength);
    for (int i = 0; i < IdentifierLength; ++i)
        identifier.append(QLatin1Char(digits[QRandomGenerator::system()->bounded(36)]));
    return identifier;
}

} // namespace

GlobalFunctionFile::GlobalFunctionFile()
    : m_specialIdentifier(newSpecialIdentifier())
{
    setFileName(QStringLiteral("_.htZuGlobalFunction.php"));
}

void GlobalFunctionFile::xmlSerialize(XmlMappingContext *ctx)
{
    GenerationResource::xmlSerialize(ctx);
    QString identifier = m_specialIdentifier;
    mapString(ctx, QStringLiteral("special_identifier"), &identifier);
    // A file without one keeps the fresh identifier.
    if (!identifier.isEmpty())
        m_specialIdentifier = identifier;
}

bool GlobalFunctionFile::mustGenerate(const GlobalHTMLGenerationContext *context) const
{
    return isContentValid()
           && (!context || context->hasLibraryGroup(QStringLiteral("CRITICAL_PHP")));
}

QString GlobalFunctionFile::specialIdentifier() const
{
    return m_specialIdentifier + modificationId();
}

QString GlobalFunctionFile::content(const QString &specialIdentifier, const SqlConfig &database)
{
    QStringList lines{QStringLiteral("$zuSpecialIdentifier=")
                          + PhpStringLiteral::quoted(specialIdentifier) + QLatin1Char(';'),
                      QStringLiteral("$zuIncludeFileId=%1;").arg(IncludeFileId)};
    if (database.isSqlEnabled()) {
        lines << QStringLiteral("$zuSqlproperty_driver=%1;").arg(database.sqlDriver())
              << QStringLiteral("$zuSqlproperty_port=%1;").arg(database.sqlPort())
              << QStringLiteral("$zuSqlproperty_host=")
                     + PhpStringLiteral::quoted(database.sqlHost()) + QLatin1Char(';')
              << QStringLiteral("$zuSqlproperty_database=")
                     + PhpStringLiteral::quoted(database.sqlDatabase()) + QLatin1Char(';')
              << QStringLiteral("$zuSqlproperty_login=")
                     + PhpStringLiteral::quoted(database.sqlLogin()) + QLatin1Char(';')
              << QStringLiteral("$zuSqlproperty_pwd=")
                     + PhpStringLiteral::quoted(database.sqlPassword()) + QLatin1Char(';')
              << QStringLiteral("$zuSqlproperty_can_create_database=%1;")
                     .arg(database.canCreateDatabase() ? QStringLiteral("true")
                                                       : QStringLiteral("false"));
    } else {
        lines << QStringLiteral("$zuSqlproperty_driver=-1;")
              << QStringLiteral("$zuSqlproperty_port=-1;")
              << QStringLiteral("$zuSqlproperty_host=\"@not_set\";")
              << QStringLiteral("$zuSqlproperty_database=\"\";")
              << QStringLiteral("$zuSqlproperty_login=\"\";")
              << QStringLiteral("$zuSqlproperty_pwd=\"\";")
              << QStringLiteral("$zuSqlproperty_can_create_database=false;");
    }
    static const TextTemplate file(QStringLiteral(":/generation/_.htZuGlobalFunction.php"));
    return file.filled(
        {{QStringLiteral("SETTINGS"), lines.join(QLatin1Char('\n')) + QLatin1Char('\n')}});
}

bool GlobalFunctionFile::buildFile(const GlobalHTMLGenerationContext *context, const QString &path)
{
    const ProjectGeneration *run = context ? context->generation() : nullptr;
    const SqlConfig database = run ? run->webSpace().sqlConfig()
                                   : CurrentWebSpace::instance().publication().sqlConfig();
    FileSystemUtil::createPathForFile(path);
    GeneratedFile file(path);
    // The administration's identifier and the database's password: the
    // site's folder keeps them from its other users.
    if (!file.open() || !file.restrictToOwner())
        return false;
    const QByteArray bytes = content(specialIdentifier(), database).toUtf8();
    if (!file.write(bytes)) {
        file.cancel();
        return false;
    }
    return file.commit();
}
