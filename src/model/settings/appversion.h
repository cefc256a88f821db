#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>
#include <QStringList>

// One application version as a version list names it: its number (three
// decimal parts such as "4.2.7"), the system it is built for, whether a silent
// update check announces it, and the address of its setup program.
class AppVersion : public XmlMapping
{
public:
    explicit AppVersion(const QString &number = QString());

    // Makes text the number. The version is usable when text has exactly
    // three "."-separated parts and the entry is for no system or "win".
    void setNumber(const QString &text);

    bool isValid() const { return m_valid; }
    QString number() const { return m_number; }
    bool autoNotification() const { return m_autoNotification; }
    QString os() const { return m_os; }
    QString url() const { return m_url; }

    QString toString() const;
    // The first, second and third parts; 0 when missing or not a number.
    int major() const;
    int minor() const;
    int revision() const;

    // Ordered by major, minor and revision as numbers; equal only when every
    // field is, so "4.02.7" is neither lower nor higher than "4.2.7" nor equal.
    bool operator<(const AppVersion &other) const;
    bool operator>(const AppVersion &other) const;
    bool operator<=(const AppVersion &other) const;
    bool operator>=(const AppVersion &other) const;
    bool operator==(const AppVersion &other) const;
    bool operator!=(const AppVersion &other) const;

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    int part(int index) const;

    bool m_valid = false;
    QString m_number;
    QStringList m_parts;
    bool m_autoNotification = false;
    QString m_os;
    QString m_url;
};
