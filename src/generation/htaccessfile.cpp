#include "generation/htaccessfile.h"

HtaccessFile::HtaccessFile()
    : ServerAccessFile(QStringLiteral("_.htaccess"))
{
}
