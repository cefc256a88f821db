#pragma once

#include "generation/serveraccessfile.h"

// The site's .htaccess, the per-directory configuration of the web server,
// stored with the site as "_.htaccess".
class HtaccessFile : public ServerAccessFile
{
public:
    HtaccessFile();
};
