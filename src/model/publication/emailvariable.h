#pragma once

#include "core/serialization/xmlmapping.h"

#include <QPair>
#include <QString>

// One header line that the site's mail function adds to every mail.
class EmailVariable : public XmlMapping
{
public:
    explicit EmailVariable(const QString &name = QString(), const QString &value = QString());
    explicit EmailVariable(const QPair<QString, QString> &nameAndValue);
    ~EmailVariable() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    QString name() const { return m_name; }
    QString value() const { return m_value; }
    // The line as (name, value).
    QPair<QString, QString> toPair() const;

private:
    QString m_name;
    QString m_value;
};
