#pragma once

#include <QStringList>

// The program's start-up arguments after the program path, lower-cased.
class CommandLineArguments
{
public:
    CommandLineArguments(int argc, const char *const *argv);

    bool hasOption(const QString &option) const;
    // The argument right after the option, or empty when there is none.
    QString optionValue(const QString &option) const;

    QStringList arguments() const { return m_arguments; }

private:
    QStringList m_arguments;
};
