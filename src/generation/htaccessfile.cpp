#include "generation/htaccessfile.h"

#include "model/site/globalresourcemap.h"

QUILLORA_REGISTER_GLOBAL_RESOURCE(HtaccessFile)

HtaccessFile::HtaccessFile()
    : ServerAccessFile(QStringLiteral("_.htaccess"))
{
}
