/*
 * Keeps the arguments lower-cased and finds options by whole-text match, whatever their case.
 */
#include "core/foundation/commandlinearguments.h"

CommandLineArguments::CommandLineArguments(int argc, const char *const *argv)
{
    // Decoded as the platform encodes arguments (UTF-8 on Linux).
    for (int i = 1; i < argc; ++i)
        m_arguments.append(QString::fromLocal8Bit(argv[i]).toLower());
}

bool CommandLineArguments::hasOption(const QString &option) const
{
    return m_arguments.contains(option.toLower());
}

QString CommandLineArguments::optionValue(const QString &option) const
{
    const int index = m_arguments.indexOf(option.toLower());
    // An option in last place has no value; otherwise the next argument is returned, even if it is
    // itself an option.
    if (index < 0 || index + 1 >= m_arguments.size())
        return QString();
    return m_arguments.at(index + 1);
}
