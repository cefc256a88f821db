#pragma once

#include <QString>

// What the web administration entry asks of the site's PHP settings file:
// the identifier the published scripts check an access token against. The
// file's kind belongs to the generation floor, which the model cannot
// include; the kind implements this, and the entry finds it among the
// site's global resources.
class AdminAccessSource
{
public:
    virtual ~AdminAccessSource();

    // The text the access token is the digest of; it changes whenever the
    // published settings file does.
    virtual QString specialIdentifier() const = 0;

protected:
    AdminAccessSource() = default;
    AdminAccessSource(const AdminAccessSource &) = default;
    AdminAccessSource &operator=(const AdminAccessSource &) = default;
};
