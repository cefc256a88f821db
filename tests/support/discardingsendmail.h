#pragma once

#include <QString>

// A stand-in for the system's mail program, for a published site's PHP that
// mails: it reads each message whole, as a real sendmail does, and keeps
// nothing. A program that ends without reading (true) makes mail() fail now
// and then on a busy machine, its message written into a closed pipe.
class DiscardingSendmail
{
public:
    // The PHP setting that names it.
    static QString phpSetting() { return QStringLiteral("sendmail_path=/bin/cat >/dev/null"); }
};
