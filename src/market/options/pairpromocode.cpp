/*
 * Registers the meta type and its comparator once, through a static local's initialiser.
 */
#include "market/options/pairpromocode.h"

void PairPromoCode::registerMetaType()
{
    static const bool registered = [] {
        qRegisterMetaType<PairPromoCode>("PairPromoCode");
        QMetaType::registerEqualsComparator<PairPromoCode>();
        return true;
    }();
    Q_UNUSED(registered)
}
