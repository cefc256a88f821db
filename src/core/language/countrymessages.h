#pragma once

#include <QObject>

// The translation context of the names of languages and countries: the
// translation files hold them under the keys code + "_language" (such as
// "fr_language") and code + "_country" (such as "FR_country"). Never
// instantiated; only its class name is used.
class CountryMessages : public QObject
{
    Q_OBJECT

public:
    CountryMessages() = delete;
};
