#include "generation/htpasswordfile.h"

#include "model/site/globalresourcemap.h"

QUILLORA_REGISTER_GLOBAL_RESOURCE(HtpasswordFile)

HtpasswordFile::HtpasswordFile()
    : ServerAccessFile(QStringLiteral("_.htpassword"))
{
}
