#include "core/foundation/partfilemarks.h"

namespace {

constexpr char PrefixText[] = ".quillora-";
constexpr char PartText[] = "part";
constexpr char AsideText[] = "old";
const QLatin1String Prefix(PrefixText);
const QLatin1String PartKind(PartText);
const QLatin1String AsideKind(AsideText);

static_assert(1 + PartFileMarks::UploadMarkLength + sizeof(PrefixText) - 1 + sizeof(PartText) - 1
                      == PartFileMarks::LongestAddition
                  && sizeof(AsideText) <= sizeof(PartText),
              "the longest addition is a marked part name's");

} // namespace

QString PartFileMarks::part()
{
    return Prefix + PartKind;
}

QString PartFileMarks::aside()
{
    return Prefix + AsideKind;
}

QString PartFileMarks::namePattern()
{
    // The PHP suffix is optional: earlier versions put the mark last.
    return QStringLiteral("\\%1(%2|%3)(\\.php)?").arg(Prefix, PartKind, AsideKind);
}

QString PartFileMarks::phpGuard()
{
    // PHP reads a whole file before it runs any of it: a copy cut short
    // either does not compile or runs this first.
    return QStringLiteral("// A copy a publication cut short left under a part or aside name "
                          "runs nothing.\n"
                          "if (preg_match('/%1\\z/i', __FILE__)) { http_response_code(403); "
                          "exit; }\n")
        .arg(namePattern());
}

const QHash<QString, QString> &PartFileMarks::scriptPlaceholders()
{
    static const QHash<QString, QString> values{
        {QStringLiteral("PART_GUARD"), phpGuard()},
        {QStringLiteral("PART_NAME_PATTERN"), namePattern()}};
    return values;
}
