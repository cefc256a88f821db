/*
 * Registers the link meta types and their equality once per process, through a static whose
 * initialiser runs on the first call.
 */
#include "model/values/hyperlinkmetatypes.h"

void registerHyperLinkMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<HyperLink>("HyperLink");
        qRegisterMetaType<QList<HyperLink>>("QList<HyperLink>");
        QMetaType::registerEqualsComparator<HyperLink>();
        QMetaType::registerEqualsComparator<QList<HyperLink>>();
        return true;
    }();
    Q_UNUSED(registered)
}
