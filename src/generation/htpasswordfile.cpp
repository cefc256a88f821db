/*
 * Gives the base class the name this file is stored under.
 */
#include "generation/htpasswordfile.h"

HtpasswordFile::HtpasswordFile()
    : ServerAccessFile(QStringLiteral("_.htpassword"))
{
}
