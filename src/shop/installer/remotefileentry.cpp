/*
 * Stores the operation flags; both path strings start out empty.
 */
#include "shop/installer/remotefileentry.h"

RemoteFileEntry::RemoteFileEntry(int flags)
    : m_flags(flags)
{
}
