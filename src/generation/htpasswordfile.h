#pragma once

#include "generation/serveraccessfile.h"

// The site's .htpassword, the password list that the site's .htaccess can name,
// stored with the site as "_.htpassword".
class HtpasswordFile : public ServerAccessFile
{
public:
    HtpasswordFile();

protected:
    bool holdsSecret() const override { return true; }
};
